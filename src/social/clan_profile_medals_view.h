#pragma once

// The row of featured-medal icons on a clanmate's profile: one icon slot per featured slot, each
// showing the icon of the medal featured there and hidden where the slot is empty.

#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class Medal;

class ClanMedalSlot final : public Engine::Behaviour {
public:
    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::Image> medalIcon) { _medalIcon = std::move(medalIcon); }

    // The icon shows only with a medal: its sprite, or none while the sprite is not loaded,
    // keeping the sprite's proportions.
    void SetMedalIcon(const std::shared_ptr<Medal>& medal);

    // The shown medal's icon name, empty while the slot is empty.
    const std::string& ShownIcon() const { return _shownIcon; }

    bool ShowsIcon() const;

    template <class Self = ClanMedalSlot>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_medalIcon", &Self::_medalIcon)};
    }

private:
    Engine::Ref<Engine::UI::Image> _medalIcon;
    std::string _shownIcon;
};

class ClanProfileMedalsView final : public Engine::Behaviour {
public:
    void SetMedalsIcons(std::vector<Engine::Ref<ClanMedalSlot>> slots) {
        _medalsIcons = std::move(slots);
    }

    const std::vector<Engine::Ref<ClanMedalSlot>>& MedalsIcons() const { return _medalsIcons; }

    // Slot i shows entry i. Icon slots past the entries are an error: the first of them is
    // hidden and the rest are left as they are.
    void UpdateView(std::span<const std::shared_ptr<Medal>> equippedMedals);

    template <class Self = ClanProfileMedalsView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_medalsIcons", &Self::_medalsIcons)};
    }

private:
    std::vector<Engine::Ref<ClanMedalSlot>> _medalsIcons;
};

RUNTIME_TYPE_NAME(ClanMedalSlot, "Game.ClanMedalSlot");
RUNTIME_TYPE_NAME(ClanProfileMedalsView, "Game.ClanProfileMedalsView");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanMedalSlot);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanProfileMedalsView);

}  // namespace Game
