/*
 * Keeps the bonus grants in fixed tables and answers what a set and day pay, with a label key
 * found by matching the grant's kind. The position on the ladder lives with the caller;
 * dailyBonusNext only computes the one that follows. The special item is a look-up of its own:
 * dailyBonusDay returns just the ordinary grant for day 10, so a caller has to ask for both.
 */
#include "data/daily_bonus.h"

#include <array>

namespace data {

namespace {

constexpr Grant gold(Gold n) {
  return grantOf(RewardKind::Gold, n);
}
constexpr Grant brooches(Gold n) {
  return grantOf(RewardKind::Brooch, n);
}
constexpr Grant passion(Gold n) {
  return grantOf(RewardKind::Passion, n);
}
constexpr Grant luck(Gold n) {
  return grantOf(RewardKind::Luck, n);
}

// Days 1 to 4 differ by set; days 5 to 10 are the same in every set.
constexpr std::array<std::array<Grant, 4>, dailyBonusSetCount> openingDays = {{
    {gold(300), grantOf(ShopItem::Carrot, 1000), gold(500), brooches(5)},
    {gold(300), gold(500), passion(5), luck(5)},
    {passion(3), luck(5), gold(500), brooches(5)},
}};
constexpr std::array<Grant, 6> closingDays = {gold(1000),
                                              brooches(10),
                                              passion(10),
                                              luck(10),
                                              grantOf(ShopItem::ShoppingSpree, 12),
                                              grantOf(ShopItem::DoubleGain, 12)};
constexpr std::array<Grant, dailyBonusSetCount> specials = {grantOf(RewardKind::ShopPoint, 50), luck(50),
                                                            grantOf(RewardKind::ShopPoint, 50)};

bool isSet(int set) {
  return set >= 1 && set <= dailyBonusSetCount;
}

// A day's label names what it pays, with "{n}" for the amount, which comes from the grant itself.
struct LabelRow {
  RewardKind currency;
  ShopItem item;
  const char* key;
};
constexpr LabelRow labelRows[] = {
    {RewardKind::Gold, ShopItem::None, "dailybonus.gold"},
    {RewardKind::Brooch, ShopItem::None, "dailybonus.brooch"},
    {RewardKind::Passion, ShopItem::None, "dailybonus.passion"},
    {RewardKind::Luck, ShopItem::None, "dailybonus.luck"},
    {RewardKind::ShopPoint, ShopItem::None, "dailybonus.shoppoint"},
    {RewardKind::None, ShopItem::Carrot, "dailybonus.carrot"},
    {RewardKind::None, ShopItem::ShoppingSpree, "dailybonus.shoppingspree"},
    {RewardKind::None, ShopItem::DoubleGain, "dailybonus.doublegain"},
};

// Both fields must match, so a currency's row has item None and an item's row has currency None. A
// grant without a row gets an empty key, so a new kind in the day tables needs a row in labelRows
// too.
std::string labelKeyOf(const Grant& g) {
  for (const LabelRow& r : labelRows)
    if (r.currency == g.currency && r.item == g.item) return r.key;
  return {};
}

}  // namespace

std::optional<DailyBonusDay> dailyBonusDay(int set, int day) {
  if (!isSet(set) || day < 1 || day > dailyBonusDayCount) return std::nullopt;
  // Day 4 reads openingDays[set - 1][3], day 5 reads closingDays[0] and day 10 closingDays[5].
  const Grant& g = day <= 4 ? openingDays[set - 1][day - 1] : closingDays[day - 5];
  return DailyBonusDay{g, labelKeyOf(g)};
}

std::optional<DailyBonusDay> dailyBonusSpecial(int set) {
  if (!isSet(set)) return std::nullopt;
  return DailyBonusDay{specials[set - 1], labelKeyOf(specials[set - 1])};
}

DailyBonusPosition dailyBonusNext(DailyBonusPosition taken) {
  if (taken.day < dailyBonusDayCount) return {taken.set, taken.day + 1};
  // The remainder wraps the sets: 1 % 3 + 1 = 2, but 3 % 3 + 1 = 1.
  return {taken.set % dailyBonusSetCount + 1, 1};
}

}  // namespace data
