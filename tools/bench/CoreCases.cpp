/*
 * Measures engine basics in bulk: component updates, tweens, routines, events and cloning. Each
 * case builds its objects inside a BenchScene and lets Measure run the frames. It then compares
 * what the objects accumulated with the number of frames, warm-up included, so that skipped work
 * fails the case. Drifter is the object that moves, counts or points at another.
 */
#include "Bench.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Tween/Tweens.h"

namespace {

constexpr int ObjectCount = 10'000;

class Drifter final : public Component {
public:
    static void Describe(TypeBuilder<Drifter>& type)
    {
        type.Field("velocity", &Drifter::_velocity);
        type.Field("leader", &Drifter::leader);
    }

    void Count(int amount) { count += amount; }

    Routine CountFrames()
    {
        // The count goes up only after a wait, so it equals the number of times the routine was
        // resumed.
        for (;; ++count)
            co_await NextFrame{};
    }

    Ref<Drifter> leader;
    std::int64_t count = 0;

private:
    void OnUpdate() override
    {
        Transform& transform = GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + _velocity * Time::Delta());
    }

    Vec3 _velocity = Axis::Forward;
};

Ref<Drifter> AddDrifter(Ref<Transform> parent = {})
{
    return SceneObject::Create("Drifter", parent)->AddComponent<Drifter>();
}

void Components(benchmark::State& state)
{
    BenchScene scene(state);
    std::vector<Ref<Drifter>> drifters(ObjectCount);
    std::ranges::generate(drifters, [] { return AddDrifter(); });

    const float distance = static_cast<float>(scene.Measure()) * BenchFrameTime;
    // At one unit per second, 605 frames should give about 10.08 units. The 1% slack absorbs the
    // rounding from adding many small steps.
    const auto hasArrived = [&](auto drifter) { return drifter->GetTransform().Position().z > distance * 0.99f; };
    scene.Require(std::ranges::all_of(drifters, hasArrived), "An object missed its updates");
}

void PositionTweens(benchmark::State& state)
{
    // Gives a mean speed of one unit per second over 600,000 frames, so the tweens are still under
    // way while they are measured.
    constexpr float Duration = 1e4f;
    BenchScene scene(state);
    std::vector<Ref<Transform>> targets(ObjectCount);
    for (Ref<Transform>& target : targets) {
        target = SceneObject::Create("Target")->GetTransform();
        Tweens::Move(target, Axis::Forward * Duration, Duration);
    }

    // The default ease starts at twice the mean speed.
    const float distance = static_cast<float>(scene.Measure()) * BenchFrameTime;
    scene.Require(std::ranges::all_of(targets, [&](auto target) { return target->Position().z > distance; }),
                  "A tween fell behind");
}

void Routines(benchmark::State& state)
{
    BenchScene scene(state);
    std::vector<Ref<Drifter>> counters(ObjectCount);
    for (Ref<Drifter>& counter : counters) {
        counter = AddDrifter();
        // Otherwise OnUpdate would move the object each frame and add to the cost of the routine.
        counter->SetEnabled(false);
        counter->StartRoutine(counter->CountFrames());
    }

    const std::int64_t frames = scene.Measure();
    scene.Require(std::ranges::all_of(counters, [&](auto counter) { return counter->count == frames; }),
                  "A routine missed a frame");
}

void Events(benchmark::State& state)
{
    constexpr int RaisesPerFrame = 1000;
    BenchScene scene(state);
    // Declared after the scene, so it is destroyed before the scene destroys its listeners.
    Event<int> event;
    std::vector<Ref<Drifter>> listeners(10);
    for (Ref<Drifter>& listener : listeners) {
        listener = AddDrifter();
        event.Add(listener.Get(), &Drifter::Count);
    }

    const std::int64_t frames = scene.Measure([&] {
        for (int i = 0; i < RaisesPerFrame; ++i)
            event.Raise(1);
    });
    scene.Require(std::ranges::all_of(listeners, [&](auto each) { return each->count == frames * RaisesPerFrame; }),
                  "A subscriber missed a raise");
}

void Clones(benchmark::State& state)
{
    constexpr int CopiesPerFrame = 100;
    constexpr int TreeSize = 20;
    BenchScene scene(state);

    // A binary tree, with a component that points at the root's on every other object.
    std::vector<Ref<Transform>> tree{SceneObject::Create("Template")->GetTransform()};
    // Outside the active scene, the template is neither among the roots checked below nor
    // destroyed by BenchScene, hence the Destroy at the end.
    Scenes::Templates().Adopt(tree[0]->GetSceneObject());
    tree[0]->GetSceneObject().Wake();
    const Ref<Drifter> original = tree[0]->AddComponent<Drifter>();
    for (int i = 1; i < TreeSize; ++i) {
        // Parent indices run 0, 0, 1, 1, 2 and so on. Objects 1 and 2 are thus the root's
        // children, and Child(1) is object 2, which has a Drifter.
        tree.emplace_back(SceneObject::Create("Limb", tree[(i - 1) / 2])->GetTransform());
        if (i % 2 == 0)
            tree.back()->AddComponent<Drifter>()->leader = original;
    }

    std::int64_t remapped = 0;
    const std::int64_t frames = scene.Measure([&] {
        for (int i = 0; i < CopiesPerFrame; ++i) {
            const Ref<Drifter> copy = Instantiate(original);
            // Adds one when the reference inside the copy leads to the copy's own root and not to
            // the template.
            remapped += copy->GetTransform().Child(1).GetComponent<Drifter>()->leader == copy;
            Destroy(copy->GetSceneObject());
        }
    });
    scene.Require(remapped == frames * CopiesPerFrame, "A copy pointed at its template");
    scene.Require(Scenes::Active().Roots().empty(), "A copy was not destroyed");
    Destroy(original->GetSceneObject());
}

BENCHMARK(Components);
BENCHMARK(PositionTweens)->Name("Tweens");
BENCHMARK(Routines);
BENCHMARK(Events);
BENCHMARK(Clones)->Name("Instantiate");

} // namespace
