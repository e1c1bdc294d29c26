#pragma once

#include "Engine/Core/Callback.h"
#include "PlinkardTools/Core/DesignPatterns/Singleton.h"
#include "PlinkardTools/LoaderManager/Content.h"

namespace PlinkardTools::LoaderManager {

class SceneData;

/// Loads and unloads content, and keeps the list of what is loaded. It works on copies of the assets that it is
/// given, which it owns and finds again by id. Any callback may be empty.
class LoaderManager final : public Core::DesignPatterns::Singleton<LoaderManager> {
public:
    using ProgressCallback = ContentData::ProgressCallback;
    using FinishCallback = ContentData::FinishCallback;
    using UnloadCallback = ContentData::UnloadCallback;

    /// One call of `Load`.
    struct LoadingContentInfos {
        Ref<ContentData> Data;
        Action StartLoadEvent;
        ProgressCallback ProgressLoadEvent;
        FinishCallback FinishLoadEvent;
    };

    static void Describe(TypeBuilder<LoaderManager>& type);

    /// When content of that id is alive, the asset's mode decides: it is unloaded first, it is handed to
    /// `onFinishLoad` at once, or a second one is loaded beside it. Only one copy of an id is ever listed; later
    /// loads use the asset itself.
    void Load(Ref<ContentData> contentData, Action onStartLoad = {}, ProgressCallback onProgressLoad = {},
              FinishCallback onFinishLoad = {});
    static void SLoad(Ref<ContentData> contentData, Action onStartLoad = {}, ProgressCallback onProgressLoad = {},
                      FinishCallback onFinishLoad = {});

    /// Only addressable scenes have anything to preload; for other content `onFinishPreload` never comes.
    void Preload(Ref<ContentData> contentData, const Action& onStartPreload = {},
                 ProgressCallback onProgressPreload = {}, FinishCallback onFinishPreload = {});

    /// Finishes at once when nothing of that id is listed.
    void Unload(Ref<ContentData> contentDataRef, UnloadCallback onFinishUnload = {});
    static void SUnload(Ref<ContentData> contentDataRef, UnloadCallback onFinishUnload = {});

    /// One after another, oldest first.
    void UnloadAllLevels(Action onFinishUnload = {});

    /// Lists a scene that was loaded by other means.
    void ManualAddSceneData(Ref<SceneData> data);

    bool IsContentLoaded(const ContentData& contentData) const { return bool(FindCopy(contentData)); }
    /// The listed copies, oldest first: all of them, or those of exactly that class.
    std::vector<Ref<ContentData>> GetAllLoadedContentData(const Type* type = nullptr) const;
    /// How many loads have found their content there already.
    int LoadedContentDataCount() const { return static_cast<int>(_loadingContentsInfo.size()); }

    /// Where copies of templates go.
    Ref<Transform> TemplatesTransform() const;

    Ref<Content> ActiveContent;
    Ref<ContentData> ActiveContentData;

private:
    Ref<ContentData> FindCopy(const ContentData& contentData) const;
    Ref<ContentData> AddCopy(Ref<ContentData> contentData);
    void AddLevel(const LoadingContentInfos& infos, bool makeCopy);

    bool _useCustomTemplatesParent = false;
    Ref<Transform> _templatesParent;
    std::vector<Ref<ContentData>> _loadedContents;
    /// The copies that a preload made and no load has used yet.
    std::vector<Ref<ContentData>> _preloadedContents;
    std::vector<LoadingContentInfos> _loadingContentsInfo;
};

} // namespace PlinkardTools::LoaderManager
