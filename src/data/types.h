// The small types that the catalogues share: currencies of a price, reward kinds, shop items,
// places, and the amounts of money and experience.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace data {

using Gold = std::int64_t;  // any amount of a currency
using Exp = std::int64_t;   // experience

// The currency of a catalogue price: staff, decoration, area moves, shop rows.
enum class PriceTyp : int { Free = 0, Brooch = 1, Gold = 2 };

struct Price {
  PriceTyp typ = PriceTyp::Free;
  Gold amount = 0;
  friend bool operator==(const Price&, const Price&) = default;
};
constexpr Price inBrooches(Gold amount) {
  return {PriceTyp::Brooch, amount};
}
constexpr Price inGold(Gold amount) {
  return {PriceTyp::Gold, amount};
}

// What a reward pays, by the code of mail, stories, achievements and the magazine.
enum class RewardKind : int { None = 0, Brooch = 1, Passion = 2, Luck = 3, Gold = 4, ShopPoint = 5 };

struct Reward {
  RewardKind kind = RewardKind::None;
  Gold amount = 0;
  friend bool operator==(const Reward&, const Reward&) = default;
};

// The consumable shop items, as held in `shopItemHoldInfoArray` at index kind - 1.
enum class ShopItem : int {
  None = 0,
  Carrot = 1,
  Raru8 = 2,
  SuperPotion = 3,
  DoubleGain = 4,  // doubled takings and experience for a day
  ExtendHours = 5,
  ShoppingSpree = 6,
  FullOfMaterials = 7,
  GiftBox = 8,
};

// A payment of a currency or of a shop item: exactly one of the two is set.
struct Grant {
  RewardKind currency = RewardKind::None;
  ShopItem item = ShopItem::None;
  Gold amount = 0;
  friend bool operator==(const Grant&, const Grant&) = default;
};
constexpr Grant grantOf(RewardKind currency, Gold amount) {
  return {currency, ShopItem::None, amount};
}
constexpr Grant grantOf(ShopItem item, Gold amount) {
  return {RewardKind::None, item, amount};
}

// Staff and decoration belong to the store or to the atelier.
enum class Place : int { Store = 1, Atelier = 2 };

// The key of a catalogue text: the stem, each number and the leaf joined by dots
// (wordKey("staff", {1, 3, 2}, "exp") is "staff.1.3.2.exp").
std::string wordKey(std::string_view stem, std::initializer_list<int> numbers, std::string_view leaf = {});

}  // namespace data
