/*
 * Draws a frame's list with OpenGL. Cameras go in depth order: each clears, draws its batches with
 * the sky slipped in before the transparent ones, then world triangles and image effects; the UI
 * comes once at the end. State holds the GL objects, compiles a pass's program when it is first
 * asked for, and uploads meshes and textures when first drawn or when their version changes. Those
 * GPU copies hang on the CPU objects and carry the context generation, so a new context gets new
 * ones. Mesh draws share one instance buffer, refilled before each use. A GL context must be alive
 * before the renderer is constructed.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/ShaderPropertyId.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/GlShaderSources.h"
#include "engine/render/detail/GpuContext.h"

namespace Engine {

namespace {

namespace Src = GlShaderSources;

// GPU copies of meshes and textures, owned by the CPU objects and freed only under the context that made
// them.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    // The instance buffer that the vertex array's matrix attributes point at. A renderer with
    // another buffer cannot use this vertex array, so MeshState compares it and builds a new copy
    // if it differs.
    GLuint boundInstanceBuffer = 0;
    GLsizei indexCount = 0;
    // The mesh's version at the last upload; a difference means the buffers are out of date.
    uint64_t version = 0;
    uint32_t generation = 0;
    ~GpuMesh() {
        // Names from an earlier context mean nothing in the present one, where the same numbers
        // may belong to other objects, so they are dropped without a GL call.
        if (!GpuContext::Alive() || GpuContext::Generation() != generation) return;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
    }
};

struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
    uint32_t generation = 0;
    ~GpuTexture() {
        // The same rule as for GpuMesh: delete the name under the context that made it, otherwise
        // just forget it.
        if (GpuContext::Alive() && GpuContext::Generation() == generation) glDeleteTextures(1, &id);
    }
};

// Returns a shader object that the caller must delete. On failure the object is deleted here and
// the driver's log, cut to fit the buffer, goes into the exception.
GLuint Compile(GLenum type, const char* body, const char* what) {
    // Desktop GL and GLES take the same bodies under their own version line.
    const char* parts[2] = {Src::Header(!GlIsDesktop()), body};
    GLuint s = glCreateShader(type);
    // GL joins the two strings into one source. The header has to be first because the version
    // line must precede all other code.
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw std::runtime_error(std::string("Renderer: shader '") + what + "' does not compile: " + log);
    }
    return s;
}

// A uniform of a program: with separate stages, the stage program that holds it (set without binding);
// otherwise program 0, set on the current program.
struct Location {
    GLuint program = 0;
    // -1 is GL's answer for a name that the program does not use; the Set functions skip such a
    // location, so callers need not test for it.
    GLint location = -1;
};

#ifdef __EMSCRIPTEN__
// WebGL 2 has no separate stages: every program is linked whole and set while current.
void SetFloat(Location l, float x) {
    if (l.location >= 0) glUniform1f(l.location, x);
}
void SetInt(Location l, int x) {
    if (l.location >= 0) glUniform1i(l.location, x);
}
void SetVec2(Location l, float x, float y) {
    if (l.location >= 0) glUniform2f(l.location, x, y);
}
void SetVec3(Location l, float x, float y, float z) {
    if (l.location >= 0) glUniform3f(l.location, x, y, z);
}
void SetVec4(Location l, float x, float y, float z, float w) {
    if (l.location >= 0) glUniform4f(l.location, x, y, z, w);
}
void SetMatrix(Location l, const Mat4& m) {
    if (l.location >= 0) glUniformMatrix4fv(l.location, 1, GL_FALSE, &m[0][0]);
}
#else
// With program 0 the value goes to whichever program is in use, so Program::Use must come before
// the Set call. With a stage program the order does not matter.
void SetFloat(Location l, float x) {
    if (l.location < 0) return;
    l.program ? glProgramUniform1f(l.program, l.location, x) : glUniform1f(l.location, x);
}
void SetInt(Location l, int x) {
    if (l.location < 0) return;
    l.program ? glProgramUniform1i(l.program, l.location, x) : glUniform1i(l.location, x);
}
void SetVec2(Location l, float x, float y) {
    if (l.location < 0) return;
    l.program ? glProgramUniform2f(l.program, l.location, x, y) : glUniform2f(l.location, x, y);
}
void SetVec3(Location l, float x, float y, float z) {
    if (l.location < 0) return;
    l.program ? glProgramUniform3f(l.program, l.location, x, y, z) : glUniform3f(l.location, x, y, z);
}
void SetVec4(Location l, float x, float y, float z, float w) {
    if (l.location < 0) return;
    l.program ? glProgramUniform4f(l.program, l.location, x, y, z, w) : glUniform4f(l.location, x, y, z, w);
}
void SetMatrix(Location l, const Mat4& m) {
    if (l.location < 0) return;
    // GL_FALSE sends the sixteen floats as they lie in memory, column by column, without
    // transposing.
    l.program ? glProgramUniformMatrix4fv(l.program, l.location, 1, GL_FALSE, &m[0][0])
              : glUniformMatrix4fv(l.location, 1, GL_FALSE, &m[0][0]);
}

// One stage as a program of its own, for pipelines that share it.
GLuint CompileStage(GLenum type, const char* body, const char* what) {
    // false selects the version line that Compile uses on desktop GL.
    const char* parts[2] = {Src::Header(false), body};
    // Compiles and links in one call, so a compile error shows up as a failed link and its text is
    // read from the program's log, not a shader's.
    const GLuint p = glCreateShaderProgramv(type, 2, parts);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        glDeleteProgram(p);
        throw std::runtime_error(std::string("Renderer: shader '") + what + "' does not compile: " + log);
    }
    return p;
}
#endif

// A pass's program: linked whole, or (where the driver has separate stages) a pipeline of the shared
// vertex stage and a fragment stage of its own.
struct Program {
    GLuint id = 0;        // the linked program, or the fragment stage
    GLuint vertex = 0;    // the shared vertex stage (owned by the renderer), with separate stages
    GLuint pipeline = 0;  // with separate stages
    // Both maps also keep failed lookups (location -1), so the driver is asked once for a name,
    // whether the program has it or not.
    std::unordered_map<int, Location> properties;  // shader property id -> uniform
    std::unordered_map<std::string, Location> uniforms;

    // Links both stages into one program. pipeline stays 0, which Use and Find take as the sign of
    // a whole program.
    Program(const char* vs, const char* fs, const char* what) {
        const GLuint v = Compile(GL_VERTEX_SHADER, vs, what), f = Compile(GL_FRAGMENT_SHADER, fs, what);
        id = glCreateProgram();
        glAttachShader(id, v);
        glAttachShader(id, f);
        glLinkProgram(id);
        // The shaders are still attached, so this just marks them; GL frees them together with the
        // program.
        glDeleteShader(v);
        glDeleteShader(f);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(id, sizeof log, nullptr, log);
            throw std::runtime_error(std::string("Renderer: program '") + what + "' does not link: " + log);
        }
    }
#ifndef __EMSCRIPTEN__
    // Joins a borrowed vertex stage and a fragment stage of its own in a pipeline object. The
    // destructor deletes the fragment stage and the pipeline but leaves the vertex stage, which
    // other passes may be using.
    Program(GLuint vertexStage, const char* fs, const char* what)
        : id(CompileStage(GL_FRAGMENT_SHADER, fs, what)), vertex(vertexStage) {
        glGenProgramPipelines(1, &pipeline);
        glUseProgramStages(pipeline, GL_VERTEX_SHADER_BIT, vertex);
        glUseProgramStages(pipeline, GL_FRAGMENT_SHADER_BIT, id);
    }
#endif
    ~Program() {
        if (!GpuContext::Alive()) return;
        glDeleteProgram(id);
#ifndef __EMSCRIPTEN__
        if (pipeline) glDeleteProgramPipelines(1, &pipeline);
#endif
    }
    // Makes this program the one that draws. It must also precede setting uniforms of a whole
    // program, since those go to the current one.
    void Use() const {
#ifndef __EMSCRIPTEN__
        if (pipeline) {
            glBindProgramPipeline(pipeline);  // Render unbinds programs, which would take precedence
            return;
        }
#endif
        glUseProgram(id);
    }
    Location Uniform(const char* name) {
        auto it = uniforms.find(name);
        if (it != uniforms.end()) return it->second;
        return uniforms[name] = Find(name);
    }
    // Like Uniform, but keyed by the property id, so the name is needed just for the first lookup.
    Location Property(int propertyId) {
        auto it = properties.find(propertyId);
        if (it != properties.end()) return it->second;
        return properties[propertyId] = Find(ShaderPropertyId::NameOf(propertyId).c_str());
    }

private:
    // A whole program gives program 0 in the result. With separate stages the fragment stage is
    // searched first, then the vertex stage; a name that both declare resolves to the fragment
    // stage alone, and one that neither has ends as -1.
    Location Find(const char* name) const {
        if (!pipeline) return {0, glGetUniformLocation(id, name)};
        if (const GLint l = glGetUniformLocation(id, name); l >= 0) return {id, l};
        return {vertex, glGetUniformLocation(vertex, name)};
    }
};

// The values index both the table of sources and the array of programs. A new pass goes before
// Count, with its entry at the same place in kProgramSources.
enum class Pass {
    Toon,
    Outline,
    Unlit,
    ParticleMesh,
    ParticleQuads,
    Sky,
    Copy,
    BSC,
    Depth,
    Luminosity,
    UI,
    Count
};

// The stages of a pass's program and the name its compile and link errors give.
struct ProgramSource {
    // The pointer also serves as the key under which VertexStage finds a compiled stage, so passes
    // meant to share one must name the same constant.
    const char* vertex;
    const char* fragment;
    const char* name;
};

// One entry a pass, in the order of Pass.
const ProgramSource kProgramSources[] = {
    {Src::kMeshVertex, Src::kToonFragment, "Toon"},
    {Src::kMeshVertex, Src::kOutlineFragment, "Outline"},
    {Src::kMeshVertex, Src::kUnlitFragment, "Unlit"},
    {Src::kMeshVertex, Src::kParticleFragment, "ParticleMesh"},
    {Src::kParticleVertex, Src::kParticleFragment, "Particles"},
    {Src::kMeshVertex, Src::kSkyFragment, "Sky"},
    {Src::kFullscreenVertex, Src::kCopyFragment, "Copy"},
    {Src::kFullscreenVertex, Src::kBscFragment, "BSC"},
    {Src::kFullscreenVertex, Src::kDepthFragment, "DepthGrey"},
    {Src::kFullscreenVertex, Src::kLuminosityFragment, "Luminosity"},
    {Src::kUiVertex, Src::kUiFragment, "UI"},
};
// Catches a missing or surplus entry, but not two entries in the wrong order.
static_assert(std::size(kProgramSources) == static_cast<size_t>(Pass::Count), "one program source a pass");

// An off-screen buffer for image effects. All zeros means not made yet, and depth stays 0 for a
// target made without a depth texture.
struct Target {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
};

}  // namespace

struct GlRenderer::State {
    // A slot is null until Get compiles its pass.
    std::array<std::unique_ptr<Program>, static_cast<size_t>(Pass::Count)> programs;
    // Holds the model matrices of the mesh batch being drawn; the vertex arrays made by MeshState
    // point at it.
    GLuint instanceBuffer = 0;
    // A core profile refuses to draw without a bound vertex array, even when no attributes are
    // read; this one has none enabled.
    GLuint emptyVao = 0;
    GLuint particleVao = 0, particleVbo = 0, particleEbo = 0;
    GLuint uiVao = 0, uiVbo = 0, uiEbo = 0;
    Target scene, ping;  // scene has a depth texture; ping is the second colour buffer for chained effects
    // Staging space for particle and triangle vertices. It is cleared but not freed between uses,
    // so its memory is reused.
    std::vector<float> scratch;
    // The CPU copy of what particleEbo holds; its length tells how many quads the buffer can
    // serve.
    std::vector<uint32_t> quadIndices;
    // The sky: one triangle covering the screen at the far plane, drawn as a mesh with identity transforms
    // so that it goes through the mesh vertex stage (a software rasteriser compiles each vertex stage and
    // vertex layout to machine code of its own).
    const Mesh skyTriangle{
        "Sky",
        {{{-1, -1, 1}, {0, 0, 1}, {0, 0}}, {{3, -1, 1}, {0, 0, 1}, {2, 0}}, {{-1, 3, 1}, {0, 0, 1}, {0, 2}}},
        {0, 1, 2}};

    // With separate stages, the vertex stages compiled so far, by source: passes that share a vertex
    // shader share its compiled stage (a software rasteriser compiles each linked copy to machine code).
    std::vector<std::pair<const char*, GLuint>> vertexStages;
    // Asked once, when the state is made; it decides in Get between pipelines and whole programs.
    bool separateStages = GlHasSeparateStages();

    // Compiles on first use, which can throw. The slot is then still null, so the next call tries
    // again. The reference stays good for the life of the state, because slots are not replaced
    // once filled.
    Program& Get(Pass p) {
        auto& slot = programs[static_cast<size_t>(p)];
        if (!slot) {
            const ProgramSource& src = kProgramSources[static_cast<size_t>(p)];
#ifndef __EMSCRIPTEN__
            if (separateStages) {
                slot = std::make_unique<Program>(VertexStage(src), src.fragment, src.name);
                return *slot;
            }
#endif
            slot = std::make_unique<Program>(src.vertex, src.fragment, src.name);
        }
        return *slot;
    }

#ifndef __EMSCRIPTEN__
    GLuint VertexStage(const ProgramSource& src) {
        // Compares pointers, not text. Toon and Outline both name kMeshVertex, so whichever comes
        // second gets the stage of the first.
        for (const auto& [source, stage] : vertexStages)
            if (source == src.vertex) return stage;
        vertexStages.emplace_back(src.vertex, CompileStage(GL_VERTEX_SHADER, src.vertex, src.name));
        return vertexStages.back().second;
    }
#endif

    // Returns the GL name for a texture, white standing in for null, and uploads it if the copy is
    // missing, stale or from another context. An upload leaves the texture bound to the active
    // unit, but a copy that is up to date is returned without binding, so callers bind the result
    // themselves.
    GLuint TextureId(const std::shared_ptr<Texture>& texture) {
        const Texture& t = texture ? *texture : *Texture::White();
        auto& state = t.GpuState();
        auto* gpu = static_cast<GpuTexture*>(state.get());
        if (gpu && gpu->generation == GpuContext::Generation() && gpu->version == t.Version()) return gpu->id;
        // A mere version change keeps the GL name and sends the pixels again; only a missing copy
        // or one from another context needs a new name.
        if (!gpu || gpu->generation != GpuContext::Generation()) {
            auto fresh = std::make_shared<GpuTexture>();
            fresh->generation = GpuContext::Generation();
            glGenTextures(1, &fresh->id);
            gpu = fresh.get();
            // state refers to the slot inside the texture, so this hands the copy to the texture.
            // A replaced copy from an earlier context deletes nothing, as its generation no longer
            // matches.
            state = fresh;
        }
        gpu->version = t.Version();
        glBindTexture(GL_TEXTURE_2D, gpu->id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const Image& image = t.GetImage();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.Pixels().data());
        const bool linear = t.Filter() == TextureFilter::Linear;
        // Nearest filtering reads level 0 alone and needs no smaller levels. The mipmapped filter
        // set below needs the full chain, or GL treats the texture as incomplete.
        if (linear) UploadMipmaps(image);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        const GLint wrap = t.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        return gpu->id;
    }

    // Power-of-two pictures get their smaller levels from the box filter on the CPU: the levels the
    // driver's filter makes too, without the driver building its mipmap shader at the first upload (the
    // software rasteriser spends about 100 ms on that). Other sizes need the driver's filter weights.
    static void UploadMipmaps(const Image& image) {
        if (!image.HalvesEvenly()) {
            glGenerateMipmap(GL_TEXTURE_2D);
            return;
        }
        Image level = image.HalfSize();
        // Each pass uploads before it tests the size, so the 1x1 level is sent too: a 4x4 image
        // gets level 1 at 2x2 and level 2 at 1x1, then stops.
        for (GLint i = 1;; ++i) {
            glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, level.Pixels().data());
            if (level.Width() == 1 && level.Height() == 1) break;
            level = level.HalfSize();
        }
    }

    // Returns the mesh's GPU copy, ready to draw but with its vertex array not necessarily bound.
    // The copy is kept while context and instance buffer match; otherwise a new one replaces it.
    GpuMesh& MeshState(const Mesh& mesh) {
        auto& state = mesh.GpuState();
        auto* gpu = static_cast<GpuMesh*>(state.get());
        if (gpu && gpu->generation == GpuContext::Generation() &&
            gpu->boundInstanceBuffer == instanceBuffer) {
            // New data goes into the same buffer names, so the vertex array's attribute pointers
            // remain valid and need no second setup.
            if (gpu->version != mesh.Version()) Upload(*gpu, mesh);
            return *gpu;
        }
        auto fresh = std::make_shared<GpuMesh>();
        fresh->generation = GpuContext::Generation();
        fresh->boundInstanceBuffer = instanceBuffer;
        glGenVertexArrays(1, &fresh->vao);
        glGenBuffers(1, &fresh->vbo);
        glGenBuffers(1, &fresh->ebo);
        Upload(*fresh, mesh);
        // Upload ends with no vertex array bound, so it is bound again before the attributes are
        // recorded.
        glBindVertexArray(fresh->vao);
        glBindBuffer(GL_ARRAY_BUFFER, fresh->vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, fresh->ebo);
        // A vertex's eight floats arrive as two vec4s (the mesh vertex stage takes them apart): a software
        // rasteriser compiles a fetch per attribute.
        static_assert(offsetof(MeshVertex, position) == 0 && offsetof(MeshVertex, normal) == 12 &&
                          offsetof(MeshVertex, uv) == 24 && sizeof(MeshVertex) == 32,
                      "a mesh vertex is position, normal and uv, eight floats in a row");
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        // Attribute 0 takes the position and normal.x; attribute 1 starts 16 bytes in and takes
        // normal.y, normal.z and the uv.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
        // glVertexAttribPointer records the buffer bound at the time of the call, so the switch
        // must come after the mesh attributes and before the matrix ones.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // A matrix fills four attribute slots, one column each: locations 2 to 5 at byte offsets
        // 0, 16, 32 and 48.
        for (GLuint i = 0; i < 4; ++i) {
            glEnableVertexAttribArray(2 + i);
            glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                                  reinterpret_cast<void*>(sizeof(Vec4) * i));
            // Divisor 1 moves on one matrix per instance instead of one per vertex.
            glVertexAttribDivisor(2 + i, 1);
        }
        glBindVertexArray(0);
        state = fresh;
        return *fresh;
    }

    static void Upload(GpuMesh& gpu, const Mesh& mesh) {
        gpu.version = mesh.Version();
        gpu.indexCount = static_cast<GLsizei>(mesh.Indices().size());
        // The element buffer binding belongs to the bound vertex array. Without this line the
        // binding below would change whichever array happened to be bound.
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(MeshVertex)),
                     mesh.Vertices().data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)), mesh.Indices().data(),
                     GL_STATIC_DRAW);
        glBindVertexArray(0);
    }

    // Sets the values that the program knows. The program must already be in use, as whole
    // programs take uniforms only while current. Textures get units in item order from 0: two
    // textures with a float between them land on units 0 and 1.
    void ApplyValues(Program& program, const MaterialProperties& values) {
        int unit = 0;
        for (const MaterialProperty& p : values.Items()) {
            const Location loc = program.Property(p.id);
            // A property that the program does not have is passed over before it can take up a
            // texture unit.
            if (loc.location < 0) continue;
            switch (p.type) {
                case PropertyType::Float:
                    SetFloat(loc, p.value.x);
                    break;
                case PropertyType::Color:
                case PropertyType::Vector:
                    SetVec4(loc, p.value.x, p.value.y, p.value.z, p.value.w);
                    break;
                case PropertyType::Texture:
                    // The unit is chosen before TextureId runs, because an upload binds to the
                    // active unit; that way it cannot disturb a texture already placed on an
                    // earlier one.
                    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
                    glBindTexture(GL_TEXTURE_2D, TextureId(p.texture));
                    SetInt(loc, unit);
                    ++unit;
                    break;
            }
        }
        // Later code binds textures on the active unit and expects that to be unit 0.
        glActiveTexture(GL_TEXTURE0);
    }

    // Makes the target at this size or keeps it if the size is unchanged. A kept target is not
    // bound, so callers bind the framebuffer themselves. withDepth is not compared with what
    // exists, so a given target must be asked for with the same value each time.
    void EnsureTarget(Target& t, int w, int h, bool withDepth) {
        if (t.fbo && t.width == w && t.height == h) return;
        // A change of size discards the old textures and their contents; FreeTarget also zeroes
        // the names, so nothing old is carried over.
        FreeTarget(t);
        t.width = w;
        t.height = h;
        glGenFramebuffers(1, &t.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glGenTextures(1, &t.color);
        glBindTexture(GL_TEXTURE_2D, t.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // GL's default minifying filter expects mipmaps, which this texture lacks, so it could not
        // be sampled without this.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        if (withDepth) {
            glGenTextures(1, &t.depth);
            glBindTexture(GL_TEXTURE_2D, t.depth);
            // Depth is a texture and not a renderbuffer because the Depth effect samples it.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                         nullptr);
            // GLES does not filter plain depth textures linearly, so nearest is what works on both
            // kinds of GL.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depth, 0);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("Renderer: the image-effect render target is incomplete");
    }

    // Zeroing the struct makes a second call do nothing and tells EnsureTarget to build the target
    // anew.
    static void FreeTarget(Target& t) {
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.color) glDeleteTextures(1, &t.color);
        if (t.depth) glDeleteTextures(1, &t.depth);
        t = {};
    }

    void DrawMeshBatch(const RenderBatch& b, const RenderCamera& cam, const DirectionalLightData& light,
                       const Mat4& viewProjection, FrameStats& stats) {
        // Comes first because it may create or upload the mesh, which ends with no vertex array
        // bound; the array is bound after the matrices are sent.
        GpuMesh& gpu = MeshState(*b.mesh);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // Replaces the whole content, so batches can differ in size. The vertex arrays refer to
        // the buffer by name and need no change.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.instances.size() * sizeof(Mat4)),
                     b.instances.data(), GL_STREAM_DRAW);
        glBindVertexArray(gpu.vao);
        const auto count = static_cast<GLsizei>(b.instances.size());
        // Unlit serves any shader program that is neither Toon nor Particle.
        Pass pass = Pass::Unlit;
        if (b.shader->Program() == ShaderProgram::Toon)
            pass = Pass::Toon;
        else if (b.shader->Program() == ShaderProgram::Particle)
            pass = Pass::ParticleMesh;
        Program& p = Get(pass);
        p.Use();
        // With separate stages, the passes built on kMeshVertex share one vertex program and its
        // uniform values. The sky draw puts an identity matrix there, so the camera's matrix has
        // to be set again for each batch.
        SetMatrix(p.Uniform("uViewProjection"), viewProjection);
        // For the same reason the width is put back to zero: one left in the shared stage by an
        // outline draw would carry over to the next mesh.
        SetFloat(p.Uniform("uOutline"), 0.0f);
        if (pass == Pass::Toon) {
            // A zero vector cannot be normalised, as the division would give NaN, so such a light
            // shines straight down.
            const Vec3 dir =
                glm::length(light.direction) > 0 ? glm::normalize(light.direction) : Vec3(0, -1, 0);
            SetVec3(p.Uniform("uLightDirection"), dir.x, dir.y, dir.z);
            // Intensity is folded into the colour: a channel of 0.5 at intensity 2 is sent as 1.
            SetVec4(p.Uniform("uLightColor"), light.color.r * light.intensity,
                    light.color.g * light.intensity, light.color.b * light.intensity, 1);
            SetVec4(p.Uniform("uAmbient"), light.ambient.r, light.ambient.g, light.ambient.b, 1);
        }
        ApplyValues(p, b.values);
        SetBlend(b.shader->Blend());
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++stats.drawCalls;
        // Draws the same instances a second time with the outline program. The vertex array and
        // the matrices are still in place from the first draw.
        if (b.outline) {
            Program& o = Get(Pass::Outline);
            o.Use();
            SetMatrix(o.Uniform("uViewProjection"), viewProjection);
            // The result of Find is used without a test, so outline may be set only on batches
            // whose values hold the outline property.
            SetFloat(o.Uniform("uOutline"), b.values.Find(ShaderIds::Get().outline)->value.x);
            ApplyValues(o, b.values);
            // Culling front faces leaves the far side of the model. Where the model itself is
            // nearer the depth test hides that side, so a rim is left around it. Back-face culling
            // must return afterwards for the batches that follow.
            glCullFace(GL_FRONT);
            glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, count);
            glCullFace(GL_BACK);
            ++stats.drawCalls;
        }
        (void)cam;
    }

    void DrawParticleBatch(const RenderBatch& b, const RenderCamera& cam, const Mat4& viewProjection,
                           FrameStats& stats) {
        // The camera's right and up axes in world space; quads spread along them lie parallel to
        // the screen.
        const Vec3 right = cam.rotation * Vec3(1, 0, 0), up = cam.rotation * Vec3(0, 1, 0);
        scratch.clear();
        // Four corners of nine floats: position 3, uv 2, colour 4. The constructor describes the
        // same layout to GL.
        scratch.reserve(b.quads.size() * 4 * 9);
        // Counter-clockwise from the lower left, the order that the index pattern in
        // EnsureQuadIndices relies on. The same numbers give the uv: -1 becomes 0 and 1 becomes 1.
        static constexpr float kCorner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const ParticleQuad& q : b.quads) {
            const float c = std::cos(q.rotation), s = std::sin(q.rotation), h = q.size * 0.5f;
            for (const auto& k : kCorner) {
                // Turns the corner within the quad's plane, then scales by half the size because
                // corners run from -1 to 1. With size 2 and a quarter turn (c = 0, s = 1), corner
                // (1, -1) moves to (1, 1).
                const float x = (k[0] * c - k[1] * s) * h, y = (k[0] * s + k[1] * c) * h;
                const Vec3 p = q.position + right * x + up * y;
                scratch.insert(scratch.end(), {p.x, p.y, p.z, (k[0] + 1) * 0.5f, (k[1] + 1) * 0.5f, q.color.r,
                                               q.color.g, q.color.b, q.color.a});
            }
        }
        // The index buffer must cover the batch before the draw below reads six indices for each
        // quad.
        EnsureQuadIndices(b.quads.size());
        Program& p = UseParticleStream(viewProjection);
        ApplyValues(p, b.values);
        SetBlend(b.shader->Blend());
        glDisable(GL_CULL_FACE);
        // Particles are still tested against the scene's depth but do not write it, so they do not
        // cut holes in one another. The mask must be back on afterwards, since glClear skips the
        // depth buffer while it is off.
        glDepthMask(GL_FALSE);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quads.size() * 6), GL_UNSIGNED_INT, nullptr);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        ++stats.drawCalls;
    }

    // Coloured world triangles through the particle program (white texture, white tint).
    void DrawWorldTriangles(const std::vector<ColoredVertex>& tris, const Mat4& viewProjection,
                            FrameStats& stats) {
        // Uses the nine-float layout of the particle quads, with the uv held at the middle of the
        // texture.
        scratch.clear();
        scratch.reserve(tris.size() * 9);
        for (const ColoredVertex& v : tris)
            scratch.insert(scratch.end(), {v.position.x, v.position.y, v.position.z, 0.5f, 0.5f, v.color.r,
                                           v.color.g, v.color.b, v.color.a});
        Program& p = UseParticleStream(viewProjection);
        // There are no batch values to apply here, so tint and texture are set by hand; otherwise
        // the program would keep those of the last particle batch.
        SetVec4(p.Property(ShaderIds::Get().tintColor), 1, 1, 1, 1);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureId(nullptr));
        SetInt(p.Property(ShaderIds::Get().mainTex), 0);
        SetBlend(BlendMode::Alpha);
        // Culling is off so that a shape shows from both sides. The depth mask is left on, so
        // unlike particles these triangles write depth.
        glDisable(GL_CULL_FACE);
        // The count is a multiple of three because AddWorldTriangles drops incomplete triangles.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(tris.size()));
        glEnable(GL_CULL_FACE);
        ++stats.drawCalls;
    }

    // Sends `scratch` as the particle vertex stream and readies the particle program for the camera.
    Program& UseParticleStream(const Mat4& viewProjection) {
        // scratch must be filled before the call. Afterwards the particle vertex array is bound
        // and the program is in use, as the callers' uniforms and draw calls need.
        glBindVertexArray(particleVao);
        glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(float)), scratch.data(),
                     GL_STREAM_DRAW);
        Program& p = Get(Pass::ParticleQuads);
        p.Use();
        SetMatrix(p.Uniform("uViewProjection"), viewProjection);
        return p;
    }

    void EnsureQuadIndices(size_t quads) {
        // The buffer grows but does not shrink: after a batch of 100 quads it holds 600 indices,
        // and a batch of 40 needs just the first 240.
        if (quadIndices.size() >= quads * 6) return;
        quadIndices.clear();
        for (uint32_t i = 0; i < quads; ++i) {
            const uint32_t b = i * 4;
            // Two triangles that share the diagonal from corner 0 to corner 2: quad 1 has b = 4
            // and gives 4, 5, 6 and 4, 6, 7.
            quadIndices.insert(quadIndices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        // The index buffer binding is stored in the bound vertex array, so the particle array has
        // to be bound first.
        glBindVertexArray(particleVao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleEbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadIndices.size() * sizeof(uint32_t)),
                     quadIndices.data(), GL_DYNAMIC_DRAW);
    }

    // Additive adds the colour weighted by its alpha. Other modes except Opaque blend by alpha and
    // gather coverage in the alpha channel: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where
    // the colour factors would leave it at 0.5.
    static void SetBlend(BlendMode mode) {
        if (mode == BlendMode::Opaque) {
            glDisable(GL_BLEND);
            return;
        }
        glEnable(GL_BLEND);
        if (mode == BlendMode::Additive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    // With identity for both the model and the camera matrix, the triangle's corners are already
    // clip coordinates: (-1, -1), (3, -1) and (-1, 3) cover the whole screen. The caller must have
    // put p in use and applied its values.
    void DrawSkyTriangle(Program& p, FrameStats& stats) {
        const Mat4 identity(1);
        GpuMesh& gpu = MeshState(skyTriangle);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // Overwrites the matrices of the last batch, which is harmless because DrawMeshBatch sends
        // its own before drawing.
        glBufferData(GL_ARRAY_BUFFER, sizeof(Mat4), &identity, GL_STREAM_DRAW);
        glBindVertexArray(gpu.vao);
        SetMatrix(p.Uniform("uViewProjection"), identity);
        SetFloat(p.Uniform("uOutline"), 0.0f);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, 1);
        ++stats.drawCalls;
    }

    // Draws three vertices without any attributes, so the pass's vertex stage has to produce the
    // positions itself. Uniforms and textures must be set before the call.
    void Fullscreen(Program& p, FrameStats& stats) {
        p.Use();
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
    }
};

// Creates the buffers and records the vertex layouts. No program is compiled here; that waits for
// Get or CompileAllPrograms.
GlRenderer::GlRenderer() : state_(std::make_unique<State>()) {
    if (!GpuContext::Alive()) throw std::runtime_error("Renderer: no GL context (open a Window first)");
    State& s = *state_;
    glGenBuffers(1, &s.instanceBuffer);
    glGenVertexArrays(1, &s.emptyVao);
    glGenVertexArrays(1, &s.particleVao);
    glGenBuffers(1, &s.particleVbo);
    glGenBuffers(1, &s.particleEbo);
    glBindVertexArray(s.particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.particleVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.particleEbo);
    // Nine floats a vertex, in the order in which scratch is filled: position at byte 0, uv at 12,
    // colour at 20.
    const GLsizei ps = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, ps, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, ps, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, ps, reinterpret_cast<void*>(5 * sizeof(float)));
    glGenVertexArrays(1, &s.uiVao);
    glGenBuffers(1, &s.uiVbo);
    glGenBuffers(1, &s.uiEbo);
    // From here the attribute and index buffer settings are recorded in the UI's vertex array and
    // no longer in the particle one.
    glBindVertexArray(s.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.uiEbo);
    // Offsets come from the struct, so its fields may move; the component counts of 2, 2 and 4
    // floats must still match it.
    const GLsizei us = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, us,
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, us, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, us, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

void GlRenderer::CompileAllPrograms() {
    // Calls Get for each pass ahead of time, so a shader error appears here and no later frame has
    // to wait for a compile.
    for (size_t i = 0; i < static_cast<size_t>(Pass::Count); ++i) state_->Get(static_cast<Pass>(i));
}

GlRenderer::~GlRenderer() {
    // Without a context no GL call may be made, and the objects went away with it.
    if (!GpuContext::Alive()) return;
    State& s = *state_;
    State::FreeTarget(s.scene);
    State::FreeTarget(s.ping);
    const GLuint buffers[] = {s.instanceBuffer, s.particleVbo, s.particleEbo, s.uiVbo, s.uiEbo};
    glDeleteBuffers(5, buffers);
    const GLuint arrays[] = {s.emptyVao, s.particleVao, s.uiVao};
    glDeleteVertexArrays(3, arrays);
    // Programs only borrow these stages, so they are deleted here. The programs themselves follow
    // when state_ is destroyed after this body; GL keeps a stage until the pipelines that use it
    // are gone.
    for (const auto& [source, stage] : s.vertexStages) glDeleteProgram(stage);
}

void GlRenderer::Render(const FrameDrawList& list, int width, int height) {
    // Counters start again each frame. The draw and particle counts are filled in before the size
    // check, so they are reported even when the window has no area.
    stats_ = {};
    stats_.meshDraws = static_cast<int>(list.Meshes().size());
    stats_.particles = static_cast<int>(list.Particles().size());
    if (width <= 0 || height <= 0) return;

    std::vector<RenderCamera> cameras = list.Cameras();
    // Lower depth is drawn first and so ends up underneath. The stable sort keeps cameras of equal
    // depth in the order in which they were added.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const RenderCamera& a, const RenderCamera& b) { return a.depth < b.depth; });
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    if (state_->separateStages) glUseProgram(0);  // a bound program hides the bound pipeline
    // With no camera nothing else would clear the window, and the UI would be drawn over old
    // contents.
    if (cameras.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Taken by copy, because the window's size is written into it before DrawCamera reads it.
    for (RenderCamera cam : cameras) {
        cam.pixelWidth = width;
        cam.pixelHeight = height;
        DrawCamera(list, cam);
    }
    DrawUi(list.Ui(), width, height);
}

void GlRenderer::DrawCamera(const FrameDrawList& list, const RenderCamera& cam) {
    State& s = *state_;
    const int width = cam.pixelWidth, height = cam.pixelHeight;
    std::vector<const Material*> effects;
    // Null entries are skipped; if none remain, the camera draws straight to the window.
    for (const auto& e : cam.imageEffects)
        if (e) effects.push_back(e.get());
    if (!effects.empty()) {
        s.EnsureTarget(s.scene, width, height, true);
        // Bound explicitly because EnsureTarget returns without binding when the size is
        // unchanged.
        glBindFramebuffer(GL_FRAMEBUFFER, s.scene.fbo);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, width, height);
    // Set again for each camera, since the image effects of the one before leave depth test and
    // culling off.
    glEnable(GL_DEPTH_TEST);
    // The sky lies exactly on the far plane, at the depth the buffer is cleared to, so a strict
    // less-than test would reject it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    const ColorRGBA bg = cam.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    switch (cam.clear) {
        // The sky case clears the colour too, so the background shows if there is no usable sky
        // material.
        case CameraClear::Sky:
        case CameraClear::SolidColor:
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        // Keeps the colours already in the framebuffer, so this camera draws on top of them.
        case CameraClear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }

    const Mat4 vp = cam.ViewProjection();
    const std::vector<RenderBatch> batches = BuildBatches(list, cam);
    bool skyDrawn = false;
    const auto drawSky = [&] {
        // Set even if there turns out to be no sky to draw, so the question is settled once per
        // camera.
        skyDrawn = true;
        if (cam.clear != CameraClear::Sky || !list.Sky() || !list.Sky()->GetShader().IsSupported()) return;
        // Shader defaults come first and the material's own values go over them.
        MaterialProperties values = list.Sky()->GetShader().Defaults();
        values.Apply(list.Sky()->Values());
        Program& p = s.Get(Pass::Sky);
        p.Use();
        s.ApplyValues(p, values);
        State::SetBlend(BlendMode::Opaque);
        // The sky leaves the depth buffer alone, so whatever is drawn later is tested against the
        // scene only.
        glDepthMask(GL_FALSE);
        s.DrawSkyTriangle(p, stats_);
        glDepthMask(GL_TRUE);
    };
    for (const RenderBatch& b : batches) {
        // Drawn after the opaque batches, the sky is shaded just where they left the far plane
        // visible; drawn before the transparent ones, it is there for them to blend with. This
        // relies on batches coming in queue order.
        if (!skyDrawn && b.shader->Queue() >= RenderQueue::Transparent) drawSky();
        if (b.kind == BatchKind::Mesh)
            s.DrawMeshBatch(b, cam, list.Light(), vp, stats_);
        else
            s.DrawParticleBatch(b, cam, vp, stats_);
        ++stats_.batches;
    }
    // Reached when the camera has no transparent batch, or no batch at all.
    if (!skyDrawn) drawSky();
    // The & 31 keeps the shift within the mask's 32 bits: layer 3 tests bit 3, and layer 33 tests
    // bit 1.
    if (!list.WorldTriangles().empty() && (cam.cullingMask & (1u << (list.WorldTriangleLayer() & 31))) != 0)
        s.DrawWorldTriangles(list.WorldTriangles(), vp, stats_);
    // Must come last for the camera, because it reads the finished picture from the scene target
    // and carries it to the window.
    if (!effects.empty()) ApplyImageEffects(effects, cam);
}

void GlRenderer::ApplyImageEffects(const std::vector<const Material*>& effects, const RenderCamera& cam) {
    // Each effect reads the previous one's colour buffer; the last one writes to the window.
    State& s = *state_;
    const int width = cam.pixelWidth, height = cam.pixelHeight;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    GLuint source = s.scene.color;
    for (size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        GLuint destFbo = 0;
        GLuint destColor = 0;
        if (!last) {
            // The target that is not being read is written, as GL leaves reading and writing one
            // texture at once undefined. With three effects: scene to ping, ping to scene, scene
            // to the window.
            Target& t = source == s.scene.color ? s.ping : s.scene;
            s.EnsureTarget(t, width, height, &t == &s.scene);
            destFbo = t.fbo;
            destColor = t.color;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, destFbo);
        glViewport(0, 0, width, height);
        const Shader& shader = effects[i]->GetShader();
        // An unsupported shader or one of another kind falls back to a plain copy, so the picture
        // still reaches the next stage.
        Pass pass = Pass::Copy;
        if (shader.IsSupported()) {
            if (shader.Program() == ShaderProgram::EffectBSC)
                pass = Pass::BSC;
            else if (shader.Program() == ShaderProgram::EffectDepth)
                pass = Pass::Depth;
            else if (shader.Program() == ShaderProgram::EffectLuminosity)
                pass = Pass::Luminosity;
        }
        Program& p = s.Get(pass);
        p.Use();
        MaterialProperties values = shader.Defaults();
        values.Apply(effects[i]->Values());
        // The effect's input is the previous picture. Left in, the material's own main texture
        // would be bound by ApplyValues.
        values.Remove(ShaderIds::Get().mainTex);
        s.ApplyValues(p, values);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source);
        SetInt(p.Uniform("_MainTex"), 0);
        if (pass == Pass::Depth) {
            glActiveTexture(GL_TEXTURE1);
            // The depth test is off during effects, so this still holds the scene's depth, even
            // after an effect has written over the scene's colour.
            glBindTexture(GL_TEXTURE_2D, s.scene.depth);
            SetInt(p.Uniform("uDepth"), 1);
            SetVec2(p.Uniform("uClip"), cam.nearClip, cam.farClip);
            glActiveTexture(GL_TEXTURE0);
        }
        s.Fullscreen(p, stats_);
        // The output becomes the next effect's input. After the last effect this is 0, but the
        // loop has ended by then.
        source = destColor;
    }
}

void GlRenderer::DrawUi(const UiDrawList& ui, int width, int height) {
    // The UI over everything, in pixels.
    State& s = *state_;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    if (!ui.Empty()) {
        // Without a depth test the batches cover one another in list order, later ones on top.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        State::SetBlend(BlendMode::Alpha);
        glBindVertexArray(s.uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.Vertices().size() * sizeof(UiVertex)),
                     ui.Vertices().data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.uiEbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.Indices().size() * sizeof(uint32_t)),
                     ui.Indices().data(), GL_STREAM_DRAW);
        Program& p = s.Get(Pass::UI);
        p.Use();
        SetVec2(p.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
        SetInt(p.Uniform("_MainTex"), 0);
        for (const UiBatch& b : ui.Batches()) {
            glActiveTexture(GL_TEXTURE0);
            // May upload on the spot if the texture's version has changed since the last draw.
            glBindTexture(GL_TEXTURE_2D, s.TextureId(b.texture));
            // The batches share one index buffer. GL wants the start in bytes, so firstIndex 6
            // becomes offset 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(b.firstIndex * sizeof(uint32_t)));
            ++stats_.drawCalls;
        }
    }
    // Runs even for an empty UI, so the frame ends with no vertex array bound, blending off and
    // the depth test on.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace Engine
