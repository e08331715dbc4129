// The input-script parser: any text is a script or a ScriptError, and a parsed script written out and
// read again gives the same events.
#include "FuzzSupport.h"
#include "engine/core/JsonParse.h"
#include "engine/input/ScriptedInput.h"

namespace {
bool Same(const std::vector<Engine::InputEvent>& a, const std::vector<Engine::InputEvent>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].frame != b[i].frame || a[i].kind != b[i].kind || a[i].action != b[i].action || a[i].key != b[i].key ||
            a[i].hasPosition != b[i].hasPosition || (a[i].hasPosition && a[i].position != b[i].position))
            return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Scratch();
    std::vector<Engine::InputEvent> events;
    try {
        events = Engine::ParseInputScript(Engine::ParseJson({reinterpret_cast<const char*>(data), size}), "script.json");
    } catch (const Engine::JsonError&) {
        return 0;
    } catch (const Engine::ScriptError&) {
        return 0;
    }
    // Written positions are rounded to hundredths: compare the second round trip with the first.
    const auto once = Engine::ParseInputScript(Engine::InputEventsToJson(events), "once");
    const auto twice = Engine::ParseInputScript(Engine::InputEventsToJson(once), "twice");
    if (!Same(once, twice)) Fuzz::Fail("input script: write, read changed the events");
    return 0;
}
