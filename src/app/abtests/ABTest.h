#pragma once

#include <string>

#include "core/math/WeightList.h"

namespace zelkor {

/// An experiment that puts the player into one of several groups for as long as it runs. AB decides when that is.
class ABTest {
public:
    virtual ~ABTest() = default;

    virtual std::string GetId() const = 0;
    virtual bool StartRequirements() const = 0;
    virtual bool StopRequirements() const = 0;

    /// Once per player, after the group was drawn.
    virtual void Start() = 0;
    /// At every launch while the test runs: applies the group.
    virtual void Activate() = 0;
    virtual void Stop() = 0;

    virtual WeightList<int> GetGroups() const = 0;

    bool isActive = false;
    /// It has ended for good for this player.
    bool isCompleted = false;
    int abGroup = 0;
};

} // namespace zelkor
