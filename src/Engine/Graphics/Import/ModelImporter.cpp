// A ".glb" file becomes a template with an object for each node. Its meshes, materials and clips are its named parts.

#include "Engine/Engine.h"
#include "Engine/Graphics/Import/GltfClip.h"
#include "Engine/Graphics/Import/GltfMesh.h"
#include "Engine/Graphics/Lights/PointLight.h"
#include "Engine/Graphics/Meshes/SkinnedMeshRenderer.h"
#include "Engine/Scene/Content/Importer.h"

#include <map>

namespace {

std::string NameOr(const std::string& name, std::string_view kind, int index)
{
    // An unnamed part is told apart by its index: the mesh at 3 becomes "Mesh3".
    return name.empty() ? fmt::format("{}{}", kind, index) : name;
}

// Asks whether the file states a placement, not whether it moves anything: a node with a written
// translation of zero counts as placed.
bool IsPlaced(const tinygltf::Node& node)
{
    return !(node.matrix.empty() && node.translation.empty() && node.rotation.empty() && node.scale.empty());
}

void Place(Transform& transform, const tinygltf::Node& node)
{
    // A matrix, where there is one, is used alone. Otherwise each missing part takes its neutral
    // value: no offset, the identity rotation as xyzw, and a scale of one.
    if (node.matrix.empty()) {
        transform.SetLocalPose(GltfFile::ToEngineVector(GltfFile::ToVector(node.translation)),
                               GltfFile::ToEngineRotation(GltfFile::ToVector(node.rotation, {0, 0, 0, 1})),
                               GltfFile::ToVector(node.scale, Vec4(1)));
        return;
    }
    const Mat4 matrix = GltfFile::ToEngineMatrix(node.matrix);
    const glm::mat3 axes(matrix);
    // A rotation cannot mirror, so a negative determinant is carried by the scale of x. Axes of
    // (-2, 0, 0), (0, 3, 0) and (0, 0, 1) have the determinant -6 and give the scale (-2, 3, 1).
    // The rotation is made from the z and y axes, which leaves x free to take the sign.
    const float handedness = glm::determinant(axes) < 0 ? -1 : 1;
    transform.SetLocalPose(matrix[3], LookRotation(axes[2], axes[1]),
                           {glm::length(axes[0]) * handedness, glm::length(axes[1]), glm::length(axes[2])});
}

/// Each track of a clip keeps the path of the node that it moves.
std::string PathFromRoot(const Transform& object)
{
    // The root itself has the empty path, and its name is left out of the others: a Hand under an
    // Arm under the root is "Arm/Hand".
    const Ref<Transform> parent = object.Parent();
    if (!parent)
        return {};
    std::string path = parent->Parent() ? PathFromRoot(*parent) + '/' + object.Name() : object.Name();
    // Tested at each level of the recursion, so a long chain is refused at the first ancestor
    // whose path is too long.
    if (path.size() > GltfFile::MaxPathLength)
        throw std::invalid_argument(
            fmt::format("a node that it animates has a path of more than {} characters", GltfFile::MaxPathLength));
    return path;
}

// Builds the template and its parts from one file. The lists below are filled in the order of the
// file's own, so that an index from the document finds the engine's object directly.
class ModelReader {
public:
    explicit ModelReader(Import& import) : _import(import), _file(import.File()), _model(_file.Model()) {}

    // The order matters: materials look up textures, renderers look up materials and objects, and
    // clips need the paths of finished objects.
    void Read()
    {
        for (const tinygltf::Image& image : _model.images)
            AddTexture(image);
        for (const tinygltf::Material& material : _model.materials)
            AddMaterial(material);
        AddObjects();
        // Renderers wait until all the objects are made, since a skin may name joints anywhere in
        // the tree. A node that the scene does not reach has no object and is passed over.
        for (std::size_t node = 0; node < _objects.size(); ++node) {
            if (_objects[node] && _model.nodes[node].mesh >= 0)
                AddRenderer(*_objects[node], _model.nodes[node]);
        }
        AddClips();
    }

private:
    /// A model's image is a PNG or a JPEG, as glTF allows, and read as what its `mimeType` says alone.
    static ImageFormat FormatOf(const tinygltf::Image& image)
    {
        if (image.mimeType == "image/png")
            return ImageFormat::Png;
        if (image.mimeType == "image/jpeg")
            return ImageFormat::Jpg;
        throw std::invalid_argument(
            fmt::format("an image's mimeType is \"{}\", not image/png or image/jpeg", image.mimeType.substr(0, 40)));
    }

    void AddTexture(const tinygltf::Image& image)
    {
        // One texture is added for each image, so the number of textures so far is this image's
        // index.
        Texture& texture = _import.Add<Texture>(NameOr(image.name, "Texture", std::ssize(_textures)));
        const std::string_view bytes(reinterpret_cast<const char*>(image.image.data()), image.image.size());
        const ImageFormat format = FormatOf(image);
        // The header gives the size, so the total can refuse the image before its pixels are
        // decoded.
        const Vec2Int size = Image::Measure(bytes, format);
        _file.Take(GltfFile::Total::Pixels, static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
        texture.SetImage(Image::Decode(bytes, format));
        _textures.emplace_back(texture);
    }

    void AddMaterial(const tinygltf::Material& source)
    {
        Material& material = _import.Add<Material>(NameOr(source.name, "Material", std::ssize(_materials)));
        material.color = FromLinear(GltfFile::ToVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
        // The factor has three numbers, so the alpha of one comes from the fallback.
        material.glow = FromLinear(GltfFile::ToVector(source.emissiveFactor, {0, 0, 0, 1}));
        // Whatever is not "OPAQUE" is blended, "MASK" included.
        material.blend = source.alphaMode == "OPAQUE" ? BlendMode::Opaque : BlendMode::Alpha;
        material.lit = !source.extensions.contains("KHR_materials_unlit");
        material.doubleSided = source.doubleSided;
        // Two steps, both checked: the material names a texture, and that names the image it is
        // made from. If texture 2 has the source 0, the result is `_textures[0]`.
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0)
            material.texture = GltfFile::At(_textures, GltfFile::At(_model.textures, texture).source);
        _materials.emplace_back(material);
    }

    void AddObjects()
    {
        // Charged before the list is sized by it.
        _file.Take(GltfFile::Total::Nodes, _model.nodes.size());
        _objects.resize(_model.nodes.size());
        Transform& root = _import.AddTemplate().GetTransform();
        // The library gives -1 when the document names no default scene, and the first is then
        // taken. A file with no scenes is refused by `At`.
        const std::vector<int>& tops = GltfFile::At(_model.scenes, std::max(_model.defaultScene, 0)).nodes;

        // A lone top node that only holds the rest is the root itself, which saves each copy an object.
        if (tops.size() == 1 && !IsPlaced(GltfFile::At(_model.nodes, tops[0])))
            return Fill(root, tops[0], 0);
        for (const int top : tops)
            AddChild(root, top, 0);
    }

    void AddChild(Transform& parent, int node, int depth)
    {
        // `At` checks the index here, which `Fill` relies on when it uses it unchecked.
        const std::string name = NameOr(GltfFile::At(_model.nodes, node).name, "Node", node);
        Fill(SceneObject::Create(name, parent)->GetTransform(), node, depth + 1);
    }

    void Fill(Transform& transform, int node, int depth)
    {
        constexpr int MaxDepth = 100;
        // An object already there means that two parents share the node or that it is its own
        // ancestor. The limit on depth keeps this recursion from running out of stack.
        if (_objects[node] || depth > MaxDepth)
            throw std::invalid_argument("its nodes do not make a tree");
        // Set before the children are visited, so that a node 4 that lists itself as a child is
        // caught on the second visit.
        _objects[node] = transform;
        Place(transform, _model.nodes[node]);
        AddLight(transform, _model.nodes[node]);
        for (const int child : _model.nodes[node].children)
            AddChild(transform, child, depth);
    }

    void AddLight(Transform& object, const tinygltf::Node& node) const
    {
        // A node without a light, or with one that is not a point light, is still kept as an
        // object.
        const auto extension = node.extensions.find("KHR_lights_punctual");
        if (extension == node.extensions.end() || !extension->second.Has("light"))
            return;
        const tinygltf::Light& source =
            _model.lights[GltfFile::ToIndex(extension->second.Get("light"), _model.lights.size(), "light")];
        if (source.type != "point")
            return;
        PointLight& light = *object.AddComponent<PointLight>();
        light.color = FromLinear(GltfFile::ToVector(source.color, Vec4(1)));
        // Without a positive range the component keeps its own default. The single number goes
        // through `ToVector` for its check that it fits a float.
        if (source.range > 0)
            light.range = GltfFile::ToVector(std::span(&source.range, 1)).x;
    }

    void AddRenderer(Transform& object, const tinygltf::Node& node)
    {
        const tinygltf::Mesh& source = GltfFile::At(_model.meshes, node.mesh);
        const tinygltf::Skin* skin = node.skin >= 0 ? &GltfFile::At(_model.skins, node.skin) : nullptr;
        // Charged for each node that draws the mesh, even when the mesh itself is shared below.
        _file.Take(GltfFile::Total::Primitives, source.primitives.size());

        // Nodes with the same mesh and skin share one `Mesh`: two rigid nodes of mesh 2 both find
        // {2, -1}. Another skin needs its own, because the bind poses are part of the data.
        Ref<Mesh>& mesh = _meshes[{node.mesh, node.skin}];
        if (!mesh) {
            mesh = _import.Add<Mesh>(NameOr(source.name, "Mesh", node.mesh));
            mesh->SetData(ReadGltfMesh(_file, source, skin));
        }
        std::vector<Ref<Material>> materials;
        // One entry for each primitive, null where it names no material, so that the list lines up
        // with the sub-meshes.
        for (const tinygltf::Primitive& primitive : source.primitives)
            materials.push_back(primitive.material < 0 ? nullptr : GltfFile::At(_materials, primitive.material));

        MeshRenderer& renderer = skin ? AddSkinnedRenderer(object, *skin) : *object.AddComponent<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.SetMaterials(std::move(materials));
        // Anything but a true or false leaves the renderer's default.
        if (source.extras.Has("castShadows") && source.extras.Get("castShadows").IsBool())
            renderer.SetCastsShadows(source.extras.Get("castShadows").Get<bool>());
    }

    MeshRenderer& AddSkinnedRenderer(Transform& object, const tinygltf::Skin& skin) const
    {
        std::vector<Ref<Transform>> bones;
        // Kept in the skin's order, since the bone numbers of the vertices and the bind poses both
        // count by it.
        for (const int joint : skin.joints)
            bones.push_back(GltfFile::At(_objects, joint));

        SkinnedMeshRenderer& renderer = *object.AddComponent<SkinnedMeshRenderer>();
        // Without a named skeleton the first joint serves, and a skin with no joints is refused
        // there. This must precede the next line, which moves the list away.
        renderer.SetRootBone(skin.skeleton >= 0 ? GltfFile::At(_objects, skin.skeleton) : GltfFile::At(bones, 0));
        renderer.SetBones(std::move(bones));
        return renderer;
    }

    void AddClips()
    {
        // Only of the nodes that a channel moves, since each is as long as the names above it.
        std::vector<std::optional<std::string>> paths(_objects.size());
        // A path is made once, however many channels move its node. Channels whose node is out of
        // range or has no object get none here.
        for (const tinygltf::Animation& animation : _model.animations) {
            for (const tinygltf::AnimationChannel& channel : animation.channels) {
                const int node = channel.target_node;
                if (node >= 0 && node < std::ssize(_objects) && _objects[node] && !paths[node])
                    paths[node] = PathFromRoot(*_objects[node]);
            }
        }
        for (int i = 0; i < std::ssize(_model.animations); ++i) {
            const tinygltf::Animation& animation = _model.animations[i];
            // The paths are indexed by node, and empty for those that no channel moves.
            ReadGltfClip(_file, animation, paths, _import.Add<AnimationClip>(NameOr(animation.name, "Clip", i)));
        }
    }

    Import& _import;
    GltfFile _file;
    // Refers into `_file`, so it must stay declared after it: members are initialised in this
    // order.
    const tinygltf::Model& _model;
    // Each by its index in the file; a mesh by its own and its skin's.
    std::vector<Ref<Texture>> _textures;
    std::vector<Ref<Material>> _materials;
    // Null for a node that the scene does not reach.
    std::vector<Ref<Transform>> _objects;
    std::map<std::pair<int, int>, Ref<Mesh>> _meshes;
};

const Importer modelImporter(".glb", [](Import& import) { ModelReader(import).Read(); });

} // namespace
