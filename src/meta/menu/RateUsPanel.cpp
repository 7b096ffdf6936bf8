/*
 * Lets the player pick a mark and then act on it. OnCreate numbers the stars and ties each to
 * SetStar, which redraws the row and the action button. DoAction later reads the mark stored there
 * and picks between the store and a mail. Each showing starts again from 0.
 */
#include "meta/menu/RateUsPanel.h"

#include "app/Application.h"
#include "engine/base/Log.h"
#include "engine/graphics/Image.h"
#include "engine/platform/Deployment.h"
#include "engine/scene/Node.h"
#include "services/ads/AdsController.h"
#include "services/ads/AppRating.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"
#include "ui/lang/Lang.h"

namespace zelkor {
namespace {

constexpr int kBestMark = 5;

void WriteToSupport()
{
    const std::string& address = Deployment::current.supportMail;
    if (address.empty()) {
        Log::Message("There is no support address to write to");
        return;
    }
    Application::MailTo(address, Lang::Translate(LangKey("#rateus_mail_subject")),
                        Lang::Translate(LangKey("#rateus_mail_body")));
}

} // namespace

void RateUsStar::Init(RateUsPanel& owner, int mark)
{
    panel = &owner;
    starMark = mark;
    // The handler keeps the address of this star, so the panel's `stars` vector must not grow or
    // be reordered after OnCreate.
    btn->onTap.Add(panel, [this] { panel->SetStar(starMark); });
}

void RateUsPanel::Show()
{
    UI::rateUsPanel.Show();
}

void RateUsPanel::OnCreate()
{
    closeBtn->onTap.Add(this, &RateUsPanel::WhenClose);
    actionBtn->onTap.Add(this, &RateUsPanel::DoAction);
    int mark = 0;
    for (RateUsStar& star : stars)
        star.Init(*this, ++mark);
}

void RateUsPanel::OnShow(const PanelData&)
{
    Application::snd().windowOpen.PlayEffect();
    SetStar(0);
}

void RateUsPanel::SetStar(int mark)
{
    starMark = mark;
    for (const RateUsStar& star : stars)
        star.image->SetSprite(star.starMark <= mark ? fullStarSprite : emptyStarSprite);

    // A mark of 3 fills three stars and shows the mail icon, while 5 shows the thumb. At 0 the
    // thumb is switched on as well, but the whole action button is hidden.
    const bool leadsToMail = mark > 0 && mark < kBestMark;
    thumbIcon->SetActive(!leadsToMail);
    mailIcon->SetActive(leadsToMail);
    actionBtn->GetNode().SetActive(mark > 0);
}

void RateUsPanel::DoAction()
{
    WhenClose();
    // The mark is still the chosen one after closing, since it is reset only by the next OnShow.
    // It is at least 1 here, because the button is hidden at 0.
    if (starMark < kBestMark) {
        WriteToSupport();
        return;
    }
    AdsController::NotShowAfterPause();
    appRating->RateAndReview();
}

} // namespace zelkor
