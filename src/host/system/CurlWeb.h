#pragma once

#include <list>

#include "engine/io/Web.h"

namespace zelkor {

/// Real requests, moved on from the frame. Certificates are checked, and redirects stay within HTTP and HTTPS. A
/// time-out of zero is none.
class CurlWeb final : public Web {
public:
    /// A longer answer fails its request.
    static constexpr size_t kMostResponseBytes = 16 << 20;

    CurlWeb();
    ~CurlWeb() override;

    void Send(WebRequest request, Handler<const WebResponse&> whenDone) override;
    void Poll() override;

private:
    class Transfer;

    void* multi = nullptr;
    std::list<Transfer> transfers;
};

} // namespace zelkor
