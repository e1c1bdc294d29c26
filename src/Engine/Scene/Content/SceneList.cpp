#include "Engine/Scene/Content/SceneList.h"

#include "Engine/Scene/Content/Resources.h"

REGISTER_TYPE(SceneList);

void SceneList::Describe(TypeBuilder<SceneList>& type)
{
    type.Field("scenes", &SceneList::_scenes);
}

std::span<const std::string> SceneList::Paths()
{
    const Ref<SceneList> list = Resources::Load<SceneList>("Scenes");
    return list ? list->_scenes : std::span<const std::string>();
}
