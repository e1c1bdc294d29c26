/*
 * Turns asset, template and scene files into objects. Templates and scenes take two steps through
 * a `TreeReader`: the objects are built first, and `ReadFields` follows once the tree is complete.
 * `Choose` finds the object or component that fits a class.
 */
#include "Engine/Scene/Content/ContentFiles.h"

#include "Engine/Scene/Content/ContentLoad.h"
#include "Engine/Scene/Content/FieldReader.h"
#include "Engine/Scene/Content/TreeReader.h"
#include "Engine/Scene/Scenes.h"

namespace ContentFiles {

void ImportAsset(Import& import)
{
    const ContentNode node = ContentNode::Open(import.ContentPath() + AssetExtension);
    // The class is read first because it decides which asset is added for the fields to fill.
    ReadAssetFields(import.Add(ReadAssetClass(node)), node);
}

void ImportTemplate(Import& import)
{
    TreeReader reader(Scenes::Templates());
    import.SetTemplate(
        reader.BuildTemplate(ContentNode::Open(import.ContentPath() + TemplateExtension), import.Name()));
    reader.ReadFields();
}

void ReadScene(Scene& scene)
{
    ContentLoad::Run([&] {
        const ContentNode file = ContentNode::Open(scene.Path() + SceneExtension);
        file.AllowOnly({"objects"});

        TreeReader reader(scene);
        // A file without `objects` gives a scene with no roots.
        if (const auto objects = file.Member("objects")) {
            for (const ContentNode& node : objects->Items(TreeReader::MostChildren))
                reader.BuildSceneRoot(node);
        }
        // Waits until the last root is built.
        reader.ReadFields();
    });
}

Object* Choose(Object& object, ClassFilter filter)
{
    if (filter.Matches(object))
        return &object;
    // A component that does not match gives null; its siblings are not searched.
    const auto* sceneObject = dynamic_cast<SceneObject*>(&object);
    return sceneObject ? ComponentSearch::First(*sceneObject, ComponentSearch::Reach::Own, Inactive::Include, filter)
                       : nullptr;
}

} // namespace ContentFiles
