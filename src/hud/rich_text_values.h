#pragma once

// The rich-text value labels: the framework's text values over the rich-text label
// (UITextValue, UINumberValue, UIIntTextValue), a counter that follows how much of one resource
// the player holds in "PlayerStorage" (ResourceCounter; with `_doNotUpdate` its owner sets the
// count and the save is never read), the same against a limit ("1.2K/2K",
// LimitedResourceCounter), and a plain "count/limit" label ("--" for a side below 0,
// LimitedCounterView).

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/widgets/ui_int_text_value.h"
#include "ui/widgets/ui_number_value.h"
#include "ui/widgets/ui_text_value.h"

namespace Sunmeadow::UI::RichText {

template <class T>
using UITextValue = Loomwork::UI::UITextValue<T, Engine::UI::RichTextLabel>;

template <class T>
using UINumberValue = Loomwork::UI::UINumberValue<T, Engine::UI::RichTextLabel>;

class UIIntTextValue final : public Loomwork::UI::BasicIntTextValue<Engine::UI::RichTextLabel> {};

RUNTIME_TYPE_NAME(UIIntTextValue, "Sunmeadow.UI.RichText.UIIntTextValue")

class ResourceCounter : public Engine::Behaviour {
public:
    Game::ResourceType Type() const { return _resourceType; }

    // Stores the type and shows its icon.
    void SetResourceType(Game::ResourceType type);

    int Count() const { return _count; }

    bool DoNotUpdate() const { return _doNotUpdate; }

    void SetDoNotUpdate(bool value) { _doNotUpdate = value; }

    const Engine::Ref<Engine::UI::RectTransform>& RectTransform() const { return _rectTransform; }

    // Without a text label nothing changes, the count included.
    void UpdateCounter(int count);

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::Image> icon, Engine::Ref<Engine::UI::RichTextLabel> text,
                  bool useShortFormat) {
        _icon = std::move(icon);
        _text = std::move(text);
        _useShortFormat = useShortFormat;
    }

    template <class Self = ResourceCounter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rectTransform", &Self::_rectTransform),
                          Field("_icon", &Self::_icon),
                          Field("_text", &Self::_text),
                          Field("_resourceType", &Self::_resourceType),
                          Field("_useShortFormat", &Self::_useShortFormat),
                          Field("_doNotUpdate", &Self::_doNotUpdate)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual std::string GetCounterText(int count) const;

private:
    void OnResourceUpdated(Game::ResourceType type, int amount, int previous,
                           const std::string& placement);
    void RefreshIcon();

    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::RichTextLabel> _text;
    Game::ResourceType _resourceType = Game::ResourceType::None;
    bool _useShortFormat = true;
    bool _doNotUpdate = false;
    int _count = 0;
    std::vector<Runtime::ScopedSubscription> _updates;
};

RUNTIME_TYPE_NAME(ResourceCounter, "Sunmeadow.UI.RichText.ResourceCounter")

class LimitedResourceCounter final : public ResourceCounter {
public:
    // Shown at once unless the owner sets the count; then with the next count.
    void SetLimit(int limit);

    template <class Self = LimitedResourceCounter>
    static constexpr auto Fields() {
        return std::tuple_cat(ResourceCounter::Fields<Self>(),
                              std::tuple{Runtime::Field("_limit", &Self::_limit)});
    }

protected:
    std::string GetCounterText(int count) const override;

private:
    int _limit = 0;
};

RUNTIME_TYPE_NAME(LimitedResourceCounter, "Sunmeadow.UI.RichText.LimitedResourceCounter")

class LimitedCounterView final : public Engine::Behaviour {
public:
    void SetLimit(int limit);
    void SetCounter(int count);
    void SetValues(int count, int limit);
    // "--/--".
    void ResetView();
    // The label's text; empty without a label.
    [[nodiscard]] std::string Text() const;

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::RichTextLabel> text, bool allowOverflow) {
        _counterText = std::move(text);
        _allowOverflow = allowOverflow;
    }

    template <class Self = LimitedCounterView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_counterText", &Self::_counterText),
                          Field("_allowOverflow", &Self::_allowOverflow),
                          Field("_limit", &Self::_limit), Field("_count", &Self::_count)};
    }

private:
    void UpdateCounter();

    Engine::Ref<Engine::UI::RichTextLabel> _counterText;
    bool _allowOverflow = false;
    int _limit = -1;
    int _count = -1;
};

RUNTIME_TYPE_NAME(LimitedCounterView, "Sunmeadow.UI.RichText.LimitedCounterView")

// The conversions of these components' fields compile once, in rich_text_values.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIIntTextValue);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceCounter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LimitedResourceCounter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LimitedResourceCounter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LimitedCounterView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LimitedCounterView);

}  // namespace Sunmeadow::UI::RichText
