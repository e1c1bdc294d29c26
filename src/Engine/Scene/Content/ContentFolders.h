#pragma once

/// Adds the game's own content folders to `Resources`: the hand-written files, and what the build baked from them.
/// An installed program has them in `../share/games/hollowmere`; any other reads them where they were built.
void AddGameContentFolders();
