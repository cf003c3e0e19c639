/*
 * Answers page counts and gift rows from two fixed tables, and builds the word keys that go with
 * them. The lookups check their number first; the key functions take any number as it comes.
 */
#include "data/tutorials.h"

#include <array>

namespace data {

namespace {

// Pages of tutorials 2..34.
constexpr std::array<int, tutorialLast - tutorialFirst + 1> pageCounts{
    52, 3, 6, 17, 29, 15, 5,  8, 3, 7, 4, 5, 5,  5,  6, 6, 7,  // 2..18
    4,  6, 6, 7,  5,  5,  17, 5, 5, 6, 6, 5, 13, 10, 6, 8,     // 19..34
};

// The order is fixed by the row numbers: tipGiftNameKey(r) names what entry r - 1 pays, so moving
// an entry means moving its words too.
constexpr std::array<Grant, tipGiftRowCount> giftRows{{
    grantOf(RewardKind::Brooch, 5),
    grantOf(RewardKind::Brooch, 10),
    grantOf(RewardKind::Passion, 5),
    grantOf(RewardKind::Passion, 10),
    grantOf(RewardKind::Luck, 5),
    grantOf(RewardKind::Luck, 10),
    grantOf(RewardKind::Gold, 500),
    grantOf(RewardKind::Gold, 1000),
    grantOf(RewardKind::Gold, 2000),
    grantOf(ShopItem::Carrot, 1000),
    grantOf(ShopItem::Raru8, 2),
    grantOf(ShopItem::SuperPotion, 4),
    grantOf(ShopItem::DoubleGain, 5),
    grantOf(ShopItem::ExtendHours, 5),
    grantOf(ShopItem::ShoppingSpree, 5),
    grantOf(ShopItem::FullOfMaterials, 5),
    grantOf(ShopItem::GiftBox, 1),
}};

}  // namespace

int tutorialPageCount(int n) {
  // Tutorial 2 reads slot 0 and gives 52, tutorial 34 reads slot 32 and gives 8; tutorialTip, 99,
  // gives 0.
  if (n < tutorialFirst || n > tutorialLast) return 0;
  return pageCounts[static_cast<std::size_t>(n - tutorialFirst)];
}

std::string tutorialPageKey(int n, int page) {
  return "tuto." + std::to_string(n) + "." + std::to_string(page);
}

std::string tipPageKey(int tip, int page) {
  return "tip." + std::to_string(tip) + "." + std::to_string(page);
}

std::string tipGiftLineKey(int line) {
  return "tip.end." + std::to_string(line);
}

std::string tipGiftNameKey(int row) {
  return "tip.gift." + std::to_string(row);
}

Grant tipGiftRow(int row) {
  // The empty Grant has neither currency nor item and amount 0.
  if (row < 1 || row > tipGiftRowCount) return {};
  return giftRows[static_cast<std::size_t>(row - 1)];
}

}  // namespace data
