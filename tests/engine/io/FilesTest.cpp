#include "engine/io/Files.h"

#include <gmock/gmock.h>

#include "support/TemporaryFolder.h"

namespace zelkor {
namespace {

// The kernel tells the size of such a file as nothing, and only reading finds its end, as with one that grows.
TEST(FilesTest, AFileIsReadToItsEndWhateverSizeItToldBefore)
{
    EXPECT_THAT(files::Read("/proc/self/status").value(), testing::HasSubstr("Name:"));
}

TEST(FilesTest, AReplaceThatCannotTakeTheNameSaysWhyAndLeavesNoDraft)
{
    const TemporaryFolder folder;
    const auto file = folder.Path() / "kept";
    std::filesystem::create_directories(file / "inside");

    EXPECT_THROW(files::Replace(file, "new"), DiskError);
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(folder.Path()), {}),
                testing::ElementsAre(testing::Property(&std::filesystem::directory_entry::path, file)));
    EXPECT_TRUE(std::filesystem::exists(file / "inside"));
}

} // namespace
} // namespace zelkor
