/*
 * Simulates particles and turns them into one mesh of quads at each Draw. While it plays, each
 * frame first ages, moves and removes the living in Move and then adds new ones in Emit, so a
 * particle is drawn where it was born before it moves. Emit works from the total due since Play,
 * not from a number per frame. Random values come from one generator per effect, so changing the
 * order of the draws changes how a run looks.
 */
#include "engine/graphics/ParticleEffect.h"

#include <cmath>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace zelkor {
namespace {

constexpr size_t kMostParticles = 1000;

uint32_t lastSeed = 0;

/// Effects differ from one another, yet a run repeats exactly.
uint32_t NextSeed()
{
    return lastSeed += 0x9E3779B9;
}

Vec2 Heading(float degrees)
{
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

} // namespace

ParticleEffect::ParticleEffect(ParticleSettings settings) : settings(std::move(settings)), randomState(NextSeed()) {}

void ParticleEffect::RestartSeeds()
{
    lastSeed = 0;
}

void ParticleEffect::Play()
{
    isEmitting = true;
    playTime = -settings.delay;
    born = 0;
}

void ParticleEffect::Clear()
{
    Stop();
    particles.clear();
}

void ParticleEffect::Draw(DrawList& list, const Appearance& appearance)
{
    // The draw list needs the mesh until its Build returns, so this is a member and not a local.
    mesh.Clear();
    if (particles.empty())
        return;
    if (const Sprite* sprite = particles.front().sprite)
        mesh.texture = sprite->texture;
    for (const Particle& particle : particles)
        AddQuad(particle);
    list.Add(mesh, appearance, settings.isAdditive);
}

void ParticleEffect::OnEnable()
{
    if (settings.playsOnEnable)
        Play();
}

void ParticleEffect::OnFrame()
{
    if (!IsPlaying())
        return;
    Move(Scene::DeltaTime());
    if (isEmitting)
        Emit(Scene::DeltaTime());
}

void ParticleEffect::Move(float step)
{
    Vec2 drift{0, 0};
    // Where the node was, seen from where it is now, is the shift that holds particles in place.
    // After an idle spell the stored position is out of date, but there are no particles yet to be
    // shifted by it.
    if (settings.staysBehind)
        drift = GetNode().WorldToLocal(std::exchange(lastWorldPosition, GetNode().WorldPosition()));

    // Being exponential, two half steps slow a particle as much as one whole step.
    const float slowing = std::exp(-settings.drag * step);
    for (Particle& particle : particles) {
        particle.age += step;
        particle.velocity = (particle.velocity - Vec2(0, settings.gravity * step)) * slowing;
        particle.position += particle.velocity * step + drift;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEffect::Emit(float step)
{
    playTime += step;
    if (playTime < 0)
        return;

    const bool isTimeUp = settings.duration > 0 && playTime >= settings.duration;
    isEmitting = settings.rate > 0 && !isTimeUp;
    // With a burst of 5 and a rate of 10, 7 are due after 0.25 seconds. Once time is up the
    // duration itself counts, so a long last frame adds no extra ones.
    const int64_t due =
        settings.burst + static_cast<int64_t>(settings.rate * (isTimeUp ? settings.duration : playTime));
    for (; born < due; ++born) {
        // Those left out at the limit still count as born, so they are not made up for later.
        if (particles.size() < kMostParticles)
            particles.push_back(NewParticle());
    }
}

ParticleEffect::Particle ParticleEffect::NewParticle()
{
    using Shape = ParticleSettings::Shape;
    const Vec2 outwards = Heading(Random({0, 360}));
    Vec2 place = outwards;
    // The root spreads a disc evenly: a draw of 0.25 gives a radius of 0.5, which encloses a
    // quarter of the area. A ring keeps radius 1.
    if (settings.shape == Shape::Box)
        place = {Random({-1, 1}), Random({-1, 1})};
    else if (settings.shape == Shape::Disc)
        place *= std::sqrt(Random({0, 1}));

    const Vec2 heading = settings.fliesOutwards ? outwards : Heading(Random(settings.direction));
    return {.sprite = settings.sprites.empty() ? nullptr : &Sprite::Get(RandomOf(settings.sprites)),
            .color = settings.colors.empty() ? kWhite : RandomOf(settings.colors),
            .position = place * settings.shapeSize * 0.5f,
            .velocity = heading * Random(settings.speed),
            .lifetime = std::max(Random(settings.lifetime), Scene::DeltaTime()),
            .size = Random(settings.size),
            .rotation = Random(settings.rotation),
            .spin = Random(settings.spin),
            .flutter = Random(settings.flutter)};
}

void ParticleEffect::AddQuad(const Particle& particle)
{
    const Sprite* sprite = particle.sprite;
    const float life = particle.age > 0 ? particle.age / particle.lifetime : 0;
    const Vec2 proportions = sprite ? sprite->size / std::max(sprite->size.x, sprite->size.y) : Vec2(1);
    Vec2 size = proportions * particle.size * settings.sizeOverLife.Evaluate(life);
    // Seen as a turn about the particle's own x axis: at a flutter of 1 it is flat after 0.25
    // seconds and upside down after 0.5.
    size.y *= std::cos(2 * kPi * particle.flutter * particle.age);

    const Vec2 axis = Heading(particle.rotation + particle.spin * particle.age);
    const Affine toNode{axis * size.x, Vec2(-axis.y, axis.x) * size.y, particle.position};
    const Color color = particle.color * settings.colorOverLife.Evaluate(life);
    const auto corner = [&](Vec2 share) {
        return Vertex{.position = toNode * (share - 0.5f), .uv = sprite ? sprite->UvAt(share) : share, .color = color};
    };
    mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

float ParticleEffect::Random(ParticleSettings::Range range)
{
    randomState = randomState * 1664525 + 1013904223;
    // The upper 24 bits are the more random ones, and a float holds them exactly, so the share
    // stays below 1.
    return Lerp(range.min, range.max, static_cast<float>(randomState >> 8) / (1 << 24));
}

template <class T>
const T& ParticleEffect::RandomOf(const std::vector<T>& choices)
{
    // Among 3 choices, a draw of 2.1 takes the last. The limit below catches a draw rounded up to
    // 3. The list must not be empty, which callers check.
    const auto index = static_cast<size_t>(Random({0, static_cast<float>(choices.size())}));
    return choices[std::min(index, choices.size() - 1)];
}

} // namespace zelkor
