/*
 * Plays the game by throwing dice. Each call of Act performs one deed, sometimes ends an open ad,
 * and then runs a few frames; the deeds go through the Driver, the Input functions or the fake
 * devices of the host. A deed is noted in the diary before it is carried out, so an error or a
 * slow frame can be matched to the latest entry. Every choice comes from the one Dice, so adding,
 * dropping or reordering a throw changes all that follows for a given seed. Deeds that hold the
 * pointer down end in LetGo, which may slip interruptions in before the release.
 */
#include "monkey/Monkey.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "level/LevelPanel.h"
#include "level/LevelTheme.h"
#include "level/field/LevelField.h"
#include "level/tray/LevelBlock.h"
#include "level/tray/LevelBlocks.h"
#include "services/ads/AdCover.h"
#include "support/LevelDriver.h"
#include "support/TestHost.h"
#include "ui/UI.h"
#include "ui/panels/PanelManager.h"

namespace zelkor {
namespace {

using AdOutcome = FakeAdNetwork::Outcome;

constexpr size_t kDiaryLength = 40;
constexpr int kLongestSpell = 60;
/// Far enough for a press to become a drag.
constexpr Vec2 kFirstPull{0, 40};
/// The longest step that the desktop host hands on.
constexpr TimeSpan kStall = 250ms;

constexpr TimeSpan kDay = 24h;
constexpr TimeSpan kAbsences[] = {0s, 2s, 2min, 15min, 5h, kDay, 3 * kDay};
constexpr TimeSpan kClockJumps[] = {1s, 1min, 1h, 13h, kDay, 2 * kDay, 8 * kDay, 45 * kDay, 400 * kDay, 4000 * kDay};
constexpr DateTime kLatestClock = DateTime::UnixEpoch() + 200 * 365 * kDay;

// Four portrait sizes, one landscape, and two extreme strips, one narrow and one flat.
constexpr Vec2 kWindowSizes[] = {{1080, 1920}, {540, 960},  {1080, 2400}, {1536, 2048},
                                 {1920, 1080}, {270, 2000}, {3840, 480}};
/// None has a minus sign, since the debug console sets an item to whatever count it is given.
constexpr const char* kTexts[] = {
    "a", "Zed", " ", "0", "7", "2147483647", "{}", "#ok", "\"\\,", "<b>", "Жёлудь", "名前\U0001F600", "1e99"};

bool IsLevelOnTop()
{
    return PanelManager::GetTopPanel() == &UI::levelPanel;
}

/// By name, so that the hundred tiles of a list are no likelier than the one button beside it.
using Controls = std::map<std::string, std::vector<Node*>>;

// An inactive node ends the descent, so nothing below it is collected either. A node that listens
// does not end it, so a button inside a draggable list is found as well as the list.
void CollectControls(Node& node, Controls& controls)
{
    if (!node.IsActive())
        return;
    if (node.Find<PressListener>() || node.Find<DragListener>())
        controls[node.Name()].push_back(&node);
    for (const auto& child : node.Children())
        CollectControls(*child, controls);
}

} // namespace

void Monkey::Act()
{
    // Weights are relative and need not add up to 100. Here they make 97, so TapControl comes up
    // 50 times in 97.
    static constexpr Deed kAnywhere[] = {{50, &Monkey::TapControl}, {6, &Monkey::TapAnywhere},
                                         {4, &Monkey::DragControl}, {4, &Monkey::DragAnywhere},
                                         {3, &Monkey::TurnWheel},   {30, &Monkey::Interrupt}};
    static constexpr Deed kInLevel[] = {{10, &Monkey::PlayWell},    {25, &Monkey::PlayBadly},
                                        {25, &Monkey::TapControl},  {5, &Monkey::TapAnywhere},
                                        {10, &Monkey::DragControl}, {25, &Monkey::Interrupt}};
    // A spell of good play starts when kInLevel happens to choose PlayWell. While it lasts, nine
    // deeds in ten are good moves and the tenth is drawn from kInLevel. A panel that covers the
    // level only suspends the spell, as goodMoves is kept.
    if (!IsLevelOnTop())
        DoOneOf(kAnywhere);
    else if (goodMoves > 0 && !dice.OneIn(10))
        PlayWell();
    else
        DoOneOf(kInLevel);

    // Only one chance in five for each deed, so an ad can stay up while several deeds fall on it.
    if (dice.OneIn(5))
        EndOpenAd();
    Play(dice.OneIn(2) ? 1 : dice.Between(2, 15));
}

void Monkey::DoOneOf(std::span<const Deed> deeds)
{
    int total = 0;
    for (const Deed& deed : deeds)
        total += deed.weight;
    int roll = dice.Between(1, total);
    // Takes each weight off the roll until nothing is left. With kAnywhere, a roll of 53 becomes 3
    // after TapControl and -3 after TapAnywhere, which is chosen. The roll is at most the total,
    // so a match is certain as long as the list has positive weights.
    const auto chosen = std::ranges::find_if(deeds, [&](const Deed& deed) { return (roll -= deed.weight) <= 0; });
    (this->*chosen->perform)();
}

void Monkey::Play(int frames, TimeSpan step)
{
    for (; frames > 0; --frames) {
        const auto start = std::chrono::steady_clock::now();
        game.Frame(step);
        // Only a strictly longer frame replaces the record, so the first of equals stays. A frame
        // that throws is not recorded.
        if (const auto took = std::chrono::steady_clock::now() - start; took > slowest.took)
            slowest = {took, game.FrameCount(), diary.empty() ? "the start" : diary.back()};
    }
}

void Monkey::Note(std::string_view deed)
{
    const Panel* top = PanelManager::GetTopPanel();
    diary.push_back(fmt::format("{:>8} {}: {}", game.FrameCount(), top ? top->Name() : "no screen", deed));
    if (diary.size() > kDiaryLength)
        diary.pop_front();
}

void Monkey::TapControl()
{
    const Node* control = PickControl();
    if (!control)
        return;

    // Path and note come before the press, which may change the scene or throw.
    Note("press " + control->Path());
    game.Press(*control);
    LetGo();
    // Further taps on the same spot, as in a double tap. TapAt looks afresh at what lies there,
    // which may no longer be the control.
    while (dice.OneIn(6))
        TapAt(Input::PointerPosition());
}

void Monkey::TapAnywhere()
{
    TapAt(Anywhere());
}

void Monkey::TapAt(Vec2 point)
{
    const Node* hit = Input::HitTest(point);
    Note(fmt::format("tap {:.0f},{:.0f} on {}", point.x, point.y, hit ? hit->Path() : "nothing"));
    // Down and up within one frame, as on a slow device.
    Input::PressPointer(point);
    Input::ReleasePointer(point);
    Play(1);
}

void Monkey::DragControl()
{
    // The two picks are independent, so a control can be dragged onto itself.
    const Node* control = PickControl();
    const Node* target = PickControl();
    if (!control || !target)
        return;

    Note(fmt::format("drag {} to {}", control->Path(), target->Name()));
    const auto* piece = control->Find<LevelBlock>();
    // Aims the piece, not the finger, at the target. With a fingerOffset of 0,100 and a target
    // centred on 300,500, the pointer goes to 300,400.
    const Vec2 place = target->WorldRect().Center() - (piece ? piece->fingerOffset : Vec2(0));
    game.Press(*control).DragTo(place);
    LetGo();
}

void Monkey::DragAnywhere()
{
    const Vec2 from = Anywhere();
    Note(fmt::format("drag wildly from {:.0f},{:.0f}", from.x, from.y));
    game.PressAt(from);
    // A pointer that is held can leave the window.
    do
        game.DragTo(1.5f * Anywhere());
    while (dice.OneIn(2));
    LetGo();
}

void Monkey::TurnWheel()
{
    const int notches = dice.Between(-12, 12);
    Note(fmt::format("turn the wheel by {}", notches));
    game.TurnWheel(Anywhere(), {0, notches});
}

void Monkey::LetGo()
{
    // Interruptions strike while the pointer is still down. None of them uses the pointer, so the
    // release below still ends the same press.
    while (dice.OneIn(15))
        Interrupt();
    game.Release();
}

void Monkey::PlayWell()
{
    // Uses up one move of the running spell, or starts a new one: a throw of 12 means this move
    // and 12 more, a throw of 0 just this one. The count falls even when no move is found.
    goodMoves = goodMoves > 0 ? goodMoves - 1 : dice.Between(0, kLongestSpell);
    auto move = LevelDriver::FindBestMove();
    if (!move)
        return;
    // Where the field names a single position, the slot of the best move is kept and only its
    // square is replaced.
    if (const auto only = LevelDriver::Level().field->onlyAcceptPosition)
        move = {move->slot, only->col, only->row};
    Carry(LevelDriver::Piece(move->slot), move->col, move->row);
}

void Monkey::PlayBadly()
{
    const LevelPanel& level = LevelDriver::Level();
    const int slot = dice.Between(LevelDriver::kWarehouse, int(level.blocks->list.size()) - 1);
    // Starting at -1 lets a piece hang over the left or top edge, so drops that do not fit are
    // tried too.
    const int col = dice.Between(-1, level.field->cols - 1);
    const int row = dice.Between(-1, level.field->rows - 1);
    Carry(LevelDriver::Piece(slot), col, row);
}

void Monkey::Carry(LevelBlock& piece, int col, int row)
{
    Note(fmt::format("carry \"{}\" to {},{}", piece.blockName, col, row));
    const LevelPanel& level = LevelDriver::Level();
    // Rows count downwards while y grows upwards, hence the minus. With cells of 100, column 2 and
    // row 3 give 200,-300 in the field's container.
    const Vec2 corner = Vec2(col, -row) * float(level.theme->cellSize);
    const Vec2 centre = level.field->container->LocalToWorld(corner - piece.offset);
    const Vec2 grip = piece.GetNode().WorldRect().Center();

    // The frames played below may do away with the piece, so the handle is tested before the piece
    // is read again.
    const Handle<LevelBlock> held = piece;
    game.PressAt(grip);
    // The small pull and two frames let the drag begin. Only then does the container's position
    // show where the piece sits relative to the pointer.
    Input::MovePointer(grip + kFirstPull);
    Play(2);
    // Moves the pointer by the distance the piece still has to go, so the gap between finger and
    // piece cancels out. With the pointer at 500,300, the container at 500,400 and the goal at
    // 700,900, the pointer goes to 700,800.
    if (held && held->isDragging)
        game.DragTo(Input::PointerPosition() + centre - held->container->WorldPosition());
    LetGo();
}

void Monkey::Interrupt()
{
    static constexpr Deed kDeeds[] = {{30, &Monkey::Idle},     {6, &Monkey::Stall},         {14, &Monkey::PressBack},
                                      {5, &Monkey::Type},      {10, &Monkey::Pause},        {4, &Monkey::Resize},
                                      {4, &Monkey::JumpClock}, {3, &Monkey::ChangeNetwork}, {6, &Monkey::ChangeAds}};
    // A focused text field gets typing at least three times in four, which the small weight of
    // Type alone would make rare.
    if (Input::Focus() && !dice.OneIn(4))
        Type();
    else
        DoOneOf(kDeeds);
}

void Monkey::Idle()
{
    const int frames = dice.Between(5, dice.OneIn(12) ? 500 : 60);
    Note(fmt::format("wait {} frames", frames));
    Play(frames);
}

void Monkey::Stall()
{
    Note("stall");
    // At most 20 frames of 250 ms, which is 5 s of game time.
    Play(dice.Between(1, 20), kStall);
}

void Monkey::PressBack()
{
    const int frames = dice.OneIn(4) ? dice.Between(2, 30) : 1;
    Note(fmt::format("hold back for {} frames", frames));
    Input::SetBackHeld(true);
    Play(frames);
    Input::SetBackHeld(false);
}

void Monkey::Type()
{
    do {
        const std::string text = dice.Pick(kTexts);
        // The range relies on Paste being the last key; one added after it would never be pressed.
        // Braces evaluate from left to right, so the three throws keep their order with every
        // compiler.
        const KeyEvent key{Key(dice.Between(0, int(Key::Paste))), dice.OneIn(3), dice.OneIn(3)};
        Note(fmt::format("type \"{}\" and key {}", text, int(key.key)));
        game.Type(text).PressKey(key);
    } while (!dice.OneIn(3));
}

void Monkey::Pause()
{
    const TimeSpan absence = dice.Pick(kAbsences);
    Note(fmt::format("pause for {} s", absence / 1s));
    game.Pause().Wait(absence).Resume();
}

void Monkey::Resize()
{
    const Vec2 size = dice.Pick(kWindowSizes);
    Note(fmt::format("resize to {}x{}", size.x, size.y));
    Scene::Resize(size);
}

void Monkey::JumpClock()
{
    DateTime& now = game.Host().clock.now;
    const TimeSpan distance = dice.Pick(kClockJumps);
    const TimeSpan jump = dice.OneIn(2) ? distance : -distance;
    Note(fmt::format("move the clock by {} s", jump / 1s));
    // Keeps repeated jumps within the epoch and kLatestClock. A jump of -45 days from ten days
    // after the epoch stops at the epoch, though the diary gives the full distance.
    now = std::clamp(now + jump, DateTime::UnixEpoch(), kLatestClock);
}

void Monkey::ChangeNetwork()
{
    const bool isReachable = !dice.OneIn(3);
    Note(isReachable ? "go online" : "go offline");
    game.Host().device.isNetworkReachable = isReachable;
}

void Monkey::ChangeAds()
{
    FakeAdNetwork& ads = game.Host().ads;
    const bool hasAds = !dice.OneIn(5);
    // Relies on StaysOpen being the last outcome. EndOpenAd stops at FailsToDisplay, since there
    // the ad has to end.
    ads.outcome = AdOutcome(dice.Between(0, int(AdOutcome::StaysOpen)));
    Note(fmt::format("ads {}, with outcome {}", hasAds ? "load" : "do not load", int(ads.outcome)));
    ads.SetHasAds(hasAds);
}

void Monkey::EndOpenAd()
{
    FakeAdNetwork& ads = game.Host().ads;
    // The cover can be up for an ad that the fake network did not show, such as a house ad, and
    // then there is nothing to end here.
    if (!AdCover::IsUp() || ads.shown.empty())
        return;

    const auto outcome = AdOutcome(dice.Between(0, int(AdOutcome::FailsToDisplay)));
    Note(fmt::format("the ad ends with outcome {}", int(outcome)));
    Guarded([&] { ads.End(outcome); });
}

Node* Monkey::PickControl()
{
    // Sorted by name rather than by address, so the same throws find the same control in a
    // repeated run.
    Controls controls;
    CollectControls(Scene::Root(), controls);
    while (!controls.empty()) {
        const auto group = controls.find(dice.Pick(controls).first);
        std::vector<Node*>& nodes = group->second;
        while (!nodes.empty()) {
            Node* node = dice.Pick(nodes);
            if (game.CanTap(*node))
                return node;
            // Each failed try removes a node, and an emptied group goes too, so the search ends
            // and Pick never gets an empty list.
            std::erase(nodes, node);
        }
        controls.erase(group);
    }
    return nullptr;
}

Vec2 Monkey::Anywhere()
{
    return dice.PointIn(Scene::Root().WorldRect());
}

} // namespace zelkor
