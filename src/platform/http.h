// Form posts to the game server. Replies come from poll(), never inside the call that sent them;
// a connection that fails or stalls answers with status 0. Certificates are verified, and plain
// HTTP is spoken to this machine's loopback addresses only.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using Form = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
  int status = 0;             // 0: no HTTP answer at all
  std::string body;           // the reply text, when there was one
  std::string error;          // what went wrong, when something did
  bool pastDeadline = false;  // no HTTP answer: the call ran out of its whole time (HttpTimes::callSeconds)
};

// How long a call may take. The slowest real call is the full load of a record (the plays' fullest is
// 9.3 KB): one of 8.7 KB took 5.9 s on plain HTTP over a line of 2.5 KB/s with 600 ms each way (a weak 2G
// signal); the largest a record can be, 20 KB, would take some 12 s there with the TLS handshake. A call
// still under way after 60 s, five times that, is on no line worth waiting on. A call past any of these
// fails as a lost connection.
struct HttpTimes {
  long connectSeconds = 10;  // to connect, the TLS handshake included
  long stallSeconds = 20;    // without a byte
  long callSeconds = 60;     // the whole call, from its connection to its last byte
};

// The most a reply may hold. The largest one the game meets is the full load of a record, 9.3 KB for the
// plays' fullest; with every list at its catalogue's length, every entry six digits and every rack full it
// comes to 20 KB. A reply a dozen times that is no real one, and reading it whole would cost the device its
// memory: a transport stops reading it and hands it on as a broken reply (an HTTP status, no body), which
// the call mechanism treats as it treats any broken reply.
inline constexpr std::size_t replyMostBytes = 256 * 1024;
// What a transport hands on for a reply beyond replyMostBytes.
HttpReply tooLargeReply(int status);
// A whole reply as a transport hands it on: as it came, or broken when it is beyond the bound.
HttpReply boundedReply(int status, std::string body);

class Http {
 public:
  virtual ~Http() = default;
  // Starts a POST of the URL-encoded form; false when it cannot be started (nothing is called).
  virtual bool post(const std::string& url, const Form& form, std::function<void(const HttpReply&)> done) = 0;
  // Delivers the replies that have come, in the order they came.
  virtual void poll() = 0;
  virtual std::size_t inFlight() const = 0;
  // Lets the requests under way finish, for at most `limit`; the app is closing.
  virtual void finish(std::chrono::milliseconds limit) = 0;
};

// https to anywhere; http only to 127.0.0.0/8, localhost and [::1].
bool allowedUrl(const std::string& url);
// "a=1&b=x%20y": the form as a request body.
std::string formBody(const Form& form);

// Each of the times between 1 s and an hour, and the whole call's no shorter than the connection's.
bool validTimes(const HttpTimes& times);
// libcurl; a call past any of `times` counts as a failed connection (std::invalid_argument for times that
// are not valid). `caFile`, when given, is the only
// certificate authority trusted (a server of one's own); else the system's.
std::unique_ptr<Http> makeCurlHttp(HttpTimes times = {}, std::string caFile = {});

}  // namespace platform
