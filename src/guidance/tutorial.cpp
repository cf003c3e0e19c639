#include "guidance/tutorial.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "data/tutorials.h"
#include "day/day_clock.h"
#include "game/clip_path.h"
#include "game/cut_pieces.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "guidance/tips.h"
#include "guidance/tutorial_steps.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace guidance {

namespace {

using game::eachPath;
using game::mainclip;
using game::shownAt;
using stage::Clip;
using stage::Rect;

constexpr double parkedX = -2000;
constexpr double spotMargin = 6;
// Half the ring's glow, which stays on the stage.
constexpr double ringInset = 5;
constexpr double targetMin = 44;  // a touch target is never smaller than a finger
// The pointing hand's extent about its fingertip, pointing down, with its bob (the art's `tuto.cursor`):
// the text box keeps clear of the hand as well as of the control it points at.
constexpr stage::Rect handExtent{-24, -89, 52, 91};
constexpr int missingFramesReported = 48;  // a control still missing after two seconds is a fault

TutorialOverlay* overlayOf(mainclip& g) {
  return dynamic_cast<TutorialOverlay*>(g.tutoMC);
}

// The union of the shown clips that a path names ("a|b": both); empty while any of them is missing,
// hidden or off the stage.
Rect anchorBounds(mainclip& g, std::string_view paths) {
  Rect all{0, 0, 0, 0};
  bool whole = true;
  eachPath(paths, [&](std::string_view one) {
    const Clip* c = shownAt(g, one);
    const Rect b = c ? c->stageBounds() : Rect{0, 0, 0, 0};
    if (b.empty()) whole = false;
    all = all.united(b);
  });
  return whole ? all : Rect{0, 0, 0, 0};
}

// The words box's shapes hold room about the face they draw (for its shade): what lies in that room
// beside the face is not covered but cut.
constexpr double boxRoom = 6;

Rect grown(const Rect& r, double by) {
  return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

// The lit ring around a spot, drawn once for each size (to 4 px).
std::shared_ptr<const stage::Picture> ringPicture(stage::Library& art, double w, double h) {
  const int wi = static_cast<int>(std::ceil(w / 4) * 4), hi = static_cast<int>(std::ceil(h / 4) * 4);
  const std::string name = "tuto.ring." + std::to_string(wi) + "x" + std::to_string(hi);
  if (art.hasPicture(name)) return art.picture(name);
  const double r = std::min(18.0, std::min(wi, hi) / 2.0);
  const std::string rect = "x=\"" + std::to_string(-wi / 2) + "\" y=\"" + std::to_string(-hi / 2) +
                           "\" width=\"" + std::to_string(wi) + "\" height=\"" + std::to_string(hi) +
                           "\" rx=\"" + std::to_string(r) + "\"";
  const std::string svg = "<rect " + rect + " fill=\"none\" stroke=\"" + art.var("gold") +
                          "\" stroke-width=\"9\" opacity=\"0.55\"/><rect " + rect +
                          " fill=\"none\" stroke=\"" + art.var("deeprose") +
                          "\" stroke-width=\"3.5\" stroke-dasharray=\"10 6\"/>";
  return art.addPicture(name, svg, Rect{-wi / 2.0 - 6, -hi / 2.0 - 6, wi + 12.0, hi + 12.0});
}

}  // namespace

TutorialOverlay::TutorialOverlay(mainclip& game)
    : game_(game), cutPieces_(std::make_unique<game::CutPieces>(game)) {
  clip_ = game.art.create("tutoclip", "tutoMC");
  clip_->setFrameScript("tutorial", [this] { armFrame(); });
}

TutorialOverlay::~TutorialOverlay() = default;

Clip& TutorialOverlay::show() {
  return clip_->child("mc_show");
}

void TutorialOverlay::armFrame() {
  Clip& c = *clip_;
  game::armReleaseButton(c.child("btn_next"), [this] { btnNext(); });
  game::armReleaseButton(c.child("btn_ok"), [this] { btnOk(); });
  c.at("mc_btnblank.btn_blank").onPress([this](stage::PointerEvent&) { btnBlank(); });
  game::languageFrame(game_, c.at("btn_next.mc_textclip"));
  game::languageFrame(game_, c.at("btn_ok.mc_textclip"));
  // The spot: four dim panes around a lit ring, each pane one plum square stretched. The panes take the
  // taps that land on them: while the window waits for the player, only what the page lights is in reach,
  // and the rest of the screen (its way out among it) stays behind the window.
  Clip& spot = show().child("mc_spot");
  if (spot.children().empty()) {
    if (!game_.art.hasPicture("tuto.dim"))
      game_.art.addPicture("tuto.dim", "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#3a2530\"/>",
                           Rect{0, 0, 10, 10});
    for (int k = 1; k <= 4; ++k) {
      auto pane = Clip::make(game_.stage, "mc_dim" + std::to_string(k));
      pane->setPicture(game_.art.picture("tuto.dim"));
      pane->setAlpha(0.32);
      pane->setSwallow(true);
      spot.addChild(pane);
    }
    // The ring's margin, lit but not the control: a neighbour that reaches into it stays out of reach.
    for (int k = 1; k <= 4; ++k) {
      auto edge = Clip::make(game_.stage, "mc_edge" + std::to_string(k));
      edge->setSwallow(true);
      spot.addChild(edge);
    }
    spot.addChild(Clip::make(game_.stage, "mc_ring"));
  }
}

void TutorialOverlay::attach() {
  game_.mc_storyloadclip->addChild(clip_);
  clip_->gotoAndStop("tutorial");
  characterShown(true);
  // Where the art puts the wide box, its words and its Next button (at the box's right end), the clip
  // being fresh.
  Clip& box = clip_->child("mc_scriptclip");
  const Rect wide = box.child("mc_wide").contentBounds();
  wideX_ = box.x();
  wideWords_ = *box.child("txt_script").textBox();
  nextAt_ = {clip_->child("btn_next").x() - box.x() - wide.x - wide.w,
             clip_->child("btn_next").y() - box.y()};
  keepPath_.clear();
  textLevel_ = TextLevel::Bottom;
  pointerWay_ = PointerWay::Upright;
  clip_->child("mc_cursor").setScaleY(1);
  if (!hook_) hook_ = std::make_unique<stage::FrameHook>(game_.stage, [this] { follow(); });
}

void TutorialOverlay::detach() {
  showCutPieces();
  hook_.reset();
  spotPath_.clear();
  pointerPath_.clear();
  targetPath_.clear();
  clip_->gotoAndStop(1);
  clip_->removeFromParent();
}

void TutorialOverlay::pageReset() {
  if (clip_->currentFrame() == 1) return;
  okShown(false);
  spotPath_.clear();
  pointerPath_.clear();
  targetPath_.clear();
  keepPath_.clear();
  spotMissingReported_ = false;
  show().setX(parkedX);
  clip_->child("mc_cursor").setX(parkedX);
  clip_->child("mc_btnblank").setX(parkedX);
  nextShown(true);
  characterFace(1);
}

void TutorialOverlay::highlight(int frame, const std::string& path) {
  Clip& s = show();
  if (frame > 0) {
    s.gotoAndStop(frame);
    // A picture of a control shows its words in the player's language.
    for (const auto& c : s.children())
      if (Clip* words = c->find("mc_textclip")) game::languageFrame(game_, *words);
  }
  s.setX(0);
  spotPath_ = path;
  s.child("mc_spot").setVisible(false);
  follow();
}

void TutorialOverlay::pointAt(const std::string& path, PointerWay way, bool target) {
  pointerPath_ = path;
  pointerWay_ = way;
  targetPath_ = target ? path : std::string{};
  clip_->child("mc_cursor").setScaleY(way == PointerWay::Up ? -1 : 1);
  follow();
}

void TutorialOverlay::keepInSight(const std::string& path) {
  keepPath_ = path;
  follow();
}

void TutorialOverlay::waitState(bool waiting) {
  clip_->gotoAndStop(waiting ? "tutorialwait" : "tutorial");
}

void TutorialOverlay::characterShown(bool shown) {
  clip_->child("mc_char").setVisible(shown);
}

void TutorialOverlay::characterFace(int face) {
  clip_->child("mc_char").gotoAndStop(face);
}

void TutorialOverlay::nextShown(bool shown) {
  clip_->child("btn_next").setVisible(shown);
}

void TutorialOverlay::okShown(bool shown) {
  Clip& ok = clip_->child("btn_ok");
  ok.setX(shown ? clip_->child("btn_next").x() : parkedX);
  ok.setVisible(shown);
}

void TutorialOverlay::pageText(const std::string& text) {
  clip_->at("mc_scriptclip.txt_script").setText(text);
}

void TutorialOverlay::follow() {
  if (clip_->currentFrame() == 1) return;
  // The connection error takes the pop-up host from under a page, and the game closes from it: the page
  // steps aside so that nothing but the error speaks.
  const bool lost = game::messageMCShows(game_, "connectionerror");
  clip_->setVisible(!lost);
  if (lost) {
    showCutPieces();
    return;
  }
  Clip& spot = show().child("mc_spot");
  Rect lit{0, 0, 0, 0};
  if (!spotPath_.empty()) lit = anchorBounds(game_, spotPath_);
  if (!lit.empty()) {
    const Rect own = lit;
    lit = grown(lit, spotMargin);
    // Each edge reaches a pixel under the dim beside it, so that a tap on the seam between the two finds
    // one of them rather than the control below.
    const Rect edges[4] = {{lit.x - 1, lit.y - 1, lit.w + 2, own.y - lit.y + 1},
                           {lit.x - 1, own.y + own.h, lit.w + 2, lit.y + lit.h - own.y - own.h + 1},
                           {lit.x - 1, own.y, own.x - lit.x + 1, own.h},
                           {own.x + own.w, own.y, lit.x + lit.w - own.x - own.w + 1, own.h}};
    for (int k = 0; k < 4; ++k) {
      Clip& edge = spot.child("mc_edge" + std::to_string(k + 1));
      edge.setPos(edges[k].x, edges[k].y);
      edge.setHitArea({0, 0, edges[k].w, edges[k].h});
    }
    spotRect_ = lit;
    spot.setVisible(true);
    // Dim panes above, below, left and right of the lit rectangle, the stage being 800 x 480.
    const double top = std::max(0.0, lit.y), bottom = std::min(stage::kHeight, lit.y + lit.h);
    const Rect panes[4] = {{0, 0, stage::kWidth, top},
                           {0, bottom, stage::kWidth, stage::kHeight - bottom},
                           {0, top, std::max(0.0, lit.x), bottom - top},
                           {lit.x + lit.w, top, std::max(0.0, stage::kWidth - lit.x - lit.w), bottom - top}};
    for (int k = 0; k < 4; ++k) {
      Clip& pane = spot.child("mc_dim" + std::to_string(k + 1));
      pane.setPos(panes[k].x, panes[k].y);
      pane.setScaleX(std::max(0.0, panes[k].w) / 10);
      pane.setScaleY(std::max(0.0, panes[k].h) / 10);
      pane.setVisible(panes[k].w > 0 && panes[k].h > 0);
    }
    // The ring is drawn inside the stage whole: a spot at the stage's edge has its ring along the edge
    // rather than cut off by it.
    const double left = std::max(ringInset, lit.x),
                 right = std::min(stage::kWidth - ringInset, lit.x + lit.w);
    const double high = std::max(ringInset, lit.y), low = std::min(stage::kHeight - ringInset, lit.y + lit.h);
    const Rect drawn{left, high, std::max(0.0, right - left), std::max(0.0, low - high)};
    Clip& ring = spot.child("mc_ring");
    auto pic = ringPicture(game_.art, drawn.w, drawn.h);
    if (ring.picture() != pic) ring.setPicture(pic);
    ring.setPos(drawn.x + drawn.w / 2, drawn.y + drawn.h / 2);
    ring.setAlpha(0.8 + 0.2 * std::sin(static_cast<double>(game_.stage.stepCount()) / 5));
  } else {
    spotRect_ = {0, 0, 0, 0};
    spot.setVisible(false);
  }
  Clip& cursor = clip_->child("mc_cursor");
  Clip& target = clip_->child("mc_btnblank");
  Rect aim{0, 0, 0, 0};
  if (!pointerPath_.empty()) aim = anchorBounds(game_, pointerPath_);
  if (!aim.empty()) {
    const double cx = aim.x + aim.w / 2, inset = std::min(12.0, aim.h / 3);
    cursor.setPos(cx, pointerWay_ == PointerWay::Up ? aim.y + aim.h - inset : aim.y + inset);
    if (!targetPath_.empty()) {
      target.setPos(cx, aim.y + aim.h / 2);
      target.setScaleX(std::max(aim.w, targetMin) / 100);
      target.setScaleY(std::max(aim.h, targetMin) / 100);
    }
  } else {
    cursor.setX(parkedX);
    target.setX(parkedX);
  }
  // A control that never comes is a fault of the page: say so once.
  const bool missing = (!spotPath_.empty() && lit.empty()) || (!pointerPath_.empty() && aim.empty());
  if (!missing) {
    missingFrames_ = 0;
  } else if (++missingFrames_ == missingFramesReported && !spotMissingReported_) {
    spotMissingReported_ = true;
    game_.stage.report("tutorial " + std::to_string(game_.tutorialTypNum) + " page " +
                       std::to_string(game_.tutorialScriptCountNum - 1) + ": " +
                       (lit.empty() && !spotPath_.empty() ? spotPath_ : pointerPath_) +
                       " is not on the stage (pop-up \"" +
                       (game_.messageMC ? game_.messageMC->frameName() : std::string()) + "\", menu " +
                       std::to_string(game_.gameMenuNum) + ")");
  }
  // Each thing kept in sight on its own, so that two far apart leave the room between them.
  keepRects_.clear();
  eachPath(keepPath_, [this](std::string_view one) { keepRects_.push_back(anchorBounds(game_, one)); });
  Clip& speaker = clip_->child("mc_char");
  speakerRect_ = speaker.visible() ? speaker.stageBounds() : Rect{0, 0, 0, 0};
  aimRect_ = aim;
  handRect_ = {0, 0, 0, 0};
  if (!aim.empty()) {
    const bool up = pointerWay_ == PointerWay::Up;
    const Rect hand{cursor.x() + handExtent.x,
                    up ? cursor.y() - handExtent.y - handExtent.h : cursor.y() + handExtent.y, handExtent.w,
                    handExtent.h};
    handRect_ = hand;
  }
  placeText();
  hideCutPieces();
}

void TutorialOverlay::hideCutPieces() {
  Clip& c = *clip_;
  game::Cutters by;
  for (const char* shape : {"mc_wide", "mc_narrow", "mc_slim", "mc_head"})
    if (Clip& s = c.at(std::string("mc_scriptclip.") + shape); s.visible())
      by.faces.push_back(grown(s.stageBounds(), -boxRoom));
  for (const char* part : {"btn_next", "btn_ok"})
    if (Clip& s = c.child(part); s.visible() && s.x() != parkedX) by.faces.push_back(s.stageBounds());
  by.figure = speakerRect_;
  by.inSight = [this](const Rect& r) {
    return r.overlaps(spotRect_) || r.overlaps(aimRect_) ||
           std::any_of(keepRects_.begin(), keepRects_.end(), [&r](const Rect& k) { return r.overlaps(k); });
  };
  by.hand = handRect_;
  by.aim = aimRect_;
  by.ring = spotRect_;
  by.ringMargin = spotMargin;
  by.keep = keepRects_;
  cutPieces_->hide(by);
}

void TutorialOverlay::showCutPieces() {
  cutPieces_->showAll();
}

void TutorialOverlay::placeText() {
  Clip& c = *clip_;
  Clip& box = c.child("mc_scriptclip");
  Clip& next = c.child("btn_next");
  const auto levelY = [&c](TextLevel l) {
    return c.child("mc_textpos" + std::to_string(static_cast<int>(l))).y();
  };
  // The box's shapes and the boxes of their words: the wide one, the narrow one beside a panel, the slim one
  // beside a dialog that fills the stage, and the low band over the top bar, above a dialog's title.
  enum Shape { Wide, Narrow, Slim, Head, shapes };
  static constexpr const char* shapeClips[shapes] = {"mc_wide", "mc_narrow", "mc_slim", "mc_head"};
  static constexpr const char* shapeWords[shapes] = {nullptr, "txt_narrow", "txt_slim", "txt_head"};
  Rect own[shapes];
  for (int s = 0; s < shapes; ++s) own[s] = box.child(shapeClips[s]).contentBounds();
  const Rect nextOwn = next.ownBounds();  // its round face, without the twinkles about it
  struct Place {
    Shape shape;
    double x, y;
  };
  // Next stands at the box's right end; on the head band at its own place, above a screen's close button.
  const Clip& headNext = c.child("mc_textheadnext");
  const auto nextAt = [&](const Place& p) {
    if (p.shape == Head) return stage::Point{headNext.x(), headNext.y()};
    const Rect& o = own[p.shape];
    return stage::Point{p.x + o.x + o.w + nextAt_.x, p.y + nextAt_.y};
  };
  // What a place covers: the box's face and its Next button.
  const auto covers = [&](const Place& p) {
    const Rect& o = own[p.shape];
    const Rect at = grown({p.x + o.x, p.y + o.y, o.w, o.h}, -boxRoom);
    const stage::Point n = nextAt(p);
    const Rect button{n.x + nextOwn.x, n.y + nextOwn.y, nextOwn.w, nextOwn.h};
    const auto hits = [&](const Rect& r) { return at.overlaps(r) || button.overlaps(r); };
    // The wide box stands over the speaker's lower half by design; the others keep clear of it.
    return hits(spotRect_) || hits(aimRect_) || hits(handRect_) || (p.shape != Wide && hits(speakerRect_)) ||
           std::any_of(keepRects_.begin(), keepRects_.end(), hits);
  };
  // The box keeps its page's place unless it would cover what the page lights, points at or keeps in
  // sight; then it takes another level, and where the wide box covers some of it at every level, the
  // narrow box beside it, then the slim one. Where no place leaves all of it whole, it keeps the page's
  // place. The head band stands only where a page asks for it: it covers the top bar, and on some screens
  // their title.
  const Clip& slim = c.child("mc_textside3");
  const Clip& head = c.child("mc_texthead");
  const Place headPlace{Head, head.x(), head.y()};
  const bool pageHead = textLevel_ == TextLevel::Head;
  Place place = pageHead ? headPlace : Place{Wide, wideX_, levelY(textLevel_)};
  if (covers(place)) {
    const auto free = [&](const Place& p) {
      if (covers(p)) return false;
      place = p;
      return true;
    };
    const TextLevel levels[] = {TextLevel::Bottom, TextLevel::Raised, TextLevel::Top};
    bool found = std::any_of(std::begin(levels), std::end(levels), [&](TextLevel l) {
      return free({Wide, wideX_, levelY(l)});
    });
    for (int side = 2; side >= 1 && !found; --side) {
      const double x = c.child("mc_textside" + std::to_string(side)).x();
      found = (!pageHead && free({Narrow, x, levelY(textLevel_)})) ||
              std::any_of(std::begin(levels), std::end(levels), [&](TextLevel l) {
                return free({Narrow, x, levelY(l)});
              });
    }
    if (!found) free({Slim, slim.x(), slim.y()});
  }
  Clip& words = box.child("txt_script");
  if (!box.child(shapeClips[place.shape]).visible()) {
    for (int s = 0; s < shapes; ++s) box.child(shapeClips[s]).setVisible(s == place.shape);
    stage::TextBox t = *words.textBox();
    const stage::TextBox& own =
        place.shape == Wide ? wideWords_ : *box.child(shapeWords[place.shape]).textBox();
    t.box = own.box;
    t.style.size = own.style.size;
    words.setTextBox(std::move(t));
  } else if (box.x() == place.x && box.y() == place.y) {
    return;
  }
  box.setPos(place.x, place.y);
  const stage::Point n = nextAt(place);
  next.setPos(n.x, n.y);
  Clip& ok = c.child("btn_ok");
  ok.setPos(ok.x() == parkedX ? parkedX : n.x, n.y);
}

bool TutorialOverlay::releaseOfTurningPress() const {
  return turningPress_ != 0 && turningPress_ == game_.stage.pressCount();
}

void TutorialOverlay::btnNext() {
  game::focus0(game_);
  if (releaseOfTurningPress()) return;  // the press turned the page already
  tutorialNextProc(game_, game_.tutorialScriptCountNum);
  game::gameEffectSound(game_, 5);
}

void TutorialOverlay::btnBlank() {
  game::focus0(game_);
  if (targetPath_.empty()) return;
  targetPath_.clear();
  clip_->child("mc_btnblank").setX(parkedX);
  turningPress_ = game_.stage.pressCount();
  tutorialNextProc(game_, game_.tutorialScriptCountNum);
  game::gameEffectSound(game_, 5);
}

void TutorialOverlay::btnOk() {
  game::focus0(game_);
  if (releaseOfTurningPress()) return;
  mainclip& g = game_;
  const int n = g.tutorialTypNum;
  if (n != data::tutorialTip) {
    tutorialDataSaveProc(g, n);
    if (n == 2 || n == 22) day::salesTimerStart(g);
  }
  tutoMCClose(g);
  game::gameEffectSound(g, 6);
  if (n == 26 && !tutorialDone(g, 27) && g.isTutorialModeNum == 0) tutoMCOpen(g, 27);
  if (n == 27) {
    // The workshop's map button and its two games come back.
    for (const char* path : {"menuMC13.btn_map", "menuMC13.mc_select1", "menuMC13.mc_select2"})
      if (Clip* c = game::clipAt(g, path)) c->setVisible(true);
  }
}

bool tutorialStopsClock(int n) {
  return (n >= 4 && n <= 12) || n == 25 || n == 34;
}

bool tutorialDone(const mainclip& game, int n) {
  const auto i = static_cast<std::size_t>(n - 1);
  return n >= 1 && i < game.tutorialDataInfoArray.size() && game.tutorialDataInfoArray[i] == 1;
}

void tutoMCOpen(mainclip& game, int n) {
  TutorialOverlay* o = overlayOf(game);
  if (!o) return;
  game.tutorialScriptCountNum = 0;
  o->attach();
  game.isTutorialModeNum = 1;
  game.tutorialTypNum = n;
  if (n == data::tutorialTip) tipDraw(game);
  tutorialNextProc(game, 0);
}

void tutorialNextProc(mainclip& game, int page) {
  TutorialOverlay* o = overlayOf(game);
  if (!o) return;
  const int n = game.tutorialTypNum;
  const int frame = o->clip().currentFrame();
  o->pageReset();
  if (game.isTutorialModeNum == 1 && frame > 1) {
    if (tutorialStopsClock(n) && game.isSalesStoreNum == 1 && game.salesStoreProgressTimer)
      game.salesStoreProgressTimer->stop();
    tutorialTypProc(game, *o, n, page);
  }
  const int count = game.tutorialScriptCountNum;
  const std::string text =
      n == data::tutorialTip
          ? game.stage.words().get(data::tipPageKey(game.tutorialEventSubNum, count), game.gameLanguage)
          : game.stage.words().get(data::tutorialPageKey(n, count), game.gameLanguage);
  ++game.tutorialScriptCountNum;
  const int now = o->clip().currentFrame();
  if (game.isTutorialModeNum == 1 && (now == 2 || now == 3)) o->pageText(text);
  if (n == data::tutorialTip) {
    tipPageShown(game, *o);
  } else if (game.tutorialScriptCountNum == data::tutorialPageCount(n)) {
    o->nextShown(false);
    o->okShown(true);
  }
  o->follow();
}

void tutoMCClose(mainclip& game) {
  if (TutorialOverlay* o = overlayOf(game)) o->detach();
  game.isTutorialModeNum = 0;
}

}  // namespace guidance
