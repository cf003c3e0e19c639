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
