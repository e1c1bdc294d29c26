/*
 * Opens a binary glTF file and hands out its contents as the engine's numbers, vectors and
 * matrices. The constructor checks the container first, then the JSON, and only then lets tinygltf
 * load the same bytes into `_model`. Later reads go from accessor to view to buffer and check the
 * bounds again, since the first checks do not look inside the accessors. `Take` keeps running
 * totals across the import, so that many small requests are bounded as one large one is. A failed
 * check throws `std::invalid_argument`, with a message that says what is wrong with the file.
 */
#include "Engine/Graphics/Import/GltfFile.h"

#include "Engine/Core/System/Files.h"
#include "Engine/Core/Text/JsonDocument.h"

#include <fmt/core.h>

#include <cstring>

namespace {

using Json = JsonValue;

/// Without overflow, whatever the three are.
bool Fits(std::size_t offset, std::size_t length, std::size_t room)
{
    // The sum of offset and length could wrap around, but the difference cannot once the first
    // test has passed. Offset 8 and length 4 fit into 12; offset 13 fails before 12 - 13 is
    // formed.
    return offset <= room && length <= room - offset;
}

/// The parts of a binary glTF file: its header, then chunks of a length and a kind each, the JSON first.
namespace Container {

constexpr std::size_t HeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::uint32_t Magic = 0x46546C67; // "glTF"
constexpr std::uint32_t Version = 2;
constexpr std::uint32_t JsonKind = 0x4E4F534A;
constexpr std::uint32_t BinKind = 0x004E4942;
/// Each chunk starts and ends on a boundary of this many bytes.
constexpr std::size_t Alignment = 4;

// `json` points into the bytes that were read, so it lasts only as long as they do. `binLength`
// stays 0 where the second chunk is not a BIN chunk.
struct Chunks {
    std::string_view json;
    std::size_t binLength = 0;
};

/// Little-endian, whatever the machine is.
std::uint32_t Word(std::string_view bytes, std::size_t at)
{
    std::uint32_t word = 0;
    // Goes from the last byte to the first, so that the first ends up lowest: 02 01 00 00 gives
    // 258. The caller has to see to it that four bytes are there.
    for (int i = 3; i >= 0; --i)
        word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
    return word;
}

// Walks the chunks with `at`, which moves from a chunk's header to its content and on to the next
// header. The whole file is walked, even past the chunks that are used, so a damaged tail is
// refused too.
Chunks Read(std::string_view bytes)
{
    if (bytes.size() < HeaderSize || Word(bytes, 0) != Magic)
        throw std::invalid_argument("it is not a binary glTF file");
    if (const std::uint32_t version = Word(bytes, 4); version != Version)
        throw std::invalid_argument(fmt::format("it is of glTF version {}, not {}", version, Version));
    // The lengths must be equal, so bytes after the end are refused as well as missing ones.
    if (const std::uint32_t length = Word(bytes, 8); length != bytes.size())
        throw std::invalid_argument(
            fmt::format("its header says {} bytes, but the file holds {}", length, bytes.size()));

    Chunks chunks;
    std::size_t index = 0;
    for (std::size_t at = HeaderSize; at < bytes.size(); ++index) {
        if (bytes.size() - at < ChunkHeaderSize)
            throw std::invalid_argument(fmt::format("the header of its chunk {} is cut short", index));
        const std::size_t length = Word(bytes, at);
        const std::uint32_t kind = Word(bytes, at + 4);
        at += ChunkHeaderSize;
        // `at` is now at most the file's size, so the difference cannot wrap. It moves on by
        // `length` only after this test.
        if (length > bytes.size() - at)
            throw std::invalid_argument(
                fmt::format("its chunk {} claims {} bytes, but the file holds {} after its header", index, length,
                            bytes.size() - at));
        // The file's header and the chunk headers are multiples of 4 themselves, so this keeps
        // every later chunk on its boundary.
        if (length % Alignment != 0)
            throw std::invalid_argument(
                fmt::format("its chunk {} is {} bytes long, not a multiple of {}", index, length, Alignment));
        if (index == 0 && kind != JsonKind)
            throw std::invalid_argument("its first chunk is not its JSON");
        // A BIN chunk counts only in second place. Others are passed over, though their lengths
        // have been checked.
        if (index == 0)
            chunks.json = bytes.substr(at, length);
        else if (index == 1 && kind == BinKind)
            chunks.binLength = length;
        at += length;
    }
    // A file that is nothing but its header never enters the loop.
    if (index == 0)
        throw std::invalid_argument("it has no JSON chunk");
    return chunks;
}

} // namespace Container

/// What the library would follow without a check: the nesting, the buffer and every view of it.
namespace Document {

/// The content reader's own, with the most values that a model may hold.
Json Parse(std::string_view text)
{
    try {
        // Parsing stops at the most values allowed, so the size of the document is bounded before
        // the other checks walk it.
        return ParseJson(text, GltfFile::MaxValues);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("its JSON cannot be read: {}", error.what()));
    }
}

/// The objects of a list that the document may leave out.
const Json& List(const Json& document, const char* key)
{
    // Static, because a reference is returned. A list that is found belongs to `document` and must
    // not outlive it.
    static const Json none = Json::array();
    const auto found = document.find(key);
    if (found == document.end())
        return none;
    if (!found->is_array() || !std::ranges::all_of(*found, &Json::is_object))
        throw std::invalid_argument(fmt::format("its \"{}\" is not a list of objects", key));
    return *found;
}

/// A whole number of at least 0 that an entry of a list holds, or `fallback` where it has none.
std::uint64_t Whole(const Json& entry, const char* list, std::size_t index, const char* key,
                    std::optional<std::uint64_t> fallback = {})
{
    // The fallback stands in only for a missing key. One that is there but negative, a fraction or
    // a text throws all the same.
    const auto found = entry.find(key);
    if (found == entry.end() && fallback)
        return *fallback;
    if (found == entry.end() || !found->is_number_unsigned())
        throw std::invalid_argument(fmt::format("the \"{}\" of its {} {} is not a whole number", key, list, index));
    return found->get<std::uint64_t>();
}

/// The one buffer that a binary file may have lies in its BIN chunk; one elsewhere would be read from another file,
/// and two without a file of their own would each copy the chunk.
std::uint64_t CheckBuffer(const Json& document, std::size_t binLength)
{
    const Json& buffers = List(document, "buffers");
    if (buffers.size() > 1)
        throw std::invalid_argument(fmt::format("it has {} buffers, not one in its BIN chunk", buffers.size()));
    // No view fits into a length of 0, since an empty view is refused too. A file without a buffer
    // can therefore have no views, and no images.
    if (buffers.empty())
        return 0;
    if (buffers[0].contains("uri"))
        throw std::invalid_argument("its buffer refers to a file, not to its BIN chunk");
    const std::uint64_t length = Whole(buffers[0], "buffer", 0, "byteLength");
    // A shorter buffer is fine: one of 10 bytes lies in a chunk of 12, since chunks are padded to
    // a multiple of 4.
    if (length > binLength)
        throw std::invalid_argument(
            fmt::format("its buffer claims {} bytes, but its BIN chunk holds {}", length, binLength));
    return length;
}

/// The lengths of the views, each within the buffer.
std::vector<std::uint64_t> CheckViews(const Json& document, std::uint64_t bufferLength)
{
    const Json& views = List(document, "bufferViews");
    std::vector<std::uint64_t> lengths;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const Json& view = views[i];
        // There is at most one buffer, so 0 is the only index that can be right.
        if (Whole(view, "bufferView", i, "buffer") != 0)
            throw std::invalid_argument(fmt::format("its bufferView {} refers to a buffer that it does not have", i));
        const std::uint64_t offset = Whole(view, "bufferView", i, "byteOffset", 0);
        const std::uint64_t length = Whole(view, "bufferView", i, "byteLength");
        // The library takes the address of a view's first byte, even of one that has none.
        if (length == 0)
            throw std::invalid_argument(fmt::format("its bufferView {} is empty", i));
        if (!Fits(offset, length, bufferLength))
            throw std::invalid_argument(fmt::format("its bufferView {} reaches beyond its buffer", i));
        // Each turn adds one length or throws, so an index into `lengths` is the index of the
        // view. `CheckImages` relies on that.
        lengths.push_back(length);
    }
    return lengths;
}

/// The library copies each image's bytes, so images that share a view could take far more than the file holds.
void CheckImages(const Json& document, const std::vector<std::uint64_t>& viewLengths, std::uint64_t bufferLength)
{
    const Json& images = List(document, "images");
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i].contains("uri"))
            throw std::invalid_argument(fmt::format("its image {} refers to a file, not to a bufferView", i));
        const std::uint64_t view = Whole(images[i], "image", i, "bufferView");
        if (view >= viewLengths.size())
            throw std::invalid_argument(fmt::format("its image {} refers to a bufferView that it does not have", i));
        // The sum cannot overflow: both parts are at most the buffer's length, which is no more
        // than the file holds. With a buffer of 1000 bytes, two images that share a view of 600
        // come to 1200, and the second is refused.
        total += viewLengths[view];
        if (total > bufferLength)
            throw std::invalid_argument("its images together claim more bytes than its buffer holds");
    }
}

/// Each of the document's lists, and the extensions' lights, is bounded, since the library and the importer make an
/// object of each entry.
void CheckLengths(const Json& document)
{
    const auto check = [](const Json& holder, const char* key, std::size_t most) {
        // A value that is no list passes here; `List` refuses it for the keys that are read
        // through it.
        const auto found = holder.find(key);
        if (found != holder.end() && found->is_array() && found->size() > most)
            throw std::invalid_argument(
                fmt::format("its \"{}\" lists {}, more than the {} that a model may hold", key, found->size(), most));
    };
    // Goes by what the document holds rather than by a list of known keys, so a key that nobody
    // expects is bounded too.
    for (const auto& [key, value] : document.items()) {
        const bool isNumerous = key == "accessors" || key == "bufferViews";
        check(document, key.c_str(),
              isNumerous       ? GltfFile::MaxAccessors
              : key == "nodes" ? GltfFile::MaxNodes
                               : GltfFile::MaxEntries);
    }
    if (const auto extensions = document.find("extensions"); extensions != document.end() && extensions->is_object()) {
        if (const auto lights = extensions->find("KHR_lights_punctual");
            lights != extensions->end() && lights->is_object())
            check(*lights, "lights", GltfFile::MaxEntries);
    }
}

// The order matters: list lengths are bounded before the lists are walked, the buffer's length
// limits the views, and the views' lengths are what the images are added up from.
void Check(std::string_view text, std::size_t binLength)
{
    const Json document = Parse(text);
    if (!document.is_object())
        throw std::invalid_argument("its JSON is not an object");
    CheckLengths(document);
    const std::uint64_t bufferLength = CheckBuffer(document, binLength);
    CheckImages(document, CheckViews(document, bufferLength), bufferLength);
}

} // namespace Document

// Stores an image's bytes still encoded, in the field where the library would put decoded pixels.
// Whoever reads `image` from the model has to decode it.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*)
{
    if (size < 0)
        return false;
    image->image.assign(bytes, bytes + size);
    return true;
}

/// Nothing outside the file is read: the document has been checked to name no other.
tinygltf::FsCallbacks NoFiles()
{
    return {
        .FileExists = [](const std::string&, void*) { return false; },
        .ExpandFilePath = [](const std::string& path, void*) { return path; },
        .ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; },
        .WriteWholeFile = [](std::string*, const std::string&, const std::vector<unsigned char>&,
                             void*) { return false; },
        .user_data = nullptr,
    };
}

template <class T>
double Read(const unsigned char* bytes, bool isNormalized)
{
    T value;
    // Copied rather than read through a cast pointer, since the bytes may lie at an address that
    // is not aligned for `T`.
    std::memcpy(&value, bytes, sizeof value);
    // An unsigned byte of 255 becomes 1. A signed one of -128 would be about -1.008 and is raised
    // to -1, the same as -127. Floats ignore the flag.
    if (std::is_integral_v<T> && isNormalized)
        return std::max(double(value) / std::numeric_limits<T>::max(), -1.0);
    return value;
}

// The size in bytes and the matching reader, so that one loop can read every kind of number.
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

// `what` ends the sentence "it holds more than 100 ...", so it is written as a plural.
struct Limit {
    std::size_t most;
    std::string_view what;
};

/// By `GltfFile::Total`.
constexpr Limit Limits[] = {
    {GltfFile::MaxNodes, "nodes"},
    {GltfFile::MaxPrimitives, "primitives, counting each node that draws them"},
    {GltfFile::MaxVertices, "vertices, counting each primitive that reads them"},
    {GltfFile::MaxIndices, "indices, counting each primitive that reads them"},
    {GltfFile::MaxChannels, "animation channels"},
    {GltfFile::MaxKeys, "animation keys, counting each channel that reads them"},
    {GltfFile::MaxPixels, "pixels in its images"},
};

} // namespace

GltfFile::GltfFile(const std::filesystem::path& path)
{
    // Has to live until the load is done, since `chunks.json` points into it.
    const std::string bytes = Files::Read(path);
    // The library takes the length as an unsigned int.
    if (bytes.size() > std::numeric_limits<std::int32_t>::max())
        throw std::invalid_argument(fmt::format("it is {} bytes long, more than a model may be", bytes.size()));
    const Container::Chunks chunks = Container::Read(bytes);
    Document::Check(chunks.json, chunks.binLength);

    tinygltf::TinyGLTF loader;
    // Both are set before the load, which calls them: images stay encoded, and requests for files
    // are refused.
    loader.SetImageLoader(&KeepImageBytes, nullptr);
    loader.SetFsCallbacks(NoFiles());
    // Only the first line of the error reaches the message, and warnings are dropped.
    std::string error;
    std::string warning;
    if (!loader.LoadBinaryFromMemory(&_model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()), ""))
        throw std::invalid_argument("not a sound glTF file: " + error.substr(0, error.find('\n')));
}

void GltfFile::Take(Total total, std::size_t amount)
{
    const auto index = static_cast<std::size_t>(total);
    const Limit& limit = Limits[index];
    // Compares with what is left instead of adding first, which could overflow. With a limit of
    // 100 and 90 taken, 10 more pass and 11 throw. A refused amount is not counted, so the total
    // never passes its limit.
    if (amount > limit.most - _taken[index])
        throw std::invalid_argument(fmt::format("it holds more than {} {}", limit.most, limit.what));
    _taken[index] += amount;
}

// Returns the numbers in one flat list, `width` to an element, without the gaps that a stride
// leaves. The width has to be the accessor's own.
std::vector<double> GltfFile::ReadNumbers(int accessorIndex, int width) const
{
    const tinygltf::Accessor& accessor = At(_model.accessors, accessorIndex);
    if (accessor.sparse.isSparse || tinygltf::GetNumComponentsInType(accessor.type) != width)
        throw std::invalid_argument("an accessor is sparse or of the wrong type");
    const tinygltf::BufferView& view = At(_model.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& buffer = At(_model.buffers, view.buffer).data;

    const NumberKind kind = KindOf(accessor.componentType);
    const std::size_t elementSize = kind.size * width;
    // A stride of 0 means that elements follow each other closely, so three floats are 12 bytes
    // apart. Interleaved data has a larger one, which wins.
    const std::size_t stride = std::max(view.byteStride, elementSize);
    // The last element needs only its own size, not a whole stride. In a view of 76 bytes,
    // elements of 12 at a stride of 32 start at 0, 32 and 64: (76 - 0 - 12) / 32 + 1 is 3. The
    // test before it keeps that difference from wrapping. Room for one element is asked for even
    // where the count is 0.
    if (!Fits(view.byteOffset, view.byteLength, buffer.size()) ||
        !Fits(accessor.byteOffset, elementSize, view.byteLength) ||
        accessor.count > (view.byteLength - accessor.byteOffset - elementSize) / stride + 1)
        throw std::invalid_argument("an accessor reaches beyond its buffer");

    std::vector<double> numbers;
    // Reserved only after the bounds are checked, so a false count cannot ask for more than the
    // view could fill.
    numbers.reserve(accessor.count * width);
    const unsigned char* first = buffer.data() + view.byteOffset + accessor.byteOffset;
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (int i = 0; i < width; ++i) {
            numbers.push_back(kind.read(first + element * stride + i * kind.size, accessor.normalized));
            // Only a float can fail here, as an infinity or a NaN. Callers may therefore sort and
            // compare the numbers.
            if (!std::isfinite(numbers.back()))
                throw std::invalid_argument("an accessor holds a value that is not a number");
        }
    }
    return numbers;
}

std::vector<Vec4> GltfFile::ReadVectors(int accessor, Vec4 rest) const
{
    // The clamp keeps the width within a `Vec4`. A matrix of 16 numbers is asked for as 4, which
    // `ReadNumbers` then refuses as the wrong type.
    const int width = std::clamp(tinygltf::GetNumComponentsInType(At(_model.accessors, accessor).type), 1, 4);
    const std::vector<double> numbers = ReadNumbers(accessor, width);
    std::vector<Vec4> vectors;
    vectors.reserve(numbers.size() / width);
    for (std::size_t i = 0; i < numbers.size(); i += width)
        vectors.push_back(ToVector(std::span(numbers).subspan(i, width), rest));
    return vectors;
}

// Components that `numbers` lacks keep their value from `rest`: (2, 3) over (0, 0, 0, 1) gives (2,
// 3, 0, 1). Numbers beyond the fourth are ignored.
Vec4 GltfFile::ToVector(std::span<const double> numbers, Vec4 rest)
{
    for (int i = 0; i < rest.length() && i < std::ssize(numbers); ++i) {
        // Written as a negation so that a NaN, for which every comparison is false, is refused
        // too.
        if (!(std::abs(numbers[i]) <= std::numeric_limits<float>::max()))
            throw std::invalid_argument(fmt::format("it holds {}, beyond the range of a float", numbers[i]));
        rest[i] = static_cast<float>(numbers[i]);
    }
    return rest;
}

int GltfFile::ToIndex(const tinygltf::Value& value, std::size_t count, std::string_view what)
{
    if (!value.IsNumber())
        throw std::invalid_argument(fmt::format("it refers to a {} by something other than a number", what));
    const double number = value.GetNumberAsDouble();
    // Tested as a double, so that the cast below gets only a whole number in range. Of a count of
    // 3, 2 passes, while 3, -1, 1.5 and NaN are refused.
    if (!(number >= 0 && number < static_cast<double>(count) && number == std::floor(number)))
        throw std::invalid_argument(fmt::format("it refers to {} {}, but it has {}", what, number, count));
    return static_cast<int>(number);
}

Mat4 GltfFile::ToEngineMatrix(std::span<const double> cells)
{
    if (cells.size() < 16)
        throw std::invalid_argument("a matrix has too few cells");
    Mat4 matrix;
    // The cells come column by column, so 12 to 14 hold the translation.
    for (int column = 0; column < 4; ++column)
        matrix[column] = ToVector(cells.subspan(column * 4, 4));
    const Mat4 mirror = Compose({}, {}, {-1, 1, 1});
    // The mirror is its own inverse. On the right it takes an engine point into the file's space,
    // and on the left it brings the result back. A translation of (5, 0, 0) becomes (-5, 0, 0),
    // while a plain scale stays as it is.
    return mirror * matrix * mirror;
}
