#include "hub/coupon_dialogs.h"

#include <algorithm>
#include <optional>

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/shell.h"
#include "game/sound.h"
#include "rules/wallet.h"
#include "server/link.h"
#include "server/owed_calls.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace hub {

using game::mainclip;
using stage::Clip;

namespace {

constexpr std::string_view couponEvent = "쿠폰 이벤트";
constexpr std::string_view preRegistration = "사전등록";
constexpr std::string_view keywordReason = "키워드";
constexpr std::int64_t keywordBrooches = 50;
constexpr int couponKinds = 17;

constexpr CouponBundle everything{100, couponEvent, 100, 100, 10000, 0};

struct Refusal {
  std::string_view message;
  std::string_view key;  // "" leaves the error line empty
};

constexpr Refusal couponRefusals[] = {
    {"NotInputParameter", ""},
    {"UsedCounpon", "coupon.used"},
    {"NotFoundCoupon", "coupon.notfound"},
    {"UnableCoupon", "coupon.unable"},
    {"MaxUseDailycoupon", "coupon.trylater"},  // the server's lock-out after too many wrong codes
    {"ExistUseDailycoupon", "coupon.used"},
    {"ExistUsecoupon", "coupon.received"},
};
constexpr Refusal keywordRefusals[] = {
    {"NotInputParameter", ""},      {"Exist", "keyword.exist"},       {"NotOpen", "keyword.notopen"},
    {"NotSame", "keyword.notsame"}, {"TryLater", "keyword.trylater"},  // the server's lock-out after too many
                                                                       // wrong keywords
};

template <std::size_t N>
std::string_view refusalKey(const Refusal (&table)[N], std::string_view message, std::string_view otherwise) {
  const auto* it = std::find_if(std::begin(table), std::end(table),
                                [&](const Refusal& r) { return r.message == message; });
  return it == std::end(table) ? otherwise : it->key;
}

// The two dialogs walk the same way: an entry with its field, a wait and a done frame with the reward's
// picture. What differs is a row.
struct CodeDialog {
  const char* entry;
  const char* wait;
  const char* done;
  const char* number;  // the entry's children end with it
  const char* field;
  const char* doneNumber;
  const char* picture;  // the done frame's reward picture
  const char* emptyKey;
  void (*send)(mainclip&, const std::string&);
};

constexpr CodeDialog couponDialog{"coupon",
                                  "couponsaving",
                                  "couponreceivedone",
                                  "36",
                                  "txt_coupon36",
                                  "37",
                                  "mc_couponitemclip37",
                                  "coupon.empty",
                                  zgQuillaModeCouponCheck};
constexpr CodeDialog keywordDialog{
    "dailykeyword",      "dailykeywording", "dailykeywordreceivedone", "38", "txt_code38", "39",
    "mc_codeitemclip39", "keyword.empty",   zgQuillaModeEventCodeCheck};

std::string n(const char* stem, const char* number) {
  return std::string(stem) + number;
}

void entryEnter(const CodeDialog& d, mainclip& g, Clip& h) {
  h.child(d.field).setText("");
  h.child(n("txt_error", d.number)).setText("");
  Clip* yes = &h.child(n("btn_yes", d.number));
  yes->setVisible(true);
  game::armDialogButton(g, *yes, [&d, &g, &h, yes] {
    const std::string code = game::trim(h.child(d.field).text());
    if (code.empty()) {
      h.child(n("txt_error", d.number)).setText(g.stage.words().get(d.emptyKey, g.gameLanguage));
      return;
    }
    yes->setVisible(false);
    g.messageMC->moveTo(d.wait);
    d.send(g, code);
  });
  game::armDialogButton(g, h.child(n("btn_no", d.number)), [&g] { game::messageMCClose(g); });
  game::languageFrame(g, h.child(n("mc_textclip", d.number) + "_1"));
  game::languageFrame(g, h.child(n("mc_textclip", d.number) + "_2"));
  if (Clip* label = h.findAt(n("btn_yes", d.number) + ".mc_textclip")) game::languageFrame(g, *label);
}

void doneEnter(const CodeDialog& d, mainclip& g, Clip& h) {
  game::armDialogButton(g, h.child(n("btn_yes", d.doneNumber)), [&g] { game::messageMCClose(g); });
  game::languageFrame(g, h.child(n("mc_textclip", d.doneNumber)));
}

void addCodeDialog(game::PopupHost& host, const CodeDialog& d) {
  host.add({d.entry, [&d](mainclip& g, Clip& h) { entryEnter(d, g, h); }, game::messageMCClose});
  host.add({d.wait, {}, {}});  // waits for the server; the back key does nothing
  host.add({d.done, [&d](mainclip& g, Clip& h) { doneEnter(d, g, h); }, game::messageMCClose});
}

// The server took the code: the done frame shows the reward's picture on `frame`.
void accepted(const CodeDialog& d, mainclip& game, const std::string& frame) {
  if (!game::messageMCShows(game, d.wait)) return;
  game.messageMC->moveTo(d.done);
  game.messageMC->clip().child(d.picture).gotoAndStop(frame);
  game::gameEffectSound(game, 41);
}

// Back to the entry, emptied, with the refusal's words; the player may send again at once.
void refused(const CodeDialog& d, mainclip& game, std::string_view key) {
  if (!game::messageMCShows(game, d.wait)) return;
  game.messageMC->moveTo(d.entry);
  Clip& host = game.messageMC->clip();
  host.child(n("txt_error", d.number))
      .setText(key.empty() ? "" : game.stage.words().get(key, game.gameLanguage));
  host.child(n("btn_yes", d.number)).setVisible(true);
}

std::string messageOf(const server::Json& reply) {
  auto it = reply.find("message");
  return it != reply.end() && it->is_string() ? it->get<std::string>() : "";
}

void grant(mainclip& game, const CouponBundle& b) {
  if (b.brooch > 0) rules::broochPlusProc(game, b.brooch, b.reason);
  if (b.passion > 0) rules::passionPlusProc(game, b.passion);
  if (b.luck > 0) rules::luckPlusProc(game, b.luck);
  if (b.gold > 0) rules::goldPlusProc(game, b.gold);
  if (b.shopPoint > 0) rules::shopPointPlusProc(game, b.shopPoint);
}

// A coupon's gifts by its kind; the reward picture's frame, "typ0" for a kind the game does not know.
std::string couponGranted(mainclip& game, const server::Json& reply) {
  const std::optional<std::int64_t> kind = server::replyNumber(reply, "cType");
  if (!kind || *kind < 1 || *kind > couponKinds) return "typ0";
  grant(game, couponBundle(static_cast<int>(*kind)));
  return "typ" + std::to_string(*kind);
}

// The keyword's reward is always the same.
std::string keywordGranted(mainclip& game, const server::Json&) {
  rules::broochPlusProc(game, keywordBrooches, keywordReason);
  return "typ1";
}

// What a check's answer does: "ok" grants and shows the reward; "error" returns to the entry with the
// words of its message; a result the game does not know is a refusal it cannot name.
struct CheckAnswer {
  const CodeDialog& dialog;
  std::string_view (*refusalKey)(std::string_view message);
  std::string_view generalKey;
  std::string (*granted)(mainclip&, const server::Json&);
};

constexpr CheckAnswer couponAnswer{couponDialog, couponRefusalKey, "coupon.error", couponGranted};
constexpr CheckAnswer keywordAnswer{keywordDialog, keywordRefusalKey, "keyword.error", keywordGranted};

void answered(const CheckAnswer& a, mainclip& game, const server::Json& reply) {
  const std::string result = server::resultOf(reply);
  if (result == "ok")
    accepted(a.dialog, game, a.granted(game, reply));
  else
    refused(a.dialog, game, result == "error" ? a.refusalKey(messageOf(reply)) : a.generalKey);
}

const server::CallKind couponCheck{
    .endpoint = "func_No45",
    .fields = {"cp", "lg"},
    .reply = [](server::Link& link, const server::Json& reply,
                const server::Request&) { answered(couponAnswer, link.game(), reply); },
    .unusable = [](server::Link& link,
                   const server::Request&) { refused(couponDialog, link.game(), couponAnswer.generalKey); },
};

const server::CallKind keywordCheck{
    .endpoint = "func_No47",
    .fields = {"kw"},
    .reply = [](server::Link& link, const server::Json& reply,
                const server::Request&) { answered(keywordAnswer, link.game(), reply); },
    .unusable = [](server::Link& link,
                   const server::Request&) { refused(keywordDialog, link.game(), keywordAnswer.generalKey); },
};

}  // namespace

CouponBundle couponBundle(int kind) {
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
      return everything;
    case 6:
      return {100, preRegistration, 100, 100, 0, 0};
    case 7:
      return {0, {}, 100, 100, 0, 0};
    case 8:
      return {0, {}, 50, 0, 0, 0};
    case 9:
      return {0, {}, 0, 0, 10000, 0};
    case 10:
      return {200, preRegistration, 400, 400, 10000, 0};
    case 11:
      return {0, {}, 0, 0, 0, 100};
    case 12:
      return {0, {}, 0, 50, 0, 0};
    default:
      return {};
  }
}

std::string_view couponRefusalKey(std::string_view message) {
  return refusalKey(couponRefusals, message, "coupon.error");
}

std::string_view keywordRefusalKey(std::string_view message) {
  return refusalKey(keywordRefusals, message, "keyword.error");
}

void zgQuillaModeCouponCheck(mainclip& game, const std::string& code) {
  game.link->send(couponCheck, {code, "Coupon Use"});
}

void zgQuillaModeEventCodeCheck(mainclip& game, const std::string& keyword) {
  game.link->send(keywordCheck, {keyword});
}

void addCouponDialogs(mainclip& game) {
  addCodeDialog(*game.messageMC, couponDialog);
  addCodeDialog(*game.messageMC, keywordDialog);
  // A code whose answer never came goes again at a later round; the server's first "ok" gives then, with
  // no dialog.
  server::owedTakeGives(couponCheck.endpoint,
                        [](mainclip& g, const server::Json& r) { couponGranted(g, r); });
  server::owedTakeGives(keywordCheck.endpoint,
                        [](mainclip& g, const server::Json& r) { keywordGranted(g, r); });
}

}  // namespace hub
