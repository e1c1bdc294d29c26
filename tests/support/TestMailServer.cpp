#include "support/TestMailServer.h"

#include "BuildInfo.h"
#include "Engine/Core/System/Files.h"
#include "support/Test.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

/// The server and the mail's thread live in real time, which frames alone do not pass, so frames go at a game's pace.
/// There is no limit on the frames: each wait ends with an event of the mail, which has time limits of its own, and so
/// it takes as long as the machine needs.
void RunInRealTimeUntil(const std::function<bool()>& condition)
{
    while (!condition()) {
        ASSERT_TRUE(Mail::IsSending()) << "The mail was over before the condition held";
        RunFrames();
        std::this_thread::sleep_for(std::chrono::duration<float>(FrameTime));
    }
}

int ReadPort(int line)
{
    std::string text;
    for (char digit = 0; read(line, &digit, 1) == 1 && digit != '\n';)
        text += digit;
    if (text.empty())
        throw std::runtime_error("The mail server did not start; it needs python3-aiosmtpd and openssl");
    return std::stoi(text);
}

} // namespace

TestMailServer::TestMailServer(Manner manner)
    : _account{.host = "127.0.0.1",
               .user = "game@hollowmere.test",
               .password = "open sesame",
               .caFile = _folder.Path() / "certificate.pem"}
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category());
    _line = ends[0];

    std::string program = std::filesystem::path(BuildInfo::SourceFolder) / "tests/support/mail-server";
    std::string folder = _folder.Path();
    std::string mannerName = EnumName(manner);
    char* const arguments[] = {program.data(),           folder.data(),     _account.user.data(),
                               _account.password.data(), mannerName.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn(&_process, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);

    _account.port = ReadPort(_line);
}

TestMailServer::~TestMailServer()
{
    close(_line);
    waitpid(_process, nullptr, 0);
}

void TestMailServer::WaitForOutcome()
{
    RunInRealTimeUntil([] { return !Mail::IsSending(); });
}

void TestMailServer::WaitForStall() const
{
    RunInRealTimeUntil([this] { return Files::Exists(_folder.Path() / "stalled"); });
}

bool TestMailServer::HasMail() const
{
    return Files::Exists(_folder.Path() / "mail");
}

std::string TestMailServer::Received(std::string_view part) const
{
    return Files::Read(_folder.Path() / "mail" / part);
}
