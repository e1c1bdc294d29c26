#pragma once

#include <string>

/// The game's start, and each start of the hub or of a level, must bring it up. A boot scene without its bootstrapper
/// or its game manager, or a game manager that names no hub, would otherwise leave the player before a loading screen
/// or a black window for ever, with no word. So once the game's first scene has loaded, and each time the game
/// manager starts something, the loader has `StartSeconds` of game time to bring up the content that a sequence asks
/// for; if it has not, the game fails with a line that names the file to look at, and what did not come.
///
/// Game time stands still in a frame that loads, so a slow machine gets the time that it needs. Nothing is watched
/// once the content has come: not a level in play, nor a scene started by itself, such as a demo.
namespace StartWatch {

/// A normal start takes under a second; a splash screen of a few seconds may come first.
inline constexpr float StartSeconds = 5;

/// The game manager starts something, such as "the hub", in place of what it started before.
void Expect(std::string what);
/// The loader has brought up the content of a scene that a sequence asked for.
void Arrive();

} // namespace StartWatch
