#pragma once

// The clan screens' optional buttons: an unset button is a part the screen does without, so its
// click is followed only when the scene has it.

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

inline void SubscribeClanButtonClick(std::vector<Runtime::ScopedSubscription>& subscriptions,
                                     const Engine::Ref<Loomwork::UI::LoomButton>& button,
                                     std::function<void()> action) {
    if (button) {
        subscriptions.push_back(button->OnClick.Subscribe(std::move(action)));
    }
}

}  // namespace Game::Clans
