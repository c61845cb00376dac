#pragma once

// The tile of one backpack of the catalogue: its icon on a back plate coloured by rarity, the
// rarity border and a button that reports the press. An empty card (no backpack bound) has its
// button off, no icon and the empty-slot colours. Derived cards (the inventory's and the
// collection's) override the two predicates and the two colour operations; RefreshView's order
// is their contract: the button, the icon when ShouldLoadIcon, then rarity or empty colours.

#include <string>
#include <tuple>

#include "hero_screens/equipment_item_cards.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings_fwd.h"
#include "ui/widgets/i_loom_ui.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class BackpackCard : public Engine::Behaviour, public Loomwork::UI::ILoomUi {
public:
    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::RectTransform> rectTransform;
        Engine::Ref<EquipmentRarityBorder> rarityBorder;
        Engine::Ref<Engine::UI::Graphic> itemOutline;
        Engine::Ref<Engine::UI::Graphic> itemBack;
        Engine::Ref<Engine::UI::Graphic> backShade;
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<Loomwork::UI::LoomButton> button;
    };

    // Raised with the card when its button is clicked.
    Runtime::Event<BackpackCard&> Pressed;

    // Scene configuration, before the card wakes.
    void SetViews(Views views);

    // Binds the backpack (none makes the card empty; the card keeps its own copy) and refreshes.
    void Initialize(const SettingsRecords::BackpackDescriptor* descriptor);

    const SettingsRecords::BackpackDescriptor* Descriptor() const {
        return _descriptor ? &*_descriptor : nullptr;
    }

    bool IsEmpty() const { return !_descriptor.has_value(); }

    // The bound backpack's id; none for an empty card.
    const std::string* ID() const { return _descriptor ? &_descriptor->Id() : nullptr; }

    const Engine::Ref<Engine::UI::RectTransform>& RectTransform() const { return _rectTransform; }

    float Alpha() const override;
    void SetAlpha(float alpha) override;

    Engine::Transform& Transform() const override { return Behaviour::Transform(); }

    template <class Self = BackpackCard>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_rectTransform", &Self::_rectTransform),
                          Field("_rarityBorder", &Self::_rarityBorder),
                          Field("_itemOutline", &Self::_itemOutline),
                          Field("_itemBack", &Self::_itemBack),
                          Field("_backShade", &Self::_backShade),
                          Field("_icon", &Self::_icon),
                          Field("_button", &Self::_button)};
    }

protected:
    virtual bool UseRarityColors() const;

    virtual bool ShouldLoadIcon() const { return !IsEmpty(); }

    virtual void RefreshView();
    // The back plate, outline and shade take the base, light and dark colours of the rarity.
    virtual void ApplyRarityColors();
    // The slot-badge colours, and no border.
    virtual void ApplyEmptyColors();

    // The back plate's colour as last painted (white without a plate).
    Engine::Color BackColor() const;

    void PaintPlate(const Engine::Color& outline, const Engine::Color& back,
                    const Engine::Color& shade);

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Ref<EquipmentRarityBorder> _rarityBorder;
    Engine::Ref<Engine::UI::Graphic> _itemOutline;
    Engine::Ref<Engine::UI::Graphic> _itemBack;
    Engine::Ref<Engine::UI::Graphic> _backShade;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    std::optional<SettingsRecords::BackpackDescriptor> _descriptor;
    Runtime::ScopedSubscription _click;
};

RUNTIME_TYPE_NAME(BackpackCard, "Game.BackpackCard");

// The conversions of BackpackCard's fields compile once, in backpack_card.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BackpackCard);

}  // namespace Game
