// The staff screen's line-ups: the saved ones drawn into the store's posts and the atelier's seats, the
// preview of a person tapped in the list, the manager's rest, the atelier's line selectors, the apply
// button, and the two rooms the previews stand in.
#include <algorithm>
#include <string>

#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "manage/staff_purchase.h"
#include "manage/staff_screen.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "widgets/store_room.h"

namespace manage {

namespace {

using stage::Clip;

constexpr int kindCount = 5, lineCount = 3;
constexpr int cheeringSeat = 9, managerSeat = 10;
// The store preview's place and scale; the largest store is drawn at 0.8 of that, moved to stay centred.
constexpr double storeViewScale = 0.56, storeViewX = 96.2, storeViewY = 118;
constexpr double largeStoreScale = storeViewScale * 0.8, largeStoreX = 133.2, largeStoreY = 110;
// The atelier's one size: its tiles, wall panels and designs (as its scene draws them).
constexpr int atelierTiles = 36, atelierPanels = 12, atelierDesigns = 18, atelierFixtures = 10;

int entryOf(const std::vector<int>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                     : 0;
}

// A post or seat shows "staff" + the person; a number its figure does not know shows it empty.
void showPerson(Clip& figure, int person) {
  const std::string label = "staff" + std::to_string(person);
  figure.gotoAndStop(figure.hasLabel(label) ? label : "staff0");
}

// The selectors' frames by the lines owned: 1 not owned, 2 owned, 3 chosen, 4 the next line for sale.
constexpr int selectorFrames[lineCount][lineCount] = {{3, 4, 1}, {2, 3, 4}, {2, 2, 3}};

int ownedLines(const game::mainclip& g) {
  return std::clamp(g.atelierWorkLineMaxNum, 1, lineCount);
}

}  // namespace

Clip& StaffScreen::figure(int category, int kind) {
  if (category == 2 && kind >= 1 && kind <= 3)
    return viewclip(2).child("mc_staff" + std::to_string(kind) +
                             std::to_string(std::clamp(game.staffLineNum, 1, lineCount)));
  return viewclip(category).child("mc_staff" + std::to_string(kind));
}

void StaffScreen::staffInfoSet(int category) {
  if (category == 1) {
    for (int k = 1; k <= kindCount; ++k) {
      currentStaffNum1[static_cast<std::size_t>(k)] = entryOf(game.storeStaffEmployArray, k - 1);
      showPerson(viewclip(1).child("mc_staff" + std::to_string(k)),
                 currentStaffNum1[static_cast<std::size_t>(k)]);
    }
    return;
  }
  if (category != 2) return;
  Clip& view = viewclip(2);
  for (int seat = 0; seat <= managerSeat; ++seat)
    currentStaffNum2[static_cast<std::size_t>(seat)] = entryOf(game.atelierStaffEmployArray, seat);
  const int owned = ownedLines(game);
  for (int line = 1; line <= lineCount; ++line) {
    for (int kind = 1; kind <= 3; ++kind) {
      Clip& seat = view.child("mc_staff" + std::to_string(kind) + std::to_string(line));
      showPerson(seat, currentStaffNum2[static_cast<std::size_t>(atelierSeatIndex(kind, line))]);
      seat.child("mc_vitalgage").setVisible(false);
      seat.setVisible(line <= owned);
    }
    Clip& selector = view.child("mc_selectline" + std::to_string(line));
    selector.gotoAndStop(selectorFrames[owned - 1][line - 1]);
    if (selector.currentFrame() == 4) game::languageFrame(game, selector.child("mc_textclip"));
  }
  showPerson(view.child("mc_staff4"), currentStaffNum2[cheeringSeat]);
  Clip& manager = view.child("mc_staff5");
  showPerson(manager, currentStaffNum2[managerSeat]);
  manager.setVisible(currentStaffNum2[managerSeat] > 0);
  game.staffLineNum = owned;
  // A line bought while the atelier is shown: the panel shows its new workers as hired at once.
  if (!opening_ && game.gameMenuNum == 4 && categoryMenuNum == 2) staffInfoViewProc(categoryItemNum);
}

void StaffScreen::staffImageViewProc(int person) {
  const int c = categoryMenuNum, k = categorySubMenuNum;
  Clip& apply = clip_->child("btn_employinfosave");
  Clip& rest = viewclip(2).at("mc_staff5.mc_rest");
  Clip& fig = figure(c, k);
  showPerson(fig, person);
  if (c == 2 && k == 5) {
    fig.setVisible(true);
    rest.setVisible(false);
  }
  const bool held = staffHeld(game, c, k, person);
  apply.setVisible(held);
  if (!held) return;
  if (c == 1) {
    currentStaffNum1[static_cast<std::size_t>(k)] = person;
    return;
  }
  const int seat = atelierSeatIndex(k, std::clamp(game.staffLineNum, 1, lineCount));
  if (seat >= 0) currentStaffNum2[static_cast<std::size_t>(seat)] = person;
  if (k == 5) rest.setVisible(true);
}

// The manager leaves the seat in the working line-up; the saved one changes only when applied.
void StaffScreen::mcStaff5Rest() {
  game::focus0(game);
  currentStaffNum2[managerSeat] = 0;
  Clip& manager = viewclip(2).child("mc_staff5");
  manager.child("mc_rest").setVisible(false);
  manager.setVisible(false);
  clip_->child("btn_employinfosave").setVisible(true);
  game::gameEffectSound(game, 38);
}

void StaffScreen::mcSelectlineProc(int line) {
  game::focus0(game);
  if (line < 1 || line > lineCount) return;
  Clip& view = viewclip(2);
  Clip& selector = view.child("mc_selectline" + std::to_string(line));
  if (selector.currentFrame() == 4) {
    game::messageMCOpen(game, "atelierlineadd");
    return;
  }
  if (selector.currentFrame() != 2) return;
  const int owned = ownedLines(game);
  for (int l = 1; l <= owned; ++l) view.child("mc_selectline" + std::to_string(l)).gotoAndStop(2);
  selector.gotoAndStop(3);
  game.staffLineNum = line;
  game::gameEffectSound(game, 17);
}

void StaffScreen::btnEmployInfoSave() {
  game::focus0(game);
  clip_->child("btn_employinfosave").setVisible(false);
  staffInfoSaveProc(game, categoryMenuNum);
  game::gameEffectSound(game, 38);
}

// The store as the sales floor shows it, at the store's size, with the applied furnishing.
void StaffScreen::storePreviewSet() {
  const int size = game.storeSizeTypNum;
  Clip& view = viewclip(1);
  widgets::storeRoomLayoutSet(view, size);
  if (size == 3) {
    view.setScale(largeStoreScale);
    view.setPos(largeStoreX, largeStoreY);
  } else {
    view.setScale(storeViewScale);
    view.setPos(storeViewX, storeViewY);
  }
  const auto at = [this](std::size_t i) { return entryOf(game.storeDecoApplyArray, static_cast<int>(i)); };
  widgets::StoreFurnishing f;
  f.floors = &game.storeFloorApplyArray;
  f.walls = &game.storeWallpaperApplyArray;
  f.racks = at(0);
  f.dressRoom = at(1);
  f.packingStand = at(2);
  f.counter = at(3);
  widgets::storeRoomDraw(game.art, view, size, f, widgets::RackMask::ShownFor6);
}

// The atelier with its applied floor, wallpaper, material box and cloth desk.
void StaffScreen::atelierPreviewSet() {
  Clip& view = viewclip(2);
  const auto lay = [&](const char* holder, int count, const char* picture, int design) {
    if (design < 1 || design > atelierDesigns) return;
    for (int k = 1; k <= count; ++k)
      view.child(holder + std::to_string(k)).addChild(game.art.create(picture + std::to_string(design)));
  };
  lay("mc_floor", atelierTiles, "afloor", game.atelierFloorApplyNum);
  lay("mc_wallpaper", atelierPanels, "awallpaper", game.atelierWallpaperApplyNum);
  if (game.atelierMaterialBoxApplyNum >= 1 && game.atelierMaterialBoxApplyNum <= atelierFixtures)
    view.child("mc_materialbox").gotoAndStop("mb" + std::to_string(game.atelierMaterialBoxApplyNum));
  if (game.atelierClothDeskApplyNum >= 1 && game.atelierClothDeskApplyNum <= atelierFixtures)
    view.child("mc_clothdesk").gotoAndStop("cd" + std::to_string(game.atelierClothDeskApplyNum));
}

// Every opening draws both rooms afresh into emptied layers, whichever way the screen was left.
void StaffScreen::previewsClear() {
  widgets::storeRoomClear(viewclip(1), 3);
  Clip& atelierView = viewclip(2);
  for (int k = 1; k <= atelierTiles; ++k) atelierView.child("mc_floor" + std::to_string(k)).clearChildren();
  for (int k = 1; k <= atelierPanels; ++k)
    atelierView.child("mc_wallpaper" + std::to_string(k)).clearChildren();
}

}  // namespace manage
