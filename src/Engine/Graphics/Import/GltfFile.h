#pragma once

// Brings in the glTF library: for the importers only.

#include "Engine/Core/Math/Vector.h"

#include <tiny_gltf.h>

#include <filesystem>
#include <span>

/// A binary glTF file. The library checks none of the indices and offsets in it, so they are all followed through
/// here. Every fault is a `std::invalid_argument`.
class GltfFile {
public:
    explicit GltfFile(const std::filesystem::path& path);

    /// An image in it holds the bytes of its file, not yet decoded.
    const tinygltf::Model& Model() const { return _model; }

    template <class T>
    static const T& At(const std::vector<T>& list, int index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            throw std::invalid_argument("it refers to an entry that it does not have");
        return list[index];
    }

    /// The numbers of an accessor whose elements have that many. Normalised integers become fractions.
    std::vector<double> ReadNumbers(int accessor, int width) const;
    /// Elements of up to four numbers; those that they lack are taken from `rest`.
    std::vector<Vec4> ReadVectors(int accessor, Vec4 rest = {}) const;

    /// glTF's space is right-handed and differs from ours by the sign of x.
    static Vec3 ToEngineVector(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
    static Quat ToEngineRotation(Vec4 xyzw) { return glm::normalize(Quat(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z)); }
    static Mat4 ToEngineMatrix(std::span<const double> cells);

    /// A list from the document as a vector; what is not there is taken from `rest`.
    static Vec4 ToVector(std::span<const double> numbers, Vec4 rest = {});

private:
    tinygltf::Model _model;
};
