/*
 * Opens an SDL window with its GL context and turns SDL's event queue into engine calls. Open
 * builds the pair and publishes the drawable size; CreateBackend then hands the backend callbacks
 * that swap and measure this window. After AttachToEngine, PumpEvents drains the queue in every
 * Input phase, raising WindowEvents and updating the minimised, close and left-button state as it
 * goes. The hook and the backend callbacks hold a bare pointer to the window, so neither may be
 * called after it is destroyed.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <climits>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/GlBackend.h"
#include "engine/render/WindowEvents.h"

namespace engine {

GlApi::GetProc Window::ProcAddress() {
  return [](const char* name) { return SDL_GL_GetProcAddress(name); };
}

namespace {
SDL_Window* W(void* p) { return static_cast<SDL_Window*>(p); }
}  // namespace

bool Window::DisplayAvailable() {
  // A variable that is set but empty counts as absent.
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wl && *wl);
}

std::unique_ptr<Window> Window::Open(const Options& options, std::string& error) {
  if (!DisplayAvailable()) {
    error = "no display";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    // The error text is copied before the clean-up, whose own SDL calls could replace it.
    error = std::string("SDL window: ") + SDL_GetError();
    // SDL counts subsystem initialisations, so each failure path after the init gives back the one
    // taken above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_MakeCurrent(window, context);
  SDL_GL_SetSwapInterval(0);  // the frame loop paces itself
  std::unique_ptr<Window> w(new Window());
  // From here the destructor releases both handles, so no later step needs its own clean-up.
  w->window_ = window;
  w->context_ = context;
  int dw, dh;
  w->DrawableSize(dw, dh);
  // Sets Screen before the first frame, without waiting for a resize event. These are drawable
  // pixels, which can exceed the requested size on a high-DPI display.
  Screen::SetSize(dw, dh);
  return w;
}

Window::~Window() {
  // The hook captures this window, so it goes first; the engine may already be gone, and then
  // there is nothing to remove it from.
  if (hook_) {
    if (Engine* e = Engine::currentOrNull()) e->RemoveHook(hook_);
  }
  // The context is deleted before the window it was created for.
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(W(window_));
  // SDL video stays up for the process (closing it unloads the GL driver, see OffscreenGl).
}

std::unique_ptr<GlBackend> Window::CreateBackend(std::string& error) {
  // The context must be current on this thread while the backend is created through its entry
  // points.
  SDL_GL_MakeCurrent(W(window_), static_cast<SDL_GLContext>(context_));
  return GlBackend::Create(ProcAddress(), [this] { Swap(); },
                           [this](int& w, int& h) { DrawableSize(w, h); }, error);
}

void Window::AttachToEngine() {
  // A non-zero hook means already attached, so a second call does not pump twice a frame.
  if (hook_) return;
  // The lowest possible order puts the pump ahead of Input hooks with a higher one, so they see
  // this frame's events.
  hook_ = Engine::current().AddHook(Phase::Input, [this] { PumpEvents(); }, INT_MIN);
}

void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(W(window_), &width, &height); }

void Window::Swap() { SDL_GL_SwapWindow(W(window_)); }

// With a null event SDL leaves the arrival in the queue, so the next PumpEvents still handles it.
void Window::WaitForEvents(int timeoutMs) { SDL_WaitEventTimeout(nullptr, timeoutMs); }

void Window::PumpEvents() {
  WindowEvents& events = WindowEvents::Get();
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(W(window_), &ww, &wh);
  DrawableSize(dw, dh);
  // Mouse positions come in window units with y down, while listeners get drawable pixels with y
  // up. For a 540x960 window with a 1080x1920 drawable both scales are 2, so (100, 100) becomes
  // (200, 1920 - 200) = (200, 1720). A zero window size falls back to a scale of 1.
  float sx = ww > 0 ? static_cast<float>(dw) / ww : 1.0f, sy = wh > 0 ? static_cast<float>(dh) / wh : 1.0f;
  auto toScreen = [&](int x, int y) { return Vector2(x * sx, static_cast<float>(dh) - y * sy); };
  auto button = [](Uint8 b) {
    return b == SDL_BUTTON_RIGHT ? PointerButton::Right : b == SDL_BUTTON_MIDDLE ? PointerButton::Middle : PointerButton::Left;
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // The flag stays set for callers polling closeRequested; the loop goes on draining the
        // queue.
        closeRequested_ = true;
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs one pause with one resume, however often SDL repeats either event.
            if (!minimized_) {
              minimized_ = true;
              Application::SimulatePause(true);
            }
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED:
            // Shown and exposed events alone do not prove the window is back, so SDL's own
            // minimised flag is checked before resuming.
            if (minimized_ && !(SDL_GetWindowFlags(W(window_)) & SDL_WINDOW_MINIMIZED)) {
              minimized_ = false;
              Application::SimulatePause(false);
            }
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::SimulateFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::SimulateFocus(false);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            DrawableSize(dw, dh);
            Screen::SetSize(dw, dh);
            events.resized.Raise(dw, dh);
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Updated before raising, so the press event already reports the button as held, and the
        // release below as let go.
        if (e.button.button == SDL_BUTTON_LEFT) leftDown_ = true;
        events.pointerDown.Raise(PointerEvent{button(e.button.button), toScreen(e.button.x, e.button.y), leftDown_});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) leftDown_ = false;
        events.pointerUp.Raise(PointerEvent{button(e.button.button), toScreen(e.button.x, e.button.y), leftDown_});
        break;
      case SDL_MOUSEMOTION:
        // A move has no button of its own; Left is a filler, and buttonDown tells a drag from a
        // hover.
        events.pointerMove.Raise(PointerEvent{PointerButton::Left, toScreen(e.motion.x, e.motion.y), leftDown_});
        break;
      case SDL_MOUSEWHEEL:
        events.wheel.Raise(Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)));
        break;
      case SDL_KEYDOWN:
        events.keyDown.Raise(KeyEvent{e.key.keysym.sym, SDL_GetKeyName(e.key.keysym.sym), e.key.repeat != 0});
        break;
      case SDL_KEYUP:
        events.keyUp.Raise(KeyEvent{e.key.keysym.sym, SDL_GetKeyName(e.key.keysym.sym), false});
        break;
      case SDL_TEXTINPUT:
        events.textInput.Raise(std::string(e.text.text));
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
