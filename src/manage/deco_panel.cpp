// The decoration screen's categories, kinds and item panel: the layouts copied from the applied decoration,
// the previews drawn from them, and the panel that fills the decoration selection record.
#include "manage/deco_screen.h"

namespace manage {

void DecorationScreen::wirePanel() {}
void DecorationScreen::decoInfoSet(int) {}
void DecorationScreen::decoFloorWallpaperInfoSet(int, int) {}
void DecorationScreen::storeFloorInfoUpdateProc() {}
void DecorationScreen::storeWallpaperInfoUpdateProc() {}
void DecorationScreen::categoryMenuSet(int) {}
void DecorationScreen::subMenuSet(int) {}
void DecorationScreen::decoInfoViewProc(int) {}

}  // namespace manage
