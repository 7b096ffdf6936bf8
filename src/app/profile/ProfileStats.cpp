/*
 * Keeps the install's identity and session number in the stored record, and reports to the
 * statistics server when a session is increased.
 */
#include "app/profile/ProfileStats.h"

#include "core/utils/StringUtils.h"
#include "services/stats/ZelkorStats.h"
#include "services/stats/records/SessionRecords.h"

namespace zelkor {
namespace {

constexpr int kUniqueHashLength = 8;

} // namespace

void ProfileStats::Init()
{
    // A stored hash is kept, so it stays the same across launches.
    if (data->uniqueHash.IsNullOrEmpty())
        data->uniqueHash = StringUtils::CreatePassword(kUniqueHashLength);
    ++data->sessionId;
    SetDirty();
}

void ProfileStats::IncreaseSession(bool add)
{
    if (add) {
        ++data->sessionId;
        SetDirty();
    }
    ZelkorStats::Send(IdSessionIncreaseStatEvent());
}

} // namespace zelkor
