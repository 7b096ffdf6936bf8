/*
 * Declares a window that keeps a hold on its cover picture from the first showing until it is
 * destroyed.
 */
#pragma once

#include <string>

#include "meta/avatars/HeldPicture.h"
#include "ui/panels/PanelBehaviour.h"

namespace zelkor {

class CountdownTimer;
class Image;
class LangText;

/// Announces the collection that has just started, and offers the next level.
class AvatarsStartPanel : public PanelBehaviour {
public:
    static void Show();

    LangText* header = nullptr;
    LangText* levelLabel = nullptr;
    RawImage* cover = nullptr;
    CountdownTimer* timer = nullptr;
    Image* bg = nullptr;
    TapHandler* continueBtn = nullptr;
    TapHandler* closeBtn = nullptr;

    // Set anew at each showing; the cover's file name and the header's key derive from it.
    std::string collectionName;

private:
    void OnCreate() override;
    void OnShow(const PanelData&) override;
    void OnTapOutside() override { WhenClose(); }
    void OnDestroy() override { coverPicture.Release(); }

    void WhenContinue();
    void WhenTimerComplete() { Close(); }

    // Showing another cover lets go of the one before, so at most one is held.
    HeldPicture coverPicture;
};

} // namespace zelkor
