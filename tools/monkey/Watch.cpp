/*
 * Checks the state of the game between deeds and throws an Error at the first thing that is wrong.
 * Check runs the separate tests, while PanelManager reports each shown panel to WhenShown, which
 * records its name and restarts the timers when it is the level. CheckLevel and CheckProgress
 * share lastProgress, and all limits are measured in the scene's time, so a slow machine does not
 * trip them.
 */
#include "monkey/Watch.h"

#include <fmt/format.h>

#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "level/LevelPanel.h"
#include "level/field/LevelField.h"
#include "level/tray/LevelBlocks.h"
#include "support/TestHost.h"
#include "ui/UI.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {
namespace {

constexpr TimeSpan kLongestWithoutScreen = 30s;
constexpr TimeSpan kLongestUnplayable = 60s;
constexpr TimeSpan kLongestWithoutProgress = 30min;
/// Building the picture takes as long as all else that the monkey does, and what is drawn wrong stays so for a while.
constexpr int kChecksPerPicture = 4;

/// What the game rightly logs about a server that is down, and about nonsense typed into the debug console.
constexpr const char* kJustComplaints[] = {"[Server] Error while sending request", "is not a whole number of 32 bits",
                                           "edited text", "is not a level from 1 to"};

void CheckItems()
{
    // Until the profile has loaded there is nothing to count.
    if (!Profile::items.data)
        return;
    for (const auto& [item, count] : Profile::items.data->storage.OrEmpty()) {
        if (count < 0)
            throw Error("The player has {} of \"{}\"", count, item);
    }
}

bool OffersMove(const LevelPanel& level)
{
    // A move counts only if the player could make it now: dragging must be allowed and the touch
    // blocker gone.
    return level.CanDragBlock() && !level.touchBlocker->IsActive() &&
           (level.field->HasMoves() || level.blocks->HasSpareMove());
}

} // namespace

Watch::Watch(TestHost& host) : host(host)
{
    // Registered on construction, so a Watch made before the game starts also sees its first
    // screens.
    PanelManager::showObserver = {this, &Watch::WhenShown};
}

void Watch::Check()
{
    if (++checks % kChecksPerPicture == 0)
        CheckPicture();
    CheckLog();
    CheckItems();
    // The exchange stores the new time and returns the old: a last check at 10 s and one now at
    // 12.5 s give 2.5 s. This runs before CheckProgress, so that a move just made counts there.
    CheckLevel(Scene::Time() - std::exchange(lastCheck, Scene::Time()));
    CheckProgress();
}

void Watch::WhenShown(const Panel& panel, const PanelData&)
{
    screensReached.insert(panel.Name());
    if (&panel == &UI::levelPanel) {
        lastProgress = Scene::Time();
        unplayableFor = {};
    }
}

void Watch::CheckLog()
{
    // The fakes keep all that they are told, which over a long run would be most of its memory.
    host.log.clear();
    host.web.requests.clear();
    std::erase_if(host.audio.voices, [](const auto& voice) { return voice->isOver.load(); });

    // Takes the expected complaints out first; whatever is left after that is a fault.
    for (const char* complaint : kJustComplaints)
        host.TakeErrors(complaint);
    if (const auto errors = host.TakeErrors(); !errors.empty())
        throw Error("In the log: {}", fmt::join(errors, "\n            "));
}

void Watch::CheckPicture()
{
    drawList.Build();
    for (const DrawVertex& vertex : drawList.Vertices()) {
        // The sum is not finite if either coordinate is infinite or not a number, so one test
        // covers both.
        if (!std::isfinite(vertex.position.x + vertex.position.y))
            throw Error("Something is drawn at {},{}", vertex.position.x, vertex.position.y);
    }
}

void Watch::CheckLevel(TimeSpan elapsed)
{
    // Time spent under another panel is not added to unplayableFor, nor does it reset it.
    if (PanelManager::GetTopPanel() != &UI::levelPanel)
        return;

    const LevelPanel& level = *LevelPanel::instance;
    // Any change counts as a move, including the drop to zero when a new level begins.
    const bool hasMoved = std::exchange(movesSeen, level.movesCount) != level.movesCount;
    if (hasMoved)
        lastProgress = Scene::Time();
    // With 58 s gathered, a check 3 s later without a move makes 61 s and throws.
    unplayableFor = hasMoved || OffersMove(level) ? 0s : unplayableFor + elapsed;
    if (unplayableFor > kLongestUnplayable)
        throw Error("The level offers no move and does not end, in state {}", int(level.state));
}

void Watch::CheckProgress()
{
    if (PanelManager::GetTopPanel())
        lastScreenSeen = Scene::Time();
    if (Scene::Time() - lastScreenSeen > kLongestWithoutScreen)
        throw Error("No screen is shown");
    if (Scene::Time() - lastProgress > kLongestWithoutProgress)
        throw Error("No input has led to a level or a move for {} minutes", kLongestWithoutProgress / 1min);
}

} // namespace zelkor
