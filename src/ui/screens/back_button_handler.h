#pragma once

// What a press of the back input hands to the handlers of the back-button chain
// (back_button_controller.h): the press's result, which each handler may set.
//
// - Suppress: the press ends with this handler, which stays answerable.
// - PassThrough: the press goes on to the next older handler.
// - Hold, or nothing set: the press ends here and the chain stays blocked at this handler until
//   it leaves the chain.
// One result object serves a whole walk, so a result that a newer handler set is still there
// when an older one is called.

#include <cstdint>
#include <string>

#include "platform/runtime/type_info.h"

namespace Loomwork {

enum class BackButtonPressedEventResult : std::int32_t {
    None = 0,
    Hold = 1,
    Suppress = 2,
    PassThrough = 3,
};

class IBackButtonPressedEventArgs {
public:
    virtual ~IBackButtonPressedEventArgs() = default;

    virtual BackButtonPressedEventResult Result() const = 0;
    virtual void SetResult(BackButtonPressedEventResult result) = 0;
};

class BackButtonPressedEventArgs final : public IBackButtonPressedEventArgs {
public:
    BackButtonPressedEventResult Result() const override { return _result; }

    void SetResult(BackButtonPressedEventResult result) override { _result = result; }

private:
    BackButtonPressedEventResult _result = BackButtonPressedEventResult::None;
};

class IBackButtonHandler {
public:
    virtual ~IBackButtonHandler() = default;

    virtual void OnBackButtonPressed(IBackButtonPressedEventArgs& args) = 0;

    // The handler as messages name it.
    virtual std::string ToString() const = 0;
};

RUNTIME_TYPE_NAME(IBackButtonHandler, "Loomwork.IBackButtonHandler")

class BackButtonPressedEventArgsExtensions {
public:
    BackButtonPressedEventArgsExtensions() = delete;

    static void Hold(IBackButtonPressedEventArgs& args) {
        args.SetResult(BackButtonPressedEventResult::Hold);
    }

    static void Suppress(IBackButtonPressedEventArgs& args) {
        args.SetResult(BackButtonPressedEventResult::Suppress);
    }

    static void PassThrough(IBackButtonPressedEventArgs& args) {
        args.SetResult(BackButtonPressedEventResult::PassThrough);
    }
};

}  // namespace Loomwork
