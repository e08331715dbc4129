/*
 * Runs factories through a module list and reads back what got created. Each factory writes its
 * name to a shared journal at the moment it is called, so the journal shows creation order, not
 * registration order. Two factories on one stage must make creation throw, with the stage named in
 * the message.
 */
#include "engine/core/RuntimeModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {
std::vector<std::string> g_made;

RuntimeModuleList::Factory Maker(const std::string& name) {
    return [name] {
        g_made.push_back(name);
        return std::make_unique<RuntimeModule>();
    };
}
}  // namespace

TEST(RuntimeModules, AreCreatedInStageOrderWhateverTheOrderOfRegistration) {
    g_made.clear();
    RuntimeModuleList list;
    list.Add(FrameStage::Rendering, Maker("render"));
    list.Add(FrameStage::UI, Maker("ui"));
    list.Add(FrameStage::Physics, Maker("physics"));
    list.Add(FrameStage::Tweens, Maker("tweens"));
    EXPECT_EQ(list.CreateAll().size(), 4u);
    EXPECT_EQ(g_made, (std::vector<std::string>{"physics", "tweens", "ui", "render"}));
}

// Both Add calls sit outside the try, so the refusal has to come from CreateAll; a throw from Add
// would escape and fail the test.
TEST(RuntimeModules, TwoOnOneStageAreRefusedByName) {
    RuntimeModuleList list;
    list.Add(FrameStage::Tweens, Maker("a"));
    list.Add(FrameStage::Tweens, Maker("b"));
    try {
        list.CreateAll();
        ADD_FAILURE() << "two modules on one stage were accepted";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("frame stage Tweens"), std::string::npos) << e.what();
    }
}
