#pragma once

// For tests that animate: a fresh process in manual time with the scene layer and the tween
// engine in its frame.

#include "platform/engine/scene_test_support.h"

namespace Engine::Testing {

class TweenTest : public SceneTest {
public:
    TweenTest();

    // The process back at start-up with the scene layer and the tween engine installed again.
    static void Restart();
};

}  // namespace Engine::Testing
