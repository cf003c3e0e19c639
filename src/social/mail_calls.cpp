#include "social/mail_calls.h"

#include "game/mainclip.h"
#include "server/link.h"

namespace social {

std::string mailRewardText(const game::mainclip&, const std::string&, const std::string&,
                           const std::string&) {
  return "";
}
void mailGrantProc(game::mainclip&, std::size_t, const char*) {}
void zgQuillaModeGiftboxDeleteSave(game::mainclip&, const std::string&) {}

}  // namespace social
