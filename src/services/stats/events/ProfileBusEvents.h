#pragma once

#include <string>

#include "core/stats/Stats.h"

/// What the player's profile and the A/B tests send on the Stats bus.
namespace zelkor {

/// The classic record was beaten, and the profile has counted that.
class RecordHitedEvent final : public StatEvent {
public:
    std::string_view GetName() const override { return "recordHited"; }
};

class AchievementStarEvent final : public StatEvent {
public:
    AchievementStarEvent() = default;
    AchievementStarEvent(std::string achievement, int stars) : achievement(std::move(achievement)), stars(stars) {}

    std::string_view GetName() const override { return "achievementStar"; }

    std::string achievement;
    /// The step that was reached, from 1.
    int stars = 0;
};

class TestStartedEvent final : public StatEvent {
public:
    TestStartedEvent() = default;
    TestStartedEvent(std::string id, int abGroup) : id(std::move(id)), abGroup(abGroup) {}

    std::string_view GetName() const override { return "ab_test_started"; }

    std::string id;
    int abGroup = 0;
};

class TestStoppedEvent final : public StatEvent {
public:
    TestStoppedEvent() = default;
    TestStoppedEvent(std::string id, int abGroup) : id(std::move(id)), abGroup(abGroup) {}

    std::string_view GetName() const override { return "ab_test_stopped"; }

    std::string id;
    int abGroup = 0;
};

/// Something was bought for bucks.
class BuyVirtualEvent final : public StatEvent {
public:
    BuyVirtualEvent() = default;
    BuyVirtualEvent(std::string id, std::string type, int count, int price)
        : id(std::move(id)), type(std::move(type)), count(count), price(price)
    {
    }

    std::string_view GetName() const override { return "buy_virtual"; }

    std::string id;
    std::string type;
    int count = 0;
    int price = 0;
};

/// The player was given items.
class AccureItemsEvent final : public StatEvent {
public:
    AccureItemsEvent() = default;
    AccureItemsEvent(std::string id, int count, std::string source, std::string accuralType)
        : id(std::move(id)), count(count), source(std::move(source)), accuralType(std::move(accuralType))
    {
    }

    std::string_view GetName() const override { return "accure_items"; }

    static constexpr char Earned[] = "earned";
    static constexpr char Bought[] = "bought";

    std::string id;
    int count = 0;
    std::string source;
    /// Earned or Bought.
    std::string accuralType;
};

} // namespace zelkor
