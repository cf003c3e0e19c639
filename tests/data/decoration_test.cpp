/*
 * Checks the decoration catalogue of the store and the atelier: how many designs a kind has, what
 * they are called, what they cost and when they open. Rows are looked up by place, kind and
 * design, with both numbers counted from 1, and a lookup outside the table gives an empty result.
 * Store rows are checked against stated values and against each other, while atelier rows are
 * compared with the area table, which their names, levels and prices must follow. Lock entries are
 * resolved through the unlock lists, so a change there can fail a test here.
 */
#include "data/decoration.h"

#include <gtest/gtest.h>

#include "data/areas.h"
#include "data/catalogue_words.h"
#include "data/unlocks.h"

namespace {

using data::Place;
using data::Price;
using data::PriceTyp;
using testing_support::word;

std::string title(const data::DecoRow& d, std::string_view language) {
  std::string t = word(d.titleKey, language);
  if (!d.titleWordKey.empty()) t += " " + word(d.titleWordKey, language);
  return t;
}

TEST(Decoration, KindsHaveTheirDesigns) {
  for (int kind = 1; kind <= 6; ++kind) EXPECT_EQ(data::decoCount(Place::Store, kind), 28);
  const int atelier[] = {18, 18, 10, 10};
  for (int kind = 1; kind <= 4; ++kind) EXPECT_EQ(data::decoCount(Place::Atelier, kind), atelier[kind - 1]);
  EXPECT_EQ(data::decoCount(Place::Store, 7), 0);
  EXPECT_EQ(data::decoCount(Place::Atelier, 5), 0);
  EXPECT_FALSE(data::decoRow(Place::Store, 1, 29));
  EXPECT_FALSE(data::decoRow(Place::Atelier, 3, 11));
}

TEST(Decoration, StoreDesigns) {
  struct Row {
    int kind, design;
    Price price;
    const char *ko, *en;
  };
  const Row rows[] = {
      {1, 26, {PriceTyp::Gold, 400}, "크리스마스 바닥", "Christmas Floor"},
      {3, 13, {PriceTyp::Brooch, 30}, "초콜릿 랙", "Chocolate Rack"},
      {4, 2, {PriceTyp::Brooch, 18}, "러스틱 드레스룸", "Rustic Dressing Room"},
      {2, 14, {PriceTyp::Gold, 600}, "딸기 벽지", "Strawberry Wallpaper"},
      {3, 25, {PriceTyp::Gold, 10000}, "추석 랙", "Chuseok Rack"},
      {3, 28, {PriceTyp::Brooch, 30}, "겨울 랙", "Winter Rack"},
      {5, 8, {PriceTyp::Gold, 3500}, "프로방스 포장대", "Provence Packaging Stand"},
      {6, 28, {PriceTyp::Brooch, 30}, "겨울 계산대", "Winter Counter"},
  };
  for (const Row& r : rows) {
    const auto d = data::decoRow(Place::Store, r.kind, r.design);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->price, r.price) << r.en;
    EXPECT_EQ(title(*d, "ko"), r.ko);
    EXPECT_EQ(title(*d, "en"), r.en);
  }
  EXPECT_EQ(36 * data::decoRow(Place::Store, 1, 26)->price.amount, 14400);  // the Christmas floor, 36 tiles
  for (int kind = 1; kind <= 6; ++kind) {
    EXPECT_EQ(data::decoRow(Place::Store, kind, 1)->price, Price{}) << kind;
    for (int design = 1; design <= 28; ++design) {
      const auto d = *data::decoRow(Place::Store, kind, design);
      EXPECT_EQ(d.nameKey, data::decoRow(Place::Store, 1, design)->nameKey);  // the same themes in every kind
      if (kind == 6) {  // the counter costs what the packing stand costs
        EXPECT_EQ(d.price, data::decoRow(Place::Store, 5, design)->price);
      }
      // Both sides are booleans, so this fails for a free design after the first as well as for a
      // first design with a price.
      EXPECT_EQ(d.price.typ == PriceTyp::Free, design == 1) << kind << "," << design;
    }
  }
}

TEST(Decoration, LockedStoreDesignsOpenAtTheirLevel) {
  const auto locks = data::possibleActionUnlockLevel(4);
  int locked = 0;
  for (int design = 1; design <= 28; ++design) {
    const auto d = *data::decoRow(Place::Store, 3, design);
    if (d.lockEntry) {
      ++locked;
      // lockEntry is a zero-based position in the unlock list and not a level; the level read from
      // the list must equal the row's own copy.
      EXPECT_EQ(locks[*d.lockEntry], d.unlockLevel) << design;
    } else {
      EXPECT_LE(d.unlockLevel, 1) << design;
    }
  }
  EXPECT_EQ(locked, 11);  // designs 3 to 12 in pairs, and 14
}

TEST(Decoration, AtelierDesignsRepeatTheAreas) {
  for (int kind = 1; kind <= 4; ++kind)
    for (int design = 1; design <= data::decoCount(Place::Atelier, kind); ++design) {
      const auto d = *data::decoRow(Place::Atelier, kind, design);
      const int area = data::atelierDecoArea(kind, design);
      // Design 1 of kinds 3 and 4 is tied to area 1 but must be free, and it skips the comparison
      // of names and levels below.
      if (kind > 2 && design == 1) {
        EXPECT_EQ(area, 1);
        EXPECT_EQ(d.price, Price{});
        continue;
      }
      // Kind 3, design 2 maps to area 10, so it must open at level 50 and cost 5000000 gold, as
      // the move to that area does.
      const auto a = *data::areaRow(area);
      EXPECT_EQ(d.nameKey, a.nameKey);
      EXPECT_EQ(d.unlockLevel, a.moveableLevel);
      EXPECT_EQ(d.price, a.movingCost);
    }
  // In area 12: the boxes and desks of areas 10 to 12 are designs 2 to 4.
  EXPECT_EQ(data::atelierDecoArea(3, 2), 10);
  EXPECT_EQ(data::atelierDecoArea(4, 4), 12);
  EXPECT_EQ(data::atelierDecoArea(1, 12), 12);
  // Design 11 is past the ten of kind 3 and gives 0, which is no area, so areaRow would have no
  // row for it.
  EXPECT_EQ(data::atelierDecoArea(3, 11), 0);
  EXPECT_EQ(title(*data::decoRow(Place::Atelier, 3, 1), "ko"), "기본 재료상자");
  EXPECT_EQ(title(*data::decoRow(Place::Atelier, 4, 1), "en"), "Normal");
  EXPECT_EQ(title(*data::decoRow(Place::Atelier, 4, 3), "en"), "Rouen ClothDesk");
  EXPECT_EQ(title(*data::decoRow(Place::Atelier, 2, 18), "ko"), "파리 벽지");
  EXPECT_EQ(word(data::decoRow(Place::Atelier, 3, 1)->nameKey, "en"), "Normal");
}

}  // namespace
