// The game's reply handling under arbitrary replies. An input's first line picks a scenario (one of the
// play scripts below, by its number or name; its checks and pictures are left out, so that it goes on as
// far as the game lets it). Each further line says what becomes of the game's next reply, in the order
// the replies come; once the lines run out the server answers as itself:
//
//   (empty)          the server's own reply
//   !                no answer at all (status 0)
//   =TEXT            TEXT instead of the reply
//   #N TEXT          status N and TEXT
//   KEY=JSON;-KEY    the server's own reply with every KEY in it, at any depth, set to JSON (or to the text,
//                    when it is no JSON) or, with '-', taken out
//
// It stops on a crash, a sanitizer report or a hang (libFuzzer's -timeout), and, with
// BOUTIQUE_FUZZ_STAGE_ERRORS=1, on a stage error too (a missing picture or label that a reply led to).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/play.h"
#include "platform/http.h"

namespace {

using Json = nlohmann::json;

constexpr const char* scenarios[] = {
    "first_day",
    "intro",
    "transfer",
    "known_account",
    "day_close",
    "mailbox",
    "mailbox_failed",
    "ranking",
    "ranking_rename",
    "visit",
    "visit_advertiser",
    "visit_pickup",
    "delivery_clear",
    "delivery_clear_express",
    "delivery_truck",
    "warehouse_truck",
    "coupon",
    "keyword",
    "advert",
    "options",
    "daily_bonus",
    "quest_reward",
    "quest_giveup",
    "draw",
    "shop",
    "shop_upgrades",
    "research",
    "magazine",
    "mystery",
    "workshop",
    "achieve",
    "collection",
    "deco_lay",
    "staff",
    "story_area_move",
    "map_extras",
    "cooldown",
    "cooldown_express",
    "visitors",
    "rewards",
    "sales_floor_day",
    "atelier_production",
    "delivery_fill",
    "title",
    "gameready",
};

std::vector<std::string> scenarioTexts;

std::string withoutChecks(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream out;
  std::string line;
  while (std::getline(in, line)) {
    std::size_t at = line.find_first_not_of(" \t");
    const std::string_view word = at == std::string::npos ? "" : std::string_view(line).substr(at);
    if (word.starts_with("expect") || word.starts_with("shot")) continue;
    out << line << "\n";
  }
  return out.str();
}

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

std::string patched(const std::string& body, std::string_view edits) {
  Json j = Json::parse(body, nullptr, false);
  if (j.is_discarded()) return body;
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
    const std::string text(edit.substr(eq + 1));
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) value = text;
    patch(j, std::string(edit.substr(0, eq)), &value);
  }
  return j.dump();
}

// The game's transport, whose replies the input rewrites one after another.
class RewritingHttp : public platform::Http {
 public:
  RewritingHttp(std::unique_ptr<platform::Http> inner, std::deque<std::string>& edits)
      : inner_(std::move(inner)), edits_(edits) {}
  bool post(const std::string& url, const platform::Form& form,
            std::function<void(const platform::HttpReply&)> done) override {
    return inner_->post(url, form, [this, done](const platform::HttpReply& reply) {
      if (edits_.empty()) return done(reply);
      const std::string edit = std::move(edits_.front());
      edits_.pop_front();
      done(rewrite(reply, edit));
    });
  }
  void poll() override { inner_->poll(); }
  std::size_t inFlight() const override { return inner_->inFlight(); }
  void finish(std::chrono::milliseconds limit) override { inner_->finish(limit); }

 private:
  static platform::HttpReply rewrite(const platform::HttpReply& reply, const std::string& edit) {
    if (edit.empty()) return reply;
    if (edit == "!") return {0, "", "lost"};
    if (edit.front() == '=') return {200, edit.substr(1), ""};
    if (edit.front() == '#') {
      const std::size_t space = edit.find(' ');
      int status = std::atoi(edit.substr(1, space).c_str());
      return {status, space == std::string::npos ? "" : edit.substr(space + 1), ""};
    }
    return {reply.status, patched(reply.body, edit), reply.error};
  }
  std::unique_ptr<platform::Http> inner_;
  std::deque<std::string>& edits_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (::chdir(BOUTIQUE_SOURCE_DIR) != 0) std::abort();
  for (const char* name : scenarios) {
    std::ifstream in(std::string("tests/plays/") + name + ".play");
    if (!in) {
      std::fprintf(stderr, "replies fuzz: no scenario %s\n", name);
      std::abort();
    }
    scenarioTexts.push_back(withoutChecks(std::string(std::istreambuf_iterator<char>(in), {})));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return -1;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string first;
  std::getline(in, first);
  std::size_t pick = std::size(scenarios);
  for (std::size_t i = 0; i < std::size(scenarios); ++i)
    if (first == scenarios[i]) pick = i;
  if (pick == std::size(scenarios)) {
    if (first.empty() || first.find_first_not_of("0123456789") != std::string::npos || first.size() > 6)
      return -1;
    pick = std::stoul(first) % std::size(scenarios);
  }
  std::deque<std::string> edits;
  for (std::string line; std::getline(in, line);) edits.push_back(line);

  app::PlayOptions options;
  options.wrapHttp = [&](std::unique_ptr<platform::Http> inner) -> std::unique_ptr<platform::Http> {
    return std::make_unique<RewritingHttp>(std::move(inner), edits);
  };
  std::ostringstream out;
  app::runPlayScript(scenarios[pick], scenarioTexts[pick], options, out);
  static const bool stageErrors = [] {
    const char* e = std::getenv("BOUTIQUE_FUZZ_STAGE_ERRORS");
    return e && std::string_view(e) == "1";
  }();
  if (stageErrors && out.str().find("stage error") != std::string::npos) {
    std::fprintf(stderr, "replies fuzz: %s", out.str().c_str());
    std::abort();
  }
  return 0;
}
