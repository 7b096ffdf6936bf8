/*
 * Collects a record's fields as readable text. The constructor starts the line with the record's
 * name, Fill then appends through Add, and Log shows the result, so Log belongs after Fill.
 */
#pragma once

#include <vector>

#include "services/stats/IStatReceiver.h"

namespace zelkor {

/// Writes a record as one line for a debug pop-up: "revive_use/type:ad".
class WarningReceiver final : public IStatReceiver {
public:
    WarningReceiver(std::string_view recordName, std::vector<std::string> skippedFields)
        : line(recordName), skippedFields(std::move(skippedFields))
    {
    }

    void Add(std::string_view name, bool value) override;
    void Add(std::string_view name, int value) override;
    void Add(std::string_view name, std::int64_t value) override;
    void Add(std::string_view name, float value) override;
    void Add(std::string_view name, double value) override;
    void Add(std::string_view name, DateTime value) override;
    void Add(std::string_view name, const std::string& value) override;

    void Log() const;

private:
    std::string line;
    // Whole names, matched exactly and with their case. An empty list lets every field through.
    std::vector<std::string> skippedFields;
};

} // namespace zelkor
