/*
 * Submits outlines of other mesh renderers, posed by those renderers themselves, so an outline
 * follows its source's mesh and bones.
 */
#include "Engine/Graphics/Meshes/OutlineRenderer.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Meshes/MeshQueue.h"

REGISTER_TYPE(OutlineRenderer);

void OutlineRenderer::Describe(TypeBuilder<OutlineRenderer>& type)
{
    type.Base<Renderer>();
    // Left empty, they are found when it is created.
    type.Field("sources", &OutlineRenderer::sources).With(Optional{});
    type.Field("color", &OutlineRenderer::color);
    type.Field("width", &OutlineRenderer::width).With(Ranges::Distance);
}

void OutlineRenderer::OnCreate()
{
    // The search starts at the parent, so it finds siblings too. Inactive renderers are taken in
    // because the search is not repeated; `Submit` tests on each frame which are enabled.
    if (const Ref<Transform> parent = GetTransform().Parent(); parent && sources.empty())
        sources = parent->GetComponentsInChildren<MeshRenderer>(Inactive::Include);
}

void OutlineRenderer::Submit(MeshQueue& queue) const
{
    const Color shown = GetPropertyBlock().TryGetColor(ColorProperty::Color).value_or(color);
    for (const Ref<MeshRenderer> source : sources) {
        if (source && source->IsActiveAndEnabled())
            queue.AddOutline(*source, shown, width);
    }
}
