#pragma once

#include "host/app_host/bootstrap_logging_mode.h"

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

private:
    Halden::BootstrapLoggingMode _editorLoggingMode = Halden::BootstrapLoggingMode::Summary;
    Halden::BootstrapLoggingMode _devLoggingMode = Halden::BootstrapLoggingMode::Summary;
    Halden::BootstrapLoggingMode _releaseLoggingMode = Halden::BootstrapLoggingMode::Summary;
};

}  // namespace Loomwork::Loggers
