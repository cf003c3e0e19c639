// Both delivery screens built over a new boutique's record, on a scripted server, with the overseas screen
// open over the map.
#pragma once

#include <memory>
#include <string>

#include "delivery/delivery_screen.h"
#include "delivery/delivery_wire.h"
#include "game/mainclip.h"
#include "game/record_fields.h"
#include "stage/clip.h"
#include "support/scripted_game.h"

namespace testing_support {

class DeliveryFixture : public ScriptedGame {
 protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    game::recordNewGameSet(g());
    g().gameLanguage = "en";
    overseas = std::make_unique<delivery::DeliveryScreen>(g(), delivery::Kind::Overseas);
    express = std::make_unique<delivery::DeliveryScreen>(g(), delivery::Kind::Express);
    delivery::deliveryWire(g(), *overseas, *express);
  }
  void TearDown() override {
    g().menuMC[7] = g().menuMC[17] = nullptr;
    // The screens' frame hooks live on the stage, so they go before the game does.
    overseas.reset();
    express.reset();
    ScriptedGame::TearDown();
  }
  delivery::DeliveryScreen& screen(delivery::Kind kind) {
    return kind == delivery::Kind::Overseas ? *overseas : *express;
  }
  stage::Clip& at(delivery::Kind kind, const std::string& path) { return screen(kind).clip().at(path); }

  std::unique_ptr<delivery::DeliveryScreen> overseas, express;
};

}  // namespace testing_support
