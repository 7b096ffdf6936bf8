#include "core/logs/Logs.h"

#include "core/logs/DebugLoggerItem.h"
#include "engine/text/Utf8.h"

namespace zelkor {
namespace {

/// Of an entry as the buffer keeps it: far above any line that the game writes, but a text quoted from elsewhere may be
/// of any length, and each pop-up copies the whole buffer.
constexpr std::size_t kLongestEntry = 2000;

} // namespace

void Logs::Init(bool active, int mostLines)
{
    isActive = active;
    maxCount = mostLines;
    Log::AddListener(&Logs::Log);
}

void Logs::Log(const LogEntry& entry)
{
    if (!isActive)
        return;

    messages.push_back(Utf8::Shorten(entry.text, kLongestEntry));
    while (!messages.empty() && std::ssize(messages) > maxCount)
        messages.pop_front();
    if (entry.type == LogType::Error || entry.type == LogType::Exception)
        ShowPopup(messages.back(), entry.stackTrace, entry.type);
}

void Logs::ShowPopup(const std::string& message, const std::string& stackTrace, LogType type)
{
    if (!instance)
        return;

    if (!instance->container)
        instance->container = instance->containerTemplate.Instantiate<DebugLoggerContainer>(instance->GetNode());

    // An error in every frame would otherwise bury the game under them.
    constexpr size_t kMostPopups = 30;
    Node& popups = *instance->container->root;
    if (popups.Children().size() >= kMostPopups)
        popups.Children().front()->Destroy();
    instance->itemTemplate.Instantiate<DebugLoggerItem>(popups).Show(type, message, stackTrace);
}

std::string Logs::GetLog(bool inverted)
{
    std::string text;
    for (std::size_t i = 0; i < messages.size(); ++i)
        text += messages[inverted ? messages.size() - 1 - i : i] + '\n';
    return text;
}

} // namespace zelkor
