// The preference store's loader: any file content loads without a crash, and the entries it keeps
// survive a write and a second load unchanged.
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/platform/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dir = Fuzz::Scratch() / "prefs";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "prefs.json";
    Fuzz::WriteInput(file, data, size);
    nlohmann::json loaded;
    {
        Engine::PreferenceStore first(file);
        loaded = first.ToJson();
        // Forces a write of what was kept, as the game's next change would.
        first.SetString("fuzz.touch", "x");
        first.DeleteKey("fuzz.touch");
        first.SetInt("fuzz.touch", 1);
        first.DeleteKey("fuzz.touch");
        first.Flush();
    }
    Engine::PreferenceStore second(file);
    if (second.ToJson() != loaded) Fuzz::Fail("preferences: load, save, load changed the values");
    return 0;
}
