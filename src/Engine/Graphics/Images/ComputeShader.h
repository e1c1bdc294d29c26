#pragma once

#include "Engine/Graphics/Images/RenderTexture.h"

#include <map>
#include <span>

/// A program that the graphics device runs over a grid of threads, to fill render textures. Its "file" is a ".comp"
/// in the content's "Shaders" folder, whose `main` is the kernel. Each buffer and image there has a `binding` of its
/// own, and the images are `rgba16f`.
///
/// Inputs go by the names that the file gives them, and stay set from one dispatch to the next.
class ComputeShader final : public Asset {
public:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Inputs {
        ByName<int> ints;
        ByName<std::vector<std::byte>> buffers;
        ByName<Ref<RenderTexture>> textures;
    };

    static void Describe(TypeBuilder<ComputeShader>& type);

    static Ref<ComputeShader> Create(std::string file);

    const std::string& File() const { return _file; }
    const Inputs& GetInputs() const { return _inputs; }

    void SetInt(std::string name, int value);
    /// Copies the bytes, for the storage block of that name. A `vec3` there is aligned to 16 bytes, so the file reads
    /// packed vectors as floats.
    void SetBuffer(std::string name, std::span<const std::byte> bytes);
    /// Throws `std::invalid_argument` unless it is a texture of half floats.
    void SetTexture(std::string name, Ref<RenderTexture> texture);
    /// Forgets all inputs, which frees the buffers.
    void ClearInputs() { _inputs = {}; }

    /// The threads in one group. This and `Dispatch` throw `std::runtime_error` when there is no device or the file is
    /// faulty.
    Vec3Int GroupSize() const;
    /// Runs that many groups along each axis. Also throws when the kernel uses an input that is not set.
    void Dispatch(Vec3Int groups) const;

private:
    void Check() const;

    std::string _file;
    Inputs _inputs;
};
