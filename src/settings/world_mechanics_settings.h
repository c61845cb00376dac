/*
 * Declares plain data records: private fields with in-class defaults, getters to read them, and in
 * each class a Fields() table that pairs a text key with a member pointer. Populating from JSON
 * works by those keys, and a key missing from the data leaves its field at the default. The flag
 * in each entry separates kAuthored fields from kAuthoredNotRemote ones, which a remote
 * configuration leaves alone. Small records nest by value or in vectors inside the outer sections,
 * so a getter that returns a reference points into the section that owns the data.
 */
#pragma once

// Small sections that tune world mechanics: the diving vehicle (motion, depth, its resource
// converter, shark attacks), the materials and meshes of pipes and conveyors, the vacuum tool
// that drains liquid pools, and the dismantlable resource emitters.

#include <tuple>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_pairs.h"
#include "settings/asset_reference.h"
#include "settings/game_settings_fwd.h"

namespace Game {

// JSON data refers to these values by enumerator name, such as "IPipe", so renaming one breaks
// existing data. A mesh is chosen by this type alone, a material by this type together with a
// colour.
enum class ConstructionType : std::int32_t {
    IPipe = 0,
    LPipe = 1,
    ConveyorForward = 2,
    ConveyorRight = 3,
    ConveyorLeft = 4,
    ConveyorUp = 5,
    ConveyorDown = 6,
};
RUNTIME_TYPE_NAME(ConstructionType, "Game.ConstructionType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ConstructionType);

// None sits at -1, outside the run of real colours from 0 to 3, so it cannot be mistaken for the
// first of them.
enum class ConstructionColor : std::int32_t {
    None = -1,
    Green = 0,
    Blue = 1,
    Red = 2,
    Yellow = 3,
};
RUNTIME_TYPE_NAME(ConstructionColor, "Game.ConstructionColor");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ConstructionColor);

// Defined with a qualified name, so the class must already be declared inside SettingsRecords
// before this point. The getters return the stored numbers as they are, with no clamping and no
// check that a minimum lies below its maximum.
class SettingsRecords::BathyscapheSettings {
public:
    float MinSpeed() const { return _minSpeed; }

    float MaxSpeed() const { return _maxSpeed; }

    // While going down below the vehicle's maximum depth.
    float DepthMaxSpeed() const { return _depthMaxSpeed; }

    float Acceleration() const { return _acceleration; }

    // The way out at a pier is a button, else an indicator.
    bool UseButton() const { return _useButton; }

    // The water's transparency is this minus the current depth.
    float TransparentWaterDepth() const { return _transparentWaterDepth; }

    float BoardingTime() const { return _boardingTime; }

    float UnboardingTime() const { return _unboardingTime; }

    float UnboardingDistance() const { return _unboardingDistance; }

    float MotionTickFrequency() const { return _motionTickFrequency; }

    // The band below the maximum depth over which the overflow effect grows.
    float MinDepthOverflow() const { return _minDepthOverflow; }

    // The far end of the band that starts at MinDepthOverflow; with the defaults it runs from 3 to
    // 11, a width of 8.
    float MaxDepthOverflow() const { return _maxDepthOverflow; }

    // From world depth to the depth shown to the player.
    float DepthScale() const { return _depthScale; }

    // Being a template with a default argument, the body is instantiated only when a caller asks
    // for the table. It sits inside the class because the member pointers name private fields.
    template <class Self = BathyscapheSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The strings are the keys that data files use, so changing one makes existing data miss
        // its field. A tuple is used because the entries have different types, here float and bool
        // members. A new field needs an entry here, or populating will not reach it.
        return std::tuple{
            Field("_minSpeed", &Self::_minSpeed, kAuthored),
            Field("_maxSpeed", &Self::_maxSpeed, kAuthored),
            Field("_depthMaxSpeed", &Self::_depthMaxSpeed, kAuthored),
            Field("_acceleration", &Self::_acceleration, kAuthored),
            Field("_useButton", &Self::_useButton, kAuthored),
            Field("_transparentWaterDepth", &Self::_transparentWaterDepth, kAuthored),
            Field("_boardingTime", &Self::_boardingTime, kAuthored),
            Field("_unboardingTime", &Self::_unboardingTime, kAuthored),
            Field("_unboardingDistance", &Self::_unboardingDistance, kAuthored),
            Field("_motionTickFrequency", &Self::_motionTickFrequency, kAuthored),
            Field("_minDepthOverflow", &Self::_minDepthOverflow, kAuthored),
            Field("_maxDepthOverflow", &Self::_maxDepthOverflow, kAuthored),
            Field("_depthScale", &Self::_depthScale, kAuthored),
        };
    }

private:
    // These initialisers are the values in force for every key that the loaded data does not
    // mention.
    float _minSpeed = 1;
    float _maxSpeed = 5;
    // Half the default _maxSpeed, so by default the limit drops from 5 to 2.5 on the way down
    // below the maximum depth.
    float _depthMaxSpeed = 2.5f;
    float _acceleration = 5;
    bool _useButton = false;
    // At the default, a depth of 2 leaves a transparency of 3, and a depth of 5 leaves 0.
    float _transparentWaterDepth = 5;
    float _boardingTime = 3;
    float _unboardingTime = 1;
    float _unboardingDistance = 3;
    float _motionTickFrequency = 1;
    float _minDepthOverflow = 3;
    float _maxDepthOverflow = 11;
    float _depthScale = 2.2f;
};

// One resource is named for the whole converter, while the amounts stand in a separate list.
// Without authored data there is a resource, Money, but the list is empty, so readers must cope
// with zero entries.
class SettingsRecords::BathyscapheResourceConverterSettings {
public:
    // The resource paid.
    ResourceType PriceResource() const { return _priceResource; }

    // Returns a reference into this record in authored order; it must not outlive the settings,
    // and populating the list again can invalidate references to its elements.
    const std::vector<ResourceIntPair>& Prices() const { return _prices; }

    template <class Self = BathyscapheResourceConverterSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_priceResource", &Self::_priceResource, kAuthored),
                          Field("_prices", &Self::_prices, kAuthored)};
    }

private:
    ResourceType _priceResource = ResourceType::Money;
    std::vector<ResourceIntPair> _prices;
};

// A shark may attack once the vehicle's danger level plus one reaches the period, with the
// chance per check.
class SettingsRecords::BathyscapheSharkAttackSettings {
public:
    float AttackChance() const { return _attackChance; }

    int AttackPeriod() const { return _attackPeriod; }

    float Damage() const { return _damage; }

    template <class Self = BathyscapheSharkAttackSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_attackChance", &Self::_attackChance, kAuthored),
                          Field("_attackPeriod", &Self::_attackPeriod, kAuthored),
                          Field("_damage", &Self::_damage, kAuthored)};
    }

private:
    float _attackChance = 0.5f;
    // With 5, an attack becomes possible at danger level 4, because 4 + 1 reaches the period.
    int _attackPeriod = 5;
    float _damage = 1;
};

// Groups the three vehicle records under one section. They are held by value, so they always exist
// and their getters have no null case, even when the data leaves the section out.
class SettingsRecords::UnderwaterSettings {
public:
    // The return type is written in full because inside this class the plain name
    // BathyscapheSettings means this method, not the record. The two getters below have names that
    // differ from their types and can use the short form.
    const Game::SettingsRecords::BathyscapheSettings& BathyscapheSettings() const {
        return _bathyscapheSettings;
    }

    const BathyscapheResourceConverterSettings& ResourceConverterSettings() const {
        return _resourceConverterSettings;
    }

    const BathyscapheSharkAttackSettings& SharkAttackSettings() const {
        return _sharkAttackSettings;
    }

    template <class Self = UnderwaterSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_bathyscapheSettings", &Self::_bathyscapheSettings, kAuthored),
            Field("_resourceConverterSettings", &Self::_resourceConverterSettings, kAuthored),
            Field("_sharkAttackSettings", &Self::_sharkAttackSettings, kAuthored)};
    }

private:
    // Qualified for the same reason as the getter's return type: the method of that name hides the
    // record.
    Game::SettingsRecords::BathyscapheSettings _bathyscapheSettings;
    BathyscapheResourceConverterSettings _resourceConverterSettings;
    BathyscapheSharkAttackSettings _sharkAttackSettings;
};

// Ties one colour to the material that shows it, plus a separate colour value for the editor. The
// material is held as a reference to an asset, which the tests identify by name.
class SettingsRecords::ConstructionColorSet {
public:
    ConstructionColor Color() const { return _color; }

    const AssetReference<Engine::Material>& Material() const { return _material; }

    // The stored bytes as channels from 0 to 1.
    Engine::Color EditorColor() const { return Engine::Color::From(_editorColor); }

    template <class Self = ConstructionColorSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_color", &Self::_color, kAuthoredNotRemote),
                          Field("_material", &Self::_material, kAuthoredNotRemote),
                          Field("_editorColor", &Self::_editorColor, kAuthoredNotRemote)};
    }

private:
    // A set whose data omits "_color" counts as Green, not as None, and would then answer a lookup
    // for Green.
    ConstructionColor _color = ConstructionColor::Green;
    AssetReference<Engine::Material> _material;
    // Kept as bytes and converted on each EditorColor() call: 255 becomes 1, and 128 becomes 128 /
    // 255, about 0.502.
    Engine::Color32 _editorColor{};
};

// Lets several construction types share one list of colour sets. The two lists are not parallel:
// each listed type gets all the sets, so two types and three sets describe six combinations.
class SettingsRecords::ConstructionColorSetCollection {
public:
    // Order within this list does not affect a lookup, which only asks whether the type is
    // present.
    const std::vector<ConstructionType>& Types() const { return _types; }

    // Order matters when a colour occurs twice, since the first set of that colour is the one
    // found.
    const std::vector<ConstructionColorSet>& Sets() const { return _sets; }

    template <class Self = ConstructionColorSetCollection>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_types", &Self::_types, kAuthoredNotRemote),
                          Field("_sets", &Self::_sets, kAuthoredNotRemote)};
    }

private:
    std::vector<ConstructionType> _types;
    std::vector<ConstructionColorSet> _sets;
};

// Gives a type its mesh whatever its colour, which is why colour plays no part here.
class SettingsRecords::ConstructionMeshSet {
public:
    ConstructionType Type() const { return _type; }

    const AssetReference<Engine::Mesh>& Mesh() const { return _mesh; }

    template <class Self = ConstructionMeshSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthoredNotRemote),
                          Field("_mesh", &Self::_mesh, kAuthoredNotRemote)};
    }

private:
    // An entry that omits "_type" counts as IPipe, the enumerator with value 0.
    ConstructionType _type = ConstructionType::IPipe;
    AssetReference<Engine::Mesh> _mesh;
};

// Never written by remote configuration.
class SettingsRecords::ConstructionSettings {
public:
    // The first collection listing the type, then its first set of the colour; null when that
    // collection has no such colour or no collection lists the type.
    const ConstructionColorSet* GetConstructionColorSet(ConstructionType type,
                                                        ConstructionColor color) const;

    // The first mesh set of the type, or null.
    const ConstructionMeshSet* GetConstructionMeshSet(ConstructionType type) const;

    template <class Self = ConstructionSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // Both lists carry the not-remote flag, and so do the fields of the records inside them. A
        // new field in this section needs the same flag to keep to that rule.
        return std::tuple{
            Field("_constructionColorSets", &Self::_constructionColorSets, kAuthoredNotRemote),
            Field("_constructionMeshSets", &Self::_constructionMeshSets, kAuthoredNotRemote)};
    }

private:
    // The order of collections is part of the data: the first one that lists a type hides later
    // ones for that type, even for colours it lacks itself. Colours for one type therefore belong
    // in a single collection.
    std::vector<ConstructionColorSetCollection> _constructionColorSets;
    // A second entry for the same type has no effect on the lookup, which stops at the first.
    std::vector<ConstructionMeshSet> _constructionMeshSets;
};

// The vacuum tool that drains liquid pools.
class SettingsRecords::LiquidSettings {
public:
    int LiquidBrushSize() const { return _liquidBrushSize; }

    // This section has setters as well as getters. They store the value as given, with no range
    // check, and populating the same key later overwrites it.
    void SetLiquidBrushSize(int value) { _liquidBrushSize = value; }

    float CollectLiquidSpeedFactor() const { return _collectLiquidSpeedFactor; }

    void SetCollectLiquidSpeedFactor(float value) { _collectLiquidSpeedFactor = value; }

    float LiquidCollectSpeed() const { return _liquidCollectSpeed; }

    void SetLiquidCollectSpeed(float value) { _liquidCollectSpeed = value; }

    template <class Self = LiquidSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_liquidBrushSize", &Self::_liquidBrushSize, kAuthored),
            Field("_collectLiquidSpeedFactor", &Self::_collectLiquidSpeedFactor, kAuthored),
            Field("_liquidCollectSpeed", &Self::_liquidCollectSpeed, kAuthored)};
    }

private:
    int _liquidBrushSize = 128;
    float _collectLiquidSpeedFactor = 0.2f;
    float _liquidCollectSpeed = 0.5f;
};

class SettingsRecords::DismantlableResourceSettings {
public:
    // While false, every group of dismantlable emitters is off.
    bool Enabled() const { return _enabled; }

    // Handed to each non-reviving emitter of such a group.
    int DropResourceEveryPart() const { return _dropResourceEveryPart; }

    template <class Self = DismantlableResourceSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_enabled", &Self::_enabled, kAuthored),
            Field("_dropResourceEveryPart", &Self::_dropResourceEveryPart, kAuthored)};
    }

private:
    // Off until data turns it on, so settings with no entry for this section have no active
    // groups.
    bool _enabled = false;
    int _dropResourceEveryPart = 0;
};

// The sections' conversions compile in the .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::UnderwaterSettings);
// Only the outer sections are listed here; nested records such as BathyscapheSettings are reached
// through the Fields() table of the section that holds them.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::ConstructionSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::LiquidSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::DismantlableResourceSettings);

}  // namespace Game
