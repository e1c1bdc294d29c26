/*
 * Checks what happens when owners, references and events end or change while handlers run. Each
 * Listener writes its name to the shared list heard, then runs its reaction, which is how a test
 * changes subscriptions or destroys objects in the middle of a raise.
 */
#include "support/Test.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> heard;

struct Listener : Owner {
    explicit Listener(std::string listenerName) : name(std::move(listenerName)) {}

    void Hear(int)
    {
        heard.push_back(name);
        // Taken out before it runs, so it happens on the first call only and later raises just
        // record the name.
        if (const Action reaction = std::exchange(react, {}))
            reaction();
    }

    std::string name;
    Action react;
};

TEST(Ref, TestsFalseAndThrowsOnceItsObjectIsGoneEvenWhenTheSlotIsReused)
{
    auto first = std::make_unique<Listener>("first");
    const Ref<Listener> ref = *first;
    first.reset();
    const Listener second("second");

    // Both objects used the same slot, so the slot alone cannot tell the reference that its object
    // is gone.
    EXPECT_EQ(second.GetOwnerId().slot, ref.Id().slot);
    EXPECT_FALSE(ref);
    EXPECT_THROW(*ref, MissingReference);
    EXPECT_THROW(*Ref<Listener>(), MissingReference);
}

TEST(Event, ARaiseCallsTheSubscribersAsTheyWereWhenItBegan)
{
    Event<int> event;
    Listener a("a"), b("b"), c("c");
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    a.react = [&] {
        event.Remove(&a, &Listener::Hear);
        event.Remove(&b, &Listener::Hear);
        event.Add(&c, &Listener::Hear);
    };

    event.Raise(0);
    // Although a removed b and added c, this raise keeps to its first list. The next one calls
    // only c.
    EXPECT_THAT(heard, ElementsAre("a", "b"));
    event.Raise(0);
    EXPECT_THAT(heard, ElementsAre("a", "b", "c"));
}

TEST(Event, AHandlerMayEndALaterOwnerAndTheEventItself)
{
    auto event = std::make_unique<Event<int>>();
    auto b = std::make_unique<Listener>("b");
    Listener a("a"), c("c");
    for (Listener* listener : {&a, b.get(), &c})
        event->Add(listener, &Listener::Hear);
    a.react = [&] {
        b.reset();
        event.reset();
    };

    event->Raise(0);
    // The ended b is passed over, yet c is still called after the event itself is gone.
    EXPECT_THAT(heard, ElementsAre("a", "c"));
}

TEST(Event, ASharedOwnerLivesToTheEndOfAHandlerThatDropsIt)
{
    struct Shared : Listener, std::enable_shared_from_this<Shared> {
        using Listener::Listener;
    };
    Event<> event;
    auto shared = std::make_shared<Shared>("shared");
    // The raw pointer is needed because shared is empty after the reset. Hear then works only if
    // the raise itself keeps the object alive.
    event.Add(shared.get(), [&, self = shared.get()] {
        shared.reset();
        self->Hear(0);
    });

    event.Raise();
    event.Raise();
    EXPECT_THAT(heard, ElementsAre("shared"));
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, AComponentThatDestroysItselfInAHandlerHearsNothingAfterThatFrame)
{
    Event<> event;
    const Ref<SceneObject> object = SceneObject::Create("Listener");
    event.Add(&object->GetTransform(), [object] {
        // The object can still be used after this call, as the next line does. It is gone once the
        // frames have run, and then neither the event nor the bound action calls anything.
        Destroy(object);
        heard.push_back(object->Name());
    });
    const Action bound = Bind(object.Get(), [] { heard.push_back("bound"); });

    event.Raise();
    RunFrames();
    event.Raise();
    bound();
    EXPECT_THAT(heard, ElementsAre("Listener"));
}

} // namespace
