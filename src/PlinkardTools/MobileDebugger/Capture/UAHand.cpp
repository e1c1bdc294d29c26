#include "PlinkardTools/MobileDebugger/Capture/UAHand.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MobileDebugger/Capture/MobileInputs.h"
#include "PlinkardTools/MobileDebugger/MobileDebugger.h"

namespace PlinkardTools::MobileDebugger {

namespace {

using Finger = MobileInputs::MobileInputs;
using Command = MobileDebugger::Command;

constexpr std::string_view DownParameter = "Down";

} // namespace

REGISTER_TYPE(UAHand);

void UAHand::Asset::Describe(TypeBuilder<Asset>& type)
{
    type.Field("sprite", &Asset::sprite).With(Required{});
    // Only moves the picture of the hand.
    type.Field("offset", &Asset::offset).With(Ranges::Free);
}

void UAHand::Describe(TypeBuilder<UAHand>& type)
{
    type.Field("Animator", &UAHand::Animator).With(Required{});
    type.Field("Self", &UAHand::Self).With(Required{});
    type.Field("Pivot", &UAHand::Pivot).With(Required{});
    type.Field("CircleRectTransform", &UAHand::CircleRectTransform).With(Required{});
    type.Field("HandRectTransform", &UAHand::HandRectTransform).With(Required{});
    type.Field("HandImage", &UAHand::HandImage).With(Required{});
    type.Field("Active", &UAHand::Active).With(Command("OnActiveChange"));
    type.Field("Circle", &UAHand::Circle).With(Command("OnCircleChange"));
    type.Field("Speed", &UAHand::Speed).With(Range{0, 25}).With(Command(0.0f, 25.0f));
    type.Field("Size", &UAHand::Size).With(Range{2, 10}).With(Command(2.0f, 10.0f));
    // With none, the hand keeps the picture it has; an Index past the end is brought back inside.
    type.Field("assets", &UAHand::assets).With(Optional{});
    type.Field("Index", &UAHand::Index).With(Ranges::Count);
    type.Method("OnActiveChange", &UAHand::OnActiveChange);
    type.Method("OnCircleChange", &UAHand::OnCircleChange);
    type.Method("Previous", &UAHand::Previous).With(Command());
    type.Method("Next", &UAHand::Next).With(Command());
}

void UAHand::OnCreate()
{
    MobileDebugger::Subscribe(this);
    Animator->SetBool(DownParameter, false);
    if (Active)
        Hand(Index);
}

void UAHand::OnUpdate()
{
    Finger::Tick();
    if (!Active)
        return;

    Animator->SetBool(DownParameter, (Finger::down || Finger::hold) && !Finger::up);
    if (Finger::down)
        Self->SetPosition({Finger::position, 0});
    else if (Finger::hold)
        Follow({Finger::position, 0});
}

void UAHand::Follow(Vec3 finger)
{
    // Slow motion does not slow the hand, but a pause stops it.
    const float seconds = Time::Delta() > 0 ? Time::UnscaledDelta() : 0;
    Self->SetPosition(Math::Lerp(Self->Position(), finger, seconds * Speed));
    Self->SetLocalScale(Vec3(Size));
    Self->SetAsLastSibling();
}

void UAHand::Hand(int index)
{
    if (assets.empty())
        return;

    const int count = static_cast<int>(assets.size());
    // Content may have set an `Index` that is itself outside.
    Index = index >= 0 && index < count ? index : std::clamp(Index, 0, count - 1);
    HandImage->SetSprite(assets[Index].sprite);
    HandRectTransform->SetLocalPosition({assets[Index].offset, 0});
}

void UAHand::Step(int by)
{
    if (const int count = static_cast<int>(assets.size()))
        Hand((Index + by + count) % count);
}

void UAHand::OnActiveChange()
{
    if (Active)
        Hand(0);
    else
        Animator->SetBool(DownParameter, false);
}

void UAHand::OnCircleChange()
{
    CircleRectTransform->GetSceneObject().SetActive(Circle);
}

} // namespace PlinkardTools::MobileDebugger
