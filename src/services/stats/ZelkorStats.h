#pragma once

#include <vector>

#include "core/signals/Bus.h"
#include "services/stats/ZelkorStatEvent.h"

namespace zelkor {

/// The client of the game's own statistics server. It fills in what all records share and posts them as flat JSON
/// objects, one by one or in batches. Nothing is retried or stored, and what is sent before Init is dropped. The
/// records are under records/; those under events/ are another family, for the Stats bus.
class ZelkorStats {
public:
    /// Does nothing when the "stats" document turns statistics off.
    static void Init();
    /// Forgets the listeners, the fields and the batch, as before Init.
    static void Reset();

    static void Send(const ZelkorStatEvent& record) { onStats.Fire(record); }

    /// The record's id and time are those of the moment at which it goes out.
    template <std::derived_from<ZelkorStatEvent> R>
    static void SendLater(R record, float seconds)
    {
        DelayedCall::Once(
            WholeRun(), [record = std::move(record)] { Send(record); }, Seconds(seconds));
    }

    /// Listens to every record or, with `Add<R>`, to one exact class.
    template <class R = void>
    static void Add(const Bus<ZelkorStatEvent>::Action<R>& handler)
    {
        onStats.Add<R>(handler);
    }

    template <class R = void>
    static void Remove(const Bus<ZelkorStatEvent>::Action<R>& handler)
    {
        onStats.Remove<R>(handler);
    }

    /// Whether debug mode shows each record as a pop-up. It is kept in the preferences.
    static bool GetShowWarnings();
    static void SetShowWarnings(bool show);

    static inline bool addCommonFieldsToWarning = false;

private:
    static void WhenStatEvent(const ZelkorStatEvent& record);
    static void FillCommon(const ZelkorStatEvent& record);
    static void ShowWarning(const ZelkorStatEvent& record);
    static void AddToBatch(std::string package);
    static void SendPackage(std::string package);
    static void CheckBatch();
    static void SendBatch();

    static inline Bus<ZelkorStatEvent> onStats;
    /// The names of the fields that the scheme gives every record.
    static inline std::vector<std::string> commonFields;
    /// The records that wait, already written.
    static inline std::vector<std::string> batchList;
    static inline DateTime lastFlush;
};

} // namespace zelkor
