/*
 * Reads a scripted player's JSON file and checks it before any goal is played. The text fills a
 * Script through the field lists of its types, then each goal's kind is looked up in a table of
 * small checks that name the first field the goal lacks. A file that fails to open or parse, an
 * unknown kind, a missing field or an empty goal list ends in an invalid-data error that carries
 * the path.
 */
#include "app/script_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/input/input_system.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Game {

namespace {

// For each kind of goal, the field it lacks (none when it has what it needs).
using MissingField = const char* (*)(const ScriptGoal&);

// The name returned goes into the error message as it stands, so it must match the field's
// spelling in the JSON.
const char* NeedsEmitter(const ScriptGoal& goal) {
    return goal.emitter.empty() ? "emitter" : nullptr;
}

const char* NeedsNothing(const ScriptGoal& /*goal*/) {
    return nullptr;
}

// Built on the first call and kept for the whole run, so iterators from separate calls belong to
// the same map and can be compared. A new kind of goal needs an entry here, or ReadScript refuses
// it.
const std::map<std::string, MissingField, std::less<>>& GoalKinds() {
    static const std::map<std::string, MissingField, std::less<>> kinds = {
        {"walk",
         [](const ScriptGoal& goal) {
             return goal.waypoints.empty() ? "waypoints" : nullptr;
         }},
        {"hold",
         [](const ScriptGoal& goal) {
             // Fields are checked in order and only the first one lacking is named: a goal with
             // neither resource nor count reports "resource", and "count" only once that is
             // mended.
             return goal.resource == ResourceType::None ? "resource"
                    : goal.count <= 0                   ? "count"
                                                        : nullptr;
         }},
        {"buy",
         [](const ScriptGoal& goal) {
             return goal.product.empty() ? "product" : nullptr;
         }},
        {"complete",
         [](const ScriptGoal& goal) {
             return goal.mission.empty() ? "mission" : nullptr;
         }},
        {"level",
         [](const ScriptGoal& goal) {
             return goal.level <= 0 ? "level" : nullptr;
         }},
        {"press",
         [](const ScriptGoal& goal) {
             return goal.button.empty() ? "button" : nullptr;
         }},
        {"tap",
         [](const ScriptGoal& goal) {
             return goal.button.empty() ? "button" : nullptr;
         }},
        {"choose",
         [](const ScriptGoal& goal) {
             return goal.button.empty() ? "button" : goal.pick.empty() ? "pick" : nullptr;
         }},
        {"type",
         [](const ScriptGoal& goal) {
             return goal.field.empty() ? "field" : nullptr;
         }},
        {"chat",
         [](const ScriptGoal& goal) {
             return goal.row.empty() ? "row" : nullptr;
         }},
        {"board",
         [](const ScriptGoal& goal) {
             // The button must be spelled out as "preview"; an empty one is refused as well.
             return goal.row.empty() ? "row" : goal.button != "preview" ? "button" : nullptr;
         }},
        {"clanmate",
         [](const ScriptGoal& goal) {
             return goal.row.empty() ? "row" : nullptr;
         }},
        {"marker",
         [](const ScriptGoal& goal) {
             return goal.row.empty() ? "row" : nullptr;
         }},
        {"action",
         [](const ScriptGoal& goal) {
             const auto isControl = [](const std::string& control) {
                 return Engine::Input::InputSystem::IsControlPath(control);
             };
             if (!isControl(goal.control)) {
                 return "control";
             }
             // An empty list passes, so the held controls are optional, but each one given must be
             // a control path.
             return std::all_of(goal.hold.begin(), goal.hold.end(), isControl) ? nullptr : "hold";
         }},
        {"stick",
         [](const ScriptGoal& goal) {
             // Both ends are allowed: 1 and -1 pass, while 1.5 is reported as "value".
             const auto isAxis = [](float axis) {
                 return std::isfinite(axis) && std::abs(axis) <= 1;
             };
             return !Engine::Input::InputSystem::IsControlPath(goal.control) ? "control"
                    : !isAxis(goal.value.x) || !isAxis(goal.value.y)         ? "value"
                    : goal.seconds > 0                                       ? nullptr
                                                                             : "seconds";
         }},
        {"slide",
         [](const ScriptGoal& goal) {
             return goal.field.empty() ? "field" : nullptr;
         }},
        {"wait",
         [](const ScriptGoal& goal) {
             return goal.seconds > 0 ? nullptr : "seconds";
         }},
        {"drag",
         [](const ScriptGoal& goal) {
             return goal.button.empty() ? "button" : goal.seconds > 0 ? nullptr : "seconds";
         }},
        {"away", NeedsNothing},
        {"closed", NeedsNothing},
        {"calendar", NeedsNothing},
        {"gather",
         [](const ScriptGoal& goal) {
             return goal.resource == ResourceType::None ? "resource"
                    : goal.count <= 0                   ? "count"
                                                        : nullptr;
         }},
        {"catch",
         [](const ScriptGoal& goal) {
             return goal.resource == ResourceType::None ? "resource" : nullptr;
         }},
        {"break", NeedsEmitter},
        {"look", NeedsEmitter},
        {"console",
         [](const ScriptGoal& goal) {
             // A console goal takes one of three forms, tried in this order. Anything done inside
             // a window needs both the window and the row; a swipe needs a known direction; what
             // remains must look, tap the toolbar or tap a button. A goal with both "pick" and
             // "swipe" is therefore checked as the first form, and one with nothing set reports
             // "look".
             if (!goal.pick.empty() || !goal.button.empty() || !goal.text.empty() || goal.flip
                 || goal.erase) {
                 return goal.window.empty() ? "window" : goal.row.empty() ? "row" : nullptr;
             }
             if (!goal.swipe.empty()) {
                 return goal.swipe == "left" || goal.swipe == "right" ? nullptr : "swipe";
             }
             return goal.look || !goal.toolbar.empty() || !goal.tap.empty() ? nullptr : "look";
         }},
    };
    return kinds;
}

}  // namespace

Script ReadScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A failed open shows in the state of `in`. The copy above reads straight from its buffer, so
    // reaching the end of the file does not count as a failure here.
    if (!in) {
        throw Runtime::InvalidDataException("The script '" + path + "' cannot be read.");
    }
    Script script;
    try {
        Runtime::PopulateFromJsonText(text.str(), script);
    } catch (const Runtime::InvalidDataException& error) {
        // Thrown anew because the parser sees only the text and cannot name the file.
        throw Runtime::InvalidDataException("The script '" + path + "': " + error.what());
    }
    for (std::size_t index = 0; index < script.goals.size(); ++index) {
        const ScriptGoal& goal = script.goals[index];
        // Starts each message about this goal, with the index counted from zero: the third goal, a
        // "hold" without a count, ends as "goals[2].count: a hold goal needs one."
        const std::string where =
            "The script '" + path + "': goals[" + std::to_string(index) + "].";
        // The match is exact, so "Walk" is unknown, and so is the empty name of a goal that leaves
        // "goal" out.
        const auto kind = GoalKinds().find(goal.goal);
        if (kind == GoalKinds().end()) {
            throw Runtime::InvalidDataException(where + "goal: no goal is called '" + goal.goal
                                                + "'.");
        }
        if (const char* missing = kind->second(goal)) {
            throw Runtime::InvalidDataException(where + missing + ": a " + goal.goal
                                                + " goal needs one.");
        }
    }
    // With no goals the loop above checks nothing, so the empty list needs its own error.
    if (script.goals.empty()) {
        throw Runtime::InvalidDataException("The script '" + path + "': goals: there are none.");
    }
    return script;
}

}  // namespace Game
