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
    if (data->uniqueHash.IsNullOrEmpty())
        data->uniqueHash = StringUtils::CreatePassword(kUniqueHashLength);
    ++data->sessionId;
    SetDirty();
}

void ProfileStats::IncreaseSession(bool add)
{
    // A long pause can end while the preloader is still up.
    if (add && data) {
        ++data->sessionId;
        SetDirty();
    }
    ZelkorStats::Send(IdSessionIncreaseStatEvent());
}

} // namespace zelkor
