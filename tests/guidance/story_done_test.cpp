// The end of a story: the one mark it saves (category 1 with the level save, 2..4 with the facility save),
// the current event emptied, the shop offer's mode kept while an offer stands, and nothing marked for an
// event that never opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/server.h"
#include "game/mainclip.h"
#include "guidance/story.h"
#include "server/way_in.h"
#include "support/scripted_game.h"

namespace {

using guidance::storyEventDoneProc;

// Starts each test with empty done lists and builds a shown story by hand, so the end can be
// tested without the appearance or its conditions.
class StoryDone : public testing_support::ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    // The lists are indexed by category itself, 1 to 4, so entry 0 is left out.
    for (int c = 1; c <= 4; ++c)
      std::fill(g().storyEventDoneArray[c].begin(), g().storyEventDoneArray[c].end(), 0);
    // Taken last, so requests sent during the set-up are not counted as sent by the test.
    before = scripted.sent.size();
  }
  // A story on show, as the appearance leaves it.
  void onShow(int category, int id, int slot) {
    // Fills the event's fields with values other than the empty ones, so a field the end forgets
    // to clear shows up. A slot of 0 means the event has no mark of its own in categories 2 to 4;
    // category 1 goes by its id.
    game::mainclip& m = g();
    m.isStoryModeNum = 1;
    m.storyEventCategory = category;
    m.storyEventTyp = id;
    m.storyEventSaveNum[static_cast<std::size_t>(category)] = slot;
    m.storyEventCharTyp = "Pi";
    m.storyEventCharDialogTyp[2] = "storeStaff1";
    m.storyEventScript[1] = "page one";
    // A high entry is filled besides the first page, so clearing only the early pages would not
    // pass.
    m.storyEventScript[13] = "page thirteen";
    m.storyEventConduct = "Receive Bonus";
    m.storyEventScreenNum = 4;
    m.storyEventScreenCheckCount = 4;
    m.storyEventRewardTyp = 4;
    m.storyEventRewardNum = 1000;
  }
  // Endpoints requested since `before`, in order. A test moves `before` forward to look at one
  // step alone.
  std::vector<std::string> sentSince() {
    std::vector<std::string> out;
    for (std::size_t i = before; i < scripted.sent.size(); ++i) out.push_back(endpoint(i));
    return out;
  }
  // Builds the text form of a done list, with positions counted from 1: marks(4, {2}) gives
  // "0,1,0,0".
  static std::string marks(int size, std::vector<int> done) {
    std::string s;
    for (int i = 1; i <= size; ++i)
      s += (i > 1 ? "," : "") + std::string(std::find(done.begin(), done.end(), i) != done.end() ? "1" : "0");
    return s;
  }
  std::size_t before = 0;
};

TEST_F(StoryDone, EachCategorySavesItsOwnListWithOnlyThatField) {
  // The slot is 0 here and mark 5 is still expected: in category 1 the id is the position.
  onShow(1, 5, 0);
  storyEventDoneProc(g(), 1);
  ASSERT_EQ(sentSince(), std::vector<std::string>{"func_No1"});
  EXPECT_EQ(lastFilled(), std::vector<std::string>{"storyEventDoneArray=" + marks(32, {5})});
  // A field left out of the request reads as "". The level save must not carry level or experience
  // along with the mark.
  EXPECT_EQ(lastField("qGameLevelNum"), "");
  EXPECT_EQ(lastField("qmGameExpNum"), "");
  ok();

  struct Case {
    int category, id, slot;
    const char* field;
  };
  // In the first two rows id and slot differ: story 2-4 has slot 2 and 3-78 has slot 4. A mark
  // placed by id would land in the wrong position.
  for (const Case& k : {Case{2, 4, 2, "storyEventDoneArray2"}, Case{3, 78, 4, "storyEventDoneArray3"},
                        Case{4, 1, 1, "storyEventDoneArray4"}}) {
    before = scripted.sent.size();
    onShow(k.category, k.id, k.slot);
    storyEventDoneProc(g(), k.category);
    ASSERT_EQ(sentSince(), std::vector<std::string>{"func_No2"}) << k.field;
    // The filled fields are compared as a whole list, so any second field in the save fails the
    // case.
    EXPECT_EQ(lastFilled(), std::vector<std::string>{k.field + ("=" + marks(40, {k.slot}))});
    ok();  // one save of the block at a time
  }
  // A later save carries every earlier mark.
  before = scripted.sent.size();
  // Story 2-59 has slot 25. Mark 2 is still there from the 2-4 case above, so the save must hold
  // both: the list is sent whole, not as a change.
  onShow(2, 59, 25);
  storyEventDoneProc(g(), 2);
  EXPECT_EQ(lastField("storyEventDoneArray2"), marks(40, {2, 25}));
}

TEST_F(StoryDone, RepeatingEventsAndCategoryZeroSaveNothing) {
  onShow(3, 5, 0);
  storyEventDoneProc(g(), 3);
  onShow(2, 1, 0);
  // The category passed in is 0 while the fields still say 2. The end must cope with a category
  // that has no list.
  storyEventDoneProc(g(), 0);
  EXPECT_TRUE(sentSince().empty());
  // Compared with forty zeros, so the length of the list is checked along with its content.
  EXPECT_EQ(g().storyEventDoneArray[2], std::vector<int>(40));
  // Only the ending category's slot is marked, and every noted slot goes.
  onShow(2, 3, 1);
  // A slot noted for another category. It must be dropped without becoming a mark, or a later end
  // in category 3 would save a story that was not seen.
  g().storyEventSaveNum[3] = 2;
  storyEventDoneProc(g(), 2);
  EXPECT_EQ(sentSince(), std::vector<std::string>{"func_No2"});
  EXPECT_EQ(g().storyEventDoneArray[3], std::vector<int>(40));
  EXPECT_EQ(g().storyEventSaveNum, (std::array<int, 5>{}));
  ok();
  // A slot past a short list's end marks nothing and sends nothing.
  before = scripted.sent.size();
  // Slot 1 would be index 0 of a list that is now empty, so the length has to be checked before
  // the mark is written.
  g().storyEventDoneArray[4].resize(0);
  onShow(4, 1, 1);
  storyEventDoneProc(g(), 4);
  EXPECT_TRUE(sentSince().empty());
}

TEST_F(StoryDone, TheEndEmptiesTheEventForTheNext) {
  onShow(2, 3, 1);
  // onShow does not touch these three counters, so they are given values here, each a different
  // one.
  g().storyEventGetClothCount = 2;
  g().storyEventGetClothFailCount = 3;
  g().storyEventIsMoveDone = 4;
  storyEventDoneProc(g(), 2);
  const game::mainclip& m = g();
  EXPECT_EQ(m.storyEventCategory, 0);
  EXPECT_EQ(m.storyEventTyp, 0);
  EXPECT_EQ(m.storyEventScreenNum, 0);
  EXPECT_EQ(m.storyEventRewardTyp, 0);
  EXPECT_EQ(m.storyEventRewardNum, 0);
  // Goes back to 1 and not 0, the same value the appearance starts a story with.
  EXPECT_EQ(m.storyEventScreenCheckCount, 1);
  EXPECT_EQ(m.storyEventCharTyp, "");
  EXPECT_EQ(m.storyEventConduct, "");
  for (const std::string& s : m.storyEventCharDialogTyp) EXPECT_EQ(s, "");
  for (const std::string& s : m.storyEventScript) EXPECT_EQ(s, "");
  EXPECT_EQ(m.storyEventGetClothCount, 0);
  EXPECT_EQ(m.storyEventGetClothFailCount, 0);
  EXPECT_EQ(m.storyEventIsMoveDone, 0);
}

// A hire offer that ends, declined or taken, ends the trial of its place; the store's trial is looked at
// first, and the trial event that started a trial leaves it running.
TEST_F(StoryDone, AnEndingHireOfferEndsItsTrialAndNoOther) {
  // `store` and `atelier` give the kind on trial in each place, 0 for none. The two flags say
  // which trial the end has to clear.
  struct Case {
    const char* what;
    int category, id, store, atelier;
    bool storeEnds, atelierEnds;
  };
  // The offers that end a trial fit its kind: store kind 3 goes with 3-41 and kind 1 with 3-37,
  // atelier kind 2 with 3-49. In the fourth row store kind 1 is looked at first, 3-49 is not its
  // offer, and so the atelier trial of kind 2 stays as well.
  const Case cases[] = {
      {"the store's offer", 3, 41, 3, 0, true, false},
      {"the atelier's offer", 3, 49, 0, 2, false, true},
      {"the store's offer beside an atelier trial", 3, 37, 1, 2, true, false},
      {"the atelier's offer while a store trial runs", 3, 49, 1, 2, false, false},
      {"the trial event itself", 3, 40, 3, 0, false, false},
      {"the atelier's trial event", 3, 48, 0, 2, false, false},
      {"a category 2 story of the same id", 2, 41, 3, 2, false, false},
  };
  for (const Case& k : cases) {
    game::mainclip& m = g();
    m.storyEventStoreStaffEmployNum = m.storyEventStoreStaffTryNum = k.store;
    // The person is 1 in the store and 2 in the atelier, so clearing or copying the wrong place's
    // field would show.
    m.storyEventStoreStaffTrySubNum = k.store == 0 ? 0 : 1;
    m.storyEventAtelierStaffEmployNum = m.storyEventAtelierStaffTryNum = k.atelier;
    m.storyEventAtelierStaffTrySubNum = k.atelier == 0 ? 0 : 2;
    // Slot 0 keeps these ends from marking or saving anything, which leaves the trial fields as
    // the only subject.
    onShow(k.category, k.id, 0);
    storyEventDoneProc(g(), k.category);
    const int store = k.storeEnds ? 0 : k.store, atelier = k.atelierEnds ? 0 : k.atelier;
    EXPECT_EQ(m.storyEventStoreStaffEmployNum, store) << k.what;
    EXPECT_EQ(m.storyEventStoreStaffTryNum, store) << k.what;
    EXPECT_EQ(m.storyEventStoreStaffTrySubNum, store == 0 ? 0 : 1) << k.what;
    EXPECT_EQ(m.storyEventAtelierStaffEmployNum, atelier) << k.what;
    EXPECT_EQ(m.storyEventAtelierStaffTryNum, atelier) << k.what;
    EXPECT_EQ(m.storyEventAtelierStaffTrySubNum, atelier == 0 ? 0 : 2) << k.what;
  }
}

TEST_F(StoryDone, AShopOfferKeepsItsModeWhileItStands) {
  struct Case {
    int game::mainclip::*flag;
    int mode;
    int kept;
  };
  using M = game::mainclip;
  // `kept` is the mode expected after the end. Offers 9, 12, 14 and 16 still need it while their
  // flag is set; with only 17 or 22 standing it falls to 0 like any other reward number.
  const Case cases[] = {{&M::storyEventDiscountTypNum9, 50, 50},  {&M::storyEventDiscountTypNum12, 1, 1},
                        {&M::storyEventDiscountTypNum14, 50, 50}, {&M::storyEventDiscountTypNum16, 1, 1},
                        {&M::storyEventDiscountTypNum17, 10, 0},  {&M::storyEventDiscountTypNum22, 50, 0}};
  for (const Case& k : cases) {
    onShow(2, 1, 0);
    // Replaces the 1000 that onShow put there, so the end meets the offer's own mode.
    g().storyEventRewardNum = k.mode;
    g().*k.flag = 1;
    storyEventDoneProc(g(), 2);
    EXPECT_EQ(g().storyEventRewardNum, k.kept) << k.mode;
    EXPECT_EQ(g().*k.flag, 1) << "the end leaves the offer flags alone";
    // The end does not clear the flag, so it is done here. Otherwise the flag of offer 9 would
    // still stand in the rows for 17 and 22 and keep a mode they expect to lose.
    g().*k.flag = 0;
  }
}

TEST_F(StoryDone, AnEventThatCouldNotOpenIsNeverMarkedByALaterEnd) {
  g().isStoryModeNum = 0;
  g().isTutorialModeNum = 0;
  g().mapStoreMenuNum = 21;
  g().storyStaffEmployCheckNum = 3;
  g().isDailybonusNum = 1;  // the appearance opens nothing under the daily bonus
  guidance::storyEventTyp2Proc(g(), 3);
  EXPECT_EQ(g().isStoryModeNum, 0);
  // Read before onShow below, which writes a slot of its own. A slot noted here without a window
  // would be marked by the next category 2 story to end.
  EXPECT_EQ(g().storyEventSaveNum[2], 0);
  g().isDailybonusNum = 0;
  onShow(2, 1, 0);  // a repeating story shows later and ends
  storyEventDoneProc(g(), 2);
  EXPECT_EQ(g().storyEventDoneArray[2][0], 0);
  EXPECT_TRUE(sentSince().empty());
}

// The marks come back with the player's record; a list the record holds empty keeps the device's.
TEST_F(StoryDone, TheRecordBringsTheMarksBackAndAnEmptyListKeepsTheDevices) {
  backend::Options options;
  options.database = dir / "marks.db";
  // A server with its own database in the test's directory makes the record, so the lists below
  // are put into a record of the real shape.
  backend::Server s(std::move(options));
  const auto made = s.handle({"New_Make_id", {{"un", "Mint"}, {"mk", "m1"}}, ""});
  // Keeps only the part before the first semicolon, which is the name and value a client sends
  // back, without the attributes.
  const std::string cookie = made.setCookie.substr(0, made.setCookie.find(';'));
  const auto uid = std::to_string(server::Json::parse(made.body).at("uid").get<std::int64_t>());
  server::Json r = server::Json::parse(s.handle({"Load_Data", {{"ud", uid}}, cookie}).body);
  // The category 1 list, 32 long, travels in the "info" part; the others, 40 long, travel in
  // "shop".
  r["info"][0]["storyEventDoneArray"] = marks(32, {18, 28});
  r["shop"][0]["storyEventDoneArray2"] = marks(40, {1, 31});
  r["shop"][0]["storyEventDoneArray3"] = "";
  g().storyEventDoneArray[3][3] = 1;  // the device's copy
  ASSERT_TRUE(server::applyRecord(g(), r));
  EXPECT_TRUE(guidance::storyDone(g(), 1, 18));
  EXPECT_TRUE(guidance::storyDone(g(), 1, 28));
  EXPECT_FALSE(guidance::storyDone(g(), 1, 19));
  // Positions are turned back into ids: mark 1 of category 2 is story 3 and mark 31 is story 113.
  // Story 4 has slot 2, which is not marked.
  EXPECT_TRUE(guidance::storyDone(g(), 2, 3));
  EXPECT_TRUE(guidance::storyDone(g(), 2, 113));
  EXPECT_FALSE(guidance::storyDone(g(), 2, 4));
  EXPECT_TRUE(guidance::storyDone(g(), 3, 78));
  // The whole device list is compared, so neither a reset to zeros nor a shorter list would pass
  // for the empty text in the record.
  std::vector<int> device(40);
  device[3] = 1;
  EXPECT_EQ(g().storyEventDoneArray[3], device);
}

}  // namespace
