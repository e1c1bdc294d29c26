/*
 * Opens an offscreen window with hidden graphics, and saves a named picture when a screen has
 * settled or the last picture is old enough.
 */
#include "Album.h"

#include "Engine/Backend/Window.h"
#include "Engine/Graphics/Images/ScreenCapture.h"
#include "Observer.h"
#include "_Game/Levels/Flow/Level.h"
#include "_Game/Levels/Waves/MobMaster.h"

#include <fmt/core.h>

namespace {

// In seconds.
/// A menu has arrived by the first, and a curtain has opened by the second.
constexpr float SettleTimes[] = {0.8f, 2.2f};
constexpr float Interval = 3;

std::string Whereabouts()
{
    const Ref<MobMaster> mobs = Level::GetMobMaster();
    return mobs ? fmt::format("level{}-mobs{:02}", Level::Index() + 1, mobs->Mobs().size()) : "outside";
}

} // namespace

Album::Album(std::filesystem::path folder, Vec2Int size) : _folder(std::move(folder))
{
    Window::Open({.size = size, .isOffscreen = true});
    _graphics.emplace().SetVisible(false);
}

Album::~Album()
{
    // Reset by hand, because members are destroyed only after this body, when the window would
    // already be closed.
    _graphics.reset();
    Window::Close();
}

void Album::Watch(const Observer& observer, int frame, float elapsed)
{
    _timeSincePicture += elapsed;
    // True only in the frame in which the age crosses a settle time. A screen that stays is
    // pictured at about 0.8, 2.2, 5.2 and 8.2 seconds.
    const bool hasJustSettled = std::ranges::any_of(
        SettleTimes, [&](float time) { return observer.ScreenAge() >= time && observer.ScreenAge() - elapsed < time; });
    if (!hasJustSettled && _timeSincePicture < Interval)
        return;

    _timeSincePicture = 0;
    ScreenCapture::Save(_folder / fmt::format("{:06}-{}-{}.png", frame, Whereabouts(), observer.ScreenName()));
}
