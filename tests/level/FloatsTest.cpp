/*
 * Shows the floating messages over a classic level and checks their text, place, colour and
 * lifetime. The floats are started directly through FloatManager and then looked up by node name,
 * while the combo counter is driven by setting the field's combo values and asking for an update.
 */
#include "level/floats/Floats.h"

#include "app/profile/Profile.h"
#include "app/profile/features/TutorialProgress.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "level/field/LevelField.h"
#include "level/floats/ComboCounter.h"
#include "level/floats/FloatManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "support/GameTest.h"
#include "support/LevelDriver.h"
#include "ui/lang/Lang.h"

namespace zelkor {
namespace {

class Floats : public GameTest {
protected:
    // Starts the game and opens the classic level. It has to stay above area, which is read from
    // it, as members are initialised in order of declaration.
    LevelPanel& level = LevelDriver(game.StartWith({.level = 2})).Classic().Level();
    Node& area = *level.fieldArea;
};

TEST_F(Floats, PointsRiseFromAboveTheMoveInsideTheWindowAndGo)
{
    // The x lies far outside the window, so the float must be pushed back until its right edge
    // meets the window's.
    FloatManager::ScoreUp(120, area, {2000, 10});
    const Node& view = game.Get("ScoreFloat");
    EXPECT_EQ(view.Get<ScoreFloat>().scoreLabel->Text(), "+120");
    EXPECT_NEAR(view.LocalPosition().y, 130, 0.01f);

    game.Wait(1600ms);
    // It climbs 150 evenly over 1.7 seconds, so after 1.6 it stands near 271 and after 1.8 it is
    // gone.
    EXPECT_NEAR(view.LocalPosition().y, 130 + 150 * 1.6f / 1.7f, 2);
    EXPECT_NEAR(view.WorldRect().max.x, Scene::kDesignSize.x / 2, 1);
    game.Wait(200ms);
    EXPECT_FALSE(game.Sees("ScoreFloat"));
}

TEST_F(Floats, AComboShowsItsMultiplierInItsColour)
{
    const auto show = [&](int multiplier) -> Label& {
        FloatManager::ComboUp(multiplier, area, {});
        return *game.Get("ComboFloat").Get<ComboFloat>().multiplierLabel;
    };
    EXPECT_FALSE(show(1).GetNode().IsActive());
    EXPECT_EQ(show(3).Text(), "x3");
    EXPECT_EQ(show(3).GetColor(), level.theme->comboColors.at(3));
    // A multiplier past the end of the list takes the last colour.
    EXPECT_EQ(show(99).GetColor(), level.theme->comboColors.back());
}

TEST_F(Floats, AnEmptyBoardIsCheeredAtItsCentreInThePlayersLanguage)
{
    Lang::LoadLanguage("ru");
    FloatManager::FullEmptyUp(area, {100, 200});
    const Node& view = game.Get("CheerFloat");
    // The position of the move is ignored, and the cheer stays at the centre.
    EXPECT_EQ(view.LocalPosition(), Vec2(0, 0));
    EXPECT_EQ(view.Get<CheerFloat>().image->GetSprite(), &Sprite::Get("UI/Cheers/Ru/AllClear"));
}

TEST_F(Floats, TheComboCounterShowsTheMovesLeftButNotEarlyInTheTutorial)
{
    ComboCounter& counter = *level.comboCounter;
    // The bar shows the moves left out of three, so one move fills a third. With no multiplier it
    // is empty, even though two moves are set.
    for (const auto& [multiplier, turns, text, fill] :
         {std::tuple{2, 3, "x2", 1.f}, std::tuple{2, 1, "x2", 1 / 3.f}, std::tuple{0, 2, "x1", 0.f}}) {
        level.field->comboMultiplier = multiplier;
        level.field->comboTurns = turns;
        counter.UpdateView(true);
        game.Wait(400ms);
        EXPECT_EQ(counter.label->Text(), text);
        EXPECT_FLOAT_EQ(counter.bar->FillAmount(), fill);
    }

    TutorialManager::isTutorial = true;
    // The counter stays hidden through step 3 and appears from step 4.
    for (const int step : {3, 4}) {
        Profile::tutorial.data->step = step;
        level.UpdateComboEffect(false);
        EXPECT_EQ(counter.GetNode().IsActive(), step == 4);
    }
}

} // namespace
} // namespace zelkor
