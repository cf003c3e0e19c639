// The story events' rows: what each category holds, the values that rules and the window read, the accept
// button's words, and every event's pages in both languages.
#include "data/stories.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/catalogue_words.h"

namespace {

using data::storyEvent;
using data::StoryEvent;

// Counts characters, not bytes, in UTF-8 text: a byte of the form 10xxxxxx continues a character
// and adds nothing, and each other byte starts one and adds 1. "보너스" is nine bytes and counts as
// 3, while "Bonus" is five bytes and counts as 5.
std::size_t letters(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Walks the four categories from id 1 up to the size in storyEventTypMaxNum and checks the rules
// that each row must keep. Page totals are summed per category and events over all four, so a lost
// or added row shows up even where its own values look right.
TEST(StoryRows, EachCategoryHasItsEventsAndPages) {
  // The total pages of each category, as the sum of its events' page counts. A change to one
  // event's length must be carried over to its category here.
  const std::map<int, int> pagesOf{{1, 161}, {2, 358}, {3, 270}, {4, 53}};
  const std::set<std::string_view> speakers{"Pi",
                                            "Ma",
                                            "Pi or An or Mu",
                                            "Pi or Lo or Le",
                                            "Pi & Staff",
                                            "storeStaff1",
                                            "storeStaff2",
                                            "storeStaff3",
                                            "storeStaff4",
                                            "storeStaff5",
                                            "atelierStaff1",
                                            "atelierStaff2",
                                            "atelierStaff3",
                                            "atelierStaff4",
                                            "atelierStaff5"};
  int all = 0;
  for (const auto& [c, pages] : pagesOf) {
    // The category number is the index itself, with no minus one, so slot 0 belongs to no category
    // tested here.
    const int size = data::storyEventTypMaxNum[static_cast<std::size_t>(c)];
    // Ids start at 1 and end at the size: the id on either side of that range must give a null
    // pointer, not a neighbouring row.
    EXPECT_EQ(storyEvent(c, 0), nullptr);
    EXPECT_EQ(storyEvent(c, size + 1), nullptr);
    int sum = 0;
    for (int id = 1; id <= size; ++id) {
      // The row is dereferenced without a null check, so every id from 1 to size must have one.
      const StoryEvent& e = *storyEvent(c, id);
      const std::string at = std::to_string(c) + "-" + std::to_string(id);
      sum += e.pages;
      ++all;
      EXPECT_GE(e.pages, 2) << at;
      // Event 1-18 is the single one allowed a thirteenth page; the rest stop at 12.
      EXPECT_LE(e.pages, (c == 1 && id == 18) ? 13 : 12) << at;
      EXPECT_TRUE(speakers.count(e.charTyp)) << at << " " << e.charTyp;
      EXPECT_TRUE(e.typ >= 1 && e.typ <= 13 && e.subTyp >= 1 && e.subTyp <= 4) << at;
      EXPECT_TRUE(e.rewardTyp >= 0 && e.rewardTyp <= 22) << at;
      // A row with reward type 0 must also have amount 0. The rule runs one way: it asks nothing
      // of the amount when the type is not 0.
      EXPECT_TRUE(e.rewardTyp != 0 || e.rewardNum == 0) << at;
      EXPECT_GE(e.label, 'A');
      EXPECT_LE(e.label, 'Q');
      // Only rows marked "Pi & Staff" name a speaker page by page. In the others charTyp already
      // says who talks, so the lookup must come back empty from page 1.
      if (e.charTyp == "Pi & Staff") {
        EXPECT_LE(e.pages, data::storyStaffPageMax) << at;
        for (int p = 1; p <= e.pages; ++p) EXPECT_FALSE(data::storyStaffPageSpeaker(c, id, p).empty()) << at;
        // One page past the end has no speaker, which ties the length of the speaker list to the
        // row's page count.
        EXPECT_TRUE(data::storyStaffPageSpeaker(c, id, e.pages + 1).empty()) << at;
      } else {
        EXPECT_TRUE(data::storyStaffPageSpeaker(c, id, 1).empty()) << at;
      }
      if (c == 3) {  // a list of one to four codes, or ["0"] counted as none
        int listed = 0;
        // Zeros in the list are unused places. Event 3-35 holds 38, 1 and 5, so three codes are
        // counted and checkNo must be 3.
        for (int code : e.checks) listed += code != 0;
        EXPECT_EQ(e.checkNo, listed) << at;
        // The first place is 0 exactly when there is no condition, so a list may not begin with a
        // gap and hold a code further on.
        EXPECT_EQ(e.checks[0] == 0, e.checkNo == 0) << at;
      } else {
        // Outside category 3 only events 1-1 to 1-8 carry a condition, and its number equals the
        // event's id: 1-5 must hold count 1, type 3 and number 5, while 1-9 must hold zero in all
        // three.
        const bool area = c == 1 && id <= 8;
        EXPECT_EQ(e.checkNo, area ? 1 : 0) << at;
        EXPECT_EQ(e.checkTyp, area ? 3 : 0) << at;
        EXPECT_EQ(e.checkNum, area ? id : 0) << at;
      }
    }
    EXPECT_EQ(sum, pages) << "category " << c;
  }
  // The sizes of the four categories together. The failure message of the last test in this file
  // repeats the number, so both change when an event is added.
  EXPECT_EQ(all, 238);
  EXPECT_EQ(storyEvent(0, 1), nullptr);
  EXPECT_EQ(storyEvent(5, 1), nullptr);
}

// Compares chosen rows value by value, since the range checks above would let a wrong value pass
// as long as it stays in range.
TEST(StoryRows, RowsHoldTheTablesValues) {
  struct Case {
    int c, id, typ, sub;
    std::string_view charTyp;
    int pages, rewardTyp, rewardNum;
    char label;
  };
  // Values follow the order of the struct's fields. The row for 1-8 reads: type 1, subtype 1,
  // speaker "Pi", 4 pages, reward type 4, amount 5000, label A. Neighbouring fields are plain
  // ints, so two swapped numbers still compile and only show as a failed comparison.
  const Case cases[] = {
      {1, 1, 1, 1, "Pi", 4, 4, 1000, 'A'},
      {1, 8, 1, 1, "Pi", 4, 4, 5000, 'A'},
      {1, 13, 1, 1, "Pi & Staff", 5, 3, 10, 'A'},
      {1, 17, 2, 1, "Pi or An or Mu", 6, 0, 0, 'B'},
      {1, 18, 2, 1, "Pi or An or Mu", 13, 4, 1000, 'A'},
      {1, 21, 3, 1, "Pi or Lo or Le", 3, 4, 1000, 'A'},
      {1, 27, 5, 3, "Ma", 4, 3, 50, 'A'},
      {1, 31, 7, 2, "Pi", 7, 2, 50, 'A'},
      {1, 32, 7, 2, "Pi & Staff", 5, 3, 50, 'A'},
      {2, 3, 2, 2, "storeStaff1", 5, 4, 1000, 'A'},
      {2, 7, 2, 2, "storeStaff5", 4, 4, 1000, 'A'},
      {2, 10, 3, 1, "Pi or Lo or Le", 3, 18, 50, 'C'},
      {2, 15, 3, 2, "atelierStaff5", 4, 5, 10, 'A'},
      {2, 17, 4, 1, "Ma", 4, 2, 50, 'D'},
      {2, 21, 5, 1, "Ma", 5, 2, 50, 'D'},
      {2, 24, 5, 3, "Ma", 4, 4, 100, 'D'},
      {2, 26, 6, 1, "Pi", 3, 4, 100, 'A'},
      {2, 36, 7, 2, "Pi & Staff", 4, 3, 10, 'A'},
      {2, 43, 8, 2, "Pi", 3, 4, 500, 'A'},
      {2, 46, 8, 2, "Pi", 3, 12, 1, 'A'},
      {2, 50, 8, 2, "Pi", 3, 12, 1, 'A'},
      {2, 56, 8, 2, "Pi", 2, 16, 50, 'C'},
      {2, 57, 8, 2, "Pi", 2, 9, 50, 'C'},
      {2, 61, 9, 2, "Pi", 3, 5, 5, 'A'},
      {2, 91, 12, 1, "Pi", 2, 1, 5, 'A'},
      {2, 92, 12, 1, "Pi", 2, 4, 1000, 'A'},
      {2, 110, 12, 2, "Pi", 5, 5, 200, 'A'},
      {2, 113, 13, 1, "Pi", 2, 4, 500, 'A'},
      {3, 1, 1, 1, "Pi", 3, 0, 0, 'E'},
      {3, 2, 1, 1, "Pi", 3, 22, 50, 'E'},
      {3, 29, 1, 1, "Pi & Staff", 3, 4, 100, 'A'},
      {3, 32, 1, 3, "storeStaff4", 7, 4, 300, 'A'},
      {3, 34, 5, 3, "Ma", 4, 21, 50, 'J'},
      {3, 44, 7, 1, "Pi", 4, 0, 0, 'L'},
      {3, 55, 7, 1, "Pi", 4, 3, 10, 'M'},
      {3, 65, 7, 2, "Pi", 3, 8, 50, 'M'},
      {3, 68, 8, 2, "Pi", 4, 11, 1, 'K'},
      {3, 70, 9, 1, "Pi", 3, 16, 1, 'N'},
      {3, 71, 9, 1, "Pi", 3, 1, 10, 'A'},
      {3, 75, 10, 3, "Pi", 3, 17, 10, 'O'},
      {3, 76, 13, 1, "Pi", 4, 0, 0, 'H'},
      {3, 78, 13, 2, "Pi", 4, 4, 1000, 'A'},
      {4, 1, 1, 3, "Pi", 6, 4, 300, 'A'},
      {4, 4, 2, 3, "Pi or An or Mu", 3, 19, 50, 'P'},
      {4, 5, 2, 3, "Pi or An or Mu", 3, 14, 50, 'Q'},
      {4, 10, 8, 1, "Pi", 4, 12, 50, 'K'},
      {4, 14, 8, 2, "Pi", 3, 12, 1, 'K'},
  };
  for (const Case& k : cases) {
    const StoryEvent& e = *storyEvent(k.c, k.id);
    const std::string at = std::to_string(k.c) + "-" + std::to_string(k.id);
    EXPECT_EQ(e.typ, k.typ) << at;
    EXPECT_EQ(e.subTyp, k.sub) << at;
    EXPECT_EQ(e.charTyp, k.charTyp) << at;
    EXPECT_EQ(e.pages, k.pages) << at;
    EXPECT_EQ(e.rewardTyp, k.rewardTyp) << at;
    EXPECT_EQ(e.rewardNum, k.rewardNum) << at;
    EXPECT_EQ(e.label, k.label) << at;
  }
}

TEST(StoryRows, CategoryThreeListsItsConditions) {
  // The order of the codes counts, because whole vectors are compared: 3-35 must give 38, 1, 5 and
  // not a sorted list. An empty list stands for an event without conditions, as 3-32 and 3-76.
  const std::map<int, std::vector<int>> lists{
      {1, {1, 2}},    {17, {3}},  {30, {38}},    {32, {}},  {35, {38, 1, 5}}, {36, {6}},
      {38, {1, 12}},  {45, {15}}, {54, {1, 24}}, {56, {6}}, {65, {1, 24}},    {66, {26, 27, 28, 29}},
      {71, {31, 32}}, {74, {35}}, {76, {}},      {78, {37}}};
  for (const auto& [id, codes] : lists) {
    const StoryEvent& e = *storyEvent(3, id);
    std::vector<int> got;
    // Drops the zeros that fill unused places, so the rest can be compared with a list of just the
    // real codes.
    for (int code : e.checks)
      if (code != 0) got.push_back(code);
    EXPECT_EQ(got, codes) << "3-" << id;
  }
}

// Either side may open the dialogue: the staff member speaks first in 1-9 and "Pi" does in 1-30,
// so the opening speaker can't be assumed from the kind of event.
TEST(StoryRows, StaffDialoguesAlternateSpeakersPageByPage) {
  struct Case {
    int c, id;
    std::vector<std::string_view> pages;
  };
  const Case cases[] = {
      {1, 9, {"storeStaff4", "Pi", "storeStaff4", "Pi", "storeStaff4"}},
      {1, 30, {"Pi", "storeStaff4", "Pi", "storeStaff4", "Pi"}},
      {1, 32, {"Pi", "atelierStaff1", "Pi", "atelierStaff1", "Pi"}},
      {2, 27, {"storeStaff1", "Pi", "storeStaff1", "Pi"}},
      {2, 30, {"storeStaff4", "Pi", "storeStaff4", "Pi"}},
      {2, 31, {"storeStaff5", "Pi", "storeStaff5", "Pi"}},
      {2, 32, {"atelierStaff1", "Pi", "atelierStaff1", "Pi"}},
      {2, 36, {"atelierStaff5", "Pi", "atelierStaff5", "Pi"}},
      {3, 18, {"Pi", "storeStaff3", "Pi"}},
  };
  // Positions in the list start at 0 and pages at 1, hence the plus one: entry 0 of 3-18 is page
  // 1, spoken by "Pi".
  for (const Case& k : cases)
    for (std::size_t p = 0; p < k.pages.size(); ++p)
      EXPECT_EQ(data::storyStaffPageSpeaker(k.c, k.id, static_cast<int>(p) + 1), k.pages[p])
          << k.c << "-" << k.id << " page " << p + 1;
}

TEST(StoryWords, AcceptButtonsSayTheirLabelInBothLanguages) {
  struct Label {
    char key;
    std::string ko, en;
  };
  const Label labels[] = {{'A', "보너스 받기", "Receive Bonus"},
                          {'B', "준비 하기", "Receive Bonus"},
                          {'C', "구입 하기", "Purchase"},
                          {'D', "보상 받기", "Receive rewards"},
                          {'E', "이사 가기", "Moving"},
                          {'F', "광고 하기", "To advertise"},
                          {'G', "놀러 가기", "Visit"},
                          {'H', "놀러가기", "Visit"},
                          {'I', "즉시 채우기", "Fill immediately"},
                          {'J', "즉시 호출하기", "Call immediately"},
                          {'K', "구입하러 가기", "Going to purchase"},
                          {'L', "체험 하기", "To experience"},
                          {'M', "고용 하기", "To hire"},
                          {'N', "의상뽑기 하기", "Drawing for costumes"},
                          {'O', "이동 하기", "To move"},
                          {'P', "홍보 하기", "To advertise"},
                          {'Q', "업그레이드 하기", "To upgrade"}};
  // Holds pointers into the array above, which outlives the map because both last until the test
  // ends.
  std::map<char, const Label*> byKey;
  for (const Label& l : labels) byKey[l.key] = &l;
  for (int c = 1; c <= 4; ++c)
    for (int id = 1; id <= data::storyEventTypMaxNum[static_cast<std::size_t>(c)]; ++id) {
      const char key = storyEvent(c, id)->label;
      // The word key depends on the category as well as the letter, so one label is looked up
      // separately for each category that uses it.
      const std::string k = data::storyLabelKey(c, key);
      // Stops the test at the first missing key, as the comparisons below need an entry to read.
      ASSERT_NE(testing_support::gameWords().find(k), nullptr) << k;
      // Label A in category 3 has two trailing spaces in its English words. The comparison is
      // exact, so trimming them in the word list would fail here.
      const std::string en = (c == 3 && key == 'A') ? "Receive Bonus  " : byKey.at(key)->en;
      EXPECT_EQ(testing_support::word(k, "ko"), byKey.at(key)->ko) << k;
      EXPECT_EQ(testing_support::word(k, "en"), en) << k;
    }
}

// Every event has exactly its pages, one plain line each, within the window's room in both languages.
// Events whose pages are missing or wrong are listed together.
TEST(StoryWords, EveryEventHasItsPagesInBothLanguages) {
  // Faults are gathered as text and reported in one expectation at the end, so a single run names
  // every faulty event.
  std::vector<std::string> wrong;
  for (int c = 1; c <= 4; ++c)
    for (int id = 1; id <= data::storyEventTypMaxNum[static_cast<std::size_t>(c)]; ++id) {
      const int pages = storyEvent(c, id)->pages;
      std::string why;
      // Leaves an event at its first fault, so each event adds at most one line to the list.
      for (int p = 1; p <= pages && why.empty(); ++p) {
        const stage::Words::Entry* e = testing_support::gameWords().find(data::storyPageKey(c, id, p));
        if (!e) {
          // Room is measured in characters by letters(), with a lower bound as well as an upper
          // one: Korean takes 9 to 63 and English 16 to 175, so an empty or cut-off page is caught
          // too.
          why = "page " + std::to_string(p) + " missing";
        } else if (letters(e->ko) < 9 || letters(e->ko) > 63) {
          why = "page " + std::to_string(p) + " Korean " + std::to_string(letters(e->ko)) + " characters";
        } else if (letters(e->en) < 16 || letters(e->en) > 175) {
          why = "page " + std::to_string(p) + " English " + std::to_string(letters(e->en)) + " characters";
        } else if (e->ko.find('\n') != std::string::npos || e->en.find('\n') != std::string::npos) {
          why = "page " + std::to_string(p) + " breaks its line";
        }
      }
      // Looks one page past the end: an event of 4 pages must have no words for page 5. It is
      // asked only when the pages themselves passed, so an earlier fault isn't overwritten.
      if (why.empty() && testing_support::gameWords().find(data::storyPageKey(c, id, pages + 1)))
        why = "more than " + std::to_string(pages) + " pages";
      // An entry reads like "2-7: page 3 missing".
      if (!why.empty()) wrong.push_back(std::to_string(c) + "-" + std::to_string(id) + ": " + why);
    }
  std::string list;
  for (const std::string& w : wrong) list += "\n  " + w;
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " of 238 events lack their pages:" << list;
}

}  // namespace
