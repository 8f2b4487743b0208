#include "engine/backends/sdl/sdl_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <malloc.h>
#include <thread>

#include "engine/backends/sdl/frame_painter.h"
#include "engine/audio/audio_system.h"
#include "engine/backends/sdl/gl.h"
#include "engine/backends/sdl/render_target.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/log/log.h"

namespace engine {

struct SdlBackend::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  Uint64 lastCounter = 0;
  bool frameDrawn = false;
  std::unique_ptr<sdl::FramePainter> painter;
  SDL_AudioDeviceID audioDevice = 0;
  bool audioTried = false;
  AudioSystem* audio = nullptr;
  int sampleRate = 48000;
  // The game's shape (width over height), fixed when the window opens, and the game's
  // screen inside the drawable area: offset and size in pixels.
  float aspect = 9.0f / 16.0f;
  int firstWidth = 0, firstHeight = 0;
  int areaX = 0, areaY = 0, areaW = 0, areaH = 0;
  int drawableW = 0, drawableH = 0;
  // While the window's shape differs from the game's, the game is drawn here and copied
  // into the window between bars.
  std::unique_ptr<sdl::RenderTarget> offscreen;
  bool drewOffscreen = false;
  // The window's back buffer still holds a frame after the swap that showed it.
  bool backBufferKept = false;

  bool Letterboxed() const { return areaW != drawableW || areaH != drawableH; }

  // The game's screen inside a drawable area of w x h: the game's shape, as large as fits, centred.
  void PlaceArea(int w, int h) {
    drawableW = w;
    drawableH = h;
    const Rect area = WindowFit::Letterbox(w, h, aspect);
    areaX = static_cast<int>(area.x);
    areaY = static_cast<int>(area.y);
    areaW = static_cast<int>(area.width);
    areaH = static_cast<int>(area.height);
  }

  static void AudioCallback(void* user, Uint8* stream, int bytes) {
    auto* self = static_cast<Impl*>(user);
    self->audio->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)), self->sampleRate);
  }

  void OpenAudio(Runtime& runtime) {
    audioTried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("No sound: ") + SDL_GetError());
      return;
    }
    audio = &runtime.GetService<AudioSystem>();
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Impl::AudioCallback;
    want.userdata = this;
    audioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audioDevice) {
      Log::Warning(std::string("No sound: ") + SDL_GetError());
      return;
    }
    sampleRate = have.freq;
    SDL_PauseAudioDevice(audioDevice, 0);
  }

  ~Impl() {
    // The mixer belongs to the runtime: stop pulling from it first.
    if (audioDevice) SDL_CloseAudioDevice(audioDevice);
    if (audioTried) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    painter.reset();
    offscreen.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlBackend::~SdlBackend() = default;

int SdlBackend::gameWidth() const { return impl_->firstWidth; }
int SdlBackend::gameHeight() const { return impl_->firstHeight; }

namespace {
// Whether the back buffer keeps what was drawn into it across a swap, as a copying swap
// does (software drivers); a swap that flips between buffers hands back another frame.
// Two colours in turn, so that a buffer left from before does not pass by chance.
bool BackBufferKept(SDL_Window* window) {
  const GLubyte colors[2][3] = {{255, 0, 0}, {0, 255, 0}};
  for (const auto& c : colors) {
    glClearColor(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    GLubyte pixel[4] = {0, 0, 0, 0};
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    if (pixel[0] != c[0] || pixel[1] != c[1] || pixel[2] != c[2]) return false;
  }
  return true;
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(int width, int height, std::string& error) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!(x11 && *x11) && !(wayland && *wayland)) {
    error = "no display to open a window on";
    return nullptr;
  }
  if (!(wayland && *wayland)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // The GL driver allocates and frees large blocks every frame. By default the C library gave
  // the freed top of the heap back to the system each time and took it again on the next
  // block, a page fault for every 4 KiB: a quarter of a frame's CPU under a software
  // rasteriser. The window keeps up to this much free at the top instead.
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  // SDL falls back to off-screen drivers; a window needs a real display.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "x11" && driver != "wayland") {
    error = "no display to open a window on";
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The usable area leaves out task bars and docks.
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    SDL_Rect whole{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(0, &whole) != 0 || whole.w <= 0 || whole.h <= 0) whole = {0, 0, 720, 1280};
    usable = whole;
  }
  if (width <= 0 || height <= 0) WindowFit::Fit(usable.w, usable.h, DISPLAY_SHARE, width, height);
  const int x = usable.x + std::max(0, (usable.w - width) / 2);
  const int y = usable.y + std::max(0, (usable.h - height) / 2);
  impl->aspect = static_cast<float>(width) / static_cast<float>(height);
  impl->firstWidth = width;
  impl->firstHeight = height;
  impl->window = SDL_CreateWindow("Bimbly", x, y, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);
  impl->backBufferKept = BackBufferKept(impl->window);
  SDL_SetWindowMinimumSize(impl->window, 180, 320);
  impl->painter = std::make_unique<sdl::FramePainter>();
  impl->lastCounter = SDL_GetPerformanceCounter();
  SDL_StartTextInput();
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

namespace {
KeyCode MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    default: return KeyCode::None;
  }
}
}  // namespace

void SdlBackend::PollEvents(Runtime& runtime) {
  if (!impl_->audioTried) impl_->OpenAudio(runtime);
  // The previous frame stays in the back buffer until now, so captures can read it.
  if (impl_->frameDrawn) SDL_GL_SwapWindow(impl_->window);
  impl_->frameDrawn = false;
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(impl_->window, &dw, &dh);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(impl_->window, &ww, &wh);
  float sx = ww > 0 ? static_cast<float>(dw) / ww : 1, sy = wh > 0 ? static_cast<float>(dh) / wh : 1;
  // The game sees only its own screen, inside the bars.
  impl_->PlaceArea(dw, dh);
  const int w = impl_->areaW, h = impl_->areaH;
  const float ox = static_cast<float>(impl_->areaX), oy = static_cast<float>(impl_->areaY);
  if (w != Screen::width() || h != Screen::height()) {
    float dpi = 0;
    int display = SDL_GetWindowDisplayIndex(impl_->window);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) dpi = 96;
    Screen::SetSize(w, h, dpi * sx);
  }
  InputState& in = runtime.input();
  auto toScreen = [&](int x, int y) { return Vector2{x * sx - ox, (dh - y * sy) - oy}; };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: runtime.RequestQuit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          runtime.SetApplicationPause(false);
          runtime.SetApplicationFocus(true);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          runtime.SetApplicationFocus(false);
          runtime.SetApplicationPause(true);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        if (e.type == SDL_MOUSEBUTTONDOWN)
          in.PointerDown(toScreen(e.button.x, e.button.y), button);
        else
          in.PointerUp(toScreen(e.button.x, e.button.y), button);
        break;
      }
      case SDL_MOUSEMOTION: in.PointerMove(toScreen(e.motion.x, e.motion.y)); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        Vector2 p{e.tfinger.x * dw - ox, (dh - e.tfinger.y * dh) - oy};
        // The first finger is the pointer, as the mouse is.
        bool primary = e.tfinger.fingerId == 0;
        if (e.type == SDL_FINGERDOWN) primary ? in.PointerDown(p) : in.TouchEvent(static_cast<int>(e.tfinger.fingerId), TouchPhase::Began, p);
        if (e.type == SDL_FINGERMOTION) primary ? in.PointerMove(p) : in.TouchEvent(static_cast<int>(e.tfinger.fingerId), TouchPhase::Moved, p);
        if (e.type == SDL_FINGERUP) primary ? in.PointerUp(p) : in.TouchEvent(static_cast<int>(e.tfinger.fingerId), TouchPhase::Ended, p);
        break;
      }
      case SDL_KEYDOWN:
        // A held key repeats as the system says; only the first press is an edge.
        if (e.key.repeat)
          in.KeyRepeat(MapKey(e.key.keysym.sym));
        else
          in.KeyDown(MapKey(e.key.keysym.sym));
        break;
      case SDL_KEYUP: in.KeyUp(MapKey(e.key.keysym.sym)); break;
      case SDL_TEXTINPUT: in.Text(e.text.text); break;
      default: break;
    }
  }
}

void SdlBackend::Render(Runtime&) {
  Impl& im = *impl_;
  im.drewOffscreen = im.Letterboxed();
  if (!im.drewOffscreen) {
    im.painter->Paint(Screen::width(), Screen::height(), im.backBufferKept);
  } else {
    if (!im.offscreen) im.offscreen = std::make_unique<sdl::RenderTarget>();
    im.offscreen->Resize(im.areaW, im.areaH);
    glBindFramebuffer(GL_FRAMEBUFFER, im.offscreen->framebuffer());
    im.painter->Paint(im.areaW, im.areaH, true);
    // The bars, then the game's screen between them.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, im.drawableW, im.drawableH);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, im.offscreen->framebuffer());
    glBlitFramebuffer(0, 0, im.areaW, im.areaH, im.areaX, im.areaY, im.areaX + im.areaW, im.areaY + im.areaH,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  im.frameDrawn = true;
}

void SdlBackend::DrawWholeFrames(bool whole) { impl_->painter->DrawWholeFrames(whole); }

FrameImage SdlBackend::CaptureFrame(Runtime&) {
  FrameImage img;
  img.width = Screen::width();
  img.height = Screen::height();
  img.rgb.resize(static_cast<std::size_t>(img.width) * img.height * 3);
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // The game's screen alone, without the bars.
  if (impl_->drewOffscreen) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->offscreen->framebuffer());
    glReadBuffer(GL_COLOR_ATTACHMENT0);
  } else {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
  }
  std::vector<std::uint8_t> upsideDown(img.rgb.size());
  glReadPixels(0, 0, img.width, img.height, GL_RGB, GL_UNSIGNED_BYTE, upsideDown.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  const std::size_t row = static_cast<std::size_t>(img.width) * 3;
  for (int y = 0; y < img.height; ++y)
    std::copy_n(&upsideDown[(img.height - 1 - y) * row], row, &img.rgb[y * row]);
  return img;
}

double SdlBackend::FrameSeconds() {
  int fps = Application::targetFrameRate();
  double minFrame = 1.0 / (fps > 0 ? fps : 60);
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  double elapsed = (SDL_GetPerformanceCounter() - impl_->lastCounter) / freq;
  if (elapsed < minFrame) {
    std::this_thread::sleep_for(std::chrono::duration<double>(minFrame - elapsed));
    elapsed = (SDL_GetPerformanceCounter() - impl_->lastCounter) / freq;
  }
  impl_->lastCounter = SDL_GetPerformanceCounter();
  return elapsed;
}

}  // namespace engine
