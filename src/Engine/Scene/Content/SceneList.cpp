#include "Engine/Scene/Content/SceneList.h"

#include "Engine/Scene/Content/Resources.h"

REGISTER_TYPE(SceneList);

void SceneList::Describe(TypeBuilder<SceneList>& type)
{
    // The game starts with the first.
    type.Field("scenes", &SceneList::_scenes).With(Required{});
}

std::span<const std::string> SceneList::Paths()
{
    // Content may go without a list, but one that is there and cannot be read would leave every scene unfound.
    const Ref<SceneList> list = Resources::Find<SceneList>("Scenes");
    return list ? list->_scenes : std::span<const std::string>();
}
