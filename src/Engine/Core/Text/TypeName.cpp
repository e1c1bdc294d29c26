/*
 * Demangles type names through the C++ ABI and shortens them.
 */
#include "Engine/Core/Text/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string FullTypeName(const std::type_info& type)
{
    // The demangled text is allocated with malloc, hence `free`; a null result falls back to the
    // raw name.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      &std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type)
{
    // Copied because the view points into a temporary string.
    return std::string(Unqualified(FullTypeName(type)));
}

std::string_view Unqualified(std::string_view name)
{
    // Read backwards, closing brackets raise the depth, so "A::B<C::D>" gives "B<C::D>".
    int depth = 0;
    for (std::size_t i = name.size(); i-- > 0;) {
        if (name[i] == '>' || name[i] == ')')
            ++depth;
        else if (name[i] == '<' || name[i] == '(')
            --depth;
        else if (name[i] == ':' && depth == 0)
            return name.substr(i + 1);
    }
    return name;
}
