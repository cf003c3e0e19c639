// The set view: which costumes each set of each tab shows, their pictures slot by slot with lock marks, the
// theme set's reward costume held back until received, the strip's highlight, and the pictures taken off
// again however the sets follow each other.
#include "album/collection_sets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "album/rewards_fixture.h"

namespace {

using stage::Clip;

// Draws sets on the real collection screen and reads the result back from its clips, so the tests
// compare what a player would see with lists of picture names.
class CollectionSetsTest : public testing_support::CollectionFixture {
 protected:
  Clip& slot(int k) { return at("mc_collectiondpclip.mc_clothdp" + std::to_string(k)); }
  Clip& lock(int k) { return at("mc_collectiondpclip.mc_lock" + std::to_string(k)); }
  // The picture each slot holds, "" for an empty one, and whether one slot holds two.
  std::vector<std::string> pictures() {
    // Always fifteen entries, one per slot. A slot with two pictures fails the size check here,
    // since the list itself would show just the first.
    std::vector<std::string> out;
    for (int k = 1; k <= 15; ++k) {
      const auto& kids = slot(k).children();
      EXPECT_LE(kids.size(), 1u) << k;
      out.push_back(kids.empty() ? "" : kids.front()->name());
    }
    return out;
  }
  // A name is type and number run together: type 4, number 121 gives "c4121". The slots past count
  // stay "", so a comparison also proves them empty.
  std::vector<std::string> expected(int type, int first, int count) {
    std::vector<std::string> out(15);
    for (int k = 0; k < count; ++k)
      out[static_cast<std::size_t>(k)] = "c" + std::to_string(type) + std::to_string(first + k);
    return out;
  }
  // The tab must be set first, because the drawing takes only the set and reads the tab from the
  // screen.
  void view(int tab, int set) {
    screen->collectionMenuNum = tab;
    screen->collectionClothDpViewProc(set);
  }
  // Gives the set number when exactly one highlight is lit. None gives 0 and two give -2, so
  // neither can pass for a set.
  int highlighted() {
    int shown = 0, count = 0;
    for (int s = 1; s <= 18; ++s)
      if (at("mc_menuclip.mc_dpbg" + std::to_string(s)).currentFrame() == 2) shown = s, ++count;
    return count == 1 ? shown : -count;
  }
};

TEST(CollectionSetsRules, EachTabsSetsBeginAndShowAsTheCatalogueCutsThem) {
  struct Case {
    int tab, set, first, size, frame, sets;
  };
  // Mostly a set begins at (set - 1) * size + 1, as 17 * 3 + 1 = 52 for tab 2's set 18. Tab 3
  // breaks this: its set 5 has four costumes, so set 6 begins at 25, not 26. A set past the tab's
  // last begins at 0, while the tab keeps its strip frame.
  for (const Case& c : {Case{1, 2, 12, 11, 1, 3}, Case{2, 18, 52, 3, 2, 18}, Case{3, 5, 21, 4, 3, 8},
                        Case{3, 6, 25, 5, 3, 8}, Case{3, 8, 35, 5, 3, 8}, Case{4, 13, 121, 10, 4, 13},
                        Case{6, 18, 86, 5, 5, 18}, Case{7, 1, 1, 8, 6, 1}, Case{8, 1, 1, 9, 7, 1},
                        Case{5, 1, 0, 0, 0, 0}, Case{1, 4, 0, 0, 1, 3}, Case{0, 1, 0, 0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.tab) + "/" + std::to_string(c.set));
    EXPECT_EQ(album::collectionSetFirstNumber(c.tab, c.set), c.first);
    EXPECT_EQ(album::collectionStripFrame(c.tab), c.frame);
    EXPECT_EQ(album::collectionSetCount(c.tab), c.sets);
  }
}

TEST_F(CollectionSetsTest, ASetShowsItsCostumesInTheirSlotsWithLockMarksAndItsHighlight) {
  struct Case {
    int tab, set, type, first, shown;
    double scale;
  };
  // Numbers 52 and 54 fall in slots 1 and 3 of tab 2's set 18, which leaves 53 in slot 2 as the
  // one to show a lock.
  hold(2, {52, 54});
  for (const Case& c :
       {Case{1, 2, 1, 12, 11, 1}, Case{2, 18, 2, 52, 3, 1}, Case{3, 5, 3, 21, 4, 1}, Case{3, 6, 3, 25, 5, 1},
        Case{6, 18, 6, 86, 5, 1}, Case{7, 1, 5, 1, 8, 0.7}, Case{8, 1, 7, 1, 9, 1}}) {
    SCOPED_TRACE(std::to_string(c.tab) + "/" + std::to_string(c.set));
    // Moved off 1 beforehand, so the check below proves that drawing a set goes back to its first
    // costume.
    screen->collectionClothNum = 4;
    view(c.tab, c.set);
    EXPECT_EQ(pictures(), expected(c.type, c.first, c.shown));
    EXPECT_EQ(screen->clothClipRemoveNum, c.shown);
    EXPECT_EQ(screen->collectionSubNum, c.set);
    EXPECT_EQ(screen->collectionClothNum, 1);
    EXPECT_EQ(highlighted(), c.set);
    EXPECT_EQ(slot(1).scaleX(), c.scale);
    for (int k = 1; k <= 15; ++k) {
      // A costume held shows bare: every type-1 costume from a new game on, here two of tab 2's set 18.
      const bool heldNow = c.type == 1 || (c.type == 2 && (k == 1 || k == 3));
      EXPECT_EQ(lock(k).visible(), k <= c.shown && !heldNow) << k;
      EXPECT_EQ(at("mc_collectiondpclip.mc_dpbg" + std::to_string(k)).visible(), k <= c.shown) << k;
    }
  }
}

TEST_F(CollectionSetsTest, AThemeSetShowsItsRewardCostumeOnlyOnceTheRewardIsReceived) {
  for (int state : {0, 1, 2}) {
    SCOPED_TRACE(state);
    // Index 2 is set 3. States 0 and 1 both hold the reward back; 2 is the state that shows it.
    g().collectionDoneArray4.at(2) = state;
    view(4, 3);
    EXPECT_EQ(pictures(), expected(4, 21, state == 2 ? 10 : 9));
    EXPECT_EQ(album::collectionSetShownCount(g(), 4, 3), state == 2 ? 10 : 9);
  }
  g().collectionDoneArray4.at(12) = 2;
  view(4, 13);
  // Set 13 begins at 121, so its tenth costume is 130, in slot 10 at index 9.
  EXPECT_EQ(pictures()[9], "c4130");
}

TEST_F(CollectionSetsTest, ShowingAgainOrASmallerSetLeavesOnePicturePerSlotAndNoStaleOnes) {
  view(1, 1);
  // The same set again must first take its old pictures off, or eleven slots would hold two.
  view(1, 1);
  EXPECT_EQ(pictures(), expected(1, 1, 11));
  EXPECT_EQ(screen->clothClipRemoveNum, 11);
  // From eleven costumes to three: clearing by the new set's size would leave old pictures in
  // slots 4 to 11.
  view(2, 1);
  EXPECT_EQ(pictures(), expected(2, 1, 3));
  for (int k = 4; k <= 15; ++k) EXPECT_FALSE(lock(k).visible()) << k;
  // Leaving takes every picture off.
  screen->collectionOutSet();
  EXPECT_EQ(pictures(), std::vector<std::string>(15));
  EXPECT_EQ(screen->clothClipRemoveNum, 0);
}

TEST_F(CollectionSetsTest, ALateRedrawOnTheVisitorTabOrOfNoSetChangesNothing) {
  view(4, 2);
  screen->collectionMenuNum = 5;
  screen->collectionClothDpViewProc(2);
  screen->collectionMenuNum = 4;
  // Tab 4 has 13 sets, so 14 and 0 lie just outside on either side. Set 2's pictures, their count
  // and the highlight must all survive.
  screen->collectionClothDpViewProc(14);
  screen->collectionClothDpViewProc(0);
  EXPECT_EQ(pictures(), expected(4, 11, 9));
  EXPECT_EQ(screen->clothClipRemoveNum, 9);
  EXPECT_EQ(highlighted(), 2);
}

TEST_F(CollectionSetsTest, APictureIsTheCostumeOfTheTabsTypeAndOnlyANumberOfItsType) {
  struct Case {
    int tab, number;
    const char* picture;
  };
  // Tabs 7 and 8 show types 5 and 7; the other costume tabs here show the type of their own
  // number. 34 and 131 are one past the last number of types 1 and 4, and tab 5 has no costumes at
  // all.
  for (const Case& c :
       {Case{7, 8, "c58"}, Case{8, 9, "c79"}, Case{1, 11, "c111"}, Case{4, 130, "c4130"}, Case{6, 90, "c690"},
        Case{1, 0, ""}, Case{1, 34, ""}, Case{4, 131, ""}, Case{5, 1, ""}}) {
    SCOPED_TRACE(c.picture);
    screen->collectionClothAddClip(c.tab, 1, c.number);
    EXPECT_EQ(pictures()[0], c.picture);
    // Empties the slot for the next case; a picture left over would spoil the cases that expect
    // none.
    screen->collectionClothRemoveProc(1);
  }
}

TEST_F(CollectionSetsTest, TheWholeCollectionNeedsEveryCostumeOfTypesTwoThreeAndFour) {
  for (int type : {2, 3, 4})
    server::clothHoldList(g(), type).assign(server::clothHoldList(g(), type).size(), 1);
  EXPECT_TRUE(album::collectionWholeHeld(g()));
  // 130 is a theme set's reward costume, so those count towards the whole too.
  hold(4, {130}, 0);
  EXPECT_FALSE(album::collectionWholeHeld(g()));
  // Given back, so that type 3's missing 39 alone decides the last check.
  hold(4, {130});
  hold(3, {39}, 0);
  EXPECT_FALSE(album::collectionWholeHeld(g()));
}

}  // namespace
