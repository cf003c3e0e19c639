// Hands the visit screen to the router and to the map's advert banner.
#pragma once

namespace game {
struct mainclip;
}

namespace visit {

class VisitScreen;

void visitWire(game::mainclip& game, VisitScreen& visit);

}  // namespace visit
