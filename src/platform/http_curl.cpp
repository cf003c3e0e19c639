// The form posts of `platform::Http` made with libcurl's multi interface: one handle a call, its times and
// reply bounded, answered from poll().
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <thread>

#include "platform/http.h"

namespace platform {

namespace {

std::string lower(std::string s) {
  // The character is taken as unsigned because tolower is undefined for negative values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

}  // namespace

bool allowedUrl(const std::string& url) {
  const std::string u = lower(url);
  // The scheme alone is 8 characters, so a bare one is refused.
  if (u.rfind("https://", 0) == 0) return u.size() > 8;
  if (u.rfind("http://", 0) != 0) return false;
  std::string host = u.substr(7);
  host = host.substr(0, host.find('/'));
  if (host.rfind("[::1]", 0) == 0) return true;
  host = host.substr(0, host.find(':'));
  if (host == "localhost") return true;
  // 127.x.y.z, digits only
  if (host.rfind("127.", 0) != 0) return false;
  int dots = 0;
  for (char c : host) {
    if (c == '.')
      ++dots;
    else if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
  }
  return dots == 3;
}

// A connection limit of 10 s with a whole call of 5 s is refused; the stall limit is not compared
// with the others.
bool validTimes(const HttpTimes& times) {
  const auto within = [](long seconds) { return seconds >= 1 && seconds <= 3600; };
  return within(times.connectSeconds) && within(times.stallSeconds) && within(times.callSeconds) &&
         times.callSeconds >= times.connectSeconds;
}

// The HTTP status is kept, so a caller can tell this from a lost connection, whose status is 0.
HttpReply tooLargeReply(int status) {
  return {status, {}, "the reply is larger than " + std::to_string(replyMostBytes) + " bytes"};
}

HttpReply boundedReply(int status, std::string body) {
  // A body of exactly replyMostBytes still passes, as it does in CurlHttp::write.
  if (body.size() > replyMostBytes) return tooLargeReply(status);
  return {status, std::move(body), {}};
}

std::string formBody(const Form& form) {
  std::string out;
  // Works byte by byte, so a character of several UTF-8 bytes becomes several escapes: the bytes
  // C3 A9 give %C3%A9.
  auto escape = [&](const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : s) {
      if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
        out += static_cast<char>(c);
      else
        out += '%', out += hex[c >> 4], out += hex[c & 15];
    }
  };
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (i) out += '&';
    escape(form[i].first);
    out += '=';
    escape(form[i].second);
  }
  return out;
}

namespace {

// Runs calls side by side on one thread, moving them on only inside post(), poll() and finish().
// Each easy handle is the key to its Request, which holds the body being sent, the reply so far
// and the callback. libcurl keeps plain pointers into that Request, so it must outlive its
// handle's transfer.
class CurlHttp : public Http {
 public:
  CurlHttp(HttpTimes times, std::string caFile) : times_(times), caFile_(std::move(caFile)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    share_ = curl_share_init();
    // The share gets no lock functions, so this object's calls must all come from one thread.
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);  // the session cookie
  }
  // Handles go first, as the share cannot be freed while one still uses it. Calls still under way
  // are dropped without their callback.
  ~CurlHttp() override {
    for (auto& [h, r] : requests_) {
      curl_multi_remove_handle(multi_, h);
      curl_easy_cleanup(h);
    }
    curl_multi_cleanup(multi_);
    curl_share_cleanup(share_);
  }

  bool post(const std::string& url, const Form& form, std::function<void(const HttpReply&)> done) override {
    if (!allowedUrl(url)) return false;
    CURL* h = curl_easy_init();
    if (!h) return false;
    auto req = std::make_unique<Request>();
    req->body = formBody(form);
    req->done = std::move(done);
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    // libcurl does not copy these bytes; they stay put because the Request is on the heap and only
    // its owner pointer moves.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, req->body.c_str());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, static_cast<long>(req->body.size()));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &CurlHttp::write);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, req.get());
    curl_easy_setopt(h, CURLOPT_SHARE, share_);
    curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, times_.connectSeconds);
    // Less than one byte a second over stallSeconds ends the call.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, times_.stallSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, times_.callSeconds * 1000);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, caFile_.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed; its 3xx status comes back as the reply.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    if (curl_multi_add_handle(multi_, h) != CURLM_OK) {
      curl_easy_cleanup(h);
      return false;
    }
    requests_[h] = std::move(req);
    int running = 0;
    // Gets the transfer going at once. Even if it ends here, its message waits for poll(), so
    // `done` is not run inside post().
    curl_multi_perform(multi_, &running);
    return true;
  }

  void poll() override {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
      if (m->msg != CURLMSG_DONE) continue;
      CURL* h = m->easy_handle;
      auto it = requests_.find(h);
      if (it == requests_.end()) continue;
      HttpReply reply;
      // Asked first, because the transfer that write() cut short ends with a write error and would
      // otherwise pass for a lost connection with status 0.
      if (it->second->tooLarge) {
        long code = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
        reply = tooLargeReply(static_cast<int>(code));
      } else if (m->data.result == CURLE_OK) {
        long code = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
        reply.status = static_cast<int>(code);
        reply.body = std::move(it->second->received);
      } else {
        reply.status = 0;
        reply.error = curl_easy_strerror(m->data.result);
        // The connect timeout and the stall limit end a call with the same code, sooner.
        curl_off_t tookUs = 0;
        curl_easy_getinfo(h, CURLINFO_TOTAL_TIME_T, &tookUs);
        // The elapsed time tells the limits apart, with a millisecond to spare: for 60 s it must
        // reach 59,999,000 us, so a connection given up after 10 s does not count.
        reply.pastDeadline =
            m->data.result == CURLE_OPERATION_TIMEDOUT && tookUs >= times_.callSeconds * 1000000 - 1000;
      }
      // The reply is complete by now, since removing the handle makes `m` invalid. The callback is
      // moved out and runs after the erase, so it may post again and inFlight() no longer counts
      // this call.
      auto done = std::move(it->second->done);
      curl_multi_remove_handle(multi_, h);
      curl_easy_cleanup(h);
      requests_.erase(it);
      if (done) done(reply);
    }
  }

  std::size_t inFlight() const override { return requests_.size(); }

  // Each round waits at most 50 ms for traffic, so the limit may be overrun by about that much.
  // What is unfinished stays in requests_, and a callback that posts again prolongs the wait
  // within the limit.
  void finish(std::chrono::milliseconds limit) override {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!requests_.empty() && std::chrono::steady_clock::now() < until) {
      int fds = 0;
      curl_multi_poll(multi_, nullptr, 0, 50, &fds);
      poll();
    }
  }

 private:
  struct Request {
    std::string body, received;
    std::function<void(const HttpReply&)> done;
    bool tooLarge = false;
  };
  // Taking less than was given stops the transfer: a reply beyond the bound is read no further.
  static std::size_t write(char* data, std::size_t size, std::size_t n, void* user) {
    auto* request = static_cast<Request*>(user);
    // Tested before appending, so `received` does not grow beyond 262144 bytes.
    if (request->received.size() + size * n > replyMostBytes) {
      request->tooLarge = true;
      request->received.clear();
      return 0;
    }
    request->received.append(data, size * n);
    return size * n;
  }
  HttpTimes times_;
  std::string caFile_;
  CURLM* multi_ = nullptr;
  CURLSH* share_ = nullptr;
  std::map<CURL*, std::unique_ptr<Request>> requests_;
};

}  // namespace

// The times are checked before libcurl is set up, so a throw leaves nothing to undo.
std::unique_ptr<Http> makeCurlHttp(HttpTimes times, std::string caFile) {
  if (!validTimes(times))
    throw std::invalid_argument(
        "a call's times are each 1 to 3600 s, the whole no less than the connection's");
  return std::make_unique<CurlHttp>(times, std::move(caFile));
}

}  // namespace platform
