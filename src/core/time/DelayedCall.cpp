#include "core/time/DelayedCall.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "engine/time/Clock.h"

namespace zelkor {
namespace {

struct Entry {
    Handler<> handler;
    DateTime stamp;
    bool onlyOnce = false;
    TimeSpan interval{};
    /// A cancelled entry keeps its place until the next pass, in case it is scheduled again.
    bool isDestroyed = false;
};

constexpr std::int64_t kScanNextPass = 0;

std::recursive_mutex callsLock;
std::vector<Entry> calls;
/// The earliest due time known, in ticks. It lets a frame with nothing due skip the scan, and the lock.
std::atomic<std::int64_t> nearestCheck = kScanNextPass;
/// In ticks.
std::atomic<std::int64_t> lastReading = 0;

/// Under the lock. A clock that was put back takes the due times with it. Otherwise the game would stand still until
/// it had caught up.
DateTime ReadClock()
{
    const DateTime now = Clock::UtcNow();
    const DateTime before{lastReading.exchange(now.ticks), now.kind};
    if (now < before) {
        for (Entry& entry : calls)
            entry.stamp = entry.stamp.AddClamped(now - before);
        nearestCheck = now.ticks;
    }
    return now;
}

/// Nothing is due, and the clock has not been put back. Another thread that reads the clock meanwhile sends the pass
/// down the long way.
bool IsIdle()
{
    const std::int64_t now = Clock::UtcNow().ticks;
    std::int64_t before = lastReading;
    return nearestCheck > now && now >= before && lastReading.compare_exchange_strong(before, now);
}

Entry* Find(const Handler<>& handler)
{
    const auto found = std::ranges::find(calls, handler, &Entry::handler);
    return found == calls.end() ? nullptr : &*found;
}

void CheckNoLaterThan(DateTime stamp)
{
    const std::int64_t nearest = nearestCheck;
    if (nearest == kScanNextPass || nearest > stamp.ticks)
        nearestCheck = stamp.ticks;
}

void Schedule(const Handler<>& handler, TimeSpan interval, bool onlyOnce)
{
    const std::scoped_lock lock(callsLock);
    const Entry entry{handler, ReadClock() + interval, onlyOnce, interval};
    if (Entry* known = Find(handler))
        *known = entry;
    else
        calls.push_back(entry);
    CheckNoLaterThan(entry.stamp);
}

/// Drops the entries that are spent and gives the repeating ones their next time.
std::vector<Handler<>> TakeDue(DateTime now)
{
    std::vector<Handler<>> due;
    for (Entry& entry : std::exchange(calls, {})) {
        if (entry.isDestroyed || !entry.handler)
            continue;

        CheckNoLaterThan(entry.stamp);
        if (entry.stamp <= now) {
            due.push_back(entry.handler);
            if (entry.onlyOnce)
                continue;
            entry.stamp = now + entry.interval;
        }
        calls.push_back(std::move(entry));
    }
    return due;
}

} // namespace

void DelayedCall::Once(const Handler<>& handler, TimeSpan delay)
{
    Schedule(handler, delay, true);
}

void DelayedCall::Every(const Handler<>& handler, TimeSpan interval)
{
    Schedule(handler, interval, false);
}

bool DelayedCall::Remove(const Handler<>& handler)
{
    const std::scoped_lock lock(callsLock);
    Entry* entry = Find(handler);
    if (entry)
        entry->isDestroyed = true;
    return entry != nullptr;
}

void DelayedCall::Tick()
{
    if (IsIdle())
        return;

    const std::scoped_lock lock(callsLock);
    const DateTime now = ReadClock();
    if (nearestCheck > now.ticks)
        return;

    nearestCheck = kScanNextPass;
    for (const auto& handler : TakeDue(now))
        handler();
}

void DelayedCall::RemoveAll()
{
    const std::scoped_lock lock(callsLock);
    calls.clear();
    nearestCheck = kScanNextPass;
    lastReading = 0;
}

} // namespace zelkor
