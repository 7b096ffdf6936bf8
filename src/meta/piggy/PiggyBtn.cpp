/*
 * Shows the piggy bank's total on its menu button and animates its growth. UpdateView(true) first
 * puts up the previous total, PlayAddAnimation counts from there to the present one, and its
 * completion calls UpdateView(false) to settle the final state. Both entry points kill a running
 * count first, so two never write to the label together.
 */
#include "meta/piggy/PiggyBtn.h"

#include <algorithm>
#include <cmath>

#include "app/Application.h"
#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/features/ProfilePiggy.h"
#include "core/utils/StringUtils.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "meta/piggy/PiggyPanel.h"
#include "scheme/config/features/PiggyData.h"
#include "ui/audio/SoundCfg.h"

namespace zelkor {
namespace {

constexpr float kCountTime = 1.4f;

} // namespace

void PiggyBtn::OnCreate()
{
    instance = *this;
    Profile::piggy.OnBought.Add(this, &PiggyBtn::WhenBought);
    onTap.Add(this, &PiggyBtn::WhenTap);
    UpdateView(false);
}

void PiggyBtn::UpdateView(bool isPrevious)
{
    counting.Kill();
    const bool isOpened = Profile::piggy.IsOpenedByLevel();
    GetNode().SetActive(isOpened);
    if (!isOpened)
        return;

    // Comes before the totals are read, so that they are taken from the updated data.
    Profile::piggy.UpdateLevel();
    const int bucks = isPrevious ? Profile::piggy.data->GetBucksPrevious() : Profile::piggy.data->GetBucks();
    ShowBucks(bucks);
    // Full means exactly the configured maximum. The raw value is compared, not the one ShowBucks
    // raises to 0.
    animator->SetTrigger(bucks == Cfg::piggy->maxBucks ? FullTrigger : ActiveTrigger);
}

void PiggyBtn::PlayAddAnimation()
{
    const auto& piggy = *Profile::piggy.data;
    // A bank that was full one level earlier has nothing left to count up.
    if (!Profile::piggy.IsOpenedByLevel() || piggy.GetBucksPrevious() == Cfg::piggy->maxBucks)
        return;

    counting.Kill();
    // From 40 to 55 the label passes through the whole numbers between them in 1.4 s, as each step
    // is rounded to the nearest.
    counting = Tween::Value(this, float(piggy.GetBucksPrevious()), float(piggy.GetBucks()), kCountTime,
                            [this](float bucks) { ShowBucks(int(std::lround(bucks))); });
    // Ends the "Add" state by setting the "Active" or "Full" trigger again.
    counting.OnComplete(this, &PiggyBtn::CompleteAnimation);
    animator->SetTrigger(AddTrigger);
}

void PiggyBtn::ShowBucks(int bucks)
{
    // One level before it was broken, the new piggy bank works out at less than nothing.
    bucksLabel->SetText(StringUtils::ToDelimiterString(std::max(bucks, 0)));
}

void PiggyBtn::WhenTap()
{
    if (!Profile::piggy.IsOpenedByLevel())
        return;
    Application::snd().tapBtn.PlayEffect();
    PiggyPanel::Show();
}

} // namespace zelkor
