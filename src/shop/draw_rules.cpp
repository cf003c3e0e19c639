/*
 * Deals a board of costumes, prices it, and settles a turned card as a costume or a consolation.
 * clothDrawDeal works from the holdings list alone, while the two settling methods change the game
 * record in a fixed order: payDraw opens the purchase and spends, the prize is granted, and
 * shopPurchaseGrantSending stands at 1 while it is sent. The win or miss count and the story hook
 * come after the save. clothDrawDataEndProc then moves the screen's own count on.
 */
#include "shop/draw_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/cloth.h"
#include "data/limits.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "rules/achievements.h"
#include "rules/shop_purchase.h"
#include "rules/wallet.h"
#include "server/holdings_save.h"
#include "server/item_save.h"
#include "server/top_sales_save.h"
#include "shop/shop_screen.h"

namespace shop {

namespace {

using game::mainclip;

constexpr int themeType = 4;
constexpr int cardCount = 6;
constexpr std::size_t lowOwnedKept = 7;  // the owned costumes that may fill a board short of unowned ones
constexpr int designsAdded = 5, designsAddedIndex = 4;  // the achievement of new designs
constexpr int halfPrice = 50, twoForOne = 1;            // the story offer's modes

constexpr std::array<ClothDrawPrize, 10> prizes{{
    {1, 300},  // carrots
    {2, 1},    // Raru8
    {3, 2},    // super potions
    {4, 1},    // double revenue and experience
    {5, 2},    // longer business hours
    {6, 2},    // shopping spree
    {7, 2},    // full of materials
    {8, 300},  // gold
    {9, 3},    // passion
    {10, 3},   // luck
}};

// Costume n sits at entry n - 1, and the list may be shorter than the costume table: an entry past
// its end counts as not owned.
bool owned(const std::vector<int>& held, int number) {
  const auto i = static_cast<std::size_t>(number - 1);
  return i < held.size() && held[i] != 0;
}

// Needs a count of at least 1, since count - 1 would wrap at 0. With 6 entries a random 0.5 gives
// index 3; the min keeps the index inside the list even if the source returned exactly 1.
int pick(const std::function<double()>& random01, std::size_t count) {
  const auto k = static_cast<std::size_t>(std::floor(random01() * static_cast<double>(count)));
  return static_cast<int>(std::min(k, count - 1));
}

void tryStory(mainclip& game, int id) {
  if (game.storyEventTyp2Proc) game.storyEventTyp2Proc(game, id);
}

void refreshPoints(mainclip& game) {
  if (ShopScreen* s = shopScreen(game)) s->pointSet();
}

// The price, unless this is the free draw of the two-for-one offer, which only closes that free turn. The
// draw is noted as the purchase whose prize the server may yet refuse: what it paid comes back then.
void payDraw(mainclip& game, std::int64_t price) {
  rules::shopPurchaseBegin(game);
  game.shopPurchaseDrawNum = 1;
  game.shopPurchasePaidTyp = static_cast<int>(data::PriceTyp::Brooch);
  // Stays 0 on the free turn below, so the record then holds nothing to give back; a paid draw
  // fills it after the spending.
  game.shopPurchasePaid = 0;
  if (game.storyEventDiscountTypNum16_1 != 0) {
    game.storyEventDiscountTypNum16_1 = 0;
    return;
  }
  rules::purchaseSpendProc(game, game.shopPurchasePaidTyp, price);
  game.shopPurchasePaid = price;
  refreshPoints(game);
}

int progress(const mainclip& game, std::size_t index) {
  return index < game.achieveProgressNumArray.size() ? game.achieveProgressNumArray[index] : 0;
}

}  // namespace

// Unowned costumes fill the board first and owned ones only top it up. With 4 unowned, the 2
// lowest-numbered owned ones join them and the six are dealt in random order. If fewer than six
// costumes are available in all, the cards left over stay 0.
std::optional<ClothDrawBoard> clothDrawDeal(const std::vector<int>& held,
                                            const std::function<double()>& random01) {
  std::vector<int> unowned, lowOwned;
  for (int n = 1; n <= data::clothTypeSize(themeType); ++n) {
    if (n % 10 == 0) continue;  // a set's reward costume
    if (!owned(held, n))
      unowned.push_back(n);
    else if (lowOwned.size() < lowOwnedKept)
      lowOwned.push_back(n);
  }
  if (unowned.empty()) return std::nullopt;
  ClothDrawBoard board;
  board.changeable = unowned.size() > 1;
  std::vector<int> list = unowned;
  for (std::size_t k = 0; list.size() < cardCount && k < lowOwned.size(); ++k) list.push_back(lowOwned[k]);
  for (int k = 0; k < cardCount && !list.empty(); ++k) {
    const int i = pick(random01, list.size());
    board.cards[static_cast<std::size_t>(k)] = list[static_cast<std::size_t>(i)];
    list.erase(list.begin() + i);
  }
  // The list has already lost the six cards dealt, so more than six left means at least 13 unowned
  // costumes and a board without owned ones: any card can be the target.
  if (list.size() > cardCount) {
    board.target = board.cards[static_cast<std::size_t>(pick(random01, cardCount))];
  } else {
    // Here the board may hold owned costumes and empty cards, so the first unowned card becomes
    // the target. There is one, because unowned was not empty and a short list is dealt out whole.
    for (int c : board.cards)
      if (c != 0 && !owned(held, c)) {
        board.target = c;
        break;
      }
  }
  return board;
}

std::int64_t clothDrawBoardPrice(const mainclip& game) {
  const std::int64_t price = data::currentClothDrawPriceNum;
  return game.storyEventDiscountTypNum16 == 1 && game.storyEventRewardNum == halfPrice ? price / 2 : price;
}

std::optional<ClothDrawPrize> clothDrawPrize(int kind) {
  if (kind < 1 || kind > static_cast<int>(prizes.size())) return std::nullopt;
  return prizes[static_cast<std::size_t>(kind - 1)];
}

bool clothDrawTwoForOne(const mainclip& game) {
  return game.storyEventDiscountTypNum16 == 1 && game.storyEventRewardNum == twoForOne;
}

void clothDrawPlusProc(mainclip& game, int number, std::int64_t price) {
  payDraw(game, price);
  auto& held = game.clothHoldInfoArray4;
  if (number >= 1 && number <= data::clothTypeSize(themeType)) {
    if (held.size() < static_cast<std::size_t>(number)) held.resize(static_cast<std::size_t>(number), 0);
    // Only a 0 entry is raised to 1; a costume already held keeps its value.
    if (held[static_cast<std::size_t>(number - 1)] == 0) held[static_cast<std::size_t>(number - 1)] = 1;
  }
  game.dataIsClothHoldTypNum = 4;
  game.shopPurchaseGrantSending = 1;
  server::zgQuillaModeClothHoldInfoSave(game, {{"clothHoldInfoArray4", game::joinList(held)}});
  game.shopPurchaseGrantSending = 0;
  // Counted after the new entry is set, so the number sent includes the costume just won.
  const auto kinds = std::count_if(held.begin(), held.end(), [](int n) { return n > 0; });
  server::zgQuillaModeTopSalesSave(game, {.ca = std::to_string(kinds)});
  rules::shopPurchaseCountProc(game, designsAdded, 1);
  ++game.storyEventGetClothCount;
  // Story 59 belongs to a designs counter standing at 1. Otherwise the wins counted here choose:
  // 60 at the first, 61 from the second on.
  if (progress(game, designsAddedIndex) == 1)
    tryStory(game, 59);
  else
    tryStory(game, game.storyEventGetClothCount >= 2 ? 61 : 60);
}

void clothDrawItemPlusProc(mainclip& game, int kind, std::int64_t price, std::int64_t amount) {
  payDraw(game, price);
  if (kind >= 1 && kind <= 7) {
    auto& items = game.shopItemHoldInfoArray;
    if (items.size() < static_cast<std::size_t>(kind)) items.resize(static_cast<std::size_t>(kind), 0);
    items[static_cast<std::size_t>(kind - 1)] += static_cast<int>(amount);
    // The record of what was added is as long as the kind, with the amount last: kind 3 with
    // amount 2 gives 0, 0, 2.
    game.shopPurchaseItemsAdded.assign(static_cast<std::size_t>(kind), 0);
    game.shopPurchaseItemsAdded.back() = static_cast<int>(amount);
  }
  // Raised before the currency calls as well as the item save, so that either way of granting runs
  // with it set.
  game.shopPurchaseGrantSending = 1;
  if (kind >= 8 && kind <= 10) {
    game.dataDrawNum = 1;  // the currency's reply ends the card's wait
    if (kind == 8) rules::goldPlusProc(game, amount);
    if (kind == 9) rules::passionPlusProc(game, amount);
    if (kind == 10) rules::luckPlusProc(game, amount);
  }
  if (kind >= 1 && kind <= 7) {
    game.shopItemSaveTypNum = 2;
    server::shopItemHoldSave(game);
  }
  game.shopPurchaseGrantSending = 0;
  refreshPoints(game);
  // The count rises before the choice, so the first miss tries story 62 and later ones 63.
  ++game.storyEventGetClothFailCount;
  tryStory(game, game.storyEventGetClothFailCount >= 2 ? 63 : 62);
}

void clothDrawDataEndProc(mainclip& game) {
  if (ShopScreen* s = shopScreen(game)) ++s->clothDrawingNum;
}

}  // namespace shop
