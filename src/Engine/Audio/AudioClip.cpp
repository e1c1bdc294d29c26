#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/System/Files.h"
#include "Engine/Scene/Content/Importer.h"

REGISTER_TYPE(AudioClip);

class WavImporter {
public:
    static void Read(Import& import)
    {
        import.Add<AudioClip>()._waveform = Waveform::FromWav(Files::Read(import.File()));
    }
};

const Importer wavImporter(".wav", &WavImporter::Read);
