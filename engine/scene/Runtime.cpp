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
Runtime* g_runtime = nullptr;
constexpr double kMaximumDelta = 1.0 / 3.0;
constexpr int kMaximumFixedSteps = 20;

void LoadLayerNames() {
    Layers::ResetToDefaults();
    if (!Resources::Exists("layers")) return;
    const auto doc = Resources::LoadJson("layers");
    const std::string file = Resources::DisplayName(Resources::FileOf("layers"));
    if (!doc->is_object() || !doc->contains("layers") || !(*doc)["layers"].is_object())
        throw LoadError(file + ": expected {\"layers\": {\"8\": \"Player\", ...}}");
    for (const auto& [index, name] : (*doc)["layers"].items()) {
        const bool digits = !index.empty() && std::all_of(index.begin(), index.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
        const int layer = digits ? std::stoi(index) : -1;
        if (layer < 0 || layer >= Layers::kCount || !name.is_string())
            throw LoadError(file + ": layer '" + index + "': expected a layer number 0..31 with a name");
        Layers::SetName(layer, name.get<std::string>());
    }
}
}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), previous_(g_runtime) {
    g_runtime = this;
    Resources::SetRoot(options_.assets);
    if (!options_.dataDir.empty()) DataFolder::SetPath(options_.dataDir);
    prefs_ = std::make_unique<PreferenceStore>(DataFolder::Path() / "prefs.json");
    PreferenceStore::SetCurrent(prefs_.get());
    Time::Reset();
    Input::Reset();
    if (options_.seed) Random::Seed(*options_.seed);
    else Random::SeedRandomly();
    world_ = std::make_unique<World>();
    project_ = std::make_unique<DependencyContainer>(nullptr, &world_->KeptScene());
    world_->KeptScene().SetInjector(project_.get());
    scenes_ = std::make_unique<SceneManager>(*world_, *project_);
    modules_ = RuntimeModules::CreateAll();
}

Runtime::~Runtime() {
    Shutdown();
    // Scenes first (their components may still talk to the modules and the project's services), then
    // the objects kept across loads, the project's container, the modules and the world itself.
    scenes_.reset();
    world_->UnloadScene(world_->KeptScene());
    project_.reset();
    modules_.clear();
    world_.reset();
    PreferenceStore::SetCurrent(nullptr);
    prefs_.reset();
    g_runtime = previous_;
}

Runtime* Runtime::Current() { return g_runtime; }

bool Runtime::Start(const std::string& firstScene) {
    try {
        LoadLayerNames();
        scenes_->Build().Load();
        if (Resources::Exists("project")) {
            const auto doc = Resources::LoadJson("project");
            const std::string file = Resources::DisplayName(Resources::FileOf("project"));
            SceneObject* context = nullptr;
            std::string contextFile;
            if (doc->contains("context")) {
                if (!(*doc)["context"].is_string()) throw LoadError(file + ": field 'context': expected a template path");
                const TemplateRef t = Resources::LoadTemplate((*doc)["context"].get<std::string>());
                contextFile = Resources::DisplayName(Resources::FileOf(t.path));
                auto root = SceneLoader::BuildObject((*t.doc)["object"], contextFile);
                root->SetActive(false);
                context = world_->KeptScene().AddRoot(std::move(root));
            }
            if (doc->contains("installers")) {
                const auto& list = (*doc)["installers"];
                if (!list.is_array()) throw LoadError(file + ": field 'installers': expected a list of record paths");
                for (const auto& p : list) {
                    if (!p.is_string()) throw LoadError(file + ": field 'installers': expected record paths");
                    const std::string path = p.get<std::string>();
                    const auto recDoc = Resources::LoadJson(path);
                    const std::string typeName = recDoc->value("type", "");
                    const PlainType* type = TypeRegistry::FindPlain(typeName);
                    if (!type) throw LoadError(Resources::DisplayName(Resources::FileOf(path)) + ": unknown record type '" + typeName + "'");
                    auto record = Resources::LoadRecord(path, type->info->type);
                    Installer* installer = InstallerRecords::AsInstaller(typeName, record.get());
                    if (!installer) throw LoadError(Resources::DisplayName(Resources::FileOf(path)) + ": '" + typeName + "' is not an installer");
                    projectRecords_.push_back(record);
                    try {
                        project_->Inject(record.get(), *type->info, InjectContext{nullptr, type->info->type});
                    } catch (const InjectionError& e) {
                        throw LoadError(Resources::DisplayName(Resources::FileOf(path)) + ": " + e.what());
                    }
                    installer->InstallBindings(*project_);
                }
            }
            try {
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
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return false;
    }
    std::string name = firstScene;
    if (!name.empty() && std::all_of(name.begin(), name.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); })) {
        name = scenes_->Build().NameAt(std::stoi(firstScene));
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

void Runtime::FixedSteps() {
    int steps = 0;
    // A small tolerance keeps float rounding from dropping a step that is exactly due.
    while (Time::FixedTime() + Time::FixedDeltaTime() <= Time::GameTime() + 1e-7) {
        if (++steps > kMaximumFixedSteps) {
            // Too far behind (a stall): skip ahead rather than spiral.
            while (Time::FixedTime() + Time::FixedDeltaTime() <= Time::GameTime()) Time::AdvanceFixed();
            break;
        }
        Time::AdvanceFixed();
        Time::SetInFixedStep(true);
        world_->FixedUpdateAll();
        for (auto& m : modules_) m->FixedStep(Time::FixedDeltaTime());
        Time::SetInFixedStep(false);
    }
}

void Runtime::Frame(double realDelta, InputSource* input) {
    Time::BeginFrame(std::min(realDelta, kMaximumDelta));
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
    world_->FlushDestroyed();
    for (auto& m : modules_) m->EndFrame();
    prefs_->Flush();
    ++frames_;
}

void Runtime::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    world_->NotifyPause(paused);
    for (auto& m : modules_) m->Paused(paused);
    for (auto& l : pauseListeners) l(paused);
}

void Runtime::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    world_->NotifyQuit();
    prefs_->Flush();
}

}  // namespace Engine
