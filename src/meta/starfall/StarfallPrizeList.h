#pragma once

#include "scheme/config/features/StarfallData.h"
#include "ui/lists/SmallList.h"

namespace zelkor {

class AlphaGroup;
class Image;
class Label;

struct StarFallPrizeItemData {
    StarfallPrizeData data;
    /// In the prize pool.
    int index = 0;
    bool isTook = false;
    /// The track has been shown filled up to it.
    bool isOpened = false;
};

/// One prize on the starfall's track.
class StarfallPrizeItem : public Component, public IListItem<StarFallPrizeItemData> {
public:
    void SetData(const StarFallPrizeItemData& record) override;
    /// Unlocks it and marks it as taken.
    void PlayReceived();

    Label* starsLabel = nullptr;
    Image* prizeIcon = nullptr;
    Label* prizeLabel = nullptr;
    Image* locker = nullptr;
    Node* completed = nullptr;
    Image* bg = nullptr;
    /// Optional, and together: the prize, and the word that takes its place once it is taken.
    AlphaGroup* goalsGroup = nullptr;
    Label* doneLabel = nullptr;

    int index = 0;
};

/// The prizes of the track from the top down. The first, which is the grand prize, has an item of its own.
class StarfallPrizeList : public SmallList<StarfallPrizeItem, StarFallPrizeItemData> {
public:
    void SetData(std::vector<StarFallPrizeItemData> records) override;
    /// By the prize's index in the pool.
    StarfallPrizeItem& GetItem(int index) const;

    StarfallPrizeItem* bigItem = nullptr;
};

} // namespace zelkor
