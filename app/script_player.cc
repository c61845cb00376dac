#include "app/script_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/runner_frame.h"
#include "app/script_file.h"
#include "app/scripted_console.h"
#include "app/scripted_hero.h"
#include "clans/screens/chat_message_row_view.h"
#include "clans/screens/clan_chat_adapter.h"
#include "clans/screens/clan_chat_list.h"
#include "clans/screens/clan_chat_screen.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_leaderboard_page.h"
#include "events_ui/game_event_leaderboard_screen.h"
#include "events_ui/leaderboard_tab_page.h"
#include "hud/island/markers_screen.h"
#include "level/diving/bathyscaphe_player_character.h"
#include "level/objects/player_boat.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/camera.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/graphic_raycaster.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/toggle.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/sdk/in_app_store.h"
#include "player/player_character.h"
#include "player/player_services.h"
#include "production/animals/farm_animal.h"
#include "production/base_resource_emitter.h"
#include "production/limited_resource_receiver_base.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "regatta/regatta_leaderboard_page.h"
#include "regatta/regatta_race_page.h"
#include "regatta/regatta_race_record_view.h"
#include "regatta/regatta_race_scroll_adapter.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/location_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_event_settings.h"
#include "settings/upgrade_type.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// Five minutes of play per goal at most: time for a harvested grove or quarry to grow back twice
// (two minutes each).
constexpr int kGoalFrames = 60 * 300;
// A waypoint counts as reached this close (the hero's steps at a run are about a tenth of it).
constexpr float kArrivalDistance = 0.4f;
constexpr std::string_view kStick = "<Gamepad>/leftStick";
// A gathering hero works the emitters this far around where its goal began, standing this close
// to the one it works.
constexpr float kGatherRadius = 8;
constexpr float kWorkDistance = 1.6f;
constexpr float kFacingCosine = 0.8f;

// Tenths: seconds played, or where the hero stands.
std::string FormatTenths(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

class ScriptPlayer {
public:
    ScriptPlayer(Script script, const ScriptPlayOptions& options)
        : _script(std::move(script))
        , _options(options)
        , _nextReport(_script.report) {}

    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    bool Play() {
        Sdk::InAppStore::SetAnswer(_script.store);
        _hero = ScriptedHero();
        const Engine::Ref<ResourceCollector> collector = ScriptedHeroCollector();
        if (!_hero || !collector) {
            Runtime::Console::LogError("Script: the island has no hero.");
            return false;
        }
        Listen();
        Runtime::Console::Log("Script: '" + _script.name + "', "
                              + std::to_string(_script.goals.size()) + " goals.");
        // The trees and rocks need these tools; their powers come from the upgrades.
        Runtime::Console::Log("Script: the hero works with Axe power "
                              + std::to_string(collector->GetPower(UpgradeType::Axe))
                              + " and Pickaxe power "
                              + std::to_string(collector->GetPower(UpgradeType::Pickaxe)) + ".");
        PrintStorages("Script: at the start, ");
        bool played = true;
        for (std::size_t index = 0; index < _script.goals.size() && played; ++index) {
            played = PlayGoal(index, _script.goals[index]);
            if (Engine::Application::IsQuitRequested()) {
                // The game has closed itself: nothing is left to play.
                Runtime::Console::Log("Script: the game quits after goal "
                                      + std::to_string(index + 1) + ".");
                break;
            }
        }
        ReleaseStick();
        const bool closed = ScreensClosed();
        PrintSummary();
        if (_script.keepPosition && _hero) {
            const Engine::Vector3 at = _hero->Transform().Position();
            AreaOf<LocationArea>(Save()).SetCurrentPosition(at);
            Runtime::Console::Log("Script: the hero's place (" + FormatTenths(at.x) + ", "
                                  + FormatTenths(at.z) + ") is kept for the next run.");
        }
        return played && closed;
    }

private:
    void Listen() {
        using Loomwork::UI::UIScreenLayout;
        // The front end prints them; the player counts them for its last check.
        _screenLoaded = UIScreenLayout::ScreenLoaded().Subscribe([this](Runtime::TypeKey type) {
            if (type != Runtime::TypeOf<MarkersScreen>()) {
                ++_screensOpened;
            }
        });
        // The front end prints them; the player keeps them for its summary.
        if (const Engine::Ref<MissionsManager>& missions = MissionsManager::Instance()) {
            _missionCompleted = missions->MissionCompleted.Subscribe(
                [this](Mission& mission) { _completed.push_back(mission.Id()); });
        }
    }

    static GameSaveData& Save() { return *CurrentSave(); }

    // One frame of the game; at the frame to stop at, the process ends as a kill would end it.
    void Frame() {
        if (_options.killAtFrame && _frames >= *_options.killAtFrame) {
            Runtime::Console::Log("Script: stopped at frame " + std::to_string(_frames)
                                  + " without quitting.");
            std::fflush(nullptr);
            std::_Exit(137);
        }
        Engine::FrameLoop::Step(kFrameSeconds);
        ++_frames;
        // A level restarted after a death makes a hero of its own.
        if (!_hero) {
            _hero = ScriptedHero();
        }
        Report();
    }

    // Where the hero stands and how it walks, each time the script's report interval is over.
    void Report() {
        if (_script.report <= 0 || !_hero || PlayedSeconds() + 1e-9 < _nextReport) {
            return;
        }
        _nextReport += _script.report;
        const Engine::Vector3 at = _hero->Transform().Position();
        Runtime::Console::Log("Script: at " + FormatTenths(PlayedSeconds()) + " s the hero is at ("
                              + FormatTenths(at.x) + ", " + FormatTenths(at.z) + "), "
                              + Runtime::EnumName(_hero->WalkingState())
                              + (_hero->NeedRiseUp() ? ", lying" : "") + ".");
    }

    // Frames until `done` holds, calling `each` before every frame; false when the goal's frames
    // ran out first.
    bool RunUntil(const std::function<bool()>& done, const std::function<void()>& each = {}) {
        for (int frame = 0; frame < kGoalFrames; ++frame) {
            if (done()) {
                return true;
            }
            if (each) {
                each();
            }
            Frame();
        }
        return done();
    }

    bool PlayGoal(std::size_t index, const ScriptGoal& goal) {
        const std::string name = "goal " + std::to_string(index + 1) + " (" + goal.goal
                                 + (goal.note.empty() ? "" : ": " + goal.note) + ")";
        if (!goal.mission.empty() && MissionsManager::IsMissionCompleted(goal.mission, false)) {
            Runtime::Console::Log("Script: " + name + " skipped, '" + goal.mission
                                  + "' is completed.");
            return true;
        }
        if (goal.goal != "buy" && !goal.product.empty() && Bought(goal.product)) {
            Runtime::Console::Log("Script: " + name + " skipped, '" + goal.product
                                  + "' is bought.");
            return true;
        }
        Runtime::Console::Log("Script: " + name + " begins at " + FormatTenths(PlayedSeconds())
                              + " s.");
        const bool reached = Walk(goal.waypoints) && Reach(goal);
        ReleaseStick();
        if (!reached) {
            Runtime::Console::LogError("Script: " + name + " was not reached within "
                                       + std::to_string(kGoalFrames) + " frames; " + Status());
            return false;
        }
        Runtime::Console::Log("Script: " + name + " reached at " + FormatTenths(PlayedSeconds())
                              + " s; " + Status());
        return true;
    }

    // What the goal waits for once its waypoints are walked.
    bool Reach(const ScriptGoal& goal) {
        if (goal.goal == "hold") {
            return RunUntil(
                [&] { return Storage(goal.storage).GetResource(goal.resource) >= goal.count; });
        }
        if (goal.goal == "buy") {
            return RunUntil([&] { return Bought(goal.product); });
        }
        if (goal.goal == "complete") {
            return RunUntil(
                [&] { return MissionsManager::IsMissionCompleted(goal.mission, false); });
        }
        if (goal.goal == "level") {
            return RunUntil([&] { return AreaOf<ExperienceArea>(Save()).XPLevel() >= goal.level; });
        }
        if (goal.goal == "press") {
            // A popup's button is tapped only when the popup is there.
            if (goal.ifShown && !Pressable(goal.button, goal.text, goal.row, goal.marked)) {
                Runtime::Console::Log("Script: '" + goal.button + "' does not show.");
                return true;
            }
            return Press(goal.button, goal.text, goal.row, goal.marked);
        }
        if (goal.goal == "tap") {
            return Tap(goal.button);
        }
        if (goal.goal == "choose") {
            return Choose(goal.button, goal.pick);
        }
        if (goal.goal == "chat") {
            return PressChatRow(goal.row, goal.button);
        }
        if (goal.goal == "board") {
            return PressBoardRow(goal.row);
        }
        if (goal.goal == "clanmate") {
            return PressClanmateRow(goal.row);
        }
        if (goal.goal == "marker") {
            return PressRaceMarker(goal.row);
        }
        if (goal.goal == "type") {
            return Type(goal.field, goal.text, goal.submit);
        }
        if (goal.goal == "slide") {
            return Slide(goal.field, static_cast<float>(goal.count));
        }
        if (goal.goal == "action") {
            for (const std::string& held : goal.hold) {
                Engine::Input::InputSystem::Press(held);
            }
            Engine::Input::InputSystem::Press(goal.control);
            Frame();
            Engine::Input::InputSystem::Release(goal.control);
            Frame();
            for (auto held = goal.hold.rbegin(); held != goal.hold.rend(); ++held) {
                Engine::Input::InputSystem::Release(*held);
            }
            return true;
        }
        if (goal.goal == "closed") {
            return RunUntil(&NoScreenOpen);
        }
        if (goal.goal == "away") {
            GoAway();
            return true;
        }
        if (goal.goal == "gather") {
            return Gather(goal.resource, goal.count);
        }
        if (goal.goal == "catch") {
            return Catch(goal.resource);
        }
        if (goal.goal == "break") {
            return Break(goal.emitter);
        }
        if (goal.goal == "look") {
            return Look(goal.emitter);
        }
        if (goal.goal == "calendar") {
            return LookAtEventCalendar();
        }
        if (goal.goal == "console") {
            if (!goal.toolbar.empty()) {
                return PressDevConsoleToolbar(goal.toolbar);
            }
            if (!goal.tap.empty()) {
                const bool tapped = TapDevConsoleButton(goal.tap);
                Frame();
                return tapped;
            }
            if (!goal.pick.empty()) {
                // The shown list's parts start in the next frame.
                return PickInDevConsole(goal.window, goal.row, goal.pick, [&] {
                    const std::int64_t next = _frames + 1;
                    RunUntil([&] { return _frames >= next; });
                });
            }
            if (!goal.button.empty()) {
                return PressInDevConsole(goal.window, goal.row, goal.button);
            }
            if (!goal.text.empty() || goal.erase) {
                return TypeInDevConsole(goal.window, goal.row, goal.text);
            }
            if (goal.flip) {
                return FlipInDevConsole(goal.window, goal.row);
            }
            if (!goal.swipe.empty()) {
                return SwipeDevConsole(goal.swipe == "left");
            }
            LookAtDevConsole();
            return true;
        }
        if (goal.goal == "drag") {
            return Drag(goal.button, goal.offset, goal.seconds, goal.from);
        }
        if (goal.goal == "stick") {
            Engine::Input::InputSystem::SetValue(goal.control, goal.value);
            const bool held = Wait(goal.seconds);
            Engine::Input::InputSystem::SetValue(goal.control, Engine::Vector2{});
            return held;
        }
        if (goal.goal == "wait") {
            return Wait(goal.seconds);
        }
        return true;  // walk: the waypoints are the goal
    }

    // Plays on for that many seconds of frames.
    bool Wait(float seconds) {
        const std::int64_t until = _frames + static_cast<std::int64_t>(seconds / kFrameSeconds);
        return RunUntil([&] { return _frames >= until; });
    }

    // The player switches to another app and back, as on a phone: focus and pause go and come
    // back with no frame between them, and the host saves as the game enters the background.
    static void GoAway() {
        Engine::ApplicationMessages::SendFocus(false);
        Engine::ApplicationMessages::SendPause(true);
        Engine::ApplicationMessages::SendPause(false);
        Engine::ApplicationMessages::SendFocus(true);
    }

    // Steers the hero (or the boat it sails) through the waypoints with the stick, one after the
    // other, and lets go of it at the last, so that the hero stands (or the boat drifts) there.
    // A walk through a gate ends where the gate leads: on another level the waypoints are gone.
    bool Walk(const std::vector<Engine::Vector3>& waypoints) {
        const std::string level = AreaOf<LocationArea>(Save()).CurrentLocation();
        const auto travelled = [&] {
            return AreaOf<LocationArea>(Save()).CurrentLocation() != level;
        };
        bool arrived = true;
        for (const Engine::Vector3& waypoint : waypoints) {
            arrived = RunUntil(
                [&] { return travelled() || Left(waypoint).Magnitude() < kArrivalDistance; },
                [&] { Steer(Left(waypoint)); });
            if (!arrived || travelled()) {
                break;
            }
        }
        ReleaseStick();
        return arrived;
    }

    // The way still to go; infinitely far while there is nothing to steer (a level restarting).
    Engine::Vector3 Left(const Engine::Vector3& waypoint) const {
        const std::optional<Engine::Vector3> at = Steered();
        if (!at) {
            return Engine::Vector3::Right() * std::numeric_limits<float>::infinity();
        }
        Engine::Vector3 left = waypoint - *at;
        left.y = 0;
        return left;
    }

    // Where the stick's mover stands: the hero on land, the boat while the hero sails it.
    std::optional<Engine::Vector3> Steered() const {
        if (_hero && _hero->SceneObject()->ActiveInHierarchy()) {
            return _hero->Transform().Position();
        }
        for (const Engine::Ref<PlayerBoat>& boat : Engine::FindObjectsByType<PlayerBoat>()) {
            if (boat->Active()) {
                return boat->Transform().Position();
            }
        }
        // Under water the stick walks the underwater character.
        for (const Engine::Ref<BathyscaphePlayerCharacter>& diver :
             Engine::FindObjectsByType<BathyscaphePlayerCharacter>()) {
            return diver->Transform().Position();
        }
        return std::nullopt;
    }

    // The stick held fully over to `way`: the hero walks along the camera's view of the stick, so
    // the stick is the way seen from the camera's right and forward on the ground.
    void Steer(const Engine::Vector3& way) {
        if (!std::isfinite(way.x)) {
            return;
        }
        const Engine::Transform* camera = PlayerServices::Current().GameCameraTransform();
        if (camera == nullptr) {
            return;
        }
        Engine::Vector3 right = camera->Right();
        Engine::Vector3 forward = camera->Forward();
        right.y = 0;
        forward.y = 0;
        // Solve stick.x * right + stick.y * forward = way on the ground.
        const float determinant = right.x * forward.z - right.z * forward.x;
        if (std::abs(determinant) < 1e-6f) {
            return;
        }
        Engine::Vector2 stick{(way.x * forward.z - way.z * forward.x) / determinant,
                              (right.x * way.z - right.z * way.x) / determinant};
        const float length = stick.Magnitude();
        if (length > 0) {
            stick = stick / length;
        }
        Engine::Input::InputSystem::SetValue(kStick, stick);
        _stickHeld = true;
    }

    void ReleaseStick() {
        if (_stickHeld) {
            Engine::Input::InputSystem::SetValue(kStick, Engine::Vector2{});
            _stickHeld = false;
        }
    }

    // The interactable button of that name (showing that text, in a row showing `row`), or none:
    // of several on different screens, one on the topmost, which a finger would hit (a popup's
    // over the screen beneath it); of several on that screen, the first.
    static Engine::Ref<Engine::UI::Button> Pressable(const std::string& name,
                                                     const std::string& text = {},
                                                     const std::string& row = {},
                                                     const std::string& marked = {}) {
        Engine::Ref<Engine::UI::Button> found;
        std::size_t foundBelow = 0;
        for (const Engine::Ref<Engine::UI::Button>& each :
             Engine::FindObjectsByType<Engine::UI::Button>()) {
            const Engine::Transform* mark =
                marked.empty() ? nullptr : each->Transform().Find(marked);
            if (each->SceneObject()->Name() != name || !each->IsInteractable()
                || (!text.empty() && !Shows(*each->SceneObject(), text))
                || (!row.empty() && !InRowShowing(each->Transform(), row))
                || (!marked.empty() && (!mark || !mark->SceneObject()->ActiveInHierarchy()))) {
                continue;
            }
            const std::size_t below = ScreenDrawnAbove(*each);
            if (!found || below < foundBelow) {
                found = each;
                foundBelow = below;
            }
        }
        return found;
    }

    // How many graphics of other screens the UI draws over the button's screen at the button's
    // centre, in the order a tap meets them; the most there can be when its screen takes no hit
    // there at all.
    static std::size_t ScreenDrawnAbove(const Engine::UI::Button& button) {
        const auto rect = button.SceneObject()->GetComponent<Engine::UI::RectTransform>();
        if (!rect) {
            return std::numeric_limits<std::size_t>::max();
        }
        const Engine::Transform* screen = &button.Transform();
        while (screen->Parent() != nullptr) {
            screen = screen->Parent();
        }
        Engine::Vector3 centre;
        for (const Engine::Vector3& corner : rect->WorldCorners()) {
            centre = centre + corner * 0.25f;
        }
        const auto hits = Engine::UI::GraphicRaycaster::RaycastAll({centre.x, centre.y});
        for (std::size_t i = 0; i < hits.size(); ++i) {
            if (hits[i]->Transform().IsChildOf(*screen)) {
                return i;
            }
        }
        return std::numeric_limits<std::size_t>::max();
    }

    // Whether the button's row shows that text: the row is the nearest object above the button
    // that shows more texts than the button itself, as a list's row shows its name beside it.
    static bool InRowShowing(const Engine::Transform& button, const std::string& text) {
        const std::size_t own =
            button.SceneObject()->GetComponentsInChildren<Engine::UI::UIText>().size();
        for (const Engine::Transform* above = button.Parent(); above != nullptr;
             above = above->Parent()) {
            const Engine::Ref<Engine::SceneObject> object = above->SceneObject();
            if (object->GetComponentsInChildren<Engine::UI::UIText>().size() > own) {
                return Shows(*object, text);
            }
        }
        return false;
    }

    // Whether a text of the object or of its shown children reads that.
    static bool Shows(const Engine::SceneObject& object, const std::string& text) {
        for (const auto& label : object.GetComponentsInChildren<Engine::UI::UIText>()) {
            if (label->Text() == text) {
                return true;
            }
        }
        return false;
    }

    // Where the game camera shows the active world object of that name (one with a behaviour), in
    // screen pixels; none without one or behind the camera.
    static std::optional<Engine::Vector2> OnScreen(const std::string& name) {
        const Engine::Ref<GameplayCamera>& game = GameplayCamera::Instance();
        if (!game || !game->Camera()) {
            return std::nullopt;
        }
        for (const Engine::Ref<Engine::Behaviour>& each :
             Engine::FindObjectsByType<Engine::Behaviour>()) {
            if (each->SceneObject()->Name() == name) {
                const Engine::Vector3 at =
                    game->Camera()->WorldToScreenPoint(each->Transform().Position());
                if (at.z > 0) {
                    return Engine::Vector2{at.x, at.y};
                }
            }
        }
        return std::nullopt;
    }

    // Presses the named screen element once it shows (where the world object `from` shows, when
    // named, else at its centre), drags the pointer `offset` away and holds it there for
    // `seconds`, then lets go, as a finger on a stick does.
    bool Drag(const std::string& name, const Engine::Vector3& offset, float seconds,
              const std::string& from) {
        Engine::Ref<Engine::UI::RectTransform> element;
        const auto find = [&] {
            for (const Engine::Ref<Engine::UI::RectTransform>& each :
                 Engine::FindObjectsByType<Engine::UI::RectTransform>()) {
                if (each->SceneObject()->Name() == name) {
                    element = each;
                    return true;
                }
            }
            return false;
        };
        std::optional<Engine::Vector2> start;
        if (!RunUntil([&] {
                start = from.empty() ? std::optional<Engine::Vector2>(Engine::Vector2{})
                                     : OnScreen(from);
                return start && find();
            })) {
            return false;
        }
        const Engine::Vector3 centre = element->Transform().Position();
        const Engine::Vector2 at = from.empty() ? Engine::Vector2{centre.x, centre.y} : *start;
        const Engine::Vector2 to{at.x + offset.x, at.y + offset.y};
        using Engine::UI::PointerEvents;
        (void)PointerEvents::SendPointerDown(*element->SceneObject(), {{}, at, {}});
        (void)PointerEvents::SendBeginDrag(*element->SceneObject(), {{}, at, {}});
        (void)PointerEvents::SendDrag(*element->SceneObject(), {{}, to, to - at});
        const std::int64_t until = _frames + static_cast<std::int64_t>(seconds / kFrameSeconds);
        RunUntil([&] { return _frames >= until; });
        if (element) {
            (void)PointerEvents::SendEndDrag(*element->SceneObject(), {{}, to, {}});
            (void)PointerEvents::SendPointerUp(*element->SceneObject(), {{}, to, {}});
        }
        Frame();
        return true;
    }

    // The active, interactable screen switch of that name, none while there is none.
    static Engine::Ref<Engine::UI::Toggle> Switchable(const std::string& name) {
        for (const Engine::Ref<Engine::UI::Toggle>& each :
             Engine::FindObjectsByType<Engine::UI::Toggle>()) {
            if (each->SceneObject()->Name() == name && each->IsInteractable()
                && each->SceneObject()->ActiveInHierarchy()) {
                return each;
            }
        }
        return {};
    }

    // Taps the option reading `option` in the open list of the dropdown of that name, once the
    // list is there.
    bool Choose(const std::string& name, const std::string& option) {
        Engine::Ref<Engine::UI::Dropdown> dropdown;
        int index = -1;
        if (!RunUntil([&] {
                for (const auto& each : Engine::FindObjectsByType<Engine::UI::Dropdown>()) {
                    if (each->SceneObject()->Name() != name || !each->IsExpanded()) {
                        continue;
                    }
                    const auto& options = *each->Options();
                    for (std::size_t i = 0; i < options.size(); ++i) {
                        if (options[i] && options[i]->text == option) {
                            dropdown = each;
                            index = static_cast<int>(i);
                            return true;
                        }
                    }
                }
                return false;
            })) {
            return false;
        }
        dropdown->PickOption(index);
        Frame();
        return true;
    }

    // Clicks the active, interactable screen button (or switch) of that name once one is there.
    bool Press(const std::string& name, const std::string& text = {}, const std::string& row = {},
               const std::string& marked = {}) {
        Engine::Ref<Engine::UI::Button> button;
        Engine::Ref<Engine::UI::Toggle> toggle;
        if (!RunUntil([&] {
                button = Pressable(name, text, row, marked);
                toggle = button ? Engine::Ref<Engine::UI::Toggle>() : Switchable(name);
                return button || toggle;
            })) {
            return false;
        }
        if (toggle) {
            toggle->OnPointerClick({});
            Frame();
            return true;
        }
        // A quick tap: the button goes down and up within the frame, then takes the click.
        const Engine::UI::PointerEventData tap;
        button->OnPointerDown(tap);
        button->OnPointerUp(tap);
        button->OnPointerClick(tap);
        Frame();
        return true;
    }

    // The board in sight: the event leaderboard screen's, else the main event screen's race tab.
    static Engine::Ref<LeaderboardScrollAdapter> BoardInSight() {
        const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GameEventLeaderboardScreen>();
        if (screen) {
            const auto page = screen->LeaderboardPage();
            return page && page->SceneObject()->ActiveInHierarchy()
                           && screen->State() == Loomwork::UI::ScreenState::Active
                       ? page->ScrollAdapter()
                       : nullptr;
        }
        for (const auto& tab : Engine::FindObjectsByType<GameEventLeaderboardPage>()) {
            if (tab->SceneObject()->ActiveInHierarchy() && tab->Board()) {
                return tab->Board()->ScrollAdapter();
            }
        }
        return nullptr;
    }

    // The player presses the reward preview of the event leaderboard's row in sight whose player
    // name is `name`.
    bool PressBoardRow(const std::string& name) {
        const LeaderboardRecordView* found = nullptr;
        Engine::Ref<LeaderboardScrollAdapter> adapter;
        if (!RunUntil([&] {
                adapter = BoardInSight();
                if (!adapter) {
                    return false;
                }
                for (Engine::UI::ViewsHolder* holder : adapter->List().VisibleHolders()) {
                    const auto* row = static_cast<const LeaderboardRecordView*>(holder);
                    if (row->PlayerName() == name) {
                        found = row;
                        return true;
                    }
                }
                return false;
            })) {
            return false;
        }
        found->PressRewardPreview(adapter->PinPointOf(*found));
        Frame();
        return true;
    }

    // The player taps the row in sight of the race screen's clanmates board whose member is
    // `name`.
    bool PressClanmateRow(const std::string& name) {
        Regatta::RegattaLeaderboardRecordView* found = nullptr;
        if (!RunUntil([&] {
                for (const auto& board :
                     Engine::FindObjectsByType<Regatta::RegattaLeaderboardPage>()) {
                    if (!board->SceneObject()->ActiveInHierarchy() || !board->Adapter()) {
                        continue;
                    }
                    for (Engine::UI::ViewsHolder* holder :
                         board->Adapter()->List().VisibleHolders()) {
                        auto* row = static_cast<Regatta::RegattaLeaderboardRecordView*>(holder);
                        if (row->Record() && row->Record()->Name == name) {
                            found = row;
                            return true;
                        }
                    }
                }
                return false;
            })) {
            return false;
        }
        found->OpenProfile();
        Frame();
        return true;
    }

    // The player taps the marker of the reward target `scores` on the own clan's race row in
    // sight.
    bool PressRaceMarker(const std::string& scores) {
        Regatta::RegattaRacePage* page = nullptr;
        Regatta::RegattaRaceRecordView* found = nullptr;
        const Regatta::RegattaRaceMarker* marker = nullptr;
        if (!RunUntil([&] {
                for (const auto& race : Engine::FindObjectsByType<Regatta::RegattaRacePage>()) {
                    if (!race->SceneObject()->ActiveInHierarchy() || !race->Adapter()
                        || race->IsAnimating()) {
                        continue;
                    }
                    for (Engine::UI::ViewsHolder* holder :
                         race->Adapter()->List().VisibleHolders()) {
                        auto* row = static_cast<Regatta::RegattaRaceRecordView*>(holder);
                        for (const Regatta::RegattaRaceMarker& shown : row->Markers()) {
                            if (std::to_string(shown.Scores) == scores) {
                                page = race.Get();
                                found = row;
                                marker = &shown;
                                return true;
                            }
                        }
                    }
                }
                return false;
            })) {
            return false;
        }
        found->PressMarker(marker->Order, page->TrackScroll(),
                           page->Adapter()->PinPointOf(*found, *marker));
        Frame();
        return true;
    }

    // The player presses a button of the clan chat's row in sight that shows the text, or with
    // no button waits for such a row (what the chat's socket brings comes in real time).
    bool PressChatRow(const std::string& text, const std::string& button) {
        Clans::ChatMessageRow* found = nullptr;
        if (!RunUntil([&] {
                const Engine::Ref<Clans::ClanChatScreen> screen = Clans::ClanChatScreen::Find();
                const Clans::ClanChatAdapter* adapter = screen ? screen->Adapter() : nullptr;
                const Clans::ClanChatList* list = adapter ? adapter->List() : nullptr;
                if (!list || screen->State() != Loomwork::UI::ScreenState::Active) {
                    return false;
                }
                for (Clans::ChatMessageRow* row : list->VisibleRows()) {
                    if (row->Message()
                        && (row->SenderText() + " " + row->BodyText() + " " + row->FooterText())
                                   .find(text)
                               != std::string::npos) {
                        found = row;
                        return true;
                    }
                }
                return false;
            })) {
            return false;
        }
        if (button.empty()) {
            return true;
        }
        // The row's own button on its view, tapped.
        const std::string name = button == "help"     ? "ChatRowHelpButton"
                                 : button == "take"   ? "ChatRowTakeButton"
                                 : button == "resend" ? "ChatRowResendButton"
                                 : button == "delete" ? "ChatRowDeleteButton"
                                                      : "";
        const Engine::Ref<Clans::ChatMessageRowView>& view = found->View();
        Engine::Ref<Engine::UI::Button> tapped;
        if (view && !name.empty()) {
            for (const auto& each :
                 view->SceneObject()->GetComponentsInChildren<Engine::UI::Button>()) {
                if (each->SceneObject()->Name() == name && each->Interactable()
                    && each->SceneObject()->ActiveInHierarchy()) {
                    tapped = each;
                }
            }
        }
        if (!tapped) {
            return false;
        }
        const Engine::UI::PointerEventData tap;
        tapped->OnPointerDown(tap);
        tapped->OnPointerUp(tap);
        tapped->OnPointerClick(tap);
        Frame();
        return true;
    }

    // The player taps the active input field of that name, types the text over what it holds and
    // ends the editing, with Enter when `submit`.
    bool Type(const std::string& name, const std::string& text, bool submit) {
        Engine::Ref<Engine::UI::InputField> field;
        if (!RunUntil([&] {
                for (const Engine::Ref<Engine::UI::InputField>& each :
                     Engine::FindObjectsByType<Engine::UI::InputField>()) {
                    if (each->SceneObject()->Name() == name && each->IsInteractable()
                        && each->SceneObject()->ActiveInHierarchy()) {
                        field = each;
                        return true;
                    }
                }
                return false;
            })) {
            return false;
        }
        field->Clear();
        for (const char added : text) {
            field->Type(added);
        }
        if (submit) {
            field->Submit();
        } else {
            field->EndEdit();
        }
        Frame();
        return true;
    }

    // The player drags the handle of the interactable slider of that name to the value.
    bool Slide(const std::string& name, float value) {
        Engine::Ref<Engine::UI::Slider> slider;
        if (!RunUntil([&] {
                for (const Engine::Ref<Engine::UI::Slider>& each :
                     Engine::FindObjectsByType<Engine::UI::Slider>()) {
                    if (each->SceneObject()->Name() == name && each->IsInteractable()
                        && each->SceneObject()->ActiveInHierarchy()) {
                        slider = each;
                        return true;
                    }
                }
                return false;
            })) {
            return false;
        }
        slider->SetValue(value);
        Frame();
        return true;
    }

    // A finger's press and release at the centre of the active screen element of that name, as
    // the event system delivers them: to the element or, when it takes no presses, the nearest
    // parent that does; a click follows when that receiver takes clicks.
    bool Tap(const std::string& name) {
        Engine::Ref<Engine::UI::RectTransform> target;
        if (!RunUntil([&] {
                for (const Engine::Ref<Engine::UI::RectTransform>& each :
                     Engine::FindObjectsByType<Engine::UI::RectTransform>()) {
                    if (each->SceneObject()->Name() == name
                        && each->SceneObject()->ActiveInHierarchy()) {
                        target = each;
                        return true;
                    }
                }
                return false;
            })) {
            return false;
        }
        Engine::Vector3 centre;
        for (const Engine::Vector3& corner : target->WorldCorners()) {
            centre = centre + corner * 0.25f;
        }
        Engine::UI::PointerEventData press;
        press.position = {centre.x, centre.y};
        for (Engine::Transform* at = &target->Transform(); at != nullptr; at = at->Parent()) {
            Engine::SceneObject& object = *at->SceneObject();
            if (Engine::UI::PointerEvents::SendPointerDown(object, press)) {
                Frame();
                Engine::UI::PointerEvents::SendPointerUp(object, press);
                Engine::UI::PointerEvents::SendPointerClick(object, press);
                Frame();
                return true;
            }
        }
        Runtime::Console::LogError("Script: '" + name + "' takes no presses.");
        return false;
    }

    // Walks from one standing emitter of the resource to the next, as a player works a grove,
    // until the bag holds `count`: the stick steers to the nearest ready one around the goal's
    // place and lets go beside it, so that the hero's blows work it; with none ready the hero
    // waits there for one to grow back.
    bool Gather(ResourceType type, int count) {
        const Engine::Vector3 around = _hero ? _hero->Transform().Position() : Engine::Vector3{};
        const bool gathered =
            RunUntil([&] { return Storage({}).GetResource(type) >= count; },
                     [&] {
                         const Engine::Ref<BaseResourceEmitter> emitter =
                             NearestReadyEmitter(type, around);
                         if (emitter && !Facing(emitter->Transform().Position())) {
                             Steer(Left(emitter->Transform().Position()));
                         } else {
                             ReleaseStick();
                         }
                     });
        ReleaseStick();
        return gathered;
    }

    // Beside the point and turned to it, as the hero's blows need.
    bool Facing(const Engine::Vector3& point) const {
        const Engine::Vector3 left = Left(point);
        if (left.Magnitude() > kWorkDistance) {
            return false;
        }
        Engine::Vector3 forward = _hero->Transform().Forward();
        forward.y = 0;
        return left.Magnitude() < 1e-3f
               || Engine::Vector3::Dot(forward.Normalized(), left.Normalized()) > kFacingCosine;
    }

    Engine::Ref<BaseResourceEmitter> NearestReadyEmitter(ResourceType type,
                                                         const Engine::Vector3& around) const {
        Engine::Ref<BaseResourceEmitter> nearest;
        float distance = 0;
        for (const Engine::Ref<BaseResourceEmitter>& each :
             Engine::FindObjectsByType<BaseResourceEmitter>()) {
            const Engine::Vector3 at = each->Transform().Position();
            if (each->EmittedResourceType() != type || !each->IsReady()
                || Engine::Vector3::Distance(at, around) > kGatherRadius) {
                continue;
            }
            const float away = Left(at).Magnitude();
            if (!nearest || away < distance) {
                nearest = each;
                distance = away;
            }
        }
        return nearest;
    }

    // Runs the stick after the nearest animal of that kind that shows it is ready (a grown
    // sheep shows its wool) until the hero holds an animal.
    bool Catch(ResourceType type) {
        const bool caught = RunUntil([] { return AreaOf<CoreSaveArea>(Save()).IsHoldingAnimal(); },
                                     [&] {
                                         if (const Engine::Ref<AnimalCatchTarget> animal =
                                                 NearestReadyAnimal(type)) {
                                             Steer(Left(animal->Transform().Position()));
                                         } else {
                                             ReleaseStick();
                                         }
                                     });
        ReleaseStick();
        return caught;
    }

    Engine::Ref<AnimalCatchTarget> NearestReadyAnimal(ResourceType type) const {
        Engine::Ref<AnimalCatchTarget> nearest;
        float distance = 0;
        for (const Engine::Ref<AnimalCatchTarget>& each :
             Engine::FindObjectsByType<AnimalCatchTarget>()) {
            if (each->GetAnimalResourceType() != type || !each->IsReadyToCollect()) {
                continue;
            }
            const float away = Left(each->Transform().Position()).Magnitude();
            if (!nearest || away < distance) {
                nearest = each;
                distance = away;
            }
        }
        return nearest;
    }

    // Stands by the emitter until the hero's blows broke it and its revival began; prints when
    // it grows back.
    bool Break(const std::string& id) {
        const Engine::Ref<BaseResourceEmitter> emitter = Emitter(id);
        if (!emitter) {
            return false;
        }
        if (!RunUntil([&] { return emitter->Health() <= 0 && emitter->IsReviving(); })) {
            return false;
        }
        Runtime::Console::Log("Script: '" + id + "' broke; it grows back in "
                              + FormatTenths(emitter->GetTimeLeft()) + " s.");
        return true;
    }

    // Prints whether the emitter stands or, broken, when it grows back.
    static bool Look(const std::string& id) {
        const Engine::Ref<BaseResourceEmitter> emitter = Emitter(id);
        if (!emitter) {
            return false;
        }
        if (emitter->IsReady()) {
            Runtime::Console::Log("Script: '" + id + "' stands with "
                                  + FormatTenths(emitter->Health()) + " health.");
        } else {
            Runtime::Console::Log("Script: '" + id + "' is broken; it grows back in "
                                  + FormatTenths(emitter->GetTimeLeft()) + " s.");
        }
        return true;
    }

    // Each configured live event's calendar at the events' clock (server time); false without
    // the controller.
    static bool LookAtEventCalendar() {
        const std::shared_ptr<GameEventsController> events = CurrentGameEventsController();
        if (events == nullptr) {
            Runtime::Console::LogError("Script: there is no live-events controller.");
            return false;
        }
        const Runtime::DateTime now = events->GetCurrentDateTime();
        const auto utc = [](Runtime::DateTime time) {
            return time.ToString("o").substr(0, 19) + "Z";
        };
        Runtime::Console::Log("Script: the live events' calendar at " + utc(now) + ":");
        for (const GameEventSettings* event : events->GetEvents()) {
            const int year = event->GetActualEventYear(now);
            Runtime::Console::Log(
                "Script:   " + event->Id() + " " + std::to_string(year) + ": from "
                + utc(event->GetStartEventDateTime(year)) + " to "
                + utc(event->GetEndEventDateTime(year)) + ", content from "
                + utc(event->GetStartEventContentDownloadDateTime(year)) + ", store override "
                + utc(event->GetStartEventStoreOverrideOffsetDateTime(now)) + " to "
                + utc(event->GetEndEventStoreOverrideOffsetDateTime(now)) + ", "
                + (event->IsActive(now, year) ? "active" : "not active") + ", "
                + (event->IsValidYear(year) ? "a valid year" : "not a valid year")
                + ", next refresh " + utc(event->GetRefreshDropDateTime(now, year)) + ".");
        }
        return true;
    }

    // The island's emitter that keeps its state under `id`; none (logged) without one.
    static Engine::Ref<BaseResourceEmitter> Emitter(const std::string& id) {
        for (const Engine::Ref<BaseResourceEmitter>& each :
             Engine::FindObjectsByType<BaseResourceEmitter>()) {
            if (each->StaticObjectId() == id) {
                return each;
            }
        }
        Runtime::Console::LogError("Script: the island has no emitter '" + id + "'.");
        return {};
    }

    // The site that sells `product`; also a site taken away once its product was bought.
    static Engine::Ref<LimitedResourceReceiverBase> Site(const std::string& product) {
        for (const Engine::Ref<LimitedResourceReceiverBase>& each :
             Engine::FindObjectsByType<LimitedResourceReceiverBase>(
                 Engine::FindObjectsInactive::Include)) {
            if (each->ProductId() == product) {
                return each;
            }
        }
        return {};
    }

    static bool Bought(const std::string& product) {
        const Engine::Ref<LimitedResourceReceiverBase> site = Site(product);
        return site && site->IsFull();
    }

    static ResourceStorageContainer& Storage(const std::string& id) {
        return AreaOf<ResourceStorageArea>(Save()).GetStorage(
            id.empty() ? std::string(ResourceStorage::PlayerStorageName) : id);
    }

    double PlayedSeconds() const { return static_cast<double>(_frames) * kFrameSeconds; }

    // "Wood 3, Stone 2": what a storage holds, or nothing.
    static std::string Contents(const ResourceStorageContainer& storage) {
        std::string contents;
        for (const auto& [type, count] : storage.GetResources()) {
            if (count != 0) {
                contents += (contents.empty() ? "" : ", ") + Runtime::EnumName(type) + " "
                            + std::to_string(count);
            }
        }
        return contents;
    }

    void PrintStorages(const std::string& prefix) const {
        for (const std::string& id : _script.storages) {
            const std::string contents = Contents(Storage(id));
            Runtime::Console::Log(prefix + "'" + id + "' holds "
                                  + (contents.empty() ? std::string("nothing") : contents) + ".");
        }
    }

    // Every storage of the save by its id, with what it holds.
    static void PrintEveryStorage() {
        std::vector<std::pair<std::string, const ResourceStorageContainer*>> storages;
        for (const auto& [id, storage] : AreaOf<ResourceStorageArea>(Save()).GameplayStorages()) {
            if (storage) {
                storages.emplace_back(id, storage.get());
            }
        }
        std::sort(storages.begin(), storages.end());
        for (const auto& [id, storage] : storages) {
            const std::string contents = Contents(*storage);
            Runtime::Console::Log("Script summary: '" + id + "' holds "
                                  + (contents.empty() ? std::string("nothing") : contents) + ".");
        }
    }

    // The hero's bag and the island level, for the goal's log line.
    std::string Status() const {
        const std::string bag = Contents(Storage({}));
        const Engine::Vector3 at = _hero ? _hero->Transform().Position() : Engine::Vector3{};
        return "the hero stands at (" + FormatTenths(at.x) + ", " + FormatTenths(at.z)
               + "), the bag holds " + (bag.empty() ? std::string("nothing") : bag) + "; level "
               + std::to_string(AreaOf<ExperienceArea>(Save()).XPLevel()) + ".";
    }

    // The overlays over the game (the markers of full storages) are no screen the player opens
    // or closes.
    static bool NoScreenOpen() { return !Loomwork::UI::UIScreenLayout::HasScreensBesideOverlays(); }

    // Whether every open screen is one the script keeps open; `kept` gets their scenes' names.
    bool OnlyKeptScreensOpen(std::string* kept = nullptr) const {
        for (const auto& screen : Loomwork::UI::UIScreenLayout::Screens()) {
            if (screen->IsOverlay()) {
                continue;
            }
            const std::string name = screen->Scene().Name();
            if (std::find(_script.keepOpen.begin(), _script.keepOpen.end(), name)
                == _script.keepOpen.end()) {
                return false;
            }
            if (kept != nullptr) {
                *kept += (kept->empty() ? "" : ", ") + name;
            }
        }
        return true;
    }

    // Every screen opened in the script closes again within its goal's frames, but those the
    // script keeps open.
    bool ScreensClosed() {
        if (RunUntil([this] { return OnlyKeptScreensOpen(); })) {
            std::string kept;
            OnlyKeptScreensOpen(&kept);
            Runtime::Console::Log("Script: " + std::to_string(_screensOpened)
                                  + " screens opened, every one closed"
                                  + (kept.empty() ? std::string() : " but " + kept) + ".");
            return true;
        }
        Runtime::Console::LogError("Script: "
                                   + std::to_string(Loomwork::UI::UIScreenLayout::Screens().size())
                                   + " screens are still open.");
        return false;
    }

    void PrintSummary() const {
        std::string missions;
        for (const std::string& id : _completed) {
            missions += (missions.empty() ? "" : ", ") + id;
        }
        Runtime::Console::Log("Script summary: missions completed: "
                              + (missions.empty() ? std::string("none") : missions) + ".");
        Runtime::Console::Log("Script summary: " + Status());
        PrintEveryStorage();
        Runtime::Console::Log("Script summary: XP "
                              + std::to_string(AreaOf<ExperienceArea>(Save()).XP())
                              + ", time played " + FormatTenths(PlayedSeconds()) + " s ("
                              + std::to_string(_frames) + " frames).");
    }

    Script _script;
    ScriptPlayOptions _options;
    Engine::Ref<PlayerCharacter> _hero;
    std::int64_t _frames = 0;
    double _nextReport = 0;
    bool _stickHeld = false;
    int _screensOpened = 0;
    std::vector<std::string> _completed;
    Runtime::ScopedSubscription _screenLoaded;
    Runtime::ScopedSubscription _missionCompleted;
};

}  // namespace

bool PlayScript(const std::string& path, const ScriptPlayOptions& options) {
    Script script;
    try {
        script = ReadScript(path);
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
        return false;
    }
    ScriptPlayer player(std::move(script), options);
    return player.Play();
}

}  // namespace Game
