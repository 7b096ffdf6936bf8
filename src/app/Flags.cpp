/*
 * Lets a named flag read and assign like a bool by passing both to one shared FlagsData, made on
 * demand and dropped by Forget.
 */
#include "app/Flags.h"

#include <optional>

namespace zelkor {

Flag::operator bool() const
{
    return Flags::data().HasFlag(name);
}

void Flag::operator=(bool value) const
{
    Flags::data().Set(name, value);
}

namespace {

std::optional<FlagsData> flags;

} // namespace

FlagsData& Flags::data()
{
    if (!flags)
        flags.emplace(std::string(kSettingsPath));
    return *flags;
}

void Flags::Forget()
{
    flags.reset();
}

} // namespace zelkor
