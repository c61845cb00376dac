/*
 * Checks the stored form as well as the round trip, by reading and writing the preferences
 * directly under the full keys. That fixes the key names and number formats, which must stay as
 * they are for state saved by earlier runs to be found again. Damage is simulated by overwriting
 * or deleting a single component.
 */
#include "devconsole/console_state_data.h"

#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/player_prefs.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/process_resets.h"

namespace Halden::DevConsole {
namespace {

// Members are built in this order and destroyed in reverse, so the folders go before the reset
// does.
class ConsoleStateDataTest : public ::testing::Test {
protected:
    Runtime::ScopedProcessReset _reset;
    Engine::ScopedTestFolders _folders;
};

TEST_F(ConsoleStateDataTest, BoolsAreStoredAsNumbersUnderThePrefix) {
    // Nothing is stored yet, so the same key answers with whichever default is passed.
    EXPECT_TRUE(ConsoleStateData::GetBool("FpsMeter.OverlayVisible", true));
    EXPECT_FALSE(ConsoleStateData::GetBool("FpsMeter.OverlayVisible", false));
    ConsoleStateData::SetBool("FpsMeter.OverlayVisible", false);
    // The default of 7 proves that a 0 was really written; an absent key would give 7.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Halden.DevConsole.FpsMeter.OverlayVisible", 7), 0);
    EXPECT_FALSE(ConsoleStateData::GetBool("FpsMeter.OverlayVisible", true));
    Engine::PlayerPrefs::SetInt("Halden.DevConsole.FpsMeter.OverlayVisible", 3);
    EXPECT_TRUE(ConsoleStateData::GetBool("FpsMeter.OverlayVisible", false));
}

TEST_F(ConsoleStateDataTest, AVectorNeedsBothFiniteComponents) {
    const std::string x = "Halden.DevConsole.FpsMeter.Position.x";
    const std::string y = "Halden.DevConsole.FpsMeter.Position.y";
    ConsoleStateData::SetVector2("FpsMeter.Position", Engine::Vector2(-100, 220));
    EXPECT_EQ(ConsoleStateData::GetVector2("FpsMeter.Position"), Engine::Vector2(-100, 220));
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat(y), 220);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Only x is damaged while y keeps its 220, so one bad component is enough to reject the pair.
    for (const float damaged : {nan, inf, -inf}) {
        Engine::PlayerPrefs::SetFloat(x, damaged);
        EXPECT_EQ(ConsoleStateData::GetVector2("FpsMeter.Position"), std::nullopt);
        EXPECT_EQ(ConsoleStateData::GetVector2("FpsMeter.Position", {1, 2}), Engine::Vector2(1, 2));
    }
    Engine::PlayerPrefs::DeleteKey(x);
    EXPECT_EQ(ConsoleStateData::GetVector2("FpsMeter.Position"), std::nullopt);

    // Writes both components again, as x was deleted above; otherwise its absence at the end would
    // prove nothing.
    ConsoleStateData::SetVector2("FpsMeter.Position", Engine::Vector2(1, 1));
    ConsoleStateData::SetVector2("FpsMeter.Position", std::nullopt);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(x));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(y));
}

}  // namespace
}  // namespace Halden::DevConsole
