#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Text/Text.h"
#include "PlinkardTools/Core/DesignPatterns/Singleton.h"
#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Hud/Floating/FloatingAnchor.h"
#include "_Game/Toolkit.h"

/// How one floating text differs from the settings of `FloaText`.
struct FloaTextOptions {
    /// The length of the whole animation in seconds, so more is slower.
    std::optional<float> animationSpeed{};
    Ref<Font> font{};
    std::optional<Color> color{};
    std::optional<int> fontSize{};
    Ref<TextStyle> material{};
};

/// Pops short texts over the game, on the overlay canvas that it is in. A text grows for a quarter of its time, holds
/// for half, and drifts and fades for the rest:
///
///     FloaText::Instance()->Show(pawn.Position(), "Ouch", {.color = Color::Yellow, .fontSize = 48});
class FloaText final : public Singleton<FloaText> {
public:
    static void Describe(TypeBuilder<FloaText>& type);

    /// What texts in the world are seen through. Until one is set, the main camera.
    void SetCamera(Ref<Camera> camera) { _camera = camera; }

    /// Each returns the label, which goes back to the pool when it has faded.
    Ref<Text> Show(Vec3 worldPosition, std::string_view text, const FloaTextOptions& options = {});
    Ref<Text> Show(Vec2 screenPosition, std::string_view text, const FloaTextOptions& options = {});
    /// These two stay on their target for as long as it exists, in place of drifting.
    Ref<Text> Show(Transform& targetTransform, std::string_view text, const FloaTextOptions& options = {});
    Ref<Text> Show(RectTransform& targetRect, std::string_view text, const FloaTextOptions& options = {});

private:
    void OnCreate() override;

    Ref<Camera> ViewingCamera() const { return _camera ? _camera : Camera::Main(); }
    Ref<Text> ShowText(Vec3 position, std::string_view text, const FloaTextOptions& options,
                       const FloatingAnchor& anchor = {});
    Tween AnimateText(Ref<Text> label, float animationSpeed);
    void ReturnToPool(Ref<Text> label);

    Ref<Camera> _camera;
    float _duration = 1;
    Ref<Font> _font;
    Ref<TextStyle> _fontMaterial;
    Color _color = Color::Red;
    int _size = 24;
    /// The drift, in screen pixels.
    Vec3 _movement;
    /// How far above its position a text is drawn, in canvas units, since a pawn's position is at its feet.
    float _lift = 0;

    Cluster<Text> _textPool;
};
