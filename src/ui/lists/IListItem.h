#pragma once

namespace zelkor {

/// The view of one record in a SmallList or a FixedItemList.
template <class Record>
class IListItem {
public:
    virtual ~IListItem() = default;

    virtual void SetData(const Record& record) = 0;
    /// Lets go of whatever it holds for its record.
    virtual void Clear() {}
};

} // namespace zelkor
