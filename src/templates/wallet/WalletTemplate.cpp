/*
 * Builds the strip with the two counters, lifes at the left and bucks at the right, each a
 * tappable group. CounterButton makes both, and Wallet stores their button, icon and label in the
 * WalletBehaviour.
 */
#include "templates/wallet/WalletTemplate.h"

#include "templates/skin/Skin.h"

namespace zelkor {
namespace {

struct CounterParts {
    skin::Piece<TapHandler> button;
    skin::ItemPiece counter;
};

CounterParts CounterButton(Node& parent, const std::string& item, float width)
{
    constexpr float kIconOverhang = 34;
    constexpr float kPlusRoom = 84;
    const auto button = skin::Group(parent, {width, skin::kSmallestTapTarget}).Named(item + "Btn").Tappable();
    // The counter gives up 34 units of width and moves right by half of that. For a width of 286
    // it is 252 wide and spans -109 to 143, flush with the button's right edge, with the left 34
    // units kept for the icon.
    const auto counter = skin::Counter(button, item, {}, width - kIconOverhang, kPlusRoom).At(kIconOverhang / 2, 0);
    counter.count.Named(item + "Label");

    const auto plus = skin::Picture(counter, "UI/Skin/Buttons/RoundGreen", 72).AtRight(42);
    skin::Glyph(plus, "Plus", 42).At(0, 4);
    return {button, counter};
}

} // namespace

skin::Piece<WalletBehaviour> Wallet(Node& parent)
{
    const auto wallet = skin::Group(parent, {700, skin::kSmallestTapTarget}).Named("wallet").With<WalletBehaviour>();

    const CounterParts lifes = CounterButton(wallet, "lifes", 286);
    wallet->lifesBtn = lifes.button.AtLeft(147);
    wallet->lifesIcon = lifes.counter.icon;
    wallet->lifesLabel = lifes.counter.count;

    const CounterParts bucks = CounterButton(wallet, "bucks", 390);
    wallet->bucksBtn = bucks.button.AtRight(195);
    wallet->bucksIcon = bucks.counter.icon;
    wallet->bucksLabel = bucks.counter.count;
    return wallet;
}

} // namespace zelkor
