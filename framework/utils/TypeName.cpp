/*
 * Demangles a type id, then rewrites the name in a single pass.
 */
#include "framework/utils/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Norvane::Framework::Utils {

std::string DottedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // When demangling fails, the raw type name is used instead.
    const std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Namespaces are written with dots; the anonymous namespace of a source file is left out.
    static const std::string anonymous = "(anonymous namespace)::";
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size();) {
        // The marker's own trailing :: is skipped with it, so A::(anonymous namespace)::B gives
        // A.B with a single dot.
        if (name.compare(i, anonymous.size(), anonymous) == 0) {
            i += anonymous.size();
        } else if (name.compare(i, 2, "::") == 0) {
            dotted.push_back('.');
            i += 2;
        } else {
            dotted.push_back(name[i++]);
        }
    }
    return dotted;
}

}  // namespace Norvane::Framework::Utils
