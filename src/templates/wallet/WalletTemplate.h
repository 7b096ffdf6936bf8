#pragma once

#include "meta/wallet/WalletBehaviour.h"
#include "templates/skin/Piece.h"

namespace zelkor {

/// The counters of lives and bucks side by side, 700 by 110 units.
skin::Piece<WalletBehaviour> Wallet(Node& parent);

} // namespace zelkor
