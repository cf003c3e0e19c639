// What the decoration screen's purchases and layout changes do to the player's holdings: pay through the
// wallet, change the holding and layout lists and the screen's copies of them, send the decoration save,
// and, after a dialog's save has answered, the end step that applies, redraws and tries the stories.
#pragma once

#include <vector>

namespace game {
struct mainclip;
}

namespace manage {

void decoItemFloorAllBuyPopUp(game::mainclip& game);
void decoItemFloorWallpaperAllBuyProc(game::mainclip& game);
void decoItemFloorWallpaperAllBuyEnd(game::mainclip& game);
void decoItemFloorWallpaperAllInstallProc(game::mainclip& game);
void decoItemFloorWallpaperBuyProc(game::mainclip& game, int mode);      // 1 one-plus, 2 one
void decoItemFloorWallpaperInstallProc(game::mainclip& game, int mode);  // the same, an owned copy
void decoItemBuyProc(game::mainclip& game);
void decoItemBuyEnd(game::mainclip& game);
// The server refused the save of a purchase (the whole floor's copies or a fixture bought in a dialog, or
// one tile or panel bought and laid): it holds neither the design nor its price, so the copies, the tile's
// old design or the fixture go back, a fixture's achievement count goes down, and what the server took of
// the price comes back with one gain.
void decoPurchaseRefused(game::mainclip& game);
void decoInfoSaveProc(game::mainclip& game, int place);  // 1 store, 2 atelier

// The store's holding list of a decoration kind 1..6 (floor and wallpaper: copies owned per design;
// fixtures: 1 owned), nullptr for any other kind.
std::vector<int>* storeDecoHoldArray(game::mainclip& game, int kind);
const std::vector<int>* storeDecoHoldArray(const game::mainclip& game, int kind);

}  // namespace manage
