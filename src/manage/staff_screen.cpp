// The staff screen's shell: built once with every control armed, its opening, the category and kind tabs,
// and the ways out (the close button, the back key and the tab to the decoration screen).
#include "manage/staff_screen.h"

#include <string>

#include "atelier/atelier.h"
#include "atelier/production.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace manage {

namespace {

using stage::Clip;

constexpr int categoryCount = 2, kindCount = 5, slotCount = 5;
constexpr int tutorialStaff = 5;        // the staff screen's own tutorial
constexpr double restOverHeadY = -215;  // the rest button's place in the manager's figure, on the preview

}  // namespace

StaffScreen::StaffScreen(game::mainclip& g) : game(g) {
  clip_ = game.art.create("menuclip4", "menuMC4");
  wire();
}

Clip& StaffScreen::viewclip(int category) {
  return clip_->child(category == 2 ? "mc_viewclip2" : "mc_viewclip1");
}

void StaffScreen::wire() {
  Clip& s = *clip_;
  viewclip(1).setMask(&s.child("mc_viewmask1"));
  viewclip(2).setMask(&s.child("mc_viewmask2"));
  Clip& slide = s.child("mc_category1");
  game::armMenuSlide(slide, game::MenuSlide::Decorate, *this);
  slide.onPress([this, &slide](stage::PointerEvent&) { game::pressMenuSlide(game, slide, *this, 3); });
  for (int c = 1; c <= categoryCount; ++c) {
    s.child("mc_menu" + std::to_string(c)).onPress([this, c](stage::PointerEvent&) { mcMenuProc(c); });
    for (int k = 1; k <= kindCount; ++k)
      game::armButton(s.child("mc_menu" + std::to_string(c) + "_" + std::to_string(k)), [this, k] {
        game::focus0(game);
        subMenuSet(k);
        game::gameEffectSound(game, 3);
      });
    // Both lists answer for the category shown, whichever of them took the tap.
    for (int slot = 1; slot <= slotCount; ++slot)
      s.at("mc_staffmenuclip" + std::to_string(c) + ".btn_blank" + std::to_string(slot))
          .onPress([this, slot](stage::PointerEvent&) { mcStaffmenuclipBtnBlankProc(slot); });
  }
  game::armButton(s.child("mc_menu3"), [this] { mcMenuProc(3); });
  game::armButton(s.child("btn_employ"), [this] { btnEmploy(); });
  game::armButton(s.child("btn_employinfosave"), [this] { btnEmployInfoSave(); });
  Clip& atelierView = viewclip(2);
  for (int line = 1; line <= 3; ++line)
    atelierView.child("mc_selectline" + std::to_string(line)).onPress([this, line](stage::PointerEvent&) {
      mcSelectlineProc(line);
    });
  // The manager's rest button is drawn for the day's room; the preview shows the room at a third of its
  // size, so the button is drawn larger there to stay a finger's width and its words readable, and it
  // stands over the manager's head, where the first line's workers in front do not hide it.
  Clip& rest = atelierView.at("mc_staff5.mc_rest");
  rest.setScale(2.3);
  rest.setPos(0, restOverHeadY);
  rest.onPress([this](stage::PointerEvent&) { mcStaff5Rest(); });
}

void StaffScreen::languageSet() {
  Clip& s = *clip_;
  game::languageFrame(game, viewclip(2).at("mc_staff5.mc_rest.mc_textclip"));
  game::languageFrame(game, s.at("mc_category1.mc_menuicon"));
  game::languageFrame(game, s.child("mc_textclip"));
  for (int c = 1; c <= categoryCount; ++c) {
    game::languageFrame(game, s.at("mc_menu" + std::to_string(c) + ".mc_menutext"));
    for (int k = 1; k <= kindCount; ++k)
      game::languageFrame(game,
                          s.at("mc_menu" + std::to_string(c) + "_" + std::to_string(k) + ".mc_textclip"));
  }
  game::languageFrame(game, s.at("btn_employinfosave.mc_textclip"));
}

void StaffScreen::open(game::mainclip& g) {
  languageSet();
  if (g.tutorialDataInfoArray.size() > 4 && g.tutorialDataInfoArray[4] == 0 && g.isTutorialModeNum == 0 &&
      g.tutoMCOpen)
    g.tutoMCOpen(g, tutorialStaff);
  clip_->child("btn_employinfosave").setVisible(false);
  opening_ = true;
  staffInfoSet(1);
  staffInfoSet(2);
  opening_ = false;
  categoryMenuSet(1);
  previewsClear();
  storePreviewSet();
  atelierPreviewSet();
}

void StaffScreen::leave(game::mainclip&) {}

bool StaffScreen::backOverMap(game::mainclip& g) {
  return Screen::backOverMap(g);
}

// Over a day the back key leaves as the close button does, the atelier's manager starting again.
bool StaffScreen::backOverDay(game::mainclip& g) {
  leave(g);
  closeOverDay();
  return true;
}

void StaffScreen::closeOverDay() {
  game::menuMCClose(game, game.gameMenuNum);
  game.salesDecoStaffMenuNum = 0;
  if (auto* a = dynamic_cast<atelier::Atelier*>(game.menuMC[22]); a && a->atelierStaffNum5 > 0)
    atelier::mcStaffActionProc(*a, 5, 1);
}

void StaffScreen::mcMenuProc(int which) {
  game::focus0(game);
  if (which == 3) {
    game::gameEffectSound(game, 7);
    if (game.mapStoreMenuNum == 1)
      game::menuProc(game, 1);
    else
      closeOverDay();
    return;
  }
  if (which < 1 || which > categoryCount) return;
  if (clip_->child("mc_menu" + std::to_string(which)).currentFrame() != 1) return;
  categoryMenuSet(which);
  game::gameEffectSound(game, 18);
}

void StaffScreen::mcMenuclipMove(int menu) {
  leave(game);
  game::menuProc(game, menu);
}

void StaffScreen::categoryMenuSet(int category) {
  if (category < 1 || category > categoryCount) return;
  Clip& s = *clip_;
  for (int c = 1; c <= categoryCount; ++c) {
    s.child("mc_menu" + std::to_string(c)).gotoAndStop(1);
    viewclip(c).setVisible(false);
    s.child("mc_staffdp" + std::to_string(c)).setVisible(false);
  }
  viewclip(category).setVisible(true);
  s.child("mc_staffdp" + std::to_string(category)).setVisible(true);
  Clip& tab = s.child("mc_menu" + std::to_string(category));
  tab.gotoAndStop(2);
  game::languageFrame(game, tab.child("mc_menutext"));
  categoryMenuNum = category;
  subMenuSet(categorySubMenuNum);
}

void StaffScreen::subMenuSet(int kind) {
  if (kind < 1 || kind > kindCount) return;
  Clip& s = *clip_;
  s.child("btn_employinfosave").setVisible(false);
  categoryItemNum = 1;
  for (int c = 1; c <= categoryCount; ++c) {
    for (int k = 1; k <= kindCount; ++k) {
      Clip& tab = s.child("mc_menu" + std::to_string(c) + "_" + std::to_string(k));
      tab.gotoAndStop(1);
      tab.setVisible(c == categoryMenuNum);
    }
    s.child("mc_staffmenuclip" + std::to_string(c)).setVisible(c == categoryMenuNum);
  }
  s.child("mc_menu" + std::to_string(categoryMenuNum) + "_" + std::to_string(kind)).gotoAndStop(2);
  categorySubMenuNum = kind;
  staffInfoViewProc(1);
}

StaffScreen* staffScreen(game::mainclip& game) {
  return dynamic_cast<StaffScreen*>(game.menuMC[4]);
}

}  // namespace manage
