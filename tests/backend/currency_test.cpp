// The currency calls add a signed amount and answer with the new total.
#include <gtest/gtest.h>

#include "backend/fixture.h"
#include "record/currencies.h"

namespace {

using namespace backend_testing;

TEST_F(BackendTest, EachCurrencyAddsTheSignedAmountAndAnswersTheTotal) {
  const Player player = newPlayer();
  for (const record::Currency& currency : record::currencies) {
    SCOPED_TRACE(std::string(currency.balance));
    const auto change = [&](std::string_view endpoint, const std::string& amount) {
      backend::Form form = {{std::string(currency.amount), amount}};
      if (endpoint == currency.gain && !currency.reason.empty()) form[std::string(currency.reason)] = "광고";
      const Answer answer = save(player, std::string(endpoint), form);
      EXPECT_EQ(answer.result(), "ok") << answer.body;
      return answer.body.at(std::string(currency.total));
    };
    EXPECT_EQ(change(currency.gain, "150"), 150);
    EXPECT_EQ(change(currency.gain, "0"), 150);
    // A spend beyond the balance goes below 0; the game sends the difference back as a gain.
    EXPECT_EQ(change(currency.spend, "-200"), -50);
    EXPECT_EQ(change(currency.gain, "50"), 0);
    EXPECT_EQ(change(currency.spend, "-0"), 0);
    EXPECT_EQ(change(currency.gain, "1200"), 1200);
    EXPECT_EQ(loaded(load(player), currency.balance), 1200);
  }
}

}  // namespace
