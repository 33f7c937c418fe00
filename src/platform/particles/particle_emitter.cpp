/*
 * Simulates particles and turns them into camera-facing quads. The public controls change flags on
 * a whole tree of emitters, and after each such change the subscription to the effects phase is
 * started or cancelled to match. An update ages and moves the living particles before it adds new
 * ones, which draw their starting values from the emitter's own generator. Quads are computed on
 * demand from the stored particles and the current effect, so a change to a curve over life shows
 * at once on particles already in flight.
 */
#include "platform/particles/particle_emitter.h"

#include <utility>

#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace dravelin {
namespace {

// Consecutive seeds keep two emitters with the same effect from drawing the same numbers.
struct EmitterSeeds : Service {
    std::uint64_t next = 1;
};

// Needs entries sorted by life. Before the first and after the last entry their values hold. With
// 1 at life 0 and 3 at life 0.5, life 0.25 gives Lerp(1, 3, 0.5) = 2. The divisor cannot be zero
// even for duplicates, because upper_bound returns an entry strictly later than `life`.
template <class T>
T ValueAt(const std::vector<OverLife<T>>& entries, float life, T fallback) {
    if (entries.empty()) return fallback;
    const auto next = std::ranges::upper_bound(entries, life, {}, &OverLife<T>::life);
    if (next == entries.begin()) return next->value;
    const OverLife<T>& before = next[-1];
    if (next == entries.end()) return before.value;
    return Lerp(before.value, next->value, (life - before.life) / (next->life - before.life));
}

// Turns from x towards y: {1, 0} by 90 degrees becomes {0, 1}.
Vec2 Turn(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

ParticleQuad MakeQuad(const ParticleEffect& effect, const Particle& particle, Vec3 center,
                      float scale) {
    const float life = particle.age / particle.lifetime;
    const float width = particle.size * scale * ValueAt(effect.sizeOverLife, life, 1.0f);
    // Foreshortens the height as if the quad turned about its `right` axis. Past 90 degrees the
    // cosine is negative and the picture stands on its head.
    const float squash = std::cos(particle.tumble * particle.age * kRadiansPerDegree);
    const Vec2 along = Turn({1, 0}, particle.angle + particle.spin * particle.age);
    const Vec2 right = along * width;
    const Vec2 up = Vec2(-along.y, along.x) * (width * effect.aspect * squash);

    // Cells count row by row from the top left.
    const Vec2i cells = glm::max(effect.cells, 1);
    const int cell = particle.cell + static_cast<int>(particle.age * effect.cellsPerSecond);
    // Rows are flipped because v grows upwards. With 4 x 2 cells, cell 5 is column 1 of the second
    // row, so its origin is (1, 0); cell 8 wraps round to the top left at (0, 1).
    const Vec2 cellOrigin(cell % cells.x, cells.y - 1 - cell / cells.x % cells.y);

    const auto corner = [&](float x, float y) {
        return ParticleQuad::Corner{right * (x - 0.5f) + up * (y - 0.5f),
                                    (cellOrigin + Vec2(x, y)) / Vec2(cells)};
    };
    return {center,
            particle.color * ValueAt(effect.colorOverLife, life, kWhite),
            {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}};
}

}  // namespace

void ParticleEmitter::OnCreate() { random_ = RandomGenerator(Engine::Get<EmitterSeeds>().next++); }

void ParticleEmitter::OnEnable() {
    if (effect.playOnEnable) BeginCycle();
    UpdateSubscription();
}

// With emission off and no particles left IsPlaying is false, so the subscription is cancelled
// whatever IsRunning says at this moment.
void ParticleEmitter::OnDisable() {
    Clear();
    UpdateSubscription();
}

template <class Change>
void ParticleEmitter::ChangeTree(Change change) {
    for (auto* emitter : GetNode().GetAllInChildren<ParticleEmitter>(Search::IncludeInactive)) {
        change(*emitter);
        emitter->UpdateSubscription();
    }
}

void ParticleEmitter::Play() {
    // `resumes` is copied before the loop clears the flag, and the emitter on which Play was
    // called decides for the whole tree. When it resumes, the others are only unpaused and begin
    // no cycle.
    ChangeTree([resumes = paused_](ParticleEmitter& emitter) {
        emitter.paused_ = false;
        if (!resumes && !(emitter.emitting_ && emitter.effect.loop)) emitter.BeginCycle();
    });
}

// Lifting the pause lets frozen particles age again and die out.
void ParticleEmitter::Stop() {
    ChangeTree([](ParticleEmitter& emitter) { emitter.emitting_ = emitter.paused_ = false; });
}

void ParticleEmitter::StopAndClear() {
    ChangeTree([](ParticleEmitter& emitter) { emitter.Clear(); });
}

void ParticleEmitter::Pause() {
    ChangeTree([](ParticleEmitter& emitter) {
        // An idle emitter must not be marked as paused, or the next Play would count as a resume
        // and emit nothing.
        if (emitter.IsPlaying()) emitter.paused_ = true;
    });
}

void ParticleEmitter::BeginCycle() {
    emitting_ = justBegun_ = true;
    cycleTime_ = owed_ = 0;
}

void ParticleEmitter::Clear() {
    particles_.clear();
    emitting_ = paused_ = false;
}

// Can be called after any change of state. A pending subscription is left alone; a new one takes
// the present position first, so that movement during a pause does not count as the way of the
// next frame.
void ParticleEmitter::UpdateSubscription() {
    if (!IsRunning() || !IsPlaying()) {
        updates_.Cancel();
    } else if (!updates_.IsPending()) {
        lastPosition_ = GetNode().Position();
        updates_ = Engine::On(Phase::Effects).Subscribe(*this, [this] { Update(); });
    }
}

void ParticleEmitter::Update() {
    // The node is often put in place after the call of Play.
    if (std::exchange(justBegun_, false)) {
        lastPosition_ = GetNode().Position();
        // Steps through the longest lifetime in fixed frames, so that the effect looks as if it
        // had long been running. Particles left from an earlier cycle rule this out, as they would
        // be aged by the same amount.
        const bool warms = effect.prewarm && particles_.empty();
        const int frames = warms ? static_cast<int>(effect.lifetime.max / kFrameSeconds) : 0;
        for (int frame = 0; frame < frames; ++frame) Simulate(kFrameSeconds);
    }
    Simulate(Time::Delta(effect.timeBase));
    // Has to follow Simulate, since Spawn measures the node's way from the old value.
    lastPosition_ = GetNode().Position();
    UpdateSubscription();
}

void ParticleEmitter::Simulate(float seconds) {
    if (seconds <= 0) return;
    // Moving comes first, so a newborn is still at age 0 and at its birthplace when the frame is
    // drawn.
    MoveParticles(seconds);
    if (emitting_) Emit(seconds);
}

void ParticleEmitter::MoveParticles(float seconds) {
    // World particles get the node's scale here. Local ones get rotation and scale later, in
    // ToWorld, so for them gravity is turned back into the node's frame and left unscaled.
    const Vec3 gravity = effect.space == ParticleSpace::World
                             ? effect.gravity * WorldScale()
                             : glm::conjugate(GetNode().Rotation()) * effect.gravity;
    // Exponential, so the drag over a given time does not depend on how it is cut into frames: two
    // half steps keep the same share as one whole step.
    const float kept = std::exp(-effect.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Keeps the order, on which Particles relies for oldest first.
    std::erase_if(particles_, [](const Particle& one) { return one.age >= one.lifetime; });
}

void ParticleEmitter::Emit(float seconds) {
    // The lower bound makes each finished cycle use up time, so the loop below ends even for a
    // duration of 0.
    const float duration = std::max(effect.duration, kFrameSeconds);
    while (emitting_ && seconds > 0) {
        // A step across the end of a cycle is split. With duration 1, cycle time 0.75 and a step
        // of 0.5, the first pass covers 0.75 to 1 and the second 0 to 0.25. Without looping the
        // second pass is dropped.
        const bool endsCycle = cycleTime_ + seconds >= duration;
        const float until = endsCycle ? duration : cycleTime_ + seconds;
        for (const auto& [time, count] : effect.bursts) {
            // The start is included and the end is not, so a burst at time 0 fires once per cycle
            // and none fires twice where two steps meet.
            if (time < cycleTime_ || time >= until) continue;
            for (int i = 0; i < count; ++i) Spawn(0);
        }
        owed_ += effect.rate * (until - cycleTime_);
        seconds = endsCycle ? seconds - (until - cycleTime_) : 0;
        cycleTime_ = endsCycle ? 0 : until;
        emitting_ = effect.loop || !endsCycle;
    }
    // Strewn along the node's way, so that a fast emitter leaves a trail and not clumps.
    const int count = static_cast<int>(owed_);
    // The fraction is carried over: 2.5 owed gives two particles now and leaves 0.5 for the next
    // step.
    owed_ -= count;
    // Four births get the lags 0.75, 0.5, 0.25 and 0. The one farthest behind is added first.
    for (int i = count - 1; i >= 0; --i) Spawn(static_cast<float>(i) / count);
}

void ParticleEmitter::Spawn(float lag) {
    // Births beyond the limit are lost, not postponed, because the caller has already taken them
    // off what is owed.
    if (std::ssize(particles_) >= effect.maxParticles) return;
    const Vec3 position = DrawPosition();
    const Vec3 direction = DrawDirection();
    const int colors = static_cast<int>(effect.colors.size());
    // Unlike the arguments of a call, these are evaluated in their order.
    Particle particle{.position = position,
                      .velocity = direction * Draw(effect.speed),
                      .age = 0,
                      .lifetime = std::max(Draw(effect.lifetime), kFrameSeconds),
                      .size = Draw(effect.size),
                      .angle = Draw(effect.angle),
                      .spin = Draw(effect.spin),
                      .tumble = Draw(effect.tumble),
                      .color = colors > 0 ? effect.colors[random_.Range(0, colors)] : kWhite,
                      .cell = random_.Range(0, effect.cells.x * effect.cells.y)};
    // World particles are cut loose from the node at birth. The w of 0 keeps the node's
    // translation out of the velocity but applies its rotation and scale. In local space `lag` has
    // no effect.
    if (effect.space == ParticleSpace::World) {
        const Node& node = GetNode();
        particle.position = node.ToWorld(position) + (lastPosition_ - node.Position()) * lag;
        particle.velocity = Vec3(node.WorldMatrix() * Vec4(particle.velocity, 0));
    }
    particles_.push_back(particle);
}

Vec3 ParticleEmitter::DrawPosition() {
    // An axis without extent is zeroed before the length test, so a flat ellipse is filled as
    // evenly as a full ellipsoid. Points outside the unit ball are drawn again.
    const Vec3 axes = glm::abs(glm::sign(effect.extent));
    for (;;) {
        const Vec3 point = Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})} * axes;
        if (effect.shape != EmitterShape::Box && glm::dot(point, point) > 1) continue;
        return (effect.shape == EmitterShape::Shell ? NormalizedOrZero(point) : point) *
               effect.extent;
    }
}

Vec3 ParticleEmitter::DrawDirection() {
    if (effect.flat) {
        const float angle = Draw({-effect.spread, effect.spread});
        return {Turn(NormalizedOrZero(Vec2(effect.direction)), angle), 0};
    }
    // Equal steps along the axis cut a sphere into bands of equal area.
    const float along = Draw({std::cos(effect.spread * kRadiansPerDegree), 1});
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    return LookRotation(effect.direction) * Vec3(Turn({across, 0}, Draw({0, 360})), along);
}

// The x axis stands for all three, so uneven scaling is not reflected.
float ParticleEmitter::WorldScale() const { return glm::length(Vec3(GetNode().WorldMatrix()[0])); }

std::vector<ParticleQuad> ParticleEmitter::Quads() const {
    std::vector<ParticleQuad> quads;
    quads.reserve(particles_.size());
    const float scale = WorldScale();
    const bool local = effect.space == ParticleSpace::Local;
    for (const Particle& particle : particles_) {
        const Vec3 center = local ? GetNode().ToWorld(particle.position) : particle.position;
        quads.push_back(MakeQuad(effect, particle, center, scale));
    }
    return quads;
}

}  // namespace dravelin
