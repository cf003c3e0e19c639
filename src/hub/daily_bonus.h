// The daily bonus screen over the map: the ladder of the current set with each day's reward, the days
// already taken stamped, today's stamp falling in and paying, then two pages of words and the way out.
#pragma once

#include "game/screen.h"

namespace data {
struct DailyBonusPosition;
}

namespace hub {

class DailyBonusOverlay : public game::Overlay {
 public:
  explicit DailyBonusOverlay(game::mainclip& game);
  // Closes at any time, as the last Next does; a reward still falling in is paid first.
  bool back(game::mainclip& game) override;

 private:
  void arrived();
  void dairyBonusItemSet();
  void dairyBonusReceiveCheck(const data::DailyBonusPosition& today);
  void received();
  void btnNext();
  void gameLanguageSet();
  void close();

  game::mainclip& game_;
  bool paid_ = false;  // today's reward of this opening is paid
};

}  // namespace hub
