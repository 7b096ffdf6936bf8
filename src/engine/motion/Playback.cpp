/*
 * Turns a time into what a tween shows at that moment. Seek finds the loop and the share of it,
 * ShowLoop eases that, and Show runs a step or seeks a sequence's parts. A handler may kill the
 * tween or seek it anew, so Seek asks Goes before each further step.
 */
#include "engine/motion/Playback.h"

#include <limits>

#include "engine/base/Error.h"

namespace zelkor {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

} // namespace

float Playback::TotalTime() const
{
    return loops < 0 ? kEndless : delay + length * float(loops);
}

void Playback::Seek(float time)
{
    const bool wasAtEnd = std::exchange(isAtEnd, time >= TotalTime());
    if (!IsActive() || (wasAtEnd && isAtEnd) || (!isStarted && time < delay))
        return;

    const unsigned seek = ++latestSeek;
    if (!std::exchange(isStarted, true))
        Guarded(onStart);

    // With a delay of 1, a length of 2 and 3 loops, time 4 gives 1.5: loop 1, half done. The end
    // gives 3 and loop 2, hence a share of exactly 1.
    const float loopsDone = isAtEnd ? float(loops) : length > 0 ? std::max(time - delay, 0.0f) / length : 0;
    const int currentLoop = isAtEnd ? loops - 1 : int(loopsDone);
    if (Goes(seek) && currentLoop > loop) {
        // Ends the old loop first, so that a frame that jumps past its end still reaches a
        // sequence's last parts.
        ShowLoop(1);
        if (Goes(seek) && loopType == LoopType::Restart)
            RestartLoop();
    }
    if (Goes(seek)) {
        loop = currentLoop;
        ShowLoop(loopsDone - float(currentLoop));
    }
    if (Goes(seek))
        onUpdate();
    if (Goes(seek) && isAtEnd && !std::exchange(isComplete, true))
        Guarded(onComplete);
}

void Playback::ShowLoop(float progress)
{
    const bool isBackwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    Show(Eased(ease, isBackwards ? 1 - progress : progress));
}

void Playback::Rewind()
{
    isAtEnd = false;
    isComplete = false;
    loop = 0;
    RestartLoop();
}

void SequencePlayback::Insert(float time, std::shared_ptr<Playback> part)
{
    if (part->loops < 0)
        throw Error("An endless tween cannot be part of a sequence");
    part->isInSequence = true;
    length = std::max(length, time + part->TotalTime());
    // Parts with equal times stay in the order of their insertion.
    entries.insert(std::ranges::upper_bound(entries, time, {}, &Entry::time), {time, std::move(part)});
}

void SequencePlayback::Show(float progress)
{
    const float time = progress * length;
    const bool isBackwards = time < std::exchange(shownTime, time);
    const unsigned seek = latestSeek;
    for (size_t i = 0; i < entries.size() && Goes(seek); ++i) {
        Entry& entry = entries[isBackwards ? entries.size() - 1 - i : i];
        const bool wasReached = std::exchange(entry.isReached, time >= entry.time);
        // A part that was just left behind on the way back gets one more seek, with a time below
        // 0, which shows its start if it had started.
        if (!entry.isReached && !wasReached)
            continue;
        // Compared as Insert added them: the difference may round to just short of the part's end.
        const float total = entry.part->TotalTime();
        entry.part->Seek(time >= entry.time + total ? total : time - entry.time);
    }
}

void SequencePlayback::RestartLoop()
{
    shownTime = 0;
    for (Entry& entry : entries) {
        entry.isReached = false;
        entry.part->Rewind();
    }
}

} // namespace zelkor
