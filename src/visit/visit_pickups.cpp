// The pick-ups of a visit: up to three bubbles at the visited racks, each granting its reward at a tap
// before the server hears of it; the server's acceptance counts it, sends the visit log from the third on
// and now and then finds a magazine item. A refused pick-up keeps what it granted.
#include <cmath>
#include <string>

#include "data/cloth.h"
#include "data/limits.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/shell.h"
#include "game/sound.h"
#include "platform/device.h"
#include "record/record.h"
#include "rules/magazine.h"
#include "rules/wallet.h"
#include "server/rack_save.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "visit/visit_calls.h"
#include "visit/visit_pickup_rules.h"
#include "visit/visit_screen.h"
#include "widgets/item_picture.h"

namespace visit {

namespace {

// The racks the three bubbles stand at.
constexpr const char* bubbleRacks[] = {"mc_clothrack1", "mc_sundryrack1", "mc_clothrack2"};

Draw visitDraw(game::mainclip& game) {
  return [&game](int n) { return static_cast<int>(std::floor(game.device.random01() * n)); };
}

std::string language(const game::mainclip& game) {
  return game.gameLanguage == "en" ? "en" : "ko";
}

void guide(game::mainclip& game, stage::Clip& screen, const std::string& key) {
  screen.child("txt_guide").setText(key.empty() ? "" : game.stage.words().get(key, language(game)));
}

void questCount(game::mainclip& game, int kind, std::int64_t amount) {
  if (game.questTypNum == kind && game.questProgressNumPlus) game.questProgressNumPlus(game, kind, amount);
}

}  // namespace

stage::Clip& VisitScreen::receiveClip(int n) {
  return store().child("mc_receiveclip" + std::to_string(n));
}

void VisitScreen::pickupsArm() {
  if (pickupsArmed_) return;
  pickupsArmed_ = true;
  for (int n = 1; n <= receiveClipMaxNum; ++n) {
    stage::Clip& bubble = receiveClip(n);
    bubble.onPress([this, n](stage::PointerEvent&) { mcReceiveclip(n); });
    // A taken bubble rises, stops on its last frame and is gone.
    stage::Clip* b = &bubble;
    stage::Clip& gain = bubble.child("mc_textbubble");
    gain.setFrameScript(gain.totalFrames(), [b] { b->setVisible(false); });
  }
  // The magazine find leaves the view once it has shown itself, until the next find places it again.
  stage::Clip& find = store().child("mc_fashionmagazineitemreceiveclip");
  stage::Clip* f = &find;
  find.setFrameScript(13, [f] { f->setPos(0, -200); });
  game::Fields& fields = *game.fields;
  fields.bind("menuMC11.receiveCountNum", receiveCountNum);
  fields.bind("menuMC11.receiveNum", receiveNum);
  for (int n = 1; n <= receiveClipMaxNum; ++n) {
    const std::string k = std::to_string(n);
    Receive& r = receive[static_cast<std::size_t>(n)];
    fields.bind("menuMC11.receiveItemTyp" + k, r.typ);
    fields.bind("menuMC11.receiveItemNum" + k, r.num);
    fields.bind("menuMC11.receiveItemClothTyp" + k, r.clothTyp);
    fields.bind("menuMC11.receiveItemClothNo" + k, r.clothNo);
    fields.bind("menuMC11.receiveItemPrice" + k, r.price);
  }
}

void VisitScreen::gotoStoreReceiveItemSet() {
  pickupsArm();
  for (int n = 1; n <= receiveClipMaxNum; ++n) receiveClip(n).setVisible(false);
  // Nothing to pick up in one's own boutique, nor once the day's pick-ups are used up.
  if (game.gotoStoreUserName == game.qmGameIdInfoString) return;
  std::array<bool, 3> shown{};
  for (std::size_t k = 0; k < 3; ++k) shown[k] = store().child(bubbleRacks[k]).visible();
  for (int n : receiveBubbles(game.gotoStoreReceiveCount, shown)) gotoStoreReceiveItemView(n);
}

void VisitScreen::gotoStoreReceiveItemView(int n) {
  Receive& r = receive[static_cast<std::size_t>(n)];
  r = {};
  r.typ = receiveKindOf(visitDraw(game)(100) + 1);
  stage::Clip& bubble = receiveClip(n);
  bubble.setVisible(true);
  bubble.at("mc_textbubble.txt_num").setText("");
  bubble.child("mc_textbubble").gotoAndStop(1);
  bubble.child("mc_receiveitemclip").gotoAndStop(r.typ);
  if (r.typ == ReceiveCloth) gotoStoreReceiveClothView(n);
}

void VisitScreen::gotoStoreReceiveClothView(int n) {
  Receive& r = receive[static_cast<std::size_t>(n)];
  const ReceiveClothPick pick = receiveClothPick(visitDraw(game));
  r.clothTyp = pick.typ;
  r.clothNo = pick.no;
  r.division = pick.sundry ? "g" : "c";
  r.price = pick.price;
  widgets::showItemFrame(receiveClip(n).at("mc_receiveitemclip.mc_item"), pick.typ, pick.no);
}

void VisitScreen::mcReceiveclip(int n) {
  mcReceiveclipProc(n);
}

void VisitScreen::mcReceiveclipProc(int n) {
  game::focus0(game);
  stage::Clip& bubble = receiveClip(n);
  stage::Clip& gain = bubble.child("mc_textbubble");
  if (!bubble.visible() || gain.currentFrame() != 1 || loading()) return;
  clip_->child("mc_textdataload").setVisible(true);
  guide(game, *clip_, "");
  receiveNum = n;
  Receive& r = receive[static_cast<std::size_t>(n)];
  stage::Clip& num = gain.child("txt_num");
  switch (r.typ) {
    case ReceiveCloth:
      gotoStoreReceiveClothProc(n);
      break;
    case ReceiveGold:
      r.num = receiveAmount(r.typ, visitDraw(game));
      rules::goldPlusProc(game, r.num);
      num.setText("+" + std::to_string(r.num));
      questCount(game, 14, r.num);
      break;
    case ReceivePassion:
      r.num = receiveAmount(r.typ, visitDraw(game));
      rules::passionPlusProc(game, r.num);
      num.setText("+" + std::to_string(r.num));
      break;
    case ReceiveLuck:
      r.num = receiveAmount(r.typ, visitDraw(game));
      rules::luckPlusProc(game, r.num);
      num.setText("+" + std::to_string(r.num));
      break;
    default:
      break;
  }
  gain.gotoAndPlay(2);
  gain.child("mc_effect").gotoAndPlay(2);
  zgQuillaModeGotoItemReceiveProcSave(game, n);
}

void VisitScreen::gotoStoreReceiveClothProc(int n) {
  const Receive& r = receive[static_cast<std::size_t>(n)];
  const ReceiveRack rack = receiveRackOf(game, r.division == "g");
  if (rack.codesKey.empty()) return guide(game, *clip_, rack.fullKey);
  receiveClip(n).at("mc_textbubble.txt_num").setText("+1");
  const server::StoredRack stored = server::storedRack(game, rack.codesKey);
  stored.codes.push_back(data::clothCode(r.clothTyp, r.clothNo));
  stored.prices.push_back(std::to_string(r.price));
  // Only a cloth that found room counts for the quest of picked clothes.
  questCount(game, 13, 1);
  if (rack.warehouse) return warehouseRackInfoSave();
  const std::string joinedCodes = record::joinList(stored.codes),
                    joinedPrices = record::joinList(stored.prices);
  if (rack.codesKey == "atelierSundryRackInfoArray1") {
    tempAtelierSundryRackString1 = joinedCodes;
    tempAtelierSundryRackPriceString1 = joinedPrices;
  } else {
    // The other cloth rack goes as "", which the server keeps as it is.
    tempAtelierClothRackString1 = tempAtelierClothRackPriceString1 = "";
    tempAtelierClothRackString2 = tempAtelierClothRackPriceString2 = "";
    const bool first = rack.codesKey == "atelierClothRackInfoArray1";
    (first ? tempAtelierClothRackString1 : tempAtelierClothRackString2) = joinedCodes;
    (first ? tempAtelierClothRackPriceString1 : tempAtelierClothRackPriceString2) = joinedPrices;
  }
  if (!game.link) return;
  server::zgQuillaModeAtelierRackSave(game,
                                      {{"atelierClothRackInfoArray1", tempAtelierClothRackString1},
                                       {"atelierClothRackPriceArray1", tempAtelierClothRackPriceString1},
                                       {"atelierClothRackInfoArray2", tempAtelierClothRackString2},
                                       {"atelierClothRackPriceArray2", tempAtelierClothRackPriceString2},
                                       {"atelierSundryRackInfoArray1", tempAtelierSundryRackString1},
                                       {"atelierSundryRackPriceArray1", tempAtelierSundryRackPriceString1}});
}

void VisitScreen::warehouseRackInfoSave() {
  if (game.link) server::warehouseRackInfoSave(game);
}

void VisitScreen::mcReceiveclipProcOk(int n) {
  game::gameEffectSound(game, 58);
  ++receiveCountNum;
  if (receiveCountNum >= data::currentGotoStoreReceiveItemMaxNum) zgQuillaModegotoShopLogSave(game);
  const auto& page3 = game.fashionMagazineItemInfoArray3;
  const bool held = page3.size() > 3 && page3[3] != 0;
  if (!held && visitDraw(game)(300) == 0) {
    stage::Clip& bubble = receiveClip(n >= 1 && n <= receiveClipMaxNum ? n : 1);
    stage::Clip& find = store().child("mc_fashionmagazineitemreceiveclip");
    find.setPos(bubble.x() + 22, bubble.y() - 50);
    find.gotoAndPlay("item1");
    rules::fashionMagazineItemReceiveProc(game, 3, 4);
    game::gameEffectSound(game, 59);
  }
  clip_->child("mc_textdataload").setVisible(false);
}

void VisitScreen::mcReceiveclipRefused(const std::string& message) {
  if (message == "TodayMaxOverFlow") {
    guide(game, *clip_, "visitpickups.refused.today");
  } else if (message == "TodayExist") {
    guide(game, *clip_, "visitpickups.refused.taken");
  } else if (message != "NotInputParamter") {
    // Neither taken nor refused in a way we know: the reward stays, and the player hears why nothing counted.
    guide(game, *clip_, "visitpickups.refused.unknown");
  }
  clip_->child("mc_textdataload").setVisible(false);
}

// The visit opens only outside a business day, so its staff keep the pose the set-up gave them.
void VisitScreen::mcStaffActionProc(int post, int kind, int pose) {
  if (game.isSalesStoreNum != 1 || post < 1 || post > 5) return;
  stage::Clip& ch = store().at("mc_staff" + std::to_string(post) + ".mc_char");
  const Draw draw = visitDraw(game);
  if (kind == 1) ch.gotoAndStop(draw(2) == 0 ? "f1" : "f2");
  if (kind == 2) ch.gotoAndStop("s" + std::to_string(pose == 0 ? draw(2) + 1 : pose));
  if (kind == 1 || kind == 2) ch.child("mc_char").gotoAndPlay(2);
}

}  // namespace visit
