#pragma once
// Readable, namespace-qualified type names for log lines and generated object names ("A.B.C").
#include <string>
#include <typeinfo>

namespace Norvane::Framework::Utils {

/// Demangles a type id and writes its namespaces with dots, as the framework's log texts show them.
std::string DottedTypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return DottedTypeName(typeid(T));
}

}  // namespace Norvane::Framework::Utils
