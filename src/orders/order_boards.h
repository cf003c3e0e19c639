// The order boards of the back rooms: the atelier and both warehouses each show the first ten open
// orders, oldest first, on ten slots `mc_orderclothclip1..10`, each with the item type's label and the
// item's large picture. A board redraws from nothing on every request; a request made while that board
// redraws waits on the scene's retry clip, which asks again 18 frames later.
#pragma once

namespace game {
struct mainclip;
}

namespace orders {

enum class OrderBoard { Atelier, Warehouse, AddWarehouse };
inline constexpr OrderBoard orderBoardList[] = {OrderBoard::Atelier, OrderBoard::Warehouse,
                                                OrderBoard::AddWarehouse};
inline constexpr int orderBoardSlotMaxNum = 10;

// Redraws the board from the open orders. A warehouse's board draws only while the warehouse is held.
void orderClothBoardViewProc(game::mainclip& game, OrderBoard board);
// Empties the board: every slot back to its empty frame, without its picture.
void boardOrderClothInfoRemoveProc(game::mainclip& game, OrderBoard board);
// Asks the board to redraw: at once while it is not redrawing, else by its retry clip.
void orderBoardRefreshAsk(game::mainclip& game, OrderBoard board);
// ... the atelier's, then warehouse 1's, then warehouse 2's.
void orderBoardsRefreshAsk(game::mainclip& game);

// The board's part of its scene's set-up for a day (the warehouses put their guard and retry clip at
// rest) and of its tear-down (the board emptied; the atelier's guard and retry clip at rest; the last
// scene, 24, also empties the open orders). `scene` is 22..24.
void orderBoardInitSet(game::mainclip& game, int scene);
void orderBoardOutSet(game::mainclip& game, int scene);

}  // namespace orders
