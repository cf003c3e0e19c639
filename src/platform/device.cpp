#include "platform/device.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <string>

namespace platform {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool hasControlOrSpace(std::string_view text) {
  for (unsigned char c : text)
    if (c <= ' ' || c == 0x7f) return true;
  return false;
}

}  // namespace

bool safeLink(std::string_view url) {
  std::string_view rest;
  if (startsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (startsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  if (hasControlOrSpace(url)) return false;
  // The host is what the authority holds after any user part and before any port.
  std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
  // A port follows the first colon, except in a bracketed IPv6 host.
  if (!host.empty() && host.front() != '[') host = host.substr(0, host.find(':'));
  return !host.empty();
}

namespace {

// The language part of a locale name such as "ko_KR.UTF-8", "en-US" or "ja", in lower case;
// "" for names that carry none, such as "C" and "POSIX".
std::string languageOf(std::string_view locale) {
  std::string lang;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lang.size() == 2 || lang.size() == 3 ? lang : "";
}

std::string preferredLanguage() {
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    std::string lang = locales[0].language ? languageOf(locales[0].language) : "";
    SDL_free(locales);
    if (!lang.empty()) return lang;
  }
  if (const char* env = std::getenv("LANG"))
    if (std::string lang = languageOf(env); !lang.empty()) return lang;
  return "en";
}

class SdlDevice : public Device {
 public:
  explicit SdlDevice(std::string language) : language_(std::move(language)) {}
  DateTime now() const override {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
  }
  std::string languageCode() const override { return language_.empty() ? preferredLanguage() : language_; }
  bool openLink(std::string_view url) override {
    return safeLink(url) && SDL_OpenURL(std::string(url).c_str()) == 0;
  }
  void keepAwake() override { SDL_DisableScreenSaver(); }
  void quit() override { quitRequested_ = true; }
  bool quitRequested() const override { return quitRequested_; }
  std::uint32_t random() override { return rng_(); }

 private:
  std::string language_;
  std::mt19937 rng_{std::random_device{}()};
  bool quitRequested_ = false;
};

}  // namespace

std::unique_ptr<Device> makeSdlDevice(std::string language) {
  return std::make_unique<SdlDevice>(std::move(language));
}

}  // namespace platform
