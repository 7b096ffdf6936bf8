/*
 * Links a screen's component to its descriptor and carries it through opening and closing. Close
 * goes through the panel, which calls back into CloseAnimation; that ends by destroying the
 * screen.
 */
#include "ui/panels/PanelBehaviour.h"

#include "app/Application.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"
#include "ui/panels/Panel.h"

namespace zelkor {

void PanelBehaviour::Init(Panel& descriptor)
{
    panel = &descriptor;
    if (outside)
        outside->onTap.Add(this, &PanelBehaviour::OnTapOutside);
}

void PanelBehaviour::Close()
{
    // By now the descriptor may stand for a later show of the same screen.
    if (!IsAlive())
        return;
    if (!panel)
        throw Error("A screen cannot close before it is shown");

    // From here on, taps outside no longer reach a screen that is closing.
    if (outside)
        outside->onTap.Remove(this, &PanelBehaviour::OnTapOutside);
    panel->Close();
}

void PanelBehaviour::WhenClose()
{
    Application::snd().tapBtn.PlayEffect();
    Close();
}

void PanelBehaviour::OpenComplete()
{
    isOpened = true;
    OnOpened();
}

void PanelBehaviour::CloseAnimation()
{
    Guarded([this] { OnClosed(); });
    // OnClosed may itself have destroyed the screen, so this is asked again after the hook.
    if (IsAlive())
        panel->Destroy();
}

} // namespace zelkor
