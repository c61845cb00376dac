/*
 * Tests three parts that show items and resources: the counter of a crafting resource, the card of
 * a building skin and the card of a wardrobe item. Each test builds its part in code, hands it a
 * text or an image, and checks what ends up there. The wardrobe card asks the current equipment
 * services for its picture, so two test doubles supply a wardrobe that knows a single item. Those
 * services are shared static state, which the last test sets and then clears.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/building_skin_card.h"
#include "hero_screens/craft_resource_counter.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/wardrobe_item_card.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "player/equipment/equipment_services.h"

namespace Game {
namespace {

class SharedCardsTest : public Testing::BuildingsTest {
protected:
    SharedCardsTest() {
        Start("{}");
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterHeroScreensComponentTypes();
    }
};

// The held amount against the required one, the held amount red while it is short; the numbers
// in the short notation.
TEST_F(SharedCardsTest, TheCraftCounterShowsHeldOverRequiredRedWhileShort) {
    struct Case {
        int held;
        int required;
        const char* text;
    };

    // Red needs held below required: 5 of 8 is coloured, while 8 of 8 and 12 of 8 are plain, and a
    // requirement of 0 is never short. Each side is shortened on its own, so 1234 of 25000 reads
    // 1.2K and 25K, with the colour tag around the held number alone.
    const Case cases[] = {
        {5, 8, "<color=#FF6E6EFF>5</color>/8"},
        {8, 8, "8/8"},
        {12, 8, "12/8"},
        {0, 0, "0/0"},
        {3, 0, "3/0"},
        {1234, 25000, "<color=#FF6E6EFF>1.2K</color>/25K"},
        {2500000, 1500, "2.5M/1.5K"},
    };
    auto object = Engine::SceneObject::Create("Counter");
    auto counter = object->AddComponent<CraftResourceCounter>();
    // The first part is left empty: the counter has to work with its text alone.
    counter->SetParts({}, Engine::SceneObject::Create("Text", object->Transform())
                              ->AddComponent<Engine::UI::UIText>());
    // One counter serves all the cases, so each must also replace what the last one left: 8/8 has
    // to lose the red of the short 5/8 before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        counter->SetRequiredAmount(c.required);
        counter->SetCounterValue(c.held);
        EXPECT_EQ(counter->Counter()->Text(), c.text);
        EXPECT_EQ(counter->CounterText(), c.text);
    }
}

TEST_F(SharedCardsTest, ASkinCardWithoutAnIconForItsSkinHasNoSprite) {
    auto card = Engine::SceneObject::Create("Card")->AddComponent<BuildingSkinCard>();
    auto icon =
        Engine::SceneObject::Create("Icon", card->Transform())->AddComponent<Engine::UI::Image>();
    // The image starts with a sprite so that the check proves Init clears it; an image empty from
    // the start would pass even if Init did nothing.
    icon->SetSprite(Engine::Sprite::Create("previous", Engine::Rect{0, 0, 1, 1}));
    card->SetIcon(icon);
    card->Init("golden_sawmill");
    EXPECT_FALSE(icon->Sprite());
}

// A wardrobe with a picture of the golden tunic alone.
class TunicIconWardrobe final : public IWardrobeOutfits {
public:
    std::vector<std::string> GetCharacterSelectedOutfitItems(WardrobeCharacterType) const override {
        return {};
    }

    bool IsOutfitItem(const std::string&, WardrobeCharacterType) const override { return false; }

    std::optional<std::string> GetOutfitItemSet(const std::string&) const override {
        return std::nullopt;
    }

    // Matches the exact id; any other gets a null reference, which stands for an item without a
    // picture.
    Engine::Ref<Engine::Sprite> GetItemIcon(const std::string& id) const override {
        return id == "hero_tunic_gold" ? tunic : Engine::Ref<Engine::Sprite>();
    }

    void PurchaseItem(const std::string&) override {}

    Engine::Ref<Engine::Sprite> tunic = Engine::Sprite::Create("tunic", Engine::Rect{0, 0, 1, 1});
};

// Keeps its wardrobe in a public field, so the test can compare the card's sprite with the
// wardrobe's own object.
class TunicIconServices final : public EquipmentServices {
public:
    std::shared_ptr<IWardrobeOutfits> Wardrobe() override { return wardrobe; }

    std::shared_ptr<TunicIconWardrobe> wardrobe = std::make_shared<TunicIconWardrobe>();
};

// The outfit card shows the wardrobe's picture of its item; an item without one, or no wardrobe,
// leaves no sprite.
TEST_F(SharedCardsTest, AnOutfitCardShowsTheWardrobesPictureOfItsItem) {
    auto card = Engine::SceneObject::Create("Card")->AddComponent<WardrobeItemCard>();
    auto icon =
        Engine::SceneObject::Create("Icon", card->Transform())->AddComponent<Engine::UI::Image>();
    card->SetIcon(icon);
    const auto services = std::make_shared<TunicIconServices>();
    // Init looks up the current services when it is called, so they must be in place before it.
    EquipmentServices::SetCurrent(services);
    card->Init("hero_tunic_gold");
    EXPECT_EQ(icon->Sprite(), services->wardrobe->tunic);
    EXPECT_EQ(card->OutfitId(), "hero_tunic_gold");
    // The tunic's picture is still on the image here, so an item without one must clear it.
    card->Init("princess_hair_bun");
    EXPECT_FALSE(icon->Sprite());
    // Puts the picture back, so the last check can tell a cleared image from one that was already
    // empty.
    card->Init("hero_tunic_gold");
    // From here the card finds no wardrobe, even for an item that had a picture a moment ago.
    EquipmentServices::SetCurrent(nullptr);
    card->Init("hero_tunic_gold");
    EXPECT_FALSE(icon->Sprite());
}

}  // namespace
}  // namespace Game
