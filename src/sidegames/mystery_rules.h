// The mystery house's rules apart from its screen: where the diamonds hide, when a game ends or offers two
// more tries, and which prize a finished game wins from what the player already holds.
#pragma once

#include <functional>
#include <vector>

namespace sidegames {

// A uniform number in [0, 1), handed in so that a seed gives the same game.
using Random01 = std::function<double()>;

// The five diamonds' objects (each 1..41, all different) and, with the event item, its own object too (0
// without it).
struct MysteryHiding {
  std::vector<int> diamonds;
  int eventItem = 0;
};
MysteryHiding mysteryHiding(bool withEventItem, const Random01& random01);

// What follows an opening, judged on the tries left first: the offer of two more tries comes only at exactly
// four diamonds, with at least 10 brooches and the offer not yet taken in this game.
enum class MysteryNext { GoOn, Offer, End };
inline constexpr int mysteryBroochTryPrice = 10;
inline constexpr int mysteryBroochTryChance = 2;
MysteryNext mysteryNext(int triesLeft, int found, long long brooches, bool offerTaken);

// The end text's frame for the diamonds found: 1 five, 2 four, 3 three, 4 fewer.
int mysteryEndTextFrame(int found);

// A consolation: the kinds drawn from (brooch mode 4, 6, 7; the others 3, 5, 6, 7) and the amount by the
// diamonds found.
const std::vector<int>& mysteryConsolationKinds(int mode);
int mysteryConsolationAmount(int mode, int found);

// What the player holds, as far as the prizes ask: the era outfits (type 6, 90 counts) and the magazine's
// pages 4..6 (14 flags each).
struct MysteryHoldings {
  const std::vector<int>& eraOutfits;
  const std::vector<int>* pages[3];
};

enum class MysteryPrizeKind { EraOutfit, MagazineItem, Items };
struct MysteryPrize {
  MysteryPrizeKind kind = MysteryPrizeKind::Items;
  int number = 0;  // the era outfit 1..90
  int page = 0, item = 0;
  int itemKind = 0, amount = 0;  // consumables
  bool clothBranch = false;      // an outfit won outside brooch mode
  int found = 0;                 // the diamonds the prize is for (4 when a used-up pool fell back)
};
// The prize of a game that ended with `found` diamonds in `mode` (1 brooch .. 5 shop points).
MysteryPrize mysteryPrize(const MysteryHoldings& held, int mode, int found, const Random01& random01);

// The special costume (type 7) the event item awards: one not yet held, uniformly; 0 when all are held.
int mysterySpecialCloth(const std::vector<int>& specials, int count, const Random01& random01);

}  // namespace sidegames
