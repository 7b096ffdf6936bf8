/*
 * Checks the buffer of recent log lines, the popup that an error opens, and the text a tap on it
 * copies. The popup tests put a Logs component in the scene, give it templates built in code, log
 * some entries, and then read the popup, the buffer and the fake device's clipboard. Errors
 * provoked on purpose are confirmed with ExpectError.
 */
#include "core/logs/Logs.h"

#include "core/logs/DebugLoggerItem.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using LogsTest = GameTest;

// Wires by hand the parts the tests read: the image on the popup's own node shows the log type by
// its colour, and the label on a child holds the text.
void BuildPopup(Node& node)
{
    auto& item = node.SetSize({600, 100}).Add<DebugLoggerItem>();
    item.bg = &node.Add<Image>();
    item.label = &node.AddChild().Add<Label>();
}

TEST_F(LogsTest, KeepsTheLatestLinesWhileActive)
{
    // Inactive at first, with room for two entries: "unseen" is dropped, and of the three later
    // lines the oldest falls out.
    Logs::Init(false, 2);
    Log::Message("unseen");
    EXPECT_EQ(Logs::GetLog(), "");

    Logs::SetActive(true);
    Log::Message("one");
    Log::Warning("two");
    Log::Error("three");
    EXPECT_EQ(Logs::GetLog(), "two\nthree\n");
    // True asks for the newest line first.
    EXPECT_EQ(Logs::GetLog(true), "three\ntwo\n");
    ExpectError("three");
}

TEST_F(LogsTest, AnErrorPopsUpAndATapCopiesItWithWhatLedToIt)
{
    auto& logs = Scene::Root().AddChild().Add<Logs>();
    logs.containerTemplate = {"column", [](Node& node) { node.Add<DebugLoggerContainer>().root = &node; }};
    logs.itemTemplate = {"popup", BuildPopup};
    Logs::Init(true, 100);
    Log::Warning("odd");
    EXPECT_FALSE(game.Sees("popup"));

    Log::Error("broken");
    // Logged before the tap but after the error, so it must be missing from the copied text, which
    // ends with the error itself.
    Log::Message("later");
    game.Tap("popup");
    // The stack trace differs between builds, so the expected text takes it from the host's own
    // log entry.
    const auto error = std::ranges::find(host.log, "broken", &LogEntry::text);
    ASSERT_NE(error, host.log.end());
    EXPECT_NE(error->stackTrace, "");
    EXPECT_EQ(host.device.clipboard, "broken\n\n" + error->stackTrace + "\n\nodd\nbroken\n");
    EXPECT_FALSE(game.Sees("popup"));
    ExpectError("broken");

    // ShowPopup works even while logging is inactive.
    Logs::SetActive(false);
    Logs::ShowPopup("posted", "", LogType::Warning);
    EXPECT_EQ(game.Get("popup").Get<Image>().GetColor(), (Color{0.47f, 0.46f, 0.16f, 1}));
}

TEST_F(LogsTest, APopupAndTheBufferKeepTheStartOfALongEntryAndATapCopiesWhatTheBufferKeeps)
{
    auto& logs = Scene::Root().AddChild().Add<Logs>();
    logs.containerTemplate = {"column", [](Node& node) { node.Add<DebugLoggerContainer>().root = &node; }};
    logs.itemTemplate = {"popup", BuildPopup};
    Logs::Init(true, 100);
    const std::string line = "A long line " + std::string(1500, 'l');
    Log::Message("{}", line);
    const std::string entry = "Ünknown collection " + std::string(10'000'000, 'x');
    Log::Error("{}", entry);
    // The single-byte letter puts every two-byte é at an odd offset, so a cut after an even number
    // of bytes would split one.
    std::string letters = "a";
    for (int count = 0; count < 5000; ++count)
        letters += "é";
    Log::Message("{}", letters);

    const std::string shown = game.Get("popup").Get<DebugLoggerItem>().label->Text();
    EXPECT_LT(shown.size(), 1000u);
    EXPECT_TRUE(shown.starts_with("Ünknown collection xxx") && shown.ends_with("x…")) << shown;

    // A line of the game's own length stays whole; a longer one is cut between letters.
    const std::string kept = Logs::GetLog();
    EXPECT_LT(kept.size(), 100'000u);
    EXPECT_TRUE(kept.starts_with(line + "\nÜnknown collection xxx")) << kept.substr(0, 2000);
    EXPECT_NE(kept.find("x…\n"), std::string::npos);
    EXPECT_TRUE(kept.ends_with("é…\n"));
    // Decoding turns a split letter into U+FFFD, so its absence shows that each cut fell between
    // letters.
    EXPECT_EQ(Utf8::Decode(kept).find(U'\uFFFD'), std::u32string::npos);

    game.Tap("popup");
    // The copy is bounded like the buffer, although ten million letters were logged.
    EXPECT_LT(host.device.clipboard.size(), 100'000u);
    EXPECT_NE(host.device.clipboard.find(line + "\nÜnknown collection xxx"), std::string::npos);
    ExpectError("Ünknown collection");
}

} // namespace
} // namespace zelkor
