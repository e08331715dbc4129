#pragma once
// The seam to the Java side: static method calls on named Java classes with typed arguments and results.
// JniJavaBridge makes them through the Java Native Interface (the JVM Android gives, or a desktop JVM);
// RecordingJavaBridge serves tests that need no JVM.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// An argument or result of a Java call (monostate: void). Arrays travel as results only.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                               std::vector<int64_t>, std::vector<std::string>>;
enum class JavaType { Void, Boolean, Int, Long, Float, Double, String, LongArray, StringArray };

/// A handle of a Java class, found once by its fully qualified name. `handle` belongs to the bridge
/// that found it (a JNI global reference; empty for the recording bridge).
struct JavaClass {
    std::string name;
    const void* handle = nullptr;
};

/// A call into Java that could not give its result: the class or method is missing, or the Java code
/// threw. The bridge has logged it (class, method and the Java exception) before throwing.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Static calls into Java, made on the calling thread. A Java exception never crosses into C++: the
/// bridge clears it and logs an error naming the class and the method. A void call then returns (the
/// call is lost, the caller goes on); a call that owes a result throws JavaError instead of returning
/// a made-up value.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    /// Throws JavaError when the class cannot be found.
    virtual JavaClass FindClass(const std::string& qualifiedName) = 0;
    virtual JavaValue CallStatic(const JavaClass& cls, const std::string& method, JavaType result,
                                 const std::vector<JavaValue>& args) = 0;

    void CallStaticVoid(const JavaClass& cls, const std::string& method,
                        const std::vector<JavaValue>& args = {});
    bool CallStaticBool(const JavaClass& cls, const std::string& method,
                        const std::vector<JavaValue>& args = {});
    int32_t CallStaticInt(const JavaClass& cls, const std::string& method,
                          const std::vector<JavaValue>& args = {});
    float CallStaticFloat(const JavaClass& cls, const std::string& method,
                          const std::vector<JavaValue>& args = {});
    std::vector<int64_t> CallStaticLongs(const JavaClass& cls, const std::string& method,
                                         const std::vector<JavaValue>& args = {});
    std::vector<std::string> CallStaticStrings(const JavaClass& cls, const std::string& method,
                                               const std::vector<JavaValue>& args = {});

    /// The bridge of the running platform; throws std::logic_error where none was set.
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
