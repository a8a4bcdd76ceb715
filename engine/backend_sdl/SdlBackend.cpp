/*
 * Opens the window and feeds SDL's events to the engine as input, focus and pause notices. In a
 * frame, NewFrame waits and measures the time, ProcessEvents passes events to Handle, and Present
 * saves a pending screenshot before showing the picture. Window, renderer and device exist from a
 * successful Init until Shutdown, and the layout and event code relies on them. UpdateLayout sets
 * the viewport that PointerLayout later reads, so clicks are mapped to the same rectangle the
 * picture is drawn in.
 */
#include "engine/backend_sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

// Lowers ASCII letters only, whatever the locale, and leaves the bytes of other UTF-8 characters
// alone. "Left Ctrl" becomes "left ctrl", the form scripts use.
std::string LowerKeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

}  // namespace

SdlBackend::SdlBackend(Options options) : options_(std::move(options)) {}

SdlBackend::~SdlBackend() { Shutdown(); }

void SdlBackend::Init(Engine& engine) {
  engine_ = &engine;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw DisplayUnavailableError(std::string("No display is available to open a window (") +
                                  SDL_GetError() + "). Run with --headless to play without one.");
  // Set as soon as the subsystems run, so that Shutdown on a later failure gives them back.
  videoStarted_ = true;
  // Without a display SDL falls back to drivers that show nothing; only take them on request.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
    Shutdown();
    throw DisplayUnavailableError(
        "No display is available to open a window (no X11 or Wayland display; set DISPLAY). "
        "Run with --headless to play without one.");
  }
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.width, options_.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    // Copied before Shutdown, whose own SDL calls could replace the error text.
    std::string error = SDL_GetError();
    Shutdown();
    throw DisplayUnavailableError("Couldn't open a " + std::to_string(options_.width) + "×" +
                                  std::to_string(options_.height) + " window (" + error +
                                  "). Run with --headless to play without one.");
  }
  SetIcon();
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::string error = SDL_GetError();
    Shutdown();
    throw DisplayUnavailableError("Couldn't create a renderer for the window (" + error +
                                  "). Run with --headless to play without one.");
  }
  SDL_RendererInfo info;
  // Asks what the renderer really got, not what was requested: NewFrame relies on this to know
  // whether presenting will hold the loop back.
  vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  device_ = std::make_unique<RenderDevice>(renderer_, nullptr);
  // Needs device_, and gives Screen its size before the first frame.
  UpdateLayout();
  SDL_StartTextInput();
  // Started last, so the time spent opening the window doesn't count towards the first frame.
  lastFrame_ = SDL_GetPerformanceCounter();
}

void SdlBackend::SetIcon() {
  const int size = options_.iconSize;
  // SDL reads the pixels through a bare pointer, so the buffer must be exactly as long as the size
  // says: 64 × 64 needs 16384 bytes.
  if (size <= 0 || options_.iconRgba.size() != std::size_t(size) * size * 4) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(options_.iconRgba.data(), size, size, 32,
                                                         size * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;  // the window keeps the system's icon
  SDL_SetWindowIcon(window_, icon);
  // The surface only borrows the pixels of options_, and SDL has made its own copy for the window,
  // so it can go at once.
  SDL_FreeSurface(icon);
}

// Works after a partly finished Init and when called twice, because each handle is checked and
// then cleared. The order is the reverse of creation.
void SdlBackend::Shutdown() {
  device_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  videoStarted_ = false;
}

void SdlBackend::UpdateLayout() {
  float outW = static_cast<float>(device_->outputWidth());
  float outH = static_cast<float>(device_->outputHeight());
  Rect view{0, 0, outW, outH};
  if (options_.letterbox && outW > 0 && outH > 0) {
    // The smaller ratio makes the whole design fit. A 540 × 960 design in a 1000 × 960 output gets
    // scale 1, and the 460 spare pixels split into bars of 230 left and right.
    float scale = std::min(outW / options_.width, outH / options_.height);
    float w = std::round(options_.width * scale), h = std::round(options_.height * scale);
    view = {std::floor((outW - w) / 2), std::floor((outH - h) / 2), w, h};
  }
  device_->SetViewport(view);
  // Screen is never given a side below 1, even when the output has no area.
  Screen::SetSize(std::max(1, static_cast<int>(view.width)),
                  std::max(1, static_cast<int>(view.height)));
}

// Window size and output size are passed separately because they differ on high-DPI displays: the
// mouse is reported in window units, the picture is drawn in output pixels.
SdlPointerLayout SdlBackend::PointerLayout() const {
  int windowW = 1, windowH = 1;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  return {{static_cast<float>(windowW), static_cast<float>(windowH)},
          {static_cast<float>(device_->outputWidth()), static_cast<float>(device_->outputHeight())},
          device_->viewport()};
}

double SdlBackend::NewFrame() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  int target = Application::targetFrameRate();
  // Without vsync, an unset rate would spin the processor: pace to 60 then.
  double period = target > 0 ? 1.0 / target : (vsync_ ? 0 : 1.0 / 60);
  auto elapsed = [&] { return (SDL_GetPerformanceCounter() - lastFrame_) / frequency; };
  double remaining = period - elapsed();
  // A sleep may overrun, so it stops about 1 ms short and the loop below spins through the rest:
  // with 10 ms remaining it sleeps 9. At 2 ms or less it only spins.
  if (remaining > 0.002) SDL_Delay(static_cast<Uint32>((remaining - 0.001) * 1000));
  while (elapsed() < period) {
  }
  // One reading serves as the end of this frame and the start of the next, so no time is lost
  // between them.
  std::uint64_t now = SDL_GetPerformanceCounter();
  double delta = (now - lastFrame_) / frequency;
  lastFrame_ = now;
  return delta;
}

void SdlBackend::ProcessEvents() {
  // A finger or the left button goes down or up at most once a frame: a later press or
  // release waits for the next frame (with every event after it), as a finger's touch and lift
  // always span frames. Per-frame readers such as the overlay would otherwise miss a quick click.
  std::vector<SDL_Event> events = std::exchange(heldEvents_, {});
  SDL_Event polled;
  while (SDL_PollEvent(&polled)) events.push_back(polled);
  bool changed = false;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const SDL_Event& event = events[i];
    // Asked just before the event is handled, since the answer depends on what the earlier events
    // left held. A down, up and down polled together are spread over three frames; the first
    // transition in the list is let through, so the queue keeps moving.
    bool transition = pointer_.IsTransition(event);
    if (transition && changed) {
      heldEvents_.assign(events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
      return;
    }
    changed = changed || transition;
    Handle(event);
  }
}

void SdlBackend::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Application::Quit();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          UpdateLayout();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          engine_->QueueFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The release may never arrive while another window has the mouse.
          for (const PointerEvent& up : pointer_.ReleaseAll()) Input::QueuePointer(up);
          engine_->QueueFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          // paused_ is shared with the background events below, so minimising and going to the
          // background together queue one pause.
          if (!paused_) engine_->QueuePause(paused_ = true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          // SHOWN can also arrive for a window that was never minimised; testing minimized_ keeps
          // that from ending a pause the background event began.
          if (minimized_ && paused_) engine_->QueuePause(paused_ = false);
          minimized_ = false;
          break;
      }
      break;
    case SDL_APP_DIDENTERBACKGROUND:
      if (!paused_) engine_->QueuePause(paused_ = true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (paused_) engine_->QueuePause(paused_ = false);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // Translate returns nothing for events that don't count, such as mouse movement with no
      // button held.
      if (auto pointer = pointer_.Translate(event, PointerLayout())) Input::QueuePointer(*pointer);
      break;
    case SDL_KEYDOWN:
      // Auto-repeat is dropped, so a held key gives one press; repeated characters still arrive as
      // text input.
      if (!event.key.repeat) Input::QueueKey({LowerKeyName(event.key.keysym.sym), true});
      break;
    case SDL_KEYUP:
      Input::QueueKey({LowerKeyName(event.key.keysym.sym), false});
      break;
    case SDL_TEXTINPUT:
      Input::QueueText(event.text.text);
      break;
  }
}

void SdlBackend::Present() {
  if (!pendingScreenshot_.empty()) {
    // Cleared before saving, so a failed screenshot isn't tried again in the next frame.
    std::string path = std::exchange(pendingScreenshot_, {});
    try {
      device_->SavePng(path);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());  // not through the log, which may be off
      Application::Quit(1);  // a screenshot that was asked for and not written fails the run
    }
  }
  // Comes after saving, because the back buffer's contents can't be relied on once it has been
  // presented.
  SDL_RenderPresent(renderer_);
}

}  // namespace engine
