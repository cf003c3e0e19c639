// A call for a player needs that player's session: `ud` alone proves nothing.
#include <gtest/gtest.h>

#include "backend/fixture.h"

namespace {

using namespace backend_testing;

TEST_F(BackendTest, ACallWithoutThePlayersSessionIsRefusedAndChangesNothing) {
  const Player rose = newPlayer("Rose Boutique", "rose-id");
  const Player mint = newPlayer("Mint Boutique", "mint-id");
  // Taken before the refused calls and compared after them, so a call that answered an error but
  // still changed something would be caught.
  const Json before = load(rose);
  // The made-up cookie has the right name but a token nobody was given, while the last one carries
  // Rose's real token under the wrong name.
  const std::vector<std::pair<std::string, std::string>> cookies = {
      {"none", ""},
      {"made up", "boutique_session=00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"},
      {"another player's", mint.cookie},
      {"under another name", "other=" + rose.cookie.substr(rose.cookie.find('=') + 1)},
  };
  const std::vector<std::pair<std::string, backend::Form>> calls = {
      {"Load_Data", {}},
      {"func_No16", {{"gd", "500"}}},
      {"func_No2",
       [] {
         auto form = unchangedForm("func_No2");
         form["mapAreaNum"] = "9";
         return form;
       }()},
      {"func_No55", {{"ty", "1"}}},
      {"func_No38", {}},
  };
  for (auto& [what, cookie] : cookies) {
    // Each pair is copied, so adding Rose's uid to the form leaves the list as it was for the next
    // cookie.
    for (auto [endpoint, form] : calls) {
      form["ud"] = std::to_string(rose.uid);
      const Answer answer = call(endpoint, form, cookie);
      EXPECT_EQ(answer.result(), "error") << what << " " << endpoint;
      EXPECT_EQ(answer.message(), "NotMember") << what << " " << endpoint;
    }
  }
  EXPECT_EQ(load(rose), before);
  // The same calls with the right session go through.
  EXPECT_EQ(save(rose, "func_No16", {{"gd", "500"}}).body.at("Gold"), 500);
  // The session is found even when another cookie stands before it in the header.
  EXPECT_EQ(call("Load_Data", {{"ud", std::to_string(rose.uid)}}, "theme=dark; " + rose.cookie).result(),
            "ok");
}

// The two times lie one second either side of 10:00:00 on 31 May. The call at 09:59:59 succeeds
// but does not extend the session, or the second would succeed too.
TEST_F(BackendTest, ASessionLastsAMonth) {
  const Player player = newPlayer();
  now = "2024-05-31 09:59:59";
  EXPECT_EQ(call("Load_Data", {{"ud", std::to_string(player.uid)}}, player.cookie).result(), "ok");
  now = "2024-05-31 10:00:01";
  EXPECT_EQ(call("Load_Data", {{"ud", std::to_string(player.uid)}}, player.cookie).message(), "NotMember");
}

}  // namespace
