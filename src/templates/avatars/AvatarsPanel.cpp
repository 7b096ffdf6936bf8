/*
 * Builds the avatar album's page: a summary, a scrolling grid of tiles, a shelf with two chests,
 * the reward overlay and the big chest that opens over it all. The builders share one AvatarsPanel
 * and fill in its pointers as they go. BuildShelf and BuildReward also return a node each, the
 * small chest and the open duplicate chest, which BuildChest needs for its animation. The chest's
 * four clips, Ready, Open, Give and Close, are registered by name with the panel's animator and
 * move the same few nodes from one state to the next.
 */
#include "meta/avatars/AvatarsPanel.h"

#include "engine/motion/Animator.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Scene.h"
#include "meta/avatars/AvatarPartsListItem.h"
#include "meta/avatars/AvatarsDuplicateBtn.h"
#include "templates/avatars/AvatarPicture.h"
#include "templates/avatars/AvatarTiles.h"
#include "templates/skin/Skin.h"
#include "ui/flights/FlyingItem.h"
#include "ui/motion/AnimatedBlock.h"
#include "ui/motion/EffectController.h"

namespace zelkor {
namespace {

constexpr float kSummaryHeight = 250;
constexpr float kShelfHeight = 410;
// The two sizes also set the scale at which the big chest starts its leap, so it matches the small
// one on the shelf.
constexpr float kSmallChest = 176;
constexpr float kBigChest = 460;
constexpr Vec2 kChestPlace{0, -210};
constexpr const char* kOpenChest = "UI/Avatars/ChestOpen";

void BuildSummary(Node& body, AvatarsPanel& panel)
{
    const auto summary = skin::NightInset(body, {1016, 204}).AtTop(138);
    const auto frame = skin::Group(summary).AtLeft(124, 4);
    skin::Glow(frame, 380);
    panel.mainAvatar = FramedAvatar(frame, 210);
    Crown(frame, 210);

    skin::Text(summary, "#avatars_goal", skin::Prose(38, kWhite), {730, 100}).At(122, 42);
    panel.mainAvatarBar = skin::Bar(summary, {410, 60}).At(-38, -50).Named("mainAvatarBar");
    panel.timer = skin::TimerPill(summary, 270).At(350, -50).Named("timer");
}

void BuildGrid(Node& body, AvatarsPanel& panel)
{
    // Starts just below the summary, which is 204 tall around 138 and so ends at 240.
    const auto scroll = skin::Scroll(body, 0, 0).Stretch({.top = kSummaryHeight + 6});
    // A tall window has room for a fourth row, and so for larger tiles in three columns.
    constexpr float kFourRowsHeight = 2260;
    // How much taller the root is than a window that fits a fourth row; negative on shorter ones.
    // At 2200 it is -60 and tiles are 222 wide. At 2340 it is 80 and they are 230 + 80 / 4 = 250.
    // From 2540 on they stay at 300.
    const float spare = Scene::Root().Size().y - kFourRowsHeight;
    const auto grid = AvatarGrid(scroll.content, spare < 0 ? 222 : std::min(230 + spare / 4, 300.0f), 20);
    // AvatarGrid lays out four columns, so the tall case has to change that here. Even the largest
    // tiles fit: 3 * 300 + 2 * 48 = 996, close to the 948 of four small ones.
    if (spare >= 0) {
        grid->columns = 3;
        grid->spacing.x = 48;
    }
    // More than the shelf's height of 410, so the last row can be scrolled clear of the shelf that
    // lies over the grid.
    grid->padding = {.top = 6, .bottom = 500};
    panel.scroll = scroll;
    panel.avatarsGrid = grid;
    // AvatarGrid has put the list on the grid's own node, so it is looked up and not added again.
    panel.list = &grid.GetNode().Get<AvatarPartsList>();
}

skin::Piece<Image> ChestSlot(Node& shelf, float x, std::string_view chest, std::string caption)
{
    const auto slot = skin::NightInset(shelf, {496, 200}).AtTop(124, x);
    // BuildShelf finds the picture by this name, so the two must change together.
    skin::Picture(slot, chest, kSmallChest).AtLeft(104, 2).Named("chest");
    skin::Text(slot, std::move(caption), skin::Light(36), {264, 96}).At(96, 42);
    return slot;
}

/// Returns the small chest, from which the big one leaps.
Node& BuildShelf(Node& body, AvatarsPanel& panel)
{
    const auto shelf = skin::Group(body).AcrossBottom(kShelfHeight);
    shelf.With<HitArea>();
    panel.bottomContainer = shelf;
    skin::Box(shelf, kWhite.WithAlpha(0.35f), {}, 62).Stretch({-6, -6, -6, -80});
    // The sprite runs 80 units below the body, farther than its corner radius of 56, so its lower
    // round corners fall outside and only the upper ones show.
    panel.bottomBg = &skin::Group(shelf).Stretch({.bottom = -80}).With<RawImage>()->SetSprite("UI/Avatars/Shelf");
    panel.bottomBg->SetCornerRadius(56);

    const auto keys = ChestSlot(shelf, -260, skin::IconPath("Chest"), "#avatars_key_chest");
    const auto keysBar = skin::Bar(keys, {250, 56}, skin::Yellow).At(104, -44).Named("keysProgress");
    skin::Icon(keysBar, "Key", 76).AtLeft(4, 2);
    panel.keysProgress = keysBar;

    const auto duplicates = ChestSlot(shelf, 260, "UI/Avatars/DuplicateChest", "#avatars_duplicate_chest");
    const auto duplicatesBar = skin::Bar(duplicates, {250, 56}, skin::Purple).WithoutLabel().At(104, -44);
    skin::Icon(duplicatesBar, "Jigsaw", 72).AtLeft(4, 2);
    // The whole slot is the button, not just the plus. It gets the bar's fill and the plus sign to
    // update.
    panel.duplicateBtn = duplicates.Named("duplicateBtn").Tappable<AvatarsDuplicateBtn>();
    panel.duplicateBtn->bar = duplicatesBar.fill;
    const auto plus = skin::Picture(duplicates, "UI/Skin/Buttons/RoundGreen", 84).AtTopLeft(30, 22).Named("plus");
    skin::Glyph(plus, "Plus", 52).At(0, 3);
    skin::Breathe(plus);
    panel.duplicateBtn->plus = plus;

    panel.continueBtn = skin::Button(shelf, "#avatars_play", skin::Green, {600, 144}).AtBottom(92).Named("continueBtn");
    // The result is dereferenced at once, so ChestSlot must keep giving its picture the name
    // "chest".
    return *keys.GetNode().FindChild("chest");
}

void BuildRewardLine(Node& root)
{
    constexpr float kSide = 320;
    auto& line = root.SetSize({kSide + 40, kSide + 40}).Add<AvatarChestPartListItem>();
    // The card that flies is a child of the line. The row places the line's root, and the card can
    // leave it without moving its neighbours.
    const auto card = skin::Group(root).Named("flying").With<FlyingItem>();
    card->duration = 0.7f;
    card->easing = Ease::InOutCubic;
    card->finishScale = 0.55f;
    line.flying = *card;

    skin::Card(card, {kSide + 32, kSide + 42}).At(0, -5);
    line.avatar = *skin::AvatarPicture(card, kSide, 0.2f);
    const auto count = skin::Pill(card, skin::kNight, {220, 92}).At(0, -kSide / 2 - 24);
    skin::Icon(count, "Jigsaw", 124).AtLeft(28, 4);
    skin::Text(count, "+", skin::Number(68), {56, 90}).At(4, 4);
    line.countLabel = *skin::Text(count, {}, skin::Number(68), {64, 90}).At(54, 2);
}

/// Returns the open duplicate chest, which stands under a reward that has not come from the big chest.
Node& BuildReward(Node& root, AvatarsPanel& panel)
{
    // Split in two: `back` holds the shade, light, title and chest under one alpha group, while
    // the list of parts is its sibling. So the background can fade away while the parts are still
    // flying.
    const auto overlay = skin::Group(root).Stretch().Named("rewardOverlay").With<AnimatedBlock>();
    const auto back = skin::Group(overlay).Stretch().With<AlphaGroup>();
    // The shade is itself the button, so the player can tap anywhere on it to collect.
    const auto shade = skin::Dimmer(back, 0.93f).Named("rewardCloseBtn");
    const auto light = skin::Group(back).At(0, 270);
    skin::Glow(light, 1200, skin::Purple.base.WithAlpha(0.8f));
    skin::Rays(light, 1000);
    skin::Sparkles(light, {900, 560});
    const auto title = skin::Ribbon(back, "#avatars_reward_title").At(0, 620);
    const auto hint = skin::Text(back, "#avatars_tap_to_collect", skin::Title(56), {900, 90}).At(0, -560);
    skin::Breathe(hint);
    const auto chest = skin::Picture(back, "UI/Avatars/DuplicateChestOpen", kBigChest).At(kChestPlace.x, kChestPlace.y);

    const auto lines = skin::Row(overlay, 56).At(0, 270).With<AvatarChestPartsList>();
    lines->itemTemplate = {"rewardLine", BuildRewardLine};
    overlay->animations = {{shade, Animation::FadeIn, 0, 0.2f},
                           {light, Animation::FadeIn, 0, 0.4f},
                           {chest, Animation::FadeInFromBottom, 0, 0.25f},
                           {lines, Animation::ScalePunch, 0, 0.4f},
                           {title, Animation::FadeInFromBottom, 0.1f, 0.3f}};
    panel.rewardOverlay = overlay;
    panel.rewardBack = back;
    panel.rewardCloseBtn = shade;
    panel.rewardList = lines;
    return chest;
}

void BuildLandingEffect(Node& root)
{
    root.Add<EffectController>();
    skin::SparkBurst(root);
}

void BuildChestEffect(Node& root)
{
    // Runs longer than the effect needs on a tile, to cover the confetti as well as the sparks.
    root.Add<EffectController>().durationTime = 3.5f;
    skin::SparkBurst(root).Scaled(1.8f);
    skin::Confetti(root);
}

/// The big chest in the middle of the window, and its four clips.
struct ChestStage {
    /// Leaps out of the small chest, and lands with a bounce.
    void Ready(Sequence& clip) const
    {
        constexpr float kLeapTime = 0.45f;
        // These settings apply as soon as the clip is asked for, ahead of its first step. The
        // scenery is switched on at zero alpha, so it can fade in during the leap.
        scenery->GetNode().SetActive(true);
        scenery->alpha = 0;
        hint->SetActive(true);
        // The big chest takes the place of the duplicate one, which Close puts back.
        duplicateChest->SetActive(false);
        picture->SetSprite(skin::IconPath("Chest"));
        // Puts the big chest exactly over the small one, at 176 / 460 or about 0.38 of its size.
        // `home` is read in world units because it may have another parent and position.
        chest->SetActive(true).SetWorldPosition(home->WorldPosition()).SetScale(kSmallChest / kBigChest);

        // The move, growth and fade share 0.45 s. The squash then goes out and back in two loops
        // of 0.09 s, which ends at full scale after 0.63 s.
        clip.AppendCallback(animator->Event("PlayChestJump"))
            .Append(Tween::Move(*chest, kChestPlace, kLeapTime).SetEase(Ease::OutBack))
            .Join(Tween::Scale(*chest, 1, kLeapTime))
            .Join(Tween::Fade(*scenery, 1, kLeapTime))
            .Append(Tween::Scale(*chest, {1.1f, 0.9f}, 0.09f).SetLoops(2, LoopType::Yoyo));
    }

    /// Rattles, crouches and bursts open, all within the second before the reward shows.
    void Open(Sequence& clip) const
    {
        constexpr float kRattleTime = 0.55f;
        // Goes at once, before the rattle, since the tap it asks for has been made.
        hint->SetActive(false);
        // The short move and fade change nothing if Ready has ended, and bring the chest and
        // scenery into place if it was cut short. The lid opens after 0.55 s, and the last two
        // scalings bring the clip to 0.9 s. The callbacks copy pointers and do not capture `this`,
        // so they do not depend on which copy of the stage runs the clip.
        clip.Append(Tween::Shake(chest, 13, 11, kRattleTime, [chest = chest](float turn) { chest->SetRotation(turn); }))
            .Join(Tween::Move(*chest, kChestPlace, 0.15f))
            .Join(Tween::Fade(*scenery, 1, 0.15f))
            .Join(Tween::Scale(*chest, {1.14f, 0.84f}, kRattleTime).SetEase(Ease::InCubic))
            .AppendCallback(picture, [picture = picture] { picture->SetSprite(kOpenChest); })
            .AppendCallback(animator->Event("PlayChestEffect"))
            .Append(Tween::Scale(*chest, {0.94f, 1.16f}, 0.1f))
            .Append(Tween::Scale(*chest, 1, 0.25f).SetEase(Ease::OutBack));
    }

    /// Makes way for the flying parts.
    void Give(Sequence& clip) const
    {
        // Only shrinks and fades. The nodes stay active until Close.
        clip.Append(Tween::Scale(*chest, 0, 0.3f).SetEase(Ease::InBack)).Join(Tween::Fade(*scenery, 0, 0.3f));
    }

    void Close(Sequence&) const
    {
        // Adds no steps to the clip: all is reset at once. Showing the duplicate chest again
        // readies the overlay for a reward that does not come from the big chest.
        scenery->GetNode().SetActive(false);
        chest->SetActive(false);
        duplicateChest->SetActive(true);
    }

    // The stage is filled in this order by BuildChest and copied into each clip. It owns none of
    // these nodes, so they must live as long as the animator can play.
    Animator* animator;
    const Node* home;
    Node* duplicateChest;
    AlphaGroup* scenery;
    Node* hint;
    Node* chest;
    Image* picture;
};

/// The scenery lies under the page's header, which leaves a way out, and the chest above the reward's shade.
void BuildChest(Node& root, Node& body, const Node& home, Node& duplicateChest, AvatarsPanel& panel)
{
    const auto scenery = skin::Group(root).Stretch().Hidden().With<AlphaGroup>();
    // Made late, it would lie over the header and the reward. The index right after the body puts
    // it above the grid and the shelf only.
    scenery.GetNode().SetSiblingIndex(body.SiblingIndex() + 1);
    panel.openBtn = skin::Dimmer(scenery, 0.93f).Named("openBtn");
    const auto light = skin::Group(scenery).At(kChestPlace.x, kChestPlace.y);
    skin::Glow(light, 900);
    // Rays, ribbon and words share one parent so that Open can hide them in a single step. The
    // glow stands apart and stays behind the open chest.
    const auto hint = skin::Group(scenery);
    skin::Rays(hint, 900).At(kChestPlace.x, kChestPlace.y);
    skin::Ribbon(hint, "#avatars_chest_ready", skin::Orange).At(0, 300);
    skin::Breathe(skin::Text(hint, "#avatars_tap_to_open", skin::Title(56), {900, 90}).At(0, -560));

    // Hangs from the root, not from the scenery, so it neither fades with it nor lies beneath the
    // reward overlay made earlier.
    const auto chest = skin::Group(root).Named("bigChest").Hidden();
    const auto picture = skin::Picture(chest, skin::IconPath("Chest"), kBigChest);
    // The idle motion is on the picture while the clips move its parent, so the two do not fight
    // over one position.
    skin::Hover(picture);
    panel.effectPosition = skin::Group(root).At(kChestPlace.x, kChestPlace.y + 60);
    panel.chestEffectModel = {"chestEffect", BuildChestEffect};

    panel.animator = &root.Add<Animator>();
    // Copied by each `bind_front` below, so the clips outlive this local variable.
    const ChestStage stage{panel.animator, &home, &duplicateChest, scenery, hint, chest, picture};
    panel.animator->AddClip("Ready", std::bind_front(&ChestStage::Ready, stage));
    panel.animator->AddClip("Open", std::bind_front(&ChestStage::Open, stage));
    panel.animator->AddClip("Give", std::bind_front(&ChestStage::Give, stage));
    panel.animator->AddClip("Close", std::bind_front(&ChestStage::Close, stage));
}

void BuildAvatarsPanel(Node& root)
{
    auto& panel = root.Add<AvatarsPanel>();
    const auto page = skin::Page(root, {});
    panel.header = page.title;
    panel.backBtn = page.backBtn;
    panel.rulesBtn = skin::IconButton(page.header, "Question").AtRight(100).Named("rulesBtn");
    panel.bg = &skin::Group(page.body).Stretch(skin::kPastTheSides).With<RawImage>()->SetSprite("UI/Avatars/Wash");
    panel.flyCompleteEffect = {"landingEffect", BuildLandingEffect};

    // Later parts lie over earlier ones, so the grid comes first and the shelf covers its foot.
    // BuildChest must come last, since it needs the nodes returned by the two calls before it.
    BuildGrid(page.body, panel);
    BuildSummary(page.body, panel);
    const Node& smallChest = BuildShelf(page.body, panel);
    Node& duplicateChest = BuildReward(root, panel);
    BuildChest(root, page.body, smallChest, duplicateChest, panel);
}

const TemplateEntry entry{"UI/Avatars/AvatarsPanel", BuildAvatarsPanel};

} // namespace
} // namespace zelkor
