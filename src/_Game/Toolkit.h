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

namespace PlinkardTools::LoaderManager {
class SceneContent;
class SceneData;
} // namespace PlinkardTools::LoaderManager

namespace PlinkardTools::Menus::Animations {
class AnimationPlayer;
} // namespace PlinkardTools::Menus::Animations

namespace PlinkardTools::Menus::Utils {
class MenuButton;
} // namespace PlinkardTools::Menus::Utils

namespace PlinkardTools::MobileDebugger {
class MobileDebugger;
} // namespace PlinkardTools::MobileDebugger

namespace PlinkardTools::Vault {
class Account;
class AccountDrawer;
class Currency;
class Pack;
class Vault;
} // namespace PlinkardTools::Vault

using PlinkardTools::AudioManager::AudioData;
using PlinkardTools::AudioManager::AudioManager;
using PlinkardTools::Core::DesignPatterns::CoroutineService;
using PlinkardTools::Core::DesignPatterns::Singleton;
using PlinkardTools::LoaderManager::SceneContent;
using PlinkardTools::LoaderManager::SceneData;
using PlinkardTools::Menus::Animations::AnimationPlayer;
using PlinkardTools::Menus::Utils::MenuButton;
using PlinkardTools::MobileDebugger::MobileDebugger;
using PlinkardTools::Vault::Account;
using PlinkardTools::Vault::AccountDrawer;
using PlinkardTools::Vault::Currency;
using PlinkardTools::Vault::Pack;
using PlinkardTools::Vault::Vault;
