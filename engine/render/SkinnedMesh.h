#pragma once
// A mesh deformed by a list of bones: each vertex follows up to four bones with weights. Stored as a
// record (assets/PATH.json = {"type": "SkinnedMesh", ...}); the bones themselves are scene objects that a
// SkinnedMeshRenderer names.
//   positions, normals: one [x, y, z] per vertex, in the mesh's own space; uvs optional, one [u, v] each
//   indices: triangles, counter-clockwise seen from outside
//   weights: one list per vertex of bone index and weight pairs [b0, w0, b1, w1, ...] (up to four)
//   bindPoses: one 4x4 matrix per bone (16 numbers, column by column): mesh space to that bone's space
//   as the mesh was made
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/math/Math.h"

namespace Engine {

struct SkinnedMesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<int> indices;
    std::vector<std::vector<float>> weights;
    std::vector<std::vector<float>> bindPoses;

    static void Describe(TypeBuilder<SkinnedMesh>& t);
    /// Empty when the lists agree with each other, else what is wrong (the loader's error).
    std::string Check() const;

    int BoneCount() const { return static_cast<int>(bindPoses.size()); }
    Mat4 BindPose(int bone) const;
};

}  // namespace Engine
