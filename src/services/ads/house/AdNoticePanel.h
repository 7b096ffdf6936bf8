#pragma once

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class LangText;

/// The consent dialog and the debugging screen of the house advertisements: a text to read and close. Shown with a
/// text, it puts that in the place of its template's.
class AdNoticePanel : public PanelBehaviour {
public:
    TapHandler* okBtn = nullptr;
    LangText* textLabel = nullptr;

private:
    void OnCreate() override;
    void OnShow(const PanelData& data) override;

    void WhenOk();
};

} // namespace zelkor
