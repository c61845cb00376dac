/*
 * Covers the shared settings object when the resource is missing, registered in code, or read from
 * a JSON file, and the reset to release defaults. The fixture resets process state, because the
 * held settings are static and would carry over from one test to the next. Typed and untyped
 * access lead to the same held object, so the order of calls within a test matters.
 */
#include "host/framework/loom_game_settings.h"

#include <fstream>

#include <gtest/gtest.h>

#include "host/framework/game_settings_section_attribute.h"
#include "platform/engine/resources.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

class GameSettings : public LoomGameSettings<GameSettings> {
public:
    int economy = 3;
};

class SettingsTest : public ::testing::Test, private Runtime::ScopedProcessReset {};

TEST_F(SettingsTest, WithoutTheAssetInstanceIsOneEmptyBaseObject) {
    // Asked first, while nothing is held; after the Instance call below the base object would be
    // returned here too.
    EXPECT_FALSE(LoomGameSettings<>::NullableInstance());
    auto settings = LoomGameSettings<>::Instance();
    ASSERT_TRUE(settings);
    EXPECT_EQ(LoomGameSettings<>::Instance(), settings);
    EXPECT_EQ(settings->BuildConfiguration(), BuildConfiguration::Release);
    EXPECT_TRUE(settings->DevelopmentBuildSettings().IsDevConsoleEnabled());
    EXPECT_FALSE(settings->DevelopmentBuildSettings().IsAdsSimulationEnabled());
    EXPECT_FALSE(GameSettings::Instance());  // the empty base is no GameSettings
}

TEST_F(SettingsTest, LoadsTheGameSettingsResourceOnce) {
    int made = 0;
    Engine::Resources::Register("GameSettings", [&made] {
        ++made;
        // The factory makes the derived type, so the cast in GameSettings::Instance succeeds.
        auto settings = std::make_shared<GameSettings>();
        settings->SetBuildConfiguration(BuildConfiguration::Staging);
        return settings;
    });
    auto settings = GameSettings::Instance();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->economy, 3);
    EXPECT_TRUE(settings->IsDevelopmentBuild());
    EXPECT_EQ(GameSettings::NullableInstance(), settings);
    // Two lookups, one factory call: the second was served from the held reference.
    EXPECT_EQ(made, 1);
}

TEST_F(SettingsTest, TheBaseAssetIsReadFromItsDataFile) {
    Engine::ScopedTestFolders folders;
    std::filesystem::create_directories(folders.Data() / "Resources");
    // The stream is a temporary and is closed at the end of the statement, before the settings are
    // loaded.
    std::ofstream(folders.Data() / "Resources/GameSettings.json")
        << R"({"_buildConfiguration": "Development",
               "_developmentBuildSettings": {"_simulateAdsImpressions": true},
               "_bootstrapLoggerSettings": {"_releaseLoggingMode": 2}})";
    auto settings = LoomGameSettings<>::NullableInstance();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->BuildConfiguration(), BuildConfiguration::Development);
    // The file does not name this switch, so it keeps its default of true.
    EXPECT_TRUE(settings->DevelopmentBuildSettings().IsDevConsoleEnabled());
    EXPECT_TRUE(settings->DevelopmentBuildSettings().IsAdsSimulationEnabled());
    EXPECT_EQ(settings->BootstrapLoggerSettings().ReleaseLoggingMode(),
              Halden::BootstrapLoggingMode::InPlace);
}

TEST_F(SettingsTest, ResetDeveloperBuildSettings) {
    GameSettings settings;
    settings.SetBuildConfiguration(BuildConfiguration::Development);
    // Both switches are moved off their defaults, so the checks after Reset cannot pass by chance.
    settings.DevelopmentBuildSettings().SetIsAdsSimulationEnabled(true);
    settings.DevelopmentBuildSettings().SetIsDevConsoleEnabled(false);
    settings.Reset();
    EXPECT_EQ(settings.BuildConfiguration(), BuildConfiguration::Release);
    EXPECT_FALSE(settings.IsDevelopmentBuild());
    EXPECT_TRUE(settings.DevelopmentBuildSettings().IsDevConsoleEnabled());
    EXPECT_FALSE(settings.DevelopmentBuildSettings().IsAdsSimulationEnabled());
}

TEST(GameSettingsSectionAttributeTest, NameIsRequiredWhenGiven) {
    EXPECT_THROW(GameSettingsSectionAttribute(""), Runtime::ArgumentNullException);
    GameSettingsSectionAttribute economy("Economy");
    EXPECT_EQ(economy.Name(), "Economy");
    EXPECT_EQ(economy.SortingOrder(), 0);
}

}  // namespace
}  // namespace Loomwork
