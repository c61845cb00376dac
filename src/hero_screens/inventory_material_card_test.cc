/*
 * Checks how a material card reacts to its resource type, the stored amount, a minimum, a counter
 * format and a lock. NewCard assembles the card part by part and leaves the parts in the fixture's
 * members, so a test can raise a button's click or read a color without going through the card.
 * Give changes the stored amounts, and the tests then read the card's count, text and color, which
 * follow without another Initialize call.
 */
#include "hero_screens/inventory_material_card.h"

#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "save/player_storage.h"
#include "world/entity_id.h"
#include "world/view/palette.h"

namespace Game {
namespace {

// Holds the parts of the card made last: a further NewCard call overwrites the part members, so
// checks through them no longer reach an earlier card.
class InventoryMaterialCardTest : public Testing::BuildingsTest {
protected:
    // The holder carries the player storage's id, which ties the cards to the amounts that Give
    // changes.
    InventoryMaterialCardTest() {
        Start("{}");
        auto holder = Engine::SceneObject::Create("PlayerStorage");
        playerStorage = holder->AddComponent<EntityId>();
        playerStorage->SetId(std::string(PlayerStorage::kPlayerStorageId));
    }

    // A card of `type` with every part, bound to the player's storage.
    Engine::Ref<InventoryMaterialCard> NewCard(ResourceType type) {
        auto object = Engine::SceneObject::Create("Card");
        // The object stays inactive until its parts and type are set, so that activation meets a
        // complete card. Initialize comes last because it binds the amount of the type already
        // chosen.
        object->SetActive(false);
        Engine::Transform& under = object->Transform();
        auto card = object->AddComponent<InventoryMaterialCard>();
        card->SetParts(icon = Element("Icon", under)->AddComponent<Engine::UI::Image>(),
                       text = Element("Count", under)->AddComponent<Engine::UI::UIText>());
        InventoryMaterialCard::Parts parts;
        parts.canvasGroup = object->AddComponent<Engine::UI::CanvasGroup>();
        parts.rootOutline = outline = Element("Outline", under)->AddComponent<Engine::UI::Image>();
        parts.iconPlaceholder = placeholder =
            Element("Placeholder", under)->AddComponent<Engine::UI::Image>();
        parts.lockMask = lockMask = Element("Lock", under);
        parts.selectButton = select = object->AddComponent<Engine::UI::Button>();
        parts.infoButton = info = Element("Info", under)->AddComponent<Engine::UI::Button>();
        card->SetCardParts(std::move(parts));
        card->SetResourceType(type);
        object->SetActive(true);
        card->Initialize(playerStorage);
        return card;
    }

    // Compares with the palette's exact color, so another shade of red would count as not red.
    bool Red() const { return text->Color() == Palette::CounterRed; }

    Engine::Ref<EntityId> playerStorage;
    Engine::Ref<Engine::UI::Image> icon, outline, placeholder;
    Engine::Ref<Engine::UI::UIText> text;
    Engine::Ref<Engine::SceneObject> lockMask;
    Engine::Ref<Engine::UI::Button> select, info;
};

// The minimum against live amounts of the storage: red strictly below it, and -1 never red.
TEST_F(InventoryMaterialCardTest, TheAmountIsRedBelowTheMinimum) {
    // Against a minimum of 5 the amount goes 3, 4, 5: the first two are red, and 5 is not, because
    // the comparison is strict.
    Give(ResourceType::Stone, 3);
    auto card = NewCard(ResourceType::Stone);
    int changes = 0;
    // Subscribed after Initialize and kept in a local for the whole test. The two Give calls
    // account for both changes, so setting the minimum must not raise the event.
    auto counted = card->CountChanged.Subscribe([&](InventoryMaterialCard&) { ++changes; });
    card->SetMinResourceCount(5);
    EXPECT_TRUE(Red());
    Give(ResourceType::Stone, 1);
    EXPECT_EQ(card->Count(), 4);
    EXPECT_TRUE(Red());
    Give(ResourceType::Stone, 1);
    EXPECT_FALSE(Red());
    EXPECT_EQ(text->Color(), Engine::Color::White());
    EXPECT_EQ(changes, 2);

    // A new start leaves no Stone. An amount of 0 is the lowest shown here, and it is still not
    // below -1, the value that turns the check off.
    Start("{}");
    auto none = NewCard(ResourceType::Stone);
    none->SetMinResourceCount(-1);
    EXPECT_EQ(none->Count(), 0);
    EXPECT_FALSE(Red());
}

TEST_F(InventoryMaterialCardTest, ACounterFormatWrapsTheUsualText) {
    // 1500 is shortened to 1.5K before the format is applied, so "x{0}" gives "x1.5K" and not
    // "x1500".
    Give(ResourceType::Stone, 1500);
    auto card = NewCard(ResourceType::Stone);
    EXPECT_EQ(text->Text(), "1.5K");
    card->SetCustomCounterFormat("x{0}");
    EXPECT_EQ(text->Text(), "x1.5K");
    // A translation that is no format of one value shows as it is.
    card->SetCustomCounterFormat("{1} left");
    EXPECT_EQ(text->Text(), "{1} left");
    // An empty format goes back to the plain shortened amount.
    card->SetCustomCounterFormat("");
    EXPECT_EQ(text->Text(), "1.5K");
}

// An empty slot, a plain material and each end of the sphere range: what shows, and the
// outline's entry of the slot scheme.
TEST_F(InventoryMaterialCardTest, TheStateFollowsTheType) {
    struct Case {
        ResourceType type;
        bool info;
    };

    // An assertion that ends the test, because the loop below dereferences the palette.
    const auto& palette = Palette::Instance();
    ASSERT_TRUE(palette);
    // The info button is expected for the two Orb types and for none of the other four cases, the
    // empty slot included.
    for (const Case& c :
         {Case{ResourceType::None, false}, Case{ResourceType::Stone, false},
          Case{ResourceType::BlueCrab, false}, Case{ResourceType::OrbUncommon, true},
          Case{ResourceType::OrbLegend, true}, Case{ResourceType::RuneHelmet, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto card = NewCard(c.type);
        // Emptiness is the None type, not an amount of zero: Stone has no stored amount here, yet
        // its icon and count must show.
        const bool empty = c.type == ResourceType::None;
        EXPECT_EQ(card->IsEmpty(), empty);
        EXPECT_EQ(icon->SceneObject()->ActiveSelf(), !empty);
        EXPECT_EQ(text->SceneObject()->ActiveSelf(), !empty);
        EXPECT_EQ(placeholder->SceneObject()->ActiveSelf(), empty);
        // Entry 0 of the scheme colors an empty slot and entry 1 a filled one.
        EXPECT_EQ(outline->Color(), palette->SlotActivatableScheme()[empty ? 0 : 1]);
        EXPECT_EQ(info->SceneObject()->ActiveSelf(), c.info);
    }
}

// Having no material does not block a press. The lock does, and lifting it must restore both the
// card's availability and its button.
TEST_F(InventoryMaterialCardTest, AnEmptyCardIsPressableUntilLocked) {
    auto card = NewCard(ResourceType::None);
    int presses = 0;
    int infos = 0;
    auto pressed = card->Pressed.Subscribe([&](InventoryMaterialCard&) { ++presses; });
    auto asked = card->InfoRequested.Subscribe([&] { ++infos; });
    EXPECT_TRUE(select->IsInteractable());
    select->OnClick.Raise();
    EXPECT_EQ(presses, 1);
    info->OnClick.Raise();
    EXPECT_EQ(infos, 1);

    card->SetLockMask(true);
    EXPECT_FALSE(card->IsAvailable());
    EXPECT_FALSE(select->IsInteractable());
    card->SetLockMask(false);
    EXPECT_TRUE(card->IsAvailable());
    EXPECT_TRUE(select->IsInteractable());

    // Disabled, the card no longer answers its buttons.
    card->SceneObject()->SetActive(false);
    // The events are raised directly on the button objects, so the counts staying at 1 shows that
    // the card itself stopped listening, whatever the buttons do when inactive.
    select->OnClick.Raise();
    info->OnClick.Raise();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(infos, 1);
    // The alpha can still be set and read back while the object is inactive.
    card->SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(card->Alpha(), 0.25f);
}

}  // namespace
}  // namespace Game
