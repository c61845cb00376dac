/*
 * Checks the lookups of the resource views section against small JSON settings, and the limits on
 * what remote configuration may change. Most tests build a section alone through AuthoredViews;
 * the last one fills a whole GameSettings, because the remote configuration is applied to that.
 * Sprites are compared by name, with "-" standing for null.
 */
#include "settings/resource_view_settings.h"

#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"
#include "settings/sprite_reference.h"

namespace Game {
namespace {

using Views = GameSettings::ResourceViewSettings;

// Fields that the JSON leaves out keep their defaults, so "{}" gives a section with empty lists.
Views AuthoredViews(const char* json) {
    Views views;
    Runtime::PopulateFromJsonText(json, views);
    return views;
}

// The sprite's name, "-" for none.
std::string NameOf(const SpriteReference* sprite) {
    return sprite == nullptr ? "-" : sprite->Name();
}

TEST(ResourceViewSettingsTest, PileIconsFollowTheLastSizeBelowThePile) {
    // Wood has several sizes, Stone a single one and Fish an entry without any, while Gold has a
    // plain icon but no pile entry.
    const Views views = AuthoredViews(R"({"_resourceStackIcons": [
        {"_type": "Wood", "_stackInfos": [{"sprite": "w0", "maxStackSize": 0},
                                          {"sprite": "w10", "maxStackSize": 10},
                                          {"sprite": "w100", "maxStackSize": 100}]},
        {"_type": "Stone", "_stackInfos": [{"sprite": "s", "maxStackSize": 50}]},
        {"_type": "Fish", "_stackInfos": []}],
        "_resourceIcons": [{"_type": "Gold", "_sprite": "gold"}]})");

    struct Case {
        ResourceType type;
        int pile;
        int index;
        const char* sprite;
    };

    // Wood at 10 and 11 sits on both sides of the strict comparison, and Wood at 0 finds no size
    // below it. Stone at 0 passes despite its size of 50, because a single entry is never
    // compared.
    const Case cases[] = {
        {ResourceType::Wood, 1, 0, "w0"},    {ResourceType::Wood, 10, 0, "w0"},
        {ResourceType::Wood, 11, 1, "w10"},  {ResourceType::Wood, 101, 2, "w100"},
        {ResourceType::Wood, 0, -1, "-"},    {ResourceType::Stone, 0, 0, "s"},
        {ResourceType::Stone, 1000, 0, "s"}, {ResourceType::Fish, 5, -1, "-"},
    };
    for (const Case& c : cases) {
        // Names the resource and pile in a failure message, since the cases share the same two
        // checks.
        SCOPED_TRACE(std::string(Runtime::EnumName(c.type)) + " " + std::to_string(c.pile));
        // The pointer can be used unchecked because each resource in the table has a pile entry,
        // even Fish with its empty list.
        EXPECT_EQ(views.GetResourceStackIconInfo(c.type, c.pile)->GetIconIndex(c.pile), c.index);
        EXPECT_EQ(NameOf(views.GetResourceStackIcon(c.type, c.pile)), c.sprite);
    }
    // Without a pile entry the resource's own icon is used.
    EXPECT_EQ(views.GetResourceStackIconInfo(ResourceType::Gold, 3), nullptr);
    EXPECT_EQ(NameOf(views.GetResourceStackIcon(ResourceType::Gold, 3)), "gold");
}

TEST(ResourceViewSettingsTest, IconsBlueprintsAndTexts) {
    const Views views = AuthoredViews(R"({
        "_resourceIcons": [{"_type": "Wood", "_sprite": "wood"}, {"_type": "Wood", "_sprite": "later"}],
        "_blueprintIcons": [{"_type": "QuestBlueprint", "_sprite": "quest"},
                            {"_type": "Blueprint", "_sprite": "plain", "_background": {"r": 255, "g": 0, "b": 0, "a": 128}}],
        "_resourceDescriptions": [{"_type": "Wood", "_nameKey": "wood_name_key", "_firstTimeFoundInfoKey": "wood_found_key"}],
        "_resourceFinderSettings": {"_finderBlackList": ["Diamond"]}})");
    // Wood is listed twice; the first entry must win over "later".
    EXPECT_EQ(NameOf(views.GetResourceIcon(ResourceType::Wood)), "wood");
    EXPECT_EQ(views.GetBlueprintIcon(IconType::QuestBlueprint)->Sprite().Name(), "quest");
    // No EventBlueprint is authored, so the Blueprint entry answers, although it stands second in
    // the list.
    const GameSettings::BlueprintIcon* fallback = views.GetBlueprintIcon(IconType::EventBlueprint);
    EXPECT_EQ(fallback->Sprite().Name(), "plain");
    // The bytes 255, 0, 0, 128 become 1, 0, 0 and about 0.502.
    EXPECT_EQ(fallback->Background(), (Engine::Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(AuthoredViews("{}").GetBlueprintIcon(IconType::Blueprint), nullptr);
    EXPECT_EQ(*views.GetResourceNameKey(ResourceType::Wood), "wood_name_key");
    EXPECT_EQ(*views.GetResourceFirstTimeFoundInfoKey(ResourceType::Wood), "wood_found_key");
    EXPECT_EQ(views.GetResourceNameKey(ResourceType::Stone), nullptr);
    EXPECT_TRUE(views.IsResourceInFinderBlackList(ResourceType::Diamond));
    EXPECT_FALSE(views.IsResourceInFinderBlackList(ResourceType::Wood));
    // The JSON does not set the scroll size, so this is the default of the field.
    EXPECT_EQ(views.PreferredResourceScrollSize(), 9);

    // Only a missing icon is logged.
    Runtime::ConsoleCapture console;
    EXPECT_EQ(views.GetResourceIcon(ResourceType::Stone), nullptr);
    // Stone has no pile entry either, so this call falls through to GetResourceIcon and logs the
    // second error.
    EXPECT_EQ(views.GetResourceStackIcon(ResourceType::Stone, 4), nullptr);
    EXPECT_EQ(views.FindResourceIcon(ResourceType::Stone), nullptr);  // asked without a word
    // Compares addresses: both lookups must give the same stored sprite, not equal copies.
    EXPECT_EQ(views.FindResourceIcon(ResourceType::Wood),
              views.GetResourceIcon(ResourceType::Wood));
    // An assertion rather than an expectation, so that a wrong count ends the test before the
    // entries are indexed.
    ASSERT_EQ(console.Entries().size(), 2u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
    EXPECT_EQ(console.Entries()[0].message, "Missing ResourceIcon for resource 'Stone'.");
}

TEST(ResourceViewSettingsTest, RemoteConfigurationNeverWritesThePictureLists) {
    GameSettings settings;
    Runtime::PopulateFromJsonText(
        R"({"_resourceViewSettings": {"_resourceIcons": [{"_type": "Wood", "_sprite": "wood"}]}})",
        settings.AsRecord());
    QuillKitInternal::QuillKitGameConfig config;
    // One payload mixes a protected list with two writable fields. The changed scroll size and
    // order list show that it was applied, so the surviving Wood icon proves that the empty icon
    // list was skipped.
    config.RemoteConfigJson = R"({"_resourceViewSettings": {
        "_resourceIcons": [], "_preferredResourceScrollSize": 12, "_resourcesOrderList": ["Stone"]}})";
    GameSettingsRemoteConfig::Apply(settings, config);
    EXPECT_EQ(NameOf(settings.GetResourceIcon(ResourceType::Wood)), "wood");
    EXPECT_EQ(settings.PreferredResourceScrollSize(), 12);
    EXPECT_EQ(settings.ResourcesOrderList(), std::vector<ResourceType>{ResourceType::Stone});
}

}  // namespace
}  // namespace Game
