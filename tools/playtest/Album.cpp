#include "Album.h"

#include "Engine/Backend/Window.h"
#include "Engine/Graphics/ScreenCapture.h"
#include "Observer.h"

#include <fmt/core.h>

namespace {

// In seconds.
constexpr float SettleTime = 0.8f;
constexpr float Interval = 3;

} // namespace

Album::Album(std::filesystem::path folder, Vec2Int size) : _folder(std::move(folder))
{
    Window::Open({.size = size, .isOffscreen = true});
    _graphics.emplace().SetVisible(false);
}

Album::~Album()
{
    _graphics.reset();
    Window::Close();
}

void Album::Watch(const Observer& observer, int frame, float elapsed)
{
    _timeSincePicture += elapsed;
    const bool hasJustSettled = observer.ScreenAge() >= SettleTime && observer.ScreenAge() - elapsed < SettleTime;
    if (!hasJustSettled && _timeSincePicture < Interval)
        return;

    _timeSincePicture = 0;
    const std::string& screen = observer.ScreenName();
    ScreenCapture::Save(_folder / fmt::format("{:06}-{}.png", frame, screen.empty() ? "NoMenu" : screen));
}
