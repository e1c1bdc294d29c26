/*
 * Creates content by instantiating a template under the manager's templates transform, and
 * destroys it on unload. Both happen within the call, so the callbacks run before `Load` or
 * `Unload` returns.
 */
#include "PlinkardTools/LoaderManager/TemplateData.h"

#include "Engine/Scene/Instantiate.h"
#include "PlinkardTools/LoaderManager/LoaderManager.h"

namespace PlinkardTools::LoaderManager {

REGISTER_TYPE(TemplateData);

void TemplateData::Describe(TypeBuilder<TemplateData>& type)
{
    type.Base<ContentData>();
    type.Field("_templateRef", &TemplateData::_templateRef).With(Required{});
}

void TemplateData::Load(ProgressCallback /*onProgress*/, FinishCallback onFinish, bool autoActive)
{
    InitLevel(*Instantiate(_templateRef, LoaderManager::Instance()->TemplatesTransform()), onFinish, autoActive);
}

void TemplateData::InitLevel(Content& content, const FinishCallback& onFinish, bool autoActive)
{
    Adopt(content);
    // Called before the content is activated here, the reverse of `SceneData`, so a handler can
    // still prepare it.
    if (onFinish)
        onFinish(*this);
    // With `autoActive` false the copy keeps whatever state it was instantiated with.
    if (autoActive)
        content.SetActive(true);
}

void TemplateData::Unload(UnloadCallback onFinishUnload)
{
    if (const auto content = GetContent()) {
        content->GetSceneObject().SetActive(false);
        Destroy(content->GetSceneObject());
    }
    // Raised even when there was no content to destroy, so a caller waiting for it is not left
    // hanging.
    if (onFinishUnload)
        onFinishUnload(Id());
}

} // namespace PlinkardTools::LoaderManager
