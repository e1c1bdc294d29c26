#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class FolderLock;
class UnreadableFile;

enum class Platform { Linux, Android, iOS };

/// What is known of the machine.
struct DeviceInfo {
    std::string name;
    std::string model;
    std::string operatingSystem;
    std::string processor;
    int processorCount = 0;
    int memoryMegabytes = 0;
    /// Filled in by the back end, when there is one.
    std::string graphicsDevice;
};

/// Facts about the running program, and its wishes to the platform.
class Application {
public:
    static std::string ProductName() { return "Hollowmere"; }
    static std::string CompanyName() { return "Plinkard"; }
    static std::string Identifier() { return "com.plinkard.hollowmere"; }
    static std::string Version();
    /// The engine is released with the game, and differs only by what compiled it.
    static std::string EngineVersion();
    static Platform GetPlatform();
    static DeviceInfo& GetDeviceInfo();

    /// Empty when it is not set.
    static std::string EnvironmentVariable(const char* name);

    /// Where saves and preferences live: `$XDG_DATA_HOME/hollowmere`, or `.local/share/hollowmere` in the home that
    /// HOME or else the user database names, unless another folder has been set. Throws a `std::runtime_error` when
    /// none has been set and no home is known, rather than write into whatever folder the program started in.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    /// The folder that is used when none has been set; empty when no home is known.
    static std::filesystem::path DefaultPersistentDataPath();
    /// What is wrong with a folder named for that on a command line, for a check of the option; empty when nothing
    /// is. An empty name, as from a script whose variable is unset, would otherwise mean the player's own saves.
    static std::string CheckDataFolderName(const std::string& name);
    /// Holds that folder for this process alone while the lock lives. A program that keeps saves takes it before
    /// anything is written. Throws as `PersistentDataPath` does, `FolderLock::Held` when another process holds the
    /// folder, or `FileError`.
    static FolderLock ClaimPersistentDataPath();
    /// Clears away the drafts of a file in the data folder that writers killed in mid-write left beside it, as its
    /// reader comes to it. Only while this process holds the folder: otherwise a draft may be another game's write
    /// in progress.
    static void RemoveDraftsOf(const std::filesystem::path& file);

    /// Where a file of the data folder whose bytes make no save, or not all of one, is kept as it was: FILE.damaged,
    /// or else the first free of FILE.2.damaged, FILE.3.damaged and on, where no later write reaches it.
    static std::filesystem::path FreeDamagedPath(const std::filesystem::path& file);
    /// Keeps the bytes read from a file of the data folder, some of which could not be used, at its free damaged path,
    /// and leaves the file where it is: copied, never moved, before anything is written over it. Does nothing where
    /// nothing may be written, or where a copy of the same bytes is kept already, as for a file that the program reads
    /// on every start and never writes. Logs a failed write. The copy, or none when there is none.
    static std::optional<std::filesystem::path> KeepDamagedCopy(const std::filesystem::path& file,
                                                                std::string_view bytes);

    /// Ends the program as failed, as `Fail` does, because a file of the data folder is there but cannot be read.
    /// What this run knows of the player is then not all there is, and a save written now could part one file from
    /// another or from what the player had: from here on nothing is written in the folder.
    static void FailToRead(const UnreadableFile& error);
    /// False once a file of the data folder could not be read, or the program has failed in its start. Whatever
    /// writes there asks first.
    static bool MayWritePersistentData() { return _mayWritePersistentData; }
    /// True once the program's start is over, and did not fail. What it writes in the data folder before then waits
    /// for that end, and is forgotten if the start fails: a program that has not started has written nothing there.
    static bool HasStarted() { return _hasStarted; }

    /// Frames a second; 0 or less follows the display.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

    /// True between the frame loop's start and its shutdown.
    static bool IsPlaying() { return _isPlaying; }
    /// True while the frame loop shuts down, when the last hooks run.
    static bool IsShuttingDown() { return _isShuttingDown; }
    static bool IsFocused() { return _isFocused; }
    static bool IsPaused() { return _isPaused; }

    /// Ends the program after this frame.
    static void Quit() { _isQuitRequested = true; }
    static bool IsQuitRequested() { return _isQuitRequested; }
    /// Ends the program after this frame as one that cannot go on, such as a game whose next scene cannot be loaded.
    /// The reason is one line for the player, which the program prints last; the first one given stands. It goes
    /// into the log as an error, but is not printed there as well, so whoever fails need not log it.
    /// A program that fails in its start, before its first scene has started, writes nothing more in the data folder:
    /// what it has read of the player may not be all there is. An exception that escapes game code fails the program
    /// through `Log::Fault`.
    static void Fail(std::string reason);
    /// Empty unless the program has failed.
    static const std::string& Failure() { return _failure; }

private:
    friend class FrameLoop;
    friend class Log;

    /// Fails with a reason that has been logged already.
    static void Record(std::string reason);

    static inline int _targetFrameRate = 0;
    static inline bool _isPlaying = false;
    static inline bool _isShuttingDown = false;
    static inline bool _isFocused = true;
    static inline bool _isPaused = false;
    static inline bool _isQuitRequested = false;
    static inline std::string _failure;
    static inline bool _mayWritePersistentData = true;
    /// From the frame loop's start until the start hooks of its first frame have run, as the frame loop sets it. What
    /// is written in the data folder meanwhile waits for its end.
    class StartFlag {
    public:
        StartFlag() noexcept : _isStarting(false) {}
        StartFlag& operator=(bool isStarting);
        operator bool() const { return _isStarting; }

    private:
        bool _isStarting;
    };

    static inline StartFlag _isStarting;
    static inline bool _hasStarted = false;
    static inline std::filesystem::path _heldDataPath;
};
