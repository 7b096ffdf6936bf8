#pragma once

#include <string>
#include <vector>

#include "ui/components/TapHandler.h"

namespace zelkor {

class CollectionAvatar;

/// A collection's thirteenth avatar in the album. Once the collection is finished, a tap makes it the player's own.
class MainAvatar : public TapHandler {
public:
    void SetData(const std::string& collection);
    std::string avatarName() const;

    CollectionAvatar* avatar = nullptr;
    Node* selectBtn = nullptr;
    Node* selected = nullptr;
    std::vector<Node*> hideWhenCollected;

    std::string collectionName;

private:
    void OnCreate() override;

    void UpdateView();
    void WhenSelect();
};

} // namespace zelkor
