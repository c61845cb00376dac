#pragma once

// The older island level bar: the level number, a plain fill and the counter "xp / end of the
// level". A gain counts the counter (0.3 s) and runs the fill (0.3 s); a gain over a level then
// flashes its image while the bar swells and settles (0.35 s), restarts empty at the new level
// and, after 0.3 s more, fills to the island XP the save holds then. Nothing drives it by itself:
// a template wires its UpdateXP.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tween.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Image;
class UIText;
}  // namespace Engine::UI

namespace Game {

class LevelProgress final : public Engine::Behaviour {
public:
    // Animated.
    void UpdateXP(int value) { UpdateXP(value, true); }

    void UpdateXP(int value, bool animated);

    int XP() const { return _xp; }

    // A level-up's flash and restart are running.
    bool IsLevelingUp() const { return _newLevel; }

    void SetParts(Engine::Ref<Engine::UI::UIText> levelCounter,
                  Engine::Ref<Engine::UI::UIText> xpCounter,
                  Engine::Ref<Engine::UI::Image> xpProgress,
                  Engine::Ref<Engine::UI::Image> flashImage);

    template <class Self = LevelProgress>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_levelCounter", &Self::_levelCounter), Field("_xpCounter", &Self::_xpCounter),
            Field("_xpProgress", &Self::_xpProgress), Field("_flashImage", &Self::_flashImage)};
    }

protected:
    void OnDestroy() override;

private:
    static int LevelOf(int xp);
    static int EndOf(int level);
    // Shows min(value, next) / next.
    void SetCounter(int value);
    void UpdateFill(float fill, bool animated);
    void PlayLevelUp(bool animated);

    Engine::Ref<Engine::UI::UIText> _levelCounter;
    Engine::Ref<Engine::UI::UIText> _xpCounter;
    Engine::Ref<Engine::UI::Image> _xpProgress;
    Engine::Ref<Engine::UI::Image> _flashImage;
    int _xp = 0;
    int _nextXP = 0;
    float _progress = 0;
    Engine::Tween _progressTween;
    Engine::Tween _textProgressTween;
    int _currentXPText = 0;
    bool _newLevel = false;
};

RUNTIME_TYPE_NAME(LevelProgress, "LevelProgress")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LevelProgress);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LevelProgress);

}  // namespace Game
