/*
 * Packs bone matrices into rows of a float texture: `Add` gathers them on the CPU, and `Upload`
 * sends them together.
 */
#include "Engine/Backend/Gl/GlPoseTexture.h"

#include "Engine/Backend/Gl/GlCommands.h"
#include "Engine/Graphics/Meshes/Mesh.h"

namespace {

constexpr std::size_t Width = 1024;
constexpr std::size_t TexelsPerBone = 3;
static_assert(Mesh::MaxBones * TexelsPerBone <= Width);

void FillRow(std::vector<Vec4>& texels)
{
    texels.resize((texels.size() + Width - 1) / Width * Width);
}

} // namespace

Vec2 GlPoseTexture::Add(std::span<const Mat4> bones)
{
    // At column 1000, 10 bones would end at 1030, past 1024, so they start a new row instead.
    if (_texels.size() % Width + bones.size() * TexelsPerBone > Width)
        FillRow(_texels);
    const Vec2 first(_texels.size() % Width, _texels.size() / Width);
    for (const Mat4& bone : bones) {
        // The transpose makes rows into columns, so that the fourth row can be dropped.
        const Mat4 rows = glm::transpose(bone);
        _texels.insert(_texels.end(), {rows[0], rows[1], rows[2]});
    }
    return first;
}

void GlPoseTexture::Upload()
{
    if (_texels.empty())
        return;
    FillRow(_texels);
    const std::size_t rows = _texels.size() / Width;
    if (std::cmp_greater(rows, _height)) {
        // Five rows allocate eight, which then serve up to eight.
        _height = static_cast<int>(std::bit_ceil(rows));
        _texture = Gl::CreateTexture({Width, _height}, GL_RGBA32F, GL_NEAREST);
    }
    Gl::Bind(Gl::Unit::Poses, _texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width, static_cast<GLsizei>(rows), GL_RGBA, GL_FLOAT, _texels.data());
}
