#pragma once

#include "services/stats/IStatReceiver.h"

namespace zelkor {

/// Writes a record as the flat JSON object that the statistics server takes. Dates are milliseconds since 1970; wide
/// integers and fractions go as texts, so that no reader rounds them.
class PackageReceiver final : public IStatReceiver {
public:
    PackageReceiver();

    void Add(std::string_view name, bool value) override;
    void Add(std::string_view name, int value) override;
    void Add(std::string_view name, std::int64_t value) override;
    void Add(std::string_view name, float value) override;
    void Add(std::string_view name, double value) override;
    void Add(std::string_view name, DateTime value) override;
    void Add(std::string_view name, const std::string& value) override;

    std::string GetString() const { return text + '}'; }

private:
    void Append(std::string_view name, std::string_view json);

    std::string text;
};

} // namespace zelkor
