/*
 * Checks what the game learns from the machine it runs on: a device id kept in the data folder,
 * the language, the clock's offset and the links it may open. The locale and time zone tests
 * change the environment of the whole process.
 */
#include "host/system/Machine.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "host/system/SystemClock.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

using MachineTest = GameTest;

TEST_F(MachineTest, TheDeviceIdBelongsToTheDataFolder)
{
    const TemporaryFolder other;
    const std::string id = machine::ReadFacts(host.device.DataFolder()).deviceId;
    EXPECT_EQ(machine::ReadFacts(host.device.DataFolder()).deviceId, id);
    EXPECT_NE(machine::ReadFacts(other.Path()).deviceId, id);
}

// Root reads any file, so a folder in its place stands for one that is not ours to read.
TEST_F(MachineTest, ADeviceIdThatCannotBeReadIsAnErrorAndIsNotReplaced)
{
    const auto file = host.device.DataFolder() / "device-id";
    // A new id written over one that merely could not be read would make the device look like
    // another.
    std::filesystem::create_directories(file / "inside");
    EXPECT_THAT([&] { machine::ReadFacts(host.device.DataFolder()); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("device-id: Is a directory")));
    EXPECT_TRUE(std::filesystem::exists(file / "inside"));
}

TEST_F(MachineTest, TheLanguageComesFromTheLocale)
{
    // Where it is set, LANGUAGE can take precedence over LC_ALL for the choice of language.
    unsetenv("LANGUAGE");
    for (const auto& [locale, language] : {std::pair{"ru_RU.UTF-8", "ru"}, {"ja", "ja"}, {"C.UTF-8", "en"}}) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(machine::ReadFacts(host.device.DataFolder()).language, language);
    }
}

TEST_F(MachineTest, TheClockFollowsSummerTime)
{
    // POSIX counts westward, so CET-1 is an hour ahead of UTC. Summer time runs from the last
    // Sunday of March to the last of October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const SystemClock clock;
    EXPECT_EQ(clock.UtcOffset(DateTime::FromCivil({2025, 1, 15})), 1h);
    EXPECT_EQ(clock.UtcOffset(DateTime::FromCivil({2025, 7, 15})), 2h);
}

TEST_F(MachineTest, OnlyAddressesAndTheGamesOwnPagesAreOpened)
{
    const auto folder = host.device.DataFolder();
    files::Replace(folder / "my assets/rules.html", "");
    // Exists, so that "../outside.html" is refused for where it lies and not for being absent.
    files::Replace(folder / "outside.html", "");
    Resources::SetRoot(folder / "my assets");

    EXPECT_EQ(machine::LinkTarget("https://example.com/?a=1&b"), "https://example.com/?a=1&b");
    EXPECT_EQ(machine::LinkTarget("mailto:a@example.com"), "mailto:a@example.com");
    // The space in the folder's name has to come out as %20.
    EXPECT_TRUE(machine::LinkTarget("rules.html").value().ends_with("/my%20assets/rules.html"));
    for (const char* link : {"", "--help", "/bin/sh", "file:///bin/sh", "../outside.html", "absent.html"})
        EXPECT_EQ(machine::LinkTarget(link), std::nullopt) << link;
}

} // namespace
} // namespace zelkor
