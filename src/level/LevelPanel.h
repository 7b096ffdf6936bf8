#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/signals/Signal.h"
#include "engine/time/DateTime.h"
#include "level/emitters/EmitterBase.h"
#include "scheme/level/LevelData.h"
#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class AnimatedBlock;
class ClassicScoreGoalView;
class ComboCounter;
class Label;
class LevelBlock;
class LevelBlocks;
class LevelBoosters;
class LevelField;
class LevelGoals;
class LevelTheme;
class PlaceHint;
class PulseImageController;
class ShakeContainer;
struct EmitterSettingsData;

/// The screen on which a level is played, and the owner of the running level: its field, tray, goals and counters. It
/// finishes every move, leads a stuck board to the revive offer, and ends the level as won, lost or left.
///
/// The save is written and read in LevelPanelSave.cpp, the emitter is chosen in LevelPanelEmitters.cpp, and the debug
/// buttons are in LevelPanelDebug.cpp.
class LevelPanel : public PanelBehaviour {
public:
    /// A malformed level is an error that names it, and leaves no screen.
    static void Show(const LevelData& levelData, bool isFromCache, GameMode mode);

    bool IsBonusLevel() const { return (extraRules & ExtraRules::BonusLevel) != 0; }

    bool CanDragBlock() const;
    void StartDrag(LevelBlock& piece);
    void EndDrag(LevelBlock& piece);
    void SetInput(bool value) { inputDisabled = !value; }
    /// From now on a piece is accepted at that anchor only, where a ghost of it shows until the move is made.
    void ShowPlaceHint(int col, int row, const std::string& blockName, const std::string& color);
    /// Once every goal has flown in from the goals window, the play begins.
    void CheckCloseStartOverlay();

    /// The end of a move, called by the field.
    void BlockPlaced();
    /// Tests for a win or a stuck board, and saves.
    void UpdateState();
    void UpdateComboEffect(bool animate);
    void Shake();

    void NoMoves();
    void Revive();
    void TimeElapsed();
    /// EndGame, after the interstitial that a loss may bring.
    void TryEndGame();
    void EndGame();
    void CompleteLevel();

    void WhenBack();
    void GotoMainMenu();
    void ShowSettings();

    /// Takes items from the profile and counts them as spent in this level.
    bool ConsumeItem(const std::string& item, int count);
    void AddCollected(const std::string& item, int count) { collected[item] += count; }
    int GetCollectedCount(const std::string& item) const { return collected.ValueOr(item, 0); }
    void SetCollectedCount(const std::string& item, int count) { collected[item] = count; }

    /// The level as it stands; null unless it is active.
    Nullable<LevelData> GetLevelData();
    void SaveLevelData();

    void SelectBestEmitter();
    /// An unknown name is an error.
    void ChangeEmitter(const std::string& name);
    /// Of the last entry whose value is reached; empty when the first is not.
    static std::string GetEmitterNameByValue(const std::vector<EmitterSettingsData>& list, int value);

    void DebugComplete();
    void DebugNoMoves();
    void DebugChangeEmitter();

    /// The shown level screen.
    static inline Handle<LevelPanel> instance;
    static inline bool& extraLogs = EmitterBase::logsWeighing;
    /// Read when the screen is created.
    static inline bool hideBackBtn = false;

    /// At the end of every move.
    Signal<> onBlockPlaced;
    /// With the emitter's name.
    Signal<std::string> onEmitterChange;
    /// The level is active again after a stuck board.
    Signal<> onRevived;
    /// A tutorial board is won, by its move or otherwise, or its game has ended: either way the tutorial leads on.
    Signal<> onTutorialBoardOver;

    const LevelTheme* theme = nullptr;
    LevelField* field = nullptr;
    LevelBlocks* blocks = nullptr;
    LevelGoals* goals = nullptr;
    LevelBoosters* boosters = nullptr;
    /// Centred on the board: the parent of the floats.
    Node* fieldArea = nullptr;
    AnimatedBlock* noMovesContainer = nullptr;
    ShakeContainer* shakeContainer = nullptr;
    PulseImageController* comboController = nullptr;
    ComboCounter* comboCounter = nullptr;
    TapHandler* backBtn = nullptr;
    TapHandler* settingsBtn = nullptr;
    /// Covers the screen and takes the pointer. Active only while the goals fly in.
    Node* touchBlocker = nullptr;

    Node* debugPanel = nullptr;
    TapHandler* refreshBtn = nullptr;
    TapHandler* completeBtn = nullptr;
    TapHandler* noMovesBtn = nullptr;
    TapHandler* aiBtn = nullptr;
    TapHandler* emitterBtn = nullptr;
    Label* emitterLabel = nullptr;

    GameMode mode = GameMode::Adventure;
    GameState state = GameState::Active;
    bool isFromCache = false;
    bool isCompleted = false;
    bool inputDisabled = false;
    int extraRules = 0;

    int movesCount = 0;
    int movesAfterRevive = LevelData::kNoRecentRevive;
    int revivesAvailable = LevelData::kUnlimitedRevives;
    int reviveCount = 0;
    /// Seconds of play, counted from move to move.
    float levelTime = 0;
    float timeAfterRevive = 0;
    /// Both by item id.
    TextMap<int> spent;
    TextMap<int> collected;

    /// One of `emitters`: it deals the next refill.
    const EmitterBase* emitter = nullptr;
    const std::vector<std::unique_ptr<EmitterBase>> emitters = MakeEmitters();
    std::string defaultEmitterName{LevelData::kEmitterNotSet};
    /// The difficulty rule in force.
    std::string complexityName = "none";
    bool reviveEmitters = true;
    bool adventureEmitters = true;
    bool timeEmitters = true;

private:
    void OnCreate() override;
    void OnShow(const PanelData& data) override;
    void OnClose() override;
    void OnPause(bool paused) override;
    void OnDrown() override;
    void OnFloat() override;

    /// Of a level that passed CheckLevel.
    void Adopt(const LevelData& level);
    void PlayOpening();
    float CountMoveTime();
    void FinishPendingActions();
    void OfferRevive();
    const ClassicScoreGoalView* FindClassicScore() const;
    void EndClassicGame();
    void EndAdventureGame();

    static std::vector<std::unique_ptr<EmitterBase>> MakeEmitters();
    const EmitterBase& FindEmitter(const std::string& name) const;
    const std::vector<EmitterSettingsData>& ChooseComplexity();

    void WireDebugPanel();
    void WhenToggleDebug();
    void DebugUpdateEmitterName(const std::string& name);

    /// Nothing while the move timer is stopped.
    std::optional<DateTime> lastMoveTime;
    Handle<PlaceHint> placeHint;
};

} // namespace zelkor
