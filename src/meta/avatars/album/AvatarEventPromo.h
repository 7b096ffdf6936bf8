#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "meta/avatars/HeldPicture.h"

namespace zelkor {

class CountdownTimer;
class Image;
class LangText;
class TapHandler;
struct CalendarActiveRange;

/// Heads the album while the avatar event is in its active phase, and leads to the event's window.
class AvatarEventPromo : public Component {
public:
    void Init();

    RawImage* cover = nullptr;
    LangText* header = nullptr;
    CountdownTimer* timer = nullptr;
    Image* bg = nullptr;
    TapHandler* showBtn = nullptr;

    std::string collectionName;

private:
    void OnCreate() override;
    void OnDestroy() override { coverPicture.Release(); }

    void UpdateView();
    void WhenEventStarted(const CalendarActiveRange&) { UpdateView(); }
    void WhenTap();

    HeldPicture coverPicture;
};

} // namespace zelkor
