#pragma once

#include "Engine/Scene/SceneObject.h"
#include "PlinkardTools/LoaderManager/ContentData.h"

namespace PlinkardTools::LoaderManager {

/// The component at the root of loaded content.
class Content : public Component {
public:
    /// The asset that loaded it.
    Ref<ContentData> GetContentData() const { return _contentData; }
    void SetContentData(Ref<ContentData> data) { _contentData = data; }

    bool IsActivated() const { return _isActivated; }
    /// Switches its whole scene object.
    virtual void SetActive(bool value);

protected:
    Content() = default;

private:
    Ref<ContentData> _contentData;
    bool _isActivated = false;
};

/// The root of a scene that a `SceneData` loads. Every such scene must hold one.
class SceneContent : public Content {};

/// The root of a template that a `TemplateData` loads.
class TemplateContent : public Content {
public:
    /// Also makes it the manager's active content.
    void SetActive(bool value) override;
};

} // namespace PlinkardTools::LoaderManager
