#include "orders/order_boards.h"

#include <algorithm>
#include <string>

#include "game/mainclip.h"
#include "game/screen.h"
#include "game/shell.h"
#include "stage/clip.h"
#include "widgets/item_picture.h"

namespace orders {

namespace {

// What differs between the three boards.
struct BoardRow {
  OrderBoard board;
  int scene;
  const char* retryClip;               // the scene's retry clip, at rest on frame 1
  int game::CustomOrderState::*guard;  // 1 while the board redraws
  int game::FacilityState::*held;      // the room must be held for the board to draw (null: always)
  bool restsAtOpening;                 // guard and retry clip rest at the day's opening, else at its close
};

constexpr BoardRow boardRows[] = {
    {OrderBoard::Atelier, 22, "mc_orderatelierviewproc", &game::CustomOrderState::atelierClothOrderCheckNum,
     nullptr, false},
    {OrderBoard::Warehouse, 23, "mc_orderwarehouseviewproc",
     &game::CustomOrderState::warehouseClothOrderCheckNum, &game::FacilityState::warehouseHoldNum, true},
    {OrderBoard::AddWarehouse, 24, "mc_orderwarehouseviewproc",
     &game::CustomOrderState::addWarehouseClothOrderCheckNum, &game::FacilityState::warehouseAddHoldNum,
     true},
};

const BoardRow& rowOf(OrderBoard board) {
  return *std::find_if(std::begin(boardRows), std::end(boardRows),
                       [board](const BoardRow& r) { return r.board == board; });
}

int& guardOf(game::mainclip& game, const BoardRow& row) {
  return static_cast<game::CustomOrderState&>(game).*row.guard;
}

stage::Clip* sceneClip(game::mainclip& game, const BoardRow& row) {
  game::Screen* scene = game.menuMC[static_cast<std::size_t>(row.scene)];
  return scene ? &scene->clip() : nullptr;
}

stage::Clip& boardSlot(stage::Clip& scene, int k) {
  return scene.child("mc_orderclothclip" + std::to_string(k));
}

// The retry clip's check on its frame 20: redraw now if the board is free, else wait once more.
void retryCheck(game::mainclip& game, const BoardRow& row, stage::Clip& retry) {
  if (guardOf(game, row) == 0)
    orderClothBoardViewProc(game, row.board);
  else if (guardOf(game, row) == 1)
    retry.gotoAndPlay(2);
}

// The item (type, number) of open order i as a card on its slot: the type's label and the picture.
void clothOrderCustomerAddClip(game::mainclip& game, stage::Clip& slot, int type, int number) {
  slot.gotoAndStop(2);
  stage::Clip& label = slot.child("mc_typ");
  if (type >= 1 && type <= label.totalFrames()) label.gotoAndStop(type);
  game::languageFrame(game, label.child("mc_textclip"));
  widgets::addItemClip(game.art, {&slot.child("mc_clothload")}, data::ItemPicture::Large,
                       widgets::ItemKinds::All, type, number);
}

// A board cut short mid-redraw keeps its guard up; the day's opening or close frees it again.
void putAtRest(game::mainclip& game, const BoardRow& row) {
  guardOf(game, row) = 0;
  if (stage::Clip* clip = sceneClip(game, row)) clip->child(row.retryClip).gotoAndStop(1);
}

}  // namespace

void orderClothBoardViewProc(game::mainclip& game, OrderBoard board) {
  const BoardRow& row = rowOf(board);
  stage::Clip* scene = sceneClip(game, row);
  if (!scene) return;
  if (row.held && static_cast<game::FacilityState&>(game).*row.held <= 0) return;
  int& guard = guardOf(game, row);
  guard = 1;
  boardOrderClothInfoRemoveProc(game, board);
  for (int k = 1; k <= orderBoardSlotMaxNum; ++k) boardSlot(*scene, k).gotoAndStop(1);
  const auto& types = game.customOrderClothTypArray;
  const auto& numbers = game.customOrderClothNoArray;
  const std::size_t shown = std::min({types.size(), numbers.size(), std::size_t{orderBoardSlotMaxNum}});
  for (std::size_t i = 0; i < shown; ++i)
    clothOrderCustomerAddClip(game, boardSlot(*scene, static_cast<int>(i) + 1), types[i], numbers[i]);
  guard = 0;
}

// Every slot is visited, however short the list has become since the board was drawn: the slot that
// showed the order that left would otherwise keep its picture under the next card drawn there.
void boardOrderClothInfoRemoveProc(game::mainclip& game, OrderBoard board) {
  stage::Clip* scene = sceneClip(game, rowOf(board));
  if (!scene) return;
  for (int k = 1; k <= orderBoardSlotMaxNum; ++k) {
    stage::Clip& slot = boardSlot(*scene, k);
    if (slot.currentFrame() != 2) continue;
    widgets::removeItemClip(slot.child("mc_clothload"));
    slot.gotoAndStop(1);
  }
}

void orderBoardRefreshAsk(game::mainclip& game, OrderBoard board) {
  const BoardRow& row = rowOf(board);
  const int guard = guardOf(game, row);
  if (guard == 0) {
    orderClothBoardViewProc(game, board);
  } else if (guard == 1) {
    stage::Clip* scene = sceneClip(game, row);
    if (!scene) return;
    stage::Clip& retry = scene->child(row.retryClip);
    retry.setFrameScript(20, [&game, &row, &retry] { retryCheck(game, row, retry); });
    retry.gotoAndPlay(2);
  }
}

void orderBoardsRefreshAsk(game::mainclip& game) {
  for (OrderBoard board : orderBoardList) orderBoardRefreshAsk(game, board);
}

void orderBoardInitSet(game::mainclip& game, int scene) {
  for (const BoardRow& row : boardRows)
    if (row.scene == scene && row.restsAtOpening) putAtRest(game, row);
}

void orderBoardOutSet(game::mainclip& game, int scene) {
  for (const BoardRow& row : boardRows) {
    if (row.scene != scene) continue;
    if (!row.restsAtOpening) putAtRest(game, row);
    boardOrderClothInfoRemoveProc(game, row.board);
  }
  // The last of the day's tear-downs: every board has been cleared, the day's orders go.
  if (scene == rowOf(OrderBoard::AddWarehouse).scene) {
    game.customOrderClothTypArray.clear();
    game.customOrderClothNoArray.clear();
  }
}

}  // namespace orders
