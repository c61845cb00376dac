/*
 * Follows the farm side of the island: animals and sheds, order stalls, the market and the talks.
 * Four watch objects share one frame callback, and each compares the scene with what it remembers
 * from earlier frames and shows the differences. New and delivered orders come through
 * subscriptions instead, set up once beside the callback. Objects are remembered by their address,
 * which serves as a key and is not followed, so an entry may outlive its object.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "buildings/shop_element.h"
#include "buildings/shop_screen.h"
#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "hud/resource_button_module.h"
#include "island_screens/animal_purchase.h"
#include "missions/quests/npc_talk_trigger.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "production/animals/animal_catching.h"
#include "production/animals/factory_companions.h"
#include "production/animals/farm_animal.h"
#include "production/resource_processing_factory.h"
#include "production/resource_storage.h"
#include "resources/resource_set.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// Gives the ground position in whole units and leaves the height out: x 3.6 and z -1.2 read "(4,
// -1)".
std::string AnimalPlace(const Engine::Vector3& at) {
    return "(" + std::to_string(std::lround(at.x)) + ", " + std::to_string(std::lround(at.z)) + ")";
}

// The farm animals out on the island, what the hero carries, and what the sheds that take
// animals (those that put the animal out again) made.
class FarmWatch {
public:
    explicit FarmWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        LookAtAnimals();
        LookAtCatcher();
        LookAtSheds();
        LookAtPurchase();
    }

private:
    void LookAtAnimals() {
        std::vector<const AIFarmAnimal*> out;
        for (const Engine::Ref<AIFarmAnimal>& animal : Engine::FindObjectsByType<AIFarmAnimal>()) {
            out.push_back(animal.Get());
            // Only the previous frame's animals are compared, so one that leaves the search and
            // returns later is shown as coming out again.
            if (std::find(_out.begin(), _out.end(), animal.Get()) == _out.end()) {
                _frontEnd.Show("Farm", "a " + Runtime::EnumName(animal->Type()) + " comes out at "
                                           + AnimalPlace(animal->Transform().Position()) + ".");
            }
        }
        // The new list replaces the old one after the loop; replacing it earlier would make each
        // animal look known.
        _out = std::move(out);
    }

    void LookAtCatcher() {
        const std::vector<Engine::Ref<PlayerAnimalCatcher>> catchers =
            Engine::FindObjectsByType<PlayerAnimalCatcher>();
        const PlayerAnimalCatcher* catcher = catchers.empty() ? nullptr : catchers.front().Get();
        // Only the first carried animal counts, and a missing catcher is the same as empty hands.
        // Catching a second animal behind the first therefore adds no line.
        const ResourceType held = catcher == nullptr || catcher->CoughtAnimals.empty()
                                      ? ResourceType::None
                                      : catcher->CoughtAnimals.front().resourceType;
        // The resource type is compared, not the animal. Going from one type straight to another
        // reads as a new catch, without a line for free hands between them.
        if (held == _held) {
            return;
        }
        if (held != ResourceType::None) {
            _frontEnd.Show("Farm", "the hero catches a " + Runtime::EnumName(held) + ".");
        } else {
            _frontEnd.Show("Farm", "the hero's hands are free again.");
        }
        _held = held;
    }

    // A shed's storages by what they hold of its product: the output, and a buffer on its way.
    void LookAtSheds() {
        for (const Engine::Ref<OnFactoryProcessedAnimalSpawn>& spawn :
             Engine::FindObjectsByType<OnFactoryProcessedAnimalSpawn>()) {
            const Engine::Ref<ResourceProcessingFactory> shed =
                spawn->SceneObject()->GetComponent<ResourceProcessingFactory>();
            // A spawn component without a factory beside it, or a factory without a target type,
            // has no product to count.
            if (!shed || shed->TargetResourceTypes().empty()) {
                continue;
            }
            // Only the first target type is followed; other products of the same shed give no
            // lines.
            const ResourceType made = shed->TargetResourceTypes().front();
            for (const Engine::Ref<ResourceStorage>& storage :
                 shed->SceneObject()->GetComponentsInChildren<ResourceStorage>()) {
                const int count = storage->GetResource(made);
                // try_emplace leaves a known entry alone and reports whether it added one. A
                // storage's first count is thus only recorded, and later a change in either
                // direction is shown: 2 to 3 gives "holds 3", and 3 to 0 gives "holds 0".
                const auto [seen, first] = _made.try_emplace(storage.Get(), count);
                if (first || seen->second == count) {
                    continue;
                }
                seen->second = count;
                _frontEnd.Show("Farm", "'" + storage->Id() + "' holds " + std::to_string(count)
                                           + " " + Runtime::EnumName(made) + ".");
            }
        }
    }

    // Each farm's purchase place: its button, and its popup's count and price as they change.
    void LookAtPurchase() {
        for (const Engine::Ref<AnimalControlHandler>& place :
             Engine::FindObjectsByType<AnimalControlHandler>()) {
            const std::string animal = Runtime::EnumName(place->AnimalType());
            std::string shown;
            // The popup goes before the button, so while a popup exists the button is not
            // mentioned. When the popup goes and the button is there, the button line is shown
            // again.
            if (const Engine::Ref<AnimalPurchasePopup>& popup = place->Popup()) {
                shown = "the " + animal + " popup shows " + popup->CounterText();
                if (const auto& price = popup->PriceButton()) {
                    shown += " for " + std::to_string(price->Amount()) + " "
                             + Runtime::EnumName(price->ResourceType());
                }
                shown += ".";
            } else if (place->Button()) {
                shown = "the " + animal + " button floats over the farm.";
            }
            // A new place starts with the empty string, so one that has neither popup nor button
            // at first sight shows nothing. The whole sentence is compared, so a new count or a
            // new price alone is enough for a line.
            std::string& seen = _purchases[place.Get()];
            if (shown != seen) {
                if (shown.empty()) {
                    _frontEnd.Show("Farm", "the " + animal + " purchase goes.");
                } else {
                    _frontEnd.Show("Farm", shown);
                }
                seen = shown;
            }
        }
    }

    const FrontEnd& _frontEnd;
    std::map<const AnimalControlHandler*, std::string> _purchases;
    // The animals found in the last frame, kept for comparing addresses only.
    std::vector<const AIFarmAnimal*> _out;
    ResourceType _held = ResourceType::None;
    std::map<const ResourceStorage*, int> _made;
};

// Lists the order as "3 Wood, 1 Ruby" in the order of the sets; an empty order gives an empty
// string.
std::string OrderText(const std::vector<ResourceSet>& order) {
    std::string text;
    for (const ResourceSet& set : order) {
        text += (text.empty() ? "" : ", ") + std::to_string(set.Count()) + " "
                + Runtime::EnumName(set.Type());
    }
    return text;
}

// The receiver's id names the stall. Without a receiver the quotes stay empty, so the stall events
// can still print a name.
std::string StallName(const UnlimitedStageUnlockableByResource& stall) {
    return "Order stall '" + (stall.Receiver() ? stall.Receiver()->Id() : std::string()) + "'";
}

// Each order stall's completed orders and cooldown, as its counter and timer show them.
class StallWatch {
public:
    explicit StallWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        for (const Engine::Ref<UnlimitedStageUnlockableByResource>& stall :
             Engine::FindObjectsByType<UnlimitedStageUnlockableByResource>()) {
            if (!stall->Receiver()) {
                continue;
            }
            const int completed = stall->PurchasedStages();
            const bool busy = stall->IsBusy();
            // The first sight stores the present state, and the flag tells the checks below that
            // there is no earlier one to compare with.
            const auto [seen, first] = _stalls.try_emplace(stall.Get(), State{completed, busy});
            // Orders completed before the stall was first seen are not reported. The line carries
            // the new total, so a rise from 2 to 4 within one frame gives one line, for order 4.
            if (!first && completed > seen->second.completed) {
                _frontEnd.Show(StallName(*stall),
                               "order " + std::to_string(completed) + " is completed.");
            }
            // Unlike completed orders, a cooldown already running at first sight is shown, since
            // the player sees its timer too. After that only the change from free to busy counts.
            if (busy && (first || !seen->second.busy)) {
                const TimeContainer& timer = stall->TimerContainer();
                // The time left is rounded up to whole seconds: an interval of 60 with the timer
                // at 12.3 leaves 47.7 and reads 48. A timer past its interval would give a
                // negative number, which becomes 0.
                const double left = std::max(std::ceil(timer.Interval() - timer.Timer()), 0.0);
                _frontEnd.Show(StallName(*stall), "the next order comes in "
                                                      + std::to_string(static_cast<long long>(left))
                                                      + " s.");
            }
            // Stored last, because both checks above need the state of the frame before.
            seen->second = {completed, busy};
        }
    }

private:
    struct State {
        int completed = 0;
        bool busy = false;
    };

    const FrontEnd& _frontEnd;
    std::map<const UnlimitedStageUnlockableByResource*, State> _stalls;
};

// Reads the Money in the player's own storage; without a current save it counts as 0.
int Money() {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    return save ? save->GetResource(std::string(PlayerStorage::kPlayerStorageId),
                                    ResourceType::Money)
                : 0;
}

// The market's rows once it shows them, each sale, and the money the visit made.
class MarketWatch {
public:
    explicit MarketWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<ShopScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<ShopScreen>();
        // The rows are read only once the screen takes input. The open flag then holds until the
        // screen is gone, so a visit is announced once.
        if (screen && screen->Interactable() && !_open) {
            Opened(*screen);
        } else if (!screen && _open) {
            Closed();
        }
    }

private:
    void Opened(ShopScreen& screen) {
        _open = true;
        // Kept until the market closes, where it is the starting point of the visit's gain.
        _money = Money();
        std::string rows;
        for (const Engine::Ref<ShopElement>& row : screen.Elements()) {
            // The text is fixed at opening and copied into the sale handler. A sale line therefore
            // repeats the stock and price the row had when the market opened.
            const std::string text = std::to_string(row->Stock()) + " "
                                     + Runtime::EnumName(row->SoldType()) + " for "
                                     + std::to_string(row->MoneyToAdd());
            rows += (rows.empty() ? "" : ", ") + text;
            _sales.push_back(row->ResourceWasSold.Subscribe(
                [this, text](ShopElement&) { _frontEnd.Show("Market", "sells " + text + "."); }));
        }
        _frontEnd.Show("Market", "offers " + (rows.empty() ? std::string("nothing") : rows) + ".");
    }

    void Closed() {
        _open = false;
        // Ends the sale subscriptions of this visit; the next opening fills the list again from
        // its own rows.
        _sales.clear();
        const int money = Money();
        // The gain is the difference between two readings, so Money that changed in other ways
        // during the visit is in it as well. From 120 to 170 it reads "Money 120 -> 170 (+50)".
        _frontEnd.Show("Market", "closed; Money " + std::to_string(_money) + " -> "
                                     + std::to_string(money) + " (+"
                                     + std::to_string(money - _money) + ").");
    }

    const FrontEnd& _frontEnd;
    bool _open = false;
    int _money = 0;
    std::vector<Runtime::ScopedSubscription> _sales;
};

// The island's talks: held now, or held in an earlier run when the hero first sees them.
class TalkWatch {
public:
    explicit TalkWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        for (const Engine::Ref<NPCTalkTrigger>& talk :
             Engine::FindObjectsByType<NPCTalkTrigger>()) {
            const bool held = talk->IsTalked();
            const auto [seen, first] = _held.try_emplace(talk.Get(), held);
            const std::string name = talk->SceneObject()->Name() + "'s talk " + talk->TalkId();
            // The first sight settles whether the talk was held before or still waits. Only a
            // later change from waiting to held gives the "is held" line.
            if (first) {
                _frontEnd.Show("Story", name + (held ? " was held before." : " waits."));
            } else if (held && !seen->second) {
                _frontEnd.Show("Story", name + " is held.");
            }
            seen->second = held;
        }
    }

private:
    const FrontEnd& _frontEnd;
    std::map<const NPCTalkTrigger*, bool> _held;
};

}  // namespace

void WatchFarm(FrontEnd& frontEnd) {
    auto farm = std::make_shared<FarmWatch>(frontEnd);
    auto stalls = std::make_shared<StallWatch>(frontEnd);
    auto market = std::make_shared<MarketWatch>(frontEnd);
    auto talks = std::make_shared<TalkWatch>(frontEnd);
    frontEnd.EachFrame([farm, stalls, market, talks] {
        farm->Look();
        stalls->Look();
        market->Look();
        talks->Look();
    });
    // The stall events fire outside the frame callback and need none of the watches' memory, so
    // they are separate subscriptions that the front end keeps.
    frontEnd.Keep(UnlimitedStageUnlockableByResource::OnCreateOrder().Subscribe(
        [&frontEnd](UnlimitedStageUnlockableByResource& stall) {
            frontEnd.Show(StallName(stall),
                          "asks for " + OrderText(stall.Receiver()->ResourceSets()) + " (order "
                              + std::to_string(stall.PurchasedStages() + 1) + ").");
        }));
    frontEnd.Keep(UnlimitedStageUnlockableByResource::OnRemoveOrder().Subscribe(
        [&frontEnd](UnlimitedStageUnlockableByResource& stall) {
            frontEnd.Show(StallName(stall), "the hero delivers the order.");
        }));
}

}  // namespace Game
