// The map's extras: the advert banner that floats the other players' adverts across the map, the gift boxes
// opened there for experience and shop points, the rewarded-video button, the daily keyword character and
// the event object that now and then shows up with a brooch. They live on the map screen's clip; the map
// runs their part of its opening and leaving through `mapExtrasSet` and `mapExtrasOutSet`.
#pragma once

#include <cstdint>
#include <string>

#include "game/cut_pieces.h"

namespace game {
struct mainclip;
}
namespace stage {
class Clip;
}

namespace hub {

// The banner's path: point 0 to 115 of the moving banner inside its holder.
constexpr int adverPathLastPoint = 115;
struct PathPoint {
  int x, y;
};
PathPoint adverClipPos(int point);

// One step of the banner: the point it is placed at, then the next count and direction (1 forth, 2 back).
// It runs 0 to 115 and back to 1, each end shown once, 230 steps a round trip.
struct AdverStep {
  int placed, count, direction;
};
AdverStep adverMoveStep(int count, int direction);

// The banner's buttons act only once it has travelled far enough onto the map.
constexpr int adverGoMaxX = -220;
constexpr int adverAdvertiseMaxX = -250;

// Gift boxes: one opening takes at most 50 of those held.
constexpr int giftBoxOpenMaxNum = 50;
int giftBoxTakeNum(int held);

// The event object: while the server has it on and at most 10 were taken today, it can be taken, and at an
// opening of the map a draw of 1 in 10 (`draw` = floor(random x 10) + 1) makes it appear.
bool eventObjectOn(const game::mainclip& game);
bool eventObjectAppears(const game::mainclip& game, int draw);

class MapExtras {
 public:
  // Fills the map screen's empty holders of the extras with their clips and arms them.
  MapExtras(game::mainclip& game, stage::Clip& map);
  MapExtras(const MapExtras&) = delete;
  MapExtras& operator=(const MapExtras&) = delete;

  // The map's opening: the working values, the video button, the gift box, the keyword character, the
  // banner (in Korean play only) and, last, the event object's roll.
  void mapExtrasSet();
  // The map is left: the banner goes back to rest.
  void mapExtrasOutSet();

  void adverMoveStart();
  void adverMoveProc();
  void adverExpOutputStart();
  void adverExpOutputProc();
  void btnGo();
  void btnAdver();

  void giftBoxCountingSet();
  void giftBoxSet();
  void giftBoxOpenProc();  // also the tutorial's way to open the boxes and to close the card
  void receiveItemSet();

  void mcRewardclipShow();
  void mcRewardclip();
  void mcDailyKeywordChar();
  void mcEventclip();
  void eventItemReceiveProc();

  // What the last opening of gift boxes gave: one box (1) of experience (0) or shop points (1), or several
  // (2) with both totals.
  int giftBoxNum() const { return giftBoxNum_; }
  int giftBoxReceiveCountTyp() const { return giftBoxReceiveCountTyp_; }
  int giftBoxReceiveTyp() const { return giftBoxReceiveTyp_; }
  int giftBoxReceiveNum() const { return giftBoxReceiveNum_; }
  std::int64_t giftBoxReceiveNum1_1() const { return giftBoxReceiveNum1_1_; }
  std::int64_t giftBoxReceiveNum1_2() const { return giftBoxReceiveNum1_2_; }
  int adverMoveCount() const { return adverMoveCount_; }
  int adverMoveDirection() const { return adverMoveDirection_; }
  const std::string& adverExpText() const { return adverExpText_; }

 private:
  void varInit();
  void eventObjectRoll();
  void bannerPiecesWhole();
  void giftBoxShow(int count);
  void giftBoxClosed();  // the box back on its first frame, its card gone
  int heldGiftBoxes() const;
  int randomInt(int n, int k);

  game::mainclip& game_;
  // The map's holders, which the extras move and show, and the clips that fill them.
  stage::Clip& move_;
  stage::Clip& mask_;  // the window over the island the banner shows through
  stage::Clip& eventClip_;
  stage::Clip& reward_;
  stage::Clip& keyword_;
  stage::Clip& banner_;
  stage::Clip& adverMove_;
  stage::Clip& adverInterval_;
  stage::Clip& giftBox_;
  stage::Clip& event_;
  stage::Clip& rewardButton_;
  stage::Clip& keywordChar_;
  // The map's pieces beside the gift box that its reward card would cut, out of sight whole while it shows.
  game::CutPieces cardCuts_;

  int adverMoveCount_ = 0;
  int adverMoveDirection_ = 1;
  std::string adverExpText_;
  int adverTextMaxLength_ = 0;
  int giftBoxNum_ = 0;
  int giftBoxReceiveCountTyp_ = 0;
  int giftBoxReceiveTyp_ = 0;
  int giftBoxReceiveNum_ = 0;
  std::int64_t giftBoxReceiveNum1_1_ = 0;
  std::int64_t giftBoxReceiveNum1_2_ = 0;
  int eventReceiveTyp_ = 0;
};

}  // namespace hub
