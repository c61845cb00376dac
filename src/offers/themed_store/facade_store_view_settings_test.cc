/*
 * Takes a themed store's look from JSON text on disk to the answers callers get. The fixture
 * writes the templates, registers them as built-in looks, starts the content host and hands the
 * service its store descriptors, in that order. A load finishes only over later frames, so each
 * fixture test requests a look, steps the frames and then asks the service for it. Looks are kept
 * by visual bundle id while callers ask by store id, so two stores can share one look. The last
 * test needs none of this and fills a look straight from JSON.
 */
#include "offers/themed_store/facade_store_view_settings.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/service/content_service_test_support.h"
#include "offers/themed_store/facade_store_service.h"
#include "platform/content/addressables.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/json_codec.h"
#include "settings/chest_loot_screen_color_scheme.h"
#include "settings/resource_exchanger_settings.h"
#include "store/rewards/product.h"
#include "store/rewards/product_view.h"

namespace Game {
namespace facade_store_view_settings_test {

// "fair" and "fair_too" name the same look, which lets the tests check sharing. "broken" names a
// template whose text cannot be parsed at first, and "plain" names no look at all.
constexpr const char* kLooksStores = R"({"_storeDescriptors": [
    {"_id": "fair", "_visualBundleId": "fair_look", "_mainStoreResource": "Money"},
    {"_id": "fair_too", "_visualBundleId": "fair_look", "_mainStoreResource": "Money"},
    {"_id": "broken", "_visualBundleId": "broken_look", "_mainStoreResource": "Money"},
    {"_id": "plain", "_mainStoreResource": "Money"}]})";

// Two entries for outfits: the first one counts.
constexpr const char* kFairLook = R"({"_id": "fair_look", "settings": {
    "chestsViewSettings": [{"chestId": "island_chest", "icon": "Stores/Chest"}],
    "storeProductCounterColor": {"r": 1, "g": 0.5, "b": 0, "a": 1},
    "isLogoInRewardScreen": true, "logoObject": 4,
    "characterAnimationTrigger": "Wave",
    "defaultRewardColorSheme": {"rewardType": "Resource", "mainColor": {"r": 0.1, "g": 0.1, "b": 0.1, "a": 1}},
    "productRewardColorSchemes": [
        {"rewardType": "Outfit", "mainColor": {"r": 1, "g": 0, "b": 1, "a": 1}},
        {"rewardType": "Outfit", "mainColor": {"r": 0, "g": 1, "b": 0, "a": 1}},
        {"rewardType": "Bag", "mainColor": {"r": 0, "g": 0, "b": 1, "a": 1}}],
    "rewardPreviewDecor": 3}})";

// A product of the kind, as a store's card shows it.
class ShownProduct final : public IProduct {
public:
    // ViewOf is static because it runs to make the base's argument, before this object's own part
    // exists.
    explicit ShownProduct(RewardType kind) : IProduct(ViewOf(kind)) {}

    std::string_view KindName() const override { return "ShownProduct"; }

    std::string AnalyticsRepresentation() const override { return "shown"; }

    void Give(Engine::Transform*, const std::string&, bool) override {}

private:
    // Only the kind is filled in, as the service's choice of reward colours is tested by kind
    // alone.
    static std::shared_ptr<const ProductView> ViewOf(RewardType kind) {
        auto view = std::make_shared<ProductView>();
        view->Kind = kind;
        return view;
    }
};

class FacadeStoreViewSettingsTest : public ::testing::Test,
                                    protected Loomwork::Addressable::Testing::ContentHostTest {
protected:
    // Both templates are on disk before they are registered and before the host starts. The
    // settings are filled before Init receives them. The JSON check is an EXPECT because a
    // constructor cannot hold GoogleTest's ASSERT macros.
    FacadeStoreViewSettingsTest() {
        RegisterFacadeStoreServiceComponentTypes();
        WriteLook("fair_look", LookTemplate(kFairLook));
        // This text stops being JSON inside the array, so the look registers normally and fails
        // only when it is loaded. Some tests overwrite the file with a good template; writing it
        // here again for each test keeps them independent of the order they run in.
        WriteLook("broken_look", "{\"objects\": [not json");
        RegisterBuiltInFacadeStoreLook("fair_look");
        RegisterBuiltInFacadeStoreLook("broken_look");
        StartHost();
        EXPECT_TRUE(Runtime::PopulateFromJsonText(kLooksStores, Runtime::RecordRef(_settings)));
        _service =
            Engine::SceneObject::Create("FacadeStoreService")->AddComponent<FacadeStoreService>();
        _service->Init(nullptr, nullptr, _settings);
    }

    // The service is shut down in the destructor's body, which runs before the base classes are
    // destroyed, so the content host is still there for it.
    ~FacadeStoreViewSettingsTest() override { _service->Deinit(); }

    // The look on the template's root, with a decoration (id 3) and a logo (id 4) beside it.
    static std::string LookTemplate(const std::string& look) {
        // The look's fields are pasted in as the component's "fields" object and point at other
        // objects by id: "rewardPreviewDecor": 3 finds FairBunting and "logoObject": 4 finds
        // FairLogo. Both are children of the root, object 1, so they are inactive in the hierarchy
        // whenever the root is.
        return R"({"objects": [{"id": 1, "name": "Look", "components": [{"id": 2, "type": )"
               R"("Game.FacadeStoreViewSettings", "fields": )"
               + look
               + R"(}]}, {"id": 3, "name": "FairBunting", "parent": 1}, )"
                 R"({"id": 4, "name": "FairLogo", "parent": 1}]})";
    }

    static void WriteLook(const std::string& id, const std::string& text) {
        // The folder and file name must match the prefab name that registration uses,
        // "FacadeStoreLooks/<visualBundleId>".
        const std::filesystem::path folder =
            std::filesystem::path(Engine::ApplicationPaths::DataPath()) / "prefabs"
            / "FacadeStoreLooks";
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and a load started next reads the full text. Opening it also empties an
        // existing file, so a second write replaces the first.
        std::ofstream(folder / (id + ".json")) << text;
    }

    FacadeStoreSettings _settings;
    Engine::Ref<FacadeStoreService> _service;
};

TEST_F(FacadeStoreViewSettingsTest, AStoresLookLoadsOnceUnderItsVisualBundleIdAndStays) {
    // Three requests, from two stores and with one repeated, all come before any frame has run, so
    // they overlap one load still in progress.
    _service->TryLoadViewSettingsByStoreId("fair");
    _service->TryLoadViewSettingsByStoreId("fair_too");
    _service->TryLoadViewSettingsByStoreId("fair");
    EXPECT_FALSE(_service->GetViewSettingsByStoreId("fair").IsSet());  // not loaded yet
    StepFrames(6);
    const Engine::Ref<FacadeStoreViewSettings> look = _service->GetViewSettingsByStoreId("fair");
    ASSERT_TRUE(look);
    EXPECT_EQ(look->Id(), "fair_look");
    // Compares references: both stores must hold the same object, not two looks with equal
    // contents.
    EXPECT_EQ(_service->GetViewSettingsByStoreId("fair_too"), look);
    // One handle for the three requests above shows that repeated requests do not pile up holds on
    // the content.
    EXPECT_EQ(Content::Addressables::HandleCount("fair_look"), 1);
    EXPECT_EQ(look->ViewSettings().characterAnimationTrigger, "Wave");
    EXPECT_EQ(look->ViewSettings().storeProductCounterColor, (Engine::Color{1, 0.5f, 0, 1}));
    // The template is kept inactive: its decorations are there to be copied, never shown.
    const Engine::Ref<Engine::SceneObject>& decor = look->ViewSettings().rewardPreviewDecor;
    ASSERT_TRUE(decor);
    EXPECT_EQ(decor->Name(), "FairBunting");
    EXPECT_FALSE(decor->ActiveInHierarchy());
    // The template leaves this field out, and an omitted reference stays unset.
    EXPECT_FALSE(look->ViewSettings().chestInfoDecor.IsSet());
    // A store without a look, or without a descriptor, loads and finds none.
    for (const char* store : {"plain", "unknown", ""}) {
        _service->TryLoadViewSettingsByStoreId(store);
        StepFrames(2);
        EXPECT_FALSE(_service->GetViewSettingsByStoreId(store).IsSet()) << store;
    }
}

TEST_F(FacadeStoreViewSettingsTest, ALookThatCannotBeReadStaysMissingAndCanBeTriedAgain) {
    _service->TryLoadViewSettingsByStoreId("broken");
    StepFrames(6);
    EXPECT_FALSE(_service->GetViewSettingsByStoreId("broken").IsSet());
    // The file changes under the same name with no new registration. The second request succeeds
    // only if the failed load was not kept as the final answer and the text is read again.
    WriteLook("broken_look", LookTemplate(R"({"_id": "broken_look"})"));
    _service->TryLoadViewSettingsByStoreId("broken");
    StepFrames(6);
    ASSERT_TRUE(_service->GetViewSettingsByStoreId("broken"));
    EXPECT_EQ(_service->GetViewSettingsByStoreId("broken")->Id(), "broken_look");
}

TEST_F(FacadeStoreViewSettingsTest, RewardColoursAndChestLooksComeByTypeAndId) {
    _service->TryLoadViewSettingsByStoreId("fair");
    StepFrames(6);
    const Engine::Ref<FacadeStoreViewSettings> look = _service->GetViewSettingsByStoreId("fair");
    ASSERT_TRUE(look);

    struct Case {
        RewardType type;
        Engine::Color main;
    };

    // kFairLook lists Outfit twice, {1, 0, 1, 1} before {0, 1, 0, 1}, so an index that let later
    // entries overwrite earlier ones would fail here. Pet and Resource have no entry and both get
    // the default's 0.1 grey, whatever reward type the default itself carries.
    for (const Case& each :
         {Case{RewardType::Outfit, {1, 0, 1, 1}}, Case{RewardType::Bag, {0, 0, 1, 1}},
          Case{RewardType::Pet, {0.1f, 0.1f, 0.1f, 1}},
          Case{RewardType::Resource, {0.1f, 0.1f, 0.1f, 1}}}) {
        EXPECT_EQ(look->RewardColorScheme(each.type).mainColor, each.main)
            << static_cast<int>(each.type);
    }
    // An ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(look->FindChest("island_chest"), nullptr);
    EXPECT_EQ(look->FindChest("island_chest")->icon.Name(), "Stores/Chest");
    EXPECT_EQ(look->FindChest("other_chest"), nullptr);
    // A name no built-in sprite has shows no icon.
    EXPECT_FALSE(look->ChestIcon("island_chest").IsSet());
    // An unknown chest and a known chest whose sprite is missing both give an unset icon; only
    // FindChest tells them apart.
    EXPECT_FALSE(look->ChestIcon("other_chest").IsSet());
}

TEST_F(FacadeStoreViewSettingsTest,
       TheServiceColoursAProductByItsKindAndOnlyWhileTheStoreHasALook) {
    _service->TryLoadViewSettingsByStoreId("fair");
    _service->TryLoadViewSettingsByStoreId("broken");
    StepFrames(6);
    const ShownProduct gold(RewardType::Resource);
    const ShownProduct dress(RewardType::Outfit);
    const ShownProduct basket(RewardType::Bag);
    // Medal must come back as zeros and not as the look's 0.1 default: the default serves reward
    // types without an entry, not kinds that match no reward type.
    const ShownProduct medal(RewardType::Medal);

    struct Case {
        const char* store;
        const IProduct* product;
        // Empty means the service must return no colours at all, which differs from returning
        // colours that are all zero.
        std::optional<Engine::Color> main;
    };

    for (const Case& each : {
             // A resource has no entry of its own: the look's default.
             Case{"fair", &gold, Engine::Color{0.1f, 0.1f, 0.1f, 1}},
             // The first entry of the outfits; the bags' own.
             Case{"fair", &dress, Engine::Color{1, 0, 1, 1}},
             Case{"fair_too", &basket, Engine::Color{0, 0, 1, 1}},
             // No product, or a kind without a reward type of its own: every colour zero.
             Case{"fair", nullptr, Engine::Color{}},
             Case{"fair", &medal, Engine::Color{}},
             // A store whose look is missing, or that has none, colours nothing.
             Case{"broken", &gold, std::nullopt},
             Case{"plain", &gold, std::nullopt},
             Case{"unknown", &gold, std::nullopt},
         }) {
        const auto colors = _service->GetProductRewardColorSchemeData(each.store, each.product);
        // Stops the test on a mismatch, so that `*each.main` below is read only when it holds a
        // value.
        ASSERT_EQ(colors.has_value(), each.main.has_value()) << each.store;
        if (colors) {
            EXPECT_EQ(colors->mainColor, *each.main) << each.store;
        }
    }
}

// The reward screens copy the template's logo object, only when the look shows its logo there.
TEST_F(FacadeStoreViewSettingsTest, TheRewardScreensLogoIsTheTemplatesObjectWhenTheLookShowsIt) {
    _service->TryLoadViewSettingsByStoreId("fair");
    StepFrames(6);
    const Engine::Ref<FacadeStoreViewSettings> look = _service->GetViewSettingsByStoreId("fair");
    ASSERT_TRUE(look);
    const Engine::Ref<Engine::SceneObject> logo = look->RewardScreenLogo();
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->Name(), "FairLogo");
    EXPECT_FALSE(logo->ActiveInHierarchy());
    // A look that keeps its reward screens without the logo gives none, though it has one.
    WriteLook("broken_look",
              LookTemplate(R"({"_id": "broken_look", "settings": {"logoObject": 4}})"));
    _service->TryLoadViewSettingsByStoreId("broken");
    StepFrames(6);
    const Engine::Ref<FacadeStoreViewSettings> quiet = _service->GetViewSettingsByStoreId("broken");
    ASSERT_TRUE(quiet);
    // This template names the logo object but leaves out isLogoInRewardScreen, which defaults to
    // false. The object is therefore present in the settings while RewardScreenLogo still gives
    // none.
    EXPECT_TRUE(quiet->ViewSettings().logoObject);
    EXPECT_FALSE(quiet->RewardScreenLogo().IsSet());
}

// The chest reveal's colours are a built-in scheme of the look's naming; a name that is no
// plain asset name, or names nothing built in, leaves the screen its own colours.
TEST(FacadeStoreLootChestColorSchemeTest, TheLookNamesABuiltInSchemeOrNone) {
    // The registered loader returns this one instance each time, so the checks below can compare
    // pointers.
    const auto scheme = std::make_shared<ChestLootScreenColorScheme>();
    Engine::Resources::Register("ChestLootScreenColorSchemes/FairReveal",
                                [scheme] { return scheme; });

    // A look stores only the part of the name after the "ChestLootScreenColorSchemes/" folder.
    // "FairReveal" is found, while the full registered name is refused because it contains a
    // slash, as is a name that climbs out of the folder.
    const struct {
        const char* name;
        bool found;
    } cases[] = {{"FairReveal", true},
                 {"", false},
                 {"NotBuiltIn", false},
                 {"../FairReveal", false},
                 {"ChestLootScreenColorSchemes/FairReveal", false}};

    for (const auto& each : cases) {
        // A fresh look for each name, so nothing resolved for one case can carry over to the next.
        FacadeStoreViewSettings look;
        // The name is pasted into the JSON unescaped, so a case added here must not contain quotes
        // or backslashes.
        ASSERT_TRUE(Runtime::PopulateFromJsonText(
            std::string(R"({"_id": "fair_look", "settings": {"lootChestColorScheme": ")")
                + each.name + R"("}})",
            Runtime::RecordRef(look)));
        EXPECT_EQ(look.LootChestColorScheme() == scheme, each.found) << each.name;
        // For the names that must not be found, the check above would also pass if some other
        // scheme came back; this one requires null.
        EXPECT_EQ(look.LootChestColorScheme() != nullptr, each.found) << each.name;
    }
}

}  // namespace facade_store_view_settings_test
}  // namespace Game
