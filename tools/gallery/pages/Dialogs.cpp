#include "app/profile/Profile.h"
#include "gallery/GalleryPage.h"
#include "support/BareStage.h"
#include "templates/skin/Frames.h"
#include "ui/UI.h"
#include "ui/dialogs/AlertPanel.h"
#include "ui/dialogs/GiveItemPanel.h"

namespace zelkor {
namespace {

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
    {"AlertPanel", OverTheSky([] { AlertPanel::Show("#ad_failed_text", "#ad_failed_header"); })},
    {"AlertPanel-noHeader", OverTheSky([] { AlertPanel::Show("#ad_failed_text"); })},
    {"GiveItemPanel", OverTheSky([] { GiveItemPanel::Show("bucks", 1250, "piggy", "earned"); })},
    {"GiveItemPanel-booster", OverTheSky([] { GiveItemPanel::Show("lightning", 2, "starfall", "earned"); })},
    {"LanguagePanel", OverTheSky([] { UI::languagePanel.Show(); })},
};

} // namespace
} // namespace zelkor
