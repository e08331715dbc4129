#pragma once
// Plays feedback sequences: every running effect advances once per frame (after timed calls and
// routines) and puts back what it moved when it ends. The screen flash is a colour the renderer or the
// UI overlays on the frame.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RuntimeModule.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/FeedbackSequence.h"

namespace Engine {

class FeedbackPlayer : public RuntimeModule {
public:
    /// The player of the running runtime, or nullptr outside one.
    static FeedbackPlayer* Current();
    /// Starts the sequence on `owner` (the object punches act on); nothing happens without a player.
    static void PlayOn(const std::shared_ptr<const FeedbackSequence>& sequence, SceneObject* owner);

    void Play(const std::shared_ptr<const FeedbackSequence>& sequence, SceneObject* owner);
    /// Stops every running effect, putting back what it moved.
    void StopAll();
    /// The flash colour to overlay this frame (alpha 0: none).
    ColorRGBA FlashColor() const { return flash_; }
    size_t RunningEffects() const { return running_.size(); }
    /// Sequences started since the runtime began.
    int Started() const { return started_; }

    void Frame() override;

private:
    struct Running {
        std::shared_ptr<const FeedbackSequence> sequence;
        const FeedbackEffect* effect = nullptr;
        Ref<SceneObject> target;
        float time = 0;
        bool begun = false;
        Vec3 applied{0, 0, 0};  // shake or punch offset currently applied
        Vec3 baseScale{1, 1, 1};
    };
    void Apply(Running& r, bool finished);
    std::vector<Running> running_;
    ColorRGBA flash_{0, 0, 0, 0};
    int started_ = 0;
};

}  // namespace Engine
