/*
 * Owns the world, the project's dependency container, the scene manager, the preferences and the
 * modules, and drives them through the life of a game. Construction wires these parts together,
 * Start reads the project's settings and asks for the first scene, and Frame then advances
 * everything by one step in a fixed order. Shutdown announces the end and saves the preferences;
 * the destructor calls it before taking the parts down. Loading problems arrive in Start as
 * exceptions and leave it as a logged line and a false result.
 */
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/di/Installer.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {
namespace {
// Points to the runtime constructed last, without owning it. Each runtime remembers its
// predecessor and puts it back on destruction, so nested runtimes have to be destroyed in reverse
// order of creation.
Runtime* g_runtime = nullptr;

bool IsDecimal(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

/// A decimal number of 0..`highest`, or -1 for anything else (a sign, other characters, too large).
int ParseIndex(const std::string& text, int highest) {
    // Nine digits at most keep std::stoi within a 32-bit int, as 999999999 still fits. The limit
    // counts leading zeros too.
    if (!IsDecimal(text) || text.size() > 9) return -1;
    const int value = std::stoi(text);
    return value <= highest ? value : -1;
}
// Longest time in seconds that one frame may pass on: after a stall of 2 s the game moves ahead by
// a third of a second.
constexpr double kMaximumDelta = 1.0 / 3.0;
constexpr int kMaximumFixedSteps = 20;

// The names are reset first, so that a project without a layers file, or one naming just a few
// layers, gets the defaults for the rest and nothing from an earlier load.
void LoadLayerNames() {
    Layers::ResetToDefaults();
    if (!Resources::Exists("layers")) return;
    const auto doc = Resources::LoadJson("layers");
    const std::string file = Resources::DisplayName(Resources::FileOf("layers"));
    if (!doc->is_object() || !doc->contains("layers") || !(*doc)["layers"].is_object())
        throw LoadError(file + ": expected {\"layers\": {\"8\": \"Player\", ...}}");
    for (const auto& [index, name] : (*doc)["layers"].items()) {
        const int layer = ParseIndex(index, Layers::kCount - 1);
        if (layer < 0 || !name.is_string())
            throw LoadError(file + ": layer '" + index + "': expected a layer number 0..31 with a name");
        Layers::SetName(layer, name.get<std::string>());
    }
}
}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), previous_(g_runtime) {
    g_runtime = this;
    Resources::SetRoot(options_.assets);
    // The folder has to be set before the preference store is made, because the store's file path
    // is taken from it.
    if (!options_.dataDir.empty()) DataFolder::SetPath(options_.dataDir);
    DataFolder::ClearNotKept();
    prefs_ = std::make_unique<PreferenceStore>(DataFolder::Path() / "prefs.json");
    PreferenceStore::SetCurrent(prefs_.get());
    Time::Reset();
    Input::Reset();
    // A given seed makes the random sequence repeatable from one run to the next; a seed of 0
    // counts as given, since the test is for presence.
    if (options_.seed) Random::Seed(*options_.seed);
    else Random::SeedRandomly();
    // The order follows the references: the project container needs the world's kept scene, and
    // the scene manager needs both the world and the container.
    world_ = std::make_unique<World>();
    project_ = std::make_unique<DependencyContainer>(nullptr, &world_->KeptScene());
    world_->KeptScene().SetInjector(project_.get());
    scenes_ = std::make_unique<SceneManager>(*world_, *project_);
    modules_ = RuntimeModules::CreateAll();
}

Runtime::~Runtime() {
    // Quit notices go out while all parts still exist. If Shutdown was called earlier, this does
    // nothing.
    Shutdown();
    // Scenes first (their components may still talk to the modules and the project's services), then
    // the objects kept across loads, the project's container, the modules and the world itself.
    scenes_.reset();
    world_->UnloadScene(world_->KeptScene());
    project_.reset();
    modules_.clear();
    world_.reset();
    // The global pointer is cleared before the store it refers to is destroyed.
    PreferenceStore::SetCurrent(nullptr);
    prefs_.reset();
    g_runtime = previous_;
}

Runtime* Runtime::Current() { return g_runtime; }

// Handles the listed records strictly in order: load, check that the type is an installer, inject
// it, then let it add its bindings. Bindings of earlier entries are already in the container when
// a later one is injected, so the order of the list matters.
void Runtime::InstallProject(const std::string& file, const nlohmann::json& list) {
    if (!list.is_array()) throw LoadError(file + ": field 'installers': expected a list of record paths");
    std::vector<std::string> done;
    for (const auto& p : list) {
        if (!p.is_string()) throw LoadError(file + ": field 'installers': expected record paths");
        const std::string path = p.get<std::string>();
        // Installing twice would rebind the project's services under the components that hold them.
        if (std::find(done.begin(), done.end(), path) != done.end())
            throw LoadError(file + ": field 'installers': \"" + path + "\" is listed twice");
        done.push_back(path);
        const auto recDoc = Resources::LoadJson(path);
        const std::string recFile = Resources::DisplayName(Resources::FileOf(path));
        if (!recDoc->is_object() || !recDoc->contains("type") || !(*recDoc)["type"].is_string())
            throw LoadError(recFile + ": field 'type': expected the installer's record type name");
        const std::string typeName = (*recDoc)["type"].get<std::string>();
        const PlainType* type = TypeRegistry::FindPlain(typeName);
        if (!type) throw LoadError(recFile + ": unknown record type '" + typeName + "'");
        // The type comes from the document itself, so LoadRecord's name check agrees with it;
        // whether the record is an installer is decided by AsInstaller afterwards.
        auto record = Resources::LoadRecord(path, type->info->type);
        Installer* installer = InstallerRecords::AsInstaller(typeName, record.get());
        if (!installer) throw LoadError(recFile + ": '" + typeName + "' is not an installer");
        // Sharing ownership here keeps the installer alive even if the resource cache is cleared.
        projectRecords_.push_back(record);
        try {
            project_->Inject(record.get(), *type->info, InjectContext{nullptr, type->info->type});
        } catch (const InjectionError& e) {
            throw LoadError(recFile + ": " + e.what());
        }
        try {
            installer->InstallBindings(*project_);
        } catch (const std::logic_error& e) {
            throw LoadError(recFile + ": " + e.what());
        }
    }
}

// Prepares the context tree before the installers run but wakes it only after bindings and
// injection are complete. A project without this file is valid and simply has no project-wide
// services.
void Runtime::LoadProject() {
    if (!Resources::Exists("project")) return;
    const auto doc = Resources::LoadJson("project");
    const std::string file = Resources::DisplayName(Resources::FileOf("project"));
    if (!doc->is_object() || !doc->contains("installers"))
        throw LoadError(file + ": expected {\"installers\": [record paths], \"context\": template path}");
    SceneObject* context = nullptr;
    std::string contextFile;
    if (doc->contains("context")) {
        if (!(*doc)["context"].is_string()) throw LoadError(file + ": field 'context': expected a template path");
        const TemplateRef t = Resources::LoadTemplate((*doc)["context"].get<std::string>());
        contextFile = Resources::DisplayName(Resources::FileOf(t.path));
        auto root = SceneLoader::BuildObject((*t.doc)["object"], contextFile);
        // The tree stays inactive until it has been injected. It is switched on explicitly later,
        // whatever active state the template itself holds.
        root->SetActive(false);
        context = world_->KeptScene().AddRoot(std::move(root));
    }
    InstallProject(file, (*doc)["installers"]);
    try {
        // Queued injections wait until the whole list is installed, so they can use bindings from
        // any entry.
        project_->InjectQueued();
    } catch (const InjectionError& e) {
        throw LoadError(file + ": " + e.what());
    }
    if (context) {
        try {
            world_->InjectTree(context);
        } catch (const InjectionError& e) {
            throw LoadError(contextFile + ": " + e.what());
        }
        context->SetActive(true);
    }
    project_->Initialize();
}

bool Runtime::Start(const std::string& firstScene) {
    try {
        LoadLayerNames();
        scenes_->Build().Load();
        LoadProject();
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return false;
    }
    std::string name = firstScene;
    // Text made of digits alone is taken as a build index, never as a name: "2" means the third
    // entry. With five scenes, "7" exceeds the highest index 4, becomes -1 and ends in the error
    // below.
    if (IsDecimal(name)) {
        const int index = ParseIndex(firstScene, scenes_->Build().Count() - 1);
        name = index < 0 ? std::string() : scenes_->Build().NameAt(index);
        if (name.empty()) {
            Log::Error("No scene at build index " + firstScene + " (the build list has " +
                       std::to_string(scenes_->Build().Count()) + " scenes)");
            return false;
        }
    }
    if (scenes_->Build().IndexOf(name) < 0) {
        Log::Error("Scene '" + name + "' is not in the build list");
        return false;
    }
    scenes_->LoadScene(name);
    return true;
}

// Runs as many fixed steps as game time has room for and leaves the remainder for later frames.
// With a step of 0.02, fixed time 0 and game time 0.05, it runs the steps for 0.02 and 0.04; the
// next would end at 0.06 and has to wait.
void Runtime::FixedSteps() {
    int steps = 0;
    // A small tolerance keeps float rounding from dropping a step that is exactly due.
    while (Time::FixedTime() + Time::FixedDeltaTime() <= Time::GameTime() + 1e-7) {
        // Twenty steps are simulated at most; the next pass only moves the fixed clock forward, so
        // the skipped time is never simulated.
        if (++steps > kMaximumFixedSteps) {
            // Too far behind (a stall): skip ahead rather than spiral.
            while (Time::FixedTime() + Time::FixedDeltaTime() <= Time::GameTime()) Time::AdvanceFixed();
            break;
        }
        // The clock moves before the updates, so code in the step sees the time at which that step
        // ends.
        Time::AdvanceFixed();
        Time::SetInFixedStep(true);
        world_->FixedUpdateAll();
        for (auto& m : modules_) m->FixedStep(Time::FixedDeltaTime());
        Time::SetInFixedStep(false);
    }
}

// The order of calls is the contract between components and modules. Requested scene changes come
// first, then pending starts, so that new objects are started before their first update. Fixed
// steps precede the normal update, and rendering follows all late updates, so that it shows their
// final state.
void Runtime::Frame(double realDelta, InputSource* input) {
    Time::BeginFrame(std::min(realDelta, kMaximumDelta));
    // The buffer is reused between frames; clearing it means a null input source yields a frame
    // without events.
    events_.clear();
    if (input) input->Poll(Time::FrameCount(), events_);
    Input::BeginFrame(events_);
    scenes_->ProcessRequests();
    world_->StartPending();
    FixedSteps();
    world_->UpdateAll();
    scenes_->ForEachContainer([](DependencyContainer& c) { c.Tick(); });
    world_->RunTimedCalls();
    world_->RunRoutines();
    for (auto& m : modules_) m->Frame();
    world_->LateUpdateAll();
    for (auto& m : modules_) m->LateFrame();
    for (auto& m : modules_) m->Render();
    // Destroyed objects are released after rendering but before the modules end their frame, so
    // EndFrame must not rely on them.
    world_->FlushDestroyed();
    for (auto& m : modules_) m->EndFrame();
    prefs_->FlushInBackground();
    ++frames_;
}

void Runtime::SetPaused(bool paused) {
    // Repeating the current state is ignored, so components, modules and listeners hear about real
    // changes only.
    if (paused == paused_) return;
    paused_ = paused;
    world_->NotifyPause(paused);
    for (auto& m : modules_) m->Paused(paused);
    for (auto& l : pauseListeners) l(paused);
    // A paused game may be ended by the system without another word: what it stored goes to disk now.
    if (paused) prefs_->Flush();
}

void Runtime::Shutdown() {
    if (shutDown_) return;
    // The flag is set before the notices go out, so a quit handler that calls Shutdown again
    // returns at once.
    shutDown_ = true;
    world_->NotifyQuit();
    // Saving comes after the quit notices, so that preferences changed by the handlers are
    // included.
    prefs_->Flush();
}

}  // namespace Engine
