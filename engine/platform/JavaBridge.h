#pragma once
// The seam to the Android Java side: static method calls on named Java classes with typed arguments
// and results. The Android build supplies a JNI implementation; tests use the recording one.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// An argument or result of a Java call (monostate: void).
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;
enum class JavaType { Void, Boolean, Int, Long, Float, Double, String };

/// A handle of a Java class, found once by its fully qualified name.
struct JavaClass {
    std::string name;
};

/// Static calls into Java. Calls run on the calling thread; Java errors surface as exceptions.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    virtual JavaClass FindClass(const std::string& qualifiedName) = 0;
    virtual JavaValue CallStatic(const JavaClass& cls, const std::string& method, JavaType result,
                                 const std::vector<JavaValue>& args) = 0;

    void CallStaticVoid(const JavaClass& cls, const std::string& method, const std::vector<JavaValue>& args = {});
    bool CallStaticBool(const JavaClass& cls, const std::string& method, const std::vector<JavaValue>& args = {});
    int32_t CallStaticInt(const JavaClass& cls, const std::string& method, const std::vector<JavaValue>& args = {});
    float CallStaticFloat(const JavaClass& cls, const std::string& method, const std::vector<JavaValue>& args = {});

    /// The bridge of the running platform; throws std::logic_error where there is none (desktop).
    static JavaBridge& Current();
    static void SetCurrent(JavaBridge* bridge);
};

/// Records every call and answers with preset results (the type's zero value otherwise).
class RecordingJavaBridge : public JavaBridge {
public:
    struct Call {
        std::string className;
        std::string method;
        std::vector<JavaValue> args;
    };

    JavaClass FindClass(const std::string& qualifiedName) override;
    JavaValue CallStatic(const JavaClass& cls, const std::string& method, JavaType result,
                         const std::vector<JavaValue>& args) override;

    void SetResult(const std::string& className, const std::string& method, JavaValue value);
    const std::vector<Call>& Calls() const { return calls_; }
    const std::vector<std::string>& FoundClasses() const { return found_; }
    void ClearCalls() { calls_.clear(); }

private:
    std::vector<Call> calls_;
    std::vector<std::string> found_;
    std::map<std::string, JavaValue> results_;
};

}  // namespace Engine
