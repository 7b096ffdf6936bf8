/*
 * Fills and closes the window that presents one booster. The item's name picks the illustration,
 * the icon and both texts, so all of them must be keyed by that same name.
 */
#include "level/boosters/BoosterOpenedPanel.h"

#include "app/Application.h"
#include "core/utils/StringUtils.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "ui/UI.h"
#include "ui/audio/SoundCfg.h"
#include "ui/components/TapHandler.h"
#include "ui/images/ItemIcons.h"
#include "ui/lang/LangText.h"

namespace zelkor {

void BoosterOpenedPanel::Show(std::string name, int count)
{
    // OnShow reads these by position and type, the name at 0 and the count at 1, so both places
    // must change together.
    UI::boosterOpenedPanel.Show(std::move(name), count);
}

void BoosterOpenedPanel::OnCreate()
{
    getBtn->onTap.Add(this, &BoosterOpenedPanel::WhenGet);
}

void BoosterOpenedPanel::OnShow(const PanelData& data)
{
    const auto& item = data.Get<std::string>(0);
    // Sets each one on or off, so the illustration of an earlier booster doesn't stay visible.
    for (Node* illustration : illustrations)
        illustration->SetActive(illustration->Name() == item);

    boosterNameLabel->Set("#booster_name_" + item).Render();
    boosterDescLabel->Set("#booster_tip_" + item).Render();
    countLabel->SetText(StringUtils::ToDelimiterString(data.Get<int>(1)));
    ItemIcons::Show(*boosterImage, item, ItemIcons::Size::Small);
    boosterImage->GetNode().SetScale(1);
}

void BoosterOpenedPanel::WhenGet()
{
    Application::snd().tapBtn.PlayEffect();
    Close();
}

} // namespace zelkor
