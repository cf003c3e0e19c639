/*
 * Builds the scene tables once from compact rows and answers lookups by category and id. The
 * category functions size a table, then have lay spread shared rows over the ids they cover;
 * tables() keeps the finished set. storyEvent does the bounds check, and storyStaffPageSpeaker
 * goes through it before working out who talks on a page. The two key functions only put text
 * together and touch no table, so they accept numbers that no event has.
 */
#include "data/stories.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace data {

namespace {

// Rows as the tables are written: several ids sharing one row, where a column with one value stands for
// every id of the row and a column with several gives them in the order of the ids.
struct Run {
  std::initializer_list<int> ids;
  // This column and the next hold one value only, so events that differ in either can't share a
  // row.
  int typ;
  int subTyp;
  std::initializer_list<std::string_view> charTyp;
  std::initializer_list<int> pages;
  std::initializer_list<int> rewardTyp;
  std::initializer_list<int> rewardNum;
  std::string_view labels;  // one letter, or one per id
  // Category 1: the area its event belongs to (ids 1..8); category 3: each id's condition codes.
  std::initializer_list<std::initializer_list<int>> checks = {};
};

// A list of one serves every i; a longer one is read at i without a bounds check, so it needs a
// value for each id of the row. With pages {13, 5} for ids 18 and 19, i = 1 gives 5. The list must
// not be empty.
template <typename T>
T pick(std::initializer_list<T> values, std::size_t i) {
  return values.size() == 1 ? *values.begin() : values.begin()[i];
}

// Both ends count: ids(36, 44, 2) gives 36, 38, 40, 42, 44. The step has to be above 0 for the
// loop to reach its end.
std::vector<int> ids(int from, int to, int step = 1) {
  std::vector<int> out;
  for (int id = from; id <= to; id += step) out.push_back(id);
  return out;
}

using Table = std::vector<StoryEvent>;

void lay(Table& table, int category, const std::vector<int>& idList, const Run& r) {
  for (std::size_t i = 0; i < idList.size(); ++i) {
    // Ids start at 1 and slots at 0; at() throws for an id outside the table. An id laid twice
    // would be overwritten, and one in no row would keep the defaults, with 0 pages.
    StoryEvent& e = table.at(static_cast<std::size_t>(idList[i] - 1));
    e.typ = r.typ;
    e.subTyp = r.subTyp;
    e.charTyp = pick(r.charTyp, i);
    e.pages = pick(r.pages, i);
    e.rewardTyp = pick(r.rewardTyp, i);
    e.rewardNum = pick(r.rewardNum, i);
    e.label = r.labels.size() == 1 ? r.labels[0] : r.labels[i];
    // Only whether checks is empty counts in this category; its content isn't read. The area is
    // the id itself, so id 5 gets area 5, which holds only while these ids follow the area
    // numbers.
    if (category == 1 && r.checks.size() > 0) {  // the map area the event is told in
      e.checkNo = 1;
      e.checkTyp = 3;
      e.checkNum = idList[i];
    }
    // Category 3 rows must give checks, since pick can't read the empty default. {1, 12} sets
    // checks to 1, 12, 0, 0 and checkNo to 2; the list {0} leaves checkNo at 0. A fifth code would
    // make at() throw.
    if (category == 3) {
      const std::initializer_list<int> list = pick(r.checks, i);
      std::size_t k = 0;
      for (int code : list) e.checks.at(k++) = code;
      e.checkNo = (list.size() == 1 && *list.begin() == 0) ? 0 : static_cast<int>(list.size());
    }
  }
}

void lay(Table& table, int category, const Run& r) {
  lay(table, category, std::vector<int>(r.ids), r);
}

// The tables keep views of these literals, which last as long as the program.
// storyStaffPageSpeaker compares charTyp with staff, so a row needs that exact text to get page
// speakers.
constexpr std::string_view pi = "Pi", ma = "Ma", staff = "Pi & Staff", store = "Pi or An or Mu",
                           atelier = "Pi or Lo or Le";

// The size must match storyEventTypMaxNum[1], as storyEvent checks ids against that array and then
// indexes the table unchecked. The same goes for the other three tables.
Table category1() {
  Table t(32);
  lay(t, 1, ids(1, 8),
      {{}, 1, 1, {pi}, {4}, {4}, {1000, 1500, 2000, 2500, 3000, 3500, 4000, 5000}, "A", {{3}}});
  lay(t, 1, ids(9, 12), {{}, 1, 1, {staff}, {5}, {2}, {10}, "A"});
  lay(t, 1, ids(13, 16), {{}, 1, 1, {staff}, {5}, {3}, {10}, "A"});
  lay(t, 1, {{17}, 2, 1, {store}, {6}, {0}, {0}, "B"});
  lay(t, 1, {{18, 19}, 2, 1, {store}, {13, 5}, {4}, {1000}, "A"});
  lay(t, 1, {{20, 21}, 3, 1, {atelier}, {8, 3}, {4}, {1000}, "A"});
  lay(t, 1, {{22}, 3, 1, {atelier}, {4}, {2}, {50}, "A"});
  lay(t, 1, {{23}, 3, 1, {atelier}, {5}, {3}, {50}, "A"});
  lay(t, 1, {{24}, 4, 1, {ma}, {5}, {4}, {1000}, "A"});
  lay(t, 1, {{25}, 5, 1, {ma}, {5}, {4}, {1000}, "A"});
  lay(t, 1, {{26}, 5, 2, {ma}, {3}, {2}, {50}, "A"});
  lay(t, 1, {{27}, 5, 3, {ma}, {4}, {3}, {50}, "A"});
  lay(t, 1, {{28}, 6, 1, {pi}, {4}, {4}, {1000}, "A"});
  lay(t, 1, {{29, 31}, 7, 2, {pi}, {7}, {2}, {50}, "A"});
  lay(t, 1, {{30, 32}, 7, 2, {staff}, {5}, {3}, {50}, "A"});
  return t;
}

Table category2() {
  Table t(113);
  lay(t, 2, {{1}, 1, 1, {pi}, {3}, {4}, {10000}, "A"});
  lay(t, 2, {{2}, 1, 2, {pi}, {3}, {2}, {5}, "A"});
  lay(t, 2, ids(3, 7),
      {{},
       2,
       2,
       {"storeStaff1", "storeStaff2", "storeStaff3", "storeStaff4", "storeStaff5"},
       {5, 4, 4, 4, 4},
       {4},
       {1000},
       "A"});
  lay(t, 2, {{8, 9}, 3, 1, {atelier}, {3, 4}, {4}, {100}, "A"});
  lay(t, 2, {{10}, 3, 1, {atelier}, {3}, {18}, {50}, "C"});
  lay(t, 2, ids(11, 15),
      {{},
       3,
       2,
       {"atelierStaff1", "atelierStaff2", "atelierStaff3", "atelierStaff4", "atelierStaff5"},
       {4},
       {5},
       {10},
       "A"});
  lay(t, 2, {{16, 17, 18}, 4, 1, {ma}, {4, 4, 3}, {4, 2, 4}, {300, 50, 100}, "D"});
  lay(t, 2, {{19, 20, 21, 22}, 5, 1, {ma}, {4, 3, 5, 3}, {4, 4, 2, 3}, {1000, 300, 50, 50}, "D"});
  lay(t, 2, {{23}, 5, 2, {ma}, {3}, {3}, {10}, "D"});
  lay(t, 2, {{24}, 5, 3, {ma}, {4}, {4}, {100}, "D"});
  lay(t, 2, {{25, 26}, 6, 1, {pi}, {3}, {3, 4}, {5, 100}, "A"});
  // storyStaffPageSpeaker counts from id 27 to find the employee, so the ten ids of this row and
  // the next can't be renumbered without changing it too.
  lay(t, 2, ids(27, 31), {{}, 7, 2, {staff}, {4}, {2}, {10}, "A"});
  lay(t, 2, ids(32, 36), {{}, 7, 2, {staff}, {4}, {3}, {10}, "A"});
  // Both reward columns need fourteen values, one per id: id 46, at i = 9, gets type 12 and amount
  // 1.
  lay(t, 2, ids(37, 50),
      {{},
       8,
       2,
       {pi},
       {3},
       {5, 2, 2, 3, 4, 2, 4, 2, 3, 12, 4, 2, 3, 12},
       {100, 50, 50, 50, 100, 50, 500, 10, 10, 1, 1000, 10, 10, 1},
       "A"});
  lay(t, 2, ids(51, 57), {{}, 8, 2, {pi}, {2}, {15, 11, 10, 13, 12, 16, 9}, {50}, "C"});
  lay(t, 2, {{58}, 9, 1, {pi}, {3}, {1}, {10}, "A"});
  lay(t, 2, {{59, 60, 61}, 9, 2, {pi}, {3}, {1, 5, 5}, {10, 3, 5}, "A"});
  lay(t, 2, {{62, 63}, 9, 3, {pi}, {3}, {1}, {3}, "A"});
  lay(t, 2, {{64}, 10, 3, {pi}, {3}, {5}, {3}, "A"});
  lay(t, 2, {{65}, 10, 4, {pi}, {3}, {4}, {1000}, "A"});
  lay(t, 2, {{66, 67}, 11, 1, {pi}, {3}, {4}, {1000, 100}, "A"});
  lay(t, 2, ids(68, 83), {{}, 11, 2, {pi}, {4}, {4}, {500}, "A"});
  lay(t, 2, ids(84, 91), {{}, 12, 1, {pi}, {2}, {1}, {5}, "A"});
  lay(t, 2, ids(92, 96), {{}, 12, 1, {pi}, {2}, {4}, {1000}, "A"});
  lay(t, 2, ids(97, 107), {{}, 12, 1, {pi}, {2}, {1}, {10}, "A"});
  lay(t, 2, {{108, 109, 110}, 12, 2, {pi}, {5}, {5}, {30, 100, 200}, "A"});
  lay(t, 2, {{111}, 12, 3, {pi}, {5}, {5}, {300}, "A"});
  lay(t, 2, {{112, 113}, 13, 1, {pi}, {2}, {4}, {500}, "A"});
  return t;
}

Table category3() {
  Table t(78);
  lay(t, 3, {{1}, 1, 1, {pi}, {3}, {0}, {0}, "E", {{1, 2}}});
  lay(t, 3, {{2}, 1, 1, {pi}, {3}, {22}, {50}, "E", {{1, 2}}});
  lay(t, 3, ids(3, 17), {{}, 1, 1, {pi}, {3}, {4}, {100}, "A", {{3}}});
  lay(t, 3, ids(18, 29), {{}, 1, 1, {staff}, {3}, {4}, {100}, "A", {{3}}});
  lay(t, 3, {{30}, 1, 2, {pi}, {3}, {6}, {50}, "F", {{38}}});
  lay(t, 3, {{31}, 1, 2, {pi}, {3}, {0}, {0}, "G", {{1}}});
  lay(t, 3, {{32}, 1, 3, {"storeStaff4"}, {7}, {4}, {300}, "A", {{0}}});
  lay(t, 3, {{33}, 5, 2, {ma}, {4}, {20}, {50}, "I", {{38, 39}}});
  lay(t, 3, {{34}, 5, 3, {ma}, {4}, {21}, {50}, "J", {{38, 39}}});
  lay(t, 3, {{35}, 6, 1, {pi}, {3}, {7}, {50}, "K", {{38, 1, 5}}});
  // Even ids here and odd ids in the next row interleave from 36 to 45. Id 38 takes {1, 12} and
  // lists two conditions; id 39 takes {13} and lists one.
  lay(t, 3, ids(36, 44, 2), {{}, 7, 1, {pi}, {4}, {0}, {0}, "L", {{6}, {1, 12}, {1, 8}, {1, 10}, {1, 14}}});
  lay(t, 3, ids(37, 45, 2), {{}, 7, 1, {pi}, {4}, {2}, {10}, "M", {{7}, {13}, {9}, {11}, {15}}});
  lay(t, 3, ids(46, 54, 2),
      {{}, 7, 1, {pi}, {4}, {0}, {0}, "L", {{1, 16}, {1, 18}, {1, 20}, {1, 22}, {1, 24}}});
  lay(t, 3, ids(47, 55, 2), {{}, 7, 1, {pi}, {4}, {3}, {10}, "M", {{17}, {19}, {21}, {23}, {25}}});
  lay(t, 3, ids(56, 65),
      {{},
       7,
       2,
       {pi},
       {3},
       {8},
       {50},
       "M",
       {{6}, {1, 8}, {1, 10}, {1, 12}, {1, 14}, {1, 16}, {1, 18}, {1, 20}, {1, 22}, {1, 24}}});
  lay(t, 3, {{66}, 8, 1, {pi}, {5}, {14}, {50}, "K", {{26, 27, 28, 29}}});
  lay(t, 3, {{67, 68}, 8, 2, {pi}, {4}, {10, 11}, {1}, "K", {{30}}});
  // Id 71 has its own row because its reward type, label and conditions differ; 72 is therefore at
  // i = 2 and gets amount 50.
  lay(t, 3, {{69, 70, 72}, 9, 1, {pi}, {3}, {16}, {50, 1, 50}, "N", {{31}}});
  lay(t, 3, {{71}, 9, 1, {pi}, {3}, {1}, {10}, "A", {{31, 32}}});
  lay(t, 3, {{73}, 10, 1, {pi}, {5}, {2}, {10}, "A", {{33, 34}}});
  lay(t, 3, {{74}, 10, 2, {pi}, {4}, {0}, {0}, "O", {{35}}});
  lay(t, 3, {{75}, 10, 3, {pi}, {3}, {17}, {10}, "O", {{33, 34}}});
  lay(t, 3, {{76}, 13, 1, {pi}, {4}, {0}, {0}, "H", {{0}}});
  lay(t, 3, {{77, 78}, 13, 2, {pi}, {4}, {4}, {1000}, "A", {{36}, {37}}});
  return t;
}

Table category4() {
  Table t(15);
  lay(t, 4, {{1}, 1, 3, {pi}, {6}, {4}, {300}, "A"});
  // Labels go by position: ids 2 and 3 get K, 4 gets P and 5 gets Q.
  lay(t, 4, ids(2, 5), {{}, 2, 3, {store}, {3}, {12, 13, 19, 14}, {50}, "KKPQ"});
  lay(t, 4, {{6}, 6, 1, {pi}, {3}, {7}, {50}, "K"});
  lay(t, 4, ids(7, 12), {{}, 8, 1, {pi}, {4, 3, 3, 4, 4, 4}, {9, 10, 11, 12, 13, 15}, {50}, "K"});
  lay(t, 4, {{13, 14, 15}, 8, 2, {pi}, {4, 3, 3}, {9, 12, 13}, {1}, "K"});
  return t;
}

// Slot 0 is an empty table so that the category number is the index. The static is built on the
// first call and not changed afterwards, which keeps the pointers from storyEvent valid.
const std::array<Table, 5>& tables() {
  static const std::array<Table, 5> all{Table{}, category1(), category2(), category3(), category4()};
  return all;
}

}  // namespace

const StoryEvent* storyEvent(int category, int id) {
  // The category is tested first because it indexes the array of maximums later in the same
  // condition.
  if (category < 1 || category > 4 || id < 1 || id > storyEventTypMaxNum[static_cast<std::size_t>(category)])
    return nullptr;
  return &tables()[static_cast<std::size_t>(category)][static_cast<std::size_t>(id - 1)];
}

std::string storyPageKey(int category, int id, int page) {
  return "story." + std::to_string(category) + "." + std::to_string(id) + "." + std::to_string(page);
}

std::string storyLabelKey(int category, char label) {
  return "story.label." + std::to_string(category) + "." + std::string(1, label);
}

// Speakers alternate by odd and even page; category and id decide who takes the odd ones. In
// category 2, id 32 reads employees[5], so page 1 gives atelierStaff1 and page 2 gives Pi.
std::string_view storyStaffPageSpeaker(int category, int id, int page) {
  const StoryEvent* e = storyEvent(category, id);
  if (!e || e->charTyp != staff || page < 1 || page > e->pages) return {};
  const bool odd = page % 2 == 1;
  switch (category) {
    case 1:
      // The staff test above has left only ids 9 to 16, 30 and 32 here, so this bound and the
      // final return cover just those.
      if (id <= 16) return odd ? "storeStaff4" : pi;  // the cashier shows round after a move
      if (id == 30) return odd ? pi : "storeStaff4";
      return odd ? pi : "atelierStaff1";  // 32
    case 2: {
      static constexpr std::string_view employees[] = {
          "storeStaff1",   "storeStaff2",   "storeStaff3",   "storeStaff4",   "storeStaff5",
          "atelierStaff1", "atelierStaff2", "atelierStaff3", "atelierStaff4", "atelierStaff5"};
      return odd ? employees[id - 27] : pi;  // the new hire speaks first
    }
    case 3:
      return odd ? pi : "storeStaff3";
    default:
      return {};
  }
}

}  // namespace data
