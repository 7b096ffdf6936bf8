// Starts the game on spoilt saves, documents and server answers, and takes it on a tour of everything.
// For a long run: ZELKOR_MUTATIONS=5000 ZELKOR_FIRST_MUTATION=100 zelkor-tests --gtest_filter='BadData.*'

#include <cstring>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Application.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "cheats/DownloadTestLevelsRequest.h"
#include "cheats/categories/Categories.h"
#include "core/json/JsonUtils.h"
#include "core/logs/Logs.h"
#include "engine/graphics/DrawList.h"
#include "engine/io/Resources.h"
#include "engine/platform/Deployment.h"
#include "host/system/MemoryPreferences.h"
#include "level/LevelPanel.h"
#include "meta/tutorial/TutorialManager.h"
#include "scheme/level/LevelPackData.h"
#include "support/GameData.h"
#include "support/GameTest.h"
#include "support/LevelDriver.h"
#include "support/Mutator.h"
#include "ui/UI.h"
#include "ui/components/TapHandler.h"
#include "ui/panels/PanelBehaviour.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {
namespace {

constexpr int kCases = 6;
/// A text that is turned down costs only itself, so one start can try several.
constexpr int kMutationsInCase = 8;
/// Seconds of processor time after which a tour counts as hung.
constexpr rlim_t kHangSeconds = 100;
constexpr TimeSpan kLongFrame = 250ms;

constexpr const char* kModules[] = {"classic",      "adventure", "settings", "tutorial", "puzzle",
                                    "achievements", "payments",  "events",   "storage",  "tests",
                                    "stats",        "avatars",   "wheel",    "piggy",    "starfall"};
constexpr const char* kDocuments[] = {"main",     "achievements",    "bank",  "events", "flags",
                                      "avatars",  "puzzles2",        "wheel", "piggy",  "stats",
                                      "starfall", "goalMultipliers", "ads"};

/// These documents ship empty or nearly so, which would leave little to spoil.
constexpr std::pair<const char*, const char*> kRichDocuments[] = {
    {"room", "3"},
    {"abtests", R"({"list":[{"name":"prices","rooms":"1,3","platforms":"all","abGroup":1},
        {"name":"pace","rooms":"all","abGroup":-1}],"forceStopped":["old"],"version":9})"},
    {"abdynamic", R"({"tests":[{"id":"prices","cfg":"ads","minVersion":1,
        "groups":[{"weight":50,"cfg":""},{"weight":50,"cfg":"ads_timer_30"}],"start":[{"rule":"IsRemoteActive"}],
        "stop":[{"rule":"IsTimeFromStartElapsed","value":30}]},{"id":"pace","cfg":"goalMultipliers",
        "groups":[{"weight":1,"cfg":"goalMultipliers_22_250"},{"weight":1}],
        "start":[{"rule":"IsLevelOrMore","value":102},{"rule":"NotActiveTest","id":"old"}],
        "stop":[{"rule":"!IsRemoteActive"}]}],"version":9})"},
    {"calendar", R"({"forceStop":["old"],"events":[{"id":"avatars","type":"avatars",
        "period":{"start":"@installDay+0s","end":"@installTime+900d"},
        "ranges":[{"start":"@installDay","every":"7d","duration":"7d","startIndex":1}]},
        {"id":"starfall","type":"starfall","ranges":[{"start":"@installDay","every":"4d","duration":"3d"}]},
        {"id":"fair","type":"starfall","ranges":[{"repeat":"mon 10:30","duration":"1s"},{"repeat":"10:30","duration":"1s"},
        {"repeat":"28/2/*/* 10:30","duration":"1s"}]}],"version":9})"},
};

/// Stand for the levels of a pack around the one that the tour plays. They are put in after the damage is done.
constexpr std::string_view kFirstLevel = R"("first")";
constexpr std::string_view kOtherLevels = R"("others")";

/// One text that comes to the game from outside.
struct Input {
    enum Source { Save, Remote, Server };

    Source source;
    std::string name;
    std::string text;
    std::string damage;
};

int Setting(const char* variable, int otherwise)
{
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : otherwise;
}

std::string Replaced(std::string text, std::string_view part, const std::string& by)
{
    const std::size_t place = text.find(part);
    return place == std::string::npos ? text : text.replace(place, part.size(), by);
}

LevelData LevelWithEverything()
{
    LevelData level =
        MakeLevel({"RG 3   ", "  b   2", "       ", "       ", "       ", "       ", "y      ", "       "},
                  {"s1", "i2_b,gP"}, {{"gem_red", 0, 9}, {"bubbles", 0, 14}, {"rocks", 0, 14}});
    level.modifiers = {{"rocks", "5,6,2,2,9"}, {"bubbles", std::string(14, '.') + std::string(42, ' ')}};
    level.defaultEmitter = "perimeter";
    level.isExtraBlock = true;
    level.extraBlock = "i2_b,gP";
    return level;
}

/// Every screen that has been shown so far.
int screensShown = 0;

void CountScreen(const Panel&, const PanelData&)
{
    ++screensShown;
}

/// Goes wherever a player can from the main menu. Whatever keeps it from going on is an error.
class Tour {
public:
    /// The tour of a spoilt case ends with the levels that the debug console downloads.
    Tour(Driver& game, unsigned seed, bool withEditorLevels = false)
        : game(game), play(game), dice(seed), withEditorLevels(withEditorLevels)
    {
        PanelManager::showObserver = &CountScreen;
    }

    void Run()
    {
        game.Start();
        // A spoilt setting may turn on the debug pop-ups, which cover the tray.
        Logs::SetActive(false);
        LeaveTutorial();
        ReturnToMenu();
        VisitWindows();
        PlayLevel("classicBtn", false);
        // The saved level, and then one from the documents.
        for (int level = 0; level < 2 && Profile::adventure.HasNextLevel(); ++level)
            PlayLevel("adventureBtn", true);
        if (withEditorLevels)
            PlayEditorLevel();
        game.Close();
    }

private:
    void Pass(TimeSpan span)
    {
        for (; span > 0s; span -= kLongFrame)
            game.Frame(kLongFrame);
    }

    static Panel& Top()
    {
        if (!PanelManager::GetTopPanel())
            throw Error("No screen is shown");
        return *PanelManager::GetTopPanel();
    }

    void CollectButtons(Node& node, std::vector<Node*>& buttons) const
    {
        if (!node.IsActive())
            return;
        if (node.Find<TapHandler>() && game.CanTap(node))
            buttons.push_back(&node);
        for (const auto& child : node.Children())
            CollectButtons(*child, buttons);
    }

    std::vector<Node*> Buttons() const
    {
        std::vector<Node*> buttons;
        CollectButtons(Top().behaviour->GetNode(), buttons);
        return buttons;
    }

    /// Those that close their window, or the others.
    static std::vector<Node*> Closing(std::vector<Node*> buttons, bool closes)
    {
        std::erase_if(buttons, [=](const Node* node) {
            constexpr std::string_view kClosing[] = {"closeBtn", "backBtn", "outside", "okBtn"};
            return (std::ranges::find(kClosing, node->Name()) != std::end(kClosing)) != closes;
        });
        return buttons;
    }

    void TapOneOf(const std::vector<Node*>& buttons)
    {
        if (!buttons.empty())
            game.Tap(*dice.OneOf(buttons));
        Pass(1s);
    }

    /// A spoilt record of the tutorial starts it again.
    void LeaveTutorial()
    {
        Pass(1s);
        if (!TutorialManager::isTutorial)
            return;
        Top();
        TutorialManager::Abort();
        UI::levelPanel.Close();
        UI::mainMenuPanel.Show();
    }

    /// With the back key, and where that does nothing with whatever can be tapped.
    void Dismiss(const std::function<bool()>& isDone)
    {
        constexpr int kPatience = 150;
        for (int tries = 0; !isDone(); ++tries) {
            const Panel& screen = Top();
            if (tries == kPatience)
                throw Error("Stuck on {}", screen.Name());
            if (&screen != &UI::mainMenuPanel && &screen != &UI::levelPanel)
                game.Back();
            Pass(500ms);
            if (&Top() == &screen && !isDone() && &screen != &UI::mainMenuPanel && &screen != &UI::levelPanel)
                TapOneOf(tries % 2 == 0 ? Closing(Buttons(), true) : Buttons());
        }
    }

    void ReturnToMenu()
    {
        Dismiss([&] {
            // A spoilt setting may turn on debug mode, where a button of the settings opens the console over them, and
            // where a pop-up may still cover the level's back button.
            if (game.CanTap("AdminPanel/exitBtn"))
                game.Tap("AdminPanel/exitBtn");
            else if (game.CanTap("DebugLoggerItem"))
                game.Tap("DebugLoggerItem");
            // A pop-up that a long text has made taller than the screen is tapped where it covers the middle.
            else if (game.Sees("DebugLoggerItem") && game.CanTap("DebugLoggerContainer"))
                game.Tap("DebugLoggerContainer");
            else if (LevelDriver::IsActive() && game.CanTap("LevelPanel/backBtn"))
                game.Tap("LevelPanel/backBtn");
            else if (game.CanTap("AdventureMenuPanel/homeBtn"))
                game.Tap("AdventureMenuPanel/homeBtn");
            return &Top() == &UI::mainMenuPanel && game.CanTap("classicBtn");
        });
    }

    void VisitWindows()
    {
        constexpr int kTapsInWindow = 3;
        Pass(500ms);
        // By their place in the list, since what is bought or won may take a button away.
        for (std::size_t index = 0; index < Buttons().size(); ++index) {
            const Node& button = *Buttons()[index];
            if (button.Name() == "classicBtn" || button.Name() == "adventureBtn" || button.Name() == "logoBtn")
                continue;
            const std::string name = button.Name();
            const int shownBefore = screensShown;
            game.Tap(button);
            Pass(1s);
            // A spoilt document may leave an offer's window no time, and so it closes as it opens.
            if (&Top() == &UI::mainMenuPanel && screensShown == shownBefore)
                throw Error("{} opens no window", name);
            for (int tap = 0; tap < kTapsInWindow && &Top() != &UI::mainMenuPanel; ++tap) {
                drawList.Build();
                TapOneOf(Closing(Buttons(), false));
            }
            ReturnToMenu();
        }
    }

    void PlayLevel(std::string_view button, bool wins)
    {
        constexpr int kMoves = 4;
        game.Tap(button);
        if (!UI::levelPanel.isShow)
            throw Error("{} opens no level", button);

        for (int move = 0; move < kMoves; ++move) {
            Pass(500ms);
            Dismiss([] {
                return !LevelDriver::IsActive() || (&Top() == &UI::levelPanel && LevelDriver::Level().CanDragBlock());
            });
            // With no move in the tray there may still be one in the warehouse.
            if (!play.WaitUntilPlayable().IsActive() || &Top() != &UI::levelPanel || !LevelDriver::FindBestMove())
                break;
            play.BestMove();
        }
        drawList.Build();
        if (wins && LevelDriver::IsActive()) {
            LevelDriver::Level().CompleteLevel();
            Pass(2s);
        }
        ReturnToMenu();
    }

    /// What the console's button does, and then the first of the levels that came, if any did.
    void PlayEditorLevel()
    {
        std::make_shared<DownloadTestLevelsRequest>()->Process(&ABTestsCheats::AddLevels);
        Pass(1s);
        ReturnToMenu();
        if (Profile::adventure.HasNextLevel())
            PlayLevel("adventureBtn", false);
    }

    Driver& game;
    LevelDriver play;
    Mutator dice;
    DrawList drawList;
    bool withEditorLevels;
};

class BadData : public GameTest {
protected:
    BadData()
    {
        Deployment::current.apiServer = "https://api.test/";
        Deployment::current.statisticsServer = "https://stats.test";
        AddDocuments();
        inputs.push_back({Input::Server, "geo/country",
                          R"({"data":{"country":"BR"},"status":200,"version":"1.0","timestamp":1700000000000})"});
        inputs.push_back({Input::Server, "stats.test", R"({"status":200})"});
        Deployment::current.testLevelServer = "https://levels.test/";
        inputs.push_back({Input::Server, "editor/levels/test_levels",
                          fmt::format(R"({{"data":{{"levels":[{},{}]}},"status":200}})",
                                      JsonUtils::GetJsonString(LevelWithEverything()), firstLevel)});
        AddLateProfile();
    }

    void AddDocuments()
    {
        for (const auto& [name, text] : kRichDocuments)
            inputs.push_back({Input::Remote, name, text});
        for (const std::string name : kDocuments) {
            std::string text = JsonUtils::Indent(Resources::ReadText("Configs/" + name).value());
            inputs.push_back({Input::Remote, name, text.insert(text.rfind('}'), R"(,"version":9)")});
        }

        const auto pack = JsonUtils::LoadResource<LevelPackData>("Levels/adventure_1");
        firstLevel = JsonUtils::GetJsonString(pack->levels->front());
        otherLevels = JsonUtils::GetJsonString(std::vector(pack->levels->begin() + 2, pack->levels->end()));
        otherLevels = otherLevels.substr(1, otherLevels.size() - 2);
        const std::string level = JsonUtils::GetJsonString(LevelWithEverything());
        inputs.push_back({Input::Remote, "adventure_1",
                          fmt::format(R"({{"levels":[{},{},{}],"version":9}})", kFirstLevel, level, kOtherLevels)});
        inputs.push_back(
            {Input::Remote, "replacements", fmt::format(R"({{"levels":{{"102":{}}},"version":9}})", level)});
    }

    /// Has been everywhere once, and has left both modes in the middle of a level.
    void AddLateProfile()
    {
        EarlierRun([&] {
            Supply(inputs);
            SeedProfile({.level = 99, .items = {{"bucks", 900}, {"lifes", 2}, {"rotator", 3}, {"lightning", 1}}});
            Preferences::Get().SetString("settings", R"({"instantReward":true})");
            Preferences::Get().SetString("avatars",
                                         R"({"keys":{"reef":30},"duplicates":{"reef":7},"parts":{"reef1":3}})");
            Tour(game, 0).Run();
            EXPECT_EQ(Profile::adventure.data->currentLevel, 101);
            game.Resume();
            LevelDriver play(game);
            play.Adventure(LevelWithEverything()).PlayOn(3).WaitUntilPlayable();
            game.Tap("LevelPanel/backBtn");
            Profile::settings.SetCountry("");
        });
        for (const char* name : kModules)
            inputs.push_back({Input::Save, name, Preferences::Get().GetString(name).value()});
        // The next day brings new spins of the wheel.
        game.JumpClock(24h);
    }

    void Supply(const std::vector<Input>& texts)
    {
        for (const auto& [source, name, text, damage] : texts) {
            if (source == Input::Save)
                Preferences::Get().SetString(name, text);
            else if (source == Input::Server)
                host.web.Answer(name, text);
            // A sound replacement would hide the pack's level.
            else if (name != "replacements" || !damage.empty())
                host.remoteConfig.values[name] =
                    Replaced(Replaced(text, kFirstLevel, firstLevel), kOtherLevels, otherLevels);
        }
    }

    std::vector<Input> Spoil(unsigned seed) const
    {
        Mutator mutator(seed);
        std::vector<Input> spoilt;
        while (spoilt.size() < kMutationsInCase) {
            // Of two, the longer: it has more that can go wrong.
            const Input& one = mutator.OneOf(inputs);
            const Input& other = mutator.OneOf(inputs);
            const Input& input = one.text.size() < other.text.size() && mutator.Below(2) == 0 ? other : one;
            const auto [text, description] = mutator.Mutate(input.text);
            spoilt.push_back({input.source, input.name, text, description});
        }
        return spoilt;
    }

    /// Takes the tour in a process of its own, which prints what went wrong.
    bool Survives(const std::vector<Input>& spoilt, unsigned seed)
    {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0)
            _exit(TakeTour(spoilt, seed) ? EXIT_SUCCESS : EXIT_FAILURE);

        int status = -1;
        if (child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status))
            fmt::print(stderr, "{}\n", strsignal(WTERMSIG(status)));
        return status == 0;
    }

    bool TakeTour(const std::vector<Input>& spoilt, unsigned seed)
    {
        const rlimit limit{kHangSeconds, kHangSeconds};
        setrlimit(RLIMIT_CPU, &limit);
        MemoryPreferences preferences;
        Supply(inputs);
        Supply(spoilt);

        // A server's answer that does not read is logged as an exception, and the game goes on without it.
        bool isSound = true;
        Log::AddListener({WholeRun(), [&](const LogEntry& entry) {
                              if (entry.type == LogType::Exception && Application::isStarted &&
                                  entry.text.find("of the server's response") == std::string::npos &&
                                  std::exchange(isSound, false))
                                  fmt::print(stderr, "Exception: {}\n", entry.text.substr(0, 300));
                          }});
        try {
            Tour(game, seed, true).Run();
        } catch (const std::exception& error) {
            fmt::print(stderr, "The tour ended: {}\n", std::string_view(error.what()).substr(0, 300));
            return false;
        }
        return isSound;
    }

    std::vector<Input> inputs;
    std::string firstLevel;
    std::string otherLevels;
};

TEST_F(BadData, NeverKeepsThePlayerFromAnyPartOfTheGame)
{
    const int first = Setting("ZELKOR_FIRST_MUTATION", 1);
    for (int seed = first; seed < first + Setting("ZELKOR_MUTATIONS", kCases); ++seed) {
        std::vector<Input> spoilt = Spoil(seed);
        if (Survives(spoilt, seed))
            continue;

        // Halves the case for as long as one half fails alone.
        while (spoilt.size() > 1) {
            const auto middle = spoilt.begin() + std::ssize(spoilt) / 2;
            if (!Survives({spoilt.begin(), middle}, seed))
                spoilt.erase(middle, spoilt.end());
            else if (!Survives({middle, spoilt.end()}, seed))
                spoilt.erase(spoilt.begin(), middle);
            else
                break;
        }
        for (const Input& input : spoilt)
            ADD_FAILURE() << fmt::format("Case {}, in {}: {}", seed, input.name, input.damage);
    }
}

} // namespace
} // namespace zelkor
