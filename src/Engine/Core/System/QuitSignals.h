#pragma once

/// The signals that ask a program to end: SIGINT from Ctrl-C, SIGTERM, and SIGHUP from a terminal that was closed. A
/// program that keeps saves must not die of them in mid-write, so it notes them and ends as its player would have it
/// end, after its frame, saving.
namespace QuitSignals {

/// From now on the three are noted rather than ending the process, and a copy made by `fork` notes them too. One that
/// the program was started to ignore, as by `nohup` or from the background of a script, goes on being ignored.
/// SIGPIPE is ignored as well, since the log may be going down a pipe with no reader.
void Catch();

/// The first of them to arrive since `Catch`, or 0 while none has.
int Received();

} // namespace QuitSignals
