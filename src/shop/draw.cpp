// The costume draw of the shop's tab 7: dealing a board, the target and its change, turning a card, and
// the end of a draw once its prize has reached the server.
#include <algorithm>
#include <string>

#include "data/cloth.h"
#include "data/limits.h"
#include "game/fields.h"
#include "game/local_store.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/device.h"
#include "rules/achievements.h"
#include "rules/wallet.h"
#include "shop/draw_rules.h"
#include "shop/shop_screen.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "widgets/item_picture.h"

namespace shop {

namespace {

using stage::Clip;

constexpr int cardCount = 6, drawTab = 7;
constexpr int cardWaitFrame = 7;         // the drawn card waits here for the prize's reply
constexpr std::size_t drawCounter = 14;  // achievement 15, costume draws
constexpr int drawCounterCeiling = 900;

std::string words(const game::mainclip& game, const std::string& key) {
  return game.stage.words().get(key, game.gameLanguage);
}

int drawsCounted(const game::mainclip& game) {
  return drawCounter < game.achieveProgressNumArray.size() ? game.achieveProgressNumArray[drawCounter] : 0;
}

// The name of a consolation prize: the shop's own item names, then the three currencies.
std::string prizeName(const game::mainclip& game, int kind) {
  return words(game,
               kind <= 7 ? "shop.5." + std::to_string(kind) + ".name" : "draw.prize." + std::to_string(kind));
}

}  // namespace

Clip& ShopScreen::drawBoard() {
  return clip_->child("mc_clothdrawclip");
}

Clip& ShopScreen::drawCard(int card) {
  return drawBoard().child("mc_clothselectclip" + std::to_string(card));
}

void ShopScreen::wireDraw() {
  Clip& board = drawBoard();
  for (int k = 1; k <= cardCount; ++k) {
    Clip& card = drawCard(k);
    card.onPress([this, k](stage::PointerEvent&) { mcClothSelectclipProc(k); });
    // The drawn card turns until a reply of its prize is counted, and then shows the end.
    card.setFrameScript(cardWaitFrame, [this, &card] {
      if (clothDrawingNum < 1) {
        card.gotoAndPlay("go");
        return;
      }
      game.dataDrawNum = 0;
      clothDrawEndProc(clothDrawSelectCardNum);
    });
  }
  board.child("btn_clothchangeearn").onPress([this](stage::PointerEvent&) { btnClothearn(); });
  game.clothDrawDataEndProc = shop::clothDrawDataEndProc;
  game.clothDrawRefusedProc = [this](game::mainclip&) { clothDrawRefused(); };

  game::Fields& f = *game.fields;
  for (auto [name, v] : {std::pair{"clothDrawEarnNum", &clothDrawEarnNum},
                         {"isClothDrawNum", &isClothDrawNum},
                         {"clothDrawSelectCardNum", &clothDrawSelectCardNum},
                         {"clothDrawOknum", &clothDrawOknum},
                         {"clothDrawItemEarnNum", &clothDrawItemEarnNum},
                         {"clothDrawingNum", &clothDrawingNum},
                         {"drawClothAddChildNum", &drawClothAddChildNum}})
    f.bind(std::string("menuMC5.") + name, *v);
  f.bind("menuMC5.clothDrawPrice", clothDrawPrice);
  f.bind("menuMC5.earnNum", earnNum);
  for (int k = 1; k <= cardCount; ++k) {
    f.bind("menuMC5.clothDrawNum" + std::to_string(k), clothDrawNum[static_cast<std::size_t>(k)]);
    f.bind("menuMC5.clothDrawAddChildNum" + std::to_string(k),
           clothDrawAddChildNum[static_cast<std::size_t>(k)]);
  }
  BOUTIQUE_BIND_FIELDS(f, game, dataDrawNum, storyEventDiscountTypNum16, storyEventDiscountTypNum16_1,
                       storyEventRewardNum, storyEventClothDrawCount, storyEventGetClothCount,
                       storyEventGetClothFailCount);
}

void ShopScreen::clothDrawLanguageSet() {
  Clip& board = drawBoard();
  game::languageFrame(game, board.child("mc_textclip1"));
  game::languageFrame(game, board.child("mc_textclip2"));
  Clip& button = board.child("btn_clothchangeearn");
  game::languageFrame(game, button.child("mc_textclip"));
  if (Clip* free = button.find("mc_free")) game::languageFrame(game, free->child("mc_textclip"));
}

// Showing the tab: a board is dealt when none stands; a standing one stays as it was.
void ShopScreen::clothDrawInfoSet() {
  Clip& board = drawBoard();
  board.setVisible(true);
  clothDrawLanguageSet();
  if (clothDrawEarnNum == 0) clothDrawDeal();
  isClothDrawNum = 0;
}

// Leaving the tab or the shop only puts the board out of sight: it stands until the next showing.
void ShopScreen::clothDrawOutSet() {
  drawBoard().setVisible(false);
}

void ShopScreen::clothDrawDeal() {
  Clip& board = drawBoard();
  // A draw whose end was never seen waits no longer.
  game.dataDrawNum = 0;
  board.child("txt_earn").setText("");
  board.child("txt_earn2").setText("");
  board.child("mc_item").setVisible(false);
  Clip& button = board.child("btn_clothchangeearn");
  button.setVisible(true);
  button.gotoAndStop(1);
  button.child("mc_btneffect").gotoAndStop(1);
  clothDrawLanguageSet();
  board.child("mc_sucoopsclip").gotoAndStop(1);
  const bool freeLeft = game.isClothDrawClothChangeNum > 0;
  button.child("mc_free").setVisible(freeLeft);
  button.child("mc_gold").setVisible(!freeLeft);
  button.at("mc_free.txt_num").setText(std::to_string(game.isClothDrawClothChangeNum));
  button.at("mc_gold.txt_price")
      .setText(std::to_string(static_cast<int>(data::clothDrawClothChangePriceNum)));
  clothDrawPrice = clothDrawBoardPrice(game);
  if (drawClothAddChildNum == 1) {
    widgets::removeItemClip(board.child("mc_cloth"));
    drawClothAddChildNum = 0;
  }
  const auto dealt = shop::clothDrawDeal(game.clothHoldInfoArray4, [this] { return game.device.random01(); });
  if (!dealt) {
    button.setVisible(false);
    board.child("txt_name").setText(words(game, "draw.allowned"));
    for (int k = 1; k <= cardCount; ++k) drawCard(k).setVisible(false);
    return;
  }
  if (!dealt->changeable) button.setVisible(false);
  for (int k = 1; k <= cardCount; ++k) clothDrawNum[static_cast<std::size_t>(k)] = dealt->cards[k - 1];
  clothDrawEarnNum = dealt->target;
  board.child("txt_name").setText(words(game, data::itemNameKey(4, clothDrawEarnNum)));
  clothDrawAddClip(clothDrawEarnNum);
  for (int k = 1; k <= cardCount; ++k) clothDrawCardSet(k);
}

// A card of a fresh board: face down, without a face, with its price, its back shimmering.
void ShopScreen::clothDrawCardSet(int card) {
  Clip& c = drawCard(card);
  auto& placed = clothDrawAddChildNum[static_cast<std::size_t>(card)];
  if (placed == 1) {
    widgets::removeItemClip(c.child("mc_cloth"));
    placed = 0;
  }
  c.setVisible(true);
  c.gotoAndStop(1);
  c.child("mc_icon").setVisible(true);
  c.child("txt_price").setText(std::to_string(static_cast<int>(clothDrawPrice)));
  c.child("mc_card").gotoAndPlay(2);
}

void ShopScreen::mcClothSelectclipProc(int card) {
  game::focus0(game);
  if (card < 1 || card > cardCount) return;
  // The draw of the two-for-one offer is the free one: it needs no brooches.
  const bool twoForOne = clothDrawTwoForOne(game);
  if (!twoForOne && game.qmBroochNum < clothDrawPrice) {
    game::messageMCOpen(game, "broochshortage");
    return;
  }
  Clip& c = drawCard(card);
  if (c.currentFrame() != 1 || isClothDrawNum == 1 || clothDrawEarnNum == 0) return;
  clothDrawingNum = 0;
  for (int k = 1; k <= cardCount; ++k) drawCard(k).child("mc_card").gotoAndStop(1);
  c.gotoAndPlay("go");
  c.child("mc_icon").setVisible(false);
  c.child("txt_price").setText("");
  if (drawsCounted(game) == 1) {
    if (game.storyEventTyp2Proc) game.storyEventTyp2Proc(game, 58);
  }
  if (twoForOne) {
    // The offer's first draw costs nothing and ends the offer, so the next one, paid as usual, is the
    // second of two for the price of one; the pay rule closes the free turn.
    game.storyEventDiscountTypNum16 = 0;
    game.storyEventDiscountTypNum16_1 = 1;
    clothDrawCheckProc(card);
  } else {
    if (game.storyEventDiscountTypNum16 == 1) game.storyEventDiscountTypNum16 = 0;
    clothDrawCheckProc(card);
  }
  game::gameEffectSound(game, 45);
}

void ShopScreen::clothDrawCheckProc(int card) {
  if (isClothDrawNum != 0 || card < 1 || card > cardCount) return;
  clothDrawSelectCardNum = card;
  const int costume = clothDrawNum[static_cast<std::size_t>(card)];
  if (drawsCounted(game) < drawCounterCeiling) rules::researchProgressPlusProc(game, 15, 1);
  isClothDrawNum = 1;
  if (costume == clothDrawEarnNum) {
    clothDrawOknum = 1;
    clothDrawPlusProc(game, clothDrawEarnNum, clothDrawPrice);
  } else {
    clothDrawOknum = 0;
    const int kind = std::min(static_cast<int>(game.device.random01() * 10), 9) + 1;
    const auto prize = clothDrawPrize(kind);
    clothDrawItemEarnNum = prize ? prize->kind : 0;
    earnNum = prize ? prize->amount : 0;
    clothDrawItemPlusProc(game, clothDrawItemEarnNum, clothDrawPrice, earnNum);
  }
  clothDrawEarnNum = 0;  // the next showing of the tab deals afresh
  ++game.storyEventClothDrawCount;
  if (game.storyEventClothDrawCount == 10 && game.storyEventTyp3Proc) game.storyEventTyp3Proc(game, 71);
  if (game.storyEventTyp3Proc) game.storyEventTyp3Proc(game, 72);
}

// The server holds neither the prize nor the price, which has come back already: a costume won is not the
// player's, nothing waits for the prize any more, and over the board the notice of the refusal stands
// while a new board is dealt under it.
void ShopScreen::clothDrawRefused() {
  if (clothDrawOknum == 1) {
    const int won = clothDrawNum[static_cast<std::size_t>(clothDrawSelectCardNum)];
    auto& held = game.clothHoldInfoArray4;
    if (won >= 1 && static_cast<std::size_t>(won) <= held.size()) held[static_cast<std::size_t>(won - 1)] = 0;
  }
  if (game.dataIsClothHoldTypNum == 4) game.dataIsClothHoldTypNum = 0;
  if (game.shopItemSaveTypNum == 2) game.shopItemSaveTypNum = 0;
  game.dataDrawNum = 0;
  clothDrawEarnNum = 0;
  if (game.gameMenuNum != 5 || shopMenuNum != drawTab) return;
  clothDrawInfoSet();
  // The purchase's wait opens straight on its notice.
  game::messageMCOpen(game, "shopitembuy");
  game.isMessageFrame = "shopitembuying";
  if (game.waitDialogFailProc) game.waitDialogFailProc(game);
}

void ShopScreen::clothDrawEndProc(int card) {
  if (card < 1 || card > cardCount) return;
  Clip& board = drawBoard();
  if (clothDrawOknum == 1) {
    auto& placed = clothDrawAddChildNum[static_cast<std::size_t>(card)];
    if (placed == 1) {
      widgets::removeItemClip(drawCard(card).child("mc_cloth"));
      placed = 0;
    }
    drawCard(card).gotoAndPlay("open");
    cardClothDrawAddClip(clothDrawNum[static_cast<std::size_t>(card)], card);
    clothDrawResultShow(2, "success", "mc_sucess", 46);
    return;
  }
  for (int k = 1; k <= cardCount; ++k) {
    auto& placed = clothDrawAddChildNum[static_cast<std::size_t>(k)];
    if (placed == 1) {
      widgets::removeItemClip(drawCard(k).child("mc_cloth"));
      placed = 0;
    }
  }
  for (int k = 1; k <= cardCount; ++k) {
    Clip& c = drawCard(k);
    c.gotoAndPlay("gogo");
    cardClothDrawAddClip(clothDrawNum[static_cast<std::size_t>(k)], k);
    c.child("mc_icon").setVisible(false);
    c.child("txt_price").setText("");
  }
  Clip& item = board.child("mc_item");
  item.setVisible(true);
  item.gotoAndStop("dp_" + std::to_string(clothDrawItemEarnNum));
  board.child("txt_earn2").setText("+" + std::to_string(earnNum));
  board.child("txt_earn").setText(prizeName(game, clothDrawItemEarnNum));
  clothDrawResultShow(3, "oops", "mc_oops", 47);
}

// The end's button (2 after a win, 3 after a miss), calling for the next board, and the banner.
void ShopScreen::clothDrawResultShow(int face, const std::string& banner, const std::string& motion,
                                     int sound) {
  Clip& board = drawBoard();
  Clip& button = board.child("btn_clothchangeearn");
  button.setVisible(true);
  button.gotoAndStop(face);
  game::languageFrame(game, button.child("mc_textclip"));
  button.child("mc_btneffect").gotoAndPlay(2);
  Clip& result = board.child("mc_sucoopsclip");
  result.gotoAndStop(banner);
  result.child(motion).gotoAndPlay(2);
  game::gameEffectSound(game, sound);
}

void ShopScreen::btnClothearn() {
  game::focus0(game);
  Clip& button = drawBoard().child("btn_clothchangeearn");
  const int face = button.currentFrame();
  // While a drawn card still turns, its end is on the way: a change now would deal over it.
  if (face == 1 && isClothDrawNum == 1) return;
  button.child("mc_btneffect").gotoAndStop(1);
  button.setVisible(false);
  if (face == 1) {
    btnClothearnProc(1);
    game::gameEffectSound(game, 42);
    return;
  }
  clothDrawInfoSet();
  game::gameEffectSound(game, face == 2 ? 43 : 44);
}

// Mode 1 changes the target; there is no other mode.
void ShopScreen::btnClothearnProc(int mode) {
  game::focus0(game);
  Clip& button = drawBoard().child("btn_clothchangeearn");
  button.child("mc_btneffect").gotoAndStop(1);
  button.setVisible(false);
  if (mode == 1) clothDrawClothChangeProc();
}

void ShopScreen::clothDrawClothChangeProc() {
  if (game.isClothDrawClothChangeNum > 0) {
    game::saveQuillaModeClothChangeNum(game, game.isClothDrawClothChangeNum - 1);
    clothDrawEarnNum = 0;
    clothDrawInfoSet();
    return;
  }
  if (game.qmGoldNum >= data::clothDrawClothChangePriceNum) {
    rules::goldMinusProc(game, data::clothDrawClothChangePriceNum);
    clothDrawEarnNum = 0;
    clothDrawInfoSet();
    pointSet();
    return;
  }
  // Refused: the board stands, and the button stays for a change once gold is bought.
  drawBoard().child("btn_clothchangeearn").setVisible(true);
  game::messageMCOpen(game, "goldshortage");
}

}  // namespace shop
