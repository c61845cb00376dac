#include "settings/scriptable_logic_assets.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/engine/scoped_test_folders.h"
#include "settings/game_settings_fwd.h"
#include "settings/havenloft_settings.h"

namespace Game {
namespace scriptable_logic_assets_test {

// A condition with a field, as an area that defines one registers it.
class FlagCondition final : public ScriptableCondition {
public:
    bool IsMet() const override { return _met; }

    template <class Self = FlagCondition>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_met", &Self::_met)};
    }

private:
    bool _met = false;
};

// An action counting its runs in one counter of the test.
class CountingAction final : public ScriptableAction {
public:
    void Execute() override { ++runs; }

    template <class Self = CountingAction>
    static constexpr auto Fields() {
        return std::tuple{};
    }

    static inline int runs = 0;
};

class ScriptableLogicAssetsTest : public ::testing::Test {
protected:
    ScriptableLogicAssetsTest() {
        RegisterScriptableConditionType<FlagCondition>("Test.FlagCondition");
        RegisterScriptableActionType<CountingAction>("Test.CountingAction");
        CountingAction::runs = 0;
        std::filesystem::create_directories(Folder());
    }

    std::filesystem::path Folder() const {
        return _folders.Data() / "Resources" / "ScriptableLogic";
    }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(Folder() / (name + ".json")) << text;
    }

    Engine::ScopedTestFolders _folders;
};

// A named asset of a registered type is read with its fields; a name that is a path, a missing
// file, bad JSON and a type nobody registered give none.
TEST_F(ScriptableLogicAssetsTest, ANamedConditionIsReadFromItsAsset) {
    Write("Met", R"({"type": "Test.FlagCondition", "fields": {"_met": true}})");
    Write("Unmet", R"({"type": "Test.FlagCondition"})");
    Write("Unknown", R"({"type": "Test.Nothing", "fields": {"_met": true}})");
    Write("Broken", R"({"type": "Test.FlagCondition", "fields": )");
    Write("Wrong", R"({"type": 3})");
    std::ofstream(_folders.Data() / "Resources" / "Outside.json")
        << R"({"type": "Test.FlagCondition", "fields": {"_met": true}})";

    const auto met = LoadScriptableCondition("Met");
    ASSERT_TRUE(met);
    EXPECT_TRUE(met->IsMet());
    const auto unmet = LoadScriptableCondition("Unmet");
    ASSERT_TRUE(unmet);
    EXPECT_FALSE(unmet->IsMet());
    for (const char* none : {"Unknown", "Broken", "Wrong", "Missing", "../Outside", "", ".."}) {
        SCOPED_TRACE(none);
        EXPECT_FALSE(LoadScriptableCondition(none));
    }
}

// An action is read from its asset the same way, only as an action: a condition's asset or type
// gives none. An emblem runs the built-in action its lock action names.
TEST_F(ScriptableLogicAssetsTest, ANamedActionIsReadFromItsAssetAndRunByTheEmblemNamingIt) {
    Write("Count", R"({"type": "Test.CountingAction"})");
    Write("Met", R"({"type": "Test.FlagCondition", "fields": {"_met": true}})");

    const auto count = LoadScriptableAction("Count");
    ASSERT_TRUE(count);
    count->Execute();
    EXPECT_EQ(CountingAction::runs, 1);
    EXPECT_FALSE(LoadScriptableAction("Met"));
    EXPECT_FALSE(LoadScriptableCondition("Count"));

    for (const auto& [lockAction, runs] :
         {std::pair{"\"Count\"", 2}, std::pair{"null", 2}, std::pair{"\"Missing\"", 2}}) {
        SettingsRecords::HavenloftEmblem emblem;
        Runtime::PopulateFromJsonText(
            std::string(R"({"_type": "Emblem_3", "_lockAction": )") + lockAction + "}", emblem);
        emblem.ExecuteLockActionIfAny();
        EXPECT_EQ(CountingAction::runs, runs) << lockAction;
    }
}

}  // namespace scriptable_logic_assets_test
}  // namespace Game
