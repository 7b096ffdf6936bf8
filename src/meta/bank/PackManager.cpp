/*
 * Grants a pack from the current configuration, found by id, and records the purchase before it
 * signals success, so listeners read a profile that already has both.
 */
#include "meta/bank/PackManager.h"

#include "app/Cfg.h"
#include "app/profile/Profile.h"
#include "app/profile/ProfilePayments.h"
#include "engine/base/Log.h"
#include "scheme/config/BankConfigData.h"

namespace zelkor {
namespace {

constexpr TimeSpan kFlushDelay = 1s;

} // namespace

void PackManager::BuyProduct(const BankPackData& pack)
{
    const std::string id = pack.id.OrEmpty();
    Log::Message("Buy: {}", id);

    const BankPackData* configured = Cfg::bank->GetPackData(id);
    // A pack that is not consumable is refused once bought, but onPurchaseEnded still fires.
    if (configured && (configured->consumable || !Profile::payments.WasBoughtAtLeastOnce(id))) {
        configured->Give();
        Profile::payments.AddPurchase(id);
        onPurchaseSuccess.Fire(id);
        DelayedCall::Once(&Profile::Flush, kFlushDelay);
    }
    onPurchaseEnded.Fire(id);
}

} // namespace zelkor
