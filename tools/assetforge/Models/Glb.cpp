/*
 * Writes models and scenery as binary glTF. A Document fills one tinygltf model: its constructor
 * lays down the skeleton's nodes and a root, then either a body and its clips or a row of props is
 * added, and Encode turns the whole into bytes. All numeric data goes through AddAccessor into a
 * single buffer, and the parts refer to each other by index. The callers mirror the meshes before
 * handing them over, while placements are mirrored here as they are written.
 */
#include "assetforge/Models/Glb.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <span>
#include <sstream>

namespace Forge {
namespace {

/// The engine's space and glTF's differ by the sign of x.
const glm::mat4 Handedness = glm::scale(glm::mat4(1), {-1, 1, 1});

// For data that is neither vertices nor indices, such as times, animated values and bind matrices.
constexpr int NoTarget = 0;

using Rgb = std::array<float, 3>;

/// One of a node's three animated properties, as glTF wants it.
struct Property {
    const char* Path;
    int Type;
    std::vector<float> (*Of)(const Placement&);
};

constexpr Property Translation{
    "translation", TINYGLTF_TYPE_VEC3, [](const Placement& placement) {
        return std::vector{-placement.Position.x, placement.Position.y, placement.Position.z};
    }};
// Mirroring x keeps a turn about the x axis and reverses turns about y and z, so 30 degrees about
// y become -30. Scale needs no such change.
constexpr Property Rotation{"rotation", TINYGLTF_TYPE_VEC4, [](const Placement& placement) {
                                const auto& turn = placement.Rotation;
                                return std::vector{turn.x, -turn.y, -turn.z, turn.w};
                            }};
constexpr Property Scale{"scale", TINYGLTF_TYPE_VEC3, [](const Placement& placement) {
                             return std::vector{placement.Scale.x, placement.Scale.y, placement.Scale.z};
                         }};

template <class T>
tinygltf::Value ObjectWith(const char* key, T value)
{
    return tinygltf::Value(tinygltf::Value::Object{{key, tinygltf::Value(value)}});
}

/// The vertex arrays of one primitive, with each distinct vertex stored once.
struct Surface {
    std::vector<float> Positions;
    std::vector<float> Normals;
    std::vector<float> Colors;
    std::vector<std::uint8_t> Joints;
    std::vector<float> Weights;
    std::vector<std::uint32_t> Indices;
    // From all that makes up a vertex to its index in the arrays above. Vertices are shared when
    // every one of the twelve numbers is equal, so a hard edge, with two normals, keeps two.
    std::map<std::array<float, 12>, std::uint32_t> Known;

    void Add(const Vertex& vertex)
    {
        const auto& [at, normal, color, bone, blendBone, blend] = vertex;
        // The size is taken before the insertion, so with five vertices known a new one gets index
        // 5, which is just where its values are appended below.
        const auto [entry, isNew] = Known.try_emplace({at.x, at.y, at.z, normal.x, normal.y, normal.z, color.r, color.g,
                                                       color.b, float(bone), float(blendBone), blend},
                                                      Known.size());
        Indices.push_back(entry->second);
        if (!isNew)
            return;
        Positions.insert(Positions.end(), {at.x, at.y, at.z});
        Normals.insert(Normals.end(), {normal.x, normal.y, normal.z});
        Colors.insert(Colors.end(), {color.r, color.g, color.b});
        // What is bound to no bone follows the first; a slot with no weight must name joint 0.
        const auto joint = [](int index, float weight) { return std::uint8_t(weight > 0 ? std::max(index, 0) : 0); };
        // glTF wants four slots to a vertex, and the last two stay unused. Bone 3 with a blend of
        // 0 gives joints 3, 0, 0, 0 and weights 1, 0, 0, 0.
        Joints.insert(Joints.end(), {joint(bone, 1 - blend), joint(blendBone, blend), 0, 0});
        Weights.insert(Weights.end(), {1 - blend, blend, 0, 0});
    }
};

/// A glTF document in the making. Its first nodes are the skeleton's, so the two share their indices.
class Document {
public:
    Document(const std::string& name, const Skeleton& skeleton) : _skeleton(skeleton)
    {
        _model.asset.generator = "assetforge";
        _model.buffers.emplace_back();
        // The root comes right after the skeleton's nodes: with 5 of them it is node 5. Later
        // nodes are appended behind it, so bone indices stay valid as node indices.
        _root = static_cast<int>(skeleton.Nodes().size());
        _model.nodes.resize(_root + 1);
        _model.nodes[_root].name = name;
        _model.scenes.emplace_back().nodes = {_root};
        _model.defaultScene = 0;

        for (int index = 0; index < _root; ++index) {
            const auto& bone = skeleton.Nodes()[index];
            const auto translation = Translation.Of(bone.Rest);
            const auto rotation = Rotation.Of(bone.Rest);
            _model.nodes[index].name = bone.Name;
            _model.nodes[index].translation.assign(translation.begin(), translation.end());
            _model.nodes[index].rotation.assign(rotation.begin(), rotation.end());
            // A bone without a parent hangs from the root.
            _model.nodes[bone.Parent == NoBone ? _root : bone.Parent].children.push_back(index);
        }
    }

    // Has to come before any other mesh is added, because the body is referred to as mesh 0. A
    // skinned body gets a node of its own, and any other sits on the root itself.
    void AddBody(const Mesh& mesh)
    {
        AddMesh(_model.nodes[_root].name, mesh);
        if (IsSkinned())
            AddSkinnedBody();
        else
            _model.nodes[_root].mesh = 0;
    }

    // The shape and the light are stored once, and every copy refers to them by index.
    void AddProp(const Prop& prop)
    {
        const auto mesh = AddMesh(prop.Name, prop.Shape);
        if (!prop.CastsShadows)
            _model.meshes[mesh].extras = ObjectWith("castShadows", false);
        const auto light = prop.Light ? AddLight(*prop.Light) : tinygltf::ExtensionMap();
        for (const auto& placement : prop.Copies) {
            const auto copy = AddNode(_root, prop.Name, placement);
            _model.nodes[copy].mesh = mesh;
            // The lamp hangs from the copy and so moves with it. AddNode mirrors its position, as
            // the caller has already done with the shape.
            if (prop.Light)
                _model.nodes[AddNode(copy, "Light", {.Position = prop.Light->Position})].extensions = light;
        }
    }

    /// Every clip drives whatever any of them moves, so that none leaves a bone as the one before it had it.
    void AddClips(const std::vector<Clip>& clips)
    {
        for (const auto& clip : clips) {
            auto& animation = _model.animations.emplace_back();
            animation.name = clip.Name;
            animation.extras = ObjectWith("loop", clip.Loops);
            // The channels of a clip share these two lists of times. Both this and the two frames
            // taken for a still property need a clip of at least two frames.
            const auto everyFrame = AddTimes(clip.Length, clip.Frames.size());
            const auto bothEnds = AddTimes(clip.Length, 2);
            for (int bone = 0; bone < _skeleton.BoneCount(); ++bone) {
                for (const auto& property : {Translation, Rotation, Scale}) {
                    const auto rest = property.Of(_skeleton.Nodes()[bone].Rest);
                    const auto leavesRest = [&](const Clip& any) { return !Stays(any, bone, property, rest); };
                    // A clip must have at least one channel, even if nothing ever moves.
                    if (!animation.channels.empty() && std::ranges::none_of(clips, leavesRest))
                        continue;
                    // A property that holds one value through this clip, though another clip may
                    // move it, needs just two keys: 61 frames shrink to 2.
                    const bool isStill = Stays(clip, bone, property, property.Of(clip.Frames[0][bone]));
                    AddChannel(animation, bone, property, isStill ? bothEnds : everyFrame,
                               std::span(clip.Frames).first(isStill ? 2 : clip.Frames.size()));
                }
            }
        }
    }

    std::string Encode()
    {
        std::ostringstream stream;
        // The flags ask for no pretty printing and for the binary form.
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&_model, stream, false, true))
            throw std::runtime_error("the model could not be encoded");
        return stream.str();
    }

private:
    // Whether a property keeps to the given value in every frame, within a small tolerance for
    // rounding.
    static bool Stays(const Clip& clip, int bone, const Property& property, const std::vector<float>& value)
    {
        const auto isClose = [](float a, float b) { return std::abs(a - b) < 1e-5f; };
        return std::ranges::all_of(clip.Frames, [&](const auto& frame) {
            return std::ranges::equal(property.Of(frame[bone]), value, isClose);
        });
    }

    bool IsSkinned() const { return _skeleton.BoneCount() > 0; }

    // Appends the values to the shared buffer under a view of their own and returns the accessor's
    // index. T sets the component type and type says how many components make one element, so 12
    // floats as VEC3 count as 4.
    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int target = NoTarget)
    {
        constexpr std::size_t Alignment = 4;
        auto& bytes = _model.buffers[0].data;
        auto& view = _model.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = bytes.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        // Padding keeps the next view on a multiple of four, as glTF asks for floats. Three 16-bit
        // indices take 6 bytes and the buffer grows by 8, but the view's length stays 6.
        bytes.resize(bytes.size() + (view.byteLength + Alignment - 1) / Alignment * Alignment);
        std::memcpy(&bytes[view.byteOffset], values.data(), view.byteLength);

        auto& accessor = _model.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(_model.bufferViews.size() - 1);
        accessor.type = type;
        accessor.count = values.size() / tinygltf::GetNumComponentsInType(type);
        accessor.componentType = std::is_same_v<T, float> ? TINYGLTF_COMPONENT_TYPE_FLOAT
                                 : sizeof(T) == 1         ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE
                                 : sizeof(T) == 2         ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT
                                                          : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        return static_cast<int>(_model.accessors.size() - 1);
    }

    /// Positions and times must say what their least and greatest values are.
    int AddBoundedAccessor(const std::vector<float>& values, int type, int target = NoTarget)
    {
        const auto index = AddAccessor(values, type, target);
        const auto width = tinygltf::GetNumComponentsInType(type);
        auto& least = _model.accessors[index].minValues;
        auto& greatest = _model.accessors[index].maxValues;
        // The first element seeds both bounds, so there must be at least one. Then i % width picks
        // the component: in a VEC3, value 4 is the y of the second element.
        least = greatest = std::vector<double>(values.begin(), values.begin() + width);
        for (std::size_t i = 0; i < values.size(); ++i) {
            least[i % width] = std::min<double>(least[i % width], values[i]);
            greatest[i % width] = std::max<double>(greatest[i % width], values[i]);
        }
        return index;
    }

    int AddNode(int parent, const std::string& name, const Placement& placement)
    {
        const auto index = static_cast<int>(_model.nodes.size());
        auto& node = _model.nodes.emplace_back();
        node.name = name;
        std::ranges::copy(Translation.Of(placement), std::back_inserter(node.translation));
        std::ranges::copy(Rotation.Of(placement), std::back_inserter(node.rotation));
        std::ranges::copy(Scale.Of(placement), std::back_inserter(node.scale));
        // The parent is looked up by index after the new node is in, because adding it may move
        // all the nodes. For the same reason callers get an index and not a reference.
        _model.nodes[parent].children.push_back(index);
        return index;
    }

    /// Returns the extension by which a node refers to it.
    tinygltf::ExtensionMap AddLight(const Lamp& lamp)
    {
        auto& light = _model.lights.emplace_back();
        light.type = "point";
        light.color = {lamp.Color.r, lamp.Color.g, lamp.Color.b};
        light.range = lamp.Range;
        return {{"KHR_lights_punctual", ObjectWith("light", static_cast<int>(_model.lights.size() - 1))}};
    }

    int AddMesh(const std::string& name, const Mesh& mesh)
    {
        // Glow belongs to a face here but to a material in glTF, so the mesh is split into one
        // primitive for each distinct glow.
        std::map<Rgb, Surface> surfacesByGlow;
        for (const auto& face : mesh)
            for (const auto& corner : face.Corners)
                surfacesByGlow[{face.Glow.r, face.Glow.g, face.Glow.b}].Add(corner);

        _model.meshes.emplace_back().name = name;
        for (const auto& [glow, surface] : surfacesByGlow)
            AddPrimitive(surface, MaterialFor(glow));
        return static_cast<int>(_model.meshes.size() - 1);
    }

    // Meshes with the same glow share a material. The size is read before the material is added,
    // and so is the index it will have.
    int MaterialFor(const Rgb& glow)
    {
        const auto [known, isNew] = _materials.try_emplace(glow, static_cast<int>(_model.materials.size()));
        if (!isNew)
            return known->second;
        auto& material = _model.materials.emplace_back();
        material.name = glow == Rgb{} ? "Lit" : "Glow";
        material.emissiveFactor.assign(glow.begin(), glow.end());
        // glTF takes a material for fully metallic unless told otherwise.
        material.pbrMetallicRoughness.metallicFactor = 0;
        return known->second;
    }

    void AddPrimitive(const Surface& surface, int material)
    {
        constexpr int Vertices = TINYGLTF_TARGET_ARRAY_BUFFER;
        constexpr int Elements = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
        // Goes to the mesh added last, so AddMesh must create it first.
        auto& primitive = _model.meshes.back().primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = material;
        primitive.attributes["POSITION"] = AddBoundedAccessor(surface.Positions, TINYGLTF_TYPE_VEC3, Vertices);
        primitive.attributes["NORMAL"] = AddAccessor(surface.Normals, TINYGLTF_TYPE_VEC3, Vertices);
        primitive.attributes["COLOR_0"] = AddAccessor(surface.Colors, TINYGLTF_TYPE_VEC3, Vertices);
        // Joints and weights are gathered for every surface but written only where there is a skin
        // to use them.
        if (IsSkinned()) {
            primitive.attributes["JOINTS_0"] = AddAccessor(surface.Joints, TINYGLTF_TYPE_VEC4, Vertices);
            primitive.attributes["WEIGHTS_0"] = AddAccessor(surface.Weights, TINYGLTF_TYPE_VEC4, Vertices);
        }
        const auto& indices = surface.Indices;
        // Up to 65534 vertices fit 16-bit indices, which take half the room. The bound also keeps
        // 65535 out of use, a value that glTF forbids as an index.
        primitive.indices = surface.Known.size() < UINT16_MAX
                                ? AddAccessor(std::vector<std::uint16_t>(indices.begin(), indices.end()),
                                              TINYGLTF_TYPE_SCALAR, Elements)
                                : AddAccessor(indices, TINYGLTF_TYPE_SCALAR, Elements);
    }

    void AddSkinnedBody()
    {
        auto& skin = _model.skins.emplace_back();
        std::vector<float> inverseBinds;
        for (int bone = 0; bone < _skeleton.BoneCount(); ++bone) {
            // Joint and bone numbers agree, so the bone indices stored in the vertices need no
            // translation.
            skin.joints.push_back(bone);
            // Read from the right: the mirrored vertex goes back to the engine's space, then into
            // the bone's, and is mirrored again.
            const auto matrix = Handedness * glm::inverse(_skeleton.RestToModel(bone)) * Handedness;
            // Both glm and glTF store columns one after another. Cell 13 is column 3, row 1: the y
            // of the translation.
            for (int cell = 0; cell < 16; ++cell)
                inverseBinds.push_back(matrix[cell / 4][cell % 4]);
        }
        skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4);

        // The size before the node is added is the index it will get.
        _model.nodes[_root].children.push_back(static_cast<int>(_model.nodes.size()));
        auto& body = _model.nodes.emplace_back();
        body.name = "Body";
        body.mesh = 0;
        body.skin = 0;
    }

    // Spreads the times evenly from 0 to exactly the length, so count must be at least 2. Three
    // over 1 second are 0, 0.5 and 1.
    int AddTimes(float length, std::size_t count)
    {
        std::vector<float> times;
        for (std::size_t i = 0; i < count; ++i)
            times.push_back(float(i) / float(count - 1) * length);
        return AddBoundedAccessor(times, TINYGLTF_TYPE_SCALAR);
    }

    // There must be as many frames as the accessor in times has entries, since the sampler pairs
    // them one to one.
    void AddChannel(tinygltf::Animation& animation, int bone, const Property& property, int times,
                    std::span<const std::vector<Placement>> frames)
    {
        std::vector<float> values;
        for (const auto& frame : frames)
            std::ranges::copy(property.Of(frame[bone]), std::back_inserter(values));

        auto& channel = animation.channels.emplace_back();
        channel.sampler = static_cast<int>(animation.samplers.size());
        channel.target_node = bone;
        channel.target_path = property.Path;
        auto& sampler = animation.samplers.emplace_back();
        sampler.input = times;
        sampler.output = AddAccessor(values, property.Type);
    }

    // Held by reference, so the skeleton must outlive the document.
    const Skeleton& _skeleton;
    tinygltf::Model _model;
    std::map<Rgb, int> _materials;
    int _root;
};

} // namespace

// The mesh is taken by value because it is mirrored in place.
std::string EncodeGlb(const std::string& name, Mesh mesh, const Skeleton& skeleton, const std::vector<Clip>& clips)
{
    Transform(mesh, Handedness);
    Document document(name, skeleton);
    document.AddBody(mesh);
    document.AddClips(clips);
    return document.Encode();
}

std::string EncodeGlb(const std::string& name, Scenery scenery)
{
    // Without bones the props are written unskinned. It is declared before the document, which
    // refers to it until the end.
    const Skeleton noBones;
    Document document(name, noBones);
    for (auto& prop : scenery) {
        Transform(prop.Shape, Handedness);
        document.AddProp(prop);
    }
    return document.Encode();
}

} // namespace Forge
