// The warehouse's rack panel: its slide in and out, the category tabs and rack buttons, one rack drawn into
// the nine slots, and the guide that names the floor rack a tapped item goes to.
#include "warehouse/panel.h"

#include <string>

#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "warehouse/warehouse.h"
#include "widgets/rack_view.h"

namespace warehouse {

namespace {

std::string num(int n) {
  return std::to_string(n);
}

stage::Clip& tab(Warehouse& w, int category, int rack) {
  return widgets::rackPanelTab(w.rackPanel(), category, rack);
}

int rackCount(int category) {
  return category == panelCloth ? warehouseClothRackMaxNum : warehouseSundryRackMaxNum;
}

}  // namespace

bool truckLoadable(const Warehouse& w) {
  return w.game.isDeliveryModeNum == 2;
}

stage::Clip& modeButton(Warehouse& w) {
  return w.rackPanel().child("mc_rackclothmoveclip");
}
stage::Clip& targetSelector(Warehouse& w) {
  return w.rackPanel().child("mc_rackselectclip");
}
stage::Clip& moveGuide(Warehouse& w) {
  return w.rackPanel().child("mc_clothmoveguide");
}

void modeButtonShow(Warehouse& w, int mode) {
  stage::Clip& button = modeButton(w);
  button.gotoAndStop(mode == 2 ? 2 : 1);
  game::languageFrame(w.game, button.at("mc_menuicon.mc_textclip"));
}

void rackPanelInitSet(Warehouse& w) {
  stage::Clip& panel = w.rackPanel();
  w.clothrack.reset(panel);
  panel.child("btn_x").onRelease([&w](stage::PointerEvent&) { clothrackMoveStart(w, 1, 0, 0); });
  for (int category = panelCloth; category <= panelSundry; ++category) {
    for (int rack = 0; rack <= rackCount(category); ++rack) {
      tab(w, category, rack).onPress([&w, category, rack](stage::PointerEvent&) {
        mcClothrackCategoryTab(w, category, rack);
      });
    }
  }
  for (int slot = 1; slot <= widgets::rackPanelSlotMaxNum; ++slot) {
    panel.child("btn_blank" + num(slot)).onPress([&w, slot](stage::PointerEvent&) {
      mcClothrackclipBtnblankProc(w, slot);
    });
  }
  modeButton(w).child("btn_blank").onPress([&w](stage::PointerEvent&) { mcRackclothmoveclip(w); });
  targetSelector(w).child("btn_blank").onPress([&w](stage::PointerEvent&) { mcRackSelectclip(w); });
  moveGuide(w).gotoAndStop(1);
  clothrackReset(w);
}

void rackPanelLanguageSet(Warehouse& w) {
  for (int category = panelCloth; category <= panelSundry; ++category) {
    for (int rack = 0; rack <= rackCount(category); ++rack)
      game::languageFrame(w.game, tab(w, category, rack).child("mc_textclip"));
  }
}

void clothrackMoveStart(Warehouse& w, int direction, int category, int rack) {
  game::mainclip& g = w.game;
  game::focus0(g);
  stage::Clip& panel = w.rackPanel();
  const bool wasOpen = w.clothrack.isOpen(panel);
  if (!w.clothrack.start(panel, direction)) return;  // a slide runs: the request is dropped
  if (direction == 2) {
    if (wasOpen) return;  // it keeps the rack it shows
    w.rackSelectNum = category;
    clothrackCategoryBtnSet(w, category, rack);
    game::gameEffectSound(g, 23);
    if (!truckLoadable(w)) {
      // No order to load: both categories send to the floor again.
      w.clothMoveModeNum = 1;
      w.sundryMoveModeNum = 1;
      modeButtonShow(w, 1);
      clothrackclipView(w);
    }
  } else {
    moveGuide(w).gotoAndStop(1);
    game::gameEffectSound(g, 7);
  }
}

void clothrackMove(Warehouse& w) {
  w.clothrack.step(w.rackPanel());
}

void clothrackShutNow(Warehouse& w) {
  stage::Clip& panel = w.rackPanel();
  if (!w.clothrack.isOpen(panel)) return;
  moveGuide(w).gotoAndStop(1);
  w.clothrack.snapShut(panel);
}

// The day's end: no slide goes on in a scene taken down, and one caught half-way comes to rest shut, so
// that the next day's first opening is not dropped.
void clothrackRemoveListener(Warehouse& w) {
  if (w.clothrack.isMove == 1) {
    moveGuide(w).gotoAndStop(1);
    w.clothrack.snapShut(w.rackPanel());
  }
  w.clothrack.hook.reset();
}

void clothrackCategoryBtnSet(Warehouse& w, int category, int rack) {
  game::focus0(w.game);
  if (category != panelCloth && category != panelSundry) return;
  w.clothRackCategoryNum = category;
  w.clothRackSubMenuNum = rack;
  clothrackclipView(w);
  for (int c = panelCloth; c <= panelSundry; ++c) {
    tab(w, c, 0).gotoAndStop(1);
    for (int r = 1; r <= rackCount(c); ++r) {
      tab(w, c, r).gotoAndStop(1);
      tab(w, c, r).setVisible(false);
    }
  }
  tab(w, category, 0).gotoAndStop(2);
  // Every rack button of the category shows, owned or not: a rack not owned shows an empty panel.
  for (int r = 1; r <= rackCount(category); ++r) tab(w, category, r).setVisible(true);
  if (rack >= 1 && rack <= rackCount(category)) tab(w, category, rack).gotoAndStop(2);
  modeButtonShow(w, category == panelCloth ? w.clothMoveModeNum : w.sundryMoveModeNum);
  clothrackViewProc(w, category, rack);
}

void clothrackReset(Warehouse& w) {
  widgets::rackPanelReset(w.rackPanel());
}

void clothrackViewProc(Warehouse& w, int category, int rack) {
  clothrackReset(w);
  w.rackSelectNum = category;
  const bool known =
      rack >= 1 && rack <= rackCount(category) && (category == panelCloth || category == panelSundry);
  clothRackPopUpRemoveProc(w);
  if (!known) return;
  const auto& codes = category == panelCloth ? w.clothCodes(rack) : w.sundryCodes(rack);
  const auto& prices = category == panelCloth ? w.clothPrices(rack) : w.sundryPrices(rack);
  const int length = widgets::rackPanelShow(w.game.art, w.rackPanel(), codes, prices);
  if (length > 0) w.tempStoreClothRackLenthNum = length;
}

void clothrackclipView(Warehouse& w) {
  game::mainclip& g = w.game;
  struct FloorTarget {
    int mode, select;
  };
  const FloorTarget targets[] = {
      {w.clothMoveModeNum, w.clothMoveSelectNum},
      {w.sundryMoveModeNum, w.sundryMoveSelectNum},
  };
  const int shown = w.rackSelectNum;
  if ((shown != panelCloth && shown != panelSundry) || targets[shown - 1].mode != 1) {
    targetSelector(w).setVisible(false);  // onto the truck, or nothing drawn yet: the guide keeps its frame
    return;
  }
  const FloorTarget& t = targets[shown - 1];
  targetSelector(w).setVisible(true);
  if (w.clothRackCategoryNum != shown) return;
  widgets::rackTargetGuideShow(g.stage.words(), targetSelector(w), moveGuide(w), shown, t.select,
                               g.gameLanguage);
}

void mcClothrackCategoryTab(Warehouse& w, int category, int rack) {
  game::mainclip& g = w.game;
  game::focus0(g);
  if (tab(w, category, rack).currentFrame() != 1) return;  // the one selected: nothing to do
  if (w.tempStoreClothRackLenthNum > 0) clothRackPopUpRemoveProc(w);
  if (rack == 0) {
    w.rackSelectNum = category;
    clothrackCategoryBtnSet(w, category, 1);
    targetSelector(w).gotoAndStop(category == panelCloth ? "c" + num(w.clothMoveSelectNum)
                                                         : "s" + num(w.sundryMoveSelectNum));
    game::gameEffectSound(g, 3);
  } else {
    clothrackCategoryBtnSet(w, category, rack);
    game::gameEffectSound(g, 4);
  }
}

}  // namespace warehouse
