#pragma once

// The choice after the talk with a special zone's boss: fight or peace, or first a look at the
// altar where the zone's resource is collected. The close button answers Ok (the fight), the
// confirm button Cancel (peace), a tap beside the popup None, once. The altar hint hides the
// popup while the camera shows the altar for the tutorials' focus time, then shows it again;
// without an altar, or while a hint runs, it does nothing. The buttons take no press until the
// popup has popped in; then the boss's preview (made by kind from the boss zones' factory,
// none without a template) takes its popup pose.
//
//     ConfirmBattleSpecialZoneScreen::Show(
//         ConfirmBattleSpecialZoneScreen::Input{.ResourceCollectHintObject = altar},
//         [](const auto& result) { ... result.Confirm ... });

#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "ai/enemies/special_boss_zone_fake_enemy.h"
#include "hero_screens/popup_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/ai_enemy_type.h"
#include "ui/widgets/loom_button.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {

enum class ConfirmResult : std::int32_t {
    None = -1,
    Ok = 0,
    Cancel = 1
};

struct ConfirmBattleSpecialZoneInput {
    // Where the camera looks for the resource hint: the zone's altar.
    Engine::Ref<Engine::SceneObject> ResourceCollectHintObject;
    // The boss the preview shows.
    AIEnemyType FakeEnemyType{};
};

struct ConfirmBattleSpecialZoneResult {
    ConfirmResult Confirm = ConfirmResult::None;
};

class ConfirmBattleSpecialZoneScreen final
    : public PopupScreen<ConfirmBattleSpecialZoneScreen,
                         std::optional<ConfirmBattleSpecialZoneInput>,
                         ConfirmBattleSpecialZoneResult> {
public:
    using Input = ConfirmBattleSpecialZoneInput;
    using Result = ConfirmBattleSpecialZoneResult;

    static constexpr float ShadeAlpha = 0.5f;
    static constexpr float OpenSeconds = 0.3f;
    static constexpr float CloseSeconds = 0.2f;
    static constexpr float HintFadeSeconds = 0.15f;
    // The layer the preview camera renders into the UI.
    static constexpr const char* kPreviewLayerName = "3D to 2D";

    using PopupScreen::Close;

    // The altar hint; see above.
    void ShowResourceHint();

    [[nodiscard]] bool IsHintShowing() const { return _hintShowing; }

    // The boss's preview, unset without one.
    const Engine::Ref<SpecialBossZoneFakeEnemy>& BossPreview() const { return _currentEnemyView; }

    template <class Self = ConfirmBattleSpecialZoneScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_confirmButton", &Self::_confirmButton),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_collectResourceHintButton", &Self::_collectResourceHintButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_bossPreviewRoot", &Self::_bossPreviewRoot)};
    }

protected:
    void OnLoaded(const std::optional<Input>& input) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

private:
    // A press counts once the popup takes input.
    void Answer(ConfirmResult result);
    void FadeRoot(float alpha, std::function<void()> then);
    // The preview of the input's boss under the preview root, in the UI's 3D layer.
    void MakeBossPreview();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _confirmButton;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _collectResourceHintButton;
    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    // Where the boss preview stands.
    Engine::Ref<Engine::SceneObject> _bossPreviewRoot;

    std::optional<Input> _input;
    Engine::Ref<SpecialBossZoneFakeEnemy> _currentEnemyView;
    bool _hintShowing = false;
    std::vector<Runtime::ScopedSubscription> _presses;
};

RUNTIME_TYPE_NAME(ConfirmBattleSpecialZoneScreen, "Game.ConfirmBattleSpecialZoneScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConfirmBattleSpecialZoneScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ConfirmBattleSpecialZoneScreen);

}  // namespace Game
