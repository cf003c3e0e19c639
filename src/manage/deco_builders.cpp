// The store preview's builders: one picture of a design into a holder's layer, as the sales floor draws it.
// They only add; whoever changes a holder takes its picture off first.
#include "game/mainclip.h"
#include "manage/deco_screen.h"
#include "widgets/store_room.h"

namespace manage {

void DecorationScreen::decoFloorAddClip(int tile, int t) {
  widgets::storeFloorAddClip(game.art, viewclip1(), tile, t);
}
void DecorationScreen::decoWallpaperAddClip(int panel, int t) {
  widgets::storeWallpaperAddClip(game.art, viewclip1(), panel, t);
}
void DecorationScreen::decoClothRackAddClip(int rack, int t) {
  widgets::storeClothRackAddClip(game.art, viewclip1(), rack, t, widgets::RackMask::ShownFor6);
}
void DecorationScreen::decoSundryRackAddClip(int rack, int t) {
  widgets::storeSundryRackAddClip(game.art, viewclip1(), rack, t);
}
void DecorationScreen::decoDressRoomAddClip(int t) {
  widgets::storeDressRoomAddClip(game.art, viewclip1(), t);
}
void DecorationScreen::decoPackingStandAddClip(int t) {
  widgets::storePackingStandAddClip(game.art, viewclip1(), t);
}
void DecorationScreen::decoCounterAddClip(int t) {
  widgets::storeCounterAddClip(game.art, viewclip1(), t);
}

}  // namespace manage
