/*
 * Turns a ".wav" file into an AudioClip asset; bytes that the waveform reader refuses make it
 * throw out of Read, while lesser faults are logged as warnings.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Scene/Content/Importer.h"

REGISTER_TYPE(AudioClip);

class WavImporter {
public:
    static void Read(Import& import)
    {
        std::vector<std::string> warnings;
        import.Add<AudioClip>()._waveform = Waveform::FromWav(Files::Read(import.File()), &warnings);
        for (const std::string& warning : warnings)
            Log::Warning("{}: {}", import.ContentFile(), warning);
    }
};

const Importer wavImporter(".wav", &WavImporter::Read);
