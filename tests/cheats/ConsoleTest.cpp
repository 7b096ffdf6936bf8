/*
 * Works the debug console as a person would, by tapping, typing and pasting, and reads the outcome
 * from the profile, the save, the log and the simulated device. ConsoleTest starts in the menu
 * with the console unlocked. Its Reach unfolds a category and scrolls to a control, and the
 * helpers that press, type and edit build on it. A change is in the profile at once, but the tests
 * step a frame before they look for it in the save.
 */
#include "app/Flags.h"
#include "app/abtests/AB.h"
#include "app/config/FlagsData.h"
#include "app/profile/AchievementsProgress.h"
#include "app/profile/ClassicProgress.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfilePayments.h"
#include "app/profile/ProfileSettings.h"
#include "app/profile/ProfileTests.h"
#include "app/profile/RecordRepairs.h"
#include "app/profile/features/ProfileAvatars.h"
#include "app/profile/features/ProfilePiggy.h"
#include "app/profile/features/ProfileStarfall.h"
#include "app/profile/features/ProfileWheel.h"
#include "app/profile/features/PuzzleProgress.h"
#include "cheats/admin/Admin.h"
#include "cheats/admin/AdminControls.h"
#include "cheats/admin/AdminPanel.h"
#include "core/json/JsonUtils.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/layout/ScrollView.h"
#include "engine/platform/Deployment.h"
#include "engine/text/Label.h"
#include "engine/text/TextField.h"
#include "level/cells/RockView.h"
#include "level/field/FieldCell.h"
#include "level/field/LevelField.h"
#include "meta/avatars/AvatarsManager.h"
#include "meta/puzzles/PuzzleManager.h"
#include "meta/starfall/StarfallManager.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/MainConfigData.h"
#include "scheme/config/features/AchievementsData.h"
#include "scheme/config/features/PiggyData.h"
#include "scheme/config/features/StarfallData.h"
#include "scheme/config/features/WheelData.h"
#include "scheme/level/DownloadTestLevelsResponse.h"
#include "support/LevelTest.h"
#include "support/LoopbackServer.h"
#include "support/Menus.h"
#include "support/fakes/StubbornDisk.h"

namespace zelkor {
namespace {

using testing::ElementsAre;

/// What the console's sample levels put on the board. The bonus level also gets the bucks that its rules mix in.
struct SampleBoard {
    int bubbles = 0;
    // Whole rocks, not cells: a rock of three by three counts as 1.
    int rocks = 0;
    // A lower bound, as the exact number isn't fixed. 0 stands for a board with no bucks at all.
    int leastBucks = 0;
};

// Keyed by the names of the controls in the "Experimental" category. A control added there needs
// an entry here, since the lookup throws for an unknown name.
const std::map<std::string, SampleBoard> kSampleBoards{
    {"Bubbles", {.bubbles = 64}},    {"Rocks", {.rocks = 1}}, {"Rocks 3x3", {.rocks = 1}},
    {"Rocks 3x2 2x3", {.rocks = 4}}, {"Time pressing", {}},   {"Bonus Level", {.leastBucks = 4}}};

void ExpectSampleBoard(const LevelField& field, const SampleBoard& expected)
{
    int bubbles = 0;
    int bucks = 0;
    // The cells that a rock covers share one view, so a set of views counts each rock once.
    std::set<const RockView*> rocks;
    for (const FieldCell* cell : field.cells) {
        bubbles += cell->hasBubble;
        bucks += cell->hasBucks();
        if (cell->hasRock())
            rocks.insert(cell->rock.Get());
    }
    EXPECT_EQ(bubbles, expected.bubbles);
    EXPECT_EQ(std::ssize(rocks), expected.rocks);
    EXPECT_GE(bucks, expected.leastBucks);
    // With a bound of 0 the line above accepts any number, so this one makes sure that a board
    // that should have no bucks has none.
    EXPECT_EQ(bucks > 0, expected.leastBucks > 0);
}

/// Controls go by "<category>/<name>".
class ConsoleTest : public GameTest {
protected:
    // The default level matters to the tests: some expect the profile to stay at 42, and the piggy
    // check counts back from it.
    void Open(int level = 42)
    {
        StartInMenu(game, {.level = level, .debug = true});
        Admin::Show();
    }

    /// Unfolds the control's category, and scrolls to it.
    Node& Reach(const std::string& control)
    {
        // A control such as "Items/bucks" belongs under the node "Items header".
        const std::string header = control.substr(0, control.find('/')) + " header";
        // A tap on the header of an open category would fold it again, so only a closed one is
        // tapped.
        if (!game.Frame().Get(header).Get<AdminCategory>().isOpened)
            game.Tap(ScrollTo(header));
        return ScrollTo(control);
    }

    Node& ScrollTo(const std::string& name)
    {
        auto& scroll = game.Get("AdminPanel/scroll").Get<ScrollView>();
        // Starting from the top makes the control's world position a distance below the top edge,
        // negative as y points up. With a range of 1000 and a control at -250, the position
        // becomes 1 - 0.25 = 0.75, where 1 is the top and 0 the bottom. The clamp holds controls
        // on the last page at 0.
        scroll.SetNormalizedPosition({0, 1});
        const float range = scroll.content->Size().y - scroll.GetNode().Size().y;
        scroll.SetNormalizedPosition({0, Clamp01(1 + game.Get(name).WorldPosition().y / range)});
        // Steps a frame after scrolling, so that the caller taps the control where it now stands.
        return game.Frame().Get(name);
    }

    void Press(const std::string& control) { game.Tap(*Reach(control).FindChild("button")); }

    // Leaves the text unconfirmed, which is the state in which a save button may be on offer.
    // Selecting all first makes the new text replace the old instead of adding to it.
    void Type(const std::string& control, const std::string& text)
    {
        game.Tap(*Reach(control).FindChild("field")).PressKey({Key::SelectAll}).Type(text);
    }

    void Enter(const std::string& control, const std::string& text)
    {
        Type(control, text);
        game.PressKey({Key::Enter});
    }

    // Goes through the clipboard and the editor's paste button. When the text is refused, the
    // editor stays open with an error, and the caller has to close it before using another
    // control.
    void Edit(const std::string& control, const std::string& text)
    {
        host.device.clipboard = text;
        game.Tap(*Reach(control).FindChild("editBtn")).Tap("pasteBtn").Tap("AdminTextAreaPanel/saveBtn");
    }

    std::string TextOf(const std::string& owner) { return game.Get(owner + "/field").Get<TextField>().Text(); }

    /// Edits the category's record through "Profile data", then empties it with `reset`, reading both from the save.
    template <class T>
    void ExpectReset(const ProfileModule<T>& module, const std::string& category, const std::string& reset,
                     const std::string& edit)
    {
        SCOPED_TRACE(category);
        // The save is read into T and written out again, so both sides of the comparison come from
        // the same serializer and differ only in their values.
        const auto saved = [&] { return JsonUtils::GetJsonString(*JsonUtils::LoadPref<T>(module.GetModuleName())); };
        const std::string defaults = JsonUtils::GetJsonString(T());
        Edit(category + "/Profile data", edit);
        game.Frame();
        // Shows that the edit reached the save. Without it, a reset that does nothing would pass
        // on a record that was still at its defaults.
        EXPECT_NE(saved(), defaults);
        Press(category + "/" + reset);
        game.Frame();
        EXPECT_EQ(saved(), defaults);
    }

    // In the order shown. Children of the container that are not categories are passed over.
    static std::vector<std::string> Categories()
    {
        std::vector<std::string> names;
        for (const auto& child : AdminPanel::instance->container->Children()) {
            if (const auto* category = child->Find<AdminCategory>())
                names.push_back(category->label->Text());
        }
        return names;
    }

    /// Does the least that uses the control: a toggle and a text end as they were.
    void Work(const AdminAction& entry)
    {
        const Node& control = Reach(entry.category + "/" + entry.name);
        if (const auto* toggle = dynamic_cast<const AdminToggleAction*>(&entry)) {
            // The tap here flips the toggle, and the button branch below taps it a second time,
            // which puts it back.
            const bool wasOn = toggle->getter();
            game.Tap(*control.FindChild("button"));
            EXPECT_NE(toggle->getter(), wasOn);
        }
        if (const Node* button = control.FindChild("button"))
            game.Tap(*button);
        else if (const Node* field = control.FindChild("field"))
            game.Tap(*field).PressKey({Key::Enter});
        else if (const Node* editBtn = control.FindChild("editBtn"))
            game.Tap(*editBtn).Tap("copyBtn");

        // For an editor, copyBtn has just put the record's own text on the clipboard, so pasting
        // and saving it changes nothing. Other controls may open a panel that only shows text, and
        // that is closed so that the next control can be reached.
        if (game.Sees("pasteBtn"))
            game.Tap("pasteBtn").Tap("AdminTextAreaPanel/saveBtn");
        else if (game.Sees("AdminTextAreaPanel"))
            game.Tap("AdminTextAreaPanel/closeBtn");
    }
};

TEST_F(ConsoleTest, OnlyALongHoldUnlocksItAndThenEveryControlWorks)
{
    StartInMenu(game, {.level = 42}).Tap("settingsBtn").Wait(1s);
    // A hold one frame short of six seconds must not unlock the console, while the 6.1 seconds
    // below must.
    game.Press("debugActivator").Wait(6s - Driver::kFrameStep).Release().Tap("versionBtn");
    EXPECT_FALSE(game.Sees("AdminPanel"));
    game.Press("debugActivator").Wait(6100ms).Release().Tap("versionBtn");
    ASSERT_THAT(Categories(),
                ElementsAre("Puzzles", "Adventure", "Endless mode", "Achievements", "Flags", "Advertisments", "Common",
                            "Items", "Events", "AB tests", "Avatars", "Wheel event", "Piggy event", "Haptics", "Stats",
                            "Starfall event", "Experimental"));
    const auto isFlag = [](const auto& entry) { return entry->category == "Flags"; };
    // One control for each flag, and two more that replace and restore the flags.
    EXPECT_EQ(std::ranges::count_if(Admin::cheats, isFlag), std::ssize(Flags::data().GetAvailableFlags()) + 2);

    Cfg::wheel->adSpins = 0;
    // A copy, because opening the console makes the list anew and the loop opens it again whenever
    // a control has closed it.
    for (const auto& entry : std::vector(Admin::cheats)) {
        SCOPED_TRACE(entry->category + "/" + entry->name);
        if (!game.Sees("AdminPanel"))
            game.Tap("settingsBtn").WaitFor("versionBtn").Wait(1s).Tap("versionBtn");
        Work(*entry);
        if (entry->category == "Experimental") {
            // Each of these controls starts a level, so the board can be checked only once the
            // level is playable.
            EXPECT_TRUE(LevelDriver(game).WaitUntilPlayable().IsActive());
            EXPECT_EQ(LevelPanel::instance->isFromCache, entry->name != "Bonus Level");
            ExpectSampleBoard(*LevelPanel::instance->field, kSampleBoards.at(entry->name));
        }
        // Checked after each control, so that an error is reported under the control that caused
        // it. The ASSERT ends the run there, before later controls work on a disturbed game.
        ASSERT_THAT(host.TakeErrors(), testing::IsEmpty());
    }
    EXPECT_EQ(host.ads.debuggers, 1);
    EXPECT_THAT(host.haptics.played, testing::IsSupersetOf({Haptic::Warning, Haptic::Vibrate}));
}

TEST_F(ConsoleTest, ASecondLongHoldLocksItAgain)
{
    // Starts unlocked, so the same hold that unlocks the console elsewhere has to lock it here, in
    // the save as well.
    StartInMenu(game, {.level = 42, .debug = true}).Tap("settingsBtn").Wait(1s);
    game.Press("debugActivator").Wait(6100ms).Release().Tap("versionBtn");
    EXPECT_FALSE(game.Sees("AdminPanel"));
    EXPECT_FALSE(JsonUtils::LoadPref<ProfileSettingsData>("settings")->debug);
}

TEST_F(ConsoleTest, EachOpeningMakesItsEntriesAnewAndItsValuesEndWithIt)
{
    // A factory is a plain function here, so what it counts is static, and each run of the test counts from 0.
    static int runs;
    static int reads;
    runs = reads = 0;
    // The plus turns the lambda into a function pointer, so both calls of AddFactory below receive
    // the same value, and RemoveFactory can find it again.
    const Handler<> factory = +[] {
        ++runs;
        // The order of 0 brings this category to the top. "Puzzles" exists already, so the second
        // entry joins it as the last child.
        Admin::ShowValue("Last", "Reads", [] { return std::to_string(++reads); }).order = 0;
        Admin::AddAction("Puzzles", "Late", {});
    };
    Open();
    // Closes the console, because a factory runs when it opens.
    Admin::Toggle();
    const size_t entries = Admin::cheats.size();
    Admin::AddFactory(factory);
    Admin::AddFactory(factory);
    Admin::Show();
    // Neither the second registration nor the second Show adds a run: there is one run with two
    // entries, not two with four.
    Admin::Show();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Admin::cheats.size(), entries + 2);
    EXPECT_EQ(Categories().front(), "Last");
    EXPECT_EQ(Categories().at(1), "Puzzles");
    game.Frame().Tap("Puzzles header");
    EXPECT_EQ(game.Get("Puzzles").Children().back()->Name(), "Late");

    game.Wait(2s).Tap("exitBtn");
    // Reading the value raises the count, so a count that stands still after closing shows that
    // the value is no longer refreshed.
    const int readsWhileOpen = reads;
    EXPECT_GE(readsWhileOpen, 3);
    game.Wait(2s);
    EXPECT_EQ(reads, readsWhileOpen);
    EXPECT_TRUE(Admin::RemoveFactory(factory));
    EXPECT_FALSE(Admin::RemoveFactory(factory));
}

TEST_F(ConsoleTest, AnInputOffersToSaveWhatDiffersAndKeepsWhatIsNoNumber)
{
    Open();
    // Spaces around a number and a leading plus are accepted, so this is 250.
    Type("Items/bucks", " +250 ");
    game.Tap("bucks/saveBtn");
    EXPECT_EQ(Profile::items.GetCount("bucks"), 250);
    EXPECT_FALSE(game.Sees("bucks/saveBtn"));

    // One more than the largest int. It is refused rather than cut down, and the text and the save
    // button stay so that it can be corrected.
    Enter("Items/bucks", "2147483648");
    ExpectError("not a whole number");
    EXPECT_EQ(TextOf("Items/bucks"), "2147483648");
    EXPECT_TRUE(game.Sees("bucks/saveBtn"));
    // Back at the stored value there is nothing to save, so the button goes away.
    Type("Items/bucks", "250");
    EXPECT_FALSE(game.Sees("bucks/saveBtn"));

    Enter("AB tests/Комната Remote", "mine");
    EXPECT_NE(TextOf("Комната Remote"), "mine");
}

TEST_F(ConsoleTest, AnEditorReplacesAndSavesARecordUnlessItsTextHoldsNone)
{
    Open();
    // The first text is valid JSON that holds no record, and the second breaks off. Both must
    // leave the record alone and keep the text in the editor.
    for (const char* text : {"null", "{\"currentLevel\": "}) {
        Edit("Adventure/Profile data", text);
        ExpectError("edited text");
        EXPECT_EQ(TextOf("AdminTextAreaPanel"), text);
        EXPECT_EQ(Profile::adventure.data->currentLevel, 42);
        game.Tap("DebugLoggerItem").Tap("AdminTextAreaPanel/closeBtn");
    }

    Edit("Adventure/Profile data", R"({"currentLevel": 7})");
    game.Frame();
    EXPECT_EQ(JsonUtils::LoadPref<AdventureProgressData>("adventure")->currentLevel, 7);
    // An edit passes through the repair that a loaded save gets, so a negative count becomes 0
    // instead of being refused.
    Edit("Avatars/Profile data", R"({"keys": {"reef": -5}})");
    EXPECT_EQ(Profile::avatars.data->keys->at("reef"), 0) << "repaired as a save is";
    Press("Adventure/Clean all data");
    EXPECT_EQ(Profile::adventure.data->currentLevel, 1);

    MainConfigData main = *Cfg::main;
    main.levelsCount = 1000;
    Edit("Common/Main config", JsonUtils::GetJsonString(main));
    Edit("Endless mode/Emitters", R"([{"emitter": "hard"}])");
    EXPECT_EQ(Cfg::main->classicEmitters->at(0).emitter, "hard");
    // The control's name contains the number of levels, and names are made when the console opens.
    // Only after reopening can Reach find it under 1000.
    Admin::Hide();
    Admin::Show();
    Reach("Adventure/Level(1-1000): ");
}

TEST_F(ConsoleTest, AnEditedDocumentThatFailsTheChecksOfItsKindChangesNothing)
{
    Open();
    // Both documents are kept as text, so that the comparison at the end would also show a refused
    // edit that was applied in part.
    const std::string wheel = JsonUtils::GetJsonString(*Cfg::wheel);
    const std::string main = JsonUtils::GetJsonString(*Cfg::main);
    // The texts are all well-formed JSON, so it takes the checks on the document's content to
    // refuse them. The error is what follows "it lacks" in the message.
    const struct {
        const char* control;
        const char* text;
        const char* error;
    } cases[] = {
        {"Wheel event/Config", R"({"freeSpins": 1000000, "adSpins": 1, "slots": [
            {"give": "rotator", "count": [1, 3], "weight": [1, 1]}]})",
         "spins from 0 to 6"},
        {"Wheel event/Config", R"({"freeSpins": -1000000})", "spins from 0 to 6"},
        {"Common/Main config", R"({"levelsCount": 1000})", "a score table"},
        // A part of the main document is checked with the rest of it.
        {"Endless mode/Emitters", R"([{"emitter": "hard", "value": 5}])", "classicEmitters that start at 0"},
        {"Adventure/Level emitters: ", R"([{"emitter": "nowhere"}])", "a known emitter in place of nowhere"},
        {"Common/Emitters coefs:", R"({})", "coefs for standard"},
    };
    for (const auto& [control, text, error] : cases) {
        Edit(control, text);
        ExpectError(std::string("The edited text is not used: it lacks ") + error);
        EXPECT_EQ(TextOf("AdminTextAreaPanel"), text);
        // The error item and the editor both have to go before the next control can be reached.
        game.Tap("DebugLoggerItem").Tap("AdminTextAreaPanel/closeBtn");
    }
    EXPECT_EQ(JsonUtils::GetJsonString(*Cfg::wheel), wheel);
    EXPECT_EQ(JsonUtils::GetJsonString(*Cfg::main), main);
}

TEST_F(ConsoleTest, EachResetPutsTheDefaultsOfItsRecordInTheSave)
{
    Open();
    // Each edit sets a value that differs from the default and survives the repair of the record.
    // Otherwise the record would equal its defaults before the reset, and ExpectReset would fail.
    // The reset's name varies between categories and is looked up exactly as written.
    ExpectReset(Profile::puzzleDeprecated, "Puzzles", "Clean all data", R"({"freezeLevel": 9})");
    ExpectReset(Profile::achievements, "Achievements", "Clean all data", R"({"progresses": [{"name": "any"}]})");
    ExpectReset(Profile::events, "Events", "Clean all data", R"({"started": ["spring"]})");
    ExpectReset(Profile::tests, "AB tests", "Clean all data", R"({"room": 4})");
    ExpectReset(Profile::avatars, "Avatars", "Cleaan all data", R"({"parts": {"fox1": 2}})");
    ExpectReset(Profile::wheel, "Wheel event", "Clean all data", R"({"totalSpins": 5})");
    ExpectReset(Profile::piggy, "Piggy event", "Clean all", R"({"boughtCounter": 2})");
    ExpectReset(Profile::starfall, "Starfall event", "Clean all", R"({"stars": 7})");

    Edit("Endless mode/Profile data", R"({"maxScore": 900})");
    game.Frame();
    EXPECT_EQ(JsonUtils::LoadPref<ClassicProgressData>("classic")->maxScore, 900);
}

TEST_F(ConsoleTest, AnEventWhoseRecordIsResetUnderItsRunEndsWithAWarningAndStartsAfresh)
{
    Open();
    // Both events must be running, or there would be no run for the resets to cut short.
    ASSERT_TRUE(StarfallManager::isOngoing && AvatarsManager::IsActive());
    Profile::starfall.data->stars = 7;
    Press("Starfall event/Clean all");
    Press("Avatars/Cleaan all data");
    // Going into the adventure and back to the menu lets the events notice that their records were
    // emptied.
    game.Tap("AdminPanel/exitBtn").Tap("MainMenuPanel/adventureBtn").WaitFor("backBtn").Tap("backBtn").Wait(1s);

    // A warning and not an error: the log has the line, and the list of errors is empty.
    EXPECT_TRUE(host.HasLogged("The starfall ends: its saved record no longer holds the run"));
    EXPECT_THAT(host.TakeErrors(), testing::IsEmpty());
    EXPECT_TRUE(StarfallManager::isOngoing && AvatarsManager::IsActive());
    // The new run begins with the first list of prizes, no stars and the start time of the present
    // range, so nothing of the old run is left.
    EXPECT_EQ(Profile::starfall.data->prizesType, Cfg::starfall->prizes->front().first);
    EXPECT_EQ(Profile::starfall.data->stars, 0);
    EXPECT_EQ(Profile::starfall.data->started, StarfallManager::startedRange->startTime);
}

TEST_F(ConsoleTest, SwitchesAndTheRoomReachTheSave)
{
    Open();
    Press("Advertisments/Ads instant reward");
    Press("Common/Logging");
    Press("Stats/Debug warnings");
    Enter("AB tests/Текущая комната (-1: Используется Remote)", "3");
    game.Frame();
    const Nullable<ProfileSettingsData> settings = JsonUtils::LoadPref<ProfileSettingsData>("settings");
    EXPECT_TRUE(settings->instantReward);
    // Logging may start on or off, so the save is compared with the current state rather than a
    // fixed value. The second press must then save the opposite.
    EXPECT_EQ(settings->logEnabled, Log::isEnabled);
    EXPECT_EQ(Preferences::Get().GetInt("statWarnings"), 1);
    EXPECT_EQ(JsonUtils::LoadPref<ProfileTestsData>("tests")->room, 3);

    Press("Common/Logging");
    Press("Stats/Debug warnings");
    // -1 hands the choice of the room back to the remote value.
    Enter("AB tests/Текущая комната (-1: Используется Remote)", "-1");
    game.Frame();
    EXPECT_EQ(JsonUtils::LoadPref<ProfileSettingsData>("settings")->logEnabled, !settings->logEnabled);
    EXPECT_EQ(Preferences::Get().GetInt("statWarnings"), 0);
    EXPECT_EQ(Profile::tests.data->room, -1);
}

TEST_F(ConsoleTest, ReleasedFlagsStayReleasedThoughTheBackupStillHoldsThem)
{
    // Twice, so that the backup holds the debug flags too.
    for (int run = 0; run < 2; ++run) {
        EarlierRun([&] {
            Open();
            Press("Flags/Debug replace flags");
            EXPECT_TRUE(host.device.hasQuit);
        });
    }
    // A folder in the place of the backup's temporary file keeps a new backup from being written,
    // so the old one, which holds the debug flags, stays.
    std::filesystem::create_directories(host.device.DataFolder() / "prefs.json.bak.tmp");
    StubbornDisk stubborn;
    EarlierRun([&] {
        host.ReopenPreferences(stubborn);
        Open();
        Press("Flags/Release restore flags");
        ExpectError("The save has no fresh backup");
    });
    // Confirms the setting of the test: the backup does still hold the flags. The next check is
    // the result that counts, since the preferences must not bring them back from there.
    EXPECT_THAT(files::Read(host.device.DataFolder() / "prefs.json.bak"),
                testing::Optional(testing::HasSubstr(Flags::kSettingsPath)));
    EXPECT_FALSE(Preferences::Get().HasKey(std::string(Flags::kSettingsPath)));
}

TEST_F(ConsoleTest, ThePushTokenStaysOutOfTheLogEvenWhenAnEditOfItFails)
{
    Open();
    Profile::settings.SetPushToken("registration-1234");
    game.Tap(*Reach("Common/Full profile").FindChild("editBtn")).Tap("AdminTextAreaPanel/closeBtn");
    // Breaks off before the closing quote and brace, so the refused text itself contains the
    // token. The error may say that the edit failed, but not quote it.
    Edit("Common/Profile settings", R"({"pushToken": "registration-1234)");
    ExpectError("edited text");
    EXPECT_FALSE(host.HasLogged("registration-1234"));
}

TEST_F(ConsoleTest, TheLevelFieldTakesOnlyTheAdventuresLevelsAndTheGameStartsAfterwards)
{
    EarlierRun([&] {
        Open();
        const int levels = Cfg::main->levelsCount;
        const std::string field = fmt::format("Adventure/Level(1-{}): ", levels);
        // Values below the range, just past its end and at the limit of an int. None of them is
        // pulled into the range: the level stays 42.
        for (const int typed : {-3, 0, levels + 1, std::numeric_limits<int>::max()}) {
            Enter(field, std::to_string(typed));
            ExpectError(fmt::format("{} is not a level from 1 to {}", typed, levels));
            EXPECT_EQ(Profile::adventure.data->currentLevel, 42);
            game.Tap("DebugLoggerItem");
        }
        // Both ends of the range are accepted.
        for (const int level : {levels, 1}) {
            Enter(field, std::to_string(level));
            EXPECT_EQ(Profile::adventure.data->currentLevel, level);
        }
        // Closing after a frame leaves a save written by the field, with level 1 in it, and the
        // start below has to cope with that save.
        game.Frame().Close();
    });
    game.Start().Wait(2s).Tap("settingsBtn").Wait(1s).Tap("versionBtn");
    EXPECT_TRUE(game.Sees("AdminPanel"));
}

TEST_F(ConsoleTest, ProgressCheatsChangeTheProfile)
{
    Open();
    Press("Puzzles/One level before complete");
    EXPECT_EQ(PuzzleManager::currentState->openedParts, PuzzleManager::currentState->puzzleData.jigsawCount() - 1);

    Enter("Puzzles/Freeze level", "18");
    game.Frame();
    EXPECT_EQ(JsonUtils::LoadPref<PuzzleProgressData>("puzzle")->freezeLevel, 18);

    // A cached level belongs to the number it was stored for, so a jump has to drop it. Otherwise
    // level 100 would open with the old board.
    Profile::adventure.CacheLevel(LevelData());
    Enter(fmt::format("Adventure/Level(1-{}): ", Cfg::main->levelsCount), "100");
    EXPECT_EQ(Profile::adventure.data->currentLevel, 100);
    EXPECT_FALSE(Profile::adventure.data->cachedLevel);

    // Progress is drawn from 0 and the two steps. With forty even draws, the chance that one of
    // the three values never comes up is about 3 * (2/3)^40, less than one in a million.
    Cfg::achievements->list = std::vector<AchievementSettingsData>(40, {"any", {10, 20}});
    Press("Achievements/Randomize progress");
    std::set<int> values;
    for (const AchievementProgressData& progress : *Profile::achievements.data->progresses)
        values.insert(progress.value);
    EXPECT_THAT(values, ElementsAre(0, 10, 20));

    // Only "quiet" removes ads, and "forgotten" is bought but not in the bank. Switching the ads
    // back on must drop the first alone, so three purchases become two, and the unknown one must
    // do no harm.
    Cfg::bank->packs = {{.id = "quiet", .actions = {"removeAds"}}, {.id = "pile"}};
    Profile::payments.data->purchases = {{"quiet"}, {"pile"}, {"forgotten"}};
    Press("Advertisments/Ads off");
    EXPECT_TRUE(Profile::settings.data->adsDisabled);
    EXPECT_EQ(Profile::payments.data->purchases->size(), 3u);
    Press("Advertisments/Ads off");
    EXPECT_EQ(Profile::payments.data->purchases->size(), 2u);
    EXPECT_FALSE(Profile::payments.WasBoughtAtLeastOnce("quiet"));
}

TEST_F(ConsoleTest, TheKeysFieldAndWhatIsAddedToItStayWithinWhatASaveHolds)
{
    Open();
    const std::string field = "Avatars/Keys";
    // A count that is too large is cut to the limit here, unlike a text that doesn't fit an int,
    // which is refused.
    Enter(field, std::to_string(std::numeric_limits<int>::max()));
    EXPECT_EQ(AvatarsManager::GetKeysCount(), kLargestCount);
    AvatarsManager::AddKeys(3);
    EXPECT_EQ(AvatarsManager::GetKeysCount(), kLargestCount);
    // The most negative int is the hardest case for a sum, which has to stop at 0 and not wrap
    // round.
    AvatarsManager::AddKeys(std::numeric_limits<int>::min());
    EXPECT_EQ(AvatarsManager::GetKeysCount(), 0);
    Enter(field, "-5");
    EXPECT_EQ(AvatarsManager::GetKeysCount(), 0);

    const std::string collection = AvatarsManager::GetCollectionName();
    Profile::avatars.SetDuplicates(collection, -5);
    EXPECT_EQ(Profile::avatars.GetDuplicatesCount(collection), 0);
    // A positive count plus the largest int doesn't fit in an int, so the sum has to be held at
    // the limit without overflowing on the way.
    Profile::avatars.SetDuplicates(collection, kLargestCount);
    Profile::avatars.AddDuplicates(collection, std::numeric_limits<int>::max());
    EXPECT_EQ(Profile::avatars.GetDuplicatesCount(collection), kLargestCount);
}

TEST_F(ConsoleTest, EventCheatsChangeTheProfile)
{
    Open();
    Enter("Avatars/Keys", "7");
    EXPECT_EQ(AvatarsManager::GetKeysCount(), 7);
    Press("Avatars/Complete all collections");
    EXPECT_EQ(Profile::avatars.GetCompletedCollections().size(), Cfg::avatars->collections->size());
    // This replaces the previous result instead of adding to it: of all the completed collections,
    // only the active one is left.
    Press("Avatars/Open full active collection");
    EXPECT_THAT(Profile::avatars.GetCompletedCollections(), ElementsAre(AvatarsManager::GetCollectionName()));
    Press("Avatars/Randomize received parts");
    EXPECT_EQ(Profile::avatars.data->parts->size(), 12u);
    EXPECT_THAT(Profile::avatars.GetCompletedCollections(), testing::IsEmpty());

    // From 100 bucks the piggy needs 400 more. At 30 a level, 13 levels bring 390 and 14 bring
    // 420, so the start is set 14 levels back from 42.
    Cfg::piggy->buyFromBucks = 500;
    Cfg::piggy->bucksPerLevel = 30;
    Profile::piggy.data->startBucks = 100;
    Press("Piggy event/Fill can buy");
    EXPECT_EQ(Profile::piggy.data->startLevel, 42 - 14);
    Press("Piggy event/Fill full");
    EXPECT_TRUE(Profile::piggy.data->IsFull());

    // The last prize needs 20 stars, so that is the number given. The count of received prizes
    // goes back to 0, so that both are there to be given out.
    Cfg::starfall->prizes = {{"short", {{.stars = 5}, {.stars = 20}}}};
    Profile::starfall.data->prizesType = "short";
    Profile::starfall.data->receivedPrizes = 2;
    Press("Starfall event/Give all prizes");
    EXPECT_EQ(Profile::starfall.data->stars, 20);
    EXPECT_EQ(Profile::starfall.data->receivedPrizes, 0);

    Enter("Events/Time offset:", "-1d");
    EXPECT_EQ(Profile::events.GetTime(), host.clock.now - 24h);
}

TEST_F(ConsoleTest, CheatsThatQuitSaveFirst)
{
    const std::string test = "interstitial_start_level_13";
    host.remoteConfig.values["abtests"] = fmt::format(R"({{"version": 1000, "list": [{{"name": "{}"}}]}})", test);
    // Saved before the game starts, so that it begins with the test already active in group 0 and
    // the field has something to change.
    JsonUtils::SavePref("tests", ProfileTestsData{.activeTests = {{test, 0}}});
    Open();
    Enter(fmt::format("AB tests/Group \"{}\"", test), "1");
    EXPECT_EQ(AB::GetTest(test)->abGroup, 1);
    EXPECT_EQ(Profile::tests.data->activeTests->at(test), 1);

    Press(fmt::format("AB tests/Stop \"{}\"", test));
    // This control quits after a delay and not at once, so both moments are checked.
    EXPECT_FALSE(host.device.hasQuit);
    game.Wait(1s);
    // The exchange also clears the mark, so that a later check can't pass on this quit.
    EXPECT_TRUE(std::exchange(host.device.hasQuit, false));
    // Reads what was flushed rather than what is in memory, because only that outlives a quit.
    EXPECT_THAT(*JsonUtils::FromJsonString<ProfileTestsData>(*host.FlushedString("tests"))->completedTests,
                ElementsAre(test));

    const bool wasSet = bool(Flags::dynamicComplexity);
    // Each of these quits; what the next start reads is in the save.
    const auto quitAndStartAgain = [&](const char* control) {
        host.device.hasQuit = false;
        Press(control);
        EXPECT_TRUE(host.device.hasQuit);
        // Plays the part of a restart: preferences are read anew, the flag returns to its first
        // value, and the saved debug flags are laid over it. A difference after that can come only
        // from the save.
        host.ReopenPreferences();
        Flags::dynamicComplexity = wasSet;
        Flags::data().LoadDebugFlags();
    };
    // Flips the flag for this run only. Replacing the flags saves the flipped value, and restoring
    // them removes it again.
    Press("Flags/dynamicComplexity");
    quitAndStartAgain("Flags/Debug replace flags");
    EXPECT_NE(bool(Flags::dynamicComplexity), wasSet);

    quitAndStartAgain("Flags/Release restore flags");
    EXPECT_EQ(bool(Flags::dynamicComplexity), wasSet);
}

TEST_F(ConsoleTest, TheWheelSimulationReportsTheWorthOfEachSpin)
{
    Open();
    // With one slot, each draw lands on index 0. The count is 1 for the first spin and 3 for the
    // second, and the report values them at 30 and 90, so a rotator is worth 30 bucks. One free
    // spin and one for an ad make the two lines.
    Edit("Wheel event/Config", R"({"freeSpins": 1, "adSpins": 1, "slots": [
        {"give": "rotator", "count": [1, 3], "weight": [1, 1]}]})");
    Press("Wheel event/Calculate probabilities");
    Admin::Hide();
    EXPECT_EQ(TextOf("AdminTextAreaPanel"),
              "Spin: Bucks value, [slot index, give count]\n1: 30, [0, 100000]\n2: 90, [0, 100000]\n");
}

TEST_F(ConsoleTest, DownloadedLevelsArePlayedFrom101AndABadAnswerChangesNothing)
{
    constexpr const char* kPath = "/editor/levels/test_levels";
    LoopbackServer server;
    Open();
    host.UseRealWeb();
    Deployment::current.testLevelServer = server.Url();
    // An error status, an answer without data and an empty list of levels: each must leave the
    // player at level 42.
    for (const auto& [body, error] : {std::pair{R"({"status": 500})", "Error response"},
                                      {R"({"status": 200})", "no levels"},
                                      {R"({"status": 200, "data": {"levels": []}})", "no levels"}}) {
        server.Answer(kPath, body, 500);
        Press("AB tests/Download editor levels");
        // The request goes over a real connection, so the test waits for the result to show rather
        // than for a set number of frames.
        game.AwaitOutside([&] { return game.Sees("DebugLoggerItem"); }).Frame().Tap("DebugLoggerItem");
        ExpectError(error);
        EXPECT_EQ(Profile::adventure.data->currentLevel, 42);
    }

    DownloadTestLevelsResponse response;
    response.status = 200;
    // Three columns, which is how the check below recognises the downloaded level.
    response.data.OrCreate().levels = {MakeLevel({"r  ", "   ", "   "})};
    server.Answer(kPath, JsonUtils::GetJsonString(response), 400);
    Press("AB tests/Download editor levels");
    game.AwaitOutside([&] { return !game.Sees("AdminPanel"); });

    EXPECT_TRUE(UI::mainMenuPanel.isShow);
    EXPECT_FALSE(server.Requests().back().headers.contains("X-App-Version"));
    EXPECT_EQ(Profile::adventure.data->currentLevel, 101);
    EXPECT_EQ(Profile::adventure.GetCurrentLevelData().cols, 3);
    Profile::adventure.CompleteLevel();
    // Only one level was downloaded, for number 101, so 102 comes from the shipped configuration
    // again.
    EXPECT_EQ(Profile::adventure.GetCurrentLevelData().field, Profile::adventure.GetConfigLevelData(102).field);
}

} // namespace
} // namespace zelkor
