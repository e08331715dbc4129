/*
 * Collects at most one module factory per frame stage and later builds the modules in stage order.
 * Registering two factories for one stage is noted at once but raised as an error only by
 * CreateAll.
 */
#include "engine/core/RuntimeModule.h"

#include <stdexcept>
#include <string>

namespace Engine {
namespace {
// Built on first call, so registrations from static initialisers work in whatever order those run.
RuntimeModuleList& Registered() {
    static RuntimeModuleList list;
    return list;
}
}  // namespace

const char* FrameStageName(FrameStage stage) {
    switch (stage) {
        case FrameStage::Physics: return "Physics";
        case FrameStage::Session: return "Session";
        case FrameStage::Feedback: return "Feedback";
        case FrameStage::Timers: return "Timers";
        case FrameStage::Tweens: return "Tweens";
        case FrameStage::UI: return "UI";
        case FrameStage::Analytics: return "Analytics";
        case FrameStage::Rendering: return "Rendering";
        case FrameStage::Audio: return "Audio";
        // Count is the number of stages and not a stage, so it gets the same "?" as a value out of
        // range.
        case FrameStage::Count: break;
    }
    return "?";
}

void RuntimeModuleList::Add(FrameStage stage, Factory factory) {
    Factory& slot = factories_[static_cast<size_t>(stage)];
    // The first factory keeps the slot and the later one is dropped; throwing here could end the
    // program before main if called from a static initialiser.
    if (slot) clashes_.push_back(stage);
    else slot = std::move(factory);
}

std::vector<std::unique_ptr<RuntimeModule>> RuntimeModuleList::CreateAll() const {
    // Checked before a factory runs, so a clash leaves no modules half created; the message names
    // the first clash only.
    if (!clashes_.empty())
        throw std::logic_error(std::string("Two runtime modules on the frame stage ") + FrameStageName(clashes_[0]) +
                               ": give one of them a stage of its own in FrameStage");
    std::vector<std::unique_ptr<RuntimeModule>> out;
    // Slots are indexed by stage value, so this order is that of FrameStage, whatever the order of
    // registration.
    for (const Factory& f : factories_)
        if (f) out.push_back(f());
    return out;
}

bool RuntimeModules::Register(FrameStage stage, Factory factory) {
    Registered().Add(stage, std::move(factory));
    // True even after a clash.
    return true;
}

std::vector<std::unique_ptr<RuntimeModule>> RuntimeModules::CreateAll() { return Registered().CreateAll(); }

}  // namespace Engine
