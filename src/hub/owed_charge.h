// A priced request (a rename, an advert) is charged only once the server answers that it took it. When no
// answer ever comes (every re-send lost, the connection error ends the run) the server may still have
// taken it; the device keeps what it would owe, and a later start that finds the request taken charges it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {
struct mainclip;
}

namespace hub {

// Kept under `key` in the device's store: what the request asked for and its price, as texts.
void owedChargeKeep(game::mainclip& game, std::string_view key, std::vector<std::string> owed);
// What is kept under `key`; empty when nothing is owed.
std::vector<std::string> owedCharge(const game::mainclip& game, std::string_view key);
// An answer came (or the owed charge has been settled): nothing is owed any more.
void owedChargeDrop(game::mainclip& game, std::string_view key);

}  // namespace hub
