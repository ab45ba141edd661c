/*
 * Turns compiler symbol names into readable text with the GNU demangler where available, otherwise
 * returning them unchanged.
 */
#include "logging/type_name.h"

#if defined(__GNUG__)
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#endif

std::string demangledName(const char* mangled) {
#if defined(__GNUG__)
    int status = 0;
    // The demangler's buffer comes from malloc and is freed with std::free once it has been copied
    // out.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    if (status == 0 && name) {
        return name.get();
    }
#endif
    return mangled;
}

std::string typeNameOf(const std::type_info& type) {
    return demangledName(type.name());
}
