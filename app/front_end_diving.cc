// The diving vehicle as the player sees it: the ring over the cabin as it shows (boarding or
// leaving), the hero getting in and out at an exit level, each depth tick the cabin passes, the
// underwater character as it comes out, the sharks at the cabin, the arrow that points back to it,
// each sale on the sea floor's converter and the rows of the diving upgrade places' screen; the
// red vignette and the camera's shakes that warn of the depth.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/front_end.h"
#include "app/front_end_trades.h"
#include "app/front_end_watchers.h"
#include "buildings/upgrade_screen.h"
#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "level/diving/bathyscaphe.h"
#include "level/diving/bathyscaphe_controls.h"
#include "level/diving/bathyscaphe_door.h"
#include "level/diving/bathyscaphe_health_controller.h"
#include "level/diving/bathyscaphe_pier.h"
#include "level/diving/bathyscaphe_player_character.h"
#include "level/diving/bathyscaphe_readouts.h"
#include "level/diving/bathyscaphe_resource_converter.h"
#include "missions/guidance/hint_arrow.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_storage.h"
#include "settings/game_settings.h"
#include "settings/upgrade_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// What was last seen of the vehicle. WatchDiving compares each field with the present state and
// prints on a difference, so the defaults are what a newly found vehicle is measured against.
struct DivingSeen {
    std::string ring = "none";
    bool inside = false;
    bool underwater = false;
    int tick = 0;
    // As the vehicle starts; its first frame at the surface hides them.
    bool effects = true;
    bool doorSwinging = false;
    bool sharks = false;
    bool vignette = false;
    bool shaking = false;
    // When the last shake began; a run of shakes ends when none follows within kShakeGap.
    std::optional<double> lastShake;
    bool arrow = false;
    std::string hull;
    std::string cargo;
    std::string bag;
    std::string scale;
    std::string upgrades;
};

// The depth warning shakes the camera once a second: a longer pause ends the warning.
constexpr double kShakeGap = 1.5;

// Whether the level canvas's red vignette shows over the screen.
bool RedVignetteShown() {
    const auto manager = GameManager::Instance();
    const Engine::Ref<GameSession> session = manager ? manager->CurrentSession() : nullptr;
    const Engine::Ref<Engine::UI::Image> image = session ? session->RedVignette() : nullptr;
    // An enabled image can still be fully transparent or sit under an inactive parent, so the
    // alpha and the hierarchy are checked too.
    return image && image->Enabled() && image->Color().a > 0
           && image->SceneObject()->ActiveInHierarchy();
}

// Takes the pier point nearest to where the vehicle is at the moment of the call, so the answer
// moves with it. Gives -1 when there is no pier or no point.
int DivingExitLevel(const Bathyscaphe& vehicle) {
    const Engine::Ref<BathyscaphePierPoint> exit =
        vehicle.Pier() ? vehicle.Pier()->Nearest(vehicle.Transform().Position()) : nullptr;
    return exit ? exit->LevelIndex() : -1;
}

// Whole numbers as they are, anything else with one decimal.
std::string FormatDivingHealth(float value) {
    // Rounding comes before the cut, because cutting alone would turn 7.96 into 7.9. Here 7.96
    // becomes 8, is written as "8.000000", cut to "8.0" and then to "8", while 12.34 ends as
    // "12.3". The cut relies on a point as the decimal mark.
    const float rounded = std::round(value * 10) / 10;
    std::string text = std::to_string(rounded);
    text.erase(text.find('.') + 2);
    if (text.ends_with(".0")) {
        text.erase(text.size() - 2);
    }
    return text;
}

// Whether a world arrow floats over the vehicle (the full bag's pointer back to the cabin).
bool ArrowOverVehicle(const Bathyscaphe& vehicle) {
    const Engine::Vector3 cabin = vehicle.Transform().Position();
    // Arrows may float over other things, so one counts when it is active and less than 2 units
    // from the vehicle's own position. The first match settles it.
    for (const Engine::Ref<HintArrow>& arrow : Engine::FindObjectsByType<HintArrow>()) {
        if (arrow->SceneObject()->ActiveInHierarchy()
            && Engine::Vector3::Distance(arrow->Transform().Position(), cabin) < 2) {
            return true;
        }
    }
    return false;
}

// The rows of an open upgrade screen of the vehicle's or the diver's upgrades; empty for any other.
std::string DivingUpgradeRows() {
    const Engine::Ref<UpgradeScreen> screen =
        Loomwork::UI::UIScreenLayout::FindScreen<UpgradeScreen>();
    if (!screen) {
        return {};
    }
    const UpgradeSettings& settings = GameSettings::Get().GetUpgradeSettings();
    // A type belongs to diving when either settings list holds it, the vehicle's or the diver's.
    const auto diving = [&](UpgradeType type) {
        for (const auto* list :
             {&settings.BathyscapheUpgradeTypes(), &settings.BathyscaphePlayerUpgradeTypes()}) {
            if (std::find(list->begin(), list->end(), type) != list->end()) {
                return true;
            }
        }
        return false;
    };
    std::string rows;
    for (UpgradeType type : screen->AdditionalUpgradeTypes()) {
        // A single type from outside both lists rejects the whole screen, rows gathered so far
        // included. This keeps other places' upgrade screens from being printed as diving ones.
        if (!diving(type)) {
            return {};
        }
        rows += (rows.empty() ? "" : ", ") + Runtime::EnumName(type);
    }
    return rows;
}

}  // namespace

// Registers one callback that runs each frame and holds its memory through shared pointers, while
// frontEnd is held by reference and must outlive it. The steps run from top to bottom, so when
// several things change in one frame their lines come out in the order of the code.
void WatchDiving(FrontEnd& frontEnd) {
    auto seen = std::make_shared<DivingSeen>();
    // Each sale of the sea floor's converter: what left the bag and what the player got for it.
    auto sales = std::make_shared<TradeWatcher>(
        std::string(BathyscapheResourceConverter::Placement),
        std::string(ResourceStorage::BathyscaphePlayerStorage),
        std::string(ResourceStorage::PlayerStorageName),
        [&frontEnd](ResourceType sold, int units, ResourceType got, int price, int now) {
            frontEnd.Show("Diving", "the converter buys " + Runtime::EnumName(sold) + " "
                                        + std::to_string(units) + " for " + Runtime::EnumName(got)
                                        + " " + std::to_string(price) + " (now "
                                        + std::to_string(now) + ")");
        });
    frontEnd.EachFrame([&frontEnd, seen, sales] {
        // Runs before the vehicle check, so sales are looked for even in frames that have no
        // vehicle.
        sales->Look();
        const auto vehicles = Engine::FindObjectsByType<Bathyscaphe>();
        // Without a vehicle the memory falls back to its defaults in silence: a ring or an arrow
        // that was showing gets no line about going, and the next vehicle is compared afresh.
        if (vehicles.empty()) {
            *seen = {};
            return;
        }
        const Bathyscaphe& vehicle = *vehicles.front();
        const Engine::Ref<BathyscapheBoardingIndicator>& shown = vehicle.ShownIndicator();
        // One text covers both whether a ring shows and which kind it is, so a switch straight
        // from boarding to leaving counts as a change and prints the new ring alone.
        const std::string ring = !shown ? "none" : shown->Enter() ? "boarding" : "leaving";
        if (ring != seen->ring) {
            seen->ring = ring;
            frontEnd.Show("Diving",
                          ring == "none" ? "the ring goes" : "the " + ring + " ring shows");
        }
        if (vehicle.PlayerInside() != seen->inside) {
            seen->inside = vehicle.PlayerInside();
            frontEnd.Show("Diving",
                          std::string(seen->inside ? "the hero boards" : "the hero leaves")
                              + " at exit level " + std::to_string(DivingExitLevel(vehicle)));
        }
        // Compares for difference and not for growth, so a tick that falls prints as well. If
        // several ticks pass within one frame, the last of them is the one printed.
        if (vehicle.LastDepthTick() != seen->tick) {
            seen->tick = vehicle.LastDepthTick();
            frontEnd.Show("Diving", "depth tick " + std::to_string(seen->tick)
                                        + (vehicle.CurrentDepth() >= vehicle.MaxDepth()
                                               ? " (below the maximum depth)"
                                               : ""));
        }
        const auto doors = Engine::FindObjectsByType<BathyscapheDoor>();
        const bool swinging = !doors.empty() && doors.front()->Swinging();
        if (swinging != seen->doorSwinging) {
            seen->doorSwinging = swinging;
            // The start of a swing is remembered without a line. The line waits for the swing to
            // end and then reads from DoorOpened how the door was left.
            if (!swinging) {
                frontEnd.Show("Diving",
                              vehicle.DoorOpened() ? "the door stands open" : "the door is shut");
            }
        }
        if (vehicle.UnderwaterEffectsShown() != seen->effects) {
            seen->effects = vehicle.UnderwaterEffectsShown();
            frontEnd.Show("Diving",
                          std::string("the underwater effects ") + (seen->effects ? "show" : "go"));
        }
        if (const Engine::Ref<BathyscapheHealthController>& hull = vehicle.HealthController()) {
            // Comparing the formatted text filters out changes too small to show: a fall from
            // 80.04 to 79.96 prints nothing, as both read "80". The start of breaking alters the
            // text too, so it prints even with the health unchanged.
            const std::string state = "the hull holds " + FormatDivingHealth(hull->Health())
                                      + " of " + FormatDivingHealth(hull->InitialHealth())
                                      + (hull->Destroying() ? ", breaking" : "");
            if (state != seen->hull) {
                seen->hull = state;
                frontEnd.Show("Diving", state);
            }
            if (hull->AttackStarted() != seen->sharks) {
                seen->sharks = hull->AttackStarted();
                frontEnd.Show("Diving",
                              seen->sharks ? "sharks attack the cabin" : "the sharks swim away");
            }
        }
        if (const bool red = RedVignetteShown(); red != seen->vignette) {
            seen->vignette = red;
            frontEnd.Show("Diving", red ? "the red vignette shows" : "the red vignette goes");
        }
        const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance();
        const double now = Engine::Time::TimeSinceStart();
        if (const bool shaking = camera && camera->Shaking(); shaking != seen->shaking) {
            seen->shaking = shaking;
            if (shaking) {
                // An empty lastShake means no run of shakes is under way, so the first shake
                // prints the start and later ones in the same run just move the time forward.
                if (!seen->lastShake) {
                    frontEnd.Show("Diving",
                                  "the camera starts shaking at depth "
                                      + std::to_string(std::lround(vehicle.CurrentDepth())));
                }
                seen->lastShake = now;
            }
        }
        // With shakes beginning at 10, 11 and 12 seconds, the pauses stay under the gap and the
        // run goes on; the end is printed in the first still frame after 13.5. A shake still in
        // progress holds the end back, since the gap is measured from its beginning. The depth
        // printed is the one at that later moment.
        if (seen->lastShake && !seen->shaking && now - *seen->lastShake > kShakeGap) {
            seen->lastShake.reset();
            frontEnd.Show("Diving", "the camera stops shaking at depth "
                                        + std::to_string(std::lround(vehicle.CurrentDepth())));
        }
        // Shared by the cargo and bag counters, with seenText naming the field that remembers
        // each. A missing indicator counts as empty text, which is stored but not printed, so a
        // counter that returns with the same reading prints again.
        const auto counter = [&](const Engine::Ref<BathyscapheStorageIndicator>& indicator,
                                 std::string& seenText, const char* name) {
            const std::string text = indicator ? indicator->Text() : std::string();
            if (text != seenText) {
                seenText = text;
                if (!text.empty()) {
                    frontEnd.Show("Diving", std::string("the ") + name + " counter reads " + text);
                }
            }
        };
        counter(vehicle.CargoIndicator(), seen->cargo, "cargo");
        const Engine::Ref<BathyscaphePlayerCharacter>& diver = vehicle.UnderwaterCharacter();
        // With no diver outside, the null indicator clears the remembered bag text, so the next
        // diver's counter prints even if it reads the same.
        counter(diver ? diver->BagIndicator() : nullptr, seen->bag, "bag");
        std::string scale;
        // The canvas and its depth indicator may each be absent; the scale then stays empty, which
        // is remembered without a line.
        if (vehicle.Canvas() && vehicle.Canvas()->DepthIndicator()) {
            for (const Engine::Ref<BathyscapheDepthMark>& mark :
                 vehicle.Canvas()->DepthIndicator()->Marks()) {
                scale += (scale.empty() ? "" : ", ") + mark->Text();
            }
        }
        if (scale != seen->scale) {
            seen->scale = scale;
            if (!scale.empty()) {
                frontEnd.Show("Diving", "the depth scale marks " + scale);
            }
        }
        if (const bool arrow = ArrowOverVehicle(vehicle); arrow != seen->arrow) {
            seen->arrow = arrow;
            frontEnd.Show("Diving", arrow ? "an arrow points at the cabin" : "the arrow goes");
        }
        // Closing the screen gives empty rows, stored in silence, so opening it again prints the
        // offer anew. The rows are moved into the memory and must be read from there afterwards.
        if (std::string rows = DivingUpgradeRows(); rows != seen->upgrades) {
            seen->upgrades = std::move(rows);
            if (!seen->upgrades.empty()) {
                frontEnd.Show("Diving", "the upgrade screen offers " + seen->upgrades);
            }
        }
        // Checked last, so when a diver appears with a bag counter already reading something, the
        // counter's line comes before the one about the diver.
        const bool underwater = static_cast<bool>(vehicle.UnderwaterCharacter());
        if (underwater != seen->underwater) {
            seen->underwater = underwater;
            frontEnd.Show("Diving", underwater ? "the underwater character comes out at exit level "
                                                     + std::to_string(DivingExitLevel(vehicle))
                                               : "the underwater character goes");
        }
    });
}

}  // namespace Game
