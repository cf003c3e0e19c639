// A launched game whose server link goes through a scripted transport, so that a test reads what was sent
// and gives the replies itself.
#pragma once

#include <memory>
#include <string>

#include "server/link.h"
#include "support/game_fixture.h"
#include "support/scripted_http.h"

namespace testing_support {

class ScriptedGameFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    link = std::make_unique<server::Link>(g(), scripted, "https://example.test/app/");
    g().link = link.get();
    g().myUid = 42;
  }
  void TearDown() override {
    g().link = nullptr;
    GameFixture::TearDown();
  }
  // The endpoint of request i, and one of its form fields ("?" when it has none of that name).
  std::string endpoint(std::size_t i) const {
    const std::string& url = scripted.sent.at(i).url;
    return url.substr(url.rfind('/') + 1);
  }
  std::string field(std::size_t i, const std::string& name) const { return scripted.field(i, name); }
  // Answers the oldest open request with this reply.
  void reply(const std::string& body) { scripted.answer(200, body); }

  ScriptedHttp scripted;
  std::unique_ptr<server::Link> link;
};

}  // namespace testing_support
