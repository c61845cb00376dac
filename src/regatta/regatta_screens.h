#pragma once

// The screen that tells a player the race is not open to them, as the race opens it. Its texts
// come later; until then it closes as soon as it has loaded, so its openers' close callbacks run.

#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Game::Regatta {

// A race screen that closes once it has loaded.
template <class TScreen>
class RegattaShellScreen : public Loomwork::UI::UIScreen<TScreen> {
protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override {
        Loomwork::UI::UIScreen<TScreen>::OnLoaded(parameters);
        this->Close(nullptr);
    }
};

class RegattaCantParticipateScreen final : public RegattaShellScreen<RegattaCantParticipateScreen> {
public:
    static constexpr const char* SceneName = "RegattaCantParticipateScreen";
};

RUNTIME_TYPE_NAME(RegattaCantParticipateScreen, "Game.Regatta.RegattaCantParticipateScreen");

}  // namespace Game::Regatta
