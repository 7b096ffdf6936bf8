#pragma once

#include "app/config/FlagsData.h"

namespace zelkor {

/// One feature flag by name, which reads and assigns as a bool.
struct Flag {
    explicit operator bool() const;
    void operator=(bool value) const;

    std::string_view name;
};

/// The feature flags of this run: `if (Flags::dynamicComplexity)`.
class Flags {
public:
    /// Made from the build's asset at the first use.
    static FlagsData& data();
    /// Drops what was loaded or set, so that the next use starts from the asset again.
    static void Forget();
    /// The asset's path, and the preference key of the debug copy, which the console deletes.
    static constexpr std::string_view kSettingsPath = "Configs/FlagsSettings";

    static constexpr Flag afStatsDisabled{"afStatsDisabled"};
    /// The analytics adapter sends nothing.
    static constexpr Flag fbStatsDisabled{"fbStatsDisabled"};
    /// Adventure levels may deal other blocks to a player who keeps winning or losing.
    static constexpr Flag dynamicComplexity{"dynamicComplexity"};
};

} // namespace zelkor
