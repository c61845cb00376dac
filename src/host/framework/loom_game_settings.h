#pragma once

// The framework's settings asset: one asset named "GameSettings" in the built-in resources,
// loaded on first use and shared by the whole process. The game's own settings type derives
// from LoomGameSettings<T>; `LoomGameSettings<>` is the untyped base.
//
// A missing asset is not an error: Instance() gives an empty base object (the same one on every
// call), NullableInstance() gives nothing, and the typed accessors give nothing in both cases.

#include "host/framework/bootstrap_logger_settings.h"
#include "host/framework/development_build_settings.h"
#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"

namespace Loomwork {

enum class BuildConfiguration : int {
    Release = 0,
    Staging = 1,
    Development = 2,
};

RUNTIME_TYPE_NAME(BuildConfiguration, "Loomwork.BuildConfiguration")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(BuildConfiguration);

template <class T = void>
class LoomGameSettings;

template <>
class LoomGameSettings<void> : public Engine::ScriptableObject {
public:
    static constexpr const char* AssetName = "GameSettings";

    LoomGameSettings() = default;

    static Engine::Ref<LoomGameSettings<>> Instance() { return GetInstance(true); }

    static Engine::Ref<LoomGameSettings<>> NullableInstance() { return GetInstance(false); }

    // The held asset while it lives; else the "GameSettings" resource; else, with
    // `createIfNotExists`, a new empty base object.
    static Engine::Ref<LoomGameSettings<>> GetInstance(bool createIfNotExists);

    Loomwork::BuildConfiguration BuildConfiguration() const { return _buildConfiguration; }

    void SetBuildConfiguration(Loomwork::BuildConfiguration value) { _buildConfiguration = value; }

    // Staging and development builds.
    bool IsDevelopmentBuild() const { return _buildConfiguration != BuildConfiguration::Release; }

    Loomwork::DevelopmentBuildSettings& DevelopmentBuildSettings() {
        return _developmentBuildSettings;
    }

    const Loomwork::DevelopmentBuildSettings& DevelopmentBuildSettings() const {
        return _developmentBuildSettings;
    }

    Loggers::BootstrapLoggerSettings& BootstrapLoggerSettings() { return _bootstrapLoggerSettings; }

    const Loggers::BootstrapLoggerSettings& BootstrapLoggerSettings() const {
        return _bootstrapLoggerSettings;
    }

    // Back to a release build with the development switches at their defaults.
    virtual void ResetDeveloperBuildSettings();

    // The reset of the asset in the editor.
    virtual void Reset() { ResetDeveloperBuildSettings(); }

    // Only the editor records changes; nothing happens at run time.
    void MarkChangedSafety() {}

    // Authored in the asset; not remote-writable, so remote configuration never changes them.
    template <class Self = LoomGameSettings<>>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_buildConfiguration", &Self::_buildConfiguration,
                                         Runtime::kStoredInAsset),
                          Runtime::Field("_developmentBuildSettings",
                                         &Self::_developmentBuildSettings, Runtime::kStoredInAsset),
                          Runtime::Field("_bootstrapLoggerSettings",
                                         &Self::_bootstrapLoggerSettings, Runtime::kStoredInAsset)};
    }

private:
    Loomwork::BuildConfiguration _buildConfiguration = BuildConfiguration::Release;
    Loomwork::DevelopmentBuildSettings _developmentBuildSettings;
    Loggers::BootstrapLoggerSettings _bootstrapLoggerSettings;
};

// The base of the game's settings type T.
template <class T>
class LoomGameSettings : public LoomGameSettings<> {
public:
    // The settings viewed as a T; nothing when the held asset is not a T.
    static Engine::Ref<T> Instance() { return LoomGameSettings<>::Instance().template As<T>(); }

    static Engine::Ref<T> NullableInstance() {
        return LoomGameSettings<>::NullableInstance().template As<T>();
    }

protected:
    LoomGameSettings() = default;
};

}  // namespace Loomwork
