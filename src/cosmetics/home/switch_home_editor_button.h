#pragma once

// The home HUD's button to the home editor: hidden until the room the hero stands in is clean,
// with a badge while bought home products wait to be placed. In the untidy default room it
// tells the hero to tidy up; the last pile tidied, it says so and, at the hero's next move, the
// hand points at the now visible button. While the first bought bed waits to be placed, the hand
// points at the button at the hero's first move. A tap fetches the editor's content if needed,
// then opens the editor in place of the gameplay HUD, the hero and the camera's follow; closing
// the editor brings them back.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "settings/home_settings.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class HomeRoom;

class SwitchHomeEditorButton final : public Engine::Behaviour {
public:
    static constexpr const char* kCleaningHint = "first_home_cleaning_1_key";
    static constexpr const char* kCleanedHint = "first_home_cleaning_2_key";
    static constexpr const char* kBedMission = "Place_HomeProduct_Bed";
    static constexpr const char* kEditorContent = "HomeScreen";

    bool ShowBadge() const { return _showBadge; }

    // Shows or hides the badge, animated.
    void SetShowBadge(bool show);

    // The home's badges come in after 0.2 s over 0.2 s and go at once over 0.2 s, both scaled.
    static void AnimateBadge(Engine::UI::CanvasGroup& badge, bool show);

    // Hides every tutorial hint and points the hand at the button.
    void ShowTutorial();

    const Engine::Ref<Loomwork::UI::LoomButton>& Button() const { return _button; }

    // Scene configuration and tests.
    void SetParts(Engine::Ref<Loomwork::UI::LoomButton> button,
                  Engine::Ref<Engine::UI::CanvasGroup> gameplayGroup) {
        _button = std::move(button);
        _gameplayGroup = std::move(gameplayGroup);
    }

    // While the editor is open the gameplay HUD is clear, the hero is away and the camera follows
    // nobody; closed, they are back.
    void Show(bool editorOpen);

    template <class Self = SwitchHomeEditorButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_button", &Self::_button), Field("_canvasBadge", &Self::_canvasBadge),
            Field("_gameplayGroup", &Self::_gameplayGroup), Field("_showBadge", &Self::_showBadge)};
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine StartRoutine();
    void RefreshBadge();
    void OnRoomChanged(HomeRoom& room);
    void OnRoomCleaned(HomeRoomType type);
    void ShowButton(bool show);
    void WatchFirstMoveForTheBed();
    Runtime::Task<> OnClick();

    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasBadge;
    Engine::Ref<Engine::UI::CanvasGroup> _gameplayGroup;
    bool _showBadge = false;
    // Set at enable while the bought bed waits to be placed, until the hand has shown.
    bool _bedHandDue = false;
    Runtime::ScopedSubscription _roomCleaned;
    Runtime::ScopedSubscription _roomChanged;
    Runtime::ScopedSubscription _newProducts;
    Runtime::ScopedSubscription _stickMoved;
    Runtime::ScopedSubscription _clicked;
};

RUNTIME_TYPE_NAME(SwitchHomeEditorButton, "Game.SwitchHomeEditorButton");

// The conversions of the fields compile once, in switch_home_editor_button.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SwitchHomeEditorButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SwitchHomeEditorButton);

}  // namespace Game
