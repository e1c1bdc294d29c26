/*
 * Builds trees of dormant objects from templates and scenes in two passes. The first creates
 * objects and components, going down through nested templates and children, and queues the fields
 * of each component in `_pending`. `ReadFields` is the second and must come after building, since
 * references may point at objects anywhere in the tree. `_nesting` lists the files being built,
 * outermost first, to detect circles and to word refusals, while the object and byte counts run on
 * through everything nested.
 */
#include "Engine/Scene/Content/TreeReader.h"

#include "Engine/Scene/Content/ContentFiles.h"
#include "Engine/Scene/Content/ContentLoad.h"
#include "Engine/Scene/Content/FieldReader.h"
#include "Engine/Scene/Instantiate.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <span>

namespace {

/// "Light#2": the second light.
struct ComponentKey {
    const Type* type = nullptr;
    int ordinal = 1;
};

ComponentKey ReadKey(std::string_view key, const ContentNode& node)
{
    const std::string_view className = key.substr(0, key.find('#'));
    ComponentKey result{Types::Find(className)};
    if (!result.type)
        node.Fail(fmt::format("unknown type \"{}\"", className));
    // The two differ only when there is a "#". "Light" keeps the ordinal 1, "Light#2" gets 2, and
    // "Light#0" and "Light#2x" are refused.
    if (className != key) {
        const char* end = key.data() + key.size();
        if (std::from_chars(key.data() + className.size() + 1, end, result.ordinal).ptr != end || result.ordinal < 1)
            node.Fail("expected a number from 1 after the \"#\"");
    }
    return result;
}

/// The subclass of `Transform` that a component is or needs, if any.
const Type* TransformKindFor(const Type& type, int depth = 0)
{
    constexpr int MaxDepth = 8; // components may require each other
    // A plain `Transform` gives null as well, since that is what `Create` falls back on when no
    // kind is asked for.
    if (type.DerivesFrom(TypeOf<Transform>()))
        return type.Is<Transform>() ? nullptr : &type;
    for (const auto required : type.requiredComponents) {
        if (const Type* kind = depth < MaxDepth ? TransformKindFor(required(), depth + 1) : nullptr)
            return kind;
    }
    return nullptr;
}

std::vector<std::pair<std::string, ContentNode>> ComponentsOf(const ContentNode& node)
{
    const auto components = node.Member("components");
    return components ? components->Members() : decltype(components->Members())();
}

/// The component that the key names on the object, or null when it is the next of its class, to be added.
Component* Find(SceneObject& object, ComponentKey key)
{
    // An object has its transform from the start, so a key that names the transform's class or a
    // base of it means that one. "Transform" thus also reaches a transform of a subclass.
    if (object.GetTransform().GetType().DerivesFrom(*key.type) && key.ordinal == 1)
        return &object.GetTransform();
    int count = 0;
    for (const auto& component : object.Components()) {
        // Only the exact class is counted here, so a subclass does not shift the numbers.
        if (&component->GetType() == key.type && ++count == key.ordinal)
            return component.get();
    }
    // Numbers may not skip. On an object with one light, "Light#2" gives null and is added, while
    // "Light#3" fails because there is no number 2.
    if (key.ordinal != count + 1)
        throw std::invalid_argument(fmt::format("there is no {} number {}", key.type->name, key.ordinal - 1));
    return nullptr;
}

/// An object with its transform counts as one, and so does each of its other components.
std::size_t PartsOf(const Transform& root)
{
    std::size_t count = root.GetSceneObject().Components().size();
    for (const Ref<Transform>& child : root.Children())
        count += PartsOf(*child);
    return count;
}

} // namespace

SceneObject& TreeReader::BuildTemplate(const ContentNode& node, const std::string& name)
{
    return BuildFile(node, {{}, name});
}

void TreeReader::BuildSceneRoot(const ContentNode& node)
{
    _nesting.push_back(node.File());
    SceneObject& root = Create(node, {});
    // One that nests a template comes from that template.
    if (!node.Member("template"))
        root.SetContentFile(node.File());
    // With no file root, a reference that starts with "/" is looked up from the roots of the
    // scene.
    Apply(root, node, {});
    _nesting.pop_back();
}

void TreeReader::AddRequiredComponents()
{
    // Only now, since a subclass written further down may be what satisfies a requirement.
    for (const PendingFields& pending : _pending) {
        Component& component = *pending.component;
        pending.node.Guard([&] { component.GetSceneObject().AddRequiredDormant(component.GetType()); });
    }
}

void TreeReader::ReadFields()
{
    AddRequiredComponents();
    // A component may be queued more than once. A nested template is built, and its fields queued,
    // before `Apply` runs on the node that nests it, so the outer file's values are written later
    // and win. This order must be kept.
    for (const PendingFields& pending : _pending)
        ReadContentFields(*pending.component, pending.node, pending.fileRoot);
}

SceneObject& TreeReader::BuildFile(const ContentNode& node, const Site& site)
{
    // A file emptied by mistake would otherwise make an object with nothing on it, and what needed its components
    // would fail far from here, naming its own file.
    if (!node.Member("components") && !node.Member("children") && !node.Member("template"))
        node.Fail("a template holds components, children or a template of its own, and this one holds none");
    _nesting.push_back(node.File());
    SceneObject& root = Create(node, site);
    root.SetContentFile(node.File());
    // Fields written in this file take its own root as "/", even when the file is nested in
    // another; what the outer file overrides keeps the outer file's root.
    Apply(root, node, root.GetTransform());
    _nesting.pop_back();
    return root;
}

SceneObject& TreeReader::Create(const ContentNode& node, Site site)
{
    for (const auto& [key, fields] : ComponentsOf(node)) {
        // The kind of transform is fixed when the object is created, so the components are looked
        // through beforehand. The first that needs a special kind decides, and a kind handed down
        // by the nesting file goes before what this file lists.
        if (!site.transformKind)
            site.transformKind = TransformKindFor(*ReadKey(key, fields).type);
    }

    const auto nested = node.Member("template");
    const Type& transformKind = site.transformKind ? *site.transformKind : TypeOf<Transform>();
    // A nested template's root is counted where it is built or cloned, so counting it here too
    // would count it twice.
    if (!nested)
        Count(1, node);
    SceneObject& object = nested ? CreateFromTemplate(*nested, site)
                                 : Own(SceneObject::CreateDormant({}, _scene, site.parent.Get(), transformKind));
    // For a template "Door" whose root nests "Props/Base" and gives no name, the object is first
    // named Base while the inner file is built, and then Door here. A child has no `site.name`, so
    // it keeps the name from the nested file.
    if (const auto name = node.Member("name"))
        object.SetName(name->As<std::string>());
    else if (!site.name.empty())
        object.SetName(site.name);
    return object;
}

SceneObject& TreeReader::CreateFromTemplate(const ContentNode& reference, Site site)
{
    const auto path = reference.As<std::string>();
    const std::string file = path + ContentFiles::TemplateExtension;
    // `_nesting` holds only the files still being built, so a template may be nested twice side by
    // side, but not within itself.
    if (std::ranges::count(_nesting, file) > 0)
        reference.Fail(fmt::format("the template {} contains itself", path));

    // A template is built afresh from its file, since the loaded one may be waiting for its own fields.
    std::filesystem::path found;
    reference.Guard([&] { found = Resources::FindFile(file); });
    if (!found.empty()) {
        // Measured before it is opened, so that a file over the limit is not parsed. It is counted
        // at each nesting, although `Open` parses it once per load, because its objects are built
        // again each time.
        CountBytes(file, found, reference);
        site.name = path.substr(path.rfind('/') + 1);
        return BuildFile(ContentNode::Open(file), site);
    }
    // With no template file at that path, another kind of file, such as a model, may provide the
    // object. That one is loaded as a whole and cloned.
    Ref<SceneObject> model;
    reference.Guard([&] { model = Resources::Require<SceneObject>(path); });
    // Counted before cloning, so that a model over the limit is refused before any copy is made.
    Count(PartsOf(model->GetTransform()), reference);
    return Own(Cloning::CloneDormant(*model, _scene, site.parent.Get()));
}

void TreeReader::Count(std::size_t objects, const ContentNode& node)
{
    _objectCount += objects;
    if (_objectCount > MostObjects) {
        Refuse(fmt::format("comes to more than {} objects and components with what it nests, the most that one "
                           "template or scene may",
                           MostObjects),
               node);
    }
}

void TreeReader::CountBytes(const std::string& file, const std::filesystem::path& found, const ContentNode& node)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(found, error);
    // One that cannot be measured is refused as it is read.
    _byteCount += error ? 0 : size;
    if (_byteCount > MostBytes) {
        Refuse(fmt::format("is built from more than {} MiB of templates, each counted as often as it is nested, the "
                           "most that one template or scene may; the last, {}, holds {} bytes",
                           MostBytes >> 20, file, size),
               node);
    }
}

void TreeReader::Refuse(std::string_view reason, const ContentNode& node) const
{
    // The outermost file is the one blamed, and the files between it and the node are listed. With
    // Level nesting A and A nesting B, a node in B gives "by way of A to B: ..." after the reason.
    // `_nesting` must not be empty here.
    std::string through;
    for (const std::string& file : std::span(_nesting).subspan(1)) {
        if (file != node.File())
            through += (through.empty() ? "by way of " : ", ") + file;
    }
    // A place in the outermost file goes without the file's name, since the error already begins
    // with it.
    const std::string place = node.File() == _nesting.front() ? node.Place() : node.Where();
    throw ContentError(_nesting.front(), {},
                       fmt::format("{}, {}{}", reason, through.empty() ? "at " : through + " to ", place));
}

SceneObject& TreeReader::Own(SceneObject& object)
{
    // Only the top of a tree is tracked; an object with a parent belongs to a tree whose top is.
    if (!object.GetTransform().Parent())
        ContentLoad::Track(object);
    return object;
}

void TreeReader::Apply(SceneObject& object, const ContentNode& node, Ref<Transform> fileRoot)
{
    node.AllowOnly({"name", "active", "layer", "tag", "template", "components", "children"});
    if (const auto active = node.Member("active"))
        object.SetActiveDormant(active->As<bool>());
    if (const auto tag = node.Member("tag"))
        object.SetTag(tag->As<std::string>());
    // `As` reports a value that is no number by itself; the guard is for a number that `SetLayer`
    // refuses.
    if (const auto layer = node.Member("layer"))
        layer->Guard([&, number = layer->As<int>()] { object.SetLayer(number); });

    for (const auto& member : ComponentsOf(node)) {
        const ContentNode& fields = member.second;
        const ComponentKey key = ReadKey(member.first, fields);
        Component* component = nullptr;
        fields.Guard([&] { component = Find(object, key); });
        if (!component) {
            // A component that was already there has been counted by whatever made it, so only an
            // added one counts here.
            Count(1, fields);
            fields.Guard([&] { component = &object.AddDormant(*key.type); });
        }
        _pending.push_back({*component, fields, fileRoot});
    }
    if (const auto children = node.Member("children"))
        ApplyChildren(object, *children, fileRoot);
}

void TreeReader::ApplyChildren(SceneObject& object, const ContentNode& list, Ref<Transform> fileRoot)
{
    Transform& transform = object.GetTransform();
    // Taken before the list is applied. Children that a nested template brought have lower sibling
    // indices than this, and those made from the list come after them.
    const int nestedCount = transform.ChildCount();

    for (const ContentNode& node : list.Items(MostChildren)) {
        const auto nameNode = node.Member("name");
        const std::string name = nameNode ? nameNode->As<std::string>() : "";
        const bool isPath = name.find('/') != std::string::npos;
        const Ref<Transform> found = name.empty() ? nullptr : transform.Find(name);

        // Two children of one list may share a name; only what came with a nested template is overridden.
        if (!isPath && (!found || found->SiblingIndex() >= nestedCount))
            Apply(Create(node, {transform}), node, fileRoot);
        else if (!found)
            node.Fail(fmt::format("there is no object at \"{}\"", name));
        else if (node.Member("template"))
            node.Fail("an object that comes with a nested template cannot be given another");
        else
            Apply(found->GetSceneObject(), node, fileRoot);
    }
}
