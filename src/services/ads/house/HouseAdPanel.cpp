/*
 * Plays one house advertisement and reports once it ends whether it was watched. OnShow sets up
 * the creative and the foot that suits the request; OnFrame then runs the countdown of a rewarded
 * one. The buttons and the countdown all finish in End.
 */
#include "services/ads/house/HouseAdPanel.h"

#include <cmath>

#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "ui/components/TapHandler.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void HouseAdPanel::OnCreate()
{
    closeBtn->onTap.Add(this, &HouseAdPanel::WhenClose);
    continueBtn->onTap.Add(this, &HouseAdPanel::WhenClose);
}

void HouseAdPanel::OnShow(const PanelData& data)
{
    request = data.Get<Request>(0);
    // The remainder makes the creatives repeat: with three of them, number 4 picks index 1.
    creatives.at(static_cast<std::size_t>(request.number) % creatives.size()).Instantiate(*stage);
    continueBtn->GetNode().SetActive(!request.isRewarded);
    countdown->SetActive(request.isRewarded);
    ShowTimeLeft();
}

void HouseAdPanel::OnFrame()
{
    if (!request.isRewarded)
        return;

    secondsLeft -= Scene::DeltaTime();
    if (secondsLeft > 0)
        ShowTimeLeft();
    else
        End(true);
}

void HouseAdPanel::WhenClose()
{
    End(false);
}

void HouseAdPanel::End(bool wasWatched)
{
    Close();
    request.onEnded(wasWatched);
}

void HouseAdPanel::ShowTimeLeft()
{
    countdownFill->SetFillAmount(1 - secondsLeft / kRewardSeconds);
    // Rounded up, so 7.2 seconds left reads 8, and 0 is not displayed because End takes over
    // there. The label is set only when the whole number changes, while the fill moves each frame:
    // 6 seconds left fill a quarter.
    const int seconds = static_cast<int>(std::ceil(secondsLeft));
    if (std::exchange(shownSeconds, seconds) != seconds)
        countdownLabel->Set(LangKey("#house_ad_countdown").Add("seconds", seconds));
}

} // namespace zelkor
