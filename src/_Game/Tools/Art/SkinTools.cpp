/*
 * Three separate aids for skinned meshes: one tracks the matrix into a bone, one copies a renderer
 * out of its hierarchy at the start, and one fits another renderer's mesh onto a renderer's own
 * skeleton. The last two only hand over references to existing bones; neither creates a new
 * skeleton.
 */
#include "_Game/Tools/Art/SkinTools.h"

#include "Engine/Engine.h"

REGISTER_TYPE(BoneTest);
REGISTER_TYPE(ExtractSkinnedMeshToScene);

void BoneTest::Describe(TypeBuilder<BoneTest>& type)
{
    type.Field("bone", &BoneTest::bone).With(Required{});
}

// Read it from right to left: this object's space to the world, then the world to the bone.
// Unrotated and unscaled, with the object at x = 5 and the bone at x = 3, the object's origin
// lands at x = 2.
Mat4 BoneTest::ToBone() const
{
    return glm::inverse(bone->LocalToWorld()) * GetTransform().LocalToWorld();
}

void ExtractSkinnedMeshToScene::Describe(TypeBuilder<ExtractSkinnedMeshToScene>& type)
{
    // Without it the tool says so when it starts, and copies nothing.
    type.Field("skinnedMeshRenderer", &ExtractSkinnedMeshToScene::skinnedMeshRenderer).With(Optional{});
    type.Field("animatorToCopy", &ExtractSkinnedMeshToScene::animatorToCopy).With(Optional{});
}

void ExtractSkinnedMeshToScene::OnStart()
{
    if (!skinnedMeshRenderer)
        return Log::Error("Aucun SkinnedMeshRenderer n'a été assigné.");

    SceneObject& copy = CopyRenderer();
    skinnedMeshRenderer->GetSceneObject().SetActive(false);
    CopyAnimator(copy);
}

SceneObject& ExtractSkinnedMeshToScene::CopyRenderer() const
{
    const SkinnedMeshRenderer& source = *skinnedMeshRenderer;
    const Ref<SceneObject> copy = SceneObject::Create(source.Name());

    const auto renderer = copy->AddComponent<SkinnedMeshRenderer>();
    renderer->SetMesh(source.GetMesh());
    renderer->SetMaterials(source.Materials());
    renderer->SetBones(source.Bones());
    renderer->SetRootBone(source.RootBone());

    const Transform& place = source.GetTransform();
    // The copy has no parent, so its local pose is also its pose in the world.
    copy->GetTransform().SetLocalPose(place.Position(), place.Rotation(), place.LocalScale());
    return *copy;
}

void ExtractSkinnedMeshToScene::CopyAnimator(SceneObject& copy) const
{
    const Ref<Animator> source =
        animatorToCopy ? animatorToCopy : skinnedMeshRenderer->GetComponentInParent<Animator>();
    if (!source)
        return Log::Warning("Aucun Animator trouvé sur l'objet initial.");

    const auto animator = copy.AddComponent<Animator>();
    animator->SetController(source->Controller());
    if (animator->Controller())
        animator->Play(animator->CurrentState());
    else
        Log::Warning("Le contrôleur d'animation de l'Animator est null.");
}

void MeshInfo::Describe(TypeBuilder<MeshInfo>& type)
{
    type.Field("mesh", &MeshInfo::mesh);
    type.Field("meshRenderer", &MeshInfo::meshRenderer);
}

void SkinnedMeshUpdater::SetMeshWithBones(SkinnedMeshRenderer& meshRenderer, const MeshInfo& meshInfo)
{
    const std::vector<Ref<Transform>>& own = meshRenderer.Bones();
    std::vector<Ref<Transform>> bones;
    // Skin weights refer to bones by index, so the list follows the other renderer's order, and a
    // missing bone keeps its place as null. Wanting Hip, Arm, Hand while owning only Hand and Hip
    // gives Hip, null, Hand; dropping the null would move Hand to Arm's index.
    for (const Ref<Transform>& wanted : meshInfo.meshRenderer->Bones()) {
        const auto found = std::ranges::find_if(
            own, [&](Ref<Transform> bone) { return bone && wanted && bone->Name() == wanted->Name(); });
        bones.push_back(found == own.end() ? nullptr : *found);
    }
    meshRenderer.SetMesh(meshInfo.mesh);
    meshRenderer.SetBones(std::move(bones));
}
