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

// Both delivery screens, built and wired over the game that `Base` sets up, and taken down before the game
// goes (their frame hooks live on its stage). `prepare` runs between the game and the screens.
template <class Base>
class WithDeliveryScreens : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    prepare();
    overseas = std::make_unique<delivery::DeliveryScreen>(this->g(), delivery::Kind::Overseas);
    express = std::make_unique<delivery::DeliveryScreen>(this->g(), delivery::Kind::Express);
    delivery::deliveryWire(this->g(), *overseas, *express);
  }
  void TearDown() override {
    this->g().menuMC[7] = this->g().menuMC[17] = nullptr;
    overseas.reset();
    express.reset();
    Base::TearDown();
  }
  virtual void prepare() {}

  std::unique_ptr<delivery::DeliveryScreen> overseas, express;
};

class DeliveryFixture : public WithDeliveryScreens<ScriptedGame> {
 protected:
  void prepare() override {
    game::recordNewGameSet(g());
    g().gameLanguage = "en";
  }
  delivery::DeliveryScreen& screen(delivery::Kind kind) {
    return kind == delivery::Kind::Overseas ? *overseas : *express;
  }
  stage::Clip& at(delivery::Kind kind, const std::string& path) { return screen(kind).clip().at(path); }
};

}  // namespace testing_support
