#pragma once

// Two small helpers of the event screens' scenes: the body offset that moves a page's body
// below the screen's header by the screen's top offset, and the header formatter that puts each
// word of a two-word event title on a line of its own.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class PageBodyOffset final : public Engine::Behaviour {
public:
    // Lowers the body's top edge and the top panel's bottom edge by `offset` and stretches the
    // back view to match; 0 keeps the scene's layout.
    void SetOffset(float offset);

    // What the scene sets.
    void SetRects(Engine::Ref<Engine::UI::RectTransform> content,
                  Engine::Ref<Engine::UI::RectTransform> topPanel,
                  Engine::Ref<Engine::UI::RectTransform> backView) {
        _content = std::move(content);
        _topPanel = std::move(topPanel);
        _backView = std::move(backView);
    }

    template <class Self = PageBodyOffset>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_content", &Self::_content), Field("_topPanel", &Self::_topPanel),
                          Field("_backView", &Self::_backView)};
    }

private:
    Engine::Ref<Engine::UI::RectTransform> _content;
    Engine::Ref<Engine::UI::RectTransform> _topPanel;
    Engine::Ref<Engine::UI::RectTransform> _backView;
};

RUNTIME_TYPE_NAME(PageBodyOffset, "Game.PageBodyOffset");

// Every space of its object's text label becomes a line break followed by a tab, once, at the
// label's first frame.
class ValentineHeaderFormatter final : public Engine::Behaviour {
public:
    template <class Self = ValentineHeaderFormatter>
    static constexpr auto Fields() {
        return std::tuple{};
    }

protected:
    void Start() override;
};

RUNTIME_TYPE_NAME(ValentineHeaderFormatter, "Game.ValentineHeaderFormatter");

// The helpers' conversions compile once, in game_event_page_helpers.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PageBodyOffset);
ENGINE_COMPONENT_TYPE_ELSEWHERE(PageBodyOffset);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ValentineHeaderFormatter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ValentineHeaderFormatter);

}  // namespace Game
