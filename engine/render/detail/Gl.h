#pragma once
// The GL API the renderer calls: libepoxy's loader on the desktop; in the browser, where libepoxy does not
// exist, the OpenGL ES 3 header over WebGL 2 (every call the renderer makes is part of it).
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace Engine {

/// True on desktop OpenGL, false on OpenGL ES and WebGL (shaders then start with "#version 300 es").
inline bool GlIsDesktop() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

}  // namespace Engine
