#pragma once

// A world item locked behind a reward source (a live event, an offer, a pass):
// - LockedItemTrigger: hidden until the rewards handler has synced, then shown exactly while the
//   item's source is active and its blueprint is not bought (for good once it is); while the hero
//   stands there a popup names the source.
// - LockedItemPopup: that popup, with the item's description, whose "{0}" is the source's name
//   between double quotes (a description that cannot be formatted shows as it is), and a search
//   button that asks the rewards handler to lead to the source.

#include <memory>
#include <string>
#include <tuple>

#include "buildings/base_popup.h"
#include "buildings/building_screens.h"
#include "content/factories/factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class PurchasesArea;

class LockedItemPopup final : public BasePopup<LockedItemPopup> {
public:
    // A shown popup from the scene's factory over `anchor`; none without a factory.
    static Engine::Ref<LockedItemPopup> Create(Engine::Ref<Engine::SceneObject> anchor,
                                               const std::string& descriptionKey,
                                               const std::string& sourceName,
                                               const std::string& itemId);

    const std::string& DescriptionKey() const { return _descriptionKey; }

    const std::string& SourceName() const { return _sourceName; }

    const std::string& ItemId() const { return _itemId; }

    void SetSourceText(Engine::Ref<Engine::UI::UIText> text) { _sourceText = std::move(text); }

    void SetDescription(Engine::Ref<Engine::UI::UIText> description,
                        Engine::Ref<Loomwork::UI::LoomButton> searchButton) {
        _description = std::move(description);
        _searchButton = std::move(searchButton);
    }

    const Engine::Ref<Engine::UI::UIText>& Description() const { return _description; }

    // Asks the rewards handler to open the item's source.
    void TryOpenLockedSource();

    template <class Self = LockedItemPopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(WorldPopup::Fields<Self>(),
                              std::tuple{Field("_sourceText", &Self::_sourceText),
                                         Field("_description", &Self::_description),
                                         Field("_searchButton", &Self::_searchButton)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowDescription();

    Engine::Ref<Engine::UI::UIText> _sourceText;
    Engine::Ref<Engine::UI::UIText> _description;
    Engine::Ref<Loomwork::UI::LoomButton> _searchButton;
    Runtime::ScopedSubscription _searchClicked;
    std::string _descriptionKey;
    std::string _sourceName;
    std::string _itemId;
};

class LockedItemPopupFactory final : public Factory<LockedItemPopupFactory, LockedItemPopup> {
public:
    template <class Self = LockedItemPopupFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Property("_template", &Self::Template, &Self::SetTemplate)};
    }
};

class LockedItemTrigger final : public ResourceCollectorTrigger {
public:
    void Set(std::string itemId, std::string descriptionKey,
             Engine::Ref<Engine::SceneObject> anchor) {
        _itemId = std::move(itemId);
        _descriptionKey = std::move(descriptionKey);
        _anchor = std::move(anchor);
    }

    const Engine::Ref<LockedItemPopup>& Popup() const { return _lockedItemPopup; }

    template <class Self = LockedItemTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(ResourceCollectorTrigger::Fields<Self>(),
                              std::tuple{Field("_itemId", &Self::_itemId),
                                         Field("_descriptionKey", &Self::_descriptionKey),
                                         Field("_anchor", &Self::_anchor)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    void Sync();
    void UpdateActivity();
    void OnBlueprintPurchased(const std::string& id);
    void HidePopup();
    void Unsubscribe();

    std::string _itemId;
    std::string _descriptionKey;
    Engine::Ref<Engine::SceneObject> _anchor;
    std::shared_ptr<IRewardSource> _itemLockSource;
    Engine::Ref<LockedItemPopup> _lockedItemPopup;
    std::weak_ptr<PurchasesArea> _save;
    Runtime::ScopedSubscription _synced;
    Runtime::ScopedSubscription _stateChanged;
    Runtime::ScopedSubscription _blueprintPurchased;
};

RUNTIME_TYPE_NAME(LockedItemPopup, "Game.LockedItemPopup");
RUNTIME_TYPE_NAME(LockedItemPopupFactory, "Game.LockedItemPopupFactory");
RUNTIME_TYPE_NAME(LockedItemTrigger, "Game.LockedItemTrigger");

// The conversions of these components' fields compile once, in locked_item_trigger.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LockedItemPopup);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LockedItemPopupFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LockedItemTrigger);

}  // namespace Game
