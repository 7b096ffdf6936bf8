/*
 * Carries its arguments through PanelData by position, from the static Show to OnShow, which fills
 * the dialog. A tap on the button runs the handler and closes it.
 */
#include "ui/dialogs/AlertPanel.h"

#include "app/Application.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void AlertPanel::Show(LangKey text, std::optional<LangKey> header, std::optional<LangKey> btn, Handler<> handler,
                      Mood mood)
{
    UI::alertPanel.Show(std::move(text), std::move(header), std::move(btn), std::move(handler), mood);
}

void AlertPanel::OnCreate()
{
    btn->onTap.Add(this, &AlertPanel::WhenTap);
}

void AlertPanel::OnShow(const PanelData& data)
{
    Application::snd().windowOpen.PlayEffect();
    // The positions follow the argument order of Show: text 0, header 1, button 2, handler 3, mood
    // 4. A new argument must be added in both places.
    handler = data.Find<Handler<>>(3).value_or(Handler<>());

    const auto header = data.Find<LangKey>(1);
    headerPlate->SetActive(header.has_value());
    if (header)
        headerLabel->Set(*header);
    textLabel->Set(data.Get<LangKey>(0));
    btnLabel->Set(data.Find<LangKey>(2).value_or("#common_ok"));
    // The mood's value is the index, so a new mood needs a longer array as well.
    picture->SetSprite(moodSprites[static_cast<size_t>(data.Find<Mood>(4).value_or(Mood::Puzzled))]);
}

void AlertPanel::WhenTap()
{
    // Taken out before it is called, so a second tap cannot run it again.
    std::exchange(handler, {})();
    Close();
}

} // namespace zelkor
