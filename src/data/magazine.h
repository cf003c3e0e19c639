// The fashion magazine: 8 pages of 14 collectible items; each item's code says how it is obtained,
// and a complete page gives the type-5 cloth item of the same number.
#pragma once

#include <optional>
#include <string>

#include "data/types.h"

namespace data {

inline constexpr int magazinePageCount = 8;
inline constexpr int magazinePageItemCount = 14;

// Codes 1 to 5: sold for that currency. Codes 6 to 12: found elsewhere, not sold.
enum class MagazineCode : int {
  Brooch = 1,
  Passion = 2,
  Luck = 3,
  Gold = 4,
  ShopPoint = 5,
  Atelier = 6,           // when a design starts on a line
  Checkout = 7,          // at a customer's checkout
  VisitGift = 8,         // when a gift is picked up on a visit
  OverseasDelivery = 9,  // when an overseas delivery is accepted
  TruckDelivery = 10,    // when the truck's order is loaded
  MysteryHouse = 11,     // a full win's prize
  ExpressDelivery = 12,  // when every express order is filled
};

struct MagazineItem {
  MagazineCode code{};
  Gold price = 0;       // in the code's currency; 0 for an item not sold
  std::string nameKey;  // "magazine.<page>.<item>"
};

// Page 1..8, item 1..14; none for another.
std::optional<MagazineItem> magazineItem(int page, int item);

bool isMagazineSale(MagazineCode code);
// The currency of a sold item; RewardKind::None for an item that is found.
RewardKind magazineCurrency(MagazineCode code);
// One chance in this many that an item of codes 6 to 10 or 12 is found at its occasion (1 in 300 at
// a checkout, 2 in 300 when the customer's order was served); 0 for the others.
int magazineFindOdds(MagazineCode code);

}  // namespace data
