/*
 * Fills the prize track from records and animates the receipt of one prize. The list gives the
 * first record to bigItem and passes the rest to SmallList. The records have to come in
 * descending, unbroken order of index, because GetItem finds an item by its distance from the big
 * one.
 */
#include "meta/starfall/StarfallPrizeList.h"

#include "core/math/Easings.h"
#include "core/utils/StringUtils.h"
#include "engine/graphics/Image.h"
#include "engine/motion/Tween.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/text/Label.h"
#include "ui/images/ItemIcons.h"

namespace zelkor {
namespace {

constexpr float kIconScale = 0.25f;
constexpr Color kWaitingColor = Color::Hex(0x9FCBFC);
constexpr Color kTakenColor = Color::Hex(0x7FA2E0);

constexpr float kUnlockTime = 0.2f;
constexpr float kMarkStartScale = 0.3f;
constexpr float kMarkGrowTime = 0.2f;
constexpr float kSwell = 0.2f;
constexpr float kSwellTime = 0.5f;
constexpr float kDoneFadeTime = 0.7f;

} // namespace

void StarfallPrizeItem::SetData(const StarFallPrizeItemData& record)
{
    index = record.index;
    const auto [item, count] = record.data.GetPrize();
    starsLabel->SetText(StringUtils::ToDelimiterString(record.data.stars));
    prizeLabel->SetText(StringUtils::ToDelimiterString(count));
    prizeIcon->GetNode().SetActive(!item.empty()).SetScale(kIconScale);
    if (!item.empty())
        ItemIcons::Show(*prizeIcon, item, ItemIcons::Size::Big);

    locker->GetNode().SetActive(!record.isOpened);
    completed->SetActive(record.isTook);
    // An item without goalsGroup stops here, so its background keeps the colour it had and
    // doneLabel is not touched.
    if (!goalsGroup)
        return;
    goalsGroup->alpha = record.isTook ? 0 : 1;
    bg->SetColor(record.isTook ? kTakenColor : kWaitingColor);
    doneLabel->SetAlpha(record.isTook ? 1 : 0);
}

void StarfallPrizeItem::PlayReceived()
{
    Tween::Fade(*locker, 0, kUnlockTime);
    // The mark is already active at 0.3 of its size while the locker fades, then grows from 0.2 s
    // to 0.4 s.
    completed->SetActive(true).SetScale(kMarkStartScale);
    Tween::Scale(*completed, 1, kMarkGrowTime).SetDelay(kUnlockTime).SetEase(Ease::OutBack);
    Tween::Value(this, 0, 1, kSwellTime,
                 [this](float progress) { bg->GetNode().SetScale(1 + kSwell * Easings::PunchParabola(progress)); });
    if (!goalsGroup)
        return;
    Tween::Fade(*goalsGroup, 0, kSwellTime);
    Tween::Tint(*bg, kTakenColor, kSwellTime);
    Tween::Fade(*doneLabel, 1, kDoneFadeTime);
}

void StarfallPrizeList::SetData(std::vector<StarFallPrizeItemData> records)
{
    bigItem->GetNode().SetActive(!records.empty());
    if (!records.empty()) {
        bigItem->SetData(records.front());
        records.erase(records.begin());
    }
    SmallList::SetData(std::move(records));
}

StarfallPrizeItem& StarfallPrizeList::GetItem(int index) const
{
    // With the big item at index 9, prize 6 is at position 9 - 1 - 6 = 2 of the small ones. An
    // index above the big one's gives a negative number, which turns into a huge size_t and fails
    // the range check of at().
    return index == bigItem->index ? *bigItem : *items.at(std::size_t(bigItem->index - 1 - index));
}

} // namespace zelkor
