/*
 * Builds the start-up screen: a backdrop with the logo, a loading group and a failure sheet laid
 * over the same lower area. The loading group is visible from the start and the sheet is hidden,
 * and PreloaderPanel receives both nodes so that it can swap them. It also gets the progress bar
 * and the text that takes the reason of a failure.
 */
#include "ui/startup/PreloaderPanel.h"

#include "templates/skin/Skin.h"
#include "ui/motion/LoadingWheel.h"

namespace zelkor {
namespace {

/// The seconds that the whole bar takes: about as long as an untroubled start.
constexpr float kBarTime = 1.15f;

/// Three blocks that chase each other, and so show life while the bar waits for the network.
void AddWheel(Node& loading)
{
    const auto wheel = skin::Group(loading).At(0, -220).With<LoadingWheel>();
    wheel->stepTime = 0;
    wheel->rotationAngle = -240;
    float degrees = 0;
    for (const skin::Hue& hue : {skin::Red, skin::Yellow, skin::Teal}) {
        // Each block sits 48 units up the axis of its own turned group, so turns of 0, 120 and 240
        // degrees spread the three evenly on a circle. Scaling makes a block 120 * 0.42, about 50
        // units wide.
        skin::Plate(skin::Group(wheel).Rotated(degrees), hue, {120, 120}).Scaled(0.42f).At(0, 48);
        degrees += 120;
    }
}

void AddLoading(Node& root, PreloaderPanel& panel)
{
    const auto loading = skin::Group(root).At(0, -470).Named("loading");
    panel.loading = loading;
    AddWheel(loading);
    const auto pile = skin::Picture(loading, "UI/Preloader/Pile").At(0, 350);
    skin::Hover(skin::Picture(pile, "UI/Preloader/Jumper").At(-4, 130).Rotated(-6), 90);
    // A backing for the bar, made first to lie under it: 696 by 72 against 680 by 56 shows a
    // border of 8 units all round.
    skin::Pill(loading, skin::Quiet.base, {696, 72});
    panel.progress = skin::Bar(loading, {680, 56}).WithoutLabel();
    panel.progress->fullBarAnimationSpeed = kBarTime;
    skin::Text(loading, "#preloader_loading", skin::Prose(44, skin::kMist), {680, 64}).At(0, -84);
}

void AddFailure(Node& root, PreloaderPanel& panel)
{
    const auto sheet = skin::Sheet(root, {920, 720}).At(0, -300).Named("failure").Hidden();
    panel.failure = sheet;
    skin::Glyph(skin::Disc(sheet, skin::Red.base, 132).AtTop(0), "Alert", 84);
    skin::Text(sheet, "#preloader_failed", skin::Ink(56), {820, 80}).AtTop(130);
    skin::Text(sheet, "#preloader_failed_hint", skin::Prose(), {820, 170}).AtTop(268);

    const auto inset = skin::Inset(sheet, {820, 290}).AtBottom(205);
    panel.failureReason = skin::Text(inset, "", skin::Prose(36, skin::kFaintInk), {760, 260}).Named("failureReason");
}

void BuildPreloaderPanel(Node& root)
{
    auto& panel = root.Add<PreloaderPanel>();
    skin::Backdrop(root);
    skin::Glow(root, 1100, skin::Purple.light.WithAlpha(0.3f)).At(0, 440);
    skin::Logo(root).At(0, 440).Scaled(1.06f);
    AddLoading(root, panel);
    AddFailure(root, panel);
}

const TemplateEntry entry{"UI/Menu/PreloaderPanel", BuildPreloaderPanel};

} // namespace
} // namespace zelkor
