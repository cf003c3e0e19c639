// The server's request handling under arbitrary input. Each line of an input is one call,
// "ENDPOINT BODY", BODY being a form as a client posts it ("a=1&b=x%20y", read the way the listener reads
// it). The calls run in order against a fresh copy of a database that holds two players, the first with
// its session: a call whose form has no `ud` gets the first player's, and a line that starts with '-' goes
// without the session cookie. The server's clock moves on 37 minutes a call, so days turn.
//
// Besides a crash or a sanitizer report, it stops on a reply that is not a JSON object with a "result",
// and on a 500 (the handler threw: bad input must be answered, not trip an exception). With
// BOUTIQUE_FUZZ_TRACE set, it prints every call and reply.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "backend/listener.h"
#include "backend/server.h"

namespace fs = std::filesystem;

namespace {

struct World {
  fs::path dir, templ, work, settings;
  std::string uid, cookie;
};

World world;
std::time_t clockAt = 0;

std::string clockText() {
  std::tm t{};
  gmtime_r(&clockAt, &t);
  char text[20];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
  return text;
}

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "requests fuzz: %s\n", what.c_str());
  std::abort();
}

backend::Options optionsFor(const fs::path& db) {
  backend::Options o;
  o.database = db;
  o.settings = world.settings;
  o.clock = [] {
    const std::string now = clockText();
    clockAt += 37 * 60;
    return now;
  };
  return o;
}

void removeDatabase(const fs::path& db) {
  std::error_code ec;
  for (const char* end : {"", "-wal", "-shm", "-journal"}) fs::remove(db.string() + end, ec);
}

void setUp() {
  const char* shm = "/dev/shm";
  const fs::path base = fs::is_directory(shm) ? fs::path(shm) : fs::temp_directory_path();
  world.dir = base / ("boutique-fuzz-requests-" + std::to_string(::getpid()));
  fs::create_directories(world.dir);
  world.templ = world.dir / "template.db";
  world.work = world.dir / "work.db";
  world.settings = world.dir / "settings.json";
  std::ofstream(world.settings) << R"({"keyword": {"open": true, "word": "ribbon"},
    "event": {"on": true, "script": "Sale", "link": "https://example.test/"},
    "coupons": [{"code": "WELCOME", "kind": 1, "once": true},
                {"code": "DAILY", "kind": 17, "once": false}, {"code": "OFF", "kind": 3, "enabled": false}]})";
  removeDatabase(world.templ);
  clockAt = 1773100800;  // a fixed day, so that every input starts alike
  backend::Server server(optionsFor(world.templ));
  auto call = [&](const std::string& endpoint, backend::Form form, const std::string& cookie) {
    const backend::Response r = server.handle({endpoint, std::move(form), cookie});
    return std::pair(nlohmann::json::parse(r.body), r.setCookie.substr(0, r.setCookie.find(';')));
  };
  auto [other, unused] = call("New_Make_id", {{"un", "Second Shop"}, {"mk", std::string(32, 'b')}}, "");
  auto [made, cookie] = call("New_Make_id", {{"un", "Rose Boutique"}, {"mk", std::string(32, 'a')}}, "");
  if (!made.contains("uid") || cookie.empty() || !other.contains("uid")) fail("cannot make the players");
  world.uid = std::to_string(made["uid"].get<std::int64_t>());
  world.cookie = cookie;
}

void runLine(backend::Server& server, std::string_view line) {
  bool withCookie = true;
  if (!line.empty() && line.front() == '-') {
    withCookie = false;
    line.remove_prefix(1);
  }
  const std::size_t space = line.find(' ');
  backend::Request request;
  request.endpoint = std::string(line.substr(0, space));
  if (space != std::string_view::npos) backend::addForm(line.substr(space + 1), request.form);
  request.form.emplace("ud", world.uid);
  if (withCookie) request.cookie = world.cookie;

  const backend::Response response = server.handle(request);
  static const bool trace = std::getenv("BOUTIQUE_FUZZ_TRACE") != nullptr;
  if (trace)
    std::fprintf(stderr, "> %s\n< %d %s\n", std::string(line).c_str(), response.status,
                 response.body.c_str());
  const auto body = nlohmann::json::parse(response.body, nullptr, false);
  if (body.is_discarded() || !body.is_object() || !body.contains("result") || !body["result"].is_string())
    fail(request.endpoint + " answered " + response.body);
  if (response.status == 500) fail(request.endpoint + " threw (see the log above)");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setUp();
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(world.dir, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return -1;
  removeDatabase(world.work);
  fs::copy_file(world.templ, world.work, fs::copy_options::overwrite_existing);
  clockAt = 1773100800 + 3600;
  {
    backend::Options options = optionsFor(world.work);
    options.log = [](const std::string& line) {
      if (line.find(" failed: ") != std::string::npos) std::fprintf(stderr, "%s\n", line.c_str());
    };
    backend::Server server(std::move(options));
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    for (int calls = 0; at < text.size() && calls < 64; ++calls) {
      std::size_t end = text.find('\n', at);
      if (end == std::string_view::npos) end = text.size();
      runLine(server, text.substr(at, end - at));
      at = end + 1;
    }
  }
  return 0;
}
