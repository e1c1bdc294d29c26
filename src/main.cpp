/*
 * Turns the command line into one run of the game and an exit status. Options are declared and
 * parsed first; then Play lays out the content, checks the scene, claims the data folder and hands
 * over to the main loop. The scene is checked before the claim, so a refused one leaves the saves
 * alone. Refusals travel as exceptions to main, which prints a line to stderr and returns failure.
 */
#include "Engine/Backend/MainLoop.h"
#include "Engine/Core/Math/Random.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/FolderLock.h"
#include "Engine/Scene/Content/ContentFolders.h"
#include "Engine/Scene/Content/Resources.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <random>

namespace {

constexpr int MaxWindowSide = 8192;

struct Arguments {
    std::string dataFolder;
    std::vector<std::string> contentFolders;
    std::string scene;
    // Stays 0 by 0 when not given; otherwise the check on --size keeps both sides at 1 or more.
    std::pair<int, int> size;
};

void Declare(CLI::App& app, Arguments& arguments)
{
    app.set_version_flag("--version", Application::Version());
    // The x splits a value such as 1280x720 in two, and the range holds for each side, so 0x720 is
    // refused.
    app.add_option("--size", arguments.size, "The window's size; by default it fits the display")
        ->delimiter('x')
        ->check(CLI::Range(1, MaxWindowSide))
        ->option_text("WIDTHxHEIGHT");
    app.add_option("--data-dir", arguments.dataFolder, "Where saves and preferences are kept")
        ->check(&Application::CheckDataFolderName)
        ->option_text("FOLDER");
    app.add_option("--content", arguments.contentFolders, "More content, laid over the game's own; may be repeated")
        ->check(CLI::ExistingDirectory)
        ->option_text("FOLDER");
    app.add_option("--scene", arguments.scene,
                   "A scene that stands alone, such as a demo, to start with in place of the game")
        ->option_text("PATH");
}

/// The game's own scenes, but for the first, rely on what its start sets up, and show nothing without it.
void CheckStandsAlone(const std::string& scene)
{
    // An empty optional compares less than any number, so a scene without an index passes, as does
    // index 0, the first scene.
    if (const std::optional<int> index = Scenes::BuildIndex(scene); index > 0) {
        throw std::runtime_error(fmt::format(
            "{} is reached from the game's start and cannot be started by itself: leave out --scene to play it",
            scene));
    }
}

bool Play(const Arguments& arguments)
{
    AddGameContentFolders();
    for (const std::string& folder : arguments.contentFolders)
        AddContentOverlay(folder);
    if (!arguments.scene.empty())
        CheckStandsAlone(arguments.scene);

    // Has to precede the claim, which is made on this path. Made absolute, it no longer depends on
    // the working directory.
    if (!arguments.dataFolder.empty())
        Application::SetPersistentDataPath(std::filesystem::absolute(arguments.dataFolder));
    FolderLock saves = Application::ClaimPersistentDataPath();
    // A game that did not get through its start has written nothing, and leaves no folder or lock where it found none.
    const auto leaveAsFound = [&saves] {
        if (!Application::HasStarted())
            saves.Withdraw();
    };
    Random::Seed(std::random_device()());

    const SceneKey firstScene = arguments.scene.empty() ? SceneKey(0) : SceneKey(arguments.scene);
    bool played = false;
    // Caught only to tidy up: the same exception goes on to main.
    try {
        played = MainLoop::Run({.size = {arguments.size.first, arguments.size.second}}, firstScene);
    } catch (...) {
        leaveAsFound();
        throw;
    }
    leaveAsFound();
    // Printed whatever the loop returned; the exit status still follows played alone.
    if (!Application::Failure().empty())
        fmt::print(stderr, "hollowmere: {}\n", Application::Failure());
    return played;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("A one-thumb action game in a haunted village.", "hollowmere");
    Arguments arguments;
    Declare(app, arguments);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& refused) {
        // Help and the version are no refusal; anything else ends as refused content does, with one line that says why.
        if (refused.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return app.exit(refused);
        fmt::print(stderr, "hollowmere: {} (--help lists the options)\n", refused.what());
        return EXIT_FAILURE;
    }

    // Handlers are tried in order, so the one for a held folder has to stand before the general
    // one to give its own advice.
    try {
        return Play(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const FolderLock::Held& held) {
        fmt::print(stderr, "hollowmere: {}. Close it first, or give this one another folder with --data-dir.\n",
                   held.what());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "hollowmere: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
