#pragma once

#include "core/net/BaseRequest.h"
#include "engine/platform/Deployment.h"
#include "scheme/level/DownloadTestLevelsResponse.h"

namespace zelkor {

/// Fetches the level editor's pack from the development server, which gets none of the game's request headers.
class DownloadTestLevelsRequest : public BaseRequest<DownloadTestLevelsResponse> {
public:
    DownloadTestLevelsRequest()
    {
        const auto endpoint = std::make_shared<Server>();
        endpoint->baseUrl = Deployment::current.testLevelServer;
        endpoint->SetSuccessCodes({200, 400, 500});
        UseServer(endpoint);
    }

    std::string Url() const override { return "editor/levels/test_levels"; }
    HttpMethod Method() const override { return HttpMethod::Get; }
};

} // namespace zelkor
