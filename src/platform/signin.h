// Signing the player in to the game's services and learning the id by which the server knows
// them. Every result is an event delivered from pump(), never inside the call that asked.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// What the game is told; a callback left empty is not called.
struct SignInEvents {
  std::function<void()> initialised{};
  std::function<void()> signInSuccess{};
  std::function<void()> signInFailed{};
  std::function<void(const std::string& playerId)> playerLoaded{};
  std::function<void()> playerLoadError{};
  std::function<void()> signOutSuccess{};
};

class SignIn {
 public:
  virtual ~SignIn() = default;
  void setEvents(SignInEvents events) { events_ = std::move(events); }

  void initialise();
  void signIn();
  void loadPlayer();  // the player's id, once signed in; an error otherwise
  void signOut();
  // Changes when the result of signIn() or signOut() is delivered, not when it is asked.
  bool isSignedIn() const { return signedIn_; }

  // Delivers, in order, the results asked for before this call; call it once a frame. Results
  // asked for from a callback wait for the next pump.
  void pump();

 protected:
  virtual bool acceptSignIn() = 0;
  virtual std::optional<std::string> playerId() = 0;

 private:
  SignInEvents events_;
  std::deque<std::function<void()>> pending_;
  bool signedIn_ = false;
};

// This device's own player: a random 128-bit id in hexadecimal, made on the first sign-in and
// kept in `folder`/player-id, readable only by its owner. Signing out keeps the file.
class DeviceSignIn : public SignIn {
 public:
  explicit DeviceSignIn(std::filesystem::path folder);

 protected:
  bool acceptSignIn() override;
  std::optional<std::string> playerId() override { return id_; }

 private:
  std::filesystem::path file_;
  std::optional<std::string> id_;
};

// For tests and scripts: a given id, and failures on demand.
class FakeSignIn : public SignIn {
 public:
  explicit FakeSignIn(std::string id = "0123456789abcdef0123456789abcdef") : id_(std::move(id)) {}
  const std::string& id() const { return id_; }
  bool failSignIn = false;
  bool failPlayerLoad = false;

 protected:
  bool acceptSignIn() override { return !failSignIn; }
  std::optional<std::string> playerId() override {
    if (failPlayerLoad) return std::nullopt;
    return id_;
  }

 private:
  std::string id_;
};

}  // namespace platform
