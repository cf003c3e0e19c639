// Form posts: which addresses may be reached, how a form travels, and a refused connection.
#include "platform/http.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(Http, PlainHttpOnlyToLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://game.example.org/app/", true},
      {"http://127.0.0.1:8080/app/", true},
      {"http://localhost/app/", true},
      {"http://[::1]:9000/", true},
      {"http://127.0.0.1.evil.org/", false},
      {"http://10.0.0.2/app/", false},
      {"http://game.example.org/", false},
      {"ftp://127.0.0.1/", false},
      {"", false},
      {"https://", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::allowedUrl(c.url), c.allowed) << c.url;
}

TEST(Http, FormsAreUrlEncoded) {
  EXPECT_EQ(platform::formBody({{"ud", "12"}, {"nm", "나 & you"}, {"e", ""}}),
            "ud=12&nm=%EB%82%98%20%26%20you&e=");
}

TEST(Http, ARefusedConnectionIsStatusZeroAndComesFromPoll) {
  auto http = platform::makeCurlHttp(2, 2);
  bool called = false;
  platform::HttpReply got;
  // Port 9 on loopback: nothing listens there.
  ASSERT_TRUE(http->post("http://127.0.0.1:9/Chk_Key", {{"mk", "x"}}, [&](const platform::HttpReply& r) {
    called = true;
    got = r;
  }));
  EXPECT_FALSE(called);
  http->finish(std::chrono::milliseconds(3000));
  EXPECT_TRUE(called);
  EXPECT_EQ(got.status, 0);
  EXPECT_FALSE(http->post("http://example.org/", {}, [](const platform::HttpReply&) {}));
}

}  // namespace
