#include "app/profile/Profile.h"
#include "gallery/GalleryPage.h"
#include "support/BareStage.h"
#include "templates/skin/Frames.h"
#include "ui/UI.h"
#include "ui/dialogs/AlertPanel.h"
#include "ui/dialogs/GiveItemPanel.h"

namespace zelkor {
namespace {

constexpr const char* kMessage = "There is no video to show right now. Please try again a little later.";

/// Photographs a dialog over the bare sky, once it has settled.
GalleryPage::Staging OverTheSky(void (*show)())
{
    return [show](Driver& game) {
        skin::Backdrop(BareStage::Launch());
        Profile::LoadSettings();
        show();
        game.Wait(1200ms);
    };
}

const GalleryPage pages[] = {
    {"AlertPanel", OverTheSky([] { AlertPanel::Show(kMessage, "No video"); })},
    {"AlertPanel-noHeader", OverTheSky([] { AlertPanel::Show(kMessage); })},
    {"GiveItemPanel", OverTheSky([] { GiveItemPanel::Show("bucks", 1250, "piggy", "earned"); })},
    {"GiveItemPanel-booster", OverTheSky([] { GiveItemPanel::Show("lightning", 2, "starfall", "earned"); })},
    {"LanguagePanel", OverTheSky([] { UI::languagePanel.Show(); })},
};

} // namespace
} // namespace zelkor
