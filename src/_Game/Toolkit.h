#pragma once

// The toolkit's names that game code uses everywhere. This only declares them: include a class's own header to use it.

namespace PlinkardTools::AudioManager {
class AudioData;
class AudioManager;
} // namespace PlinkardTools::AudioManager

namespace PlinkardTools::Core::DesignPatterns {
class CoroutineService;
template <class T>
class Singleton;
} // namespace PlinkardTools::Core::DesignPatterns

using PlinkardTools::AudioManager::AudioData;
using PlinkardTools::AudioManager::AudioManager;
using PlinkardTools::Core::DesignPatterns::CoroutineService;
using PlinkardTools::Core::DesignPatterns::Singleton;
