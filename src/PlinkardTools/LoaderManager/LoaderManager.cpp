/*
 * Keeps the list of loaded content and finds entries in it by id. Load first looks for a listed
 * copy, then loads, unloads first or hands over what is there; each route that loads ends in
 * AddLevel. A copy is listed as soon as it is made, before its load has finished. Unload takes it
 * off the list before it reports the end, and both the reload and UnloadAllLevels rely on that.
 */
#include "PlinkardTools/LoaderManager/LoaderManager.h"

#include "Engine/Engine.h"
#include "PlinkardTools/LoaderManager/SceneData.h"

#include <algorithm>

namespace PlinkardTools::LoaderManager {

REGISTER_TYPE(LoaderManager);

using enum ContentData::LoadingMode;

void LoaderManager::Describe(TypeBuilder<LoaderManager>& type)
{
    type.Base<Singleton>();
    type.Field("_useCustomTemplatesParent", &LoaderManager::_useCustomTemplatesParent);
    // With none, copies of templates go to the root of the active scene.
    type.Field("_templatesParent", &LoaderManager::_templatesParent).With(Optional{});
}

void LoaderManager::Load(Ref<ContentData> contentData, Action onStartLoad, ProgressCallback onProgressLoad,
                         FinishCallback onFinishLoad)
{
    const LoadingContentInfos infos{contentData, std::move(onStartLoad), std::move(onProgressLoad),
                                    std::move(onFinishLoad)};
    // The steps below read the id, so an empty reference goes straight to AddLevel, which reports
    // it.
    if (!contentData)
        return AddLevel(infos, false);

    Log::Info("Load content {}", contentData->Id());
    const Ref<ContentData> copy = FindCopy(*contentData);
    // Loaded through the copy, so that unloading the copy finds what was loaded.
    if (std::erase(_preloadedContents, copy) > 0)
        return AddLevel({copy, infos.StartLoadEvent, infos.ProgressLoadEvent, infos.FinishLoadEvent}, false);

    // A copy can be listed without being alive, for example while its load is still under way.
    const bool isAlive = copy && copy->GetContent();
    const ContentData::LoadingMode mode = contentData->UnloadMode();
    if (mode == AllowMultipleInstance)
        return AddLevel(infos, !isAlive);
    // A copy that is listed but not alive keeps its entry, and the asset itself is loaded, so the
    // id gets no second one.
    if (!isAlive)
        return AddLevel(infos, !copy);

    Log::Info("Found existing content {} and {}", copy->Id(),
              mode == AlwaysUnloadBefore ? "AlwaysUnloadBefore" : "IgnoreIfAlreadyLoaded");
    // This list only grows, and LoadedContentDataCount reports its size.
    _loadingContentsInfo.push_back(infos);
    // The new load waits until the old copy is unloaded and off the list. In the other mode the
    // finish callback gets the existing copy at once, and the start and progress callbacks do not
    // run.
    if (mode == AlwaysUnloadBefore)
        Unload(copy, Bind(this, [this, infos] { AddLevel(infos, true); }));
    else if (infos.FinishLoadEvent)
        infos.FinishLoadEvent(*copy);
}

void LoaderManager::SLoad(Ref<ContentData> contentData, Action onStartLoad, ProgressCallback onProgressLoad,
                          FinishCallback onFinishLoad)
{
    Instance()->Load(contentData, std::move(onStartLoad), std::move(onProgressLoad), std::move(onFinishLoad));
}

void LoaderManager::Preload(Ref<ContentData> contentData, const Action& onStartPreload,
                            ProgressCallback onProgressPreload, FinishCallback onFinishPreload)
{
    Log::Info("Preload content {}", contentData->Id());
    Ref<ContentData> copy = FindCopy(*contentData);
    if (onStartPreload)
        onStartPreload();
    // Only a new copy goes on both lists, and the second is how a later Load knows to use that
    // copy. For an id that is listed already, the existing copy does the preload.
    if (!copy)
        copy = _preloadedContents.emplace_back(AddCopy(contentData));
    copy->PreloadContent(std::move(onProgressPreload), std::move(onFinishPreload));
}

void LoaderManager::Unload(Ref<ContentData> contentDataRef, UnloadCallback onFinishUnload)
{
    const Ref<ContentData> copy = FindCopy(*contentDataRef);
    // The copy must leave the list before onFinish runs: a reload lists a new copy of the same id
    // there, and UnloadAllLevels reads the front of the list again.
    const auto forget = [this, copy, onFinish = std::move(onFinishUnload)](const std::string& id) {
        std::erase(_loadedContents, copy);
        Destroy(copy);
        if (onFinish)
            onFinish(id);
    };
    // A copy that was only preloaded has nothing to unload.
    if (!copy || std::erase(_preloadedContents, copy) > 0)
        forget(contentDataRef->Id());
    else
        copy->UnloadContent(Bind(this, forget));
}

void LoaderManager::SUnload(Ref<ContentData> contentDataRef, UnloadCallback onFinishUnload)
{
    Instance()->Unload(contentDataRef, std::move(onFinishUnload));
}

void LoaderManager::UnloadAllLevels(Action onFinishUnload)
{
    // With A and B listed, A is unloaded, the callback comes back here for B, and the third pass
    // finds the list empty and reports the end. Content that was listed meanwhile is unloaded too.
    if (!_loadedContents.empty())
        Unload(_loadedContents.front(), Bind(this, [this, onFinishUnload] { UnloadAllLevels(onFinishUnload); }));
    else if (onFinishUnload)
        onFinishUnload();
}

void LoaderManager::ManualAddSceneData(Ref<SceneData> data)
{
    // Only makes the entry: nothing is loaded and no callback runs.
    AddCopy(data);
}

std::vector<Ref<ContentData>> LoaderManager::GetAllLoadedContentData(const Type* type) const
{
    // Works on a copy of the list, so the caller may unload content while going through the
    // result.
    std::vector<Ref<ContentData>> copies = _loadedContents;
    if (type)
        std::erase_if(copies, [&](Ref<ContentData> copy) { return &copy->GetType() != type; });
    return copies;
}

Ref<Transform> LoaderManager::TemplatesTransform() const
{
    return _useCustomTemplatesParent ? _templatesParent : Ref(GetTransform());
}

Ref<ContentData> LoaderManager::FindCopy(const ContentData& contentData) const
{
    const auto found =
        std::ranges::find_if(_loadedContents, [&](Ref<ContentData> copy) { return copy->Id() == contentData.Id(); });
    return found == _loadedContents.end() ? nullptr : *found;
}

Ref<ContentData> LoaderManager::AddCopy(Ref<ContentData> contentData)
{
    const Ref<ContentData> copy = ::Instantiate(contentData);
    // Id() falls back to the name when there is no custom id, so a copy with another name would
    // not be found again.
    copy->SetName(contentData->Name());
    return _loadedContents.emplace_back(copy);
}

void LoaderManager::AddLevel(const LoadingContentInfos& infos, bool makeCopy)
{
    // Runs even when the data is empty; in that case the error follows and the finish callback
    // never comes.
    if (infos.StartLoadEvent)
        infos.StartLoadEvent();
    if (!infos.Data) {
        Log::Error("Content data is null");
        return;
    }
    const Ref<ContentData> data = makeCopy ? AddCopy(infos.Data) : infos.Data;
    data->LoadContent(infos.ProgressLoadEvent, infos.FinishLoadEvent, data->AutoActiveWhenLoaded());
}

} // namespace PlinkardTools::LoaderManager
