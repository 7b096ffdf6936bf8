/*
 * Tracks which formats cover the game, and switches the music and fires `onChanged` only when the
 * first appears or the last goes.
 */
#include "services/ads/AdCover.h"

#include "ui/audio/SoundController.h"

namespace zelkor {

void AdCover::SetShown(AdFormat format, bool isShown)
{
    const bool wasUp = IsUp();
    if (isShown)
        shownFormats.insert(format);
    else
        shownFormats.erase(format);
    if (IsUp() == wasUp)
        return;

    SoundController::SetMusicHushed(IsUp());
    onChanged.Fire();
}

} // namespace zelkor
