#pragma once
// A Java virtual machine inside the desktop process, for running the Android build's Java side here.
#include <jni.h>

#include <string>
#include <vector>

namespace Engine {

/// The JDK's libjvm is loaded at run time (dlopen), not linked: the game starts on machines without
/// Java, and only a run that asks for the JVM needs one. A process can hold one JVM, started once.
class DesktopJvm {
public:
    /// Starts the process's JVM with `classPath` on the first call and returns it; later calls return
    /// the same JVM and must name the same class path. Throws JavaError saying what was tried.
    static JavaVM* Start(const std::string& classPath);
    /// The libjvm files tried, in order: $JAVA_HOME's, the JDK found by the build, then the dynamic
    /// loader's own search path.
    static std::vector<std::string> LibraryCandidates();
};

}  // namespace Engine
