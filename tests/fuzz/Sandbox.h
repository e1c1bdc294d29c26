#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/TemporaryFolder.h"
#include "Engine/Scene/Content/ContentFolders.h"
#include "Engine/Scene/Content/Resources.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/Scenes.h"

#include <fstream>

/// A silent engine with the game's content, and one folder for both its saves and the content that a fuzzer makes up.
class Sandbox {
public:
    Sandbox()
    {
        Log::SetPrinting(false);
        Application::SetPersistentDataPath(Folder());
        AddGameContentFolders();
        Resources::AddFolder(Folder());
        // Made now, so that they outlive a static sandbox and are still there when it shuts the engine down.
        Scenes::Persistent();
        Scenes::Templates();
    }

    ~Sandbox() { FrameLoop::Shutdown(); }

    const std::filesystem::path& Folder() const { return _folder.Path(); }

    /// Unlike `Files::Write`, it does not wait for the disk.
    void Write(const std::filesystem::path& path, std::string_view bytes) const
    {
        std::ofstream(Folder() / path, std::ios::binary) << bytes;
    }

private:
    TemporaryFolder _folder;
};

/// Ends the run, so that libFuzzer keeps the input.
inline void Demand(bool condition, std::string_view promise)
{
    if (!condition) {
        fmt::print(stderr, "Broken: {}\n", promise);
        std::abort();
    }
}
