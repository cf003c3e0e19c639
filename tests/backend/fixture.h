// A game server on a fresh database, with a clock the test sets, and the calls a test makes on it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "backend/server.h"
#include "record/record.h"
#include "support/temp_dir.h"

namespace backend_testing {

using Json = nlohmann::json;

struct Answer {
  int status = 0;
  Json body;
  std::string setCookie;

  std::string result() const { return body.value("result", ""); }
  std::string message() const { return body.value("message", ""); }
};

struct Player {
  std::int64_t uid = 0;
  std::string cookie;  // as a Cookie header carries it
  std::string id;      // the game-services id
};

// "boutique_session=...", taken from a Set-Cookie value.
inline std::string cookieOf(const std::string& setCookie) {
  return setCookie.substr(0, setCookie.find(';'));
}

// The value of a record key in a load reply, wherever its group puts it.
inline const Json& loaded(const Json& reply, const record::Key& key) {
  const record::GroupRow& group = record::group(key.group);
  const std::string name(key.name);
  switch (group.shape) {
    case record::Shape::Top:
      return reply.at(name);
    case record::Shape::Object:
      return reply.at(std::string(group.name)).at(name);
    default:
      return reply.at(std::string(group.name)).at(0).at(name);
  }
}
inline const Json& loaded(const Json& reply, std::string_view key) {
  return loaded(reply, *record::find(key));
}

// The form of `save` with every field "", as a sender that changes nothing would send it.
inline backend::Form unchangedForm(std::string_view save) {
  backend::Form form;
  for (const record::Key* key : record::saveFields(save)) form[std::string(key->formName())] = "";
  return form;
}

// With BOUTIQUE_STATEMENT_LOG set, every statement the server prepares is added to that file, a line each, so
// that the test of every statement's plan sees what the backend's tests run (statement_plans_test.cpp).
inline std::function<void(const std::string&)> statementLog() {
  const char* file = std::getenv("BOUTIQUE_STATEMENT_LOG");
  if (!file) return {};
  return [path = std::string(file)](const std::string& sql) {
    std::string line = sql;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::ofstream(path, std::ios::app) << line << '\n';
  };
}

class BackendTest : public ::testing::Test {
 protected:
  BackendTest() { open(); }

  std::filesystem::path databaseFile() const { return dir.path() / "boutique.db"; }

  // Opens the server again on the same database, as a restart would.
  void open(std::optional<std::filesystem::path> settings = std::nullopt) {
    server.reset();
    backend::Options options;
    options.database = databaseFile();
    options.settings = std::move(settings);
    options.clock = [this] { return now; };
    options.elapsed = [this] { return seconds ? *seconds : backend::Options::steadySeconds(); };
    options.log = [this](const std::string& line) { log.push_back(line); };
    options.prepared = statementLog();
    server = std::make_unique<backend::Server>(std::move(options));
  }

  // Writes the settings file, with a modification time unlike the one before however fast the test runs, and
  // opens the server on it.
  void openWithSettings(const std::string& text) {
    const auto file = dir.path() / "settings.json";
    std::ofstream(file) << text;
    std::filesystem::last_write_time(
        file, std::filesystem::file_time_type::clock::now() + ++settingsWrites * std::chrono::seconds(1));
    open(file);
  }

  // A call from `peer`, the caller's address; "" is a call in-process.
  Answer call(const std::string& endpoint, backend::Form form, const std::string& cookie = "",
              const std::string& peer = "") {
    const backend::Response response = server->handle({endpoint, std::move(form), cookie, peer});
    return {response.status, Json::parse(response.body), response.setCookie};
  }

  Player newPlayer(const std::string& name = "Rose Boutique", const std::string& id = "a1b2c3d4",
                   const std::string& peer = "") {
    const Answer made = call("New_Make_id", {{"un", name}, {"mk", id}}, "", peer);
    EXPECT_EQ(made.message(), "success") << made.body;
    return {made.body.at("uid").get<std::int64_t>(), cookieOf(made.setCookie), id};
  }

  // The player's whole record as the load returns it.
  Json load(const Player& player) {
    const Answer answer = call("Load_Data", {{"ud", std::to_string(player.uid)}}, player.cookie);
    EXPECT_EQ(answer.result(), "ok") << answer.body;
    return answer.body;
  }

  Answer save(const Player& player, const std::string& endpoint, backend::Form form) {
    form["ud"] = std::to_string(player.uid);
    return call(endpoint, std::move(form), player.cookie);
  }

  testing_support::TempDir dir;
  std::string now = "2024-05-01 10:00:00";
  std::optional<double> seconds;  // the steady count the call rates fill by, when a test sets it
  std::vector<std::string> log;
  std::unique_ptr<backend::Server> server;
  int settingsWrites = 0;
};

}  // namespace backend_testing
