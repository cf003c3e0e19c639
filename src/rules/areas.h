// The boutique grows with the map: each area step-up gives the area's three local clothes and its atelier
// design, and at areas 4, 5 and 9 more racks and a larger store; the tile limits and the clothes a floor
// rack holds follow from the size and the area.
#pragma once

namespace game {
struct mainclip;
}

namespace rules {

// One area up, with the facilities it brings, saved at once (the facility save, and at areas 5 and 9 the
// basic floor and wallpaper that now cover the larger store).
void areaNumPlusProc(game::mainclip& game);
// The current area's three local clothes and atelier design, saved with the cloth holdings; achievement
// counter 5 gains 3; the floor racks hold more from area 13.
void localClothPlusProc(game::mainclip& game);
// The floor-tile and wallpaper limits of the store's and the atelier's size; a size outside the table
// leaves its limits as they are.
void storeSizeTypFlWaMaxnumSet(game::mainclip& game);

}  // namespace rules
