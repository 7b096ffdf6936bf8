/*
 * Opens the audio device and lets its callback pull samples from the mixer on SDL's audio thread.
 * If opening fails, the device stays 0, a silent Audio is made, and the later calls do nothing.
 */
#include "host/desktop/Speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace zelkor {
namespace {

/// 23 ms.
constexpr Uint16 kFramesPerBuffer = 1024;

/// The system's sound libraries print a page of their own about each device that they do not find.
class MutedErrorStream {
public:
    MutedErrorStream()
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~MutedErrorStream()
    {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    // Initialised before the constructor's body runs, so it duplicates the real error stream
    // before that is redirected.
    const int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

void Fill(void* mixer, Uint8* bytes, int count)
{
    // SDL counts bytes and the mixer takes floats: 8192 bytes are 2048 samples over all channels.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

SDL_AudioDeviceID OpenDevice(Mixer& mixer)
{
    // Lives until the return value is ready, so both the start of the subsystem and the opening
    // are muted.
    const MutedErrorStream muted;
    const SDL_AudioSpec format{.freq = Mixer::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = Mixer::kChannels,
                               .samples = kFramesPerBuffer,
                               .callback = Fill,
                               .userdata = &mixer};
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
}

} // namespace

Speaker::Speaker() : device(OpenDevice(mixer))
{
    if (device == 0) {
        Log::Warning("There is no audio device, so the game runs silent");
        silence.emplace();
    }
    // SDL opens a device paused, so without this nothing would be heard.
    SetPaused(false);
}

Speaker::~Speaker()
{
    // Closing stops the callback while the mixer, a member destroyed after this body, still
    // exists.
    if (device != 0)
        SDL_CloseAudioDevice(device);
}

void Speaker::SetPaused(bool paused)
{
    if (device != 0)
        SDL_PauseAudioDevice(device, paused);
}

} // namespace zelkor
