/*
 * Fills the profile's puzzle tab from two sources: categories from the configuration for the main
 * list, and archived ids from the profile for the other. Open closes the full view and starts on
 * the main tab, while each list gets its data when its container is shown. OpenFull hands an
 * item's node and picture name to the full view.
 */
#include "meta/puzzles/PuzzlesTabBehaviour.h"

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/features/PuzzleProgress.h"
#include "engine/layout/ScrollView.h"
#include "meta/profile/Notifications.h"
#include "meta/puzzles/FullPuzzleView.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TabBar.h"
#include "ui/lang/LangText.h"

namespace zelkor {

namespace {

const std::vector<std::string>& ArchivedIds()
{
    return Profile::puzzleDeprecated.data->completedPuzzles.OrEmpty();
}

} // namespace

void PuzzlesList::SetData(std::vector<std::string> ids)
{
    // The scroll position would otherwise carry over from the ids shown before.
    scroll->SetNormalizedPosition({0, 0});
    SmallList::SetData(std::move(ids));
}

void PuzzlesMain::Show()
{
    TabContainer::Show();
    list->SetData(Cfg::puzzles->GetCategories());
}

void PuzzlesArchive::Show()
{
    TabContainer::Show();
    list->SetData(ArchivedIds());
}

void PuzzlesTabBehaviour::Open()
{
    instance = this;
    fullView->Close();
    tabs->Init("main");
    // Exactly one of the two is active: the header without an archive, the tab bar with one.
    header->GetNode().SetActive(ArchivedIds().empty());
    tabs->GetNode().SetActive(!ArchivedIds().empty());
    Notifications::PuzzleSeen();
    AProfileTab::Open();
}

void PuzzlesTabBehaviour::Close()
{
    instance = nullptr;
    archive->list->Clear();
    AProfileTab::Close();
}

void PuzzlesTabBehaviour::OpenFull(const PuzzleArchiveItem& item)
{
    Application::snd().windowOpen.PlayEffect();
    fullView->Open(item.GetNode(), item.puzzleName, false);
}

void PuzzlesTabBehaviour::OpenFull(const ProfilePuzzleItem& item)
{
    Application::snd().windowOpen.PlayEffect();
    fullView->Open(item.GetNode(), item.puzzleName, item.puzzleData.isSmall);
}

} // namespace zelkor
