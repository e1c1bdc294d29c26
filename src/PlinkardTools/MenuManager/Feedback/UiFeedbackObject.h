#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "PlinkardTools/MenuManager/Feedback/UiFeedbackData.h"

namespace PlinkardTools::Menus::Animations {

/// What a floating text says: words, or a whole number.
struct FeedbackMessage {
    FeedbackMessage(const char* words) : text(words) {}
    FeedbackMessage(std::string words) : text(std::move(words)) {}
    FeedbackMessage(int value) : text(std::to_string(value)) {}

    std::string text;
};

/// A floating text or image: it appears at a canvas point or over a world object, drifts, and fades if it has a
/// canvas group. An overriding font or sprite stays on it until another takes its place.
class UiFeedbackObject final : public Component {
public:
    Ref<SceneObject> Play(Vec2 position, UiFeedbackData& data, Action onEnd);
    Ref<UIImage> Play(Vec2 position, UiFeedbackData& data, Action onEnd, Ref<Sprite> overrideSprite);
    Ref<Text> Play(Vec2 position, UiFeedbackData& data, Action onEnd, const FeedbackMessage& message,
                   Ref<Font> overrideFont, Ref<SpriteAtlas> overrideSpriteAsset);

    /// `rect` is the size that the camera's viewport is scaled to. If the followed object or the camera goes, the
    /// feedback plays out where it last saw it.
    Ref<SceneObject> PlayWithFollow(Transform& follow, UiFeedbackData& data, Camera& fromCamera, Vec2 rect,
                                    Action onEnd);
    Ref<UIImage> PlayWithFollow(Transform& follow, UiFeedbackData& data, Camera& fromCamera, Vec2 rect, Action onEnd,
                                Ref<Sprite> overrideSprite);
    Ref<Text> PlayWithFollow(Transform& follow, UiFeedbackData& data, Camera& fromCamera, Vec2 rect, Action onEnd,
                             const FeedbackMessage& message, Ref<Font> overrideFont,
                             Ref<SpriteAtlas> overrideSpriteAsset);

    /// Frees it for another play without raising `OnEnd`. The caller's `onEnd` still comes when it was due.
    void Interrupt();

    /// Raised after the caller's `onEnd`.
    Event<UiFeedbackObject&> OnEnd;

private:
    /// The canvas point that the drift counts from.
    struct Origin {
        Vec2 point{};
        Ref<Transform> follow{};
        Ref<Camera> camera{};
        Vec2 viewportScale{};

        Vec2 Update();
    };

    Ref<UIImage> ShowSprite(Ref<Sprite> overrideSprite);
    Ref<Text> ShowText(const FeedbackMessage& message, Ref<Font> overrideFont, Ref<SpriteAtlas> overrideSpriteAsset);
    Ref<SceneObject> Begin(Origin origin, UiFeedbackData& data, Action onEnd);
    Routine Float(Origin origin, Ref<UiFeedbackData> data);
    void SetAlpha(float alpha);
    void Finish();

    Ref<CanvasGroup> _canvasGroup;
    Ref<UIImage> _image;
    Ref<Text> _text;
    RoutineHandle _routine;
    Action _callerOnEnd;
    float _timeLeft = 0;
    int _interruptions = 0;
};

} // namespace PlinkardTools::Menus::Animations
