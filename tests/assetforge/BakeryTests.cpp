/*
 * Bakes small recipes in a temporary folder and reads the resulting files back byte by byte. The
 * first tests check what each kind of recipe turns into: models, scenery, atlases and sounds. The
 * later ones bake the same folder repeatedly and check what is baked again, removed or kept. Most
 * go through BakeCleanly, which fails on any reported error; tests that expect faults or removals
 * use Bake and look at the report themselves.
 */
#include "assetforge/Bakery.h"
#include "assetforge/Files.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr auto Crate = R"({"shape": "box", "size": 1})";
// Lasts 0.9 + 0.1 = 1 second at 440 Hz and half of full scale, the numbers the sound test looks
// for.
constexpr auto Beep = R"({"peak": 0.5, "layers": [{"wave": "sine", "pitch": "A4", "length": 0.9, "release": 0.1}]})";

// Copies the bytes because a number inside a file need not be aligned. They are taken in the
// machine's own order, which must be little-endian to suit the GLB and WAV fields read with it.
template <class T>
T NumberAt(const std::string& bytes, std::size_t offset)
{
    T number;
    std::memcpy(&number, bytes.substr(offset, sizeof number).c_str(), sizeof number);
    return number;
}

/// Expects a PNG that holds every entry's rectangle, with no two of them overlapping.
void ExpectPacked(const std::string& png, const Json& entries)
{
    ASSERT_TRUE(png.starts_with("\x89PNG"));
    // PNG stores its width and height at bytes 16 and 20 with the highest byte first, hence the
    // swap.
    const glm::ivec2 size(__builtin_bswap32(NumberAt<std::uint32_t>(png, 16)),
                          __builtin_bswap32(NumberAt<std::uint32_t>(png, 20)));
    // One flag for each pixel, row by row. Rectangles may touch but not share a pixel: one with
    // left 0 and width 2 takes columns 0 and 1, and the next may begin at 2.
    std::vector<bool> isTaken(size.x * size.y);
    for (const auto& entry : entries) {
        const auto [left, bottom, width, height] = entry.at("rect").get<std::array<int, 4>>();
        ASSERT_TRUE(left >= 0 && bottom >= 0 && left + width <= size.x && bottom + height <= size.y) << entry;
        for (int y = bottom; y < bottom + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                ASSERT_FALSE(isTaken[y * size.x + x]) << entry;
                isTaken[y * size.x + x] = true;
            }
        }
    }
}

// Each test starts with no recipes and no output, and the destructor clears both away even after a
// failed assertion.
class Bakery : public testing::Test {
protected:
    ~Bakery() override { fs::remove_all(_folder); }

    void Write(const std::string& name, std::string_view text) const { Forge::WriteFile(_recipes / name, text); }
    std::string Read(const std::string& name) const { return Forge::ReadFile(_output / name); }
    Forge::BakeReport Bake() const { return Forge::BakeAll({.Recipes = _recipes, .Output = _output}); }

    /// How many recipes were out of date, none of which may be faulty.
    int BakeCleanly() const
    {
        const auto report = Bake();
        // Does not stop the test, so the count is still returned and compared.
        EXPECT_EQ(report.Errors, std::vector<std::string>{});
        return report.Baked;
    }

    // The process id keeps test programs that run side by side out of each other's files. Must be
    // declared before the two paths below, which are built from it.
    const fs::path _folder = fs::temp_directory_path() / ("assetforge-" + std::to_string(getpid()));
    const fs::path _recipes = _folder / "recipes";
    const fs::path _output = _folder / "output";
};

TEST_F(Bakery, AModelBecomesGltfWithItsMirroredPartsBonesAndClips)
{
    Write("Models/Bird.model.json", R"({
        "bones": {"Body": {}, "Wing.L": {"parent": "Body", "at": [-2, 0, 0]}},
        "parts": [{"shape": "box", "size": [2, 1, 1], "bone": "Wing.L", "mirror": "x"}],
        "clips": {"Flap": {"length": 0.5, "keys": [{"at": 0}, {"at": 1, "pose": {"Wing.L": [0, 0, 40]}}]}}})");
    ASSERT_EQ(BakeCleanly(), 1);

    const auto glb = Read("Models/Bird.glb");
    ASSERT_TRUE(glb.starts_with("glTF"));
    EXPECT_EQ(NumberAt<std::uint32_t>(glb, 8), glb.size());
    // In a GLB the length of the JSON chunk stands at byte 12 and its text begins at 20. The total
    // length at 8 covers the whole file.
    auto gltf = Json::parse(glb.substr(20, NumberAt<std::uint32_t>(glb, 12)));
    const auto accessor = [&](const Json& index) { return gltf["accessors"].at(index.get<int>()); };
    const auto positions = accessor(gltf["meshes"][0]["primitives"][0]["attributes"]["POSITION"]);
    // The wing is a box 2 wide around x = -2, so it spans -3 to -1, and its mirror image spans 1
    // to 3.
    EXPECT_EQ(positions["min"], Json({-3, -0.5, -0.5}));
    EXPECT_EQ(positions["max"], Json({3, 0.5, 0.5}));
    // The body, the left wing and the wing that mirroring adds.
    EXPECT_EQ(gltf["skins"][0]["joints"].size(), 3u);
    EXPECT_EQ(gltf["animations"][0]["name"], "Flap");
    // Key times in a recipe are fractions of the clip, so the key at 1 falls at 0.5 seconds.
    EXPECT_EQ(accessor(gltf["animations"][0]["samplers"][0]["input"])["max"][0], 0.5);
}

TEST_F(Bakery, SceneryStrewsCopiesOfOneMeshInsideTheirAreaAndClearOfWhatStandsThere)
{
    Write("Park.scenery.json", R"({
        "areas": {"path": {"line": [[0, -10], [0, 10]], "width": 4}},
        "ground": {"from": -10, "to": 10, "color": "#00FF00", "coats": {"in": "path", "color": "#FF0000"}},
        "props": {
            "Well": {"shape": "box", "size": 1, "room": 3, "lamp": {"at": [0, 2, 0], "color": "#FFFFFF", "range": 4}},
            "Tree": {"shape": "box", "size": 1, "room": 0.5},
            "Leaf": {"shape": "disc", "size": 1, "litter": true}},
        "layout": [{"prop": "Well", "at": [6, 5]}, {"prop": "Tree", "every": 2, "in": {"outside": "path"}},
                   {"prop": "Leaf", "every": 2}]})");
    ASSERT_EQ(BakeCleanly(), 1);

    const auto glb = Read("Park.glb");
    auto gltf = Json::parse(glb.substr(20, NumberAt<std::uint32_t>(glb, 12)));
    std::map<std::string, int> copies;
    for (auto& node : gltf["nodes"]) {
        ++copies[node["name"]];
        if (node["name"] != "Tree")
            continue;
        // The x axis of the file runs opposite to the recipe's, so it is turned back before
        // comparing with recipe places.
        const glm::vec2 at(-node["translation"][0].get<float>(), node["translation"][2].get<float>());
        // The path is 4 wide around x = 0, so "outside" begins at 2.
        EXPECT_GE(std::abs(at.x), 2);
        // The rooms of both props add up: 3 for the well and 0.5 for the tree.
        EXPECT_GE(glm::distance(at, {6, 5}), 3.5f);
        // Every tree points to the same mesh, so copies add nodes but no geometry.
        EXPECT_EQ(node["mesh"], 1);
    }
    EXPECT_GT(copies["Tree"], 30);
    EXPECT_EQ(copies["Leaf"], 0) << "litter is part of the ground";
    EXPECT_EQ(copies["Light"], 1);
    EXPECT_EQ(gltf["extensions"]["KHR_lights_punctual"]["lights"][0]["range"], 4);
    EXPECT_EQ(gltf["meshes"].back()["extras"]["castShadows"], false);
}

TEST_F(Bakery, SpritesAndTypefacesBecomeAtlases)
{
    Write("UI.sprites.json", R"({"sprites": {
        "Panel": {"size": [40, 24], "border": [1, 2, 3, 4], "layers": [{"shape": "panel", "color": "#FF0000"}]},
        "Dot": {"size": 16, "layers": [{"shape": "circle", "radius": 6, "color": "#FFFFFF"}]}}})");
    Write("Main.typeface.json", R"({"font": "Dosis-ExtraBold.otf", "size": 12, "spread": 2})");
    ASSERT_EQ(BakeCleanly(), 2);

    auto sprites = Json::parse(Read("UI.atlas.json"))["sprites"];
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]["name"], "Panel");
    EXPECT_EQ(sprites[0]["rect"][2], 40);
    EXPECT_EQ(sprites[0]["border"], Json({1, 2, 3, 4}));
    ExpectPacked(Read("UI.png"), sprites);

    const auto glyphs = Json::parse(Read("Main.font.json"))["glyphs"];
    std::map<char32_t, float> advances;
    // Keyed by character so that `at` below throws if one is absent, which also covers é, a letter
    // outside ASCII.
    for (const auto& glyph : glyphs)
        advances[glyph.at("code").get<int>()] = glyph.at("advance");
    EXPECT_GT(advances.at(U'W'), advances.at(U'é'));
    ExpectPacked(Read("Main.png"), glyphs);
}

TEST_F(Bakery, ASoundHasItsLengthPitchAndPeak)
{
    Write("Beep.sound.json", Beep);
    ASSERT_EQ(BakeCleanly(), 1);

    constexpr std::size_t HeaderSize = 44;
    // The fields read from the header are the bytes per second at 28 and the size of the samples
    // at 40.
    const auto wav = Read("Beep.wav");
    ASSERT_TRUE(wav.starts_with("RIFF"));
    EXPECT_EQ(NumberAt<std::uint32_t>(wav, 40), wav.size() - HeaderSize);
    const double bytesPerSecond = NumberAt<std::uint32_t>(wav, 28);
    EXPECT_NEAR((wav.size() - HeaderSize) / bytesPerSecond, 1, 0.001);

    int cycles = 0;
    int peak = 0;
    // Starts at the second sample, so there is one before it to compare with. Samples are 16 bits
    // wide and one channel, hence steps of 2.
    for (auto at = HeaderSize + 2; at < wav.size(); at += 2) {
        const int sample = NumberAt<std::int16_t>(wav, at);
        // Counts each rise from below zero to zero or above, which happens once in a cycle: about
        // 440 times in one second at 440 Hz. The ends of the sound may cost or add one, hence the
        // tolerance.
        cycles += NumberAt<std::int16_t>(wav, at - 2) < 0 && sample >= 0;
        peak = std::max(peak, std::abs(sample));
    }
    EXPECT_NEAR(cycles, 440, 2);
    EXPECT_NEAR(peak, INT16_MAX / 2, 1);
}

TEST_F(Bakery, OnlyWhatChangedIsBakedAgain)
{
    Write("Colors.parts.json", R"({"palette": {"wood": "#804000"}})");
    Write("Crate.model.json", R"({"include": "Colors.parts.json", "shape": "box", "size": 1, "color": "wood"})");
    Write("Block.model.json", Crate);
    // Two and not three, because a parts file is only included by others and has no output of its
    // own.
    EXPECT_EQ(BakeCleanly(), 2);
    EXPECT_EQ(BakeCleanly(), 0);

    Write("Block.model.json", R"({"shape": "box", "size": 2})");
    EXPECT_EQ(BakeCleanly(), 1) << "a recipe changed";

    const auto brown = Read("Crate.glb");
    Write("Colors.parts.json", R"({"palette": {"wood": "#008000"}})");
    // Only the crate includes the colours, so the block stays as it is.
    EXPECT_EQ(BakeCleanly(), 1) << "an include changed";
    EXPECT_NE(Read("Crate.glb"), brown);

    fs::remove(_output / "Block.glb");
    EXPECT_EQ(BakeCleanly(), 1) << "an output was lost";
}

TEST_F(Bakery, ARemovedRecipeTakesOnlyItsOwnOutputWithIt)
{
    Write("Crate.model.json", Crate);
    Write("Beep.sound.json", Beep);
    BakeCleanly();
    // Lies in the output folder without a recipe, so it must be told apart from an output whose
    // recipe has gone.
    Forge::WriteFile(_output / "HandMade.glb", "not ours");

    fs::remove(_recipes / "Crate.model.json");
    EXPECT_EQ(Bake().Removed, 1);
    EXPECT_FALSE(fs::exists(_output / "Crate.glb"));
    EXPECT_TRUE(fs::exists(_output / "Beep.wav"));
    EXPECT_TRUE(fs::exists(_output / "HandMade.glb"));
}

TEST_F(Bakery, AFaultyRecipeNamesItsPlaceAndKeepsItsLastGoodOutput)
{
    Write("Crate.model.json", Crate);
    Write("Bad.parts.json", R"({"templates": {"lid": {"shape": "box", "size": "big"}}})");
    // The bad template causes no error here, because no recipe uses it yet.
    BakeCleanly();
    const auto good = Read("Crate.glb");

    // Each faulty recipe goes with the text its error must contain: the file, the path to the
    // value, then the complaint. The last one blames the parts file where the wrong size is
    // written, not the recipe that uses it.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"shape": )", "Crate.model.json: [json.exception.parse_error"},
        {R"({"parts": [{"shape": "box", "size": [1, -1, 1]}]})", "Crate.model.json: parts[0].size[1]: expected"},
        {R"({"shape": "box", "size": 2, "bevell": 0.1})", "Crate.model.json: bevell: unknown key"},
        {R"({"shape": "box", "size": 2, "bone": "Arm"})", "Crate.model.json: bone: there is no bone"},
        {R"({"include": "Gone.parts.json"})", "Crate.model.json: include: there is no file"},
        {R"({"include": "Bad.parts.json", "parts": [{"use": "lid"}]})", "Bad.parts.json: templates.lid.size: expected"},
    };
    for (const auto& [recipe, error] : faults) {
        SCOPED_TRACE(recipe);
        Write("Crate.model.json", recipe);
        Write("Beep.sound.json", Beep);
        // Makes the sound due again in every round, so exactly one good recipe is baked beside the
        // faulty one.
        fs::remove(_output / "Beep.wav");

        const auto report = Bake();
        ASSERT_EQ(report.Errors.size(), 1u);
        EXPECT_NE(report.Errors[0].find(error), std::string::npos) << report.Errors[0];
        EXPECT_EQ(report.Baked, 1) << "the other recipe is not held back";
        // Nothing changed since the last bake, yet the faulty recipe must not pass as up to date.
        EXPECT_EQ(Bake().Errors, report.Errors) << "the fault is reported until it is mended";
        EXPECT_EQ(Read("Crate.glb"), good);
    }

    Write("Crate.model.json", Crate);
    // The text is the one baked at the start, but after the faults it counts as changed. The sound
    // is up to date, which leaves one.
    EXPECT_EQ(BakeCleanly(), 1);
}

} // namespace
