#pragma once

#include <string>

#include "ui/components/TapHandler.h"
#include "ui/lists/SmallList.h"

namespace zelkor {

class CollectionAvatar;
class ProgressBar;

/// An avatar with the parts that it has gathered. Once it is open, a tap makes it the player's own.
class AvatarPartsListItem : public TapHandler, public IListItem<std::string> {
public:
    void SetData(const std::string& id) override;
    void Clear() override;

    /// Takes the count from the profile.
    void UpdateView();
    void Render();
    /// Shows that many parts more, and says whether they open the avatar. The profile has them already.
    bool Add(int parts);

    CollectionAvatar* avatar = nullptr;
    ProgressBar* progressBar = nullptr;
    Node* selectBtn = nullptr;
    Node* selected = nullptr;

    std::string avatarName;
    int count = 0;

private:
    void OnCreate() override;

    void WhenTap();
};

class AvatarPartsList : public SmallList<AvatarPartsListItem, std::string> {
public:
    /// The first row of that avatar, or null.
    AvatarPartsListItem* Find(std::string_view avatar) const;
    /// Has the bar show the parts of all rows, out of all that they need.
    void ShowTotalOn(ProgressBar& bar) const;
};

} // namespace zelkor
