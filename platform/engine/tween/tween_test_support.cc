/*
 * Installs the tween engine's frame handler at construction and again after every scene restart.
 */
#include "platform/engine/tween/tween_test_support.h"

#include "platform/engine/tween/tweens.h"

namespace Engine::Testing {

TweenTest::TweenTest() {
    Tweens::Install();
}

void TweenTest::Restart() {
    SceneTest::Restart();
    Tweens::Install();
}

}  // namespace Engine::Testing
