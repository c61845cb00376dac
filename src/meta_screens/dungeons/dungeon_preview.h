#pragma once

// One page of the dungeon carousel: the dungeon's name, its preview picture, its setting shown
// inside the UI (a question mark for the random dungeon), the enemies that live there with a mark
// on those the current quest or mission asks to kill, and the countdown of its lock. A page is
// recycled: SetData binds it to a model, Clear gives its setting back and stops its countdown.
// Any page's countdown that ends (or is stopped while running) raises OnAnyUnlocked.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/sequence.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/time_container.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace Engine::UI

namespace Loomwork::Localization {
class LocalizedTextModule;
}  // namespace Loomwork::Localization

namespace Loomwork::Timer {
class TimerView;
class TweenTimerController;
}  // namespace Loomwork::Timer

namespace Game {

class SettingHelper;
class TransformCopy;
class UI3DScene;
class UIFlareFx;

struct DungeonPreviewModel {
    std::string DungeonNameKey;
    Engine::Ref<Engine::Sprite> SettingPreview;
    // Entries may be none (a hidden slot).
    std::vector<Engine::Ref<Engine::Sprite>> PossibleEnemies;
    // Read with PossibleEnemies, index by index.
    std::vector<bool> EnemyQuestTargetState;
    std::string ArenaName;
    // Shared with the page's countdown, which follows it.
    std::shared_ptr<TimeContainer> Timer = std::make_shared<TimeContainer>();

    [[nodiscard]] Runtime::DateTime BlockTime() const { return Timer->LastIterationTime(); }

    [[nodiscard]] Runtime::DateTime UnblockTime() const {
        return Timer->LastIterationTime().AddSeconds(Timer->Interval());
    }

    [[nodiscard]] bool IsRandom() const;
};

// One enemy slot of a page.
class DungeonEnemyPreview final : public Engine::Behaviour {
public:
    static constexpr float UnfadeTime = 0.2f;

    // The icon at the sprite's size, scaled down to `_maxIconSize` high; hidden without one.
    void SetSprite(const Engine::Ref<Engine::Sprite>& sprite);
    void SetQuestTarget(bool isTarget);
    void Clear();
    void SetAlphaToZero();
    void Unfade(float delay);

    [[nodiscard]] bool IsQuestTarget() const;
    [[nodiscard]] Engine::Ref<Engine::Sprite> Sprite() const;

    template <class Self = DungeonEnemyPreview>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_maxIconSize", &Self::_maxIconSize), Field("_iconEnemy", &Self::_iconEnemy),
            Field("_canvasGroup", &Self::_canvasGroup), Field("_questTarget", &Self::_questTarget)};
    }

private:
    float _maxIconSize = 150;
    Engine::Ref<Engine::UI::Image> _iconEnemy;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _questTarget;
};

class DungeonPreview final : public Engine::Behaviour {
public:
    static constexpr float InfoFadeTime = 0.2f;
    static constexpr float EnemiesTextDelay = 0.05f;
    static constexpr float EnemiesStart = 0.25f;
    static constexpr float EnemyStep = 0.05f;
    static constexpr float TintTime = 0.15f;
    static constexpr float SkipAnimationTime = 1;
    static constexpr float FlairDelay = 0.2f;

    static Runtime::Event<DungeonPreview&>& OnAnyUnlocked();

    DungeonPreview();
    ~DungeonPreview() override;

    void Initialize(Engine::Ref<SettingHelper> settingHelper);
    void SetData(const DungeonPreviewModel& model);
    void Clear();

    void TryAddTint();
    void RemoveTint();
    // Back to opaque white, over TintTime on unscaled time when animated; then `onComplete`.
    void UpdateTintState(bool animated, std::function<void()> onComplete);

    void DoSquash(float elementScrollTime, float maxSquash, float desquashTime);
    void UnfadeInfoElements();
    void HideUnfadeableElements();

    // The countdown pauses while the skip screen is open; on its close the countdown runs from
    // the paused value to the new one over SkipAnimationTime (the flair after a full skip).
    void OnSkipScreenOpened();
    void OnTimeSkipScreenClosed(bool isFullSkip, std::function<void()> onComplete);
    void AnimateTimeProgress(float from, float to, float duration,
                             std::function<void()> onComplete);
    void PlayFlairFx();
    void StopFlairFx();

    [[nodiscard]] bool IsTimerActive() const;

    const DungeonPreviewModel* Model() const { return _model.get(); }

    const std::vector<Engine::Ref<DungeonEnemyPreview>>& EnemyPreviews() const {
        return _enemyPreviews;
    }

    // The setting copy on show, or none.
    const Engine::Ref<Engine::SceneObject>& Setting() const { return _setting; }

    [[nodiscard]] bool IsQuestionMarkShown() const;

    // What the name label and the first countdown view show.
    [[nodiscard]] std::string ShownName() const;
    [[nodiscard]] std::string ShownCountdown() const;

    template <class Self = DungeonPreview>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_dungeonNameKey", &Self::_dungeonNameKey),
                          Field("_dungeonInfo", &Self::_dungeonInfo),
                          Field("_txtPossibleEnemies", &Self::_txtPossibleEnemies),
                          Field("_settingPreview", &Self::_settingPreview),
                          Field("_previewRoot", &Self::_previewRoot),
                          Field("_enemyPreview", &Self::_enemyPreview),
                          Field("_settingRoot", &Self::_settingRoot),
                          Field("_ui3DScene", &Self::_ui3DScene),
                          Field("_questionMark3DScene", &Self::_questionMark3DScene),
                          Field("_overlayColor", &Self::_overlayColor),
                          Field("_randomDungeonOverlayColor", &Self::_randomDungeonOverlayColor),
                          Field("_questMarkOverlayColor", &Self::_questMarkOverlayColor),
                          Field("_transformCopy", &Self::_transformCopy),
                          Field("_flair", &Self::_flair),
                          Field("_timerViews", &Self::_timerViews)};
    }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateEnemies(const DungeonPreviewModel& model);
    void UpdateTimer(const DungeonPreviewModel& model);
    void ShowSetting();

    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _dungeonNameKey;
    Engine::Ref<Engine::UI::CanvasGroup> _dungeonInfo;
    Engine::Ref<Engine::UI::Graphic> _txtPossibleEnemies;
    Engine::Ref<Engine::UI::Image> _settingPreview;
    Engine::Ref<Engine::SceneObject> _previewRoot;
    Engine::Ref<DungeonEnemyPreview> _enemyPreview;
    Engine::Ref<Engine::SceneObject> _settingRoot;
    Engine::Ref<UI3DScene> _ui3DScene;
    Engine::Ref<UI3DScene> _questionMark3DScene;
    Engine::Color _overlayColor = Engine::Color::White();
    Engine::Color _randomDungeonOverlayColor = Engine::Color::White();
    Engine::Color _questMarkOverlayColor = Engine::Color::White();
    Engine::Ref<TransformCopy> _transformCopy;
    Engine::Ref<UIFlareFx> _flair;
    std::vector<Engine::Ref<Loomwork::Timer::TimerView>> _timerViews;

    std::unique_ptr<DungeonPreviewModel> _model;
    Engine::Ref<Engine::SceneObject> _setting;
    std::string _arenaName;
    Engine::Ref<SettingHelper> _settingHelper;
    Engine::Sequence _unfadeSequence;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    float _prevRemainingTime = 0;
    std::vector<Engine::Ref<DungeonEnemyPreview>> _enemyPreviews;
    Runtime::ScopedSubscription _timerEnded;
};

RUNTIME_TYPE_NAME(DungeonEnemyPreview, "Game.DungeonEnemyPreview");
RUNTIME_TYPE_NAME(DungeonPreview, "Game.DungeonPreview");

// The conversions of these components' fields compile once, in dungeon_preview.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DungeonEnemyPreview);
ENGINE_COMPONENT_TYPE_ELSEWHERE(DungeonEnemyPreview);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DungeonPreview);
ENGINE_COMPONENT_TYPE_ELSEWHERE(DungeonPreview);

}  // namespace Game
