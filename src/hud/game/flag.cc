/*
 * Draws a flag by writing colours, textures and masks into a material the component creates for
 * itself, then putting that material on the image. Saved data is kept in _flagData and resolved
 * part by part against the settings, while custom data is drawn directly and not kept. Both paths
 * end by raising Drawn. In automatic mode enabling draws the current level's flag once and then
 * subscribes to level loads and flag edits; disabling drops both subscriptions.
 */
#include "hud/game/flag.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "extensions/core/sprite_extensions.h"
#include "game/play/game_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/shader.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "settings/game_settings.h"
#include "settings/havenloft_settings.h"
#include "settings/sprite_reference.h"
#include "settings/wild_island_settings.h"

namespace Game {

namespace {

// The picture of a catalogue sprite as a texture; none without a sprite.
Engine::Ref<Engine::Texture2D> FlagSpriteTexture(const SpriteReference& sprite) {
    return Tarn::Extensions::SpriteExtensions::ToTexture(sprite.Asset().get());
}

bool FlagLevelListed(const std::vector<GameSettings::IslandMapContainer>& islands,
                     const std::string& level) {
    return std::ranges::any_of(islands, [&](const GameSettings::IslandMapContainer& island) {
        return island.LevelName() == level;
    });
}

// Only the island catalogue has patterns: a clan flag takes its pattern from there.
constexpr HavenloftSettingsDataType kPatternDataType = HavenloftSettingsDataType::Island;

}  // namespace

// One event shared by all flags and created on the first call; listeners tell the flags apart by
// the reference they are given.
Runtime::Event<const Flag&, const GameSettings::CustomFlagData*>& Flag::Drawn() {
    static Runtime::Event<const Flag&, const GameSettings::CustomFlagData*> event;
    return event;
}

Flag::Flag() = default;
Flag::~Flag() = default;

// Only stores the parts and redraws nothing. The automatic setting is read in DeferredOnEnable, so
// a change made after that counts from the next enable.
void Flag::SetParts(Engine::Ref<Engine::UI::Image> flag, Engine::Ref<Engine::UI::Image> border,
                    bool autoUpdate, HavenloftSettingsDataType dataType) {
    _flag = std::move(flag);
    _border = std::move(border);
    _autoUpdate = autoUpdate;
    _dataType = dataType;
}

void Flag::UpdateFlag(const FlagDataContainer& flagData) {
    // Stored before drawing, so FlagData() already returns the new data when the listeners of
    // Drawn run.
    _flagData = flagData;
    DrawFlagData();
}

void Flag::UpdateFlag(const GameSettings::CustomFlagData& customData) {
    DrawCustomData(customData);
}

// Created on first use and reused by later draws, so a property that one draw skips keeps the
// value of the draw before. Without an image the default UI material serves as the template.
Engine::Material& Flag::MaterialInstance() {
    if (!_material) {
        // The image's own instance, so that flags sharing a material draw apart.
        _material = Engine::Material::Create(_flag ? *_flag->Material()
                                                   : *Engine::UI::Graphic::DefaultMaterial());
        if (_flag) {
            _flag->SetMaterial(_material);
        }
    }
    return *_material;
}

void Flag::DrawFlagData() {
    if (!_flagData) {
        return;
    }
    const GameSettings& settings = GameSettings::Get();
    const FlagDataContainer& data = *_flagData;
    Engine::Material& material = MaterialInstance();
    using Engine::Shader;
    // A lookup that finds nothing skips its layer instead of clearing it. The other layers are
    // still drawn.
    if (const auto* background =
            settings.GetHavenloftColorOrDefault(data.FlagColorType(), _dataType)) {
        material.SetColor(Shader::PropertyToID(kBackgroundColor), background->Color());
        material.SetTexture(Shader::PropertyToID(kBackgroundTexture),
                            FlagSpriteTexture(background->Sprite()));
    }
    // Unlike the background, the pattern and emblem colours are looked up without _dataType.
    const auto* patternColor =
        settings.GetHavenloftColorOrPatternDefault(data.FlagPatternColorType());
    if (patternColor != nullptr) {
        material.SetColor(Shader::PropertyToID(kPatternColor), patternColor->Color());
        material.SetTexture(Shader::PropertyToID(kPatternTexture),
                            FlagSpriteTexture(patternColor->Sprite()));
    }
    if (const auto* pattern =
            settings.GetHavenloftPatternOrDefault(data.FlagPatternType(), kPatternDataType)) {
        material.SetTexture(Shader::PropertyToID(kPatternMask), FlagSpriteTexture(pattern->View()));
    }
    const auto* emblemColor = settings.GetHavenloftColorOrEmblemDefault(data.FlagEmblemColorType());
    if (emblemColor != nullptr) {
        material.SetColor(Shader::PropertyToID(kEmblemColor), emblemColor->Color());
        material.SetTexture(Shader::PropertyToID(kEmblemTexture),
                            FlagSpriteTexture(emblemColor->Sprite()));
    }
    if (const auto* emblem = settings.GetFlagEmblemOrDefault(data.FlagEmblemType(), _dataType)) {
        material.SetTexture(Shader::PropertyToID(kEmblemMask), FlagSpriteTexture(emblem->View()));
    }
    // Repeated on each draw because MaterialInstance() assigns the material only when it creates
    // it; an image set later through SetParts gets it here.
    if (_flag) {
        _flag->SetMaterial(_material);
    }
    if (_border) {
        DrawBorder(data.FlagBorderType());
    }
    Drawn().Raise(*this, nullptr);
}

// Needs a _border, which the caller checks. When neither the type nor a default is found, the
// sprite stays as it was and the type is logged, for example "Border not found for Outline3".
void Flag::DrawBorder(HavenloftBorderType type) {
    if (const auto* border = GameSettings::Get().GetHavenloftBorderOrDefault(type, _dataType)) {
        _border->SetSprite(Engine::Ref<Engine::Sprite>(border->View().Asset()));
    } else {
        Runtime::Console::LogError("Border not found for " + Runtime::EnumName(type));
    }
}

// Takes colours and sprites straight from the record, with no catalogue lookup. The border image
// and _flagData are left alone, so FlagData() may differ from what is on screen afterwards.
void Flag::DrawCustomData(const GameSettings::CustomFlagData& customData) {
    Engine::Material& material = MaterialInstance();
    using Engine::Shader;
    material.SetColor(Shader::PropertyToID(kBackgroundColor), customData.FlagColor());
    material.SetColor(Shader::PropertyToID(kPatternColor), customData.PatternColor());
    material.SetTexture(Shader::PropertyToID(kPatternTexture),
                        FlagSpriteTexture(customData.Pattern()));
    material.SetTexture(Shader::PropertyToID(kPatternMask),
                        FlagSpriteTexture(customData.PatternMask()));
    material.SetColor(Shader::PropertyToID(kEmblemColor), customData.EmplemColor());
    material.SetTexture(Shader::PropertyToID(kEmblemTexture),
                        FlagSpriteTexture(customData.Emblem()));
    material.SetTexture(Shader::PropertyToID(kEmblemMask),
                        FlagSpriteTexture(customData.EmblemMask()));
    if (_flag) {
        _flag->SetMaterial(_material);
    }
    Drawn().Raise(*this, &customData);
}

// Chooses the source by the current level's name. A map or event island uses its saved flag, even
// if a custom flag has the same name; a custom flag is tried only after both lists fail. For a
// level with neither, or without a save, nothing is drawn and Drawn is not raised.
void Flag::UpdateFlagView() {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (!save) {
        return;
    }
    const std::string level = AreaOf<LocationArea>(*save).CurrentLocation();
    const GameSettings& settings = GameSettings::Get();
    if (FlagLevelListed(settings.IslandMapContainers(), level)
        || FlagLevelListed(settings.GameEventIslands(), level)) {
        UpdateFlag(AreaOf<IslandsArea>(*save).GetIslandFlagData(level));
    } else if (const GameSettings::CustomFlagData* custom = settings.GetCustomFlagData(level)) {
        UpdateFlag(*custom);
    }
}

// The event brings no island name, so the current location decides what is drawn: an edit to
// another island merely redraws the flag of the one the player is on.
void Flag::OnFlagUpdated() {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (!save) {
        return;
    }
    // Event islands redraw on their level loads only.
    const std::string level = AreaOf<LocationArea>(*save).CurrentLocation();
    if (FlagLevelListed(GameSettings::Get().IslandMapContainers(), level)) {
        UpdateFlag(AreaOf<IslandsArea>(*save).GetIslandFlagData(level));
    }
}

void Flag::DeferredOnEnable() {
    if (!_autoUpdate) {
        return;
    }
    // Draws before subscribing, so a flag enabled after its level has loaded does not have to wait
    // for the next event.
    UpdateFlagView();
    // If there is no manager or no save at this moment, the matching subscription is left out
    // until the next enable.
    if (const Engine::Ref<GameManager>& manager = GameManager::Instance()) {
        _levelLoaded = manager->OnLevelLoaded.Subscribe([this] { UpdateFlagView(); });
    }
    if (const std::shared_ptr<GameSaveData> save = CurrentSave()) {
        _flagUpdated =
            AreaOf<IslandsArea>(*save).FlagUpdated.Subscribe([this] { OnFlagUpdated(); });
    }
}

void Flag::DeferredOnDisable() {
    // Assigning an empty subscription ends the old one, whose handler captured this. The material
    // and _flagData stay for the next enable.
    _levelLoaded = {};
    _flagUpdated = {};
}

RUNTIME_RECORD_CONVERSIONS(Flag)
ENGINE_COMPONENT_TYPE(Flag)

}  // namespace Game
