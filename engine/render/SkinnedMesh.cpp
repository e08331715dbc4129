/*
 * Registers the record's fields for loading, checks that its lists fit together and turns a stored
 * bind pose into a matrix. BindPose here and UpdateSkin in the renderer index these lists without
 * bounds checks, so they depend on Check having returned an empty string.
 */
#include "engine/render/SkinnedMesh.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/TypeRegistry.h"

namespace Engine {

void SkinnedMesh::Describe(TypeBuilder<SkinnedMesh>& t) {
    t.Field("positions", &SkinnedMesh::positions);
    t.Field("normals", &SkinnedMesh::normals);
    t.Field("uvs", &SkinnedMesh::uvs);
    t.Field("indices", &SkinnedMesh::indices);
    t.Field("weights", &SkinnedMesh::weights);
    t.Field("bindPoses", &SkinnedMesh::bindPoses);
}
ZELBO_TYPE(SkinnedMesh, "SkinnedMesh");

// Reports the first problem found. The list sizes are compared first because the vertex loop
// further down indexes weights by position number.
std::string SkinnedMesh::Check() const {
    const size_t n = positions.size();
    if (normals.size() != n) return "field 'normals': one per position expected";
    if (!uvs.empty() && uvs.size() != n) return "field 'uvs': one per position expected";
    if (weights.size() != n) return "field 'weights': one list per position expected";
    if (indices.size() % 3 != 0) return "field 'indices': whole triangles expected";
    for (size_t i = 0; i < indices.size(); ++i)
        if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= n)
            return "field 'indices': entry " + std::to_string(i) + " is not a vertex";
    for (size_t b = 0; b < bindPoses.size(); ++b)
        if (bindPoses[b].size() != 16)
            return "field 'bindPoses': entry " + std::to_string(b) + " needs 16 numbers";
    for (size_t v = 0; v < n; ++v) {
        const auto& w = weights[v];
        if (w.empty() || w.size() % 2 != 0 || w.size() > 8)
            return "field 'weights': entry " + std::to_string(v) + " needs one to four bone and weight pairs";
        // Bone numbers share a float list with the weights, so each must also be whole: with three
        // bind poses 0, 1 and 2 pass, while 3 and 1.5 are refused.
        for (size_t k = 0; k < w.size(); k += 2)
            if (w[k] < 0 || w[k] >= static_cast<float>(bindPoses.size()) ||
                w[k] != static_cast<float>(static_cast<int>(w[k])))
                return "field 'weights': entry " + std::to_string(v) + " names a bone that is not there";
    }
    return "";
}

// Reads 16 floats column by column; the bone must lie in 0 to BoneCount() - 1.
Mat4 SkinnedMesh::BindPose(int bone) const {
    return glm::make_mat4(bindPoses[static_cast<size_t>(bone)].data());
}

}  // namespace Engine
