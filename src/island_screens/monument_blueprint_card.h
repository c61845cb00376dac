#pragma once

// The blueprint card of one monument, a page of the collection carousel and the heart of the
// monument screen: its model, name, description, level, the bonus of this level and the next, and
// the fossils the next step needs with the player's counts.
//
// - MonumentBlueprintItemResource: one fossil counter. A missing fossil shows "held/required" in
//   the not-enough colour with the magnifier, and a tap asks the not-enough guidance for the
//   missing count ("monument_blueprint_craft"); a fossil held in full shows the bare required
//   count; with no requirement (the top level) the icon alone.
// - MonumentResourcePanel: the row of counters a screen shares among its cards. The same list
//   twice in a row replays nothing (unless the monument reached its top in between); a longer list
//   grows the row (with the same hint hook-up), a shorter one hides the counters past it.
// - MonumentBlueprintItem: the card; AnimatedUpdateState plays the unlock effect when the
//   blueprint is bought (the texts of a crafted blueprint replace those of a missing one) and
//   runs its completion at the end either way.
//
// The hint events carry the guidance's flag: true when it takes the player away from the screen
// (on its start) and when it has brought the player back (on its end).

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/monument_settings.h"

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Game {

using MonumentHintCallback = std::function<void(bool)>;

class MonumentBlueprintItemResource final : public Engine::Behaviour {
public:
    static constexpr const char* Source = "monument_blueprint_craft";

    Runtime::Event<bool> HintStarted;
    Runtime::Event<bool> HintCompleted;

    ResourceType Type() const { return _resourceType; }

    // -1: no requirement is shown.
    int RequiredCount() const { return _requiredResourceCount; }

    const std::string& CounterText() const;

    bool IsMissing() const { return _missing; }

    void Initialize(ResourceType resourceType, int requiredResourceCount);

    // Shrinks the counter, fills it anew and grows it back after `delay`; always replays.
    void ReplaceIfNeeded(ResourceType resourceType, int requiredResourceCount, float delay);

    template <class Self = MonumentBlueprintItemResource>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceIcon", &Self::_resourceIcon),
                          Field("_notEnoughColor", &Self::_notEnoughColor),
                          Field("_defaultColor", &Self::_defaultColor),
                          Field("_counterText", &Self::_counterText),
                          Field("_searchIcon", &Self::_searchIcon),
                          Field("_searchButton", &Self::_searchButton),
                          Field("_container", &Self::_container)};
    }

protected:
    void OnDestroy() override;

private:
    void Search();

    Engine::Ref<Engine::UI::Image> _resourceIcon;
    Engine::Color _notEnoughColor{1, 0, 0, 1};
    Engine::Color _defaultColor = Engine::Color::White();
    Engine::Ref<Engine::UI::UIText> _counterText;
    Engine::Ref<Engine::SceneObject> _searchIcon;
    Engine::Ref<Engine::UI::Button> _searchButton;
    Engine::Ref<Engine::SceneObject> _container;
    Runtime::ScopedSubscription _search;
    int _requiredResourceCount = -1;
    ResourceType _resourceType = ResourceType::None;
    bool _missing = false;
};

class MonumentResourcePanel final : public Engine::Behaviour {
public:
    // The counters shown now, in list order.
    std::vector<Engine::Ref<MonumentBlueprintItemResource>> ShownCounters() const;

    void UpdateResources(const std::vector<ResourceSet>& requirements,
                         const MonumentDescriptor& descriptor, MonumentHintCallback onHintStarted,
                         MonumentHintCallback onHintCompleted);

    // Punches the counter of the fossil when the player holds less than asked.
    void OnNotEnoughFossils(const ResourceSet& fossil);

    template <class Self = MonumentResourcePanel>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceTemplate", &Self::_resourceTemplate),
                          Field("_resourcesRoot", &Self::_resourcesRoot)};
    }

protected:
    void OnDestroy() override;

private:
    struct Counter {
        Engine::Ref<MonumentBlueprintItemResource> view;
        std::vector<Runtime::ScopedSubscription> hints;
    };

    Engine::Ref<MonumentBlueprintItemResource> _resourceTemplate;
    Engine::Ref<Engine::SceneObject> _resourcesRoot;
    std::vector<Counter> _counters;
    const std::vector<ResourceSet>* _lastList = nullptr;
    bool _lastAtMax = false;
    std::size_t _shown = 0;
    MonumentHintCallback _onHintStarted;
    MonumentHintCallback _onHintCompleted;
};

class MonumentBlueprintItem final : public Engine::Behaviour {
public:
    Runtime::Event<bool> HintStarted;
    Runtime::Event<bool> HintCompleted;

    const MonumentDescriptor* Descriptor() const { return _descriptor; }

    // The card shows this model (owned by the caller) and shares the screen's panel.
    void Initialize(const MonumentDescriptor& descriptor, Engine::Ref<Engine::SceneObject> monument,
                    Engine::Ref<MonumentResourcePanel> resourcePanel);

    // Redraws the card from the save.
    void UpdateState();

    // The unlock effect when the blueprint is bought, else a redraw; `onComplete` at the end.
    void AnimatedUpdateState(std::function<void()> onComplete);

    // Punches the counters of the fossils the player lacks.
    void OnNotEnoughFossils();

    // Hides the model and stops the card's tweens.
    void Clear();

    // What the card shows now.
    std::string NameText() const;
    std::string LevelText() const;
    std::string BonusText() const;
    bool ShowsMaxLevel() const;
    bool ShowsCraftedTexts() const;

    template <class Self = MonumentBlueprintItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_smallIcon", &Self::_smallIcon),
                          Field("_shadeIcon", &Self::_shadeIcon),
                          Field("_name", &Self::_name),
                          Field("_description", &Self::_description),
                          Field("_bonusDescription", &Self::_bonusDescription),
                          Field("_bonusDescriptionKey", &Self::_bonusDescriptionKey),
                          Field("_monumentLevelKey", &Self::_monumentLevelKey),
                          Field("_monumentLevelText", &Self::_monumentLevelText),
                          Field("_descriptionGroup", &Self::_descriptionGroup),
                          Field("_lockedDescriptionGroup", &Self::_lockedDescriptionGroup),
                          Field("_monumentLevelIndicator", &Self::_monumentLevelIndicator),
                          Field("_maxLevelText", &Self::_maxLevelText),
                          Field("_unlockVFX", &Self::_unlockVFX),
                          Field("_monumentRoot", &Self::_monumentRoot)};
    }

protected:
    void OnDestroy() override;

private:
    std::string FormatBonus(const std::string& localized) const;

    Engine::Ref<Engine::UI::Image> _smallIcon;
    Engine::Ref<Engine::SceneObject> _shadeIcon;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _name;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _bonusDescription;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _monumentLevelText;
    // The patterns of the bonus ("{0}" this level's, "{1}" the next's) and of the level.
    std::string _bonusDescriptionKey = "monument_bonus_description_key";
    std::string _monumentLevelKey = "monument_level_key";
    Engine::Ref<Engine::UI::CanvasGroup> _descriptionGroup;
    Engine::Ref<Engine::UI::CanvasGroup> _lockedDescriptionGroup;
    Engine::Ref<Engine::SceneObject> _monumentLevelIndicator;
    Engine::Ref<Engine::SceneObject> _maxLevelText;
    Engine::Ref<Engine::SceneObject> _unlockVFX;
    Engine::Ref<Engine::SceneObject> _monumentRoot;
    Engine::Ref<Engine::SceneObject> _monument;
    const MonumentDescriptor* _descriptor = nullptr;
    Engine::Ref<MonumentResourcePanel> _monumentResourcePanel;
    bool _isPurchased = false;
};

RUNTIME_TYPE_NAME(MonumentBlueprintItemResource, "Game.MonumentBlueprintItemResource");
RUNTIME_TYPE_NAME(MonumentResourcePanel, "Game.MonumentResourcePanel");
RUNTIME_TYPE_NAME(MonumentBlueprintItem, "Game.MonumentBlueprintItem");

// The conversions of the card's fields compile once, in monument_blueprint_card.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MonumentBlueprintItemResource);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MonumentBlueprintItemResource);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MonumentResourcePanel);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MonumentResourcePanel);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MonumentBlueprintItem);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MonumentBlueprintItem);

}  // namespace Game
