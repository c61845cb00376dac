/*
 * Turns the state of a level's boats, landings, fishing places, fountains and hero into lines of
 * text on the front end. WatchShore registers a per-frame call into one shared ShoreWatch, whose
 * Look first settles which level and hero are current and then runs one poll after another. The
 * polls compare what they read now with what the last frame left behind and speak on a difference.
 * Catches come another way: a subscription made while binding records them, and the poll of the
 * fishing places reads that record.
 */
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "app/runner_frame.h"
#include "buildings/healing_fountain.h"
#include "level/objects/boat_triggers.h"
#include "level/objects/fishing_place.h"
#include "level/objects/player_boat.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/transform.h"
#include "platform/runtime/enum_traits.h"
#include "player/character_health.h"
#include "player/player_character.h"
#include "world/location.h"

namespace Game {

namespace {

// Below this the boat counts as lying still.
constexpr float kStillSpeed = 0.01f;

// Rounds to the nearest whole number, halves away from zero: 99.4 becomes "99" and 2.5 becomes
// "3". Given the float itself, std::to_string would print six decimals.
std::string Whole(float value) {
    return std::to_string(static_cast<int>(std::lround(value)));
}

// "3 Fish1, 10 Fish2, 2 Fish3": the school swimming and the fish caught from it.
std::string SchoolText(const std::vector<SchoolFish>& school,
                       const std::vector<FishResourceType>& caught) {
    // Adds up the kinds of both lists and, being ordered, gives the text in the order of the
    // enum's values, whatever order the fish came in.
    std::map<FishResourceType, int> counts;
    for (const SchoolFish& fish : school) {
        ++counts[fish.kind];
    }
    for (const FishResourceType kind : caught) {
        ++counts[kind];
    }
    std::string text;
    for (const auto& [kind, count] : counts) {
        text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + Runtime::EnumName(kind);
    }
    return text;
}

// The shore as the player sees it, learned from the level's objects each frame: the boarding
// button on a landing, the boat boarded, sailing, stopping and landing, a fishing place's school
// and each fish caught; and the hero's health: the damage it takes, its death, the level's
// restart that follows, and the fountain's heal. The objects are looked up again whenever the
// level root or its hero changes.
class ShoreWatch {
public:
    explicit ShoreWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<Location>& location = Location::Instance();
        const Engine::Ref<PlayerCharacter> hero =
            location && location->PlayerCharacter()
                ? location->PlayerCharacter().As<PlayerCharacter>()
                : Engine::Ref<PlayerCharacter>();
        // Either change alone is enough to rebind. This has to come before the polls, which would
        // otherwise compare a new hero's health with the old one's and could report damage that
        // was not dealt.
        if (location != _location || hero != _hero) {
            Bind(location, hero);
        }
        LookAtHero();
        LookAtLandings();
        LookAtBoats();
        LookAtPlaces();
        LookAtFountains();
    }

private:
    struct Landing {
        Engine::Ref<BoatEnterTrigger> trigger;
        bool shown = false;
    };

    struct Boat {
        Engine::Ref<PlayerBoat> boat;
        bool aboard = false;
        bool moving = false;
    };

    struct Place {
        Engine::Ref<FishingPlace> place;
        // The school's fish, also those caught since it came, at the last frame.
        std::size_t school = 0;
        // Filled by the FishCaught handler, outside the polls, and emptied when a school that was
        // told has gone.
        std::vector<FishResourceType> caughtKinds;
        // Set while the present school has been described, so that it is described once and its
        // leaving is told after its coming.
        bool told = false;
        // Declared last and so destroyed first: members go in reverse order, and the handler
        // behind it writes to caughtKinds above.
        Runtime::ScopedSubscription caught;
    };

    struct Fountain {
        Engine::Ref<HealingFountain> fountain;
        bool used = false;
    };

    // Starts afresh for a level and hero. What holds now is stored as already seen, so a boat
    // boarded or a fountain used before this point is not reported as news. The hero may be empty;
    // health then counts as 0.
    void Bind(const Engine::Ref<Location>& location, const Engine::Ref<PlayerCharacter>& hero) {
        _location = location;
        _hero = hero;
        _health = hero ? hero->Health()->Value() : 0;
        // _died outlasts the old hero, also through binds that have none, so the first bind with a
        // hero tells the restart. Clearing it here keeps LookAtHero, which runs next, from calling
        // the same event a revival.
        if (hero && _died) {
            _died = false;
            Show("Hero", "the level restarts; the hero stands at "
                             + GroundPlace(hero->Transform().Position()));
        }
        _landings.clear();
        for (const auto& trigger : Engine::FindObjectsByType<BoatEnterTrigger>()) {
            _landings.push_back({trigger, static_cast<bool>(trigger->Button())});
        }
        _boats.clear();
        for (const auto& boat : Engine::FindObjectsByType<PlayerBoat>()) {
            _boats.push_back({boat, boat->Active(), boat->CurrentSpeed() > kStillSpeed});
        }
        _places.clear();
        for (const auto& place : Engine::FindObjectsByType<FishingPlace>()) {
            // Held by pointer because the handler keeps the Place's raw address: the vector may
            // move its elements as it grows, but the Place stays where it is.
            auto watched = std::make_unique<Place>();
            watched->place = place;
            watched->caught =
                place->FishCaught.Subscribe([this, raw = watched.get()](FishResourceType kind) {
                    raw->caughtKinds.push_back(kind);
                    Show("Shore", "the hero catches a " + Runtime::EnumName(kind) + "; "
                                      + std::to_string(raw->place->FishSchool().size())
                                      + " fish are left");
                });
            _places.push_back(std::move(watched));
        }
        _fountains.clear();
        for (const auto& fountain : Engine::FindObjectsByType<HealingFountain>()) {
            _fountains.push_back({fountain, fountain->Used()});
        }
    }

    void LookAtHero() {
        if (!_hero) {
            return;
        }
        const float health = _hero->Health()->Value();
        // A drop has to exceed half a point, which makes the rounded figure at least 1: from 100
        // to 99.4 reads as 1 damage with 99 left. Smaller drops pass in silence and are not added
        // up over frames, as _health follows the current value either way.
        if (health < _health - 0.5f) {
            Show("Hero", "the hero takes " + Whole(_health - health) + " damage; " + Whole(health)
                             + " of " + Whole(_hero->Health()->InitialValue()) + " health left");
        }
        _health = health;
        // The flag lets a death be told once. The second branch is for the same hero coming back
        // to life, with no rebind in between.
        if (_hero->IsDead() && !_died) {
            _died = true;
            Show("Hero", "the hero dies");
        } else if (_died && !_hero->IsDead()) {
            _died = false;
            Show("Hero", "the hero revives at " + GroundPlace(_hero->Transform().Position())
                             + " with " + Whole(health) + " health");
        }
    }

    void LookAtLandings() {
        for (Landing& landing : _landings) {
            // A trigger that is gone counts as showing no button. Hiding is stored but not told,
            // which readies the line for the next showing.
            const bool shown = landing.trigger && landing.trigger->Button();
            if (shown && !landing.shown) {
                Show("Shore", "the boarding button shows on the landing at "
                                  + GroundPlace(landing.trigger->Transform().Position()));
            }
            landing.shown = shown;
        }
    }

    void LookAtBoats() {
        for (Boat& each : _boats) {
            if (!each.boat) {
                continue;
            }
            const bool aboard = each.boat->Active();
            const bool moving = each.boat->CurrentSpeed() > kStillSpeed;
            const std::string at = GroundPlace(each.boat->Transform().Position());
            // When several things change in one frame, the order of these checks is the order of
            // the lines: boarding before sailing, stopping before landing.
            if (aboard && !each.aboard) {
                Show("Shore", "the hero boards the boat at " + at);
            }
            if (moving && !each.moving) {
                Show("Shore", "the boat sails from " + at);
            } else if (!moving && each.moving) {
                Show("Shore", "the boat stops at " + at);
            }
            // The beach is placed by the hero's position, not the boat's, so without a hero the
            // landing goes untold.
            if (!aboard && each.aboard && _hero) {
                Show("Shore", "the hero lands on the beach at "
                                  + GroundPlace(_hero->Transform().Position()));
            }
            each.aboard = aboard;
            each.moving = moving;
        }
    }

    // A school is told once it stopped growing (one fish comes a frame, catches aside), and again
    // as it leaves.
    void LookAtPlaces() {
        for (const auto& each : _places) {
            if (!each->place) {
                continue;
            }
            const std::vector<SchoolFish>& school = each->place->FishSchool();
            // Adding the catches back keeps the total level while fish are taken: five swimming,
            // then four and one caught, make five both times. With three, five and five fish on
            // successive frames, the school is told on the third.
            const std::size_t whole = school.size() + each->caughtKinds.size();
            if (!school.empty() && whole == each->school && !each->told) {
                each->told = true;
                Show("Shore", "a school swims up at the fishing place at "
                                  + GroundPlace(each->place->Transform().Position()) + ": "
                                  + SchoolText(school, each->caughtKinds));
            }
            if (school.empty() && each->told) {
                each->told = false;
                each->caughtKinds.clear();
                Show("Shore", "the school swims off; "
                                  + std::to_string(each->place->FishSchoolSet().size())
                                  + " fish wait at their place");
            }
            // Counted anew because caughtKinds may just have been cleared. Zero for an empty
            // school makes the next one's first fish look like growth, so no school is told on its
            // first frame.
            each->school = school.empty() ? 0 : school.size() + each->caughtKinds.size();
        }
    }

    void LookAtFountains() {
        for (Fountain& each : _fountains) {
            const bool used = each.fountain && each.fountain->Used();
            // The health shown is the value at this poll, not the amount healed.
            if (used && !each.used && _hero) {
                Show("Hero", "the fountain heals the hero to " + Whole(_hero->Health()->Value())
                                 + " health");
            }
            each.used = used;
        }
    }

    // Adds the closing full stop, so callers pass their text without one.
    void Show(std::string_view topic, const std::string& text) const {
        _frontEnd.Show(topic, text + ".");
    }

    FrontEnd& _frontEnd;
    Engine::Ref<Location> _location;
    Engine::Ref<PlayerCharacter> _hero;
    float _health = 0;
    bool _died = false;
    std::vector<Landing> _landings;
    std::vector<Boat> _boats;
    std::vector<std::unique_ptr<Place>> _places;
    std::vector<Fountain> _fountains;
};

}  // namespace

void WatchShore(FrontEnd& frontEnd) {
    // Shared so that the callback can be copied, which the watch, holding unique_ptrs, cannot. Its
    // address also stays fixed, as the FishCaught handlers capture it. The front end is held by
    // reference and must outlive it.
    auto watch = std::make_shared<ShoreWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
