// The delivery screens with the link's answers in the test's hand: requests to one endpoint go out one at a
// time, so a test answers them "ok" by endpoint to see every one that was sent.
#pragma once

#include <string>
#include <vector>

#include "delivery_fixture.h"

namespace testing_support {

class ClearFixture : public DeliveryFixture {
 protected:
  void SetUp() override {
    DeliveryFixture::SetUp();
    g().myUid = 42;
  }
  // Answers "ok", in turn, every request to `endpoint` that is out or comes out meanwhile; their indexes.
  std::vector<std::size_t> okAll(const std::string& endpoint) {
    std::vector<std::size_t> answered;
    for (bool more = true; more;) {
      more = false;
      for (auto it = scripted.open.begin(); it != scripted.open.end(); ++it) {
        const std::size_t i = *it;
        if (this->endpoint(i) != endpoint) continue;
        scripted.open.erase(it);
        answered.push_back(i);
        scripted.sent[i].done({200, R"({"result":"ok"})", {}});
        more = true;
        break;
      }
    }
    return answered;
  }
  std::size_t okCount(const std::string& endpoint) { return okAll(endpoint).size(); }
};

}  // namespace testing_support
