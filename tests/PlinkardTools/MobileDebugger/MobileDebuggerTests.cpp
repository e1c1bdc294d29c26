/*
 * Subscribes a live component twice, along with a destroyed one and a Transform, then scans and
 * checks which members are listed. The members of Tunable differ in access, marking and kind, so a
 * single field and a single method in the result show which of them pass. Destruction has to come
 * between subscribing and scanning.
 */
#include "PlinkardTools/MobileDebugger/MobileDebugger.h"

#include "support/Test.h"

using PlinkardTools::MobileDebugger::MobileDebugger;

namespace {

class Tunable final : public Component {
public:
    static void Describe(TypeBuilder<Tunable>& type)
    {
        type.Field("Speed", &Tunable::Speed).With(MobileDebugger::Command(0.0f, 25.0f));
        type.Field("Unmarked", &Tunable::Unmarked);
        type.Field("_secret", &Tunable::_secret).With(MobileDebugger::Command());
        type.Method("Halt", &Tunable::Halt).With(MobileDebugger::Command("Stops it"));
        type.Method("Shared", &Tunable::Shared).With(MobileDebugger::Command());
    }

    float Speed = 5;
    int Unmarked = 0;

private:
    void Halt() { Speed = 0; }
    static void Shared() {}

    int _secret = 0;
};

TEST(MobileDebugger, ListsTheMarkedMethodsAndPublicFieldsOfLivingSubscribers)
{
    const auto tunable = Spawn<Tunable>();
    const auto doomed = Spawn<Tunable>();
    for (const Ref<Component> component : {Ref<Component>(doomed), {tunable}, {tunable}, {tunable->GetTransform()}})
        MobileDebugger::Subscribe(component);
    Destroy(doomed);
    RunFrames();

    MobileDebugger::Scan(MobileDebugger::Monos());
    // Scanning again must not append a second entry for the same component.
    MobileDebugger::Scan(MobileDebugger::Monos());

    ASSERT_EQ(MobileDebugger::Minions().size(), 1u);
    const MobileDebugger::Minion& minion = MobileDebugger::Minions().front();
    ASSERT_EQ(minion.fields.size(), 1u);
    EXPECT_EQ(minion.fields[0].field, "Speed");
    EXPECT_EQ(minion.fields[0].attribute.rangeFloat, Vec2(0, 25));
    ASSERT_EQ(minion.methods.size(), 1u);
    // Private methods are listed too. Speed falling from 5 to 0 proves that the entry is Halt and
    // not the static Shared.
    minion.methods[0].info->Invoke(minion.mono.Get());
    EXPECT_EQ(tunable->Speed, 0);

    MobileDebugger::UnSubscribe(tunable);
    EXPECT_EQ(MobileDebugger::Monos().size(), 2u);
}

} // namespace
