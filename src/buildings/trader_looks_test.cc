/*
 * Checks which views stay active once the two look components have read settings given as JSON.
 * The button's result is checked right after activation, the trader's before and after one frame,
 * because one works in Awake and the other in Start. Both tests walk a table of cases and compare
 * the views' own active flags in creation order.
 */
#include "buildings/trader_looks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/scene_object.h"

namespace Game {
namespace {

class TraderLooksTest : public Testing::BuildingsTest {
protected:
    static Engine::Ref<Engine::SceneObject> View(const std::string& name,
                                                 Engine::SceneObject& parent, bool active) {
        auto view = Engine::SceneObject::Create(name, parent.Transform());
        view->SetActive(active);
        return view;
    }

    // Reads each view's own flag, not its parents' state, so an inactive parent doesn't change the
    // result.
    static std::vector<bool> Shown(const std::vector<Engine::Ref<Engine::SceneObject>>& views) {
        std::vector<bool> shown;
        for (const auto& view : views) {
            shown.push_back(view->ActiveSelf());
        }
        return shown;
    }
};

TEST_F(TraderLooksTest, TheVipButtonShowsEveryViewOfTheConfiguredLookOnly) {
    struct Case {
        std::string look;
        std::vector<VipStoreScreenType> containers;
        std::vector<bool> shown;
    };
    using enum VipStoreScreenType;
    const std::vector<Case> cases = {
        {"Purple", {Green, Purple}, {false, true}},
        {"Green", {Green, Green, Purple}, {true, true, false}},
        // No container of the configured look: nothing shows.
        {"Purple", {Green, Green}, {false, false}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.look);
        // Settings are loaded anew for each case, before the button exists, since the component
        // reads them in Awake.
        Start(R"({"_vipSettings": {"_vipStoreScreenType": ")" + each.look + R"("}})");
        auto button = Engine::SceneObject::Create("VipButton");
        // Kept inactive while it is put together: Awake would otherwise run inside AddComponent,
        // before SetContainers, and find no containers.
        button->SetActive(false);
        std::vector<VipOfferButtonSwitch::Container> containers;
        std::vector<Engine::Ref<Engine::SceneObject>> views;
        for (VipStoreScreenType type : each.containers) {
            views.push_back(View("View", *button, true));
            containers.push_back({type, views.back()});
        }
        button->AddComponent<VipOfferButtonSwitch>()->SetContainers(std::move(containers));
        button->SetActive(true);
        EXPECT_EQ(Shown(views), each.shown);
    }
}

TEST_F(TraderLooksTest, TheTraderWearsTheFirstVariantThePresetNamesOrKeepsItsLook) {
    struct Case {
        std::string name;
        std::string trader;
        std::vector<std::string> variants;
        std::vector<bool> shown;
    };

    const std::vector<Case> cases = {
        {"the preset's variant", "pirate_offer", {"Default", "Xmas"}, {false, true}},
        {"the first of two equal ids", "pirate_offer", {"Xmas", "Xmas"}, {true, false}},
        // The scene's look: the first variant on, the second off.
        {"a variant the trader lacks", "pirate_offer", {"Default", "Summer"}, {true, false}},
        {"no preset for the offer", "other_offer", {"Default", "Xmas"}, {true, false}},
    };
    // Two presets name the same offer, and the first case expects "Xmas", so the first preset in
    // the list must win.
    Start(R"({"_offerVisualSettings": {"_tradersVisualPresets": [
        {"_offerid": "pirate_offer", "_variant": "Xmas"},
        {"_offerid": "pirate_offer", "_variant": "Default"}]}})");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        auto trader = Engine::SceneObject::Create("Trader");
        std::vector<TraderVisualConfigurator::VisualVariant> variants;
        std::vector<Engine::Ref<Engine::SceneObject>> views;
        for (const std::string& id : each.variants) {
            // `views` is empty only for the first variant, so every trader begins with its first
            // view on and the second off.
            views.push_back(View(id, *trader, views.empty()));
            variants.push_back({id, views.back()});
        }
        trader->AddComponent<TraderVisualConfigurator>()->Set(each.trader, std::move(variants));
        // Set alone changes nothing; the variant is chosen in Start, which the next frame runs.
        EXPECT_EQ(Shown(views), (std::vector<bool>{true, false}));
        StepFrame(0.02f);
        EXPECT_EQ(Shown(views), each.shown);
    }
}

}  // namespace
}  // namespace Game
