/*
 * Builds small binary glTF files in memory, writes them as content and checks what the importer
 * makes of them. TriangleFile gives a valid model, or one with a piece of its JSON swapped, so
 * that a bad case can differ from a good file in one place. The tests of bad files announce the
 * log line with ExpectLog before they call Load, which then has to come back empty. The last tests
 * turn to renderers: a skinned mesh that follows its bones, and a material that belongs to one
 * renderer.
 */
#include "Engine/Graphics/Meshes/SkinnedMeshRenderer.h"
#include "support/Test.h"

namespace {

/// One triangle that faces +z, under a node that has been moved along x, as a modelling program would write it.
std::string TriangleFile(std::string_view from = "", std::string_view to = "")
{
    std::string json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Sign", "mesh": 0, "translation": [2, 0, 0], "children": []}],
        "meshes": [{"name": "Face", "primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0.214, 0, 1]}}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 36}], "buffers": [{"byteLength": 36}]})";
    // Replaces the first match. The empty defaults match at position 0 and change nothing, while a
    // text that is not found makes replace throw, so a case cannot quietly test the unchanged
    // file. The swap comes before the padding and the lengths, which therefore still fit the
    // edited JSON.
    json.replace(json.find(from), from.size(), to);
    // A glTF chunk has to end on a multiple of four bytes, and JSON is padded with spaces: 61
    // bytes would become 64.
    json.resize((json.size() + 3) / 4 * 4, ' ');

    // Copies the value's bytes in the machine's own order. glTF is little-endian, so the files are
    // right on a little-endian machine.
    const auto raw = [](const auto& value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    const auto chunk = [&](std::string kind, std::string bytes) {
        return raw(std::uint32_t(bytes.size())) + kind + bytes;
    };
    // The length of 4 takes in the literal's closing null, since a chunk's type is four bytes. The
    // nine floats are the 36 bytes that the buffer and its view declare.
    const std::string chunks =
        chunk("JSON", json) + chunk({"BIN", 4}, raw(std::array{0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f}));
    // The total length counts the 12 bytes of this header as well as the chunks.
    return "glTF" + raw(std::uint32_t{2}) + raw(std::uint32_t(chunks.size() + 12)) + chunks;
}

} // namespace

TEST(Model, ArrivesInTheEnginesSpaceAndColours)
{
    WriteContent("Sign.glb", TriangleFile());
    const auto renderer = Instantiate(Resources::Require<SceneObject>("Sign"))->GetComponentInChildren<MeshRenderer>();

    EXPECT_EQ(renderer->GetMesh(), Resources::Require<Mesh>("Sign#Face"));
    // In the file the triangle spans x 0 to 1 and its node adds 2, which makes 2 to 3. The
    // engine's x runs the other way, hence -3 to -2.
    EXPECT_THAT(renderer->WorldBounds().min, IsNear(Vec3(-3, 0, 0)));
    EXPECT_THAT(renderer->WorldBounds().max, IsNear(Vec3(-2, 1, 0)));
    // The file gives positions alone, so this normal has to come from the import.
    EXPECT_THAT(renderer->GetMesh()->Data().normals[0], IsNear(Axis::Forward));
    // glTF keeps base colours linear, and a linear 0.214 is about 0.5 in sRGB.
    EXPECT_THAT(renderer->GetMaterial()->color, IsNear(Color{1, 0.5f, 0}));
}

TEST(Model, ADamagedOneIsAnErrorThatNamesTheFile)
{
    int count = 0;
    // In order: a file cut off after 100 bytes, six positions (72 bytes) claimed from a view of
    // 36, a node that is its own child, and references to a mesh, a material and an accessor that
    // are not there.
    for (const std::string& bytes :
         {TriangleFile().substr(0, 100), TriangleFile(R"("count": 3)", R"("count": 6)"),
          TriangleFile(R"("children": [])", R"("children": [0])"), TriangleFile(R"("mesh": 0)", R"("mesh": 4)"),
          TriangleFile(R"("material": 0)", R"("material": 1)"), TriangleFile(R"("POSITION": 0)", R"("POSITION": 9)")}) {
        const std::string name = fmt::format("Bad{}", ++count);
        WriteContent(name + ".glb", bytes);
        ExpectLog(name + ".glb: ");
        EXPECT_FALSE(Resources::Load<SceneObject>(name));
    }
}

TEST(Model, NothingInItIsFollowedBeforeItIsChecked)
{
    // An index beyond the range of the built-in integer types. The message expected below quotes
    // it as it was written, beside the count of lights.
    const std::string light = R"("extensions": {"KHR_lights_punctual": {"light": 1e300}}, "mesh": 0)";
    // This takes the place of the node's name, so it ends in a comma to keep the keys after it
    // valid. The 200 levels pass the limit of 128.
    const std::string deep = std::string(R"("extras": )") + std::string(200, '[') + std::string(200, ']') + ", ";
    // Each entry of a list, and each value, is a large object in the library: these are a few megabytes at most.
    const auto repeated = [](std::string_view item, std::size_t count) {
        std::string list = "[";
        for (std::size_t i = 0; i < count; ++i)
            list.append(i ? "," : "").append(item);
        return list + "]";
    };
    // One entry more than the limit. The key "scenes" is put back at the end because it is the
    // text being replaced.
    const std::string cameras = R"("cameras": )" + repeated("{}", 20'001) + R"(, "scenes")";
    // The zeros alone just reach the limit of 500000, and the rest of the document takes the count
    // over it.
    const std::string values = R"("extras": )" + repeated("0", 500'000) + ", ";
    // The new text is a string because some of it is built at run time; the other two fields view
    // literals.
    struct Case {
        std::string_view from;
        std::string to;
        std::string_view says;
    };
    // The first match counts: "byteLength": 36}]) is found in the buffer view, before the buffer,
    // so those rows damage the view. An offset of 4 makes it end at byte 40 of 36. The two images
    // share one view of 36 bytes, so together they claim 72, more than the chunk holds.
    const Case cases[] = {
        {R"("byteLength": 36}])", R"("byteLength": 36, "byteOffset": 4}])",
         "its bufferView 0 reaches beyond its buffer"},
        {R"("byteLength": 36}])", R"("byteLength": 0}])", "its bufferView 0 is empty"},
        {R"("buffer": 0)", R"("buffer": 1)", "its bufferView 0 refers to a buffer that it does not have"},
        {R"("buffers": [{"byteLength": 36}])", R"("buffers": [{"byteLength": 40}])",
         "its buffer claims 40 bytes, but its BIN chunk holds 36"},
        {R"("buffers": [{)", R"("buffers": [{"uri": "/dev/zero", )", "its buffer refers to a file"},
        {R"("buffers": [{"byteLength": 36}])", R"("buffers": [{"byteLength": 36}, {"byteLength": 36}])",
         "it has 2 buffers"},
        {R"("scenes")", R"("images": [{"bufferView": 0}, {"bufferView": 0}], "scenes")", "its images together claim"},
        {R"("scenes")", R"("images": [{"uri": "Sign.glb"}], "scenes")", "its image 0 refers to a file"},
        {R"("name": "Sign", )", deep, "its JSON cannot be read: nested more than 128 deep"},
        {R"("scenes")", cameras, R"(its "cameras" lists 20001, more than the 20000 that a model may hold)"},
        {R"("name": "Sign", )", values, "its JSON cannot be read: it holds more than 500000 values"},
        {R"("mesh": 0)", light, "it refers to light 1e+300, but it has 0"},
        {R"("translation": [2, 0, 0])", R"("translation": [1e300, 0, 0])",
         "it holds 1e+300, beyond the range of a float"},
    };
    int count = 0;
    for (const auto& [from, to, says] : cases) {
        const std::string name = fmt::format("Bad{}", ++count);
        WriteContent(name + ".glb", TriangleFile(from, to));
        ExpectLog(fmt::format("{}.glb: {}", name, says));
        EXPECT_FALSE(Resources::Load<SceneObject>(name)) << to;
    }
}

TEST(Model, ThousandsOfPrimitivesEachBecomeASubMesh)
{
    // Has to match the primitive in TriangleFile character for character, or the replacement finds
    // nothing.
    const std::string primitive = R"({"attributes": {"POSITION": 0}, "material": 0})";
    std::string primitives = primitive;
    for (int i = 1; i < 13'000; ++i)
        primitives += ", " + primitive;
    WriteContent("Sign.glb", TriangleFile(primitive, primitives));

    const auto mesh = Resources::Require<Mesh>("Sign#Face");
    EXPECT_EQ(mesh->Data().subMeshes.size(), 13'000);
    // The primitives read the same accessor, yet each gets its own three vertices: 13,000 times 3.
    EXPECT_EQ(mesh->Data().positions.size(), 39'000);
}

TEST(Model, ASkinnedCopyFollowsItsOwnBones)
{
    const auto hero = Instantiate(Resources::Require<SceneObject>("Models/Characters/Hero"), {5, 0, 0}, {});
    const auto body = hero->GetComponentInChildren<SkinnedMeshRenderer>();
    const Bounds rest = body->GetMesh()->GetBounds();
    const auto baked = Asset::Create<Mesh>();

    body->BakeMesh(*baked);
    // At rest the bones leave the mesh as it was. The hero stands at x 5, which does not show here
    // because a baked mesh is in the renderer's own space.
    EXPECT_THAT(baked->GetBounds().max, IsNear(rest.max));

    body->RootBone()->SetLocalPosition(body->RootBone()->LocalPosition() + Axis::Up);
    body->BakeMesh(*baked);
    EXPECT_THAT(baked->GetBounds().max, IsNear(rest.max + Axis::Up));
    // World bounds add the hero's place, 5 along x, to the bone's step of 1 along y.
    EXPECT_THAT(body->WorldBounds().min, IsNear(rest.min + Vec3(5, 1, 0)));
}

TEST(Renderer, ItsOwnMaterialIsACopyThatEndsWithIt)
{
    const auto renderer = Spawn<MeshRenderer>();
    const Ref<Material> own = renderer->OwnMaterial();
    own->SetColor("_Color", Color::Red);
    EXPECT_EQ(renderer->OwnMaterial(), own);
    // Had the renderer handed out the shared default, the red would show up here.
    EXPECT_EQ(Material::Default()->color, Color::White);

    Destroy(renderer);
    RunFrames(2);
    // The test still has its Ref, so a Ref does not keep the material alive; it turns false once
    // the material is gone.
    EXPECT_FALSE(own);
}
