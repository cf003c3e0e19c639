// What the rest of the game asks of the atelier: the main object's hooks that reach it, and its fields by
// name for scripts.
#pragma once

namespace game {
struct mainclip;
class Fields;
}  // namespace game

namespace atelier {

class Atelier;

void atelierWire(game::mainclip& game, Atelier& atelier);
void atelierFieldsBind(game::Fields& fields, Atelier& atelier);

}  // namespace atelier
