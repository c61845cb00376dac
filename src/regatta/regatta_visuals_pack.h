#pragma once

// The race's pictures: per league number its name key and icon, the chest icons of the final
// rewards by the last place each covers, and the icon of one race point. The built-in pack is
// the asset at `AssetPath`, which the race board's scene names.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/scriptable_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/sprite_reference.h"

namespace Game::Regatta {

// A league's name, as a localization key, and its icon.
struct RegattaLeagueData {
    std::string NameKey;
    SpriteReference Icon;

    // The name in the current language, looked up on each call.
    [[nodiscard]] std::string LocalizedName() const;

    template <class Self = RegattaLeagueData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_nameKey", &Self::NameKey), Field("_icon", &Self::Icon)};
    }
};

class RegattaVisualsPack final : public Engine::ScriptableObject {
public:
    static constexpr const char* AssetPath = "Regatta/RegattaVisualsPack";

    // A final reward's chest icon, for the places after the previous entry's up to `Place`.
    struct ChestIcon {
        int Place = 0;
        SpriteReference Icon;

        template <class Self = ChestIcon>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_place", &Self::Place), Field("_icon", &Self::Icon)};
        }
    };

    // The league of that number; none out of range.
    [[nodiscard]] const RegattaLeagueData* GetLeagueData(int league) const;
    // The icon of the first entry whose place is at or past `place`; none past the last entry.
    [[nodiscard]] const SpriteReference* GetChestIcon(int place) const;

    const SpriteReference& ScoreIcon() const { return _scoreIcon; }

    template <class Self = RegattaVisualsPack>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_leaguesData", &Self::_leaguesData),
                          Field("_chestIcons", &Self::_chestIcons),
                          Field("_scoreIcon", &Self::_scoreIcon)};
    }

private:
    std::vector<RegattaLeagueData> _leaguesData;
    std::vector<ChestIcon> _chestIcons;
    SpriteReference _scoreIcon;
};

RUNTIME_TYPE_NAME(RegattaVisualsPack, "Game.Regatta.RegattaVisualsPack");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaVisualsPack);

}  // namespace Game::Regatta
