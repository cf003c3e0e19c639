// Form posts: which addresses may be reached, how a form travels, a refused connection, a reply too large
// to read and one too slow to wait for.
#include "platform/http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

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
  auto http = platform::makeCurlHttp({2, 2, 5});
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

// A loopback server that answers one request with a body of `size` bytes of JSON, then closes; with
// `byteEvery`, the reply goes out a byte at a time, that long apart.
class OneReplyServer {
 public:
  explicit OneReplyServer(std::size_t size, std::chrono::milliseconds byteEvery = {}) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof at;
    bind(listener_, reinterpret_cast<sockaddr*>(&at), length);
    listen(listener_, 1);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &length);
    port_ = ntohs(at.sin_port);
    std::string body = R"({"result":"ok"})";
    body.resize(std::max(size, body.size()), ' ');
    thread_ = std::thread([this, body, byteEvery] {
      const int c = accept(listener_, nullptr, nullptr);
      if (c < 0) return;
      char request[4096];
      (void)recv(c, request, sizeof request, 0);
      const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
      for (std::size_t sent = 0; sent < reply.size();) {
        const std::size_t most = byteEvery.count() > 0 ? 1 : reply.size() - sent;
        if (byteEvery.count() > 0) std::this_thread::sleep_for(byteEvery);
        const ssize_t n = send(c, reply.data() + sent, most, MSG_NOSIGNAL);
        if (n <= 0) break;  // the client stopped reading
        sent += static_cast<std::size_t>(n);
      }
      close(c);
    });
  }
  ~OneReplyServer() {
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/Load_Data"; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// A reply beyond the bound is read no further: it comes as a broken one, its status and no body; one within
// the bound comes whole.
TEST(Http, AReplyBeyondTheBoundComesBroken) {
  for (const std::size_t size : {platform::replyMostBytes, 64 * platform::replyMostBytes}) {
    SCOPED_TRACE(size);
    OneReplyServer server(size);
    auto http = platform::makeCurlHttp({2, 5, 10});
    std::optional<platform::HttpReply> got;
    ASSERT_TRUE(http->post(server.url(), {{"ud", "1"}}, [&](const platform::HttpReply& r) { got = r; }));
    http->finish(std::chrono::milliseconds(5000));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 200);
    if (size <= platform::replyMostBytes) {
      EXPECT_EQ(got->body.size(), size);
      EXPECT_EQ(got->error, "");
    } else {
      EXPECT_EQ(got->body, "");
      EXPECT_NE(got->error, "");
    }
  }
  EXPECT_EQ(platform::boundedReply(200, std::string(platform::replyMostBytes + 1, ' ')).body, "");
  EXPECT_EQ(platform::boundedReply(200, "{}").body, "{}");
}

TEST(Http, TimesAreRangeChecked) {
  struct Case {
    platform::HttpTimes times;
    bool valid;
  } cases[] = {
      {{}, true},           {{1, 1, 1}, true},    {{10, 20, 3600}, true},  {{0, 20, 60}, false},
      {{10, 0, 60}, false}, {{10, 20, 0}, false}, {{10, 20, 3601}, false}, {{30, 20, 20}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.times.connectSeconds << " " << c.times.stallSeconds << " "
                                    << c.times.callSeconds);
    EXPECT_EQ(platform::validTimes(c.times), c.valid);
    if (!c.valid) {
      EXPECT_THROW(platform::makeCurlHttp(c.times), std::invalid_argument);
    }
  }
}

// A whole call has a deadline: a reply that keeps coming a byte a second is cut there as a failed
// connection, though no stall limit ever sees it stop; one that ends within the deadline comes whole.
TEST(Http, ACallPastItsDeadlineIsAFailedConnection) {
  struct Case {
    std::size_t size;
    std::chrono::milliseconds byteEvery;
    bool whole;
  } cases[] = {{200, std::chrono::milliseconds(1000), false}, {100, std::chrono::milliseconds(5), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.byteEvery.count());
    OneReplyServer server(c.size, c.byteEvery);
    auto http = platform::makeCurlHttp({2, 20, 3});
    std::optional<platform::HttpReply> got;
    ASSERT_TRUE(http->post(server.url(), {{"ud", "1"}}, [&](const platform::HttpReply& r) { got = r; }));
    http->finish(std::chrono::milliseconds(20000));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, c.whole ? 200 : 0);
    EXPECT_EQ(got->pastDeadline, !c.whole);
    EXPECT_EQ(got->body.size(), c.whole ? c.size : 0);
  }
}

}  // namespace
