/*
 * Shows and hides the cover by switching its whole scene object, and skips the widgets that are
 * absent.
 */
#include "PlinkardTools/Framework/Boot/SceneLoadingScreen.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"

namespace PlinkardFramework {

REGISTER_TYPE(SceneLoadingScreen);

void SceneLoadingScreen::Describe(TypeBuilder<SceneLoadingScreen>& type)
{
    type.Base<Singleton>();
    type.Field("_group", &SceneLoadingScreen::_group).With(Required{});
    type.Field("_progressBar", &SceneLoadingScreen::_progressBar).With(Optional{});
    type.Field("_infoTxt", &SceneLoadingScreen::_infoTxt).With(Optional{});
}

void SceneLoadingScreen::Show()
{
    if (GetSceneObject().IsActiveSelf())
        return;
    // Done before the object is activated, so the fill left by an earlier load does not appear.
    UpdateProgress(0);
    GetSceneObject().SetActive(true);
}

void SceneLoadingScreen::UpdateProgress(float progress)
{
    if (_progressBar)
        _progressBar->SetFillAmount(progress);
}

void SceneLoadingScreen::SetLoadingInfo(std::string_view info)
{
    if (_infoTxt)
        _infoTxt->SetText(info);
}

void SceneLoadingScreen::OnCreate()
{
    Singleton::OnCreate();
    // Needs no null test, since Describe marks the group as required.
    _group->SetAlpha(1);
}

} // namespace PlinkardFramework
