/*
 * Looks up what a magazine slot holds from a constexpr grid of codes, one row a page. The code
 * alone then settles the price, the currency and the find odds, so moving an item to another way
 * of getting it means changing one number in the grid.
 */
#include "data/magazine.h"

#include <array>

namespace data {

namespace {

using Codes = std::array<int, magazinePageItemCount>;
constexpr Codes every(int code) {
  Codes c{};
  c.fill(code);
  return c;
}
// Pages 4 to 6 come from the mystery house, page 8 from express deliveries.
constexpr std::array<Codes, magazinePageCount> pageCodes = {{
    {5, 5, 5, 1, 1, 4, 4, 2, 2, 3, 3, 6, 9, 5},
    {5, 5, 5, 1, 1, 4, 4, 2, 2, 3, 3, 7, 10, 5},
    {5, 5, 5, 8, 6, 3, 3, 4, 4, 2, 2, 5, 1, 1},
    every(11),
    every(11),
    every(11),
    {5, 5, 5, 1, 1, 3, 3, 4, 4, 2, 2, 5, 1, 1},
    every(12),
}};

// The price of a sold item, by its code: brooches, passion, luck, gold, shop points.
constexpr std::array<Gold, 5> salePrices = {10, 30, 30, 2000, 100};

}  // namespace

// Relies on the sold codes being contiguous, 1 to 5; it also keeps the index into salePrices in
// range.
bool isMagazineSale(MagazineCode code) {
  return code >= MagazineCode::Brooch && code <= MagazineCode::ShopPoint;
}

// The cast keeps the number, so RewardKind must number these five currencies alike.
RewardKind magazineCurrency(MagazineCode code) {
  return isMagazineSale(code) ? static_cast<RewardKind>(code) : RewardKind::None;
}

int magazineFindOdds(MagazineCode code) {
  switch (code) {
    case MagazineCode::Atelier:
    case MagazineCode::Checkout:
    case MagazineCode::VisitGift:
      return 300;
    case MagazineCode::OverseasDelivery:
    case MagazineCode::TruckDelivery:
      return 200;
    case MagazineCode::ExpressDelivery:
      return 10;
    default:
      return 0;
  }
}

std::optional<MagazineItem> magazineItem(int page, int item) {
  if (page < 1 || page > magazinePageCount || item < 1 || item > magazinePageItemCount) return std::nullopt;
  // Page 1, item 4 reads code 1, so its price is salePrices[0], 10.
  const auto code = static_cast<MagazineCode>(pageCodes[page - 1][item - 1]);
  const Gold price = isMagazineSale(code) ? salePrices[static_cast<int>(code) - 1] : 0;
  return MagazineItem{code, price, wordKey("magazine", {page, item})};
}

}  // namespace data
