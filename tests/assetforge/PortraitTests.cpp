/*
 * Renders layers written as JSON in a folder of the test's own, then samples the portrait's
 * silhouette distance and colours at chosen points. The models are plain boxes, so where each edge
 * and colour must land can be worked out by hand. Points are in pixels from the portrait's centre,
 * with y upwards, and the silhouette distance is positive outside the shape.
 */
#include "assetforge/Files.h"
#include "assetforge/Portraits/Portrait.h"
#include "assetforge/Recipes/Recipe.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class Portrait : public testing::Test {
protected:
    Portrait()
    {
        Write("Red.model.json", R"({"shape": "box", "size": 1, "color": "#C00000"})");
        Write("Blue.model.json", R"({"shape": "box", "size": 1, "color": "#0000C0"})");
    }

    ~Portrait() override { fs::remove_all(_folder); }

    void Write(const std::string& name, std::string_view text) const { Forge::WriteFile(_folder / name, text); }

    Forge::Portrait Render(std::string_view layer)
    {
        Write("Layer.json", layer);
        Forge::Recipe recipe("Layer.json", {.Folders = {_folder}});
        auto portrait = Forge::RenderPortrait(recipe.Root(), recipe, {}, {64, 64});
        _inputs = recipe.Inputs();
        return portrait;
    }

    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path _folder = fs::temp_directory_path() / ("portrait-" + std::to_string(getpid()));
    std::set<std::string> _inputs;
};

TEST_F(Portrait, IsFittedToItsSizeAndShowsWhatIsNearest)
{
    const auto portrait = Render(R"({"view": 0, "size": 40,
        "model": [{"file": "Blue", "at": [0.5, 0, -3]}, {"file": "Red", "scale": 2}]})");

    // Red spans -1 to 1 and Blue 0 to 1, so 2 units fill 40 pixels and the edges lie at 20: 25.5
    // is 5.5 outside, -17.5 is 2.5 inside.
    EXPECT_NEAR(portrait.Silhouette({25.5f, 0.5f}), 5.5f, 0.2f);
    EXPECT_NEAR(portrait.Silhouette({0.5f, -17.5f}), -2.5f, 0.2f);
    // Both boxes cover x = 10, where Blue wins because its z of -3 is nearer to the viewer.
    EXPECT_GT(portrait.Colors({10, 0}).b, 0.3f);
    EXPECT_GT(portrait.Colors({-10, 0}).r, 0.3f);
    EXPECT_TRUE(_inputs.contains("Blue.model.json")) << "a changed model must bake the sprite again";
}

TEST_F(Portrait, TakesItsPoseFromAClipAndMovesWhatIsAttached)
{
    Write("Arm.model.json", R"({"bones": {"Arm": {}}, "sockets": {"Tip": {"parent": "Arm", "at": [2, 0, 0]}},
        "parts": [{"shape": "box", "size": 1, "at": [1, 0, 0], "bone": "Arm", "color": "#C00000"}],
        "clips": {"Raise": {"length": 1, "keys": [{"at": 0}, {"at": 1, "pose": {"Arm": [0, 0, 90]}}]}}})");
    const auto portrait = Render(R"({"view": 0, "focus": 0, "zoom": 10,
        "model": {"file": "Arm", "clip": "Raise", "time": 1, "attach": {"Tip": "Blue"}}})");

    // The quarter turn takes the box from (1, 0) to (0, 1) and the socket from (2, 0) to (0, 2),
    // which a zoom of 10 puts at 10 and 20 pixels up.
    EXPECT_GT(portrait.Colors({0, 10}).r, 0.3f);
    EXPECT_GT(portrait.Colors({0, 20}).b, 0.3f);
    // The box would cover this point if the clip had not moved it.
    EXPECT_GT(portrait.Silhouette({10, 0}), 0);
    EXPECT_THROW(Render(R"({"model": {"file": "Arm", "clip": "Wave"}})"), std::exception);
}

} // namespace
