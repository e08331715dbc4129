// Runs the tweening service inside the runtime: one service per runtime, advanced once per frame after
// the timed calls and routines.
#include "engine/core/RuntimeModule.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenService.h"

namespace Engine {
namespace {

class TweenModule : public RuntimeModule {
public:
    TweenModule() : previous_(TweenService::Current()) { TweenService::SetCurrent(&service_); }
    ~TweenModule() override {
        if (TweenService::Current() == &service_) TweenService::SetCurrent(previous_);
    }
    void Frame() override { service_.Advance(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

private:
    TweenService service_;
    TweenService* previous_ = nullptr;
};

[[maybe_unused]] const bool kRegistered = RuntimeModules::Register(
    FrameStage::Tweens, [] { return std::unique_ptr<RuntimeModule>(new TweenModule()); });

}  // namespace
}  // namespace Engine
