#pragma once

#include "PlinkardTools/Core/DesignPatterns/Singleton.h"

class CanvasGroup;
class Text;
class UIImage;

namespace PlinkardFramework {

/// Covers the game while a scene loads. Its bar and its text are optional.
class SceneLoadingScreen final : public PlinkardTools::Core::DesignPatterns::Singleton<SceneLoadingScreen> {
public:
    static void Describe(TypeBuilder<SceneLoadingScreen>& type);

    /// With an empty bar, unless it is showing already.
    void Show();
    void Hide() { GetSceneObject().SetActive(false); }

    /// From 0 to 1.
    void UpdateProgress(float progress);
    void SetLoadingInfo(std::string_view info);

private:
    void OnCreate() override;
    void OnDisable() override { StopAllRoutines(); }

    Ref<CanvasGroup> _group;
    Ref<UIImage> _progressBar;
    Ref<Text> _infoTxt;
};

} // namespace PlinkardFramework
