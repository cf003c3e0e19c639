#include "manage/deco_purchase.h"

#include "game/mainclip.h"

namespace manage {

void decoItemFloorAllBuyPopUp(game::mainclip&) {}
void decoItemFloorWallpaperAllBuyProc(game::mainclip&) {}
void decoItemFloorWallpaperAllBuyEnd(game::mainclip&) {}
void decoItemFloorWallpaperAllInstallProc(game::mainclip&) {}
void decoItemFloorWallpaperBuyProc(game::mainclip&, int) {}
void decoItemFloorWallpaperInstallProc(game::mainclip&, int) {}
void decoItemBuyProc(game::mainclip&) {}
void decoItemBuyEnd(game::mainclip&) {}
void decoInfoSaveProc(game::mainclip&, int) {}

}  // namespace manage
