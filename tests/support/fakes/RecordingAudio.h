#pragma once

#include <algorithm>
#include <vector>

#include "engine/audio/Audio.h"

namespace zelkor {

/// Makes no sound and remembers the voices. A loop plays until it is stopped; any other voice is over at once.
class RecordingAudio final : public Audio {
public:
    void Play(std::shared_ptr<Voice> voice) override
    {
        voice->isOver = !voice->loop;
        voices.push_back(std::move(voice));
    }

    /// How often clips were started whose path begins so: "Sounds/linesBreaked" counts all its variations.
    int Count(std::string_view clip) const
    {
        return int(std::ranges::count_if(voices, [&](const auto& voice) { return voice->clip.starts_with(clip); }));
    }

    /// The loop that is playing, or null.
    const Voice* Music() const
    {
        const auto found = std::ranges::find_if(voices, [](const auto& voice) { return !voice->isOver; });
        return found == voices.end() ? nullptr : found->get();
    }

    std::vector<std::shared_ptr<Voice>> voices;
};

} // namespace zelkor
