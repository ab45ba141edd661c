#pragma once

#include <string>
#include <typeinfo>

// The readable class name of the dynamic type of `object`.
std::string typeNameOf(const std::type_info& type);

template <typename T>
std::string typeNameOf(const T& object) {
    return typeNameOf(typeid(object));
}
