/*
 * Holds a shader's file name and its named inputs, and passes its work to the current graphics
 * device. The setters only store values in `_inputs`; the device gets the whole shader with each
 * `GroupSize` or `Dispatch`. Both ways of making one, from content and by `Create`, check the
 * file's ending.
 */
#include "Engine/Graphics/Images/ComputeShader.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/GraphicsDevice.h"

REGISTER_TYPE(ComputeShader);

namespace {

void CheckFile(std::string_view file)
{
    if (!file.ends_with(".comp"))
        throw std::invalid_argument(fmt::format("a compute shader needs a \".comp\" file, not \"{}\"", file));
}

GraphicsDevice& DeviceFor(const ComputeShader& shader)
{
    // Looked up on every call, so a shader can be created and given its inputs while there is no
    // device.
    if (GraphicsDevice* device = GraphicsDevice::Current())
        return *device;
    throw std::runtime_error(fmt::format("Shaders/{} needs a graphics device", shader.File()));
}

} // namespace

void ComputeShader::Describe(TypeBuilder<ComputeShader>& type)
{
    type.Base<Asset>();
    type.Field("file", &ComputeShader::_file);
    type.Check(&ComputeShader::Check);
}

void ComputeShader::Check() const
{
    CheckFile(_file);
}

Ref<ComputeShader> ComputeShader::Create(std::string file)
{
    CheckFile(file);
    // The name is copied here, since `file` is moved from only on the next line.
    const Ref<ComputeShader> shader = Asset::Create<ComputeShader>(file);
    shader->_file = std::move(file);
    return shader;
}

void ComputeShader::SetInt(std::string name, int value)
{
    _inputs.ints[std::move(name)] = value;
}

void ComputeShader::SetBuffer(std::string name, std::span<const std::byte> bytes)
{
    // Replaces the earlier bytes of that name, even when the new ones are fewer.
    _inputs.buffers[std::move(name)].assign(bytes.begin(), bytes.end());
}

void ComputeShader::SetTexture(std::string name, Ref<RenderTexture> texture)
{
    if (!texture || texture->Format() != PixelFormat::HalfFloats)
        throw std::invalid_argument(fmt::format("Shaders/{} needs a texture of half floats for {}", _file, name));
    _inputs.textures[std::move(name)] = texture;
}

Vec3Int ComputeShader::GroupSize() const
{
    return DeviceFor(*this).GroupSize(*this);
}

void ComputeShader::Dispatch(Vec3Int groups) const
{
    DeviceFor(*this).Dispatch(*this, groups);
}
