// A launched game on a fake device, with test screens that record what the shell runs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "backend/server.h"
#include "game/mainclip.h"
#include "game/screen.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/renderer.h"
#include "platform/signin.h"
#include "platform/store.h"
#include "app/in_process_http.h"
#include "server/link.h"
#include "stage/clip.h"
#include "support/temp_dir.h"

namespace testing_support {

// A screen that writes down its opening and leaving.
class LogScreen : public game::Screen {
 public:
  LogScreen(stage::Stage& st, int n, std::vector<std::string>& log) : n_(n), log_(log) {
    clip_ = stage::Clip::make(st, "menuMC" + std::to_string(n));
  }
  void open(game::mainclip&) override { log_.push_back("open " + std::to_string(n_)); }
  void leave(game::mainclip&) override { log_.push_back("leave " + std::to_string(n_)); }

 private:
  int n_;
  std::vector<std::string>& log_;
};

inline platform::Renderer& sharedRenderer() {
  static platform::Renderer r;
  return r;
}

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    tempDir = std::make_unique<TempDir>();  // a folder of this run's own: other runs may share the names
    dir = tempDir->path();
    relaunch();
  }
  void TearDown() override {
    app.reset();
    http.reset();
    server.reset();
    tempDir.reset();
  }
  void relaunch(const std::string& lang = "ko") {
    app.reset();
    signIn = std::make_unique<platform::FakeSignIn>();
    launchWith(lang);
  }
  // A new run on the same device, keeping the sign-in service as the test set it.
  void relaunchKeepingSignIn() {
    app.reset();
    launchWith("ko");
  }
  void launchWith(const std::string& lang) {
    device = std::make_unique<platform::FakeDevice>(7, lang);
    audio = std::make_unique<platform::RecordingAudio>();
    store = std::make_unique<platform::Store>(dir / "settings.json");
    app = std::make_unique<app::GameApp>(*device, *audio, *store, *signIn, sharedRenderer(),
                                         [this](const std::string& m) { errors.push_back(m); });
    if (!server) {  // each test its own built-in server, kept across relaunches like a device's
      backend::Options options;
      options.database = dir / "server.db";
      server = std::make_unique<backend::Server>(std::move(options));
      http = std::make_unique<app::InProcessHttp>(*server);
    }
    app->connect(*http, "built-in/");
    app->launch();
    screens.clear();
    for (int n : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
      screens.push_back(std::make_unique<LogScreen>(app->stage, n, log));
      g().menuMC[n] = screens.back().get();
    }
  }
  game::mainclip& g() { return *app->game; }
  void steps(int n) {
    for (int i = 0; i < n; ++i) app->step();
  }
  bool attached(int n) { return g().menuMC[n]->clip().parent() == g().mc_menuloadclip; }
  // A finger's press and release in the middle of the clip.
  void tapMiddle(stage::Clip& c) {
    const stage::Rect b = c.stageBounds();
    const stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
    app->stage.pointerDown(p);
    app->stage.pointerUp(p);
  }
  // Posts straight to the built-in server, with the session it keeps, and waits for the reply.
  server::Json post(const std::string& endpoint, const platform::Form& form) {
    server::Json reply;
    http->post("built-in/" + endpoint, form,
               [&](const platform::HttpReply& r) { reply = server::Json::parse(r.body, nullptr, false); });
    http->poll();
    return reply;
  }

  std::unique_ptr<TempDir> tempDir;
  std::filesystem::path dir;
  std::unique_ptr<platform::FakeDevice> device;
  std::unique_ptr<platform::RecordingAudio> audio;
  std::unique_ptr<platform::Store> store;
  std::unique_ptr<platform::FakeSignIn> signIn;
  std::unique_ptr<backend::Server> server;
  std::unique_ptr<app::InProcessHttp> http;
  std::unique_ptr<app::GameApp> app;
  std::vector<std::unique_ptr<LogScreen>> screens;
  std::vector<std::string> log;
  std::vector<std::string> errors;
};

}  // namespace testing_support
