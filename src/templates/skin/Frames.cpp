#include "templates/skin/Frames.h"

#include <cmath>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Gradient.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"
#include "templates/skin/Effects.h"
#include "templates/skin/Layouts.h"
#include "ui/graphics/GradientGraphic.h"

namespace zelkor::skin {

namespace {

/// On the root. The screens' layer has a fixed width, so nothing in it hears of a window that only gets wider.
struct WindowWatch : Component {
    void OnResize() override { onResized.Fire(); }

    Signal<> onResized;
};

/// Keeps its node over the whole window, also one that is resized while the game is paused and runs no frames.
class WindowCover : public Component {
    void OnCreate() override
    {
        Scene::Root().FindOrAdd<WindowWatch>().onResized.Add(this, &WindowCover::OnFrame);
        OnFrame();
    }

    void OnFrame() override { GetNode().SetSize(Scene::Root().Size()).SetWorldPosition({0, 0}); }
};

/// Paints the image that follows it on its node as the night sky, which hides the screens behind. A grid of colours
/// costs a software driver a quarter of what a picture over the whole window does.
class NightSky : public MeshModifier {
    static constexpr uint32_t kColumns = 12;
    static constexpr uint32_t kRows = 32;

    /// At a point given in shares of the sky, from its bottom left corner.
    static Color ColorAt(Vec2 share)
    {
        static const Gradient night =
            Gradient(Color::Hex(0x1B1650), Color::Hex(0x4B36B0)).Through(0.5f, Color::Hex(0x2F2580));
        constexpr Vec2 kGlowCenter{0.5f, 0.9375f};
        constexpr Vec2 kGlowReach{0.7f, 0.27f};
        const float glow = Clamp01(1 - glm::length((share - kGlowCenter) / kGlowReach));
        return Lerp(night.Evaluate(share.y), Color::Hex(0xFF9AD5), 0.45f * glow);
    }

    void ModifyMesh(Mesh& mesh) override
    {
        const Rect area = GetNode().LocalRect();
        mesh.Clear();
        for (uint32_t row = 0; row <= kRows; ++row) {
            for (uint32_t column = 0; column <= kColumns; ++column) {
                const Vec2 share = Vec2(column, row) / Vec2(kColumns, kRows);
                const auto here = static_cast<uint32_t>(mesh.vertices.size());
                const uint32_t below = here - kColumns - 1;
                mesh.vertices.push_back({.position = area.min + area.Size() * share, .color = ColorAt(share)});
                if (row > 0 && column > 0)
                    mesh.indices.insert(mesh.indices.end(), {below - 1, below, here, below - 1, here, here - 1});
            }
        }
    }

    void Draw(DrawList& list, const Appearance& appearance) override { list.Cover(GetNode().LocalRect(), appearance); }
};

/// The `index`th of a sequence that spreads evenly from 0 to 1 and shows no pattern, given an irrational step.
float Scattered(int index, double step)
{
    return float(std::fmod(0.5 + index * step, 1));
}

/// Lets the children of its node rise and turn. Their places depend on the time alone, so one screen's sky carries on
/// from the last one's.
class Drift : public Component {
    void OnCreate() override { OnFrame(); }

    void OnFrame() override
    {
        constexpr float kOutOfSight = 0.05f;
        const double time = TotalSeconds(Scene::Time());
        int index = 0;
        for (const auto& block : GetNode().Children()) {
            const double pace = 0.6 + Scattered(++index, 0.4142);
            const float height = float(std::fmod(Scattered(index, 0.5698) + time * pace / 150, 1));
            block->SetAnchor({Scattered(index, 0.7549), Lerp(-kOutOfSight, 1 + kOutOfSight, height)});
            block->SetRotation(float(std::fmod(index * 37 + time * pace * (index % 2 ? 4 : -4), 360)));
        }
    }
};

/// Sends a hop along the children of its node.
class HopOnTap : public TapHandler {
    void OnCreate() override { onTap.Add(this, &HopOnTap::Hop); }

    void Hop()
    {
        constexpr float kHeight = 56;
        constexpr float kRiseTime = 0.16f;
        constexpr float kStagger = 0.05f;

        hops.Complete();
        hops = Sequence(this);
        for (const auto& tile : GetNode().Children()) {
            Tween hop = Tween::Move(*tile, tile->Position() + Vec2(0, kHeight), kRiseTime);
            hops.Insert(float(tile->SiblingIndex()) * kStagger, hop.SetLoops(2, LoopType::Yoyo));
        }
    }

    Sequence hops;
};

} // namespace

Piece<Image> Backdrop(Node& root)
{
    constexpr int kBlocks = 18;
    const auto sky = Group(root.Stretch()).With<NightSky>().With<Image>().Named("backdrop");
    sky.With<WindowCover>().With<HitArea>();
    const auto blocks = Group(sky).Stretch();
    for (int index = 0; index < kBlocks; ++index) {
        const float side = Lerp(36.0f, 110.0f, Scattered(index, 0.618));
        Box(blocks, kWhite.WithAlpha(0.04f), {side, side}, side * 0.22f);
    }
    blocks.With<Drift>();
    return sky;
}

Piece<TapHandler> Dimmer(Node& root, float alpha)
{
    constexpr float kFadeTime = 0.18f;
    const auto dimmer = Box(root.Stretch(), Color::Hex(0x0C0830, 0), {}, 0).Named("outside");
    Tween::Fade(*dimmer, alpha, kFadeTime);
    return dimmer.With<WindowCover>().With<TapHandler>();
}

Piece<Image> BannerStrip(Node& parent)
{
    const auto strip = Box(Group(parent).AcrossBottom(kBannerHeight), Color::Hex(0x0F0B30), {}, 0);
    // What the band shows for as long as no banner covers it.
    constexpr float kRepeats = 25;
    const auto wall = Group(strip).With<RawImage>();
    wall->SetSprite("UI/Skin/Wall").SetUvRect({{0, 0}, {kRepeats, 1}});
    wall.Sized(wall->GetSprite()->size.x * kRepeats, kBannerHeight);
    return strip.Stretch(kPastTheSides);
}

Piece<TapHandler> Logo(Node& parent)
{
    const auto logo = Group(parent, {920, 200}).Named("logo");
    float x = -375;
    bool isHigh = true;
    for (const char letter : std::string_view("ZELKOR")) {
        Picture(logo, std::string("UI/Skin/Logo/") + letter).At(x, isHigh ? 13 : -13).Rotated(isHigh ? 6 : -5);
        x += 150;
        isHigh = !isHigh;
    }
    return {logo, *logo.With<HopOnTap>()};
}

RibbonPiece Ribbon(Node& parent, std::string text, const Hue& hue, float width)
{
    const auto picture = Picture(parent, "UI/Skin/Ribbons/" + std::string(hue.name)).Sized(width, 148);
    RibbonPiece ribbon{picture, *picture};
    ribbon.label = Text(ribbon, std::move(text), Outlined(hue, 58), {width - 150, 104}).At(0, 8);
    return ribbon;
}

WindowParts WindowParts::WithoutClose() const
{
    closeBtn.Hidden();
    return *this;
}

WindowParts WindowParts::WithoutTitle() const
{
    ribbon.Hidden();
    return *this;
}

WindowParts Window(Node& root, std::string title, Vec2 size, const Hue& hue)
{
    WindowParts window;
    window.outside = Dimmer(root);
    window.body = Sheet(root, size).Named("window").At(0, 20);
    window.body.With<HitArea>();
    window.ribbon = Ribbon(window.body, std::move(title), hue, std::min(size.x - 180, 720.0f)).AtTop(4);
    window.title = window.ribbon.label.Named("title");
    window.closeBtn = RoundButton(window.body, "Close").Named("closeBtn").AtTopRight(28, 30);
    PopIn(window.body);
    return window;
}

PageParts Page(Node& root, std::string title)
{
    constexpr float kHeaderHeight = 196;
    constexpr float kShadeHeight = 24;
    Backdrop(root);
    PageParts page;
    page.body = Group(root).Stretch({.top = kHeaderHeight, .bottom = kBannerHeight});
    page.header = Group(root).AcrossTop(kHeaderHeight);
    Box(page.header, kNight.WithAlpha(0.85f), {}, 0).Stretch(kPastTheSides);
    // Whatever scrolls passes under the header's shade.
    Box(Group(Group(root).Stretch({.top = kHeaderHeight})).AcrossTop(kShadeHeight), kNight, {}, 0)
        .Stretch(kPastTheSides)
        .With<GradientGraphic>(GradientGraphic::Direction::Vertical,
                               Gradient(kWhite.WithAlpha(0), kWhite.WithAlpha(0.7f)));
    page.title = Text(page.header, std::move(title), Title(68), {720, 130}).Named("title");
    page.backBtn = IconButton(page.header, "Back").Named("backBtn").AtLeft(100);
    page.bannerStrip = BannerStrip(root);
    return page;
}

} // namespace zelkor::skin
