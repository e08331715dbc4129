// The configuration records' loader: any file content is a record or a LoadError naming the file.
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/scene/Resources.h"
#include "framework/analytics/AnalyticsConfig.h"
#include "game/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto assets = Fuzz::Scratch() / "records";
    std::filesystem::create_directories(assets / "Config");
    // The first byte picks the record type, the rest is the file.
    const bool game = size == 0 || data[0] % 2 == 0;
    Fuzz::WriteInput(assets / "Config/Fuzz.json", size ? data + 1 : data, size ? size - 1 : 0);
    Engine::Resources::SetRoot(assets);
    try {
        if (game) Engine::Resources::Load<Zelbo::GameConfig>("Config/Fuzz");
        else Engine::Resources::Load<Norvane::Framework::Analytics::AnalyticsConfig>("Config/Fuzz");
    } catch (const Engine::LoadError& e) {
        if (std::string(e.what()).find("Fuzz.json") == std::string::npos)
            Fuzz::Fail(std::string("record: an error that does not name the file: ") + e.what());
    }
    return 0;
}
