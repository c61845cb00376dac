#pragma once

// The island's zones that do little more than open one screen as the hero walks in:
// - ScreenTrigger<T>: entering opens the screen T without parameters unless one is open or
//   loading (each of the hero's colliders enters on its own), leaving closes the open one.
// - ScreenOpeningTrigger: entering plays the zone's haptic and opens its screen unless a screen
//   of its kind is open; leaving leaves the screen open.
// - SettlementBuildingTrigger: entering floats the building's button (one, whatever the number of
//   the hero's colliders), leaving takes it away; a press opens the building's screen: the gem
//   mines' overview for the library, the clan screens for the clan house (when they can be
//   entered), what a kind adds for the others.
// - ScreenOpeningTriggerWithButton: both at once: entering opens the screen and leaves the
//   button behind to reopen it; leaving removes the button and, when the zone says so, hides the
//   screen.
// - The market zones (ShopScreen, also as the black market), the exchange stalls, the monument
//   blueprint and trade port upgrade places, the equipment upgrade place, the map board: enter
//   opens, leave closes. The market's zone takes no second enter while its screen loads, and
//   forgets that wait when the hero leaves (a screen that never loads would otherwise leave it
//   dead).
// - HavenloftScreenTrigger: the island flag; its button opens the flag and name screen, whose
//   confirmed result renames and reflags the island that was current when it opened.
// - The settlement buildings: library, clan house, museum (its button's badge refreshes when the
//   museum closes) and research lab (offered while a blueprint is left to unlock; its screen
//   lists the blueprints in the order of the level's blueprint missions).

#include <string>
#include <tuple>
#include <vector>

#include "buildings/building_screens.h"
#include "buildings/settlement_control_button.h"
#include "buildings/world_button_zone.h"
#include "extensions/sound/haptic_feedback_type.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

// TScreen: a screen that closes itself with Close().
template <class TScreen>
class ScreenTrigger : public ResourceCollectorTrigger {
public:
    // The open screen of the zone's kind, or none.
    static Engine::Ref<TScreen> GetCurrentScreen() {
        return Loomwork::UI::UIScreenLayout::FindScreen<TScreen>();
    }

protected:
    void OnBeginInteraction(ResourceCollector&) override {
        if (_screenShowing || GetCurrentScreen()) {
            return;
        }
        _screenShowing = true;
        TScreen::Show({}, false, {}, [self = Engine::Ref<ScreenTrigger>::From(this)](TScreen&) {
            if (self) {
                self->_screenShowing = false;
            }
        });
    }

    void OnEndInteraction(ResourceCollector&) override {
        _screenShowing = false;
        if (Engine::Ref<TScreen> screen = GetCurrentScreen()) {
            screen->Close();
        }
    }

private:
    bool _screenShowing = false;
};

class ScreenOpeningTrigger : public ResourceCollectorTrigger {
public:
    void SetHapticFeedbackType(Loomwork::HapticFeedbackType type) { _hapticFeedbackType = type; }

protected:
    void OnBeginInteraction(ResourceCollector& collector) override;

    // A screen of the zone's kind is open.
    virtual bool IsScreenOpened() const = 0;
    virtual void OpenScreen() = 0;

    Loomwork::HapticFeedbackType _hapticFeedbackType = Loomwork::HapticFeedbackType::HeavyImpact;
};

class SettlementBuildingTrigger : public WorldButtonZone<SettlementControlButton> {
public:
    using ControlType = SettlementControlButton::ControlType;

    ControlType Type() const { return _type; }

    void SetType(ControlType type) { _type = type; }

    const Engine::Ref<SettlementControlButton>& ControlButton() const { return Button(); }

    template <class Self = SettlementBuildingTrigger>
    static constexpr auto Fields() {
        return std::tuple_cat(WorldButtonZone<SettlementControlButton>::Fields<Self>(),
                              std::tuple{Runtime::Field("_type", &Self::_type)});
    }

protected:
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    Engine::Ref<SettlementControlButton>
    CreateButton(Engine::Ref<Engine::SceneObject> anchor) override;
    void OnButtonProcessed() override;

    virtual bool IsButtonAvailable() const { return true; }

    // What a press on the button of `type` opens.
    virtual void ShowScreen(ControlType type);

private:
    bool IsButtonProcessingAvailable(ControlType type) const;

    ControlType _type = ControlType::Library;
};

class ScreenOpeningTriggerWithButton : public SettlementBuildingTrigger {
public:
    void SetHideScreenOnEndInteraction(bool value) { _hideScreenOnEndInteraction = value; }

    template <class Self = ScreenOpeningTriggerWithButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            SettlementBuildingTrigger::Fields<Self>(),
            std::tuple{Field("_hideScreenOnEndInteraction", &Self::_hideScreenOnEndInteraction)});
    }

protected:
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
    void ShowScreen(ControlType type) override;

    virtual bool IsScreenOpened() const = 0;
    virtual void OpenScreen() = 0;

    virtual void HideScreen() {}

    Loomwork::HapticFeedbackType _hapticFeedbackType = Loomwork::HapticFeedbackType::HeavyImpact;
    bool _hideScreenOnEndInteraction = false;
};

// A zone that opens a screen of another area on enter and closes it on leave.
class ForeignScreenTrigger : public ResourceCollectorTrigger {
protected:
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

    virtual ScreenRequest Request() const = 0;

    virtual bool CanOpen() const { return true; }
};

class BlackMarketScreenTrigger final : public ResourceCollectorTrigger {
protected:
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;
};

class ShopScreenTrigger final : public ResourceCollectorTrigger {
public:
    void SetForceMultyConverter(bool value) { _forceMultyConverter = value; }

    template <class Self = ShopScreenTrigger>
    static constexpr auto Fields() {
        return std::tuple_cat(
            ResourceCollectorTrigger::Fields<Self>(),
            std::tuple{Runtime::Field("_forceMultyConverter", &Self::_forceMultyConverter)});
    }

protected:
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    bool _forceMultyConverter = false;
    bool _screenShowing = false;
};

class ChangeScreenTrigger final : public ForeignScreenTrigger {
public:
    const std::vector<ResourceType>& ResourceTypes() const { return _resourceTypes; }

    void SetResourceTypes(std::vector<ResourceType> types, ResourceType toConvert) {
        _resourceTypes = std::move(types);
        _resourceTypeToConvert = toConvert;
    }

    void SetForceMultyConverter(bool value) { _forceMultyConverter = value; }

    template <class Self = ChangeScreenTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            ResourceCollectorTrigger::Fields<Self>(),
            std::tuple{Field("_resourceTypes", &Self::_resourceTypes),
                       Field("_resourceTypeToConvert", &Self::_resourceTypeToConvert),
                       Field("_captionText", &Self::_captionText),
                       Field("_forceMultyConverter", &Self::_forceMultyConverter)});
    }

protected:
    ScreenRequest Request() const override;
    bool CanOpen() const override;

private:
    std::vector<ResourceType> _resourceTypes;
    ResourceType _resourceTypeToConvert = ResourceType::None;
    std::string _captionText = "change_shells_key";
    bool _forceMultyConverter = false;
};

class ExchangeScreenTrigger final : public ForeignScreenTrigger {
public:
    void SetResourceTypes(std::vector<ResourceType> types, ResourceType toConvert) {
        _resourceTypes = std::move(types);
        _resourceTypeToConvert = toConvert;
    }

    template <class Self = ExchangeScreenTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            ResourceCollectorTrigger::Fields<Self>(),
            std::tuple{Field("_resourceTypes", &Self::_resourceTypes),
                       Field("_resourceTypeToConvert", &Self::_resourceTypeToConvert)});
    }

protected:
    ScreenRequest Request() const override;

private:
    std::vector<ResourceType> _resourceTypes;
    ResourceType _resourceTypeToConvert = ResourceType::None;
};

class MonumentBlueprintScreenTrigger final : public ForeignScreenTrigger {
protected:
    ScreenRequest Request() const override { return {"MonumentBlueprintScreen"}; }
};

class TradePortUpgradeScreenTrigger final : public ForeignScreenTrigger {
protected:
    ScreenRequest Request() const override { return {"TradePortUpgradeScreen"}; }
};

class UpgradeEquipmentScreenTrigger final : public ForeignScreenTrigger {
protected:
    ScreenRequest Request() const override { return {"ItemsUpgradeScreen"}; }
};

// The island's map board: the schematic island map while the hero stands at it.
class MapScreenTrigger final : public ForeignScreenTrigger {
protected:
    ScreenRequest Request() const override { return {"MapScreen"}; }
};

// The home upgrade place's zone: it does nothing of its own.
class UpgradeHomeScteenTrigger final : public ResourceCollectorTrigger {};

class HavenloftScreenTrigger final : public ResourceCollectorTrigger {
public:
    const Engine::Ref<FlagNameScreenButton>& Button() const { return _button; }

    // Opens the flag and name screen over the current island.
    void ShowFlagNameScreen();

protected:
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    void HideButton();

    Engine::Ref<FlagNameScreenButton> _button;
    Runtime::ScopedSubscription _processed;
};

class SettlementLibraryTrigger final : public SettlementBuildingTrigger {};

class ClanSettlementBuildingTrigger final : public SettlementBuildingTrigger {
protected:
    bool IsButtonAvailable() const override;
};

class SettlementMuseumTrigger final : public SettlementBuildingTrigger {
protected:
    void ShowScreen(ControlType type) override;
};

// A blueprint of the research lab: the product it makes, the blueprint that unlocks it and the
// mission that locks it.
class ResearchLabBlueprint final : public Engine::Behaviour {
public:
    const std::string& ProductId() const { return _productId; }

    const std::string& BlueprintToUnlock() const { return _blueprintToUnlock; }

    const std::string& LockMissionId() const { return _lockMissionId; }

    void Set(std::string productId, std::string blueprintToUnlock, std::string lockMissionId) {
        _productId = std::move(productId);
        _blueprintToUnlock = std::move(blueprintToUnlock);
        _lockMissionId = std::move(lockMissionId);
    }

    template <class Self = ResearchLabBlueprint>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_productId", &Self::_productId),
                          Field("_blueprintToUnlock", &Self::_blueprintToUnlock),
                          Field("_lockMissionId", &Self::_lockMissionId)};
    }

private:
    std::string _productId;
    std::string _blueprintToUnlock;
    std::string _lockMissionId;
};

class SettlementResearchLabTrigger final : public SettlementBuildingTrigger {
public:
    static constexpr const char* BlueprintMissionMask = "Blueprint";

    void SetBlueprints(std::vector<Engine::Ref<ResearchLabBlueprint>> blueprints) {
        _blueprints = std::move(blueprints);
    }

    // The blueprints the screen lists, rebuilt on every enable.
    const std::vector<Engine::Ref<ResearchLabBlueprint>>& OrderedBlueprints() const {
        return _orderedBlueprints;
    }

    template <class Self = SettlementResearchLabTrigger>
    static constexpr auto Fields() {
        return std::tuple_cat(SettlementBuildingTrigger::Fields<Self>(),
                              std::tuple{Runtime::Field("_blueprints", &Self::_blueprints)});
    }

protected:
    void OnEnable() override;
    bool IsButtonAvailable() const override;
    void ShowScreen(ControlType type) override;

private:
    std::vector<Engine::Ref<ResearchLabBlueprint>> _blueprints;
    std::vector<Engine::Ref<ResearchLabBlueprint>> _orderedBlueprints;
};

RUNTIME_TYPE_NAME(ScreenOpeningTrigger, "Game.ScreenOpeningTrigger");
RUNTIME_TYPE_NAME(SettlementBuildingTrigger, "Game.SettlementBuildingTrigger");
RUNTIME_TYPE_NAME(ScreenOpeningTriggerWithButton, "Game.ScreenOpeningTriggerWithButton");
RUNTIME_TYPE_NAME(BlackMarketScreenTrigger, "Game.BlackMarketScreenTrigger");
RUNTIME_TYPE_NAME(ShopScreenTrigger, "Game.ShopScreenTrigger");
RUNTIME_TYPE_NAME(ChangeScreenTrigger, "Game.ChangeScreenTrigger");
RUNTIME_TYPE_NAME(ExchangeScreenTrigger, "Game.ExchangeScreenTrigger");
RUNTIME_TYPE_NAME(MonumentBlueprintScreenTrigger, "Game.MonumentBlueprintScreenTrigger");
RUNTIME_TYPE_NAME(TradePortUpgradeScreenTrigger, "Game.TradePortUpgradeScreenTrigger");
RUNTIME_TYPE_NAME(UpgradeEquipmentScreenTrigger, "Game.UpgradeEquipmentScreenTrigger");
RUNTIME_TYPE_NAME(MapScreenTrigger, "Game.MapScreenTrigger");
RUNTIME_TYPE_NAME(UpgradeHomeScteenTrigger, "Game.UpgradeHomeScteenTrigger");
RUNTIME_TYPE_NAME(HavenloftScreenTrigger, "Game.HavenloftScreenTrigger");
RUNTIME_TYPE_NAME(SettlementLibraryTrigger, "Game.SettlementLibraryTrigger");
RUNTIME_TYPE_NAME(ClanSettlementBuildingTrigger, "Game.ClanSettlementBuildingTrigger");
RUNTIME_TYPE_NAME(SettlementMuseumTrigger, "Game.SettlementMuseumTrigger");
RUNTIME_TYPE_NAME(ResearchLabBlueprint, "Game.ResearchLabBlueprint");
RUNTIME_TYPE_NAME(SettlementResearchLabTrigger, "Game.SettlementResearchLabTrigger");

// The conversions of these components' fields compile once, in screen_opening_triggers.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BlackMarketScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BlackMarketScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShopScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ShopScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChangeScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ChangeScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ExchangeScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ExchangeScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MonumentBlueprintScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MonumentBlueprintScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TradePortUpgradeScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TradePortUpgradeScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeEquipmentScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UpgradeEquipmentScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MapScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MapScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeHomeScteenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UpgradeHomeScteenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HavenloftScreenTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HavenloftScreenTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettlementLibraryTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SettlementLibraryTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanSettlementBuildingTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanSettlementBuildingTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettlementMuseumTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SettlementMuseumTrigger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResearchLabBlueprint);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResearchLabBlueprint);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettlementResearchLabTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SettlementResearchLabTrigger);

}  // namespace Game
