#pragma once

// The colour preset of the chest loot screen, a settings asset that pass and mine settings name
// by reference; the screen resolves it. The assets are the JSON files
// "Resources/ChestLootScreenColorSchemes/<name>.json".

#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/color.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/asset_reference.h"

namespace Game {

class ChestLootScreenColorScheme;
using ChestLootScreenColorSchemeReference = AssetReference<ChestLootScreenColorScheme>;

class ChestLootScreenColorScheme final : public Engine::ScriptableObject {
public:
    static constexpr const char* kFolder = "ChestLootScreenColorSchemes";

    // The referenced scheme: the one already resolved, else the built-in asset of its name; none
    // for an empty reference, a name that is not a plain asset name or a missing asset.
    static std::shared_ptr<ChestLootScreenColorScheme>
    Find(const ChestLootScreenColorSchemeReference& reference);

    // Resolves the reference to the built-in asset of its name (when it is not yet); the asset
    // or none.
    static std::shared_ptr<ChestLootScreenColorScheme>
    Resolve(ChestLootScreenColorSchemeReference& reference);

    const Engine::Color& ShadeColor() const { return _shadeColor; }

    const Engine::Color& SpotColor() const { return _spotColor; }

    const Engine::Color& VerticalRayColor() const { return _verticalRayColor; }

    const Engine::Color& TapToContinueTextColor() const { return _tapToContinueTextColor; }

    const Engine::Color& TapToContinueTextOutlineColor() const {
        return _tapToContinueTextOutlineColor;
    }

    const Engine::Color& HeaderTextColor() const { return _headerTextColor; }

    const Engine::Color& HeaderTextOutlineColor() const { return _headerTextOutlineColor; }

    const Engine::Color& CameraColor() const { return _cameraColor; }

    // The object the chest comes from hides while the screen is open.
    bool HideConnectedChestIcon() const { return _hideConnectedChestIcon; }

    template <class Self = ChestLootScreenColorScheme>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_shadeColor", &Self::_shadeColor),
            Field("_spotColor", &Self::_spotColor),
            Field("_verticalRayColor", &Self::_verticalRayColor),
            Field("_tapToContinueTextColor", &Self::_tapToContinueTextColor),
            Field("_tapToContinueTextOutlineColor", &Self::_tapToContinueTextOutlineColor),
            Field("_headerTextColor", &Self::_headerTextColor),
            Field("_headerTextOutlineColor", &Self::_headerTextOutlineColor),
            Field("_cameraColor", &Self::_cameraColor),
            Field("_hideConnectedChestIcon", &Self::_hideConnectedChestIcon)};
    }

private:
    Engine::Color _shadeColor{0, 0, 0, 1};
    Engine::Color _spotColor{1, 1, 1, 1};
    Engine::Color _verticalRayColor{1, 1, 1, 1};
    Engine::Color _tapToContinueTextColor{1, 1, 1, 1};
    Engine::Color _tapToContinueTextOutlineColor{0, 0, 0, 1};
    Engine::Color _headerTextColor{1, 1, 1, 1};
    Engine::Color _headerTextOutlineColor{0, 0, 0, 1};
    Engine::Color _cameraColor{0, 0, 0, 1};
    bool _hideConnectedChestIcon = false;
};

RUNTIME_TYPE_NAME(ChestLootScreenColorScheme, "Game.ChestLootScreenColorScheme");

// The conversions of the scheme's fields compile once, in chest_loot_screen_color_scheme.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChestLootScreenColorScheme);

}  // namespace Game
