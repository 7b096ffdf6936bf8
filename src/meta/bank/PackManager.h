#pragma once

#include <string>

#include "core/signals/Signal.h"

namespace zelkor {

struct BankPackData;

/// Every buy button takes its pack here. The goods are granted at once and without payment. Both signals carry the
/// pack's id, and have fired before BuyProduct returns.
class PackManager {
public:
    /// Grants nothing when no such pack is configured, or when it can be had only once and was.
    static void BuyProduct(const BankPackData& pack);

    static inline Signal<std::string> onPurchaseSuccess;
    /// Granted or not.
    static inline Signal<std::string> onPurchaseEnded;
};

} // namespace zelkor
