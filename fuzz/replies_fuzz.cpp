// The game's reply handling under arbitrary replies. The game is launched once, on a rich boutique entered
// to the map against the built-in server, and every input is played on the game as the inputs before it
// left it (a launch costs far more than an input). An input is lines:
//
//   tap PATH         a finger on the control (a path as play scripts write it), then two frames
//   back             the device's back key, unless it would end the game
//   wait N           N frames
//   monkey SEED N    N random taps, drags, back keys and waits
//   play LINE        a play script's kill, launch, enter, device, other, seed, mail, clock, tap, type,
//                    until or wait line (its tap waits for the control to rest),
//                    so that the way in (a new device, a moved boutique, the title's load), the mailbox's
//                    mails and the coupons' and keyword's settings meet rewritten replies too
//
// and any other line rewrites one reply: "@ENDPOINT EDIT" the next reply of that endpoint, a bare EDIT the
// next reply of any endpoint, in the order the lines come. An EDIT is
//
//   (empty)          the server's own reply
//   !                no answer at all (status 0)
//   =TEXT            TEXT instead of the reply
//   #N TEXT          status N and TEXT
//   KEY=JSON;-KEY    the server's own reply with every KEY in it, at any depth, set to JSON (or to the text,
//                    when it is no JSON) or, with '-', taken out
//
// An input without taps or waits gets a monkey of 30 inputs, seeded by its bytes. After the input, three
// seconds pass so that its replies come, and edits left over are dropped. It stops on a crash, a
// sanitizer report, a stage error or a hang (libFuzzer's -timeout). A game left on the connection error
// (whose only button ends it) is started again, entered to the map, before the next input. With
// BOUTIQUE_FUZZ_TRACE set, it prints every reply's endpoint and each rewritten reply.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_app.h"
#include "app/play.h"
#include "game/clip_path.h"
#include "game/device_events.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "platform/device.h"
#include "platform/http.h"
#include "stage/clip.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*callback)(const std::uint8_t*, std::size_t));

namespace {

using Json = nlohmann::json;

// Sets or removes `key` wherever it stands in `j`.
void patch(Json& j, const std::string& key, const Json* value) {
  if (j.is_object()) {
    if (auto it = j.find(key); it != j.end()) {
      if (value)
        *it = *value;
      else
        j.erase(it);
    }
    for (auto& [k, v] : j.items()) patch(v, key, value);
  } else if (j.is_array()) {
    for (auto& v : j) patch(v, key, value);
  }
}

// A value set from the input goes in as its own text: the server's reply is parsed and patched with a
// stand-in, and the stand-in is then replaced by the text, so that a value of any depth is never built here.
std::string patched(const std::string& body, std::string_view edits) {
  Json j = Json::parse(body, nullptr, false);
  if (j.is_discarded()) return body;
  std::vector<std::string> texts;
  const auto standIn = [](std::size_t n) { return "\x01value " + std::to_string(n) + "\x01"; };
  while (!edits.empty()) {
    const std::size_t end = std::min(edits.find(';'), edits.size());
    std::string_view edit = edits.substr(0, end);
    edits.remove_prefix(std::min(end + 1, edits.size()));
    if (edit.starts_with("-")) {
      patch(j, std::string(edit.substr(1)), nullptr);
      continue;
    }
    const std::size_t eq = edit.find('=');
    if (eq == std::string_view::npos) continue;
    std::string text(edit.substr(eq + 1));
    // Json::accept reads without building; a text that is no JSON goes in as a JSON text.
    if (!Json::accept(text)) text = Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    const Json value = standIn(texts.size());
    texts.push_back(std::move(text));
    patch(j, std::string(edit.substr(0, eq)), &value);
  }
  // A text set from the input may be no UTF-8; it goes out with the replacement character in place of its
  // broken bytes (a reply that is broken bytes throughout is the "=TEXT" edit's).
  std::string out = j.dump(-1, ' ', false, Json::error_handler_t::replace);
  for (std::size_t n = 0; n < texts.size(); ++n) {
    const std::string quoted = Json(standIn(n)).dump();
    std::string next;
    for (std::size_t at = 0;;) {
      const std::size_t found = out.find(quoted, at);
      next.append(out, at, found == std::string::npos ? std::string::npos : found - at);
      if (found == std::string::npos) break;
      next += texts[n];
      at = found + quoted.size();
    }
    out = std::move(next);
  }
  return out;
}

platform::HttpReply rewrite(const platform::HttpReply& reply, const std::string& edit) {
  if (edit.empty()) return reply;
  if (edit == "!") return {0, "", "lost"};
  if (edit.front() == '=') return {200, edit.substr(1), ""};
  if (edit.front() == '#') {
    const std::size_t space = edit.find(' ');
    const int status = std::atoi(edit.substr(1, space).c_str());
    return {status, space == std::string::npos ? "" : edit.substr(space + 1), ""};
  }
  return {reply.status, patched(reply.body, edit), reply.error};
}

struct Edits {
  std::deque<std::string> any;
  std::map<std::string, std::deque<std::string>> byEndpoint;
  void clear() { any.clear(), byEndpoint.clear(); }
};
Edits edits;

// The game's transport, whose replies the input rewrites.
class RewritingHttp : public platform::Http {
 public:
  explicit RewritingHttp(std::unique_ptr<platform::Http> inner) : inner_(std::move(inner)) {}
  bool post(const std::string& url, const platform::Form& form,
            std::function<void(const platform::HttpReply&)> done) override {
    const std::string endpoint = url.substr(url.rfind('/') + 1);
    return inner_->post(url, form, [endpoint, done](const platform::HttpReply& reply) {
      std::deque<std::string>* queue = nullptr;
      if (auto it = edits.byEndpoint.find(endpoint); it != edits.byEndpoint.end() && !it->second.empty())
        queue = &it->second;
      else if (!edits.any.empty())
        queue = &edits.any;
      static const bool trace = std::getenv("BOUTIQUE_FUZZ_TRACE") != nullptr;
      if (!queue) {
        if (trace) std::fprintf(stderr, "< %s %d\n", endpoint.c_str(), reply.status);
        return done(reply);
      }
      const std::string edit = std::move(queue->front());
      queue->pop_front();
      const platform::HttpReply rewritten = rewrite(reply, edit);
      if (trace)
        std::fprintf(stderr, "< %s %d %s (rewritten)\n", endpoint.c_str(), rewritten.status,
                     rewritten.body.substr(0, 200).c_str());
      done(rewritten);
    });
  }
  void poll() override { inner_->poll(); }
  std::size_t inFlight() const override { return inner_->inFlight(); }
  void finish(std::chrono::milliseconds limit) override { inner_->finish(limit); }

 private:
  std::unique_ptr<platform::Http> inner_;
};

app::GameApp* theGame = nullptr;
std::function<std::string(const std::string&)> playLines;
std::function<app::GameApp*()> runningGame;

bool ended() {
  return theGame->game->device.quitRequested();
}

void step(int frames) {
  for (int i = 0; i < frames && !ended(); ++i) theGame->step();
}

bool quitter(const stage::Clip& c) {
  static const char* quitters[] = {"btn_yes", "btn_yes26", "btn_yes48"};
  for (auto* q : quitters)
    if (c.name() == q) return true;
  return false;
}

// Whether a finger at p would press a control that ends the game (one that stands over the one aimed at).
bool quitsAt(stage::Point p) {
  for (stage::Clip* c = theGame->stage.hitTop(p); c; c = c->parent())
    if (quitter(*c)) return true;
  return false;
}

void tapAt(stage::Point p) {
  if (quitsAt(p)) return;
  theGame->stage.pointerDown(p);
  theGame->stage.pointerUp(p);
  step(2);
}

void back() {
  game::mainclip& g = *theGame->game;
  if ((g.isMessageNum && g.messageMC->frameName() == "connectionerror") || g.isEndPopupNum != 0) return;
  game::_onKeyDown(g, game::Key::Back);
}

// Controls a finger could reach, except those that end the game.
void collect(stage::Clip& c, std::vector<stage::Clip*>& out) {
  if (!c.visible()) return;
  if (c.interactive() && !c.swallows() && !quitter(c)) out.push_back(&c);
  for (auto& ch : c.children()) collect(*ch, out);
}

void monkey(std::uint32_t seed, int n) {
  std::mt19937 rng(seed);
  for (int i = 0; i < n && !ended(); ++i) {
    const int roll = static_cast<int>(rng() % 10);
    if (roll == 0) {
      back();
    } else if (roll == 1) {
      step(static_cast<int>(rng() % 48));
    } else {
      std::vector<stage::Clip*> targets;
      collect(theGame->stage.root(), targets);
      if (targets.empty()) {
        step(1);
        continue;
      }
      const stage::Rect b = targets[rng() % targets.size()]->stageBounds();
      const stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
      if (roll == 2 && !quitsAt(p) && !quitsAt({p.x + 40, p.y + 20})) {
        theGame->stage.pointerDown(p);
        for (int k = 1; k <= 4; ++k) theGame->stage.pointerMove({p.x + k * 10.0, p.y + k * 5.0}), step(1);
        theGame->stage.pointerUp({p.x + 40, p.y + 20});
        step(1);
      } else {
        tapAt(p);
      }
    }
  }
}

// A stage error is a fault of the game, whatever the replies were; any other failure of a line (a wait
// that a rewritten reply keeps from ending) is not.
void checked(const std::string& failure) {
  if (failure.rfind("stage error", 0) != 0) return;
  std::fprintf(stderr, "replies fuzz: %s\n", failure.c_str());
  std::abort();
}

// Plays one of the allowed script lines, and picks up the game it leaves running.
void play(const std::string& line) {
  static const char* allowed[] = {"kill",  "launch", "enter", "device ", "other ", "seed ",
                                  "mail ", "clock ", "tap ",  "type ",   "until ", "wait "};
  bool ok = false;
  for (const char* a : allowed) ok = ok || line.starts_with(a);
  if (!ok || line.find('\n') != std::string::npos) return;
  checked(playLines(line));
  theGame = runningGame();  // none after a kill, until a launch or the next action
}

// The other actions need a game: one killed and not launched again is entered again.
bool ensureGame() {
  if (!theGame) {
    checked(playLines("kill\nenter"));
    theGame = runningGame();
  }
  return theGame != nullptr;
}

// The connection error ends the game at its only button; the next input starts on a fresh game.
void restart() {
  if (!ensureGame()) return;
  game::mainclip& g = *theGame->game;
  if (!(g.isMessageNum && g.messageMC->frameName() == "connectionerror")) return;
  play("kill");
}

int oneInput(const std::uint8_t* data, std::size_t size) {
  if (size > platform::replyMostBytes) return -1;  // a longer reply is cut by the transport
  restart();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> actions;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("tap ") || line == "back" || line.starts_with("wait ") ||
        line.starts_with("monkey ") || line.starts_with("play "))
      actions.push_back(line);
    else if (line.starts_with("@")) {
      const std::size_t space = line.find(' ');
      edits.byEndpoint[line.substr(1, space - 1)].push_back(
          space == std::string::npos ? "" : line.substr(space + 1));
    } else {
      edits.any.push_back(line);
    }
  }
  if (actions.empty())
    actions.push_back("monkey " + std::to_string(std::hash<std::string>{}(text)&0xffffff) + " 30");
  for (const std::string& a : actions) {
    if (!a.starts_with("play ") && !ensureGame()) break;
    if (theGame && ended()) break;
    if (a.starts_with("tap ")) {
      if (stage::Clip* c = game::clipAt(*theGame->game, a.substr(4)); c && c->visible()) {
        const stage::Rect b = c->stageBounds();
        tapAt({b.x + b.w / 2, b.y + b.h / 2});
      }
    } else if (a.starts_with("play ")) {
      play(a.substr(5));
    } else if (a == "back") {
      back();
      step(2);
    } else if (a.starts_with("wait ")) {
      step(std::clamp(std::atoi(a.c_str() + 5), 0, 24 * 60));
    } else {
      unsigned seed = 0;
      int n = 0;
      std::sscanf(a.c_str() + 7, "%u %d", &seed, &n);
      monkey(seed, std::clamp(n, 0, 200));
    }
  }
  if (!ensureGame()) std::abort();
  step(72);
  edits.clear();
  checked(playLines("wait 1f"));  // any stage error of the input's frames
  if (ended()) {
    // Only a quitter ends the game, and the monkey never taps one: an input that got there is a fault.
    std::fprintf(stderr, "replies fuzz: the game ended\n");
    std::abort();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (::chdir(BOUTIQUE_SOURCE_DIR) != 0) return 2;
  app::PlayOptions options;
  options.wrapHttp = [](std::unique_ptr<platform::Http> inner) -> std::unique_ptr<platform::Http> {
    return std::make_unique<RewritingHttp>(std::move(inner));
  };
  options.atEndPlay = [&](const std::function<std::string(const std::string&)>& lines,
                          const std::function<app::GameApp*()>& game) {
    playLines = lines;
    runningGame = game;
    theGame = game();
    std::exit(LLVMFuzzerRunDriver(&argc, &argv, oneInput));
  };
  // Coupons, the keyword and the event are on, and the mailbox holds mails of several kinds.
  const char* setup =
      "player qmGoldNum=5000000 qmBroochNum=50000 qmPassionNum=5000 qmLuckNum=5000 qGameLevelNum=20\n"
      "settings fuzz/server-settings.json\n"
      "mail 1 4 300 Hello\nmail 1 2 5 Passion\nmail 2 1 3 Carrots\nmail 100 1 1 Overseas\n"
      "enter\n";
  if (!app::runPlayScript("setup", setup, options, std::cerr)) return 2;
  return 0;
}
