#pragma once

// The dungeon selection the raid hub's glyph altar opens once the selection is unlocked: every
// arena level of the settings and a random entry in the carousel, the unlocked dungeons first,
// then the locked ones by the time they have left, the random entry last. The focused dungeon
// shows the enter button, or while it is locked the resource button in its place; the skip
// button offers the skip-time screen on the dungeon's saved lock. Enter records a visit and
// enters the dungeon (the random entry: one of the unlocked dungeons at random, else the one
// that unlocks soonest); the transition splash's full cover closes the screen.
//
//     "DungeonSelectionScreen" opens by name through the buildings' screens.

#include <string>
#include <tuple>
#include <vector>

#include "meta_screens/dungeons/dungeon_preview.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class Button;
}  // namespace Engine::UI

namespace Game {

class DungeonDataProvider;
class DungeonPreviewAdapter;
class DungeonSelector;
class SettingHelper;
class UiElementSwipe;

class DungeonSelectionScreen final : public Loomwork::UI::UIScreen<DungeonSelectionScreen> {
public:
    static constexpr const char* SceneName = "DungeonSelectionScreen";
    static constexpr const char* Placement = "dungeon_hub_timer_skip";
    static constexpr int RandomEnemyCount = 5;
    static constexpr float TintTime = 0.15f;
    static constexpr float ButtonsPause = 0.33f;
    static constexpr float ButtonScaleTime = 0.2f;

    DungeonSelectionScreen();
    ~DungeonSelectionScreen() override;

    // The first close stands.
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void Close() { Close(Loomwork::UI::UntypedScreenValue{}); }

    // The first enter stands until the screen closes.
    void EnterDungeon(bool isSkipped);
    void SelectPreviousElement();
    void SelectNextElement();
    void OnSkipTime();

    // The previews are built and the screen takes presses.
    bool IsBuilt() const { return _built; }

    const Engine::Ref<DungeonPreviewAdapter>& PreviewScroll() const { return _previewScroll; }

    [[nodiscard]] bool IsEnterShown() const;
    [[nodiscard]] bool IsEnterForResourceShown() const;
    [[nodiscard]] bool AreEnterButtonsInteractable() const;

    template <class Self = DungeonSelectionScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_scrollSwipe", &Self::_scrollSwipe),
                          Field("_btnLeft", &Self::_btnLeft),
                          Field("_btnRight", &Self::_btnRight),
                          Field("_btnEnterDungeon", &Self::_btnEnterDungeon),
                          Field("_btnEnterForResource", &Self::_btnEnterForResource),
                          Field("_btnClose", &Self::_btnClose),
                          Field("_skipTimeButton", &Self::_skipTimeButton),
                          Field("_dungeonSelector", &Self::_dungeonSelector),
                          Field("_dataProvider", &Self::_dataProvider),
                          Field("_settingHelper", &Self::_settingHelper),
                          Field("_previewScroll", &Self::_previewScroll)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void Update() override;
    void OnDestroy() override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

private:
    void Build();
    // Adds each dungeon's setting copy and refreshes the saved locks' intervals on the way.
    [[nodiscard]] std::vector<DungeonPreviewModel> BuildModels();
    void InitializeButtons();
    void SetEnterButtonsInteractable(bool interactable);
    void OnAnyUnlocked(DungeonPreview& page);
    void OnSwipe(Engine::Vector2 direction);
    [[nodiscard]] const DungeonPreviewModel* FocusedModel() const;

    Engine::Ref<UiElementSwipe> _scrollSwipe;
    Engine::Ref<Engine::UI::Button> _btnLeft;
    Engine::Ref<Engine::UI::Button> _btnRight;
    Engine::Ref<Engine::UI::Button> _btnEnterDungeon;
    Engine::Ref<Engine::UI::Button> _btnEnterForResource;
    Engine::Ref<Engine::UI::Button> _btnClose;
    Engine::Ref<Engine::UI::Button> _skipTimeButton;
    Engine::Ref<DungeonSelector> _dungeonSelector;
    Engine::Ref<DungeonDataProvider> _dataProvider;
    Engine::Ref<SettingHelper> _settingHelper;
    Engine::Ref<DungeonPreviewAdapter> _previewScroll;

    bool _timerState = false;
    bool _wired = false;
    bool _built = false;
    bool _entering = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(DungeonSelectionScreen, "Game.DungeonSelectionScreen");

// The conversions of the screen's fields compile once, in dungeon_selection_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DungeonSelectionScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(DungeonSelectionScreen);

}  // namespace Game
