#pragma once

// Brings in the glTF library: for the importers only.

#include "Engine/Core/Math/Vector.h"
#include "Engine/Graphics/Images/Image.h"

#include <tiny_gltf.h>

#include <array>
#include <filesystem>
#include <span>

/// A binary glTF file, from anyone. The library trusts what it reads, so the container, the depth of the document and
/// every view of the buffer are checked before it reads them, and the indices and offsets that it hands on are all
/// followed through here. Every fault is a `std::invalid_argument`.
class GltfFile {
public:
    /// The totals that one model may hold, counted as the importer expands them: a primitive that two nodes draw counts
    /// twice, and so do the vertices of an accessor that two primitives read. A file that reuses its parts could
    /// otherwise ask for a thousand times what it holds.
    enum class Total { Nodes, Primitives, Vertices, Indices, Channels, Keys, Pixels };
    static constexpr std::size_t MaxNodes = 20'000;
    static constexpr std::size_t MaxPrimitives = 20'000;
    static constexpr std::size_t MaxVertices = 1'000'000;
    static constexpr std::size_t MaxIndices = 3'000'000;
    static constexpr std::size_t MaxChannels = 20'000;
    static constexpr std::size_t MaxKeys = 1'000'000;
    static constexpr std::size_t MaxPixels = 2 * Image::MaxPixels;
    /// Numbers, texts, lists and objects in the document, each of which the library and the importer hold a large
    /// object for: a megabyte of `{},` would otherwise take gigabytes. The game's largest holds 35,677.
    static constexpr std::size_t MaxValues = 500'000;
    /// Entries of any of the document's lists but the nodes, accessors and views: materials, meshes, images, clips
    /// and the rest, each of which becomes an object of its own.
    static constexpr std::size_t MaxEntries = 20'000;
    /// Accessors and bufferViews, of which a model of many primitives has several each.
    static constexpr std::size_t MaxAccessors = 100'000;
    /// Characters in the path of a node that an animation moves, which each of its tracks keeps.
    static constexpr std::size_t MaxPathLength = 1'000;

    explicit GltfFile(const std::filesystem::path& path);

    /// An image in it holds the bytes of its file, not yet decoded.
    const tinygltf::Model& Model() const { return _model; }

    /// Counts what the importer is about to take, and refuses it past that total's limit.
    void Take(Total total, std::size_t amount);

    template <class T>
    static const T& At(const std::vector<T>& list, int index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            throw std::invalid_argument("it refers to an entry that it does not have");
        return list[index];
    }

    /// The number of elements in an accessor, before any is read.
    std::size_t CountOf(int accessor) const { return At(_model.accessors, accessor).count; }
    /// The numbers of an accessor whose elements have that many. Normalised integers become fractions.
    std::vector<double> ReadNumbers(int accessor, int width) const;
    /// Elements of up to four numbers; those that they lack are taken from `rest`.
    std::vector<Vec4> ReadVectors(int accessor, Vec4 rest = {}) const;

    /// glTF's space is right-handed and differs from ours by the sign of x.
    static Vec3 ToEngineVector(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
    static Quat ToEngineRotation(Vec4 xyzw) { return glm::normalize(Quat(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z)); }
    static Mat4 ToEngineMatrix(std::span<const double> cells);

    /// A list from the document as a vector; what is not there is taken from `rest`. Each number must fit a float.
    static Vec4 ToVector(std::span<const double> numbers, Vec4 rest = {});
    /// A whole number from the document that indexes a list of that many, such as the lights.
    static int ToIndex(const tinygltf::Value& value, std::size_t count, std::string_view what);

private:
    tinygltf::Model _model;
    std::array<std::size_t, 7> _taken{};
};
