#pragma once

#include "Engine/Core/Math/Ray.h"
#include "Engine/Graphics/Images/RenderTexture.h"
#include "Engine/Scene/Component.h"

/// A base camera clears its target and draws. An overlay camera draws only as part of a base camera's stack, over
/// what is there.
enum class CameraRenderType { Base, Overlay };

/// A view of the scene along its object's forward axis. All of its projections work without a graphics device.
///
/// Screen points are pixels and viewport points fractions, both from the bottom left; their z is the distance in
/// front of the camera, negative behind it.
class Camera final : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    static void Describe(TypeBuilder<Camera>& type);

    /// Half the height of an orthographic view, in world units: none would divide by zero.
    static constexpr Range ViewSizes{0.01, 10000};
    /// In degrees: a perspective view of 0 or 180 has no picture.
    static constexpr Range FieldsOfView{1, 179};
    /// Metres from the eye to what it cuts off, near or far.
    static constexpr Range ClipDistances{0.001, 100000};

    /// The first enabled camera whose object has the `MainTag`.
    static Ref<Camera> Main();
    /// The base camera that the player sees, if there is one.
    static Ref<Camera> OnScreen();
    /// The enabled cameras, in the order they were enabled.
    static const std::vector<Ref<Camera>>& All();

    /// Its target's, or the screen's.
    Vec2 PixelSize() const;
    float Aspect() const;

    /// From the world into the camera's space: x right, y up, z forward. It follows the transform, less its scale,
    /// except between `SetViewMatrix` and `ResetViewMatrix`.
    Mat4 ViewMatrix() const;
    void SetViewMatrix(const Mat4& view) { _viewOverride = view; }
    void ResetViewMatrix() { _viewOverride.reset(); }
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Half the height of what it sees at that distance, in world units.
    float HalfHeightAt(float distance) const;
    bool SeesLayer(int layer) const { return (cullingMask >> layer & 1) != 0; }

    /// Draws into its target now, enabled or not. Does nothing without a target or a graphics device.
    void Render() const;

    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    /// From the bottom to the top of a perspective view.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    Color background{0.106f, 0.122f, 0.231f};
    /// A bit for each layer that it draws.
    int cullingMask = -1;
    /// Of the base cameras that draw to the screen, the one with the highest priority is seen.
    int priority = 0;
    CameraRenderType renderType = CameraRenderType::Base;
    /// The overlay cameras that draw after it, in order.
    std::vector<Ref<Camera>> stack;
    /// Drawn into in place of the screen.
    Ref<RenderTexture> target;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Check() const;

    std::optional<Mat4> _viewOverride;
};
