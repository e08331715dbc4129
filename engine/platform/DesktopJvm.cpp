/*
 * Loads a libjvm at run time and starts the process's one JVM from it. Start guards a static
 * record with a mutex; the first call goes through Create, which tries the candidate libraries in
 * order, looks up the JNI entry point and passes the options. The outcome, a JVM or an error text,
 * stays in the record and answers the calls that follow.
 */
#include "engine/platform/DesktopJvm.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

#include "engine/platform/JavaBridge.h"

namespace Engine {
namespace {

using CreateJavaVm = jint (*)(JavaVM**, void**, void*);

struct Started {
    JavaVM* vm = nullptr;
    std::string classPath;
    std::string error;  // a failed start cannot be retried in the same process
};

// Collects the dlerror text of each candidate that fails, so that the exception lists them all
// when none loads.
JavaVM* Create(const std::string& classPath) {
    std::string tried;
    void* library = nullptr;
    for (const auto& candidate : DesktopJvm::LibraryCandidates()) {
        library = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library) break;
        tried += "\n  " + std::string(dlerror());
    }
    if (!library)
        throw JavaError(
            "No Java virtual machine could be loaded (install openjdk-17-jdk-headless or set JAVA_HOME):" +
            tried);
    auto create = reinterpret_cast<CreateJavaVm>(dlsym(library, "JNI_CreateJavaVM"));
    if (!create) throw JavaError("The Java library has no JNI_CreateJavaVM");

    // A small, quiet JVM: it only serves short static calls. -Xrs leaves SIGINT and friends to the game;
    // the JVM's own messages go to standard error, so that a report written to standard output stays JSON.
    std::vector<std::string> options = {"-Djava.class.path=" + classPath,
                                        "-Xrs",
                                        "-Xmx64m",
                                        "-XX:+UseSerialGC",
                                        "-XX:TieredStopAtLevel=1",
                                        "-XX:-UsePerfData",
                                        "-XX:+DisplayVMOutputToStderr"};
    std::vector<JavaVMOption> jvmOptions;
    // Each option points into a string of `options`, so that vector must be complete before this
    // loop and stay unchanged until `create` returns.
    for (auto& o : options) jvmOptions.push_back({o.data(), nullptr});
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(jvmOptions.size());
    args.options = jvmOptions.data();
    // With JNI_FALSE an option the JVM does not know makes the start fail instead of being
    // skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    // The calling thread is attached to the JVM by this call; any other thread has to attach
    // itself before using JNI.
    if (const jint code = create(&vm, &env, &args); code != JNI_OK)
        throw JavaError("The Java virtual machine did not start (JNI error " + std::to_string(code) + ")");
    return vm;
}

}  // namespace

std::vector<std::string> DesktopJvm::LibraryCandidates() {
    std::vector<std::string> candidates;
    // An empty JAVA_HOME counts as unset, otherwise the candidate would be /lib/server/libjvm.so.
    if (const char* home = std::getenv("JAVA_HOME"); home && *home)
        candidates.push_back(std::string(home) + "/lib/server/libjvm.so");
#ifdef ZELBO_JVM_LIBRARY
    candidates.push_back(ZELBO_JVM_LIBRARY);
#endif
    candidates.push_back("libjvm.so");
    return candidates;
}

JavaVM* DesktopJvm::Start(const std::string& classPath) {
    static std::mutex mutex;
    static Started started;
    // Held during the whole start, so a second thread waits and then sees the finished result.
    std::lock_guard lock(mutex);
    if (!started.error.empty()) throw JavaError(started.error);
    if (started.vm) {
        if (started.classPath != classPath)
            throw JavaError("The Java virtual machine already runs with the class path " + started.classPath);
        return started.vm;
    }
    try {
        started.vm = Create(classPath);
        // Stored only after Create has succeeded, for comparison with the class path of later
        // calls.
        started.classPath = classPath;
    } catch (const JavaError& e) {
        started.error = e.what();
        throw;
    }
    return started.vm;
}

}  // namespace Engine
