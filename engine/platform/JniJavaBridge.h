#pragma once
// JavaBridge over the Java Native Interface: the JVM Android gives the app, or a desktop JVM
// (DesktopJvm). The same code runs on both.
#include <jni.h>

#include <map>
#include <mutex>
#include <string>

#include "engine/platform/JavaBridge.h"

namespace Engine {

/// Static calls on Java classes. Classes are looked up once and kept as global references, method ids
/// once per signature; a thread that is not yet attached to the JVM is attached on its first call and
/// detached when it ends. Every call runs in its own local reference frame, so a thread that never
/// returns to Java (the game's main thread) does not pile up references.
class JniJavaBridge : public JavaBridge {
public:
    /// `vm` must outlive the bridge (a JVM lives for the process).
    explicit JniJavaBridge(JavaVM* vm);
    ~JniJavaBridge() override;
    JniJavaBridge(const JniJavaBridge&) = delete;
    JniJavaBridge& operator=(const JniJavaBridge&) = delete;

    JavaClass FindClass(const std::string& qualifiedName) override;
    JavaValue CallStatic(const JavaClass& cls, const std::string& method, JavaType result,
                         const std::vector<JavaValue>& args) override;

    /// Binds the Java `native static` method `method` of `cls` to a C++ function; throws JavaError
    /// (logged) when the class declares no such native method.
    void RegisterNative(const JavaClass& cls, const std::string& method, const std::string& signature,
                        void* function);

    /// The calling thread's JNI environment, attaching the thread when needed.
    JNIEnv* Env();

private:
    jmethodID Method(JNIEnv* env, jclass cls, const std::string& key, const std::string& method,
                     const std::string& signature);

    JavaVM* vm_;
    std::mutex mutex_;  // the caches; calls may come from any attached thread
    std::map<std::string, jclass> classes_;
    std::map<std::string, jmethodID> methods_;
};

}  // namespace Engine
