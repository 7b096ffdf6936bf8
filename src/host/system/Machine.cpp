/*
 * Gathers facts about the Linux machine and the installation from system files, environment
 * variables and C library calls. Facts that cannot be found fall back to a substitute, as the
 * kernel's name does for the system's, whereas missing assets are an error. The device id ties the
 * parts together: it comes from FillRandom, is written into the data folder and is read back on
 * later runs. LinkTarget stands apart and decides which links may leave the game.
 */
#include "host/system/Machine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/Web.h"

namespace zelkor::machine {
namespace {

// Written as two hexadecimal digits a byte, so the file holds 32 characters.
constexpr size_t kDeviceIdBytes = 16;

/// The rest of the first line that begins with the key, without the punctuation around it.
std::string ReadField(const char* path, std::string_view key = {})
{
    constexpr const char* kPunctuation = " \t:=\"";
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(key))
            continue;
        // The search starts behind the key, so key and punctuation go together: PRETTY_NAME="Some
        // Linux" leaves Some Linux. With nothing but punctuation left, both searches find nothing
        // and the result is empty.
        line.erase(0, line.find_first_not_of(kPunctuation, key.size()));
        return line.erase(line.find_last_not_of(kPunctuation) + 1);
    }
    // A file that cannot be opened yields no lines and ends here too, so callers test for an empty
    // text.
    return {};
}

std::string Language()
{
    // The first variable that is set decides, even if it names no two-letter language:
    // "de_DE.UTF-8" gives "de", while "C.UTF-8" is cut to "C" and gives "en".
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || locale[0] == '\0')
            continue;
        const std::string language(locale, std::strcspn(locale, "_-.@:"));
        return language.size() == 2 ? language : "en";
    }
    return "en";
}

std::string DeviceId(const std::filesystem::path& file, Disk& disk)
{
    const auto isDigit = [](unsigned char letter) { return std::isxdigit(letter); };
    // A kept id must be exactly 32 hexadecimal digits. Any other content, even the same id with a
    // line break after it, is replaced by a new id.
    if (auto kept = files::ReadIfPresent(file);
        kept && kept->size() == 2 * kDeviceIdBytes && std::ranges::all_of(*kept, isDigit))
        return *kept;

    std::array<std::uint8_t, kDeviceIdBytes> bytes{};
    FillRandom(bytes);
    std::string id;
    for (const std::uint8_t byte : bytes)
        id += fmt::format("{:02x}", byte);
    try {
        files::Replace(file, id, disk);
    } catch (const std::exception& error) {
        Log::Warning("The device id lasts for this run only: {}", error.what());
    }
    return id;
}

} // namespace

std::filesystem::path AssetFolder()
{
    // The link leads to the running binary, so the result does not depend on the working
    // directory.
    const auto binaries = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const auto& folder : {binaries / "assets", binaries / ZELKOR_INSTALLED_ASSETS}) {
        if (std::filesystem::is_directory(folder))
            return folder.lexically_normal();
    }
    throw Error("The game's assets are missing: they belong in {}", (binaries / "assets").c_str());
}

DeviceFacts ReadFacts(const std::filesystem::path& dataFolder, Disk& disk)
{
    utsname kernel{};
    uname(&kernel);
    const std::string system = ReadField("/etc/os-release", "PRETTY_NAME");
    const std::string model = ReadField("/sys/class/dmi/id/product_name");
    // The megahertz lose their fraction, and are 0 where the field is missing. The memory is
    // multiplied in 64 bits, since the byte count outgrows an int: 4194304 pages of 4096 bytes,
    // shifted by 20, give 16384.
    return {
        .appVersion = ZELKOR_VERSION,
        .platform = "linux",
        .operatingSystem = system.empty() ? kernel.sysname : system,
        .osRelease = kernel.release,
        .model = model.empty() ? kernel.machine : model,
        .deviceId = DeviceId(dataFolder / "device-id", disk),
        .language = Language(),
        .cpuCount = int(std::thread::hardware_concurrency()),
        .cpuMegahertz = std::atoi(ReadField("/proc/cpuinfo", "cpu MHz").c_str()),
        .memoryMegabytes = int((std::int64_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE)) >> 20),
    };
}

bool IsNetworkReachable()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;

    bool isAnyUp = false;
    // Loopback is in the mask but not in the expected value, so an interface counts when it is up
    // and running and its loopback flag is clear.
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        isAnyUp |= (each->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    freeifaddrs(interfaces);
    return isAnyUp;
}

void FillRandom(std::span<std::uint8_t> bytes)
{
    std::random_device source;
    std::ranges::generate(bytes, [&] { return std::uint8_t(source()); });
}

std::optional<std::string> LinkTarget(const std::string& link)
{
    if (IsHttpUrl(link) || link.starts_with("mailto:") || link.starts_with("market://"))
        return link;
    // The tests run from left to right, so a link is located only after StaysInside has accepted
    // it.
    if (!link.ends_with(".html") || !files::StaysInside(link) || !std::filesystem::exists(Resources::Locate(link)))
        return std::nullopt;

    std::string url = "file://";
    for (const auto& name : std::filesystem::absolute(Resources::Locate(link)).relative_path())
        url += "/" + EscapeUrl(name.native());
    return url;
}

} // namespace zelkor::machine
