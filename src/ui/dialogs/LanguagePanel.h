#pragma once

#include <string>
#include <vector>

#include "ui/components/TapHandler.h"
#include "ui/lists/SmallList.h"
#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class Label;

/// A language on offer: its code, and its name for itself.
struct LangSelector {
    std::string code;
    std::string text;
};

/// One language's row, which a tap selects.
class LangListItem : public TapHandler, public IListItem<LangSelector> {
public:
    void SetData(const LangSelector& selector) override;

    Label* label = nullptr;
    Node* checkMark = nullptr;
    LangSelector data;

private:
    void OnCreate() override;
    void WhenTap();
};

class LangList : public SmallList<LangListItem, LangSelector> {
public:
    /// The language whose row has the check mark.
    static inline std::string selectedCode;
};

/// The list of languages. The choice takes effect when it is confirmed.
class LanguagePanel : public PanelBehaviour {
public:
    void SelectLanguage(const LangSelector& selector);

    TapHandler* okBtn = nullptr;
    std::vector<LangSelector> langs;
    LangList* list = nullptr;

private:
    void OnCreate() override;
    void OnShow(const PanelData&) override;

    void WhenOk();
    void LoadLonglish() const;
};

} // namespace zelkor
