#pragma once

/// Adds the game's own content folders to `Resources`: the hand-written files, and what the build baked from them.
void AddGameContentFolders();
