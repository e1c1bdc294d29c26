// Loads the input as an asset and as a template, whose reader scenes share. It may refer to all the game's content.

#include "Engine/Scene/SceneObject.h"
#include "Sandbox.h"

namespace {

/// What an input brings in stays, so that the next need not load it again, but not for ever.
constexpr int InputsBetweenClearOuts = 2000;

template <class T>
void Load(const std::string& path)
{
    try {
        Destroy(Resources::Require<T>(path));
    } catch (const ContentError& error) {
        Demand(std::string_view(error.what()).find(path) != std::string_view::npos, "an error names the file");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static const Sandbox sandbox;
    static int inputCount = 0;

    sandbox.Write("FuzzedAsset.asset.json", {data, size});
    sandbox.Write("FuzzedTemplate.template.json", {data, size});
    Load<Asset>("FuzzedAsset");
    Load<SceneObject>("FuzzedTemplate");

    FrameLoop::Step(0);
    if (++inputCount % InputsBetweenClearOuts == 0)
        FrameLoop::Shutdown();
    return 0;
}
