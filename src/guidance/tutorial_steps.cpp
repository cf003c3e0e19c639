#include "guidance/tutorial_steps.h"

#include <algorithm>

#include "data/tutorials.h"
#include "game/mainclip.h"
#include "guidance/first_day.h"
#include "guidance/screen_steps.h"
#include "guidance/tips.h"
#include "guidance/tutorial.h"

namespace guidance {

namespace {

void apply(game::mainclip& game, TutorialOverlay& o, const PageStep& row) {
  if (row.action) row.action(game);
  if (row.highlight != 0) o.highlight(row.highlight < 0 ? 0 : row.highlight, row.spot ? row.spot : "");
  if (row.pointer != Point::None && row.at)
    o.pointAt(row.at, row.pointer == Point::Up ? PointerWay::Up : PointerWay::Upright,
              row.pointer != Point::NoTarget);
  if (row.keep) o.keepInSight(row.keep);
  switch (row.text) {
    case Text::Keep:
      break;
    case Text::Down:
      o.textLevel(TextLevel::Bottom);
      break;
    case Text::Raised:
      o.textLevel(TextLevel::Raised);
      break;
    case Text::Top:
      o.textLevel(TextLevel::Top);
      break;
    case Text::Head:
      o.textLevel(TextLevel::Head);
      break;
  }
  if (row.face != Face::Keep) o.characterShown(row.face == Face::Shown);
  if (row.hold == Hold::Hold || row.hold == Hold::HoldWait) o.nextShown(false);
  if (row.hold == Hold::Wait || row.hold == Hold::HoldWait) o.waitState(true);
  if (row.hold == Hold::Back) o.waitState(false);
}

// The first result's pages speak of its lines, from the sales down to the experience, and of its two
// buttons: the guide steps aside from the lines, and the words leave them whole.
#define RESULT_LINES                                                                                      \
  "messageMC.mc_textclip6_2|messageMC.mc_textclip6_6|messageMC.mc_textclip6_9|messageMC.mc_textclip6_11|" \
  "messageMC.mc_textclip6_13|messageMC.txt_num1_16|messageMC.txt_num2_26|messageMC.txt_num3_16|"          \
  "messageMC.txt_profit6|messageMC.btn_sales6|messageMC.btn_mapmove6"
constexpr PageStep firstResult[] = {
    {.page = 0, .keep = RESULT_LINES, .face = Face::Hidden},
    {.page = 1, .keep = RESULT_LINES},
    {.page = 2, .keep = RESULT_LINES},
};
#undef RESULT_LINES

}  // namespace

std::span<const PageStep> tutorialSteps(int n) {
  if (n == 2) return firstDaySteps();
  if (n == 3) return firstResult;
  return screenSteps(n);
}

void tutorialTypProc(game::mainclip& game, TutorialOverlay& o, int n, int page) {
  if (n == data::tutorialTip) {
    tutorialTypProc99(game, o);
    return;
  }
  const auto rows = tutorialSteps(n);
  // A screen's tutorial hides the guide on its first page unless the page shows it.
  if (n > 3 && page == 0 && std::none_of(rows.begin(), rows.end(), [](const PageStep& r) {
        return r.page == 0 && r.face == Face::Shown;
      }))
    o.characterShown(false);
  for (const PageStep& row : rows)
    if (row.page == page) apply(game, o, row);
}

}  // namespace guidance
