// The visit's server calls: the two boutique loads (a random one, an advertiser's), the pick-up report and
// the visit log. Each request retries with its own form.
#pragma once

#include <string>

namespace game {
struct mainclip;
}

namespace visit {

void zgQuillaModeGotoDataLoad(game::mainclip& game);                               // func_No61
void zgQuillaModeGotoAdverDataLoad(game::mainclip& game, const std::string& uid);  // func_No54
void zgQuillaModeGotoItemReceiveProcSave(game::mainclip& game, int bubble);        // func_No27
void zgQuillaModegotoShopLogSave(game::mainclip& game);                            // func_No42

}  // namespace visit
