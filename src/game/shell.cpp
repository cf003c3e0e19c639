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

void menuMCOpen(mainclip& game, int n) {
  Screen* s = n >= 0 && n < static_cast<int>(game.menuMC.size()) ? game.menuMC[n] : nullptr;
  if (!s) throw stage::StageError("menuMC" + std::to_string(n) + " is not built");
  game.mc_menuloadclip->addChild(s->clipPtr());
  s->open(game);
}

void menuMCClose(mainclip& game, int n) {
  if (n <= 0) return;
  game.gameMenuNum = 0;
  if (n < static_cast<int>(game.menuMC.size()) && game.menuMC[n]) game.menuMC[n]->clip().removeFromParent();
}

void messageMCOpen(mainclip& game, const std::string& name) {
  stage::Clip& host = game.messageMC->clip();
  game.mc_messageloadclip->addChild(host.ptr());
  game.isMessageFrame = name;
  host.gotoAndStop("ready" + name);
  game.isMessageNum = 1;
}

void messageMCClose(mainclip& game) {
  stage::Clip& host = game.messageMC->clip();
  host.gotoAndStop(1);
  host.removeFromParent();
  game.isMessageNum = 0;
  game.isMessageFrame.clear();
}

void gameendMCOpen(mainclip& game) {
  stage::Clip& c = game.gameendMC->clip();
  game.mc_gameendloadclip->addChild(c.ptr());
  c.gotoAndStop(2);
  game.isEndPopupNum = 1;
}

void gameendMCClose(mainclip& game) {
  stage::Clip& c = game.gameendMC->clip();
  c.gotoAndStop(1);
  c.removeFromParent();
  game.isEndPopupNum = 0;
}

void focus0(mainclip& game) {
  game.stage.focus(nullptr);
}

std::string arrayToStringProc(const std::vector<std::string>& list) {
  std::string out;
  for (std::size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + list[i];
  return out;
}

std::string trim(std::string_view text) {
  auto strip = [](unsigned char ch) { return std::isspace(ch) || ch == '|'; };
  std::string out;
  std::size_t pos = 0;
  for (;;) {
    const auto nl = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    std::size_t a = 0, b = line.size();
    while (a < b && strip(line[a])) ++a;
    while (b > a && strip(line[b - 1])) --b;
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
