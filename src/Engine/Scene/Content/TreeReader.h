#pragma once

#include "Engine/Scene/Content/ContentNode.h"
#include "Engine/Scene/Scene.h"

#include <filesystem>

/// Builds the dormant objects of one template or scene file, in two passes: first every object and component, and
/// then their fields, so that a reference may point anywhere in the file.
class TreeReader {
public:
    /// How many objects a scene may hold at its top, and one object as its children: more than any scene or template
    /// needs, few enough that matching each child by name among its siblings stays quick.
    static constexpr std::size_t MostChildren = 1000;
    /// How many objects and components one template or scene may come to, with all that it nests, models too, an
    /// object with its transform counting as one: over ten times the game's own largest, the graveyard's 2620. Each
    /// nested template is built afresh, so a few files that each nest the next a thousand times would otherwise come
    /// to a billion. Each is counted before it is made, so that the one past the most is refused at once.
    static constexpr std::size_t MostObjects = 30000;
    /// How many bytes of template files one template or scene may be built from, each nested file counted each time
    /// that it is used: what a use copies, such as a tag or a text, is as long as its file at most, so that a
    /// template of a long text nested a thousand times would otherwise take a thousand times its size. The game's
    /// own come to 31 KB at most, in the boot scene.
    static constexpr std::uintmax_t MostBytes = std::uintmax_t{4} << 20;

    explicit TreeReader(Scene& scene) : _scene(scene) {}

    SceneObject& BuildTemplate(const ContentNode& node, const std::string& name);
    void BuildSceneRoot(const ContentNode& node);

    /// The second pass.
    void ReadFields();

private:
    struct PendingFields {
        Ref<Component> component;
        ContentNode node;
        Ref<Transform> fileRoot;
    };

    /// Where a new object goes, and what is settled about it before its node is read.
    struct Site {
        Ref<Transform> parent;
        std::string name;
        const Type* transformKind = nullptr;
    };

    SceneObject& BuildFile(const ContentNode& node, const Site& site);
    SceneObject& Create(const ContentNode& node, Site site);
    SceneObject& CreateFromTemplate(const ContentNode& reference, Site site);
    SceneObject& Own(SceneObject& object);
    /// Counts objects or components about to be made at `node`, and refuses them past `MostObjects`.
    void Count(std::size_t objects, const ContentNode& node);
    /// Counts a template file about to be built at `node`, and refuses it past `MostBytes`.
    void CountBytes(const std::string& file, const std::filesystem::path& found, const ContentNode& node);
    /// Names the file being read, then the files nested on the way to `node`, each once, and `node`'s place.
    [[noreturn]] void Refuse(std::string_view reason, const ContentNode& node) const;
    void AddRequiredComponents();

    void Apply(SceneObject& object, const ContentNode& node, Ref<Transform> fileRoot);
    void ApplyChildren(SceneObject& object, const ContentNode& list, Ref<Transform> fileRoot);

    Scene& _scene;
    /// The template files being built, outermost first, after the scene's own file when a scene is read.
    std::vector<std::string> _nesting;
    std::size_t _objectCount = 0;
    std::uintmax_t _byteCount = 0;
    std::vector<PendingFields> _pending;
};
