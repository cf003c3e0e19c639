// A missing, oversized or malformed field gets the endpoint's error and changes nothing.
#include <gtest/gtest.h>

#include "backend/fixture.h"

namespace {

using namespace backend_testing;

// One row of the table below: a call and the message it must be refused with. That the result is
// "error" and no cookie is set holds for every row, so neither is a field.
struct BadCall {
  std::string what;
  std::string endpoint;
  backend::Form form;  // `ud` is added when the endpoint is a player's
  std::string message;
};

// Since every other field stays "", which changes nothing, only `key` can cause the refusal. A key
// the save lacks would be added rather than replaced.
backend::Form withField(const std::string& save, const std::string& key, const std::string& value) {
  backend::Form form = unchangedForm(save);
  form[key] = value;
  return form;
}

// Takes its own copy of the form. Erasing a key that isn't there does nothing, so a misspelt key
// would leave the form complete.
backend::Form without(backend::Form form, const std::string& key) {
  form.erase(key);
  return form;
}

// Each entry is a plain 1, so the length of the list is the only thing a save can refuse.
std::string entries(int count) {
  return record::joinList(std::vector<std::string>(count, "1"));
}

TEST_F(BackendTest, ABadFieldIsRefusedAndChangesNothing) {
  const Player player = newPlayer("Rose Boutique", "rose-id");
  const std::string ud = std::to_string(player.uid);
  // Messages are compared to the letter, and their spelling differs by endpoint: the rows for
  // func_No2 to func_No6 expect "NotInputParamter", the others that name the parameter
  // "NotInputParameter". The 64-bit row sends 2^63, one more than a signed 64-bit integer holds.
  const std::vector<BadCall> cases = {
      {"a field left out", "func_No2", without(unchangedForm("func_No2"), "tutorialDataInfoArray"),
       "NotInputParamter"},
      {"letters for a number", "func_No2", withField("func_No2", "mapAreaNum", "six"), "NotInputParamter"},
      {"a fraction", "func_No4", withField("func_No4", "materialBoxMaxNum", "30.5"), "NotInputParamter"},
      {"an empty list entry", "func_No3", withField("func_No3", "clothHoldInfoArray2", "1,,2"),
       "NotInputParamter"},
      {"a negative list entry", "func_No5", withField("func_No5", "storeFloorApplyArray", "1,-1"),
       "NotInputParamter"},
      {"too many list entries", "func_No6", withField("func_No6", "storeStaffEmployArray", entries(1025)),
       "NotInputParamter"},
      {"EMPTY inside a rack", "func_No7", withField("func_No7", "storeClothRackInfoArray1", "EMPTY,15"),
       "NotInputParameter"},
      {"a number past 64 bits", "func_No1", withField("func_No1", "qmGameExpNum", "9223372036854775808"),
       "NotInputParameter"},
      {"a save without its fields", "func_No25", {}, "NotInputParameter"},
      {"no amount", "func_No16", {}, "NotInputParameter"},
      {"an empty amount", "func_No17", {{"gd", ""}}, "NotInputParameter"},
      {"a reason too long", "func_No10", {{"bh", "2"}, {"lg", std::string(129, 'x')}}, "NotInputParameter"},
      {"no reason", "func_No10", {{"bh", "2"}}, "NotInputParameter"},
      {"an amount out of range", "func_No12", {{"ps", "1000000000001"}}, "NotValueScope"},
      {"a letter for the count kind", "func_No55", {{"ty", "a"}}, "NotInputParameter"},
      {"an unknown count kind", "func_No55", {{"ty", "4"}}, "NotValueScope"},
      {"letters for the best day",
       "func_No46",
       {{"sc", "lots"}, {"sa", ""}, {"ca", ""}, {"pa", ""}},
       "NotInputParameter"},
      // A held count past the catalogue (130 theme and 90 era designs) would top their rankings.
      {"more theme costumes than there are",
       "func_No46",
       {{"sc", ""}, {"sa", ""}, {"ca", "131"}, {"pa", ""}},
       "NotInputParameter"},
      {"more era costumes than there are",
       "func_No46",
       {{"sc", ""}, {"sa", ""}, {"ca", ""}, {"pa", "91"}},
       "NotInputParameter"},
      {"no boutique name", "New_Make_id", {{"un", ""}, {"mk", "new-id"}}, "NotInputParameter"},
      {"a name too long",
       "New_Make_id",
       {{"un", std::string(65, 'a')}, {"mk", "new-id"}},
       "NotInputParameter"},
      {"a line break in a name",
       "New_Make_id",
       {{"un", "Rose\nBoutique"}, {"mk", "new-id"}},
       "NotInputParameter"},
      {"a name that is no UTF-8", "New_Make_id", {{"un", "Ros\xe9"}, {"mk", "new-id"}}, "NotInputParameter"},
      {"no player id", "New_Make_id", {{"un", "Mint Boutique"}}, "NotInputParameter"},
      {"a space in a player id", "Chk_Key", {{"mk", "rose id"}}, "NotInputParameter"},
      {"a player id too long", "Chk_Key", {{"mk", std::string(129, 'a')}}, "NotInputParameter"},
      {"no transfer key", "Change_key", {{"mk", "rose-id"}}, "NotInputParameter"},
  };
  // Taken once, before the first bad call. The rows share one player and database, so a change
  // made by any of them shows in the comparison after the loop.
  const Json before = load(player);
  for (const BadCall& bad : cases) {
    backend::Form form = bad.form;
    // Without `ud` a player's call could be refused for that alone, and its row would pass without
    // testing its own field. The func_No25 row, for one, sends nothing but `ud`.
    if (!bad.endpoint.starts_with("Chk") && !bad.endpoint.starts_with("New") &&
        !bad.endpoint.starts_with("Change"))
      form["ud"] = ud;
    const Answer answer = call(bad.endpoint, form, player.cookie);
    EXPECT_EQ(answer.result(), "error") << bad.what;
    EXPECT_EQ(answer.message(), bad.message) << bad.what;
    EXPECT_EQ(answer.setCookie, "") << bad.what;
  }
  EXPECT_EQ(load(player), before);
  // The load above covers only Rose's record, so an account made by the row without a player id
  // would not show there. Its name must still be free.
  EXPECT_EQ(call("Chk_Uname", {{"un", "Mint Boutique"}}).result(), "ok") << "no account was made";
}

TEST_F(BackendTest, APlayersCallNeedsANumberForUd) {
  const Player player = newPlayer();
  // The session is valid, so `ud` alone is at fault. Zero and -1 are whole numbers and are still
  // refused, as is 1.0.
  for (const std::string ud : {"", "abc", "0", "-1", "1.0"})
    EXPECT_EQ(call("Load_Data", {{"ud", ud}}, player.cookie).message(), "NotInputParameter") << ud;
  // Here the key is absent, not empty as in the loop's first value.
  EXPECT_EQ(call("Load_Data", {}, player.cookie).message(), "NotInputParameter");
}

TEST_F(BackendTest, AnUnknownEndpointIsNotFound) {
  // No player or cookie is needed to get this answer. The fixture parses each body as JSON, so the
  // 404 must carry one too.
  const Answer answer = call("func_No999", {});
  EXPECT_EQ(answer.status, 404);
  EXPECT_EQ(answer.result(), "error");
}

}  // namespace
