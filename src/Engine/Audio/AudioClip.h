#pragma once

#include "Engine/Audio/Waveform.h"
#include "Engine/Scene/Asset.h"

/// A sound, held whole in memory. Every ".wav" file in the content is one.
class AudioClip final : public Asset {
public:
    const Waveform& GetWaveform() const { return _waveform; }
    /// In seconds, at a pitch of 1.
    float Length() const { return _waveform.Length(); }

private:
    friend class WavImporter;

    Waveform _waveform;
};
