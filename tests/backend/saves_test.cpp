// The block saves: a field sent with a value is stored, a field sent as "" keeps what is stored, and what a
// save stored is there after the server restarts.
#include <gtest/gtest.h>

#include "backend/fixture.h"

namespace {

using namespace backend_testing;

// A value of the key's kind that no new game holds, made different for each field, within the key's range.
std::string changed(const record::Key& key) {
  // The field's number plus 40 makes the values differ, and the clamp keeps each within what the
  // server accepts. For field 3, with a range that holds 43, a number becomes "43", a rack "15,43"
  // and any other list "43,0,7".
  const std::string n = std::to_string(key.range.clamp(key.field + 40));
  switch (key.kind) {
    case record::Kind::Number:
      return n;
    case record::Kind::Rack:
      return "15," + n;
    default:
      return n + ",0,7";
  }
}

// A load gives number fields as JSON numbers and the rest as strings, so the sent text is
// converted before comparing. A Number key's wire text must parse as a whole number, or stoll
// throws.
Json expected(const record::Key& key, const std::string& wire) {
  return key.kind == record::Kind::Number ? Json(std::stoll(wire)) : Json(wire);
}

// Takes each save through two rounds: one field changed while the rest come as "", then every
// field changed followed by a form that is all "". The first shows that fields don't disturb one
// another, the second that empty ones erase nothing.
TEST_F(BackendTest, EverySaveStoresWhatItIsSentAndKeepsWhatComesAsEmpty) {
  const Player player = newPlayer();
  for (std::string_view save : record::saves()) {
    if (save == "func_No46") continue;  // keeps the best day; tested below
    SCOPED_TRACE(std::string(save));
    // front() is used below, so a save without fields would break this loop.
    const std::vector<const record::Key*> fields = record::saveFields(save);

    // Only the first field: the others keep their new-game values.
    backend::Form first = unchangedForm(save);
    // Replaces one "" of the unchanged form; the others stay "" and must read back as their
    // new-game values.
    first[std::string(fields.front()->formName())] = changed(*fields.front());
    ASSERT_EQ(this->save(player, std::string(save), first).result(), "ok");
    Json reply = load(player);
    EXPECT_EQ(loaded(reply, *fields.front()), expected(*fields.front(), changed(*fields.front())));
    for (const record::Key* key : fields) {
      if (key == fields.front()) continue;
      EXPECT_EQ(loaded(reply, *key), expected(*key, record::newGameWire(*key))) << key->name;
    }

    // Every field, then nothing: the second save keeps all of the first.
    backend::Form every;
    for (const record::Key* key : fields) every[std::string(key->formName())] = changed(*key);
    ASSERT_EQ(this->save(player, std::string(save), every).result(), "ok");
    // Only the load after this second save is checked, so a field that "" had cleared would show
    // up.
    ASSERT_EQ(this->save(player, std::string(save), unchangedForm(save)).result(), "ok");
    reply = load(player);
    for (const record::Key* key : fields)
      EXPECT_EQ(loaded(reply, *key), expected(*key, changed(*key))) << key->name;
  }
}

using Rack = std::pair<std::string, std::string>;
using Best = std::pair<Json, Json>;

TEST_F(BackendTest, ARackTravelsAsItsListOrAsEmpty) {
  const Player player = newPlayer();
  // Saves both lists of the first rack, then returns what a fresh load gives for them, so each
  // check covers the way in and the way out.
  const auto rack = [&](const std::string& codes, const std::string& prices) {
    backend::Form form = unchangedForm("func_No8");
    form["atelierClothRackInfoArray1"] = codes;
    form["atelierClothRackPriceArray1"] = prices;
    EXPECT_EQ(save(player, "func_No8", form).result(), "ok");
    const Json reply = load(player);
    return Rack(loaded(reply, "atelierClothRackInfoArray1"), loaded(reply, "atelierClothRackPriceArray1"));
  };
  EXPECT_EQ(rack("15,412", "300,1200"), Rack("15,412", "300,1200"));
  // "" keeps the rack as it was, so it can't clear one; the word EMPTY replaces both lists and
  // comes back as it was sent.
  EXPECT_EQ(rack("", ""), Rack("15,412", "300,1200"));
  EXPECT_EQ(rack("EMPTY", "EMPTY"), Rack("EMPTY", "EMPTY"));
}

TEST_F(BackendTest, NumbersAreStoredInTheirPlainForm) {
  const Player player = newPlayer();
  // Leading zeros and the sign of a zero are dropped: "007" loads as 7 and "-0" as 0.
  save(player, "func_No1", {{"qGameLevelNum", "007"}, {"qmGameExpNum", "-0"}, {"storyEventDoneArray", ""}});
  const Json reply = load(player);
  EXPECT_EQ(loaded(reply, "qGameLevelNum"), 7);
  EXPECT_EQ(loaded(reply, "qmGameExpNum"), 0);
}

// Profit and gross each keep their own maximum, so the two bests may come from different days.
TEST_F(BackendTest, TheRankingSaveKeepsTheBestDay) {
  const Player player = newPlayer();
  const auto day = [&](const std::string& profit, const std::string& gross) {
    EXPECT_EQ(save(player, "func_No46", {{"sc", profit}, {"sa", gross}, {"ca", ""}, {"pa", "4"}}).result(),
              "ok");
    const Json reply = load(player);
    return Best(loaded(reply, "topSalesNum"), loaded(reply, "topSalesAmountNum"));
  };
  EXPECT_EQ(day("500", "900"), Best(500, 900));
  // The profit of -20 loses to 500 while the gross of 1200 beats 900, so only the gross moves. The
  // empty day after it changes neither.
  EXPECT_EQ(day("-20", "1200"), Best(500, 1200));
  EXPECT_EQ(day("", ""), Best(500, 1200));
}

TEST_F(BackendTest, ASaveIsThereAfterTheServerRestarts) {
  const Player player = newPlayer("Rose Boutique", "rose-id");
  backend::Form form = unchangedForm("func_No2");
  form["mapAreaNum"] = "5";
  form["tutorialDataInfoArray"] = "1,1,0";
  save(player, "func_No2", form);
  save(player, "func_No16", {{"gd", "10000"}});

  // Starts the server again on the same database, so what loads below was read from the file and
  // not from the memory of the server before.
  open();
  const Answer signedIn = call("Chk_Key", {{"mk", "rose-id"}});
  ASSERT_EQ(signedIn.result(), "Exist");
  const Json reply = load({player.uid, cookieOf(signedIn.setCookie), player.id});
  EXPECT_EQ(loaded(reply, "mapAreaNum"), 5);
  EXPECT_EQ(loaded(reply, "tutorialDataInfoArray"), "1,1,0");
  EXPECT_EQ(loaded(reply, "qmGoldNum"), 10000);
  // The player still holds the cookie from before the restart, so sessions must be stored too, and
  // the new sign-in must not end the old one.
  EXPECT_EQ(load(player), reply) << "the session from before the restart still holds";
}

}  // namespace
