// Imports the input as a binary glTF model, as a modder's would be: its template, meshes, materials, images and clips.

#include "Engine/Scene/SceneObject.h"
#include "Sandbox.h"

namespace {

/// A model's meshes, images and clips outlive its template, and an input can hold many, so they go often.
constexpr int InputsBetweenClearOuts = 100;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static const Sandbox sandbox;
    static int inputCount = 0;

    sandbox.Write("FuzzedModel.glb", {data, size});
    try {
        Destroy(Resources::Require<SceneObject>("FuzzedModel"));
    } catch (const ContentError& error) {
        Demand(std::string_view(error.what()).find("FuzzedModel.glb") != std::string_view::npos,
               "an error names the file");
    }

    FrameLoop::Step(0);
    if (++inputCount % InputsBetweenClearOuts == 0)
        FrameLoop::Shutdown();
    return 0;
}
