// Particle emission, bursts, lifetime and over-life curves.
#include <gtest/gtest.h>

#include "engine/render/ParticleSimulation.h"

using namespace Engine;

TEST(ParticleSimulation, BurstsAndRateEmitOnScheduleAndParticlesDieAtLifetime) {
    ParticleSettings s;
    s.duration = 1;
    s.emissionRate = 10;
    // Listed out of time order on purpose: the burst at 0 must fire first even though it comes
    // second.
    s.bursts = {{0.5f, 20}, {0.0f, 5}};
    s.startLifetime = 0.3f;
    ParticleSimulation sim(s, 7);
    sim.Play();
    // A step of zero length still has to fire whatever is due at time 0.
    sim.Step(0.0f, Mat4(1));
    EXPECT_EQ(sim.Particles().size(), 5u) << "the burst at 0 fires at once";
    sim.Step(0.25f, Mat4(1));  // +2 from the rate (2.5, rest carried)
    EXPECT_EQ(sim.Particles().size(), 7u);
    sim.Step(0.25f, Mat4(1));  // t = 0.5: the first five die (age 0.5 > 0.3), +20 burst, +3 rate
    EXPECT_EQ(sim.Particles().size(), 2u + 20u + 3u);
    // Time reaches 1.1 s. The rate emits up to the end of the cycle at 1 s, and those late
    // particles are younger than 0.3 s, so the system is alive without emitting.
    sim.Step(0.6f, Mat4(1));  // the cycle ends at 1 s: no loop, emission stops
    EXPECT_FALSE(sim.IsEmitting());
    EXPECT_TRUE(sim.IsAlive());
    // 0.31 s is longer than the 0.3 s lifetime, so whatever was still alive must die in this one
    // step.
    sim.Step(0.31f, Mat4(1));
    EXPECT_FALSE(sim.IsAlive());
}

TEST(ParticleSimulation, LoopingRestartsBurstsAndStopHalts) {
    ParticleSettings s;
    s.looping = true;
    s.duration = 0.5f;
    s.emissionRate = 0;
    s.bursts = {{0.1f, 3}};
    s.startLifetime = 10;
    ParticleSimulation sim(s);
    sim.Play();
    // 10 x 0.1 s covers two 0.5 s cycles, with 3 particles at 0.1 s and 3 more at 0.6 s. The 10 s
    // lifetime keeps them all countable.
    for (int i = 0; i < 10; ++i) sim.Step(0.1f, Mat4(1));  // two cycles
    EXPECT_EQ(sim.Particles().size(), 6u);
    sim.Stop();
    sim.Step(1.0f, Mat4(1));
    EXPECT_EQ(sim.Particles().size(), 6u) << "stopping ends emission, not the live particles";
    sim.Stop(true);
    EXPECT_FALSE(sim.IsAlive());
}

TEST(ParticleSimulation, MotionStartsAtTheEmitterAndCurvesShapeSizeAndColour) {
    ParticleSettings s;
    s.shape = EmitterShape::Point;
    s.startSpeed = 2;
    s.gravity = 0;
    s.startLifetime = 1;
    s.startSize = 2;
    s.sizeOverLife = FloatCurve::Linear(1, 0);
    s.colorOverLife = ColorGradient::TwoKeys({1, 0, 0, 1}, 1, {0, 0, 1, 1}, 0);
    s.startDelay = 0.5f;
    ParticleSimulation sim(s);
    const Mat4 emitter = glm::translate(Mat4(1), Vec3(3, 1, 0)) * glm::mat4_cast(EulerDegrees({0, 0, -90}));
    sim.Play();
    sim.Step(0.4f, emitter);
    EXPECT_TRUE(sim.Particles().empty()) << "start delay";
    // An explicit Emit ignores the start delay, which still has 0.1 s to run here.
    sim.Emit(1, emitter);
    const Particle& p0 = sim.Particles()[0];
    EXPECT_NEAR(p0.position.x, 3, 1e-5f);
    EXPECT_NEAR(p0.velocity.x, 2, 1e-4f) << "the emitter's up axis turned to +x";
    // Without the stop, the next step would run past the 0.5 s delay and could emit more than the
    // one particle measured below.
    sim.Stop();
    sim.Step(0.5f, emitter);
    std::vector<ParticleQuad> quads;
    sim.AppendQuads(quads);
    ASSERT_EQ(quads.size(), 1u);
    // At half of the 1 s life: x = 3 + 2 * 0.5 = 4, size = 2 * 0.5 = 1, red fades 1 to 0, blue
    // rises 0 to 1 and alpha fades 1 to 0, so those three read 0.5.
    EXPECT_NEAR(quads[0].position.x, 4, 1e-4f);
    EXPECT_NEAR(quads[0].size, 1, 1e-4f);
    EXPECT_NEAR(quads[0].color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(quads[0].color.b, 0.5f, 1e-4f);
    EXPECT_NEAR(quads[0].color.a, 0.5f, 1e-4f);
}
