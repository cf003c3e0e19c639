/*
 * Shows one ranking at a time as rows of place, medal, name and value, chosen by tab. A tab press
 * blanks the rows, raises the overlay and sends the load; the reply fills three arrays in the game
 * state, which are drawn before the overlay comes down. Until that answer isClickNum holds off the
 * other tabs, and the visible overlay holds off the map button and the back key.
 */
#include "social/ranking_screen.h"

#include <string>
#include <string_view>

#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "game/top_bar.h"
#include "stage/clip.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "widgets/drag_list.h"

namespace social {

namespace {

using stage::Clip;

constexpr int tabSound = 3, mapSound = 7;
constexpr int labelCount = 9;  // the seven tabs' words, the place and the boutique headings

}  // namespace

// Frame 1 stands for every place without a medal, so places 1 to 3 sit one frame higher: "3" gives
// 4, while "4", "0" or text that is no number gives 1.
int rankingMedalFrame(std::string_view place) {
  const auto n = game::toInt(place);
  return n && *n >= 1 && *n <= 3 ? static_cast<int>(*n) + 1 : 1;
}

RankingScreen::RankingScreen(game::mainclip& g) : game(g) {
  clip_ = g.art.create("menuclip15", "menuMC15");
  Clip& list = clip_->child("mc_rankingclip");
  list.setPos(rankingListX, rankingListRest);
  list.setMask(&clip_->child("mc_rankingmask"));
  list_ = std::make_shared<widgets::DragList>(list, widgets::DragList::Axis::Vertical, rankingListEnd,
                                              rankingListRest, rankingListX);
  for (int k = 1; k <= rankingMenuMaxNum; ++k)
    game::armButton(clip_->child("btn_blank" + std::to_string(k)), [this, k] { btnRankingProc(k); });
  game::armButton(clip_->child("btn_map"), [this] { btnMap(); });

  game::Fields& f = *g.fields;
  f.bind("menuMC15.rankingMenuNum", rankingMenuNum);
  f.bind("menuMC15.isClickNum", isClickNum);
  f.bind("rankingNoArray", g.rankingNoArray);
  f.bind("rankingNameArray", g.rankingNameArray);
  f.bind("rankingNumArray", g.rankingNumArray);
  f.add("menuMC15.listY", [this] { return game::numberText(listPosition()); });
}

RankingScreen::~RankingScreen() = default;

bool RankingScreen::loading() const {
  return clip_->child("mc_textdataload").visible();
}

double RankingScreen::listPosition() const {
  return list_->position();
}

void RankingScreen::open(game::mainclip& g) {
  for (int k = 1; k <= labelCount; ++k)
    game::languageFrame(g, clip_->child("mc_textclip" + std::to_string(k)));
  game::languageFrame(g, clip_->at("mc_rankingtoptextclip.mc_textclip"));
  game::topUiPlusShow(g, false);
  // Puts the kept note into the present language. It matters when tab 1 is still the chosen one:
  // the call below then returns at once, and the rows and note stay as they were.
  guide(guideKey_);
  btnRankingProc(1);
  list_->listen();
}

void RankingScreen::leave(game::mainclip& g) {
  list_->stop();
  game::topUiPlusShow(g, true);
}

bool RankingScreen::backOverMap(game::mainclip& g) {
  game::focus0(g);
  if (loading()) return true;
  leave(g);
  game::menuProc(g, 1);
  return true;
}

void RankingScreen::btnRankingProc(int tab) {
  game::focus0(game);
  // After a failed load rankingMenuNum is 0, so the same tab passes this test and can be tried
  // again.
  if (isClickNum != 0 || tab == rankingMenuNum || tab < 1 || tab > rankingMenuMaxNum) return;
  isClickNum = 1;
  Clip& title = clip_->child("mc_rankingtoptextclip");
  title.gotoAndStop(tab);
  game::languageFrame(game, title.child("mc_textclip"));
  for (int k = 1; k <= rankingMenuMaxNum; ++k) clip_->child("mc_dpbg" + std::to_string(k)).gotoAndStop(1);
  clip_->child("mc_dpbg" + std::to_string(tab)).gotoAndStop(2);

  // The reply appends to these arrays, so rows left here would come before the new ones.
  game.rankingNoArray.clear();
  game.rankingNameArray.clear();
  game.rankingNumArray.clear();
  Clip& list = clip_->child("mc_rankingclip");
  // Each row is blanked because drawing writes only as many as came: after a reply of 4 rows, row
  // 5 onwards would keep the former ranking.
  for (int i = 1; i <= rankingRowMaxNum; ++i) {
    for (const char* field : {"txt_no", "txt_name", "txt_num"})
      list.child(field + std::to_string(i)).setText("");
    list.child("mc_medal" + std::to_string(i)).gotoAndStop(1);
  }
  guide(nullptr);

  clip_->child("mc_textdataload").setVisible(true);
  // Tabs count from 1 and the request from 0: tab 3 sends "2".
  zgQuillaModeRankingLoad(game, tab - 1);
  game::gameEffectSound(game, tabSound);
  rankingMenuNum = tab;
}

void RankingScreen::rankingClipViewProc() {
  list_->moveTo(rankingListRest);
  Clip& list = clip_->child("mc_rankingclip");
  // The reply adds to the three arrays together, so the length of one bounds them all; rows beyond
  // rankingRowMaxNum are not drawn.
  const auto rows = std::min<std::size_t>(game.rankingNoArray.size(), rankingRowMaxNum);
  for (std::size_t r = 0; r < rows; ++r) {
    const std::string i = std::to_string(r + 1);
    list.child("txt_no" + i).setText(game.rankingNoArray[r]);
    list.child("mc_medal" + i).gotoAndStop(rankingMedalFrame(game.rankingNoArray[r]));
    list.child("txt_name" + i).setText(game.rankingNameArray[r]);
    list.child("txt_num" + i).setText(game.rankingNumArray[r]);
  }
}

void RankingScreen::rankingLoadDone() {
  clip_->child("mc_textdataload").setVisible(false);
  isClickNum = 0;
  // An empty reply skips rankingClipViewProc, so the list is put back here.
  if (game.rankingNoArray.empty()) {
    list_->moveTo(rankingListRest);  // the empty rows stand where a list would start
    guide("ranking.empty");
  }
}

void RankingScreen::rankingLoadFailed() {
  list_->moveTo(rankingListRest);
  clip_->child("mc_textdataload").setVisible(false);
  isClickNum = 0;
  rankingMenuNum = 0;
  guide("ranking.failed");
}

void RankingScreen::guide(const char* key) {
  // Only the pointer is kept, so a key must outlive the screen, as a string literal does; null
  // clears the note.
  guideKey_ = key;
  clip_->child("txt_guide").setText(key ? game.stage.words().get(key, game.gameLanguage) : "");
  clip_->child("mc_failed").setVisible(key && std::string_view(key) == "ranking.failed");
}

void RankingScreen::btnMap() {
  game::focus0(game);
  if (loading()) return;
  leave(game);
  game::menuProc(game, 1);
  game::gameEffectSound(game, mapSound);
}

}  // namespace social
