/*
 * Turns the UI's render list into draw calls for one frame. Paint walks the commands in order,
 * sending text through a cached font and meshes through AddTriangles into the same UI list, so
 * later commands cover earlier ones; world shapes follow separately. The metrics classes at the
 * end get their fonts from the same FontFor, which ties measuring to drawing.
 */
#include "engine/render/UiPainter.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/RenderAssets.h"

namespace Engine {

namespace {

// A sprite path that cannot be loaded is reported once and drawn plain.
std::shared_ptr<Texture> SpriteTexture(const std::string& path) {
    static std::unordered_set<std::string> reported;
    if (path.empty()) return nullptr;
    try {
        return RenderAssets::LoadTexture(path);
    } catch (const std::exception& e) {
        // insert reports true only the first time a path is added, which limits the warning to one
        // per path.
        if (reported.insert(path).second) Log::Warning(std::string("UI sprite: ") + e.what());
        return nullptr;
    }
}

}  // namespace

// Looks in the cache, then tries the named font, then the default one. The result is stored under
// the requested name, so an unknown name that fell back to the default is not loaded or warned
// about again.
const Font* UiPainter::FontFor(const std::string& name) {
    static std::unordered_map<std::string, std::shared_ptr<Font>> fonts;
    auto it = fonts.find(name);
    if (it != fonts.end()) return it->second.get();
    std::shared_ptr<Font> font;
    if (!name.empty()) {
        try {
            font = RenderAssets::LoadFont("fonts/" + name);
        } catch (const std::exception& e) {
            Log::Warning(std::string("UI font: ") + e.what() + "; using the default font");
        }
    }
    if (!font) {
        try {
            font = RenderAssets::DefaultFont();
        } catch (const std::exception& e) {
            Log::Warning(std::string("UI font: ") + e.what() + "; text is not drawn");
        }
    }
    if (!font) return nullptr;  // not cached: a later assets folder may have it
    // The cache shares ownership and nothing here removes entries, so the raw pointer stays valid
    // after the call.
    return fonts.emplace(name, std::move(font)).first->second.get();
}

void UiPainter::Paint(const UIRenderList& ui, FrameDrawList& list) {
    UiDrawList& out = list.Ui();
    for (const UIRenderList::Command& c : ui.commands) {
        if (c.kind == UIRenderList::Command::Kind::Text) {
            // A command pointing past the text list is skipped.
            if (c.text >= ui.texts.size()) continue;
            const UIRenderList::TextRun& run = ui.texts[c.text];
            TextStyle style;
            style.size = run.size;
            style.color = run.color;
            style.rotation = run.rotation;
            if (const Font* font = FontFor(run.font)) font->Draw(out, run.text, run.origin, style);
            continue;
        }
        // Cuts the range off at the end of the index list: a command with first index 90 and count
        // 30 in a list of 100 draws only indices 90 to 99.
        const uint32_t end =
            std::min<uint32_t>(c.firstIndex + c.indexCount, static_cast<uint32_t>(ui.indices.size()));
        if (c.firstIndex >= end) continue;
        // The command's own vertices, renumbered from 0.
        std::unordered_map<uint32_t, uint32_t> remap;
        std::vector<UiVertex> verts;
        std::vector<uint32_t> idx;
        for (uint32_t i = c.firstIndex; i < end; ++i) {
            const uint32_t v = ui.indices[i];
            // A bad index ends this command's mesh. The triangles before it are still drawn, and
            // AddTriangles drops an unfinished one.
            if (v >= ui.vertices.size()) break;
            // emplace returns the existing entry for a vertex already seen, so shared corners are
            // copied once: 40, 41, 42, 40, 42, 43 become 0, 1, 2, 0, 2, 3 with four vertices.
            auto [it, fresh] = remap.emplace(v, static_cast<uint32_t>(verts.size()));
            if (fresh) verts.push_back({ui.vertices[v].position, ui.vertices[v].uv, ui.vertices[v].color});
            idx.push_back(it->second);
        }
        out.AddTriangles(verts, idx, SpriteTexture(c.sprite));
    }
    // World shapes carry no indices; their vertices are passed on in order.
    if (!ui.worldVertices.empty()) {
        std::vector<ColoredVertex> tris;
        tris.reserve(ui.worldVertices.size());
        for (const auto& v : ui.worldVertices) tris.push_back({v.position, v.color});
        list.AddWorldTriangles(tris);
    }
}

// Without a font file the fixed-advance measures stand in, as in headless runs.
float TrueTypeFontMetrics::LineWidth(std::string_view line, const std::string& font, bool bold,
                                     float size) const {
    const Font* f = UiPainter::FontFor(font);
    // The real font is measured without regard to bold; only the fixed-advance measures receive
    // it.
    return f ? f->LineWidth(line, size) : FixedAdvanceFontMetrics().LineWidth(line, font, bold, size);
}
float TrueTypeFontMetrics::Ascent(const std::string& font, bool bold, float size) const {
    const Font* f = UiPainter::FontFor(font);
    return f ? f->Ascent(size) : FixedAdvanceFontMetrics().Ascent(font, bold, size);
}
float TrueTypeFontMetrics::Descent(const std::string& font, bool bold, float size) const {
    const Font* f = UiPainter::FontFor(font);
    return f ? f->Descent(size) : FixedAdvanceFontMetrics().Descent(font, bold, size);
}
float TrueTypeFontMetrics::LineHeight(const std::string& font, bool bold, float size) const {
    const Font* f = UiPainter::FontFor(font);
    return f ? f->LineHeight(size) : FixedAdvanceFontMetrics().LineHeight(font, bold, size);
}

}  // namespace Engine
