/*
 * Carries static calls from C++ to Java through JNI and turns Java failures into log lines and,
 * where a result is owed, into JavaError. CallStatic builds the signature, gets the thread's
 * environment, opens a frame for local references, finds the method, converts the arguments, makes
 * the call and copies the result into C++ values. It checks for a pending Java exception between
 * these steps, because JNI allows few calls while one is pending. Classes are cached as global
 * references and method ids by class, name and signature, both under one mutex.
 */
#include "engine/platform/JniJavaBridge.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Detaches a thread that the bridge attached when the thread ends (the JVM lives for the process).
struct AttachedThread {
    // Stays null on a thread that was already attached, so the destructor leaves such a thread
    // attached.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

// The reference frame of one call: every local reference made inside it is released at its end.
class LocalFrame {
public:
    // PushLocalFrame returns 0 on success. After a failure there is no frame of ours, and popping
    // would release the references of an outer one.
    LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == 0) {}
    ~LocalFrame() {
        // The null argument carries no reference over to the outer frame, so results must be
        // copied into C++ values before the frame ends.
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    bool Pushed() const { return pushed_; }

private:
    JNIEnv* env_;
    bool pushed_;
};

// Java strings are UTF-16; ours are UTF-8 (JNI's own "UTF" is a modified form that differs for NUL
// and characters beyond the basic plane, so it is not used).
std::u16string ToUtf16(const std::string& s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow, and the shifted mask keeps its payload bits.
        // For E2 82 AC, extra is 2 and the mask 0x0F leaves 2; the next bytes make it 0x82 and
        // then 0x20AC, the euro sign.
        const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        // The bound on i + k stops a character cut off at the end of the text from reading past
        // it.
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += extra + 1;
        if (c >= 0x10000) {
            // Characters beyond 0xFFFF become a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
            // whose upper bits 0x3D give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string ToUtf8(const std::u16string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        // Joins a high surrogate only with a low one right after it, which ++i consumes: 0xD83D
        // and 0xDE00 give 0x1F600 again. A lone surrogate falls through and is written as three
        // bytes.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // Two bytes hold eleven bits: 0xE9 splits into 3 and 0x29 and becomes C3 A9. The
            // longer forms below split off six bits at a time in the same way.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

jstring NewJavaString(JNIEnv* env, const std::string& s) {
    const std::u16string u = ToUtf16(s);
    // The length is passed in UTF-16 units, so a NUL inside the text survives. On failure the
    // result is null with a Java exception pending, which CallStatic checks for after converting
    // the arguments.
    return env->NewString(reinterpret_cast<const jchar*>(u.data()), static_cast<jsize>(u.size()));
}

std::string FromJavaString(JNIEnv* env, jstring s) {
    // GetStringLength counts UTF-16 units, not bytes. Copying the region into our own buffer
    // leaves nothing to release.
    std::u16string u(static_cast<size_t>(env->GetStringLength(s)), u'\0');
    env->GetStringRegion(s, 0, static_cast<jsize>(u.size()), reinterpret_cast<jchar*>(u.data()));
    return ToUtf8(u);
}

// The type codes of JNI method descriptors; a leading "[" marks an array.
const char* TypeCode(JavaType type) {
    switch (type) {
        case JavaType::Void:
            return "V";
        case JavaType::Boolean:
            return "Z";
        case JavaType::Int:
            return "I";
        case JavaType::Long:
            return "J";
        case JavaType::Float:
            return "F";
        case JavaType::Double:
            return "D";
        case JavaType::String:
            return "Ljava/lang/String;";
        case JavaType::LongArray:
            return "[J";
        case JavaType::StringArray:
            return "[Ljava/lang/String;";
    }
    return "V";
}

// The JNI signature of a call, "(IZ)F" and the like.
std::string Signature(const std::vector<JavaValue>& args, JavaType result) {
    // Indexed by the position of a type in JavaValue, so the order must follow that variant: 1 is
    // bool, 2 is int32_t, up to 6 for std::string. Position 0 (no value) and the arrays from 7 on
    // are refused. A string and an int64_t with a void result give "(Ljava/lang/String;J)V".
    static constexpr JavaType kArgTypes[] = {JavaType::Void,  JavaType::Boolean, JavaType::Int,
                                             JavaType::Long,  JavaType::Float,   JavaType::Double,
                                             JavaType::String};
    std::string s = "(";
    for (const auto& a : args) {
        if (a.index() == 0 || a.index() >= std::size(kArgTypes))
            throw std::invalid_argument("Java call arguments are booleans, numbers or strings");
        s += TypeCode(kArgTypes[a.index()]);
    }
    return s + ")" + TypeCode(result);
}

jvalue ToJava(JNIEnv* env, const JavaValue& v) {
    // Just one branch below matches, as the variant holds one type. A string makes a local
    // reference, which the caller's frame releases.
    jvalue j{};
    if (const auto* b = std::get_if<bool>(&v)) j.z = *b ? JNI_TRUE : JNI_FALSE;
    if (const auto* i = std::get_if<int32_t>(&v)) j.i = *i;
    if (const auto* l = std::get_if<int64_t>(&v)) j.j = *l;
    if (const auto* f = std::get_if<float>(&v)) j.f = *f;
    if (const auto* d = std::get_if<double>(&v)) j.d = *d;
    if (const auto* s = std::get_if<std::string>(&v)) j.l = NewJavaString(env, *s);
    return j;
}

// Clears the pending Java exception and describes it as its toString() does ("java.lang.X: message").
std::string TakeException(JNIEnv* env) {
    // The exception is fetched before it is cleared, since clearing drops it, and cleared before
    // the lookups below, which JNI does not allow while one is pending.
    jthrowable error = env->ExceptionOccurred();
    env->ExceptionClear();
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID toString =
        throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
    auto text = toString ? static_cast<jstring>(env->CallObjectMethod(error, toString)) : nullptr;
    // toString() is Java code and may itself throw or return null. That second exception is
    // cleared too, so none is left pending for the caller.
    if (env->ExceptionCheck() || !text) {
        env->ExceptionClear();
        return "an exception that cannot describe itself";
    }
    return FromJavaString(env, text);
}

[[noreturn]] void LogAndThrow(const std::string& message) {
    Log::Error(message);
    throw JavaError(message);
}

// Logs the failure; a call that owes a result throws rather than make one up.
JavaValue Failed(JavaType result, const std::string& message) {
    if (result != JavaType::Void) LogAndThrow(message);
    Log::Error(message);
    return std::monostate{};
}

// May return with a Java exception pending, in which case the value means nothing; CallStatic
// checks for that before it uses the value.
JavaValue ReadResult(JNIEnv* env, JavaType result, jclass cls, jmethodID id, const jvalue* args) {
    switch (result) {
        case JavaType::Void:
            env->CallStaticVoidMethodA(cls, id, args);
            return std::monostate{};
        case JavaType::Boolean:
            return env->CallStaticBooleanMethodA(cls, id, args) == JNI_TRUE;
        case JavaType::Int:
            return static_cast<int32_t>(env->CallStaticIntMethodA(cls, id, args));
        case JavaType::Long:
            return static_cast<int64_t>(env->CallStaticLongMethodA(cls, id, args));
        case JavaType::Float:
            return static_cast<float>(env->CallStaticFloatMethodA(cls, id, args));
        case JavaType::Double:
            return static_cast<double>(env->CallStaticDoubleMethodA(cls, id, args));
        default:
            break;
    }
    // Strings and arrays both arrive as objects, and the requested type decides how the object is
    // read.
    jobject object = env->CallStaticObjectMethodA(cls, id, args);
    if (env->ExceptionCheck() || !object) return std::monostate{};  // the caller reports both
    if (result == JavaType::String) return FromJavaString(env, static_cast<jstring>(object));
    const jsize n = env->GetArrayLength(static_cast<jarray>(object));
    if (result == JavaType::LongArray) {
        // Read as jlong and then copied, because jlong and int64_t need not be the same C++ type.
        std::vector<jlong> values(static_cast<size_t>(n));
        env->GetLongArrayRegion(static_cast<jlongArray>(object), 0, n, values.data());
        return std::vector<int64_t>(values.begin(), values.end());
    }
    std::vector<std::string> strings;
    for (jsize i = 0; i < n; ++i) {
        auto item = static_cast<jstring>(env->GetObjectArrayElement(static_cast<jobjectArray>(object), i));
        // A null element becomes an empty string, so the positions still match the Java array.
        strings.push_back(item ? FromJavaString(env, item) : std::string());
        // Released at once, since the frame is sized for the arguments and a few more, and a long
        // array would pile up references.
        env->DeleteLocalRef(item);
    }
    return strings;
}

}  // namespace

JniJavaBridge::JniJavaBridge(JavaVM* vm) : vm_(vm) {}

JniJavaBridge::~JniJavaBridge() {
    // Only from a thread the JVM knows: a destructor attaches nothing and throws nothing.
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
    // Only the classes hold global references; method ids are not references and need no release.
    for (auto& [name, cls] : classes_) env->DeleteGlobalRef(cls);
}

// An environment is valid only on its own thread, so it is asked for on each use and not stored. A
// thread unknown to the JVM is attached on its first use and stays attached until it ends.
JNIEnv* JniJavaBridge::Env() {
    JNIEnv* env = nullptr;
    const jint got = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
    if (got != JNI_EDETACHED) LogAndThrow("The Java VM offers no JNI 1.6 environment");
#ifdef __ANDROID__
    // Android's JNI header declares this parameter as JNIEnv**, the desktop one as void**.
    JNIEnv** out = &env;
#else
    void** out = reinterpret_cast<void**>(&env);
#endif
    if (vm_->AttachCurrentThread(out, nullptr) != JNI_OK)
        LogAndThrow("A thread could not attach to the Java VM");
    // Set only after an attach made here, which makes this thread's end detach it.
    t_attached.vm = vm_;
    return env;
}

JavaClass JniJavaBridge::FindClass(const std::string& qualifiedName) {
    JNIEnv* env = Env();
    // Held through the whole lookup, so two threads asking for the same class do not both create a
    // global reference.
    std::lock_guard lock(mutex_);
    if (const auto it = classes_.find(qualifiedName); it != classes_.end())
        return {qualifiedName, it->second};
    std::string path = qualifiedName;
    // JNI names classes with slashes: "java.lang.String" becomes "java/lang/String".
    std::replace(path.begin(), path.end(), '.', '/');
    LocalFrame frame(env, 4);
    jclass local = env->FindClass(path.c_str());
    // A failed lookup is not cached, so a later call tries again.
    if (!local) LogAndThrow("Java class " + qualifiedName + " not found: " + TakeException(env));
    // The local reference ends with the frame; the global one stays valid on other threads and in
    // later calls.
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    classes_.emplace(qualifiedName, global);
    return {qualifiedName, global};
}

jmethodID JniJavaBridge::Method(JNIEnv* env, jclass cls, const std::string& key, const std::string& method,
                                const std::string& signature) {
    std::lock_guard lock(mutex_);
    // The key includes the signature, so overloads of one method get separate entries. Only ids
    // that were found are stored, and they stay valid while the class is loaded, which its global
    // reference ensures.
    if (const auto it = methods_.find(key); it != methods_.end()) return it->second;
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (id) methods_.emplace(key, id);
    return id;  // null with NoSuchMethodError pending
}

JavaValue JniJavaBridge::CallStatic(const JavaClass& cls, const std::string& method, JavaType result,
                                    const std::vector<JavaValue>& args) {
    const std::string where = cls.name + "." + method;
    if (!cls.handle) return Failed(result, "Java call " + where + ": the class was not found through JNI");
    // Throws std::invalid_argument for an argument type it does not accept, even for a void call,
    // and does so before the JVM is touched.
    const std::string signature = Signature(args, result);
    JNIEnv* env = Env();
    // A string argument takes one local reference; the four extra places leave room for the result
    // and for those TakeException makes.
    LocalFrame frame(env, static_cast<jint>(args.size()) + 4);
    if (!frame.Pushed()) return Failed(result, "Java exception in " + where + ": " + TakeException(env));
    auto jcls = static_cast<jclass>(const_cast<void*>(cls.handle));
    jmethodID id = Method(env, jcls, where + signature, method, signature);
    if (!id) return Failed(result, "Java exception in " + where + ": " + TakeException(env));
    std::vector<jvalue> jargs;
    for (const auto& a : args) jargs.push_back(ToJava(env, a));
    // Creating a string argument can fail with an exception, and the Java method must not be
    // called while it is pending.
    if (env->ExceptionCheck())
        return Failed(result, "Java exception in " + where + ": " + TakeException(env));
    JavaValue value = ReadResult(env, result, jcls, id, jargs.data());
    // Checked before the null test below, because a thrown exception also leaves an object result
    // without a value; the exception must be cleared and reported as the cause.
    if (env->ExceptionCheck())
        return Failed(result, "Java exception in " + where + ": " + TakeException(env));
    // Index 0 here means that Java returned null for a string or an array; primitive results have
    // a value.
    if (result != JavaType::Void && value.index() == 0)
        return Failed(result, "Java call " + where + " returned null");
    return value;
}

void JniJavaBridge::RegisterNative(const JavaClass& cls, const std::string& method,
                                   const std::string& signature, void* function) {
    JNIEnv* env = Env();
    // The const is cast away because desktop JNI headers declare these fields as plain char*.
    const JNINativeMethod native{const_cast<char*>(method.c_str()), const_cast<char*>(signature.c_str()),
                                 function};
    auto jcls = static_cast<jclass>(const_cast<void*>(cls.handle));
    // RegisterNatives returns 0 on success. Unlike a failed void call, a failed binding throws
    // after it is logged.
    if (!jcls || env->RegisterNatives(jcls, &native, 1) != 0) {
        const std::string why =
            env->ExceptionCheck() ? TakeException(env) : "the class was not found through JNI";
        LogAndThrow("Java native " + cls.name + "." + method + " cannot be bound: " + why);
    }
}

}  // namespace Engine
