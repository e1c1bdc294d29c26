#pragma once

#include "Engine/Scene/Asset.h"

namespace PlinkardTools::LoaderManager {

class Content;

/// Describes something that can be loaded and unloaded: a scene or a template. Any of its callbacks may be empty.
class ContentData : public Asset {
public:
    /// What `LoaderManager` does when content of the same id is there already.
    enum class LoadingMode { AlwaysUnloadBefore, IgnoreIfAlreadyLoaded, AllowMultipleInstance };

    using ProgressCallback = std::function<void(float progress)>;
    using FinishCallback = std::function<void(ContentData&)>;
    using UnloadCallback = std::function<void(const std::string& id)>;

    static void Describe(TypeBuilder<ContentData>& type);

    /// Two assets with the same id count as the same content.
    const std::string& Id() const { return _useCustomID ? _id : Name(); }
    LoadingMode UnloadMode() const { return _unloadMode; }
    bool AutoActiveWhenLoaded() const { return _autoActiveWhenLoaded; }
    bool ContentIsAddressable() const { return _contentIsAddressable; }

    /// The root of what this very asset has loaded, for as long as that lives.
    Ref<Content> GetContent() const { return _content; }

    /// These three do not involve the manager, whose list stays as it is.
    void PreloadContent(ProgressCallback onProgress, FinishCallback onFinish);
    void LoadContent(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive = true);
    void UnloadContent(UnloadCallback onFinishUnload = {});

protected:
    ContentData() = default;

    virtual void Preload(ProgressCallback onProgress, FinishCallback onFinish) = 0;
    virtual void Load(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive) = 0;
    virtual void Unload(UnloadCallback onFinishUnload) = 0;

    /// Ties this asset and the root that it has just loaded to each other.
    void Adopt(Content& content);

private:
    bool _useCustomID = false;
    std::string _id;
    LoadingMode _unloadMode = LoadingMode::AlwaysUnloadBefore;
    bool _autoActiveWhenLoaded = true;
    bool _contentIsAddressable = false;
    Ref<Content> _content;
};

} // namespace PlinkardTools::LoaderManager
