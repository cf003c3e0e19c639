// The server day: the date change at the start of play and the daily counters with their save.
#include "rules/daily.h"

#include <gtest/gtest.h>

#include <variant>

#include "game/mainclip.h"
#include "platform/store.h"
#include "support/scripted_game.h"

namespace {

using DailyTest = testing_support::ScriptedGame;

TEST_F(DailyTest, DateChangeRefillsTheFreeChangesAndTheEventNotice) {
  struct Row {
    std::string serverTime, saveDate;
    int event;
    int changesAfter, noticeAfter;
  };
  const Row rows[] = {
      {"2027-03-05 09:05:07", "2027-03-05 00:10:00", 1, 3, 0},   // the same day: as it was
      {"2027-03-05 09:05:07", "2027-03-04 23:59:59", 1, 10, 1},  // a new day while an event runs
      {"2027-03-05 09:05:07", "2026-03-05 09:05:07", 0, 10, 0},  // a new day without an event
      {"2027-03-05 09:05:07", "", 1, 10, 1},                     // never saved: every start
  };
  for (const Row& r : rows) {
    g().currentDBTime = r.serverTime;
    g().isSaveDateString = r.saveDate;
    g().isEventNum = r.event;
    g().isClothDrawClothChangeNum = 3;
    g().qmGameEventNum = 0;
    rules::currentDateCheck(g());
    EXPECT_EQ(g().currentYear + "/" + g().currentMonth + "/" + g().currentDay, "2027/03/05");
    EXPECT_EQ(g().isClothDrawClothChangeNum, r.changesAfter) << r.saveDate;
    EXPECT_EQ(g().qmGameEventNum, r.noticeAfter) << r.saveDate;
    if (r.changesAfter == 10) {  // the device keeps it too
      EXPECT_EQ(std::get<double>(*store->get("isClothDrawClothChangeNum")), 10);
    }
  }
}

TEST_F(DailyTest, EachCountIsSavedByItsKind) {
  struct Row {
    int kind;
    int adverts, events, quests;
  };
  const Row rows[] = {{1, 1, 0, 0}, {2, 1, 1, 0}, {3, 1, 1, 1}, {4, 1, 1, 1}};
  for (const Row& r : rows) {
    rules::dailyCountPlusProc(g(), r.kind);
    EXPECT_EQ(g().adverCountNum, r.adverts);
    EXPECT_EQ(g().eventCountNum, r.events);
    EXPECT_EQ(g().questCountNum, r.quests);
    const std::size_t last = scripted.sent.size() - 1;
    EXPECT_EQ(endpoint(last), "func_No55");
    EXPECT_EQ(field(last, "ud"), "42");
    EXPECT_EQ(field(last, "ty"), std::to_string(r.kind));
    reply(R"({"result":"ok"})");
  }
}

}  // namespace
