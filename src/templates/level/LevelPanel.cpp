/*
 * Builds the node tree of the level screen and stores its parts in the fields of a LevelPanel.
 * BuildLevelPanel adds the panel to the root first, as the helpers write into it, then lays out
 * head, board, tray, debug buttons and boosters. Their heights come from Depth values, so that a
 * taller window spreads them apart instead of leaving one gap. The panels share one theme, which
 * is made when the first of them is built.
 */
#include "level/LevelPanel.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "level/LevelTheme.h"
#include "level/boosters/LevelBoosters.h"
#include "level/floats/ComboCounter.h"
#include "level/goals/AvatarKeysGoal.h"
#include "level/goals/LevelGoals.h"
#include "level/goals/StarGoal.h"
#include "level/tray/LevelBlocks.h"
#include "templates/level/BoardTemplate.h"
#include "templates/level/BoosterTemplates.h"
#include "templates/level/CellTemplates.h"
#include "templates/level/EffectTemplates.h"
#include "templates/level/FloatTemplates.h"
#include "templates/level/GoalTemplates.h"
#include "templates/level/TrayTemplate.h"
#include "templates/skin/Skin.h"

namespace zelkor {

using namespace skin;

namespace {

constexpr float kCornerInset = 100;
// Higher than the order 5 that a resting piece in the tray has on its own canvas.
constexpr int kBlockerOrder = 15;

/// A height on the screen: `down` units from the top of a window of the design size, and lower by `share` of whatever
/// a taller window has to spare.
struct Depth {
    float down;
    float share;

    // Anchors count from the window's bottom. In a window `h` high the two together put the line
    // `down + share * (h - design height)` below the top: kBoardMiddle is 838 down at the design
    // size, and 838 + 0.36 * 200 = 910 down in a window 200 units taller.
    float Anchor() const { return 1 - share; }
    float Offset() const { return share * Scene::kDesignSize.y - down; }
};

// The shares grow from line to line down the screen, so that extra height can only widen the gaps
// between them.
constexpr Depth kHeadTop{0, 0.08f};
constexpr Depth kBoardMiddle{838, 0.36f};
constexpr Depth kTrayTop{1382, 0.52f};
constexpr Depth kTrayBottom{1610, 0.67f};
constexpr Depth kBoostersMiddle{1714, 0.83f};

/// A line across the screen, to hang things from.
Piece<Node> Rail(Node& root, Depth depth)
{
    // Both anchors lie at one height and span the width, so AtLeft and AtRight measure from the
    // screen's edges.
    const auto line = Group(root);
    line->SetAnchors({0, depth.Anchor()}, {1, depth.Anchor()}).SetPosition({0, depth.Offset()});
    return line;
}

const LevelTheme& Theme()
{
    // A local static is filled once, on the first call, and lives until the program ends, so
    // panels can keep a plain pointer to it.
    static const LevelTheme theme = [] {
        LevelTheme made;
        AddCellTemplates(made);
        AddEffectTemplates(made);
        AddGoalTemplates(made);
        AddFloatTemplates(made);
        return made;
    }();
    return theme;
}

void BuildHead(Node& head, LevelPanel& panel)
{
    constexpr float kButtonsDown = 96;
    constexpr float kCountersDown = 234;
    panel.backBtn = IconButton(head, "Back").Named("backBtn").AtTopLeft(kCornerInset, kButtonsDown);
    panel.settingsBtn = IconButton(head, "Gear").Named("settingsBtn").AtTopRight(kCornerInset, kButtonsDown);
    // The goals must exist before the next two lines, which store the corner counters in them.
    panel.goals = HeadGoals(head).AtTop(160);
    panel.goals->keysGoal = KeysCounter(head).AtTopLeft(kCornerInset, kCountersDown);
    panel.goals->starGoal = StarsCounter(head).AtTopRight(kCornerInset, kCountersDown);
    // Shares its place with the keys, which only adventure levels have.
    panel.comboCounter = ComboGauge(head).AtTopLeft(kCornerInset, kCountersDown);
}

/// Takes the corners beside the boosters, and the gap between the goals and the board.
void BuildDebugPanel(Node& root, LevelPanel& panel)
{
    const auto debug = Group(root).Named("debugPanel").Stretch().Hidden();
    const auto foot = Rail(debug, kBoostersMiddle);
    const auto button = [&](std::string name, std::string_view glyph) {
        return IconButton(foot, glyph, Stone, kSmallestTapTarget).Named(std::move(name));
    };
    panel.debugPanel = debug;
    panel.refreshBtn = button("refreshBtn", "Retry").AtLeft(72);
    panel.completeBtn = button("completeBtn", "Check").AtLeft(190);
    panel.noMovesBtn = button("noMovesBtn", "Close").AtRight(190);
    panel.aiBtn = button("aiBtn", "Play").AtRight(72);

    // Hangs from the head's line, unlike the other debug buttons, and so keeps its distance to the
    // counters in a taller window.
    const auto emitter = BlankButton(Rail(debug, kHeadTop), Stone, {260, 68}).Named("emitterBtn").AtTop(298);
    panel.emitterBtn = emitter;
    panel.emitterLabel = Text(emitter.face, {}, Outlined(Stone, kSmallestText), {240, 60});
}

void BuildLevelPanel(Node& root)
{
    auto& panel = root.Add<LevelPanel>();
    panel.theme = &Theme();
    Backdrop(root);
    BannerStrip(root);
    BuildHead(Rail(root, kHeadTop), panel);

    Board(Rail(root, kBoardMiddle), panel);

    const auto tray = Tray(root);
    // The top and bottom edges follow different depths, so the tray itself grows: 1610 - 1382 =
    // 228 units at the design size, and 0.67 - 0.52 = 0.15 of the spare height on top. With 400
    // units to spare it is 288 high.
    tray.GetNode().SetAnchors({0, kTrayBottom.Anchor()}, {1, kTrayTop.Anchor()});
    tray.GetNode().SetOffsets({32, kTrayBottom.Offset()}, {-32, kTrayTop.Offset()});
    panel.blocks = tray;

    BuildDebugPanel(root, panel);
    panel.boosters = BoostersBar(Rail(root, kBoostersMiddle));

    panel.touchBlocker =
        Group(root).Named("touchBlocker").Stretch().Hidden().With<Canvas>(kBlockerOrder).With<HitArea>();
}

const TemplateEntry entry{"UI/Level/LevelPanel", BuildLevelPanel};

} // namespace

} // namespace zelkor
