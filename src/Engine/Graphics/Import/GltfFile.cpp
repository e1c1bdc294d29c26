#include "Engine/Graphics/Import/GltfFile.h"

#include "Engine/Core/System/Files.h"

#include <cstring>

namespace {

bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*)
{
    image->image.assign(bytes, bytes + size);
    return true;
}

template <class T>
double Read(const unsigned char* bytes, bool isNormalized)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    if (std::is_integral_v<T> && isNormalized)
        return std::max(double(value) / std::numeric_limits<T>::max(), -1.0);
    return value;
}

struct NumberKind {
    std::size_t size;
    double (*read)(const unsigned char*, bool);
};

NumberKind KindOf(int componentType)
{
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return {1, &Read<std::int8_t>};
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return {1, &Read<std::uint8_t>};
    case TINYGLTF_COMPONENT_TYPE_SHORT: return {2, &Read<std::int16_t>};
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return {2, &Read<std::uint16_t>};
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return {4, &Read<std::uint32_t>};
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return {4, &Read<float>};
    default: throw std::invalid_argument("an accessor has an unknown kind of number");
    }
}

/// Without overflow, whatever the three are.
bool Fits(std::size_t offset, std::size_t length, std::size_t room)
{
    return offset <= room && length <= room - offset;
}

} // namespace

GltfFile::GltfFile(const std::filesystem::path& path)
{
    const std::string bytes = Files::Read(path);
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&KeepImageBytes, nullptr);
    std::string error;
    std::string warning;
    if (!loader.LoadBinaryFromMemory(&_model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()), path.parent_path().string()))
        throw std::invalid_argument("not a sound glTF file: " + error.substr(0, error.find('\n')));
}

std::vector<double> GltfFile::ReadNumbers(int accessorIndex, int width) const
{
    const tinygltf::Accessor& accessor = At(_model.accessors, accessorIndex);
    if (accessor.sparse.isSparse || tinygltf::GetNumComponentsInType(accessor.type) != width)
        throw std::invalid_argument("an accessor is sparse or of the wrong type");
    const tinygltf::BufferView& view = At(_model.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& buffer = At(_model.buffers, view.buffer).data;

    const NumberKind kind = KindOf(accessor.componentType);
    const std::size_t elementSize = kind.size * width;
    const std::size_t stride = std::max(view.byteStride, elementSize);
    if (!Fits(view.byteOffset, view.byteLength, buffer.size()) ||
        !Fits(accessor.byteOffset, elementSize, view.byteLength) ||
        accessor.count > (view.byteLength - accessor.byteOffset - elementSize) / stride + 1)
        throw std::invalid_argument("an accessor reaches beyond its buffer");

    std::vector<double> numbers;
    numbers.reserve(accessor.count * width);
    const unsigned char* first = buffer.data() + view.byteOffset + accessor.byteOffset;
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (int i = 0; i < width; ++i) {
            numbers.push_back(kind.read(first + element * stride + i * kind.size, accessor.normalized));
            if (!std::isfinite(numbers.back()))
                throw std::invalid_argument("an accessor holds a value that is not a number");
        }
    }
    return numbers;
}

std::vector<Vec4> GltfFile::ReadVectors(int accessor, Vec4 rest) const
{
    const int width = std::clamp(tinygltf::GetNumComponentsInType(At(_model.accessors, accessor).type), 1, 4);
    const std::vector<double> numbers = ReadNumbers(accessor, width);
    std::vector<Vec4> vectors;
    for (std::size_t i = 0; i < numbers.size(); i += width)
        vectors.push_back(ToVector(std::span(numbers).subspan(i, width), rest));
    return vectors;
}

Vec4 GltfFile::ToVector(std::span<const double> numbers, Vec4 rest)
{
    for (int i = 0; i < rest.length() && i < std::ssize(numbers); ++i)
        rest[i] = static_cast<float>(numbers[i]);
    return rest;
}

Mat4 GltfFile::ToEngineMatrix(std::span<const double> cells)
{
    if (cells.size() < 16)
        throw std::invalid_argument("a matrix has too few cells");
    Mat4 matrix;
    for (int column = 0; column < 4; ++column)
        matrix[column] = ToVector(cells.subspan(column * 4, 4));
    const Mat4 mirror = Compose({}, {}, {-1, 1, 1});
    return mirror * matrix * mirror;
}
