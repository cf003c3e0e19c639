// Builds the game: its stage, art, main object, screens and overlays, on the services
// it is handed, and runs one frame step at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/library.h"
#include "stage/stage.h"

namespace platform {
class Http;
class Device;
class Audio;
class Store;
class Renderer;
class SignIn;
class StageAdvert;
}  // namespace platform

namespace game {
struct mainclip;
class PopupHost;
class TitleScreen;
class GameEndDialog;
}  // namespace game
namespace hub {
class IntroOverlay;
class MapExtras;
class OptionsScreen;
class MapScreen;
class DailyBonusOverlay;
}  // namespace hub
namespace shop {
class ShopScreen;
class ResearchScreen;
}  // namespace shop
namespace album {
class AchieveScreen;
class CollectionScreen;
}  // namespace album
namespace delivery {
class DeliveryScreen;
}
namespace visit {
class VisitScreen;
}
namespace social {
class MailboxScreen;
class RankingScreen;
}  // namespace social
namespace sidegames {
class WorkshopScreen;
class MagazineScreen;
class MysteryScreen;
}  // namespace sidegames
namespace manage {
class DecorationScreen;
class StaffScreen;
}  // namespace manage
namespace backend {
class Server;
}
namespace server {
class Link;
}
namespace salesfloor {
class SalesFloor;
}
namespace atelier {
class Atelier;
}
namespace guidance {
class TutorialOverlay;
class StoryWindow;
class QuestWindow;
}
namespace warehouse {
class Warehouse;
}

namespace app {

class GameApp {
 public:
  GameApp(platform::Device& device, platform::Audio& audio, platform::Store& store, platform::SignIn& signIn,
          platform::Renderer& renderer, stage::ErrorSink errors);
  ~GameApp();
  // The server link's transport and base address; without it, launch() picks the build's server address,
  // or the built-in server when that is empty.
  void connect(platform::Http& http, std::string baseUrl);
  void launch();
  // Lets the requests under way finish; the app is closing.
  void finishRequests();
  void step() { stage.step(); }

  stage::Stage stage;
  stage::Library art;
  std::unique_ptr<game::mainclip> game;

 private:
  std::unique_ptr<game::PopupHost> popup_;
  std::unique_ptr<game::TitleScreen> title_;
  std::unique_ptr<hub::IntroOverlay> intro_;
  std::unique_ptr<hub::MapScreen> map_;
  std::unique_ptr<hub::DailyBonusOverlay> dailyBonus_;
  std::unique_ptr<game::GameEndDialog> gameend_;
  std::unique_ptr<hub::MapExtras> mapExtras_;    // rides on the map screen
  std::unique_ptr<hub::OptionsScreen> options_;  // menu 10
  // The business day: the warehouses' rooms (menus 23, 24).
  std::unique_ptr<warehouse::Warehouse> warehouses_[2];
  // The business day: the atelier (menu 22).
  std::unique_ptr<atelier::Atelier> atelier_;
  std::unique_ptr<guidance::TutorialOverlay> tutorial_;
  std::unique_ptr<guidance::StoryWindow> story_;
  std::unique_ptr<guidance::QuestWindow> quest_;
  std::unique_ptr<manage::DecorationScreen> deco_;       // menu 3
  std::unique_ptr<manage::StaffScreen> staff_;           // menu 4
  std::unique_ptr<shop::ShopScreen> shop_;               // menu 5
  std::unique_ptr<shop::ResearchScreen> research_;       // menu 6
  std::unique_ptr<album::AchieveScreen> achieve_;        // menu 8
  std::unique_ptr<album::CollectionScreen> collection_;  // menu 9
  std::unique_ptr<delivery::DeliveryScreen> overseas_;   // menu 7
  std::unique_ptr<delivery::DeliveryScreen> express_;    // menu 17
  std::unique_ptr<visit::VisitScreen> visit_;            // menu 11
  std::unique_ptr<social::MailboxScreen> mailbox_;       // menu 12
  std::unique_ptr<social::RankingScreen> ranking_;       // menu 15
  std::unique_ptr<sidegames::WorkshopScreen> workshop_;  // menu 13
  std::unique_ptr<sidegames::MagazineScreen> magazine_;  // menu 14
  std::unique_ptr<sidegames::MysteryScreen> mystery_;    // menu 16
  std::unique_ptr<platform::StageAdvert> advert_;
  // The business day: the sales floor (menu 21).
  std::unique_ptr<salesfloor::SalesFloor> salesFloor_;
  stage::FrameHook pump_;
  std::unique_ptr<backend::Server> builtInServer_;
  std::unique_ptr<platform::Http> ownHttp_;
  std::unique_ptr<server::Link> link_;
  stage::FrameHook linkPump_;
};

}  // namespace app
