// Rewarded video adverts. Our own stand-in shows a short panel of the boutique's own advert
// on top of the stage; watched to its end it pays a reward of 2, skipped it pays nothing.
// Reports never arrive inside the call that asked.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stage {
class Stage;
class Library;
class Clip;
class Timer;
}  // namespace stage

namespace platform {

class Advert {
 public:
  struct Listener {
    std::function<void()> initialised;
    std::function<void()> loaded;
    std::function<void(int amount)> reward;
    std::function<void(const std::string& why)> error;
    std::function<void()> closed;
  };
  virtual ~Advert() = default;
  void listen(Listener l) { listener_ = std::move(l); }
  virtual void initialise() = 0;
  virtual void load(const std::string& unitId) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;

 protected:
  Listener listener_;
};

class StageAdvert : public Advert {
 public:
  static constexpr int kSeconds = 5;
  static constexpr int kReward = 2;
  StageAdvert(stage::Stage& stage, stage::Library& art);
  ~StageAdvert() override;
  void initialise() override;
  void load(const std::string& unitId) override;
  bool isLoaded() const override { return loaded_; }
  void show() override;
  stage::Clip* panel() const { return panel_.get(); }

 private:
  void later(std::function<void()> fn);
  void finish(bool rewarded);
  stage::Stage& stage_;
  stage::Library& art_;
  bool loaded_ = false;
  int left_ = 0;
  std::shared_ptr<stage::Clip> panel_;
  std::unique_ptr<stage::Timer> countdown_;
  std::vector<std::unique_ptr<stage::Timer>> pending_;
};

}  // namespace platform
