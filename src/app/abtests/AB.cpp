/*
 * Settles the state of each registered test at launch, then applies those that run. Init first
 * resumes or stops the tests stored as running, then considers the rest for a start, and activates
 * last. Tests must be embedded before Init, which looks only at registered ones. The pointers
 * handed out belong to embedTests and are dead after Clear.
 */
#include "app/abtests/AB.h"

#include <algorithm>

namespace zelkor {
namespace {

bool Names(const std::vector<std::string>& ids, const ABTest& test)
{
    return std::ranges::count(ids, test.GetId()) > 0;
}

void ResumeOrStop(ABTest& test, int group, bool isForceStopped)
{
    // Set before the question, since the test's own StopRequirements and Stop may read them.
    test.isActive = true;
    test.abGroup = group;
    if (!test.StopRequirements() && !isForceStopped)
        return;
    test.isActive = false;
    test.isCompleted = true;
    test.Stop();
}

void StartIfDue(ABTest& test)
{
    if (!test.StartRequirements())
        return;
    test.isActive = true;
    test.abGroup = test.GetGroups().GetRandomElement();
    test.Start();
}

} // namespace

void AB::EmbedTest(std::unique_ptr<ABTest> test)
{
    embedTests.push_back(std::move(test));
}

void AB::Init(const TextMap<int>& activeIds, const std::vector<std::string>& completedIds,
              const std::vector<std::string>& forceStopped)
{
    for (const auto& [id, group] : activeIds) {
        if (ABTest* test = GetTest(id))
            ResumeOrStop(*test, group, Names(forceStopped, *test));
    }

    for (const auto& test : embedTests) {
        // Passes over what the first loop settled, so a test just stopped cannot start again in
        // the same launch.
        if (test->isActive || test->isCompleted)
            continue;
        if (Names(completedIds, *test))
            test->isCompleted = true;
        else
            StartIfDue(*test);
    }

    // Swapped documents are not stored, so every launch swaps them again.
    for (ABTest* test : GetActiveTests())
        test->Activate();
}

ABTest* AB::GetTest(std::string_view id)
{
    const auto found = std::ranges::find(embedTests, id, &ABTest::GetId);
    return found == embedTests.end() ? nullptr : found->get();
}

std::vector<ABTest*> AB::TestsWith(bool ABTest::*state)
{
    std::vector<ABTest*> tests;
    for (const auto& test : embedTests) {
        if (*test.*state)
            tests.push_back(test.get());
    }
    return tests;
}

} // namespace zelkor
