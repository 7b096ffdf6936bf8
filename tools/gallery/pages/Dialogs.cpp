#include "app/profile/Profile.h"
#include "gallery/GalleryPage.h"
#include "support/BareStage.h"
#include "templates/skin/Frames.h"
#include "ui/UI.h"
#include "ui/dialogs/AlertPanel.h"
#include "ui/dialogs/GiveItemPanel.h"
#include "ui/dialogs/SavingAlert.h"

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

/// A prize is noted in the profile as it sets off, so this needs the whole game.
GalleryPage::Staging Giving(const char* item, int count, const char* source)
{
    return [=](Driver& game) {
        game.StartWith({.level = 12}).Wait(1s);
        GiveItemPanel::Show(item, count, source, "earned");
        game.Wait(1200ms);
    };
}

const GalleryPage pages[] = {
    {"AlertPanel", OverTheSky([] { AlertPanel::Show(LangKey("#ad_failed_text"), LangKey("#ad_failed_header")); })},
    {"AlertPanel-noHeader", OverTheSky([] { AlertPanel::Show(LangKey("#ad_failed_text")); })},
    {"AlertPanel-notSaved", OverTheSky([] { SavingAlert::Tell("No space left on device"); })},
    {"AlertPanel-savedAgain", OverTheSky([] { SavingAlert::Tell(std::nullopt); })},
    {"GiveItemPanel", Giving("bucks", 1250, "piggy")},
    {"GiveItemPanel-booster", Giving("lightning", 2, "starfall")},
    {"LanguagePanel", OverTheSky([] { UI::languagePanel.Show(); })},
};

} // namespace
} // namespace zelkor
