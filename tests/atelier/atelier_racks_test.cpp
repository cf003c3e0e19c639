// The atelier's racks: finished goods hung on them, drawn, taken off; the pop-up that lists a rack; the
// moves to the floor and the warehouses, by tap and by themselves. No piece is ever lost or doubled.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "atelier/racks.h"
#include "atelier_fixture.h"
#include "data/cloth.h"
#include "floor/racks.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "game/sound.h"
#include "widgets/day_scene.h"
#include "widgets/rack_receiver.h"

namespace {

using Strings = std::vector<std::string>;

// A warehouse that takes goods: two cloth racks and a sundry shelf of three places each.
class FakeWarehouse : public widgets::DayScene, public widgets::RackReceiver {
 public:
  // It gets a clip of its own, so it can stand in the scene table like a real screen.
  explicit FakeWarehouse(stage::Stage& st) { clip_ = stage::Clip::make(st, "menuMC23"); }
  // Gives the first rack of the kind with fewer than 3 pieces, or 0 when none has room. Cloth
  // (kind 1) has two racks to try, sundries one.
  int receivingRack(int kind) const override {
    for (int rack = 1; rack <= (kind == 1 ? 2 : 1); ++rack)
      if (racks.at({kind, rack}).size() < 3) return rack;
    return 0;
  }
  // Takes whatever it is given without looking for room, so the caller must have asked
  // receivingRack first. The price is dropped, as the tests here count pieces by code.
  void receiveRackItem(int kind, int rack, const std::string& code, const std::string&) override {
    racks[{kind, rack}].push_back(code);
    ++received;
  }
  int received = 0;
  // Keyed by kind and rack. The three keys must be there from the start, since receivingRack reads
  // with at(), which throws on a missing key.
  std::map<std::pair<int, int>, Strings> racks{{{1, 1}, {}}, {{1, 2}, {}}, {{2, 1}, {}}};
};

// The tests write the racks' lists directly, ask for a redraw and then compare lists with
// pictures. A piece's code is its type followed by its number, so "4120" is type 4 number 120, and
// its price stands at the same index of a second list. Both lists have to change together. Drawing
// is a separate step: a list changed by hand shows nothing until atelierClothInfoSet or
// atelierSundryInfoSet runs.
class AtelierRacksTest : public testing_support::AtelierFixture {
 protected:
  // The rack counts are set before the day is mounted: six places to a rack, two cloth racks and
  // one sundry rack on the floor.
  void SetUp() override {
    AtelierFixture::SetUp();
    g().currentClothRackMaxNum = 6;
    g().storeClothRackHoldNum = 2;
    g().storeSundryRackHoldNum = 1;
    dayOpen();
  }
  stage::Clip& popup() { return atelier::clothrackClip(a()); }
  // One hook of a rack, counted from 1. Its number of children tells whether a piece is drawn
  // there: 0 for none, 1 for one, 2 for a picture drawn twice.
  stage::Clip& holder(int kind, int rack, int slot) {
    return atelier::atelierRackClip(a(), kind, rack)
        .child((kind == 1 ? "mc_cloth" : "mc_sundry") + std::to_string(slot));
  }
  // A reference to the live list, so a test can both plant pieces and read the result through it.
  Strings& atelierCodes(int kind, int rack) { return *atelier::atelierRackLists(a(), kind, rack).codes; }
  Strings& floorCodes(int rack) { return g().tempStoreClothRackInfoArray[static_cast<std::size_t>(rack)]; }
  // Counts the plays since the log was last cleared, so a sound made twice can be told from one
  // made once.
  int effects(int n) {
    const std::string name = game::effectSoundName(n);
    return static_cast<int>(std::count_if(audio->calls.begin(), audio->calls.end(),
                                          [&](const auto& c) { return c.name == name; }));
  }
  // The slide takes 9 frames, so after 12 the pop-up is at rest and its buttons can be tapped.
  void openOn(int kind, int rack) {
    atelier::clothrackMoveStart(a(), 2, kind, rack);
    steps(12);
  }
  salesfloor::SalesFloor& floor() { return *dynamic_cast<salesfloor::SalesFloor*>(g().menuMC[21]); }
};

// Where a finished piece lands: rack 1 while it has room, then rack 2 when owned, else nowhere.
TEST_F(AtelierRacksTest, AFinishedPieceTakesTheFirstRackWithRoom) {
  // rack1 and rack2 are the pieces already hung, out of 6. With one rack owned and 6 on it the
  // piece is dropped, although the second list is empty; with two owned and 6 and 3 hung it
  // becomes the fourth on rack 2.
  struct Case {
    int kind, type, number, holdNum, rack1, rack2;
    int landsOn;  // 0 dropped
  };
  const Case cases[] = {
      {1, 1, 5, 1, 0, 0, 1}, {1, 1, 5, 1, 6, 0, 0},  {1, 1, 5, 2, 6, 3, 2},
      {1, 1, 5, 2, 6, 6, 0}, {2, 1, 23, 1, 0, 0, 1}, {1, 0, 0, 2, 0, 0, 0},  // no item: never hung
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " rack1 " << c.rack1 << " rack2 " << c.rack2);
    g().atelierClothRackHoldNum = c.holdNum;
    // The old pictures come down before the lists are replaced; one left on a hook would make the
    // later count of children 2.
    for (int r = 1; r <= 2; ++r) {
      atelier::atelierClothRackRemoveProc2(a(), r, 1);
      atelierCodes(1, r).assign(static_cast<std::size_t>(r == 1 ? c.rack1 : c.rack2), "12");
      *atelier::atelierRackLists(a(), 1, r).prices = Strings(atelierCodes(1, r).size(), "15");
    }
    atelierCodes(2, 1).clear();
    atelier::atelierRackLists(a(), 2, 1).prices->clear();
    const Strings before1 = atelierCodes(1, 1), before2 = atelierCodes(1, 2);
    atelier::clothDisplayRack(a(), c.kind, c.type, c.number, 40);
    const std::string code = std::to_string(c.type) + std::to_string(c.number);
    // A dropped piece must leave both cloth racks exactly as they were; there is no landing place
    // to look at, so the rest of the pass is skipped.
    if (c.landsOn == 0) {
      EXPECT_EQ(atelierCodes(1, 1), before1);
      EXPECT_EQ(atelierCodes(1, 2), before2);
      continue;
    }
    const Strings& landed = atelierCodes(c.kind, c.landsOn);
    EXPECT_EQ(landed.back(), code);
    EXPECT_EQ(atelier::atelierRackLists(a(), c.kind, c.landsOn).prices->back(), "40");
    EXPECT_EQ(holder(c.kind, c.landsOn, static_cast<int>(landed.size())).children().size(), 1u);
    EXPECT_TRUE(atelier::atelierRackClip(a(), c.kind, c.landsOn).child("mc_cursor").visible());
  }
  EXPECT_EQ(a().isClothMovingNum, 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The first full rack opens its tutorial: after the first day's tutorial, while its own is not done, over
// no menu (the map's number counts as none).
TEST_F(AtelierRacksTest, AFullRackOpensItsTutorialOnlyUntilItIsDone) {
  struct Case {
    int firstDayDone, ownDone, menu, scene, wantOpen;
  };
  // The first two cases differ in the menu number alone, 0 and 1, and both open the tutorial. Each
  // of the others breaks one condition: its own tutorial done, the first day not done, another
  // menu open, another scene on show.
  const Case cases[] = {{1, 0, 0, 22, 1}, {1, 0, 1, 22, 1}, {1, 1, 0, 22, 0},
                        {0, 0, 0, 22, 0}, {1, 0, 5, 22, 0}, {1, 0, 0, 21, 0}};
  int opened = 0;
  // The hook counts step 4 and ignores other tutorials. Flags sit one below the tutorial's number,
  // so step 4 is read at index 3 and the first day's tutorial, 2, at index 1.
  g().tutoMCOpen = [&opened](game::mainclip&, int step) { opened += step == 4; };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "menu " << c.menu << " scene " << c.scene << " own " << c.ownDone);
    opened = 0;
    g().tutorialDataInfoArray[1] = c.firstDayDone;
    g().tutorialDataInfoArray[3] = c.ownDone;
    g().gameMenuNum = c.menu;
    g().mapStoreMenuNum = c.scene;
    atelier::atelierClothRackRemoveProc2(a(), 1, 1);
    // Five of six places are taken, so the next piece is the one that fills the rack.
    atelierCodes(1, 1).assign(5, "11");
    atelier::atelierRackLists(a(), 1, 1).prices->assign(5, "10");
    atelier::clothDisplayRack(a(), 1, 1, 2, 10);
    EXPECT_EQ(opened, c.wantOpen);
  }
  g().gameMenuNum = 0;
  g().mapStoreMenuNum = 22;
  // The hook refers to a local counter, so it is dropped before the counter goes out of scope.
  g().tutoMCOpen = nullptr;
}

// Removing a piece works in two steps. atelierClothRackRemoveProc takes hook 2's code and price
// out of the lists and clears the hooks, leaving the rack bare; the redraw then hangs the rest
// from hook 1 on, so 21, 25, 27 fill hooks 1 to 3 with no gap.
TEST_F(AtelierRacksTest, ARackDrawsItsClothesAndClosesTheGapWhenOneLeaves) {
  atelierCodes(1, 1) = {"4120", "23", "36"};  // 23 is a sundry: its slot stays empty
  *atelier::atelierRackLists(a(), 1, 1).prices = {"1", "2", "3"};
  atelier::atelierClothInfoSet(a(), 1);
  EXPECT_EQ(holder(1, 1, 1).children().size(), 1u);
  EXPECT_TRUE(holder(1, 1, 2).children().empty());
  EXPECT_EQ(holder(1, 1, 3).children().size(), 1u);

  atelier::atelierClothRackRemoveProc2(a(), 1, 1);
  atelierCodes(1, 1) = {"21", "24", "25", "27"};
  *atelier::atelierRackLists(a(), 1, 1).prices = {"10", "20", "30", "40"};
  atelier::atelierClothInfoSet(a(), 1);
  atelier::atelierClothRackRemoveProc(a(), 1, 2);
  EXPECT_EQ(atelierCodes(1, 1), (Strings{"21", "25", "27"}));
  EXPECT_EQ(*atelier::atelierRackLists(a(), 1, 1).prices, (Strings{"10", "30", "40"}));
  for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(holder(1, 1, slot).children().empty()) << slot;
  atelier::atelierClothInfoSet(a(), 1);
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(holder(1, 1, slot).children().size(), 1u) << slot;
  EXPECT_TRUE(holder(1, 1, 4).children().empty());
  // A stored rack longer than the rack's nine hooks keeps its extra pieces, undrawn, and a removal
  // from an empty hook does nothing.
  atelier::atelierClothRackRemoveProc2(a(), 1, 1);
  atelierCodes(1, 1).assign(12, "11");
  atelier::atelierRackLists(a(), 1, 1).prices->assign(12, "10");
  atelier::atelierClothInfoSet(a(), 1);
  // Piece 12 has no hook, yet it still leaves the list, which goes from 12 to 11, while the length
  // used for listing stays at nine.
  atelier::atelierClothRackRemoveProc(a(), 1, 12);
  EXPECT_EQ(atelierCodes(1, 1).size(), 11u);
  EXPECT_EQ(a().tempStoreClothRackLenthNum, 9);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Sundry rack 1 holds two pieces, so two prices and two buttons show and the third button is
// hidden. Each switch of tab or rack has to list anew: one piece on cloth rack 1, none on rack 2.
TEST_F(AtelierRacksTest, ThePopUpSlidesInOnTheTappedRackAndItsTabsSwitchRacks) {
  atelierCodes(2, 1) = {"123", "4129"};
  *atelier::atelierRackLists(a(), 2, 1).prices = {"12", "30"};
  atelierCodes(1, 1) = {"11"};
  *atelier::atelierRackLists(a(), 1, 1).prices = {"10"};
  atelier::atelierSundryInfoSet(a(), 1);
  tap(atelier::atelierRackClip(a(), 2, 1).child("btn_blank"));
  int frames = 0;
  // Counts the frames until the pop-up stands at x 0; the limit of 20 keeps a pop-up that never
  // arrives from hanging the test.
  while (popup().x() != 0 && frames < 20) {
    steps(1);
    ++frames;
  }
  EXPECT_EQ(frames, 9);
  EXPECT_EQ(a().clothRackCategoryNum, 2);
  EXPECT_EQ(a().tempStoreClothRackLenthNum, 2);
  EXPECT_EQ(popup().child("mc_price2").child("txt_num").text(), "30");
  EXPECT_TRUE(popup().child("btn_blank2").visible());
  EXPECT_FALSE(popup().child("btn_blank3").visible());
  EXPECT_EQ(effects(23), 1);

  tap(popup().child("btn_category1"));
  EXPECT_EQ(a().clothRackCategoryNum, 1);
  EXPECT_EQ(a().tempStoreClothRackLenthNum, 1);
  EXPECT_EQ(popup().child("mc_rackselectclip").currentLabel(), "c1");
  EXPECT_EQ(popup().child("mc_clothmoveguide").currentLabel(), "rackmove");
  tap(popup().child("btn_sub1_2"));  // an empty rack: nothing listed
  EXPECT_EQ(a().clothRackSubMenuNum, 2);
  EXPECT_EQ(a().tempStoreClothRackLenthNum, 0);
  EXPECT_FALSE(popup().child("mc_price1").visible());
  tap(popup().child("btn_x"));
  steps(12);
  EXPECT_EQ(popup().x(), -250);
  EXPECT_EQ(popup().child("mc_clothmoveguide").currentFrame(), 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The chooser: each kind its own target; a warehouse not bought is no target.
TEST_F(AtelierRacksTest, TheChooserSetsTheTargetOfTheKindOnView) {
  openOn(2, 1);
  stage::Clip& chooser = popup().child("mc_rackclothmoveclip");
  tap(chooser.child("btn_blank2_1"));
  // The tap is refused while warehouseHoldNum is 0, so the mode stays on the floor; the same tap
  // works once a warehouse is owned.
  EXPECT_EQ(a().sundryMoveModeNum, 1);  // no warehouse yet
  g().warehouseHoldNum = 1;
  tap(chooser.child("btn_blank2_1"));
  EXPECT_EQ(a().sundryMoveModeNum, 2);
  EXPECT_EQ(a().clothMoveModeNum, 1);
  EXPECT_EQ(chooser.currentFrame(), 2);
  EXPECT_FALSE(popup().child("mc_rackselectclip").visible());
  EXPECT_EQ(popup().child("mc_clothmoveguide").currentFrame(), 1);
  tap(popup().child("btn_category1"));  // the cloth kind keeps the floor: selector and guide back
  EXPECT_EQ(chooser.currentFrame(), 1);
  EXPECT_TRUE(popup().child("mc_rackselectclip").visible());
  tap(popup().child("btn_category2"));
  EXPECT_EQ(chooser.currentFrame(), 2);
  EXPECT_FALSE(popup().child("mc_rackselectclip").visible());
  EXPECT_EQ(popup().child("mc_clothmoveguide").currentFrame(), 1);
  tap(chooser.child("btn_blank1_2"));
  EXPECT_EQ(a().sundryMoveModeNum, 1);
  EXPECT_EQ(popup().child("mc_rackselectclip").currentLabel(), "s1");
  EXPECT_EQ(popup().child("mc_clothmoveguide").child("txt_rack").text(), "잡화 랙 1");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A tap on a listed piece: where it goes and what the player sees.
TEST_F(AtelierRacksTest, ATappedPieceGoesToItsTargetOrStaysWithAGuide) {
  struct Case {
    const char* what;
    int mode, floorItems, warehouseOwned;
    bool moves;
    const char* guide;  // the pop-up's guide label, or "" for none
    const char* note;   // the room's note label, or ""
  };
  // Three refusals with different signs: a full floor rack changes the pop-up's guide, a full
  // warehouse puts a note in the room, and a warehouse not owned is checked for no particular
  // sign.
  const Case cases[] = {
      {"floor rack with room", 1, 2, 0, true, "rackmove", ""},
      {"floor rack full", 1, 6, 0, false, "clothshortage", ""},
      {"warehouse not owned", 2, 0, 0, false, "", ""},
      {"warehouse with its one rack full", 2, 0, 1, false, "", "shortage2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g().warehouseHoldNum = c.warehouseOwned;
    // The first warehouse's cloth rack is full in each case, but it matters only when the mode is
    // 2 and a warehouse is owned.
    g().tempWarehouseClothRackInfoArray[1][1].assign(6, "12");
    g().tempWarehouseClothRackPriceArray[1][1].assign(6, "15");
    a().clothMoveModeNum = c.mode;
    floor().isClothMovingNum = 1;
    floorCodes(1).assign(static_cast<std::size_t>(c.floorItems), "12");
    g().tempStoreClothRackPriceArray[1].assign(static_cast<std::size_t>(c.floorItems), "15");
    atelier::atelierClothRackRemoveProc2(a(), 1, 1);
    atelierCodes(1, 1) = {"11", "13", "14"};
    *atelier::atelierRackLists(a(), 1, 1).prices = {"10", "20", "30"};
    atelier::atelierClothInfoSet(a(), 1);
    openOn(1, 1);
    audio->calls.clear();
    a().clip().child("mc_clothshortage").gotoAndStop(1);
    // The middle piece, "13" at price 20, is tapped, so a move must take it out between its
    // neighbours and carry its price along.
    tap(popup().child("btn_blank2"));
    if (c.moves) {
      EXPECT_EQ(atelierCodes(1, 1), (Strings{"11", "14"}));
      EXPECT_EQ(floorCodes(1).back(), "13");
      EXPECT_EQ(g().tempStoreClothRackPriceArray[1].back(), "20");
      EXPECT_EQ(effects(30), 1);
      EXPECT_FALSE(popup().child("btn_blank3").visible());
    } else {
      EXPECT_EQ(atelierCodes(1, 1).size(), 3u);
      EXPECT_EQ(floorCodes(1).size(), static_cast<std::size_t>(c.floorItems));
      EXPECT_EQ(effects(30), 0);
      // A refused piece keeps its button, and its list and the floor's stay the same length; a
      // button hidden at the press has to come back.
      EXPECT_TRUE(popup().child("btn_blank2").visible());  // it can be tapped again
    }
    if (*c.guide) {
      EXPECT_EQ(popup().child("mc_clothmoveguide").currentLabel(), c.guide);
    }
    if (*c.note) {
      EXPECT_EQ(a().clip().child("mc_clothshortage").currentLabel(), c.note);
    }
    EXPECT_EQ(floor().isClothMovingNum, 1);
    // Closes without the slide, so the next case opens the pop-up from its resting place.
    atelier::clothrackCloseNow(a());
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AtelierRacksTest, TheLastPieceTakenOffHidesTheRacksMarker) {
  atelierCodes(1, 1) = {"11"};
  *atelier::atelierRackLists(a(), 1, 1).prices = {"10"};
  atelier::atelierClothInfoSet(a(), 1);
  openOn(1, 1);
  tap(popup().child("btn_blank1"));
  EXPECT_TRUE(atelierCodes(1, 1).empty());
  EXPECT_FALSE(atelier::atelierRackClip(a(), 1, 1).child("mc_cursor").visible());
  EXPECT_EQ(floorCodes(1), (Strings{"11"}));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Sent on by themselves: a full floor rack keeps the piece here with a note; a delivery board over the
// day holds warehouse moves back.
TEST_F(AtelierRacksTest, AFinishedPieceSentOnFindsRoomOrStaysWithANote) {
  floorCodes(1).assign(6, "12");
  g().tempStoreClothRackPriceArray[1].assign(6, "15");
  atelier::rackAutoMove(a(), 1, 1, 1, 5, 40);
  EXPECT_EQ(atelierCodes(1, 1), (Strings{"15"}));
  EXPECT_EQ(a().clip().child("mc_clothshortage").currentLabel(), "shortage");
  a().clothMoveSelectNum = 2;
  atelier::rackAutoMove(a(), 1, 1, 1, 6, 45);
  EXPECT_EQ(floorCodes(2).back(), "16");
  EXPECT_EQ(g().tempStoreClothRackPriceArray[2].back(), "45");

  // A warehouse is owned, so it is the open menu 17 that holds the move back. The piece still has
  // to land on the atelier's rack, or it would be lost.
  g().warehouseHoldNum = 1;
  g().gameMenuNum = 17;
  a().clip().child("mc_clothshortage").gotoAndStop(1);
  atelier::rackAutoMove(a(), 1, 2, 1, 7, 50);
  EXPECT_EQ(atelierCodes(1, 1).back(), "17");
  EXPECT_EQ(a().clip().child("mc_clothshortage").currentFrame(), 1);  // held back: no note
  g().gameMenuNum = 0;
  EXPECT_EQ(a().isClothMovingNum, 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each pass presses twice. If the second press counted, the mode would flip back and the expected
// 0, 1, 0 would not come out. Turned on by a press the switch rests on frame 39, turned off on
// frame 20.
TEST_F(AtelierRacksTest, TheAutoMoveToggleTurnsOffOnOff) {
  stage::Clip& toggle = a().clip().child("mc_clothautomoveclip");
  // Shown by hand, since the line-up otherwise decides whether the switch can be seen.
  toggle.setVisible(true);
  const int rests[] = {20, 39, 20};
  const int modes[] = {0, 1, 0};
  for (int k = 0; k < 3; ++k) {
    atelier::mcClothautomoveclip(a());
    atelier::mcClothautomoveclip(a());  // while it turns, a press is ignored
    steps(24);
    EXPECT_EQ(toggle.currentFrame(), rests[k]);
    EXPECT_EQ(a().clothAutoMoveModeNum, modes[k]);
  }
}

// Pieces are hung, tapped on to the floor and sent on by themselves at random: every piece is on exactly
// one rack (or was turned away when it was made), and every rack shows one picture for each piece.
TEST_F(AtelierRacksTest, RandomMovesNeverLoseOrDoubleAPiece) {
  // A fixed seed makes the same 400 steps each run, so a failure can be repeated.
  std::mt19937 random(7);
  g().atelierClothRackHoldNum = 2;
  g().warehouseHoldNum = 1;
  FakeWarehouse warehouse(app->stage);
  // Puts the real scene back when the test ends, also when an ASSERT leaves early. It is declared
  // after the fake warehouse and so destroyed before it, which means the table never points at a
  // dead object. It must be built before the slot is overwritten, as it copies the old pointer.
  struct Swap {
    game::Screen*& slot;
    game::Screen* const was;
    ~Swap() { slot = was; }
  } swap{g().menuMC[23], g().menuMC[23]};
  g().menuMC[23] = &warehouse;
  int tappedAway = 0;
  std::map<std::string, int> made;
  // Adds up pieces by code over the atelier, the floor and the fake warehouse, without regard to
  // where each one hangs. A move leaves these totals alone, while a lost or doubled piece changes
  // one of them.
  auto everywhere = [&] {
    std::map<std::string, int> seen;
    for (int r = 1; r <= 2; ++r)
      for (const auto& code : atelierCodes(1, r)) ++seen[code];
    for (const auto& code : atelierCodes(2, 1)) ++seen[code];
    for (int r = 1; r <= 3; ++r)
      for (const auto& code : floorCodes(r)) ++seen[code];
    for (int r = 1; r <= 2; ++r)
      for (const auto& code : g().tempStoreSundryRackInfoArray[static_cast<std::size_t>(r)]) ++seen[code];
    for (const auto& [rack, codes] : warehouse.racks)
      for (const auto& code : codes) ++seen[code];
    return seen;
  };
  const std::vector<std::pair<int, int>> goods = {{1, 1}, {1, 2}, {2, 1}, {4, 120}, {1, 23}, {2, 3}, {6, 2}};
  for (int step = 0; step < 400; ++step) {
    // Five actions: 0 hangs a piece, 1 sends one on by itself, 2 taps one in the pop-up, 3 makes
    // room and 4 lets frames pass.
    const int what = static_cast<int>(random() % 5);
    const auto before = everywhere();
    if (what <= 1) {
      const auto [type, number] = goods[random() % goods.size()];
      const int kind = *data::clothDivision(type, number) == data::ClothDivision::Sundry ? 2 : 1;
      if (what == 0) {
        atelier::clothDisplayRack(a(), kind, type, number, 10);
      } else {
        a().clothMoveSelectNum = 1 + static_cast<int>(random() % 2);
        atelier::rackAutoMove(a(), kind, 1 + static_cast<int>(random() % 2), type, number, 10);
      }
      // A new piece may raise its own code by one, or by 0 if it was turned away. That gain is
      // taken off again, and the rest must equal the totals from before.
      auto after = everywhere();
      const std::string code = data::clothCode(type, number);
      const int gained = after[code] - (before.count(code) ? before.at(code) : 0);
      EXPECT_LE(gained, 1);
      after[code] -= gained;
      // Reading after[code] creates an entry of 0 for a code not yet seen, and maps with such an
      // entry would compare unequal.
      std::erase_if(after, [](const auto& entry) { return entry.second == 0; });
      EXPECT_EQ(after, before);
    } else if (what == 2) {
      const int kind = 1 + static_cast<int>(random() % 2);
      (kind == 1 ? a().clothMoveModeNum : a().sundryMoveModeNum) = 1 + static_cast<int>(random() % 2);
      openOn(kind, kind == 1 ? 1 + static_cast<int>(random() % 2) : 1);
      const std::size_t held = atelierCodes(kind, a().clothRackSubMenuNum).size();
      // Slots run from 1 to held + 1, so with 3 pieces slot 4 comes up at times. Its button is
      // hidden and the press is skipped.
      const int slot = 1 + static_cast<int>(random() % (held + 1));  // now and then an empty slot
      // The press itself (a new player's intro comes up over the day as time passes in this run).
      if (popup().child("btn_blank" + std::to_string(std::min(slot, 9))).visible())
        atelier::mcClothrackclipBtnblankProc(a(), std::min(slot, 9));
      // Counts the taps that really took a piece off; a refused one leaves the length as it was.
      tappedAway += atelierCodes(kind, a().clothRackSubMenuNum).size() < held;
      EXPECT_EQ(everywhere(), before);
      atelier::clothrackCloseNow(a());
    } else if (what == 3) {
      // Customers buy off the floor and the truck empties the warehouse: room comes back.
      for (auto& [rack, codes] : warehouse.racks) codes.clear();
      // The floor's cloth racks 1 and 2 are emptied in the same order as elsewhere: pictures down,
      // both lists cleared, then a redraw.
      for (int r = 1; r <= 2; ++r) {
        salesfloor::storeClothRackRemoveProc2(floor(), r, 1);
        floorCodes(r).clear();
        g().tempStoreClothRackPriceArray[static_cast<std::size_t>(r)].clear();
        salesfloor::storeClothInfoSet(floor(), r);
      }
    } else {
      steps(3);
    }
    // Checked after each step, so the first broken one stops the run. Codes and prices must have
    // the same length, and hook n carries one picture exactly when the list has an nth piece; a
    // full rack of 6 leaves hooks 7 to 9 bare.
    for (int kind = 1; kind <= 2; ++kind) {
      for (int r = 1; r <= (kind == 1 ? 2 : 1); ++r) {
        const Strings& codes = atelierCodes(kind, r);
        ASSERT_EQ(codes.size(), atelier::atelierRackLists(a(), kind, r).prices->size());
        for (int slot = 1; slot <= 9; ++slot) {
          const std::size_t want = static_cast<std::size_t>(slot) <= codes.size() ? 1 : 0;
          ASSERT_EQ(holder(kind, r, slot).children().size(), want) << "kind " << kind << " rack " << r;
        }
      }
    }
  }
  // These minimums show that the run did move pieces; if each move were refused, the totals would
  // balance without testing anything.
  EXPECT_GT(warehouse.received, 10);
  EXPECT_GT(tappedAway, 10);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
