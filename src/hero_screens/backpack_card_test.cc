/*
 * Tests the backpack card, the inventory card derived from it and the collection's dot against
 * settings and a save started by the fixture. Cards are assembled by hand from scene objects, and
 * their parts are kept in the fixture so that colours, border and icon can be read after each
 * binding. The last two tests change marks in the save and then ask the component to refresh,
 * since that is when it reads them.
 */
#include "hero_screens/backpack_card.h"

#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "extensions/core/color_scheme.h"
#include "hero_screens/backpack_collection_notification.h"
#include "hero_screens/inventory_backpack_card.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/game_settings.h"
#include "world/view/palette.h"

namespace Game {
namespace {

// The two backpacks differ in rarity, Rare and Common, so a rebind from one to the other changes
// the colours and the border.
std::string Settings(bool rarityColors) {
    return std::string(R"({"_backpackSettings": {"_useRarityColorsForOwned": )")
           + (rarityColors ? "true" : "false") + R"(, "_iconsAtlas": "BackpackIcons",
        "_backpacks": [{"_id": "basket", "_rarity": "Rare"}, {"_id": "sack", "_rarity": "Common"}]}})";
}

class BackpackCardTest : public Testing::BuildingsTest {
protected:
    Engine::Ref<BackpackCard> NewCard() {
        auto object = Engine::SceneObject::Create("Card");
        // The object stays inactive until its views are set. Otherwise the card would be enabled
        // without a button and would never subscribe to its click.
        object->SetActive(false);
        Engine::Transform& under = object->Transform();
        BackpackCard::Views views;
        auto border = Element("Border", under);
        views.rarityBorder = border->AddComponent<EquipmentRarityBorder>();
        // The sprites are listed in order of rarity: Common shows the first and Rare the third.
        views.rarityBorder->SetParts({border->AddComponent<Engine::UI::Image>()},
                                     {Engine::Sprite::Create("common", {}),
                                      Engine::Sprite::Create("uncommon", {}),
                                      Engine::Sprite::Create("rare", {})});
        borderImage = border->GetComponent<Engine::UI::Image>();
        views.itemOutline = outline = Element("Outline", under)->AddComponent<Engine::UI::Image>();
        views.itemBack = back = Element("Back", under)->AddComponent<Engine::UI::Image>();
        views.backShade = shade = Element("Shade", under)->AddComponent<Engine::UI::Image>();
        views.icon = icon = Element("Icon", under)->AddComponent<Engine::UI::Image>();
        views.button = button = object->AddComponent<Loomwork::UI::LoomButton>();
        auto card = object->AddComponent<BackpackCard>();
        card->SetViews(views);
        object->SetActive(true);
        return card;
    }

    // (back, outline, shade) as painted.
    std::tuple<Engine::Color, Engine::Color, Engine::Color> Colors() const {
        // The back plate comes first here, unlike in PaintPlate, which takes the outline first.
        return {back->Color(), outline->Color(), shade->Color()};
    }

    // The parts of the card built last; another call of NewCard replaces them.
    Engine::Ref<Engine::UI::Image> borderImage, outline, back, shade, icon;
    Engine::Ref<Loomwork::UI::LoomButton> button;
};

// Empty, bound by rarity, bound with the rarity colours off, and bound again to another
// backpack: the button, the icon, the colours and the border follow at once.
TEST_F(BackpackCardTest, TheCardShowsItsBackpackOrTheEmptySlot) {
    struct Case {
        bool rarityColors;
        const char* id;  // none: an empty card
        // When false, the slot-badge colours are expected and `rarity` is not read.
        bool rarityScheme;
        ItemRarity rarity;
    };

    // The third case binds a backpack with the setting off: button and icon follow the binding
    // alone, while the colours and the border need the setting as well.
    const Case cases[] = {
        {true, nullptr, false, ItemRarity::Common},
        {true, "basket", true, ItemRarity::Rare},
        {false, "basket", false, ItemRarity::Common},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id ? c.id : "empty");
        // The settings are started anew for each case, so the palette and the card are fetched and
        // built after this.
        Start(Settings(c.rarityColors));
        const auto& palette = Palette::Instance();
        ASSERT_TRUE(palette);
        Engine::Ref<BackpackCard> card = NewCard();
        card->Initialize(c.id ? GameSettings::Get().Backpacks().GetDescriptor(c.id) : nullptr);
        EXPECT_EQ(card->IsEmpty(), c.id == nullptr);
        EXPECT_EQ(card->ID() != nullptr, c.id != nullptr);
        EXPECT_EQ(button->IsInteractable(), c.id != nullptr);
        EXPECT_EQ(icon->SceneObject()->ActiveSelf(), c.id != nullptr);
        if (c.rarityScheme) {
            const Tarn::ColorScheme& scheme = palette->GetRarityColors(c.rarity);
            // For the Rare basket, the back takes entry 0 of its scheme, the outline entry 2 and
            // the shade entry 3.
            EXPECT_EQ(Colors(), std::make_tuple(scheme[0], scheme[2], scheme[3]));
            EXPECT_TRUE(borderImage->SceneObject()->ActiveSelf());
            EXPECT_EQ(borderImage->Sprite()->Name(), "rare");
        } else {
            const Tarn::ColorScheme& scheme = palette->SlotBadgeScheme();
            EXPECT_EQ(Colors(), std::make_tuple(scheme[0], scheme[1], scheme[0]));
            EXPECT_FALSE(borderImage->SceneObject()->ActiveSelf());
        }
    }
}

// Goes from the Rare basket to the Common sack and then to no backpack, so that anything left over
// from an earlier binding would show.
TEST_F(BackpackCardTest, RebindingReplacesColoursBorderAndPress) {
    Start(Settings(true));
    const auto& palette = Palette::Instance();
    ASSERT_TRUE(palette);
    Engine::Ref<BackpackCard> card = NewCard();
    card->Initialize(GameSettings::Get().Backpacks().GetDescriptor("basket"));
    card->Initialize(GameSettings::Get().Backpacks().GetDescriptor("sack"));
    const Tarn::ColorScheme& common = palette->GetRarityColors(ItemRarity::Common);
    EXPECT_EQ(Colors(), std::make_tuple(common[0], common[2], common[3]));
    EXPECT_EQ(borderImage->Sprite()->Name(), "common");
    ASSERT_NE(card->ID(), nullptr);
    EXPECT_EQ(*card->ID(), "sack");

    std::string pressed;
    auto listener =
        card->Pressed.Subscribe([&pressed](BackpackCard& each) { pressed = *each.ID(); });
    // The framework button's own click (its sounds need an application host).
    button->OnClick.Raise();
    // The listener reads the id from the card it is handed, so the press must report the second
    // binding and not the first.
    EXPECT_EQ(pressed, "sack");

    // Border and icon were both on for the sack, so this proves that unbinding switches them off,
    // which a card that was empty from the start could not.
    card->Initialize(nullptr);
    EXPECT_FALSE(borderImage->SceneObject()->ActiveSelf());
    EXPECT_FALSE(icon->SceneObject()->ActiveSelf());
}

// The inventory's card shows the new badge while the save lists the backpack as newly owned; a
// refresh after the mark went hides it and tells of it once.
TEST_F(BackpackCardTest, TheNewBadgeFollowsTheNewlyOwnedMark) {
    Start(Settings(true));
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    // The basket is now owned and marked as new, which the card finds when it is initialized.
    ASSERT_TRUE(save->TryCollectBackpack("basket", true));
    auto object = Engine::SceneObject::Create("Card");
    auto badge = Element("NewBadge", object->Transform());
    badge->SetActive(false);
    auto card = object->AddComponent<InventoryBackpackCard>();
    card->SetBadges(badge, {});
    std::vector<bool> changes;
    auto listener = card->NewStateChanged.Subscribe(
        [&changes](InventoryBackpackCard&, bool isNew) { changes.push_back(isNew); });
    card->Initialize(GameSettings::Get().Backpacks().GetDescriptor("basket"));
    EXPECT_TRUE(card->IsNew());
    save->ClearNewOwnedBackpackMark("basket");
    // Passing the card its own descriptor refreshes it without changing the backpack. The first
    // call notices that the mark is gone; the second finds no change.
    card->Initialize(card->Descriptor());
    card->Initialize(card->Descriptor());
    EXPECT_FALSE(card->IsNew());
    // Three bindings give two events: true when the mark is first seen, false when it has gone,
    // and nothing for the repeat.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// The collection's dot follows the save's flag unless the scene hides it for good.
TEST_F(BackpackCardTest, TheCollectionDotFollowsTheSaveUnlessForcedHidden) {
    Start(Settings(true));
    CurrentSaveArea<PetsAndBackpacksArea>()->MarkBackpackNewInCollection("sack");
    // The save's flag is set in both passes, so only the scene's setting can account for the
    // different result.
    for (const bool forceHide : {false, true}) {
        SCOPED_TRACE(forceHide);
        auto object = Engine::SceneObject::Create("Notification");
        auto dot = Element("Dot", object->Transform());
        auto notification = object->AddComponent<BackpackCollectionNotification>();
        notification->SetParts(dot, forceHide);
        notification->UpdateNotificationState();
        EXPECT_EQ(notification->Shown(), !forceHide);
        // Turning the state off hides the dot in both passes, even though the save's flag is still
        // set.
        notification->SetState(false);
        EXPECT_FALSE(notification->Shown());
    }
}

}  // namespace
}  // namespace Game
