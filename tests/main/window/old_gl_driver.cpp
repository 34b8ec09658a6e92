// A stand-in libGL.so.1 that plays a graphics driver from before OpenGL 3:
// it offers no way to ask for a context of a given version. Put first on
// LD_LIBRARY_PATH, it is the libGL that Wine's X11 driver loads; every symbol
// it does not define is found in libGLX and libOpenGL, which it links. Wine
// then offers no wglCreateContextAttribsARB, as the basic display driver of
// Windows, many virtual machines and remote sessions do not, and SDL falls
// back to an old-style context. Held to OpenGL 2.1 as well
// (MESA_GL_VERSION_OVERRIDE), that context is what such a driver gives.

#include <GL/glx.h>
#include <dlfcn.h>

#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace {

template <typename Function>
Function real(const char* name) {
    // This library defines the names it filters, so the real ones are the next.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Every extension that reaches glXCreateContextAttribsARB: the base one and
// those built on it (profiles, robustness, no-error, OpenGL ES contexts).
bool hidden(std::string_view extension) {
    return extension.find("_create_context") != std::string_view::npos;
}

// The callers keep the pointer, so each filtered list lives as long as the
// process.
const char* without_hidden(const char* extensions) {
    if (!extensions) return nullptr;
    std::istringstream words(extensions);
    std::string kept, word;
    while (words >> word) {
        if (hidden(word)) continue;
        if (!kept.empty()) kept += ' ';
        kept += word;
    }
    static std::mutex lock;
    static auto* lists = new std::set<std::string>;
    const std::lock_guard<std::mutex> held(lock);
    return lists->insert(std::move(kept)).first->c_str();
}

using ProcAddress = __GLXextFuncPtr (*)(const GLubyte*);

}  // namespace

extern "C" const char* glXQueryExtensionsString(Display* display, int screen) {
    static const auto query = real<const char* (*)(Display*, int)>("glXQueryExtensionsString");
    return without_hidden(query ? query(display, screen) : nullptr);
}

namespace {

__GLXextFuncPtr look_up(ProcAddress real_lookup, const GLubyte* name) {
    const std::string_view wanted(reinterpret_cast<const char*>(name));
    if (wanted == "glXCreateContextAttribsARB") return nullptr;
    // Wine finds the GLX functions through here too, not by their symbols.
    if (wanted == "glXQueryExtensionsString") return reinterpret_cast<__GLXextFuncPtr>(&glXQueryExtensionsString);
    return real_lookup ? real_lookup(name) : nullptr;
}

}  // namespace

extern "C" __GLXextFuncPtr glXGetProcAddressARB(const GLubyte* name) {
    static const auto lookup = real<ProcAddress>("glXGetProcAddressARB");
    return look_up(lookup, name);
}

extern "C" __GLXextFuncPtr glXGetProcAddress(const GLubyte* name) {
    static const auto lookup = real<ProcAddress>("glXGetProcAddress");
    return look_up(lookup, name);
}
