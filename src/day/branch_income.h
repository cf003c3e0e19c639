// The branches that the boutique keeps in the areas it has left: each settled day brings in an income from
// each of them, priced by the area's first local cloth.
#pragma once

namespace game {
struct mainclip;
}

namespace day {

// Fills branchAmount[1..17] and branchAmountTotalNum for a boutique in `area`: the branches of the areas
// before it earn, the others nothing.
void branchAmountProc(game::mainclip& game, int area);

}  // namespace day
