/*
 * Reads and writes lists of texts in the device's store; a missing key, a value of another type
 * and an empty list all read as nothing owed.
 */
#include "hub/owed_charge.h"

#include "game/mainclip.h"
#include "platform/store.h"

namespace hub {

void owedChargeKeep(game::mainclip& game, std::string_view key, std::vector<std::string> owed) {
  game.zgQuillaModeData.set(std::string(key), std::move(owed));
}

std::vector<std::string> owedCharge(const game::mainclip& game, std::string_view key) {
  const auto value = game.zgQuillaModeData.get(std::string(key));
  if (!value) return {};
  const auto* owed = std::get_if<std::vector<std::string>>(&*value);
  return owed ? *owed : std::vector<std::string>{};
}

// The key is not removed but set to an empty list, and only if something was kept.
void owedChargeDrop(game::mainclip& game, std::string_view key) {
  if (!owedCharge(game, key).empty()) game.zgQuillaModeData.set(std::string(key), std::vector<std::string>{});
}

}  // namespace hub
