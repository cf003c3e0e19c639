// The listener over loopback: the form post as the game sends it, the hostile requests that must neither
// end the server nor be read as two, and the connection rules that keep slow, idle and crowding clients from
// locking others out.
#include "backend/listener.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "backend/fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using backend_testing::Json;
using Clock = std::chrono::steady_clock;

// A server and its listener on a free loopback port, answering on a thread of their own.
class Serving {
 public:
  explicit Serving(backend::ListenerOptions options) : server_(optionsIn(dir_)), listener_(server_, options) {
    running_ = std::async(std::launch::async, [this] { listener_.run(); });
  }
  ~Serving() {
    while (running_.valid() && running_.wait_for(20ms) != std::future_status::ready) listener_.stop();
  }
  int port() const { return listener_.port(); }
  // Whether run() came back within the time once asked to stop.
  bool stopsWithin(std::chrono::milliseconds time) {
    listener_.stop();
    return running_.wait_for(time) == std::future_status::ready;
  }

 private:
  static backend::Options optionsIn(const testing_support::TempDir& dir) {
    backend::Options options;
    options.database = dir.path() / "boutique.db";
    return options;
  }
  testing_support::TempDir dir_;
  backend::Server server_;
  backend::Listener listener_;
  std::future<void> running_;
};

backend::ListenerOptions limits(std::chrono::milliseconds request, std::chrono::milliseconds idle,
                                int perAddress = 16) {
  backend::ListenerOptions options;
  options.requestDeadline = request;
  options.idleTimeout = idle;
  options.connectionsPerAddress = perAddress;
  return options;
}

// A raw connection from the given loopback address; -1 when it cannot be made.
int connectFrom(const std::string& from, int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{}, remote{};
  local.sin_family = remote.sin_family = AF_INET;
  inet_pton(AF_INET, from.c_str(), &local.sin_addr);
  inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
  remote.sin_port = htons(static_cast<std::uint16_t>(port));
  if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      connect(fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool sendText(int fd, const std::string& text) {
  return send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// What arrives within the time, or until the text holds `until`, and whether the server closed the connection
// meanwhile.
struct Heard {
  std::string text;
  bool closed = false;
};
Heard listen(int fd, std::chrono::milliseconds time, std::string_view until = {}) {
  Heard heard;
  const auto end = Clock::now() + time;
  for (auto now = Clock::now(); now < end && !heard.closed; now = Clock::now()) {
    if (!until.empty() && heard.text.find(until) != std::string::npos) break;
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(end - now).count())) <=
        0)
      continue;
    char buffer[4096];
    const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0)
      heard.closed = true;
    else
      heard.text.append(buffer, static_cast<std::size_t>(got));
  }
  return heard;
}

// A call of the server time from the given address on a fresh connection: its status, or -1 unanswered.
int timeCallFrom(const std::string& from, int port) {
  httplib::Client client("127.0.0.1", port);
  client.set_interface(from);
  client.set_connection_timeout(3, 0);
  client.set_read_timeout(3, 0);
  const httplib::Result result = client.Post("/func_No62", httplib::Params{});
  return result ? result->status : -1;
}

constexpr const char* timeCall = "POST /func_No62 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n";

TEST(Listener, AnswersTheFormPostAsTheGameSendsIt) {
  Serving serving(limits(5s, 5s));
  httplib::Client client("127.0.0.1", serving.port());
  client.set_read_timeout(5, 0);
  const httplib::Result made =
      client.Post("/New_Make_id", httplib::Params{{"un", "Rose Boutique"}, {"mk", "rose-id"}});
  ASSERT_TRUE(made);
  EXPECT_EQ(made->status, 200);
  EXPECT_EQ(made->get_header_value("Content-Type"), "application/json; charset=utf-8");
  const std::string setCookie = made->get_header_value("Set-Cookie");
  EXPECT_TRUE(setCookie.starts_with("boutique_session=")) << setCookie;
  EXPECT_EQ(setCookie.find("Secure"), std::string::npos) << "plain HTTP";
  const std::string ud = std::to_string(Json::parse(made->body).at("uid").get<std::int64_t>());
  const httplib::Headers session = {{"Cookie", backend_testing::cookieOf(setCookie)}};
  const httplib::Result loaded = client.Post("/any/prefix/Load_Data", session, httplib::Params{{"ud", ud}});
  ASSERT_TRUE(loaded);
  EXPECT_EQ(Json::parse(loaded->body).value("result", ""), "ok");

  const struct {
    const char *target, *body, *result;
  } forms[] = {
      {"/Chk_Key", "mk=rose-id&mk=other", "Exist"},  // the first of a repeated key
      {"/Chk_Key", "mk=other&mk=rose-id", "error"},
      {"/Chk_Key", "mk=rose%2Did", "Exist"},
      {"/Chk_Key?mk=rose-id", "mk=other", "Exist"},  // the query before the body
  };
  for (const auto& form : forms) {
    const httplib::Result result = client.Post(form.target, form.body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(result) << form.body;
    EXPECT_EQ(Json::parse(result->body).value("result", ""), form.result) << form.target << " " << form.body;
  }
  const struct {
    std::string request;
    int status;
  } refused[] = {
      {"GET /func_No62 HTTP/1.1\r\nHost: a\r\n\r\n", 404},
      {"POST /func-No62 HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n", 404},
      {"POST /game/ HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n", 404},
      {"POST /Chk_Key HTTP/1.1\r\nHost: a\r\nContent-Length: 1048577\r\n\r\n", 413},
      {"HELLO THERE\r\n\r\n", 400},
      {"POST /func_No62 HTTP/1.1\r\nHost: a\r\nX-Big: " + std::string(20000, 'x') + "\r\n\r\n", 400},
  };
  for (const auto& [request, status] : refused) {
    const int fd = connectFrom("127.0.0.1", serving.port());
    ASSERT_TRUE(sendText(fd, request));
    const Heard heard = listen(fd, 3s, "\r\n\r\n");
    EXPECT_TRUE(heard.text.starts_with("HTTP/1.1 " + std::to_string(status)))
        << request.substr(0, 40) << heard.text;
    close(fd);
  }
}

// Each request a stranger might send to end the server, balloon its memory or be read as two: each is
// answered and its connection closed, and the next caller is answered as ever. A body is sent piece by piece
// until the server answers, so that a stream of 256 MB is never held here.
TEST(Listener, AnswersEveryHostileRequestAndThenTheNextCaller) {
  Serving serving(limits(5s, 5s));
  std::string tinyFields;
  for (int i = 0; i <= backend::mostFormFields; ++i) tinyFields += "a&";
  const std::string smuggled = "POST /func_No62 HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n";
  const std::string chunked = "POST /func_No62 HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n";
  const struct {
    const char* name;
    std::string request, piece;  // the piece is sent again and again after the request, 256 MB at most
    int status;
    bool closes;
  } hostile[] = {
      {"a trailer field of 65,534 bytes", chunked + "0\r\nX-Trailer: " + std::string(65534, 'x') + "\r\n\r\n",
       "", 411, true},
      {"a chunk extension of 256 MB", chunked + "1;ext=", std::string(64 * 1024, 'e'), 411, true},
      {"chunked, identity",
       "POST /func_No62 HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked, identity\r\n\r\n" +
           std::string("0\r\n\r\n") + smuggled,
       "", 501, true},
      {"xchunked",
       "POST /func_No62 HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: xchunked\r\n\r\n0\r\n\r\n" + smuggled, "",
       501, true},
      {"chunked twice",
       "POST /func_No62 HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n"
       "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
       "", 400, true},
      {"Content-Length and chunked",
       "POST /func_No62 HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\nTransfer-Encoding: "
       "chunked\r\n\r\n0\r\n\r\n",
       "", 400, true},
      {"Content-Length and identity",
       "POST /func_No62 HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: identity\r\nContent-Length: 0\r\n\r\n" +
           smuggled,
       "", 400, true},
      {"an absolute-form target", "POST http://a/func_No62 HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n",
       "", 200, false},
      {"a form of one field too many",
       "POST /func_No62 HTTP/1.1\r\nHost: a\r\nContent-Type: application/x-www-form-urlencoded\r\n"
       "Content-Length: " +
           std::to_string(tinyFields.size()) + "\r\n\r\n" + tinyFields,
       "", 413, true},
  };
  for (const auto& [name, request, piece, status, closes] : hostile) {
    const int fd = connectFrom("127.0.0.1", serving.port());
    ASSERT_TRUE(sendText(fd, request)) << name;
    Heard heard;
    std::size_t streamed = 0;
    for (; !piece.empty() && streamed < (256u << 20); streamed += piece.size()) {
      heard = listen(fd, 0ms);
      if (!heard.text.empty() || heard.closed || !sendText(fd, piece)) break;
    }
    EXPECT_LT(streamed, 16u << 20) << name << ": refused early";
    const Heard rest = listen(fd, 3s, closes ? "" : "}");
    heard.text += rest.text;
    heard.closed = heard.closed || rest.closed;
    EXPECT_TRUE(heard.text.starts_with("HTTP/1.1 " + std::to_string(status)))
        << name << ": " << heard.text.substr(0, 80);
    EXPECT_EQ(heard.text.find("HTTP/1.1", 1), std::string::npos) << name << ": one reply, nothing smuggled";
    EXPECT_EQ(heard.closed, closes) << name;
    close(fd);
    EXPECT_EQ(timeCallFrom("127.0.0.2", serving.port()), 200) << "after " << name;
  }
}

// An HTTP/1.0 client knows no interim reply: it would take a 100 for the answer, so it is sent none.
TEST(Listener, SendsContinueToAClientThatWaitsForIt) {
  Serving serving(limits(5s, 5s));
  for (const std::string version : {"1.1", "1.0"}) {
    const int fd = connectFrom("127.0.0.1", serving.port());
    ASSERT_TRUE(
        sendText(fd, "POST /Chk_Key HTTP/" + version +
                         "\r\nHost: a\r\nExpect: 100-continue\r\n"
                         "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 5\r\n\r\n"));
    const std::string interim = listen(fd, version == "1.1" ? 1s : 300ms, "\r\n\r\n").text;
    if (version == "1.1")
      EXPECT_TRUE(interim.starts_with("HTTP/1.1 100 Continue")) << interim;
    else
      EXPECT_EQ(interim, "") << "HTTP/1.0";
    ASSERT_TRUE(sendText(fd, "mk=ab"));
    const Heard heard = listen(fd, 1s, "}");
    EXPECT_TRUE(heard.text.starts_with("HTTP/1.1 200")) << version << ": " << heard.text;
    EXPECT_NE(heard.text.find("MemberNotFound"), std::string::npos) << heard.text;
    close(fd);
  }
}

// An HTTP/1.0 client that asks to keep its connection is told it is kept, and its next call is answered on
// it; one that does not ask has its connection closed.
TEST(Listener, KeepsAnHttp10ConnectionOnlyWhenAskedAndSaysSo) {
  Serving serving(limits(5s, 5s));
  for (const bool keep : {true, false}) {
    const std::string call = std::string("POST /func_No62 HTTP/1.0\r\nHost: a\r\n") +
                             (keep ? "Connection: keep-alive\r\n" : "") + "Content-Length: 0\r\n\r\n";
    const int fd = connectFrom("127.0.0.1", serving.port());
    ASSERT_TRUE(sendText(fd, call));
    const Heard first = listen(fd, 3s, keep ? "}" : "");
    EXPECT_TRUE(first.text.starts_with("HTTP/1.1 200")) << first.text;
    EXPECT_EQ(first.text.find("Connection: keep-alive") != std::string::npos, keep) << first.text;
    EXPECT_EQ(first.closed, !keep) << first.text;
    if (keep) {
      ASSERT_TRUE(sendText(fd, call));
      EXPECT_TRUE(listen(fd, 3s, "}").text.starts_with("HTTP/1.1 200"));
    }
    close(fd);
  }
}

// A request that trickles in, however lively, is dropped at its deadline; meanwhile others are answered.
TEST(Listener, DropsARequestThatHasNotArrivedByItsDeadline) {
  Serving serving(limits(1s, 30s));
  const struct {
    const char *name, *start, *drip;
  } slow[] = {
      {"headers", "POST /func_No62 HTTP/1.1\r\nHost: a\r\n", "X-Drip: 1\r\n"},
      {"body", "POST /func_No62 HTTP/1.1\r\nHost: a\r\nContent-Length: 100\r\n\r\nud=1", "1"},
      {"first byte", "P", "O"},
  };
  for (const auto& [name, start, drip] : slow) {
    const int fd = connectFrom("127.0.0.2", serving.port());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(sendText(fd, start));
    EXPECT_EQ(timeCallFrom("127.0.0.3", serving.port()), 200) << name;
    bool closed = false;
    for (int i = 0; i < 20 && !closed; ++i) {  // 4 s at most, a byte every 200 ms
      closed = listen(fd, 200ms).closed;
      if (!closed) sendText(fd, drip);
    }
    EXPECT_TRUE(closed) << name;
    close(fd);
  }
}

TEST(Listener, HoldsOnlySoManyConnectionsFromOneAddress) {
  Serving serving(limits(10s, 10s, 4));
  std::vector<int> fds;
  for (int i = 0; i < 12; ++i) fds.push_back(connectFrom("127.0.0.5", serving.port()));
  int closed = 0;
  std::vector<int> held;
  for (int fd : fds) {
    if (listen(fd, 100ms).closed) {
      ++closed;
      close(fd);
    } else {
      held.push_back(fd);
    }
  }
  EXPECT_EQ(closed, 8);
  EXPECT_EQ(timeCallFrom("127.0.0.6", serving.port()), 200) << "another address";
  EXPECT_EQ(timeCallFrom("127.0.0.5", serving.port()), -1) << "the crowding address";
  for (int fd : held) close(fd);
  bool answered = false;  // the server sees the closes a moment later
  for (int i = 0; i < 20 && !answered; ++i) {
    answered = timeCallFrom("127.0.0.5", serving.port()) == 200;
    if (!answered) std::this_thread::sleep_for(50ms);
  }
  EXPECT_TRUE(answered) << "the address once its connections are closed";
}

// At the limit in all, with every address holding one, a newcomer takes the place of the connection idle the
// longest; when every connection is in the middle of a request, of the one whose request began the longest
// ago.
TEST(Listener, MakesRoomForANewcomerByClosingTheConnectionIdleTheLongest) {
  backend::ListenerOptions options = limits(10s, 10s);
  options.connections = 6;
  {
    Serving serving(options);
    std::vector<int> idle;
    for (int k = 0; k < options.connections; ++k) {
      idle.push_back(connectFrom("127.0.7." + std::to_string(k + 1), serving.port()));
      ASSERT_TRUE(sendText(idle.back(), timeCall));
      ASSERT_TRUE(listen(idle.back(), 3s, "}").text.starts_with("HTTP/1.1 200"));
    }
    EXPECT_EQ(timeCallFrom("127.0.0.8", serving.port()), 200) << "the newcomer";
    EXPECT_TRUE(listen(idle.front(), 1s).closed) << "the connection idle the longest";
    for (std::size_t k = 1; k < idle.size(); ++k) EXPECT_FALSE(listen(idle[k], 100ms).closed) << k;
    for (int fd : idle) close(fd);
  }
  Serving serving(options);
  std::vector<int> busy;
  for (int k = 0; k < options.connections; ++k) {
    busy.push_back(connectFrom("127.0.8." + std::to_string(k + 1), serving.port()));
    ASSERT_TRUE(sendText(busy.back(), "POST /func_No62 HTTP/1.1\r\n"));
    std::this_thread::sleep_for(20ms);  // each begins after the one before
  }
  std::this_thread::sleep_for(200ms);  // the server reads the first bytes
  EXPECT_EQ(timeCallFrom("127.0.0.9", serving.port()), 200) << "the newcomer";
  EXPECT_TRUE(listen(busy.front(), 1s).closed) << "the request begun the longest ago";
  for (std::size_t k = 1; k < busy.size(); ++k) EXPECT_FALSE(listen(busy[k], 10ms).closed) << k;
  for (int fd : busy) close(fd);
}

// At the limit in all, the address that holds the most gives way, however its connections wait: here its
// request that has been arriving the longest goes, rather than another address's connection idle longer.
TEST(Listener, MakesRoomForANewcomerFromTheAddressHoldingTheMost) {
  backend::ListenerOptions options = limits(10s, 10s);
  options.connections = 6;
  Serving serving(options);
  const int alone = connectFrom("127.0.9.1", serving.port());
  ASSERT_TRUE(sendText(alone, timeCall));
  ASSERT_TRUE(listen(alone, 3s, "}").text.starts_with("HTTP/1.1 200"));
  std::vector<int> hoarded;
  for (int k = 0; k < options.connections - 1; ++k) {
    hoarded.push_back(connectFrom("127.0.9.2", serving.port()));
    ASSERT_TRUE(sendText(hoarded.back(), "POST /func_No62 HTTP/1.1\r\n"));
    std::this_thread::sleep_for(20ms);  // each begins after the one before
  }
  std::this_thread::sleep_for(200ms);  // the server reads the first bytes
  EXPECT_EQ(timeCallFrom("127.0.9.3", serving.port()), 200) << "the newcomer";
  EXPECT_FALSE(listen(alone, 100ms).closed) << "the other address's idle connection";
  EXPECT_TRUE(listen(hoarded.front(), 1s).closed) << "the hoarding address's oldest request";
  for (std::size_t k = 1; k < hoarded.size(); ++k) EXPECT_FALSE(listen(hoarded[k], 10ms).closed) << k;
  close(alone);
  for (int fd : hoarded) close(fd);
}

// Past the bytes in transit, a new body is refused with 503 before any of it is held, and a small form is
// answered in the place of a larger body still on its way.
TEST(Listener, BoundsTheBodiesInTransitAndStillAnswersASmallForm) {
  backend::ListenerOptions options = limits(10s, 10s);
  options.transitBytes = 3u << 20;
  Serving serving(options);
  const auto head = [](std::size_t length) {
    return "POST /func_No62 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
           "application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           std::to_string(length) + "\r\n\r\n";
  };
  std::vector<int> large;
  for (int k = 0; k < 3; ++k) {
    large.push_back(connectFrom("127.0.10." + std::to_string(k + 1), serving.port()));
    ASSERT_TRUE(sendText(large.back(), head(1 << 20) + std::string(1000, 'a')));
  }
  std::this_thread::sleep_for(200ms);
  const int past = connectFrom("127.0.10.9", serving.port());
  ASSERT_TRUE(sendText(past, head(1 << 20)));
  const Heard refused = listen(past, 3s);
  EXPECT_TRUE(refused.text.starts_with("HTTP/1.1 503")) << refused.text;
  EXPECT_NE(refused.text.find("Retry-After: 10\r\n"), std::string::npos) << refused.text;
  EXPECT_TRUE(refused.closed);
  const int small = connectFrom("127.0.10.10", serving.port());
  ASSERT_TRUE(sendText(small, head(3) + "a=1"));
  EXPECT_TRUE(listen(small, 3s, "}").text.starts_with("HTTP/1.1 200"));
  int closed = 0;
  for (int fd : large) closed += listen(fd, 300ms).closed;
  EXPECT_EQ(closed, 1) << "one large body gave way";
  for (int fd : {past, small}) close(fd);
  for (int fd : large) close(fd);
}

// More kept-alive connections than there are threads to answer calls: none of them holds one.
TEST(Listener, IdleKeptAliveConnectionsHoldNothingAndAreClosedInTime) {
  Serving serving(limits(5s, 1500ms));
  std::vector<int> idle;
  for (int k = 0; k < 200; ++k) {
    const int fd = connectFrom("127.0.4." + std::to_string(k + 1), serving.port());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(sendText(fd, timeCall));
    idle.push_back(fd);
  }
  for (int fd : idle) EXPECT_TRUE(listen(fd, 5s, "}").text.starts_with("HTTP/1.1 200"));
  EXPECT_EQ(timeCallFrom("127.0.0.7", serving.port()), 200);
  int closed = 0;
  for (int fd : idle) closed += listen(fd, 5s).closed;
  EXPECT_EQ(closed, 200) << "closed after the idle timeout";
  for (int fd : idle) close(fd);
}

TEST(Listener, StopsPromptlyWhateverConnectionsAreOpen) {
  Serving serving(limits(30s, 30s));
  std::vector<int> fds;
  for (int k = 0; k < 20; ++k) {
    const int trickling = connectFrom("127.0.5." + std::to_string(k + 1), serving.port());
    const int idle = connectFrom("127.0.6." + std::to_string(k + 1), serving.port());
    ASSERT_TRUE(sendText(trickling, "POST /func_No62 HTTP/1.1\r\nHost: a\r\n"));
    ASSERT_TRUE(sendText(idle, timeCall));
    EXPECT_TRUE(listen(idle, 1s, "}").text.starts_with("HTTP/1.1 200"));
    fds.insert(fds.end(), {trickling, idle});
  }
  EXPECT_TRUE(serving.stopsWithin(1s));
  for (int fd : fds) close(fd);
}

}  // namespace
