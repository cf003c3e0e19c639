// The visit loads: their forms, the record they bring, and what a failed load leaves the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/device_events.h"
#include "visit/screen_fixture.h"
#include "visit/visit_record.h"

namespace {

using testing_support::Boutique;
using testing_support::boutiqueReply;

class VisitLoad : public testing_support::VisitFixture {};

TEST_F(VisitLoad, ARandomBoutiqueIsAskedWithThePlayersNumberAndAnAdvertisersWithBoth) {
  openVisit();
  ASSERT_EQ(endpoints().back(), "func_No61");
  EXPECT_EQ(lastField("ud"), "42");
  EXPECT_TRUE(visit->loading());
  // Before any boutique has come the room under the loading sign is the smallest, placed to fit the screen.
  EXPECT_FALSE(room("mc_floor37").visible());
  EXPECT_LT(visit->store().scaleX(), 1);
  answer({});
  EXPECT_FALSE(visit->loading());
  visit->gotoStoreReSet();
  visit->gotoStoreDataLoad(2, "913");
  ASSERT_EQ(endpoints().back(), "func_No54");
  EXPECT_EQ(lastField("rd"), "42");
  EXPECT_EQ(lastField("ud"), "913");
}

TEST_F(VisitLoad, ALostLoadGoesAgainWithItsOwnForm) {
  openVisit();
  visit->gotoStoreReSet();
  g().gameMenuNum = 11;
  visit->gotoStoreDataLoad(2, "913");  // a second load behind the first, on its own endpoint
  answerLoad("", 0);                   // the random one is lost
  answerLoad("", 0);                   // ... and so is the advertiser's
  ASSERT_GE(scripted.sent.size(), 4u);
  const std::size_t n = scripted.sent.size();
  EXPECT_EQ(endpoint(n - 2), "func_No61");
  EXPECT_EQ(field(n - 2, "ud"), "42");
  EXPECT_EQ(endpoint(n - 1), "func_No54");
  EXPECT_EQ(field(n - 1, "rd"), "42");
  EXPECT_EQ(field(n - 1, "ud"), "913");
}

// What a record must hold to be shown, and how its numbers and lists read.
TEST(VisitRecord, AShowableRecordHasAnOwnerAnAreaAndASize) {
  struct Case {
    const char* data;
    bool shown;
  } cases[] = {
      {R"({"qmGameUserNum":5,"mapAreaNum":1,"storeSizeTypNum":1})", true},
      {R"({"qmGameUserNum":"5","mapAreaNum":"18","storeSizeTypNum":"3"})", true},
      {R"({"qmGameUserNum":5,"mapAreaNum":0,"storeSizeTypNum":1})", false},
      {R"({"qmGameUserNum":5,"mapAreaNum":19,"storeSizeTypNum":1})", false},
      {R"({"qmGameUserNum":5,"mapAreaNum":4,"storeSizeTypNum":0})", false},
      {R"({"qmGameUserNum":5,"mapAreaNum":4,"storeSizeTypNum":4})", false},
      {R"({"qmGameUserNum":5,"mapAreaNum":4})", false},
      {R"({"mapAreaNum":4,"storeSizeTypNum":2})", false},
      {R"({"qmGameUserNum":5,"mapAreaNum":"x","storeSizeTypNum":2})", false},
  };
  for (const Case& c : cases) {
    const auto reply = nlohmann::json::parse(std::string(R"({"result":"ok","data":)") + c.data + "}");
    EXPECT_EQ(visit::readVisitRecord(reply).has_value(), c.shown) << c.data;
  }
  EXPECT_FALSE(visit::readVisitRecord(nlohmann::json::parse(R"({"result":"ok"})")));
}

TEST_F(VisitLoad, TheRecordFillsTheVisitedBoutiqueWithTheCountsOfItsSize) {
  Boutique b;
  b.size = 2;
  b.staff = "3,0,2";
  visitBoutique(b);
  EXPECT_EQ(g().gotoStoreUserNum, 77);
  EXPECT_EQ(g().gotoStoreUserLevelNum, 12);  // a number as decimal text
  EXPECT_EQ(g().gotoStoreUserMapAreaNum, 3);
  EXPECT_EQ(g().gotoStoreUserCurrentFloorMaxNum, 49);
  EXPECT_EQ(g().gotoStoreUserCurrentWallpaperMaxNum, 14);
  EXPECT_EQ(g().gotoStoreUserClothRackHoldNum, 3);
  EXPECT_EQ(g().gotoStoreUserStaffEmployArray, (std::vector<std::string>{"3", "0", "2"}));
  EXPECT_EQ(g().gotoStoreReceiveCount, 4);
}

TEST_F(VisitLoad, AnEmptyListTextEmptiesTheListSoNothingOfTheLastBoutiqueStays) {
  Boutique b;
  b.decos = "7,7,7,7";
  visitBoutique(b);
  EXPECT_EQ(picture("mc_counter1.mc_load"), "counter7");
  EXPECT_EQ(at("mc_storeclip.mc_staff1").currentLabel(), "staff1");
  visit->mcMenuProc(3);
  Boutique bare;
  bare.floors = bare.walls = bare.decos = bare.staff = "";
  answer(bare);
  EXPECT_TRUE(g().gotoStoreUserDecoApplyArray.empty());
  EXPECT_TRUE(g().gotoStoreUserStaffEmployArray.empty());
  EXPECT_EQ(picture("mc_counter1.mc_load"), "counter1");
  EXPECT_EQ(picture("mc_floor1.mc_load"), "floor1");
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(at("mc_storeclip.mc_staff" + std::to_string(k)).currentLabel(), "staff0") << k;
}

// A refused, unreadable or unshowable boutique: the sign goes, a note says so, nothing of the state
// changes, and the buttons act again.
TEST_F(VisitLoad, AFailedLoadFreesTheScreenWithANote) {
  visitBoutique({});
  const char* bodies[] = {
      R"({"result":"error","message":"NotInputParamter"})", R"({"result":"maybe"})", "{not json",
      R"({"result":"ok","data":{"qmGameUserNum":9,"mapAreaNum":30,"storeSizeTypNum":1}})"};
  for (const char* body : bodies) {
    visit->mcMenuProc(3);
    ASSERT_TRUE(visit->loading());
    answerLoad(body);
    EXPECT_FALSE(visit->loading()) << body;
    EXPECT_EQ(at("txt_guide").text(), "부티크를 불러오지 못했어요. 다음 방문을 눌러 다시 해 봐요.") << body;
    EXPECT_EQ(g().gotoStoreUserMapAreaNum, 3) << body;
    EXPECT_EQ(g().isMessageNum, 0) << body;
    EXPECT_TRUE(at("mc_guidecard").visible()) << body;
    EXPECT_EQ(at("txt_shopname").text(), "") << body;  // no owner stands in the empty room
    EXPECT_EQ(at("txt_level").text(), "-") << body;
    EXPECT_EQ(at("txt_area").text(), "-") << body;
    EXPECT_EQ(room("mc_staff1").currentLabel(), "staff0") << body;
  }
  const std::size_t before = loads();
  visit->mcMenuProc(3);  // the next visit acts again
  EXPECT_EQ(loads(), before + 1);
}

TEST_F(VisitLoad, ARandomBoutiqueArrivingAfterThePlayerLeftBuildsNothing) {
  openVisit();
  game::menuMCClose(g(), 11);
  g().gameMenuNum = 1;
  answer({});
  EXPECT_EQ(g().gotoStoreUserName, "Rosie");
  EXPECT_EQ(picture("mc_floor1.mc_load"), "");
  // The banner mounts the screen itself before it asks for an advertiser's boutique, which is built
  // whatever the open menu says.
  visit->gotoStoreDataLoad(2, "913");
  answer({});
  EXPECT_EQ(picture("mc_floor1.mc_load"), "floor2");
  EXPECT_FALSE(visit->loading());
}

}  // namespace

namespace {

class VisitButtons : public testing_support::VisitFixture {};

TEST_F(VisitButtons, WhileTheBoutiqueLoadsNeitherButtonNorTheBackKeyActs) {
  openVisit();
  const std::size_t sent = scripted.sent.size(), sounds = audio->calls.size();
  visit->mcMenuProc(1);
  visit->mcMenuProc(3);
  game::_onKeyDown(g(), game::Key::Back);
  EXPECT_EQ(scripted.sent.size(), sent);
  EXPECT_EQ(audio->calls.size(), sounds);
  EXPECT_EQ(g().gameMenuNum, 11);
  EXPECT_FALSE(g().mc_topui->visible());
}

TEST_F(VisitButtons, TheBackKeyAndTheMapButtonLeaveForTheMapWithTheBoutiqueTakenDown) {
  // A player told of visits already: the first visit's story does not stand over the buttons.
  for (auto& marks : g().storyEventDoneArray) std::fill(marks.begin(), marks.end(), 1);
  for (bool back : {true, false}) {
    visitBoutique({});
    EXPECT_EQ(picture("mc_floor1.mc_load"), "floor2");
    if (back)
      game::_onKeyDown(g(), game::Key::Back);
    else
      visit->mcMenuProc(1);
    EXPECT_EQ(g().gameMenuNum, 1) << back;
    EXPECT_TRUE(g().mc_topui->visible()) << back;
    EXPECT_EQ(picture("mc_floor1.mc_load"), "") << back;
  }
}

}  // namespace
