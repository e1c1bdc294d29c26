// Plays the real game, from its real content, through touches alone. See docs/playtest.md.

#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/FolderLock.h"
#include "Engine/Core/System/QuitSignals.h"
#include "Engine/Core/System/TemporaryFolder.h"
#include "Engine/Core/Text/Utf8.h"
#include "Players.h"
#include "Session.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int MaxScreenSide = 8192;
constexpr int DefaultMonkeyFrames = 20'000;

struct Arguments {
    std::string player;
    std::string dataFolder;
    int levels = 1;
    std::optional<int> frames;
    std::pair<int, int> size{540, 1170};
    Session::Options session;
};

void Declare(CLI::App& app, Arguments& arguments)
{
    app.add_option("--player", arguments.player, "Who plays")
        ->required()
        ->check(CLI::IsMember({"skilled", "careless", "idle", "monkey"}));
    app.add_option("--seed", arguments.session.seed, "The same seed gives the same run")->required();
    app.add_option("--data-dir", arguments.dataFolder,
                   "Where the saves are; by default it starts afresh and keeps none")
        ->check(&Application::CheckDataFolderName);
    app.add_option("--content", arguments.session.contentFolders,
                   "More content, laid over the game's own, as the game takes it; may be repeated")
        ->check(CLI::ExistingDirectory)
        ->option_text("FOLDER");
    app.add_option("--levels", arguments.levels, "How many to win")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--frames", arguments.frames, "When the run ends, or when the monkey hands over")
        ->check(CLI::PositiveNumber);
    app.add_option("--fps", arguments.session.framesPerSecond, "Frames in a second of game time")
        ->check(CLI::IsMember({30, 60, 120}))
        ->capture_default_str();
    app.add_option("--size", arguments.size, "The screen's size")
        ->delimiter('x')
        ->check(CLI::Range(1, MaxScreenSide))
        ->option_text("WIDTHxHEIGHT");
    CLI::Option* shots = app.add_option("--shots", arguments.session.shotsFolder, "Where to save pictures of the run");
    app.add_flag("--rehearse-quitting", arguments.session.rehearsesQuitting,
                 "Has a copy of the game quit from each screen and in mid-load")
        ->excludes(shots);
}

Outcome Play(Session& session, const Arguments& arguments)
try {
    if (arguments.player == "monkey")
        Players::Monkey(session, arguments.frames.value_or(DefaultMonkeyFrames));
    else
        session.SetLastFrame(arguments.frames);

    session.SetGoal(arguments.levels);
    if (arguments.player == "careless")
        Players::Careless(session);
    if (arguments.player == "idle")
        Players::Idle(session);
    Players::Skilled(session);
} catch (Outcome outcome) {
    return outcome;
}

/// How a run ended, as its report tells it.
struct Ending {
    Outcome outcome = Outcome::Failed;
    int frames = 0;
    Observer::Score score;
    /// Why it failed, as its last line says it; empty for any other end.
    std::string reason;
};

/// The text as a JSON string, quotes and all. A byte that is not UTF-8, as in a file's name from an older system, is
/// taken for the Latin-1 letter that it most likely was, so that the report stays valid and the name readable.
std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    for (std::size_t offset = 0; offset < text.size();) {
        const Utf8::Character character = Utf8::First(text.substr(offset));
        const auto byte = static_cast<unsigned char>(text[offset]);
        const bool isInvalid = character.code == Utf8::Replacement && character.length == 1;
        if (byte == '"' || byte == '\\')
            json += fmt::format("\\{}", text[offset]);
        else if (byte < ' ' || isInvalid)
            json += fmt::format("\\u{:04x}", byte);
        else
            json += text.substr(offset, character.length);
        offset += character.length;
    }
    return json + '"';
}

/// The one object on standard output, whatever the end, and then, for a failure, its reason as the last line of all.
void Report(const Ending& ending)
{
    constexpr const char* OutcomeNames[] = {"won", "frames-done", "stuck", "stopped", "failed"};
    const Observer::Score& score = ending.score;
    const std::string reason =
        ending.outcome == Outcome::Failed ? fmt::format(R"("reason": {}, )", JsonString(ending.reason)) : "";
    fmt::print(R"({{"outcome": "{}", {}"frames": {}, "levels_won": {}, "defeats": {}, "kills": {}, "upgrades": {}, )"
               R"("errors": {}, "state_hash": "{:016x}"}})"
               "\n",
               OutcomeNames[static_cast<int>(ending.outcome)], reason, ending.frames, score.levelsWon, score.defeats,
               score.kills, score.upgrades, score.errors, score.stateHash);
    std::fflush(stdout);
    if (ending.outcome == Outcome::Failed)
        fmt::print(stderr, "playtest: {}\n", ending.reason);
}

Ending PlayToTheEnd(const Arguments& arguments)
{
    std::optional<Session> session;
    try {
        session.emplace(arguments.session);
        const Outcome outcome = Play(*session, arguments);
        if (outcome == Outcome::Stuck)
            fmt::print(stderr, "stuck on the screen \"{}\"\n", session->ScreenName());
        session->Quit();
        return {outcome, session->Frame(), session->GetScore()};
    } catch (const std::exception& error) {
        if (!session)
            return {.reason = error.what()};
        session->Quit();
        return {Outcome::Failed, session->Frame(), session->GetScore(), error.what()};
    }
}

Ending Run(Arguments arguments)
{
    std::optional<TemporaryFolder> temporary;
    if (arguments.dataFolder.empty())
        arguments.dataFolder = temporary.emplace().Path().string();
    Application::SetPersistentDataPath(std::filesystem::absolute(arguments.dataFolder));
    FolderLock saves = Application::ClaimPersistentDataPath();
    arguments.session.size = {arguments.size.first, arguments.size.second};

    const Ending ending = PlayToTheEnd(arguments);
    // A game that did not get through its start has written nothing, and leaves no folder or lock where it found none.
    if (!Application::HasStarted())
        saves.Withdraw();
    return ending;
}

/// Reports the run, and whether it went well.
bool RunAndReport(const Arguments& arguments)
{
    Ending ending;
    try {
        ending = Run(arguments);
    } catch (const FolderLock::Held& held) {
        ending.reason =
            fmt::format("{}. Let it end first, or give this one another folder with --data-dir.", held.what());
    } catch (const std::exception& error) {
        ending.reason = error.what();
    }
    Report(ending);
    const bool wentWell = ending.outcome == Outcome::Won || ending.outcome == Outcome::FramesDone;
    return wentWell && ending.score.errors == 0;
}

/// Once the saves are written and the temporary folder is gone, the program dies of the signal after all, so that
/// the shell or the script that sent it stops too, rather than taking the run for one that ended by itself.
[[noreturn]] void EndBy(int signal)
{
    std::fflush(stdout);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char** argv)
{
    // Before there is a folder or a draft that dying of one would leave behind.
    QuitSignals::Catch();
    CLI::App app("Plays Hollowmere with a scripted thumb, and reports how it went.", "playtest");
    Arguments arguments;
    Declare(app, arguments);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& refused) {
        // Help and the version are no refusal; anything else is a run that could not begin, and reports as one.
        if (refused.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return app.exit(refused);
        Report({.reason = fmt::format("{} (--help lists the options)", refused.what())});
        return EXIT_FAILURE;
    }

    const int status = RunAndReport(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (const int signal = QuitSignals::Received())
        EndBy(signal);
    return status;
}
