/*
 * Makes ids of 16 bytes that start with the time, followed by a count and six random bytes, and
 * writes them as text. Guid builds the bytes, while String and Id25 only change their form. Ids
 * for a given time and for the present are counted apart, so neither disturbs the other's count.
 * Both counts last from call to call until ForgetSequences resets them.
 */
#include "core/math/Uuid7.h"

#include <algorithm>
#include <set>
#include <span>

#include <fmt/format.h>

#include "engine/platform/Device.h"
#include "engine/time/Clock.h"

namespace zelkor {
namespace {

constexpr std::uint64_t kNsPerSecond = 1'000'000'000;
constexpr int kFractionBits = 24;
constexpr unsigned kLastSequence = 16383;
constexpr unsigned kVersion = 0x7;
constexpr unsigned kVariant = 0b10;

/// Tells apart the ids made within one step of the clock.
class Sequence {
public:
    // Starts from 0 whenever the time differs from the last one, even if it went back. At 16383,
    // the most that 14 bits hold, it stays, and further ids of that step differ only in their
    // random bytes.
    unsigned Next(std::uint64_t time)
    {
        number = time == lastTime ? std::min(number + 1, kLastSequence) : 0;
        lastTime = time;
        return number;
    }

private:
    std::uint64_t lastTime = 0;
    unsigned number = 0;
};

Sequence currentTimeSequence;
Sequence givenTimeSequence;

/// 36 bits of seconds and 24 of fraction.
std::uint64_t FixedPointTime(std::uint64_t ns)
{
    // 1.5 seconds gives 1 << 24 | 8388608, which is 0x1800000. The remainder is below 2^30, so it
    // still fits when shifted by 24 bits.
    return (ns / kNsPerSecond << kFractionBits) | ((ns % kNsPerSecond << kFractionBits) / kNsPerSecond);
}

void WriteBigEndian(std::span<std::uint8_t> bytes, std::uint64_t value)
{
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value >>= 8)
        *byte = static_cast<std::uint8_t>(value);
}

/// Divides the big-endian number in place and returns the remainder.
unsigned Divide(Uuid& number, unsigned divisor)
{
    unsigned remainder = 0;
    for (std::uint8_t& byte : number) {
        // Long division, one byte at a time: for 01 00 by 35, the first byte leaves 1, then 256 /
        // 35 is 7 with 11 over.
        const unsigned part = remainder << 8 | byte;
        byte = static_cast<std::uint8_t>(part / divisor);
        remainder = part % divisor;
    }
    return remainder;
}

} // namespace

std::string FormatUuid(const Uuid& uuid)
{
    std::string text = fmt::format("{:02x}", fmt::join(uuid, ""));
    for (const std::size_t position : {8, 13, 18, 23})
        text.insert(position, 1, '-');
    return text;
}

std::int64_t Uuid7::TimeNs()
{
    const auto ticks = static_cast<std::uint64_t>((Clock::UtcNow() - DateTime::UnixEpoch()).count());
    return static_cast<std::int64_t>(ticks * (kNsPerSecond / TimeSpan::period::den));
}

Uuid Uuid7::Guid(std::optional<std::int64_t> asOfNs)
{
    Uuid uuid{};
    if (asOfNs == 0)
        return uuid;

    const std::uint64_t time = FixedPointTime(static_cast<std::uint64_t>(asOfNs ? *asOfNs : TimeNs()));
    const unsigned sequence = (asOfNs ? givenTimeSequence : currentTimeSequence).Next(time);
    const std::span bytes(uuid);
    // 48 bits of the time go before the version and the last 12 after it, so comparing the bytes
    // compares the times first.
    WriteBigEndian(bytes.first(6), time >> 12);
    WriteBigEndian(bytes.subspan(6, 2), kVersion << 12 | (time & 0xFFF));
    WriteBigEndian(bytes.subspan(8, 2), kVariant << 14 | sequence);
    Device::Get().FillRandom(bytes.subspan(10));
    return uuid;
}

std::string Uuid7::String(std::optional<std::int64_t> asOfNs)
{
    return FormatUuid(Guid(asOfNs));
}

std::string Uuid7::Id25(std::optional<std::int64_t> asOfNs)
{
    return Id25(Guid(asOfNs));
}

std::string Uuid7::Id25(Uuid uuid)
{
    constexpr std::string_view kDigits = "0123456789abcdefghijkmnopqrstuvwxyz";
    if (uuid != Uuid{} && (uuid[6] >> 4 != kVersion || uuid[8] >> 6 != kVariant))
        throw Error("Not v7 UUID");

    // 35^25 is just above 2^128, so 25 digits hold any UUID. With a fixed width and digits in
    // ASCII order, the texts sort as the bytes do.
    std::string text(25, '0');
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit)
        *digit = kDigits[Divide(uuid, kDigits.size())];
    return text;
}

void Uuid7::ForgetSequences()
{
    currentTimeSequence = {};
    givenTimeSequence = {};
}

std::string Uuid7::CheckTimingPrecision()
{
    constexpr std::size_t kMostReads = 1000;
    const DateTime start = Clock::UtcNow();
    std::set<std::int64_t> distinct;
    std::size_t reads = 0;
    TimeSpan elapsed{};
    for (; reads < kMostReads && elapsed < 500ms; ++reads) {
        distinct.insert(TimeNs());
        elapsed = Clock::UtcNow() - start;
    }

    const double ns = TotalSeconds(elapsed) * kNsPerSecond;
    // 1000 reads in 10 ms with 250 distinct times give 40000 ns per value, against 10000 ns per
    // read.
    const double nsPerValue = ns / static_cast<double>(distinct.size());
    if (distinct.size() == reads) {
        return fmt::format("Precision is {:.0f}ns with no repeats in {} loops taking {}ms", nsPerValue,
                           fmt::group_digits(reads), elapsed / 1ms);
    }
    return fmt::format("Precision is {:.0f}ns rather than {:.0f}ns ({} unique timestamps from {} loops taking {}ms)",
                       nsPerValue, ns / static_cast<double>(reads), fmt::group_digits(distinct.size()),
                       fmt::group_digits(reads), elapsed / 1ms);
}

} // namespace zelkor
