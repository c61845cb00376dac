#pragma once

// A text wider than its box scrolls through it like a ticker: it starts a little in from the
// box's left, moves left at its speed in game time and, once wholly out on the left, comes back
// in from the right. A text that fits is centred (or placed at the start offset when that is more
// than the free room) and stays.

#include <functional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Sunmeadow {

class ScrollText final : public Engine::Behaviour {
public:
    // Places the text a frame later, then scrolls it when asked and it is wider than the box.
    void Init(bool isStartScrolling);

    // Stops; a frame later the text is placed again and `onComplete` runs.
    void ResetState(std::function<void()> onComplete);

    bool IsScrolling() const { return _isScrolling; }

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::RectTransform> container,
                  Engine::Ref<Engine::UI::UIText> text, bool initFromStart) {
        _containerRect = std::move(container);
        _textComponent = std::move(text);
        _isInitFromStart = initFromStart;
    }

    template <class Self = ScrollText>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_startScrollXoffset", &Self::_startScrollXoffset),
                          Field("_scrollSpeed", &Self::_scrollSpeed),
                          Field("_containerRect", &Self::_containerRect),
                          Field("_textComponent", &Self::_textComponent),
                          Field("_isInitFromStart", &Self::_isInitFromStart)};
    }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine PlaceNextFrame(std::function<void()> onComplete);
    void Place();
    Engine::UI::RectTransform* TextRect() const;

    float _startScrollXoffset = 6.5f;
    float _scrollSpeed = 50;
    Engine::Ref<Engine::UI::RectTransform> _containerRect;
    Engine::Ref<Engine::UI::UIText> _textComponent;
    bool _isInitFromStart = true;
    bool _isScrolling = false;
    float _textWidth = 0;
    float _containerWidth = 0;
    bool _isInitialized = false;
    Engine::RoutineHandle _placing;
};

RUNTIME_TYPE_NAME(ScrollText, "Sunmeadow.ScrollText")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ScrollText);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ScrollText);

}  // namespace Sunmeadow
