#include "guidance/tutorial.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "data/tutorials.h"
#include "day/day_clock.h"
#include "game/clip_path.h"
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

using game::mainclip;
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

// Runs fn on each path of "a|b".
template <typename Fn>
void eachPath(std::string_view paths, Fn fn) {
  while (!paths.empty()) {
    const auto bar = paths.find('|');
    fn(paths.substr(0, bar));
    paths = bar == std::string_view::npos ? std::string_view{} : paths.substr(bar + 1);
  }
}

// The clip a path names while it shows on the stage: nothing while it is missing, hidden or off the stage.
Clip* shownAt(mainclip& g, std::string_view path) {
  Clip* c = game::clipAt(g, path);
  if (!c || !g.stage.attached(*c)) return nullptr;
  for (const Clip* p = c; p; p = p->parent())
    if (!p->visible()) return nullptr;
  return c;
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

// The pieces along a screen's edges (bars and columns of buttons) beside which the words box stands: one
// that the box, its Next or OK, or the speaker would cut goes out of sight whole while they would, so that
// no half a word, half a pill or stray digit peeks out beside them. Each row names a screen's pieces below
// its head ("{n}" is each day scene; "a+b" two clips that make one piece, as an icon and its count), or
// the head itself as one piece, cut where its parts are. The pieces of a row marked `hand` are cut by the
// pointing hand as well, where it must lie across them to reach the control it points at; those of a row
// marked `ring` by the lit ring, where it crosses them.
struct EdgePieces {
  std::string_view head, pieces, parts = {};
  bool hand = false, ring = false;
};
constexpr std::string_view deliveryFoot =
    "mc_menu1|mc_menu2|mc_menu3|mc_menu4|mc_menu5|mc_menu6|mc_menu7|mc_menu8|mc_menu9|mc_menu10|mc_menu11|"
    "mc_menu12|mc_menuclip|mc_warehouseunlock|mc_warehousemenuclip";
constexpr EdgePieces edgePieces[] = {
    {"mc_topui", "", "txt_level|mc_expclip.txt_num|txt_brooch|txt_passion|txt_luck|txt_gold"},
    // the day scenes' bar with the warehouse offers over it, their side column, the atelier's consumables
    {"menuMC{n}",
     "btn_move1|btn_move2|btn_move3|btn_move4|btn_move5|mc_unlockwarehouse|mc_unlockaddwarehouse|"
     "mc_menuclip3|mc_menuclip5|mc_menuclip6|mc_menuclip7|mc_menuclip8|mc_menuclip17"},
    // the atelier's consumables, each icon with its count; the design desk's last row of cards, each with
    // its picture, price and lock, and its make and mannequin buttons along the desk's foot
    {"menuMC22",
     "mc_shopitembar|mc_shopitem1+txt_shopitem1|mc_shopitem2+txt_shopitem2|mc_shopitem3+txt_shopitem3|"
     "mc_clothdeskclip.mc_dpbg9+mc_clothdeskclip.mc_clothdp9+"
     "mc_clothdeskclip.mc_price9+mc_clothdeskclip.mc_lock9|"
     "mc_clothdeskclip.mc_dpbg10+mc_clothdeskclip.mc_clothdp10+"
     "mc_clothdeskclip.mc_price10+mc_clothdeskclip.mc_lock10|"
     "mc_clothdeskclip.mc_dpbg11+mc_clothdeskclip.mc_clothdp11+"
     "mc_clothdeskclip.mc_price11+mc_clothdeskclip.mc_lock11|"
     "mc_clothdeskclip.mc_dpbg12+mc_clothdeskclip.mc_clothdp12+"
     "mc_clothdeskclip.mc_price12+mc_clothdeskclip.mc_lock12|"
     "mc_clothdeskclip.btn_make|mc_clothdeskclip.btn_mannequin"},
    // the design desk's make button, under the hand that points at the mannequin button below it
    {"menuMC22", "mc_clothdeskclip.btn_make", {}, true},
    // research's title ribbon, just under its tabs, which the ring about the lit tabs would cross
    {"menuMC6.mc_title", "", "mc_textclip", false, true},
    // the staff screen's line selectors and buttons along its foot
    {"menuMC4",
     "mc_viewclip2.mc_selectline1|mc_viewclip2.mc_selectline2|mc_viewclip2.mc_selectline3|btn_employinfosave|"
     "mc_pricetyp|btn_employ"},
    // research's last two rows of the list, each with its picture, name, needs and mark, and its hint at
    // the screen's foot, under the words of the page on the tabs
    {"menuMC6",
     "mc_dpbg4+mc_menuclip.mc_rowpic4+mc_menuclip.txt_name4+mc_menuclip.mc_need4+mc_menuclip.mc_rowdone4|"
     "mc_dpbg5+mc_menuclip.mc_rowpic5+mc_menuclip.txt_name5+mc_menuclip.mc_need5+mc_menuclip.mc_rowdone5|"
     "mc_textclip"},
    // the mystery house's START, under the words of the panel's first pages
    {"menuMC16", "mc_uiclip.mc_start"},
    // the collection's set strip and the costume panel's set effect, over the screen's foot
    {"menuMC9", "mc_menuclip|mc_clothviewclip.mc_textclip3|mc_clothviewclip.txt_effect"},
    // the delivery boards' rack tabs, slots and warehouse switch along the foot, under the words of a page
    // that lights every order
    {"menuMC7", deliveryFoot},
    {"menuMC17", deliveryFoot},
    // the visit's way on to the next boutique, beside Next
    {"menuMC11", "btn_move3"},
    // the options screen's way back to the map, under the band's Next
    {"menuMC10", "btn_map"},
    // the workshop's sign, close button and free note, and the memory game's two rows of cards
    {"menuMC13", "mc_sign|btn_map|mc_free|mc_viewcardclip|mc_selectcardclip"},
    // the magazine's entries of its first volume, where its walkthrough runs, and its volume covers
    {"menuMC14",
     "mc_itemclip1.mc_itembuyclip1|mc_itemclip1.mc_itembuyclip2|mc_itemclip1.mc_itembuyclip3|"
     "mc_itemclip1.mc_itembuyclip4|mc_itemclip1.mc_itembuyclip5|mc_itemclip1.mc_itembuyclip6|"
     "mc_itemclip1.mc_itembuyclip7|mc_itemclip1.mc_itembuyclip8|mc_itemclip1.mc_itembuyclip9|"
     "mc_itemclip1.mc_itembuyclip10|mc_itemclip1.mc_itembuyclip11|mc_itemclip1.mc_itembuyclip12|"
     "mc_itemclip1.mc_itembuyclip13|mc_itemclip1.mc_itembuyclip14|mc_dpbg1|mc_dpbg2|mc_dpbg3|mc_dpbg4|"
     "mc_dpbg5|mc_dpbg6|mc_dpbg7|mc_dpbg8|mc_dpbg9|mc_dpbg10"},
    // the dialogs' pieces at their foot: the preparation's fill-all and box buttons with their hint, the
    // branch's OK; at its head, under the band, the preparation's title and its two headings; and its boost
    // items with their heading, beside the box on its right
    {"messageMC",
     "btn_mallfull5|btn_mboxupgrade5|mc_boxhint|btn_yes3|mc_titleband5+mc_textclip5_1|"
     "mc_materialshead|mc_promotionshead+mc_adverallselect|"
     "mc_boostshead+mc_itemallselect+mc_useitemclip5"},
    // the map's two columns, its bottom row and its signpost, and the areas on its island with the kiosk and
    // the mystery house among them
    {"menuMC1",
     "mc_menuclip10|mc_menuclip12|mc_menuclip15|mc_menuclip11|mc_unlock_goto|mc_menuclip3|mc_menuclip5|"
     "mc_menuclip6|mc_menuclip8|mc_menuclip7|mc_menuclip17|mc_menuclip13|mc_menuclip21|mc_questicon|"
     "mc_nextarea|"
     "mc_mapclip.mc_area1|mc_mapclip.mc_area2|mc_mapclip.mc_area3|mc_mapclip.mc_area4|"
     "mc_mapclip.mc_area5|mc_mapclip.mc_area6|mc_mapclip.mc_area7|mc_mapclip.mc_area8|"
     "mc_mapclip.mc_area9|mc_mapclip.mc_area10|mc_mapclip.mc_area11|mc_mapclip.mc_area12|"
     "mc_mapclip.mc_area13|mc_mapclip.mc_area14|mc_mapclip.mc_area15|mc_mapclip.mc_area16|"
     "mc_mapclip.mc_area17|mc_mapclip.mc_area18|mc_mapclip.mc_menuclip14|mc_mapclip.mc_menuclip16|"
     "mc_mapclip.mc_menuclip14_1|mc_mapclip.mc_menuclip16_1"}};
// A figure's box holds some room about its digits: a box that only grazes it cuts nothing.
constexpr double figureRoom = 4;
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

TutorialOverlay::TutorialOverlay(mainclip& game) : game_(game) {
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
  std::vector<Rect> cutters;
  for (const char* shape : {"mc_wide", "mc_narrow", "mc_slim", "mc_head"})
    if (Clip& s = c.at(std::string("mc_scriptclip.") + shape); s.visible())
      cutters.push_back(grown(s.stageBounds(), -boxRoom));
  for (const char* part : {"btn_next", "btn_ok"})
    if (Clip& s = c.child(part); s.visible() && s.x() != parkedX) cutters.push_back(s.stageBounds());
  // The speaker is no rectangle: whatever lies in her bounds she covers in part.
  const Rect speaker = speakerRect_;
  const auto within = [](const Rect& in, const Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
  };
  // A row cut by the hand too stands beside what it points at: only the pointed control itself (or what
  // holds it) stays in sight for it, not a neighbour that merely touches it.
  bool byHand = false;
  const auto pointedAt = [&](const Rect& r) {
    return byHand ? !aimRect_.empty() && (within(aimRect_, r) || within(r, aimRect_)) : r.overlaps(aimRect_);
  };
  // A row cut by the ring stays in sight only within the lit rectangle; the ring cuts a piece that reaches
  // into the lit control itself, not one that only grazes its margin.
  bool byRing = false;
  const auto lit = [&](const Rect& r) { return byRing ? within(r, spotRect_) : r.overlaps(spotRect_); };
  const auto inSight = [&](const Rect& r) {
    return lit(r) || pointedAt(r) ||
           std::any_of(keepRects_.begin(), keepRects_.end(), [&r](const Rect& k) { return r.overlaps(k); });
  };
  const auto cuts = [&](const Rect& k, const Rect& b) { return k.overlaps(b) && !within(b, k); };
  const auto isCut = [&](const Rect& b) {
    return !b.empty() &&
           (b.overlaps(speaker) ||
            std::any_of(cutters.begin(), cutters.end(), [&](const Rect& k) { return cuts(k, b); }) ||
            (byHand && cuts(handRect_, b)) ||
            (byRing && cuts(spotRect_, b) && b.overlaps(grown(spotRect_, -spotMargin))));
  };
  std::vector<std::shared_ptr<Clip>> cut;
  // The clips of one piece go and come together; a head is cut where its parts are.
  const auto look = [&](const std::vector<Clip*>& piece, const std::string& head, std::string_view parts) {
    std::vector<Rect> rects;
    for (const Clip* p : piece)
      if (parts.empty()) rects.push_back(p->stageBounds());
    eachPath(parts, [&](std::string_view one) {
      if (const Clip* part = shownAt(game_, head + "." + std::string(one)))
        rects.push_back(grown(part->stageBounds(), -figureRoom));
    });
    if (std::none_of(rects.begin(), rects.end(), inSight) && std::any_of(rects.begin(), rects.end(), isCut))
      for (Clip* p : piece) cut.push_back(p->ptr());
  };
  for (const EdgePieces& row : edgePieces) {
    byHand = row.hand;
    byRing = row.ring;
    const auto at = row.head.find("{n}");
    for (int n = 21; n <= (at == std::string_view::npos ? 21 : 24); ++n) {
      std::string head(row.head);
      if (at != std::string_view::npos) head.replace(at, 3, std::to_string(n));
      if (row.pieces.empty()) {
        if (Clip* p = shownAt(game_, head)) look({p}, head, row.parts);
        continue;
      }
      eachPath(row.pieces, [&](std::string_view piece) {
        std::vector<Clip*> clips;
        while (!piece.empty()) {
          const auto plus = piece.find('+');
          if (Clip* p = shownAt(game_, head + "." + std::string(piece.substr(0, plus)))) clips.push_back(p);
          piece = plus == std::string_view::npos ? std::string_view{} : piece.substr(plus + 1);
        }
        if (!clips.empty()) look(clips, head, {});
      });
    }
  }
  // Pieces no longer cut come back; newly cut ones go, each keeping the alpha it had.
  std::erase_if(cutPieces_, [&cut](auto& kept) {
    auto p = kept.first.lock();
    if (!p) return true;
    if (std::find(cut.begin(), cut.end(), p) != cut.end()) return false;
    if (p->alpha() == 0) p->setAlpha(kept.second);
    return true;
  });
  for (auto& p : cut) {
    const bool known = std::any_of(cutPieces_.begin(), cutPieces_.end(),
                                   [&p](const auto& kept) { return kept.first.lock() == p; });
    if (known) continue;
    cutPieces_.emplace_back(p, p->alpha());
    p->setAlpha(0);
  }
}

void TutorialOverlay::showCutPieces() {
  for (auto& [weak, alpha] : cutPieces_)
    if (auto p = weak.lock(); p && p->alpha() == 0) p->setAlpha(alpha);
  cutPieces_.clear();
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
