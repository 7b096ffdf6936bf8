#pragma once

#include <optional>
#include <string>

#include "engine/base/Handler.h"
#include "engine/base/Service.h"

namespace zelkor {

/// The outside service through which a server can reach this installation. Every handler runs on the main thread,
/// perhaps before its call returns. Tokens are never logged.
class PushMessages : public Service<PushMessages> {
public:
    /// Answers with the token that the installation already has, if any, and with nothing when that fails.
    virtual void RequestInstallationToken(Handler<const std::optional<std::string>&> onAnswer) = 0;

    /// Registers the device, now and at every later start. `onMessage` is given the sender of each message.
    virtual void Subscribe(Handler<const std::string&> onToken, Handler<const std::string&> onMessage) = 0;
};

} // namespace zelkor
