#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/input/Listeners.h"

namespace zelkor {

class Image;
class Label;

/// One pop-up of the log. A tap copies it to the clipboard, with the lines that led up to it, and closes it.
class DebugLoggerItem : public Component, public PressListener {
public:
    void Show(LogType type, const std::string& text, const std::string& trace);

    static Color GetColor(LogType type);

    void OnPointerClick(const PointerEvent&) override;

    Label* label = nullptr;
    Image* bg = nullptr;

private:
    std::string stackTrace;
    /// The buffer as it was when this was shown.
    std::string log;
};

} // namespace zelkor
