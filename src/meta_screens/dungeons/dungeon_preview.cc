/*
 * Binds a carousel page to a dungeon model and drives its countdown, tints and tweens. Awake
 * prepares the timer controller and a paused fade-in sequence; SetData then copies a model and
 * pushes it into the widgets, the enemy slots, the timer and the setting. Clear must run before
 * the page is bound to another arena, because it returns the setting under the stored arena name,
 * which SetData overwrites. Tweens that the page builds itself carry the page pointer as their id,
 * so that one Kill reaches them all.
 */
#include "meta_screens/dungeons/dungeon_preview.h"

#include <algorithm>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "hud/effects/transform_copy.h"
#include "hud/ui_3d_scene.h"
#include "hud/ui_animation_extensions.h"
#include "hud/ui_flare_fx.h"
#include "meta_screens/dungeons/dungeon_data.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/time_span.h"
#include "save/game_save_services.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

namespace {

// Accepts an unset reference, so callers need no check for parts a prefab leaves out. It switches
// the whole scene object, not just the component.
template <class TComponent>
void ShowPart(const Engine::Ref<TComponent>& component, bool shown) {
    if (component) {
        component->SceneObject()->SetActive(shown);
    }
}

}  // namespace

// There is no separate flag: the arena name alone decides, so it must match the constant exactly.
bool DungeonPreviewModel::IsRandom() const {
    return ArenaName == DungeonConstants::RandomDungeonName;
}

void DungeonEnemyPreview::SetSprite(const Engine::Ref<Engine::Sprite>& sprite) {
    if (!_iconEnemy) {
        return;
    }
    // Assigned even when null, so that Sprite() doesn't go on returning the previous enemy.
    _iconEnemy->SetSprite(sprite);
    ShowPart(_iconEnemy, static_cast<bool>(sprite));
    if (!sprite) {
        return;
    }
    Engine::Vector2 size{sprite->Rect().width, sprite->Rect().height};
    // Only the height is limited, and the width follows in proportion: with a limit of 150, a
    // 100x300 sprite is halved to 50x150, while a 200x120 one keeps its size. The zero test
    // matters if the limit is negative, where a height of 0 would otherwise reach the division.
    if (size.y > _maxIconSize && size.y > 0) {
        size = size * (_maxIconSize / size.y);
    }
    if (const auto rect = _iconEnemy->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        rect->SetSizeDelta(size);
    }
}

void DungeonEnemyPreview::SetQuestTarget(bool isTarget) {
    ShowPart(_questTarget, isTarget);
}

void DungeonEnemyPreview::Clear() {
    if (_iconEnemy) {
        _iconEnemy->SetSprite(nullptr);
    }
    ShowPart(_iconEnemy, false);
    ShowPart(_questTarget, false);
}

void DungeonEnemyPreview::SetAlphaToZero() {
    if (!_canvasGroup) {
        return;
    }
    // Tweens registered under the canvas group have to end first; one still running would write
    // over the values set below.
    Engine::Tweens::Kill(_canvasGroup.Get());
    _canvasGroup->SetAlpha(0);
    _canvasGroup->Transform().SetLocalScale(Engine::Vector3::Zero());
}

void DungeonEnemyPreview::Unfade(float delay) {
    if (_canvasGroup) {
        UIAnimationExtensions::ShowCanvasGroup(*_canvasGroup, delay, UnfadeTime);
    }
}

// Nothing is stored for this: the answer is the mark's own active flag, so it doesn't depend on
// whether the slot around it is shown.
bool DungeonEnemyPreview::IsQuestTarget() const {
    return _questTarget && _questTarget->SceneObject()->ActiveSelf();
}

Engine::Ref<Engine::Sprite> DungeonEnemyPreview::Sprite() const {
    return _iconEnemy ? _iconEnemy->Sprite() : nullptr;
}

// A single event serves all pages, created on first use. The argument tells subscribers which
// page's countdown ended.
Runtime::Event<DungeonPreview&>& DungeonPreview::OnAnyUnlocked() {
    static Runtime::Event<DungeonPreview&> unlocked;
    return unlocked;
}

DungeonPreview::DungeonPreview() = default;

DungeonPreview::~DungeonPreview() = default;

void DungeonPreview::Awake() {
    _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
    _timerEnded = _timer->Ended().Subscribe([this] { OnAnyUnlocked().Raise(*this); });
    for (const Engine::Ref<Loomwork::Timer::TimerView>& view : _timerViews) {
        if (view) {
            view->Attach(_timer);
        }
    }
    StopFlairFx();
    // Timeline with all parts present: the info fades in from 0 to 0.2 s, a pause lasts until 0.25
    // s, then the enemies' caption fades in until 0.45 s.
    _unfadeSequence = Engine::Tweens::Sequence();
    if (_dungeonInfo) {
        _unfadeSequence.Append(Engine::UI::UiTweens::Fade(*_dungeonInfo, 1, InfoFadeTime));
    }
    _unfadeSequence.AppendInterval(EnemiesTextDelay);
    if (_txtPossibleEnemies) {
        _unfadeSequence.Append(Engine::UI::UiTweens::Fade(*_txtPossibleEnemies, 1, InfoFadeTime));
    }
    // Inserted at a fixed time rather than appended, so the enemies start together with the
    // caption. Slots follow one another by EnemyStep: the third one (index 2) waits 0.1 s more and
    // begins at 0.35 s. Inactive slots are spare ones from a longer list and are passed over.
    _unfadeSequence.InsertCallback(EnemiesStart, [this] {
        for (std::size_t index = 0; index < _enemyPreviews.size(); ++index) {
            if (_enemyPreviews[index]->SceneObject()->ActiveSelf()) {
                _enemyPreviews[index]->Unfade(EnemyStep * static_cast<float>(index));
            }
        }
    });
    // Without auto-kill the sequence survives its completion, so UnfadeInfoElements can restart it
    // for each focus.
    _unfadeSequence.SetAutoKill(false).SetId(this);
    _unfadeSequence.Pause();
}

void DungeonPreview::OnDisable() {
    Engine::Tweens::Kill(this);
}

void DungeonPreview::OnDestroy() {
    Engine::Tweens::Kill(this);
    // Unsubscribed before the timer is disposed, so that nothing done during teardown can raise
    // OnAnyUnlocked with a page that is being destroyed.
    _timerEnded.Reset();
    for (const Engine::Ref<Loomwork::Timer::TimerView>& view : _timerViews) {
        if (view) {
            view->Detach(_timer);
        }
    }
    if (_timer) {
        _timer->Dispose();
    }
}

void DungeonPreview::Initialize(Engine::Ref<SettingHelper> settingHelper) {
    _settingHelper = std::move(settingHelper);
}

void DungeonPreview::SetData(const DungeonPreviewModel& model) {
    // The page keeps its own copy, so the caller's model may go away. The copy still shares the
    // TimeContainer, so later changes to the lock time are seen here too.
    _model = std::make_unique<DungeonPreviewModel>(model);
    if (_dungeonNameKey) {
        _dungeonNameKey->SetKey(model.DungeonNameKey, true);
    }
    if (_settingPreview) {
        _settingPreview->SetSprite(model.SettingPreview);
    }
    ShowPart(_settingPreview, static_cast<bool>(model.SettingPreview));
    _arenaName = model.ArenaName;
    UpdateEnemies(*_model);
    UpdateTimer(*_model);
    ShowSetting();
    const bool random = model.IsRandom();
    ShowPart(_questionMark3DScene, random);
    if (random && _transformCopy && _ui3DScene) {
        // The search includes inactive children, and only the first match is used. For other
        // dungeons the copy target is left as it was.
        const auto marks = _ui3DScene->SceneObject()->GetComponentsInChildren<RandomDungeon>(true);
        if (!marks.empty() && marks.front()->QuestionMark()) {
            _transformCopy->UpdateTarget(marks.front()->QuestionMark());
        }
    }
}

// Slots are pooled: the list grows to the longest enemy list seen and doesn't shrink. After five
// enemies, a model with three leaves slots 3 and 4 cleared and inactive.
void DungeonPreview::UpdateEnemies(const DungeonPreviewModel& model) {
    for (const Engine::Ref<DungeonEnemyPreview>& slot : _enemyPreviews) {
        slot->Clear();
        slot->SceneObject()->SetActive(false);
    }
    if (!_enemyPreview) {
        return;
    }
    const std::size_t count = model.PossibleEnemies.size();
    while (_enemyPreviews.size() < count) {
        _enemyPreviews.push_back(Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *_enemyPreview, _previewRoot ? &_previewRoot->Transform() : &Transform()));
    }
    for (std::size_t index = 0; index < count; ++index) {
        DungeonEnemyPreview& slot = *_enemyPreviews[index];
        slot.SceneObject()->SetActive(true);
        // An enemy without a sprite still takes an active slot with its icon hidden, which keeps
        // slot indexes equal to model indexes.
        slot.SetSprite(model.PossibleEnemies[index]);
        // The flag list may be shorter than the enemy list: with three enemies and two flags, the
        // third is simply unmarked.
        slot.SetQuestTarget(index < model.EnemyQuestTargetState.size()
                            && model.EnemyQuestTargetState[index]);
    }
}

void DungeonPreview::UpdateTimer(const DungeonPreviewModel& model) {
    if (!_timer) {
        return;
    }
    // The comparison is strict. A lock begun at 12:00:00 with an interval of 3600 s starts the
    // countdown at 12:59:59, but at 13:00:00 the timer is stopped instead.
    if (model.UnblockTime() > GameSaveServices::Current().UtcNow()) {
        _timer->Start(std::shared_ptr<const TimeContainer>(model.Timer));
    } else {
        _timer->Stop();
    }
}

void DungeonPreview::ShowSetting() {
    if (!_settingHelper) {
        return;
    }
    _setting = _settingHelper->GetFromContainer(_arenaName);
    if (!_setting) {
        return;
    }
    if (_settingRoot) {
        _setting->Transform().SetParent(&_settingRoot->Transform(), false);
    }
    // Set after the reparenting, because the position is relative to the new parent.
    _setting->Transform().SetLocalPosition(_settingHelper->GetLocalPositionFor(_arenaName));
    _setting->SetActive(true);
}

// Leaves _model in place, so Model() still returns the last bound dungeon afterwards. A page that
// was never bound has an empty arena name and returns nothing to the container.
void DungeonPreview::Clear() {
    if (_settingHelper && !_arenaName.empty()) {
        _settingHelper->ReturnToContainer(_arenaName);
    }
    _setting = {};
    if (_timer) {
        _timer->Stop();
    }
    RemoveTint();
    HideUnfadeableElements();
}

void DungeonPreview::RemoveTint() {
    for (const Engine::Ref<UI3DScene>& scene : {_ui3DScene, _questionMark3DScene}) {
        if (scene) {
            scene->SetColor(Engine::Color::White());
        }
    }
}

// Call after SetData, since the lock tint depends on the timer started there. The random dungeon's
// scene is tinted even when unlocked; its question mark is tinted only during a countdown. Colours
// that don't apply are not reset here, which is RemoveTint's job.
void DungeonPreview::TryAddTint() {
    const bool random = _model && _model->IsRandom();
    if (random && _ui3DScene) {
        _ui3DScene->SetColor(_randomDungeonOverlayColor);
    }
    if (!IsTimerActive()) {
        return;
    }
    if (_ui3DScene) {
        _ui3DScene->SetColor(random ? _randomDungeonOverlayColor : _overlayColor);
    }
    if (_questionMark3DScene) {
        _questionMark3DScene->SetColor(_questMarkOverlayColor);
    }
}

void DungeonPreview::UpdateTintState(bool animated, std::function<void()> onComplete) {
    // For the random dungeon only the question mark turns white; the scene behind it keeps its
    // overlay.
    const Engine::Ref<UI3DScene>& target =
        _model && _model->IsRandom() ? _questionMark3DScene : _ui3DScene;
    // With nothing to animate, the callback runs at once, before this method returns.
    if (!target || !animated) {
        if (target) {
            target->SetColor(Engine::Color::White());
        }
        if (onComplete) {
            onComplete();
        }
        return;
    }
    Engine::UI::UiTweens::ToColor(*target, Engine::Color::White(), TintTime)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
        });
}

void DungeonPreview::DoSquash(float elementScrollTime, float maxSquash, float desquashTime) {
    if (!_settingRoot) {
        return;
    }
    Engine::Transform& root = _settingRoot->Transform();
    // An earlier squash may have been killed halfway, so the scale is restored before a new one
    // starts.
    root.SetLocalScale(Engine::Vector3::One());
    Engine::Tweens::Sequence()
        .Append(Engine::TransformTweens::ScaleX(root, maxSquash, elementScrollTime))
        .Append(Engine::TransformTweens::ScaleX(root, 1, desquashTime))
        .SetId(this);
}

void DungeonPreview::UnfadeInfoElements() {
    _unfadeSequence.Restart();
}

void DungeonPreview::HideUnfadeableElements() {
    if (_dungeonInfo) {
        _dungeonInfo->SetAlpha(0);
    }
    _unfadeSequence.Rewind();
    if (_txtPossibleEnemies) {
        Engine::Color color = _txtPossibleEnemies->Color();
        color.a = 0;
        _txtPossibleEnemies->SetColor(color);
    }
    // The slots' fades are started by the sequence's callback but aren't part of it, so rewinding
    // doesn't undo them and each slot resets itself.
    for (const Engine::Ref<DungeonEnemyPreview>& slot : _enemyPreviews) {
        slot->SetAlphaToZero();
    }
}

void DungeonPreview::OnSkipScreenOpened() {
    if (_timer) {
        _timer->SetPaused(true);
    }
    // Despite the field's name, this value counts up towards Interval(), as the full skip below
    // shows. The model's Timer must not be null.
    _prevRemainingTime = _model ? static_cast<float>(_model->Timer->Timer()) : 0;
}

void DungeonPreview::OnTimeSkipScreenClosed(bool isFullSkip, std::function<void()> onComplete) {
    if (!_model) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    const TimeContainer& timer = *_model->Timer;
    // With an interval of 3600 and a stored value of 600, a full skip animates 600 to 3600; a
    // partial skip that moved the container to 1800 animates 600 to 1800.
    const float to = isFullSkip ? timer.Interval() : static_cast<float>(timer.Timer());
    AnimateTimeProgress(_prevRemainingTime, to, SkipAnimationTime,
                        [this, isFullSkip, onComplete = std::move(onComplete)] {
                            if (isFullSkip) {
                                PlayFlairFx();
                            }
                            // Resumed only once the animation is done, so the running countdown
                            // doesn't compete with the simulated values.
                            if (_timer) {
                                _timer->SetPaused(false);
                            }
                            if (onComplete) {
                                onComplete();
                            }
                        });
}

void DungeonPreview::AnimateTimeProgress(float from, float to, float duration,
                                         std::function<void()> onComplete) {
    // Shared, because the tween's callbacks go on using the value after this method has returned.
    const auto value = std::make_shared<float>(from);
    Engine::Tweens::To([value] { return *value; }, [value](float next) { *value = next; }, to,
                       duration)
        .SetEase(Engine::Ease::Linear)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnUpdate([this, value] {
            if (_timer && _model) {
                // Turns the rising value into time left: with an interval of 3600, going from 600
                // to 1800 shows 3000 down to 1800, and a full skip ends at 0.
                _timer->Simulate(
                    Runtime::TimeSpan::FromSeconds(_model->Timer->Interval() - *value));
            }
        })
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
        });
}

void DungeonPreview::PlayFlairFx() {
    if (!_flair) {
        return;
    }
    // StopFlairFx leaves the object inactive, so it is switched on before the effect plays.
    _flair->SceneObject()->SetActive(true);
    _flair->PlayFx(FlairDelay);
    Engine::Tweens::Sequence()
        .AppendInterval(_flair->Duration())
        .AppendCallback([this] { StopFlairFx(); })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void DungeonPreview::StopFlairFx() {
    if (_flair) {
        _flair->StopFx();
        _flair->SceneObject()->SetActive(false);
    }
}

bool DungeonPreview::IsTimerActive() const {
    return _timer && _timer->IsRunning();
}

bool DungeonPreview::IsQuestionMarkShown() const {
    return _questionMark3DScene && _questionMark3DScene->SceneObject()->ActiveSelf();
}

// Reads the text component that sits on the same scene object as the localization module, so the
// result is the text on display, not the key.
std::string DungeonPreview::ShownName() const {
    const auto label = _dungeonNameKey
                           ? _dungeonNameKey->SceneObject()->GetComponent<Engine::UI::UIText>()
                           : nullptr;
    return label ? label->Text() : std::string();
}

std::string DungeonPreview::ShownCountdown() const {
    for (const Engine::Ref<Loomwork::Timer::TimerView>& view : _timerViews) {
        if (const auto text = view.As<Loomwork::Timer::TextTimerView>()) {
            // The first text view decides: if it has no label the result is empty, and later views
            // aren't tried.
            return text->TimerText() ? text->TimerText()->Text() : std::string();
        }
    }
    return {};
}

RUNTIME_RECORD_CONVERSIONS(DungeonEnemyPreview)
ENGINE_COMPONENT_TYPE(DungeonEnemyPreview)
RUNTIME_RECORD_CONVERSIONS(DungeonPreview)
ENGINE_COMPONENT_TYPE(DungeonPreview)

}  // namespace Game
