// The store preview's builders: one picture of a design into a holder's layer, as the sales floor draws it.
#include "manage/deco_screen.h"

namespace manage {

void DecorationScreen::decoFloorAddClip(int, int) {}
void DecorationScreen::decoWallpaperAddClip(int, int) {}
void DecorationScreen::decoClothRackAddClip(int, int) {}
void DecorationScreen::decoSundryRackAddClip(int, int) {}
void DecorationScreen::decoDressRoomAddClip(int) {}
void DecorationScreen::decoPackingStandAddClip(int) {}
void DecorationScreen::decoCounterAddClip(int) {}

}  // namespace manage
