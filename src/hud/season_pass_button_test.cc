/*
 * Checks the season pass button in a test scene: its badge's fade over stepped frames, and the
 * sprite its icon gets for each mix of purchase flags. The fixture builds the button once per
 * test, and the tests then drive it through its public methods.
 */
#include "hud/season_pass_button.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"

namespace Game {
namespace {

class SeasonPassButtonTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    SeasonPassButtonTest() {
        Engine::Tweens::Install();
        const auto object = Engine::SceneObject::Create("SeasonPassButton");
        // The object stays inactive until badge, icon and sprites are set, so the button does not
        // come to life with its parts unset.
        object->SetActive(false);
        _badge = Engine::SceneObject::Create("Badge")->AddComponent<Engine::UI::CanvasGroup>();
        _icon = object->AddComponent<Engine::UI::Image>();
        _button = object->AddComponent<SeasonPassButton>();
        _button->SetCanvasBadge(_badge);
        _button->SetParts(_icon, _free, _premium, _superPremium);
        object->SetActive(true);
    }

    Engine::Ref<Engine::UI::CanvasGroup> _badge;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<SeasonPassButton> _button;
    // These initialisers run before the constructor's body, which hands the sprites to SetParts.
    Engine::Ref<Engine::Sprite> _free = Engine::Sprite::Create("free", {});
    Engine::Ref<Engine::Sprite> _premium = Engine::Sprite::Create("premium", {});
    Engine::Ref<Engine::Sprite> _superPremium = Engine::Sprite::Create("super premium", {});
};

TEST_F(SeasonPassButtonTest, TheBadgeIsHiddenAtCreationAndFadesInAfterItsDelayWhenSwitchedOn) {
    EXPECT_EQ(_badge->Alpha(), 0);
    EXPECT_EQ(_badge->Transform().LocalScale().x, 0);
    _button->SetShowBadge(true);
    // Three frames of 0.05 s make 0.15 s, still inside the delay; the six after the second call
    // bring the total to 0.45 s.
    StepFrames(3, 0.05f);
    EXPECT_EQ(_badge->Alpha(), 0);  // 0.2 s of delay first
    _button->SetShowBadge(true);    // unchanged: the show goes on
    StepFrames(6, 0.05f);
    EXPECT_FLOAT_EQ(_badge->Alpha(), 1);
    _button->SetShowBadge(false);
    StepFrames(5, 0.05f);
    EXPECT_FLOAT_EQ(_badge->Alpha(), 0);
    EXPECT_FALSE(_button->ShowBadge());
}

TEST_F(SeasonPassButtonTest, TheIconShowsTheHighestTierOwned) {
    struct Case {
        bool premium;
        bool superPremium;
        const Engine::Ref<Engine::Sprite>* sprite;
    };

    // The last row sets both flags and expects super premium, which fixes the order of the tiers.
    const Case cases[] = {{false, false, &_free},
                          {true, false, &_premium},
                          {false, true, &_superPremium},
                          {true, true, &_superPremium}};
    for (const Case& c : cases) {
        BattlePassSeason season;
        season.SetIsPremiumPurchased(c.premium);
        season.SetIsSuperPremiumPurchased(c.superPremium);
        _button->UpdateView(&season);
        EXPECT_EQ(_icon->Sprite().Get(), c.sprite->Get()) << c.premium << c.superPremium;
    }
    _button->UpdateView(nullptr);  // no season: the icon stays
    EXPECT_EQ(_icon->Sprite().Get(), _superPremium.Get());
}

}  // namespace
}  // namespace Game
