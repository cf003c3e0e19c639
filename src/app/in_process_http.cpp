/*
 * Queues each post and answers it in poll(), so a reply never arrives inside the post that asked
 * for it.
 */
#include "app/in_process_http.h"

#include "backend/server.h"

namespace app {

bool InProcessHttp::post(const std::string& url, const platform::Form& form,
                         std::function<void(const platform::HttpReply&)> done) {
  // "built-in/func_No1" gives "func_No1"; with no slash, npos + 1 wraps to 0 and keeps the whole
  // url.
  pending_.push_back({url.substr(url.rfind('/') + 1), form, std::move(done)});
  return true;
}

void InProcessHttp::poll() {
  // Only what was asked before this poll; requests sent from a reply wait for the next.
  for (std::size_t n = pending_.size(); n > 0; --n) {
    Pending p = std::move(pending_.front());
    pending_.pop_front();
    backend::Form form;
    for (auto& [k, v] : p.form) form[k] = v;
    const backend::Response response = server_.handle({p.endpoint, std::move(form), cookie_, {}});
    if (!response.setCookie.empty()) cookie_ = response.setCookie.substr(0, response.setCookie.find(';'));
    p.done(platform::boundedReply(response.status, response.body));
  }
}

void InProcessHttp::finish(std::chrono::milliseconds) {
  // A reply may post again, so rounds repeat until the queue is empty; 64 bounds an endless chain.
  for (int round = 0; round < 64 && !pending_.empty(); ++round) poll();
}

}  // namespace app
