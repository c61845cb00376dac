/*
 * Builds equipment cards, rarity borders and stat summaries in a scene from code and checks what
 * they show. The fixture loads settings with one helmet descriptor, level caps for two rarities
 * and one price, and NewSlot assembles a full card around them. The card tests hand an item to
 * Initialize, find the card's children by name and compare their active flags and texts with the
 * expected ones. Presses are simulated on the card's button and counted through its Pressed event.
 * The border and summary tests build their own objects and need no card.
 */
#include "hero_screens/equipment_item_cards.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/change_counters.h"
#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "ui/widgets/localization/in_memory_localization_provider.h"

namespace Game {
namespace {

// A helmet capped at 3 when Common and at 10 when Rare, a level costing 10 Gold.
const std::string kSettings = R"({"_inventorySettings": {
    "_inventoryItemEconomyDescriptors": [{"_id": "leaf_cap", "_type": "Helmet", "_minRarity": "Common"}],
    "_rarityLevelCaps": [{"_type": "Common", "_value": 3}, {"_type": "Rare", "_value": 10}],
    "_equipmentLevelUpPrices": [{"_maxLevel": 100, "_runes": 0,
                                 "_prices": [{"_type": "Gold", "_amount": 10}]}]}})";

class EquipmentItemCardsTest : public Testing::BuildingsTest {
protected:
    EquipmentItemCardsTest() {
        Start(kSettings);
        // The one text is "Lv {0}", so an expected label shows exactly what the card puts in place
        // of {0}: "3" without the cap, "3/10" with it.
        StartEnglishTexts({{"level_key", "Lv {0}"}});
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterHeroScreensComponentTypes();
    }

    // A slot card with every part, for the options given.
    Engine::Ref<EquipmentItemSlot> NewSlot(bool showLevelCap, bool showLegacyInfo) {
        // The card is put together while inactive and switched on only after the last part is set,
        // so it is not active with some of its parts missing. A new part belongs before the final
        // SetActive(true).
        auto object = Engine::SceneObject::Create("Card");
        object->SetActive(false);
        Engine::Transform& under = object->Transform();
        EquipmentItemCardBase::Parts parts;
        parts.showLevelCap = showLevelCap;
        parts.showLegacyInfo = showLegacyInfo;
        parts.icon = Element("Icon", under)->AddComponent<Engine::UI::Image>();
        parts.rootOutline = Element("Outline", under)->AddComponent<Engine::UI::Image>();
        auto border = Element("Border", under);
        rarityBorder = border->AddComponent<EquipmentRarityBorder>();
        // Only two sprites are given, so a Rare item lies past the end of the list and takes the
        // last one, "uncommon". That is why the border is still expected to show for the Rare
        // cases.
        rarityBorder->SetParts(
            {border->AddComponent<Engine::UI::Image>()},
            {Engine::Sprite::Create("common", {}), Engine::Sprite::Create("uncommon", {})});
        parts.rarityBorder = rarityBorder;
        auto level = Element("Level", under);
        level->AddComponent<Engine::UI::UIText>();
        // The localized text sits on the same object as the UIText, and LevelText reads the
        // finished string from there.
        parts.levelText = level->AddComponent<Loomwork::Localization::LocalizedTextModule>();
        parts.levelText->SetKey("level_key");
        parts.legacyBadge = Element("LegacyBadge", under)->AddComponent<Engine::UI::Image>();
        parts.legacyText = Element("LegacyText", under);
        parts.button = object->AddComponent<Engine::UI::Button>();
        EquipmentItemSlot::CardParts card;
        card.attentionBadge = Element("Attention", under);
        card.lockMask = Element("Lock", under);
        // Without this option the price test would have no level-up badge to look for; the badge
        // appears on the "Attention" object.
        card.showLevelUpBadge = true;
        auto slot = object->AddComponent<EquipmentItemSlot>();
        slot->SetBaseParts(std::move(parts));
        slot->SetCardParts(std::move(card));
        kindIcon = Element("Kind", under)->AddComponent<Engine::UI::Image>();
        slot->SetSlotParts(EquipmentItemType::Helmet, kindIcon);
        object->SetActive(true);
        return slot;
    }

    // Reads the object's own flag and not its parents', so the answer does not depend on whether
    // the card around it is active. The reference must not be empty.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
        return object->ActiveSelf();
    }

    // Looks through the direct children only and returns the first with this name, whether it is
    // active or not, so hidden parts can be checked too. An unknown name gives an empty reference,
    // which Shown and LevelText do not test for; pass only names that NewSlot creates.
    static Engine::Ref<Engine::SceneObject> Part(const EquipmentItemCardBase& card,
                                                 const std::string& name) {
        for (int i = 0; i < card.Transform().ChildCount(); ++i) {
            if (card.Transform().GetChild(i).SceneObject()->Name() == name) {
                return card.Transform().GetChild(i).SceneObject();
            }
        }
        return {};
    }

    std::string LevelText(const EquipmentItemCardBase& card) const {
        return Part(card, "Level")->GetComponent<Engine::UI::UIText>()->Text();
    }

    // Each NewSlot call overwrites these two references, so they belong to the card built last. A
    // test that needs the kind icon of an earlier card must copy it first.
    Engine::Ref<EquipmentRarityBorder> rarityBorder;
    Engine::Ref<Engine::UI::Image> kindIcon;
};

TEST_F(EquipmentItemCardsTest, ACardShowsItsItemOrAnEmptySlot) {
    struct Case {
        const char* name;
        std::shared_ptr<EquipmentItem> item;
        bool showLevelCap;
        bool showLegacyInfo;
        const char* level;  // nullptr: hidden
        bool legacyShown;
    };

    // "leaf_cap" has a descriptor in the settings, so its level is shown: Rare at level 3 has a
    // cap of 10 and reads "Lv 3/10". "wooden_helmet" has none, which makes it legacy: its level
    // stays hidden even with showLevelCap set, and the badge and text appear only when
    // showLegacyInfo is set. The first case sets both options to show that neither matters without
    // an item.
    const Case cases[] = {
        {"no item", nullptr, true, true, nullptr, false},
        {"Rare level 3 against its cap",
         std::make_shared<EquipmentItem>("leaf_cap", ItemRarity::Rare, 3), true, true, "Lv 3/10",
         false},
        {"without the cap", std::make_shared<EquipmentItem>("leaf_cap", ItemRarity::Rare, 3), false,
         true, "Lv 3", false},
        {"legacy", std::make_shared<EquipmentItem>("wooden_helmet", ItemRarity::Common, 2), true,
         true, nullptr, true},
        {"legacy without its info",
         std::make_shared<EquipmentItem>("wooden_helmet", ItemRarity::Common, 2), true, false,
         nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Ref<EquipmentItemSlot> slot = NewSlot(c.showLevelCap, c.showLegacyInfo);
        slot->Initialize(c.item);
        EXPECT_EQ(Shown(Part(*slot, "Level")), c.level != nullptr);
        // Comparing a string with a null C string is undefined, so the text is read only where a
        // level is expected.
        if (c.level != nullptr) {
            EXPECT_EQ(LevelText(*slot), c.level);
        }
        EXPECT_EQ(Shown(Part(*slot, "LegacyBadge")), c.legacyShown);
        EXPECT_EQ(Shown(Part(*slot, "LegacyText")), c.legacyShown);
        EXPECT_EQ(Shown(Part(*slot, "Icon")), c.item != nullptr);
        EXPECT_EQ(Shown(Part(*slot, "Border")), c.item != nullptr);
        // The kind icon is the reverse of the item's icon and border: it marks which equipment an
        // empty slot takes and goes away once an item fills it.
        EXPECT_EQ(kindIcon->SceneObject()->ActiveSelf(), c.item == nullptr);

        // The counter is declared before the subscription because the handler keeps a reference to
        // it; locals are destroyed in reverse order, so the counter goes last. A card with an item
        // reports one press, an empty one reports none.
        int presses = 0;
        auto pressed = slot->Pressed.Subscribe([&presses](EquipmentItemCardBase&) { ++presses; });
        slot->SceneObject()->GetComponent<Engine::UI::Button>()->OnPointerClick({});
        EXPECT_EQ(presses, c.item ? 1 : 0);
    }
}

// The level-up badge follows whether the storage pays the next level; the lock mask takes the
// button's input away.
TEST_F(EquipmentItemCardsTest, TheLevelUpBadgeFollowsThePriceAndTheLockMaskBlocksPresses) {
    Engine::Ref<EquipmentItemSlot> slot = NewSlot(false, true);
    // A Common helmet at level 1 is below its cap of 3, so the price alone decides about the badge
    // here.
    slot->Initialize(std::make_shared<EquipmentItem>("leaf_cap", ItemRarity::Common, 1));
    EXPECT_FALSE(Shown(Part(*slot, "Attention")));
    Give(ResourceType::Gold, 10);
    slot->RefreshView();
    EXPECT_TRUE(Shown(Part(*slot, "Attention")));
    // Takes back exactly the 10 Gold given, so the next level can no longer be paid and the
    // refresh must hide the badge that the previous one showed.
    CurrentSaveArea<ResourceStorageArea>()->RemoveResource(
        std::string(PlayerStorage::kPlayerStorageId), ResourceType::Gold, 10, "test");
    slot->RefreshView();
    EXPECT_FALSE(Shown(Part(*slot, "Attention")));

    slot->SetLockMask(true);
    EXPECT_FALSE(slot->IsAvailable());
    int presses = 0;
    auto pressed = slot->Pressed.Subscribe([&presses](EquipmentItemCardBase&) { ++presses; });
    slot->SceneObject()->GetComponent<Engine::UI::Button>()->OnPointerClick({});
    EXPECT_EQ(presses, 0);
    // The same subscription counts both clicks. Ending at 1 shows that the click under the mask
    // was dropped and not kept for later.
    slot->SetLockMask(false);
    slot->SceneObject()->GetComponent<Engine::UI::Button>()->OnPointerClick({});
    EXPECT_EQ(presses, 1);
}

// The border takes the rarity's sprite, the last one past the array; an empty entry or no
// sprites at all hide it.
TEST_F(EquipmentItemCardsTest, TheRarityBorderReadsOnlyWithinItsSprites) {
    auto object = Engine::SceneObject::Create("Border");
    auto image = object->AddComponent<Engine::UI::Image>();
    auto border = object->AddComponent<EquipmentRarityBorder>();
    const auto common = Engine::Sprite::Create("common", {});
    const auto rare = Engine::Sprite::Create("rare", {});
    // The middle entry is left empty on purpose. Mythic lies past the three entries and takes the
    // last, "rare"; Uncommon lands on the empty one and hides the border instead of borrowing a
    // neighbour's sprite.
    border->SetParts({image}, {common, {}, rare});
    border->SetUpFor(ItemRarity::Mythic);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(image->Sprite(), rare);
    border->SetUpFor(ItemRarity::Uncommon);
    EXPECT_FALSE(object->ActiveSelf());
    border->SetUpFor(ItemRarity::Common);
    EXPECT_EQ(image->Sprite(), common);
    // With an empty list there is no last sprite to fall back on, so even the first rarity hides
    // the border.
    border->SetParts({image}, {});
    border->SetUpFor(ItemRarity::Common);
    EXPECT_FALSE(object->ActiveSelf());
}

// The summary writes the boost text while its text is visible, and a visible change flies the
// difference from the last value it was given, shown or not.
TEST_F(EquipmentItemCardsTest, TheSummaryRemembersHiddenValuesAndFliesTheDifference) {
    auto templates = Engine::SceneObject::Create("Templates");
    // The template counter lives under an inactive parent, so it is not active in the hierarchy
    // and the count of flying counters below leaves it out.
    templates->SetActive(false);
    auto counterObject = Element("Counter", templates->Transform());
    auto counter = counterObject->AddComponent<ChangeFlyingCounter>();
    counter->SetParts(
        {.text = counterObject->AddComponent<Engine::UI::UIText>(), .canvas = {}, .outline = {}});
    auto factory =
        Engine::SceneObject::Create("Counters")->AddComponent<ChangeFlyingCounterFactory>();
    factory->SetTemplate(counter);

    auto object = Engine::SceneObject::Create("Summary");
    auto text = Element("Value", object->Transform())->AddComponent<Engine::UI::UIText>();
    auto summary = object->AddComponent<EquipmentSummary>();
    summary->SetParts({StatType::HealthBonus}, {}, text);

    EXPECT_TRUE(summary->TryUpdateText(12.5f, false));
    EXPECT_EQ(text->Text(), "12.5");
    // A value this small leaves the text empty, yet the call still returns true: the result tells
    // that the text was written, not that it has content.
    EXPECT_TRUE(summary->TryUpdateText(0.004f, false));
    EXPECT_EQ(text->Text(), "");

    summary->TryUpdateText(10, false);
    text->SceneObject()->SetActive(false);
    // With the text hidden, 14 is not written and the label keeps "10", but the summary still
    // remembers it. The next visible value, 15, therefore flies 15 - 14 = "+1" and not "+5" from
    // the last number on display.
    EXPECT_FALSE(summary->TryUpdateText(14, true));
    EXPECT_EQ(text->Text(), "10");
    text->SceneObject()->SetActive(true);
    EXPECT_TRUE(summary->TryUpdateText(15, true));
    int flying = 0;
    std::string label;
    for (const auto& each : Engine::FindObjectsByType<ChangeFlyingCounter>()) {
        // The search can also return the inactive template, hence the filter. As exactly one
        // counter is expected to be left, the label can only be that counter's.
        if (each->SceneObject()->ActiveInHierarchy()) {
            ++flying;
            label = each->Text()->Text();
        }
    }
    EXPECT_EQ(flying, 1);
    EXPECT_EQ(label, "+1");
}

TEST_F(EquipmentItemCardsTest, TheSummarysIconsAndTextFollowItsStats) {
    struct Case {
        const char* name;
        std::optional<std::vector<StatType>> types;
        bool text;
        std::vector<bool> icons;
    };

    // The text and the icons follow separate rules. Health alone shows both, a tool shows an icon
    // without text, and attack power with critical chance share one icon beside the text. Three
    // unrelated stats use three icons and no text. A list holding only None counts as empty.
    const Case cases[] = {
        {"no list", std::nullopt, false, {false, false, false}},
        {"empty", std::vector<StatType>{}, false, {false, false, false}},
        {"none", std::vector<StatType>{StatType::None}, false, {false, false, false}},
        {"health", std::vector<StatType>{StatType::HealthBonus}, true, {true, false, false}},
        {"tool", std::vector<StatType>{StatType::ToolBonus}, false, {true, false, false}},
        {"attack and critical",
         std::vector<StatType>{StatType::AttackPowerBonus, StatType::AttackCriticalChance},
         true,
         {true, false, false}},
        {"three",
         std::vector<StatType>{StatType::HealthBonus, StatType::ToolBonus, StatType::BagBonus},
         false,
         {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = Engine::SceneObject::Create("Summary");
        auto text = Element("Value", object->Transform())->AddComponent<Engine::UI::UIText>();
        std::vector<Engine::Ref<Engine::UI::Image>> icons;
        for (int i = 0; i < 3; ++i) {
            icons.push_back(
                Element("Icon", object->Transform())->AddComponent<Engine::UI::Image>());
        }
        auto summary = object->AddComponent<EquipmentSummary>();
        summary->SetParts({}, icons, text);
        // A missing list is passed as a null pointer and an empty one as a pointer to an empty
        // vector, so both forms are covered. The pointer refers into the cases array, which
        // outlives the summary's use of it here.
        summary->Initialize(c.types ? &*c.types : nullptr);
        EXPECT_EQ(text->SceneObject()->ActiveSelf(), c.text);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(icons[i]->SceneObject()->ActiveSelf(), c.icons[i]) << "icon " << i;
        }
    }
}

}  // namespace
}  // namespace Game
