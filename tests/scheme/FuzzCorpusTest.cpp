#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "fuzz/JsonProbe.h"
#include "support/fakes/SteppedClock.h"

namespace zelkor {

/// The name of a text that nothing should accept begins with "broken-".
TEST(FuzzCorpus, EveryTextIsReadFaithfullyOrRefused)
{
    SteppedClock clock;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ZELKOR_FUZZ_CORPUS)) {
        const std::string name = entry.path().filename();
        SCOPED_TRACE(name);
        const bool isRefusedByAll = probe::TryText(files::Read(entry.path()).value()) == 0;
        EXPECT_EQ(isRefusedByAll, name.starts_with("broken-"));
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}

} // namespace zelkor
