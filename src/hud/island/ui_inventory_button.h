#pragma once

// The HUD's backpack button: "total / limit" of what the hero carries in "PlayerStorage", the
// total in yellow once the bag is full. A pickup pulses it once per change; a sale, or any change
// from a full bag, plays the sell shake; a pickup that finds no room shakes it twice (a second
// call while that shake runs is ignored). The icon shows the active backpack. A scene singleton,
// so that the pickups and the island session reach it.

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class UIInventoryButton final : public Loomwork::Singleton<UIInventoryButton> {
public:
    // Which shake last ran; kept for the front end and the tests.
    enum class Shake {
        None,
        Pulse,
        Sell,
        Full
    };

    bool ShowBadge() const { return _showBadge; }

    // Swaps the counter group for the badge group (or back) with a 0.2 s delay.
    void SetShowBadge(bool value);

    // Reads the bag again: the counter's text, then a pulse or the sell shake.
    void RefreshCounter();

    // A pickup that cannot be collected: the full shake.
    void HaveNoPlace();

    void OnResourceUpdated(ResourceType type = ResourceType::None, int count = 0,
                           int previousValue = 0, const std::string& placement = {});

    const std::string& CounterText() const { return _counterText; }

    // The backpack whose icon the button shows.
    const std::string& IconBackpack() const { return _iconBackpack; }

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    // Raised after every counter refresh, every shake (with the kind of shake started) and every
    // change of the backpack icon.
    static Runtime::Event<const UIInventoryButton&, Shake>& Changed();

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::RichTextLabel> counter,
                  Engine::Ref<Engine::UI::Image> icon,
                  Engine::Ref<Engine::UI::CanvasGroup> canvasCounter,
                  Engine::Ref<Engine::UI::CanvasGroup> canvasBadge) {
        _counter = std::move(counter);
        _icon = std::move(icon);
        _canvasCounter = std::move(canvasCounter);
        _canvasBadge = std::move(canvasBadge);
    }

    template <class Self = UIInventoryButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_counter", &Self::_counter), Field("_icon", &Self::_icon),
                          Field("_canvasCounter", &Self::_canvasCounter),
                          Field("_canvasBadge", &Self::_canvasBadge)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLimitUpdated(int limit);
    void OnBackpackChanged(const std::string& backpack);
    void ShowBackpackIcon(const std::string& backpack);
    void StartShake(Shake kind, int times, bool& mark);
    void KillTweens();

    Engine::Ref<Engine::UI::RichTextLabel> _counter;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasCounter;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasBadge;
    bool _showBadge = false;
    float _oldTotal = 0;
    bool _isSellShakeStarted = false;
    bool _isFullShakeStarted = false;
    std::string _counterText;
    std::string _iconBackpack;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(UIInventoryButton, "UIInventoryButton")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIInventoryButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UIInventoryButton);

}  // namespace Game
