/*
 * Draws a random tip and, on its last page, sometimes turns it into a gift. The tutorial window
 * calls in here while it shows a page; tutorialScriptCountNum counts the tip's pages, then
 * restarts from 0 to count the gift's lines. A press on one of three choices brings the next line,
 * and the last line pays the row taken.
 */
#include "guidance/tips.h"

#include <cmath>
#include <string>

#include "data/tutorials.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "guidance/tutorial.h"
#include "platform/device.h"
#include "rules/grant.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace guidance {

namespace {

using game::mainclip;

constexpr int giftChoiceFrame = 40;
constexpr int tipDimFrame = 45;  // a tip speaks of nothing on the screen below: it is dimmed
constexpr std::string_view tipGiftReason = "튜토리얼";

// Gives 1 to n while random01 stays below 1: with n = 40, 0.5 gives floor(20) + 1 = 21.
int roll(mainclip& g, int n) {
  return static_cast<int>(std::floor(g.device.random01() * n)) + 1;
}

std::string words(mainclip& g, const std::string& key) {
  return g.stage.words().get(key, g.gameLanguage);
}

}  // namespace

void tipDraw(mainclip& game) {
  game.tutorialEventSubNum = roll(game, data::tipCount);
}

void tutorialTypProc99(mainclip& game, TutorialOverlay& o) {
  // The store manager of the moment tells the tip; the young clerk when nobody holds the post.
  const auto& staff = game.storeStaffEmployArray;
  // A staff list of fewer than five entries counts as an empty post, so face 4 speaks.
  const int manager = staff.size() > 4 ? staff[4] : 0;
  o.characterFace(manager == 1 ? 2 : manager == 2 ? 3 : 4);
  o.highlight(tipDimFrame);
}

void tipPageShown(mainclip& game, TutorialOverlay& o) {
  // tutorialNextProc has already raised the count for the page just shown, so equality means the
  // last page.
  if (game.tutorialScriptCountNum != data::tipPageCount) return;
  game.tutorialEventReceiveNum = roll(game, data::tipGiftOdds);
  if (game.tutorialEventReceiveNum == 1) {
    game.tutorialScriptCountNum = 0;
    tutirialEventNextProc(game, o);
  } else {
    o.nextShown(false);
    o.okShown(true);
  }
}

void tutirialEventNextProc(mainclip& game, TutorialOverlay& o) {
  const int line = game.tutorialScriptCountNum;
  o.pageText(words(game, data::tipGiftLineKey(line)));
  ++game.tutorialScriptCountNum;
  stage::Clip& show = o.show();
  if (game.tutorialScriptCountNum == 1) {
    o.nextShown(false);
    o.highlight(giftChoiceFrame);
    for (int k = 1; k <= 3; ++k) {
      // Gives a row from tipGiftFirstRow to tipGiftRowCount, both included. The three draws are
      // independent, so a row can come up twice.
      const int row =
          data::tipGiftFirstRow - 1 + roll(game, data::tipGiftRowCount - data::tipGiftFirstRow + 1);
      game.tutorialEventReceiveItemNo[static_cast<std::size_t>(k)] = row;
      const std::string n = std::to_string(k);
      show.child("mc_item" + n).gotoAndStop(row);
      show.child("txt_name" + n).setText(words(game, data::tipGiftNameKey(row)));
      show.child("txt_num" + n).setText(std::to_string(data::tipGiftRow(row).amount));
      show.child("mc_select" + n).gotoAndStop(1);
      stage::Clip& target = show.child("mc_btnblank" + n);
      target.setVisible(true);
      // The handler keeps references to game and o, so both must outlive it; k is copied.
      target.onPress([&game, &o, k](stage::PointerEvent&) { mcBtnblankProc(game, o, k); });
    }
  } else if (game.tutorialScriptCountNum == data::tipGiftLineCount) {
    rules::grantPay(game, data::tipGiftRow(game.tutorialEventReceiveItemSelectNum), tipGiftReason);
    o.nextShown(false);
    o.okShown(true);
  }
}

void mcBtnblankProc(mainclip& game, TutorialOverlay& o, int k) {
  game::focus0(game);
  stage::Clip& show = o.show();
  // All three targets go before the gift is paid, so a second press cannot take another.
  for (int c = 1; c <= 3; ++c) show.child("mc_btnblank" + std::to_string(c)).setVisible(false);
  const std::string n = std::to_string(k);
  show.child("mc_effect" + n).gotoAndPlay(2);
  show.child("mc_select" + n).gotoAndStop(2);
  // Must be set before the next line is shown, because that call pays the row stored here.
  game.tutorialEventReceiveItemSelectNum = game.tutorialEventReceiveItemNo[static_cast<std::size_t>(k)];
  tutirialEventNextProc(game, o);
  game::gameEffectSound(game, 5);
}

}  // namespace guidance
