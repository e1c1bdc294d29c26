/*
 * Runs small compute shaders on a test screen and reads back what they wrote, then checks the
 * message for each way in which a dispatch can fail. A shader is written as content, loaded, given
 * its inputs by name and dispatched, in that order, because inputs are checked at the dispatch.
 */
#include "support/TestScreen.h"

#include "Engine/Graphics/Images/ComputeShader.h"

namespace {

// Matches a callable, not a value: the code under test has to be wrapped in a lambda so that the
// matcher can run it and catch what it throws.
auto FailsWith(const std::string& text)
{
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

TEST(ComputeShader, FillsTexturesFromABufferAndAnInt)
{
    WriteContent("Spread.asset.json", R"({"type": "ComputeShader", "file": "Spread.comp"})");
    // The bindings 2, 1 and 0 do not follow the order in which the test sets its inputs, so a
    // match by position instead of by name would swap the two textures.
    WriteContent("Shaders/Spread.comp", R"(
        layout(local_size_x = 2, local_size_y = 1) in;
        uniform int Columns;
        layout(std430, binding = 1) readonly buffer Info { float values[]; };
        layout(rgba16f, binding = 2) writeonly uniform highp image2D Plain;
        layout(rgba16f, binding = 0) writeonly uniform highp image2D Negated;
        void main() {
            ivec2 at = ivec2(gl_GlobalInvocationID.xy);
            if (at.x >= Columns) return;
            float value = values[at.y * Columns + at.x];
            imageStore(Plain, at, vec4(value, at, 1));
            imageStore(Negated, at, vec4(-value));
        })");
    TestScreen screen;
    const auto shader = Resources::Require<ComputeShader>("Spread");
    const auto plain = RenderTexture::Create({4, 2}, PixelFormat::HalfFloats);
    const auto negated = RenderTexture::Create({4, 2}, PixelFormat::HalfFloats);
    // Two rows of three values for textures four wide. With Columns at 3 the shader leaves the
    // last column alone, and the zeros expected there show that the texture began cleared.
    const float values[] = {0.5f, -2, 3, 40, 500, 6.25f};
    shader->SetInt("Columns", 3);
    shader->SetBuffer("Info", std::as_bytes(std::span(values)));
    shader->SetTexture("Plain", plain);
    shader->SetTexture("Negated", negated);

    EXPECT_EQ(shader->GroupSize(), Vec3Int(2, 1, 1));
    // The size is counted in groups: 2 by 2 groups of 2 by 1 make the 4 by 2 pixels.
    shader->Dispatch({2, 2, 1});
    screen.Render();

    EXPECT_THAT(plain->ReadValues(),
                testing::ElementsAre(Vec4(0.5f, 0, 0, 1), Vec4(-2, 1, 0, 1), Vec4(3, 2, 0, 1), Vec4(0),
                                     Vec4(40, 0, 1, 1), Vec4(500, 1, 1, 1), Vec4(6.25f, 2, 1, 1), Vec4(0)));
    // Index 5 is row 1, column 1 of a texture four wide, where the value was 500.
    EXPECT_EQ(negated->ReadValues()[5], Vec4(-500));

    shader->ClearInputs();
    EXPECT_THAT([&] { shader->Dispatch({1, 1, 1}); }, FailsWith("is not set"));
}

TEST(ComputeShader, SaysWhyItCannotRun)
{
    // This has to come before the TestScreen below, while the test has no graphics device.
    EXPECT_THAT([] { ComputeShader::Create("Any.comp")->Dispatch({1, 1, 1}); }, FailsWith("needs a graphics device"));

    struct Case {
        std::string file, body, fault;
    };
    // The included file fails on its own second line, and the message must name that file and
    // line, not the shader's. In Shared.comp neither image states a binding, so both fall on 0.
    // Row is declared but never set, and a float is no kind of input that can be set.
    const Case cases[] = {
        {"Faulty.comp", "void main() { nonsense }", "Shaders/Faulty.comp does not compile"},
        {"Including.comp", "\n#include \"Faulty.glsl\"\nvoid main() {}",
         "Shaders/Including.comp does not compile: Shaders/Faulty.glsl:2"},
        {"Unset.comp", "uniform int Row; void main() { imageStore(A, ivec2(Row), vec4(1)); }", "Row is not set"},
        {"Float.comp", "uniform float X; void main() { imageStore(A, ivec2(0), vec4(X)); }", "X is neither"},
        {"Shared.comp", R"(layout(rgba16f) writeonly uniform highp image2D B;
            void main() { imageStore(A, ivec2(0), vec4(1)); imageStore(B, ivec2(1), vec4(1)); })",
         "needs a binding of its own"},
    };
    WriteContent("Shaders/Faulty.glsl", "float Half(float x) { return x / 2.0; }\nfloat Broken(float x) { nonsense }");
    TestScreen screen;
    const auto texture = RenderTexture::Create({2, 2}, PixelFormat::HalfFloats);
    for (const Case& row : cases) {
        // The body follows on the same line, which is why the case with an #include begins with a
        // line break: a directive needs a line to itself.
        WriteContent("Shaders/" + row.file,
                     "layout(local_size_x = 1) in; layout(rgba16f) writeonly uniform highp image2D A;" + row.body);
        const auto shader = ComputeShader::Create(row.file);
        shader->SetTexture("A", texture);
        // Only Shared.comp declares B. The others still fail for their own reasons, so setting a
        // name that a shader lacks does not get in the way.
        shader->SetTexture("B", texture);
        EXPECT_THAT([&] { shader->Dispatch({1, 1, 1}); }, FailsWith(row.fault));
    }
    screen.Render();
}

} // namespace
