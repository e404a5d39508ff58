/*
 * Checks spline evaluation against points worked out by hand, then the damping function that moves
 * a value towards a target. EvaluatePosition takes a fraction of the whole length, while
 * EvaluateCurve takes a curve index and a fraction within that curve. SplineContainer adds the
 * position of its object to the result. SmoothDamp keeps its state in the velocity variable of the
 * caller, which has to be passed again on the next step.
 */
#include "engine/Animation/Spline.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Animation/SmoothDamp.h"
#include "engine/Core/GameObject.h"
#include "tests/engine/Animation/AnimationFixture.h"

namespace {
using namespace Engine;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(SplineTest, ParameterRunsByLengthThroughTheKnots) {
    for (SplineType type : {SplineType::CatmullRom, SplineType::Linear}) {
        // The last gap is twice as long as the others, which tells length from knot count: 0.5
        // must give x = 2, where equal shares per curve would give 1.5.
        Spline spline({{{0, 0, 0}}, {{1, 0, 0}}, {{2, 0, 0}}, {{4, 0, 0}}}, type);
        EXPECT_EQ(spline.Count(), 4);
        EXPECT_NEAR(spline.GetLength(), 4, 1e-3);
        ExpectNear(spline.EvaluatePosition(0), {0, 0, 0});
        ExpectNear(spline.EvaluatePosition(0.25f), {1, 0, 0}, 2e-2f);
        ExpectNear(spline.EvaluatePosition(0.5f), {2, 0, 0}, 2e-2f);
        ExpectNear(spline.EvaluatePosition(1), {4, 0, 0});
        // Parameters beyond 1 are held at the end of the spline.
        ExpectNear(spline.EvaluatePosition(7), {4, 0, 0});
    }
}

TEST(SplineTest, CatmullRomPassesThroughEveryKnotOfACurve) {
    Spline spline({{{0, 0, 0}}, {{1, 1, 0}}, {{2, 0, 0}}, {{3, 1, 0}}});
    for (int c = 0; c < spline.CurveCount(); ++c) {
        ExpectNear(spline.EvaluateCurve(c, 0), spline.Knot(c).Position);
        ExpectNear(spline.EvaluateCurve(c, 1), spline.Knot(c + 1).Position);
    }
    // A straight line between the first two knots would pass through y = 0.5 here, so a greater
    // value shows the curve bending.
    EXPECT_GT(spline.EvaluateCurve(0, 0.5f).y, 0.5f);
}

TEST(SplineTest, BezierUsesTangentsAndClosedSplinesReturn) {
    // Tangents are offsets from their knot, incoming first. The control points are (0,0), (0,1),
    // (2,1) and (2,0), so the middle is x = (3 * 2 + 2) / 8 = 1 and y = (3 + 3) / 8 = 0.75.
    Spline bezier({{{0, 0, 0}, {}, {0, 1, 0}}, {{2, 0, 0}, {0, 1, 0}, {}}}, SplineType::Bezier);
    ExpectNear(bezier.EvaluateCurve(0, 0.5f), {1, 0.75f, 0});
    Spline loop({{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}, {{0, 1, 0}}}, SplineType::Linear, true);
    EXPECT_EQ(loop.CurveCount(), 4);
    EXPECT_NEAR(loop.GetLength(), 4, 1e-3);
    // 0.875 of length 4 is 3.5, halfway down the closing side from (0,1) to (0,0).
    ExpectNear(loop.EvaluatePosition(0.875f), {0, 0.5f, 0});
}

TEST(SplineTest, EmptyAndSingleKnotSplines) {
    Spline spline;
    ExpectNear(spline.EvaluatePosition(0.5f), {0, 0, 0});
    spline.Add(glm::vec3(3, 2, 1));
    ExpectNear(spline.EvaluatePosition(0.5f), {3, 2, 1});
    EXPECT_EQ(spline.GetLength(), 0);
}

// Needed because GoogleTest does not allow TEST and TEST_F to share a suite name.
class SplineContainerTest : public EngineTest::AnimationTest {};

TEST_F(SplineContainerTest, PositionsAreInTheContainersSpace) {
    GameObject& go = GameObject::Create("Pages");
    go.GetTransform().SetPosition({10, 0, 0});
    auto& container = go.AddComponent<SplineContainer>();
    container.GetSpline().Add(glm::vec3(0, 0, 0));
    container.GetSpline().Add(glm::vec3(2, 0, 0));
    ExpectNear(container.EvaluatePosition(0.5f), {11, 0, 0});
}

TEST(SmoothDampTest, ApproachesWithoutOvershootAndRespectsMaxSpeed) {
    float velocity = 0, x = 0;
    float previous = 0;
    for (int i = 0; i < 200; ++i) {
        // The velocity carries over from step to step; resetting it would start the motion from
        // rest each time.
        x = SmoothDamp(x, 10, velocity, 0.3f, 1000, 1.0f / 60);
        EXPECT_LE(x, 10);
        EXPECT_GE(x, previous);
        previous = x;
    }
    EXPECT_NEAR(x, 10, 1e-3);

    // The offset to the target is limited to maxSpeed * smoothTime: here 1 * 0.5.
    float v = 0;
    float limited = SmoothDamp(0, 100, v, 0.5f, 1, 1.0f / 60);
    float free = 0;
    float unlimited = SmoothDamp(0, 0.5f, free, 0.5f, 1000, 1.0f / 60);
    EXPECT_FLOAT_EQ(limited, unlimited);

    glm::vec3 vv(0);
    // A smooth time of zero has to reach the target in one step, even with an infinite speed
    // limit.
    glm::vec3 p = SmoothDamp(glm::vec3(0), glm::vec3(1, 0, 0), vv, 0.0f, std::numeric_limits<float>::infinity(), 1.0f / 60);
    ExpectNear(p, {1, 0, 0});
}

TEST(SmoothDampTest, KnownStep) {
    // One step with smoothing 1 s over 0.1 s: omega 2, x 0.2, decay 1 / (1 + 0.2 + 0.0192 + 0.00188).
    float velocity = 0;
    float x = SmoothDamp(0, 1, velocity, 1, 100, 0.1f);
    float decay = 1 / (1 + 0.2f + 0.48f * 0.04f + 0.235f * 0.008f);
    // Decay is about 0.819, so x is about 1 - 1.2 * 0.819 = 0.017.
    float expected = 1 + (-1 + (-2 * 0.1f)) * decay;
    EXPECT_NEAR(x, expected, 1e-6);
    EXPECT_GT(velocity, 0);
}
}  // namespace
