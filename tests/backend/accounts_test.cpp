// Finding, making and moving accounts, and what is never kept or logged of them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "backend/fixture.h"

namespace {

using namespace backend_testing;

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(BackendTest, TheKeyCheckFindsOnlyAnAccountThatWasMade) {
  const Answer unknown = call("Chk_Key", {{"mk", "a1b2c3d4"}});
  EXPECT_EQ(unknown.result(), "error");
  EXPECT_EQ(unknown.message(), "MemberNotFound");
  EXPECT_EQ(unknown.setCookie, "");

  const Player player = newPlayer("Rose Boutique", "a1b2c3d4");
  const Answer found = call("Chk_Key", {{"mk", "a1b2c3d4"}});
  EXPECT_EQ(found.result(), "Exist");
  EXPECT_EQ(found.body.at("uid"), player.uid);
  EXPECT_NE(cookieOf(found.setCookie), player.cookie) << "every key check opens its own session";
  EXPECT_EQ(load({player.uid, cookieOf(found.setCookie), player.id}).at("info").at(0).at("uid"), player.uid);
}

TEST_F(BackendTest, BoutiqueNamesAreUnique) {
  EXPECT_EQ(call("Chk_Uname", {{"un", "Rose Boutique"}}).result(), "ok");
  EXPECT_EQ(call("Chk_Uname", {{"un", "Petite Rose"}}).result(), "Exist");  // a neighbour's
  const Player rose = newPlayer("Rose Boutique", "first-id");
  EXPECT_EQ(call("Chk_Uname", {{"un", "Rose Boutique"}}).result(), "Exist");

  const Answer taken = call("New_Make_id", {{"un", "Rose Boutique"}, {"mk", "second-id"}});
  EXPECT_EQ(taken.result(), "error");
  EXPECT_EQ(taken.message(), "Exist_Uname");
  EXPECT_EQ(call("Chk_Key", {{"mk", "second-id"}}).message(), "MemberNotFound");

  // A creation sent again after its answer was lost meets the account it made, not a name in use.
  const Answer again = call("New_Make_id", {{"un", "Rose Boutique"}, {"mk", "first-id"}});
  EXPECT_EQ(again.message(), "success");
  EXPECT_EQ(again.body.at("uid"), rose.uid);
  EXPECT_EQ(newPlayer("Mint Boutique", "second-id").uid, rose.uid + 1);
}

TEST_F(BackendTest, TheTransferKeyMovesTheAccountToAnotherId) {
  const Player player = newPlayer("Rose Boutique", "old-device");
  save(player, "func_No16", {{"gd", "700"}});
  const std::string key = load(player).at("info").at(0).at("qmGameKeyInfo");

  EXPECT_EQ(call("Change_key", {{"lk", "NOSUCHKEY234"}, {"mk", "new-device"}}).message(), "KeyNotFound");
  const Answer moved = call("Change_key", {{"lk", key}, {"mk", "new-device"}});
  EXPECT_EQ(moved.result(), "ok");
  EXPECT_EQ(moved.body.at("uid"), player.uid);
  const Json reply = load({player.uid, cookieOf(moved.setCookie), "new-device"});
  EXPECT_EQ(loaded(reply, "qmGoldNum"), 700);

  EXPECT_EQ(call("Chk_Key", {{"mk", "new-device"}}).body.at("uid"), player.uid);
  EXPECT_EQ(call("Chk_Key", {{"mk", "old-device"}}).message(), "MemberNotFound");
}

// A transfer leaves the old device out: its sessions end, the key it used is spent, and the account's new
// key, which the next load brings to the new device, is the only one that moves it again.
TEST_F(BackendTest, ATransferEndsTheOldDevicesSessionsAndSpendsItsKey) {
  const Player old = newPlayer("Rose Boutique", "old-device");
  const Answer checked = call("Chk_Key", {{"mk", "old-device"}});  // a second session of the old device
  const Player oldAgain{old.uid, cookieOf(checked.setCookie), old.id};
  const std::string key = load(old).at("info").at(0).at("qmGameKeyInfo");

  const Answer moved = call("Change_key", {{"lk", key}, {"mk", "new-device"}});
  ASSERT_EQ(moved.result(), "ok");
  const Player device{old.uid, cookieOf(moved.setCookie), "new-device"};
  EXPECT_EQ(save(device, "func_No16", {{"gd", "700"}}).result(), "ok");

  for (const Player& left : {old, oldAgain}) {
    EXPECT_EQ(call("Load_Data", {{"ud", std::to_string(left.uid)}}, left.cookie).message(), "NotMember");
    EXPECT_EQ(save(left, "func_No16", {{"gd", "50"}}).message(), "NotMember");
    backend::Form form = unchangedForm("func_No2");
    form["tutorialDataInfoArray"] = "1";
    EXPECT_EQ(save(left, "func_No2", form).message(), "NotMember");
  }

  const Json reply = load(device);
  EXPECT_EQ(loaded(reply, "qmGoldNum"), 700) << "nothing of the old device's reached the record";
  const std::string newKey = loaded(reply, "qmGameKeyInfo");
  EXPECT_NE(newKey, key);
  EXPECT_EQ(newKey.size(), key.size());

  // The spent key moves nothing, to any device; the new one moves the account again.
  for (const char* to : {"third-device", "old-device"})
    EXPECT_EQ(call("Change_key", {{"lk", key}, {"mk", to}}).message(), "KeyNotFound") << to;
  const Answer again = call("Change_key", {{"lk", newKey}, {"mk", "third-device"}});
  EXPECT_EQ(again.result(), "ok");
  EXPECT_EQ(again.body.at("uid"), old.uid);
  EXPECT_EQ(call("Load_Data", {{"ud", std::to_string(old.uid)}}, device.cookie).message(), "NotMember");
  const Json third = load({old.uid, cookieOf(again.setCookie), "third-device"});
  EXPECT_NE(loaded(third, "qmGameKeyInfo"), newKey);
  EXPECT_EQ(loaded(third, "qmGoldNum"), 700);
}

// The device a transfer left may still bring, for a while, the grants it owed from before the move, under
// their request ids and nothing else: with the session it had, or with the one its next key check opens.
TEST_F(BackendTest, ADeviceMovedAwayFromBringsOnlyTheGrantsItOwedForAWhile) {
  const Player old = newPlayer("Rose Boutique", "old-device");
  const std::string key = load(old).at("info").at(0).at("qmGameKeyInfo");
  ASSERT_EQ(call("Change_key", {{"lk", key}, {"mk", "new-device"}}).result(), "ok");
  now = "2024-05-20 10:00:00";
  const Answer checked = call("Chk_Key", {{"mk", "old-device"}});
  EXPECT_EQ(checked.message(), "MemberNotFound");
  ASSERT_FALSE(checked.setCookie.empty());
  for (const Player& left : {old, Player{old.uid, cookieOf(checked.setCookie), old.id}}) {
    EXPECT_EQ(save(left, "func_No16", {{"gd", "300"}}).message(), "NotMember") << "without its request id";
    EXPECT_EQ(save(left, "func_No17", {{"gd", "-300"}, {"rq", "spend-1"}}).message(), "NotMember");
    backend::Form form = unchangedForm("func_No2");
    form["tutorialDataInfoArray"] = "1";
    EXPECT_EQ(save(left, "func_No2", form).message(), "NotMember");
    EXPECT_EQ(call("Load_Data", {{"ud", std::to_string(left.uid)}}, left.cookie).message(), "NotMember");
  }
  // Each owed grant is taken once, however often it comes.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(save(old, "func_No16", {{"gd", "300"}, {"rq", "owed-1"}}).body.at("Gold"), 300);
    EXPECT_EQ(save({old.uid, cookieOf(checked.setCookie), old.id}, "func_No10",
                   {{"bh", "5"}, {"lg", "우편함"}, {"rq", "owed-2"}})
                  .body.at("Brooch"),
              5);
  }
  const Answer moved = call("Chk_Key", {{"mk", "new-device"}});
  const Json record = load({old.uid, cookieOf(moved.setCookie), "new-device"});
  EXPECT_EQ(loaded(record, "qmGoldNum"), 300);
  EXPECT_EQ(loaded(record, "qmBroochNum"), 5);
  // A month after the move, the device left is a stranger.
  now = "2024-06-01 10:00:01";
  const Answer late = call("Chk_Key", {{"mk", "old-device"}});
  EXPECT_EQ(late.message(), "MemberNotFound");
  EXPECT_TRUE(late.setCookie.empty());
  EXPECT_EQ(
      save({old.uid, cookieOf(checked.setCookie), old.id}, "func_No16", {{"gd", "300"}, {"rq", "owed-3"}})
          .message(),
      "NotMember");
}

// A transfer sent again after its answer was lost finds the account it moved, rather than sending the
// player to make a new boutique; another player's account stays where it is.
TEST_F(BackendTest, ATransferSentAgainFindsTheAccountItMoved) {
  const Player old = newPlayer("Rose Boutique", "old-device");
  const std::string key = load(old).at("info").at(0).at("qmGameKeyInfo");
  ASSERT_EQ(call("Change_key", {{"lk", key}, {"mk", "new-device"}}).result(), "ok");
  const Answer again = call("Change_key", {{"lk", key}, {"mk", "new-device"}});
  EXPECT_EQ(again.result(), "ok");
  EXPECT_EQ(again.body.at("uid"), old.uid);
  EXPECT_EQ(load({old.uid, cookieOf(again.setCookie), "new-device"}).at("info").at(0).at("uid"), old.uid);

  const Player mint = newPlayer("Mint Corner", "mint-device");
  const std::string mintKey = load(mint).at("info").at(0).at("qmGameKeyInfo");
  EXPECT_EQ(call("Change_key", {{"lk", mintKey}, {"mk", "new-device"}}).message(), "Exist");
  EXPECT_EQ(load(mint).at("info").at(0).at("qmGameKeyInfo"), mintKey);
}

TEST_F(BackendTest, PlayerIdsSessionsAndKeysAreNeverStoredPlainOrLogged) {
  const std::string id = "9f8e7d6c5b4a39281706f5e4d3c2b1a0";
  const Player player = newPlayer("Rose Boutique", id);
  const Answer checked = call("Chk_Key", {{"mk", id}});
  const std::string key = load(player).at("info").at(0).at("qmGameKeyInfo");
  call("Change_key", {{"lk", key}, {"mk", id}});
  const std::string token = player.cookie.substr(player.cookie.find('=') + 1);

  std::string stored = contentOf(databaseFile());
  stored += contentOf(databaseFile().string() + "-wal");
  EXPECT_EQ(stored.find(id), std::string::npos);
  EXPECT_EQ(stored.find(token), std::string::npos);
  ASSERT_FALSE(log.empty());
  for (const std::string& line : log)
    for (const std::string& secret : {id, token, key, cookieOf(checked.setCookie).substr(17)})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

// A rename takes a name no other boutique has, asked with the account's own transfer key; the record then
// tells every later load that the boutique was renamed.
TEST_F(BackendTest, ARenameNeedsTheAccountsKeyAndAFreeName) {
  const Player player = newPlayer("Rose Boutique");
  newPlayer("Mint Corner", "other-device");
  const std::string key = load(player).at("info").at(0).at("qmGameKeyInfo");
  struct Case {
    std::string ky, nm, result, message;
  };
  const Case cases[] = {
      {"WRONGKEY1234", "Lilac Lane", "error", "NotMatch"},
      {key, "Mint Corner", "error", "Exist"},
      {key, "Rose Boutique", "error", "Exist"},
      {key, "Petite Rose", "error", "Exist"},  // a neighbour's, whom the visits tell apart by name
      {key, "", "error", "NotInputParamter"},
      {key, std::string("Lilac") + '\n' + "Lane", "error", "NotInputParamter"},
      {key, "Lilac Lane", "ok", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nm);
    const Answer answer = save(player, "func_No50", {{"ky", c.ky}, {"nm", c.nm}});
    EXPECT_EQ(answer.result(), c.result);
    EXPECT_EQ(answer.message(), c.message);
  }
  const Json reply = load(player);
  EXPECT_EQ(loaded(reply, "qmGameIdInfoString"), "Lilac Lane");
  EXPECT_EQ(loaded(reply, "isShopNameChangeNum"), 1);
  // The old name is free for another boutique again.
  EXPECT_EQ(call("Chk_Uname", {{"un", "Rose Boutique"}}).result(), "ok");
}

}  // namespace
