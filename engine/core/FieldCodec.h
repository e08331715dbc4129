#pragma once
// How each field type reads from and writes to the JSON of scene, template and record files.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace Engine {

class SceneObject;
class SceneComponent;
class TypeInfo;
template <class T>
class TypeBuilder;

/// A field value that does not fit its field; the loader adds the file, object and field names.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A template: a JSON object tree copied into the scene by `Instantiate`.
struct TemplateRef {
    std::string path;
    std::shared_ptr<const nlohmann::json> doc;
    explicit operator bool() const { return doc != nullptr; }
};

/// What reading a field may need beyond its JSON value: references resolved once every object of the
/// file exists, records and templates loaded by resource path.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    virtual void ResolveObject(const std::string& path, std::function<void(SceneObject*)> assign) = 0;
    /// `accept` takes the component when it is of the field's type and tells whether it did.
    virtual void ResolveComponent(const std::string& path, std::type_index type,
                                  std::function<bool(SceneComponent*)> accept) = 0;
    virtual std::shared_ptr<void> LoadRecord(const std::string& path, std::type_index type) = 0;
    virtual TemplateRef LoadTemplate(const std::string& path) = 0;
};

/// What writing a field may need: the paths of referenced objects and resources.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual nlohmann::json ObjectPath(const SceneObject* object) = 0;
    virtual nlohmann::json ComponentPath(const SceneComponent* component) = 0;
    virtual nlohmann::json RecordPath(const void* record) = 0;
};

/// The default codec handles what nlohmann-json converts (bool, numbers, strings).
template <class F, class = void>
struct FieldCodec {
    static void Read(const nlohmann::json& j, F& out, ReadContext&) {
        if constexpr (std::is_same_v<F, bool>) {
            if (!j.is_boolean()) throw FieldError("expected true or false");
        } else if constexpr (std::is_integral_v<F>) {
            if (!j.is_number_integer()) throw FieldError("expected an integer");
        } else if constexpr (std::is_floating_point_v<F>) {
            if (!j.is_number()) throw FieldError("expected a number");
        } else if constexpr (std::is_same_v<F, std::string>) {
            if (!j.is_string()) throw FieldError("expected a string");
        }
        try {
            out = j.get<F>();
        } catch (const nlohmann::json::exception& e) {
            throw FieldError(e.what());
        }
    }
    static nlohmann::json Write(const F& v, WriteContext&) { return v; }
};

/// Names of an enumeration's values, declared beside it with ZELBO_ENUM_NAMES.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* e) { EngineEnumNames(e); };

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const nlohmann::json& j, E& out, ReadContext&) {
        if (j.is_number_integer()) {
            out = static_cast<E>(j.get<long long>());
            return;
        }
        if constexpr (NamedEnum<E>) {
            if (j.is_string()) {
                for (const auto& [value, name] : EngineEnumNames(static_cast<E*>(nullptr))) {
                    if (j.get<std::string>() == name) {
                        out = value;
                        return;
                    }
                }
                throw FieldError("unknown value \"" + j.get<std::string>() + "\"");
            }
        }
        throw FieldError("expected an enumeration value");
    }
    static nlohmann::json Write(const E& v, WriteContext&) {
        if constexpr (NamedEnum<E>) {
            for (const auto& [value, name] : EngineEnumNames(static_cast<E*>(nullptr)))
                if (value == v) return name;
        }
        return static_cast<long long>(v);
    }
};

namespace detail {
inline void ReadFloats(const nlohmann::json& j, float* out, size_t n, const char* what) {
    if (!j.is_array() || j.size() != n) throw FieldError(std::string("expected ") + what);
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) throw FieldError(std::string("expected ") + what);
        out[i] = j[i].get<float>();
    }
}
}  // namespace detail

template <>
struct FieldCodec<Vec2> {
    static void Read(const nlohmann::json& j, Vec2& v, ReadContext&) { detail::ReadFloats(j, &v.x, 2, "[x, y]"); }
    static nlohmann::json Write(const Vec2& v, WriteContext&) { return {v.x, v.y}; }
};
template <>
struct FieldCodec<Vec3> {
    static void Read(const nlohmann::json& j, Vec3& v, ReadContext&) {
        detail::ReadFloats(j, &v.x, 3, "[x, y, z]");
    }
    static nlohmann::json Write(const Vec3& v, WriteContext&) { return {v.x, v.y, v.z}; }
};
template <>
struct FieldCodec<Vec4> {
    static void Read(const nlohmann::json& j, Vec4& v, ReadContext&) {
        detail::ReadFloats(j, &v.x, 4, "[x, y, z, w]");
    }
    static nlohmann::json Write(const Vec4& v, WriteContext&) { return {v.x, v.y, v.z, v.w}; }
};
/// Rotations are written as Euler angles in degrees [x, y, z]; [x, y, z, w] reads as a quaternion.
template <>
struct FieldCodec<Quat> {
    static void Read(const nlohmann::json& j, Quat& q, ReadContext&) {
        if (j.is_array() && j.size() == 4) {
            float f[4];
            detail::ReadFloats(j, f, 4, "[x, y, z, w]");
            q = glm::normalize(Quat(f[3], f[0], f[1], f[2]));
            return;
        }
        Vec3 e;
        detail::ReadFloats(j, &e.x, 3, "Euler angles [x, y, z] in degrees");
        q = EulerDegrees(e);
    }
    static nlohmann::json Write(const Quat& q, WriteContext&) {
        const Vec3 e = ToEulerDegrees(q);
        return {e.x, e.y, e.z};
    }
};
/// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<ColorRGBA> {
    static void Read(const nlohmann::json& j, ColorRGBA& c, ReadContext&);
    static nlohmann::json Write(const ColorRGBA& c, WriteContext&) { return {c.r, c.g, c.b, c.a}; }
};
/// Layer masks are an integer or a list of layer names.
template <>
struct FieldCodec<LayerMask> {
    static void Read(const nlohmann::json& j, LayerMask& m, ReadContext&);
    static nlohmann::json Write(const LayerMask& m, WriteContext&) { return m.value; }
};

template <class F>
struct FieldCodec<std::vector<F>> {
    static void Read(const nlohmann::json& j, std::vector<F>& out, ReadContext& ctx) {
        if (!j.is_array()) throw FieldError("expected a list");
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<F>::Read(j[i], out[i], ctx);
            } catch (const FieldError& e) {
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
    }
    static nlohmann::json Write(const std::vector<F>& v, WriteContext& ctx) {
        nlohmann::json a = nlohmann::json::array();
        for (const F& x : v) a.push_back(FieldCodec<F>::Write(x, ctx));
        return a;
    }
};

/// References to objects ("Path/To/Object") and components ("Path/To/Object:TypeName" or just the path,
/// which takes the first component of the field's type), resolved after the whole file is built.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const nlohmann::json& j, Ref<T>& out, ReadContext& ctx) {
        out.Reset();
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
        if (!j.is_string()) throw FieldError("expected a reference path");
        Ref<T>* slot = &out;
        if constexpr (std::is_same_v<T, SceneObject>) {
            ctx.ResolveObject(j.get<std::string>(), [slot](SceneObject* o) { *slot = Ref<SceneObject>(o); });
        } else {
            ctx.ResolveComponent(j.get<std::string>(), typeid(T), [slot](SceneComponent* c) {
                T* t = dynamic_cast<T*>(c);
                if (!t) return false;
                *slot = Ref<T>(t);
                return true;
            });
        }
    }
    static nlohmann::json Write(const Ref<T>& r, WriteContext& ctx) {
        if constexpr (std::is_same_v<T, SceneObject>) return ctx.ObjectPath(r.Get());
        else return ctx.ComponentPath(r.Get());
    }
};

/// Records (configuration assets) by resource path, shared by everyone who loads the same path.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<T>& out, ReadContext& ctx) {
        out.reset();
        if (j.is_null()) return;
        if (!j.is_string()) throw FieldError("expected a resource path");
        out = std::static_pointer_cast<T>(ctx.LoadRecord(j.get<std::string>(), typeid(T)));
    }
    static nlohmann::json Write(const std::shared_ptr<T>& r, WriteContext& ctx) { return ctx.RecordPath(r.get()); }
};

template <>
struct FieldCodec<TemplateRef> {
    static void Read(const nlohmann::json& j, TemplateRef& out, ReadContext& ctx) {
        out = {};
        if (j.is_null()) return;
        if (!j.is_string()) throw FieldError("expected a template path");
        out = ctx.LoadTemplate(j.get<std::string>());
    }
    static nlohmann::json Write(const TemplateRef& t, WriteContext&) {
        return t.doc ? nlohmann::json(t.path) : nlohmann::json();
    }
};

}  // namespace Engine

/// Declares the names of an enumeration's values for scene files and reports:
/// ZELBO_ENUM_NAMES(GameState, {GameState::WaitingToStart, "WaitingToStart"}, ...)
#define ZELBO_ENUM_NAMES(E, ...)                                                              \
    inline const std::vector<std::pair<E, const char*>>& EngineEnumNames(E*) {                \
        static const std::vector<std::pair<E, const char*>> names = {__VA_ARGS__};            \
        return names;                                                                         \
    }

namespace Engine {

template <class T>
concept Described = requires(TypeBuilder<T>& b) { T::Describe(b); };

/// Reads the fields of a described object from a JSON object; an unknown key is an error.
void ReadDescribedFields(void* object, const TypeInfo& type, const nlohmann::json& j, ReadContext& ctx,
                         bool ignoreTypeKey);
nlohmann::json WriteDescribedFields(const void* object, const TypeInfo& type, WriteContext& ctx);

template <class T>
const TypeInfo& TypeOf();

/// Groups of fields (plain described structs) nest as JSON objects.
template <class F>
struct FieldCodec<F, std::enable_if_t<Described<F> && !std::is_base_of_v<SceneComponent, F>>> {
    static void Read(const nlohmann::json& j, F& out, ReadContext& ctx) {
        if (!j.is_object()) throw FieldError("expected an object of fields");
        ReadDescribedFields(&out, TypeOf<F>(), j, ctx, false);
    }
    static nlohmann::json Write(const F& v, WriteContext& ctx) { return WriteDescribedFields(&v, TypeOf<F>(), ctx); }
};

}  // namespace Engine
