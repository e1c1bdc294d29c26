#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Graphics/Images/ComputeShader.h"
#include "Engine/Graphics/Meshes/SkinnedMeshRenderer.h"

/// Turns each animation of the skinned mesh below it into vertex-animation textures, once, when it starts. A texture
/// has a column for each vertex and a row for each frame. Its subclasses know how to pose the character.
class TextureBaker : public Component {
public:
    /// One vertex in one frame, in the renderer's space, as the compute shader reads it.
    struct VertInfo {
        Vec3 position;
        Vec3 normal;
        Vec3 tangent;
    };

    /// They outlive the baker.
    struct BakedAnimation {
        Ref<RenderTexture> positions;
        Ref<RenderTexture> normals;
        Ref<RenderTexture> tangents;
    };

    static void Describe(TypeBuilder<TextureBaker>& type);

    /// Those finished so far.
    const std::vector<BakedAnimation>& Baked() const { return _baked; }

    /// "Shaders/VertexAnimation", or another with the same inputs.
    Ref<ComputeShader> infoTexGen;
    Ref<Asset> playShader;

protected:
    /// A power of two, and at least 1.
    static int FrameCount(const AnimationClip& clip);

    /// Finds the mesh. Logs an error and returns false if it or the shader is missing.
    bool Prepare();
    /// Adds the present pose as the next frame.
    void CaptureFrame();
    /// Makes the textures from the frames captured since the last call.
    void WriteTextures(const AnimationClip& clip);

private:
    void OnDestroy() override;

    Ref<SkinnedMeshRenderer> _skin;
    Ref<Mesh> _posedMesh;
    std::vector<VertInfo> _frames;
    std::vector<BakedAnimation> _baked;
};

/// For a character that a `ClipPlayer` moves. It is done within the frame it starts in.
class AnimationTextureBaker final : public TextureBaker {
public:
    static void Describe(TypeBuilder<AnimationTextureBaker>& type);

private:
    void OnStart() override;
};

/// For a character that an `Animator` moves, which it leaves at speed 0. Each row takes a frame of the game.
class AnimatorTextureBaker final : public TextureBaker {
public:
    static void Describe(TypeBuilder<AnimatorTextureBaker>& type);

private:
    void OnStart() override { StartRoutine(Bake()); }

    Routine Bake();
};
