#pragma once

#include "Engine/Graphics/Images/Texture.h"

enum class PixelFormat { Bytes, HalfFloats };

/// A texture that lives on the graphics device: a camera draws into one of bytes, a compute shader writes to one of
/// half floats. It starts out all zeros, and stays so where there is no device.
class RenderTexture final : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);

    /// Throws `std::invalid_argument` for a side below 1 or above `Image::MaxSide`.
    static Ref<RenderTexture> Create(Vec2Int size, PixelFormat format = PixelFormat::Bytes, std::string name = {});

    Vec2Int Size() const override { return _size; }
    PixelFormat Format() const { return _format; }

    /// These wait for the device, so they are for tools and tests.
    Image ReadImage() const;
    /// The texels as they are, row after row from the bottom.
    std::vector<Vec4> ReadValues() const;

private:
    void Check() const;

    Vec2Int _size{256, 256};
    PixelFormat _format = PixelFormat::Bytes;
};
