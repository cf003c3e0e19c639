#include "hub/map_extras.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/screen.h"
#include "game/shell.h"
#include "game/sound.h"
#include "game/top_bar.h"
#include "platform/device.h"
#include "rules/daily.h"
#include "rules/levels.h"
#include "rules/rewarded_video.h"
#include "rules/wallet.h"
#include "server/item_save.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace hub {

using game::mainclip;
using stage::Clip;

namespace {

constexpr int pathPoints = adverPathLastPoint + 1;
constexpr std::size_t giftBoxItem = 7;  // shop item 8 in the held list
constexpr int rewardShownY = 50;
constexpr int rewardHiddenY = -170;
constexpr double keywordX = 372;
constexpr int eventMinX = 50, eventMaxX = 680;
constexpr int eventMaxTakenToday = 10;
constexpr int iconShopPoint = 5, iconExp = 6;

struct Key {
  double point, value;
};

// The banner drifts left at an even pace and bobs up and down; y holds still where the keys repeat. The bob
// keeps to a lane over the island's top row: between the current area's pin (its label ends 98 px down the
// stage) and the top row's labels (from 158 px), so that its band and discs (4 to 52 px below the move
// clip's y, the holder standing 160 px down) never cut a word of either.
constexpr Key pathX[] = {{0, -104},   {10, -188},  {20, -265},  {30, -347}, {40, -428},
                         {50, -509},  {60, -592},  {70, -675},  {80, -755}, {90, -833},
                         {100, -915}, {110, -998}, {115, -1054}};
constexpr Key pathY[] = {{0, -72},  {2, -72},  {10, -55}, {20, -30},  {26, -26},  {31, -26}, {40, -32},
                         {50, -47}, {52, -48}, {58, -48}, {60, -47},  {70, -34},  {80, -17}, {90, -1},
                         {95, 3},   {98, 3},   {100, 1},  {110, -11}, {111, -13}, {115, -13}};

template <std::size_t N>
double linear(const Key (&keys)[N], double t) {
  for (std::size_t i = 1; i < N; ++i)
    if (t <= keys[i].point) {
      const double u = (t - keys[i - 1].point) / (keys[i].point - keys[i - 1].point);
      return keys[i - 1].value + u * (keys[i].value - keys[i - 1].value);
    }
  return keys[N - 1].value;
}

// A smooth curve through the keys that never overshoots them (monotone cubic), so flat stretches stay flat.
template <std::size_t N>
double smooth(const Key (&keys)[N], double t) {
  std::array<double, N> slope{};
  std::array<double, N - 1> secant{};
  for (std::size_t i = 0; i + 1 < N; ++i)
    secant[i] = (keys[i + 1].value - keys[i].value) / (keys[i + 1].point - keys[i].point);
  slope[0] = secant[0];
  slope[N - 1] = secant[N - 2];
  for (std::size_t i = 1; i + 1 < N; ++i)
    slope[i] = secant[i - 1] * secant[i] <= 0 ? 0 : (secant[i - 1] + secant[i]) / 2;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if (secant[i] == 0) {
      slope[i] = slope[i + 1] = 0;
      continue;
    }
    const double a = slope[i] / secant[i], b = slope[i + 1] / secant[i];
    const double h = a * a + b * b;
    if (h > 9) {
      const double tau = 3 / std::sqrt(h);
      slope[i] = tau * a * secant[i];
      slope[i + 1] = tau * b * secant[i];
    }
  }
  for (std::size_t i = 1; i < N; ++i)
    if (t <= keys[i].point) {
      const double w = keys[i].point - keys[i - 1].point;
      const double u = (t - keys[i - 1].point) / w;
      const double h00 = (1 + 2 * u) * (1 - u) * (1 - u), h10 = u * (1 - u) * (1 - u);
      const double h01 = u * u * (3 - 2 * u), h11 = u * u * (u - 1);
      return h00 * keys[i - 1].value + h10 * w * slope[i - 1] + h01 * keys[i].value + h11 * w * slope[i];
    }
  return keys[N - 1].value;
}

// The bob's keys give its shape from -72 to 3; it is drawn into the lane.
constexpr double shapeTop = -72, shapeBottom = 3, laneTop = -60, laneBottom = -56;
double inLane(double y) {
  return laneTop + (y - shapeTop) * (laneBottom - laneTop) / (shapeBottom - shapeTop);
}

const std::array<PathPoint, pathPoints>& adverPath() {
  static const std::array<PathPoint, pathPoints> path = [] {
    std::array<PathPoint, pathPoints> p{};
    for (int i = 0; i < pathPoints; ++i)
      p[static_cast<std::size_t>(i)] = {static_cast<int>(std::lround(linear(pathX, i))),
                                        static_cast<int>(std::lround(inLane(smooth(pathY, i))))};
    return p;
  }();
  return path;
}

}  // namespace

PathPoint adverClipPos(int point) {
  return adverPath()[static_cast<std::size_t>(std::clamp(point, 0, adverPathLastPoint))];
}

AdverStep adverMoveStep(int count, int direction) {
  if (direction == 1) {
    const int next = count + 1;
    return {count, next, next >= adverPathLastPoint ? 2 : 1};
  }
  const int next = count - 1;
  return {count, next, next <= 0 ? 1 : 2};
}

int giftBoxTakeNum(int held) {
  return std::clamp(held, 0, giftBoxOpenMaxNum);
}

bool eventObjectOn(const mainclip& game) {
  return game.eventNum[1] == 1 && game.eventCountNum <= eventMaxTakenToday;
}

bool eventObjectAppears(const mainclip& game, int draw) {
  return eventObjectOn(game) && draw == 1;
}

namespace {

// Puts a clip of `symbol` into the map's empty holder `holder` and hands it back.
Clip& fill(mainclip& game, Clip& holder, std::string_view symbol) {
  auto clip = game.art.create(symbol, std::string(symbol));
  Clip& c = *clip;
  holder.addChild(std::move(clip));
  return c;
}

}  // namespace

MapExtras::MapExtras(mainclip& game, Clip& map)
    : game_(game),
      move_(map.at("mc_adveroutput.mc_move")),
      mask_(map.child("mc_advermask")),
      eventClip_(map.child("mc_eventclip")),
      reward_(map.child("mc_rewardclip")),
      keyword_(map.child("mc_dailykeywordchar")),
      banner_(fill(game, move_, "adverbanner")),
      adverMove_(fill(game, map.child("mc_advermove"), "advermoveclip")),
      adverInterval_(fill(game, map.child("mc_adverinterval"), "adveroutputclip")),
      giftBox_(fill(game, map.child("mc_giftboxclip"), "giftboxclip")),
      event_(fill(game, eventClip_, "eventobjectclip")),
      rewardButton_(fill(game, reward_, "rewardclip")),
      keywordChar_(fill(game, keyword_, "dailykeywordchar")),
      cardCuts_(game) {
  giftBox_.setVisible(false);
  map.child("mc_adveroutput").setMask(&mask_);
  // The banner's clocks: a step every three frames, a new text every seventy.
  adverMove_.setFrameScript(5, [this] {
    adverMoveProc();
    adverMove_.gotoAndPlay(2);
  });
  adverInterval_.setFrameScript(72, [this] {
    adverExpOutputProc();
    adverInterval_.gotoAndPlay(2);
  });
  giftBox_.setFrameScript(20, [this] { receiveItemSet(); });
  event_.setFrameScript(10, [this] { event_.child("mc_icon").gotoAndStop(eventReceiveTyp_); });
  event_.setFrameScript(21, [this] {
    eventClip_.setPos(-1000, -1000);
    event_.gotoAndStop(1);
  });

  banner_.child("btn_go").onPress([this](stage::PointerEvent&) { btnGo(); });
  banner_.child("btn_adver").onPress([this](stage::PointerEvent&) { btnAdver(); });
  giftBox_.child("btn_blank").onPress([this](stage::PointerEvent&) {
    game::focus0(game_);
    giftBoxOpenProc();
  });
  rewardButton_.onPress([this](stage::PointerEvent&) { mcRewardclip(); });
  keywordChar_.onPress([this](stage::PointerEvent&) { mcDailyKeywordChar(); });
  event_.onPress([this](stage::PointerEvent&) { mcEventclip(); });
}

int MapExtras::randomInt(int n, int k) {
  return static_cast<int>(std::floor(game_.device.random01() * n)) + k;
}

void MapExtras::mapExtrasSet() {
  varInit();
  if (game_.gameLanguage == "ko") {
    adverMoveStart();
    adverExpOutputStart();
  }
  eventObjectRoll();
}

void MapExtras::varInit() {
  adverMoveCount_ = 0;
  adverMoveDirection_ = 1;
  adverExpText_.clear();
  adverTextMaxLength_ = 0;
  giftBoxReceiveCountTyp_ = giftBoxReceiveTyp_ = giftBoxReceiveNum_ = 0;
  giftBoxReceiveNum1_1_ = giftBoxReceiveNum1_2_ = 0;
  eventReceiveTyp_ = 0;

  switch (rules::rewardButtonCheck(game_)) {
    case rules::RewardButton::Shown:
      mcRewardclipShow();
      break;
    case rules::RewardButton::LoadFirst:
      if (game_.rewardedVideoSetup) game_.rewardedVideoSetup(game_);
      break;
    case rules::RewardButton::Hidden:
      reward_.setVisible(false);
      reward_.setY(rewardHiddenY);
      break;
  }

  giftBoxNum_ = heldGiftBoxes();
  giftBoxClosed();
  if (giftBoxNum_ > 0)
    giftBoxShow(giftBoxNum_);
  else
    giftBox_.setVisible(false);

  if (game_.isDailyKeyword == 1) {
    keyword_.setPos(keywordX, 143);
    keywordChar_.gotoAndPlay(2);
  }
  game::languageFrame(game_, banner_.child("mc_textclip1"));
  game::languageFrame(game_, banner_.child("mc_textclip2"));
  game::languageFrame(game_, giftBox_.at("mc_receiveclip.mc_textclip"));
  game::languageFrame(game_, keywordChar_.child("mc_textclip"));
}

void MapExtras::mapExtrasOutSet() {
  cardCuts_.showAll();
  move_.setPos(-60, -84);
  adverMove_.gotoAndStop(1);
  adverInterval_.gotoAndStop(1);
}

// ---- The banner ----

void MapExtras::adverMoveStart() {
  adverMove_.gotoAndPlay(2);
}

void MapExtras::adverMoveProc() {
  const AdverStep step = adverMoveStep(adverMoveCount_, adverMoveDirection_);
  const PathPoint p = adverClipPos(step.placed);
  move_.setPos(p.x, p.y);
  // The banner floats on behind whatever covers the map, out of sight: half of it beside a dialog, or its
  // buttons beside what a walkthrough page asks to touch, would only mislead.
  const mainclip& g = game_;
  banner_.setVisible(g.isMessageNum == 0 && g.isTutorialModeNum == 0 && g.isStoryModeNum == 0 &&
                     g.isQuestModeNum == 0 && g.isDailybonusNum == 0 && g.isEndPopupNum == 0);
  bannerPiecesWhole();
  adverMoveCount_ = step.count;
  adverMoveDirection_ = step.direction;
}

// The banner's discs, each with its word, and its line come out from behind the columns whole: each shows
// only while it lies wholly in the window over the island and clear of the video button over it, so that no
// half a disc or lone first syllable peeks out at the window's edge.
void MapExtras::bannerPiecesWhole() {
  const stage::Rect window = mask_.stageBounds();
  const auto inWindow = [&window](const stage::Rect& r) {
    return r.x >= window.x && r.x + r.w <= window.x + window.w;
  };
  const bool video = reward_.visible();
  const stage::Rect videoBox = video ? reward_.stageBounds() : stage::Rect{0, 0, 0, 0};
  for (const auto& piece : {std::pair{"btn_go", "mc_textclip1"}, std::pair{"btn_adver", "mc_textclip2"},
                            std::pair{"txt_adverexp", ""}}) {
    Clip& face = banner_.child(piece.first);
    const stage::Rect b = face.stageBounds();
    const bool whole = inWindow(b) && !(video && b.overlaps(videoBox));
    face.setVisible(whole);
    if (*piece.second) banner_.child(piece.second).setVisible(whole);
  }
}

void MapExtras::adverExpOutputStart() {
  const int n = static_cast<int>(game_.adVerTextExpInfo.size());
  adverTextMaxLength_ = n;
  if (n == 0)
    adverExpText_ = game_.stage.words().get("mapextras.banner.prompt", "ko");
  else
    adverExpOutputProc();
  banner_.child("txt_adverexp").setText(adverExpText_);
  adverInterval_.gotoAndPlay(2);
}

void MapExtras::adverExpOutputProc() {
  if (adverTextMaxLength_ == 0) return;
  // A board that came back shorter than the last one starts again from its first advert.
  if (game_.adverOutputExpCount < 0 || game_.adverOutputExpCount >= adverTextMaxLength_ ||
      game_.adverOutputExpCount >= static_cast<int>(game_.adVerTextExpInfo.size()))
    game_.adverOutputExpCount = 0;
  adverExpText_ = game_.adVerTextExpInfo[static_cast<std::size_t>(game_.adverOutputExpCount)];
  banner_.child("txt_adverexp").setText(adverExpText_);
  if (++game_.adverOutputExpCount >= adverTextMaxLength_) game_.adverOutputExpCount = 0;
}

void MapExtras::btnGo() {
  game::focus0(game_);
  if (move_.x() >= adverGoMaxX) return;
  // The visit leaves the map for another boutique; until the visits are built the banner visits nowhere.
  game::Screen* visit = game_.menuMC[11];
  if (!visit || !game_.gotoStoreDataLoad) return;
  if (game_.menuMC[1]) game_.menuMC[1]->leave(game_);
  game::menuMCClose(game_, game_.gameMenuNum);
  if (game_.mc_topui) game_.mc_topui->setVisible(false);
  game_.gameMenuNum = 11;
  game_.mc_menuloadclip->addChild(visit->clipPtr());
  const auto& uids = game_.adVerUserUidInfo;
  if (uids.empty()) {
    game_.gotoStoreDataLoad(game_, 1, "");
  } else {
    int i = game_.adverOutputExpCount - 1;
    if (i < 0 || i >= static_cast<int>(uids.size())) i = static_cast<int>(uids.size()) - 1;
    game_.gotoStoreDataLoad(game_, 2, uids[static_cast<std::size_t>(i)]);
  }
  game::gameEffectSound(game_, 13);
}

void MapExtras::btnAdver() {
  game::focus0(game_);
  if (move_.x() >= adverAdvertiseMaxX) return;
  // The player's own advert needs its dialog; until that is built the button asks for nothing.
  if (!game_.messageMC || !game_.messageMC->has("adver")) return;
  game::messageMCOpen(game_, "adver");
  game::gameEffectSound(game_, 12);
}

// ---- The gift box ----

int MapExtras::heldGiftBoxes() const {
  const auto& held = game_.shopItemHoldInfoArray;
  return held.size() > giftBoxItem ? held[giftBoxItem] : 0;
}

void MapExtras::giftBoxShow(int count) {
  giftBox_.setVisible(true);
  giftBox_.child("mc_receiveclip").setVisible(false);
  giftBox_.child("txt_num").setText("X" + std::to_string(count));
}

void MapExtras::giftBoxCountingSet() {
  giftBoxNum_ = heldGiftBoxes();
  giftBoxSet();
}

void MapExtras::giftBoxSet() {
  if (giftBoxNum_ <= 0) return;
  // The card of an opening stays until the player closes it, even when the save's reply comes after it.
  if (giftBox_.currentFrame() == 20) return;
  giftBoxShow(giftBoxNum_);
}

void MapExtras::giftBoxOpenProc() {
  const int frame = giftBox_.currentFrame();
  if (frame == 1) {
    const int held = heldGiftBoxes();
    if (held <= 0) return;  // nothing to open: no save, no card
    const int taken = giftBoxTakeNum(held);
    game_.giftBoxUseNum = 1;
    game_.shopItemHoldInfoArray[giftBoxItem] = held - taken;
    giftBoxNum_ = held - taken;
    server::shopItemHoldSave(game_);
    if (held > 1) {
      giftBoxReceiveCountTyp_ = 2;
      giftBoxReceiveNum1_1_ = giftBoxReceiveNum1_2_ = 0;
      for (int b = 0; b < taken; ++b) {
        if (randomInt(2, 0) == 0)
          giftBoxReceiveNum1_1_ += randomInt(21, 10);
        else
          giftBoxReceiveNum1_2_ += randomInt(3, 1);
      }
      rules::expPlusProc(game_, giftBoxReceiveNum1_1_);
      rules::shopPointPlusProc(game_, giftBoxReceiveNum1_2_);
    } else {
      giftBoxReceiveCountTyp_ = 1;
      giftBoxReceiveTyp_ = randomInt(2, 0);
      if (giftBoxReceiveTyp_ == 0) {
        giftBoxReceiveNum_ = randomInt(21, 10);
        rules::expPlusProc(game_, giftBoxReceiveNum_);
        game::topUiLevelSet(game_);
      } else {
        giftBoxReceiveNum_ = randomInt(3, 1);
        rules::shopPointPlusProc(game_, giftBoxReceiveNum_);
      }
    }
    giftBox_.gotoAndPlay("open");
    game::gameEffectSound(game_, 10);
  } else if (frame == 20) {
    giftBoxClosed();
    if (giftBoxNum_ > 0)
      giftBoxCountingSet();
    else
      giftBox_.setVisible(false);
    game::gameEffectSound(game_, 11);
  }
}

void MapExtras::giftBoxClosed() {
  giftBox_.gotoAndStop(1);
  cardCuts_.showAll();
}

void MapExtras::receiveItemSet() {
  Clip& card = giftBox_.child("mc_receiveclip");
  card.setVisible(true);
  Clip& icon = card.child("mc_icon");
  Clip& icon2 = card.child("mc_icon2");
  icon.setVisible(true);
  if (giftBoxReceiveCountTyp_ == 1) {
    icon2.setVisible(false);
    card.child("txt_num2").setText("");
    icon.gotoAndStop(giftBoxReceiveTyp_ == 0 ? iconExp : iconShopPoint);
    card.child("txt_num").setText("+" + std::to_string(giftBoxReceiveNum_));
  } else {
    icon2.setVisible(true);
    icon.gotoAndStop(iconExp);
    icon2.gotoAndStop(iconShopPoint);
    card.child("txt_num").setText("+" + std::to_string(giftBoxReceiveNum1_1_));
    card.child("txt_num2").setText("+" + std::to_string(giftBoxReceiveNum1_2_));
  }
  game::languageFrame(game_, card.child("mc_textclip"));
  giftBox_.child("txt_num").setText("");
  // The card opens over the map's left column and its areas beside the box: what it would cut goes.
  game::Cutters by;
  by.faces.push_back(card.stageBounds());
  cardCuts_.hide(by);
}

// ---- The video button and the keyword character ----

void MapExtras::mcRewardclipShow() {
  reward_.setVisible(true);
  reward_.setY(rewardShownY);
  game::languageFrame(game_, rewardButton_.child("mc_textclip"));
}

void MapExtras::mcRewardclip() {
  game::focus0(game_);
  reward_.setVisible(false);
  reward_.setY(rewardHiddenY);
  rules::rewardedVideo_show(game_);
}

void MapExtras::mcDailyKeywordChar() {
  game::focus0(game_);
  if (keyword_.x() != keywordX) return;
  // The keyword dialog comes with the mailbox; until then the character only hops.
  if (!game_.messageMC || !game_.messageMC->has("dailykeyword")) return;
  game::messageMCOpen(game_, "dailykeyword");
}

// ---- The event object ----

void MapExtras::eventObjectRoll() {
  if (!eventObjectOn(game_)) return;
  if (!eventObjectAppears(game_, randomInt(10, 1))) return;
  event_.child("mc_eventobj").gotoAndPlay(2);
  const int x = randomInt(eventMaxX - eventMinX + 1, eventMinX);
  const int y = randomInt(161, 100);
  eventClip_.setPos(x, y);
}

void MapExtras::mcEventclip() {
  game::focus0(game_);
  if (event_.currentFrame() != 1 || !eventObjectOn(game_)) return;
  if (eventClip_.x() < eventMinX || eventClip_.x() > eventMaxX) return;
  eventItemReceiveProc();
  event_.gotoAndPlay(2);
}

void MapExtras::eventItemReceiveProc() {
  game::gameEffectSound(game_, 41);
  eventReceiveTyp_ = 1;
  rules::broochPlusProc(game_, 1, "이벤트아이템획득");
  rules::dailyCountPlusProc(game_, 2);
}

}  // namespace hub
