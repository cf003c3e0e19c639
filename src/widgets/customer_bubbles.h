// What floats over a customer in a shop view (the sales floor, a visited boutique): the wish bubble and
// the effect bubble lie above the room's furniture, so a rack's front bar never crosses them. Each
// customer figure's moving part has its bubbles in a holder of the view's top layer,
// mc_customerbubble_up<N> or mc_customerbubble_down<N> (symbol "customerbubbleclip"), which stands where
// the moving part stands, at its scale, and is shown while it is.
#pragma once

#include <vector>

#include "stage/stage.h"

namespace stage {
class Clip;
}

namespace widgets {

inline constexpr int customerBubbleSlots = 15;

// The bubbles' holder of slot `slot`'s upper or lower figure in the shop view `store`; throws naming the
// path when the view has none.
stage::Clip& customerBubbles(stage::Clip& store, int slot, bool upper);

// Keeps every bubble holder of a shop view on its moving part, every frame while it lives.
class CustomerBubbleLayer {
 public:
  explicit CustomerBubbleLayer(stage::Clip& store);
  CustomerBubbleLayer(const CustomerBubbleLayer&) = delete;
  CustomerBubbleLayer& operator=(const CustomerBubbleLayer&) = delete;
  // Puts each holder where its moving part stands now.
  void follow();

 private:
  struct Figure {
    stage::Clip* holder;  // mc_customer_up<N> / mc_customer_down<N>
    stage::Clip* move;    // its mc_costomermove
    stage::Clip* bubbles;
  };
  std::vector<Figure> figures_;
  stage::FrameHook hook_;
};

}  // namespace widgets
