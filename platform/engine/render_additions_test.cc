// The gradient, the 2D bodies and the renderers' visibility messages.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/gradient.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/rigidbody_2d.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace Engine {
namespace {

class RenderAdditionsTest : public ::testing::Test, protected Testing::SceneTest {};

TEST_F(RenderAdditionsTest, AGradientBlendsItsKeysAndHoldsItsEnds) {
    Gradient gradient;
    // The keys are listed latest first, so the gradient must order them by time itself: red at
    // 0.5, then blue at 1.
    gradient.colorKeys = {{Color{0, 0, 1, 1}, 1.0f}, {Color{1, 0, 0, 1}, 0.5f}};
    gradient.alphaKeys = {{0.0f, 0.0f}, {1.0f, 1.0f}};

    struct Case {
        float time;
        Color expected;
    };

    // Colour and alpha blend separately. At 0.75 the colour is halfway from red to blue while
    // alpha, running from 0 to 1, is 0.75. Before 0.5 the colour holds at red, 7 reads as the end,
    // and NaN reads as the start.
    const Case cases[] = {
        {0.0f, {1, 0, 0, 0}},
        {0.25f, {1, 0, 0, 0.25f}},
        {0.75f, {0.5f, 0, 0.5f, 0.75f}},
        {1.0f, {0, 0, 1, 1}},
        {7.0f, {0, 0, 1, 1}},
        {std::numeric_limits<float>::quiet_NaN(), {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const Color color = gradient.Evaluate(c.time);
        // Green is not compared, being 0 in both keys.
        EXPECT_NEAR(color.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(color.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(color.a, c.expected.a, 1e-5f);
    }
    EXPECT_EQ(Gradient{}.Evaluate(0.3f), Color::White());
}

TEST_F(RenderAdditionsTest, ABodyThrownUpFallsBackInGameTimeOnly) {
    const Ref<SceneObject> icon = SceneObject::Create("Icon");
    const Ref<Rigidbody2D> body = icon->AddComponent<Rigidbody2D>();
    body->SetMass(2);
    // A NaN mass must leave the 2 in place: the impulse (4, 20) divided by 2 gives the velocity
    // (2, 10) expected below.
    body->SetMass(std::numeric_limits<float>::quiet_NaN());
    body->AddForce({4, 20}, ForceMode2D::Impulse);
    EXPECT_EQ(body->Velocity(), (Vector2{2, 10}));

    // With game time stopped, frames pass but the body must not move, although it already has a
    // velocity.
    Time::SetTimeScale(0);
    StepFrames(4);
    EXPECT_EQ(icon->Transform().Position(), Vector3::Zero());

    Time::SetTimeScale(1);
    // About 2 s up and down under the default gravity.
    for (int frame = 0; frame < 80; ++frame) {
        // 80 frames of 0.025 s make 2 s, so x reaches 2 * 2 = 4 and y reaches 20 - 19.62 = 0.38.
        // Stepping can stray from that formula by about 9.81 * 0.025 * 2 / 2 = 0.25, which the 0.3
        // tolerance allows for.
        StepFrame(0.025f);
    }
    EXPECT_NEAR(icon->Transform().Position().x, 4, 0.05f);
    EXPECT_NEAR(icon->Transform().Position().y, 20 - 0.5f * 9.81f * 4, 0.3f);
    EXPECT_LT(body->Velocity().y, 0);
}

// Sits on the same object as the renderer and keeps the messages in order, so that missing and
// repeated ones both show.
class VisibilityLog final : public Behaviour, public IRendererVisibilityReceiver {
public:
    void OnBecameVisible() override { log.push_back("visible"); }

    void OnBecameInvisible() override { log.push_back("invisible"); }

    std::vector<std::string> log;
};

TEST_F(RenderAdditionsTest, ARendererTellsItsObjectWhenItsVisibilityChanges) {
    const Ref<SceneObject> box = SceneObject::Create("Box");
    const Ref<MeshRenderer> renderer = box->AddComponent<MeshRenderer>();
    const Ref<VisibilityLog> receiver = box->AddComponent<VisibilityLog>();
    // Logs nothing, since a renderer starts out visible. The second false below is no change
    // either, which leaves two messages from four calls.
    renderer->SetIsVisible(true);
    renderer->SetIsVisible(false);
    renderer->SetIsVisible(false);
    renderer->SetIsVisible(true);
    EXPECT_EQ(receiver->log, (std::vector<std::string>{"invisible", "visible"}));
}

}  // namespace
}  // namespace Engine
