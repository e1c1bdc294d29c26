#pragma once

#include <functional>
#include <string>

class Observer;

/// Tries quitting without ending the run: a copy of the process quits, and must do so with no error, leak or hang.
/// It tries several times after each change of the screen or of the loaded scenes.
class QuitRehearsal {
public:
    /// `quit` is called in the copy, and returns whether all went well.
    explicit QuitRehearsal(std::function<bool()> quit) : _quit(std::move(quit)) {}

    /// Before each frame. Logs an error when quitting now would go wrong.
    void Watch(const Observer& observer);

private:
    bool IsWorthTrying(const Observer& observer);
    bool CopyQuitsCleanly() const;

    std::function<bool()> _quit;
    std::string _situation;
    int _framesInSituation = 0;
};
