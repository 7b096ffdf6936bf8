#include "core/logs/DebugLoggerItem.h"

#include "core/logs/Logs.h"
#include "engine/graphics/Image.h"
#include "engine/platform/Device.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

namespace zelkor {
namespace {

constexpr Color kWarningColor{0.47f, 0.46f, 0.16f};
constexpr Color kMessageColor{0.07f, 0.42f, 0.16f};
constexpr Color kErrorColor{0.69f, 0.004f, 0.003f};
/// About a dozen lines: however long the entry, a pop-up leaves room for the others and for the game. The buffer, which
/// a tap copies too, keeps more of a logged entry.
constexpr std::size_t kLongestText = 600;

} // namespace

void DebugLoggerItem::Show(LogType type, const std::string& text, const std::string& trace)
{
    bg->SetColor(GetColor(type));
    label->SetText(Utf8::Shorten(text, kLongestText));
    stackTrace = trace;
    log = Logs::GetLog();
}

Color DebugLoggerItem::GetColor(LogType type)
{
    if (type == LogType::Assert || type == LogType::Warning)
        return kWarningColor;
    return type == LogType::Message ? kMessageColor : kErrorColor;
}

void DebugLoggerItem::OnPointerClick(const PointerEvent&)
{
    Device::Get().SetClipboard(fmt::format("{}\n\n{}\n\n{}", label->Text(), stackTrace, log));
    GetNode().Destroy();
}

} // namespace zelkor
