#pragma once

// What the next level of one upgrade needs, as rows of an upgrade element: other upgrades that
// must have reached a level first (level rows) and the price from the player's storage
// (resource rows). Rows watch their condition live (the player's storages, the locking
// upgrade's level record), unmet rows come first, and a row's button shows the player where to
// get what is missing. TryPurchase pays only when everything is met, never in part: it reads the
// holdings from the save again, adds up rows of one resource type, and pays nothing at the
// maximum level, where the list is empty.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/upgrade_type.h"

namespace Game {

class UpgradeScreen;

// Told true when the screen should hide (a flow leads the player away) or show again; false
// when nothing was shown.
using NotEnoughHandler = std::function<void(bool)>;

class UpgradeRequirementElement : public Engine::Behaviour {
public:
    static constexpr Engine::Color kMetTextColor{0, 0, 0, 1};
    static constexpr Engine::Color kUnmetTextColor{0.957f, 0.259f, 0.341f, 1};

    Runtime::Event<bool> ConditionStateChanged;

    void Initialize(std::string placement, Engine::Ref<UpgradeScreen> upgradeScreen,
                    NotEnoughHandler notEnoughShown, NotEnoughHandler notEnoughHid);

    // Unsubscribes from what the row watches.
    virtual void Deinitialize() = 0;
    // Leads the player to what is missing.
    virtual void ShowRequiredObject() = 0;
    // Pays the row (nothing for rows that are not consumed).
    virtual void ApplyCondition() = 0;

    bool IsConditionValid() const { return _isConditionValid; }

    // A change recolours the row, shows the button only while unmet and raises
    // ConditionStateChanged; the same value does nothing.
    void SetIsConditionValid(bool value);

    void SetIcon(Engine::Ref<Engine::Sprite> sprite);
    void SetText(std::string text);

    const std::string& Placement() const { return _placement; }

    const Engine::Ref<Engine::UI::UIText>& Text() const { return _text; }

    const Engine::Ref<Engine::UI::Button>& Button() const { return _button; }

    struct Parts {
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<Engine::UI::UIText> text;
        Engine::Ref<Engine::UI::Image> stateIcon;
        Engine::Ref<Engine::Sprite> achievedIcon;
        Engine::Ref<Engine::Sprite> notAchievedIcon;
        Engine::Ref<Engine::UI::Button> button;
    };

    void SetParts(Parts parts);

    template <class Self = UpgradeRequirementElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon),
                          Field("_text", &Self::_text),
                          Field("_stateIcon", &Self::_stateIcon),
                          Field("_achievedIcon", &Self::_achievedIcon),
                          Field("_notAchievedIcon", &Self::_notAchievedIcon),
                          Field("_button", &Self::_button)};
    }

protected:
    void Awake() override;

    // The camera focus on `target` (the missions' default target when none): the screen hides
    // while the camera is away and shows again when it is back; with no target at all the
    // screen is told false twice.
    void FocusCamera(Engine::Transform* target);

    // No camera target: the screen is told false, shown then hidden.
    void ReportNoCameraTarget();

    Engine::Ref<UpgradeScreen> OwningScreen() const;

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    const NotEnoughHandler& NotEnoughShown() const { return _notEnoughShown; }

    const NotEnoughHandler& NotEnoughHid() const { return _notEnoughHid; }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Ref<Engine::UI::Image> _stateIcon;
    Engine::Ref<Engine::Sprite> _achievedIcon;
    Engine::Ref<Engine::Sprite> _notAchievedIcon;
    Engine::Ref<Engine::UI::Button> _button;
    // Weak: the screen holds its elements and their rows, which must not keep it alive.
    std::weak_ptr<UpgradeScreen> _upgradeScreen;
    NotEnoughHandler _notEnoughShown;
    NotEnoughHandler _notEnoughHid;
    std::string _placement;
    bool _isConditionValid = false;
    Runtime::ScopedSubscription _clicked;
};

class ResourceUpgradeRequirementElement final : public UpgradeRequirementElement {
public:
    using UpgradeRequirementElement::Initialize;

    // Shows the amount held in "PlayerStorage" over the required one and follows the player's
    // storages.
    void Initialize(ResourceType resourceType, int requiredCount);

    void Deinitialize() override;
    // The not-enough flow for what the last known amount lacks.
    void ShowRequiredObject() override;
    void ApplyCondition() override;

    ResourceType RequiredType() const { return _resourceType; }

    int RequiredCount() const { return _requiredCount; }

    // The amount shown: text "held/required" in the short notation, met when enough is held.
    void UpdateAmount(int amount);

    template <class Self = ResourceUpgradeRequirementElement>
    static constexpr auto Fields() {
        return UpgradeRequirementElement::Fields<Self>();
    }

protected:
    void OnDestroy() override;

private:
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);

    ResourceType _resourceType = ResourceType::None;
    int _requiredCount = 0;
    int _resourceCount = 0;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
};

class LevelUpgradeRequirementElement final : public UpgradeRequirementElement {
public:
    using UpgradeRequirementElement::Initialize;

    // Met while the level record of (id, type) is at `level` or above; the text is the
    // upgrade's name and its "lv_short_2_key" level.
    void Initialize(UpgradeType upgradeType, std::string id, int level);

    void Deinitialize() override;
    // The open upgrade screen's tab that shows the type (closing the nested screen that holds
    // this row when it is the main one), else a camera focus on the nearest control of it.
    void ShowRequiredObject() override;

    void ApplyCondition() override {}

    UpgradeType RequiredType() const { return _upgradeType; }

    int RequiredLevel() const { return _level; }

    template <class Self = LevelUpgradeRequirementElement>
    static constexpr auto Fields() {
        return UpgradeRequirementElement::Fields<Self>();
    }

protected:
    void OnDestroy() override;

private:
    Runtime::ScopedSubscription _levelChanged;
    UpgradeType _upgradeType = UpgradeType::None;
    std::string _id;
    int _level = 0;
};

class UpgradeRequirementInfo final : public Engine::Behaviour {
public:
    // The list grows in height for this many rows; further rows scroll or overflow.
    static constexpr int MaxHeightInElements = 4;

    // Whenever one row changes: whether every row is met.
    Runtime::Event<bool> ConditionStatesChanged;

    // The rows for buying the level after `currentLevel` (a level number).
    void Initialize(UpgradeType upgradeType, const std::string& id, int currentLevel,
                    const std::string& placement, NotEnoughHandler notEnoughShown,
                    NotEnoughHandler notEnoughHid);

    void Deinitialize();

    // True also without rows.
    [[nodiscard]] bool AreConditionsValid() const;

    // Pays every row in display order and answers true only when all are met now; false, with
    // nothing paid, when any is not or at the maximum level.
    [[nodiscard]] bool TryPurchase();

    const std::vector<Engine::Ref<UpgradeRequirementElement>>& Elements() const {
        return _elements;
    }

    struct Parts {
        Engine::Ref<LevelUpgradeRequirementElement> levelElementTemplate;
        Engine::Ref<ResourceUpgradeRequirementElement> resourceElementTemplate;
        Engine::Ref<UpgradeScreen> upgradeScreen;
        Engine::Ref<Engine::UI::RectTransform> layoutGroup;
        Engine::Ref<Engine::UI::LayoutElement> rect;
        float spacing = 0;
    };

    void SetParts(Parts parts);

    void SetUpgradeScreen(const Engine::Ref<UpgradeScreen>& screen);

    template <class Self = UpgradeRequirementInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_levelElementTemplate", &Self::_levelElementTemplate),
                          Field("_resourceElementTemplate", &Self::_resourceElementTemplate),
                          Field("_layoutGroup", &Self::_layoutGroup), Field("_rect", &Self::_rect),
                          Field("_spacing", &Self::_spacing)};
    }

protected:
    void OnDestroy() override { Deinitialize(); }

private:
    template <class TElement>
    Engine::Ref<TElement> AddElement(const Engine::Ref<TElement>& original, float& height);

    Engine::Ref<LevelUpgradeRequirementElement> _levelElementTemplate;
    Engine::Ref<ResourceUpgradeRequirementElement> _resourceElementTemplate;
    // Weak, as in the rows: the screen owns this list through its element.
    std::weak_ptr<UpgradeScreen> _upgradeScreen;
    Engine::Ref<Engine::UI::RectTransform> _layoutGroup;
    Engine::Ref<Engine::UI::LayoutElement> _rect;
    float _spacing = 0;
    std::vector<Engine::Ref<UpgradeRequirementElement>> _elements;
    std::string _placement;
    NotEnoughHandler _notEnoughShown;
    NotEnoughHandler _notEnoughHid;
    bool _atMaxLevel = true;
    std::vector<Runtime::ScopedSubscription> _conditionChanges;
};

RUNTIME_TYPE_NAME(UpgradeRequirementElement, "Game.UpgradeRequirementElement");
RUNTIME_TYPE_NAME(ResourceUpgradeRequirementElement, "Game.ResourceUpgradeRequirementElement");
RUNTIME_TYPE_NAME(LevelUpgradeRequirementElement, "Game.LevelUpgradeRequirementElement");
RUNTIME_TYPE_NAME(UpgradeRequirementInfo, "Game.UpgradeRequirementInfo");

// The conversions of these components' fields compile once, in upgrade_requirement_info.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceUpgradeRequirementElement);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LevelUpgradeRequirementElement);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeRequirementInfo);

}  // namespace Game
