/*
 * Turns a model recipe into one named product. The skeleton is read first, since both the parts
 * and the clips refer to its bones.
 */
#include "assetforge/Models/ModelBaker.h"

#include "assetforge/Models/Glb.h"
#include "assetforge/Models/Parts.h"
#include "assetforge/Recipes/Recipe.h"

namespace Forge {

Products BakeModel(Recipe& recipe)
{
    const auto model = recipe.Root();
    const Skeleton skeleton(model);
    const auto mesh = BuildParts(model, skeleton);
    if (mesh.empty())
        model.Fail("the model has no triangles");
    return {{".glb", EncodeGlb(recipe.Title(), mesh, skeleton, BuildClips(model, skeleton, mesh))}};
}

} // namespace Forge
