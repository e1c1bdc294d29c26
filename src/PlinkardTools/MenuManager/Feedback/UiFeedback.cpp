#include "PlinkardTools/MenuManager/Feedback/UiFeedback.h"

#include "Engine/Core/System/Screen.h"
#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/Feedback/UiCollectData.h"
#include "PlinkardTools/MenuManager/ScreenSpaceCamera.h"
#include "PlinkardTools/MenuManager/Utils/UiPool.h"

namespace PlinkardTools::Menus::Animations {

using Utils::UiPool;

REGISTER_TYPE(UiFeedback);

void UiFeedback::Describe(TypeBuilder<UiFeedback>& type)
{
    type.Requires<Canvas>();
    type.Requires<UiPool>();
    type.Field("_defaultImageFeedback", &UiFeedback::_defaultImageFeedback).With(Required{});
    type.Field("_defaultTextFeedback", &UiFeedback::_defaultTextFeedback).With(Required{});
    type.Field("_defautCollectData", &UiFeedback::_defautCollectData).With(Required{});
    type.Field("_pointPlaceholder", &UiFeedback::_pointPlaceholder).With(Required{});
    type.Field("_tutorialHandPrefab", &UiFeedback::_tutorialHandPrefab).With(Required{});
    type.Field("_handTargetRect", &UiFeedback::_handTargetRect).With(Required{});
}

void UiFeedback::OnCreate()
{
    if (_instance)
        Destroy(_instance->GetSceneObject());
    _instance = this;
    _pool = GetComponent<UiPool>();
    for (const Ref<RectTransform> marker : {_pointPlaceholder, _handTargetRect}) {
        if (marker)
            marker->SetAnchors(Vec2(0), Vec2(0));
    }
}

void UiFeedback::Initialize(Ref<ScreenSpaceCamera> screenSpaceCamera)
{
    GetComponent<Canvas>()->SetCamera(screenSpaceCamera->GetCamera());
}

void UiFeedback::ClearObjects()
{
    for (const Ref<SceneObject> object : std::vector(_movingObjects)) {
        if (object)
            RemoveFeedbackObject(object->GetComponent<UiFeedbackObject>());
    }
}

void UiFeedback::PlaceRectTransformOnTransform(RectTransform& uiTransform, const Transform& worldTransform,
                                               Ref<Camera> worldCamera)
{
    const Ref<Camera> camera = CameraOrMain(worldCamera);
    if (!camera)
        return;
    uiTransform.SetParent(GetTransform(), Keep::Local);
    uiTransform.SetAsLastSibling();
    uiTransform.SetAnchors(Vec2(0), Vec2(0));
    uiTransform.SetLocalPosition({GetPosition(worldTransform.Position(), *camera), 0});
}

Vec2 UiFeedback::GetPosition(Vec3 worldPosition, const Camera& fromCamera) const
{
    return GetPositionFromViewport(fromCamera.WorldToViewportPoint(worldPosition));
}

Vec2 UiFeedback::GetPosition(Vec2 screenPosition) const
{
    return GetPositionFromViewport(screenPosition / Screen::Size());
}

Vec2 UiFeedback::GetPositionFromRectTransform(const RectTransform& rectTransform) const
{
    // By way of the screen, since the element's canvas need not be seen through the same camera as this one.
    return GetPosition(rectTransform.LocalToScreen(Vec2(0)));
}

Ref<Camera> UiFeedback::CameraOrMain(Ref<Camera> camera)
{
    if (camera)
        return camera;
    if (!_mainCamera)
        _mainCamera = Camera::Main();
    for (const Ref<Camera> candidate : Camera::All()) {
        if (!_mainCamera && candidate->renderType == CameraRenderType::Base)
            _mainCamera = candidate;
    }
    if (!_mainCamera)
        Log::Write(LogType::Error, "There is no camera to place feedback through", this);
    return _mainCamera;
}

Ref<UiFeedbackObject> UiFeedback::TakeObject(Ref<UiFeedbackData>& data, Ref<UiFeedbackData> fallback)
{
    if (!data)
        data = fallback;
    if (!data || !data->HasPrefab() || !data->Prefab->GetComponent<UiFeedbackObject>()) {
        Log::Write(LogType::Error, "Feedback needs data whose Prefab has a UiFeedbackObject", data.Get());
        return {};
    }
    const Ref<SceneObject> object = _pool->Create(data->Prefab);
    const Ref<UiFeedbackObject> feedbackObject = object->GetComponent<UiFeedbackObject>();
    feedbackObject->OnEnd.Add(this, &UiFeedback::RemoveFeedbackObject);
    AddObject(*object);
    return feedbackObject;
}

void UiFeedback::AddObject(SceneObject& gameObj)
{
    _movingObjects.emplace_back(gameObj);
    FeedbackAdded.Raise();
}

void UiFeedback::RemoveFeedbackObject(Ref<UiFeedbackObject> feedbackObject)
{
    if (!feedbackObject)
        return;
    feedbackObject->Interrupt();
    feedbackObject->OnEnd.Clear();
    const Ref<SceneObject> object = feedbackObject->GetSceneObject();
    if (_pool->Remove(object))
        std::erase(_movingObjects, object);
    FeedbackRemoved.Raise();
}

} // namespace PlinkardTools::Menus::Animations
