// A page's screen action as one call of a screen's own operation with fixed arguments, on the screen of
// that menu number when it is built (a free function of its room or a member of the screen):
// `onScreen<atelier::Atelier, 22, atelier::clothrackMoveStart, 2, 1, 1>` slides in the pop-up of the
// atelier's cloth rack 1.
#pragma once

#include <functional>

#include "game/screen.h"

namespace atelier {
class Atelier;
}

namespace guidance {

// The screen of menu n (0 when none is built).
game::Screen* screenOf(game::mainclip& game, int menu);

template <class Screen, int Menu, auto Op, auto... Args>
void onScreen(game::mainclip& game) {
  if (auto* s = dynamic_cast<Screen*>(screenOf(game, Menu))) std::invoke(Op, *s, Args...);
}

// The atelier's, which most pages of the business day act on.
template <auto Op, auto... Args>
constexpr auto onAtelier = onScreen<atelier::Atelier, 22, Op, Args...>;

}  // namespace guidance
