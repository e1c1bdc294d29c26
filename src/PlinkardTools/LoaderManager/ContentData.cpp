/*
 * Holds what scenes and templates share as loadable content. The public calls pass straight on to
 * the virtual ones that a derived class supplies, and Adopt links the asset to the root it has
 * loaded.
 */
#include "PlinkardTools/LoaderManager/ContentData.h"

#include "Engine/Scene/SceneObject.h"
#include "PlinkardTools/LoaderManager/Content.h"

namespace PlinkardTools::LoaderManager {

void ContentData::Describe(TypeBuilder<ContentData>& type)
{
    type.Field("_useCustomID", &ContentData::_useCustomID);
    type.Field("_id", &ContentData::_id);
    type.Field("_unloadMode", &ContentData::_unloadMode);
    type.Field("_autoActiveWhenLoaded", &ContentData::_autoActiveWhenLoaded);
    type.Field("_contentIsAddressable", &ContentData::_contentIsAddressable);
}

void ContentData::PreloadContent(ProgressCallback onProgress, FinishCallback onFinish)
{
    Preload(std::move(onProgress), std::move(onFinish));
}

// The default for autoActive exists only on this public call; an override of Load is always given
// the value.
void ContentData::LoadContent(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive)
{
    Load(std::move(onProgress), std::move(onFinish), autoActive);
}

void ContentData::UnloadContent(UnloadCallback onFinishUnload)
{
    Unload(std::move(onFinishUnload));
}

void ContentData::Adopt(Content& content)
{
    constexpr std::string_view CloneSuffix = "(Clone)";
    // Takes off the ending that instantiating adds: "Level(Clone)" has 12 characters and the
    // ending 7, so the first 5, "Level", remain. Other names stay as they are.
    if (const std::string& name = content.Name(); name.ends_with(CloneSuffix))
        content.GetSceneObject().SetName(name.substr(0, name.size() - CloneSuffix.size()));
    _content = content;
    content.SetContentData(this);
}

} // namespace PlinkardTools::LoaderManager
