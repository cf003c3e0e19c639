/*
 * Turns streamed music into an addMade sound whose maker renders the whole performance.
 */
#include "platform/audio.h"

#include "platform/synth.h"

namespace platform {

void Audio::addStreamed(std::string name, std::function<Performance()> make) {
  addMade(std::move(name), [make = std::move(make)] { return whole(make()); });
}

}  // namespace platform
