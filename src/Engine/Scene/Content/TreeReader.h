#pragma once

#include "Engine/Scene/Content/ContentNode.h"
#include "Engine/Scene/Scene.h"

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
    void AddRequiredComponents();

    void Apply(SceneObject& object, const ContentNode& node, Ref<Transform> fileRoot);
    void ApplyChildren(SceneObject& object, const ContentNode& list, Ref<Transform> fileRoot);

    Scene& _scene;
    /// The template files being built, outermost first, after the scene's own file when a scene is read.
    std::vector<std::string> _nesting;
    std::size_t _objectCount = 0;
    std::vector<PendingFields> _pending;
};
