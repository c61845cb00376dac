// The timed offer button's picture as the island answers it: the catalogue's bundle kind, else
// the offer icons' pooled 3D icon.
#include "bootstrap/island_hud_services.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/factories/factory_test_support.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "settings/game_settings_loader.h"
#include "settings/iap_store_settings.h"
#include "store/icons/resource_special_offer_icon.h"
#include "testing/source_tree.h"
#include "world/object_layer.h"

namespace Game {
namespace IslandHudServicesTests {

// The test folders come first: they start a fresh scene, which the factory fixture then fills.
struct TestFolders {
    Engine::ScopedTestFolders folders;
};

class IslandHudServicesTest : private TestFolders, public FactoryTesting::FactoryTest {
protected:
    IslandHudServicesTest() {
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        GameSettingsLoader::RegisterBuiltInAsset();
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
    }

    ~IslandHudServicesTest() override { Engine::ApplicationPaths::Reset(); }

    IslandHudServices _hud;
};

TEST_F(IslandHudServicesTest, TheShippedTimedOffersBundleShowsItsKindAndOtherOffersNone) {
    EXPECT_EQ(_hud.BundleTypeOfOffer("island_timed_bundle"), IAPStoreBundleType::PunkOutfitPack);
    EXPECT_EQ(_hud.BundleTypeOfOffer("starter_pack"), std::nullopt);
    EXPECT_EQ(_hud.BundleTypeOfOffer("offer_spring"), std::nullopt);
    EXPECT_EQ(_hud.BundleTypeOfOffer(""), std::nullopt);
}

TEST_F(IslandHudServicesTest, AnOffersSmallIconComesFromThePoolOnTheSecondLayerAndGoesBack) {
    auto small = Template<ResourceSpecialOfferIcon>("offer1small");
    small->SetOfferId("offer1");
    small->SetType("small");
    Engine::SceneObject::Create("Model", small->SceneObject()->Transform());
    auto factory = AddFactory<ResourceSpecialOfferIconFactory>(
        "OfferIcons", [&](ResourceSpecialOfferIconFactory& icons) { icons.SetTemplates({small}); });
    auto holder = Engine::SceneObject::Create("Holder");

    // A server offer shows the universal picture's small form; an offer without a template none.
    const Engine::Ref<Engine::SceneObject> icon =
        _hud.CreateOfferIcon("offer_spring", holder->Transform());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Transform().Parent(), &holder->Transform());
    EXPECT_EQ(icon->Layer(), ObjectLayer::Render3Dto2DSecond());
    EXPECT_EQ(icon->Transform().GetChild(0).SceneObject()->Layer(),
              ObjectLayer::Render3Dto2DSecond());
    EXPECT_FALSE(_hud.CreateOfferIcon("island_timed_bundle", holder->Transform()));
    EXPECT_EQ(factory->ActiveProducts().size(), 1u);

    // Given back, it leaves the icons in use and the next offer reuses it.
    _hud.ReturnOfferIcon(icon);
    EXPECT_TRUE(factory->ActiveProducts().empty());
    EXPECT_FALSE(icon->ActiveSelf());
    _hud.ReturnOfferIcon(holder);
    _hud.ReturnOfferIcon({});
    EXPECT_EQ(_hud.CreateOfferIcon("offer_summer", holder->Transform()), icon);
}

}  // namespace IslandHudServicesTests
}  // namespace Game
