#include "backend/listener.h"

// Beast's texts as std::string_view, to meet the server's own.
#define BOOST_BEAST_USE_STD_STRING_VIEW
// clang-format off
#include <utility>  // before Asio, which uses std::exchange without it
// clang-format on

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/ssl.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cerrno>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "backend/limits.h"

namespace backend {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;
using Strand = asio::strand<asio::io_context::executor_type>;

constexpr std::size_t largestForm = 1 << 20;
// A request's line and header fields together.
constexpr std::uint32_t largestHeader = 8 * 1024;
// What one read of a connection takes at most: the most a request holds in memory besides its body.
constexpr std::size_t readSize = 64 * 1024;
// Threads that read and write the connections: they never wait for a call.
constexpr int ioThreads = 2;
// Threads that answer calls. A call waits there for the commit it shares with the calls that arrived with it,
// so many are in the server at once.
constexpr int handlers = 64;

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// %XX and, in a form, '+' as a blank; anything else as it is.
std::string decoded(std::string_view text, bool plusIsBlank) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      out += plusIsBlank && c == '+' ? ' ' : c;
    }
  }
  return out;
}

// The endpoint of a path "/<any prefix>/<endpoint>", "" when it names none.
std::string endpointOf(std::string_view path) {
  if (path.empty() || path.front() != '/') return "";
  std::string name = decoded(path.substr(path.rfind('/') + 1), false);
  if (name.empty()) return "";
  for (const char c : name)
    if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && c != '_') return "";
  return name;
}

// The path and query of a request target. An absolute-form target ("http://host/path?query"), which a
// client sends to a proxy, is taken like its path.
std::string_view originForm(std::string_view target) {
  const std::size_t scheme = target.find("://");
  if (target.starts_with('/') || scheme == std::string_view::npos ||
      !(beast::iequals(target.substr(0, scheme), "http") ||
        beast::iequals(target.substr(0, scheme), "https")))
    return target;
  const std::string_view rest = target.substr(scheme + 3);
  const std::size_t path = rest.find_first_of("/?");
  return path == std::string_view::npos ? std::string_view("/") : rest.substr(path);
}

// The status a request's framing is refused with, 0 when its body is framed by its Content-Length alone (or
// it has none). A chunked body, which the game never sends, is refused with 411 before any of it is read, so
// that no chunk extension or trailer costs the server anything; any other transfer coding, which a proxy in
// front of the server might frame otherwise, with 501; both framings at once with 400.
unsigned refusedFraming(const http::request_parser<http::string_body>::value_type& header) {
  const auto codings = header.equal_range(http::field::transfer_encoding);
  if (codings.first == codings.second) return 0;
  if (header.count(http::field::content_length) > 0) return 400;
  const bool chunkedOnly =
      std::next(codings.first) == codings.second && beast::iequals(codings.first->value(), "chunked");
  return chunkedOnly ? 411 : 501;
}

std::string addressText(const asio::ip::address& address) {
  if (address.is_v6() && address.to_v6().is_v4_mapped())
    return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
  return address.to_string();
}

// What every connection shares: the options, the connections counted in all and by caller, the bytes of the
// bodies on their way, and the open connections themselves, so that a stop can close those that no call holds
// and a newcomer at the limit can take the place of one of the address that holds the most.
struct Shared {
  struct Caller;
  struct Connection {
    virtual ~Connection() = default;
    virtual void start() = 0;
    virtual void close() = 0;  // posts the close to the connection's own strand

    // Guarded by the shared mutex.
    Caller* caller = nullptr;
    // Waiting for the first byte of a request, or in the middle of one: either may be closed to make room.
    enum class Waits { No, Idle, Reading } waits = Waits::No;
    std::list<Connection*>::iterator waitsAt;  // in its caller's list of those that wait so
    SteadyClock::time_point waitsSince;
    bool ousted = false;    // closing to make room, no longer counted against the limit
    std::size_t body = 0;   // the bytes of its request's body counted in transit
    bool arriving = false;  // the body is on its way, in the list of those arriving
    std::multimap<std::size_t, Connection*>::iterator arrivingAt;
  };
  // The connections of one address (an IPv6 one with its /64).
  struct Caller {
    int held = 0;
    std::list<Connection*> idle, reading;  // each the one waiting the longest first
  };

  Shared(Server& server, const ListenerOptions& options) : server(server), options(options) {}

  Server& server;
  ListenerOptions options;
  bool secure = false;

  std::mutex mutex;  // guards what follows, up to the I/O context
  bool stopping = false;
  int held = 0;  // connections open and not ousted
  std::map<std::string, Caller, std::less<>> callers;
  std::set<std::pair<int, Caller*>> byHeld;  // the callers by the connections they hold
  std::unordered_map<Connection*, std::weak_ptr<Connection>> open;
  std::size_t inTransit = 0;                         // bytes of bodies counted, arrived or on their way
  std::multimap<std::size_t, Connection*> arriving;  // the bodies on their way, by their length

  asio::io_context io{ioThreads};
  std::optional<asio::ssl::context> tls;
  Strand acceptStrand = asio::make_strand(io);
  tcp::acceptor acceptor{acceptStrand};
  asio::steady_timer acceptRetry{acceptStrand};
  asio::thread_pool workers{handlers};

  bool isStopping() {
    std::lock_guard lock(mutex);
    return stopping;
  }
  void accept();
  void admit(tcp::socket socket);
  void refused(std::string_view caller, std::string_view what) { server.logRefusal(caller, what); }

  // The mutex is held by all that follows.
  void count(Caller& caller, int more) {
    byHeld.erase({caller.held, &caller});
    caller.held += more;
    if (caller.held > 0) byHeld.emplace(caller.held, &caller);
  }
  // A connection of the address that holds the most, no longer counted, for its caller to close: the one idle
  // the longest, else the one whose request has been arriving the longest. A newcomer's own address (`from`,
  // null when it holds none yet) gives way when it already holds as many as the largest, so that no address
  // keeps the others out however many connections it opens. Of a few addresses that hold as many, the one
  // with the connection idle the longest. None when that address has none waiting.
  std::shared_ptr<Connection> oustFor(Caller* from, int fromHeld) {
    Caller* largest = nullptr;
    if (!byHeld.empty() && fromHeld < byHeld.rbegin()->first) {
      const int most = byHeld.rbegin()->first;
      int looked = 0;
      for (auto it = byHeld.rbegin(); it != byHeld.rend() && it->first == most && looked < 64; ++it, ++looked)
        if (!largest || longerWaiting(*it->second, *largest)) largest = it->second;
    } else {
      largest = from;
    }
    if (!largest) return nullptr;
    std::list<Connection*>& waiting = largest->idle.empty() ? largest->reading : largest->idle;
    if (waiting.empty()) return nullptr;
    Connection* going = waiting.front();
    waitsFrom(going, Connection::Waits::No);
    going->ousted = true;
    --held;
    return open.at(going).lock();
  }
  // Whether the caller's connection to go first has waited longer than the other's: an idle one before any
  // that is reading.
  static bool longerWaiting(const Caller& one, const Caller& other) {
    const auto first = [](const Caller& caller) -> const Connection* {
      return !caller.idle.empty()     ? caller.idle.front()
             : caller.reading.empty() ? nullptr
                                      : caller.reading.front();
    };
    const Connection *a = first(one), *b = first(other);
    if (!a || !b) return a && !b;
    if (a->waits != b->waits) return a->waits == Connection::Waits::Idle;
    return a->waitsSince < b->waitsSince;
  }
  void waitsFrom(Connection* connection, Connection::Waits waits) {
    if (connection->waits == waits) return;
    if (connection->waits != Connection::Waits::No)
      (connection->waits == Connection::Waits::Idle ? connection->caller->idle : connection->caller->reading)
          .erase(connection->waitsAt);
    connection->waits = waits;
    if (waits == Connection::Waits::No) return;
    connection->waitsSince = SteadyClock::now();
    std::list<Connection*>& into =
        waits == Connection::Waits::Idle ? connection->caller->idle : connection->caller->reading;
    connection->waitsAt = into.insert(into.end(), connection);
  }
  void waits(Connection* connection, Connection::Waits waits) {
    std::lock_guard lock(mutex);
    if (!connection->ousted) waitsFrom(connection, waits);
  }

  // Counts a body of `length` bytes in transit. Past the budget, the bodies on their way that are larger
  // give way, the largest first, and their connections are added to `ousted` for the caller to close; false
  // when there is still no room.
  bool bodyComing(Connection* connection, std::size_t length,
                  std::vector<std::shared_ptr<Connection>>& ousted) {
    std::lock_guard lock(mutex);
    while (inTransit + length > options.transitBytes && !arriving.empty() &&
           arriving.rbegin()->first > length) {
      Connection* largest = std::prev(arriving.end())->second;
      bodyGoneFrom(largest);
      if (auto going = open.at(largest).lock()) ousted.push_back(std::move(going));
    }
    if (inTransit + length > options.transitBytes) return false;
    inTransit += length;
    connection->body = length;
    connection->arriving = true;
    connection->arrivingAt = arriving.emplace(length, connection);
    return true;
  }

  // The request is being answered: it may no longer be closed to make room, and its body gives way no more.
  void answering(Connection* connection) {
    std::lock_guard lock(mutex);
    if (!connection->ousted) waitsFrom(connection, Connection::Waits::No);
    if (connection->arriving) arriving.erase(connection->arrivingAt);
    connection->arriving = false;
  }
  // Its reply leaves: its body is no longer held.
  void answered(Connection* connection) {
    std::lock_guard lock(mutex);
    if (!connection->ousted) waitsFrom(connection, Connection::Waits::No);
    bodyGoneFrom(connection);
  }
  void bodyGoneFrom(Connection* connection) {
    if (connection->arriving) arriving.erase(connection->arrivingAt);
    connection->arriving = false;
    inTransit -= connection->body;
    connection->body = 0;
  }

  void forget(Connection* connection, const std::string& callerName) {
    std::lock_guard lock(mutex);
    waitsFrom(connection, Connection::Waits::No);
    bodyGoneFrom(connection);
    open.erase(connection);
    if (!connection->ousted) --held;
    count(*connection->caller, -1);
    if (connection->caller->held <= 0) callers.erase(callerName);
  }
};

// One connection, plain or TLS. Everything it does runs on its own strand; a call is answered on a handler
// thread, with no timer running meanwhile. One timer bounds each wait: the handshake and the request from
// their first byte, the reply, and the idle time between requests.
template <class Stream>
class Session : public Shared::Connection, public std::enable_shared_from_this<Session<Stream>> {
 public:
  static constexpr bool secure = !std::is_same_v<Stream, tcp::socket>;

  Session(Shared& owner, tcp::socket socket, std::string peer, std::string caller)
      : owner_(owner),
        strand_(socket.get_executor()),
        stream_(makeStream(owner, std::move(socket))),
        peer_(std::move(peer)),
        caller_(std::move(caller)),
        timer_(strand_) {}
  ~Session() override { owner_.forget(this, caller_); }

  void start() override {
    asio::post(strand_, [self = this->shared_from_this()] { self->begin(); });
  }

  void close() override {
    asio::post(strand_, [self = this->shared_from_this()] {
      if (!self->busy_) self->shut();  // one that is answering a call closes once its reply is out
    });
  }

 private:
  // A new connection has the request deadline for its handshake and first request; until its first byte
  // it is idle.
  void begin() {
    limit(owner_.options.requestDeadline);
    watch();
    awaitFirstByte([this] {
      if constexpr (secure) {
        stream_.async_handshake(asio::ssl::stream_base::server,
                                [self = this->shared_from_this()](beast::error_code ec) {
                                  if (ec) return self->shut();
                                  self->readRequest();
                                });
      } else {
        readRequest();
      }
    });
  }

  static Stream makeStream(Shared& owner, tcp::socket socket) {
    if constexpr (secure)
      return Stream(std::move(socket), *owner.tls);
    else
      return socket;
  }
  tcp::socket& socket() { return beast::get_lowest_layer(stream_); }

  void shut() {
    if (closed_) return;
    closed_ = true;
    timer_.cancel();
    beast::error_code ignored;
    socket().shutdown(tcp::socket::shutdown_both, ignored);
    socket().close(ignored);
  }

  // After a last reply, what the client still sends is read and dropped until it closes its side, so that
  // the reply is not lost to a reset; the request deadline bounds it, and so does a form's worth of bytes
  // (a client streaming on past a refusal is not read to its end), and a stop ends it at once.
  void linger() {
    if (closed_ || owner_.isStopping()) return shut();
    beast::error_code ignored;
    socket().shutdown(tcp::socket::shutdown_send, ignored);
    limit(owner_.options.requestDeadline);
    drain(largestForm);
  }
  void drain(std::size_t left) {
    socket().async_read_some(buffer_.prepare(4096),
                             [self = this->shared_from_this(), left](beast::error_code ec, std::size_t got) {
                               if (ec || self->closed_ || got >= left) return self->shut();
                               self->drain(left - got);
                             });
  }

  // The timer closes the connection once its expiry passes; each wait sets its own expiry.
  void limit(std::chrono::milliseconds time) { timer_.expires_after(time); }
  void unlimited() { timer_.expires_at(SteadyClock::time_point::max()); }
  void watch() {
    timer_.async_wait([self = this->shared_from_this()](beast::error_code) {
      if (self->closed_) return;
      if (self->timer_.expiry() <= SteadyClock::now()) return self->shut();
      self->watch();
    });
  }

  // Waits for the first byte of a request (or of the handshake). Meanwhile the connection is idle: it may
  // be closed to make room for a newcomer.
  template <class Then>
  void awaitFirstByte(Then then) {
    owner_.waits(this, Shared::Connection::Waits::Idle);
    socket().async_wait(tcp::socket::wait_read,
                        [self = this->shared_from_this(), then](beast::error_code ec) {
                          self->owner_.waits(self.get(), Shared::Connection::Waits::Reading);
                          if (ec || self->closed_) return self->shut();
                          then();
                        });
  }

  // Between requests: a kept-alive connection waits for the first byte of the next one without a deadline
  // other than the idle timeout.
  void awaitRequest() {
    if (owner_.isStopping()) return shut();
    bool pending = buffer_.size() > 0;
    if constexpr (secure) pending = pending || SSL_pending(stream_.native_handle()) > 0;
    if (pending) {
      owner_.waits(this, Shared::Connection::Waits::Reading);
      limit(owner_.options.requestDeadline);
      return readRequest();
    }
    if (buffer_.capacity() > largestHeader) buffer_.shrink_to_fit();  // what a large form took goes back
    limit(owner_.options.idleTimeout);
    awaitFirstByte([this] {
      limit(owner_.options.requestDeadline);
      readRequest();
    });
  }

  void readRequest() {
    parser_.emplace();
    parser_->header_limit(largestHeader);
    parser_->body_limit(largestForm);
    headerTaken_ = false;
    if (buffer_.size() > 0)
      parse();
    else
      readMore();
  }

  void readMore() {
    // The parser takes every byte it can, so what it leaves is a line it waits to see end: one past a read's
    // worth is refused rather than held.
    if (buffer_.size() >= readSize) return refuse(400);
    // A header is read a header's worth at a time, so that a connection trickling one holds no more.
    stream_.async_read_some(buffer_.prepare(parser_->is_header_done() ? readSize : largestHeader),
                            [self = this->shared_from_this()](beast::error_code ec, std::size_t got) {
                              self->buffer_.commit(got);
                              if (ec) return self->shut();  // a request cut off is not answered
                              self->parse();
                            });
  }

  // Feeds the parser what has arrived. The parser is fed here rather than by Beast's read, so that whatever
  // it throws (a field longer than a header may hold) ends this connection alone, with a 400.
  void parse() {
    beast::error_code ec;
    try {
      while (buffer_.size() > 0 && !parser_->is_done()) {
        const std::size_t used = parser_->put(buffer_.data(), ec);
        buffer_.consume(used);
        if (ec || used == 0) break;
        if (parser_->is_header_done() && !headerTaken_) {
          headerTaken_ = true;
          if (const unsigned status = refusedFraming(parser_->get())) return refuse(status);
          if (!bodyHasRoom()) return refuse(503);
          // An HTTP/1.0 client knows no interim reply: it would take a 100 for the answer.
          if (parser_->get().version() >= 11 &&
              beast::iequals(parser_->get()[http::field::expect], "100-continue") && !parser_->is_done() &&
              buffer_.size() == 0)
            return sendContinue();
        }
      }
    } catch (...) {
      return refuse(400);
    }
    if (ec == http::error::need_more || (!ec && !parser_->is_done())) return readMore();
    if (ec) return refuse(ec == http::error::body_limit ? 413 : 400);
    answer();
  }

  void sendContinue() {
    auto going =
        std::make_shared<http::response<http::empty_body>>(http::status::continue_, parser_->get().version());
    http::async_write(stream_, *going,
                      [self = this->shared_from_this(), going](beast::error_code ec, std::size_t) {
                        if (ec) return self->shut();
                        self->readMore();
                      });
  }

  // The body the header announces is counted in transit before any of it is held. Past the budget, a larger
  // body on its way gives way; with none, there is no room for this one.
  bool bodyHasRoom() {
    const auto length = parser_->content_length();  // none when the header announces no length
    if (!length || *length == 0 || *length > largestForm) return true;  // none, or refused for its size
    std::vector<std::shared_ptr<Shared::Connection>> ousted;
    const bool room = owner_.bodyComing(this, static_cast<std::size_t>(*length), ousted);
    for (auto& going : ousted) going->close();
    return room;
  }

  // A request that cannot be taken is told so, and its connection closes.
  void refuse(unsigned status) {
    owner_.refused(caller_, fmt::format("a request refused with {}", status));
    Response response;
    response.status = static_cast<int>(status);
    reply(response, false);
  }

  void answer() {
    http::request<http::string_body> request = parser_->release();
    const std::string_view target = originForm(request.target());
    const std::string_view path = target.substr(0, target.find('?'));
    std::string endpoint = endpointOf(path);
    const bool keepAlive = request.keep_alive();
    http10_ = request.version() < 11;
    if (request.method() != http::verb::post || endpoint.empty()) {
      Response missing;
      missing.status = 404;
      return reply(missing, keepAlive);
    }
    // A call past its address's rate is refused here, before its form is split or a handler is taken.
    if (!owner_.server.addressPaced(caller_, endpoint)) {
      Response past;
      past.status = 429;
      return reply(past, keepAlive);
    }
    owner_.answering(this);
    Request call{std::move(endpoint), {}, std::string(request[http::field::cookie]), peer_};
    std::string query(path.size() < target.size() ? target.substr(path.size() + 1) : std::string_view());
    std::string body;
    if (request[http::field::content_type].starts_with("application/x-www-form-urlencoded"))
      body = std::move(request.body());

    // The form is split on a handler thread too: a form of a great many fields takes no I/O thread's time.
    busy_ = true;
    unlimited();
    asio::post(owner_.workers,
               [self = this->shared_from_this(), call = std::move(call), query = std::move(query),
                body = std::move(body), keepAlive,
                work = asio::prefer(strand_, asio::execution::outstanding_work.tracked)]() mutable {
                 Response response;
                 bool keep = keepAlive;
                 try {
                   const int most = self->owner_.options.formFields;
                   if (addForm(query, call.form, most) && addForm(body, call.form, most)) {
                     response = self->owner_.server.handlePaced(call);
                   } else {
                     self->owner_.refused(self->caller_, fmt::format("a form of more than {} fields", most));
                     response.status = 413;
                     keep = false;
                   }
                 } catch (...) {
                   response = Response();
                   response.status = 500;
                 }
                 asio::post(self->strand_,
                            [self, response = std::move(response), keep] { self->reply(response, keep); });
               });
  }

  void reply(const Response& response, bool keepAlive) {
    owner_.answered(this);
    if (closed_) return;
    auto out = std::make_shared<http::response<http::string_body>>();
    out->version(11);
    out->result(static_cast<unsigned>(response.status));
    out->set(http::field::content_type, "application/json; charset=utf-8");
    if (!response.setCookie.empty())
      out->set(http::field::set_cookie, secure ? response.setCookie + "; Secure" : response.setCookie);
    // Past the bytes in transit, every body held now has arrived or been closed within the request deadline.
    if (response.status == 503)
      out->set(
          http::field::retry_after,
          std::to_string(std::chrono::ceil<std::chrono::seconds>(owner_.options.requestDeadline).count()));
    out->body() = response.body;
    out->keep_alive(keepAlive && !owner_.isStopping());
    // An HTTP/1.0 client keeps its connection only when told so; else it waits for the close.
    if (http10_ && out->keep_alive()) out->set(http::field::connection, "keep-alive");
    out->prepare_payload();
    limit(owner_.options.requestDeadline);
    http::async_write(stream_, *out,
                      [self = this->shared_from_this(), out](beast::error_code ec, std::size_t) {
                        self->busy_ = false;
                        if (ec) return self->shut();
                        if (!out->keep_alive()) return self->linger();
                        self->awaitRequest();
                      });
  }

  Shared& owner_;
  asio::any_io_executor strand_;  // the connection's own strand
  Stream stream_;
  std::string peer_;    // the caller's address, as its calls see it
  std::string caller_;  // whom the connection counts against: the address, an IPv6 one with its /64
  asio::steady_timer timer_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  bool headerTaken_ = false;  // the request's header has been checked
  bool http10_ = false;       // the request answered is HTTP/1.0
  bool busy_ = false;         // a call of this connection is being answered
  bool closed_ = false;
};

void Shared::accept() {
  if (isStopping()) return;
  acceptor.async_accept(asio::make_strand(io), [this](beast::error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
    if (ec) {
      // Out of file descriptors, most likely: the waiting connections are taken once some close. When the
      // open-file limit is lower than the connections' limit reckoned with (lowered after the start, or
      // files that others of the process hold), the one idle the longest makes room, as at that limit.
      std::shared_ptr<Connection> ousted;
      if (ec == asio::error::no_descriptors || ec.value() == ENFILE) {
        std::lock_guard lock(mutex);
        ousted = oustFor(nullptr, 0);
      }
      if (ousted) ousted->close();
      acceptRetry.expires_after(std::chrono::milliseconds(ousted ? 1 : 50));
      acceptRetry.async_wait([this](beast::error_code e) {
        if (!e) accept();
      });
      return;
    }
    admit(std::move(socket));
    accept();
  });
}

void Shared::admit(tcp::socket socket) {
  beast::error_code ec;
  const tcp::endpoint remote = socket.remote_endpoint(ec);
  if (ec) return;
  std::string peer = addressText(remote.address());
  std::string caller = callerOf(peer);
  // A reply goes out at once, not held back until the client acknowledges what came before it.
  socket.set_option(tcp::no_delay(true), ec);
  std::shared_ptr<Connection> connection, ousted;
  std::string refusal;  // why the newcomer is closed, "" when it is not
  {
    std::lock_guard lock(mutex);
    if (stopping) return;
    const auto found = callers.find(caller);
    Caller* from = found == callers.end() ? nullptr : &found->second;
    const int fromCaller = from ? from->held : 0;
    if (fromCaller >= options.connectionsPerAddress) {
      refusal = fmt::format("a connection past the {} of an address", options.connectionsPerAddress);
    } else if (held >= options.connections && !(ousted = oustFor(from, fromCaller))) {
      refusal = fmt::format("a connection past the {} in all, none of the largest address's waiting",
                            options.connections);
    } else {
      ++held;
      Caller& counted = callers[caller];
      count(counted, 1);
      if (secure)
        connection = std::make_shared<Session<asio::ssl::stream<tcp::socket>>>(*this, std::move(socket),
                                                                               std::move(peer), caller);
      else
        connection =
            std::make_shared<Session<tcp::socket>>(*this, std::move(socket), std::move(peer), caller);
      connection->caller = &counted;
      open.emplace(connection.get(), connection);
    }
  }
  if (!refusal.empty()) return refused(caller, refusal);  // the socket closes as it goes out of scope
  if (ousted) ousted->close();
  connection->start();
}

}  // namespace

struct Listener::Impl : Shared {
  using Shared::Shared;
};

bool addForm(std::string_view text, Form& form, int mostFields) {
  for (int fields = 0; !text.empty(); ++fields) {
    if (fields == mostFields) return false;
    const std::size_t end = text.find('&');
    const std::string_view field = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t equals = field.find('=');
    std::string key = decoded(field.substr(0, equals), true);
    if (key.empty()) continue;
    form.emplace(std::move(key),
                 equals == std::string_view::npos ? std::string() : decoded(field.substr(equals + 1), true));
  }
  return true;
}

int connectionsWithinFiles() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 1;
  const rlim_t most = 1'000'000;
  const rlim_t limit = files.rlim_cur == RLIM_INFINITY ? most : std::min(files.rlim_cur, most);
  return limit > spareFiles ? static_cast<int>(limit - spareFiles) : 1;
}

bool isLoopback(std::string_view address) {
  const std::string text(address);
  if (text == "localhost") return true;
  in_addr v4{};
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  return inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

Listener::Listener(Server& server, const ListenerOptions& options)
    : impl_(std::make_unique<Impl>(server, options)) {
  const bool hasCertificate = !options.certificate.empty(), hasKey = !options.key.empty();
  if (hasCertificate != hasKey)
    throw std::runtime_error("a certificate needs its key, and a key its certificate");
  secure_ = impl_->secure = hasCertificate;
  if (!secure_ && !isLoopback(options.address))
    throw std::runtime_error(fmt::format(
        "plain HTTP is served on loopback only; give --cert and --key to serve {}", options.address));
  if (options.connectionsPerAddress < 1) throw std::runtime_error("an address needs at least one connection");
  if (options.formFields < 1) throw std::runtime_error("a form needs room for at least one field");
  if (options.connections == 0) impl_->options.connections = connectionsWithinFiles();
  if (impl_->options.connections < 1 || impl_->options.connections > connectionsWithinFiles())
    throw std::runtime_error(
        fmt::format("the connections in all must be from 1 to {}, what the open-file limit "
                    "leaves beside {} files for the database, its journal and the log",
                    connectionsWithinFiles(), spareFiles));
  if (secure_) {
    auto& tls = impl_->tls.emplace(asio::ssl::context::tls_server);
    beast::error_code ec;
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::single_dh_use);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    tls.use_certificate_chain_file(options.certificate.string(), ec);
    if (!ec) tls.use_private_key_file(options.key.string(), asio::ssl::context::pem, ec);
    if (ec || SSL_CTX_check_private_key(tls.native_handle()) != 1)
      throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}",
                                           options.certificate.string(), options.key.string()));
  }

  const auto refused = [&] {
    return std::runtime_error(fmt::format("cannot listen on {} port {}", options.address, options.port));
  };
  beast::error_code ec;
  tcp::resolver resolver(impl_->io);
  const auto found = resolver.resolve(options.address, std::to_string(options.port),
                                      tcp::resolver::passive | tcp::resolver::numeric_service, ec);
  if (ec || found.empty()) throw refused();
  tcp::acceptor& acceptor = impl_->acceptor;
  const tcp::endpoint at = found.begin()->endpoint();
  acceptor.open(at.protocol(), ec);
  if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor.bind(at, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) throw refused();
  port_ = acceptor.local_endpoint().port();
}

Listener::~Listener() {
  impl_->workers.join();
}

void Listener::run() {
  asio::post(impl_->acceptStrand, [this] { impl_->accept(); });
  // What a connection's work throws is caught in that connection; should anything still come through, the
  // I/O thread goes on with the other connections rather than end the server.
  const auto serve = [this] {
    for (;;) {
      try {
        impl_->io.run();
        return;
      } catch (...) {
      }
    }
  };
  std::vector<std::thread> more;
  for (int i = 1; i < ioThreads; ++i) more.emplace_back(serve);
  serve();
  for (auto& thread : more) thread.join();
}

void Listener::stop() {
  std::vector<std::shared_ptr<Shared::Connection>> open;
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
    for (auto& [raw, weak] : impl_->open)
      if (auto connection = weak.lock()) open.push_back(std::move(connection));
  }
  asio::post(impl_->acceptStrand, [impl = impl_.get()] {
    beast::error_code ignored;
    impl->acceptor.close(ignored);
    impl->acceptRetry.cancel();
  });
  for (auto& connection : open) connection->close();
}

}  // namespace backend
