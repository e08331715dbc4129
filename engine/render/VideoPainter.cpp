/*
 * Draws a title card for each video player that has a clip and has started. Paint loads the clip
 * and passes the player's time to PaintClip, which lays a full-screen gradient first and the title
 * and subtitle over it, all faded by one alpha.
 */
#include "engine/render/VideoPainter.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/VideoClip.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/render/Font.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/Resources.h"

namespace Engine {
namespace {

void PaintClip(UiDrawList& ui, const VideoClip& clip, double time, double length, int width, int height) {
    const float alpha = clip.CardAlpha(time, length);
    if (alpha <= 0) return;
    const Vec2 size(static_cast<float>(width), static_cast<float>(height));
    // Scales the colour's own alpha instead of replacing it: 0.8 at a card alpha of 0.5 gives 0.4.
    auto faded = [alpha](ColorRGBA c) {
        c.a *= alpha;
        return c;
    };
    ui.AddQuad({UiVertex{{0, 0}, {0, 0}, faded(clip.bottomColor)}, UiVertex{{size.x, 0}, {1, 0}, faded(clip.bottomColor)},
                UiVertex{{size.x, size.y}, {1, 1}, faded(clip.topColor)}, UiVertex{{0, size.y}, {0, 1}, faded(clip.topColor)}},
               nullptr);
    const auto font = RenderAssets::DefaultFont();
    // Without a font the gradient is still shown.
    if (!font) return;
    const float rise = clip.TitleProgress(time);
    // The tighter side decides, so text sized for 540 by 960 fits: 1080 by 1920 gives 2, and 1920
    // by 1080 gives 1.125.
    const float scale = std::min(size.x / 540.0f, size.y / 960.0f);
    TextStyle title;
    title.size = clip.titleSize * scale;
    title.color = clip.titleColor;
    title.color.a *= alpha * rise;
    title.align = TextAlign::Center;
    title.vertical = TextVerticalAlign::Middle;
    // y points up, so the title climbs to 55% of the height as rise goes to 1. At rise 0.5 and
    // scale 2 it is still 40 pixels below.
    font->Draw(ui, clip.title, {size.x / 2, size.y * 0.55f - (1 - rise) * 40 * scale}, title);
    // Copies the title's colour, fade and alignment, but its position does not move with rise.
    TextStyle sub = title;
    sub.size = clip.subtitleSize * scale;
    font->Draw(ui, clip.subtitle, {size.x / 2, size.y * 0.55f - clip.titleSize * 0.85f * scale}, sub);
}

}  // namespace

void VideoPainter::Paint(FrameDrawList& frame, int width, int height) {
    if (!World::Exists()) return;
    for (VideoPlayer* player : World::Current().FindComponents<VideoPlayer>()) {
        // A player that has stopped with its time above zero is still drawn.
        if (player->clip.empty() || (!player->IsPlaying() && player->Time() <= 0)) continue;
        try {
            const auto clip = Resources::Load<VideoClip>(player->clip);
            PaintClip(frame.Ui(), *clip, player->Time(), player->length, width, height);
        } catch (const LoadError& e) {
            Log::Error(e.what());
            player->clip.clear();  // reported once
        }
    }
}

}  // namespace Engine
