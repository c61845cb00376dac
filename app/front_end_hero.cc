/*
 * Prints what the hero's screens show and what the characters wear. One watch polls the hero, item
 * info, merge and level-up screens; the other follows pickups, inventory events, the weapon on the
 * hero's model and the characters' materials. Both run each frame through callbacks that share
 * ownership of them, and both compare with remembered values so that lines appear on openings and
 * changes. The second watch also binds itself to the current location, hero and save area, and
 * must rebind whenever one of them is replaced, before it reads anything that hangs on them.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "hero_screens/craft_resource_counter.h"
#include "hero_screens/hero_screen.h"
#include "hero_screens/inventory_backpacks_tab.h"
#include "hero_screens/inventory_equipment_tab.h"
#include "hero_screens/item_info_screen.h"
#include "hero_screens/items_upgrade_screen.h"
#include "hero_screens/level_up_screen.h"
#include "hud/effects/world_helpers.h"
#include "hud/player_name_field.h"
#include "level/objects/equipment_resource.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/material.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/engine/transform.h"
#include "platform/runtime/enum_traits.h"
#include "player/character_weapon.h"
#include "player/equipment/equipment_item_rules.h"
#include "player/equipment/npc_skin_change_by_level.h"
#include "player/player_character.h"
#include "resources/resource_price.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/location.h"

namespace Game {

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The item ids of the equipment page's cards, in order; "none" for a page of empty cards.
std::string PageCards(const HeroScreen& screen) {
    std::string cards;
    if (const Engine::Ref<InventoryEquipmentTab>& page = screen.EquipmentTab()) {
        for (const auto& card : page->Cards()) {
            // Empty cards are skipped without leaving a gap, so the text tells the order of the
            // items but not their positions on the page.
            if (card && card->GetItem()) {
                cards += (cards.empty() ? "" : ", ") + card->GetItem()->Id();
            }
        }
    }
    return cards.empty() ? "none" : cards;
}

// Each slot with what it holds: "Weapon wooden_sword_new, Armor empty".
std::string Slots(const HeroScreen& screen) {
    std::string slots;
    if (const Engine::Ref<HeroEquipControl>& control = screen.EquipmentControl()) {
        for (const auto& slot : control->Slots()) {
            if (slot) {
                slots += (slots.empty() ? "" : ", ")
                         + std::string(Runtime::EnumName(slot->EquipmentType())) + " "
                         + (slot->IsEmpty() ? std::string("empty") : slot->ItemID());
            }
        }
    }
    return slots;
}

// The name field's text and whether the player may edit it: "\"Rowan\" (editable)".
std::string Name(const HeroScreen& screen) {
    const Engine::Ref<PlayerNameField>& field = screen.PlayerNameView();
    if (!field) {
        // Stands without quotes, so a missing field differs from a player whose name is "none".
        return "none";
    }
    return Quoted(field->PlayerName()) + (field->IsReadOnly() ? " (read-only)" : " (editable)");
}

// The backpacks page's owned backpacks, the worn and new ones marked: "pouch, sack (worn)";
// empty when the page is not shown.
std::string PageBackpacks(const HeroScreen& screen) {
    const Engine::Ref<InventoryBackpacksTab>& tab = screen.BackpacksTab();
    // Each link is tested before the next is followed. ActiveSelf reads the page root's own
    // switch, which is how a page that is not selected yields the empty text.
    if (!tab || !tab->Page() || !tab->Page()->Root() || !tab->Page()->Root()->ActiveSelf()) {
        return {};
    }
    std::string text;
    for (const auto& card : tab->Cards()) {
        if (card->ID()) {
            text += (text.empty() ? "" : ", ") + *card->ID() + (card->IsEquipped() ? " (worn)" : "")
                    + (card->IsNew() ? " (new)" : "");
        }
    }
    return text;
}

// Joins the entries in their given order, so amounts of 2 and 1 read like "GlyphCommon 2,
// GlyphSpecial 1". An empty price gives an empty string.
std::string Price(const std::vector<ResourcePrice>& price) {
    std::string text;
    for (const ResourcePrice& each : price) {
        text += (text.empty() ? "" : ", ") + std::string(Runtime::EnumName(each.Type())) + " "
                + std::to_string(each.Amount());
    }
    return text;
}

// The hero screen's summaries, slots and page, the item info screen's item, stats, price and
// level, each as it opens and as it changes, the merge screen's shown group and the level-up
// screen's level, stats and rewards.
class HeroScreensWatch {
public:
    explicit HeroScreensWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    // The four looks share no state; their order only sets the order of lines printed in the same
    // frame.
    void Look() {
        LookAtHeroScreen();
        LookAtItemInfo();
        LookAtMerge();
        LookAtLevelUp();
    }

private:
    // The first look at an interactive screen prints everything, and later looks print only the
    // parts that differ from the values stored at the end of the previous one.
    void LookAtHeroScreen() {
        const Engine::Ref<HeroScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<HeroScreen>();
        if (!screen) {
            _heroShown = false;
            // The backpacks are compared even on the first look, so their memory must be cleared
            // here. The other values may stay stale, because the first look overwrites them
            // without comparing.
            _backpacks.clear();
            return;
        }
        // Returns without a reset, so a screen that is blocked for a while goes on with changes
        // only and does not repeat its full summary.
        if (!screen->Interactable()) {
            return;
        }
        const std::string slots = Slots(*screen);
        const std::string cards = PageCards(*screen);
        const std::string name = Name(*screen);
        const std::string backpacks = PageBackpacks(*screen);
        if (backpacks != _backpacks && !backpacks.empty()) {
            _frontEnd.Show("Hero", "backpacks: " + backpacks + ".");
        }
        // Stored even when empty, so leaving the backpacks page and coming back prints the same
        // list again.
        _backpacks = backpacks;
        if (!_heroShown) {
            _heroShown = true;
            _frontEnd.Show("Hero", "name " + name + ".");
            _frontEnd.Show("Hero", "health " + std::to_string(screen->CurrentHealth()) + ", attack "
                                       + std::to_string(screen->CurrentAttack())
                                       + "; slots: " + slots + "; page: " + cards + ".");
        } else {
            // Either value changing prints both. Attack going from 12 to 15 at health 100 gives
            // "health 100, attack 15."
            if (screen->CurrentAttack() != _attack || screen->CurrentHealth() != _health) {
                _frontEnd.Show("Hero", "health " + std::to_string(screen->CurrentHealth())
                                           + ", attack " + std::to_string(screen->CurrentAttack())
                                           + ".");
            }
            if (slots != _slots) {
                _frontEnd.Show("Hero", "slots: " + slots + ".");
            }
            if (cards != _cards) {
                _frontEnd.Show("Hero", "page: " + cards + ".");
            }
            if (name != _name) {
                _frontEnd.Show("Hero", "name " + name + ".");
            }
        }
        // Both branches end here, which makes the values of the first look the baseline for the
        // next.
        _name = name;
        _attack = screen->CurrentAttack();
        _health = screen->CurrentHealth();
        _slots = slots;
        _cards = cards;
    }

    // Prints the whole item on the first look and afterwards only a changed level with its new
    // price.
    void LookAtItemInfo() {
        const Engine::Ref<ItemInfoScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<ItemInfoScreen>();
        // Unlike on the hero screen, losing interactivity resets the mark here, so the whole item
        // is printed again once the screen responds.
        if (!screen || !screen->Interactable() || !screen->Item()) {
            _infoShown = false;
            return;
        }
        const EquipmentItem& item = *screen->Item();
        const int level = EquipmentItemRules::Level(item);
        if (!_infoShown) {
            _infoShown = true;
            ShowItem(*screen, item);
        } else if (level != _level) {
            _frontEnd.Show("Item info",
                           "'" + item.Id() + "' rises to level " + std::to_string(level) + ".");
            // The price belongs to the next level, so it is read again after each level change.
            ShowPrice(*screen);
        }
        // Also stored on the first look, so the level the item opened with is not taken for a
        // change.
        _level = level;
    }

    // Prints the name, rarity and level on one line, then one line per stat, then the price. A
    // missing text field is printed as a pair of empty quotes.
    void ShowItem(const ItemInfoScreen& screen, const EquipmentItem& item) {
        const std::string name = screen.ItemNameText() ? screen.ItemNameText()->Text() : "";
        const std::string rarity = screen.RarityText() ? screen.RarityText()->Text() : "";
        _frontEnd.Show("Item info", Quoted(name) + ", " + Quoted(rarity) + ", level "
                                        + std::to_string(EquipmentItemRules::Level(item)) + "/"
                                        + std::to_string(EquipmentItemRules::MaxLevel(item)) + ".");
        if (const Engine::Ref<ItemStatsList>& stats = screen.StatsList()) {
            for (int index = 0; index < stats->Count(); ++index) {
                _frontEnd.Show("Item info", "stat " + Quoted((*stats)[index]->Description()) + ".");
            }
        }
        ShowPrice(screen);
    }

    // Serves both the first look and a level change. It prints the price the screen calculates
    // and, on a separate line, the texts its cost counters display, so the two can be compared.
    void ShowPrice(const ItemInfoScreen& screen) {
        // ActiveInHierarchy takes the parents into account too, so a cost zone under a hidden
        // parent counts as not shown.
        const bool costShown = screen.CostZoneRoot() && screen.CostZoneRoot()->ActiveInHierarchy();
        if (!costShown) {
            _frontEnd.Show("Item info", "no price of a next level.");
            return;
        }
        // A screen without a button state is reported as having an inactive button.
        const bool active =
            screen.LevelUpButtonState() && screen.LevelUpButtonState()->IsButtonActive();
        _frontEnd.Show("Item info", "the next level costs " + Price(screen.NextLevelUpPrice())
                                        + "; the level-up button is "
                                        + (active ? "active" : "inactive") + ".");
        std::string counters;
        if (const Engine::Ref<CraftCostList>& list = screen.CostList()) {
            for (int index = 0; index < list->Count(); ++index) {
                const CraftResourceCounter& counter = *(*list)[index];
                // The counter's text is quoted as it stands; an entry without a counter view gives
                // empty quotes but keeps its resource name.
                counters += (counters.empty() ? "" : ", ")
                            + std::string(Runtime::EnumName(counter.GetResourceType())) + " "
                            + Quoted(counter.Counter() ? counter.Counter()->Text() : "");
            }
        }
        _frontEnd.Show("Item info", "the cost counters read "
                                        + (counters.empty() ? std::string("nothing") : counters)
                                        + ".");
    }

    // The merge screen's shown group once it opens: its item, copies and price.
    void LookAtMerge() {
        const Engine::Ref<ItemsUpgradeScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<ItemsUpgradeScreen>();
        if (!screen) {
            // Only the screen's disappearance rearms the report; a loss of interactivity does not.
            _mergeShown = false;
            return;
        }
        if (_mergeShown || !screen->Interactable()) {
            return;
        }
        // Set before the test for an empty group, so a screen with nothing to merge says so once
        // and not on each frame.
        _mergeShown = true;
        const ItemsUpgradeScreen::Upgrade* shown = screen->Current();
        if (shown == nullptr || shown->SourceItems().empty()) {
            _frontEnd.Show("Merge", "no items to merge.");
            return;
        }
        // The first source item stands for the whole group: its id and rarity are printed, while
        // the copies are counted from the full list.
        const EquipmentItem& item = *shown->SourceItems().front();
        // The first number counts all groups on the screen, the later ones only the copies in the
        // current group. The price is dereferenced only after HasPrice has confirmed it.
        _frontEnd.Show("Merge", std::to_string(screen->Upgrades().size()) + " groups; '" + item.Id()
                                    + "' (" + std::string(Runtime::EnumName(item.Rarity())) + "), "
                                    + std::to_string(shown->SourceItems().size()) + " of "
                                    + std::to_string(ItemsUpgradeScreen::ItemsToMerge) + " copies, "
                                    + (shown->HasPrice() ? "price " + Price(*shown->Price())
                                                         : std::string("no price"))
                                    + ".");
    }

    // The level-up screen once it opens: the new level, each stat line before and after, and the
    // level's rewards.
    void LookAtLevelUp() {
        const Engine::Ref<LevelUpScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<LevelUpScreen>();
        if (!screen) {
            _levelUpShown = false;
            return;
        }
        // Waits for the screen to become interactive before reading it, then stays silent until
        // the screen has gone and a new one opens.
        if (_levelUpShown || !screen->Interactable()) {
            return;
        }
        _levelUpShown = true;
        std::string stats;
        if (const Engine::Ref<ItemStatsList>& list = screen->StatsList()) {
            for (int index = 0; index < list->Count(); ++index) {
                const StatView& stat = *(*list)[index];
                // A stat with key "hp", description "10" and upgrade value "12" reads "hp 10 ->
                // 12".
                stats += (stats.empty() ? "" : ", ") + stat.DescriptionKey() + " "
                         + stat.Description() + " -> " + stat.UpgradeValue();
            }
        }
        // The rewards here come from the screen's reward data, not from the cards drawn for them,
        // which are read separately below.
        _frontEnd.Show("Level up", "level " + std::to_string(screen->Level()) + "; " + stats
                                       + "; rewards " + Price(screen->Rewards()) + ".");
        // Three rune kinds or more show as one counter beside the other rewards' cards.
        if (const Engine::Ref<VisibleCounterView>& runes = screen->RunesCounter();
            runes && runes->SceneObject()->ActiveSelf()) {
            // Built from the cards in the list view, so together with the line above it tells
            // which rewards have a card of their own.
            std::string cards;
            if (const auto& list = screen->RewardsList()) {
                for (int index = 0; index < list->Count(); ++index) {
                    const ChangePreviewElement& card = *(*list)[index];
                    cards += (cards.empty() ? "" : ", ")
                             + std::string(Runtime::EnumName(card.Type())) + " " + card.Text();
                }
            }
            _frontEnd.Show("Level up", "the runes show as one counter, \"" + runes->Text()
                                           + "\"; cards " + (cards.empty() ? "none" : cards) + ".");
        }
    }

    // A reference, so the front end must outlive the watch.
    const FrontEnd& _frontEnd;
    bool _levelUpShown = false;
    bool _mergeShown = false;
    bool _heroShown = false;
    // This and the values below up to the cards mean something only while _heroShown is true.
    int _attack = 0;
    int _health = 0;
    std::string _slots;
    std::string _name;
    std::string _cards;
    std::string _backpacks;
    bool _infoShown = false;
    // The level last seen on the item info screen, valid only while _infoShown is true.
    int _level = 0;
};

// What the characters wear as the player sees it: equipment pickups as they come out, each item
// the hero collects or puts on, the weapon the hero's model shows, and the looks of the island's
// characters whose looks are written per island or, by a skin changer, per scene.
class EquipmentWatch {
public:
    explicit EquipmentWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    // Rebinds to the location, the hero and the save area first, then scans and compares, so the
    // steps below work on objects of the present scene.
    void Look() {
        const Engine::Ref<Location>& location = Location::Instance();
        const Engine::Ref<PlayerCharacter> hero = ScriptedHero();
        // The characters with per-island looks are searched once for each location. Their
        // remembered names start empty, so each look found is printed even if it equals that of
        // the previous island.
        if (location != _location) {
            _location = location;
            _looks.clear();
            for (const auto& look : Engine::FindObjectsByType<NPCSkinChangeByLevel>()) {
                _looks.emplace_back(look, "");
            }
        }
        // Also true when the hero disappears; binding to null then empties the weapon list.
        if (hero != _hero) {
            BindHero(hero);
        }
        // Compares the area object itself, so loading another save moves both subscriptions to the
        // new area. Without this the watch would go on listening to the old one.
        if (const auto save = CurrentSaveArea<EquipmentArea>(); save != _save) {
            // Set before subscribing, because the collection handler reads the inventory through
            // this pointer.
            _save = save;
            _collected =
                save ? save->InventoryItemCollected.Subscribe(this, &EquipmentWatch::OnCollected)
                     : Runtime::ScopedSubscription();
            _equipped =
                save ? save->InventoryItemEquipped.Subscribe(this, &EquipmentWatch::OnEquipped)
                     : Runtime::ScopedSubscription();
        }
        // The counter is tested before it grows, so the scans fall on looks 0, 3, 6 and so on, and
        // the first look scans at once.
        if (_frames++ % kScanFrames == 0) {
            LookAtPickups();
            LookAtSkinChangers();
        }
        for (auto& [weapon, shown] : _weapons) {
            // A weapon that is gone or inactive in the hierarchy has the empty id, which is never
            // printed.
            const std::string id =
                weapon && weapon->SceneObject()->ActiveInHierarchy() ? weapon->Id() : "";
            if (!id.empty() && id != shown) {
                _frontEnd.Show("Equipment", "the hero's model shows '" + id + "'.");
            }
            // Stored even when empty, so a weapon put away and taken out again is reported a
            // second time.
            shown = id;
        }
        for (auto& [look, worn] : _looks) {
            // A character that has been destroyed gives no renderer and so an empty name; its
            // entry stays in the list until the next location.
            const auto body =
                look ? look->SceneObject()->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
            // Only the first shared material names the look, so a change in a later material slot
            // goes unnoticed here.
            const std::string name =
                body && !body->SharedMaterials().empty() && body->SharedMaterials().front()
                    ? body->SharedMaterials().front()->Name()
                    : "";
            if (!name.empty() && name != worn) {
                _frontEnd.Show("Equipment",
                               "'" + look->SceneObject()->Name() + "' wears '" + name + "'.");
            }
            worn = name;
        }
    }

private:
    // A pickup lies, or flies to the hero's bag, longer than the frames between two looks.
    static constexpr int kScanFrames = 3;

    // Runs inside the save area's event. The subscription exists only while _save is set, so the
    // pointer can be used without a test.
    void OnCollected(const EquipmentArea::ItemPtr& item, const std::string& placement) {
        _frontEnd.Show("Equipment", "the hero collects '" + item->Id() + "' (" + placement
                                        + "); the inventory holds "
                                        + std::to_string(_save->GetInventory().size()) + " items.");
    }

    void OnEquipped(EquipmentItemType, const EquipmentArea::ItemPtr& item) {
        // An event that carries no item, such as one for a slot left empty, prints nothing.
        if (item) {
            _frontEnd.Show("Equipment", "the hero puts on '" + item->Id() + "'.");
        }
    }

    void BindHero(const Engine::Ref<PlayerCharacter>& hero) {
        _hero = hero;
        // The old hero's weapons must go before the new ones are added, or both would be followed.
        // The new entries start with an empty id, so the weapon in view is printed on the next
        // comparison.
        _weapons.clear();
        if (hero) {
            for (const auto& weapon :
                 hero->SceneObject()->GetComponentsInChildren<CharacterWeapon>(true)) {
                _weapons.emplace_back(weapon, "");
            }
        }
    }

    // Each new character with a skin changer, in a scene one of its pairs names: what it wears
    // there. A scene named by no pair keeps the authored look, which the line leaves out.
    void LookAtSkinChangers() {
        // Drops changers that no longer exist, which keeps the list from growing with each scene.
        std::erase_if(_dressed, [](const auto& changer) { return !changer; });
        for (const auto& changer : Engine::FindObjectsByType<CharacterSkinChanger>()) {
            if (std::find(_dressed.begin(), _dressed.end(), changer) != _dressed.end()) {
                continue;
            }
            // Noted before the tests below, so a changer that fails them is not examined again in
            // later scans, even if its renderer appears afterwards.
            _dressed.push_back(changer);
            const std::string scene = changer->SceneObject()->Scene().Name();
            const auto& pairs = changer->SceneMeshes();
            // A pair counts only if it names this scene and has a mesh source; a matching name
            // alone is not enough.
            const bool named = std::any_of(pairs.begin(), pairs.end(), [&scene](const auto& pair) {
                return pair.sceneName == scene && pair.meshSource;
            });
            const auto& body = changer->CurrentRenderer();
            if (!named || !body) {
                continue;
            }
            const std::string worn = QuotedMaterialNames(*body);
            // The parent's name tells apart changers whose own objects share a name. A changer at
            // the root of the scene has no parent, and that part is left out.
            const Engine::Transform* owner = changer->Transform().Parent();
            _frontEnd.Show("Equipment", "'" + changer->SceneObject()->Name() + "'"
                                            + (owner ? " of '" + owner->SceneObject()->Name() + "'"
                                                     : std::string())
                                            + " wears " + worn + " on " + scene + ".");
        }
    }

    // Compares this scan with the previous one and prints only the newcomers. If the first scan
    // finds A and the second A and B, the second prints B alone.
    void LookAtPickups() {
        std::vector<Engine::Ref<EquipmentResource>> lying;
        for (const auto& pickup : Engine::FindObjectsByType<EquipmentResource>()) {
            if (std::find(_lying.begin(), _lying.end(), pickup) == _lying.end()) {
                _frontEnd.Show("Equipment", "'" + pickup->ItemId() + "' lies at "
                                                + GroundPlace(pickup->Transform().Position())
                                                + ".");
            }
            lying.push_back(pickup);
        }
        // Replaces the list instead of adding to it, so collected pickups are forgotten, and one
        // that returns after a scan without it is printed again.
        _lying = std::move(lying);
    }

    const FrontEnd& _frontEnd;
    Engine::Ref<Location> _location;
    Engine::Ref<PlayerCharacter> _hero;
    // Shared ownership keeps the area alive while the subscriptions below refer to it. Members are
    // destroyed in reverse order, so the subscriptions end before this pointer is released.
    std::shared_ptr<EquipmentArea> _save;
    Runtime::ScopedSubscription _collected;
    Runtime::ScopedSubscription _equipped;
    std::vector<Engine::Ref<EquipmentResource>> _lying;
    // Each weapon is paired with the id it showed on the last look, empty while it was hidden.
    std::vector<std::pair<Engine::Ref<CharacterWeapon>, std::string>> _weapons;
    std::vector<std::pair<Engine::Ref<NPCSkinChangeByLevel>, std::string>> _looks;
    // Every living changer examined so far, including those for which no line was printed.
    std::vector<Engine::Ref<CharacterSkinChanger>> _dressed;
    int _frames = 0;
};

}  // namespace

// Quotes each material in slot order, so "skin" and "cloth" read 'skin', 'cloth'. A missing
// material gives an empty pair of quotes and so keeps its place; a renderer without materials
// gives an empty string.
std::string QuotedMaterialNames(const Engine::Renderer& renderer) {
    std::string names;
    for (const auto& material : renderer.SharedMaterials()) {
        names +=
            (names.empty() ? "'" : ", '") + (material ? material->Name() : std::string()) + "'";
    }
    return names;
}

void WatchHeroScreens(FrontEnd& frontEnd) {
    auto watch = std::make_shared<HeroScreensWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
    // The equipment watch subscribes with its own address, so it must not move. Allocating it once
    // and sharing the pointer with the callback keeps that address fixed for as long as the
    // callback exists.
    auto equipment = std::make_shared<EquipmentWatch>(frontEnd);
    frontEnd.EachFrame([equipment] { equipment->Look(); });
}

}  // namespace Game
