// Hands the decoration and staff screens to the main object: the router's menus 3 and 4, the steps that
// the saves' replies and the top bar go on to, and their dialogs.
#pragma once

namespace game {
struct mainclip;
}

namespace manage {

class DecorationScreen;
class StaffScreen;

void manageWire(game::mainclip& game, DecorationScreen& deco, StaffScreen& staff);

}  // namespace manage
