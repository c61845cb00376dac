#pragma once

// The scripted player's script: a list of goals, read from a JSON file. A goal is one thing the
// player sets out to do, with the waypoints it walks first (sails, while the hero is in the boat):
//
//   {"goal": "walk", "waypoints": [{"x": 14, "y": 0, "z": 14}]}
//   {"goal": "hold", "resource": "Wood", "count": 10}      stands until the bag holds that much
//   {"goal": "hold", "storage": "Level_PlankmillOutput", "resource": "WoodenPlank", "count": 2}
//   {"goal": "buy", "product": "Level_Bridge_1"}           stands in the site until it is bought
//   {"goal": "complete", "mission": "Level_Harvest_Wood"}  waits for the mission
//   {"goal": "level", "level": 2}                          waits for the island level
//   {"goal": "press", "button": "HeroButton"}              clicks a screen or world button (or
//                                                          flips a switch) by name
//   {"goal": "press", "button": "GetButton", "ifShown": true} the same if it shows now
//   {"goal": "press", "button": "MailRow", "text": "Welcome"}  the button of that name that
//                                                          shows that text (a row of a list)
//   {"goal": "press", "button": "Buy", "row": "Vacuum tool"}  the button of that name in the
//                                  list's row that shows that text beside it
//   {"goal": "choose", "button": "SortDropdown", "pick": "by name"}  taps the option of that
//                                  text in the open list of the dropdown of that name
//   {"goal": "closed"}                                     waits until no screen is open
//   {"goal": "type", "field": "NameInput", "text": "Reef"}  types into the input field of that
//                                  name, character by character, and ends the editing
//                                  ("submit": true ends it with Enter)
//   {"goal": "slide", "field": "HelpSlider", "count": 4}  drags the handle of the slider of that
//                                  name to that value
//   {"goal": "action", "control": "<Gamepad>/buttonSouth"} presses and releases a control
//   {"goal": "action", "control": "<Keyboard>/d", "hold": ["<Keyboard>/leftCtrl"]}
//                                  with those controls held around the press (three fingers:
//                                  hold touch0 and touch1, press touch2)
//   {"goal": "stick", "control": "<Gamepad>/rightStick", "value": {"x": 1, "y": 0},
//    "seconds": 0.5}               holds a stick at that value so long, then lets go of it
//   {"goal": "wait", "seconds": 2}
//   {"goal": "drag", "button": "TouchZone", "from": "Wooden_Table", "offset": {"x": 0, "y": 300},
//    "seconds": 1}                 presses the element where the object shows (else at the
//                                  element's centre), drags that far, holds, lets go
//   {"goal": "away"}                                       the game goes to the background and back
//   {"goal": "break", "emitter": "Level-Level_NorthGrove_Tree_1"}  works it until it breaks
//   {"goal": "look", "emitter": "Level-Level_NorthGrove_Tree_1"}   prints whether it stands
//   {"goal": "calendar"}           prints each configured live event's calendar at the events'
//                                  clock: its year, windows, whether it is active, its next refresh
//   {"goal": "console", "look": true}  prints the developer console as it stands: open or closed,
//                                      its page, each window with its rows (or that there is none)
//   {"goal": "console", "toolbar": "FPS"}  taps the centre of the console's toolbar button of
//                                  that text (the tap lands on what shows there)
//   {"goal": "console", "tap": ">"}  taps the console's own button that reads so: the arrows
//                                  "<" and ">", the close buttons "Close" and "X"
//   {"goal": "console", "window": "Haptic Player", "row": "Feedback Type", "pick": "Success"}
//                                  opens the dropdown or selection of that row of the open
//                                  console, prints its list and picks the item of that text
//                                  (a row is a titled row or a section of the window: its first
//                                  list that offers the item)
//   {"goal": "console", "window": "Gameplay", "row": "Inventory", "button": "Unlock All"}
//                                  presses the button of that text in the row or section
//   {"goal": "console", "window": "Gameplay", "row": "Inventory", "text": "5"}
//                                  types the text over the first field of the row or section
//   {"goal": "console", "window": "Regatta", "row": "Store ID: ", "erase": true}
//                                  empties the first field of the row or section and leaves it
//   {"goal": "console", "window": "General", "row": "Music", "flip": true}
//                                  taps the first switch of the row or section
//   {"goal": "console", "swipe": "left"}  swipes the open console's pages one page on ("left")
//                                  or back ("right")
//   {"goal": "chat", "row": "Kestrel asks", "button": "help"}  presses the button ("help",
//                                  "take", "resend" or "delete") of the clan chat's row in
//                                  sight whose sender, text and footer hold that text;
//                                  without a button it waits until such a row is in sight
//   {"goal": "clanmate", "row": "Marlow"}  taps the race screen's clanmates board row in sight
//                                  of that member, which opens the member's profile
//   {"goal": "gather", "resource": "Wood", "count": 30}  works the emitters around until the bag
//                                                        holds that much
//   {"goal": "catch", "resource": "Sheep"}  runs after the nearest ready animal until it is held
//
// An emitter is named by the id it keeps its state in the save under (scene name, "-", guid).
//
// Any goal may name the mission it works towards ("mission"): once that mission is completed the
// goal is skipped, so a later run carries on where the story stands. A goal other than "buy" may
// name the product it works towards ("product") the same way: once bought, it is skipped.
//
// A script may set how the device's store answers its purchases ("store": "Paid", "Cancelled",
// "Failed" or "Unfinished", as when the application dies during a purchase); "Paid" unless told.

#include <string>
#include <vector>

#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/sdk/in_app_store.h"
#include "resources/resource_type.h"

namespace Game {

struct ScriptGoal {
    std::string goal;
    std::string note;
    std::vector<Engine::Vector3> waypoints;
    std::string mission;
    // Empty: the hero's bag (the player's storage).
    std::string storage;
    ResourceType resource = ResourceType::None;
    int count = 0;
    std::string product;
    int level = 0;
    std::string button;
    std::string control;
    // Controls held down around the press of an action.
    std::vector<std::string> hold;
    float seconds = 0;
    std::string emitter;
    bool look = false;
    // A press only when the button shows as the goal begins.
    bool ifShown = false;
    // A pressed button is the one of its name with a shown child of this name, as the player
    // picks the choice that shows a lock.
    std::string marked;
    // The top text of the console's toolbar button to tap, the label of its own button to tap.
    std::string toolbar;
    std::string tap;
    // A console goal taps its row's switch, or empties its row's first field; or swipes the
    // pages "left" or "right".
    bool flip = false;
    bool erase = false;
    std::string swipe;
    // A console window's caption, one of its rows' or sections' title, and the item to pick, the
    // button to press (`button`) or the text to type (`text`) there (a "choose" goal's option);
    // a chat row's or a leaderboard row's text, a clanmates board row's member, or the text shown
    // in the row of a pressed button.
    std::string window;
    std::string row;
    std::string pick;
    // The input field a "type" goal types `text` into (a "console" goal types into its row's);
    // the text a pressed button shows.
    std::string field;
    std::string text;
    // A "type" goal ends with Enter (the field's submit) instead of leaving the field.
    bool submit = false;
    // How far a drag moves the pointer from the named element's centre, in screen pixels.
    Engine::Vector3 offset;
    // Where a "stick" goal holds its stick (each axis from -1 to 1).
    Engine::Vector2 value;
    // A drag that names a world object here starts where the game camera shows that object.
    std::string from;

    template <class Self = ScriptGoal>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("goal", &Self::goal),         Field("offset", &Self::offset),
                          Field("note", &Self::note),         Field("waypoints", &Self::waypoints),
                          Field("mission", &Self::mission),   Field("storage", &Self::storage),
                          Field("resource", &Self::resource), Field("count", &Self::count),
                          Field("product", &Self::product),   Field("level", &Self::level),
                          Field("button", &Self::button),     Field("control", &Self::control),
                          Field("seconds", &Self::seconds),   Field("emitter", &Self::emitter),
                          Field("look", &Self::look),         Field("ifShown", &Self::ifShown),
                          Field("hold", &Self::hold),         Field("toolbar", &Self::toolbar),
                          Field("tap", &Self::tap),           Field("flip", &Self::flip),
                          Field("swipe", &Self::swipe),       Field("window", &Self::window),
                          Field("row", &Self::row),           Field("pick", &Self::pick),
                          Field("field", &Self::field),       Field("text", &Self::text),
                          Field("submit", &Self::submit),     Field("erase", &Self::erase),
                          Field("from", &Self::from),         Field("value", &Self::value),
                          Field("marked", &Self::marked)};
    }
};

struct Script {
    std::string name;
    std::vector<ScriptGoal> goals;
    // The storages whose contents the player prints as it starts, to show what the time away
    // produced (the summary lists every storage).
    std::vector<std::string> storages;
    // Every this many seconds of play, where the hero stands and how it walks; 0 for never.
    float report = 0;
    // At the end the hero's place becomes the level's saved position, so that the next run's
    // hero starts there.
    bool keepPosition = false;
    // The scenes of screens meant to stay open at the end (the forced-update screen, which only
    // the version lock closes); every other screen must have closed.
    std::vector<std::string> keepOpen;
    Sdk::StoreAnswer store = Sdk::StoreAnswer::Paid;

    template <class Self = Script>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("name", &Self::name),
                          Field("goals", &Self::goals),
                          Field("storages", &Self::storages),
                          Field("report", &Self::report),
                          Field("keepPosition", &Self::keepPosition),
                          Field("keepOpen", &Self::keepOpen),
                          Field("store", &Self::store)};
    }
};

// The script in `path`. A file that cannot be read, or a goal of an unknown kind or without what
// its kind needs, fails with an invalid-data error naming the file and the goal's field.
[[nodiscard]] Script ReadScript(const std::string& path);

}  // namespace Game
