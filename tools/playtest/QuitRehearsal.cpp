#include "QuitRehearsal.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Observer.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

/// In frames since the situation changed: each step of a load, in mid-transition and at rest.
constexpr int Moments[] = {0, 1, 2, 3, 4, 10, 30};
constexpr unsigned HangSeconds = 120;

} // namespace

void QuitRehearsal::Watch(const Observer& observer)
{
    if (!IsWorthTrying(observer))
        return;
    if (CopyQuitsCleanly())
        fmt::print(stderr, "quit cleanly {} frames into {}\n", _framesInSituation, _situation);
    else
        Log::Error("Quitting went wrong {} frames into {}", _framesInSituation, _situation);
}

bool QuitRehearsal::IsWorthTrying(const Observer& observer)
{
    std::string situation = observer.ScreenName() + " in";
    for (const Ref<Scene>& scene : Scenes::All())
        situation += " " + scene->Name();

    _framesInSituation = situation == _situation ? _framesInSituation + 1 : 0;
    _situation = std::move(situation);
    return std::ranges::count(Moments, _framesInSituation) > 0;
}

bool QuitRehearsal::CopyQuitsCleanly() const
{
    const pid_t copy = fork();
    if (copy == 0) {
        alarm(HangSeconds);
        // By way of the static destructors and the leak checker, as the game itself ends.
        std::exit(_quit() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    return copy > 0 && waitpid(copy, &status, 0) == copy && status == 0;
}
