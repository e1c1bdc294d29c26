/*
 * Steps a character through its clips and bakes the posed vertices into textures with a compute
 * shader. A subclass calls Prepare once; then, for each clip, it poses the character, calls
 * CaptureFrame for each row and ends with WriteTextures, which empties the shared list of frames
 * for the next clip. The ClipPlayer version does this in one go, while the Animator version is a
 * routine that waits a game frame for each pose.
 */
#include "_Game/Tools/Art/TextureBaker.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Engine.h"

#include <bit>

REGISTER_TYPE(AnimationTextureBaker);
REGISTER_TYPE(AnimatorTextureBaker);

namespace {

static_assert(sizeof(TextureBaker::VertInfo) == 9 * sizeof(float), "The compute shader reads it with no padding");

/// Roughly: the count of frames is then rounded up.
constexpr float SecondsPerFrame = 0.05f;

int PowerOfTwoNotBelow(int number)
{
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(number)));
}

/// The first layer's state that is named like the clip or, failing that, the first that plays it.
std::optional<std::string> StateFor(const AnimatorController& controller, const AnimationClip& clip)
{
    const AnimatorStateMachine::Layer& layer = controller.Machine().Layers().front();
    if (AnimatorStateMachine::IndexOfState(layer, clip.Name()) >= 0)
        return clip.Name();
    for (const AnimatorStateMachine::State& state : layer.states) {
        if (controller.ClipFor(state.clip).Get() == &clip)
            return state.name;
    }
    return {};
}

} // namespace

void TextureBaker::Describe(TypeBuilder<TextureBaker>& type)
{
    // Without it the baker says so when it starts, and bakes nothing.
    type.Field("infoTexGen", &TextureBaker::infoTexGen).With(Optional{});
    type.Field("playShader", &TextureBaker::playShader).With(Optional{});
}

// A clip of 1.32 seconds gives 26.4, floored to 26 and raised to 32 rows, so the rows lie about
// 0.041 seconds apart. One shorter than 0.05 seconds floors to 0, which bit_ceil turns into 1.
int TextureBaker::FrameCount(const AnimationClip& clip)
{
    return PowerOfTwoNotBelow(Math::FloorToInt(clip.Length() / SecondsPerFrame));
}

bool TextureBaker::Prepare()
{
    _skin = GetComponentInChildren<SkinnedMeshRenderer>();
    // A mesh with no vertices is refused too, since WriteTextures divides by the vertex count.
    if (!infoTexGen || !_skin || !_skin->GetMesh() || _skin->GetMesh()->VertexCount() == 0) {
        Log::Error("{} cannot bake without {}", Path(), infoTexGen ? "a skinned mesh below it" : "its infoTexGen");
        return false;
    }
    // One mesh is reused for every capture; the baker owns it, and OnDestroy releases it.
    _posedMesh = Asset::Create<Mesh>();
    return true;
}

void TextureBaker::OnDestroy()
{
    if (_posedMesh)
        Destroy(*_posedMesh);
}

void TextureBaker::CaptureFrame()
{
    _skin->BakeMesh(*_posedMesh);
    const MeshData& posed = _posedMesh->Data();
    // Frames are appended whole, vertex by vertex, so vertex v of frame f sits at f * vertexCount
    // + v.
    for (std::size_t i = 0; i < posed.positions.size(); ++i)
        _frames.push_back({posed.positions[i], posed.normals[i], Vec3(posed.tangents[i])});
}

void TextureBaker::WriteTextures(const AnimationClip& clip)
{
    const std::vector<VertInfo> frames = std::exchange(_frames, {});
    const int vertexCount = _posedMesh->VertexCount();
    const int frameCount = static_cast<int>(frames.size()) / vertexCount;
    const Vec3Int group = infoTexGen->GroupSize();

    const auto addOutput = [&](std::string output, std::string_view suffix) {
        // With 100 vertices, 3200 entries make 32 rows of 128 columns; columns 100 to 127 belong
        // to no vertex.
        const auto texture =
            RenderTexture::Create({PowerOfTwoNotBelow(vertexCount), frameCount}, PixelFormat::HalfFloats,
                                  fmt::format("{}.{}.{}", Name(), clip.Name(), suffix));
        infoTexGen->SetTexture(std::move(output), texture);
        return texture;
    };
    const BakedAnimation baked{addOutput("OutPosition", "posTex"), addOutput("OutNormal", "normTex"),
                               addOutput("OutTangent", "tangentTex")};
    infoTexGen->SetInt("VertCount", vertexCount);
    infoTexGen->SetBuffer("Info", std::as_bytes(std::span(frames)));
    // The division rounds down, so the extra group covers a remainder: 100 vertices in groups of 8
    // take 13.
    infoTexGen->Dispatch({vertexCount / group.x + 1, frameCount / group.y + 1, 1});
    infoTexGen->ClearInputs();
    _baked.push_back(baked);
}

void AnimationTextureBaker::Describe(TypeBuilder<AnimationTextureBaker>& type)
{
    type.Base<TextureBaker>();
}

void AnimationTextureBaker::OnStart()
{
    const Ref<ClipPlayer> player = GetComponent<ClipPlayer>();
    if (!player)
        return Log::Error("{} cannot bake without a ClipPlayer", Path());
    if (!Prepare())
        return;

    for (const Ref<AnimationClip>& clip : player->clips) {
        player->Play(clip->Name());
        const int frameCount = FrameCount(*clip);
        for (int frame = 0; frame < frameCount; ++frame) {
            // Row 8 of 32 is sampled at a quarter of the length; the last row stops one step short
            // of the end.
            player->Sample(clip->Length() * frame / frameCount);
            CaptureFrame();
        }
        WriteTextures(*clip);
    }
}

void AnimatorTextureBaker::Describe(TypeBuilder<AnimatorTextureBaker>& type)
{
    type.Base<TextureBaker>();
}

Routine AnimatorTextureBaker::Bake()
{
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator || !animator->Controller()) {
        Log::Error("{} cannot bake without an Animator that has a controller", Path());
        co_return;
    }
    if (!Prepare())
        co_return;

    // At speed 0 the pose depends only on the time given to Play, however long a game frame lasts.
    animator->SetSpeed(0);
    const std::vector<Ref<AnimationClip>> clips = animator->Controller()->Clips();
    for (const Ref<AnimationClip>& clip : clips) {
        const std::optional<std::string> state = StateFor(*animator->Controller(), *clip);
        if (!state) {
            Log::Warning("{} does not bake \"{}\", which its first layer never plays", Path(), clip->Name());
            continue;
        }
        animator->Play(*state);
        co_await NextFrame{};

        const int frameCount = FrameCount(*clip);
        for (int frame = 0; frame < frameCount; ++frame) {
            animator->Play(*state, static_cast<float>(frame) / frameCount);
            // The wait lets the animator apply the new time; captured at once, the row would hold
            // the previous pose.
            co_await NextFrame{};
            CaptureFrame();
        }
        WriteTextures(*clip);
    }
}
