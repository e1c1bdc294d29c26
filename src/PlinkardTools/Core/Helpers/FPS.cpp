/*
 * Counts frames in a routine on an object that survives scene loads, and publishes a reading once
 * per Period. The first GetFPS creates that object, and the static reading is what callers get in
 * between.
 */
#include "PlinkardTools/Core/Helpers/FPS.h"

#include "Engine/Engine.h"

namespace PlinkardTools::Core::Helpers {

namespace {

constexpr int HighestShown = 299;

const auto FpsStringMap = [] {
    std::array<std::string, HighestShown + 1> texts;
    for (int rate = 0; rate <= HighestShown; ++rate)
        texts[rate] = std::to_string(rate);
    // The clamp in GetFPSToTstring sends every higher rate to this last entry, "299+".
    texts.back() += '+';
    return texts;
}();

} // namespace

REGISTER_TYPE(FPS);

int FPS::GetFPS()
{
    if (!_instance)
        Create();
    return _framesPerSecond;
}

const std::string& FPS::GetFPSToTstring()
{
    return FpsStringMap[std::clamp(GetFPS(), 0, HighestShown)];
}

Ref<FPS> FPS::Create()
{
    const Ref<SceneObject> object = SceneObject::Create(std::string(FPS_NAME));
    object->KeepAcrossLoads();
    _framesPerSecond = AssumedRate;
    return object->AddComponent<FPS>();
}

void FPS::SetCounting(bool counting)
{
    // Stopping first keeps two counts from running side by side.
    _counter.Stop();
    if (counting)
        _counter = StartRoutine(Count());
}

Routine FPS::Count()
{
    _framesPerSecond = AssumedRate;
    int frames = 0;
    float elapsed = 0;
    while (IsEnabled()) {
        ++frames;
        elapsed += Time::UnscaledDelta();
        if (elapsed >= Period) {
            // The excess carries over: at 1.02 seconds with a Period of 1, the next reading starts
            // from 0.02.
            elapsed -= Period;
            _framesPerSecond = Math::RoundToInt(static_cast<float>(std::exchange(frames, 0)) / Period);
            Updated.Raise(_framesPerSecond);
        }
        co_await NextFrame{};
    }
}

} // namespace PlinkardTools::Core::Helpers
