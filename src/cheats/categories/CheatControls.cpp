/*
 * Hands each control to Admin under the one category that the object was made with. The number
 * input and the switch for a plain bool are built on the general input and toggle, so they add
 * only conversion and access.
 */
#include "cheats/categories/CheatControls.h"

#include "core/utils/StringUtils.h"

namespace zelkor {

void CheatControls::Button(std::string name, AdminAction::Action action) const
{
    Admin::AddAction(category, std::move(name), std::move(action));
}

void CheatControls::Toggle(std::string name, AdminAction::Action toggle, std::function<bool()> isOn) const
{
    Admin::AddToggle(category, std::move(name), std::move(toggle), std::move(isOn));
}

void CheatControls::Toggle(std::string name, bool& value) const
{
    // Both lambdas keep a reference, so the bool must outlive the controls; static members such as
    // LevelPanel::extraLogs do.
    Toggle(
        std::move(name), [&value] { value = !value; }, [&value] { return value; });
}

void CheatControls::Input(std::string name, AdminAction::Getter getter, AdminAction::Setter setter) const
{
    Admin::AddInput(category, std::move(name), std::move(getter), std::move(setter));
}

void CheatControls::NumberInput(std::string name, std::function<int()> getter, std::function<void(int)> setter) const
{
    const auto write = [getter] { return std::to_string(getter()); };
    Input(std::move(name), write, [setter](const std::string& text) {
        const std::optional<int> number = StringUtils::TryParseInt(text);
        // The throw comes before the setter, so "12a" changes nothing. A setter can refuse a
        // number by throwing too, as SetLevel does for one out of range.
        if (!number)
            throw Error("\"{}\" is not a whole number of 32 bits", text);
        setter(*number);
        return true;
    });
}

void CheatControls::Value(std::string name, AdminAction::Getter getter) const
{
    Admin::ShowValue(category, std::move(name), std::move(getter));
}

void CheatControls::ReadOnlyText(std::string name, AdminAction::Getter getter) const
{
    Admin::AddTextArea(category, std::move(name), std::move(getter)).NotEditable();
}

} // namespace zelkor
