// The two lists the way in fetches besides the record: the advert board that every player sees on the map,
// and the player's mailbox. Their screens come later; these calls keep the lists on the main object.
#pragma once

#include <nlohmann/json.hpp>

namespace game {
struct mainclip;
}

namespace server {

// zgQuillaModeAdDataLoad (func_No21), with no field: an "ok" replaces the held board with the
// one it lists and keeps the banner's rotation index within it.
void zgQuillaModeAdDataLoad(game::mainclip& game);
// zgQuillaModeGiftboxDataLoad (func_No39): an "ok" replaces the cached mails.
void zgQuillaModeGiftboxDataLoad(game::mainclip& game);
// The five cached mail lists from a list reply, in its order; false (and nothing changed) for a reply that
// is not "ok" or whose list cannot be read.
bool giftboxListReplace(game::mainclip& game, const nlohmann::json& reply);

}  // namespace server
