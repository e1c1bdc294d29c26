#pragma once

#include "Engine/Reflection/Type.h"

/// The registry of the classes that content can name and that start-up scans.
namespace Types {

/// In the order of their full names.
std::span<const Type* const> All();

/// By full name, or by bare name when only one class has it. Null when there is none.
const Type* Find(std::string_view name);
const Type* Find(const std::type_info& info);

/// The registered classes below `base` that can be created.
std::vector<const Type*> DerivedFrom(const Type& base);

struct Registration {
    explicit Registration(const Type& (*describe)());
};

} // namespace Types

#define REGISTER_TYPE_JOIN(a, b) a##b
#define REGISTER_TYPE_NAME(line) REGISTER_TYPE_JOIN(typeRegistration, line)

/// Puts a class into the registry. Write it once, in the class's .cpp file.
#define REGISTER_TYPE(...) static const ::Types::Registration REGISTER_TYPE_NAME(__LINE__)(&::TypeOf<__VA_ARGS__>)
