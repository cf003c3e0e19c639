#include "shop/research_rules.h"

#include "game/mainclip.h"
#include "server/item_save.h"

namespace shop {

void researchPassionLuckInputProc(game::mainclip&, server::ResearchInput, int, int, std::int64_t) {}

void researchClothGetProc(game::mainclip&) {}

void researchClothGetEnd(game::mainclip&) {}

}  // namespace shop
