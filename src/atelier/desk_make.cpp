// Choosing a design at the cloth desk, its materials, the make that spends them and queues the design on
// the work board, the mannequin button, and the work board's press.
#include <string>

#include "atelier/atelier.h"
#include "atelier/desk.h"
#include "atelier/production.h"
#include "data/cloth.h"
#include "data/materials.h"
#include "data/unlocks.h"
#include "floor/racks.h"
#include "floor/sales_floor.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/prices.h"
#include "stage/clip.h"

namespace atelier {

using game::mainclip;
using stage::Clip;

namespace {

// Flags for shop items sit in salesShopItemUsed by item number, and the value 1 marks an item in
// use.
constexpr std::size_t kFullOfMaterials = 7;  // the shop item that fills every material for the day

Clip& deskPanel(Atelier& a) {
  return a.clip().child("mc_clothdeskclip");
}

// Kinds count from 1 while the list counts from 0, so kind 14 is read at index 13. A kind below 1
// or past the end of the list counts as none held.
int held(const mainclip& game, int kind) {
  const auto& list = game.materialHoldInfoArray;
  return kind >= 1 && static_cast<std::size_t>(kind) <= list.size() ? list[static_cast<std::size_t>(kind - 1)]
                                                                    : 0;
}

bool fullOfMaterials(const mainclip& game) {
  return game.salesShopItemUsed[kFullOfMaterials] == 1;
}

// The words are looked up after the frame change, so the clip found belongs to the new frame. A
// frame without a text clip is accepted.
void buttonFrame(mainclip& game, Clip& button, int frame) {
  button.gotoAndStop(frame);
  if (Clip* words = button.find("mc_textclip")) game::languageFrame(game, *words);
}

// Called right after a design is queued, so the count is at least 1 and the board can go straight
// to frame 2, the frame that mcWorkboard requires before it takes a press.
void queueCountShow(Atelier& a) {
  const std::string count = std::to_string(static_cast<int>(a.clothWorkBoardTypArray.size()));
  Clip& board = a.atelierclip().child("mc_workboard");
  board.gotoAndStop(2);
  board.child("txt_num").setText(count);
  board.child("mc_cursor").setVisible(true);
  deskPanel(a).child("txt_num").setText(count);
}

}  // namespace

// ---- The rules

std::int64_t clothMakePrice(int type, int number) {
  std::int64_t worth = 0;
  for (int kind : data::clothRecipe(type, number)) {
    const auto row = data::materialRow(kind);
    // A kind without a row adds nothing to the worth.
    worth += row ? row->unitPrice : 0;
  }
  // Multiplying first keeps the fifth in whole numbers, and the division drops the rest: a worth
  // of 57 gives 684 / 10 = 68.
  return worth * 12 / 10;
}

std::int64_t mannequinSupplement(int type) {
  switch (type) {
    case 4:
      return 100;
    case 5:
      return 200;
    case 6:
      return 500;
    case 7:
      return 1000;
    default:
      return 0;
  }
}

// ---- Choosing a slot

void mcClothdeskclipBtnBlankProc(Atelier& a, int slot) {
  mainclip& game = a.game;
  Clip& panel = deskPanel(a);
  game::focus0(game);
  // Whatever the slot holds, the mannequin button waits for this choice: it never places an earlier one.
  panel.child("btn_mannequin").gotoAndStop(1);
  // The reset comes before the checks below, so pressing a locked or empty slot still takes the
  // mark off the earlier choice.
  clothdestDpBgReset(a);
  // Remembered even when the press leads nowhere, because materialClipFrameReset in mode 2 presses
  // this slot again. A number outside 1 to 12 ends on the next line.
  a.clothBtnMakeNum = slot;
  if (slot < 1 || slot > clothdeskSlotMaxNum) return;
  const int type = a.clothdeskCategoryNum;
  const int design = clothdeskDesignNum(type, a.clothdeskSubMenuNum, slot);
  // The lock picture itself is the test here, so the page must have been drawn before a slot is
  // pressed.
  if (design == 0 || panel.child("mc_lock" + std::to_string(slot)).visible()) return;
  game::gameEffectSound(game, 4);
  a.clothMakeMaterialNum = static_cast<int>(data::clothRecipe(type, design).size());
  clothMakeNeedMaterialProc(a, a.clothMakeMaterialNum, design);
  panel.child("mc_dpbg" + std::to_string(slot)).gotoAndStop(2);
}

void clothMakeNeedMaterialProc(Atelier& a, int count, int design) {
  mainclip& game = a.game;
  Clip& panel = deskPanel(a);
  const int type = a.clothdeskCategoryNum;
  // Mode 1 just clears. Mode 2 would press the slot again, which leads back here without end.
  materialClipFrameReset(a, 1);
  const auto recipe = data::clothRecipe(type, design);
  bool allHeld = true;
  for (int i = 1; i <= count && i <= clothdeskMaterialMaxNum && static_cast<std::size_t>(i) <= recipe.size();
       ++i) {
    const int kind = recipe[static_cast<std::size_t>(i - 1)];
    const int units = held(game, kind);
    // One kind at 0 is enough to refuse the make, though the loop goes on so that the remaining
    // counts still show.
    allHeld = allHeld && units > 0;
    Clip& material = panel.child("mc_materialclip" + std::to_string(i));
    material.gotoAndStop("m" + std::to_string(kind));
    material.child("txt_num").setText(fullOfMaterials(game) ? "MAX" : std::to_string(units));
  }
  Clip& make = panel.child("btn_make");
  if (fullOfMaterials(game) || allHeld) {
    // The design to make is stored together with frame 2, the one frame from which the make button
    // acts. When a material is lacking, clothNum keeps its earlier value and the button stands at
    // frame 3.
    a.clothNum = design;
    buttonFrame(game, make, 2);
    if (fullOfMaterials(game)) panel.child("mc_item7effectclip").gotoAndPlay(2);
    mcClothdeskclipMannequinBtnViewProc(a, type, design);
    return;
  }
  buttonFrame(game, make, 3);
  // The story hook may be unset, and it is told when a material is lacking.
  if (game.storyEventTyp2Proc) game.storyEventTyp2Proc(game, 10);
}

void mcClothdeskclipMannequinBtnViewProc(Atelier& a, int type, int design) {
  mainclip& game = a.game;
  const auto unlock = data::possibleActionUnlockLevel(7);
  // Below the unlock level the button is left as it is, which after a slot press is the idle frame
  // 1.
  if (unlock.empty() || game.qmGameLevelNum < unlock.front()) return;
  Clip& button = deskPanel(a).child("btn_mannequin");
  button.gotoAndStop(1);
  // A mannequin of upgrade level L shows designs of types 1 to L; the stand shows no magazine designs.
  int frame = 0;
  // With a cloth mannequin of level 3, a type 3 cloth gives frame 4 and a type 4 cloth frame 2. A
  // sundry of type 5 gives frame 3 at whatever level. Frames 4 and 5 are the ready ones, and the
  // press later tells cloth from sundry by them.
  if (!data::isSundry(type, design)) {
    frame = game.storeClothMannequinTyp > 0 && game.storeClothMannequinTyp >= type ? 4 : 2;
  } else {
    frame = game.storeSundryMannequinTyp > 0 && game.storeSundryMannequinTyp >= type && type != 5 ? 5 : 3;
  }
  if (frame >= 4) a.mannequinClothNum = design;
  buttonFrame(game, button, frame);
}

void materialClipFrameReset(Atelier& a, int mode) {
  Clip& panel = deskPanel(a);
  for (int i = 1; i <= clothdeskMaterialMaxNum; ++i) {
    Clip& material = panel.child("mc_materialclip" + std::to_string(i));
    material.gotoAndStop(1);
    material.child("txt_num").setText("");
  }
  // Pressing the remembered slot again reads the counts afresh, so after a make the button returns
  // to frame 2 or falls to 3 according to what is left.
  if (mode == 2) mcClothdeskclipBtnBlankProc(a, a.clothBtnMakeNum);
}

// ---- Making

void mcClothdeskclipBtnMake(Atelier& a) {
  mainclip& game = a.game;
  Clip& panel = deskPanel(a);
  game::focus0(game);
  Clip& make = panel.child("btn_make");
  // Frame 2 means ready. The button drops to frame 1 further down, so a second press during the
  // effect does nothing. No material is spent here; clothMakeProc does that when the effect runs.
  if (make.currentFrame() != 2) return;
  game::gameEffectSound(game, 3);
  Clip& effect = panel.child("mc_effectclip");
  for (int i = 1; i <= a.clothMakeMaterialNum && i <= clothdeskMaterialMaxNum; ++i)
    effect.child("mc_effect" + std::to_string(i)).gotoAndPlay(2);
  buttonFrame(game, make, 1);
  // Its frame 2 makes the design, its frame 7 shows what is left.
  effect.gotoAndPlay(2);
}

void clothMakeProc(Atelier& a) {
  mainclip& game = a.game;
  game::focus0(game);
  const int type = a.clothdeskCategoryNum;
  const int design = a.clothNum;
  if (!data::isClothItem(type, design)) return;
  const auto recipe = data::clothRecipe(type, design);
  const bool free = fullOfMaterials(game);
  if (!free) {
    // All kinds are checked before the first unit is taken, so a shortage leaves both the stock
    // and the queue untouched. The check also proves that the indexes used in the subtraction are
    // within the list.
    for (int kind : recipe)
      if (held(game, kind) <= 0) return;
    for (int kind : recipe) game.materialHoldInfoArray[static_cast<std::size_t>(kind - 1)] -= 1;
  }
  // The four lists describe one design at the same index and must grow together. The division is
  // "g" for a sundry and "c" for the rest, which the production reads to choose the rack. The
  // price holds the materials' worth even when the shop item made them free.
  a.clothWorkBoardTypArray.push_back(std::to_string(type));
  a.clothWorkBoardSubNumArray.push_back(std::to_string(design));
  a.clothWorkBoardDivisionArray.push_back(data::isSundry(type, design) ? "g" : "c");
  a.clothWordBoardPriceArray.push_back(std::to_string(clothMakePrice(type, design)));
  queueCountShow(a);
}

// ---- The mannequin

void mcClothdeskclipBtnMannequin(Atelier& a) {
  mainclip& game = a.game;
  game::focus0(game);
  Clip& button = deskPanel(a).child("btn_mannequin");
  const int frame = button.currentFrame();
  if (frame != 4 && frame != 5) return;
  // The frame was read beforehand because it still decides the rack below. Going back to 1 at once
  // makes a second press do nothing.
  button.gotoAndStop(1);
  auto* floor = dynamic_cast<salesfloor::SalesFloor*>(game.menuMC[21]);
  const int type = a.clothdeskCategoryNum;
  const int design = a.mannequinClothNum;
  // A button framed ready with no design chosen (a tutorial's show) dresses nothing.
  if (!floor || !data::isClothItem(type, design)) return;
  // The supplement goes on top of the sales price: a type 5 design priced 1000 is dressed at 1200.
  const std::int64_t price = rules::clothSalesPriceProc(game, type, design) + mannequinSupplement(type);
  salesfloor::storeMannequinDressProc(*floor,
                                      frame == 4 ? salesfloor::storeRackCloth : salesfloor::storeRackSundry,
                                      data::clothCode(type, design), std::to_string(price));
  game::gameEffectSound(game, 3);
}

void clothdeskMannequinBtnFrameSet(Atelier& a, int frame) {
  buttonFrame(a.game, deskPanel(a).child("btn_mannequin"), frame);
}

void deskMakeInitSet(Atelier& a) {
  Clip& panel = deskPanel(a);
  for (int k = 1; k <= clothdeskSlotMaxNum; ++k)
    game::armButton(panel.child("btn_blank" + std::to_string(k)),
                    [&a, k] { mcClothdeskclipBtnBlankProc(a, k); });
  game::armButton(panel.child("btn_make"), [&a] { mcClothdeskclipBtnMake(a); });
  game::armButton(panel.child("btn_mannequin"), [&a] { mcClothdeskclipBtnMannequin(a); });
  Clip& effect = panel.child("mc_effectclip");
  // Spending at frame 2 comes before the redraw at frame 7, so the redraw shows the reduced
  // counts.
  effect.setFrameScript(2, [&a] { clothMakeProc(a); });
  effect.setFrameScript(7, [&a] { materialClipFrameReset(a, 2); });
}

}  // namespace atelier
