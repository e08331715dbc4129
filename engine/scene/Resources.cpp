/*
 * Loads JSON documents from the assets folder and builds typed records and templates on top of
 * them, sharing each result through one process-wide cache. LoadRecord and LoadTemplate both go
 * through LoadJson, which checks the path and parses the text. Failures surface as LoadError with
 * the file's display name; while a record's fields are being read they travel as FieldError, so
 * that the enclosing record can add its own name. Changing the root empties the cache, since its
 * keys are paths relative to that root.
 */
#include "engine/scene/Resources.h"

#include <map>

#include "engine/core/JsonParse.h"
#include "engine/core/TypeInfo.h"
#include "engine/platform/FileIO.h"

namespace Engine {
namespace {

// The maps json and records are keyed by resource path without extension. The map recordPaths goes
// the other way, from a record's address to its path, and is filled and cleared together with
// records.
struct Cache {
    std::filesystem::path root = "assets";
    std::map<std::string, std::shared_ptr<const nlohmann::json>> json;
    std::map<std::string, std::shared_ptr<void>> records;
    std::map<const void*, std::string> recordPaths;
    // Display names as of a working folder: working them out asks the file system (sounds ask for one
    // at every play).
    std::filesystem::path namesFrom;
    std::map<std::filesystem::path, std::string> names;
};
Cache& C() {
    static Cache c;
    return c;
}

/// Records have no references to scene objects; a context that refuses them keeps that so.
class RecordContext : public ResourceReadContext {
public:
    void ResolveObject(const std::string&, std::function<void(SceneObject*)>) override {
        throw FieldError("records cannot reference scene objects");
    }
    void ResolveComponent(const std::string&, std::type_index,
                          std::function<bool(SceneComponent*)>) override {
        throw FieldError("records cannot reference scene objects");
    }
};

}  // namespace

// LoadRecord below catches FieldError around its field reading, so the conversion lets a nested
// failure gain the outer context. If record A names a missing record B, the message starts with
// A's file and record name and ends with the complaint about B.
std::shared_ptr<void> ResourceReadContext::LoadRecord(const std::string& path, std::type_index type) {
    try {
        return Resources::LoadRecord(path, type);
    } catch (const LoadError& e) {
        throw FieldError(e.what());
    }
}

TemplateRef ResourceReadContext::LoadTemplate(const std::string& path) {
    try {
        return Resources::LoadTemplate(path);
    } catch (const LoadError& e) {
        throw FieldError(e.what());
    }
}

void Resources::SetRoot(const std::filesystem::path& assets) {
    C().root = assets;
    ClearCache();
}

const std::filesystem::path& Resources::Root() {
    return C().root;
}

// The extension is appended to the text rather than replaced, so a dot inside a resource name
// survives: "Config/a.b" becomes "Config/a.b.json" under the root.
std::filesystem::path Resources::FileOf(const std::string& path, const char* extension) {
    return C().root / (path + extension);
}

std::string Resources::DisplayName(const std::filesystem::path& file) {
    std::error_code ec;
    const auto here = std::filesystem::current_path(ec);
    Cache& c = C();
    // Cached names are relative to the working folder, so they are dropped once that folder
    // changes or cannot be determined.
    if (ec || here != c.namesFrom) {
        c.names.clear();
        c.namesFrom = ec ? std::filesystem::path() : here;
    }
    if (auto it = c.names.find(file); it != c.names.end()) return it->second;
    const auto rel = ec ? std::filesystem::path() : std::filesystem::relative(file, here, ec);
    // The relative form is used only if it stays below the working folder. From /work,
    // /work/assets/a.json shows as assets/a.json, while /data/a.json would become ../data/a.json
    // and is shown as given instead.
    std::string name = !ec && !rel.empty() && rel.native().rfind("..", 0) != 0 ? rel.string() : file.string();
    c.names.emplace(file, name);
    return name;
}

bool Resources::Exists(const std::string& path, const char* extension) {
    return std::filesystem::exists(FileOf(path, extension));
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(const std::string& path) {
    // Paths enter the cache only after passing the check below, so a hit needs no check. Failed
    // loads are not stored, and a later call reads the file again.
    auto it = C().json.find(path);
    if (it != C().json.end()) return it->second;
    // Resource paths name files under the assets folder, never outside it.
    if (path.empty() || path.find("..") != std::string::npos || path[0] == '/')
        throw LoadError("invalid resource path \"" + path + "\"");
    const auto file = FileOf(path);
    std::string error;
    const auto text = ReadWholeFile(file, &error);
    if (!text) {
        // The second look at the file separates one that exists but cannot be read from one that
        // is absent; the error code overload keeps this test from throwing.
        std::error_code ec;
        if (std::filesystem::exists(file, ec))
            throw LoadError(DisplayName(file) + ": cannot be read (" + error + ")");
        throw LoadError(DisplayName(file) + ": cannot be read (no such resource \"" + path + "\")");
    }
    std::shared_ptr<const nlohmann::json> doc;
    try {
        doc = std::make_shared<const nlohmann::json>(ParseJson(*text));
    } catch (const JsonError& e) {
        throw LoadError(DisplayName(file) + ": invalid JSON: " + e.what());
    }
    C().json[path] = doc;
    return doc;
}

std::shared_ptr<void> Resources::LoadRecord(const std::string& path, std::type_index type) {
    auto it = C().records.find(path);
    if (it != C().records.end()) return it->second;
    const auto doc = LoadJson(path);
    const std::string file = DisplayName(FileOf(path));
    const PlainType* expected = TypeRegistry::FindPlain(type);
    if (!expected)
        throw LoadError(file + ": the type " + TypeRegistry::NameOf(type) + " is not a registered record");
    if (!doc->is_object() || !doc->contains("type") || !(*doc)["type"].is_string())
        throw LoadError(file + ": expected {\"type\": \"" + expected->name + "\", ...}");
    // The name in the file must equal the registered name of the requested type, because the
    // record is handed on as an untyped pointer that Load casts back.
    if ((*doc)["type"].get<std::string>() != expected->name)
        throw LoadError(file + ": field 'type': expected \"" + expected->name + "\", found \"" +
                        (*doc)["type"].get<std::string>() + "\"");
    if (!expected->create) throw LoadError(file + ": " + expected->name + " cannot be created from a file");
    std::shared_ptr<void> record = expected->create();
    RecordContext ctx;
    try {
        // Reading a field may load further records or templates through the context, so this call
        // can re-enter LoadRecord for other paths.
        ReadDescribedFields(record.get(), *expected->info, *doc, ctx, true);
    } catch (const FieldError& e) {
        throw LoadError(file + ": record '" + expected->name + "', " + e.what());
    }
    // The optional check sees the record with its fields already filled in and returns an empty
    // text when it is content.
    if (expected->check)
        if (const std::string wrong = expected->check(record.get()); !wrong.empty())
            throw LoadError(file + ": record '" + expected->name + "', " + wrong);
    // The record is stored only after reading and checking succeed, so a failed load never leaves
    // a half-filled record for later callers. The cache's shared ownership also keeps the address
    // used as key in recordPaths from being reused.
    C().records[path] = record;
    C().recordPaths[record.get()] = path;
    return record;
}

TemplateRef Resources::LoadTemplate(const std::string& path) {
    auto doc = LoadJson(path);
    if (!doc->is_object() || !doc->contains("object") || !(*doc)["object"].is_object())
        throw LoadError(DisplayName(FileOf(path)) + ": expected a template {\"object\": {...}}");
    return TemplateRef{path, doc};
}

std::string Resources::PathOf(const void* record) {
    auto it = C().recordPaths.find(record);
    return it == C().recordPaths.end() ? std::string() : it->second;
}

// Documents and records already handed out live on through their shared pointers, but PathOf no
// longer knows them and the next load creates separate instances.
void Resources::ClearCache() {
    C().json.clear();
    C().records.clear();
    C().recordPaths.clear();
    C().names.clear();
}

}  // namespace Engine
