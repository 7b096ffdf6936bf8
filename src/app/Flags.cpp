#include "app/Flags.h"

namespace zelkor {

Flag::operator bool() const
{
    return Flags::data().HasFlag(name);
}

void Flag::operator=(bool value) const
{
    Flags::data().Set(name, value);
}

FlagsData& Flags::data()
{
    static FlagsData flags{std::string(kSettingsPath)};
    return flags;
}

} // namespace zelkor
