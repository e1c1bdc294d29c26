#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

/// With its namespaces: "PlinkardTools::Menus::Menu".
std::string FullTypeName(const std::type_info& type);

/// Without them: "Menu".
std::string ShortTypeName(const std::type_info& type);

/// What follows the last "::" that is outside any brackets.
std::string_view Unqualified(std::string_view name);
