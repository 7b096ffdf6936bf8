/*
 * Builds the prize wheel's panel: a dimmer, a window with the wheel over its stand, and confetti
 * on top. The sectors come from a template that WheelSectorsList fills, while spokes, lamps and
 * controls are made once. Sector and spoke geometry both start from WheelSector::GetAngle, so they
 * agree for whatever angle it returns. WheelPanel receives the nodes, and also a template for the
 * flying clover.
 */
#include "meta/wheel/WheelPanel.h"

#include "templates/skin/Skin.h"
#include "ui/graphics/SoftShadow.h"
#include "ui/motion/EffectController.h"

namespace zelkor {
namespace {

constexpr float kWheelHeight = 110;
constexpr float kDiscSide = 840;
/// From the hub.
constexpr float kIconReach = 296;
constexpr float kCountReach = 178;
constexpr float kPegReach = 404;

/// Lifts a picture off the sector under it.
void CastShadow(Node& picture)
{
    // The shadow falls 12 units down in the picture's own frame, so it turns along with the
    // sector.
    picture.Add<SoftShadow>()
        .SetEffectColor(skin::kNight.WithAlpha(0.6f))
        .SetEffectDistance({0, -12})
        .SetShadowSpread({8, 8});
}

void BuildLevelUpEffect(Node& root)
{
    root.Add<EffectController>();
    // The glow starts white and fades to nothing in 0.8 seconds, while the sparks burst over it.
    Tween::Fade(*skin::Glow(root, 380, kWhite), 0, 0.8f);
    skin::SparkBurst(root);
}

void BuildClover(Node& root)
{
    auto& clover = root.Add<CloverFlyingItem>();
    skin::Glow(root, 280);
    clover.item = skin::Picture(root, "UI/Wheel/Clover", 150);
    clover.rotation = true;
    clover.punchScaleK = 1.6f;
    clover.easing = Ease::InOutSine;
}

void BuildSector(Node& root)
{
    const float angle = WheelSector::GetAngle();
    auto& sector = root.Add<WheelSector>();
    sector.levelUpEffect = {"levelUpEffect", BuildLevelUpEffect};
    // The sector is a whole disc filled only in part. The fill runs clockwise, so turning the disc
    // back by half the angle centres the slice on the upward axis, where icon and count are
    // placed. With an angle of 45, an eighth of the disc is filled, 22.5 degrees to either side.
    sector.bg = skin::Picture(root, "UI/Wheel/Disc").Sized(kDiscSide).Rotated(angle / 2);
    sector.bg->SetFill(Fill::Clockwise).SetFillAmount(angle / 360);

    sector.item = skin::Group(root).Named("item");
    skin::Glow(*sector.item, 250, kWhite.WithAlpha(0.75f)).At(0, kIconReach);
    sector.icon = skin::Picture(*sector.item, {}, 128).At(0, kIconReach).Scaled(1.1f);
    CastShadow(sector.icon->GetNode());
    sector.count = skin::Text(*sector.item, {}, skin::Title(62), {132, 84}).At(0, kCountReach).Named("count");

    // The item and the extra occupy the same place on the sector, and both are built visible. The
    // groups let WheelSector switch each as a whole.
    sector.extra = skin::Group(root).Named("extra");
    skin::Glow(*sector.extra, 280).At(0, kIconReach);
    CastShadow(skin::Picture(*sector.extra, "UI/Wheel/Clover", 160).At(0, kIconReach));
    skin::Picture(*sector.extra, "UI/Wheel/Up").At(0, kCountReach - 6);
}

/// A spoke and a peg on each border between two sectors.
void BuildSpokes(Node& wheel)
{
    const float angle = WheelSector::GetAngle();
    // Starts half a sector off, since sectors are centred on multiples of the angle. With 45
    // degrees the borders are 22.5, 67.5 and so on up to 337.5, which makes eight spokes.
    for (float border = angle / 2; border < 360; border += angle) {
        const auto spoke = skin::Group(wheel).Rotated(border);
        skin::Picture(spoke, "UI/Wheel/Spoke").At(0, 230);
        skin::Picture(spoke, "UI/Wheel/Peg").At(0, kPegReach);
    }
}

/// Every other lamp of the rim is lit, by turns.
void BuildLamps(Node& rim)
{
    constexpr int kLamps = 24;
    constexpr float kBlinkTime = 0.6f;
    for (int index = 0; index < kLamps; ++index) {
        // The half step keeps the very top free for the ticker: lamps stand 15 degrees apart and
        // the first is at 7.5, about (58, 444).
        const float turn = Radians(360 * (float(index) + 0.5f) / kLamps);
        const float lit = float(index % 2);
        const auto lamp = skin::Picture(rim, "UI/Wheel/Lamp").At(448 * std::sin(turn), 448 * std::cos(turn)).Faded(lit);
        // Each lamp fades to the opposite of its start and back, so neighbours swap every 0.6
        // seconds. The number of lamps must stay even, or the last and the first would light
        // together.
        Tween::Fade(*lamp, 1 - lit, kBlinkTime).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    }
}

void BuildWheel(Node& parent, WheelPanel& panel)
{
    const auto frame = skin::Group(parent, {900, 900}).At(0, kWheelHeight).Named("wheelBtn");
    panel.wheelBtn = frame.With<TapHandler>();

    panel.wheel = skin::Group(frame).Named("wheel");
    panel.sectors = skin::Group(*panel.wheel).With<WheelSectorsList>();
    panel.sectors->itemTemplate = {"WheelSector", BuildSector};
    // Spokes belong to the wheel node and turn with the sectors. Rim, lamps, hub and ticker hang
    // from the frame, so they keep still and lie over the wheel.
    BuildSpokes(*panel.wheel);

    BuildLamps(skin::Picture(frame, "UI/Wheel/Rim"));
    skin::Picture(frame, "UI/Wheel/Hub");
    panel.ticker = skin::Picture(frame, "UI/Wheel/Ticker").Pivoted(0.5f, 0.68f).At(0, 486).Named("ticker");
}

/// What the wheel stands on, and the controls.
void BuildStand(Node& parent, WheelPanel& panel)
{
    const auto stand = skin::Sheet(parent, {880, 560}).At(0, -520);
    stand.With<HitArea>();
    skin::Text(stand, "#wheel_hint", skin::Prose(36, skin::kFaintInk), {800, 52}).AtTop(182);
    panel.spinLabel = skin::Text(stand, {}, skin::Ink(50), {800, 70}).AtTop(256).Named("spinLabel");

    constexpr Vec2 kButtonSize{600, 164};
    // Both buttons and the box for no spins overlap at the foot of the stand. All are built
    // visible, so WheelPanel has to pick the one to show.
    panel.freeBtn = skin::Button(stand, "#wheel_free_spin", skin::Green, kButtonSize).AtBottom(150).Named("freeBtn");
    panel.adBtn = skin::Button(stand, "#wheel_btn", skin::Orange, kButtonSize).WithVideo().AtBottom(150).Named("adBtn");

    const auto noSpins = skin::Inset(stand, {760, 250}).AtBottom(190).Named("noSpinsContainer");
    skin::Text(noSpins, "#wheel_no_spins", skin::Ink(48), {700, 120}).AtTop(74);
    panel.timer = skin::TimerPill(noSpins).AtBottom(70);
    panel.noSpinsContainer = noSpins;
}

void BuildWheelPanel(Node& root)
{
    auto& panel = root.Add<WheelPanel>();
    panel.outside = skin::Dimmer(root, 0.9f);

    const auto window = skin::Group(root).Named("window");
    skin::Glow(window, 1500, skin::Purple.base.WithAlpha(0.7f)).At(0, kWheelHeight);
    skin::Rays(window, 1500, skin::Purple.light.WithAlpha(0.45f)).At(0, kWheelHeight);
    // The stand comes first because the wheel overlaps it: the stand's top is at -520 + 280 =
    // -240, and the wheel's frame reaches down to 110 - 450 = -340.
    BuildStand(window, panel);
    BuildWheel(window, panel);
    skin::Ribbon(window, "#wheel_title").At(0, 752);
    panel.closeBtn = skin::RoundButton(window, "Close").At(440, 756).Named("closeBtn");
    panel.infoBtn = skin::RoundButton(window, "Info", skin::Blue).At(-440, 756).Named("infoBtn");
    skin::PopIn(window);

    panel.clover = {"clover", BuildClover};
    // At 110 + 296 = 406 the burst starts from the icon of the topmost sector. It hangs from the
    // root, outside the window that pops in.
    panel.confetti = skin::Confetti(root).At(0, kWheelHeight + kIconReach);
    // Otherwise the confetti would go off as soon as the panel is enabled, before any spin.
    panel.confetti->settings.playsOnEnable = false;
}

const TemplateEntry entry{"UI/Wheel/WheelPanel", BuildWheelPanel};

} // namespace
} // namespace zelkor
