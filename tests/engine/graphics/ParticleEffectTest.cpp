/*
 * Runs particle effects on the simulated clock and checks how many particles live at chosen
 * moments, and where and in what colour one is drawn. The counts follow from burst, rate, duration
 * and lifetime.
 */
#include "engine/graphics/ParticleEffect.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace zelkor {
namespace {

class ParticleEffectTest : public GameTest {
protected:
    // Returns a copy, since the list it builds dies with the call. An empty scene throws, so that
    // a missing particle does not pass for a vertex.
    DrawVertex FirstDrawn()
    {
        DrawList list;
        list.Build();
        return list.Vertices().empty() ? throw Error("Nothing is drawn") : list.Vertices().front();
    }

    Node& node = Scene::Root().AddChild();
};

TEST_F(ParticleEffectTest, EmitsItsBurstAndRateAfterTheDelayAndThenEnds)
{
    const auto& effect =
        node.Add<ParticleEffect>(ParticleSettings{.delay = 0.5f, .burst = 5, .rate = 10, .duration = 1, .lifetime = 2});
    game.Wait(400ms);
    EXPECT_EQ(effect.Count(), 0);
    // Now 0.54 s have passed, 0.04 s after the delay: the burst is out, but a rate of 10 has not
    // yet yielded a whole particle.
    game.Wait(140ms);
    EXPECT_EQ(effect.Count(), 5);
    // At 2.04 s the rate has added its 10 over one second, and the burst, 1.54 s old, still lives.
    // By 3.54 s even the last born have outlived their 2 s.
    game.Wait(1500ms);
    EXPECT_EQ(effect.Count(), 15);
    game.Wait(1500ms);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, StoppingLetsThoseInFlightFinish)
{
    auto& effect = node.Add<ParticleEffect>(ParticleSettings{.playsOnEnable = false, .rate = 50});
    game.Wait(1s);
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();
    game.Wait(3s);
    effect.Stop();
    game.Wait(500ms);
    // Only those born in the last half second before the stop are left: 50 * 0.5 = 25.
    EXPECT_NEAR(effect.Count(), 25, 2);
}

TEST_F(ParticleEffectTest, ATrailFallsWhereItWasBornInTheColourSetAfterCreation)
{
    node.Add<ParticleEffect>(
            ParticleSettings{.burst = 1, .staysBehind = true, .lifetime = 10, .size = 2, .gravity = 200})
        .SetStartColor(kBlack);
    // Lets the particle be born at the origin before the node moves away. In the second that
    // follows it falls 200 / 2 = 100.
    game.Frame();
    node.SetPosition({300, 0});
    game.Wait(1s);

    const DrawVertex vertex = FirstDrawn();
    EXPECT_EQ(vertex.color, kBlack);
    EXPECT_NEAR(vertex.position.x, 0, 2);
    EXPECT_NEAR(vertex.position.y, -100, 5);
}

} // namespace
} // namespace zelkor
