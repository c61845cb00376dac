/*
 * Checks that the mine's pickaxe cap and restore time change only when the handler, the VIP and
 * the matching settings flag come together. One table drives it: each row rebuilds the process
 * state, the settings and the services, then reads the three answers.
 */
#include "game/play/miner_subscription_handler.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/local_notifications_helper.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

struct MinerVip final : LocalNotificationsServices {
    bool IsMinerVip() const override { return true; }
};

class MinerSubscriptionHandlerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    MinerSubscriptionHandlerTest() { Restart(); }

    // The registered services outlive a process reset, so the VIP must be withdrawn here.
    ~MinerSubscriptionHandlerTest() override { LocalNotificationsServices::SetCurrent(nullptr); }
};

// The perks need the handler in the scene, the player's miner VIP and the bonus in the settings;
// missing any one, the player mines with the regular cap and restore time.
TEST_F(MinerSubscriptionHandlerTest, TheMinesBonusesNeedTheHandlerTheVipAndTheSettingsFlag) {
    struct Case {
        int bonusTypes;
        bool handler;
        bool vip;
        bool active;
        int cap;
        float minutes;
    };

    // The bonus types act as bits: 1 raises the cap from 100 to 200, 8 cuts the restore time from
    // 3 to 1.5 minutes, 9 does both and 6 neither. With 0 the perks still count as active but
    // change nothing.
    const std::vector<Case> cases{
        {9, true, true, true, 200, 1.5f},  {9, false, true, false, 100, 3.f},
        {9, true, false, false, 100, 3.f}, {0, true, true, true, 100, 3.f},
        {1, true, true, true, 200, 3.f},   {8, true, true, true, 100, 1.5f},
        {6, true, true, true, 100, 3.f},
    };
    for (const Case& c : cases) {
        // Clears the handler a previous row created; the second row depends on finding none.
        Restart();
        Testing::InstallSettings(R"({"_mineMiniGameSettings": {"_vipBonusTypes": )"
                                 + std::to_string(c.bonusTypes)
                                 + R"(, "_pickaxeToolCountLimit": 100,
            "_pickaxeToolMineTimeInMinutes": 3}})");
        // Passing null brings back the base services, whose VIP answer is false.
        LocalNotificationsServices::SetCurrent(c.vip ? std::make_shared<MinerVip>() : nullptr);
        if (c.handler) {
            Engine::SceneObject::Create("Perks")->AddComponent<MinerSubscriptionHandler>();
        }
        const GameSettings::MineMiniGameSettings& mine =
            GameSettings::Get().GetMineMiniGameSettings();
        EXPECT_EQ(MinerSubscriptionHandler::IsMinerVipActive(), c.active) << c.bonusTypes;
        EXPECT_EQ(MinerSubscriptionHandler::PickaxeToolCountLimit(mine), c.cap) << c.bonusTypes;
        EXPECT_FLOAT_EQ(MinerSubscriptionHandler::PickaxeToolMineTimeInMinutes(mine), c.minutes)
            << c.bonusTypes;
    }
}

}  // namespace
}  // namespace Game
