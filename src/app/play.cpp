#include "app/play.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "app/dead_end.h"
#include "app/game_app.h"
#include "app/in_process_http.h"
#include "app/net_control.h"
#include "atelier/atelier.h"
#include "atelier/production.h"
#include "backend/mailbox.h"
#include "backend/player_record.h"
#include "backend/server.h"
#include "backend/settings.h"
#include "backend/visits.h"
#include "data/cloth.h"
#include "day/day_clock.h"
#include "day/day_scenes.h"
#include "game/clip_path.h"
#include "game/device_events.h"
#include "game/fields.h"
#include "game/mainclip.h"
#include "game/popup.h"
#include "game/screen.h"
#include "game/shell.h"
#include "hub/map.h"
#include "orders/cloth_orders.h"
#include "orders/order_bubble.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/renderer.h"
#include "platform/signin.h"
#include "platform/store.h"
#include "record/currencies.h"
#include "record/record.h"
#include "record/totals.h"
#include "server/daily_bonus_save.h"
#include "sidegames/mystery_screen.h"
#include "sidegames/workshop_screen.h"
#include "stage/clip.h"
#include "widgets/day_scene.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The failure sweep's signal: the script has brought the game to its first post to the swept endpoint.
struct SweepReached {};

struct Failure {
  std::string message;
};

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string w;
    if (line[i] == '"') {
      ++i;
      while (i < line.size() && line[i] != '"') w += line[i++];
      ++i;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
    }
    out.push_back(w);
  }
  return out;
}

int framesOf(const std::string& t) {
  if (t.size() > 1 && t.back() == 's')
    return static_cast<int>(std::stod(t.substr(0, t.size() - 1)) * stage::kFps);
  if (t.size() > 1 && t.back() == 'f') return std::stoi(t.substr(0, t.size() - 1));
  throw Failure{"a time is like 3s or 10f, not \"" + t + "\""};
}

// The faults of `net` and of the sweep, by name.
const std::map<std::string, NetMode>& netModes() {
  static const std::map<std::string, NetMode> modes = {
      {"normal", NetMode::Normal},   {"hold", NetMode::Hold},     {"drop", NetMode::Drop},
      {"lose", NetMode::Lose},       {"refuse", NetMode::Refuse}, {"garble", NetMode::Garble},
      {"loseone", NetMode::LoseOne}, {"huge", NetMode::Huge},     {"deep", NetMode::Deep},
      {"slow", NetMode::Slow},       {"fail", NetMode::Fail},     {"notmember", NetMode::NotMember}};
  return modes;
}

class Player {
 public:
  Player(const PlayOptions& o, std::ostream& out)
      : signInId_(o.signIn), accountId_(o.signIn), options_(o), out_(out) {
    dir_ = fs::temp_directory_path() /
           ("boutique-play-" + std::to_string(::getpid()) + "-" + std::to_string(++runs_));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (options_.server.empty()) {
      backend::Options so;
      so.database = dir_ / "server.db";
      so.clock = [this] { return serverClock(); };
      // The calls' rates run on the game's time, however fast the frames are stepped.
      so.elapsed = [this] { return static_cast<double>(frames()) / stage::kFps; };
      // The operator's settings file, empty until a script's `settings` fills it.
      so.settings = dir_ / "server-settings.json";
      std::ofstream(*so.settings) << "{}\n";
      server_ = std::make_unique<backend::Server>(std::move(so));
    }
  }
  // The device's store: a new one in each script, or the one file that options name, kept between runs.
  fs::path deviceStore() const { return options_.device.empty() ? dir_ / "settings.json" : options_.device; }
  ~Player() {
    if (app_) app_->finishRequests();
    app_.reset();
    net_.reset();
    http_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void run(const std::string& file, const std::string& text, int depth = 0) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
      ++n;
      auto w = words(line);
      if (w.empty()) continue;
      where_ = file + ":" + std::to_string(n);
      expandValues(w);
      runLine(w, depth);
    }
  }
  const std::string& where() const { return where_; }

  // More lines on this player once its script has passed (PlayOptions::atEndPlay).
  std::string playMore(const std::string& text) {
    try {
      run("more", text);
      return {};
    } catch (const Failure& f) {
      return f.message;
    } catch (const std::exception& e) {
      return e.what();
    }
  }
  GameApp* running() { return app_ && !device_->quitRequested() ? app_.get() : nullptr; }

  // The failure sweep once the game has posted to its endpoint (PlayOptions::sweepEndpoint): the fault
  // holds for 30 s and lifts; each dialog that opens is closed by a tap on its button; the game must then
  // come to rest within two minutes with no dialog left, no request and no screen waiting, something to
  // tap, and the record as it shows it matching the server's. One line says how it ended.
  void sweep() {
    sweepSettling_ = true;
    const std::string ep = options_.sweepEndpoint;
    const std::string at = where_;
    std::vector<std::string> dialogs;
    std::string fault;
    bool quit = false;
    std::optional<std::map<std::string, std::string>> shownAtQuit;
    bool bonusOwedAtQuit = false;
    int quiet = 0, shownFor = 0;
    try {
      for (int f = 0; f < 120 * stage::kFps; ++f) {
        if (!sweepLifted_ && f >= 30 * stage::kFps) {
          sweepLifted_ = true;
          net_->setMode("", NetMode::Normal);  // the script's own net lines too
        }
        if (device_->quitRequested()) {
          quit = true;
          break;
        }
        game::mainclip& g = game();
        if (g.isMessageNum) {
          quiet = 0;
          if (++shownFor >= stage::kFps / 2) {
            auto p = dialogButton(g.messageMC->clip());
            if (!p) p = dialogButton(*g.mc_storyloadclip);
            if (p) {
              if (dialogs.size() >= 30) throw Failure{"dialogs keep coming: " + g.messageMC->frameName()};
              dialogs.push_back(g.messageMC->frameName());
              shownFor = 0;
              tapAt(*p);
              continue;
            }
          }
        } else {
          shownFor = 0;
          if (sweepLifted_ && net_->inFlight() == 0 && ++quiet > 5 * stage::kFps) break;
        }
        step();
      }
      if (quit) {
        // The connection error's button ends the game; it must start again from what the server holds, and
        // once that start has sent what it owes, the server must hold the record as the game showed it
        // when it ended (when it had one to show).
        if (app_->game->isRecordLoadedNum == 1) shownAtQuit = shownRecord(*app_->game);
        bonusOwedAtQuit = server::dailyBonusOwed(*app_->game);
        sweepSettling_ = false;
        options_.sweepEndpoint.clear();
        launch(lang_);
        step(15 * stage::kFps);
        for (int f = 0; f < 15 * stage::kFps && net_->inFlight() > 0; ++f) step();
      } else {
        game::mainclip& g = game();
        if (g.isMessageNum)
          fault = "a dialog stays open: " + g.messageMC->frameName();
        else if (net_->inFlight() > 0)
          fault = "requests still wait";
        else if (std::string w = waitingFlags(g); !w.empty())
          fault = "still waits:" + w;
        else if (!anythingToTap())
          fault = "nothing left to tap";
      }
    } catch (const Failure& e) {
      fault = e.message;
    } catch (const std::exception& e) {
      fault = e.what();
    }
    std::string outcome;
    if (!fault.empty())
      outcome = "FAULT " + fault;
    else if (!dialogs.empty()) {
      outcome = "dialog";
      for (auto& d : dialogs) outcome += (outcome.size() > 6 && outcome.ends_with(d) ? "" : " " + d);
      if (quit) outcome += " (quit; started again)";
    } else if (net_->okReplies(ep) > 0)
      outcome = "recovered";
    else
      outcome = "silent";
    std::string differs;
    // Before the way in has made or found a boutique there is no record to hold against the server's.
    if (fault.empty() && app_ && app_->game->myUid > 0) {
      try {
        std::optional<std::map<std::string, std::string>> held = shownAtQuit;
        // A daily bonus pays only on the server's mark, and the game moves its ladder on as it sends it. One
        // owed at the quit is, at the next start, either a mark that never arrived (the server's ladder and
        // balances stand, and the board offers the bonus again) or a mark whose answer was lost (its resend
        // pays then): either way the game at the quit showed a ladder and balances that the next start
        // settles, so these are held as the restarted game shows them.
        if (held && bonusOwedAtQuit) {
          const std::map<std::string, std::string> now = shownRecord(game());
          for (auto& [key, value] : *held) {
            const bool balance = std::any_of(std::begin(record::currencies), std::end(record::currencies),
                                             [&](const auto& c) { return c.balance == key; });
            if ((balance || key.starts_with("qmGameDairyBonus")) && now.contains(key)) value = now.at(key);
          }
        }
        // The sweep's refusal is "NotFound", which the server gives a quest's progress or end only when it
        // holds no such quest; the game rightly takes it as final (the quest is the server's to drop). Said
        // of a quest the server does hold, it is an answer no server gives, so the quest's own keys, which
        // the game and the server then hold apart, say nothing of a loss.
        const bool questRefused = options_.sweepFault == "refuse" && (ep == "func_No32" || ep == "func_No33");
        differs = recordDiffers(held ? *held : shownRecord(game()), questRefused);
      } catch (const Failure& e) {
        differs = " (" + e.message + ")";
      }
    }
    out_ << "SWEEP " << ep << " " << options_.sweepFault << " " << outcome << " | at " << at
         << " | differs:" << differs << "\n";
  }

 private:
  // A line of a script: `include FILE [xN]`, `repeat FILE until VALUE OP TEXT [within N]` (FILE again and
  // again until the condition holds, checked before each round, at most N rounds, 100 unless told),
  // `if VALUE OP TEXT LINE` (the rest of the line, only while the condition holds), or a command.
  void runLine(const std::vector<std::string>& w, int depth) {
    if (w[0] == "if") {
      if (w.size() < 5) throw Failure{"usage: if VALUE OP TEXT LINE"};
      if (compare(value(w[1]), w[2], w[3])) runLine({w.begin() + 4, w.end()}, depth);
      return;
    }
    if (w[0] == "include") {
      if (w.size() < 2) throw Failure{"usage: include FILE [xN]"};
      const int times = w.size() > 2 ? count(w[2], 'x', "include FILE [xN]") : 1;
      for (int i = 0; i < times; ++i) runFile(w[1], depth);
      return;
    }
    if (w[0] == "repeat") {
      const char* usage = "repeat FILE until VALUE OP TEXT [within N]";
      if (w.size() < 6 || w[2] != "until") throw Failure{std::string("usage: ") + usage};
      const int rounds = w.size() > 7 && w[6] == "within" ? count(w[7], 0, usage) : 100;
      const std::string here = where_;
      for (int i = 0;; ++i) {
        const std::string got = value(w[3]);
        if (compare(got, w[4], w[5])) return;
        if (i >= rounds) {
          where_ = here;
          throw Failure{"repeated " + w[1] + " " + std::to_string(rounds) + " times, and " + w[3] + " " +
                        w[4] + " \"" + w[5] + "\" still does not hold (found \"" + got + "\")"};
        }
        runFile(w[1], depth);
      }
    }
    command(w);
    checkErrors();
  }

  void runFile(const std::string& file, int depth) {
    if (depth > 8) throw Failure{"includes nest too deep at " + file};
    std::ifstream f(file);
    if (!f) throw Failure{"cannot read " + file};
    const std::string text((std::istreambuf_iterator<char>(f)), {});
    run(file, text, depth + 1);
  }

  // A positive count, like 3 or, after a prefix letter, x3.
  static int count(const std::string& t, char prefix, const char* usage) {
    const std::string digits = prefix && !t.empty() && t[0] == prefix ? t.substr(1) : t;
    const auto n = game::toInt(digits);
    if ((prefix && (t.empty() || t[0] != prefix)) || !n || *n < 1)
      throw Failure{std::string("usage: ") + usage};
    return static_cast<int>(*n);
  }

 public:
  // Hands the running game to a benchmark once the script has passed.
  void atEnd(const std::function<void(GameApp&)>& f) {
    game();
    f(*app_);
  }

 private:
  void launch(const std::string& lang) {
    endGame();
    sceneStandIns_.clear();
    audio_ = std::make_unique<platform::RecordingAudio>();
    audio_->synthesise = false;  // a script hears nothing
    device_ = std::make_unique<platform::FakeDevice>(options_.seed, lang.empty() ? "ko" : lang);
    store_ = std::make_unique<platform::Store>(deviceStore());
    signIn_ = signInId_.empty() ? std::make_unique<platform::FakeSignIn>()
                                : std::make_unique<platform::FakeSignIn>(signInId_);
    app_ = std::make_unique<GameApp>(*device_, *audio_, *store_, *signIn_, renderer(),
                                     [this](const std::string& m) { errors_.push_back(m); });
    net_.reset();
    http_ = server_ ? std::unique_ptr<platform::Http>(std::make_unique<app::InProcessHttp>(*server_))
                    : platform::makeCurlHttp({}, options_.caFile);
    if (options_.wrapHttp) http_ = options_.wrapHttp(std::move(http_));
    net_ = std::make_unique<NetControl>(*http_, options_.trace ? &out_ : nullptr,
                                        [this] { return app_ ? app_->stage.elapsedMs() : 0; });
    lang_ = lang;
    if (!options_.sweepEndpoint.empty() && !sweepLifted_) net_->setMode(options_.sweepEndpoint, sweepMode());
    app_->connect(*net_, server_ ? "built-in/" : options_.server);
    app_->launch();
    checkErrors();
  }

  // The launch, the title's start once it is offered, and the map at rest on its page.
  void enter(const std::string& lang) {
    launch(lang);
    auto waitFor = [this](const char* what, const std::function<bool()>& done) {
      for (int f = 0; !done(); ++f) {
        if (f > 20 * stage::kFps) throw Failure{std::string("enter: waited for ") + what};
        step();
      }
    };
    waitFor("the title's start button", [this] {
      game::mainclip& g = game();
      return g.titleMC->clip().currentFrame() == 131 &&
             g.titleMC->clip().child("btn_continue").currentFrame() == 5;
    });
    tapAt(waitReachable("titleMC.btn_continue"));
    waitFor("the map to rest", [this] {
      game::mainclip& g = game();
      auto* map = dynamic_cast<hub::MapScreen*>(g.menuMC[1]);
      return g.gameMenuNum == 1 && map && map->isMove() == 0 && map->clip().parent();
    });
  }

  static platform::Renderer& renderer() {
    static platform::Renderer r;
    return r;
  }

  game::mainclip& game() {
    if (!app_) throw Failure{"the game is not running: launch it first"};
    if (device_->quitRequested()) throw Failure{"the game has ended"};
    return *app_->game;
  }

  // Frames stepped since the script began, over every launch, by whoever stepped them: a script's lines, or
  // a bench or the soak stepping the game it was handed. The built-in server's clock and its call rates
  // run on them.
  std::int64_t frames() const {
    return framesEnded_ + (app_ ? static_cast<std::int64_t>(app_->stage.stepCount()) : 0);
  }
  // The game ends; the frames it stepped still count.
  void endGame() {
    framesEnded_ = frames();
    app_.reset();
  }

  void step(int count = 1) {
    for (int i = 0; i < count && app_ && !device_->quitRequested(); ++i) {
      app_->step();
      checkErrors();
      if (!server_) networkFrame();
      if (!options_.sweepEndpoint.empty() && !sweepSettling_ && net_ &&
          net_->posts(options_.sweepEndpoint) > 0)
        throw SweepReached{};
    }
  }

  // Over a real network the game's clock keeps to the wall clock while requests are under way, so that a
  // wait in game time is also a wait for the server.
  void networkFrame() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000 / stage::kFps);
    while (net_ && net_->inFlight() > 0 && std::chrono::steady_clock::now() < until) {
      net_->poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  void checkErrors() {
    if (errors_.empty()) return;
    std::string m = "stage error: " + errors_.front();
    errors_.clear();
    throw Failure{m};
  }

  // A path starts at a field of the main object and goes down by instance names.
  stage::Clip* find(const std::string& path) { return game::clipAt(game(), path); }

  stage::Clip& mustFind(const std::string& path) {
    if (stage::Clip* c = find(path)) return *c;
    throw Failure{path + " does not exist"};
  }

  static bool shown(const stage::Clip& c) {
    const stage::Clip* top = &c;
    for (const stage::Clip* p = &c; p; p = p->parent()) {
      if (!p->visible()) return false;
      top = p;
    }
    return top == &c.stage().root();
  }

  // The words a clip shows: its own text, or those of the visible clips below it.
  static std::string shownText(const stage::Clip& c) {
    if (c.textBox()) return c.text();
    std::string out;
    for (auto& ch : c.children()) {
      if (!ch->visible()) continue;
      std::string t = shownText(*ch);
      if (!t.empty()) out += (out.empty() ? "" : " ") + t;
    }
    return out;
  }

  // The control a tap on the clip reaches: the clip itself or the control it lies in.
  static const stage::Clip* controlOf(const stage::Clip& c) {
    for (const stage::Clip* p = &c; p; p = p->parent())
      if (p->interactive()) return p;
    return nullptr;
  }

  // A point where a finger on the stage reaches the clip, if any.
  std::optional<stage::Point> reach(stage::Clip& c) {
    if (!shown(c)) return std::nullopt;
    const stage::Rect b = c.stageBounds();
    for (int k = 0; k < 81; ++k) {
      // centre first, then a widening grid
      const int i = k == 0 ? 4 : (k - 1) % 9, j = k == 0 ? 4 : (k - 1) / 9;
      const stage::Point p{b.x + b.w * (i + 0.5) / 9, b.y + b.h * (j + 0.5) / 9};
      if (p.x < 0 || p.y < 0 || p.x >= stage::kWidth || p.y >= stage::kHeight) continue;
      stage::Clip* hit = c.stage().hitTop(p);
      if (hit && (hit == &c || c.contains(*hit) || hit == controlOf(c))) return p;
    }
    return std::nullopt;
  }

  stage::Point waitReachable(const std::string& path) {
    std::string why;
    stage::Rect lastBounds{-1, -1, -1, -1};
    for (int f = 0; f <= 10 * stage::kFps; ++f) {
      stage::Clip* c = find(path);
      if (!c)
        why = "it does not exist";
      else if (!shown(*c))
        why = "it is hidden or not on the stage";
      else {
        const stage::Rect b = c->stageBounds();
        const bool still =
            b.x == lastBounds.x && b.y == lastBounds.y && b.w == lastBounds.w && b.h == lastBounds.h;
        lastBounds = b;
        if (b.x + b.w <= 0 || b.y + b.h <= 0 || b.x >= stage::kWidth || b.y >= stage::kHeight)
          why = "it is off the stage";
        else if (!still)
          why = "it does not come to rest";
        else if (auto p = reach(*c))
          return *p;
        else
          why = "something covers it";
      }
      step();
    }
    throw Failure{"cannot tap " + path + ": " + why};
  }

  // VALUEs read from the server besides `saved.KEY`, the delivery boards and the mailbox (board and mail
  // values: the delivery boards' section):
  //   board.overseas.FIELD, board.express.FIELD   the open board as the server holds it now (express: the
  //     device player's): `open` 1 or 0, `sn` its serial ("" with none open), `timer` the cool-down end of
  //     the last done board ("" with none), and per order k = 1..5 `typk`, `nok`, `numk` (units asked),
  //     `progressk` (units delivered), `sidk`, `usersk` and `namesk` (who delivered them, comma-joined).
  //   mail.count   the mails in the device player's mailbox.
  //   adverts.count   the adverts on the board still running.
  //   visits.pickups  the device player's pick-ups of the server day, on every boutique visited.
  //   workshop.match.K   the symbol of card K of the workshop's pairs game (0 when the level has no such
  //     card); workshop.match.mate.K   the card that holds the same symbol as card K.
  // A word of a command may hold {VALUE} (a VALUE with a dot in it), which is replaced by what it reads when
  // the line runs: `tap menuMC13.mc_matchcard{workshop.match.mate.1}`.
  //   mystery.diamond.K   the object (1..41) diamond K hides under in the running game, 0 when parked;
  //   mystery.eventitem  the event item's object, 0 none; mystery.empty.K  the K-th object hiding nothing.
  //   workshop.memory.other.K   a symbol (1..14) other than the one the memory game asks at position K.
  //   quest.saved   the quest the server holds for the device player as "kind goal progress", "none" when it
  //     holds none (its `saved.` keys can be read only while it holds one).
  std::string value(const std::string& v) {
    if (v == "app.quit") return device_ && device_->quitRequested() ? "1" : "0";
    if (v == "quest.saved") return savedQuest();
    if (v.rfind("saved.", 0) == 0) return savedValue(v.substr(6));
    // The delivery boards' section.
    if (v.rfind("board.", 0) == 0) return boardValue(v.substr(6));
    if (v == "mail.count")
      return std::to_string(
          call("func_No39", {{"ud", account()}}).value("mail", nlohmann::json::array()).size());
    // The mailbox, coupon, keyword and ranking section.
    if (v == "mail.taken" || v == "coupon.uses" || v == "keyword.uses") return serverCount(v);
    if (v.rfind("ranking.", 0) == 0) return rankingValue(v.substr(8));
    // A line of the words in the game's language, as a caption shows it.
    if (v.rfind("words.", 0) == 0) return game().stage.words().get(v.substr(6), game().gameLanguage);
    if (v == "adverts.count")
      return std::to_string(call("func_No21", {}).value("Ad", nlohmann::json::array()).size());
    if (v == "visits.pickups") return visitPickups();
    if (v.rfind("workshop.match.", 0) == 0) return workshopMatchValue(v.substr(15));
    if (v.rfind("workshop.memory.other.", 0) == 0) return workshopMemoryOther(v.substr(22));
    // The mystery house's section.
    if (v.rfind("mystery.", 0) == 0) return mysteryValue(v.substr(8));
    if (v.rfind("posts.", 0) == 0) return std::to_string(net_ ? net_->posts(v.substr(6)) : 0);
    if (v.rfind("last.", 0) == 0) {
      const auto dot = v.find('.', 5);
      if (dot == std::string::npos) throw Failure{"last.ENDPOINT.FIELD"};
      const platform::Form* form = net_ ? net_->last(v.substr(5, dot - 5)) : nullptr;
      if (!form) throw Failure{"nothing was posted to " + v.substr(5, dot - 5)};
      for (auto& [k, val] : *form)
        if (k == v.substr(dot + 1)) return val;
      throw Failure{"the latest " + v.substr(5, dot - 5) + " has no field " + v.substr(dot + 1)};
    }
    game::mainclip& g = game();
    // PATH.reachable: 1 while a finger reaches the clip (it exists, shows on the stage and nothing covers
    // it).
    if (const std::string r = ".reachable"; v.size() > r.size() && v.ends_with(r)) {
      stage::Clip* c = find(v.substr(0, v.size() - r.size()));
      return c && reach(*c) ? "1" : "0";
    }
    for (const char* prop : {".text", ".frame", ".label", ".visible", ".alpha", ".x", ".y"}) {
      const std::string p = prop;
      if (v.size() > p.size() && v.compare(v.size() - p.size(), p.size(), p) == 0) {
        stage::Clip& c = mustFind(v.substr(0, v.size() - p.size()));
        if (p == ".text") return shownText(c);
        if (p == ".frame") return std::to_string(c.currentFrame());
        if (p == ".label") return c.currentLabel();
        if (p == ".visible") return c.visible() ? "1" : "0";
        if (p == ".alpha") return game::numberText(c.alpha());
        if (p == ".x") return game::numberText(c.x());
        return game::numberText(c.y());
      }
    }
    if (auto f = g.fields->get(v)) return *f;
    throw Failure{"no field or clip value \"" + v + "\""};
  }

  static bool compare(const std::string& a, const std::string& op, const std::string& b) {
    auto na = game::toNumber(a), nb = game::toNumber(b);
    if (op == "contains") return a.find(b) != std::string::npos;
    if (na && nb) {
      if (op == "==") return *na == *nb;
      if (op == "!=") return *na != *nb;
      if (op == "<") return *na < *nb;
      if (op == "<=") return *na <= *nb;
      if (op == ">") return *na > *nb;
      if (op == ">=") return *na >= *nb;
    }
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    throw Failure{"unknown comparison " + op};
  }

  void tapAt(stage::Point p) {
    app_->stage.pointerDown(p);
    checkErrors();
    app_->stage.pointerUp(p);
    checkErrors();
    step();
  }

  void monkey(int n) {
    std::mt19937 rng(options_.seed);
    deadEnd_.reset();
    for (int i = 0; i < n && !device_->quitRequested(); ++i) {
      game::mainclip& g = game();
      watchDeadEnd(g);
      const int roll = static_cast<int>(rng() % 10);
      if (roll == 0) {
        // the back key, unless it would end the app
        if (!(g.isMessageNum && g.messageMC->frameName() == "connectionerror") && g.isEndPopupNum == 0) {
          game::_onKeyDown(g, game::Key::Back);
          checkErrors();
        }
      } else if (roll == 1) {
        step(static_cast<int>(rng() % 48));
      } else {
        std::vector<stage::Clip*> targets;
        collect(app_->stage.root(), targets);
        if (targets.empty()) {
          step();
          continue;
        }
        stage::Clip* t = targets[rng() % targets.size()];
        if (auto p = reach(*t)) {
          if (roll == 2) {
            app_->stage.pointerDown(*p);
            for (int k = 1; k <= 4; ++k) app_->stage.pointerMove({p->x + k * 10.0, p->y + k * 5.0}), step();
            app_->stage.pointerUp({p->x + 40, p->y + 20});
            checkErrors();
          } else if (roll == 3) {
            // A quick second touch of the same thing, as a player opens what one touch only picks.
            tapAt(*p);
            step(static_cast<int>(rng() % 4));
            if (!device_->quitRequested()) tapAt(*p);
          } else {
            tapAt(*p);
          }
        }
      }
    }
  }

  // A dead end stops the monkey, with what the player was left to tap.
  void watchDeadEnd(game::mainclip& g) {
    if (!deadEnd_.stuck(look(g), frames())) return;
    if (playerGoesOn()) {
      deadEnd_.reset();
      return;
    }
    std::vector<stage::Clip*> targets;
    collect(app_->stage.root(), targets);
    std::string reached;
    for (stage::Clip* t : targets)
      if (reach(*t)) reached += " " + t->name();
    throw Failure{"dead end: " + screenName(g) + " has not changed for " + std::to_string(deadEnd_.inputs()) +
                  " inputs; controls a finger reaches:" + (reached.empty() ? " none" : reached)};
  }

  static std::string screenName(const game::mainclip& g) {
    return "screen " + std::to_string(g.gameMenuNum) + ", dialog " +
           (g.isMessageNum ? g.messageMC->frameName() : std::string("none"));
  }
  // What shows: the screen, its dialog and the controls on the stage.
  std::string look(game::mainclip& g) {
    std::vector<stage::Clip*> targets;
    collect(app_->stage.root(), targets);
    std::string text = screenName(g) + ":";
    for (const stage::Clip* t : targets) text += " " + t->name();
    return text;
  }

  // Whether a player would go on from here: each control a finger reaches touched twice in quick
  // succession (a second touch opens what the first picks), then the back key, until one changes what
  // shows. Random inputs may miss the one way on; a dead end is where none of these finds it.
  bool playerGoesOn() {
    game::mainclip& g = game();
    const std::string before = look(g);
    std::vector<stage::Clip*> targets;
    collect(app_->stage.root(), targets);
    std::vector<stage::Point> points;
    for (stage::Clip* t : targets)
      if (auto p = reach(*t)) points.push_back(*p);
    for (const stage::Point& p : points) {
      tapAt(p);
      step(2);
      if (device_->quitRequested()) return true;
      tapAt(p);
      step(stage::kFps);
      if (device_->quitRequested() || look(game()) != before) return true;
    }
    if (!(g.isMessageNum && g.messageMC->frameName() == "connectionerror") && g.isEndPopupNum == 0) {
      game::_onKeyDown(g, game::Key::Back);
      checkErrors();
      step(stage::kFps);
    }
    return device_->quitRequested() || look(game()) != before;
  }
  DeadEndWatch deadEnd_;

  // Controls a finger could reach, except those that end the app.
  void collect(stage::Clip& c, std::vector<stage::Clip*>& out) {
    if (!c.visible()) return;
    static const char* quitters[] = {"btn_yes", "btn_yes26", "btn_yes48"};
    bool quits = false;
    for (auto* q : quitters) quits = quits || c.name() == q;
    if (c.interactive() && !c.swallows() && !quits) out.push_back(&c);
    for (auto& ch : c.children()) collect(*ch, out);
  }

  void command(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    auto need = [&](std::size_t n, const char* usage) {
      if (w.size() < n) throw Failure{std::string("usage: ") + usage};
    };
    if (cmd == "player") {
      // While the game runs, the keys change on the server behind its back, as another device would.
      if (app_ && w.size() == 1) throw Failure{"player with no keys comes before the launch"};
      for (std::size_t i = 1; i < w.size(); ++i) {
        const auto eq = w[i].find('=');
        if (eq == std::string::npos) throw Failure{"usage: player KEY=VALUE ..."};
        setPlayerKey(w[i].substr(0, eq), w[i].substr(eq + 1));
      }
      if (w.size() == 1) account();
    } else if (cmd == "seed") {
      // The device's random source for the launch to come, as --seed gives it.
      need(2, "seed N");
      if (app_) throw Failure{"seed comes before the launch"};
      const auto n = game::toInt(w[1]);
      if (!n || *n < 0) throw Failure{"usage: seed N (a number)"};
      options_.seed = static_cast<std::uint32_t>(*n);
    } else if (cmd == "other") {
      need(2, "other NAME [key]");
      if (app_) throw Failure{"other comes before the launch"};
      otherBoutique(w[1], w.size() > 2 && w[2] == "key");
    } else if (cmd == "net") {
      need(2, "net hold|drop|lose|loseone|refuse|fail|notmember|garble|huge|deep|slow|normal [ENDPOINT]");
      auto it = netModes().find(w[1]);
      if (it == netModes().end() || !net_) throw Failure{"net needs a running game and one of its modes"};
      net_->setMode(w.size() > 2 ? w[2] : "", it->second);
    } else if (cmd == "clock") {
      need(2, "clock \"YYYY-MM-DD hh:mm:ss\"");
      if (w[1].size() != 19) throw Failure{"a clock is like \"2027-02-28 23:30:00\""};
      clock_ = w[1];
      clockFrame_ = frames();
    } else if (cmd == "mail") {
      // A mail into the device player's mailbox, as the server's side sends one.
      need(5, "mail TYP SUBTYP REWARD TITLE");
      if (!server_) throw Failure{"mail goes into the built-in server's mailboxes"};
      const auto typ = game::toInt(w[1]), subtyp = game::toInt(w[2]), reward = game::toInt(w[3]);
      if (!typ || !subtyp || !reward)
        throw Failure{"usage: mail TYP SUBTYP REWARD TITLE (numbers, then a text)"};
      backend::Database db(dir_ / "server.db");
      backend::postMail(
          db, {static_cast<std::int64_t>(std::stoll(account())), int(*typ), int(*subtyp), *reward, w[4]},
          serverClock());
    } else if (cmd == "launch") {
      launch(w.size() > 1 ? w[1] : "");
    } else if (cmd == "enter") {
      enter(w.size() > 1 ? w[1] : "");
    } else if (cmd == "tap") {
      need(2, "tap PATH [xN]");
      const int times = w.size() > 2 ? count(w[2], 'x', "tap PATH [xN]") : 1;
      for (int i = 0; i < times; ++i) tapAt(waitReachable(w[1]));
    } else if (cmd == "tapof" || cmd == "tapmoving") {
      // tapof PATH VALUE: taps PATH followed by a value's text (an object number, a card); tapmoving PATH
      // taps PATH. Neither waits for the clip to rest: a blinking object or what follows it never does.
      need(cmd == "tapof" ? 3 : 2, cmd == "tapof" ? "tapof PATH VALUE" : "tapmoving PATH");
      tapAt(waitReachableMoving(cmd == "tapof" ? w[1] + value(w[2]) : w[1]));
    } else if (cmd == "tapat") {
      // tapat X Y: a press and release at a stage point, wherever it lies and whatever stands there. A
      // window wider or taller than the stage's shape has bars beside it, and a click in them arrives at a
      // point beyond the stage's edge.
      need(3, "tapat X Y");
      const auto x = game::toNumber(w[1]), y = game::toNumber(w[2]);
      if (!x || !y) throw Failure{"usage: tapat X Y (numbers)"};
      tapAt({*x, *y});
    } else if (cmd == "press") {
      need(2, "press PATH");
      pressAt_ = waitReachable(w[1]);
      app_->stage.pointerDown(pressAt_);
      step();
    } else if (cmd == "release") {
      stage::Point p = w.size() > 1 ? *reachOrFail(w[1]) : pressAt_;
      app_->stage.pointerMove(p);
      app_->stage.pointerUp(p);
      step();
    } else if (cmd == "drag") {
      need(4, "drag PATH by DX DY | drag PATH to PATH");
      const stage::Point from = waitReachable(w[1]);
      stage::Point to = from;
      if (w[2] == "by") {
        need(5, "drag PATH by DX DY");
        to = {from.x + std::stod(w[3]), from.y + std::stod(w[4])};
      } else {
        to = *reachOrFail(w[3]);
      }
      app_->stage.pointerDown(from);
      for (int k = 1; k <= 8; ++k) {
        app_->stage.pointerMove({from.x + (to.x - from.x) * k / 8, from.y + (to.y - from.y) * k / 8});
        step();
      }
      app_->stage.pointerUp(to);
      step();
    } else if (cmd == "type") {
      need(3, "type PATH TEXT");
      tapAt(waitReachable(w[1]));
      app_->stage.textInput(w[2]);
      step();
    } else if (cmd == "back") {
      game::_onKeyDown(game(), game::Key::Back);
      step();
    } else if (cmd == "deactivate") {
      game::onDeactivate(game());
      step();
    } else if (cmd == "activate") {
      game::onActivate(game());
      step();
    } else if (cmd == "kill") {
      endGame();
    } else if (cmd == "device") {
      // device ID [key]: before the launch, another phone: nothing in its store, and its sign-in gives ID.
      // With `key` its store holds the device player's transfer key as the server holds it now, so that
      // the launch moves that boutique to it.
      need(2, "device ID [key]");
      if (app_) throw Failure{"device comes before the launch"};
      const bool key = w.size() > 2 && w[2] == "key";
      const std::string transferKey = key ? savedValue("qmGameKeyInfo") : std::string();
      std::error_code ec;
      fs::remove(deviceStore(), ec);
      signInId_ = w[1];
      if (key) {
        if (!platform::Store(deviceStore()).set("qmGameKeyInfo", transferKey))
          throw Failure{"cannot write the device's store"};
        accountId_ = w[1];
      }
    } else if (cmd == "handover") {
      // handover ID: another phone, whose sign-in gives ID, takes the device player's boutique with the
      // transfer key the server holds for it, as that phone's game would; this device is not told.
      need(2, "handover ID");
      const std::string transferKey = savedValue("qmGameKeyInfo");
      const auto moved = call("Change_key", {{"lk", transferKey}, {"mk", w[1]}});
      if (moved.value("result", "") != "ok") throw Failure{"the boutique does not move: " + moved.dump()};
      accountId_ = w[1];
    } else if (cmd == "wait") {
      need(2, "wait 3s");
      step(framesOf(w[1]));
    } else if (cmd == "expect") {
      need(4, "expect VALUE OP TEXT");
      const std::string got = value(w[1]);
      if (!compare(got, w[2], w[3]))
        throw Failure{"expected " + w[1] + " " + w[2] + " \"" + w[3] + "\", found \"" + got + "\""};
    } else if (cmd == "until") {
      need(4, "until VALUE OP TEXT [within 30s]");
      int limit = 10 * stage::kFps;
      if (w.size() >= 6 && w[4] == "within") limit = framesOf(w[5]);
      std::string got;
      for (int f = 0;; ++f) {
        got = value(w[1]);
        if (compare(got, w[2], w[3])) break;
        if (f >= limit)
          throw Failure{"waited for " + w[1] + " " + w[2] + " \"" + w[3] + "\", found \"" + got + "\""};
        step();
      }
    } else if (cmd == "print") {
      need(2, "print VALUE");
      out_ << where_ << ": " << w[1] << " = " << value(w[1]) << "\n";
    } else if (cmd == "shot") {
      need(2, "shot FILE");
      // "{lang}" in the name is the game's language, so that one steps file serves both languages.
      std::string file = w[1];
      if (const auto at = file.find("{lang}"); at != std::string::npos)
        file.replace(at, 6, game().gameLanguage);
      fs::path p(file);
      if (p.has_parent_path()) fs::create_directories(p.parent_path());
      if (!renderer().savePng(app_->stage, file, 1280, 768)) throw Failure{"cannot write " + file};
      checkErrors();
    } else if (cmd == "set") {
      // Fields of the running game, as a screen that is not built yet would fill them before its dialog.
      need(2, "set FIELD=VALUE ...");
      for (std::size_t i = 1; i < w.size(); ++i) {
        const auto eq = w[i].find('=');
        if (eq == std::string::npos) throw Failure{"usage: set FIELD=VALUE ..."};
        if (!game().fields->set(w[i].substr(0, eq), w[i].substr(eq + 1)))
          throw Failure{"cannot set " + w[i].substr(0, eq)};
      }
      step();
    } else if (cmd == "open") {
      need(2, "open DIALOG");
      game::messageMCOpen(game(), w[1]);
      step();
    } else if (cmd == "dayscene") {
      // The customers' made-to-order wishes: a back room of the day shown alone, and the wishes that
      // customers place and end as they walk, for scripts of a room whose customers are not built yet.
      need(2, "dayscene 21|22|23|24");
      showDayScene(std::stoi(w[1]));
      step();
    } else if (cmd == "order") {
      need(4, "order SLOT TYPE NUMBER");
      orders::orderClothSetProc(game(), std::stoi(w[1]), std::stoi(w[2]), std::stoi(w[3]));
      step();
    } else if (cmd == "orderend") {
      need(5, "orderend TYPE NUMBER SLOT served|lapsed");
      orders::orderClothInfoRemoveProc(
          game(), std::stoi(w[1]), std::stoi(w[2]), std::stoi(w[3]),
          w[4] == "served" ? orders::OrderEnd::Served : orders::OrderEnd::Lapsed);
      step();
    } else if (cmd == "orderclose") {
      // The day's close as the wishes see it: the floor's tear-down, then the three back rooms' in turn.
      orders::salesOrderClothOutSet(game());
      for (int n = 22; n <= 24; ++n)
        if (game().orderBoardOutSet) game().orderBoardOutSet(game(), n);
      step();
    } else if (cmd == "floorday") {
      // The business day: the sales floor mounted and set up as the day's opening does, for scripts that
      // look at the floor without going through the day's preparation.
      game::mainclip& g = game();
      widgets::DayScene* floor = widgets::dayScene(g, 21);
      if (!floor || !g.mc_storeloadclip[21]) throw Failure{"the sales floor is not built"};
      if (g.menuMC[1]) g.menuMC[1]->clip().removeFromParent();
      g.mc_storeloadclip[21]->addChild(floor->clipPtr());
      g.mapStoreMenuNum = 21;
      floor->salesInitSet(g);
      step();
    } else if (cmd == "day") {
      // The business day's steps that dialogs of other features take: the preparation's confirm (open), the
      // mission's OK (start), and showing a scene (move N).
      need(2, "day open|start|move N");
      if (w[1] == "open") {
        if (game().menuMC[1]) game().menuMC[1]->leave(game());
        day::salesMenuMCOpen(game());
      } else if (w[1] == "start") {
        day::salesTimerStart(game());
      } else if (w[1] == "move" && w.size() > 2) {
        day::salesMenuMCMove(game(), std::stoi(w[2]));
      } else {
        throw Failure{"usage: day open|start|move N"};
      }
      step();
    } else if (cmd == "atelierqueue") {
      // The atelier's production: a design paid for at the cloth desk waits on the work board, for scripts
      // that watch the lines without going through the desk.
      need(4, "atelierqueue TYPE NUMBER PRICE");
      auto* a = dynamic_cast<atelier::Atelier*>(game().menuMC[22]);
      const auto division = data::clothDivision(std::stoi(w[1]), std::stoi(w[2]));
      if (!a || !division) throw Failure{"no atelier, or no such design"};
      a->clothWorkBoardTypArray.push_back(w[1]);
      a->clothWorkBoardSubNumArray.push_back(w[2]);
      a->clothWorkBoardDivisionArray.emplace_back(1, static_cast<char>(*division));
      a->clothWordBoardPriceArray.push_back(w[3]);
      atelier::workboardNumSet(*a);
      step();
    } else if (cmd == "settings") {
      need(2, "settings FILE");
      serverSettings(w[1]);
    } else if (cmd == "monkey") {
      need(2, "monkey N");
      monkey(std::stoi(w[1]));
    } else {
      throw Failure{"unknown command \"" + cmd + "\""};
    }
  }

  // The built-in server's settings file takes the content of `source` (coupons, the keyword ...), which the
  // server reads at its next call.
  void serverSettings(const std::string& source) {
    if (!server_) throw Failure{"settings is for the built-in server"};
    try {
      backend::readSettings(source);
    } catch (const std::exception& e) {
      throw Failure{e.what()};
    }
    const fs::path file = dir_ / "server-settings.json";
    const auto before = fs::last_write_time(file);
    fs::copy_file(source, file, fs::copy_options::overwrite_existing);
    fs::last_write_time(file, before + std::chrono::seconds(1));  // seen as changed, however fast
  }

  // Shows day scene n in its layer in place of the map. A scene the game has not built is made from its
  // art, as a plain room (the floor as customers standing still, with their order bubbles).
  void showDayScene(int n) {
    if (n < 21 || n > 24) throw Failure{"dayscene takes 21, 22, 23 or 24"};
    game::mainclip& g = game();
    auto& scene = g.menuMC[static_cast<std::size_t>(n)];
    if (!scene) {
      struct StandIn : game::Screen {
        StandIn(game::mainclip& g, const std::string& symbol, int n) {
          clip_ = g.art.create(symbol, "menuMC" + std::to_string(n));
        }
      };
      const std::string symbol = n == 21 ? "orders.standinfloor" : "menuclip" + std::to_string(n);
      sceneStandIns_.push_back(std::make_unique<StandIn>(g, symbol, n));
      scene = sceneStandIns_.back().get();
      if (n == 21) orders::customOrderBubbleSet(g);
    }
    game::menuMCClose(g, g.gameMenuNum);
    for (int k = 21; k <= 24; ++k)
      if (g.menuMC[static_cast<std::size_t>(k)])
        g.menuMC[static_cast<std::size_t>(k)]->clip().removeFromParent();
    g.mc_storeloadclip[static_cast<std::size_t>(n)]->addChild(scene->clipPtr());
    g.mapStoreMenuNum = n;
  }

  std::optional<stage::Point> reachOrFail(const std::string& path) { return waitReachable(path); }

  // The same wait for a clip that may keep moving: the first point a finger reaches it.
  stage::Point waitReachableMoving(const std::string& path) {
    for (int f = 0; f <= 10 * stage::kFps; ++f) {
      if (stage::Clip* c = find(path))
        if (auto p = reach(*c)) return *p;
      step();
    }
    throw Failure{"cannot tap " + path + ": a finger does not reach it"};
  }

  std::string serverClock() const {
    if (clock_.empty()) return backend::localClock()();
    std::tm t{};
    std::istringstream in(clock_);
    in >> std::get_time(&t, "%Y-%m-%d %H:%M:%S");
    t.tm_sec += static_cast<int>((frames() - clockFrame_) / stage::kFps);
    const std::time_t s = timegm(&t);
    std::tm n{};
    gmtime_r(&s, &n);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &n);
    return buf;
  }

  // A call of the script's own, beside the game's: straight to the built-in server, or over the network
  // with a session of its own.
  // A call of the script's own. When the device player's boutique has moved to another phone since the
  // script signed in, its session has ended: it signs in again as that phone and asks once more.
  nlohmann::json call(const std::string& endpoint, const backend::Form& form) {
    auto j = callOnce(endpoint, form);
    if (!uid_.empty() && form.contains("ud") && j.value("message", "") == "NotMember") {
      callOnce("Chk_Key", {{"mk", accountId()}});
      j = callOnce(endpoint, form);
    }
    return j;
  }

  // The game-services id the device player's boutique is under now.
  std::string accountId() const { return accountId_.empty() ? platform::FakeSignIn().id() : accountId_; }

  nlohmann::json callOnce(const std::string& endpoint, backend::Form form) {
    std::string body;
    if (server_) {
      const backend::Response r = server_->handle({endpoint, std::move(form), cookie_, {}});
      if (!r.setCookie.empty()) cookie_ = r.setCookie.substr(0, r.setCookie.find(';'));
      body = r.body;
    } else {
      body = remoteCall(endpoint, form);
    }
    auto j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded()) throw Failure{endpoint + " answered " + body};
    return j;
  }

  // Every {VALUE} in the words of a line, read as the line runs ("{lang}" of a shot's name has no dot and
  // stays).
  void expandValues(std::vector<std::string>& w) {
    for (auto& word : w)
      for (auto open = word.find('{'); open != std::string::npos; open = word.find('{', open + 1)) {
        const auto close = word.find('}', open);
        if (close == std::string::npos) break;
        const std::string inner = word.substr(open + 1, close - open - 1);
        if (inner.find('.') == std::string::npos) continue;
        const std::string got = value(inner);
        word.replace(open, close - open + 1, got);
      }
  }

  // The workshop's pairs game: a card's symbol, or the card of its pair.
  std::string workshopMatchValue(const std::string& what) {
    auto* workshop = dynamic_cast<sidegames::WorkshopScreen*>(game().menuMC[sidegames::workshopMenuNum]);
    if (!workshop) throw Failure{"the workshop is not built"};
    const bool mate = what.rfind("mate.", 0) == 0;
    const auto k = game::toInt(mate ? what.substr(5) : what);
    if (!k) throw Failure{"workshop.match.K or workshop.match.mate.K, K a card number"};
    const int card = static_cast<int>(*k), symbol = workshop->matchCardSymbol(card);
    if (!mate) return std::to_string(symbol);
    for (int other = 1; symbol > 0 && other <= sidegames::matchCardMaxNum; ++other)
      if (other != card && workshop->matchCardSymbol(other) == symbol) return std::to_string(other);
    return "0";
  }

  // The workshop's memory game: a wrong pick for position K.
  std::string workshopMemoryOther(const std::string& what) {
    auto* workshop = dynamic_cast<sidegames::WorkshopScreen*>(game().menuMC[sidegames::workshopMenuNum]);
    if (!workshop) throw Failure{"the workshop is not built"};
    const auto k = game::toInt(what);
    const auto& asked = workshop->cardViewMemoryNumArray;
    if (!k || *k < 1 || static_cast<std::size_t>(*k) > asked.size())
      throw Failure{"workshop.memory.other.K, K a position of the running level"};
    return std::to_string(asked[static_cast<std::size_t>(*k - 1)] % sidegames::memorySymbolNum + 1);
  }

  // The mailbox, coupon, keyword and ranking section of value():
  //   mail.taken     mails the device player has taken out of the mailbox
  //   coupon.uses    coupons the device player redeemed;  keyword.uses  days the keyword was given to them
  //   ranking.TP.myrank, ranking.TP.rows   the device player's place in ranking TP (0..6) and its rows
  std::string serverCount(const std::string& what) {
    if (!server_) throw Failure{what + " is the built-in server's"};
    const char* sql = what == "mail.taken"    ? "SELECT COUNT(*) FROM mail_taken WHERE uid = ?"
                      : what == "coupon.uses" ? "SELECT COUNT(*) FROM coupon_uses WHERE uid = ?"
                                              : "SELECT COUNT(*) FROM keyword_uses WHERE uid = ?";
    backend::Database db(dir_ / "server.db");
    auto& count = db.statement(sql);
    count.bind(1, static_cast<std::int64_t>(std::stoll(account())));
    return count.executeStep() ? std::to_string(count.getColumn(0).getInt64()) : "0";
  }
  std::string rankingValue(const std::string& what) {
    const auto dot = what.find('.');
    if (dot == std::string::npos) throw Failure{"ranking.TP.myrank or ranking.TP.rows"};
    auto j = call("func_No51", {{"ud", account()}, {"tp", what.substr(0, dot)}});
    if (j.value("result", "") != "ok") throw Failure{"ranking " + what.substr(0, dot) + ": " + j.dump()};
    if (what.substr(dot + 1) == "myrank") return j["myrank"].dump();
    if (what.substr(dot + 1) == "rows") return std::to_string(j["rank"].size());
    throw Failure{"ranking.TP.myrank or ranking.TP.rows"};
  }

  std::string remoteCall(const std::string& endpoint, const backend::Form& form) {
    if (!remote_) remote_ = platform::makeCurlHttp({5, 10, 15}, options_.caFile);
    platform::Form post(form.begin(), form.end());
    std::optional<platform::HttpReply> reply;
    if (!remote_->post(options_.server + endpoint, post, [&](const platform::HttpReply& r) { reply = r; }))
      throw Failure{"cannot reach " + options_.server};
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!reply && std::chrono::steady_clock::now() < until) {
      remote_->poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!reply || reply->status != 200)
      throw Failure{endpoint + " at " + options_.server + " did not answer" +
                    (reply ? ": " + std::to_string(reply->status) + " " + reply->error : "")};
    return reply->body;
  }

  // The device's player's account, made with every tutorial and story seen and today's bonus taken.
  std::string account() {
    if (!uid_.empty()) return uid_;
    const std::string id = accountId();
    // A boutique the game itself made or moved to this device (the intro, a transfer) is read as it is.
    if (auto known = call("Chk_Key", {{"mk", id}}); known.value("result", "") == "Exist") {
      uid_ = known["uid"].is_string() ? known["uid"].get<std::string>()
                                      : std::to_string(known["uid"].get<std::int64_t>());
      return uid_;
    }
    auto made = call("New_Make_id", {{"un", "Rose Boutique"}, {"mk", id}});
    if (!made.contains("uid")) throw Failure{"cannot make the player: " + made.dump()};
    uid_ = std::to_string(made["uid"].get<std::int64_t>());
    auto seen = [](const record::Key& k) {
      return record::joinList(std::vector<std::string>(record::newGameList(k).size(), "1"));
    };
    for (const char* save : {"func_No1", "func_No2"}) {
      backend::Form form{{"ud", uid_}};
      for (const record::Key* k : record::saveFields(save)) {
        const bool flags = k->name.starts_with("storyEventDoneArray") || k->name == "tutorialDataInfoArray";
        form[std::string(k->formName())] = flags ? seen(*k) : "";
      }
      call(save, form);
    }
    call("func_No38", {{"ud", uid_}, {"ty", "1"}});
    return uid_;
  }

  // Another device's boutique; with `keepKey`, this device's store keeps its transfer key.
  void otherBoutique(const std::string& name, bool keepKey) {
    const std::string id = "fedcba98765432100123456789" + std::to_string(100000 + ++others_);
    auto made = call("New_Make_id", {{"un", name}, {"mk", id}});
    if (!made.contains("uid")) throw Failure{"cannot make the other boutique: " + made.dump()};
    if (!keepKey) return;
    auto record = call("Load_Data", {{"ud", std::to_string(made["uid"].get<std::int64_t>())}});
    if (record.value("result", "") != "ok")
      throw Failure{"the other boutique does not load: " + record.dump()};
    const std::string key = wireOf(record, *record::find("qmGameKeyInfo"));
    if (!platform::Store(deviceStore()).set("qmGameKeyInfo", key))
      throw Failure{"cannot write the device's store"};
  }

  nlohmann::json loadRecord() {
    const std::string uid = account();
    auto j = call("Load_Data", {{"ud", uid}});
    if (j.value("result", "") != "ok") throw Failure{"the record does not load: " + j.dump()};
    return j;
  }

  static std::string wireOf(const nlohmann::json& reply, const record::Key& key) {
    const record::GroupRow& g = record::group(key.group);
    const nlohmann::json* at = &reply;
    if (g.shape == record::Shape::Object)
      at = &reply.at(std::string(g.name));
    else if (g.shape != record::Shape::Top)
      at = &reply.at(std::string(g.name)).at(0);
    const auto& v = at->at(std::string(key.name));
    return v.is_string() ? v.get<std::string>() : v.dump();
  }

  std::string savedQuest() {
    const nlohmann::json reply = loadRecord();
    const auto quest = reply.find("Quest");
    if (quest == reply.end() || !quest->is_array() || quest->empty()) return "none";
    const nlohmann::json& q = quest->at(0);
    return q.at("questTypNum").dump() + " " + q.at("questChallengeNum").dump() + " " +
           q.at("questProgressNum").dump();
  }

  std::string savedValue(const std::string& name) {
    const record::Key* key = record::find(name);
    if (!key) throw Failure{"no record key " + name};
    return wireOf(loadRecord(), *key);
  }

  // The day's pick-ups as a visit reports them: the advertiser's boutique load changes nothing on the server,
  // so it is read at a neighbour's boutique.
  std::string visitPickups() {
    const std::string me = account();
    const auto j = call("func_No54", {{"rd", me}, {"ud", std::to_string(backend::firstNeighbour)}});
    if (j.value("result", "") != "ok") throw Failure{"cannot read the pick-ups: " + j.dump()};
    return j["receiveCount"].dump();
  }

  // The mystery house's section: `mystery.diamond.K`, `mystery.eventitem`, `mystery.empty.K`, documented at
  // value().
  std::string mysteryValue(const std::string& what) {
    auto* house = dynamic_cast<sidegames::MysteryScreen*>(game().menuMC[sidegames::mysteryMenuNum]);
    if (!house) throw Failure{"the mystery house is not built"};
    if (what == "eventitem") return std::to_string(house->eventItemObjectNum);
    const auto dot = what.rfind('.');
    const std::string name = what.substr(0, dot);
    const std::int64_t k = dot == std::string::npos ? 0 : game::toInt(what.substr(dot + 1)).value_or(0);
    if (name == "diamond" && k >= 1 && k <= sidegames::mysteryDiamondNum)
      return std::to_string(house->diamondObjectNum.at(static_cast<std::size_t>(k - 1)));
    if (name == "empty" && k >= 1) {
      std::int64_t left = k;
      for (int o = 1; o <= sidegames::mysteryObjectNum; ++o) {
        const bool hides =
            house->solveCheckArray.at(static_cast<std::size_t>(o - 1)) == 1 || o == house->eventItemObjectNum;
        if (!hides && --left == 0) return std::to_string(o);
      }
    }
    throw Failure{"mystery.diamond.K (1..5), mystery.eventitem or mystery.empty.K"};
  }

  // The delivery boards' section: `board.KIND.FIELD`, documented at value().
  std::string boardValue(const std::string& what) {
    const auto dot = what.find('.');
    const std::string kind = what.substr(0, dot),
                      field = dot == std::string::npos ? "" : what.substr(dot + 1);
    if (kind != "overseas" && kind != "express") throw Failure{"board.overseas.FIELD or board.express.FIELD"};
    const bool own = kind == "express";
    const std::string uid = account();  // also the script's session, which every board call needs
    backend::Form form;
    if (own) form["ud"] = uid;
    if (field == "timer") {
      const auto j = call(own ? "func_No59" : "func_No43", form);
      return j.value("result", "") == "ok" ? j["data"].value("foreignDeliveryTimerInfo", "") : "";
    }
    const auto j = call(own ? "func_No58" : "func_No35", form);
    const bool open = j.value("result", "") == "ok";
    if (field == "open") return open ? "1" : "0";
    if (field == "sn") return open ? j["data"]["did"].dump() : "";
    static const std::vector<std::string> perOrder = {"typ", "no",    "num",  "progress",
                                                      "sid", "users", "names"};
    for (const std::string& name : perOrder) {
      if (field.rfind(name, 0) != 0 || field.size() != name.size() + 1 || field.back() < '1' ||
          field.back() > '5')
        continue;
      if (!open) return "";
      const nlohmann::json& order = j["data"]["Log"].at(field.back() - '1');
      if (name == "typ") return order["typ"].dump();
      if (name == "no") return order["num"].dump();
      if (name == "num") return order["cnt"].dump();
      if (name == "sid") return order["sid"].dump();
      if (name == "progress") return std::to_string(order["user"].size());
      std::vector<std::string> entries;
      for (const auto& user : order["user"])
        entries.push_back(name == "users" ? user["uid"].dump() : user["shopname"].get<std::string>());
      return record::joinList(entries);
    }
    throw Failure{"no board value \"" + field + "\""};
  }

  void setPlayerKey(const std::string& name, std::string value) {
    const record::Key* key = record::find(name);
    if (!key) throw Failure{"no record key " + name};
    const nlohmann::json now = loadRecord();
    for (const record::Currency& c : record::currencies) {
      if (c.balance != name) continue;
      const auto want = game::toInt(value), have = game::toInt(wireOf(now, *key));
      if (!want || !have) throw Failure{name + " takes a number"};
      const std::int64_t change = *want - *have;
      // A gain carries the amount, a spend the amount taken as a negative number.
      backend::Form form{{"ud", uid_}, {std::string(c.amount), std::to_string(change)}};
      if (!c.reason.empty()) form[std::string(c.reason)] = "play";
      if (change == 0) return;
      auto r = call(std::string(change > 0 ? c.gain : c.spend), form);
      if (r.value("result", "") != "ok" && server_ && record::counted.holds(*want)) {
        // A balance within the bound that no one call moves to (one near the bound): written as the
        // server's side holds it, as a mail is.
        backend::Database db(dir_ / "server.db");
        backend::writeValue(db, std::stoll(account()), c.balance, std::to_string(*want));
        return;
      }
      if (r.value("result", "") != "ok") throw Failure{"cannot set " + name + ": " + r.dump()};
      return;
    }
    if (key->save.empty()) throw Failure{name + " is kept by the server alone"};
    if (key->kind == record::Kind::List) {
      auto entries = record::splitList(wireOf(now, *key));
      const auto given = record::splitList(value);
      if (given.size() < entries.size()) {
        std::copy(given.begin(), given.end(), entries.begin());
        value = record::joinList(entries);
      }
    }
    backend::Form form{{"ud", uid_}};
    for (const record::Key* k : record::saveFields(key->save)) form[std::string(k->formName())] = "";
    form[std::string(key->formName())] = value;
    auto r = call(std::string(key->save), form);
    if (r.value("result", "") != "ok") throw Failure{"cannot set " + name + ": " + r.dump()};
  }

  NetMode sweepMode() const {
    auto it = netModes().find(options_.sweepFault);
    if (it == netModes().end())
      throw Failure{"the sweep's fault is one of normal hold drop lose loseone refuse garble huge deep slow"};
    return it->second;
  }

  // A button of the open dialog that a finger reaches: one that closes it (no, close, back) first.
  // (A story or tutorial window over the dialog is answered first.)
  std::optional<stage::Point> dialogButton(stage::Clip& host) {
    std::vector<stage::Clip*> buttons;
    std::function<void(stage::Clip&)> gather = [&](stage::Clip& c) {
      if (!c.visible()) return;
      if (c.interactive() && !c.swallows() && c.name().rfind("btn_", 0) == 0) buttons.push_back(&c);
      for (auto& ch : c.children()) gather(*ch);
    };
    gather(host);
    for (const char* first : {"btn_no", "btn_close", "btn_yes", "btn_"})
      for (stage::Clip* b : buttons)
        if (b->name().rfind(first, 0) == 0)
          if (auto p = reach(*b)) return p;
    return std::nullopt;
  }

  // The game's own marks of a wait on the server that should have ended.
  static std::string waitingFlags(const game::mainclip& g) {
    std::string w;
    auto mark = [&w](const char* name, int v) {
      if (v != 0) w += std::string(" ") + name;
    };
    mark("dataDrawNum", g.dataDrawNum);
    mark("giftBoxUseNum", g.giftBoxUseNum);
    mark("dataShopInfoTypNum", g.dataShopInfoTypNum);
    mark("questRegistrationWaitNum", g.questRegistrationWaitNum);
    mark("isAreaMoving", g.isAreaMoving);
    mark("isMysteryHouseRewardWaiting", g.isMysteryHouseRewardWaiting);
    return w;
  }

  bool anythingToTap() {
    std::vector<stage::Clip*> targets;
    collect(app_->stage.root(), targets);
    for (stage::Clip* t : targets)
      if (reach(*t)) return true;
    return false;
  }

  // The record as the game shows it, by key.
  std::map<std::string, std::string> shownRecord(game::mainclip& g) {
    std::map<std::string, std::string> shown;
    for (const record::Key& k : record::keys())
      if (const auto mine = g.fields->get(std::string(k.name))) shown[std::string(k.name)] = *mine;
    return shown;
  }

  // The record's keys whose value the game shows (or showed) otherwise than the server now holds.
  std::string recordDiffers(const std::map<std::string, std::string>& shown, bool leaveQuest = false) {
    const nlohmann::json saved = loadRecord();
    std::string out;
    for (const record::Key& k : record::keys()) {
      const auto found = shown.find(std::string(k.name));
      if (found == shown.end() || (leaveQuest && k.group == record::Group::Quest)) continue;
      const std::string* mine = &found->second;
      std::string theirs;
      try {
        theirs = wireOf(saved, k);
      } catch (const std::exception&) {
        continue;
      }
      if (k.kind == record::Kind::Rack && theirs == record::emptyRack) theirs.clear();
      const auto a = game::toNumber(*mine), b = game::toNumber(theirs);
      if (a && b ? *a == *b : *mine == theirs) continue;
      if (k.kind == record::Kind::List || k.kind == record::Kind::Rack) {
        auto x = record::splitList(*mine), y = record::splitList(theirs);
        bool same = x.size() == y.size();
        for (std::size_t i = 0; same && i < x.size(); ++i) {
          const auto p = game::toNumber(x[i]), q = game::toNumber(y[i]);
          same = p && q ? *p == *q : x[i] == y[i];
        }
        if (same) continue;
      }
      out += " " + std::string(k.name);
    }
    return out;
  }

  std::string lang_, signInId_;
  std::string accountId_;  // "" while the device player's boutique is under this phone's own id
  bool sweepSettling_ = false, sweepLifted_ = false;

  PlayOptions options_;
  std::ostream& out_;
  fs::path dir_;
  std::string where_;
  std::vector<std::string> errors_;
  std::unique_ptr<platform::RecordingAudio> audio_;
  std::unique_ptr<platform::FakeDevice> device_;
  std::unique_ptr<platform::Store> store_;
  std::unique_ptr<platform::FakeSignIn> signIn_;
  std::unique_ptr<backend::Server> server_;
  std::unique_ptr<platform::Http> http_;
  std::unique_ptr<platform::Http> remote_;  // the script's own session with a server elsewhere
  std::unique_ptr<NetControl> net_;
  std::unique_ptr<GameApp> app_;
  std::vector<std::unique_ptr<game::Screen>> sceneStandIns_;  // day scenes the game has not built
  stage::Point pressAt_;
  std::string cookie_, uid_, clock_;
  int others_ = 0;
  std::int64_t framesEnded_ = 0, clockFrame_ = 0;  // the frames of the games ended; frames() at `clock`
  static inline int runs_ = 0;
};

}  // namespace

bool runPlayScript(const std::string& file, const std::string& text, const PlayOptions& options,
                   std::ostream& out) {
  Player p(options, out);
  try {
    p.run(file, text);
    if (!options.sweepEndpoint.empty()) {
      out << "SWEEP " << options.sweepEndpoint << " " << options.sweepFault << " unreached | at " << p.where()
          << " | differs:\n";
      return true;
    }
    if (options.atEnd) p.atEnd(options.atEnd);
    if (options.atEndPlay)
      options.atEndPlay([&p](const std::string& t) { return p.playMore(t); }, [&p] { return p.running(); });
    return true;
  } catch (const SweepReached&) {
    p.sweep();
    return true;
  } catch (const Failure& f) {
    out << p.where() << ": " << f.message << "\n";
  } catch (const std::exception& e) {
    out << p.where() << ": " << e.what() << "\n";
  }
  return false;
}

}  // namespace app
