/*
 * Names the channel tags, by which groups of channels can be muted, and the modes for ordering
 * sounds.
 */
#pragma once

namespace PlinkardTools::AudioManager {

struct AudioEnums {
    enum class AudioChannelTags { None, Sfx, Music, Voice, UI };
    enum class AudioShuffleModes { Order, Random, RandomWithoutRepetitions };
};

using AudioChannelTags = AudioEnums::AudioChannelTags;
using AudioShuffleModes = AudioEnums::AudioShuffleModes;

} // namespace PlinkardTools::AudioManager
