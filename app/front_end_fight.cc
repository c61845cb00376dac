/*
 * Follows fights, drops, building sites, quests and the ability button, and shows each change as a
 * line. Six watch objects have a frame callback each and compare the scene or the save with what
 * they remember from the frame before. The fighters are followed in both ways: the scene is polled
 * for who is there, and subscriptions on those found report swings, throws, blows and breaks. Dug
 * holes and ability strikes are plain event subscriptions. The watches do not depend on each
 * other, but inside each one the remembered values must be updated after the comparison.
 */
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ai/enemies/ability_attack.h"
#include "ai/enemies/enemy_dummy.h"
#include "ai/enemies/grenade_thrower.h"
#include "ai/enemies/walking_enemy.h"
#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "hud/island/ability_attack_button.h"
#include "level/objects/arena_run.h"
#include "level/objects/blueprint_resource.h"
#include "level/objects/equipment_resource.h"
#include "level/objects/resource_hole_emitter.h"
#include "missions/quests/quest_info_screen.h"
#include "missions/quests/quest_mission_icon.h"
#include "missions/quests/quest_mission_trigger.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_character.h"
#include "player/player_character_attack.h"
#include "production/arena_drop_controller.h"
#include "production/limited_resource_receiver.h"
#include "production/simple_counter.h"
#include "save/boosts_area.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/player_storage.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/rounded_rect_fill_image.h"
#include "world/location.h"
#include "world/view/custom_vfx.h"

namespace Game {

namespace {

// "4 Wood, the item 'leaf_cap'": the units of each resource summed over its pickups.
std::string DropsText(const BaseResourceEmitter::Drops& pickups) {
    // Units are summed by type before anything is written, so pickups of 1 and 3 Wood read "4
    // Wood". The map also sorts the resources by their enum value, whatever the order of the
    // pickups.
    std::map<ResourceType, int> units;
    std::string items;
    for (const Engine::Ref<IBaseResource>& pickup : pickups) {
        if (!pickup) {
            continue;
        }
        // The two named kinds are tried before the general resource, so a pickup that fits both is
        // named and not counted. One that fits none of the three is left out.
        if (const auto* item = dynamic_cast<const EquipmentResource*>(pickup.Get())) {
            items += (items.empty() ? "" : ", ") + ("the item '" + item->ItemId() + "'");
        } else if (const auto* blueprint = dynamic_cast<const BlueprintResource*>(pickup.Get())) {
            items +=
                (items.empty() ? "" : ", ") + ("the blueprint '" + blueprint->ProductId() + "'");
        } else if (const auto* resource = dynamic_cast<const IResource*>(pickup.Get())) {
            units[resource->Type()] += resource->Amount();
        }
    }
    std::string contents;
    for (const auto& [type, count] : units) {
        contents +=
            (contents.empty() ? "" : ", ") + std::to_string(count) + " " + Runtime::EnumName(type);
    }
    // The separator is needed only when there are both resources and items; the resources come
    // first.
    contents += (contents.empty() || items.empty() ? "" : ", ") + items;
    return contents.empty() ? "nothing" : contents;
}

// The island's building sites as the player sees them: each one standing bought or waiting when
// it comes into the world, and the moment it is bought with the XP it paid.
class SiteWatch {
public:
    explicit SiteWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        // The save is read afresh each frame, and without one the XP counts as 0.
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        const int xp = save ? AreaOf<ExperienceArea>(*save).XP() : 0;
        // Scans on the first frame and then on each thirtieth one, counting from 0: frames 0, 30,
        // 60. It runs before the loop because it removes and adds entries of the list.
        if (_frames++ % kScanFrames == 0) {
            Scan();
        }
        for (Site& site : _sites) {
            // Sites that are gone, already reported or not yet full are passed over. The purchase
            // itself is checked each frame, so it does not wait for the next scan.
            if (!site.receiver || site.full || !site.receiver->IsFull()) {
                continue;
            }
            site.full = true;
            // The first number is the XP of the previous frame and the second that of this one. If
            // it was 40 and is now 55, the line reads "XP 40 -> 55"; two sites bought in the same
            // frame show the same pair.
            _frontEnd.Show("Building site", "'" + site.receiver->ProductId() + "' is bought, XP "
                                                + std::to_string(_xp) + " -> " + std::to_string(xp)
                                                + ".");
        }
        // Must follow the loop, or both numbers in the line would be the same.
        _xp = xp;
    }

private:
    // New sites show up with the level; a few frames late is soon enough to name them.
    static constexpr int kScanFrames = 30;

    struct Site {
        Engine::Ref<LimitedResourceReceiver> receiver;
        // Set once the site has been reported as bought, at the scan or at the purchase, so that
        // it is not reported again.
        bool full = false;
    };

    void Scan() {
        // A reference to a site that is gone tests as empty. Such entries are dropped, so a
        // level's sites do not pile up after it has been left.
        std::erase_if(_sites, [](const Site& site) { return !site.receiver; });
        // A bought site makes way for its product; one still hidden waits for its story.
        for (const auto& receiver : Engine::FindObjectsByType<LimitedResourceReceiver>(
                 Engine::FindObjectsInactive::Include)) {
            const bool full = receiver->IsFull();
            // A site that is neither bought nor enabled is not recorded, so a later scan finds it
            // again and can report it once it shows. Sites already in the list are passed over by
            // comparing references.
            if ((!full && !receiver->IsActiveAndEnabled())
                || std::any_of(_sites.begin(), _sites.end(),
                               [&](const Site& site) { return site.receiver == receiver; })) {
                continue;
            }
            // The entry starts with the state found now. A site that was bought before is
            // announced as such and then gives no purchase line.
            _sites.push_back({receiver, full});
            _frontEnd.Show("Building site",
                           "'" + receiver->ProductId() + "' "
                               + (full
                                      ? std::string("is bought already.")
                                      : "waits for " + std::to_string(receiver->ResourcesRequired())
                                            + " resources."));
        }
    }

    FrontEnd& _frontEnd;
    std::vector<Site> _sites;
    int _frames = 0;
    int _xp = 0;
};

// The quests as the player follows them: the icons over the quest givers, each quest given,
// done and completed with what its reward paid.
class QuestWatch {
public:
    explicit QuestWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        if (!save) {
            return;
        }
        LookAtIcons();
        // Read before the quest is compared, since the completion line below needs this frame's
        // Money next to that of the frame before.
        const int money = AreaOf<ResourceStorageArea>(*save).GetResource(
            std::string(PlayerStorage::kPlayerStorageId), ResourceType::Money);
        const std::string& quest = AreaOf<QuestsArea>(*save).CurrentQuest();
        if (quest != _quest) {
            // The quest that ran until now is looked at only when the current one changes. If the
            // save does not count it as completed, it is left without a line.
            if (!_quest.empty() && AreaOf<QuestsArea>(*save).IsQuestCompleted(_quest)) {
                _frontEnd.Show("Quest",
                               "'" + _quest + "' is completed; the player's Money goes from "
                                   + std::to_string(_money) + " to " + std::to_string(money) + ".");
            }
            _quest = quest;
            // The new quest has not had its reward announced yet. As this comes before the check
            // below, a quest that starts with a waiting reward shows both lines in the same frame.
            _reward = false;
            if (!quest.empty()) {
                _frontEnd.Show("Quest", "'" + quest + "' of " + Owner(*save, quest) + " runs.");
            }
        }
        if (!quest.empty() && !_reward && AreaOf<QuestsArea>(*save).HasQuestReward()) {
            _reward = true;
            _frontEnd.Show("Quest", "'" + quest + "' is done; its reward waits at "
                                        + Owner(*save, quest) + ".");
        }
        // Stored after the completion line, for which it is the amount before the reward. With 100
        // here and 150 in the next frame, the line says "from 100 to 150".
        _money = money;
    }

private:
    static std::string Owner(const GameSaveData& save, const std::string& quest) {
        std::string owner;
        // The owner text is used only when the lookup succeeds; a quest without an owner belongs
        // to "nobody".
        return AreaOf<QuestsArea>(save).TryGetQuestOwner(quest, owner) ? owner
                                                                       : std::string("nobody");
    }

    void LookAtIcons() {
        for (const auto& [owner, trigger] : QuestMissionTrigger::Instances()) {
            // A missing trigger or icon is the same as the state None, so an icon that is taken
            // away reads as going.
            const QuestMissionIconState state = trigger && trigger->Icon()
                                                    ? trigger->Icon()->CurrentState()
                                                    : QuestMissionIconState::None;
            // A new owner starts at None. Without an icon it stays silent, and with one the first
            // sight already counts as a change.
            auto [known, added] = _icons.try_emplace(owner, QuestMissionIconState::None);
            if (known->second == state) {
                continue;
            }
            known->second = state;
            _frontEnd.Show("Quest", state == QuestMissionIconState::None
                                        ? "the icon over " + owner + " goes."
                                        : "the icon over " + owner + " shows "
                                              + Runtime::EnumName(state) + ".");
        }
    }

    FrontEnd& _frontEnd;
    std::map<std::string, QuestMissionIconState> _icons;
    std::string _quest;
    bool _reward = false;
    int _money = 0;
};

// The quest info popup as it has loaded: its title and description, and whether its search
// button offers the quest giver.
class QuestInfoWatch {
public:
    explicit QuestInfoWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<QuestInfoScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<QuestInfoScreen>();
        const QuestInfoScreen::Views* views = screen ? &screen->GetViews() : nullptr;
        // A closed popup and one whose views are not all there yet are treated alike. Both clear
        // the flag, so the next opening is printed again, even for the same quest.
        if (views == nullptr || !views->title || !views->description || !views->searchButton) {
            _shown = false;
            return;
        }
        // An empty title is taken as still loading and tried again next frame. The flag stays
        // unset meanwhile, so the line comes with the first title there is.
        if (_shown || views->title->Text().empty()) {
            return;  // printed, or still loading
        }
        _shown = true;
        _frontEnd.Show("Quest info", "\"" + views->title->Text() + "\": \""
                                         + views->description->Text() + "\"; "
                                         + (views->searchButton->SceneObject()->ActiveSelf()
                                                ? "the search button shows the quest giver."
                                                : "no search button."));
    }

private:
    FrontEnd& _frontEnd;
    bool _shown = false;
};

}  // namespace

namespace {

// The damage numbers that rise over whoever was hit, and the grenades' blasts, each as it shows
// (a pooled object shows again when it is active anew).
class HitWatch {
public:
    explicit HitWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        // All that is visible in this frame, numbers and explosions together. Plain addresses let
        // the two kinds share one set.
        std::set<const void*> shown;
        for (const auto& counter : Engine::FindObjectsByType<SimpleCounter>()) {
            // The insertion has to come first. If the old set were asked first, a number that
            // stays visible would not get into the new set, and the frame after would announce it
            // again.
            if (shown.insert(counter.Get()).second && !_shown.contains(counter.Get())) {
                // The critical hit is recognised by the red text colour, as the player sees it.
                _frontEnd.Show("Fight", std::to_string(counter->Value()) + " damage at "
                                            + GroundPlace(counter->WorldPosition())
                                            + (counter->TextColor() == Engine::Color::Red()
                                                   ? ", a critical hit."
                                                   : "."));
            }
        }
        for (const auto& effect : Engine::FindObjectsByType<CustomVfx>()) {
            // Other effects of the same component are neither shown nor remembered.
            if (effect->Type() != CustomVfxType::FxGreandeExplosion) {
                continue;
            }
            if (shown.insert(effect.Get()).second && !_shown.contains(effect.Get())) {
                _frontEnd.Show("Fight", "a grenade explodes at "
                                            + GroundPlace(effect->Transform().Position()) + ".");
            }
        }
        // Objects not seen in this frame drop out here, which is what lets a pooled one count as
        // new when it returns.
        _shown = std::move(shown);
    }

private:
    FrontEnd& _frontEnd;
    std::set<const void*> _shown;
};

// The level's fighters as the player sees them: the hero's swings, each dummy as it comes to
// stand and as it breaks, each grenade a thrower throws, and an arena's chest as it opens and
// once it has paid out. The fighters are looked up again whenever the level root changes, the
// swings whenever its hero does; those a spawner makes later are heard as they come.
class FighterWatch {
public:
    explicit FighterWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        // A level is watched once its hero stands in it, as the player first sees it: a level
        // whose hero comes after its fighters shows each of them once. A new hero in the same
        // level (a restart) changes only whose swings are heard.
        const Engine::Ref<PlayerCharacter> hero = ScriptedHero();
        // Without a hero the level counts as none. A frame in which the hero is missing therefore
        // unbinds everything, and the hero's return binds the level again and shows its standing
        // dummies anew.
        const Engine::Ref<Location> location = hero ? Location::Instance() : nullptr;
        if (location != _location) {
            Bind(location, hero);
        } else if (hero != _hero) {
            BindHero(hero);
        }
        if (!_location) {
            return;
        }
        // Runs each frame to catch fighters made after the bind; those already heard are turned
        // away by the set of addresses. It comes before the loop, so a new dummy can be shown as
        // standing in the same frame.
        BindNewFighters(true);
        for (Dummy& dummy : _dummies) {
            // A dummy that is gone counts as not standing. Only the step from not standing to
            // standing gives a line, so one that is disabled and enabled again is shown again.
            const bool standing = dummy.dummy && dummy.dummy->IsActiveAndEnabled();
            if (standing && !dummy.standing) {
                _frontEnd.Show(
                    "Fight", "'" + dummy.dummy->SceneObject()->Name() + "' stands at "
                                 + GroundPlace(dummy.dummy->Transform().Position()) + " with "
                                 + std::to_string(static_cast<int>(dummy.dummy->Health()->Value()))
                                 + " health.");
            }
            dummy.standing = standing;
        }
    }

private:
    // A dummy with the subscription to its death. The two sit together so that clearing the list
    // also ends the subscriptions.
    struct Dummy {
        Engine::Ref<EnemyDummy> dummy;
        bool standing = false;
        Runtime::ScopedSubscription killed;
    };

    void Bind(const Engine::Ref<Location>& location, const Engine::Ref<PlayerCharacter>& hero) {
        _location = location;
        BindHero(hero);
        // The lists and the set of heard fighters must be emptied together. An address left in the
        // set would keep its fighter from being subscribed to again, though its subscription is
        // gone.
        _dummies.clear();
        _enemyAttacks.clear();
        _boundAttackers.clear();
        _chests.clear();
        _chestPaid.Reset();
        if (location) {
            // At the bind the fighters found are taken without asking which root they stand under;
            // the check on the root applies to the later frames.
            BindNewFighters(false);
            BindArenaChests();
        }
    }

    void BindHero(const Engine::Ref<PlayerCharacter>& hero) {
        _hero = hero;
        // The old subscription ends first, so that without a hero, or with one that has no attack,
        // the former hero's swings are no longer heard.
        _swings.Reset();
        if (hero && hero->Attack()) {
            _swings = hero->Attack()->AttackActionStarted.Subscribe(
                [this] { _frontEnd.Show("Fight", "the hero swings."); });
        }
    }

    // The dummies, throwers and walkers not heard yet: the level's own at a bind, those a spawner
    // makes later as they come (`inLevel`: only under the bound level's root, so that a level
    // still loading is not heard before its bind).
    void BindNewFighters(bool inLevel) {
        const auto admits = [&](const Engine::Behaviour& fighter) {
            return !inLevel
                   || (_location
                       && fighter.SceneObject()->GetComponentInParent<Location>() == _location);
        };
        for (const auto& dummy :
             Engine::FindObjectsByType<EnemyDummy>(Engine::FindObjectsInactive::Include)) {
            // The address is recorded last, after the other conditions have passed. A dummy that
            // has no health yet or stands outside the bound level is not marked as heard, and the
            // next frame tries it again.
            if (!dummy->Health() || !admits(*dummy)
                || !_boundAttackers.insert(dummy.Get()).second) {
                continue;
            }
            // The handler gets its own copy of the name and need not reach for the dummy when it
            // breaks.
            const std::string name = dummy->SceneObject()->Name();
            // The dummy enters as not standing, so the loop in Look shows it if it is enabled
            // already.
            _dummies.push_back({dummy, false,
                                dummy->Health()->Killed.Subscribe(
                                    [this, name](const CharacterHealth::AttackerRef&, bool) {
                                        _frontEnd.Show("Fight", "'" + name + "' breaks.");
                                    })});
        }
        // Inactive throwers are searched too, so one that is switched on later is already
        // subscribed to.
        for (const auto& thrower :
             Engine::FindObjectsByType<GrenadeThrower>(Engine::FindObjectsInactive::Include)) {
            if (!admits(*thrower) || !_boundAttackers.insert(thrower.Get()).second) {
                continue;
            }
            // The object that carries the health gives the name, since the thrower may sit on a
            // different object of the same enemy. Without health its own object's name has to do.
            const std::string name = thrower->Health() ? thrower->Health()->SceneObject()->Name()
                                                       : thrower->SceneObject()->Name();
            _enemyAttacks.push_back(thrower->Thrown.Subscribe([this, name] {
                _frontEnd.Show("Fight", "'" + name + "' throws a grenade at the hero.");
            }));
        }
        for (const auto& walker :
             Engine::FindObjectsByType<WalkingEnemy>(Engine::FindObjectsInactive::Include)) {
            if (!admits(*walker) || !_boundAttackers.insert(walker.Get()).second) {
                continue;
            }
            const std::string name = walker->Health() ? walker->Health()->SceneObject()->Name()
                                                      : walker->SceneObject()->Name();
            // A walker has two events, one for a blow and one for a shot. Both subscriptions go
            // into the same list as the grenade throws and end together at the next bind.
            _enemyAttacks.push_back(walker->Struck.Subscribe(
                [this, name] { _frontEnd.Show("Fight", "'" + name + "' strikes the hero."); }));
            _enemyAttacks.push_back(walker->Shot.Subscribe(
                [this, name] { _frontEnd.Show("Fight", "'" + name + "' shoots at the hero."); }));
        }
    }

    void BindArenaChests() {
        _chests.clear();
        for (const auto& chest :
             Engine::FindObjectsByType<ArenaChest>(Engine::FindObjectsInactive::Include)) {
            const std::string name = chest->SceneObject()->Name();
            _chests.push_back(chest->Opened.Subscribe(
                [this, name] { _frontEnd.Show("Arena", "'" + name + "' opens."); }));
        }
        const Engine::Ref<ArenaDropController> drops = ArenaDropController::Instance();
        // Without a drop controller an empty subscription takes the place of the old one, so no
        // payout is heard.
        _chestPaid = drops
                         ? drops->OnChestContentDropped.Subscribe(this, &FighterWatch::OnChestPaid)
                         : Runtime::ScopedSubscription();
    }

    // Writes the items first and then the resources, each with its count behind the name: the item
    // leaf_cap and 4 Wood read "leaf_cap, Wood 4". With neither, the chest gave "nothing".
    void OnChestPaid(const std::vector<std::string>& items, const DroppedResources& resources) {
        std::string text;
        for (const std::string& item : items) {
            text += (text.empty() ? "" : ", ") + item;
        }
        for (const auto& [type, count] : resources) {
            text += (text.empty() ? "" : ", ") + std::string(Runtime::EnumName(type)) + " "
                    + std::to_string(count);
        }
        _frontEnd.Show("Arena", "the chest gave " + (text.empty() ? "nothing" : text) + ".");
    }

    FrontEnd& _frontEnd;
    // The level bound at present; empty until a hero stands in one, and again when the hero is
    // missing.
    Engine::Ref<Location> _location;
    Engine::Ref<PlayerCharacter> _hero;
    Runtime::ScopedSubscription _swings;
    std::vector<Dummy> _dummies;
    // The grenade throws and the blows of the level's enemies.
    std::vector<Runtime::ScopedSubscription> _enemyAttacks;
    // The dummies, throwers and walkers heard since the last bind.
    std::set<const void*> _boundAttackers;
    std::vector<Runtime::ScopedSubscription> _chests;
    Runtime::ScopedSubscription _chestPaid;
};

// The HUD's ability button as it shows, hides and fills: its veil and its bar at the empty and
// the full charge, "charging" between them.
class AbilityButtonWatch {
public:
    explicit AbilityButtonWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        std::string text;
        for (const auto& button : Engine::FindObjectsByType<AbilityAttackButton>()) {
            // The first button that is active together with its parents is described and the
            // search ends. If there is none, the text stays empty, which means hidden.
            if (button->SceneObject()->ActiveInHierarchy()) {
                text = DropsText(*button);
                break;
            }
        }
        // The whole text is compared, so a different ability type also gives a line. An empty text
        // at the start equals the initial value, and a button that has not appeared yet does not
        // "hide".
        if (text != _shown) {
            _frontEnd.Show("Ability button", text.empty() ? "hides." : text);
            _shown = std::move(text);
        }
    }

private:
    // Describes one button and, inside this class, hides the free function of the same name that
    // lists pickups.
    static std::string DropsText(const AbilityAttackButton& button) {
        const auto boosts = CurrentSaveArea<BoostsArea>();
        std::string text = "shows "
                           + (boosts ? Runtime::EnumName(boosts->CurrentAbilityAttackType())
                                     : std::string("no ability"));
        // The veil covers what is still to be charged: 0 is charged and 1 is empty. A button
        // without a veil is taken as empty.
        const float veil = button.ChargeVeil() ? button.ChargeVeil()->FillAmount() : 1;
        float filled = 0;
        for (const auto& bar :
             button.SceneObject()->GetComponentsInChildren<AbilityAttackChargeBar>()) {
            if (bar->ProgressBar()) {
                // If several charge bars have a progress bar, the last one found gives the value;
                // without one it stays 0.
                filled = bar->ProgressBar()->FillAmount();
            }
        }
        // Between the two ends no numbers are written. The text then stays the same from frame to
        // frame, and the filling gives one line instead of one per frame.
        if (veil > 0 && veil < 1) {
            return text + ", charging.";
        }
        char values[64];
        // A veil at 0 and a bar at 1 give ": the veil at 0.00, the bar at 1.00.", which is 36
        // characters and fits the buffer; snprintf would cut a longer text instead of writing past
        // its end.
        std::snprintf(values, sizeof values, ": the veil at %.2f, the bar at %.2f.",
                      static_cast<double>(veil), static_cast<double>(filled));
        return text + (veil <= 0 ? ", charged" : ", empty") + values;
    }

    FrontEnd& _frontEnd;
    std::string _shown;
};

}  // namespace

// Creates the watches and hands them over to the front end. Each frame callback holds the shared
// pointer to its watch and so keeps that watch's memory, and the subscriptions in it, for as long
// as the callback exists.
void WatchFight(FrontEnd& frontEnd) {
    frontEnd.Keep(ResourceHoleEmitter::Dug().Subscribe(
        [&frontEnd](const ResourceHoleEmitter&, const BaseResourceEmitter::Drops& drops) {
            frontEnd.Show("Drops", "the hole gives " + DropsText(drops) + ".");
        }));
    auto sites = std::make_shared<SiteWatch>(frontEnd);
    frontEnd.EachFrame([sites] { sites->Look(); });
    auto quests = std::make_shared<QuestWatch>(frontEnd);
    frontEnd.EachFrame([quests] { quests->Look(); });
    auto questInfo = std::make_shared<QuestInfoWatch>(frontEnd);
    frontEnd.EachFrame([questInfo] { questInfo->Look(); });
    auto hits = std::make_shared<HitWatch>(frontEnd);
    frontEnd.EachFrame([hits] { hits->Look(); });
    auto fighters = std::make_shared<FighterWatch>(frontEnd);
    frontEnd.EachFrame([fighters] { fighters->Look(); });
    auto ability = std::make_shared<AbilityButtonWatch>(frontEnd);
    frontEnd.EachFrame([ability] { ability->Look(); });
    // The number of enemies struck comes with the event, so this line does not depend on what the
    // fighter watch has bound.
    frontEnd.Keep(AbilityAttack::Struck().Subscribe([&frontEnd](AbilityAttack& attack, int struck) {
        frontEnd.Show("Ability", Runtime::EnumName(attack.Type()) + " strikes "
                                     + std::to_string(struck) + " enemies within its reach.");
    }));
}

}  // namespace Game
