/*
 * Gives the game fixed facts about its device and keeps its requests in public fields for a test
 * to read. Setting a field takes effect at the game's next call, since the getters read the fields
 * directly. Nothing reaches the real system: an opened URL is added to a list, the clipboard is a
 * string and quitting sets a flag.
 */
#pragma once

#include <vector>

#include "engine/platform/Device.h"

namespace zelkor {

/// A device whose facts a test sets, and which only notes what the game asks of it. Its random bytes repeat by seed.
class FakeDevice final : public Device {
public:
    explicit FakeDevice(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

    const DeviceFacts& Facts() const override { return facts; }
    const std::filesystem::path& DataFolder() const override { return dataFolder; }
    bool IsNetworkReachable() const override { return isNetworkReachable; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void Quit() override { hasQuit = true; }

    void FillRandom(std::span<std::uint8_t> bytes) override
    {
        for (std::uint8_t& byte : bytes) {
            // A linear congruential step that wraps at 64 bits. From seed 1 it gives
            // 7806831264735756412, whose top byte is 108. The top byte is used because the low
            // bits of such a generator repeat after short periods.
            seed = seed * 6364136223846793005u + 1442695040888963407u;
            byte = std::uint8_t(seed >> 56);
        }
    }

    DeviceFacts facts{
        .appVersion = "1.0.0",
        .platform = "linux",
        .operatingSystem = "Test OS 12",
        .osRelease = "6.1.0",
        .model = "Test Model",
        .deviceId = "0123456789abcdef0123456789abcdef",
        .language = "en",
        .cpuCount = 4,
        .cpuMegahertz = 2400,
        .memoryMegabytes = 8192,
        .graphicsMegabytes = 1024,
        .screenWidth = 1080,
        .screenHeight = 1920,
    };
    bool isNetworkReachable = true;
    std::uint64_t seed = 1;
    std::vector<std::string> openedUrls;
    std::string clipboard;
    bool hasQuit = false;

private:
    std::filesystem::path dataFolder;
};

} // namespace zelkor
