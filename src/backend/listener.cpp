#include "backend/listener.h"

// Beast's texts as std::string_view, to meet the server's own.
#define BOOST_BEAST_USE_STD_STRING_VIEW
// clang-format off
#include <utility>  // before Asio, which uses std::exchange without it
// clang-format on

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>

namespace backend {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;
using Strand = asio::strand<asio::io_context::executor_type>;

constexpr std::size_t largestForm = 1 << 20;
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

std::string addressText(const asio::ip::address& address) {
  if (address.is_v6() && address.to_v6().is_v4_mapped())
    return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
  return address.to_string();
}

// What every connection shares: the options, the count of connections by address, and the open connections
// themselves, so that a stop can close those that no call holds.
struct Shared {
  struct Connection {
    virtual ~Connection() = default;
    virtual void start() = 0;
    virtual void close() = 0;  // posts the close to the connection's own strand
  };

  Shared(Server& server, const ListenerOptions& options) : server(server), options(options) {}

  Server& server;
  ListenerOptions options;
  bool secure = false;

  std::mutex mutex;  // guards what follows, up to the I/O context
  bool stopping = false;
  std::map<std::string, int, std::less<>> perAddress;
  std::unordered_map<Connection*, std::weak_ptr<Connection>> open;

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
  void forget(Connection* connection, const std::string& peer) {
    std::lock_guard lock(mutex);
    open.erase(connection);
    if (auto it = perAddress.find(peer); it != perAddress.end() && --it->second <= 0) perAddress.erase(it);
  }
};

// One connection, plain or TLS. Everything it does runs on its own strand; a call is answered on a handler
// thread, with no timer running meanwhile. One timer bounds each wait: the handshake and the request from
// their first byte, the reply, and the idle time between requests.
template <class Stream>
class Session : public Shared::Connection, public std::enable_shared_from_this<Session<Stream>> {
 public:
  static constexpr bool secure = !std::is_same_v<Stream, tcp::socket>;

  Session(Shared& owner, tcp::socket socket, std::string peer)
      : owner_(owner),
        strand_(socket.get_executor()),
        stream_(makeStream(owner, std::move(socket))),
        peer_(std::move(peer)),
        timer_(strand_) {}
  ~Session() override { owner_.forget(this, peer_); }

  void start() override {
    asio::post(strand_, [self = this->shared_from_this()] { self->begin(); });
  }

  void close() override {
    asio::post(strand_, [self = this->shared_from_this()] {
      if (!self->busy_) self->shut();  // one that is answering a call closes once its reply is out
    });
  }

 private:
  void begin() {
    limit(owner_.options.requestDeadline);
    watch();
    if constexpr (secure) {
      stream_.async_handshake(asio::ssl::stream_base::server,
                              [self = this->shared_from_this()](beast::error_code ec) {
                                if (ec) return self->shut();
                                self->readRequest();
                              });
    } else {
      readRequest();
    }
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
  // the reply is not lost to a reset; the request deadline bounds it, and a stop ends it at once.
  void linger() {
    if (closed_ || owner_.isStopping()) return shut();
    beast::error_code ignored;
    socket().shutdown(tcp::socket::shutdown_send, ignored);
    limit(owner_.options.requestDeadline);
    drain();
  }
  void drain() {
    socket().async_read_some(buffer_.prepare(4096),
                             [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                               if (ec || self->closed_) return self->shut();
                               self->drain();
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

  // Between requests: a kept-alive connection waits for the first byte of the next one without a deadline
  // other than the idle timeout.
  void awaitRequest() {
    if (owner_.isStopping()) return shut();
    bool pending = buffer_.size() > 0;
    if constexpr (secure) pending = pending || SSL_pending(stream_.native_handle()) > 0;
    if (pending) {
      limit(owner_.options.requestDeadline);
      return readRequest();
    }
    if (buffer_.capacity() > 64 * 1024) buffer_.shrink_to_fit();  // what a large form took goes back
    limit(owner_.options.idleTimeout);
    socket().async_wait(tcp::socket::wait_read, [self = this->shared_from_this()](beast::error_code ec) {
      if (ec || self->closed_) return self->shut();
      self->limit(self->owner_.options.requestDeadline);
      self->readRequest();
    });
  }

  void readRequest() {
    parser_.emplace();
    parser_->body_limit(largestForm);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                              if (ec) return self->refuse(ec);
                              self->readBody();
                            });
  }

  void readBody() {
    auto self = this->shared_from_this();
    auto read = [self] {
      http::async_read(self->stream_, self->buffer_, *self->parser_,
                       [self](beast::error_code ec, std::size_t) {
                         if (ec) return self->refuse(ec);
                         self->answer();
                       });
    };
    const auto& header = parser_->get();
    if (beast::iequals(header[http::field::expect], "100-continue") && !parser_->is_done()) {
      auto going =
          std::make_shared<http::response<http::empty_body>>(http::status::continue_, header.version());
      http::async_write(stream_, *going, [self, going, read](beast::error_code ec, std::size_t) {
        if (ec) return self->shut();
        read();
      });
    } else {
      read();
    }
  }

  // A request that cannot be read: a malformed one is told so before the connection closes.
  void refuse(beast::error_code ec) {
    if (closed_ || ec.category() != http::make_error_code(http::error::need_more).category() ||
        ec == http::error::end_of_stream || ec == http::error::partial_message)
      return shut();
    Response response;
    response.status = ec == http::error::body_limit ? 413 : 400;
    reply(response, false);
  }

  void answer() {
    http::request<http::string_body> request = parser_->release();
    const std::string_view target = request.target();
    const std::string_view path = target.substr(0, target.find('?'));
    std::string endpoint = endpointOf(path);
    const bool keepAlive = request.keep_alive();
    if (request.method() != http::verb::post || endpoint.empty()) {
      Response missing;
      missing.status = 404;
      return reply(missing, keepAlive);
    }
    Request call{std::move(endpoint), {}, std::string(request[http::field::cookie]), peer_};
    if (path.size() < target.size()) addForm(target.substr(path.size() + 1), call.form);
    if (request[http::field::content_type].starts_with("application/x-www-form-urlencoded"))
      addForm(request.body(), call.form);

    busy_ = true;
    unlimited();
    asio::post(owner_.workers, [self = this->shared_from_this(), call = std::move(call), keepAlive,
                                work = asio::prefer(strand_, asio::execution::outstanding_work.tracked)] {
      Response response;
      try {
        response = self->owner_.server.handle(call);
      } catch (const std::exception&) {
        response.status = 500;
      }
      asio::post(self->strand_,
                 [self, response = std::move(response), keepAlive] { self->reply(response, keepAlive); });
    });
  }

  void reply(const Response& response, bool keepAlive) {
    if (closed_) return;
    auto out = std::make_shared<http::response<http::string_body>>();
    out->version(11);
    out->result(static_cast<unsigned>(response.status));
    out->set(http::field::content_type, "application/json; charset=utf-8");
    if (!response.setCookie.empty())
      out->set(http::field::set_cookie, secure ? response.setCookie + "; Secure" : response.setCookie);
    out->body() = response.body;
    out->keep_alive(keepAlive && !owner_.isStopping());
    out->prepare_payload();
    limit(owner_.options.requestDeadline);
    http::async_write(stream_, *out,
                      [self = this->shared_from_this(), out](beast::error_code ec, std::size_t) {
                        self->busy_ = false;
                        if (ec || !out->keep_alive()) return self->shut();
                        self->awaitRequest();
                      });
  }

  Shared& owner_;
  asio::any_io_executor strand_;  // the connection's own strand
  Stream stream_;
  std::string peer_;
  asio::steady_timer timer_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  bool busy_ = false;  // a call of this connection is being answered
  bool closed_ = false;
};

void Shared::accept() {
  if (isStopping()) return;
  acceptor.async_accept(asio::make_strand(io), [this](beast::error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
    if (ec) {
      // Out of file descriptors, most likely: the waiting connections are taken once some close.
      acceptRetry.expires_after(std::chrono::milliseconds(50));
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
  // A reply goes out at once, not held back until the client acknowledges what came before it.
  socket.set_option(tcp::no_delay(true), ec);
  std::shared_ptr<Connection> connection;
  {
    std::lock_guard lock(mutex);
    if (stopping) return;
    int& held = perAddress[peer];
    if (held >= options.connectionsPerAddress) return;  // the socket closes as it goes out of scope
    ++held;
    if (secure)
      connection = std::make_shared<Session<asio::ssl::stream<tcp::socket>>>(*this, std::move(socket), peer);
    else
      connection = std::make_shared<Session<tcp::socket>>(*this, std::move(socket), peer);
    open.emplace(connection.get(), connection);
  }
  connection->start();
}

}  // namespace

struct Listener::Impl : Shared {
  using Shared::Shared;
};

void addForm(std::string_view text, Form& form) {
  while (!text.empty()) {
    const std::size_t end = text.find('&');
    const std::string_view field = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t equals = field.find('=');
    std::string key = decoded(field.substr(0, equals), true);
    if (key.empty()) continue;
    form.emplace(std::move(key),
                 equals == std::string_view::npos ? std::string() : decoded(field.substr(equals + 1), true));
  }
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
  std::vector<std::thread> more;
  for (int i = 1; i < ioThreads; ++i) more.emplace_back([this] { impl_->io.run(); });
  impl_->io.run();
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
