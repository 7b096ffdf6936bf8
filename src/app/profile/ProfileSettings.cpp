/*
 * Changes the player's settings in the record, marks them for saving and then signals those who
 * show them. The language is settled when it is first asked for, and the offer to remove ads runs
 * on the calendar's time, with only its last start stored. The offer also needs the adventure
 * module loaded, for the player's level.
 */
#include "app/profile/ProfileSettings.h"

#include <algorithm>

#include "app/Cfg.h"
#include "app/profile/AdventureProgress.h"
#include "app/profile/Profile.h"
#include "core/calendar/Calendar.h"
#include "engine/base/Log.h"
#include "scheme/config/AdsConfigData.h"
#include "services/ads/AdMediation.h"
#include "ui/lang/LangUtils.h"

namespace zelkor {
namespace {

// As doubles they keep the products below from overflowing an int.
constexpr double kSecondsPerHour = 60 * 60;
constexpr double kSecondsPerDay = 24 * kSecondsPerHour;

bool IsOffered(const std::string& language)
{
    return std::ranges::count(ProfileSettings::availableLangs, language) > 0;
}

char ToLower(char letter)
{
    // Only the ASCII letters change, whatever the locale, and other bytes pass through.
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

std::string ProfileSettings::GetLanguage()
{
    // A missing language and one that is not offered are both replaced, and the choice is saved,
    // so later calls return it unchanged.
    if (!IsOffered(data->language.OrEmpty())) {
        data->language = SelectDefaultLanguage();
        SetDirty();
    }
    return *data->language;
}

std::string ProfileSettings::SelectDefaultLanguage() const
{
    const std::string code = LangUtils::GetLanguageIsoCode();
    if (code == "ua" || code == "by")
        return "ru";
    // The comparison relies on SetCountry's lower case. Code "pt" gives "br" for a player in "br";
    // elsewhere it stays "pt" if that is offered and otherwise becomes "en".
    if (code == "pt" && data->country == "br")
        return "br";
    return IsOffered(code) ? code : "en";
}

void ProfileSettings::ToggleDebug()
{
    data->debug = !data->debug;
    SetDirty();
    Log::Message("toggle debug to {}", data->debug ? "True" : "False");
    onToggleDebug.Fire();
}

void ProfileSettings::ToggleAds()
{
    data->adsDisabled = !data->adsDisabled;
    // The mediation is switched before the signal, so listeners find it in step with the record.
    AdMediation::SetDisabled(data->adsDisabled);
    SetDirty();
    onAdsChanged.Fire();
}

void ProfileSettings::ToggleInstantReward()
{
    data->instantReward = !data->instantReward;
    SetDirty();
}

void ProfileSettings::RemoveAds()
{
    if (!data->adsDisabled)
        ToggleAds();
}

bool ProfileSettings::CheckAndStartAdPromo()
{
    const auto& promo = *Cfg::ads->adsPromo;
    if (data->adsDisabled || Profile::adventure.data->currentLevel < promo.minLevel)
        return false;
    // The pause counts from the last offer's start, not its end: with a timeout of 3 days, 259200
    // seconds must pass between two starts.
    if (Calendar::GetTime() < data->adsPromoStarted.AddClamped(Seconds(promo.timeoutDays * kSecondsPerDay)))
        return false;

    data->adsPromoStarted = Calendar::GetTime();
    SetDirty();
    onAdsChanged.Fire();
    return true;
}

bool ProfileSettings::IsAdsPromoActive() const
{
    const DateTime now = Calendar::GetTime();
    // The start is included and the end is not. The first condition also keeps the offer inactive
    // if the clock has been set back before its start.
    return now >= data->adsPromoStarted && now < GetEndAdsPromo();
}

DateTime ProfileSettings::GetEndAdsPromo() const
{
    return data->adsPromoStarted.AddClamped(Seconds(Cfg::ads->adsPromo->durationHours * kSecondsPerHour));
}

void ProfileSettings::SetNameAndAvatar(std::string name, std::string avatar)
{
    data->nickname = std::move(name);
    // SetAvatar saves and signals for both, so the name has to be in place before it.
    SetAvatar(std::move(avatar));
}

void ProfileSettings::SetAvatar(std::string avatar)
{
    data->avatar = std::move(avatar);
    SetDirty();
    onAvatarChanged.Fire();
}

void ProfileSettings::SetCountry(std::string country)
{
    std::ranges::transform(country, country.begin(), ToLower);
    data->country = std::move(country);
    SetDirty();
}

void ProfileSettings::SetPushToken(const std::string& token)
{
    // A token that is already stored causes no save.
    if (data->pushToken == token)
        return;
    data->pushToken = token;
    SetDirty();
}

} // namespace zelkor
