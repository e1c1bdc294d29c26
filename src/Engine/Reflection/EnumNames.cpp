#include "Engine/Reflection/EnumNames.h"

#include "Engine/Core/Text/TypeName.h"

#include <algorithm>
#include <cctype>

namespace {

/// The items of the bracketed list after the "=", which is how both g++ and clang spell a parameter pack.
std::vector<std::string_view> SplitPack(std::string_view spelling)
{
    std::vector<std::string_view> items;
    std::size_t start = spelling.find("= ") + 3;
    int depth = 0;
    for (std::size_t i = start; i < spelling.size() && depth >= 0; ++i) {
        const char letter = spelling[i];
        if (letter == '<' || letter == '(' || letter == '{')
            ++depth;
        else if (letter == '>' || letter == ')' || letter == '}')
            --depth;
        if (depth < 0 || (depth == 0 && letter == ',')) {
            items.push_back(spelling.substr(start, i - start));
            start = i + 2;
        }
    }
    return items;
}

} // namespace

void EnumNames::Read(Type& type, std::string_view spelling)
{
    const std::vector<std::string_view> items = SplitPack(spelling);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A value with no enumerator is spelled as a cast or a number.
        const std::string_view name = Unqualified(items[i]);
        const bool isNamed = !name.empty() && std::isalpha(static_cast<unsigned char>(name.front()));
        const std::int64_t value = Candidate(i);
        if (isNamed && value >= type.integer.min && value <= type.integer.max)
            type.enumerators.push_back({std::string(name), value});
    }
}

std::string EnumName(const Type& type, std::int64_t value)
{
    const auto found = std::ranges::find(type.enumerators, value, &Type::Enumerator::value);
    return found != type.enumerators.end() ? found->name : std::to_string(value);
}
