#pragma once

#include <string>
#include <typeinfo>

// The readable class name of the dynamic type of `object`.
std::string typeNameOf(const std::type_info& type);

// A C++ symbol name in readable form; `mangled` itself when it is not a C++ name.
std::string demangledName(const char* mangled);

template <typename T>
std::string typeNameOf(const T& object) {
    return typeNameOf(typeid(object));
}
