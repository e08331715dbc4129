#pragma once
// GLSL sources of the built-in programs. They are written to the common subset of GLSL 3.30 core and
// GLSL ES 3.00 so that one body serves both; the version header is chosen per platform.
namespace Engine::GlShaderSources {

/// "#version 330 core" on desktop GL, "#version 300 es" with precisions on GLES.
const char* Header(bool gles);

extern const char* const kMeshVertex;
extern const char* const kToonFragment;
extern const char* const kOutlineFragment;
extern const char* const kUnlitFragment;
extern const char* const kParticleFragment;
extern const char* const kParticleVertex;
extern const char* const kFullscreenVertex;
extern const char* const kSkyFragment;
extern const char* const kCopyFragment;
extern const char* const kBscFragment;
extern const char* const kDepthFragment;
extern const char* const kLuminosityFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace Engine::GlShaderSources
