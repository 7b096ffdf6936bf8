#pragma once

#include "engine/time/TimeSpan.h"
#include "ui/components/TapHandler.h"

namespace zelkor {

/// Tells a tap from a press that is held. One press gives at most one of the two signals, and none once it has become
/// a drag. It pays no heed to `disabled`.
class LongTapHandler : public TapHandler, public DragListener {
public:
    void SetLongTapDuration(TimeSpan duration) { longTapDuration = duration; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;

    Signal<> onLongTap;

protected:
    bool preventTap = false;

private:
    void WhenLongTap();

    TimeSpan longTapDuration = std::chrono::seconds(1);
};

} // namespace zelkor
