#include "game/mainclip.h"
#include "server/link.h"
#include "social/ranking_screen.h"

namespace social {

void zgQuillaModeRankingLoad(game::mainclip&, int) {}

}  // namespace social
