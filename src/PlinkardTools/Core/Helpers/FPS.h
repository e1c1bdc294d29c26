#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace PlinkardTools::Core::Helpers {

/// Counts frames per second, from the first time that anyone asks. It starts over when the game regains focus, so
/// that time spent in the background does not count.
class FPS final : public Component {
public:
    static constexpr std::string_view FPS_NAME = "[FPS]";

    /// The last reading; 60 until there is one.
    static int GetFPS();
    /// From "0" to "299+". Allocates nothing.
    static const std::string& GetFPSToTstring();

    static Ref<FPS> Create();

    /// Raised with each reading.
    static inline Event<int> Updated;
    /// Unscaled seconds between readings.
    static inline float Period = 1;

private:
    static constexpr int AssumedRate = 60;

    void OnCreate() override { _instance = this; }
    void OnStart() override { SetCounting(true); }
    void OnApplicationFocus(bool hasFocus) override { SetCounting(hasFocus); }

    void SetCounting(bool counting);
    Routine Count();

    static inline Ref<FPS> _instance;
    static inline int _framesPerSecond = AssumedRate;
    RoutineHandle _counter;
};

} // namespace PlinkardTools::Core::Helpers
