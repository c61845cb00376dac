#pragma once

// The event pass's progress over the main event screen's pages: the pass points' icon, the next
// level's badge `GameEventScreenPassLevel` and the bar `GameEventScreenProgressBar` of the points
// within the level. It opens on the points the screens last showed and replays the points gained
// since, level by level: the bar fills, the badge pops to the next level and the rest goes on on
// the next level's bar; from the last level but one the badge stays. It shows only on the
// sections the event's settings list.

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tween.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/game_event_types.h"

namespace Engine::UI {
class Image;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class RoundedRectFillImage;
}

namespace Game {

class GameEventsController;

// A bar of `value` out of `maximum`, written "value/maximum"; the text never leaves 0..maximum,
// and a maximum of 0 shows an empty bar.
class GameEventScreenProgressBar final : public Engine::Behaviour {
public:
    // At once.
    void Set(int value, int maximum);
    // Fills to `value` over the fill's duration, then `done`.
    void Set(int value, std::function<void()> done);
    // Empty at once, then `done`.
    void Reset(const std::function<void()>& done);
    void SetProgressImmediate();

    int Value() const { return _value; }

    int MaxValue() const { return _maxValue; }

    float Progress() const { return _progress; }

    bool IsFilling() const { return _fillTween.IsActive(); }

    const Engine::Ref<Engine::UI::UIText>& Text() const { return _text; }

    template <class Self = GameEventScreenProgressBar>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_topFill", &Self::_topFill),
                          Field("_fillDuration", &Self::_fillDuration),
                          Field("_text", &Self::_text)};
    }

protected:
    void OnDestroy() override;

private:
    float TargetFill() const;
    void WriteText(int shown);

    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _topFill;
    float _fillDuration = 0.5f;
    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Tween _fillTween;
    float _progress = 0;
    int _value = 0;
    int _maxValue = 0;
};

RUNTIME_TYPE_NAME(GameEventScreenProgressBar, "Game.GameEventScreenProgressBar");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenProgressBar);

// A pass level's badge: its number.
class GameEventScreenPassLevel final : public Engine::Behaviour {
public:
    void SetPassLevel(int level);

    int PassLevel() const { return _level; }

    template <class Self = GameEventScreenPassLevel>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_slotLevel", &Self::_slotLevel)};
    }

private:
    Engine::Ref<Engine::UI::UIText> _slotLevel;
    int _level = 0;
};

RUNTIME_TYPE_NAME(GameEventScreenPassLevel, "Game.GameEventScreenPassLevel");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenPassLevel);

class GameEventScreenProgress final : public Engine::Behaviour {
public:
    static constexpr float kBadgePopScale = 1.5f;
    static constexpr float kBadgePopSeconds = 0.05f;
    static constexpr float kBadgeBackSeconds = 0.35f;

    GameEventScreenProgress();
    ~GameEventScreenProgress() override;

    // Binds the active event's pass and replays the points gained since they last showed.
    void Initialize(const std::shared_ptr<GameEventsController>& controller);
    void HandleSelectedSection(GameEventScreenSectionType section);

    const Engine::Ref<GameEventScreenProgressBar>& Bar() const { return _progressBar; }

    const Engine::Ref<GameEventScreenPassLevel>& Badge() const { return _passLevel; }

    // The level of the points shown now, the badge's one below it.
    int ShownPassLevel() const { return _uiPassLevel; }

    // The bar fills or the badge pops.
    bool IsReplaying() const;

    template <class Self = GameEventScreenProgress>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_progressIcon", &Self::_progressIcon),
                          Field("_progressBar", &Self::_progressBar),
                          Field("_passLevel", &Self::_passLevel)};
    }

protected:
    void OnDestroy() override;

private:
    void Animate(int shown, int target, std::pair<int, int> levelPoints);
    void LevelUp(int shown, int target);
    void ShowBadge() const;

    Engine::Ref<Engine::UI::Image> _progressIcon;
    Engine::Ref<GameEventScreenProgressBar> _progressBar;
    Engine::Ref<GameEventScreenPassLevel> _passLevel;
    std::weak_ptr<GameEventsController> _controller;
    int _uiPassLevel = 0;
    int _uiMaxPassLevel = 0;
};

RUNTIME_TYPE_NAME(GameEventScreenProgress, "Game.GameEventScreenProgress");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenProgress);

}  // namespace Game
