/*
 * Checks that one process at a time holds a data folder, that file writes are whole, and where the
 * saves go. Locks and permissions mean little within one process, so the helpers fork children,
 * some of which give up root's rights, and hear from them through pipes. A child tells its parent
 * that it is ready, or what happened, before the parent goes on, and leaves through _Exit or a
 * kill so that it never runs on into the tests. Folder listings taken before and after show
 * whether a refusal left anything behind.
 */
#include "support/Test.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Core/System/FolderLock.h"

#include <csignal>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Lists files and folders directly inside, not those deeper down. A set makes the comparison
// independent of the order in which the system lists them.
std::set<std::string> NamesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::path& file : fs::directory_iterator(folder))
        names.insert(file.filename());
    return names;
}

/// Makes this process, where it is root's, one of a user who is not, so that the permissions of files bind it.
void BecomeAStranger()
{
    constexpr uid_t Nobody = 65534;
    if (getuid() != 0)
        return;
    // The user must change last: once setuid has given up root, the process may no longer change
    // its groups. Going on as root would make the permission tests meaningless, so a failure ends
    // the process.
    if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)
        std::_Exit(EXIT_FAILURE);
}

/// A folder in which a stranger may make files.
fs::path FolderForAStranger(const std::string& name)
{
    const fs::path folder = ScratchFolder() / name;
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::all);
    // Opening a path needs the execute permission on every folder along it, so the scratch folder
    // and its parent let others pass through without letting them list the names.
    for (const fs::path& above : {ScratchFolder(), ScratchFolder().parent_path()})
        fs::permissions(above, fs::perms::others_exec, fs::perm_options::add);
    return folder;
}

/// A copy of this process that holds the folder until it is killed.
pid_t HoldInAnotherProcess(const fs::path& folder, bool asAStranger = false)
{
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        if (asAStranger)
            BecomeAStranger();
        try {
            const FolderLock lock(folder);
            std::ignore = write(ready[1], "!", 1);
            // Never leaves the scope of the lock, so only the death of the process releases it.
            // The caller has to kill the holder and wait for it.
            for (;;)
                pause();
        } catch (...) {
            std::_Exit(EXIT_FAILURE);
        }
    }
    // The parent must drop its own writing end. If the child then dies without the lock, the read
    // below returns 0 instead of waiting for ever.
    close(ready[1]);
    char signal = 0;
    EXPECT_EQ(read(ready[0], &signal, 1), 1) << "The other process could not hold the folder";
    close(ready[0]);
    return holder;
}

TEST(FolderLock, AFolderIsHeldByOneProcessUntilItEndsHoweverItEnds)
{
    const fs::path folder = ScratchFolder() / "saves";
    const pid_t holder = HoldInAnotherProcess(folder);
    // Taken once the holder has its lock, so the lock's own file is already counted.
    const auto before = NamesIn(folder);

    try {
        const FolderLock lock(folder);
        ADD_FAILURE() << "Two processes held one folder";
    } catch (const FolderLock::Held& held) {
        EXPECT_THAT(held.what(), testing::HasSubstr(folder.string()));
        EXPECT_THAT(held.what(), testing::HasSubstr(std::to_string(holder)));
    }
    EXPECT_EQ(NamesIn(folder), before);

    // SIGKILL cannot be caught, so no destructor runs in the holder. Waiting for its end makes
    // sure that the system has released what it held before the folder is tried again.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_NO_THROW(const FolderLock lock(folder));
}

/// What a stranger's process makes of the folder: "held", "unheld", the message of its refusal, or "no answer" when it
/// has not answered within seconds.
std::string OutcomeForAStranger(const fs::path& folder)
{
    int answer[2];
    EXPECT_EQ(pipe(answer), 0);
    const pid_t stranger = fork();
    if (stranger == 0) {
        BecomeAStranger();
        std::string outcome;
        try {
            outcome = FolderLock(folder).IsHeld() ? "held" : "unheld";
        } catch (const std::exception& refusal) {
            outcome = refusal.what();
        }
        std::ignore = write(answer[1], outcome.data(), outcome.size());
        std::_Exit(EXIT_SUCCESS);
    }
    // Without this the pipe would keep a writer, and the end of the answer would never be seen.
    close(answer[1]);
    constexpr int PatienceMs = 10'000;
    std::string outcome;
    pollfd reading{answer[0], POLLIN, 0};
    char bytes[4096];
    bool answered = false;
    // An answer may come in several pieces, and it is complete only when read returns 0, after the
    // child has exited. The patience is for each wait, not for the whole answer.
    while (!answered && poll(&reading, 1, PatienceMs) == 1) {
        const ssize_t count = read(answer[0], bytes, sizeof bytes);
        if (count < 0)
            break;
        answered = count == 0;
        outcome.append(bytes, count);
    }
    if (!answered) {
        // The child may be stuck, for example in opening a FIFO that has no other end. Without the
        // kill, waitpid below would be stuck too.
        kill(stranger, SIGKILL);
        outcome = "no answer";
    }
    close(answer[0]);
    waitpid(stranger, nullptr, 0);
    return outcome;
}

/// Which no one can open, as another program's that listens there.
void MakeSocket(const fs::path& file)
{
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // Strictly less, so that at least one zero of the cleared array remains to end the path.
    ASSERT_LT(file.native().size(), sizeof(address.sun_path));
    std::ranges::copy(file.native(), address.sun_path);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // Closing the socket does not remove the file that bind made, so the name stays in the folder.
    close(listener);
}

TEST(FolderLock, ALockFileThatCannotCarryTheLockRefusesTheFolderAtOnceNamingItAndChangesNothing)
{
    // The stranger may write over this file, as a lock that took it for its own would.
    const fs::path notes = ScratchFolder() / "notes.txt";
    const auto withMode = [](fs::perms mode) {
        return [mode](const fs::path& file) {
            Files::Write(file, "4242\n");
            fs::permissions(file, mode);
        };
    };
    struct Case {
        const char* lockFile;
        std::function<void(const fs::path&)> make;
        // Run by an ordinary user, the child stays that same user and could read a file meant for
        // its owner alone. The row with no permissions at all needs no root, since they bind the
        // owner too.
        bool onlyRootsCanBeKeptFromTheStranger = false;
    };
    const Case cases[] = {
        {"a FIFO that the stranger may only read", [](const fs::path& file) { mkfifo(file.c_str(), 0444); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a socket", [](const fs::path& file) { MakeSocket(file); }},
        {"a symbolic link", [&](const fs::path& file) { fs::create_symlink(notes, file); }},
        {"a second name of another file", [&](const fs::path& file) { fs::create_hard_link(notes, file); }},
        {"a file that no one may read or write", withMode(fs::perms::none)},
        {"root's file for root alone", withMode(fs::perms::owner_read | fs::perms::owner_write), true},
    };
    for (int row = 0; const auto& [lockFile, make, onlyRootsCanBeKeptFromTheStranger] : cases) {
        if (onlyRootsCanBeKeptFromTheStranger && getuid() != 0) {
            std::cout << "Skipped, since only root can make a file that this user cannot read: " << lockFile << "\n";
            continue;
        }
        // Written anew for each row, because two rows link to it and a faulty lock could have
        // changed it through them.
        Files::Write(notes, "the user's own notes\n");
        // Leaves reading and writing for everyone, mode 0666, so that only the lock's own care
        // keeps the stranger from changing the notes.
        fs::permissions(notes,
                        fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
        const fs::path folder = FolderForAStranger(fmt::format("case{}", ++row));
        make(folder / FolderLock::FileName);
        const auto before = NamesIn(folder);

        // A lock that waits instead of refusing gives "no answer", which fails both checks of the
        // text.
        const std::string outcome = OutcomeForAStranger(folder);
        EXPECT_THAT(outcome, testing::HasSubstr((folder / FolderLock::FileName).string())) << lockFile;
        EXPECT_THAT(outcome, testing::HasSubstr("Remove it")) << lockFile;
        EXPECT_EQ(NamesIn(folder), before) << lockFile;
        EXPECT_EQ(Files::Read(notes), "the user's own notes\n") << lockFile;
    }
}

TEST(FolderLock, AHeldFolderNamesTheProcessThatHoldsItNeverANumberLeftInTheFile)
{
    // Read-only for the stranger, so that its holder can lock the file but not write its own number over the old one.
    const fs::path folder = FolderForAStranger("saves");
    const fs::path file = folder / FolderLock::FileName;
    // The number of a process that does not hold the folder, standing for one left by an earlier
    // holder. The message below must give the real holder's number all the same.
    Files::Write(file, "1\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const pid_t holder = HoldInAnotherProcess(folder, true);

    EXPECT_EQ(OutcomeForAStranger(folder),
              fmt::format("Another game (process {}) is using {}", holder, folder.string()));
    // Proves that the holder could not write its number, so the name in the message did not come
    // from the file.
    EXPECT_EQ(Files::Read(file), "1\n");
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
}

TEST(FolderLock, AFolderWhereNothingCanBeWrittenIsHeldByNobody)
{
    const fs::path held = ScratchFolder() / "held";
    const fs::path empty = ScratchFolder() / "empty";
    const FolderLock first(held);
    fs::create_directory(empty);
    constexpr auto ReadOnly = fs::perms::owner_read | fs::perms::owner_exec;
    for (const fs::path& path : {held / FolderLock::FileName, held, empty})
        fs::permissions(path, ReadOnly);
    // Permissions do not bind root, so without this the folders would still be writable in a run
    // as root.
    GiveUpRootsPowers();

    // A file of the lock that is there still carries it.
    EXPECT_THROW(const FolderLock second(held), FolderLock::Held);
    // A folder that cannot take a lock file, or cannot even be made, raises no error: the lock
    // exists but reports that it is not held.
    EXPECT_FALSE(FolderLock(empty).IsHeld());
    EXPECT_FALSE(FolderLock(empty / "saves").IsHeld());
    // Names can be removed from a folder only while it is writable.
    for (const fs::path& path : {held, empty})
        fs::permissions(path, fs::perms::owner_all);
}

TEST(Files, TwoWritersOfOneFileLeaveItWholeAndNoDraftBehind)
{
    constexpr int Writes = 200;
    const fs::path path = ScratchFolder() / "hero.save";
    const std::string mine(4096, 'm');
    const std::string theirs(4096, 't');
    const auto writeOften = [&](const std::string& bytes) {
        // Failures are counted and not expected on the spot, because the parent would not see an
        // expectation that failed in the child. The child's count comes back as its exit status.
        int failures = 0;
        for (int write = 0; write < Writes; ++write) {
            try {
                Files::Write(path, bytes);
                const std::string now = Files::Read(path);
                // Either writer may have been last, but a mix of both letters or a short file
                // equals neither string.
                failures += now != mine && now != theirs;
            } catch (const FileError&) {
                ++failures;
            }
        }
        return failures;
    };

    const pid_t other = fork();
    if (other == 0)
        std::_Exit(writeOften(theirs) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    EXPECT_EQ(writeOften(mine), 0);
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "The other writer failed";
    EXPECT_EQ(NamesIn(path.parent_path()), std::set<std::string>{"hero.save"});
}

TEST(Application, AReaderClearsAwayOnlyTheDraftsOfItsOwnFileInAFolderThatTheGameHolds)
{
    const fs::path folder = ScratchFolder() / "data";
    const fs::path elsewhere = ScratchFolder() / "elsewhere";
    // Near misses that must stay: "a" is no number, "hero.saves" is another file, and the last two
    // have the form of drafts but belong to "video.mp4" and "report".
    const std::set<std::string> others = {
        "hero.save",         "notes.tmp",         "hero.save.tmp", "hero.save.a-7.tmp", "hero.saves.4242-7.tmp",
        "video.mp4.1-1.tmp", "report.2024-01.tmp"};
    for (const std::string& name : others)
        Files::Write(folder / name, "bytes");
    // The form of a draft: the file's full name, two numbers joined by a hyphen, then ".tmp".
    Files::Write(folder / "hero.save.4242-7.tmp", "bytes");
    Files::Write(folder / "a/hero.save.4242-8.tmp", "bytes");
    Files::Write(elsewhere / "hero.save.4242-7.tmp", "bytes");
    Application::SetPersistentDataPath(folder);

    Application::RemoveDraftsOf(folder / "hero.save");
    EXPECT_TRUE(Files::Exists(folder / "hero.save.4242-7.tmp")) << "Removed in a folder that the game does not hold";

    const FolderLock lock = Application::ClaimPersistentDataPath();
    // The second file lies outside the held folder, and "notes.tmp" has no numbers, so only the
    // first call removes something.
    for (const fs::path& file : {folder / "hero.save", elsewhere / "hero.save", folder / "notes"})
        Application::RemoveDraftsOf(file);
    std::set<std::string> kept = others;
    // The folder "a" came with the nested draft and ".lock" with the claim. That draft stays, as
    // the cleaning does not go into subfolders.
    kept.insert({"a", ".lock"});
    EXPECT_EQ(NamesIn(folder), kept);
    EXPECT_EQ(NamesIn(folder / "a"), std::set<std::string>{"hero.save.4242-8.tmp"});
    EXPECT_EQ(NamesIn(elsewhere), std::set<std::string>{"hero.save.4242-7.tmp"});
}

TEST(Application, WithNoHomeSetTheUserDatabaseNamesTheFolderForTheSaves)
{
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user);
    // Copied into a path, since a later getpwuid may overwrite the record it returned.
    const fs::path databaseHome = user->pw_dir;

    struct Case {
        const char* dataHome;
        const char* home;
        fs::path folder;
    };
    // XDG_DATA_HOME comes before HOME, and HOME before the user database. A relative path counts
    // as unset, so the last row falls through to the database like the one above it.
    for (const auto& [dataHome, home, folder] :
         {Case{"/data", "/home/someone", "/data/hollowmere"},
          Case{nullptr, "/home/someone", "/home/someone/.local/share/hollowmere"},
          Case{nullptr, nullptr, databaseHome / ".local/share/hollowmere"},
          Case{"relative", "relative", databaseHome / ".local/share/hollowmere"}}) {
        for (const auto& [variable, value] : {std::pair{"XDG_DATA_HOME", dataHome}, std::pair{"HOME", home}})
            value ? setenv(variable, value, 1) : unsetenv(variable);
        EXPECT_EQ(Application::DefaultPersistentDataPath(), folder) << dataHome << ", " << home;
    }
}

TEST(Application, WithNoHomeAnywhereNothingIsWrittenInTheWorkingFolder)
{
    const fs::path working = ScratchFolder();
    // Any file written under a relative path would now land in the scratch folder, where the check
    // for emptiness finds it.
    fs::current_path(working);
    Application::SetPersistentDataPath({});
    EXPECT_THROW(Application::ClaimPersistentDataPath(), std::runtime_error);
    EXPECT_TRUE(fs::is_empty(working));

    if (getuid() != 0)
        GTEST_SKIP() << "Only root can become a user whom the user database does not know";
    uid_t stranger = 54321;
    // Steps past numbers that belong to someone, so that the lookup of a home is sure to fail.
    while (getpwuid(stranger))
        ++stranger;
    // Runs in a child process, so the changed user and environment do not reach the other tests.
    // The brackets make an empty path visible in the output.
    EXPECT_EXIT(
        {
            unsetenv("HOME");
            unsetenv("XDG_DATA_HOME");
            if (setuid(stranger) != 0)
                std::_Exit(2);
            std::fprintf(stderr, "[%s]\n", Application::DefaultPersistentDataPath().c_str());
            std::_Exit(EXIT_SUCCESS);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "\\[\\]");
}

} // namespace
