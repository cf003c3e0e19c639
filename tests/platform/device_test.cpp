/*
 * Checks by table which links count as safe to open and which language code the device reports for
 * given locale variables. One device serves all the language cases, so its answer has to follow
 * the environment at the time of each call.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include "support/scoped_env.h"

namespace {

using testing_support::ScopedEnv;

TEST(SafeLink, OpensOnlyWebAddressesWithAHost) {
  const struct {
    const char* url;
    bool safe;
  } cases[] = {
      {"http://example.com", true},
      {"https://example.com/shop?id=3#top", true},
      {"HTTPS://Example.com", true},
      {"https://user@example.com:8443/", true},
      {"https://[::1]:8080/", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.com", false},
      {"", false},
      {"https://", false},
      {"https:///path", false},
      {"https://:443/", false},
      {"https://user@/", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nSet-Cookie: x", false},
      {"https://example.com/\t", false},
      {" https://example.com", false},
  };
  for (auto& c : cases) EXPECT_EQ(platform::safeLink(c.url), c.safe) << '"' << c.url << '"';
}

TEST(SdlDevice, LanguageIsTheFirstPreferredLocalesLanguage) {
  const struct {
    const char* language;  // $LANGUAGE, a list of preferences
    const char* lang;      // $LANG
    const char* expected;
  } cases[] = {
      {"", "ko_KR.UTF-8", "ko"}, {"ja:en", "", "ja"}, {"", "EN_us", "en"},
      {"", "C.UTF-8", "en"},     {"", "", "en"},
  };
  // These two take precedence over LANG, so a value from the machine running the test would hide
  // the cases' own.
  ScopedEnv all("LC_ALL", std::nullopt);
  ScopedEnv messages("LC_MESSAGES", std::nullopt);
  auto device = platform::makeSdlDevice();
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "LANGUAGE=" << c.language << " LANG=" << c.lang);
    ScopedEnv language("LANGUAGE", std::string(c.language));
    ScopedEnv lang("LANG", std::string(c.lang));
    EXPECT_EQ(device->languageCode(), c.expected);
  }
}

}  // namespace
