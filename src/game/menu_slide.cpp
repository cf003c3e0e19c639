/*
 * Plays a menu button's slide and then asks its owner for the menu. Arming puts that request on
 * the row's call frame; a press at frame 1 stores the chosen number first, then starts the slide
 * towards it.
 */
#include "game/menu_slide.h"

#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"

namespace game {

const MenuSlideRow& menuSlideRow(MenuSlide member) {
  for (const auto& r : menuSlideRows)
    if (r.member == member) return r;
  return menuSlideRows[0];
}

void armMenuSlide(stage::Clip& slide, MenuSlide member, MenuSlideOwner& owner) {
  const MenuSlideRow& row = menuSlideRow(member);
  // The script holds the owner by reference, so the owner must outlive it. Record's 0 reads
  // menuClipNum when the frame runs.
  slide.setFrameScript(row.callFrame,
                       [&owner, menu = row.menu] { owner.mcMenuclipMove(menu ? menu : owner.menuClipNum); });
}

bool pressMenuSlide(mainclip& game, stage::Clip& slide, MenuSlideOwner& owner, int menuNum) {
  focus0(game);
  if (slide.currentFrame() != 1) return false;
  owner.menuClipNum = menuNum;
  slide.gotoAndPlay(2);
  gameEffectSound(game, 9);
  return true;
}

void armStarEffect(mainclip& game, stage::Clip& star) {
  stage::Clip* s = &star;
  star.setFrameScript(18, [&game, s] {
    s->stop();
    s->child("mc_textclip").gotoAndStop(game.gameLanguage == "ko" ? 1 : 2);
  });
}

}  // namespace game
