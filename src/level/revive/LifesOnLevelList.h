#pragma once

#include "engine/scene/Node.h"
#include "ui/lists/FixedItemList.h"

namespace zelkor {

/// One heart of the row: full for a revive that the level has left.
class LifesOnLevelListItem : public Component, public IListItem<bool> {
public:
    void SetData(const bool& isFull) override
    {
        full->SetActive(isFull);
        empty->SetActive(!isFull);
    }

    Node* full = nullptr;
    Node* empty = nullptr;
};

/// The row of hearts with which the goals window tells how many revives a level allows.
class LifesOnLevelList : public FixedItemList<LifesOnLevelListItem, bool> {};

} // namespace zelkor
