#pragma once

#include "engine/scene/Node.h"

namespace zelkor {

/// The content of one tab of the profile window.
class AProfileTab : public Component {
public:
    virtual void Open() { MarkSelected(true); }
    virtual void Close() { MarkSelected(false); }

    /// Optional: marks the tab's button as selected.
    Node* tabActive = nullptr;

private:
    void MarkSelected(bool isSelected) const
    {
        if (tabActive)
            tabActive->SetActive(isSelected);
    }
};

} // namespace zelkor
