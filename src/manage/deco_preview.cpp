// The decoration screen's list taps, the preview of the design tapped, and the command clip's placement
// on the first tile or panel that does not show the design.
#include "manage/deco_screen.h"

namespace manage {

void DecorationScreen::wirePreview() {}
void DecorationScreen::mcDecomenuclipBtnBlankDownProc(int, int) {}
void DecorationScreen::mcDecomenuclipBtnBlankUpProc(int, int) {}
void DecorationScreen::decoImageViewProc(int) {}
void DecorationScreen::floorWallpaperCommandView(int) {}

}  // namespace manage
