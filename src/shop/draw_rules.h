// What a costume draw deals, pays and grants. A board is six theme costumes, one of them not yet owned
// named as the target; a hit grants the target costume, a miss a consolation prize; both pay the card's
// price in brooches, and the draw waits until the server has answered.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace game {
struct mainclip;
}

namespace shop {

// ----- The board -----
struct ClothDrawBoard {
  std::array<int, 6> cards{};  // the costume on cards 1..6
  int target = 0;              // the costume the player is after, on one of the cards
  bool changeable = true;      // more than one costume is left to name, so the target can change
};
// Deals from the theme costumes held (entry n - 1 for costume n; "0" not owned), drawing with `random01`
// (uniform in [0, 1)). The set-reward costumes 10, 20 .. 130 never take part. None when every other
// costume is owned.
std::optional<ClothDrawBoard> clothDrawDeal(const std::vector<int>& held,
                                            const std::function<double()>& random01);
// The brooches a card of a new board costs: halved, rounded down, under the story's half-price offer.
std::int64_t clothDrawBoardPrice(const game::mainclip& game);

// ----- The prize of a miss -----
struct ClothDrawPrize {
  int kind = 0;  // 1..7 the shop item of that kind, 8 gold, 9 passion, 10 luck
  std::int64_t amount = 0;
};
// Consolation kind 1..10 (none outside).
std::optional<ClothDrawPrize> clothDrawPrize(int kind);

// ----- The two-for-one story offer -----
// The offer stands (the story's offer of the draw in its two-for-one form).
bool clothDrawTwoForOne(const game::mainclip& game);

// ----- Paying and granting -----
// A hit: pays, marks the costume owned, saves the holdings, the count of theme costumes for the rankings and
// the designs-added counter, and tries the story of a win.
void clothDrawPlusProc(game::mainclip& game, int number, std::int64_t price);
// A miss: pays and grants the consolation (kind 1..10, its amount), saves it and tries the story of a miss.
void clothDrawItemPlusProc(game::mainclip& game, int kind, std::int64_t price, std::int64_t amount);
// A draw's prize has reached the server: the turned card may show the end.
void clothDrawDataEndProc(game::mainclip& game);

}  // namespace shop
