#pragma once

#include "Engine/Backend/Gl/GlGraphics.h"

#include <filesystem>
#include <optional>

class Observer;

/// Saves a picture of each new screen, and one every few seconds. It needs no display, and draws no other frame.
class Album {
public:
    Album(std::filesystem::path folder, Vec2Int size);
    Album(const Album&) = delete;
    ~Album();

    /// After each frame.
    void Watch(const Observer& observer, int frame, float elapsed);

private:
    std::filesystem::path _folder;
    std::optional<GlGraphics> _graphics;
    float _timeSincePicture = 0;
};
