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
  }
  if (row.face != Face::Keep) o.characterShown(row.face == Face::Shown);
  if (row.hold == Hold::Hold || row.hold == Hold::HoldWait) o.nextShown(false);
  if (row.hold == Hold::Wait || row.hold == Hold::HoldWait) o.waitState(true);
  if (row.hold == Hold::Back) o.waitState(false);
}

}  // namespace

std::span<const PageStep> tutorialSteps(int n) {
  if (n == 2) return firstDaySteps();
  return screenSteps(n);
}

void tutorialTypProc(game::mainclip& game, TutorialOverlay& o, int n, int page) {
  if (n == 3) return;  // its pages only talk, with the guide shown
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
