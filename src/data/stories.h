// The story events: 238 short scenes in four categories, each one row of what it is about, who speaks,
// when it may be told, how many pages it has and what its last page's button gives. The pages themselves are
// words (`assets/text/story_<category>.tsv`), looked up by storyPageKey.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace data {

// Events per category: [1] 32, [2] 113, [3] 78, [4] 15.
inline constexpr std::array<int, 5> storyEventTypMaxNum{0, 32, 113, 78, 15};
inline constexpr int storyPageMax = 13;      // category 1's event 18, the longest
inline constexpr int storyStaffPageMax = 5;  // a "Pi & Staff" event never has more
// The speakers the story window draws, by their frame labels: the guide, the courier, the two store and two
// atelier managers, then the first person of store kinds 1..4 and of atelier kinds 1..4.
inline constexpr std::array<std::string_view, 14> storySpeakers{"Pi",
                                                                "Ma",
                                                                "An",
                                                                "Mu",
                                                                "Lo",
                                                                "Le",
                                                                "storeStaff1",
                                                                "storeStaff2",
                                                                "storeStaff3",
                                                                "storeStaff4",
                                                                "atelierStaff1",
                                                                "atelierStaff2",
                                                                "atelierStaff3",
                                                                "atelierStaff4"};

struct StoryEvent {
  int typ = 0;                  // the feature it belongs to, 1..13
  int subTyp = 0;               // the situation within the feature, 1..4
  std::string_view charTyp;     // speaker code, as "Pi", "Pi or An or Mu", "Pi & Staff", "storeStaff3"
  int checkNo = 0;              // how many conditions are listed (category 3: the list's length)
  int checkTyp = 0;             // category 1: the kind of its condition (3 the map area), else 0
  int checkNum = 0;             // categories 1, 2, 4: the number with it
  std::array<int, 4> checks{};  // category 3: the condition codes, {0} for none
  int pages = 0;                // 2..13
  int rewardTyp = 0;            // 0..22
  int rewardNum = 0;            // the amount, or an offer's mode (50 half price, 1 double)
  char label = 'A';             // the accept button's words, A..Q
};

// Event id (1-based) of category 1..4; nullptr outside the category.
const StoryEvent* storyEvent(int category, int id);

// Word keys: page p (1-based) of an event, and the accept button's words of a label in a category (category
// 3 spells its English "Receive Bonus" with two trailing spaces).
std::string storyPageKey(int category, int id, int page);
std::string storyLabelKey(int category, char label);

// The speaker of page p (1-based) of a "Pi & Staff" event, before the managers resolve ("storeStaff5",
// "atelierStaff5" stand for the manager held); "" for a page or event without one.
std::string_view storyStaffPageSpeaker(int category, int id, int page);

}  // namespace data
