// The atelier's rack pop-up: its slide, its category and rack tabs, the list of the rack on view with
// large pictures and prices, the move-target chooser and, while the floor is the target, the store-rack
// selector with the guide that names the receiving floor rack.
#include <algorithm>
#include <string>

#include "atelier/atelier.h"
#include "atelier/racks.h"
#include "data/cloth.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "widgets/rack_view.h"

namespace atelier {

namespace {

std::string num(int n) {
  return std::to_string(n);
}

stage::Clip& tab(Atelier& a, int category, int rack) {
  return widgets::rackPanelTab(clothrackClip(a), category, rack);
}

stage::Clip& chooser(Atelier& a) {
  return clothrackClip(a).child("mc_rackclothmoveclip");
}
stage::Clip& selector(Atelier& a) {
  return clothrackClip(a).child("mc_rackselectclip");
}
stage::Clip& guide(Atelier& a) {
  return clothrackClip(a).child("mc_clothmoveguide");
}

void chooserLanguageSet(Atelier& a) {
  for (int k = 1; k <= 3; ++k)
    game::languageFrame(a.game, chooser(a).child("mc_menu" + num(k)).child("mc_textclip"));
}

// The chooser's three buttons live on each of its frames; they are armed whenever it stands on one.
void chooserArm(Atelier& a) {
  stage::Clip& c = chooser(a);
  const int frame = c.currentFrame();
  for (int target = 1; target <= 3; ++target) {
    // The button names carry both numbers: target 2 on frame 3 is btn_blank2_3. The handler
    // depends on the target alone, so the frame only decides which clip is armed.
    c.child("btn_blank" + num(target) + "_" + num(frame)).onPress([&a, target](stage::PointerEvent&) {
      mcRackclothmoveclipProc(a, target);
    });
  }
}

// The chooser's frame number doubles as the target on view, which mcRackclothmoveclipProc compares
// with the next press. The clamp keeps a mode outside 1 to 3 on a real frame, so 0 shows frame 1.
// The words are set after the jump, on the menus of the new frame.
void chooserShow(Atelier& a, int target) {
  chooser(a).gotoAndStop(std::clamp(target, 1, 3));
  chooserLanguageSet(a);
}

}  // namespace

stage::Clip& clothrackClip(Atelier& a) {
  return a.clip().child("mc_clothrackclip");
}

void rackPopupInitSet(Atelier& a) {
  stage::Clip& panel = clothrackClip(a);
  a.clothrack.reset(panel);
  panel.child("btn_x").onRelease([&a](stage::PointerEvent&) { mcClothrackClose(a); });
  // Rack 0 stands for the category's own tab; the rack tabs below count from 1, two for cloth and
  // one for sundries.
  for (int category = 1; category <= 2; ++category) {
    tab(a, category, 0).onPress([&a, category](stage::PointerEvent&) {
      mcClothrackCategoryTab(a, category, 0);
    });
  }
  for (int rack = 1; rack <= 2; ++rack) {
    tab(a, 1, rack).onPress([&a, rack](stage::PointerEvent&) { mcClothrackCategoryTab(a, 1, rack); });
  }
  tab(a, 2, 1).onPress([&a](stage::PointerEvent&) { mcClothrackCategoryTab(a, 2, 1); });
  for (int slot = 1; slot <= widgets::rackPanelSlotMaxNum; ++slot) {
    panel.child("btn_blank" + num(slot)).onPress([&a, slot](stage::PointerEvent&) {
      mcClothrackclipBtnblankProc(a, slot);
    });
  }
  stage::Clip& c = chooser(a);
  for (int frame = 1; frame <= 3; ++frame) c.setFrameScript(frame, [&a] { chooserArm(a); });
  c.gotoAndStop(1);
  // Armed directly as well, so that the first frame's buttons do not depend on a jump to the
  // current frame running its script.
  chooserArm(a);
  guide(a).gotoAndStop(1);
  clothrackReset(a);
}

void racksLanguageSet(Atelier& a) {
  for (int category = 1; category <= 2; ++category)
    game::languageFrame(a.game, tab(a, category, 0).child("mc_textclip"));
  chooserLanguageSet(a);
  if (stage::Clip* words = guide(a).find("mc_textclip")) game::languageFrame(a.game, *words);
}

// Direction 2 opens; the other value used, 1, closes and ignores `category` and `rack`. A call
// during a slide is dropped whole, so the selection and the sounds cannot get ahead of the panel.
void clothrackMoveStart(Atelier& a, int direction, int category, int rack) {
  game::mainclip& g = a.game;
  game::focus0(g);
  if (a.clothrack.isMove == 1) return;
  stage::Clip& box = a.clip().child("mc_materialboxclip");
  if (a.materialbox.isOpen(box)) a.materialbox.snapShut(box);  // the box gives way at once
  stage::Clip& panel = clothrackClip(a);
  // Taken before start, so that it tells the state the call found. An opening call on an open
  // panel then keeps the rack on view and plays no sound.
  const bool wasOpen = a.clothrack.isOpen(panel);
  a.clothrack.start(panel, direction);
  if (direction == 2) {
    if (!wasOpen) {
      a.rackSelectNum = category;
      clothrackCategoryBtnSet(a, category, rack);
      game::gameEffectSound(g, 23);
    }
  } else {
    guide(a).gotoAndStop(1);
    game::gameEffectSound(g, 7);
  }
}

void mcClothrackClose(Atelier& a) {
  clothrackMoveStart(a, 1, 0, 0);
}

void clothrackMove(Atelier& a) {
  a.clothrack.step(clothrackClip(a));
}

void clothrackRemoveListener(Atelier& a) {
  a.clothrack.hook.reset();
}

// Unlike clothrackMoveStart this has no isMove test and no sound, so racksOutSet can call it in
// the middle of a slide.
void clothrackCloseNow(Atelier& a) {
  guide(a).gotoAndStop(1);
  a.clothrack.snapShut(clothrackClip(a));
}

// Shows which floor rack the selected kind goes to. It reads rackSelectNum and that kind's mode
// and select fields, so callers set those first.
void clothrackclipView(Atelier& a) {
  game::mainclip& g = a.game;
  struct FloorTarget {
    int mode, select;
  };
  const FloorTarget targets[] = {
      {a.clothMoveModeNum, a.clothMoveSelectNum},
      {a.sundryMoveModeNum, a.sundryMoveSelectNum},
  };
  const int kind = a.rackSelectNum;
  // The kind is tested before the table is indexed: rackSelectNum starts at 0, and `kind - 1`
  // would then fall outside the two rows.
  if ((kind != atelierRackCloth && kind != atelierRackSundry) || targets[kind - 1].mode != 1) {
    // No floor rack to name: a guide left from the other kind would name the wrong target.
    selector(a).setVisible(false);
    guide(a).gotoAndStop(1);
    return;
  }
  const FloorTarget& t = targets[kind - 1];
  selector(a).setVisible(true);
  // When the category on view is of another kind, the selector is shown but the guide keeps its
  // present words.
  if (a.clothRackCategoryNum != kind) return;
  widgets::rackTargetGuideShow(g.stage.words(), selector(a), guide(a), kind, t.select, g.gameLanguage);
}

// Puts a category and rack on view: the selection fields first, since clothrackclipView reads
// them, then the tabs, the chooser and last the list. A category that is neither cloth nor
// sundries leaves the rack tabs hidden and the list untouched.
void clothrackCategoryBtnSet(Atelier& a, int category, int rack) {
  game::focus0(a.game);
  a.clothRackCategoryNum = category;
  a.clothRackSubMenuNum = rack;
  // The target display reads the kind about to be shown, so that it names that kind's floor rack.
  if (category == atelierRackCloth || category == atelierRackSundry) a.rackSelectNum = category;
  clothrackclipView(a);
  // All tabs go back to frame 1 before the chosen ones take frame 2, because
  // mcClothrackCategoryTab reads any frame but 1 as already on view.
  for (int c = 1; c <= 2; ++c) tab(a, c, 0).gotoAndStop(1);
  for (auto [c, r] : {std::pair{1, 1}, {1, 2}, {2, 1}}) {
    tab(a, c, r).gotoAndStop(1);
    tab(a, c, r).setVisible(false);
  }
  if (category == atelierRackCloth) {
    tab(a, 1, 0).gotoAndStop(2);
    tab(a, 1, 1).setVisible(true);
    tab(a, 1, 2).setVisible(true);
    if (rack == 1 || rack == 2) tab(a, 1, rack).gotoAndStop(2);
    chooserShow(a, a.clothMoveModeNum);
  } else if (category == atelierRackSundry) {
    tab(a, 2, 0).gotoAndStop(2);
    tab(a, 2, 1).setVisible(true);
    tab(a, 2, 1).gotoAndStop(2);
    chooserShow(a, a.sundryMoveModeNum);
  } else {
    return;
  }
  clothrackViewProc(a, category, rack);
}

void clothrackReset(Atelier& a) {
  widgets::rackPanelReset(clothrackClip(a));
}

// Rebuilds the list on view from the stored lists. The code in racks.cpp calls it after its
// changes with the category and rack on view, which also brings rackSelectNum back to that
// category.
void clothrackViewProc(Atelier& a, int category, int rack) {
  clothrackReset(a);
  a.rackSelectNum = category;
  const AtelierRackLists lists = atelierRackLists(a, category, rack);
  if (lists.codes == nullptr) return;
  // Works with the count left by the previous drawing, so it has to run before that count is
  // replaced below. If the last drawing returned 7 and this one returns 3, the removal still gets
  // 7.
  clothRackPopUpRemoveProc(a);
  // Nine slots: a longer list keeps its extra entries, unshown.
  const int length = widgets::rackPanelShow(a.game.art, clothrackClip(a), *lists.codes, *lists.prices);
  // An empty list leaves the earlier count standing, so the field holds the length of the last
  // list that showed something, not necessarily of the one on view.
  if (length > 0) a.tempStoreClothRackLenthNum = length;
}

void clothRackPopUpRemoveProc(Atelier& a) {
  widgets::clothRackPopUpRemoveProc(clothrackClip(a), a.tempStoreClothRackLenthNum);
}

// Rack 0 is a press on the category tab and opens that category's rack 1.
void mcClothrackCategoryTab(Atelier& a, int category, int rack) {
  game::mainclip& g = a.game;
  game::focus0(g);
  // The single sundry rack tab is on frame 2 whenever it is visible, so the frame test would
  // refuse every press; it is exempt, and pressing it draws the list again.
  const bool sundryRackTab = category == atelierRackSundry && rack == 1;
  if (!sundryRackTab && tab(a, category, rack).currentFrame() != 1) return;  // already on view
  if (!sundryRackTab && a.tempStoreClothRackLenthNum > 0) clothRackPopUpRemoveProc(a);
  clothrackCategoryBtnSet(a, category, rack == 0 ? 1 : rack);
  // Only a category tab can change the kind, so only then does the selector move to that kind's
  // label: sundries with sundryMoveSelectNum 1 go to "s1".
  if (rack == 0) {
    selector(a).gotoAndStop(category == atelierRackCloth ? "c" + num(a.clothMoveSelectNum)
                                                         : "s" + num(a.sundryMoveSelectNum));
  }
  game::gameEffectSound(g, rack == 0 ? 3 : 4);
}

// Sets where taps on the pop-up send the selected kind. The pointer picks the cloth or the sundry
// mode, so the two kinds keep separate targets; it is null while neither is selected, and the
// press then does nothing.
void mcRackclothmoveclipProc(Atelier& a, int target) {
  game::mainclip& g = a.game;
  game::focus0(g);
  int* mode = a.rackSelectNum == atelierRackCloth    ? &a.clothMoveModeNum
              : a.rackSelectNum == atelierRackSundry ? &a.sundryMoveModeNum
                                                     : nullptr;
  if (mode == nullptr || target == chooser(a).currentFrame()) return;
  if (target == 1) {
    *mode = 1;
    chooserShow(a, 1);
    // Runs after the mode is stored, because it reads the mode to decide whether the floor
    // selector is shown.
    clothrackclipView(a);
    return;
  }
  const bool owned = (target == 2 && g.warehouseHoldNum == 1) || (target == 3 && g.warehouseAddHoldNum == 1);
  if (!owned) return;  // a warehouse not bought takes nothing
  selector(a).setVisible(false);
  guide(a).gotoAndStop(1);
  *mode = target;
  chooserShow(a, target);
}

}  // namespace atelier
