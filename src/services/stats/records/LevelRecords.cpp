/*
 * Writes the records for opening a level, leaving it and using a revive. Each Fill starts with the
 * base's, so the shared fields come first and the record's own follow.
 */
#include "services/stats/records/LevelRecords.h"

namespace zelkor {

void LevelOpenStatEvent::Fill(IStatReceiver& receiver) const
{
    ZelkorStatEvent::Fill(receiver);
    receiver.Add("level_type", levelType);
    receiver.Add("open_count", openCount);
    receiver.Add("retry_count", retryCount);
    // Text even for a numbered level, so level 12 arrives as "12" in quotes.
    receiver.Add("level_name", levelName);
}

void LevelExitStatEvent::Fill(IStatReceiver& receiver) const
{
    ZelkorStatEvent::Fill(receiver);
    receiver.Add("level_type", levelType);
    receiver.Add("level_name", levelName);
    receiver.Add("revive_count", reviveCount);
    receiver.Add("spend_bucks", spendBucks);
    receiver.Add("spend_lightning", spendLightning);
    receiver.Add("spend_warehouse", spendWarehouse);
    receiver.Add("spend_rotator", spendRotator);
    receiver.Add("progress", progress);
    receiver.Add("level_time", levelTime);
    receiver.Add("moves_count", movesCount);
    receiver.Add("status", status);
    // The complexity here, but in ReviveUseStatEvent the same key tells how the revive was
    // obtained, so a reader needs event_name to tell them apart.
    receiver.Add("type", type);
    receiver.Add("result", result);
    receiver.Add("open_count", openCount);
    receiver.Add("retry_count", retryCount);
}

void ReviveUseStatEvent::Fill(IStatReceiver& receiver) const
{
    ZelkorStatEvent::Fill(receiver);
    receiver.Add("type", type);
}

} // namespace zelkor
