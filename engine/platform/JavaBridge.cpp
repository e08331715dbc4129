/*
 * Builds typed helpers on the one virtual CallStatic, holds the platform's current bridge and
 * implements the bridge that records calls without a JVM. Each helper that owes a result names the
 * JavaType it wants, and As then takes the matching C++ type out of the returned variant. The
 * recording bridge notes each call and answers with a preset result or a zero value.
 */
#include "engine/platform/JavaBridge.h"

namespace Engine {
namespace {
// Returns a reference to the pointer so that SetCurrent can assign through it. The bridge is not
// owned here and must outlive its use through Current.
JavaBridge*& CurrentBridge() {
    static JavaBridge* bridge = nullptr;
    return bridge;
}

template <typename T>
T As(const JavaValue& v, const JavaClass& cls, const std::string& method) {
    // The held type must match exactly, with no conversion between numbers: an int32_t preset read
    // through CallStaticFloat throws.
    if (const T* value = std::get_if<T>(&v)) return *value;
    throw JavaError("Java call " + cls.name + "." + method + " returned an unexpected type");
}
}  // namespace

void JavaBridge::CallStaticVoid(const JavaClass& cls, const std::string& method,
                                const std::vector<JavaValue>& args) {
    CallStatic(cls, method, JavaType::Void, args);
}

bool JavaBridge::CallStaticBool(const JavaClass& cls, const std::string& method,
                                const std::vector<JavaValue>& args) {
    return As<bool>(CallStatic(cls, method, JavaType::Boolean, args), cls, method);
}

int32_t JavaBridge::CallStaticInt(const JavaClass& cls, const std::string& method,
                                  const std::vector<JavaValue>& args) {
    return As<int32_t>(CallStatic(cls, method, JavaType::Int, args), cls, method);
}

float JavaBridge::CallStaticFloat(const JavaClass& cls, const std::string& method,
                                  const std::vector<JavaValue>& args) {
    return As<float>(CallStatic(cls, method, JavaType::Float, args), cls, method);
}

std::vector<int64_t> JavaBridge::CallStaticLongs(const JavaClass& cls, const std::string& method,
                                                 const std::vector<JavaValue>& args) {
    return As<std::vector<int64_t>>(CallStatic(cls, method, JavaType::LongArray, args), cls, method);
}

std::vector<std::string> JavaBridge::CallStaticStrings(const JavaClass& cls, const std::string& method,
                                                       const std::vector<JavaValue>& args) {
    return As<std::vector<std::string>>(CallStatic(cls, method, JavaType::StringArray, args), cls, method);
}

JavaBridge& JavaBridge::Current() {
    if (!CurrentBridge()) throw std::logic_error("No Java bridge on this platform");
    return *CurrentBridge();
}

void JavaBridge::SetCurrent(JavaBridge* bridge) {
    CurrentBridge() = bridge;
}

JavaClass RecordingJavaBridge::FindClass(const std::string& qualifiedName) {
    // Repeated lookups are recorded each time. The returned class has a null handle.
    found_.push_back(qualifiedName);
    return {qualifiedName};
}

JavaValue RecordingJavaBridge::CallStatic(const JavaClass& cls, const std::string& method, JavaType result,
                                          const std::vector<JavaValue>& args) {
    // Recorded before the preset is looked up, so answered calls appear in Calls too.
    calls_.push_back({cls.name, method, args});
    // A preset is returned whatever type was asked for; a mismatch shows only when a typed helper
    // unpacks it.
    if (const auto it = results_.find(cls.name + "." + method); it != results_.end()) return it->second;
    switch (result) {
        case JavaType::Void:
            return std::monostate{};
        case JavaType::Boolean:
            return false;
        case JavaType::Int:
            return int32_t{0};
        case JavaType::Long:
            return int64_t{0};
        case JavaType::Float:
            return 0.0f;
        case JavaType::Double:
            return 0.0;
        case JavaType::String:
            return std::string();
        case JavaType::LongArray:
            return std::vector<int64_t>();
        case JavaType::StringArray:
            return std::vector<std::string>();
    }
    return std::monostate{};
}

void RecordingJavaBridge::SetResult(const std::string& className, const std::string& method,
                                    JavaValue value) {
    // Class "a.B" and method "c" make the key "a.B.c", the same form CallStatic looks up. Setting
    // it again replaces the earlier value, and arguments play no part in the match.
    results_[className + "." + method] = std::move(value);
}

}  // namespace Engine
