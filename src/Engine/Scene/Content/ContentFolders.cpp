#include "Engine/Scene/Content/ContentFolders.h"

#include "BuildInfo.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Core/Text/LetterCase.h"
#include "Engine/Scene/Content/Resources.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <optional>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path>& GameFolders()
{
    static std::vector<fs::path> folders;
    return folders;
}

/// What a walk found, as paths relative to the folder walked, with `/` between their parts.
struct Tree {
    std::vector<std::string> files;
    std::vector<std::string> folders;
    /// Whether it stopped at `MostOverlayEntriesWalked`.
    bool isCut = false;
};

void CheckSearchable(const fs::path& folder)
{
    // Asked of the system for this process's own rights, since a folder that may be listed but not searched lists
    // names that cannot be opened.
    if (faccessat(AT_FDCWD, folder.c_str(), R_OK | X_OK, AT_EACCESS) != 0)
        throw UnreadableFile(folder, errno);
}

Tree Walk(const fs::path& root)
{
    Tree tree;
    std::vector<std::string> waiting{""};
    int entries = 0;
    while (!waiting.empty() && !tree.isCut) {
        const std::string within = std::move(waiting.back());
        waiting.pop_back();
        const fs::path folder = within.empty() ? root : root / within;
        CheckSearchable(folder);
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
            if (error)
                break;
            const std::string name = entry->path().filename().string();
            if (name.starts_with('.'))
                continue;
            if (++entries > MostOverlayEntriesWalked) {
                tree.isCut = true;
                break;
            }
            std::string path = within.empty() ? name : within + '/' + name;
            std::error_code ignored;
            if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) {
                tree.folders.push_back(path);
                waiting.push_back(std::move(path));
            } else {
                tree.files.push_back(std::move(path));
            }
        }
        if (error)
            throw UnreadableFile(folder, error.value());
    }
    std::ranges::sort(tree.files);
    return tree;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LetterCase::Lower);
    return lower;
}

/// What follows the first dot of a file's name, such as `.asset.json`.
std::string Ending(std::string_view path)
{
    const std::size_t name = path.rfind('/') + 1;
    const std::size_t dot = path.find('.', name);
    return dot == std::string_view::npos ? "" : Lower(path.substr(dot));
}

/// The game's own content paths, to tell a modder's file that is out of place from one of its own.
class GameIndex {
public:
    explicit GameIndex(const std::vector<fs::path>& folders)
    {
        for (const fs::path& folder : folders) {
            if (!fs::is_directory(folder))
                continue;
            const Tree tree = Walk(folder);
            for (const std::string& file : tree.files) {
                _tops.insert(file.substr(0, file.find('/')));
                _files.insert(file);
                _filesByLower.emplace(Lower(file), file);
                _endings.insert(Ending(file));
            }
            for (const std::string& inner : tree.folders)
                _foldersByLower.emplace(Lower(inner), inner);
        }
        _endings.erase("");
    }

    /// Whether the name is one of a file or folder at the top of the game's content, such as `Mobs`.
    bool IsAtTop(const std::string& name) const { return _tops.contains(name); }

    /// What a file of an overlay seems meant for, where its place keeps it from being read there; nothing for one in
    /// its place, or one that the game would not take for one of its own. `isSunk` says that the whole overlay seems
    /// to lie one level down, in a folder of its own, so that its files are taken for the game's one level up.
    std::optional<std::string> MeantFor(const std::string& file, bool isSunk) const
    {
        if (_files.contains(file))
            return std::nullopt;
        if (const auto found = _filesByLower.find(Lower(file)); found != _filesByLower.end())
            return "the game's file is " + found->second;
        // A mod's folder given one level too high: `MOD` for `MOD/content`, or for `MOD/imps`. In an overlay that has
        // the game's folders at its top, a folder of its own such as `Imps/` holds files that its lists name.
        if (const std::size_t slash = file.find('/'); isSunk && slash != std::string::npos) {
            if (const auto found = _filesByLower.find(Lower(file.substr(slash + 1))); found != _filesByLower.end())
                return "the game's file is " + found->second;
        }
        // A file of the mod's own, in a folder of the game's spelt otherwise, as a system that ignores case allows.
        if (!_endings.contains(Ending(file)))
            return std::nullopt;
        for (std::size_t slash = file.find('/'); slash != std::string::npos; slash = file.find('/', slash + 1)) {
            const std::string folder = file.substr(0, slash);
            const auto found = _foldersByLower.find(Lower(folder));
            if (found == _foldersByLower.end())
                return std::nullopt;
            if (found->second != folder)
                return "the game's folder is " + found->second;
        }
        return std::nullopt;
    }

private:
    std::set<std::string> _files;
    std::map<std::string, std::string> _filesByLower;
    std::map<std::string, std::string> _foldersByLower;
    std::set<std::string> _tops;
    /// Of every kind of file that the game has.
    std::set<std::string> _endings;
};

const GameIndex& Game()
{
    static const GameIndex index(GameFolders());
    return index;
}

} // namespace

void AddGameContentFolders()
{
    std::error_code unknown;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", unknown).parent_path();
    const fs::path installed = programFolder.parent_path() / "share/games/hollowmere";
    const bool isInstalled = !unknown && fs::is_directory(installed, unknown);

    GameFolders() = {(isInstalled ? installed : BuildInfo::BuildFolder) / "assets",
                     (isInstalled ? installed : BuildInfo::SourceFolder) / "content"};
    for (const fs::path& folder : GameFolders())
        Resources::AddFolder(folder);
}

void AddContentOverlay(const fs::path& folder)
{
    const Tree tree = Walk(folder);
    if (tree.isCut) {
        Log::Warning("{} holds more than {} files and folders: the rest are not checked for files out of place",
                     folder.string(), MostOverlayEntriesWalked);
    }
    const auto isAtTop = [](const std::string& path) { return Game().IsAtTop(path.substr(0, path.find('/'))); };
    // By its files alone, since an editor may leave the game's folders behind empty.
    const bool isSunk = std::ranges::none_of(tree.files, isAtTop);
    int misplaced = 0;
    for (const std::string& file : tree.files) {
        const std::optional<std::string> meantFor = Game().MeantFor(file, isSunk);
        if (meantFor && ++misplaced <= MostMisplacedFilesNamed)
            Log::Warning("{} is never read: {}", (folder / file).string(), *meantFor);
    }
    if (misplaced > MostMisplacedFilesNamed) {
        Log::Warning("{} holds {} more files that are never read, out of place as those are", folder.string(),
                     misplaced - MostMisplacedFilesNamed);
    }
    Resources::AddFolder(folder);
}
