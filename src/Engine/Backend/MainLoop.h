#pragma once

#include "Engine/Backend/Window.h"
#include "Engine/Scene/Scenes.h"

namespace MainLoop {

/// Runs the engine in a window, with sound, from its first scene until the game quits, the window is closed or
/// SIGINT, SIGTERM or SIGHUP arrives. While the window is minimised the game stands still.
///
/// False when the first scene cannot be loaded, which has then been logged, or when the game has failed later on
/// (`Application::Failure`). With no display, or none that can draw the game, or a shader that does not compile, it
/// throws a `std::runtime_error` whose message is one line for the player.
bool Run(const Window::Options& window, const SceneKey& firstScene);

} // namespace MainLoop
