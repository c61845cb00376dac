#pragma once

// The full-screen notice of the forced update: a localized message naming the newest version
// ({0}) and one button that opens the application's store page (the screen stays). It has no
// close button and swallows the back button; only the version lock closes it (ForceClose). It
// opens with the shade fading to its authored alpha in 0.24 s and the show bounce, and closes
// with the hide bounce while the shade fades out in 0.3 s, then the base close; all unscaled,
// with the screen as tween id.

#include <string>
#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

struct GameVersionLockScreenInput {
    std::string ActualGameVersion;
    int SortingOrder = 1000;
    float PlaneDistance = 1;
};

class GameVersionLockScreen final
    : public Loomwork::UI::UIScreen<GameVersionLockScreen, GameVersionLockScreenInput> {
public:
    using Input = GameVersionLockScreenInput;

    static constexpr const char* kMessageKey = "game_version_lock_message_key";
    static constexpr const char* kStoreButtonKey = "game_version_lock_store_key";
    static constexpr float kShadeFadeInSeconds = 0.24f;
    static constexpr float kBounceSeconds = 0.3f;
    static constexpr float kShadeFadeOutSeconds = 0.3f;

    // Closes with no result.
    void ForceClose() { Close({}); }

    // The hide bounce and the shade's fade, then the base close; once.
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    // Every press ends here: nothing happens and no later handler sees it.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = GameVersionLockScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_messageText", &Self::_messageText),
                          Field("_storeButtonText", &Self::_storeButtonText),
                          Field("_goToStore", &Self::_goToStore)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;

private:
    Engine::Ref<Engine::UI::Image> _shade;
    // The content that bounces in and out.
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _messageText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _storeButtonText;
    Engine::Ref<Loomwork::UI::LoomButton> _goToStore;
    float _shadeAlpha = 1;
    Runtime::ScopedSubscription _storeClicked;
};

RUNTIME_TYPE_NAME(GameVersionLockScreenInput, "Game.GameVersionLockScreen.Input")
RUNTIME_TYPE_NAME(GameVersionLockScreen, "Game.GameVersionLockScreen")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameVersionLockScreen);

}  // namespace Game
