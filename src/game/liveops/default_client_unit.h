#pragma once

// The lock's client unit over a record type T (DefaultClientData or one derived from it): it
// reads the record, applies the version rule and opens and closes GameVersionLockScreen. A
// screen that arrives after a hide was asked (the fresh record unlocked while the screen was
// still loading) is closed at once, so no undismissable screen is left.

#include <memory>
#include <optional>
#include <utility>

#include "game/liveops/game_version_lock_screen.h"
#include "host/framework/build_info.h"
#include "liveops/game_lock/default_client_data.h"
#include "liveops/game_lock/game_lock_service.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

template <class T>
class DefaultClientUnit : public Loomwork::ClientUnit {
public:
    const std::optional<T>& Data() const { return _data; }

    void SetData(const Runtime::RawValue& record) override {
        if (!record.HasValue()) {
            _data.reset();
            return;
        }
        _data = T::Read(record);
    }

    bool ShouldBeLocked() override {
        return _data && Loomwork::IsLockedVersion(*_data, Loomwork::BuildInfo::Version());
    }

    void ShowLockScreen() override {
        _state->wanted = true;
        const unsigned opening = ++_state->latest;
        GameVersionLockScreen::Input input;
        if (_data && _data->ActualVersion) {
            input.ActualGameVersion = Loomwork::DefaultClientData::ToText(*_data->ActualVersion);
        }
        GameVersionLockScreen::Show(std::move(input), {}, false, {},
                                    [state = _state, opening](GameVersionLockScreen& screen) {
                                        if (!state->wanted || opening != state->latest) {
                                            screen.ForceClose();
                                        }
                                    });
    }

    void HideLockScreen() override {
        _state->wanted = false;
        if (Engine::Ref<GameVersionLockScreen> screen =
                Loomwork::UI::UIScreenLayout::FindScreen<GameVersionLockScreen>()) {
            screen->ForceClose();
        }
    }

private:
    std::optional<T> _data;

    // Read by a screen that arrives later: it stays only when it is still wanted and the latest
    // one asked for.
    struct OpeningState {
        bool wanted = false;
        unsigned latest = 0;  // wraps; only compared for equality
    };

    std::shared_ptr<OpeningState> _state = std::make_shared<OpeningState>();
};

}  // namespace Game
