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
// The clip a path names while it shows on the stage: nothing while it is missing, hidden or off the stage.
stage::Clip* shownAt(mainclip& game, std::string_view path);

// Runs fn on each path of "a|b".
template <typename Fn>
void eachPath(std::string_view paths, Fn fn) {
  while (!paths.empty()) {
    const auto bar = paths.find('|');
    fn(paths.substr(0, bar));
    paths = bar == std::string_view::npos ? std::string_view{} : paths.substr(bar + 1);
  }
}

}  // namespace game
