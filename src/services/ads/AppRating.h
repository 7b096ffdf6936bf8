#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace zelkor {

/// Runs the store's rating prompt, and opens the game's store page when that cannot be had. It fetches what the prompt
/// needs as soon as it starts. The prompt outlives the component, and may be asked for in the frame that destroyed it.
class AppRating : public Component {
public:
    AppRating();

    void RateAndReview();
    static void DirectlyOpen();

private:
    class Flow;

    void OnStart() override;

    std::shared_ptr<Flow> flow;
};

} // namespace zelkor
