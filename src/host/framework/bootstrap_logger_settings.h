#pragma once

#include <tuple>

#include "host/app_host/bootstrap_logging_mode.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"

namespace Halden {

// The member table through which the settings asset stores the modes.
RUNTIME_TYPE_NAME(BootstrapLoggingMode, "Halden.BootstrapLoggingMode")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(BootstrapLoggingMode);

}  // namespace Halden

namespace Loomwork::Loggers {

// The bootstrap logger's modes for the editor, development builds and release builds; part of
// the settings asset.
class BootstrapLoggerSettings {
public:
    // The development mode in a development build (LoomGameSettings<>::IsDevelopmentBuild), else
    // the release mode. The application never uses the editor mode.
    Halden::BootstrapLoggingMode LoggingMode() const;

    Halden::BootstrapLoggingMode EditorLoggingMode() const { return _editorLoggingMode; }

    void SetEditorLoggingMode(Halden::BootstrapLoggingMode mode) { _editorLoggingMode = mode; }

    Halden::BootstrapLoggingMode DevLoggingMode() const { return _devLoggingMode; }

    void SetDevLoggingMode(Halden::BootstrapLoggingMode mode) { _devLoggingMode = mode; }

    Halden::BootstrapLoggingMode ReleaseLoggingMode() const { return _releaseLoggingMode; }

    void SetReleaseLoggingMode(Halden::BootstrapLoggingMode mode) { _releaseLoggingMode = mode; }

    template <class Self = BootstrapLoggerSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_editorLoggingMode", &Self::_editorLoggingMode),
                          Runtime::Field("_devLoggingMode", &Self::_devLoggingMode),
                          Runtime::Field("_releaseLoggingMode", &Self::_releaseLoggingMode)};
    }

private:
    Halden::BootstrapLoggingMode _editorLoggingMode = Halden::BootstrapLoggingMode::Summary;
    Halden::BootstrapLoggingMode _devLoggingMode = Halden::BootstrapLoggingMode::Summary;
    Halden::BootstrapLoggingMode _releaseLoggingMode = Halden::BootstrapLoggingMode::Summary;
};

}  // namespace Loomwork::Loggers
