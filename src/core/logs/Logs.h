#pragma once

#include <deque>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Template.h"

namespace zelkor {

/// The column in which the log's pop-ups stand.
class DebugLoggerContainer : public Component {
public:
    Node* root = nullptr;
};

/// In debug mode, keeps the latest lines of the engine's log, each of them cut to a few thousand letters, and shows a
/// pop-up for each error. The buffer is static; the pop-ups need this component somewhere in the scene.
class Logs : public Component {
public:
    static void Init(bool active, int mostLines);
    static void SetActive(bool active) { isActive = active; }

    static void Log(const LogEntry& entry);

    /// Shows it even while the buffer is inactive: the caller decides.
    static void ShowPopup(const std::string& message, const std::string& stackTrace, LogType type);

    /// Every line with a line break after it, the newest first when inverted.
    static std::string GetLog(bool inverted = false);
    /// Empties the buffer.
    static void Clear() { messages.clear(); }

    /// Also the game's switch for verbose logging.
    static inline bool isActive = false;
    static inline int maxCount = 50;

    /// Of a DebugLoggerItem.
    Template itemTemplate;
    /// Of a DebugLoggerContainer.
    Template containerTemplate;

private:
    void OnCreate() override { instance = this; }

    static inline std::deque<std::string> messages;
    static inline Handle<Logs> instance;

    Handle<DebugLoggerContainer> container;
};

} // namespace zelkor
