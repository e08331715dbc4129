// The renderer at the GL boundary: level 1 and the stress level played offscreen (SDL's offscreen video,
// the game's own window, renderer and UI overlay). Every GL call the process makes goes through
// libepoxy's function pointers; this bench wraps the draw and state-setting ones and counts, per frame,
// the draw calls and state changes that really reach GL, UI included. Then the renderer's CPU time per
// frame (this thread's CPU time while it issues one frame's GL calls; the GPU's work is waited for outside
// the timing) against a minimal direct GL loop issuing the same frame draw list: one plain program, each
// mesh drawn on its own (twice when outlined), the sky as one full-screen triangle, each particle draw
// and each UI batch as one draw.
#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <time.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchReport.h"
#include "engine/core/Log.h"
#include "engine/render/FrameDrawList.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiPainter.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/UISystem.h"

namespace {

// One size serves the window, the frame lists, the viewport and the UI projection, so the renderer
// and the direct loop fill the same number of pixels.
constexpr int kWidth = 540, kHeight = 960;

// ---- counting at the GL boundary ----

struct Counts {
    // Running totals since the last reset. Uniform uploads are kept apart from the other state
    // changes.
    long draws = 0, state = 0, uniforms = 0;
};
// Shared by every wrapper below. Measure resets it after the warm-up frames and later takes
// differences of it.
Counts g_counts;

// Points libepoxy's pointer for the GL entry point `name` at a wrapper that counts every call in `field`
// and calls the driver's function (asked of the GL context: epoxy's first pointer is a resolver that calls
// back through the pointer).
#define COUNT_GL(name, field, Ret, Params, Args)                                           \
    namespace Wrap_##name {                                                                \
        decltype(epoxy_##name) real = nullptr;                                             \
        Ret GLAPIENTRY Call Params {                                                       \
            ++g_counts.field;                                                              \
            return real Args;                                                              \
        }                                                                                  \
        bool Install() {                                                                   \
            real = reinterpret_cast<decltype(epoxy_##name)>(SDL_GL_GetProcAddress(#name)); \
            if (!real) return false;                                                       \
            epoxy_##name = Call;                                                           \
            return true;                                                                   \
        }                                                                                  \
    }

// Each line makes its own namespace. Wrap_glDrawArrays::Call, for instance, adds one to
// g_counts.draws and then forwards its arguments to the driver. An instanced draw also adds one,
// however many instances it covers.
COUNT_GL(glDrawArrays, draws, void, (GLenum m, GLint f, GLsizei c), (m, f, c))
COUNT_GL(glDrawElements, draws, void, (GLenum m, GLsizei c, GLenum t, const void* i), (m, c, t, i))
COUNT_GL(glDrawElementsInstanced, draws, void, (GLenum m, GLsizei c, GLenum t, const void* i, GLsizei n),
         (m, c, t, i, n))
COUNT_GL(glUseProgram, state, void, (GLuint p), (p))
COUNT_GL(glBindTexture, state, void, (GLenum t, GLuint id), (t, id))
COUNT_GL(glActiveTexture, state, void, (GLenum t), (t))
COUNT_GL(glBindVertexArray, state, void, (GLuint a), (a))
COUNT_GL(glBindBuffer, state, void, (GLenum t, GLuint b), (t, b))
COUNT_GL(glBindFramebuffer, state, void, (GLenum t, GLuint f), (t, f))
COUNT_GL(glEnable, state, void, (GLenum c), (c))
COUNT_GL(glDisable, state, void, (GLenum c), (c))
COUNT_GL(glBlendFunc, state, void, (GLenum s, GLenum d), (s, d))
COUNT_GL(glBlendFuncSeparate, state, void, (GLenum a, GLenum b, GLenum c, GLenum d), (a, b, c, d))
COUNT_GL(glDepthMask, state, void, (GLboolean f), (f))
COUNT_GL(glDepthFunc, state, void, (GLenum f), (f))
COUNT_GL(glCullFace, state, void, (GLenum m), (m))
COUNT_GL(glFrontFace, state, void, (GLenum m), (m))
COUNT_GL(glViewport, state, void, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h))
COUNT_GL(glUniform1i, uniforms, void, (GLint l, GLint a), (l, a))
COUNT_GL(glUniform1f, uniforms, void, (GLint l, GLfloat a), (l, a))
COUNT_GL(glUniform2f, uniforms, void, (GLint l, GLfloat a, GLfloat b), (l, a, b))
COUNT_GL(glUniform3f, uniforms, void, (GLint l, GLfloat a, GLfloat b, GLfloat c), (l, a, b, c))
COUNT_GL(glUniform4f, uniforms, void, (GLint l, GLfloat a, GLfloat b, GLfloat c, GLfloat d), (l, a, b, c, d))
COUNT_GL(glUniformMatrix4fv, uniforms, void, (GLint l, GLsizei n, GLboolean t, const GLfloat* v),
         (l, n, t, v))
// The renderer's pipelines of separate stages, where the driver has them.
COUNT_GL(glBindProgramPipeline, state, void, (GLuint p), (p))
COUNT_GL(glProgramUniform1i, uniforms, void, (GLuint p, GLint l, GLint a), (p, l, a))
COUNT_GL(glProgramUniform1f, uniforms, void, (GLuint p, GLint l, GLfloat a), (p, l, a))
COUNT_GL(glProgramUniform2f, uniforms, void, (GLuint p, GLint l, GLfloat a, GLfloat b), (p, l, a, b))
COUNT_GL(glProgramUniform3f, uniforms, void, (GLuint p, GLint l, GLfloat a, GLfloat b, GLfloat c),
         (p, l, a, b, c))
COUNT_GL(glProgramUniform4f, uniforms, void, (GLuint p, GLint l, GLfloat a, GLfloat b, GLfloat c, GLfloat d),
         (p, l, a, b, c, d))
COUNT_GL(glProgramUniformMatrix4fv, uniforms, void,
         (GLuint p, GLint l, GLsizei n, GLboolean t, const GLfloat* v), (p, l, n, t, v))

bool InstallCounters() {
    // Needs a current GL context, because the driver's functions are looked up through SDL.
    // Returns false when one of the required entry points is not found.
    bool ok = true;
    // Install stands to the left of &&, so it runs even after an earlier one has failed.
    ok = Wrap_glDrawArrays::Install() && ok;
    ok = Wrap_glDrawElements::Install() && ok;
    ok = Wrap_glDrawElementsInstanced::Install() && ok;
    ok = Wrap_glUseProgram::Install() && ok;
    ok = Wrap_glBindTexture::Install() && ok;
    ok = Wrap_glActiveTexture::Install() && ok;
    ok = Wrap_glBindVertexArray::Install() && ok;
    ok = Wrap_glBindBuffer::Install() && ok;
    ok = Wrap_glBindFramebuffer::Install() && ok;
    ok = Wrap_glEnable::Install() && ok;
    ok = Wrap_glDisable::Install() && ok;
    ok = Wrap_glBlendFunc::Install() && ok;
    ok = Wrap_glBlendFuncSeparate::Install() && ok;
    ok = Wrap_glDepthMask::Install() && ok;
    ok = Wrap_glDepthFunc::Install() && ok;
    ok = Wrap_glCullFace::Install() && ok;
    ok = Wrap_glFrontFace::Install() && ok;
    ok = Wrap_glViewport::Install() && ok;
    ok = Wrap_glUniform1i::Install() && ok;
    ok = Wrap_glUniform1f::Install() && ok;
    ok = Wrap_glUniform2f::Install() && ok;
    ok = Wrap_glUniform3f::Install() && ok;
    ok = Wrap_glUniform4f::Install() && ok;
    ok = Wrap_glUniformMatrix4fv::Install() && ok;
    // Absent where the driver has no separate stages; the renderer then never calls them.
    Wrap_glBindProgramPipeline::Install();
    // The results are dropped on purpose: when the lookup fails, Install returns before it
    // replaces epoxy's pointer, and the bench can still run.
    Wrap_glProgramUniform1i::Install();
    Wrap_glProgramUniform1f::Install();
    Wrap_glProgramUniform2f::Install();
    Wrap_glProgramUniform3f::Install();
    Wrap_glProgramUniform4f::Install();
    Wrap_glProgramUniformMatrix4fv::Install();
    return ok;
}

// CPU time of the calling thread alone. Time spent blocked, or used by other threads, is not in
// it, so only differences between two calls on the same thread have a meaning.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// ---- the minimal direct GL loop ----

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
uniform mat4 mvp;
void main() { gl_Position = mvp * vec4(position, 1.0); }
)";
// One flat colour per draw, with no lighting or textures, which keeps the shader side of the
// comparison loop as small as it can be.
const char* const kFragment = R"(#version 330 core
uniform vec4 color;
out vec4 fragColor;
void main() { fragColor = color; }
)";

// The baseline the renderer is compared with. It needs a current GL context for its whole life,
// destructor included, and Prepare must have seen a list before Draw gets it. Meshes live in
// static buffers of their own, while the sky, particles and UI share one buffer that is refilled
// for each draw.
class DirectLoop {
public:
    DirectLoop() {
        program_ = glCreateProgram();
        for (auto [kind, src] :
             {std::pair{GL_VERTEX_SHADER, kVertex}, std::pair{GL_FRAGMENT_SHADER, kFragment}}) {
            const GLuint s = glCreateShader(kind);
            glShaderSource(s, 1, &src, nullptr);
            glCompileShader(s);
            glAttachShader(program_, s);
            // An attached shader is only marked for deletion here; GL keeps it until the program
            // itself is deleted, so linking still works.
            glDeleteShader(s);
        }
        glLinkProgram(program_);
        mvp_ = glGetUniformLocation(program_, "mvp");
        color_ = glGetUniformLocation(program_, "color");
        // The attribute layout is recorded once. Stream later replaces the contents of this buffer
        // but not its name, so the recorded setup stays valid.
        glGenVertexArrays(1, &streamVao_);
        glGenBuffers(1, &streamVbo_);
        glBindVertexArray(streamVao_);
        glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        glBindVertexArray(0);
    }
    ~DirectLoop() {
        // The mesh pointers are only keys and are not followed here, so it does not matter whether
        // the engine's meshes still exist.
        for (auto& [mesh, m] : meshes_) {
            glDeleteVertexArrays(1, &m.vao);
            glDeleteBuffers(2, m.buffers);
        }
        glDeleteVertexArrays(1, &streamVao_);
        glDeleteBuffers(1, &streamVbo_);
        glDeleteProgram(program_);
    }

    /// One frame of `list` (its meshes uploaded beforehand by Prepare).
    void Draw(const Engine::FrameDrawList& list) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        // Draw ends with depth testing off for the UI, so it has to be switched on again at the
        // start of every frame.
        glEnable(GL_DEPTH_TEST);
        glClearColor(0.2f, 0.3f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program_);
        for (const Engine::RenderCamera& cam : list.Cameras()) {
            const Engine::Mat4 vp = cam.ViewProjection();
            // With the identity matrix these are clip coordinates. The corners (-1, -1), (3, -1)
            // and (-1, 3) make a triangle whose long edge passes through (1, 1), so it covers the
            // whole view. Its depth of 0.999 lies just in front of the far plane.
            if (list.Sky()) Stream(Engine::Mat4(1), {-1, -1, 0.999f, 3, -1, 0.999f, -1, 3, 0.999f});
            for (const Engine::MeshDraw& d : list.Meshes()) {
                // at() throws for a mesh that Prepare has not uploaded.
                const Mesh& m = meshes_.at(d.mesh);
                const Engine::Mat4 mvp = vp * d.model;
                const Engine::ColorRGBA c = d.material->GetColor("_Color");
                glBindVertexArray(m.vao);
                // The matrix is stored column by column, as GL expects, so no transpose is asked
                // for.
                glUniformMatrix4fv(mvp_, 1, GL_FALSE, &mvp[0][0]);
                glUniform4f(color_, c.r, c.g, c.b, c.a);
                glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
                // An outlined mesh costs a second draw call. The bound vertex array and the matrix
                // are reused; only the colour and the culled face change, and the culled face is
                // set back for the next mesh.
                if (d.material->GetFloat("_Outline") > 0) {
                    glCullFace(GL_FRONT);
                    glUniform4f(color_, 0, 0, 0, 1);
                    glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
                    glCullFace(GL_BACK);
                }
            }
            for (const Engine::ParticleDraw& p : list.ParticleDraws()) {
                // All particles of one ParticleDraw are joined into a single vertex list, so they
                // cost one draw call however many there are.
                std::vector<float> tris;
                // first and count select a range of the particle array that all ParticleDraws of
                // the list share.
                for (size_t i = p.first; i < p.first + p.count; ++i) {
                    const Engine::Vec3 at = list.Particles()[i].position;
                    // Half the size, used as an offset to each side. A particle of size 2 at the
                    // origin gives the corners (-1, -1), (1, -1) and (-1, 1): one triangle per
                    // particle, laid in the world's x-y plane.
                    const float s = list.Particles()[i].size * 0.5f;
                    for (const Engine::Vec2& k :
                         {Engine::Vec2(-s, -s), Engine::Vec2(s, -s), Engine::Vec2(-s, s)})
                        tris.insert(tris.end(), {at.x + k.x, at.y + k.y, at.z});
                }
                Stream(vp, tris);
            }
        }
        // The UI is drawn over the scene in batch order, whatever depth the meshes left behind.
        glDisable(GL_DEPTH_TEST);
        const Engine::UiDrawList& ui = list.Ui();
        // Maps UI coordinates to clip space with the origin at the bottom left: x = 270 becomes 0
        // and y = 960 becomes 1.
        const Engine::Mat4 screen = glm::ortho(0.0f, float(kWidth), 0.0f, float(kHeight));
        for (const Engine::UiBatch& b : ui.Batches()) {
            std::vector<float> tris;
            for (size_t i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
                // Stream draws without an index buffer, so each index is replaced by the position
                // it refers to. A quad of 4 vertices and 6 indices becomes 6 positions.
                const Engine::Vec2 p = ui.Vertices()[ui.Indices()[i]].position;
                tris.insert(tris.end(), {p.x, p.y, 0});
            }
            Stream(screen, tris);
        }
    }

    /// Uploads every mesh of the list once.
    void Prepare(const Engine::FrameDrawList& list) {
        for (const Engine::MeshDraw& d : list.Meshes()) {
            // Many draws may share a mesh, and a second call may bring a list with known meshes;
            // both are skipped here.
            if (meshes_.count(d.mesh)) continue;
            Mesh& m = meshes_[d.mesh];
            glGenVertexArrays(1, &m.vao);
            glGenBuffers(2, m.buffers);
            glBindVertexArray(m.vao);
            // Only positions are copied, 12 bytes per vertex, since the plain program reads no
            // other attribute.
            std::vector<float> positions;
            for (const auto& v : d.mesh->Vertices())
                positions.insert(positions.end(), {v.position.x, v.position.y, v.position.z});
            glBindBuffer(GL_ARRAY_BUFFER, m.buffers[0]);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size() * sizeof(float)),
                         positions.data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
            // The vertex array records this binding too, which is why Draw has to bind only the
            // vertex array before glDrawElements. It must therefore happen while m.vao is bound.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.buffers[1]);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(d.mesh->Indices().size() * sizeof(uint32_t)),
                         d.mesh->Indices().data(), GL_STATIC_DRAW);
            m.count = static_cast<GLsizei>(d.mesh->Indices().size());
            // Unbinding keeps later buffer calls from changing this mesh's recorded index buffer.
            glBindVertexArray(0);
        }
    }

private:
    // The GL side of one uploaded mesh. Inside this class the plain name Mesh means this struct,
    // and the engine's type is written Engine::Mesh.
    struct Mesh {
        GLuint vao = 0;
        // Positions first, then indices.
        GLuint buffers[2] = {0, 0};
        // The number of indices, not of vertices or triangles, as glDrawElements wants it.
        GLsizei count = 0;
    };

    // Uploads the positions, three floats per vertex, and draws them in white with one call. The
    // direct program must be in use, because glUniform calls act on the current program. An empty
    // list makes no GL call, so it adds nothing to the draw count.
    void Stream(const Engine::Mat4& mvp, const std::vector<float>& tris) {
        if (tris.empty()) return;
        glBindVertexArray(streamVao_);
        glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(tris.size() * sizeof(float)), tris.data(),
                     GL_STREAM_DRAW);
        glUniformMatrix4fv(mvp_, 1, GL_FALSE, &mvp[0][0]);
        glUniform4f(color_, 1, 1, 1, 1);
        // Nine floats, as for the sky, give 3 vertices and so one triangle.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(tris.size() / 3));
    }

    GLuint program_ = 0, streamVao_ = 0, streamVbo_ = 0;
    GLint mvp_ = -1, color_ = -1;
    // Keyed by the engine's mesh address, which is not owned. The vertex data is read only in
    // Prepare.
    std::map<const Engine::Mesh*, Mesh> meshes_;
};

// ---- one level ----

struct LevelResult {
    // Averages over the counted frames, so they need not be whole numbers. rendererDraws is the
    // renderer's own figure, kept beside draws so that the two can be compared.
    double draws = 0, state = 0, uniforms = 0, rendererDraws = 0;  // per frame
    double rendererMs = 0, directMs = 0;                           // CPU per frame
    double directDraws = 0;
};

// Plays one scene in three stages: warm-up frames, frames whose GL calls are counted, and then a
// single frozen frame timed through both drawing paths. Expects the window, renderer and overlay
// to be set up by main, with the counters installed. When the scene does not start, the result
// keeps its zeros.
LevelResult Measure(const char* scene, Engine::GlRenderer& renderer) {
    Engine::RuntimeOptions o;
    o.assets = ZELBO_SOURCE_ASSETS;
    o.dataDir = std::filesystem::temp_directory_path() / "zelbo-gl-bench";
    o.seed = 1;
    Engine::Runtime runtime(o);
    LevelResult r;
    if (!runtime.Start(scene)) return r;
    constexpr int kWarm = 10, kCounted = 20, kTimed = 20;
    for (int i = 0; i < kWarm; ++i) runtime.Frame(1.0 / 60.0, nullptr);
    // Drops the calls made while the scene started and warmed up, so that uploads done in those
    // frames do not raise the averages.
    g_counts = {};
    double rendererStats = 0;
    for (int i = 0; i < kCounted; ++i) {
        runtime.Frame(1.0 / 60.0, nullptr);
        // Read after every frame, because the statistics describe the latest one only.
        rendererStats += Engine::SceneRenderer::LastStats().drawCalls;
    }
    r.draws = double(g_counts.draws) / kCounted;
    r.state = double(g_counts.state) / kCounted;
    r.uniforms = double(g_counts.uniforms) / kCounted;
    r.rendererDraws = rendererStats / kCounted;
    // The same frame, drawn again and again by the renderer and by the direct loop.
    Engine::FrameDrawList list;
    // The list is built once and the game is not advanced any more, so both paths draw exactly the
    // same content in every repeat.
    Engine::SceneRenderer::BuildFrame(list, kWidth, kHeight);
    // Created after the counts have been copied into r, so its own setup calls do not appear in
    // them.
    DirectLoop direct;
    direct.Prepare(list);
    // Start values far above a real frame time, so the first round replaces them.
    double rendererSeconds = 1e9, directSeconds = 1e9;
    // Each round averages 20 frames and the lowest average is kept. Rounds of 0.40, 0.35 and 0.50
    // ms give 0.35 ms, which leaves out rounds disturbed by other work on the machine.
    for (int round = 0; round < 3; ++round) {
        double a = 0, b = 0;
        for (int i = 0; i < kTimed; ++i) {
            const double t0 = ThreadSeconds();
            renderer.Render(list, kWidth, kHeight);
            const double t1 = ThreadSeconds();
            // Waits until the GPU is done, so that the renderer's queued work cannot slow the
            // direct loop timed next. It stands after t1 and so is not charged to the renderer.
            glFinish();
            // The renderer's draws are already in the counter, so the difference taken below
            // belongs to direct.Draw alone.
            const long before = g_counts.draws;
            const double t2 = ThreadSeconds();
            direct.Draw(list);
            const double t3 = ThreadSeconds();
            glFinish();
            // Overwritten in each repeat; the list does not change, so neither does the number.
            r.directDraws = double(g_counts.draws - before);
            a += t1 - t0;
            b += t3 - t2;
        }
        rendererSeconds = std::min(rendererSeconds, a / kTimed);
        directSeconds = std::min(directSeconds, b / kTimed);
    }
    r.rendererMs = rendererSeconds * 1e3;
    r.directMs = directSeconds * 1e3;
    // direct is destroyed only after this, when the function returns. That works because main owns
    // the window and with it the GL context.
    runtime.Shutdown();
    return r;
}

}  // namespace

// The order of setup matters: the window brings the GL context, the renderer and the counters need
// that context, and the scenes run only after the renderer and overlay are registered. Exits with
// 1 when setup fails. A missed goal is only recorded in the report and leaves the exit code at 0.
int main() {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    Engine::WindowOptions wo;
    wo.width = kWidth;
    wo.height = kHeight;
    wo.offscreen = true;
    // Declared before the renderer, so it is destroyed after it and the context outlives the
    // renderer's GL objects.
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::GlRenderer> renderer;
    try {
        window = std::make_unique<Engine::Window>(wo);
        renderer = std::make_unique<Engine::GlRenderer>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gl_bench: %s\n", e.what());
        return 1;
    }
    if (!InstallCounters()) {
        std::fprintf(stderr, "gl_bench: the GL context does not give every entry point to count\n");
        return 1;
    }
    // Raw pointers are handed over; the two unique_ptrs keep ownership, and Detach is called
    // before they go out of scope.
    Engine::SceneRenderer::Attach(window.get(), renderer.get());
    Engine::TrueTypeFontMetrics metrics;
    // metrics is a local of main, so this registration is taken back below before it is destroyed.
    Engine::UIFonts::SetMetrics(&metrics);
    // Adds the current UI to the frame being built, and adds nothing while no UI system exists.
    const int uiOverlay = Engine::SceneRenderer::AddOverlay(0, [](Engine::FrameDrawList& frame, int, int) {
        if (Engine::UISystem* ui = Engine::UISystem::Current())
            Engine::UiPainter::Paint(ui->DrawList(), frame);
    });
    Bench::Report report("gl");
    std::printf("The renderer at the GL boundary, %d x %d offscreen:\n", kWidth, kHeight);
    for (const char* scene : {"1", "Stress"}) {
        const LevelResult r = Measure(scene, *renderer);
        // Prefix of the report keys, giving names such as stress_gl_draw_calls.
        const std::string key = std::string(scene) == "Stress" ? "stress" : "level1";
        std::printf(
            "  %-7s %6.1f draw calls per frame at the GL boundary (the renderer counts %.1f), %6.1f state "
            "changes, %6.1f uniform uploads\n",
            scene, r.draws, r.rendererDraws, r.state, r.uniforms);
        std::printf(
            "          renderer CPU %.3f ms per frame, direct GL loop %.3f ms (%.0f draw calls): %.2fx "
            "(goal <= 1.3)\n",
            r.rendererMs, r.directMs, r.directDraws, r.rendererMs / r.directMs);
        report.Figure(key + "_gl_draw_calls", r.draws);
        report.Figure(key + "_gl_state_changes", r.state);
        report.Figure(key + "_gl_uniforms", r.uniforms);
        report.Figure(key + "_renderer_cpu_ms", r.rendererMs);
        report.Figure(key + "_direct_cpu_ms", r.directMs);
        // A renderer time of 0.26 ms against 0.20 ms for the direct loop gives 1.3, which still
        // meets the goal.
        report.AtMost(key + "_renderer_to_direct", r.rendererMs / r.directMs, 1.3);
    }
    // Undoes the registrations while the objects they refer to are still alive.
    Engine::SceneRenderer::RemoveOverlay(uiOverlay);
    Engine::UIFonts::SetMetrics(nullptr);
    Engine::SceneRenderer::Detach();
    report.Print();
    return 0;
}
