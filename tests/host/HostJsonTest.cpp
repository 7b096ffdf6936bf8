/*
 * Puts things that cannot be read as a file where the deployment file should be, and checks that
 * ReadDeployment throws with the path and the reason.
 */
#include "host/system/HostJson.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "support/TemporaryFolder.h"

namespace zelkor {
namespace {

// Root reads any file, so the one that is not ours to read is tried only by others, and by the desktop test.
TEST(HostJsonTest, ADeploymentFileThatCannotBeReadIsRefusedWithTheSystemsReason)
{
    const TemporaryFolder folder;
    const auto& here = folder.Path();
    std::filesystem::create_directory(here / "folder");
    ASSERT_EQ(mkfifo((here / "pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    // The link exists but its target does not, so the reason is the same as for an absent file.
    std::filesystem::create_symlink(here / "nowhere", here / "link");
    files::Replace(here / "secret.json", "{}");
    std::filesystem::permissions(here / "secret.json", {});

    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    // Reading /dev/zero would never reach an end, and a pipe with no writer may block, so both
    // have to be refused for what they are.
    std::vector<Case> cases = {{here / "absent.json", "No such file or directory"},
                               {here / "link", "No such file or directory"},
                               {here / "folder", "Is a directory"},
                               {here / "pipe", "it is not a file"},
                               {"/dev/zero", "it is not a file"}};
    if (geteuid() != 0)
        cases.push_back({here / "secret.json", "Permission denied"});

    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file.c_str());
        Deployment deployment;
        // StrEq compares the whole message, so nothing may be added around the reason.
        EXPECT_THAT([&] { ReadDeployment(file, deployment); },
                    testing::ThrowsMessage<Error>(
                        testing::StrEq(fmt::format("Cannot read the deployment file {}: {}", file.c_str(), reason))));
    }
}

} // namespace
} // namespace zelkor
