// Reads the input as a WAV file, as the importer of sounds does for a modder's file.

#include "Engine/Audio/Waveform.h"
#include "Sandbox.h"

#include <algorithm>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    const std::string_view input(data, size);
    std::vector<std::string> warnings;
    Waveform waveform;
    try {
        waveform = Waveform::FromWav(input, &warnings);
    } catch (const std::runtime_error&) {
        return 0;
    }
    Demand(waveform.channels == 1 || waveform.channels == 2, "a sound is in mono or stereo");
    Demand(waveform.sampleRate > 0, "a sound has a rate");
    Demand(!waveform.samples.empty() && waveform.samples.size() % waveform.channels == 0,
           "a sound holds whole frames, at least one");
    // Each sample comes from a byte of the file at least, but for the one frame of silence of a file of none.
    Demand(waveform.samples.size() <= std::max<std::size_t>(size, 2), "a sound holds no more than its file");
    Demand(waveform.Length() > 0, "a sound has a length");
    return 0;
}
