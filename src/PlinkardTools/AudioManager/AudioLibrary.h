#pragma once

#include "PlinkardTools/AudioManager/AudioData.h"

namespace PlinkardTools::AudioManager {

/// The game's channels.
class AudioLibrary final : public Asset {
public:
    static constexpr std::string_view DEFAULT_CHANNEL = "DEFAULT";
    static constexpr std::string_view RESOURCES_FOLDER_PATH = "Resources/AudioManager";
    static constexpr std::string_view RESOURCES_FOLDER_ASSETS_PATH = "Assets/Resources/AudioManager";

    struct ChannelItem {
        static void Describe(TypeBuilder<ChannelItem>& type);
        /// Upper case, with underscores for spaces: the one form in which channel ids are compared.
        static std::string FormatName(std::string_view name);

        ChannelItem() = default;
        explicit ChannelItem(std::string_view id) { Rename(id); }

        void Rename(std::string_view id) { Id = FormatName(id); }

        std::string Id;
        float StartVolume = 1;
        AudioChannelTags Tag = AudioChannelTags::None;
    };

    /// A note for whoever sorts the sounds; the game does not read it.
    struct AudioItem {
        static void Describe(TypeBuilder<AudioItem>& type);

        Ref<PlinkardTools::AudioManager::AudioData> AudioData;
        std::string Channel;
    };

    static void Describe(TypeBuilder<AudioLibrary>& type);

    /// Loads it on first use. Empty, with an error logged, when the content has none; throws `ContentError` when it
    /// has one that cannot be read.
    static Ref<AudioLibrary> Instance();

    /// The channels' ids, in order.
    const std::vector<std::string>& ChannelArray();

    std::vector<ChannelItem> ChannelItems;

private:
    void OnLoaded() override;

    static inline Ref<AudioLibrary> _instance;

    std::vector<AudioItem> _audioItems;
    std::vector<std::string> _channelArray;
};

} // namespace PlinkardTools::AudioManager
