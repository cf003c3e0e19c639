#include "game/shell.h"

#include "game/mainclip.h"
#include "game/popup.h"
#include "game/screen.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace game {

void menuProc(mainclip& game, int n) {
  if (game.mapStoreMenuNum == 1)
    menuMCClose(game, game.gameMenuNum);
  else if (game.salesDecoStaffMenuNum == 1 || game.recordCollectionMenuNum == 1)
    menuMCClose(game, game.gameMenuNum);
  game.gameMenuNum = n;
  if (n == 1) game.mapStoreMenuNum = 1;
  menuMCOpen(game, n);
}

bool dayScene(const mainclip& game) {
  return game.mapStoreMenuNum >= 21 && game.mapStoreMenuNum <= 24;
}

void menuMCOpen(mainclip& game, int n) {
  if (n < 1 || n == 2 || n > 17) throw stage::StageError("no menu " + std::to_string(n));
  // A screen of a feature that is not built yet opens nothing.
  Screen* s = game.menuMC[n];
  if (!s) return;
  game.mc_menuloadclip->addChild(s->clipPtr());
  s->open(game);
}

void menuMCClose(mainclip& game, int n) {
  if (n <= 0) return;
  game.gameMenuNum = 0;
  if (n < static_cast<int>(game.menuMC.size()) && game.menuMC[n]) game.menuMC[n]->clip().removeFromParent();
}

namespace {

// Every overlay opens the same way: on top of its layer, at its opening frame, then its flag;
// and closes back on frame 1, detached, flag cleared.
template <class Frame>
void overlayOpen(stage::Clip& layer, stage::Clip& overlay, Frame opening, int& flag) {
  layer.addChild(overlay.ptr());
  overlay.gotoAndStop(opening);
  flag = 1;
}

void overlayClose(stage::Clip& overlay, int& flag) {
  overlay.gotoAndStop(1);
  overlay.removeFromParent();
  flag = 0;
}

// The message layer above `layer` or back below it (the layers swap places).
void messageLayerAbove(mainclip& game, stage::Clip& layer, bool above) {
  stage::Clip& message = *game.mc_messageloadclip;
  const bool now = game.root->childIndex(message) > game.root->childIndex(layer);
  if (now != above) game.root->swapChildren(message, layer);
}

// The intro waits on the server, and a dialog that opens meanwhile (the connection error, a newer
// version) must show above it; tutorials, which point at dialogs, need the story layer on top again. The
// dialogs of the server's state must be answered whatever shows, so they always come above.
void messageLayerAboveStory(mainclip& game, bool above) {
  messageLayerAbove(game, *game.mc_storyloadclip, above);
}

// The daily bonus layer and the quit dialog's lie above the dialogs; a dialog of the server's state must
// come above them too, or the connection error would wait under the bonus board or the quit question where
// no finger reaches its button.
void messageLayerAboveTopLayers(mainclip& game, bool above) {
  if (above) {
    messageLayerAbove(game, *game.mc_dailybonusloadclip, true);
    messageLayerAbove(game, *game.mc_gameendloadclip, true);
  } else {
    messageLayerAbove(game, *game.mc_gameendloadclip, false);
    messageLayerAbove(game, *game.mc_dailybonusloadclip, false);
  }
}

bool aboveEverything(std::string_view name) {
  return name == "connectionerror" || name == "versionup" || name == "servermaintenance";
}

}  // namespace

void messageMCOpen(mainclip& game, const std::string& name) {
  stage::Clip& host = game.messageMC->clip();
  host.labelFrame("ready" + name);  // an unknown name fails here, before anything changes
  // The name is recorded first: the opening motion ends on the name of that moment.
  game.isMessageFrame = name;
  overlayOpen(*game.mc_messageloadclip, host, "ready" + name, game.isMessageNum);
  if (aboveEverything(name)) {
    messageLayerAboveStory(game, true);
    messageLayerAboveTopLayers(game, true);
  }
}

void messageMCClose(mainclip& game) {
  overlayClose(game.messageMC->clip(), game.isMessageNum);
  if (aboveEverything(game.isMessageFrame)) messageLayerAboveTopLayers(game, false);
  if (aboveEverything(game.isMessageFrame) && game.isIntroMcNum == 0) messageLayerAboveStory(game, false);
  game.isMessageFrame.clear();
}

void introMCOpen(mainclip& game) {
  overlayOpen(*game.mc_storyloadclip, game.introMC->clip(), "intro", game.isIntroMcNum);
  messageLayerAboveStory(game, true);
}

void introMCRemove(mainclip& game) {
  overlayClose(game.introMC->clip(), game.isIntroMcNum);
  messageLayerAboveStory(game, false);
}

void gameendMCOpen(mainclip& game) {
  overlayOpen(*game.mc_gameendloadclip, game.gameendMC->clip(), 2, game.isEndPopupNum);
}

void gameendMCClose(mainclip& game) {
  overlayClose(game.gameendMC->clip(), game.isEndPopupNum);
}

void dailybonusMCOpen(mainclip& game) {
  overlayOpen(*game.mc_dailybonusloadclip, game.dailybonusMC->clip(), "dailybonus", game.isDailybonusNum);
}

void dailybonusMCClose(mainclip& game) {
  overlayClose(game.dailybonusMC->clip(), game.isDailybonusNum);
}

void focus0(mainclip& game) {
  game.stage.focus(nullptr);
}

std::string arrayToStringProc(const std::vector<std::string>& list) {
  std::string out;
  for (std::size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + list[i];
  return out;
}

namespace {

// The length of a blank or "|" at s[i]: ASCII white space, no-break space, ideographic space.
std::size_t blankAt(std::string_view s, std::size_t i) {
  const unsigned char ch = static_cast<unsigned char>(s[i]);
  if (ch == '|' || std::isspace(ch)) return 1;
  if (s.substr(i, 2) == "\xC2\xA0") return 2;
  if (s.substr(i, 3) == "\xE3\x80\x80") return 3;
  return 0;
}

std::size_t blankEndingAt(std::string_view s, std::size_t end) {
  for (std::size_t n = 1; n <= 3 && n <= end; ++n)
    if (blankAt(s, end - n) == n) return n;
  return 0;
}

}  // namespace

std::string trim(std::string_view text) {
  std::string out;
  std::size_t pos = 0;
  for (;;) {
    const auto nl = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    std::size_t a = 0, b = line.size();
    while (a < b && blankAt(line, a)) a += blankAt(line, a);
    while (b > a && blankEndingAt(line, b)) b -= blankEndingAt(line, b);
    out += line.substr(a, b - a);
    if (nl == std::string_view::npos) break;
    out += '\n';
    pos = nl + 1;
  }
  return out;
}

void languageFrame(mainclip& game, stage::Clip& textClip) {
  textClip.gotoAndStop(game.gameLanguage == "ko" ? 1 : 2);
}

}  // namespace game
