#pragma once

#include <string>

#include "meta/avatars/album/FoldingAvatars.h"
#include "ui/lists/SmallList.h"

namespace zelkor {

class Image;
class LangText;
class MainAvatar;
class ProgressBar;

/// The album's block of one collection: its main avatar, its progress and its twelve avatars.
class AvatarCollectionItem : public FoldingAvatars, public IListItem<std::string> {
public:
    AvatarCollectionItem() : FoldingAvatars(false) {}

    void SetData(const std::string& collection) override;
    void Clear() override;

    /// For a template with a control that only unfolds.
    void WhenOpen();

    LangText* header = nullptr;
    MainAvatar* mainAvatar = nullptr;
    Image* background = nullptr;
    ProgressBar* progressBar = nullptr;

    std::string collectionName;
};

using AvatarCollectionList = SmallList<AvatarCollectionItem, std::string>;

} // namespace zelkor
