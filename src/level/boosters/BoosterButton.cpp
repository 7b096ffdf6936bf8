#include "level/boosters/BoosterButton.h"

#include "app/Cfg.h"
#include "app/profile/AchievementsProgress.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileEvents.h"
#include "app/profile/ProfileItems.h"
#include "app/profile/ProfileStats.h"
#include "core/utils/StringUtils.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "level/LevelPanel.h"
#include "level/boosters/BoosterOpenedPanel.h"
#include "meta/bank/BankPanel.h"
#include "scheme/config/BankConfigData.h"
#include "scheme/config/EventsConfigData.h"
#include "services/stats/events/ProfileBusEvents.h"
#include "ui/lang/LangText.h"

namespace zelkor {
namespace {

constexpr int kUnknownOpenLevel = 99;
constexpr int kLargestShownCount = 99;
constexpr float kDimmedAlpha = 0.65f;

constexpr float kBubbleStartScale = 0.1f;
constexpr float kBubbleGrowTime = 0.5f;
constexpr float kRequiredLevelTime = 1;
constexpr float kOpeningTipTime = 2;

} // namespace

bool BoosterButton::IsOpened() const
{
    return Profile::events.IsEventStarted(GetOpenEventName());
}

int BoosterButton::GetOpenLevel() const
{
    const EventConfigData* event = FindOpenEvent();
    return event && event->requirements ? event->requirements->level : kUnknownOpenLevel;
}

void BoosterButton::UpdateView()
{
    const bool isOpened = IsOpened();
    const bool isInUse = isOpened && IsInUse();
    const int count = Profile::items.GetCount(GetItemName());

    lockContainer->SetActive(!isOpened);
    countContainer->SetActive(isOpened && count > 0);
    priceContainer->SetActive(isOpened && count <= 0 && !isInUse);
    if (activated)
        activated->SetActive(isInUse);
    icon->SetAlpha(isOpened && !isInUse ? 1 : kDimmedAlpha);

    if (!isOpened) {
        levelLabel->Set(LangKey("#booster_locked_level").Add("level", StringUtils::ToDelimiterString(GetOpenLevel())));
        return;
    }
    countLabel->SetText(count > kLargestShownCount ? "99+" : std::to_string(count));
    priceLabel->SetText(std::to_string(GetPrice()));
}

void BoosterButton::UseBooster()
{
    if (!IsOpened()) {
        RequiredTipAnimation();
        return;
    }

    const bool mustBuy = Profile::items.GetCount(GetItemName()) <= 0;
    if (mustBuy && Profile::items.GetCount(ProfileItems::Bucks) < GetPrice()) {
        BankPanel::ShowBucks();
        return;
    }

    if (!ApplyBooster())
        return;
    if (mustBuy)
        Buy();
    LevelPanel::instance->ConsumeItem(GetItemName(), 1);
}

void BoosterButton::OnCreate()
{
    onTap.Add(this, &BoosterButton::UseBooster);
    onLongTap.Add(this, &BoosterButton::ShowTip);
    HideBubble();
}

void BoosterButton::OnStart()
{
    Profile::items.onChanged.Add(this, &BoosterButton::UpdateView);
    UpdateView();
}

void BoosterButton::RedrawAfterMoves()
{
    if (LevelPanel::instance)
        LevelPanel::instance->onBlockPlaced.Add(this, &BoosterButton::UpdateView);
}

bool BoosterButton::CountUse(bool isApplied, std::string_view achievement)
{
    if (isApplied)
        Profile::achievements.AddProgress(achievement, 1);
    return isApplied;
}

const EventConfigData* BoosterButton::FindOpenEvent() const
{
    for (const EventConfigData& event : Cfg::events->list.OrEmpty()) {
        if (event.id == GetOpenEventName())
            return &event;
    }
    return nullptr;
}

int BoosterButton::GetPrice() const
{
    return Cfg::bank->exchangePrice->at(GetItemName());
}

void BoosterButton::Buy()
{
    Profile::items.BuyVirtual(BuyVirtualEvent("buy_" + GetItemName(), "boosters", 1, GetPrice()));
    Profile::items.AccureItem(GetItemName(), 1, "cash_bought", "earned", false);
}

void BoosterButton::ShowTip()
{
    requiredTip.Kill();
    ShowBubble(LangKey("#booster_tip_" + GetItemName()), 1);
    DelayedCall::Every(this, &BoosterButton::HandleTip);
}

void BoosterButton::HandleTip()
{
    if (Input::IsPointerDown())
        return;
    HideBubble();
    DelayedCall::Remove(this, &BoosterButton::HandleTip);
}

void BoosterButton::RequiredTipAnimation()
{
    // An earlier tap's sequence would hide the bubble too soon.
    requiredTip.Kill();
    requiredTip = Sequence(this);
    ShowBubble(LangKey("#booster_required_level").Add("level", GetOpenLevel()), kBubbleStartScale);
    GrowAndHideBubble(requiredTip, kRequiredLevelTime);
}

void BoosterButton::AddTipAnimation(Sequence& sequence)
{
    sequence.AppendCallback(this, [this] { ShowBubble(LangKey("#booster_tip_" + GetItemName()), kBubbleStartScale); });
    GrowAndHideBubble(sequence, kOpeningTipTime);
}

void BoosterButton::ShowBubble(const LangKey& text, float scale)
{
    tip->SetActive(true).SetScale(scale);
    tipLabel->Set(text);
}

void BoosterButton::GrowAndHideBubble(Sequence& sequence, float holdTime)
{
    sequence.Append(Tween::Scale(*tip, 1, kBubbleGrowTime))
        .AppendInterval(holdTime)
        .AppendCallback(this, &BoosterButton::HideBubble);
}

void BoosterButton::HideBubble()
{
    tip->SetActive(false);
}

bool BoosterButton::MarkPresented(bool& shownFlag) const
{
    if (!IsOpened() || shownFlag)
        return false;
    shownFlag = true;
    Profile::stats.SetDirty();
    return true;
}

bool BoosterButton::OpenTip(bool& shownFlag, Sequence& sequence)
{
    if (!MarkPresented(shownFlag))
        return false;
    AddTipAnimation(sequence);
    return true;
}

bool BoosterButton::OpenWindow(bool& shownFlag)
{
    if (!MarkPresented(shownFlag))
        return false;
    const EventConfigData* event = FindOpenEvent();
    BoosterOpenedPanel::Show(GetItemName(), event ? event->items.OrEmpty().ValueOr(GetItemName(), 0) : 0);
    return true;
}

} // namespace zelkor
