#include "PlinkardTools/LoaderManager/SceneReference.h"

namespace PlinkardTools::LoaderManager {

void SceneReference::Describe(TypeBuilder<SceneReference>& type)
{
    // -1 for a scene that is not in the list of scenes, and so can be loaded only by its path.
    type.Field("sceneBuildIndex", &SceneReference::_buildIndex).With(Range::AtLeast(-1));
    type.Field("sceneName", &SceneReference::_name);
    type.Field("scenePath", &SceneReference::_path);
}

} // namespace PlinkardTools::LoaderManager
