#pragma once

#include <string>

#include "engine/base/Handler.h"
#include "engine/base/Service.h"

namespace zelkor {

enum class ReviewError { NoError, Unavailable, RequestFailed, LaunchFailed };

/// The store's own rating prompt, shown inside the game. Handlers run on the main thread, perhaps before their call
/// returns.
class StoreReview : public Service<StoreReview> {
public:
    /// Fetches the review information, which is good for one launch.
    virtual void Request(Handler<ReviewError, const std::string&> onAnswer) = 0;
    virtual void Launch(const std::string& reviewInfo, Handler<ReviewError> onEnded) = 0;
};

} // namespace zelkor
