/*
 * Simulates layers of particles and draws them as quads. `Play` starts a system and those below it
 * and puts them on the roster of systems at work, which the frame system steps until they have no
 * work left. A step first moves the living particles, then drops the dead, and then emits new
 * ones, which are moved by their own age as they are born. Particles are kept in world space, or
 * in local space if they follow their object, and those are converted for each drawing.
 */
#include "Engine/Graphics/Effects/ParticleSystem.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/SceneObject.h"

REGISTER_TYPE(ParticleSystem);

namespace {

constexpr float PrewarmStep = 0.1f;

/// Those that have something to simulate. Most wait for a hit or a shot, and cost nothing until then.
Roster<ParticleSystem> systemsAtWork;
std::uint64_t nextSeed = 0;

// Goes on below children without a system, so layers under a plain object are reached too.
template <class Visit>
void ForEachBelow(const Transform& transform, const Visit& visit)
{
    for (const Ref<Transform>& child : transform.Children()) {
        if (const auto system = child->GetComponent<ParticleSystem>())
            visit(*system);
        ForEachBelow(*child, visit);
    }
}

/// Visits a system and those under it, without building a list of them.
template <class System, class Visit>
void ForEachLayer(System& system, const Visit& visit)
{
    visit(system);
    ForEachBelow(system.GetTransform(), visit);
}

} // namespace

const FrameSystem ParticleSystem::_system(FramePhase::Particles, [] {
    systemsAtWork.ForEach([](ParticleSystem& system) {
        if (system.HasWork())
            system.Simulate(Time::Delta() * system._simulationSpeed);
        else
            system.SetAtWork(false);
    });
});

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type)
{
    type.Base<VisualEffect>();
    type.Field("playOnEnable", &ParticleSystem::playOnEnable);
    type.Field("simulationSpeed", &ParticleSystem::_simulationSpeed).With(Ranges::Rate);
    type.Field("emission", &ParticleSystem::emission);
    type.Field("source", &ParticleSystem::source);
    type.Field("motion", &ParticleSystem::motion);
    type.Field("look", &ParticleSystem::look);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play()
{
    ForEachLayer(*this, [](ParticleSystem& layer) { layer.StartEmission(); });
}

void ParticleSystem::Stop()
{
    // Ends births alone; particles already alive go on until they die.
    ForEachLayer(*this, [](ParticleSystem& layer) { layer._isEmitting = false; });
}

void ParticleSystem::Clear()
{
    ForEachLayer(*this, [](ParticleSystem& layer) {
        layer._particles.clear();
        // Without a last position, the next step counts no movement and a looping system may
        // prewarm again.
        layer._lastPosition.reset();
    });
}

bool ParticleSystem::IsPlaying() const
{
    bool isPlaying = false;
    ForEachLayer(*this, [&](const ParticleSystem& layer) { isPlaying |= layer.HasWork(); });
    return isPlaying;
}

void ParticleSystem::OnCreate()
{
    // Counting up gives each system a seed of its own.
    _random = RandomGenerator(nextSeed++);
}

void ParticleSystem::OnEnable()
{
    VisualEffect::OnEnable();
    if (PlaysOnEnable())
        StartEmission();
}

void ParticleSystem::OnDisable()
{
    VisualEffect::OnDisable();
    SetAtWork(false);
    _isEmitting = false;
    _particles.clear();
}

bool ParticleSystem::PlaysOnEnable() const
{
    const Ref<Transform> parent = GetTransform().Parent();
    const Ref<ParticleSystem> above = parent ? parent->GetComponent<ParticleSystem>() : nullptr;
    // Asks up through direct parents: a layer set to play still waits if the system right above it
    // does not play. A parent without a system ends the chain.
    return playOnEnable && (!above || above->PlaysOnEnable());
}

void ParticleSystem::SetAtWork(bool isAtWork)
{
    // Acts on a change only, so no system is added twice.
    if (std::exchange(_isAtWork, isAtWork) == isAtWork)
        return;
    if (isAtWork)
        systemsAtWork.Add(*this);
    else
        systemsAtWork.Remove(*this);
}

void ParticleSystem::StartEmission()
{
    // Not `IsActiveAndEnabled`: an enable hook may play a system whose own hook is still to come.
    if (!IsEnabled() || !GetSceneObject().IsActiveInHierarchy() || (_isEmitting && emission.looping))
        return;
    // A looping system that is already emitting has returned above and runs on, while any other
    // starts its cycle over. Living particles stay.
    SetAtWork(true);
    _isEmitting = true;
    _isBurstDue = true;
    // Below 0 is the delay: with a delay of 2 it runs from -2 up to 0, where the first cycle
    // begins.
    _cycleTime = -emission.delay;
    _owed = 0;
    _lastPosition.reset();
}

void ParticleSystem::Simulate(float seconds)
{
    const Vec3 position = GetTransform().Position();
    // Stored before `Prewarm`, which calls this method again: the inner calls find a last position
    // and do not prewarm once more.
    const std::optional<Vec3> lastPosition = std::exchange(_lastPosition, position);
    if (!lastPosition && emission.looping && emission.prewarm && _particles.empty())
        Prewarm();
    // Stands after prewarming, so a loop is filled even while time is stopped, and before `Emit`,
    // which divides by the step.
    if (seconds <= 0)
        return;

    for (Particle& particle : _particles)
        particle.Advance(motion, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return !particle.IsAlive(); });
    Emit(seconds, position - lastPosition.value_or(position));
}

void ParticleSystem::Prewarm()
{
    // A delay of 1 and a longest life of 2 seconds take 30 steps.
    for (int steps = Math::CeilToInt((emission.delay + emission.lifetime.max) / PrewarmStep); steps > 0; --steps)
        Simulate(PrewarmStep);
}

void ParticleSystem::Emit(float seconds, Vec3 moved)
{
    // A step may hold the end of the delay or of a cycle; each pass takes the part that lies within one cycle.
    for (float left = seconds; _isEmitting && left > 0;) {
        const bool isWaiting = _cycleTime < 0;
        // At a cycle time of -0.3 the delay has 0.3 seconds left; at 0.75 of a cycle of 1, there
        // are 0.25.
        const float untilEnd = (isWaiting ? 0 : emission.duration) - _cycleTime;
        const float span = std::min(left, untilEnd);

        if (!isWaiting) {
            // A burst is first seen as it is born, so that even the briefest flash shows in a slow frame.
            for (int i = std::exchange(_isBurstDue, false) ? emission.burst : 0; i > 0; --i)
                AddParticle(0, {});

            // The others are born at their own moments within the step, so that a fast stream has no gaps.
            const float rate = emission.perSecond + emission.perUnit * glm::length(moved) / seconds;
            // At 5 a second, a step of 0.5 makes 2.5 due: two are born and 0.5 stays owed, so the
            // next such step bears three.
            const float due = _owed + rate * span;
            // Births above the cap are dropped, not put off, as only the fraction of `due` is
            // carried over.
            const int count = std::min(Math::FloorToInt(due), emission.maxParticles);
            for (int i = 1; i <= count; ++i) {
                // Particle i is born when the sum owed reaches i. With 0.5 seconds left, a rate of
                // 5 and nothing owed, the ages are 0.3 and 0.1. A rate of 0 leaves `due` below 1,
                // so this never divides by it.
                const float age = left - (static_cast<float>(i) - _owed) / rate;
                // Puts it where the object was at that moment: half a step old means half the
                // movement back.
                AddParticle(age, -moved * (age / seconds));
            }
            _owed = glm::fract(due);
        }

        left -= span;
        _cycleTime += span;
        // Holds exactly when `std::min` chose `untilEnd`. The end of the delay leads into the
        // first cycle; the end of a cycle stops a system that does not loop.
        if (span == untilEnd) {
            _cycleTime = 0;
            _isBurstDue = true;
            _isEmitting = isWaiting || emission.looping;
        }
    }
}

void ParticleSystem::AddParticle(float age, Vec3 offset)
{
    if (std::ssize(_particles) >= emission.maxParticles)
        return;

    const ParticleSource::Start start = source.Pick(_random);
    Particle particle;
    particle.position = start.position;
    particle.velocity = start.direction * motion.speed.Pick(_random);
    particle.lifetime = emission.lifetime.Pick(_random);
    particle.size = look.size.Pick(_random);
    particle.rotation = glm::radians(look.rotation.Pick(_random));
    particle.spin = glm::radians(look.spin.Pick(_random));
    particle.phase = _random.Range(0.0f, 2 * Math::Pi);
    if (!look.colors.empty())
        particle.color = look.colors[_random.Range(0, static_cast<int>(look.colors.size()))];

    if (!motion.followsObject) {
        // Fixes position, velocity and scale at birth, so later movement of the object leaves the
        // particle alone.
        particle = InWorld(particle);
        particle.position += offset;
    }
    particle.Advance(motion, age);
    // In a slow frame a short-lived particle may be over before it is stored.
    if (particle.IsAlive())
        _particles.push_back(particle);
}

Particle ParticleSystem::InWorld(Particle local) const
{
    const Mat4& toWorld = GetTransform().LocalToWorld();
    local.position = toWorld * Vec4(local.position, 1);
    // A w of 0 leaves out the object's position, so the velocity is turned and scaled but not
    // shifted.
    local.velocity = toWorld * Vec4(local.velocity, 0);
    local.scale = UniformScale();
    return local;
}

void ParticleSystem::Draw(DrawList& list, const DrawView& view)
{
    if (_particles.empty())
        return;

    const Rect uv = BeginDraw(list, look.sprite);
    for (const Particle& stored : _particles) {
        // A copy, so that flattening it for the screen does not touch the simulation.
        Particle particle = motion.followsObject ? InWorld(stored) : stored;
        if (screenOverlay)
            particle.position.z = 0;
        const Vec3 center = particle.position;
        const auto [right, up] = particle.ExtentsIn(view, look);
        const Color32 color = particle.color * look.colorOverLife.Evaluate(particle.Progress());
        list.AddQuad(
            Vertex(center - right - up, color, uv.Min()), Vertex(center - right + up, color, {uv.Min().x, uv.Max().y}),
            Vertex(center + right + up, color, uv.Max()), Vertex(center + right - up, color, {uv.Max().x, uv.Min().y}));
    }
}
