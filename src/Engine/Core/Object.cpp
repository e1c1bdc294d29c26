#include "Engine/Core/Object.h"

#include <set>

const std::string* Object::KeepFileName(std::string_view file)
{
    // Never freed: an object may name its file in a message as late as its destructor.
    static auto& names = *new std::set<std::string, std::less<>>;
    if (file.empty())
        return nullptr;
    const auto known = names.find(file);
    return known != names.end() ? &*known : &*names.emplace(file).first;
}
