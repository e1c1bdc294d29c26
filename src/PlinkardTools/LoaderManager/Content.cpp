#include "PlinkardTools/LoaderManager/Content.h"

#include "PlinkardTools/LoaderManager/LoaderManager.h"

namespace PlinkardTools::LoaderManager {

REGISTER_TYPE(SceneContent);
REGISTER_TYPE(TemplateContent);

void Content::SetActive(bool value)
{
    GetSceneObject().SetActive(value);
    _isActivated = value;
}

void TemplateContent::SetActive(bool value)
{
    Content::SetActive(value);
    const auto manager = LoaderManager::Instance();
    manager->ActiveContent = this;
    manager->ActiveContentData = GetContentData();
}

} // namespace PlinkardTools::LoaderManager
