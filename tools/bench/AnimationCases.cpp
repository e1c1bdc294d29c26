/*
 * Measures the frame time of a crowd of animated characters, then compares their poses to prove
 * that they were really animating.
 */
#include "Bench.h"

#include "Engine/Animation/Animator.h"

namespace {

/// Walking characters, each out of step with the others, that flinch in turn so that some are always cross-fading.
void Animators(benchmark::State& state)
{
    BenchScene scene(state);
    const auto walker = Resources::Require<SceneObject>("Models/Characters/Walker");
    const auto controller = Resources::Require<AnimatorController>("Animation/Mob");
    std::vector<Ref<Animator>> animators;
    for (int i = 0; i < state.range(0); ++i) {
        const auto animator = animators.emplace_back(Instantiate(walker)->AddComponent<Animator>());
        animator->SetController(controller);
        animator->SetBool("Move", true);
        // Offsets spread evenly from 0 to just under 1: with 200 characters they are 0, 0.005 and
        // so on up to 0.995.
        animator->SetFloat("Offset", static_cast<float>(i) / static_cast<float>(state.range(0)));
    }

    std::size_t next = 0;
    // One character is triggered per frame in rotation, so with 200 of them each is hit again
    // after 200 frames, about 3.3 seconds.
    scene.Measure([&] { animators[next++ % animators.size()]->SetTrigger("Hit"); });

    const auto thigh = [](const Animator& of) { return of.GetTransform().Find("Hips/Thigh.L")->LocalRotation(); };
    const Animator& last = *animators.back();
    scene.Require(
        std::ranges::any_of(animators, [&](auto each) { return AngleBetween(thigh(*each), thigh(last)) > 20; }),
        "The characters did not walk");
}

BENCHMARK(Animators)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
