#pragma once

// A back-button chain fed by the keyboard: a scene component that, every frame, runs one press
// on its own chain when the chain is enabled and the Escape key went down in this frame. Its
// IsEnabled, Add and Remove are the chain's.

#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/back_button_controller.h"

namespace Loomwork {

class LegacyBackButtonController final : public Engine::Behaviour, public IBackButtonController {
public:
    bool IsEnabled() const override { return _controller.IsEnabled(); }

    void SetIsEnabled(bool enabled) override { _controller.SetIsEnabled(enabled); }

    void Add(const std::shared_ptr<IBackButtonHandler>& handler) override {
        _controller.Add(handler);
    }

    void Remove(const std::shared_ptr<IBackButtonHandler>& handler) override {
        _controller.Remove(handler);
    }

    int Count() const { return _controller.Count(); }

protected:
    void Update() override;

private:
    BackButtonController _controller;
};

RUNTIME_TYPE_NAME(LegacyBackButtonController, "Loomwork.LegacyBackButtonController")

}  // namespace Loomwork
