// Leaving a day: the folds that bring the stored racks up to date from the scenes' working copies, with
// the rack saves that go with them, and the two dialogs of the close (the sales-end question "salesend"
// and the settlement's wait "gameresultwait").
#pragma once

namespace game {
struct mainclip;
}

namespace day {

// Each fold copies its place's working racks over the stored ones; the warehouses' fold is false (and does
// nothing) without the first warehouse.
void storeRackFold(game::mainclip& game);
void atelierRackFold(game::mainclip& game);
bool warehouseRackFold(game::mainclip& game);

// Fold and send, without waiting for the reply.
void salesRackInfoSave(game::mainclip& game);
void atelierRackInfoSave(game::mainclip& game);
void warehouseRackInfoSave(game::mainclip& game);

// The day left early: the racks, the materials and the pieces made are saved; nothing else of the day is.
void salesEndProc(game::mainclip& game);

void addDayCloseDialogs(game::mainclip& game);

}  // namespace day
