// The area step-ups: what each area gives the store, the atelier and the racks, and what is saved.
#include "rules/areas.h"

#include <gtest/gtest.h>

#include "game/record_fields.h"
#include "support/scripted_game.h"

namespace {

using Strings = std::vector<std::string>;

// Unlike a fixture with a set-up of its own, this one leaves it to each test to load the new
// game's values and choose the area to start from.
class AreasTest : public testing_support::ScriptedGame {
 protected:
  void answerAll() {
    while (!scripted.open.empty()) ok();
  }
  // The fields that the requests to `endpoint` since `from` filled, one list a request.
  std::vector<Strings> sentTo(const std::string& endpoint, std::size_t from) {
    std::vector<Strings> out;
    // The parameter hides the fixture's method of the same name, hence the this-> in the
    // comparison.
    for (std::size_t i = from; i < scripted.sent.size(); ++i)
      if (this->endpoint(i) == endpoint) out.push_back(filled(i));
    return out;
  }
};

TEST_F(AreasTest, EachAreaGivesItsFacilitiesAndSavesThem) {
  struct Row {
    int area;
    Strings facility;  // the facility save's fields
    bool deco;         // the basic floor and wallpaper are saved
    int size, floor, wallpaper, rackCapacity;
  };
  // Each row is the state once that area is reached, with all earlier gifts kept: area 12 still
  // has the size 3 of area 9. The floor counts are the squares of 6, 7 and 8, and the wallpaper
  // counts are twice those sides.
  const Row rows[] = {
      {2, {"mapAreaNum=2"}, false, 1, 36, 12, 6},
      {4, {"mapAreaNum=4", "atelierClothRackHoldNum=2"}, false, 1, 36, 12, 6},
      {5, {"mapAreaNum=5", "storeSizeTypNum=2", "storeClothRackHoldNum=3"}, true, 2, 49, 14, 6},
      {9, {"mapAreaNum=9", "storeSizeTypNum=3", "storeSundryRackHoldNum=2"}, true, 3, 64, 16, 6},
      {12, {"mapAreaNum=12"}, false, 3, 64, 16, 6},
      {13, {"mapAreaNum=13"}, false, 3, 64, 16, 7},
      {15, {"mapAreaNum=15"}, false, 3, 64, 16, 8},
      {17, {"mapAreaNum=17"}, false, 3, 64, 16, 9},
  };
  game::recordNewGameSet(g());
  g().mapAreaNum = 1;
  rules::storeSizeTypFlWaMaxnumSet(g());
  EXPECT_EQ(g().currentStoreFloorMaxNum, 36);
  EXPECT_EQ(g().currentAtelierWallpaperMaxNum, 12);
  // One game climbs through all the areas, so a wrong step also shows in the rows after it.
  for (int k = 2; k <= 18; ++k) {
    const std::size_t from = scripted.sent.size();
    // The area goes up first, since the clothes are given for the area the game is then in.
    rules::areaNumPlusProc(g());
    rules::localClothPlusProc(g());
    answerAll();
    ASSERT_EQ(g().mapAreaNum, k);
    // Every area: its three local clothes and its atelier design.
    ASSERT_EQ(g().clothHoldInfoArray2.size(), 54u);
    // Area k owns items 3k - 2 to 3k: area 2 gives items 4 to 6, at indexes 3 to 5. Over 18 areas
    // that makes the 54 entries.
    for (int item = 3 * k - 2; item <= 3 * k; ++item) EXPECT_EQ(g().clothHoldInfoArray2[item - 1], 1) << k;
    // Index 3k is the next area's first item and must still be empty. At area 18 it would be 54,
    // one past the end.
    if (k < 18) {
      EXPECT_EQ(g().clothHoldInfoArray2[3 * k], 0) << k;
    }
    EXPECT_EQ(g().atelierDecoHoldArray1[k - 1], 1);
    EXPECT_EQ(g().atelierDecoHoldArray2[k - 1], 1);
    const auto cloth = sentTo("func_No3", from);
    ASSERT_EQ(cloth.size(), 1u);
    EXPECT_EQ(cloth[0].size(), 1u) << "the type-2 list alone";

    const Row* row = nullptr;
    for (const Row& r : rows)
      if (r.area == k) row = &r;
    // Areas without a row are checked for their clothes and designs only.
    if (!row) continue;
    // Compares whole requests, so the fields must come in one save, in this order and with nothing
    // added.
    EXPECT_EQ(sentTo("func_No2", from), std::vector<Strings>{row->facility}) << k;
    const auto deco = sentTo("func_No5", from);
    EXPECT_EQ(deco.size(), row->deco ? 1u : 0u) << k;
    if (row->deco) {
      EXPECT_EQ(g().storeDecoHoldArray1[0], row->floor);
      EXPECT_EQ(g().storeDecoHoldArray2[0], row->wallpaper);
      ASSERT_EQ(deco[0].size(), 2u);
      // The comma after the number keeps 36 from matching a longer number such as 360.
      EXPECT_TRUE(deco[0][0].starts_with("storeDecoHoldArray1=" + std::to_string(row->floor) + ","));
      EXPECT_TRUE(deco[0][1].starts_with("storeDecoHoldArray2=" + std::to_string(row->wallpaper) + ","));
    }
    EXPECT_EQ(g().storeSizeTypNum, row->size) << k;
    EXPECT_EQ(g().currentStoreFloorMaxNum, row->floor) << k;
    EXPECT_EQ(g().currentStoreWallpaperMaxNum, row->wallpaper) << k;
    EXPECT_EQ(g().currentClothRackMaxNum, row->rackCapacity) << k;
  }
  // The rack counts given at areas 4, 5 and 9 are still the same after area 18.
  EXPECT_EQ(g().storeClothRackHoldNum, 3);
  EXPECT_EQ(g().storeSundryRackHoldNum, 2);
  EXPECT_EQ(g().atelierClothRackHoldNum, 2);
}

TEST_F(AreasTest, TheTutorialsLocalClothesAndAnOlderShortList) {
  game::recordNewGameSet(g());
  g().mapAreaNum = 1;
  rules::localClothPlusProc(g());
  // The second request is the achievement counters' save, which giving the clothes brings with it.
  EXPECT_EQ(endpoints(), (Strings{"func_No3", "func_No25"}));
  EXPECT_EQ(std::vector<int>(g().clothHoldInfoArray2.begin(), g().clothHoldInfoArray2.begin() + 4),
            (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(g().atelierDecoHoldArray1, game::mainclip::heldFirst(20))
      << "area 1's design is held from the start";

  // A list that an older client saved at 27 entries grows to 54 at area 10, keeping what was made.
  g().clothHoldInfoArray2 = std::vector<int>(27, 4);
  // 27 entries cover areas 1 to 9. Area 10 owns items 28 to 30, at indexes 27 to 29, so the list
  // has to grow before they can be marked. Index 26 is the last old entry, and index 30 belongs to
  // area 11 and stays 0.
  g().mapAreaNum = 10;
  rules::localClothPlusProc(g());
  ASSERT_EQ(g().clothHoldInfoArray2.size(), 54u);
  EXPECT_EQ(g().clothHoldInfoArray2[26], 4);
  EXPECT_EQ(g().clothHoldInfoArray2[27], 1);
  EXPECT_EQ(g().clothHoldInfoArray2[30], 0);
}

}  // namespace
