// A new boutique's first load: every key of the record, at the value of a new game.
#include <gtest/gtest.h>

#include "backend/fixture.h"
#include "record/record.h"

namespace {

using namespace backend_testing;

// The expected values come from the record table itself, so a key added there is checked here with
// no edit. What counts as right for a key depends on its source.
TEST_F(BackendTest, ANewAccountLoadsEveryKeyAtItsNewGameValue) {
  const Player player = newPlayer("Rose Boutique");
  const Json reply = load(player);
  for (const record::Key& key : record::keys()) {
    SCOPED_TRACE(std::string(key.name));
    // Without an active quest the reply holds an empty string under the group's name instead of
    // rows, so there is no single key to look up and the loop moves on.
    if (record::group(key.group).shape == record::Shape::Optional) {
      EXPECT_EQ(reply.at(std::string(record::group(key.group).name)), "") << "no active quest";
      continue;
    }
    const Json& value = loaded(reply, key);
    switch (key.source) {
      case record::Source::Record:
      case record::Source::Setting:  // no settings file: the new-game settings
      case record::Source::Today:
        // A Number key is compared as a JSON number; every other kind is compared with the wire
        // form that newGameWire builds.
        if (key.kind == record::Kind::Number)
          EXPECT_EQ(value, key.newGame.number);
        else
          EXPECT_EQ(value, record::newGameWire(key));
        break;
      case record::Source::Clock:
        // Exact equality, so the server must answer with the fixture's time and not read the
        // machine's clock.
        EXPECT_EQ(value, now);
        break;
      case record::Source::Account:
        // These values differ from account to account, so here they need only be present; the
        // checks after the loop look closer at three keys.
        EXPECT_FALSE(value.is_null());
        break;
    }
  }
  EXPECT_EQ(loaded(reply, "uid"), player.uid);
  EXPECT_EQ(loaded(reply, "qmGameIdInfoString"), "Rose Boutique");
  EXPECT_EQ(loaded(reply, "qmGameKeyInfo").get<std::string>().size(), 12u);
}

// The starting boutique, written out apart from the record table so that a wrong row shows.
TEST_F(BackendTest, ANewAccountStartsWithTheStartingBoutique) {
  const Json reply = load(newPlayer());
  // Entries are counted from one: list(10, {{4, "1"}}) sets index 3, giving three zeros, a 1 and
  // six zeros. A mark must lie between 1 and length, because the index is not checked.
  const auto list = [](int length, std::map<int, std::string> marks = {}) {
    std::vector<std::string> entries(length, "0");
    for (auto& [entry, value] : marks) entries[entry - 1] = value;
    return record::joinList(entries);
  };
  const auto all = [](int length, const char* value) {
    return record::joinList(std::vector<std::string>(length, value));
  };
  // The JSON type counts as well as the value: 0 does not equal "0", and a rack list that reads
  // "EMPTY" is not the same as an empty string.
  const std::vector<std::pair<std::string, Json>> cases = {
      {"qmBroochNum", 0},
      {"qmGoldNum", 0},
      {"qmPassionNum", 0},
      {"qmLuckNum", 0},
      {"qmShopPointNum", 0},
      {"qGameLevelNum", 1},
      {"mapAreaNum", 1},
      {"storeSizeTypNum", 1},
      {"storeClothRackHoldNum", 2},
      {"materialBoxMaxNum", 30},
      {"qmGameDairyBonusTypNum", 1},
      {"qmGameDairyBonusLevelNum", 1},
      {"clothHoldInfoArray1", all(33, "1")},
      {"clothHoldInfoArray4", list(130)},
      {"clothHoldInfoArray5", list(20)},
      {"clothHoldInfoArray6", list(90)},
      {"storeDecoHoldArray1", list(30, {{1, "36"}})},
      {"storeDecoHoldArray2", list(30, {{1, "12"}})},
      {"storeDecoApplyArray", list(10, {{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}})},
      {"storeFloorApplyArray", all(64, "1")},
      {"storeWallpaperApplyArray", all(16, "1")},
      {"atelierFloorApplyNum", 1},
      {"atelierWallpaperApplyNum", 1},
      {"atelierMaterialBoxApplyNum", 1},
      {"atelierClothDeskApplyNum", 1},
      {"storeStaffHoldArray4", list(10, {{1, "1"}})},
      {"storeStaffEmployArray", list(10, {{4, "1"}})},
      {"atelierStaffEmployArray", list(15, {{1, "1"}, {2, "1"}, {3, "1"}})},
      {"achieveLevelArray", all(20, "1")},
      {"collectionDoneArray4", list(13)},
      {"storyEventDoneArray", list(32)},
      {"tutorialDataInfoArray", list(40)},
      {"storeClothRackInfoArray1", "EMPTY"},
      {"warehouseSundryRackPriceArray8", "EMPTY"},
      {"storeMannequinRackInfoArray", "0,0,0,0,0"},
      {"warehouseDeliveryInfo", ""},
      {"qmGameVersionInfo", "1.1.12"},
      {"Env2", 1},
      {"Env9", 5},
      {"Env1", 0},
      {"isEvent", 0},
      {"adverCountNum", 0},
      {"isSaveDateString", ""},
  };
  for (auto& [key, expected] : cases) EXPECT_EQ(loaded(reply, key), expected) << key;
}

}  // namespace
