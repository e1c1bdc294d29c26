/*
 * Fills the fields of objects from content and resolves the references met on the way. An object
 * in place of a reference is an asset written there, a string that starts with "." or "/" leads
 * through the holder's own tree, and any other string is a content path for `Resources`. Assets
 * are filled once for each file in their `basedOn` line, so nearer values overwrite further ones.
 * Each pass queues a check with `ContentLoad`, so a load must be in progress.
 */
#include "Engine/Scene/Content/FieldReader.h"

#include "Engine/Core/Text/TypeName.h"
#include "Engine/Scene/Content/ContentFiles.h"
#include "Engine/Scene/Content/ContentLoad.h"
#include "Engine/Scene/Internal/AssetStore.h"
#include "Engine/Scene/Scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace {

/// The node and the files that it is based on, the furthest first.
std::vector<ContentNode> LineOfDescent(const ContentNode& node)
{
    std::vector<ContentNode> line{node};
    // Each base goes in at the front, and the front is asked for the next one: a node based on B,
    // which is based on A, gives A, B, node.
    while (const auto basedOn = line.front().Member("basedOn")) {
        const std::string file = basedOn->As<std::string>() + ContentFiles::AssetExtension;
        // `Where` of a whole file is just its path, so this finds a file that is already in the
        // line. Without it a circle would never end.
        if (std::ranges::count(line, file, &ContentNode::Where) > 0)
            basedOn->Fail(fmt::format("{} is based on itself", file));
        basedOn->Guard([&] { line.insert(line.begin(), ContentNode::Open(file)); });
    }
    return line;
}

/// An asset written in place is made once, however often its file is nested or its scene loaded.
Asset& AssetInPlace(const ContentNode& node)
{
    static std::map<std::string, Ref<Asset>> assets;
    Ref<Asset>& known = assets[node.Where()];
    if (!known) {
        const Type& type = ReadAssetClass(node);
        // Entered before its fields are read, so that a reference leading back to this place finds
        // the asset and does not make it again. The reference `known` stays valid meanwhile, since
        // a map does not move its entries when others are added.
        known = AssetStore::Add(type, type.name, node.Where(), node.File());
        // If the load fails, the tracked asset is freed and `known` becomes empty, so the next
        // attempt makes it anew.
        ContentLoad::Track(*known);
        ReadAssetFields(*known, node);
    }
    return *known;
}

Ref<Transform> FindFromSceneRoot(const Scene& scene, std::string_view path)
{
    const std::string_view rootName = path.substr(0, path.find('/'));
    for (const Ref<Transform>& root : scene.Roots()) {
        if (root->Name() == rootName)
            return root->Find(path.substr(rootName.size()));
    }
    return {};
}

Ref<Transform> FindInFile(const Component& holder, Ref<Transform> fileRoot, std::string_view path)
{
    const Transform& start = holder.GetTransform();
    const Scene& scene = holder.GetSceneObject().GetScene();
    if (path.starts_with('/'))
        return fileRoot ? fileRoot->Find(path.substr(1)) : FindFromSceneRoot(scene, path.substr(1));
    // An object at the top of a scene has no parent to climb to, so "../Door" from there means the
    // scene root named Door.
    if (!fileRoot && !start.Parent() && path.starts_with("../"))
        return FindFromSceneRoot(scene, path.substr(3));
    return start.Find(path);
}

Object* ChooseByClass(const SceneObject& object, std::string_view className, ClassFilter filter)
{
    const Type* type = Types::Find(className);
    for (const auto& component : object.Components()) {
        // An unknown class name gives a null `type`, which matches nothing, and the caller then
        // reports that nothing fitting is there.
        if (type && component->GetType().DerivesFrom(*type) && filter.Matches(*component))
            return component.get();
    }
    return nullptr;
}

Object& ResolveInFile(const Object& holder, Ref<Transform> fileRoot, std::string_view reference, ClassFilter filter)
{
    const std::size_t hash = reference.find('#');
    const auto* component = dynamic_cast<const Component*>(&holder);
    // Only a component has a place in a tree. For any other holder, such as an asset, a relative
    // reference counts as not found.
    const Ref<Transform> found = component ? FindInFile(*component, fileRoot, reference.substr(0, hash)) : nullptr;
    if (!found)
        throw std::invalid_argument(fmt::format("there is no object at \"{}\"", reference));

    SceneObject& object = found->GetSceneObject();
    Object* chosen = hash == std::string_view::npos ? ContentFiles::Choose(object, filter)
                                                    : ChooseByClass(object, reference.substr(hash + 1), filter);
    if (!chosen)
        throw std::invalid_argument(fmt::format("there is no {} at \"{}\"", ShortTypeName(*filter.info), reference));
    return *chosen;
}

Object& Resolve(const Object& holder, Ref<Transform> fileRoot, const ContentNode& reference, ClassFilter filter)
{
    if (reference.Json().is_object()) {
        Asset& asset = AssetInPlace(reference);
        if (!filter.Matches(asset))
            throw std::invalid_argument(fmt::format("{} is not a {}", asset.Name(), ShortTypeName(*filter.info)));
        return asset;
    }

    JsonReader::Expect(reference.Json().is_string(), "a reference", reference.Json());
    const auto& path = reference.Json().get_ref<const std::string&>();
    if (path.starts_with('.') || path.starts_with('/'))
        return ResolveInFile(holder, fileRoot, path, filter);
    return Resources::Require(path, filter);
}

} // namespace

void ReadContentFields(Object& object, const ContentNode& node, Ref<Transform> fileRoot)
{
    // The lambda asks `reader` for its place when a reference is met, not when the lambda is made,
    // so an asset written in place is known by the exact field that holds it.
    JsonReader reader(node.Place(), [&](const JsonValue& reference, ClassFilter filter) -> Ref<Object> {
        return Resolve(object, fileRoot, node.At(reader.Place(), reference), filter);
    });
    try {
        // An asset's node also holds "type" and "basedOn", which are not fields; `ReadAssetClass`
        // and `LineOfDescent` deal with them.
        if (dynamic_cast<Asset*>(&object))
            reader.ReadFields(object.GetType(), InstanceOf(object), node.Json(), {"type", "basedOn"});
        else
            reader.ReadFields(object.GetType(), InstanceOf(object), node.Json());
    } catch (const std::exception& fault) {
        // The reader's place is where it stopped, which is deeper than the node's own place when a
        // nested value is at fault.
        node.At(reader.Place(), node.Json()).Fail(fault);
    }
    std::vector<std::string> named;
    if (node.Json().is_object()) {
        for (const auto& member : node.Json().items())
            named.push_back(member.key());
    }
    ContentLoad::CheckLater(object, node.File(), node.Place(), std::move(named));
}

const Type& ReadAssetClass(const ContentNode& node)
{
    // The nearest one that names a class decides, so that an asset may be of a subclass of its base's.
    const std::vector<ContentNode> line = LineOfDescent(node);
    // The search leaves out the furthest file, and ending there selects it untested. For A, B,
    // node, it tries the node, then B, and otherwise settles on A, where a missing "type" is then
    // reported.
    const auto naming = std::find_if(line.rbegin(), line.rend() - 1, [](auto& each) { return each.Member("type"); });
    const Type* type = nullptr;
    naming->Guard([&] { type = &JsonReader::ReadClass(TypeOf<Asset>(), naming->Json()); });
    return *type;
}

void ReadAssetFields(Asset& asset, const ContentNode& node)
{
    for (const ContentNode& each : LineOfDescent(node))
        ReadContentFields(asset, each);
}
