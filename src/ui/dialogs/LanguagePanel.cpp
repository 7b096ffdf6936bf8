/*
 * A tap on a row hands its language to the open panel, which keeps the code in the static
 * LangList::selectedCode and fills the list again, so that each row works out its check mark anew.
 * Until the OK button is tapped nothing but that code has changed. OnShow resets it to the current
 * language, so a choice that was never confirmed is forgotten.
 */
#include "ui/dialogs/LanguagePanel.h"

#include "app/Application.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfileSettings.h"
#include "engine/text/Label.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/lang/Longlish.h"

namespace zelkor {

void LangListItem::OnCreate()
{
    onTap.Add(this, &LangListItem::WhenTap);
}

void LangListItem::SetData(const LangSelector& selector)
{
    data = selector;
    GetNode().SetName(data.code);
    label->SetText(data.text);
    checkMark->SetActive(data.code == LangList::selectedCode);
}

void LangListItem::WhenTap()
{
    Application::snd().tapBtn.PlayEffect();
    if (auto* screen = UI::languagePanel.As<LanguagePanel>())
        screen->SelectLanguage(data);
}

void LanguagePanel::OnCreate()
{
    okBtn->onTap.Add(this, &LanguagePanel::WhenOk);
}

void LanguagePanel::OnShow(const PanelData&)
{
    Application::snd().windowOpen.PlayEffect();
    LangList::selectedCode = Lang::GetCode();
    if (Profile::settings.data->debug)
        langs.push_back({Longlish::kCode, Longlish::kCode});
    list->SetData(langs);
}

void LanguagePanel::SelectLanguage(const LangSelector& selector)
{
    // Copied before the list is refilled, since `selector` refers to the tapped row's own data,
    // which a refill may overwrite.
    LangList::selectedCode = selector.code;
    list->SetData(langs);
}

void LanguagePanel::WhenOk()
{
    Application::snd().tapBtn.PlayEffect();
    if (LangList::selectedCode == Longlish::kCode) {
        // This branch leaves the language in the profile's settings as it was.
        LoadLonglish();
    } else {
        Lang::LoadLanguage(LangList::selectedCode);
        Profile::settings.data->language = LangList::selectedCode;
        Profile::settings.SetDirty();
    }
    Close();
}

void LanguagePanel::LoadLonglish() const
{
    std::vector<std::string> codes;
    for (const LangSelector& language : langs) {
        if (language.code != Longlish::kCode)
            codes.push_back(language.code);
    }
    Longlish::Load(codes);
}

} // namespace zelkor
