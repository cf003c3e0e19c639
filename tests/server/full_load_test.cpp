// The full load's reading of the record: "EMPTY" and "" keys, short lists, and records it refuses whole.
#include <gtest/gtest.h>

#include <algorithm>

#include "backend/endpoints.h"
#include "backend/server.h"
#include "data/limits.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "platform/http.h"
#include "record/record.h"
#include "server/link.h"
#include "server/way_in.h"
#include "support/game_fixture.h"
#include "support/scripted_http.h"

namespace {

using server::Json;

class FullLoadTest : public testing_support::GameFixture {
 protected:
  // A new account's whole record, as the server answers its load.
  Json newRecord() {
    backend::Options options;
    options.database = dir / "load.db";
    backend::Server s(std::move(options));
    const auto made = s.handle({"New_Make_id", {{"un", "Mint"}, {"mk", "m1"}}, "", {}});
    const std::string cookie = made.setCookie.substr(0, made.setCookie.find(';'));
    const auto uid = std::to_string(Json::parse(made.body).at("uid").get<std::int64_t>());
    return Json::parse(s.handle({"Load_Data", {{"ud", uid}}, cookie, {}}).body);
  }
};

TEST_F(FullLoadTest, EmptyTextsAndEmptyRacks) {
  Json r = newRecord();
  g().storeClothRackInfoArray1 = {"1_3", "2_4"};  // another account's stock in the running game
  g().clothHoldInfoArray3 = std::vector<int>(39, 5);
  g().questTypNum = 4;
  r["StoreRack"][0]["storeClothRackInfoArray1"] = "EMPTY";
  r["cloth"][0]["clothHoldInfoArray3"] = "";
  r["cloth"][0]["clothHoldInfoArray2"] = "1,,2";  // short, and an empty entry
  r["info"][0]["qmBroochNum"] = "";
  r["info"][0]["qmGoldNum"] = "1500";
  r["shop"][0]["warehouseDeliveryInfo"] = "2,5,3,100,20,2,1,1";
  r["Quest"] = "";
  ASSERT_TRUE(server::applyRecord(g(), r));
  EXPECT_TRUE(g().storeClothRackInfoArray1.empty());
  EXPECT_EQ(g().clothHoldInfoArray3, std::vector<int>(39, 0));  // the new-game list
  ASSERT_EQ(g().clothHoldInfoArray2.size(), 54u);
  EXPECT_EQ(g().clothHoldInfoArray2[0], 1);
  EXPECT_EQ(g().clothHoldInfoArray2[1], 0);
  EXPECT_EQ(g().clothHoldInfoArray2[2], 2);
  EXPECT_EQ(g().qmBroochNum, 0);
  EXPECT_EQ(g().qmGoldNum, 1500);
  EXPECT_EQ(g().isDeliveryModeNum, 2);
  EXPECT_EQ(g().deliveryClothPriceNum, 100);
  EXPECT_EQ(g().deliveryClothCount, 1);
  EXPECT_EQ(g().questTypNum, 0);
}

// A list longer than the record holds for its key is cut to that: a holding list to its catalogue, a rack to
// the fullest rack of any area, the mannequins to their five.
TEST_F(FullLoadTest, AListLongerThanTheRecordsIsCut) {
  Json r = newRecord();
  auto joined = [](std::size_t n, const std::string& entry) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += (i ? "," : "") + entry;
    return text;
  };
  r["cloth"][0]["clothHoldInfoArray1"] = joined(5000, "7");
  r["StoreRack"][0]["storeClothRackInfoArray1"] = joined(400, "1_3");
  r["StoreRack"][0]["storeClothRackPriceArray1"] = joined(400, "900");
  r["StoreRack"][0]["storeMannequinRackInfoArray"] = joined(8, "0");
  r["StoreRack"][0]["storeSundryRackInfoArray1"] = joined(3, "5_1");  // within the bound: kept whole
  ASSERT_TRUE(server::applyRecord(g(), r));
  EXPECT_EQ(g().clothHoldInfoArray1, std::vector<int>(33, 7));
  EXPECT_EQ(g().storeClothRackInfoArray1, std::vector<std::string>(9, "1_3"));
  EXPECT_EQ(g().storeClothRackPriceArray1.size(), 9u);
  EXPECT_EQ(g().storeMannequinRackInfoArray.size(), 5u);
  EXPECT_EQ(g().storeSundryRackInfoArray1.size(), 3u);
}

// A number out of its range, as an older server may send it, is read at the nearest end of the range.
TEST_F(FullLoadTest, ANumberOutOfItsRangeIsReadAtItsNearestEnd) {
  Json r = newRecord();
  r["info"][0]["qmGoldNum"] = "9223372036854775807";
  r["info"][0]["qmBroochNum"] = -3000;
  r["info"][0]["qGameLevelNum"] = 999999;
  r["info"][0]["qmGameExpNum"] = "-5";
  ASSERT_TRUE(server::applyRecord(g(), r));
  EXPECT_EQ(g().qmGoldNum, record::maxTotal);
  EXPECT_EQ(g().qmBroochNum, 0);
  EXPECT_EQ(g().qmGameLevelNum, 200);
  EXPECT_EQ(g().qmGameExpNum, 0);
}

// The truck's order record: a waiting order only when it is eight whole numbers naming a catalogue item
// wanted at least once; anything else is no order and the rest of the record loads all the same.
TEST_F(FullLoadTest, OnlyASoundTruckRecordIsAWaitingOrder) {
  const Json good = newRecord();
  const struct {
    const char* stored;
    int state;
  } cases[] = {
      {"3,12,2,900,90,2,5,1", 2}, {"0,0,2,900,90,2,5,1", 0},  {"3,12,2,900", 0},
      {"3,x,2,900,90,2,5,1", 0},  {"3,40,2,900,90,2,5,1", 0}, {"8,1,2,900,90,2,5,1", 0},
      {"3,12,0,900,90,2,5,1", 0}, {"3,12,2,-9,90,2,5,1", 0},  {"3,12,2,900,90,2,5,1,4", 0},
  };
  for (const auto& c : cases) {
    Json r = good;
    r["shop"][0]["warehouseDeliveryInfo"] = c.stored;
    r["info"][0]["qmGoldNum"] = "1500";
    g().isDeliveryModeNum = 2;
    ASSERT_TRUE(server::applyRecord(g(), r)) << c.stored;
    EXPECT_EQ(g().isDeliveryModeNum, c.state) << c.stored;
    EXPECT_EQ(g().qmGoldNum, 1500) << c.stored;
  }
  EXPECT_EQ(g().warehouseDeliveryInfo, std::vector<int>(8, 0));  // a broken record reads as no order
  // An empty text keeps the record as it was, and the state follows it.
  Json r = good;
  r["shop"][0]["warehouseDeliveryInfo"] = "";
  g().warehouseDeliveryInfo = {3, 12, 2, 900, 90, 2, 5, 1};
  g().isDeliveryModeNum = 1;
  ASSERT_TRUE(server::applyRecord(g(), r));
  EXPECT_EQ(g().warehouseDeliveryInfo, (std::vector<int>{3, 12, 2, 900, 90, 2, 5, 1}));
  EXPECT_EQ(g().isDeliveryModeNum, 2);
}

TEST_F(FullLoadTest, AFaultyRecordChangesNothing) {
  const Json good = newRecord();
  const std::vector<std::function<void(Json&)>> faults = {
      [](Json& r) { r.erase("Achieve"); },
      [](Json& r) { r["info"][0].erase("qmGoldNum"); },
      [](Json& r) { r["info"][0]["qmGoldNum"] = "lots"; },
      [](Json& r) { r["cloth"][0]["clothHoldInfoArray1"] = "1,a,1"; },
      [](Json& r) { r["Env"] = "off"; },
  };
  for (std::size_t i = 0; i < faults.size(); ++i) {
    Json r = good;
    faults[i](r);
    g().qmGoldNum = 77;
    g().mapAreaNum = 9;
    EXPECT_FALSE(server::applyRecord(g(), r)) << i;
    EXPECT_EQ(g().qmGoldNum, 77) << i;
    EXPECT_EQ(g().mapAreaNum, 9) << i;
  }
}

TEST_F(FullLoadTest, AnOlderRecordsGrownListsGoBackToTheServer) {
  testing_support::ScriptedHttp scripted;
  server::Link link(g(), scripted, "https://example.test/app/");
  g().link = &link;
  const auto load = [&](const Json& reply) {
    scripted.sent.clear();
    server::zgQuillaModeDataLoad(link);
    scripted.answer(200, reply.dump());
  };
  const auto list = [](int n, const char* entry) {
    std::vector<std::string> v(n, entry);
    return record::joinList(v);
  };
  // A record as the current client saves it sends nothing back.
  const Json current = newRecord();
  load(current);
  EXPECT_EQ(scripted.sent.size(), 1u);

  Json old = current;
  old["cloth"][0]["clothHoldInfoArray2"] = list(27, "2");
  old["cloth"][0]["clothHoldInfoArray5"] = "1,0,0,1,1," + list(15, "0");
  old["cloth"][0]["clothHoldInfoArray6"] = list(50, "0");
  old["Collection"][0]["collectionDoneArray4"] = list(10, "1");
  old["Collection"][0]["collectionDoneArray5"] = list(12, "2");
  old["Item"][0]["fashionMagazineItemInfoArray5"] = list(14, "1");  // page 5 complete, page 4 not
  old["Deco"][0]["atelierMaterialBoxApplyNum"] = 0;
  old["Deco"][0]["atelierClothDeskApplyNum"] = "0";
  load(old);
  ASSERT_EQ(scripted.sent.size(), 4u);
  EXPECT_TRUE(scripted.sent[1].url.ends_with("func_No3"));
  EXPECT_EQ(scripted.field(1, "clothHoldInfoArray2"), list(27, "2") + "," + list(27, "0"));
  EXPECT_EQ(scripted.field(1, "clothHoldInfoArray5"), "1,0,0,0,1," + list(15, "0"))
      << "page 4's prize taken back";
  EXPECT_EQ(scripted.field(1, "clothHoldInfoArray6"), list(90, "0"));
  EXPECT_EQ(scripted.field(1, "clothHoldInfoArray3"), "");
  EXPECT_TRUE(scripted.sent[2].url.ends_with("func_No24"));
  EXPECT_EQ(scripted.field(2, "collectionDoneArray2"), "");
  EXPECT_EQ(scripted.field(2, "collectionDoneArray4"), list(10, "1") + ",0,0,0");
  EXPECT_EQ(scripted.field(2, "collectionDoneArray5"), list(12, "2") + ",0,0,0,0,0,0");
  EXPECT_TRUE(scripted.sent[3].url.ends_with("func_No5"));
  EXPECT_EQ(scripted.field(3, "atelierMaterialBoxApplyNum"), "1");
  EXPECT_EQ(scripted.field(3, "atelierClothDeskApplyNum"), "1");
  EXPECT_EQ(scripted.field(3, "storeDecoHoldArray1"), "");
  EXPECT_EQ(g().atelierClothDeskApplyNum, 1);
  g().link = nullptr;
}

TEST_F(FullLoadTest, TheKindsHeldGoToTheRankingRecord) {
  testing_support::ScriptedHttp scripted;
  server::Link link(g(), scripted, "https://example.test/app/");
  g().link = &link;
  Json r = newRecord();
  r["cloth"][0]["clothHoldInfoArray4"] = "3,0,1," + record::joinList(std::vector<std::string>(127, "0"));
  server::zgQuillaModeDataLoad(link);
  scripted.answer(200, r.dump());
  ASSERT_EQ(scripted.sent.size(), 2u) << "none for type 6, which holds nothing";
  EXPECT_TRUE(scripted.sent[1].url.ends_with("func_No46"));
  EXPECT_EQ(scripted.field(1, "ca"), "2");
  for (const char* unchanged : {"sc", "sa", "pa"}) EXPECT_EQ(scripted.field(1, unchanged), "");
  g().link = nullptr;
}

}  // namespace

namespace {

// A load that the title waits for opens the game; at a later sign-in in the same run it also does what the
// first entry's stages did: the advert, the mailbox, the quest and the start-of-play check.
TEST_F(FullLoadTest, TheLoadOpensTheGameFromTheRestingTitle) {
  struct Case {
    bool later;
    std::string language;
    int advertsWatched;  // of a daily limit of 5
    int eventNotice;     // the player's setting
    bool setsUp, event;
  };
  const Case cases[] = {
      {true, "ko", 4, 1, true, true},    //
      {true, "ko", 5, 1, false, true},   // no video left today
      {true, "en", 0, 1, true, false},   // the notice is for Korean play only
      {false, "ko", 0, 1, false, true},  // the first entry's stages and map do the rest
      {false, "ko", 0, 0, false, false},
  };
  const Json record = newRecord();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language + " " + std::to_string(c.advertsWatched) + (c.later ? " later" : " first"));
    relaunch();
    g().tutoMCOpen = nullptr;  // the new record's first-day walkthrough is not under test here
    g().gameLanguage = c.language;
    testing_support::ScriptedHttp scripted;
    server::Link link(g(), scripted, "https://example.test/app/");
    g().link = &link;
    g().isGoogleLogOutCheckNum = 1;  // the title rests without signing in by itself
    steps(140);
    ASSERT_EQ(g().titleMC->clip().currentFrame(), 131);
    g().isAppStartNum = c.later ? 1 : 0;
    g().qmGameEventNum = c.eventNotice;
    g().isRewardAdverLoadedNum = 1;
    int setUps = 0, quests = 0, checks = 0;
    g().rewardedVideoSetup = [&setUps](game::mainclip&) { ++setUps; };
    g().questDataInfoSet = [&quests](game::mainclip&) { ++quests; };
    g().dairyBonusSet = [&checks](game::mainclip&) { ++checks; };
    Json r = record;
    r["today_info"]["adverCountNum"] = c.advertsWatched;
    r["Env"]["Env9"] = 5;
    r["isEvent"] = 1;
    server::zgQuillaModeDataLoad(link);
    scripted.answer(200, r.dump());
    EXPECT_EQ(g().titleMC->clip().child("btn_continue").currentFrame(), 5);
    EXPECT_EQ(setUps, c.setsUp ? 1 : 0);
    EXPECT_EQ(g().isRewardAdverLoadedNum, c.later && !c.setsUp ? 0 : 1);
    const bool mailbox = std::any_of(scripted.sent.begin(), scripted.sent.end(),
                                     [](const auto& s) { return s.url.ends_with("func_No39"); });
    EXPECT_EQ(mailbox, c.later);
    EXPECT_EQ(quests, c.later ? 1 : 0);
    EXPECT_EQ(checks, c.later ? 1 : 0);
    steps(20);  // the pop-up's opening
    EXPECT_EQ(game::messageMCShows(g(), "event"), c.event);
    g().link = nullptr;
  }
}

}  // namespace

// The largest record the saves take: every list of every save at its most entries, every entry and number at
// the most it may hold. Its load stays within the game's bound on a reply, and the game reads it whole.
TEST_F(FullLoadTest, TheLargestRecordTheSavesTakeLoadsInTheGame) {
  EXPECT_EQ(record::rackMostEntries,
            static_cast<std::size_t>(std::max(data::currentClothRackMaxNum(data::currentAreaMaxNum),
                                              data::currentSundryRackMaxNum)));
  const Json made = post("New_Make_id", {{"un", "Mint"}, {"mk", "m1"}});
  g().myUid = made.at("uid").get<std::int64_t>();
  const std::string ud = std::to_string(g().myUid);
  const auto largest = [](const record::Key& key) {
    if (key.kind == record::Kind::Number) return std::to_string(key.range.high);
    // A list's entries are counts and flags the game keeps in 32 bits; a rack's, codes and prices.
    const std::string entry = key.kind == record::Kind::List ? "2147483647" : std::string(15, '9');
    return record::joinList(std::vector<std::string>(key.mostEntries(), entry));
  };
  for (const std::string_view save : record::saves()) {
    platform::Form form = {{"ud", ud}};
    const auto keys = record::saveFields(save);
    for (const backend::FieldRule& rule : backend::findEndpoint(save)->fields) {
      const auto key =
          std::find_if(keys.begin(), keys.end(), [&](auto* k) { return k->formName() == rule.key; });
      form.emplace_back(rule.key, key == keys.end() ? "" : largest(**key));
    }
    EXPECT_EQ(post(std::string(save), form).value("result", ""), "ok") << save;
    // One entry more is refused.
    for (const record::Key* key : keys) {
      if (key->kind == record::Kind::Number || key->kind == record::Kind::Text) continue;
      platform::Form longer = form;
      for (auto& [field, value] : longer)
        if (field == key->formName()) value += ",1";
      EXPECT_EQ(post(std::string(save), longer).value("result", ""), "error") << key->name;
    }
  }

  platform::HttpReply loaded;
  http->post("built-in/Load_Data", {{"ud", ud}}, [&](const platform::HttpReply& r) { loaded = r; });
  http->poll();
  EXPECT_EQ(loaded.status, 200);
  EXPECT_LE(loaded.body.size(), platform::replyMostBytes);

  server::zgQuillaModeDataLoad(*g().link);
  for (int i = 0; i < 20 && http->inFlight() > 0; ++i) steps(1);
  steps(5);
  steps(30);
  EXPECT_NE(g().messageMC->frameName(), "connectionerror");
  EXPECT_EQ(g().qmGameLevelNum, 200);
  EXPECT_EQ(g().clothHoldInfoArray4, std::vector<int>(130, 2147483647));
  EXPECT_EQ(g().storeClothRackInfoArray1,
            std::vector<std::string>(record::rackMostEntries, std::string(15, '9')));
  EXPECT_EQ(g().storeMannequinRackPriceArray, std::vector<std::string>(5, std::string(15, '9')));
  EXPECT_EQ(g().warehouseDeliveryInfo.size(), record::truckOrderEntries);
}
