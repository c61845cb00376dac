#pragma once

// One flag on a UI image whose material has a background, a pattern and an emblem layer, plus an
// optional border image: drawn from a saved flag (six part types resolved in the flag
// catalogues) or from a designer's custom flag of a special level. In automatic mode it follows
// the island the player is on and redraws when a level loads or the island's flag is edited.

#include <optional>
#include <string>
#include <tuple>

#include "extensions/scene/deferred_scene_behaviour.h"
#include "hud/flag_view.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/flag_data_container.h"
#include "settings/game_settings_fwd.h"
#include "settings/havenloft_types.h"

namespace Engine {
class Material;
}

namespace Engine::UI {
class Image;
}

namespace Game {

class Flag final : public Loomwork::DeferredSceneBehaviour, public FlagView {
public:
    // The material properties the flag shader reads.
    static constexpr const char* kBackgroundColor = "_Color";
    static constexpr const char* kBackgroundTexture = "_Fill";
    static constexpr const char* kPatternColor = "_PatternColor";
    static constexpr const char* kPatternTexture = "_PatternFill";
    static constexpr const char* kPatternMask = "_PatternTex";
    static constexpr const char* kEmblemColor = "_EmblemColor";
    static constexpr const char* kEmblemTexture = "_EmblemFill";
    static constexpr const char* kEmblemMask = "_EmblemTex";

    Flag();
    ~Flag() override;

    // Raised after any flag has drawn: with the custom data it drew, or none for saved data.
    static Runtime::Event<const Flag&, const SettingsRecords::CustomFlagData*>& Drawn();

    void Initialize(const FlagDataContainer& flagData) override { UpdateFlag(flagData); }

    void Initialize(const SettingsRecords::CustomFlagData& customData) override {
        UpdateFlag(customData);
    }

    void UpdateFlag(const FlagDataContainer& flagData);
    void UpdateFlag(const SettingsRecords::CustomFlagData& customData);

    // The saved flag last drawn; none before the first.
    const std::optional<FlagDataContainer>& FlagData() const { return _flagData; }

    // The material instance the flag draws into; none before the first drawing.
    const Engine::Ref<Engine::Material>& DrawnMaterial() const { return _material; }

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::Image> flag, Engine::Ref<Engine::UI::Image> border,
                  bool autoUpdate, HavenloftSettingsDataType dataType);

    template <class Self = Flag>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_flag", &Self::_flag), Field("_border", &Self::_border),
                          Field("autoUpdate", &Self::_autoUpdate),
                          Field("_dataType", &Self::_dataType)};
    }

protected:
    void DeferredOnEnable() override;
    void DeferredOnDisable() override;

private:
    void DrawFlagData();
    void DrawBorder(HavenloftBorderType type);
    void DrawCustomData(const SettingsRecords::CustomFlagData& customData);
    void UpdateFlagView();
    void OnFlagUpdated();
    Engine::Material& MaterialInstance();

    Engine::Ref<Engine::UI::Image> _flag;
    Engine::Ref<Engine::UI::Image> _border;
    bool _autoUpdate = true;
    HavenloftSettingsDataType _dataType = HavenloftSettingsDataType::Island;
    std::optional<FlagDataContainer> _flagData;
    Engine::Ref<Engine::Material> _material;
    Runtime::ScopedSubscription _levelLoaded;
    Runtime::ScopedSubscription _flagUpdated;
};

RUNTIME_TYPE_NAME(Flag, "Flag")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Flag);
ENGINE_COMPONENT_TYPE_ELSEWHERE(Flag);

}  // namespace Game
