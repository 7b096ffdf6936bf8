#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "ui/lists/IListItem.h"

namespace zelkor {

/// Builds one child of its node for each record, anew on every SetData. A row, column or grid on the same node places
/// them. `Item` is the component on the root of `itemTemplate`, and an IListItem of `Record`.
template <class Item, class Record>
class SmallList : public Component {
public:
    virtual void SetData(std::vector<Record> records)
    {
        Clear();
        data = std::move(records);
        if (emptyContainer)
            emptyContainer->SetActive(data.empty());
        for (const Record& record : data)
            AddItem().SetData(record);
    }

    virtual void Clear()
    {
        for (const Handle<Item>& item : std::exchange(items, {})) {
            if (!item)
                continue;
            item->Clear();
            item->GetNode().Destroy();
        }
        if (emptyContainer)
            emptyContainer->SetActive(true);
    }

    Template itemTemplate;
    /// Optional: shown while the list is empty.
    Node* emptyContainer = nullptr;
    /// Optional: the child that the items go before. Without one they follow all other children.
    Node* footer = nullptr;

    std::vector<Handle<Item>> items;
    std::vector<Record> data;

private:
    Item& AddItem()
    {
        Item& item = itemTemplate.Instantiate<Item>(GetNode());
        if (footer)
            item.GetNode().SetSiblingIndex(footer->SiblingIndex());
        items.emplace_back(item);
        return item;
    }
};

} // namespace zelkor
