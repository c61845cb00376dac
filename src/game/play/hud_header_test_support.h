#pragma once

// For tests of screens that draw the HUD header above themselves: a header that records each
// request, to be put under the game HUD's object.

#include <utility>
#include <vector>

#include "game/play/hud_header_on_top.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace Game::Testing {

class RecordingHudHeader final : public Engine::Component, public HudHeaderOnTop {
public:
    using Request = std::pair<bool, const Engine::Object*>;

    int OnTopSorting() const override { return 50; }

    void SetOnTop(bool onTop, const Engine::Ref<Engine::Object>& locker) override {
        requests.emplace_back(onTop, locker.Get());
    }

    std::vector<Request> requests;
};

}  // namespace Game::Testing
