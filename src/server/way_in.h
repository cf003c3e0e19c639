// The title's way in: the key check that finds the player's account, the full load that writes the record
// into the state, and the version check that lets this client in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/link.h"

namespace record {
struct Key;
}

namespace server {

// zgQuillaModeMyKeyCheck: is there an account for this game-services id?
void zgQuillaModeMyKeyCheck(Link& link, const std::string& playerId);
// zgQuillaModeDataLoad: the whole record of myUid.
void zgQuillaModeDataLoad(Link& link);

// A list of the record as a reply carries it, cut to the most the record holds for its key
// (`record::Key::mostEntries`: the length of its catalogue, or for a rack the fullest rack of any area). A
// longer one is no record's (a broken or hostile reply), and the device keeps no more of it than it can use.
std::vector<std::string> cutRecordList(const record::Key& key, std::string_view text);
// A record key's value in a load reply, wherever its group puts it; null when it is missing.
const Json* recordValue(const Json& reply, const record::Key& key);
// A reply that names the player's account: myUid takes its number and a resting title shows that the
// record loads. Without a number, "connectionerror" opens and it is false.
bool accountFound(game::mainclip& game, const Json& reply);
// Writes an "ok" load reply into the state. False, changing nothing, when a group or key is missing or a
// number or list holds something else.
bool applyRecord(game::mainclip& game, const Json& reply);
// The server expects a newer client than `local`: versions compare part by part; a text that is not three
// numbers joined by points never counts as newer.
bool versionIsNewer(std::string_view server, std::string_view local);

}  // namespace server
