#pragma once

#include <vector>

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class Label;
class LangText;

/// The piggy bank's window: how much it holds, and the way to break it once that is enough.
class PiggyPanel : public PanelBehaviour {
public:
    static constexpr const char* PackId = "piggy";

    static void Show();

    LangText* desc = nullptr;
    LangText* tip = nullptr;
    Label* bucksLabel = nullptr;
    LangText* buyLabel = nullptr;
    TapHandler* closeBtn = nullptr;
    TapHandler* buyBtn = nullptr;
    /// Stands in for `buyBtn` while there is too little to take, and says how much it needs.
    Node* disabled = nullptr;
    LangText* thresholdLabel = nullptr;
    Node* eyesClosed = nullptr;
    Node* eyesOpened = nullptr;
    Node* bucksFull = nullptr;
    Node* bgFull = nullptr;
    /// What is seen inside, from the bottom up. A full piggy bank shows them all.
    std::vector<Node*> notes;

private:
    void OnCreate() override;
    void OnShow(const PanelData&) override;
    void OnTapOutside() override { WhenClose(); }

    void UpdateView();
    void ShowNotes(int bucks);
    void WhenBought(int) { UpdateView(); }
    void WhenBuy();
};

} // namespace zelkor
