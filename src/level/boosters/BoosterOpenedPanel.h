#pragma once

#include <string>
#include <vector>

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class Image;
class Label;
class LangText;

/// Presents a booster that has been unlocked. The stock that it names was already granted by the booster's event.
class BoosterOpenedPanel : public PanelBehaviour {
public:
    static void Show(std::string name, int count);

    LangText* boosterNameLabel = nullptr;
    LangText* boosterDescLabel = nullptr;
    Label* countLabel = nullptr;
    Image* boosterImage = nullptr;
    /// Each is named after its booster's item.
    std::vector<Node*> illustrations;
    TapHandler* getBtn = nullptr;

private:
    void OnCreate() override;
    void OnShow(const PanelData& data) override;

    void WhenGet();
};

} // namespace zelkor
