#pragma once

// The stat lines of the equipment views, and the short description of an item offered as a reward:
// a weapon's ability line, then one line per stat the item boosts, each with the stat's icon and
// its value without a sign. The chest info pop-ups of the themed stores and of the live events
// show it for an equipment main reward.
//
//     summary->Init(std::dynamic_pointer_cast<const EquipmentProduct>(product));

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "extensions/core/template_list.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"

namespace Game {

class AbilityAttackDescriptor;
class EquipmentProduct;
enum class AbilityAttackType : std::int32_t;

// The ability's name in lower case and a suffix: "acidring_abname_key".
[[nodiscard]] std::string AbilityKey(AbilityAttackType type, std::string_view suffix);

// The ability of the weapon `id`; null for an item that is no weapon or a weapon without one.
[[nodiscard]] const AbilityAttackDescriptor* WeaponAbility(const std::string& id);

// One stat line: the boost's icon, its description with the value, the next level's gain.
class StatView final : public Engine::Behaviour {
public:
    const std::string& DescriptionKey() const { return _descriptionKey; }

    void SetDescriptionKey(std::string key) { _descriptionKey = std::move(key); }

    void SetDescription(const std::string& text);

    // The written description; empty without a text.
    std::string Description() const;

    void SetUpgradeValue(const std::string& text);

    std::string UpgradeValue() const;

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    void SetParts(Engine::Ref<Engine::UI::Image> icon,
                  Engine::Ref<Engine::UI::UIText> description) {
        _icon = std::move(icon);
        _description = std::move(description);
    }

    template <class Self = StatView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_description", &Self::_description),
                          Field("_upgradeValue", &Self::_upgradeValue)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _description;
    Engine::Ref<Engine::UI::UIText> _upgradeValue;
    std::string _descriptionKey;
};

class ItemStatsList final : public Tarn::TemplateList<StatView> {};

// The ability line: its icon and its localized name.
class ItemInfoAbbilityView final : public Engine::Behaviour {
public:
    void UpdateView(Engine::Ref<Engine::Sprite> abilityIcon, const std::string& titleKey);

    const Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule>& Title() const {
        return _title;
    }

    template <class Self = ItemInfoAbbilityView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_title", &Self::_title)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> _title;
};

// An icon with a coloured value.
class ItemInfoPropertyView final : public Engine::Behaviour {
public:
    void UpdateView(Engine::Ref<Engine::Sprite> iconSprite, const std::string& value,
                    Engine::Color color);

    template <class Self = ItemInfoPropertyView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_value", &Self::_value)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::RichTextLabel> _value;
};

class ItemInfoSummary final : public Engine::Behaviour {
public:
    // Fills the summary from the product's item; no product hides the ability and clears the
    // stats.
    void Init(const std::shared_ptr<const EquipmentProduct>& itemProduct);

    const Engine::Ref<ItemInfoAbbilityView>& Ability() const { return _itemAbility; }

    const Engine::Ref<ItemStatsList>& StatList() const { return _statList; }

    void SetParts(Engine::Ref<ItemInfoAbbilityView> ability, Engine::Ref<ItemStatsList> stats) {
        _itemAbility = std::move(ability);
        _statList = std::move(stats);
    }

    template <class Self = ItemInfoSummary>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_itemAbility", &Self::_itemAbility),
                          Field("_statList", &Self::_statList)};
    }

private:
    Engine::Ref<ItemInfoAbbilityView> _itemAbility;
    Engine::Ref<ItemStatsList> _statList;
};

// The backpack's counterpart, which shows nothing of its own.
class BackPackInfoSummary final : public Engine::Behaviour {
public:
    template <class Self = BackPackInfoSummary>
    static constexpr auto Fields() {
        return std::tuple{};
    }
};

// The stat lines and the summary's views, for the scenes that name them.
void RegisterItemInfoSummaryComponentTypes();

RUNTIME_TYPE_NAME(StatView, "Game.StatView");
RUNTIME_TYPE_NAME(ItemStatsList, "Game.ItemStatsList");
RUNTIME_TYPE_NAME(ItemInfoAbbilityView, "Game.ItemInfoAbbilityView");
RUNTIME_TYPE_NAME(ItemInfoPropertyView, "Game.ItemInfoPropertyView");
RUNTIME_TYPE_NAME(ItemInfoSummary, "Game.ItemInfoSummary");
RUNTIME_TYPE_NAME(BackPackInfoSummary, "Game.BackPackInfoSummary");

// The conversions of these components' fields compile once, in item_info_summary.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StatView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ItemStatsList);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ItemInfoAbbilityView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ItemInfoPropertyView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ItemInfoSummary);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BackPackInfoSummary);

}  // namespace Game
