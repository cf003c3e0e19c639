/*
 * Turns a dotted text path into a clip: the first part names a screen or something under the root,
 * and the rest is searched from there. A step that finds nothing gives null.
 */
#include "game/clip_path.h"

#include <string>

#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/screen.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace game {

namespace {

stage::Clip* headClip(mainclip& g, std::string_view head) {
  const auto of = [](auto* screen) -> stage::Clip* { return screen ? &screen->clip() : nullptr; };
  if (head == "titleMC") return of(g.titleMC);
  if (head == "messageMC") return of(g.messageMC);
  if (head == "introMC") return of(g.introMC);
  if (head == "tutoMC") return of(g.tutoMC);
  if (head == "storyMC") return of(g.storyMC);
  if (head == "gameendMC") return of(g.gameendMC);
  if (head == "dailybonusMC") return of(g.dailybonusMC);
  // "menuMC21" gives entry 21. Entry 0, a number past the end or no number gives null without
  // trying the root.
  if (head.starts_with("menuMC")) {
    const auto n = toInt(head.substr(6));
    if (n && *n > 0 && *n < static_cast<std::int64_t>(g.menuMC.size())) return of(g.menuMC[*n]);
    return nullptr;
  }
  return g.root ? g.root->find(head) : nullptr;
}

}  // namespace

stage::Clip* clipAt(mainclip& game, std::string_view path) {
  const auto dot = path.find('.');
  // Without a dot the whole path is the head.
  stage::Clip* base = headClip(game, path.substr(0, dot));
  if (!base || dot == std::string_view::npos) return base;
  return base->findAt(path.substr(dot + 1));
}

stage::Clip* shownAt(mainclip& game, std::string_view path) {
  stage::Clip* c = clipAt(game, path);
  if (!c || !game.stage.attached(*c)) return nullptr;
  // A clip can be visible itself yet hidden by a parent, so the whole chain is checked.
  for (const stage::Clip* p = c; p; p = p->parent())
    if (!p->visible()) return nullptr;
  return c;
}

}  // namespace game
