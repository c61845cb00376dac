/*
 * Turns the stored flag data into sprites and colours on up to four optional image layers. Both
 * update overloads end in one draw pass, which looks the flag's parts up in the game settings and
 * leaves a layer as it was when its lookup finds nothing. The foundation is looked up by border
 * type, so a change of border can also change the background and the pattern's mask.
 */
#include "clans/screens/clan_flag.h"

#include <memory>

#include "platform/engine/color.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_value.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "settings/havenloft_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/material_driven_images.h"

namespace Game::Clans {

namespace {

constexpr HavenloftSettingsDataType kClanFlagData = HavenloftSettingsDataType::Clan;

Engine::Ref<Engine::Sprite> ClanFlagSprite(const SpriteReference& sprite) {
    return Engine::Ref<Engine::Sprite>(sprite.Asset());
}

// A reference counts as set by its name alone, even while its asset is null.
bool ClanFlagHasSprite(const SpriteReference& sprite) {
    return sprite.Asset() != nullptr || !sprite.Name().empty();
}

}  // namespace

ClanFlag::ClanFlag() = default;

ClanFlag::~ClanFlag() = default;

void ClanFlag::UpdateFlag(const std::optional<FlagDataContainer>& flag) {
    if (flag) {
        // Dereferencing picks the overload for a plain container, so this does not call itself.
        UpdateFlag(*flag);
    }
}

void ClanFlag::UpdateFlag(const FlagDataContainer& flag) {
    _flagData = flag;
    Draw();
}

// Needs a stored flag, since the optional is dereferenced unchecked; the update stores it first.
void ClanFlag::Draw() {
    const GameSettings& settings = GameSettings::Get();
    const FlagDataContainer& flag = *_flagData;
    if (_pattern) {
        if (const auto* color =
                settings.GetHavenloftColorOrDefault(flag.FlagColorType(), kClanFlagData)) {
            const bool picture = ClanFlagHasSprite(color->Sprite());
            // A plain colour clears the fill, so that a picture from an earlier flag does not stay
            // under the new tint.
            _pattern->SetFill(picture ? ClanFlagSprite(color->Sprite())
                                      : Engine::Ref<Engine::Sprite>());
            _pattern->SetColor(picture ? Engine::Color::White() : color->Color());
        }
    }
    if (_emblem) {
        if (const auto* emblem =
                settings.GetFlagEmblemOrDefault(flag.FlagEmblemType(), kClanFlagData)) {
            _emblem->SetSprite(ClanFlagSprite(emblem->View()));
        }
    }
    if (_border) {
        if (const auto* border =
                settings.GetHavenloftBorderOrDefault(flag.FlagBorderType(), kClanFlagData)) {
            _border->SetSprite(ClanFlagSprite(border->View()));
        }
    }
    const ClanFlagFoundation* foundation =
        settings.ClansSettings().GetFlagFoundationForBorder(flag.FlagBorderType());
    // Without a foundation the background and the pattern's mask keep the sprites of the previous
    // draw.
    if (!foundation) {
        return;
    }
    const Engine::Ref<Engine::Sprite> background = ClanFlagSprite(foundation->Background.View());
    if (_background) {
        _background->SetSprite(background);
    }
    if (_pattern) {
        const SpriteReference& mask = foundation->MaskBackgroundOverride.View();
        _pattern->SetSprite(ClanFlagHasSprite(mask) ? ClanFlagSprite(mask) : background);
    }
}

RUNTIME_RECORD_CONVERSIONS(ClanFlag)
ENGINE_COMPONENT_TYPE(ClanFlag)

}  // namespace Game::Clans
