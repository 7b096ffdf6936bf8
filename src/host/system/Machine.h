#pragma once

#include <optional>

#include "engine/io/Disk.h"
#include "engine/platform/Device.h"

/// What Linux can tell about the machine and the installation without a display.
namespace zelkor::machine {

/// The game's resources: beside the binary in a build tree, under share/ in an install.
std::filesystem::path AssetFolder();

/// Leaves the screen and the graphics memory at zero. The device id is made on first use and kept in the data folder; a
/// kept one that cannot be read is an error rather than replaced.
DeviceFacts ReadFacts(const std::filesystem::path& dataFolder, Disk& disk = Disk::Real());

/// Whether any interface other than loopback is up.
bool IsNetworkReachable();

void FillRandom(std::span<std::uint8_t> bytes);

/// What to hand to the desktop for a link: a web, mail or store address as it is, or the file of a page that ships with
/// the game. Links come from remote configuration too, so anything else gives nothing.
std::optional<std::string> LinkTarget(const std::string& link);

} // namespace zelkor::machine
