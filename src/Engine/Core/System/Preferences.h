#pragma once

#include <string>
#include <string_view>

/// Texts by key that outlast the run, in one file of the data folder. A value that is no text is left out, and a file
/// that is no JSON object counts as empty; either way the file as it was is copied beside it as ".damaged" before a
/// change writes over it. One that is there but cannot be read fails the program (`Application::FailToRead`), and is
/// never written over.
namespace Preferences {

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});

/// Written at once. If that fails, it is logged and the value holds for this run only.
void SetString(std::string_view key, std::string_view value);

} // namespace Preferences
