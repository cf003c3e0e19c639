// Finds a clip by an instance path that starts at a field of the main object ("menuMC22.mc_clothdesk",
// "messageMC.btn_yes5", "mc_topui.mc_gold"): what play scripts tap and what tutorials point at.
#pragma once

#include <string_view>

namespace stage {
class Clip;
}

namespace game {

struct mainclip;

// Nothing when the head names no built screen or overlay, or a name below it is missing.
stage::Clip* clipAt(mainclip& game, std::string_view path);

}  // namespace game
