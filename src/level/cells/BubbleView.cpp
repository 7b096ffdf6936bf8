/*
 * Plays the pop and destroys the node only when the animator reports its end.
 */
#include "level/cells/BubbleView.h"

#include "engine/scene/Node.h"
#include "ui/motion/ImageAnimator.h"

namespace zelkor {

void BubbleView::Break()
{
    animator->completeHandler = {this, &BubbleView::Unload};
    animator->Play();
}

void BubbleView::Unload()
{
    GetNode().Destroy();
}

} // namespace zelkor
