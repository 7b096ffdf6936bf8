#pragma once

#include "app/abtests/GameTest.h"
#include "scheme/config/DynamicTestsData.h"

namespace zelkor::abtests {

/// A test that the "abdynamic" document describes. Each of its groups gets its own variant of one document.
class DynamicCfgTest final : public GameTest {
public:
    /// The highest `minVersion` that this program can run.
    static constexpr int version = 1;

    explicit DynamicCfgTest(DynamicTestData data) : data(std::move(data)) {}

    std::string GetId() const override { return data.id.OrEmpty(); }
    bool StartRequirements() const override;
    bool StopRequirements() const override;
    void Activate() override;
    WeightList<int> GetGroups() const override;

private:
    bool AllowsStart(const TestRequirementData& requirement) const;
    bool AllowsStop(const TestRequirementData& requirement) const;

    DynamicTestData data;
};

} // namespace zelkor::abtests
