#include "Engine/Core/System/QuitSignals.h"

#include <csignal>

namespace {

constexpr int Quitting[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t received = 0;

void Note(int signal)
{
    if (received == 0)
        received = signal;
}

} // namespace

void QuitSignals::Catch()
{
    struct sigaction note {};
    note.sa_handler = &Note;
    // A second signal waits for the first to be noted, so that the first to arrive is the one kept.
    sigemptyset(&note.sa_mask);
    for (const int signal : Quitting)
        sigaddset(&note.sa_mask, signal);
    // Whatever the program was waiting for, it goes on waiting, and sees the note after its frame.
    note.sa_flags = SA_RESTART;

    for (const int signal : Quitting) {
        struct sigaction inherited {};
        sigaction(signal, nullptr, &inherited);
        if (inherited.sa_handler != SIG_IGN)
            sigaction(signal, &note, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

int QuitSignals::Received()
{
    return received;
}
