/*
 * Either button flips one flag, and DrawFold turns the arrow and shows or hides the avatars from
 * it; creation draws nothing, so the scene's own look stands until DrawFold first runs.
 */
#include "meta/avatars/album/FoldingAvatars.h"

#include "app/Application.h"
#include "engine/scene/Node.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"

namespace zelkor {

void FoldingAvatars::OnCreate()
{
    toggleBtn->onTap.Add(this, &FoldingAvatars::WhenToggle);
    openBtn->onTap.Add(this, &FoldingAvatars::WhenToggle);
}

void FoldingAvatars::DrawFold()
{
    arrow->SetRotation(state ? 180 : 0);
    avatarsContainer->SetActive(state);
}

void FoldingAvatars::WhenToggle()
{
    Application::snd().tapBtn.PlayEffect();
    state = !state;
    DrawFold();
}

} // namespace zelkor
