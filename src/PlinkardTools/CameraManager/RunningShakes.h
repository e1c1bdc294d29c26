#pragma once

#include "PlinkardTools/CameraManager/Shake.h"

class Camera;

namespace PlinkardTools::CameraManager::Scripts {

/// The shakes that are playing. The camera manager offers them to the game, and applies them in its late update.
class RunningShakes {
public:
    /// The running copies, the oldest first.
    static const std::vector<Ref<Shake>>& All() { return _shakes; }

    /// Starts a copy of `shake`, and returns it.
    static Ref<Shake> Play(const Shake& shake);
    static void StopAll(bool immediate = false);

    /// Puts them all on top of the camera's own view, and ends those that are done. With none, leaves the view alone.
    static void ApplyTo(Camera& camera);

private:
    static inline std::vector<Ref<Shake>> _shakes;
};

} // namespace PlinkardTools::CameraManager::Scripts
