/*
 * Checks how the day's rack lists become pictures on the floor and how goods enter and leave them.
 * The day's lists are the source: the info calls draw them into numbered holders, and taking or
 * adding an item changes the code and price lists together and then the pictures. Takes respect a
 * shared lock, isClothMovingNum, where 0 means busy and 1 free. Stored racks are copied in when
 * the day starts, and the tear-down empties the holders but keeps the day's lists.
 */
#include "floor/racks.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "floor/floor_fixture.h"
#include "game/mainclip.h"

namespace {

using salesfloor::storeRackCloth;
using salesfloor::storeRackSundry;
using Strings = std::vector<std::string>;

// Gives the tests a quick way to load a cloth rack; sundry racks are written out where they are
// needed.
class RacksTest : public testing_support::FloorFixture {
 protected:
  // Prices follow the position at filling time: entry 1 costs 100, entry 2 costs 200. A later
  // check can thus tell whether a price stayed with its code. The pictures are drawn last, from
  // the finished lists.
  void fill(int rack, Strings codes) {
    g().tempStoreClothRackInfoArray[static_cast<std::size_t>(rack)] = codes;
    Strings prices;
    for (std::size_t i = 0; i < codes.size(); ++i) prices.push_back(std::to_string(100 * (i + 1)));
    g().tempStoreClothRackPriceArray[static_cast<std::size_t>(rack)] = prices;
    salesfloor::storeClothInfoSet(*floor, rack);
  }
};

// Holder k belongs to entry k even when an entry can't be drawn, so a bad code leaves a hole
// rather than shifting the rest. On rack 1 the sundry 315 leaves holder 1 empty and 22 still lands
// in holder 2.
TEST_F(RacksTest, ARackShowsOneSmallPictureForEachEntryAndNothingBeyond) {
  fill(2, {"21", "4120", "57", "99"});  // 99 names no item: its slot stays empty, the next keeps its own
  fill(1, {"315", "22"});               // a sundry on a cloth rack draws nothing either
  EXPECT_EQ(shown("mc_clothrack2", "mc_cloth", 9),
            (Strings{"rc21", "rc4120", "rc57", "", "", "", "", "", ""}));
  EXPECT_EQ(shown("mc_clothrack1", "mc_cloth", 3), (Strings{"", "rc22", ""}));

  // 51 is cloth, so on a sundry rack its holder stays empty while the eight others are drawn.
  g().tempStoreSundryRackInfoArray[1] = {"315", "51", "23", "133", "72", "75", "78", "79", "4129"};
  g().tempStoreSundryRackPriceArray[1] = Strings(9, "50");
  salesfloor::storeSundryInfoSet(*floor, 1);
  EXPECT_EQ(shown("mc_sundryrack1", "mc_sundry", 9),
            (Strings{"rc315", "", "rc23", "rc133", "rc72", "rc75", "rc78", "rc79", "rc4129"}));
  // Clearing takes every picture away and leaves the lists; clearing again is harmless.
  salesfloor::storeSundryRackRemoveProc2(*floor, 1, 0);
  salesfloor::storeSundryRackRemoveProc2(*floor, 1, 0);
  EXPECT_EQ(shown("mc_sundryrack1", "mc_sundry", 9), Strings(9, ""));
  // Removing pictures must not shorten the list: the goods are still there and can be drawn again.
  EXPECT_EQ(g().tempStoreSundryRackInfoArray[1].size(), 9u);
}

// The split between cloth and sundry depends on type and number together: in type 4, 129 is a
// sundry and 130 is cloth, while in type 1, 22 is cloth and 23 a sundry. An unknown pair such as
// type 8 number 1, or a number 0, places nothing.
TEST_F(RacksTest, EachPlacerDrawsOnlyItsOwnDivision) {
  // kind, type, number, placed
  const std::vector<std::tuple<int, int, int, bool>> cases = {
      {storeRackCloth, 1, 22, true},  {storeRackCloth, 1, 23, false},  {storeRackSundry, 1, 23, true},
      {storeRackCloth, 2, 3, false},  {storeRackSundry, 2, 54, true},  {storeRackCloth, 2, 53, true},
      {storeRackCloth, 3, 15, false}, {storeRackSundry, 3, 15, true},  {storeRackCloth, 5, 8, true},
      {storeRackSundry, 5, 1, false}, {storeRackSundry, 7, 5, true},   {storeRackCloth, 7, 2, false},
      {storeRackCloth, 4, 130, true}, {storeRackSundry, 4, 129, true}, {storeRackCloth, 8, 1, false},
      {storeRackCloth, 1, 0, false},
  };
  for (const auto& [kind, type, number, placed] : cases) {
    const std::string rack = kind == storeRackCloth ? "mc_clothrack3" : "mc_sundryrack2";
    const std::string stem = kind == storeRackCloth ? "mc_cloth" : "mc_sundry";
    stage::Clip& holder = view().child(rack).child(stem + "5");
    // All cases of a kind share holder 5 of one rack, so it is emptied first; otherwise a picture
    // from an earlier case would be counted in this one.
    holder.clearChildren();
    if (kind == storeRackCloth) {
      salesfloor::storeRackClothCustomerAddClip(*floor, type, 3, 5, number);
    } else {
      salesfloor::storeRackSundryCustomerAddClip(*floor, type, 2, 5, number);
    }
    EXPECT_EQ(holder.children().size(), placed ? 1u : 0u) << kind << " " << type << " " << number;
  }
}

TEST_F(RacksTest, TakingAnItemClosesTheGapAndHonoursTheLock) {
  fill(3, {"11", "12", "13", "14"});
  floor->isClothMovingNum = 0;  // another writer is at work
  // A refused take returns an empty result, which the expectation reads as false.
  EXPECT_FALSE(salesfloor::storeRackTakeProc(*floor, storeRackCloth, 3, 2));
  floor->isClothMovingNum = 1;

  const auto taken = salesfloor::storeRackTakeProc(*floor, storeRackCloth, 3, 2);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->code, "12");
  EXPECT_EQ(taken->price, "200");
  // Entry 2 leaves both lists, so 13 keeps its price of 300 and 14 its 400, and the pictures move
  // up one holder.
  EXPECT_EQ(g().tempStoreClothRackInfoArray[3], (Strings{"11", "13", "14"}));
  EXPECT_EQ(g().tempStoreClothRackPriceArray[3], (Strings{"100", "300", "400"}));
  EXPECT_EQ(shown("mc_clothrack3", "mc_cloth", 4), (Strings{"rc11", "rc13", "rc14", ""}));
  EXPECT_EQ(floor->isClothMovingNum, 1);
  // Three entries remain, so position 4 is past the end and is refused even though the lock is
  // free.
  EXPECT_FALSE(salesfloor::storeRackTakeProc(*floor, storeRackCloth, 3, 4));  // no entry there
}

// The limit for cloth is currentClothRackMaxNum, which the fixture sets to 6. Five entries take a
// sixth, the seventh is refused, and raising the limit to 7 lets the same item in.
TEST_F(RacksTest, GoodsArriveOnlyOnAShownRackWithRoom) {
  fill(1, {"11", "12", "13", "14", "15"});
  EXPECT_TRUE(salesfloor::storeRackAddProc(*floor, storeRackCloth, 1, "16", "90"));  // the sixth of six
  EXPECT_FALSE(salesfloor::storeRackAddProc(*floor, storeRackCloth, 1, "17", "90"));
  g().currentClothRackMaxNum = 7;  // area 13
  EXPECT_TRUE(salesfloor::storeRackAddProc(*floor, storeRackCloth, 1, "17", "90"));
  EXPECT_EQ(shown("mc_clothrack1", "mc_cloth", 8),
            (Strings{"rc11", "rc12", "rc13", "rc14", "rc15", "rc16", "rc17", ""}));
  EXPECT_EQ(g().tempStoreClothRackPriceArray[1].back(), "90");

  // These lists are filled without drawing, so the refusal depends on the list's length and not on
  // pictures in the holders.
  g().tempStoreSundryRackInfoArray[2] = Strings(9, "23");
  g().tempStoreSundryRackPriceArray[2] = Strings(9, "5");
  EXPECT_FALSE(salesfloor::storeRackAddProc(*floor, storeRackSundry, 2, "24", "5"));  // never a tenth
  view().child("mc_clothrack3").setVisible(false);                                    // store size 1
  EXPECT_FALSE(salesfloor::storeRackAddProc(*floor, storeRackCloth, 3, "11", "5"));
  // A refusal must not leave the code behind in the list of a hidden rack.
  EXPECT_TRUE(g().tempStoreClothRackInfoArray[3].empty());
}

TEST_F(RacksTest, TheDayCopiesTheStoredRacksAndTheMannequinsAndTheTearDownEmptiesTheHolders) {
  g().storeClothRackHoldNum = 2;
  g().storeSundryRackHoldNum = 1;
  g().storeClothRackInfoArray1 = {"11", "4120"};
  g().storeClothRackPriceArray1 = {"30", "70"};
  g().storeSundryRackInfoArray1 = {"23"};
  g().storeSundryRackPriceArray1 = {"12"};
  // The first mannequin entry is drawn on mc_clothrack4 and the second on mc_sundryrack3; "0"
  // stands for a bare mannequin.
  g().storeMannequinRackInfoArray = {"53", "0", "0", "0", "0"};
  g().storeMannequinRackPriceArray = {"80", "0", "0", "0", "0"};
  // Rack 3 lies beyond the two held racks, so nothing is copied over it; the day set-up has to
  // empty it, or old goods would carry over.
  g().tempStoreClothRackInfoArray[3] = {"leftover"};
  // Starts from a lock left busy, which the day set-up must free.
  floor->isClothMovingNum = 0;
  salesfloor::storeRacksDaySet(*floor);
  EXPECT_EQ(floor->isClothMovingNum, 1);
  EXPECT_TRUE(g().tempStoreClothRackInfoArray[3].empty());
  EXPECT_EQ(g().tempStoreClothRackPriceArray[1], (Strings{"30", "70"}));
  EXPECT_EQ(shown("mc_clothrack1", "mc_cloth", 3), (Strings{"rc11", "rc4120", ""}));
  EXPECT_EQ(shown("mc_sundryrack1", "mc_sundry", 2), (Strings{"rc23", ""}));
  EXPECT_EQ(shown("mc_clothrack4", "mc_cloth", 1), (Strings{"rc53"}));
  EXPECT_EQ(shown("mc_sundryrack3", "mc_sundry", 1), (Strings{""}));

  // Dressing a dressed mannequin leaves one picture on it.
  salesfloor::storeMannequinDressProc(*floor, storeRackCloth, "4120", "99");
  // The kind picks the mannequin: cloth changes entry 0, sundry entry 1.
  salesfloor::storeMannequinDressProc(*floor, storeRackSundry, "23", "9");
  EXPECT_EQ(shown("mc_clothrack4", "mc_cloth", 1), (Strings{"rc4120"}));
  EXPECT_EQ(g().tempStoreMannequinRackPriceArray[0], "99");
  EXPECT_EQ(g().tempStoreMannequinRackInfoArray[1], "23");
  EXPECT_EQ(g().storeMannequinRackInfoArray[0], "53");  // the stored racks wait for the day's close

  salesfloor::storeRacksOutSet(*floor);
  salesfloor::storeRacksOutSet(*floor);  // a second tear-down, or a new game's empty racks: nothing to take
  EXPECT_EQ(shown("mc_clothrack1", "mc_cloth", 2), Strings(2, ""));
  EXPECT_EQ(shown("mc_clothrack4", "mc_cloth", 1), Strings(1, ""));
  EXPECT_EQ(shown("mc_sundryrack3", "mc_sundry", 1), Strings(1, ""));
  // The holders are empty by now, yet the two entries of rack 1 are still in the day's list.
  EXPECT_EQ(g().tempStoreClothRackInfoArray[1].size(), 2u);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
