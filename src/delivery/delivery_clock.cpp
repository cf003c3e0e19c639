#include "delivery/delivery_clock.h"

#include "game/mainclip.h"

namespace delivery {

std::optional<std::int64_t> calendarSeconds(std::string_view) {
  return std::nullopt;
}
std::string dateTimeAfter(std::string_view, std::int64_t) {
  return {};
}
std::string countdownText(std::int64_t) {
  return {};
}
void timeCheck(game::mainclip&, Kind, const std::string&, const std::string&) {}
void timerHandlerProc(game::mainclip&, Kind) {}
void timerStart(game::mainclip&, Kind) {}
void timerEnd(game::mainclip&, Kind) {}
void use(game::mainclip&, Kind) {}
void useProc(game::mainclip&, Kind) {}
void clockWire(game::mainclip&) {}

}  // namespace delivery
