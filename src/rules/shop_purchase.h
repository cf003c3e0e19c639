// Shop purchases: what the shop's pending selection costs and grants (currencies, consumables, upgrades of
// the boutique, packages), the saves that record it, and the step after the server's answer, which tries
// the shop's story events, uses up a story offer and refreshes what shows. Also how every other feature
// hands out consumables.
// An upgrade whose save the server refuses goes back to its old level, its price returned by one gain. A
// purchase or costume draw whose grant the server refuses gives its price back with one gain, takes back
// what it added (all of a package; the gains the server took are spent again) and lowers the achievement
// counts it raised; one whose price the server will not take (the balance it holds being short) is undone
// the same way, on the server too, and gives nothing back. A refund waits for its spend's answer and gives
// back only a price the server took.
#pragma once

#include <cstdint>

namespace game {
struct mainclip;
}

namespace rules {

// Fills the pending selection from the shop's row `row` of tab `tab` (2..8): its name in the player's
// language, its price and what it grants, both times `quantity` (1..10) for the consumables of tab 5. The
// mannequins of tab 6 are priced by their current level. False, and the selection untouched, where the
// row offers nothing (no such row, the costume draw, a mannequin or the material box at its top level).
bool shopItemSelectSet(game::mainclip& game, int tab, int row, int quantity = 1);
// The day scenes' offer to open warehouse 1 (upgrade 2) or warehouse 2 (upgrade 7) for gold.
bool warehouseOfferSelectSet(game::mainclip& game, int upgrade);

// The confirmed purchase of the pending selection: pays, grants by tab, counts the achievements and sends
// the saves. The caller has checked the price.
void shopItemBuyProc(game::mainclip& game);
// After the purchase's reply, before its result dialog closes.
void shopItemBuyEnd(game::mainclip& game);

// Adds `amount` of consumable `kind` (1..8) and saves the consumables.
void shopItemPlusProc(game::mainclip& game, int kind, std::int64_t amount);
// Adds three consumables, each a kind and an amount, with one save.
void shopItemPackagePlusProc(game::mainclip& game, int kind1, std::int64_t amount1, int kind2,
                             std::int64_t amount2, int kind3, std::int64_t amount3);
// Upgrade 1..9 of tab 6, up to its limit, and its save (sent at the limit too, so the dialog moves on).
// Until the save's answer the upgrade waits with its level before and what shopUpgradePaid holds.
void shopItemUpgradeProc(game::mainclip& game, int item);
// The server refused the waiting upgrade's save and holds neither it nor its price: the level goes back to
// what it was and what was paid comes back with one gain.
// When the upgrade's spend is still unanswered, the price waits for that answer (purchaseRefundProc).
void shopItemUpgradeRefused(game::mainclip& game);
// A purchase of a tab other than 6, or a card of the costume draw, begins: what an earlier one noted for a
// refusal (the refusal itself, the gains taken, the counters raised, the consumables added) is cleared.
void shopPurchaseBegin(game::mainclip& game);
// Counts that purchase for an achievement kind, noted so that its refusal lowers the counter again.
void shopPurchaseCountProc(game::mainclip& game, int kind, std::int64_t amount);
// The server refused the grant of the last purchase of another tab or of a costume draw's card (a currency
// gain, the consumables' or the costumes' save): what it added goes, and what it paid comes back with one
// gain (once the server took it), and the achievement counters it raised go down again; a draw's board then
// takes its own refusal (mainclip::clothDrawRefusedProc).
void shopItemPurchaseRefused(game::mainclip& game);
// The server refused the spend of the last such purchase's price (the balance it holds is short of it): the
// purchase is not made. What it added goes, on the server too, the gains of it that the server took are
// spent again, nothing is given back, and its wait ends in the notice of a refusal.
void shopItemPriceRefused(game::mainclip& game);
// Package 1..3 of tab 8.
void shopItemPackageProc(game::mainclip& game, int item);

}  // namespace rules
