/*
 * Answers the engine's requests to a desktop device, partly through SDL and partly through the
 * machine helpers. A failure to open a link is logged and goes no further.
 */
#include "host/desktop/DesktopDevice.h"

#include "core/net/Secrets.h"
#include "engine/base/Log.h"

namespace zelkor {

// The facts are read from the member dataFolder, since the parameter has already been moved from.
DesktopDevice::DesktopDevice(std::filesystem::path folder, const Window& window)
    : dataFolder(std::move(folder)), facts(machine::ReadFacts(dataFolder))
{
    facts.screenWidth = window.ScreenSize().x;
    facts.screenHeight = window.ScreenSize().y;
}

void DesktopDevice::OpenUrl(const std::string& url)
{
    const auto target = machine::LinkTarget(url);
    if (!target)
        Log::Warning("\"{}\" is not a link that the game opens", HideSecrets(url));
    else if (SDL_OpenURL(target->c_str()) != 0)
        Log::Warning("Cannot open a link: {}", SDL_GetError());
}

std::string DesktopDevice::Clipboard() const
{
    // SDL allocates the text, so SDL_free releases it, after the return has copied it into a
    // string.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

void DesktopDevice::Quit()
{
    // The event is queued, so the host's loop ends after the current frame, as for a closed
    // window.
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

} // namespace zelkor
