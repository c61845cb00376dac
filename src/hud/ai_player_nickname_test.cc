/*
 * Tests the names drawn from scripted random values, the label's place among its siblings, the
 * clearing of its text and the shape of the nickname list. The fixture builds a small scene in its
 * constructor and takes the scripted generator out again in its destructor.
 */
#include "hud/ai_player_nickname.h"

#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"

namespace Game {
namespace {

// A label under a HUD row with a sibling before it; no tutorial layer, so no projection.
class AIPlayerNicknameTest : public Engine::Testing::SceneTest, public ::testing::Test {
protected:
    AIPlayerNicknameTest() {
        _row = Engine::SceneObject::Create("Row");
        _row->AddComponent<Engine::UI::RectTransform>();
        // Created before the label, so the label starts second and can reach index 0 only if
        // Initialize moves it.
        Engine::SceneObject::Create("Sibling", _row->Transform());
        auto object = Engine::SceneObject::Create("Nickname", _row->Transform());
        object->AddComponent<Engine::UI::RectTransform>();
        _label = object->AddComponent<AIPlayerNickname>();
        _label->SetParts(object->AddComponent<Engine::UI::UIText>(), {0, 2, 0});
        _target = Engine::SceneObject::Create("Rival");
    }

    ~AIPlayerNicknameTest() override { Engine::Random::SetGenerator(nullptr); }

    Engine::Ref<Engine::SceneObject> _row;
    Engine::Ref<AIPlayerNickname> _label;
    Engine::Ref<Engine::SceneObject> _target;
};

TEST_F(AIPlayerNicknameTest, ADrawAboveOneHalfNamesFromTheListElseAPlayerNumber) {
    EXPECT_EQ(AIPlayerNickname::Nicknames().size(), 474U);
    auto random = Engine::Testing::ScriptedRandom::Install();

    struct Case {
        float draw;
        int pick;
        std::string name;
    };

    // The cases sit at the edges: 0.51 and 1 are above one half and take the first and last
    // nickname, at 0 and 473; 0.5 and 0 are not, and take the lowest and highest number.
    for (const Case& c : {Case{0.51f, 0, std::string(AIPlayerNickname::Nicknames()[0])},
                          Case{1.0f, 473, std::string(AIPlayerNickname::Nicknames()[473])},
                          Case{0.5f, 9900, "Player 9900"}, Case{0.0f, 998999, "Player 998999"}}) {
        SCOPED_TRACE(c.name);
        // Initialize draws one float for the branch, then one integer for the index or the number,
        // so each pass scripts one of both.
        random->Floats({c.draw}).Ints({c.pick});
        _label->Initialize(_target);
        EXPECT_EQ(_label->Text()->Text(), c.name);
    }
    // Drawn beneath the row's other children.
    EXPECT_EQ(_label->Transform().GetSiblingIndex(), 0);
    _label->SceneObject()->SetActive(false);
    EXPECT_EQ(_label->Text()->Text(), "");
}

TEST_F(AIPlayerNicknameTest, EveryNicknameIsOneToThreeWords) {
    for (const std::string_view name : AIPlayerNickname::Nicknames()) {
        // Words are counted as spaces plus one, so two spaces give three words. An empty name
        // would count as one word, hence the separate check for it.
        const auto words = 1 + std::count(name.begin(), name.end(), ' ');
        EXPECT_TRUE(words >= 1 && words <= 3 && !name.empty()) << name;
    }
}

}  // namespace
}  // namespace Game
