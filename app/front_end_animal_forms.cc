// The animal forms as a player sees them: the form stands with their pedestals, the form pickups
// lying in the world and the offer left waiting when one is not taken, the offer screen with the
// form, its minutes and how it is paid, the hero turning into the animal (its speed, collider,
// health, attack, collecting reach and gear) and back, and each strike of the animal's model.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/animal_form_offer_screen.h"
#include "level/offers/offer_resource.h"
#include "level/offers/player_animal_form.h"
#include "level/offers/static_offers.h"
#include "offers/animal_form_offer_controllers.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_character.h"
#include "player/player_character_attack.h"
#include "production/resource_collector.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// Rounds to one decimal, so 0.84 gives "0.8". The buffer's size bounds the write, and a longer
// number would be cut off.
std::string Tenths(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// Compares what the scene holds now with what was seen at the last look, and tells the
// differences. The hero's form, models and attack are remembered once and not per controller, so
// the watcher follows one active controller at a time.
class AnimalFormsWatcher {
public:
    explicit AnimalFormsWatcher(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    // Pickups, the waiting offer and the screen are looked up on every call. Stands and form
    // controllers come from lists that are refreshed less often, but the objects in those lists
    // are still examined on every call.
    void Look() {
        LookAtPickups();
        LookAtWaitingOffer();
        LookAtScreen();
        // The count is tested before it grows, so the lists are filled on the very first look (0 %
        // 15 is 0) and again at looks 15, 30 and so on. A new stand or controller can therefore go
        // unseen for up to 14 looks.
        if (_frames++ % kRefreshFrames == 0) {
            _forms = Engine::FindObjectsByType<PlayerAnimalFormController>();
            _stands = Engine::FindObjectsByType<StaticAnimalFormOffer>();
        }
        LookAtStands();
        for (const auto& form : _forms) {
            // The list may be several frames old, so a reference is tested before it is used.
            if (form && form->SceneObject()->ActiveInHierarchy()) {
                LookAtHero(*form);
            }
        }
    }

private:
    static constexpr int kRefreshFrames = 15;

    // The type is copied at first sight so that the pickup can still be named once its object is
    // gone.
    struct Pickup {
        Engine::Ref<OfferResource> offer;
        PlayerAnimalFormType type;
    };

    // Holds the pedestal's state as it was last told, which later looks are compared with.
    struct Stand {
        Engine::Ref<StaticAnimalFormOffer> stand;
        bool shown;
    };

    // A stand's pedestal hides while a form of its kind or its cooldown runs.
    void LookAtStands() {
        for (const auto& stand : _stands) {
            // An inactive stand is skipped but keeps its remembered state. If its pedestal changed
            // in the meantime, that is told when the stand is active again.
            if (!stand || !stand->SceneObject()->ActiveInHierarchy()) {
                continue;
            }
            const bool shown = stand->IsPedestalShown();
            const std::string pedestal = shown ? "shown" : "hidden";
            const std::string name = "the " + Runtime::EnumName(stand->Type()) + " stand";
            const auto known = std::find_if(_standStates.begin(), _standStates.end(),
                                            [&](const Stand& s) { return s.stand == stand; });
            // A stand met for the first time is told with its place and its pedestal's state.
            // After that only a flip of the pedestal is told, without the place.
            if (known == _standStates.end()) {
                _standStates.push_back({stand, shown});
                _frontEnd.Show("Animal form", "a " + Runtime::EnumName(stand->Type()) + " stand at "
                                                  + TenthsPlace(stand->Transform().Position())
                                                  + ", its pedestal " + pedestal + ".");
            } else if (known->shown != shown) {
                known->shown = shown;
                _frontEnd.Show("Animal form", name + "'s pedestal is " + pedestal + ".");
            }
        }
    }

    // Every frame: a pickup may be collected within a few frames of its drop.
    void LookAtPickups() {
        // Rebuilt from nothing on each look and then compared both ways with the previous list:
        // what is only here has dropped, and what is only in the old list has gone.
        std::vector<Pickup> lying;
        for (const auto& offer : Engine::FindObjectsByType<OfferResource>()) {
            const auto action =
                offer->Action() ? offer->Action().As<AnimalFormOfferResourceAction>() : nullptr;
            // Other offers lie in the world too, and only those whose action is an animal form
            // offer count. An inactive pickup is treated as gone, even if its object still exists.
            if (!action || !offer->SceneObject()->ActiveInHierarchy()) {
                continue;
            }
            const bool known = std::any_of(_pickups.begin(), _pickups.end(),
                                           [&](const Pickup& p) { return p.offer == offer; });
            if (!known) {
                _frontEnd.Show("Animal form",
                               "a " + Runtime::EnumName(action->Type()) + " offer pickup drops at "
                                   + TenthsPlace(offer->Transform().Position()) + ".");
            }
            lying.push_back({offer, action->Type()});
        }
        for (const Pickup& pickup : _pickups) {
            const bool still = std::any_of(lying.begin(), lying.end(), [&](const Pickup& p) {
                return p.offer == pickup.offer;
            });
            if (!still) {
                // A pickup whose object no longer exists cannot be asked, so it reads as vanished.
                // Only one that still exists and says it was collected is told as picked up.
                const bool collected = pickup.offer && pickup.offer->WasCollected();
                _frontEnd.Show(
                    "Animal form",
                    collected
                        ? "the hero picks up the " + Runtime::EnumName(pickup.type) + " offer."
                        : "the " + Runtime::EnumName(pickup.type) + " offer pickup vanishes.");
            }
        }
        // Replaced only after both comparisons, since each of them needs the previous look's list.
        _pickups = std::move(lying);
    }

    // The offer left waiting after a pickup was declined or vanished, with its seconds.
    void LookAtWaitingOffer() {
        const auto& waiting = PlayerActiveAnimalFormOfferController::Instance();
        // Only the Bear form is asked about. A missing controller counts as no offer waiting.
        const bool waits = waiting && waiting->HasActive(PlayerAnimalFormType::Bear);
        if (waits == _bearWaits) {
            return;
        }
        _bearWaits = waits;
        // The time is read only when an offer waits, which also means the controller exists.
        // Seconds are rounded up, so 12.3 reads as 13 and a running offer never reads as 0.
        _frontEnd.Show("Animal form",
                       waits ? "a Bear offer waits for "
                                   + std::to_string(static_cast<int>(std::ceil(
                                       waiting->GetOfferTime(PlayerAnimalFormType::Bear))))
                                   + " s."
                             : "no Bear offer waits any more.");
    }

    void LookAtScreen() {
        // Shown once its opening has handed it the offer.
        auto screen = Loomwork::UI::UIScreenLayout::FindScreen<AnimalFormOfferScreen>();
        // A screen that is not active is treated as no screen at all. One that leaves the active
        // state and comes back is therefore told again.
        if (screen && screen->State() != Loomwork::UI::ScreenState::Active) {
            screen = {};
        }
        // Comparing the pointers gives one report per showing. Closing resets the pointer without
        // a report.
        if (screen.Get() == _screen) {
            return;
        }
        _screen = screen.Get();
        if (!screen) {
            return;
        }
        const AnimalFormOfferScreen::Parameters& offer = screen->Offered();
        const auto& pay = screen->PayButton();
        // A button counts only if it exists and its own object is switched on.
        const bool takeButton =
            screen->GetButton() && screen->GetButton()->SceneObject()->ActiveSelf();
        const bool payButton = pay && pay->SceneObject()->ActiveSelf();
        // The take button is tested first, so an offer with both buttons switched on reads as
        // free.
        _frontEnd.Show("Animal form", "the offer screen shows "
                                          + std::string(AnimalFormOfferScreen::TitleKey(offer.Type))
                                          + " for " + std::to_string(offer.Time) + " minutes"
                                          + (screen->View() ? " with its preview" : "") + ", "
                                          + (takeButton  ? "free: a take button"
                                             : payButton ? "paid: a ticket or an ad"
                                                         : "no way to take it")
                                          + ".");
    }

    // Tells a change of form first, then a change of the visible models, then strikes. The hero's
    // figures are read at the moment the change is noticed.
    void LookAtHero(const PlayerAnimalFormController& form) {
        const PlayerAnimalFormType type = form.Type();
        const bool isForm = IsForm(type);
        // A change from one form straight to another is told only as turning into the new one. A
        // change between the two values that mean no form is remembered without a report.
        if (type != _type) {
            const bool wasForm = IsForm(_type);
            if (isForm) {
                _frontEnd.Show("Animal form", "the hero turns into a " + Runtime::EnumName(type)
                                                  + ": " + Stats(form) + ".");
            } else if (wasForm) {
                const auto& forms = PlayerAnimalFormOfferController::Instance();
                // The cooldown belongs to the form that just ended, so it is read through the old
                // type, before that type is overwritten below. Without a controller it counts as
                // 0.
                const float cooldown = forms ? forms->GetActiveCooldown(_type) : 0;
                _frontEnd.Show("Animal form",
                               "the hero turns back from the " + Runtime::EnumName(_type) + ": "
                                   + Stats(form) + "; the next form in "
                                   + std::to_string(static_cast<int>(std::ceil(cooldown))) + " s.");
            }
            _type = type;
        }
        const std::string models = std::string(form.Form() ? "the animal's model" : "no animal")
                                   + (HeroModelShown(form) ? " and the hero's own model show"
                                                           : " shows, the hero's own is hidden");
        if (models != _models) {
            // Without a form, a change is told only if a text was kept from before. This gives the
            // one report of the hero's own model coming back and keeps an ordinary hero silent.
            if (isForm || !_models.empty()) {
                _frontEnd.Show("Animal form", models + ".");
            }
            // When a form ends and its model is gone, the text is told once and then emptied here.
            // On the next look it differs from the empty text again, but with no form and nothing
            // kept it stays untold. If the model outlasts the form, the text is kept until the
            // model goes.
            _models = isForm || form.Form() ? models : "";
        }
        LookAtAttacks(form);
    }

    // Each strike of the shown model moves its attack on; the one it played is the one before.
    void LookAtAttacks(const PlayerAnimalFormController& form) {
        const Engine::Ref<PlayerAnimalForm>& model = form.Form();
        // A model seen for the first time, or none at all, only sets the starting index. Otherwise
        // a change of model would read as a strike.
        if (model.Get() != _attackingModel) {
            _attackingModel = model.Get();
            _attackIndex = model ? model->AttackIndex() : 0;
            return;
        }
        if (!model || model->AttackIndex() == _attackIndex) {
            return;
        }
        // When the index moves from 0 to 1, attack 0 is the one told. Several strikes between two
        // looks are told as one, because only the last index seen is known.
        _frontEnd.Show("Animal form", "the " + Runtime::EnumName(model->Type())
                                          + "'s model strikes with its attack "
                                          + std::to_string(_attackIndex) + ".");
        _attackIndex = model->AttackIndex();
    }

    // Two values stand for no form. Both have to be excluded, since the watcher starts from
    // NotSpecified and would otherwise tell of a form that never ran.
    static bool IsForm(PlayerAnimalFormType type) {
        return type != PlayerAnimalFormType::None && type != PlayerAnimalFormType::NotSpecified;
    }

    static bool HeroModelShown(const PlayerAnimalFormController& form) {
        const auto hero = form.SceneObject()->GetComponent<PlayerCharacter>();
        // The conditional yields a value, and binding it to a const reference keeps that value
        // alive until the function returns.
        const auto& animator = hero ? hero->Animator() : Engine::Ref<CharacterAnimator>{};
        return animator && animator->GetAnimator()
               && animator->GetAnimator()->SceneObject()->ActiveSelf();
    }

    // "speed 6.0, collider 1.2, health 200.0, attack 15.0 every 0.8 s, reach 3.5, resists debuffs
    // yes"; "attack 1.0, unarmed" without a weapon.
    static std::string Stats(const PlayerAnimalFormController& form) {
        // The parts are looked up on each call. A missing part reads as 0 and leaves the rest of
        // the line intact, while a missing hero ends the text at once.
        const auto hero = form.SceneObject()->GetComponent<PlayerCharacter>();
        if (!hero) {
            return "no hero";
        }
        const auto collider = hero->SceneObject()->GetComponent<Engine::CapsuleCollider>();
        const auto collector = hero->SceneObject()->GetComponent<ResourceCollector>();
        std::string text = "speed " + Tenths(hero->AgentSpeed());
        text += ", collider " + Tenths(collider ? collider->Radius() : 0);
        // This is the initial health and not the current one, so damage already taken does not
        // show in the comparison between forms.
        text += ", health " + Tenths(hero->Health() ? hero->Health()->InitialValue() : 0);
        // The period is the worn weapon's: the form's gear, or the hero's own weapon.
        const auto& attack = hero->Attack();
        text += ", attack " + Tenths(attack ? attack->Damage : 0);
        // The period is given only with a projectile descriptor, which is what tells an armed hero
        // from an unarmed one here.
        text += attack && attack->ProjectileDescriptor
                    ? " every " + Tenths(attack->AttackPeriod) + " s"
                    : ", unarmed";
        text += ", reach " + Tenths(collector ? collector->MaxCollectorDistance() : 0);
        text += ", resists debuffs "
                + std::string(hero->Health() && hero->Health()->ResistDebuf() ? "yes" : "no");
        return text;
    }

    FrontEnd& _frontEnd;
    std::int64_t _frames = 0;
    std::vector<Engine::Ref<PlayerAnimalFormController>> _forms;
    std::vector<Engine::Ref<StaticAnimalFormOffer>> _stands;
    // Entries are added and updated but not removed, so a stand is introduced only once.
    std::vector<Stand> _standStates;
    std::vector<Pickup> _pickups;
    bool _bearWaits = false;
    // Only compared with the screen found, and not used to reach it.
    const AnimalFormOfferScreen* _screen = nullptr;
    // The form at the last look. It is also the key for the cooldown when that form ends.
    PlayerAnimalFormType _type = PlayerAnimalFormType::NotSpecified;
    // The models last shown while a form runs or its model goes; empty otherwise.
    std::string _models;
    // The model whose strikes are followed, and the attack it plays next.
    const PlayerAnimalForm* _attackingModel = nullptr;
    int _attackIndex = 0;
};

}  // namespace

// The callback shares ownership of the watcher, so what it remembers lasts from frame to frame.
// The front end is held by reference and must outlive it.
void WatchAnimalForms(FrontEnd& frontEnd) {
    auto watcher = std::make_shared<AnimalFormsWatcher>(frontEnd);
    frontEnd.EachFrame([watcher] { watcher->Look(); });
}

}  // namespace Game
