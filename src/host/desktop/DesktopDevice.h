/*
 * Gives the engine one Device for the desktop, which passes the network and random bytes on to the
 * machine helpers and keeps the folder and the facts itself.
 */
#pragma once

#include "host/desktop/Window.h"
#include "host/system/Machine.h"

namespace zelkor {

/// A Linux machine with a desktop.
class DesktopDevice final : public Device {
public:
    DesktopDevice(std::filesystem::path dataFolder, const Window& window);

    const DeviceFacts& Facts() const override { return facts; }
    const std::filesystem::path& DataFolder() const override { return dataFolder; }
    bool IsNetworkReachable() const override { return machine::IsNetworkReachable(); }
    void FillRandom(std::span<std::uint8_t> bytes) override { machine::FillRandom(bytes); }

    void OpenUrl(const std::string& url) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void Quit() override;

private:
    // Must stay declared before facts, whose initialiser reads it.
    std::filesystem::path dataFolder;
    // Filled in the constructor, including the screen's size.
    DeviceFacts facts;
};

} // namespace zelkor
