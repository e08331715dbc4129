// The save file's loader: any file content loads without a crash, and what was loaded survives a save
// and a second load unchanged.
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/platform/DataFolder.h"
#include "framework/SaveSystemJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dir = Fuzz::Scratch() / "save";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::DataFolder::SetPath(dir);
    Fuzz::WriteInput(dir / "SaveData", data, size);
    Norvane::Framework::SaveSystemJson first;
    const auto loaded = first.Dictionary();
    for (const auto& [key, text] : loaded) {
        if (key.empty()) continue;
        (void)first.GetValue<int>(key, 0);
        (void)first.GetValue<bool>(key, false);
        (void)first.TryGetValue<std::string>(key);
        (void)first.TryGetValue<float>(key);
    }
    first.SaveData({}, true);
    Norvane::Framework::SaveSystemJson second;
    if (second.Dictionary() != loaded) Fuzz::Fail("save file: load, save, load changed the values");
    return 0;
}
