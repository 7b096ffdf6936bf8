#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Gradient.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/Component.h"

namespace zelkor {

struct Sprite;

/// How an effect's particles are born, move and look. Times are in seconds, lengths in the node's units, and angles in
/// degrees, anticlockwise from the right.
struct ParticleSettings {
    /// Each particle draws its own value between the two.
    struct Range {
        constexpr Range(float value = 0) : min(value), max(value) {}
        constexpr Range(float min, float max) : min(min), max(max) {}

        float min;
        float max;
    };

    enum class Shape { Box, Disc, Ring };

    /// Each particle takes one of these, which must share an atlas page. With none, particles are plain squares.
    std::vector<std::string> sprites;
    /// Each particle takes one of these; white with none.
    std::vector<Color> colors;
    bool isAdditive = false;

    bool playsOnEnable = true;
    float delay = 0;
    /// Born at once when the delay is over.
    int burst = 0;
    /// Born each second from then on, for the duration; with no duration, until it is stopped.
    float rate = 0;
    float duration = 0;
    /// Particles stay where they were born as the node moves on, which makes a trail.
    bool staysBehind = false;

    /// Where they are born, around the node's pivot.
    Shape shape = Shape::Box;
    Vec2 shapeSize{0, 0};
    Range direction{0, 360};
    /// On a disc or a ring: fly away from its centre, whatever the direction says.
    bool fliesOutwards = false;

    Range lifetime = 1;
    Range speed;
    /// The longer side.
    Range size = 32;
    Range rotation;
    Range spin;
    /// Turns about its own axis each second, as a scrap of confetti does.
    Range flutter;
    /// Downwards, in units a second squared.
    float gravity = 0;
    /// The speed falls by a factor of e this many times a second.
    float drag = 0;

    /// Factors, from birth at 0 to death at 1.
    Ramp<float> sizeOverLife{1};
    Gradient colorOverLife = Gradient(kWhite, kWhite.WithAlpha(0)).Through(0.7f, kWhite);
};

/// Sparks, shards and confetti. It has a random generator of its own, so showing an effect never changes a game.
class ParticleEffect : public Component {
public:
    explicit ParticleEffect(ParticleSettings settings = {});

    /// Starts over; particles that are in flight fly on.
    void Play();
    /// No more are born.
    void Stop() { isEmitting = false; }
    /// Stops, and removes those in flight too.
    void Clear();
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    size_t Count() const { return particles.size(); }

    /// The one colour of the particles born from now on. The first are born in the frame after Play.
    void SetStartColor(Color color) { settings.colors = {color}; }

    /// The effects made from now on take the seeds that they took at the start of the process.
    static void RestartSeeds();

    void Draw(DrawList& list, const Appearance& appearance) override;

    ParticleSettings settings;

private:
    struct Particle {
        const Sprite* sprite = nullptr;
        Color color;
        Vec2 position{};
        Vec2 velocity{};
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float flutter = 0;
    };

    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void OnFrame() override;

    void Move(float step);
    void Emit(float step);
    Particle NewParticle();
    void AddQuad(const Particle& particle);
    float Random(ParticleSettings::Range range);
    template <class T>
    const T& RandomOf(const std::vector<T>& choices);

    std::vector<Particle> particles;
    Mesh mesh;
    bool isEmitting = false;
    float playTime = 0;
    int64_t born = 0;
    Vec2 lastWorldPosition{};
    uint32_t randomState;
};

} // namespace zelkor
