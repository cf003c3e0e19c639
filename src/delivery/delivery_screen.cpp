/*
 * Ties one screen class to its two boards: a Kind picks a row of constants and a board in the game
 * state. The constructor creates the art before the wire steps, which look up clips inside it.
 */
#include "delivery/delivery_screen.h"

#include "game/mainclip.h"
#include "stage/clip.h"
#include "stage/library.h"

namespace delivery {

namespace {

// clang-format off
constexpr Twin twins[] = {
    // kind           menu  first tutorial  art
    {Kind::Overseas,  7,    9,              "menuclip7"},
    {Kind::Express,   17,   34,             "menuclip17"},
};
// clang-format on

}  // namespace

// The reference points into a static table, so a screen can keep it for life; the row order must
// match the index chosen here.
const Twin& twinOf(Kind kind) {
  return twins[kind == Kind::Overseas ? 0 : 1];
}

game::DeliveryBoard& boardOf(game::mainclip& game, Kind kind) {
  return kind == Kind::Overseas ? game.foreignDelivery : game.expressDelivery;
}

DeliveryScreen::DeliveryScreen(game::mainclip& g, Kind kind) : game(g), twin(twinOf(kind)) {
  clip_ = game.art.create(twin.symbol, "menuMC" + std::to_string(twin.menu));
  wireView();
  wireOpen();
  wireBrowser();
  wireDrag();
  wireClear();
  wireFill();
}

DeliveryScreen::~DeliveryScreen() = default;

game::DeliveryBoard& DeliveryScreen::board() {
  return boardOf(game, twin.kind);
}

// Null when the menu's slot is empty or holds another type of screen.
DeliveryScreen* deliveryScreen(game::mainclip& game, Kind kind) {
  return dynamic_cast<DeliveryScreen*>(game.menuMC[static_cast<std::size_t>(twinOf(kind).menu)]);
}

}  // namespace delivery
