#pragma once

// The card of one material on the inventory pages, the selector and the item screens' material
// lists: a storage-bound resource counter whose amount turns red below a required minimum, with
// an optional lock mask, select button and info button (the last only for the ascension
// spheres). A card of type None is an empty slot: its placeholder shows instead of icon and
// amount, and it stays pressable unless locked.

#include <string>
#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_indicator.h"
#include "ui/widgets/i_loom_ui.h"

namespace Game {

class InventoryMaterialCard final : public ResourceCounter, public Loomwork::UI::ILoomUi {
public:
    struct Parts {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Graphic> rootOutline;
        Engine::Ref<Engine::UI::Image> iconPlaceholder;
        Engine::Ref<Engine::SceneObject> lockMask;
        Engine::Ref<Engine::UI::Button> selectButton;
        Engine::Ref<Engine::UI::Button> infoButton;
    };

    Runtime::Event<InventoryMaterialCard&> CountChanged;
    Runtime::Event<InventoryMaterialCard&> Pressed;
    Runtime::Event<> InfoRequested;

    // Scene configuration, before the card wakes.
    void SetCardParts(Parts parts);

    bool IsEmpty() const { return GetResourceType() == ResourceType::None; }

    bool IsAvailable() const { return !_lockMask || !_lockMask->ActiveSelf(); }

    bool ShowsInfoButton() const { return _infoButton && _infoButton->SceneObject()->ActiveSelf(); }

    // Below this amount the counter is red; -1 (or any negative value) never turns it red.
    void SetMinResourceCount(int value);

    int MinResourceCount() const { return _minResourceCount; }

    // A format with one placeholder around the usual amount text; empty for the usual text.
    void SetCustomCounterFormat(std::string format);

    void SetCounterRed(bool value);

    void SetLockMask(bool value);

    // Follows the storage of `entityId` and shows the card's state.
    void Initialize(Engine::Ref<EntityId> entityId);

    // Icon and amount, or the placeholder for an empty card; the outline and the info button.
    void UpdateState();

    float Alpha() const override;
    void SetAlpha(float alpha) override;

    Engine::Transform& Transform() const override { return Behaviour::Transform(); }

    template <class Self = InventoryMaterialCard>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<ResourceCounter, Self>(),
                              std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                                         Field("_rootOutline", &Self::_rootOutline),
                                         Field("_iconPlaceholder", &Self::_iconPlaceholder),
                                         Field("_lockMask", &Self::_lockMask),
                                         Field("_selectButton", &Self::_selectButton),
                                         Field("_infoButton", &Self::_infoButton),
                                         Field("_minResourceCount", &Self::_minResourceCount),
                                         Field("_counterFormat", &Self::_counterFormat)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::string GetCounterText() override;
    void CountWasChanged() override;

private:
    // The amount text's colour for the current count and minimum.
    void RefreshCounterColor();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Graphic> _rootOutline;
    Engine::Ref<Engine::UI::Image> _iconPlaceholder;
    Engine::Ref<Engine::SceneObject> _lockMask;
    Engine::Ref<Engine::UI::Button> _selectButton;
    Engine::Ref<Engine::UI::Button> _infoButton;
    int _minResourceCount = 0;
    std::string _counterFormat;
    Runtime::ScopedSubscription _selectClick;
    Runtime::ScopedSubscription _infoClick;
};

RUNTIME_TYPE_NAME(InventoryMaterialCard, "Game.InventoryMaterialCard");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InventoryMaterialCard);

}  // namespace Game
