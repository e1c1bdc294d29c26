#pragma once

#include "PlinkardTools/MenuManager/Animations/AnimationComponent.h"

namespace PlinkardTools::Menus::Animations {

/// Plays several animation assets at once, each on an element of its own.
class AnimationDispatcher final : public AnimationComponent {
public:
    struct DispatchMember {
        static void Describe(TypeBuilder<DispatchMember>& type);

        /// Does nothing without both a target and a setting.
        void Play() const;
        void Stop() const;

        Ref<RectTransform> Target{};
        Ref<AnimationSettings> Setting{};
        bool OverrideDelay = false;
        float Delay = 0;
        Action EndCallBack{};
    };

    static void Describe(TypeBuilder<AnimationDispatcher>& type);

    void Play() override;
    void Play(std::vector<DispatchMember> dispatch);
    void Stop() override;

    std::vector<DispatchMember> Dispatch;
};

} // namespace PlinkardTools::Menus::Animations
