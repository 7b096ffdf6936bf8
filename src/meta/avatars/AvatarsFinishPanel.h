#pragma once

#include <string>

#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class CollectionAvatar;
class Image;
class LangText;

/// Celebrates a complete collection, and offers its main avatar as the player's own.
class AvatarsFinishPanel : public PanelBehaviour {
public:
    static void Show();

    Image* bg = nullptr;
    TapHandler* selectBtn = nullptr;
    TapHandler* closeBtn = nullptr;
    CollectionAvatar* avatar = nullptr;
    LangText* collectionLabel = nullptr;

    std::string collectionName;

private:
    void OnCreate() override;
    void OnShow(const PanelData&) override;
    void OnTapOutside() override { WhenClose(); }

    void WhenSelect();
};

} // namespace zelkor
