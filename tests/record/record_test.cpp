/*
 * Holds the record's tables to their own rules: key names and their lookup, the run of groups, the
 * form fields of each save, the text a new game starts from, list splitting and joining, and the
 * ranges of stored numbers. The tests only read what the record functions return and share no
 * state, so their order does not matter.
 */
#include "record/record.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "record/currencies.h"

namespace {

TEST(Record, KeysAreUniqueAndComeGroupByGroupInLoadOrder) {
  std::set<std::string_view> names;
  // Kept across keys and only ever raised. A key whose group was already passed therefore runs the
  // index off the end of the table, while a group without keys is simply stepped over.
  std::size_t groupIndex = 0;
  for (const record::Key& key : record::keys()) {
    EXPECT_TRUE(names.insert(key.name).second) << key.name;
    // The groups follow one another in the order of the group table, each in one run of keys.
    while (groupIndex < record::groups().size() && record::groups()[groupIndex].group != key.group)
      ++groupIndex;
    ASSERT_LT(groupIndex, record::groups().size()) << key.name << " is out of its group's place";
    // Addresses are compared: the lookup must give the table's own entry, not an equal copy.
    EXPECT_EQ(record::find(key.name), &key);
  }
  EXPECT_EQ(record::find("noSuchKey"), nullptr);
}

TEST(Record, EverySaveNumbersItsFormFromTwoWithoutGapsOrRepeats) {
  for (std::string_view save : record::saves()) {
    std::set<std::string_view> formNames;
    // The count steps on for every key, so one gap fails that key and all that follow it in the
    // save.
    int expected = 2;  // `ud` is 1
    for (const record::Key* key : record::saveFields(save)) {
      EXPECT_EQ(key->field, expected++) << save << " " << key->name;
      EXPECT_TRUE(formNames.insert(key->formName()).second) << save << " " << key->formName();
      EXPECT_EQ(key->source, record::Source::Record) << key->name;
    }
  }
  // The loop cannot notice a field missing from the end, nor an empty save, so two sizes are
  // fixed: 48 fields run from 2 to 49.
  EXPECT_EQ(record::saveFields("func_No9").size(), 48u);
  EXPECT_EQ(record::saveFields("func_No2").size(), 22u);
}

TEST(Record, NewGameListsAndRacksOnTheWire) {
  EXPECT_EQ(record::newGameWire(*record::find("storeStaffEmployArray")), "0,0,0,1,0,0,0,0,0,0");
  EXPECT_EQ(record::newGameWire(*record::find("storeClothRackInfoArray1")), "EMPTY");
  EXPECT_EQ(record::newGameWire(*record::find("storeMannequinRackInfoArray")), "0,0,0,0,0");
  EXPECT_EQ(record::newGameWire(*record::find("warehouseDeliveryInfo")), "");
  EXPECT_EQ(record::newGameWire(*record::find("qGameLevelNum")), "1");
}

TEST(Record, ListsSplitAtEveryComma) {
  // Empty text is a list of no entries, not of one empty entry. Elsewhere an empty piece counts,
  // also after the last comma: "1,,2," has three commas and so four entries.
  EXPECT_EQ(record::splitList(""), std::vector<std::string>{});
  EXPECT_EQ(record::splitList("5"), std::vector<std::string>{"5"});
  EXPECT_EQ(record::splitList("1,,2,"), (std::vector<std::string>{"1", "", "2", ""}));
  EXPECT_EQ(record::joinList(record::splitList("1,,2,")), "1,,2,");
}

TEST(Record, EveryCurrencyBalanceIsAStoredNumberThatNoBlockSaveWrites) {
  for (const record::Currency& currency : record::currencies) {
    // The assertion below must stop the test on a missing key, because the pointer is read right
    // after it.
    const record::Key* balance = record::find(currency.balance);
    ASSERT_NE(balance, nullptr) << currency.balance;
    EXPECT_EQ(balance->kind, record::Kind::Number);
    EXPECT_EQ(balance->source, record::Source::Record);
    EXPECT_TRUE(balance->save.empty());
  }
}

}  // namespace

namespace {

// A new game's number lies within its key's range (else its first save or load would change it), and every
// range lies within the bound on totals.
TEST(Record, EveryNumberStartsWithinItsRangeAndEveryRangeWithinTheBound) {
  for (const record::Key& key : record::keys()) {
    if (key.kind != record::Kind::Number || key.source != record::Source::Record) continue;
    EXPECT_TRUE(key.range.holds(key.newGame.number)) << key.name;
    EXPECT_TRUE(key.range.low >= 0 && key.range.low <= key.range.high && key.range.high <= record::maxTotal)
        << key.name;
  }
  // The digit count is a constant of its own and must be changed together with the bound; a bound
  // of 999 would need 3.
  EXPECT_EQ(std::to_string(record::maxTotal).size(), static_cast<std::size_t>(record::maxTotalDigits));
}

}  // namespace
