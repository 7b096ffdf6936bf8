#include "core/logs/Logs.h"
#include "core/logs/DebugLoggerItem.h"
#include "engine/scene/Canvas.h"
#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

/// Above every screen, the tutorial and the ads.
constexpr int kSortOrder = 1'000'000;
constexpr float kWidth = 1000;
constexpr float kPadding = 32;
constexpr float kLip = 12;

void BuildItem(Node& root)
{
    auto& item = root.SetWidth(kWidth).Add<DebugLoggerItem>();
    root.Add<LineLayout>(LineLayout::Direction::Column).padding = {
        .left = kPadding, .top = kPadding, .right = kPadding, .bottom = kPadding + kLip};
    root.Add<SizeFitter>(SizeFitter::Fit::Height);

    // A glossy block in grey, which the pop-up colours by the kind of entry.
    const auto bg = skin::Picture(root, "UI/Skin/Slab").Stretch();
    bg.With<IgnoreLayout>();
    item.bg = bg;

    // Its lip takes the foot of the padding. On any of the pop-ups' colours the outline reads as its dark.
    constexpr skin::TextStyle kOnColour{skin::kSmallestText, kWhite, Color::Hex(0x1A0A10, 0.45f)};
    const auto text = skin::Text(root, "", kOnColour, {kWidth - 2 * kPadding, 0});
    text->SetWrapping(true).SetAlignment(HorizontalAlign::Left);
    text.With<SizeFitter>(SizeFitter::Fit::Height);
    item.label = text;
}

void BuildContainer(Node& root)
{
    root.Stretch().Add<Canvas>(kSortOrder);
    root.Add<DebugLoggerContainer>().root = skin::Column(root, 12).Pivoted(0.5f, 1).AtTop(40);
}

void BuildLogs(Node& root)
{
    auto& logs = root.Stretch().Add<Logs>();
    logs.itemTemplate = {"DebugLoggerItem", BuildItem};
    logs.containerTemplate = {"DebugLoggerContainer", BuildContainer};
}

const TemplateEntry entry{"UI/Logs", BuildLogs};

} // namespace
} // namespace zelkor
