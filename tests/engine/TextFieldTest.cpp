/*
 * Drives a text field through taps, keys and typed text, and compares the text, selection and
 * caret that result. Open builds the field with the rules under test and taps it, since typing
 * goes to the field in focus. The last test runs for one line and for many, and checks that a very
 * long text is shown in part.
 */
#include "engine/text/TextField.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class TextFieldTest : public GameTest {
protected:
    void Open(const EditRules& rules, const std::string& text = {})
    {
        Scene::Root().AddChild("field", [&](Node& node) {
            field = &node.SetSize({600, rules.isMultiLine ? 400 : 110}).Add<TextField>();
            field->rules = rules;
            field->placeholder = &node.AddChild("hint");
            field->onChanged = {WholeRun(), [this] { ++changes; }};
            field->SetText(text);
        });
        game.Frame().Tap("field");
    }

    TextField* field = nullptr;
    int changes = 0;
};

TEST_F(TextFieldTest, TypesUpToItsLimitAndSubmits)
{
    Open({.characterLimit = 5});
    EXPECT_TRUE(game.Sees("hint"));
    game.Type("Лиса").Type("\nxy").Type("z");
    // The limit counts letters, not bytes: four Cyrillic letters leave room for one. The newline
    // becomes a space in a one-line field and takes that room, so "xy" is cut.
    EXPECT_EQ(field->Text(), "Лиса ");
    // The "z" found no room, and a text that stays the same reports no change.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(game.Sees("hint"));

    // The first Backspace takes the space. The second is at the start and does nothing, and Delete
    // takes the letter after the caret.
    game.PressKey({Key::Backspace}).PressKey({Key::Home}).PressKey({Key::Backspace}).PressKey({Key::Delete});
    EXPECT_EQ(field->Text(), "иса");

    // The handler destroys the field while it is still handling the key.
    field->onSubmitted = {field, [this] { field->GetNode().Destroy(); }};
    game.PressKey({Key::Enter});
    EXPECT_FALSE(game.Sees("field"));
}

TEST_F(TextFieldTest, SelectsByKeysAndByDragForTheClipboard)
{
    Open({}, "one two");
    // With control and shift held, Left selects the whole last word, "two", which is then cut and
    // pasted at the start.
    game.PressKey({Key::End}).PressKey({.key = Key::Left, .shift = true, .control = true});
    EXPECT_TRUE(game.Sees("selection"));
    game.PressKey({Key::Cut}).PressKey({Key::Home}).PressKey({Key::Paste});
    EXPECT_EQ(field->Text(), "twoone ");

    // Drags from beyond the end to before the start, which selects everything, so the typed "x"
    // replaces it.
    game.PressAt({250, 0}).DragTo({-400, 0}).Release().PressKey({Key::Copy}).Type("x");
    EXPECT_EQ(host.device.clipboard, "twoone ");
    EXPECT_EQ(field->Text(), "x");

    // A tap outside the field takes the focus away, so "y" goes nowhere.
    game.TapAt({0, 600}).Type("y");
    EXPECT_EQ(field->Text(), "x");
    EXPECT_FALSE(game.Sees("caret"));
}

TEST_F(TextFieldTest, NumberFieldsTakeOnlyNumbers)
{
    Open({.contentType = ContentType::DecimalNumber});
    game.Type("-1a-.5.2").PressKey({Key::Home}).Type("7");
    // The letter, the second minus and the second point are dropped one by one while the rest is
    // kept, and no digit may go in front of the minus.
    EXPECT_EQ(field->Text(), "-1.52");

    field->rules.contentType = ContentType::IntegerNumber;
    game.PressKey({Key::SelectAll}).Type("3.4");
    EXPECT_EQ(field->Text(), "34");
}

TEST_F(TextFieldTest, MovesBetweenLines)
{
    Open({.isMultiLine = true});
    // Up keeps the column, so "a" lands after the first letter of "123".
    game.Type("123").PressKey({Key::Enter}).Type("1").PressKey({Key::Up}).Type("a").PressKey({Key::End}).Type("b");
    // The caret was at column 5, and the second line has one letter, so Down stops at that line's
    // end.
    game.PressKey({Key::Down}).Type("c");
    EXPECT_EQ(field->Text(), "1a23b\n1c");
}

class LongTextTest : public TextFieldTest, public testing::WithParamInterface<bool> {};

TEST_P(LongTextTest, ShowsOnlyWhatIsAroundTheCaret)
{
    Open({.isMultiLine = GetParam()}, "first " + std::string(100'000, 'x'));
    EXPECT_THAT(field->VisibleText(), StartsWith("first"));

    game.PressKey({.key = Key::End, .control = true}).Type("!");
    EXPECT_THAT(field->VisibleText(), EndsWith("!"));
    // Far fewer than the 100 000 letters are shown, and the caret has to be within the field all
    // the same.
    EXPECT_LT(field->VisibleText().size(), 300u);
    EXPECT_TRUE(game.Get("field").WorldRect().Contains(game.Get("caret").WorldRect().Center()));
}

INSTANTIATE_TEST_SUITE_P(OneLineOrMany, LongTextTest, testing::Bool());

} // namespace
} // namespace zelkor
