/*
 * Creates an OpenGL 3.3 core context through EGL without a window and makes it current on the
 * calling thread. Create prefers Mesa's surfaceless platform and falls back to the default
 * display, then picks a config, a context and, if needed, a small pbuffer. Each failing step
 * releases what came before and reports through `error`. CreateBackend relies on that context
 * being current, so this object must outlive the backend.
 */
#include "engine/render/OffscreenGl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

#include "engine/render/GlBackend.h"

namespace engine {

GlApi::GetProc OffscreenGl::ProcAddress() {
  return [](const char* name) { return reinterpret_cast<void*>(eglGetProcAddress(name)); };
}

namespace {
bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  std::size_t n = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n) {
    // Only whole names count: the match must start the list or follow a space, and end at a space
    // or the terminator. A longer extension name that merely contains the text is passed over.
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  }
  return false;
}
}  // namespace

std::unique_ptr<OffscreenGl> OffscreenGl::Create(std::string& error) {
  EGLDisplay display = EGL_NO_DISPLAY;
  // Without a display this asks for client extensions. EGL libraries that lack them return null,
  // which HasExtension treats as an empty list.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  bool surfaceless = false;
  if (getPlatformDisplay && HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    surfaceless = display != EGL_NO_DISPLAY;
  }
  EGLint major = 0, minor = 0;
  // A surfaceless display that fails to initialise is not fatal: clearing both variables sends
  // control to the default display below.
  if (display != EGL_NO_DISPLAY && !eglInitialize(display, &major, &minor)) {
    display = EGL_NO_DISPLAY;
    surfaceless = false;
  }
  if (display == EGL_NO_DISPLAY) {
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
      error = "no EGL display";
      return nullptr;
    }
  }
  if (!eglBindAPI(EGL_OPENGL_API)) {
    eglTerminate(display);
    error = "EGL has no desktop OpenGL";
    return nullptr;
  }
  // A surface type of 0 places no demand on the config; on the default display it must support
  // pbuffers, as one may be created below.
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE,    surfaceless ? 0 : EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                     EGL_RED_SIZE,        8,
                                     EGL_GREEN_SIZE,      8,
                                     EGL_BLUE_SIZE,       8,
                                     EGL_ALPHA_SIZE,      8,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
    eglTerminate(display);
    error = "no EGL config for OpenGL";
    return nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    eglTerminate(display);
    error = "no OpenGL 3.3 core context through EGL";
    return nullptr;
  }
  EGLSurface surface = EGL_NO_SURFACE;
  const char* displayExtensions = eglQueryString(display, EGL_EXTENSIONS);
  // Without this extension a context cannot be current without a surface, so a 16 by 16 pbuffer
  // stands in.
  if (!HasExtension(displayExtensions, "EGL_KHR_surfaceless_context")) {
    const EGLint pbufferAttributes[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
  }
  if (!eglMakeCurrent(display, surface, surface, context)) {
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    eglDestroyContext(display, context);
    eglTerminate(display);
    error = "cannot make the EGL context current";
    return nullptr;
  }
  // From here the object owns the handles, and its destructor releases the context and surface.
  std::unique_ptr<OffscreenGl> gl(new OffscreenGl());
  gl->display_ = display;
  gl->context_ = context;
  gl->surface_ = surface;
  return gl;
}

OffscreenGl::~OffscreenGl() {
  auto display = static_cast<EGLDisplay>(display_);
  // The context is released first, because EGL puts off destroying one that is still current.
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface_) eglDestroySurface(display, static_cast<EGLSurface>(surface_));
  eglDestroyContext(display, static_cast<EGLContext>(context_));
  // The display stays initialised: terminating it unloads Mesa's driver, whose allocations
  // then read as leaks, and the next Create takes the same display up again.
}

std::unique_ptr<GlBackend> OffscreenGl::CreateBackend(std::string& error) {
  return GlBackend::Create(ProcAddress(), nullptr,
                           nullptr, error);
}

}  // namespace engine
