#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/base/Service.h"

namespace zelkor {

struct DeviceFacts {
    std::string appVersion;
    /// The kind of system, as the servers know it: "linux".
    std::string platform;
    std::string operatingSystem;
    std::string osRelease;
    std::string model;
    /// Random, and the same for as long as the data folder lasts.
    std::string deviceId;
    /// Empty where the system has none.
    std::string advertisingId;
    /// The two letters of ISO 639-1, in lower case.
    std::string language;
    int cpuCount = 0;
    int cpuMegahertz = 0;
    int memoryMegabytes = 0;
    int graphicsMegabytes = 0;
    int screenWidth = 0;
    int screenHeight = 0;
};

/// The machine that the game runs on, and the few things that the game asks of its system.
class Device : public Service<Device> {
public:
    virtual const DeviceFacts& Facts() const = 0;

    /// Where saves and caches live. It exists and can be written.
    virtual const std::filesystem::path& DataFolder() const = 0;

    virtual bool IsNetworkReachable() const = 0;
    virtual void FillRandom(std::span<std::uint8_t> bytes) = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    /// Ends the process after this frame, as closing the window does.
    virtual void Quit() = 0;
};

} // namespace zelkor
