#pragma once

// A binding of an input action: a control path, the control schemes it belongs to, and, for a
// composite, its kind and parts. A map's bindings form one flat list in the order data gives
// them: a composite ("2DVector", named "Keyboard") is followed by its parts ("up", "down",
// "left", "right"), each with a control path of its own.
//
// Paths name a device in angle brackets and a control on it ("<Gamepad>/buttonSouth"); "*" for
// the device means any device, a control segment ending in "*" any control that starts so
// ("touch*" matches "touch0"), and "{Usage}" the controls that serve that usage ("*/{Submit}":
// the keyboard's enter key and a gamepad's south button). Matching ignores case.

#include <string>
#include <string_view>
#include <tuple>

#include "platform/runtime/data_record.h"

namespace Engine::Input {

struct InputBinding {
    // A composite's name or a part's role ("up").
    std::string name;
    std::string id;
    // A control path; for a composite its kind.
    std::string path;
    // The control schemes, separated by ";".
    std::string groups;
    // The action's name, or its id.
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    bool operator==(const InputBinding&) const = default;

    template <class Self = InputBinding>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("name", &Self::name),
            Field("id", &Self::id),
            Field("path", &Self::path),
            Field("groups", &Self::groups),
            Field("action", &Self::action),
            Field("isComposite", &Self::isComposite),
            Field("isPartOfComposite", &Self::isPartOfComposite),
        };
    }
};

// Whether the binding path `path` takes in the control `control` (a plain control path).
bool BindingPathMatches(std::string_view path, std::string_view control);

}  // namespace Engine::Input
