// Loads the input as each of the game's saves, and reads it as a binary save too.

#include "Engine/Core/System/Files.h"
#include "Engine/Reflection/Json.h"
#include "Sandbox.h"
#include "_Game/Saves/SaveMaster.h"
#include "_Game/Saves/UserSave.h"

namespace {

using PlinkardTools::Core::Save::ConfiguredSaveData;

// Takes one save through loading and writing. A `.damaged` file beside the save is the sign that
// loading refused the input or lost part of it.
void Load(const Sandbox& sandbox, ConfiguredSaveData& save, std::string_view input)
{
    const std::filesystem::path path = save.saveConfig.GetFilePath();
    const std::filesystem::path aside = path.string() + ".damaged";
    sandbox.Write(path, input);
    if (!save.Load()) {
        Demand(Files::Read(aside) == input, "a file that is refused is kept as it was");
        // Removed so that a copy found after a later load can only come from that load.
        std::filesystem::remove(aside);
        return;
    }
    if (Files::Exists(aside)) {
        Demand(Files::Read(aside) == input && Files::Read(path) == input,
               "a file that loses a value is copied as it was, and stays");
        std::filesystem::remove(aside);
    }

    // The first writing is compared with the second, not with the input, which may be laid out
    // differently or have lost values.
    const std::string written = Json::Write(save);
    Json::Overwrite(save, written);
    Demand(Json::Write(save) == written, "what was loaded can be saved and loaded again");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static const Sandbox sandbox;
    const std::string_view input(data, size);

    // Done for each input, before the list of saves is walked.
    Resources::Require<SaveMaster>("SaveMaster")->Initialize();
    // New ones each time, so that nothing of an earlier input is left in them.
    for (const auto& listed : SaveMaster::Saves()) {
        const auto save = Ref(Asset::Create(listed->GetType())).As<ConfiguredSaveData>();
        Load(sandbox, *save, input);
        if (const auto user = save.As<UserSave>())
            user->LastTimePlayed.Get();
        Destroy(save);
    }
    FrameLoop::Step(0);

    // A refusal with `std::invalid_argument` is a fair answer to bad bytes. Any other exception
    // escapes and ends the run.
    try {
        Json::FromBinary(input);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
