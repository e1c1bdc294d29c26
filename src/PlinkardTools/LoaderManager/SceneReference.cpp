#include "PlinkardTools/LoaderManager/SceneReference.h"

namespace PlinkardTools::LoaderManager {

void SceneReference::Describe(TypeBuilder<SceneReference>& type)
{
    type.Field("sceneBuildIndex", &SceneReference::_buildIndex);
    type.Field("sceneName", &SceneReference::_name);
    type.Field("scenePath", &SceneReference::_path);
}

} // namespace PlinkardTools::LoaderManager
