/*
 * Puts the services of a test together and keeps what is logged meanwhile. The constructor listens
 * to the log before it sets the asset root, makes the data folder and opens the preferences, so
 * entries from these steps are kept too. Entries arrive in WhenLogged, which fills the list that
 * HasLogged searches and the errors that TakeErrors removes.
 */
#include "support/TestHost.h"

#include <algorithm>

#include "app/Application.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"
#include "host/system/CurlWeb.h"
#include "host/system/FilePreferences.h"
#include "host/system/Machine.h"

namespace zelkor {

TestHost::TestHost() : TestHost(Options{}) {}

// temporaryFolder is declared before device, so its folder exists when device takes the path.
TestHost::TestHost(const Options& options)
    : device(options.dataFolder.empty() ? temporaryFolder.Path() : std::filesystem::absolute(options.dataFolder)),
      savesToDisk(options.savesToDisk)
{
    Log::AddListener({this, &TestHost::WhenLogged});
    Resources::SetRoot(machine::AssetFolder());
    std::filesystem::create_directories(device.DataFolder());
    ReopenPreferences();
}

TestHost::~TestHost()
{
    // The game built on this host goes with it, while the services that its components use are still here.
    Scene::Clear();
}

void TestHost::UseRealWeb()
{
    realWeb = std::make_unique<CurlWeb>();
}

void TestHost::ReopenPreferences(Disk& disk)
{
    if (savesToDisk)
        preferences = std::make_unique<FilePreferences>(device.DataFolder(), disk, Application::DeletablePreferences());
    else
        preferences = std::make_unique<MemoryPreferences>();
}

std::optional<std::string> TestHost::FlushedString(const std::string& key) const
{
    // A second FilePreferences reads the folder afresh, so values that `preferences` holds
    // unflushed do not show here.
    return FilePreferences(device.DataFolder(), Disk::Real(), Application::DeletablePreferences()).GetString(key);
}

int TestHost::TakeErrors(std::string_view part)
{
    return int(std::erase_if(errors, [&](const std::string& text) { return text.find(part) != std::string::npos; }));
}

bool TestHost::HasLogged(std::string_view part) const
{
    return std::ranges::any_of(log, [&](const LogEntry& entry) { return entry.text.find(part) != std::string::npos; });
}

void TestHost::WhenLogged(const LogEntry& entry)
{
    log.push_back(entry);
    if (entry.type != LogType::Message && entry.type != LogType::Warning)
        errors.push_back(entry.text);
}

} // namespace zelkor
