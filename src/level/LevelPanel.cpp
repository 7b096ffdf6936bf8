/*
 * Runs one level on screen, from building the board to handing over its result. OnShow checks the
 * data and sets up goals, field and blocks; after each move BlockPlaced updates the counts, and
 * UpdateState decides between playing on, a win and a dead end, then saves. A dead end leads
 * through the banner to a revive or to EndGame, and a win to CompleteLevel. `state` guards these
 * paths, as delayed calls can come in after it has changed. Results are read from the goals before
 * Close clears them.
 */
#include "level/LevelPanel.h"

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/RecordRepairs.h"
#include "cheats/AIController.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"
#include "level/LevelController.h"
#include "level/LevelStats.h"
#include "level/boosters/LevelBoosters.h"
#include "level/field/LevelField.h"
#include "level/floats/ComboCounter.h"
#include "level/goals/ClassicScoreGoalView.h"
#include "level/goals/GoalView.h"
#include "level/goals/LevelGoals.h"
#include "level/results/AdventureFailedPanel.h"
#include "level/results/BonusLevelEndedPanel.h"
#include "level/revive/ReviveTestPanel.h"
#include "level/tray/LevelBlocks.h"
#include "meta/menu/AdventureMenuPanel.h"
#include "meta/puzzles/PuzzleManager.h"
#include "meta/tutorial/PlaceHint.h"
#include "meta/tutorial/TutorialManager.h"
#include "scheme/level/LevelRules.h"
#include "services/ads/AdsController.h"
#include "services/stats/events/LevelEvents.h"
#include "services/stats/records/LevelRecords.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"
#include "ui/motion/AnimatedBlock.h"
#include "ui/motion/PulseImageController.h"
#include "ui/motion/ShakeContainer.h"

namespace zelkor {
namespace {

constexpr float kBannerHold = 0.3f;
// Time between the clock running out and the end of the level.
constexpr TimeSpan kTimeOutDelay = 1s;

constexpr int kLeastPulsingCombo = 3;
constexpr float kFastestPulsingCombo = 10;
constexpr float kSlowestPulse = 3;
constexpr float kFastestPulse = 8;

std::string Describe(GameMode mode)
{
    if (mode == GameMode::Adventure)
        return fmt::format("Adventure level {}", Profile::adventure.data->currentLevel);
    return mode == GameMode::Classic ? "The classic level" : "The tutorial's level";
}

/// The goals again once the level's multiplier has scaled them, which may leave one that asks for nothing.
void RequireGoalsToReach(const LevelGoals& goals)
{
    for (const GoalView* goal : goals.goals)
        CheckAdventureGoal(goal->goalName, goal->required);
}

} // namespace

// Any failure while the panel opens becomes an Error that names the level, which is the type
// LevelController catches to start another one.
void LevelPanel::Show(const LevelData& levelData, bool isFromCache, GameMode mode)
{
    try {
        UI::levelPanel.Show(levelData, isFromCache, mode);
    } catch (const std::exception& error) {
        // Goes first, so that OnClose clears a board that was only partly built.
        UI::levelPanel.Close();
        throw Error("{} cannot be played: {}", Describe(mode), error.what());
    }
}

void LevelPanel::OnCreate()
{
    backBtn->onTap.Add(this, &LevelPanel::WhenBack);
    backBtn->GetNode().SetActive(!hideBackBtn);
    settingsBtn->onTap.Add(this, &LevelPanel::ShowSettings);
    touchBlocker->SetActive(false);
    WireDebugPanel();
}

void LevelPanel::OnShow(const PanelData& data)
{
    // The three values are read by position, in the order in which Show passes them.
    LevelData level = data.Get<LevelData>(0);
    // Comes before the check, so that the level is judged as repaired.
    Repair(level);
    CheckLevel(level, Cfg::blocks);
    isFromCache = data.Get<bool>(1);
    mode = data.Get<GameMode>(2);
    instance = this;
    WhenToggleDebug();
    Application::snd().levelMusic.SetMusic();
    noMovesContainer->Hide();
    lastMoveTime = Clock::UtcNow();

    Adopt(level);
    comboController->heartBeatClip = &Application::snd().comboHeartBeat;
    UpdateComboEffect(false);
    goals->SetData(*level.goals, level.levelGoalMultiplier, false, "");
    // EndClassicGame uses the score goal without testing for null, so a classic level without one
    // is refused at the door.
    if (mode == GameMode::Classic && !FindClassicScore())
        throw Error("Its first goal is not an endless score");
    if (mode == GameMode::Adventure)
        RequireGoalsToReach(*goals);
    SelectBestEmitter();

    // Field, blocks and goals must all be filled before UpdateState, which asks the goals for a
    // win and the field for remaining moves.
    field->Init(level);
    blocks->Init(level);
    goals->InitAdditional();
    // A level that was left between a booster and its move is no more stuck than it was then.
    if (!isFromCache || !blocks->HasSpareMove())
        UpdateState();
    goals->CheckLevelCompleteLater();
    field->CheckGameOverLater();
    if (!LevelController::skipAnimations)
        PlayOpening();
}

// The tutorial's level opens without any of this.
void LevelPanel::PlayOpening()
{
    if (mode == GameMode::Classic) {
        field->PlayCurtainAnimation(true, 0);
    } else if (mode == GameMode::Adventure) {
        // Touches stay blocked until CheckCloseStartOverlay finds all goals visible.
        touchBlocker->SetActive(true);
        UI::adventureGoalsPanel.Show();
        // When no counter flies, none lands to end the wait.
        CheckCloseStartOverlay();
    }
}

// Can be called after each counter that lands: until the last goal is visible it changes nothing.
void LevelPanel::CheckCloseStartOverlay()
{
    if (!goals->IsAllVisible())
        return;
    touchBlocker->SetActive(false);
    UI::adventureGoalsPanel.Close();
    boosters->ShowBoostersWindows();
}

void LevelPanel::OnClose()
{
    field->Clear();
    blocks->Clear();
    goals->Clear();
    // Leaves the pointer alone if another panel has taken it over in the meantime.
    if (instance == this)
        instance = {};
    UI::adventureGoalsPanel.Close();
    // A level can end under these two, which would be left buried beneath the result and the screens after it.
    UI::boosterOpenedPanel.Close();
    UI::settingsPanel.Close();
}

void LevelPanel::OnPause(bool paused)
{
    if (!paused) {
        // Time starts afresh here, so the pause is not charged to the next move.
        lastMoveTime = Clock::UtcNow();
        return;
    }

    // The game may not come back from a pause, so the disk gets all that has been played or paid for.
    FinishPendingActions();
    lastMoveTime.reset();
    if (state == GameState::Active) {
        // Comes after the pending actions, so the save includes a piece that was still on its way.
        SaveLevelData();
    } else if (state == GameState::Win) {
        // This cannot pay out twice, as `isCompleted` lets CompleteLevel through once. In the
        // adventure it also fills LevelController::collected, so crediting has to follow it.
        CompleteLevel();
        AdventureMenuPanel::CreditCollected();
    } else if (IsBonusLevel()) {
        // A bonus level offers no revive, so one that is stuck or out of time is settled without
        // waiting for the banner or an ad.
        EndGame();
    }
}

// Lands what is still under way before user actions are stopped, so a piece already let go counts
// as played. Callers must look at `state` again afterwards, since this can end the level.
void LevelPanel::FinishPendingActions()
{
    field->FinishPendingActions();
    blocks->FinishParking();
    blocks->StopUserActions();
    // A lightning can win the level without a move.
    if (state == GameState::Active && goals->IsLevelComplete(true))
        state = GameState::Win;
}

// The move clock stands still until OnFloat. With a drown at second 14, a float at 60 and a move
// at 63, that move took 3 seconds.
void LevelPanel::OnDrown()
{
    Log::Message("Drown");
    lastMoveTime.reset();
}

void LevelPanel::OnFloat()
{
    Log::Message("Float");
    lastMoveTime = Clock::UtcNow();
}

// One piece is dragged at a time, and none while the curtain moves or the level is decided.
bool LevelPanel::CanDragBlock() const
{
    return !inputDisabled && state == GameState::Active && !field->isCurtainAnimation && !blocks->IsDragging();
}

void LevelPanel::StartDrag(LevelBlock&)
{
    if (placeHint)
        placeHint->SetVisible(false);
}

void LevelPanel::EndDrag(LevelBlock&)
{
    if (placeHint)
        placeHint->SetVisible(true);
}

// Limits the field to one position as well as drawing the hint, which stays until BlockPlaced
// removes it.
void LevelPanel::ShowPlaceHint(int col, int row, const std::string& blockName, const std::string& color)
{
    field->AcceptOnlyBlockPosition(col, row);
    placeHint = GetNode().AddChild("placeHint").Add<PlaceHint>();
    placeHint->Init(col, row, blockName, color);
}

// The order matters: time and counts are brought up to date first, UpdateState then judges and
// saves them, and the statistics and listeners come last, when the outcome of the move is known.
void LevelPanel::BlockPlaced()
{
    if (placeHint) {
        placeHint->Clear();
        placeHint->GetNode().Destroy();
    }
    UpdateComboEffect(true);
    const float timeForMove = CountMoveTime();
    ++movesCount;
    ++movesAfterRevive;
    SelectBestEmitter();
    UpdateState();
    LevelStats::SendMove(*this, timeForMove);
    onBlockPlaced.Fire();
    // With animations skipped, a key is counted while it still lies on its square, so its own check came too soon.
    if (state == GameState::Win)
        goals->CheckLevelCompleteLater();
}

// Without a last move, as after a pause, `now` stands in for it and the move counts as 0 seconds.
float LevelPanel::CountMoveTime()
{
    const DateTime now = Clock::UtcNow();
    // The clock can be set back.
    const float seconds = std::max(0.0f, float(TotalSeconds(now - lastMoveTime.value_or(now))));
    lastMoveTime = now;
    levelTime += seconds;
    timeAfterRevive += seconds;
    return seconds;
}

// A win is tested before a lack of moves, so a last piece that reaches the goals and blocks the
// board still wins. Only an active level is judged, so an outcome once reached stands, while the
// save is made either way.
void LevelPanel::UpdateState()
{
    if (state == GameState::Active) {
        if (goals->IsLevelComplete(true))
            state = GameState::Win;
        else if (!field->HasMoves())
            state = GameState::NoMoves;
    }
    SaveLevelData();
}

void LevelPanel::UpdateComboEffect(bool animate)
{
    const bool hasCombos = mode != GameMode::Adventure;
    const int combo = field->comboMultiplier;
    // The pulse starts at a combo of 3, while the counter is there from the start.
    comboController->GetNode().SetActive(hasCombos && combo >= kLeastPulsingCombo);
    comboCounter->GetNode().SetActive(hasCombos);
    if (!hasCombos)
        return;

    // A combo of 5 gives 3 + 5 * 0.5 = 5.5, and from 10 on the speed stays at 8.
    comboController->pulseSpeed = Lerp(kSlowestPulse, kFastestPulse, Clamp01(float(combo) / kFastestPulsingCombo));
    comboCounter->UpdateView(animate && !LevelController::skipAnimations);
}

void LevelPanel::Shake()
{
    shakeContainer->Shake(1);
}

void LevelPanel::NoMoves()
{
    Application::snd().noMoves.PlayEffect();
    noMovesContainer->Show();
    // Automatic play decides for itself what follows, so no revive is offered.
    if (AIController::aiPlay)
        return AIController::NoMoves();
    // The offer waits for the whole banner and 0.3 seconds more.
    DelayedCall::Once(this, &LevelPanel::OfferRevive, Seconds(noMovesContainer->GetTotalTime() + kBannerHold));
}

void LevelPanel::OfferRevive()
{
    // During the banner the time may have run out or a pause may have ended the level, and then
    // the offer is void.
    if (state != GameState::NoMoves)
        return;
    if (revivesAvailable <= 0 || IsBonusLevel())
        return TryEndGame();

    ZelkorStats::Send(ReviveWindowShowStatEvent());
    ReviveTestPanel::Show();
    // A revive is used up by the offer, whether or not it is accepted. The save right after keeps
    // it used up when the level is opened again.
    if (revivesAvailable != LevelData::kUnlimitedRevives)
        --revivesAvailable;
    SaveLevelData();
}

void LevelPanel::Revive()
{
    noMovesContainer->Hide();
    // These two start again with each revive, while `movesCount` and `levelTime` run on for the
    // whole level.
    movesAfterRevive = 0;
    timeAfterRevive = 0;
    ++reviveCount;
    // Must come before UpdateState, which judges nothing but an active level.
    state = GameState::Active;
    lastMoveTime = Clock::UtcNow();
    Profile::adventure.Revive();

    SelectBestEmitter();
    blocks->ClearQueue();
    // The new blocks have to be there when UpdateState asks for moves, or the level would be
    // judged by the old ones.
    blocks->RegenerateBlocks();
    UpdateState();
    field->CheckGameOverLater();
    Stats::Send(ReviveEvent(mode));
    onRevived.Fire();
}

void LevelPanel::TimeElapsed()
{
    // A piece that was let go in time is played now, rather than after the end, which would drop the level's save.
    field->FinishPendingActions();
    if (state != GameState::Active && state != GameState::NoMoves)
        return;
    // Leaving NoMoves also cancels an offer that is still waiting behind the banner, since
    // OfferRevive checks for that state.
    state = GameState::TimeElapsed;
    blocks->StopUserActions();
    field->Clear();
    if (AIController::aiPlay)
        return AIController::NoMoves();
    DelayedCall::Once(this, &LevelPanel::TryEndGame, kTimeOutDelay);
}

// EndGame is passed on as the callback of the ad, so the level ends when the controller calls it.
void LevelPanel::TryEndGame()
{
    const AdContext context = mode == GameMode::Adventure ? AdContext::AdventureLoss : AdContext::ClassicLoss;
    AdsController::ShowInterstitial(context, {this, &LevelPanel::EndGame});
}

void LevelPanel::EndGame()
{
    // A tutorial board cannot be lost: the tutorial leads on, and closes it.
    if (mode == GameMode::Tutorial)
        return onTutorialBoardOver.Fire();

    // Sent first, while the profile still stands as it did during play.
    LevelStats::SendExit(*this, "lose");
    if (mode == GameMode::Classic)
        EndClassicGame();
    else
        EndAdventureGame();
    // Closed last, because the end of the game still reads the goals and the collected items, and
    // closing clears the goals.
    Close();
}

// Null when there are no goals or the first is of another kind.
const ClassicScoreGoalView* LevelPanel::FindClassicScore() const
{
    return goals->goals.empty() ? nullptr : dynamic_cast<const ClassicScoreGoalView*>(goals->goals.front());
}

void LevelPanel::EndClassicGame()
{
    const int score = goals->GetClassicScore();
    // Read before RaiseMaxScore changes the best score that a record is measured by.
    const bool isRecord = FindClassicScore()->IsRecordBeaten();
    Profile::classic.RaiseMaxScore(score);
    // Without a save, the next PlayClassic starts a new game.
    Profile::classic.CacheLevel(nullptr);
    (isRecord ? UI::classicRecordPanel : UI::classicGameOverPanel).Show(score);
    LevelStats::SendClassicFinish(*this, score, isRecord);
}

void LevelPanel::EndAdventureGame()
{
    // Taken before FailLevel changes the progress, so the failed panel shows the goals of the
    // level just lost.
    const LevelData level = Profile::adventure.GetCurrentLevelData();
    Profile::adventure.FailLevel();
    if (IsBonusLevel())
        BonusLevelEndedPanel::Show(collected);
    else
        AdventureFailedPanel::Show(*level.goals, level.levelGoalMultiplier);
    LevelStats::SendAdventureFinish(*this, Profile::adventure.data->currentLevel, false);
}

void LevelPanel::CompleteLevel()
{
    // A pause and the check of the goals can both report the same win, and the second must not
    // complete another level.
    if (std::exchange(isCompleted, true))
        return;
    state = GameState::Win;
    blocks->StopUserActions();
    if (mode == GameMode::Tutorial)
        return onTutorialBoardOver.Fire();
    // A classic game has no winning result to show or pay out.
    if (mode != GameMode::Adventure)
        return;

    LevelStats::SendExit(*this, "win");
    // Level number and goals are read before the profile completes the level, so the finish event
    // and the result panel speak of the one just won.
    const int wonLevel = Profile::adventure.data->currentLevel;
    const std::vector<GoalData> progress = goals->GetGoalsProgress();
    Profile::adventure.CompleteLevel();
    LevelStats::SendAdventureFinish(*this, wonLevel, true);
    PuzzleManager::CompleteLevel();
    // Handed to the controller because the items have to outlive this panel.
    LevelController::collected = collected;

    if (AIController::aiPlay)
        AIController::CompleteLevel();
    else if (IsBonusLevel())
        BonusLevelEndedPanel::Show(collected);
    else
        UI::adventureCompletePanel.Show(progress);
}

void LevelPanel::WhenBack()
{
    // Has to come first, as GotoMainMenu does nothing while a tutorial is running.
    if (TutorialManager::isTutorial)
        TutorialManager::Abort();
    GotoMainMenu();
}

void LevelPanel::GotoMainMenu()
{
    if (TutorialManager::isTutorial || !IsAlive())
        return;
    FinishPendingActions();
    // Finishing the pending actions may have won the level, and one that is decided is left to its
    // result instead of being saved as a pause.
    if (state != GameState::Active)
        return;

    SaveLevelData();
    LevelStats::SendExit(*this, "pause");
    Application::snd().tapBtn.PlayEffect();
    // The menu opens after the close, so OnClose cannot affect it.
    Close();
    UI::mainMenuPanel.Show();
}

void LevelPanel::ShowSettings()
{
    Application::snd().tapBtn.PlayEffect();
    UI::settingsPanel.Show();
}

bool LevelPanel::ConsumeItem(const std::string& item, int count)
{
    if (!Profile::items.ConsumeItem(item, count))
        return false;
    // Counts what was really taken, so a refused request leaves `spent` unchanged.
    spent[item] += count;
    return true;
}

} // namespace zelkor
