#pragma once

// The clans section: the clan and chat switches and the clan flag catalogue (colours, emblems,
// and the borders, each with its background and an optional background over the mask). Clan
// flags have no patterns, premium parts or custom flags.

#include <tuple>
#include <vector>

#include "settings/havenloft_settings.h"

namespace Game {

// One clan border with the background that belongs to it.
class ClanFlagFoundation {
public:
    GameSettings::HavenloftBorder Border;
    GameSettings::HavenloftBackground Background;
    GameSettings::HavenloftBackground MaskBackgroundOverride;

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = ClanFlagFoundation;
        return std::tuple{
            Field("Border", &T::Border, kAuthoredNotRemote),
            Field("Background", &T::Background, kAuthoredNotRemote),
            Field("MaskBackgroundOverride", &T::MaskBackgroundOverride, kAuthoredNotRemote)};
    }
};

class ClansSettings {
public:
    using ClanFlagFoundation = Game::ClanFlagFoundation;

    bool IsEnabled() const { return _isEnabled; }

    void SetIsEnabled(bool value) { _isEnabled = value; }

    bool IsChatEnabled() const { return _isChatEnabled; }

    void SetIsChatEnabled(bool value) { _isChatEnabled = value; }

    HavenloftEmblemType DefaultClanFlagEmblemType() const { return _defaultClanFlagEmblemType; }

    HavenloftColorType DefaultClanFlagBackgroundColorType() const {
        return _defaultClanFlagBackgroundColorType;
    }

    // The first clan emblem or colour of the type, else that of the default; null when the
    // catalogue lacks both.
    const GameSettings::HavenloftEmblem* GetFlagEmblemOrDefault(HavenloftEmblemType type) const;
    const GameSettings::HavenloftColor* GetFlagColorOrDefault(HavenloftColorType type) const;

    // The border or background of the first foundation of that type. Callers pass types from
    // the foundations' own list; another type gives null.
    const GameSettings::HavenloftBorder* GetFlagBorderOrDefault(HavenloftBorderType type) const;
    const GameSettings::HavenloftBackground*
    GetFlagBackgroundOrDefault(HavenloftBackgroundType type) const;

    const ClanFlagFoundation* GetFlagFoundationForBorder(HavenloftBorderType type) const;

    std::vector<HavenloftColorType> GetAllColorTypes() const;
    std::vector<HavenloftEmblemType> GetAllEmblems() const;
    std::vector<HavenloftBorderType> GetAllBorders() const;

    const std::vector<GameSettings::HavenloftColor>& GetColors() const { return _havenloftColors; }

    const std::vector<GameSettings::HavenloftEmblem>& GetEmblems() const {
        return _havenloftEmblems;
    }

    // A new list of the foundations' borders.
    std::vector<GameSettings::HavenloftBorder> GetBorders() const;

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = ClansSettings;
        return std::tuple{
            Field("_isEnabled", &T::_isEnabled, kAuthored),
            Field("_isChatEnabled", &T::_isChatEnabled, kAuthored),
            Field("_defaultClanFlagEmblemType", &T::_defaultClanFlagEmblemType, kAuthored),
            Field("_defaultClanFlagBackgroundColorType", &T::_defaultClanFlagBackgroundColorType,
                  kAuthored),
            Field("_havenloftColors", &T::_havenloftColors, kAuthoredNotRemote),
            Field("_havenloftEmblems", &T::_havenloftEmblems, kAuthoredNotRemote),
            Field("_clanFlagFoundation", &T::_clanFlagFoundation, kAuthoredNotRemote),
        };
    }

private:
    bool _isEnabled = true;
    bool _isChatEnabled = true;
    HavenloftEmblemType _defaultClanFlagEmblemType = HavenloftEmblemType::Emblem_0;
    HavenloftColorType _defaultClanFlagBackgroundColorType = HavenloftColorType::Green;
    std::vector<GameSettings::HavenloftColor> _havenloftColors;
    std::vector<GameSettings::HavenloftEmblem> _havenloftEmblems;
    std::vector<ClanFlagFoundation> _clanFlagFoundation;
};

}  // namespace Game
