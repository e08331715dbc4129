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

/// True where a program can be built from separately compiled stages that several programs share
/// (desktop OpenGL 4.1, or GL_ARB_separate_shader_objects); never on WebGL.
inline bool GlHasSeparateStages() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return epoxy_is_desktop_gl() &&
           (epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_separate_shader_objects"));
#endif
}

}  // namespace Engine
