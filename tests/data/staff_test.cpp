/*
 * Checks the staff catalogue of both places: member counts, stated rows, starting members, unlock
 * levels and making speeds. Rows are found by place, kind and member, the last two counted from 1.
 * The lock test walks all rows and follows their lock entries into unlock list 5, so the rows and
 * that list must change together.
 */
#include "data/staff.h"

#include <gtest/gtest.h>

#include <set>

#include "data/catalogue_words.h"
#include "data/unlocks.h"

namespace {

using data::Place;
using data::Price;
using data::PriceTyp;
using testing_support::word;

TEST(Staff, EachKindHasItsMembers) {
  const int store[] = {1, 1, 5, 4, 2}, atelier[] = {2, 2, 2, 5, 2};
  int rows = 0;
  for (int kind = 1; kind <= data::staffKindCount; ++kind) {
    EXPECT_EQ(data::staffCount(Place::Store, kind), store[kind - 1]) << kind;
    EXPECT_EQ(data::staffCount(Place::Atelier, kind), atelier[kind - 1]) << kind;
    rows += store[kind - 1] + atelier[kind - 1];
  }
  EXPECT_EQ(rows, 26);
  EXPECT_EQ(data::staffCount(Place::Store, 6), 0);
  EXPECT_FALSE(data::staffRow(Place::Store, 4, 5));
  EXPECT_FALSE(data::staffRow(Place::Atelier, 0, 1));
}

TEST(Staff, StatedMembers) {
  struct Row {
    Place place;
    int kind, member, level;
    Price price;
    const char *ko, *en;
  };
  const Row rows[] = {
      {Place::Store, 4, 1, 0, {}, "계산 직원1", "Cashier Staff1"},
      {Place::Store, 4, 3, 9, {PriceTyp::Brooch, 50}, "계산 직원3", "Cashier Staff3"},
      {Place::Store, 3, 3, 30, {PriceTyp::Brooch, 60}, "포장 직원3", "Packaging Staff3"},
      {Place::Store, 5, 1, 3, {PriceTyp::Brooch, 100}, "안느", "Anne"},
      {Place::Store, 5, 2, 23, {PriceTyp::Brooch, 100}, "뮤리엘", "Muriel"},
      {Place::Store, 2, 1, 6, {PriceTyp::Brooch, 30}, "코디 직원1", "Coordinator 1"},
      {Place::Atelier, 1, 2, 8, {PriceTyp::Gold, 30000}, "재단 직원2", "Cutting Staff2"},
      {Place::Atelier, 2, 1, 0, {}, "미싱 직원1", "Sewing staff1"},
      {Place::Atelier, 4, 5, 20, {PriceTyp::Brooch, 100}, "응원 직원5", "Cheer Staff5"},
      {Place::Atelier, 5, 1, 3, {PriceTyp::Brooch, 100}, "루이즈", "Louise"},
      {Place::Atelier, 5, 2, 23, {PriceTyp::Brooch, 100}, "레나", "Lena"},
  };
  for (const Row& r : rows) {
    const auto s = data::staffRow(r.place, r.kind, r.member);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->unlockLevel, r.level) << r.en;
    EXPECT_EQ(s->price, r.price) << r.en;
    EXPECT_EQ(word(s->nameKey, "ko"), r.ko);
    EXPECT_EQ(word(s->nameKey, "en"), r.en);
  }
  // Keys write the place as a number, here 2 for the atelier, before kind and member.
  EXPECT_EQ(data::staffRow(Place::Atelier, 3, 2)->expKey, "staff.2.3.2.exp");
}

TEST(Staff, FreeMembersAreTheStartingOnesAndTheOthersLockAtTheirLevel) {
  const auto locks = data::possibleActionUnlockLevel(5);
  // A multiset, because the count of uses matters: 15 entries used once and 3 used twice make 21
  // locked members, leaving 5 of the 26 that must open at level 1 or below.
  std::multiset<int> used;
  std::set<std::string> free;
  for (Place place : {Place::Store, Place::Atelier})
    for (int kind = 1; kind <= data::staffKindCount; ++kind)
      for (int m = 1; m <= data::staffCount(place, kind); ++m) {
        const auto s = *data::staffRow(place, kind, m);
        if (s.price.typ == PriceTyp::Free) {
          EXPECT_EQ(s.price.amount, 0);
          free.insert(s.nameKey);
        }
        if (s.lockEntry) {
          used.insert(*s.lockEntry);
          EXPECT_EQ(locks[*s.lockEntry], s.unlockLevel) << s.nameKey;
        } else {
          EXPECT_LE(s.unlockLevel, 1) << s.nameKey;
        }
      }
  // These are the first cashier of the store and the first member of atelier kinds 1 to 3; a
  // further free member fails the test just as a missing one does.
  EXPECT_EQ(free, (std::set<std::string>{"staff.1.4.1.name", "staff.2.1.1.name", "staff.2.2.1.name",
                                         "staff.2.3.1.name"}));
  // Every entry locks one member; the managers' entries and that of level 6 one in each place.
  for (int e = 0; e < static_cast<int>(locks.size()); ++e)
    EXPECT_EQ(used.count(e), e == 1 || e == 4 || e == 11 ? 2u : 1u) << e;
}

TEST(Staff, MakeSpeedsBySeatedMember) {
  // The index is the seated member, so entry 0 must stay the empty seat; dropping it would shift
  // the members' speeds by one.
  EXPECT_EQ(data::clothMakeSpeedInfoArray[0], 0);  // an empty seat
  EXPECT_EQ(data::clothMakeSpeedInfoArray[1], 6);
  EXPECT_EQ(data::clothMakeSpeedInfoArray[2], 5);
  EXPECT_EQ(std::size(data::clothMakeSpeedInfoArray), 6u);
}

}  // namespace
