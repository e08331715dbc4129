#pragma once
// Triangle meshes: vertex data on the CPU (positions, normals, uvs, indices), uploaded to the GPU
// by the GL renderer on first draw. The procedural primitives are shared, built once.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// The procedural shapes; every one is centred on the origin and one unit across, like common engines'
/// primitives: box 1x1x1, sphere diameter 1, capsule height 2 and diameter 1 along y, cylinder height 2
/// and diameter 1 along y, plane 10x10 in x-z facing +y, quad 1x1 in x-y facing -z (towards the camera).
enum class PrimitiveKind { Box, Sphere, Capsule, Cylinder, Plane, Quad };

/// Name as used in scene files ("Box", "Sphere", ...); PrimitiveKindFromName is its inverse.
const char* PrimitiveKindName(PrimitiveKind kind);
bool PrimitiveKindFromName(std::string_view name, PrimitiveKind& out);

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

/// Axis-aligned bounds.
struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
};

class Mesh {
public:
    /// Triangles are counter-clockwise as seen from outside (from the side their normal points to).
    Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// The shared mesh of a primitive kind.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveKind kind);
    /// A fresh copy of a primitive's data, to be altered before building a Mesh.
    static std::unique_ptr<Mesh> BuildPrimitive(PrimitiveKind kind);

    const std::string& Name() const { return name_; }
    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const Bounds& GetBounds() const { return bounds_; }
    /// Replaces the vertex data (meshes rebuilt every frame, such as ropes); the GPU copy follows.
    void SetData(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    /// Bumped by SetData so that the renderer knows to upload again.
    uint64_t Version() const { return version_; }
    /// Unique for the life of the process; batching compares meshes by it.
    uint64_t Id() const { return id_; }

    /// Opaque GPU state kept by the renderer (vertex array and buffers); empty until first drawn.
    std::shared_ptr<void>& GpuState() const { return gpu_; }

private:
    std::string name_;
    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    Bounds bounds_;
    uint64_t id_;
    uint64_t version_ = 1;
    mutable std::shared_ptr<void> gpu_;
};

}  // namespace Engine
