// boutique: the game in a window.
#include <SDL.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "game/device_events.h"
#include "game/mainclip.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/renderer.h"
#include "platform/signin.h"
#include "platform/store.h"
#include "stage/clip.h"

namespace {

// The window's picture is drawn straight into the window's own pixels when they are laid out as Cairo
// draws (32 bits a pixel, blue first, as X11's shared memory is): then there is no other copy of it.
bool drawsIntoWindow(SDL_Window* w) {
  const Uint32 format = SDL_GetWindowPixelFormat(w);
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// The size in pixels of the window's picture.
void pictureSize(SDL_Window* w, SDL_Renderer* sdl, int& pw, int& ph) {
  if (sdl)
    SDL_GetRendererOutputSize(sdl, &pw, &ph);
  else
    SDL_GetWindowSize(w, &pw, &ph);
}

stage::Point toStage(SDL_Window* w, int x, int y) {
  int pw, ph, ww, wh;
  pictureSize(w, SDL_GetRenderer(w), pw, ph);
  SDL_GetWindowSize(w, &ww, &wh);
  if (ww <= 0 || wh <= 0 || pw <= 0 || ph <= 0) return {-1, -1};
  const double sx = double(pw) / ww, sy = double(ph) / wh;
  const stage::Rect vp = platform::Renderer::viewport(pw, ph);
  return {(x * sx - vp.x) * stage::kWidth / vp.w, (y * sy - vp.y) * stage::kHeight / vp.h};
}

// Milliseconds since the process began, as the kernel counts it (to a tick), so that the loading of the
// libraries counts too; -1 when it cannot be read.
double msSinceProcessStart() {
  std::FILE* f = std::fopen("/proc/self/stat", "r");
  if (!f) return -1;
  char text[1024];
  const std::size_t n = std::fread(text, 1, sizeof text - 1, f);
  std::fclose(f);
  text[n] = 0;
  const char* p = std::strrchr(text, ')');  // the program's name may hold spaces
  unsigned long long startTicks = 0;
  if (!p ||
      std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                  &startTicks) != 1)
    return -1;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return (now.tv_sec + now.tv_nsec / 1e9) * 1000 - startTicks * 1000.0 / sysconf(_SC_CLK_TCK);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"My Little Boutique"};
  std::string language;
  cli.add_option("--lang", language, "device language to report (ko, en ...)");
  CLI11_PARSE(cli, argc, argv);
  // BOUTIQUE_TIMING=1 prints when the first picture is on the screen.
  bool timeFirstPicture = std::getenv("BOUTIQUE_TIMING") != nullptr;

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    std::cerr << "boutique: no display to open a window on (" << SDL_GetError()
              << "). Run it on a desktop, or under Xvfb with DISPLAY set.\n";
    return 1;
  }
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // With the software renderer the window takes its pixels straight from memory (on X11 through shared
  // memory), rather than through an OpenGL texture that a software OpenGL would copy again.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow("My Little Boutique", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1280, 768, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::cerr << "boutique: cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_SetWindowMinimumSize(window, 400, 240);
  // Every picture is drawn in memory at the window's own size and only changed boxes are handed on 1:1:
  // into the window's own pixels where they suit Cairo, else through the software renderer's texture (an
  // OpenGL one would be software too on a machine without a graphics card: llvmpipe, a thread per core
  // busy on each frame). Any other renderer is the last resort.
  SDL_Surface* surface = drawsIntoWindow(window) ? SDL_GetWindowSurface(window) : nullptr;
  SDL_Renderer* sdl = nullptr;
  if (!surface) {
    sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) {
      std::cerr << "boutique: cannot draw into the window: " << SDL_GetError() << "\n";
      return 1;
    }
  }
  try {
    platform::Renderer renderer;
    auto device = platform::makeSdlDevice(language);
    auto audio = platform::makeSdlAudio();
    platform::Store store(platform::dataDir() / "settings.json");
    platform::DeviceSignIn signIn(platform::dataDir());
    app::GameApp app(*device, *audio, store, signIn, renderer,
                     [](const std::string& m) { std::cerr << "boutique: " << m << "\n"; });
    app.launch();
    game::mainclip& g = *app.game;

    SDL_Texture* tex = nullptr;
    int texW = 0, texH = 0;
    std::vector<std::uint32_t> frame;  // the window's picture as last drawn, when not in the window's pixels
    bool wholeCopy = true;             // the window needs all of it again
    // The software renderer draws straight into the window, which keeps what it was given; others
    // may hand back any buffer, so they are given the whole picture each time.
    SDL_RendererInfo info{};
    const bool keepsWhatIsDrawn =
        SDL_GetRendererInfo(sdl, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0;
    bool textOn = false;
    bool active = true;  // one deactivation for each trip to the background
    auto guarded = [&](auto fn) { app.stage.guarded(fn); };
    auto deactivate = [&] {
      if (active) active = false, guarded([&] { game::onDeactivate(g); });
    };
    auto activate = [&] {
      if (!active) active = true, guarded([&] { game::onActivate(g); });
    };
    auto key = [&](game::Key k) { guarded([&] { game::_onKeyDown(g, k); }); };
    auto handle = [&](const SDL_Event& e) {
      switch (e.type) {
        case SDL_QUIT:
          device->quit();
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT)
            app.stage.pointerDown(toStage(window, e.button.x, e.button.y));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT)
            app.stage.pointerUp(toStage(window, e.button.x, e.button.y));
          break;
        case SDL_MOUSEMOTION:
          app.stage.pointerMove(toStage(window, e.motion.x, e.motion.y));
          break;
        case SDL_KEYDOWN:
          if (e.key.keysym.sym == SDLK_BACKSPACE) app.stage.backspace();
          if (e.key.repeat) break;
          if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
            key(game::Key::Back);
          else if (e.key.keysym.sym == SDLK_MENU)
            key(game::Key::Menu);
          else if (e.key.keysym.sym == SDLK_AC_SEARCH)
            key(game::Key::Search);
          else if (e.key.keysym.sym == SDLK_RETURN)
            key(game::Key::Enter);
          break;
        case SDL_TEXTINPUT:
          app.stage.textInput(e.text.text);
          break;
        case SDL_TEXTEDITING:
          app.stage.textEditing(e.edit.text);
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) deactivate();
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) activate();
          app.stage.markDirty();
          wholeCopy = true;
          // A new size gives the window new pixels, in which nothing is drawn yet.
          if (!sdl &&
              (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
            surface = nullptr;
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          deactivate();
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          activate();
          break;
        default:
          break;
      }
    };
    int waitMs = 0;  // until the next step is due, unless something is to be drawn
    while (!device->quitRequested()) {
      // Sleeps until an event comes or the clock's next step is due, so that a still screen costs nothing.
      SDL_Event e;
      for (bool got = SDL_WaitEventTimeout(&e, waitMs) != 0; got; got = SDL_PollEvent(&e) != 0) handle(e);
      if (app.stage.wantsText() != textOn) {
        textOn = app.stage.wantsText();
        if (textOn)
          SDL_StartTextInput();
        else
          SDL_StopTextInput();
      }
      // Fixed steps of 1/24 s; at most a few at once after a stall.
      const Uint64 now = SDL_GetPerformanceCounter();
      owed += double(now - last) / SDL_GetPerformanceFrequency();
      last = now;
      int steps = 0;
      while (owed >= 1.0 / stage::kFps && steps < 4) owed -= 1.0 / stage::kFps, app.step(), ++steps;
      if (steps == 4) owed = 0;
      int pw, ph;
      pictureSize(window, sdl, pw, ph);
      if (!sdl && !surface) {
        surface = SDL_GetWindowSurface(window);
        if (!surface) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
        renderer.redrawAll();
        wholeCopy = true;
      }
      bool drew = false;
      if (!sdl && (app.stage.dirty() || wholeCopy)) {
        drew = true;
        const auto changed = renderer.drawChanges(app.stage, static_cast<std::uint32_t*>(surface->pixels),
                                                  surface->w, surface->h, surface->pitch);
        app.stage.clearDirty();
        std::vector<SDL_Rect> boxes;
        for (const auto& r : changed) boxes.push_back({int(r.x), int(r.y), int(r.w), int(r.h)});
        if (wholeCopy)
          SDL_UpdateWindowSurface(window);
        else if (!boxes.empty())
          SDL_UpdateWindowSurfaceRects(window, boxes.data(), int(boxes.size()));
        wholeCopy = false;
      } else if (sdl && (app.stage.dirty() || pw != texW || ph != texH || wholeCopy)) {
        drew = true;
        if (pw != texW || ph != texH) {
          if (tex) SDL_DestroyTexture(tex);
          // Opaque pixels as Cairo lays them out, which the window takes without converting them.
          tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, pw, ph);
          texW = pw, texH = ph;
          frame.assign(static_cast<std::size_t>(pw) * ph, 0);
          wholeCopy = true;
        }
        // Only what changed is drawn and handed on; a screen where nothing moves costs nothing.
        const auto changed = renderer.drawChanges(app.stage, frame.data(), pw, ph, pw * 4);
        app.stage.clearDirty();
        for (const auto& r : changed) {
          const SDL_Rect box{int(r.x), int(r.y), int(r.w), int(r.h)};
          SDL_UpdateTexture(tex, &box, frame.data() + box.y * pw + box.x, pw * 4);
          if (keepsWhatIsDrawn && !wholeCopy) SDL_RenderCopy(sdl, tex, &box, &box);
        }
        if (wholeCopy || (!keepsWhatIsDrawn && !changed.empty())) SDL_RenderCopy(sdl, tex, nullptr, nullptr);
        if (!changed.empty() || wholeCopy) SDL_RenderPresent(sdl);
        wholeCopy = false;
      }
      if (timeFirstPicture && drew) {
        timeFirstPicture = false;
        std::fprintf(stderr, "boutique: first picture %.0f ms after the start\n", msSinceProcessStart());
      }
      waitMs =
          app.stage.dirty() ? 0 : std::max(0, static_cast<int>(std::ceil((1.0 / stage::kFps - owed) * 1000)));
    }
    if (tex) SDL_DestroyTexture(tex);
    SDL_HideWindow(window);
    app.finishRequests();  // saves under way reach the server before the app ends
  } catch (const std::exception& ex) {
    std::cerr << "boutique: " << ex.what() << "\n";
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "My Little Boutique", ex.what(), window);
    return 1;
  }
  if (sdl) SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
