// Device facts and control that the game is handed: the clock, randomness, the language,
// links, keeping awake and ending the app.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DateTime {
  int year, month, day, hour, minute, second;
};

class Device {
 public:
  virtual ~Device() = default;
  virtual DateTime now() const = 0;              // local date and time
  virtual std::string languageCode() const = 0;  // "ko", "en", "ja" ...
  // Opens an address in the browser. Only http and https addresses open; false otherwise.
  virtual bool openLink(std::string_view url) = 0;
  virtual void keepAwake() = 0;
  virtual void quit() = 0;  // the main loop ends the app before its next frame
  virtual bool quitRequested() const = 0;
  virtual std::uint32_t random() = 0;  // uniform 32 bits
  double random01() { return random() / 4294967296.0; }
};

// A link the game may hand to a browser: http or https, with a host and no control characters.
bool safeLink(std::string_view url);

// The machine's own clock, the player's preferred language, the browser and the screen saver, through SDL.
// The main loop ends when quitRequested() says so. A `language` given here is reported instead.
std::unique_ptr<Device> makeSdlDevice(std::string language = {});

// A device with a set clock and seed, for tests and scripts.
class FakeDevice : public Device {
 public:
  explicit FakeDevice(std::uint32_t seed = 1, std::string lang = "ko") : rng_(seed), lang_(std::move(lang)) {}
  DateTime now() const override { return clock; }
  std::string languageCode() const override { return lang_; }
  bool openLink(std::string_view url) override {
    if (!safeLink(url)) return false;
    opened.emplace_back(url);
    return true;
  }
  void keepAwake() override {}
  void quit() override { quitted = true; }
  bool quitRequested() const override { return quitted; }
  std::uint32_t random() override { return rng_(); }
  void setLanguage(std::string l) { lang_ = std::move(l); }

  DateTime clock{2027, 1, 1, 12, 0, 0};
  std::vector<std::string> opened;
  bool quitted = false;

 private:
  std::mt19937 rng_;
  std::string lang_;
};

}  // namespace platform
