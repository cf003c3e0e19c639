#include "day/branch_income.h"

#include <cmath>

#include "data/cloth.h"
#include "game/mainclip.h"
#include "platform/device.h"

namespace day {

void branchAmountProc(game::mainclip& game, int area) {
  game.branchAmountTotalNum = 0;
  for (int k = 1; k <= 17; ++k) {
    std::int64_t earned = 0;
    if (k < area && area <= 18) {
      // The top price of the area's first local cloth, times 10..12 pieces, two more for each later area.
      const std::int64_t price = data::clothBaseAmount(2, 3 * k - 2)[4];
      const auto pieces =
          static_cast<std::int64_t>(std::floor(game.device.random01() * 3)) + 10 + 2 * (k - 1);
      earned = price * pieces;
    }
    game.branchAmount[static_cast<std::size_t>(k)] = earned;
    game.branchAmountTotalNum += earned;
  }
}

}  // namespace day
