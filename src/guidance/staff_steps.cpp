// Tutorial 5, on the staff screen's first visit: its posts, seats and lines, page by page. A page on a
// post or seat shows its kind's first person there, and the next page draws the saved line-up again.
#include "game/mainclip.h"
#include "guidance/screen_action.h"
#include "guidance/screen_steps.h"
#include "manage/staff_screen.h"
#include "stage/clip.h"

namespace guidance {

namespace {

using game::mainclip;
using manage::StaffScreen;

// The category's saved line-up back on the preview, then the kind shown with its first person on the post
// or seat it works (kind 0: none).
template <int Category, int Kind>
void showKind(mainclip& g) {
  StaffScreen* s = manage::staffScreen(g);
  if (!s) return;
  s->staffInfoSet(Category);
  if (s->categoryMenuNum != Category) s->categoryMenuSet(Category);
  if (Kind == 0) return;
  s->subMenuSet(Kind);
  stage::Clip& figure = s->figure(Category, Kind);
  figure.gotoAndStop("staff1");
  figure.setVisible(true);
}

constexpr const char* storePost(int k) {
  constexpr const char* posts[] = {"",
                                   "menuMC4.mc_viewclip1.mc_staff1",
                                   "menuMC4.mc_viewclip1.mc_staff2",
                                   "menuMC4.mc_viewclip1.mc_staff3",
                                   "menuMC4.mc_viewclip1.mc_staff4",
                                   "menuMC4.mc_viewclip1.mc_staff5"};
  return posts[k];
}
constexpr const char* lineOne = "menuMC4.mc_viewclip2.mc_staff11|menuMC4.mc_viewclip2.mc_staff31";
constexpr const char* selectors = "menuMC4.mc_viewclip2.mc_selectline1|menuMC4.mc_viewclip2.mc_selectline3";

constexpr PageStep staffPages[] = {
    {.page = 1, .highlight = 8, .spot = "menuMC4.mc_menu1|menuMC4.mc_menu2"},
    {.page = 2, .highlight = 8, .spot = "menuMC4.mc_dpbg1|menuMC4.btn_employ"},
    {.page = 3, .highlight = 8, .spot = storePost(1), .action = showKind<1, 1>},
    {.page = 4, .highlight = 8, .spot = storePost(2), .action = showKind<1, 2>},
    {.page = 5, .highlight = 8, .spot = storePost(3), .action = showKind<1, 3>},
    {.page = 6, .highlight = 8, .spot = storePost(4), .action = showKind<1, 4>},
    {.page = 7, .highlight = 8, .spot = storePost(5), .action = showKind<1, 5>},
    {.page = 8, .highlight = 8, .spot = "menuMC4.mc_viewclip1", .action = showKind<1, 0>},
    {.page = 9, .highlight = 8, .spot = "menuMC4.mc_dpbg1|menuMC4.mc_dpbg5"},
    {.page = 10, .highlight = 8, .spot = "menuMC4.mc_menu2"},
    {.page = 11, .highlight = 8, .spot = lineOne, .action = showKind<2, 1>},
    {.page = 12, .highlight = 8, .spot = "menuMC4.mc_viewclip2.mc_staff4", .action = showKind<2, 4>},
    {.page = 13, .highlight = 8, .spot = "menuMC4.mc_viewclip2.mc_staff5", .action = showKind<2, 5>},
    {.page = 14, .highlight = 8, .spot = selectors, .text = Text::Top, .action = showKind<2, 0>},
    {.page = 15, .highlight = 8, .spot = selectors, .text = Text::Top},
    {.page = 16, .text = Text::Down},
};

}  // namespace

std::span<const PageStep> staffTutorialSteps() {
  return staffPages;
}

}  // namespace guidance
