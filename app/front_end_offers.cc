// The island's offers as a player sees them: whether a bundle trader stands and floats its offer
// button, the pets standing or sleeping at their points and the hero walking up to one (whose
// trigger asks for the pet screen), the pet stall's models and its screen asked for, the pet the
// hero rides, and the tool offer stands with their popups. Everything here is observable state,
// looked at after each frame.
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "buildings/special_offer_trader.h"
#include "level/offers/static_offers.h"
#include "level/pets/character_pet.h"
#include "level/pets/character_pet_offers.h"
#include "level/pets/character_pet_spawn_point.h"
#include "level/pets/pet_stall.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_character.h"

namespace Game {

namespace {

// "(x, z)" in tenths: where on the island.
std::string StandPlace(const Engine::Transform& transform) {
    const Engine::Vector3 at = transform.Position();
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(at.x),
                  static_cast<double>(at.z));
    return text;
}

// The state last shown of each object: `show(first)` runs when an object's state changed since
// the last look, or at its first look.
template <class T>
class OffersSeen {
public:
    template <class Show>
    void Look(const T& object, const std::string& state, Show show) {
        auto [at, added] = _states.try_emplace(&object, state);
        if (added || at->second != state) {
            at->second = state;
            show(added);
        }
    }

private:
    std::map<const T*, std::string> _states;
};

class OffersWatcher {
public:
    explicit OffersWatcher(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        // Searching every component each frame slowed the long scripts by a fifth: new objects
        // are found within the refresh, the found ones' states are read every frame.
        if (_frames++ % kRefreshFrames == 0) {
            _traderObjects = Engine::FindObjectsByType<SpecialOfferTraderTrigger>();
            _spawnPoints = Engine::FindObjectsByType<CharacterPetSpawnPoint>();
            _petTriggers = Engine::FindObjectsByType<CharacterPetTrigger>();
            _stalls = Engine::FindObjectsByType<PetStall>();
            _toolStands = Engine::FindObjectsByType<StaticToolOffer>();
        }
        LookAtTraders();
        LookAtPets();
        LookAtPetStalls();
        LookAtToolStands();
        LookAtRider();
    }

private:
    static constexpr int kRefreshFrames = 15;

    // The found objects still there and active.
    template <class T>
    static std::vector<Engine::Ref<T>> Active(const std::vector<Engine::Ref<T>>& found) {
        std::vector<Engine::Ref<T>> active;
        for (const Engine::Ref<T>& each : found) {
            if (each && each->SceneObject()->ActiveInHierarchy()) {
                active.push_back(each);
            }
        }
        return active;
    }

    void Show(std::string_view topic, const std::string& text) const {
        _frontEnd.Show(topic, text);
    }

    void LookAtTraders() {
        for (const auto& trader : Active(_traderObjects)) {
            const std::string name = trader->SceneObject()->Name();
            const bool stands = trader->IsActive();
            _traders.Look(*trader, stands ? "stands" : "hidden", [&](bool first) {
                Show("Trader", "the bundle trader " + name + (stands ? " stands" : " is hidden")
                                   + (first ? " at " + StandPlace(trader->Transform()) : "") + ".");
            });
            const bool near = !trader->Targets().empty();
            _traderHero.Look(*trader, near ? "near" : "away", [&](bool first) {
                if (near || !first) {
                    Show("Trader", "the hero walks " + std::string(near ? "up to " : "away from ")
                                       + name + ".");
                }
            });
            const Engine::Ref<SpecialOfferButton>& button = trader->Button();
            const std::string look = button ? Runtime::EnumName(button->ColorType()) : "";
            _traderButtons.Look(*trader, look, [&](bool first) {
                if (button) {
                    Show("Trader", name + "'s " + look + " offer button floats over it.");
                } else if (!first) {
                    Show("Trader", name + "'s offer button goes.");
                }
            });
        }
    }

    void LookAtPets() {
        for (const auto& point : Active(_spawnPoints)) {
            const Engine::Ref<CharacterPet>& pet = point->Pet();
            const std::string state = !pet ? "" : (pet->IsSleeping() ? "sleeps" : "stands");
            _points.Look(*point, state, [&](bool) {
                if (pet) {
                    Show("Pets", CharacterPetSpawnPointId::Serialize(pet->SpawnPointId()) + " "
                                     + state + " at its point " + StandPlace(point->Transform())
                                     + ".");
                }
            });
        }
        // A pet's trigger asks for its pet screen as the hero walks up, and for the pet screens
        // to close as it walks away.
        for (const auto& trigger : Active(_petTriggers)) {
            const Engine::Ref<CharacterPet> pet =
                trigger->SceneObject()->GetComponent<CharacterPet>();
            if (!pet) {
                continue;
            }
            const bool near = !trigger->Targets().empty();
            const std::string name = CharacterPetSpawnPointId::Serialize(pet->SpawnPointId());
            _petHero.Look(*trigger, near ? "near" : "away", [&](bool first) {
                if (near) {
                    Show("Pets", "the hero walks up to " + name + "; its pet screen is asked for.");
                } else if (!first) {
                    Show("Pets", "the hero walks away from " + name
                                     + "; the pet screens are asked to close.");
                }
            });
        }
    }

    // The stall's models, and the hero walking in, which asks for the stall's screen with the
    // stall's list of pets and their card states.
    void LookAtPetStalls() {
        for (const auto& stall : Active(_stalls)) {
            const std::string name = stall->SceneObject()->Name();
            std::string models;
            for (const auto& pet : stall->SceneObject()->GetComponentsInChildren<CharacterPet>()) {
                models += (models.empty() ? "" : " and ") + Runtime::EnumName(pet->PetType());
            }
            _stallModels.Look(*stall, models, [&](bool) {
                if (!models.empty()) {
                    Show("Pets", name + " shows " + models + ".");
                }
            });
            const bool inside = !stall->Targets().empty();
            _stallHero.Look(*stall, inside ? "inside" : "outside", [&](bool first) {
                if (inside) {
                    Show("Pets", "the hero walks into " + name + "; its screen is asked for with "
                                     + StallList() + ".");
                } else if (!first) {
                    Show("Pets", "the hero leaves " + name + "; its screen is asked to close.");
                }
            });
        }
    }

    // "Pig, Unicorn, XmasSleigh (Locked)".
    static std::string StallList() {
        std::string text;
        for (const PetStall::PetState& pet : PetStall::GetPetOrder()) {
            text += (text.empty() ? "" : ", ") + Runtime::EnumName(pet.Type);
            if (pet.State != PetCardState::Default) {
                text += " (" + Runtime::EnumName(pet.State) + ")";
            }
        }
        return text.empty() ? std::string("no pets") : text;
    }

    void LookAtToolStands() {
        for (const auto& stand : Active(_toolStands)) {
            const std::string tool = "golden " + Runtime::EnumName(stand->Type());
            const bool shown = stand->IsPedestalShown();
            _stands.Look(*stand, shown ? "shown" : "hidden", [&](bool first) {
                const std::string pedestal = shown ? "shown" : "hidden";
                Show("Offers", first ? "a " + tool + " stand at " + StandPlace(stand->Transform())
                                           + ", its pedestal " + pedestal + "."
                                     : "the " + tool + " stand's pedestal is " + pedestal + ".");
            });
            const bool open = static_cast<bool>(stand->Popup());
            _popups.Look(*stand, open ? "open" : "closed", [&](bool first) {
                if (open) {
                    const int minutes = static_cast<int>(stand->BoostTime() / 60);
                    Show("Offers", "the " + tool + " stand's popup opens: a boost of "
                                       + std::to_string(minutes)
                                       + " minutes for an ad or a ticket.");
                    ShowPayButton(tool, *stand->Popup());
                } else if (!first) {
                    Show("Offers", "the " + tool + " stand's popup closes.");
                }
            });
        }
    }

    // Which way the popup is paid: the ticket button while the player holds a ticket.
    void ShowPayButton(const std::string& tool, const StaticToolOfferPopup& popup) {
        const Engine::Ref<TicketRewardedVideoButtonModule>& pay = popup.PayButton();
        if (!pay || pay->State() == TicketAdState::None) {
            return;
        }
        Show("Offers", "the " + tool + " stand's popup shows its "
                           + (pay->State() == TicketAdState::Ticket ? "ticket" : "ad")
                           + " button.");
    }

    void LookAtRider() {
        const Engine::Ref<PlayerCharacter> hero = LevelHero();
        const std::string riding = hero && hero->IsOnPet()
                                       ? CharacterPetSpawnPointId::Serialize(hero->GetCurrentPet())
                                       : "";
        if (riding == _riding) {
            return;
        }
        Show("Pets", riding.empty() ? "the hero gets off " + _riding + "."
                                    : "the hero rides " + riding + ".");
        _riding = riding;
    }

    FrontEnd& _frontEnd;
    std::int64_t _frames = 0;
    std::vector<Engine::Ref<SpecialOfferTraderTrigger>> _traderObjects;
    std::vector<Engine::Ref<CharacterPetSpawnPoint>> _spawnPoints;
    std::vector<Engine::Ref<CharacterPetTrigger>> _petTriggers;
    std::vector<Engine::Ref<PetStall>> _stalls;
    std::vector<Engine::Ref<StaticToolOffer>> _toolStands;
    OffersSeen<SpecialOfferTraderTrigger> _traders;
    OffersSeen<SpecialOfferTraderTrigger> _traderHero;
    OffersSeen<SpecialOfferTraderTrigger> _traderButtons;
    OffersSeen<CharacterPetSpawnPoint> _points;
    OffersSeen<CharacterPetTrigger> _petHero;
    OffersSeen<PetStall> _stallModels;
    OffersSeen<PetStall> _stallHero;
    OffersSeen<StaticToolOffer> _stands;
    OffersSeen<StaticToolOffer> _popups;
    std::string _riding;
};

}  // namespace

void WatchOffers(FrontEnd& frontEnd) {
    auto watcher = std::make_shared<OffersWatcher>(frontEnd);
    frontEnd.EachFrame([watcher] { watcher->Look(); });
}

}  // namespace Game
