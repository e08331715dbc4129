#pragma once
// What the UI draws this frame, as plain data for the renderer. Built once per frame (after the
// after-update phase) by UISystem; the renderer draws it over every camera.
//
// Coordinates are screen pixels, origin bottom-left, y up (the canvas scale is already applied).
// `commands` run in draw order (canvases by sort order, then hierarchy order, parents before
// children). A Mesh command draws `indexCount` indices from `firstIndex` of `indices` as triangles,
// textured with `sprite`: a resource path such as "Sprites/Coin" (the file assets/Sprites/Coin.png),
// or "" for the built-in white sprite (plain colour). Vertex colours are already multiplied by every
// opacity that applies. A Text command draws `texts[text]`: one line of UTF-8 starting at `origin`
// (the left end of its baseline), along the direction `rotation` (radians, counter-clockwise), at
// `size` pixels, in `font` ("" = the default font) and weight `bold`. Consecutive meshes with the
// same sprite are merged into one command.
//
// `worldVertices` are triangles (three vertices each) of vector shapes that are not on a canvas, in
// world units; the renderer draws them with the camera, after the scene and before the UI.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

struct UIRenderList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        ColorRGBA color;
    };
    struct TextRun {
        std::string text;
        std::string font;
        bool bold = false;
        float size = 0;
        ColorRGBA color;
        Vec2 origin{0, 0};
        float rotation = 0;
    };
    struct Command {
        enum class Kind { Mesh, Text };
        Kind kind = Kind::Mesh;
        std::string sprite;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        uint32_t text = 0;
    };
    struct WorldVertex {
        Vec3 position;
        ColorRGBA color;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<TextRun> texts;
    std::vector<Command> commands;
    std::vector<WorldVertex> worldVertices;

    void Clear();
    /// Appends triangles (`triangleIndices` index into `verts`) textured with `sprite`.
    void AddMesh(const std::string& sprite, const std::vector<Vertex>& verts,
                 const std::vector<uint32_t>& triangleIndices);
    /// Appends a quad from four corners (bottom-left, bottom-right, top-right, top-left) and their uvs.
    void AddQuad(const std::string& sprite, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], ColorRGBA color);
    void AddText(TextRun run);
    void AddWorldTriangle(const Vec3& a, const Vec3& b, const Vec3& c, ColorRGBA color);
};

}  // namespace Engine
