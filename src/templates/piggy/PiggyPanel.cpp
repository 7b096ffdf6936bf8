/*
 * Builds the piggy bank window and registers it under its path. The panel component gets pointers
 * to the parts it has to drive, and texts that start empty are among them. The break effect runs
 * apart from the panel: a component on the stage listens to the profile's purchase event and
 * animates the piggy and the shards by itself.
 */
#include "meta/piggy/PiggyPanel.h"

#include "app/profile/Profile.h"
#include "app/profile/features/ProfilePiggy.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/ClipArea.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

constexpr int kAboveAllScreens = 10000;
constexpr skin::Hue kPink{"Pink", Color::Hex(0xFFD0E2), Color::Hex(0xFF8FB8), Color::Hex(0xC9477F)};

/// Bursts the piggy into shards when it is broken, and grows a new one in its place.
class Smash : public Component {
public:
    // Both are filled in by BuildStage after the component has been attached, so OnCreate must not
    // use them. They have to be set before the first purchase is reported.
    Node* piggy = nullptr;
    Node* shards = nullptr;

private:
    void OnCreate() override { Profile::piggy.OnBought.Add(this, &Smash::WhenBought); }

    // The piggy vanishes at once, stays away for 1.2 while the shards fly, then grows for 0.5, so
    // it is whole again after 1.7. The number that comes with the event is not used.
    void WhenBought(int)
    {
        constexpr float kGoneTime = 1.2f;
        constexpr float kGrowTime = 0.5f;
        // Switching off first makes the second call a real change even if the shards are still
        // active from an earlier purchase.
        shards->SetActive(false).SetActive(true);
        Tween::Scale(piggy->SetScale(0), 1, kGrowTime).SetDelay(kGoneTime).SetEase(Ease::OutBack);
    }
};

// Returns the notes in the order of kHeap, which runs roughly from the bottom of the belly to the
// top, from y -82 to 76. A leading part of the list is therefore a lower layer of the heap, and
// the order should be kept when notes are added.
std::vector<Node*> Notes(Node& belly)
{
    struct Note {
        float x;
        float y;
        float degrees;
    };
    constexpr Note kHeap[] = {{0, -82, 8},   {-52, -66, -22}, {54, -64, 38}, {-4, -46, -14}, {-86, -24, -40},
                              {88, -22, 62}, {38, -14, 20},   {-40, -8, 30}, {84, 24, -50},  {-84, 26, 66},
                              {2, 22, -18},  {-44, 54, 34},   {48, 56, -16}, {0, 76, 12}};
    std::vector<Node*> notes;
    for (const Note note : kHeap)
        notes.push_back(skin::ItemIcon(belly, "bucks", 104).At(note.x, note.y).Rotated(note.degrees));
    return notes;
}

Node* Piggy(Node& stage, PiggyPanel& panel)
{
    const auto piggy = skin::Group(stage);
    // Breathing has a node of its own, so it does not fight with Smash, which scales the outer
    // one.
    const auto breathing = skin::Group(piggy);
    skin::Breathe(breathing);

    // Built before the body, so these notes stick out from behind it.
    const auto overflow = skin::Group(breathing).At(70, 206).Named("bucksFull");
    panel.bucksFull = overflow;
    skin::ItemIcon(overflow, "bucks", 128).At(-48, 6).Rotated(100);
    skin::ItemIcon(overflow, "bucks", 128).At(52, -2).Rotated(40);
    skin::ItemIcon(overflow, "bucks", 128).At(4, 22).Rotated(74);

    skin::Picture(breathing, "UI/Piggy/Body");
    const auto belly = skin::Group(breathing).At(105, -50);
    panel.notes = Notes(belly);
    // After the notes, so that the glass covers them.
    skin::Picture(belly, "UI/Piggy/Glass");
    // Both pairs of eyes share one spot, and the open pair lies on top while both are shown.
    panel.eyesClosed = skin::Picture(breathing, "UI/Piggy/EyesClosed").At(-130, 70).Named("eyesClosed");
    panel.eyesOpened = skin::Picture(breathing, "UI/Piggy/EyesOpened").At(-130, 70).Named("eyesOpened");
    return piggy;
}

void BuildStage(Node& body, PiggyPanel& panel)
{
    const auto stage = skin::Picture(body, "UI/Piggy/Stage").AtTop(560);
    // The clip area cuts the wide glow and rays to the stage. The piggy and its shards hang
    // outside this group and are not cut by it.
    const auto shine = skin::Group(stage).Stretch().Named("bgFull").With<ClipArea>();
    panel.bgFull = shine;
    skin::Glow(shine, 960);
    skin::Rays(shine, 1000, skin::Yellow.light);
    skin::Sparkles(shine, {740, 540});

    const auto smash = skin::Group(stage).At(0, 6).With<Smash>();
    smash->piggy = Piggy(smash, panel);
    // A sibling of the piggy and not its child, or the shards would shrink to nothing with it.
    // Hidden until the first purchase.
    smash->shards = skin::Group(smash).Scaled(2).Hidden();
    // Over the reward window, which opens in the same moment.
    smash->shards->Add<Canvas>(kAboveAllScreens).isAbsolute = true;
    for (const Vec2 place : {Vec2(-80, 20), Vec2(0, 60), Vec2(80, 20), Vec2(0, -50)})
        skin::Shards(*smash->shards, kPink).At(place.x, place.y);

    const auto total = skin::Pill(stage, skin::kNight, {340, 104}).AtBottom(0);
    skin::ItemIcon(total, "bucks", 128).AtLeft(36, 4);
    panel.bucksLabel = skin::Text(total, {}, skin::Light(68), {210, 90}).At(42, 0).Named("bucksLabel");
}

void BuildPiggyPanel(Node& root)
{
    auto& panel = root.Add<PiggyPanel>();
    const auto window = skin::Window(root, "#piggy_title", {940, 1350});
    panel.outside = window.outside;
    panel.closeBtn = window.closeBtn;
    panel.desc = skin::Text(window.body, {}, skin::Ink(46), {820, 120}).AtTop(152).Named("desc");
    BuildStage(window.body, panel);
    panel.tip = skin::Text(window.body, {}, skin::Prose(40), {820, 150}).AtTop(1036).Named("tip");

    const auto buy = skin::Button(window.body, "#bank_buy_btn").AtBottom(140).Named("buyBtn");
    panel.buyBtn = buy;
    panel.buyLabel = buy.label;

    // Takes the place of the buy button and, being built later, covers it when both are shown.
    const auto locked = skin::Plate(window.body, skin::Stone, {520, 156}).AtBottom(140).Named("disabled");
    panel.disabled = locked;
    skin::Icon(locked, "Lock", 88).AtLeft(76, 8);
    panel.thresholdLabel = skin::Text(locked, {}, skin::Outlined(skin::Stone, 50), {360, 110}).At(44, 8);
}

const TemplateEntry entry{"UI/Piggy/PiggyPanel", BuildPiggyPanel};

} // namespace
} // namespace zelkor
