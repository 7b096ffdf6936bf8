#pragma once

#include <set>
#include <string>

#include "engine/base/Object.h"
#include "engine/graphics/DrawList.h"
#include "engine/time/TimeSpan.h"

namespace zelkor {

class Panel;
class PanelData;
class TestHost;

/// Looks over the monkey's shoulder: notes the screens that open, and finds what must never be.
class Watch : public Object {
public:
    explicit Watch(TestHost& host);

    /// Call it between deeds. A fault is an error that describes it.
    void Check();

    /// By name.
    const std::set<std::string>& ScreensReached() const { return screensReached; }

private:
    void WhenShown(const Panel& panel, const PanelData& data);
    void CheckLog();
    void CheckPicture();
    void CheckLevel(TimeSpan elapsed);
    void CheckProgress();

    TestHost& host;
    DrawList drawList;
    std::set<std::string> screensReached;

    /// All in the scene's time.
    TimeSpan lastCheck{};
    TimeSpan lastScreenSeen{};
    TimeSpan lastProgress{};
    /// How long the level has been on top since it last offered a move.
    TimeSpan unplayableFor{};
    int movesSeen = 0;
    int checks = 0;
};

} // namespace zelkor
