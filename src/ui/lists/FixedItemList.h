#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/lists/IListItem.h"

namespace zelkor {

/// Hands records to the views that its template made. Views left over stay cleared, and records left over unseen.
template <class Item, class Record>
class FixedItemList : public Component {
public:
    virtual void SetData(std::vector<Record> records)
    {
        Clear();
        data = std::move(records);
        for (size_t i = 0; i < items.size() && i < data.size(); ++i)
            items[i]->SetData(data[i]);
    }

    virtual void Clear()
    {
        for (Item* item : items)
            item->Clear();
    }

    std::vector<Item*> items;
    std::vector<Record> data;
};

} // namespace zelkor
