#pragma once

#include <filesystem>

/// Adds the game's own content folders to `Resources`: the hand-written files, and what the build baked from them.
/// An installed program has them in `../share/games/hollowmere`; any other reads them where they were built.
void AddGameContentFolders();

/// Lays a modder's folder over the content added before it, as `--content` does. The folder is walked once first: a
/// folder in it that may not be listed or searched throws `UnreadableFile` naming it, since the game could not tell
/// what it holds, and a file whose place keeps it from being read where it seems meant to be, such as
/// `mobs/Walker.asset.json` or `content/Mobs/Walker.asset.json`, is named in a warning with the game's file or folder
/// that it seems meant for. Hidden files and folders, such as a version control's, are left out.
void AddContentOverlay(const std::filesystem::path& folder);

/// The files and folders of an overlay that its walk looks at, so that a huge tree cannot hold up the start; past it,
/// a warning says that the rest went unchecked, and a folder that cannot be read is still found when the game looks
/// into it.
inline constexpr int MostOverlayEntriesWalked = 20'000;

/// Warnings of files out of place for one overlay; one more says how many others there are.
inline constexpr int MostMisplacedFilesNamed = 20;
