// A project whose installers bind nothing: the run stops at start-up with one error naming the context
// template, its object, the component, the unbound fields and their readable types, and no crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/RunZelbo.h"
#include "support/TempDir.h"

TEST(EmptyInstallers, TheRunExitsWithOneReadableErrorAndNoCrash) {
    TempDir dir;
    const auto assets = dir.path / "assets";
    std::filesystem::copy(ZELBO_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets / "project.json") << R"({"installers": [], "context": "Templates/ProjectContext"})";
    const ZelboRun r = RunZelbo("--headless --assets '" + assets.string() + "' --data-dir '" +
                                    dir.path.string() + "' --scene 1 --frames 30",
                                (dir.path / "err.txt").string());
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(
        r.err.find(
            "ProjectContext.json: object 'ProjectContext', component LevelLoader: nothing is bound for"),
        std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("(Engine::SignalHub)"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("N6Engine"), std::string::npos) << r.err;
    size_t errors = 0;
    for (size_t at = r.err.find("[error]"); at != std::string::npos; at = r.err.find("[error]", at + 1))
        ++errors;
    EXPECT_EQ(errors, 1u) << r.err;
}
