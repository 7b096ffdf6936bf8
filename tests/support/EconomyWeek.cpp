/*
 * Plays a steady player's way through the first hundred levels by tapping the interface, and
 * records what the economy gave and which screens came up. Play starts the game and repeats
 * PlayDay; levels and menus go through ActUntil, which looks at the top panel, lets ActOn tap or
 * move, lets a second pass and notes new progress. The findings gather in the outcome member,
 * which the constructor's grant listener also fills. Breaches and Print need just a finished
 * WeekOutcome.
 */
#include "support/EconomyWeek.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/Cfg.h"
#include "app/profile/AchievementsProgress.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfilePayments.h"
#include "app/profile/features/ProfilePiggy.h"
#include "cheats/AIController.h"
#include "core/stats/Stats.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/field/LevelField.h"
#include "level/tray/LevelBlock.h"
#include "level/tray/LevelBlocks.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/avatars/AvatarsPanel.h"
#include "meta/starfall/StarfallManager.h"
#include "meta/wheel/WheelPanel.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/EventsConfigData.h"
#include "scheme/config/features/AchievementsData.h"
#include "scheme/config/features/AvatarsData.h"
#include "services/stats/events/ProfileBusEvents.h"
#include "support/TestHost.h"
#include "ui/UI.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {
namespace {

constexpr int kLevelsADay = 15;
/// How often the player looks at the screen, and how many looks are too many for one level or one classic game.
constexpr TimeSpan kGlance = 1s;
constexpr int kMostGlances = 3000;

const std::vector<std::string> kScreensMet = {
    "BoosterOpenedPanel", "ReviveTestPanel", "BonusLevelEndedPanel", "RateUsPanel",    "PuzzleCompletedPanel",
    "WheelPanel",         "PiggyPanel",      "StarterBundlePanel",   "RemoveAdsPanel", "RemoveAdsPromoPanel"};
const std::vector<std::string> kOffersTaken = {"starterBundle", "piggy"};
// The same keys that ActUntil puts into finished; a key that differs would count as an event not
// finished.
const std::vector<std::string> kEventsFinished = {"avatars", "starfall"};
const std::vector<std::string> kItemsLeft = {"bucks", "lifes", "lightning", "rotator", "warehouse"};

} // namespace

EconomyWeek::EconomyWeek(Driver& game) : game(game)
{
    // The handler holds this, so the object must live as long as grants can reach it. Two grants
    // of 50 from one source add up to 100.
    Stats::Add<AccureItemsEvent>(
        {WholeRun(), [this](const AccureItemsEvent& grant) { outcome.ledger[grant.source][grant.id] += grant.count; }});
}

int EconomyWeek::CurrentLevel()
{
    return Profile::adventure.data->currentLevel;
}

// The outcome is a member and is returned as a copy. A second call would add to the same ledger,
// so each week needs its own object.
WeekOutcome EconomyWeek::Play()
{
    game.StartWith({.pastEventsStarted = false});
    while (CurrentLevel() <= kLevels)
        PlayDay();

    for (const std::string& item : kItemsLeft)
        outcome.left[item] = game.Items(item);
    for (const EventConfigData& event : *Cfg::events->list)
        outcome.eventsStarted[*event.id] = Profile::events.IsEventStarted(*event.id);
    for (const std::string& offer : kOffersTaken)
        outcome.offersBought[offer] = Profile::payments.WasBoughtAtLeastOnce(offer);
    for (const auto& achievement : *Cfg::achievements->list) {
        // Taken by reference, so the counted list from NoteAchievements stays. An achievement that
        // never moved gets its entry here, with that list empty.
        WeekOutcome::Achievement& noted = outcome.achievements[*achievement.name];
        noted.count = Profile::achievements.GetProgress(*achievement.name).OrEmpty().value;
        noted.firstStep = achievement.steps->front();
        noted.lastStep = achievement.steps->back();
    }
    return outcome;
}

void EconomyWeek::Print(const WeekOutcome& week, std::FILE* to)
{
    for (const auto& [source, items] : week.ledger) {
        for (const auto& [item, count] : items)
            fmt::print(to, "{:20}{:5} {}\n", source, count, item);
    }
    for (const auto& [item, count] : week.left)
        fmt::print(to, "{:20}{:5} {}\n", "left", count, item);
    for (const auto& [event, level] : week.finished)
        fmt::print(to, "{} finished at level {}\n", event, level);
    for (const auto& [name, achievement] : week.achievements)
        fmt::print(to, "{:20}{:5}\n", name, achievement.count);
}

std::vector<std::string> EconomyWeek::Breaches(const WeekOutcome& week)
{
    std::vector<std::string> breaches;
    for (const std::string& screen : kScreensMet) {
        if (!week.screens.contains(screen))
            breaches.push_back(fmt::format("the screen {} is never shown in the week", screen));
    }
    for (const auto& [event, started] : week.eventsStarted) {
        if (!started)
            breaches.push_back(fmt::format("the event {} never starts in the week", event));
    }
    for (const auto& [offer, bought] : week.offersBought) {
        if (!bought)
            breaches.push_back(fmt::format("the offer {} is never bought in the week", offer));
    }
    for (const std::string& event : kEventsFinished) {
        if (!week.finished.contains(event))
            breaches.push_back(
                fmt::format("the event {} does not finish by level {}; the ledger shows what it got", event, kLevels));
    }
    for (const auto& [name, achievement] : week.achievements) {
        const std::string where =
            achievement.counted.empty() ? "nowhere" : fmt::format("{}", fmt::join(achievement.counted, ", "));
        // The count must reach the first step and stay below the last. With steps 10 to 100, 9 and
        // 100 are breaches while 10 and 99 pass; with a single step no count passes.
        if (achievement.count < achievement.firstStep)
            breaches.push_back(fmt::format("{} counts {} in the week, below its first step {}: counted {}", name,
                                           achievement.count, achievement.firstStep, where));
        if (achievement.count >= achievement.lastStep)
            breaches.push_back(fmt::format("{} counts {} in the week, reaching its last step {}: counted {}", name,
                                           achievement.count, achievement.lastStep, where));
    }
    return breaches;
}

void EconomyWeek::PlayDay()
{
    // Capped one past the last level: from 91 the day aims at min(106, 101) = 101, so it has 10
    // levels and then ends the loop in Play.
    const int tomorrow = std::min(CurrentLevel() + kLevelsADay, kLevels + 1);
    while (CurrentLevel() < tomorrow) {
        ReachMenu().Tap("adventureBtn");
        ActUntil([] { return UI::adventureMenuPanel.isShow; });
    }
    ReachMenu().Tap("homeBtn");
    ReachMenu();
    if (TryTap("watchAdBtn"))
        ReachMenu();
    game.Tap("classicBtn");
    // Raised before the classic game is played, so NoteAchievements calls the first one day 1.
    ++day;
    ActUntil([] { return UI::classicRecordPanel.isShow || UI::classicGameOverPanel.isShow; });
    // ActUntil returns without touching the panel it waited for, so retry is pressed here. The new
    // game stays open over the change of day.
    game.WaitFor("retryBtn").Tap("retryBtn").WaitFor("backBtn");

    const SteppedClock& clock = game.Host().clock;
    // The jump goes to midnight and 12 hours on: at 18:30 it is 5.5 + 12 = 17.5 hours, to noon of
    // the next day. The game is paused meanwhile and meets the new day as it resumes.
    game.Pause().JumpClock(24h - clock.now.TimeOfDay() + 12h).Resume().Wait(1s).Tap("backBtn");
    ReachMenu();
}

Driver& EconomyWeek::ReachMenu()
{
    const auto isInMenu = [&] { return game.CanTap("adventureBtn") && !game.Sees("blockTaps"); };
    // The menu must be free twice, two frames apart, because a panel may still open just after it
    // shows. The frames run only if the first look succeeds.
    ActUntil([&] { return isInMenu() && (game.Frames(2), isInMenu()); });
    return game;
}

void EconomyWeek::ActUntil(const std::function<bool()>& isDone)
{
    for (int glances = 0; !isDone(); ++glances) {
        const Panel& screen = *PanelManager::GetTopPanel();
        if (glances == kMostGlances)
            throw Error("Stuck on {} at level {}", screen.Name(), CurrentLevel());
        // Noted before ActOn, whose tap may close the panel.
        outcome.screens.insert(screen.Name());
        ActOn(screen);
        game.Frame(kGlance);
        // May hold again at later glances, but emplace leaves an existing key alone, so the level
        // of the first finish stays.
        if (StarfallManager::isOngoing && StarfallManager::IsCompleted())
            outcome.finished.emplace("starfall", CurrentLevel());
        if (UI::avatarsFinishPanel.isShow)
            outcome.finished.emplace("avatars", CurrentLevel());
        NoteAchievements();
    }
}

void EconomyWeek::NoteAchievements()
{
    const bool isClassic = LevelDriver::IsActive() && LevelDriver::Level().mode == GameMode::Classic;
    for (const auto& achievement : *Cfg::achievements->list) {
        const int count = Profile::achievements.GetProgress(*achievement.name).OrEmpty().value;
        // Starts at 0 for a new name. A count that goes from 3 to 5 is noted as "2 at level 12",
        // by the level the profile stands at when the change is seen.
        int& last = lastCounts[*achievement.name];
        if (count == last)
            continue;
        outcome.achievements[*achievement.name].counted.push_back(fmt::format(
            "{} at {}", count - last,
            isClassic ? fmt::format("the classic game of day {}", day) : fmt::format("level {}", CurrentLevel())));
        last = count;
    }
}

void EconomyWeek::ActOn(const Panel& screen)
{
    if (&screen == &UI::levelPanel)
        return Move();
    for (const std::string& button : WishesOn(screen)) {
        if (TryTap(screen.Name() + "/" + button))
            return;
    }
}

std::vector<std::string> EconomyWeek::WishesOn(const Panel& screen)
{
    if (&screen == &UI::starterBundlePanel || (&screen == &UI::piggyPanel && Profile::piggy.data->IsFull()))
        return {"buyBtn"};
    // An empty list means waiting, so the panel is not closed while a prize is due; the wheel
    // below is treated likewise until it is idle.
    if (&screen == &UI::starfallPanel && StarfallManager::CanTakePrize())
        return {};
    if (&screen == &UI::wheelPanel && screen.As<WheelPanel>()->GetState() != WheelState::Idle)
        return {};
    // closeBtn stands last, so a panel is closed only when none of the other buttons can be
    // tapped.
    if (&screen != &UI::avatarsPanel)
        return {"getBtn",  "reviveBtn", "adsBtn",  "retryBtn", "doubleBtn",
                "takeBtn", "okBtn",     "freeBtn", "adBtn",    "closeBtn"};
    if (screen.As<AvatarsPanel>()->state != AvatarPanelState::Calm)
        return {"rewardCloseBtn", "openBtn"};
    return {AvatarsManager::GetDuplicatesCount() >= Cfg::avatars->duplicatesToOpen ? "duplicateBtn" : "backBtn"};
}

bool EconomyWeek::TryTap(const std::string& button)
{
    const bool canTap = game.CanTap(button);
    if (canTap)
        game.Tap(button);
    return canTap;
}

void EconomyWeek::Move()
{
    if (!LevelDriver::IsActive() || !LevelDriver::Level().CanDragBlock())
        return;
    if (LevelDriver::Level().spent.empty() && TryBooster())
        return;
    // This is a static of the whole game, so it is set for the one move and the other screens keep
    // their animations.
    LevelController::skipAnimations = true;
    AIController::DoMove();
    LevelController::skipAnimations = false;
}

bool EconomyWeek::TryBooster()
{
    const BoardMask board = LevelDriver::Level().field->GetMask();
    const auto& tray = LevelDriver::Level().blocks->list;
    // The first piece that fits nowhere on the present board; empty slots are passed over.
    const auto misfit = std::ranges::find_if(
        tray, [&](const LevelBlock* piece) { return !piece->IsEmpty() && !board.CanPlaceAnywhere(piece->Shape()); });
    // A tie goes to the first in the list: with 2, 2 and 1 it is lightning, and so it is when the
    // player has none.
    const std::string booster =
        std::ranges::max(std::vector<std::string>{"lightning", "rotator", "warehouse"}, {}, &Driver::Items);
    if (misfit == tray.end() ||
        (game.Items(booster) == 0 && game.Items("bucks") < Cfg::bank->exchangePrice->at(booster)))
        return false;

    const int slot = int(misfit - tray.begin());
    // Lightning needs no piece; the other two are then applied to the misfit, by a tap or by Park.
    if (booster == "lightning")
        return TryTap("boosters/lightning");
    if (!TryTap(booster == "rotator" ? "boosters/rotateBlocks" : "boosters/extraBlock"))
        return false;
    if (booster == "rotator")
        game.Frame(kGlance).Tap(LevelDriver::Piece(slot).GetNode());
    else
        play.Park(slot);
    return true;
}

} // namespace zelkor
