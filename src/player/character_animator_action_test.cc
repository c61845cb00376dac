/*
 * Runs a two-entry action list, one action without an animator and one bound to a character, and
 * checks that just the bound one fires its trigger.
 */
#include "player/character_animator_action.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/animator.h"
#include "platform/engine/scene_test_support.h"

namespace Game {
namespace {

class CharacterAnimatorActionTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(CharacterAnimatorActionTest, TheCharacterActionIsPlayedByTheAnimatorItNames) {
    auto character = Engine::SceneObject::Create("Character");
    auto animator = character->AddComponent<CharacterAnimator>();
    animator->ReplaceAnimator(character->AddComponent<Engine::Animator>());
    auto chop = Engine::SceneObject::Create("Chop")->AddComponent<CharacterAnimatorAction>();
    chop->SetCharacterAnimator(animator, CharacterAction::UseAxe);
    auto unbound = Engine::SceneObject::Create("Unbound")->AddComponent<CharacterAnimatorAction>();
    // The unbound action comes first, so the expected trigger also shows that an entry without an
    // animator does not stop the ones after it.
    const std::vector<Engine::Ref<BaseAction>> actions = {unbound, chop};

    BaseActionExtention::TryExecute(&actions);
    EXPECT_EQ(animator->GetAnimator()->FiredTriggers(),
              std::vector<int>{Engine::Animator::StringToHash("CharacterAction_UseAxe")});
}

}  // namespace
}  // namespace Game
