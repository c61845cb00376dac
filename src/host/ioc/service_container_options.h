#pragma once

#include <cstdint>

namespace Halden::Ioc {

enum class ServiceContainerMode : std::int32_t {
    RuntimeMultiThread = 0,  // the only mode: every operation may be called from any thread
};

class ServiceContainerOptions {
public:
    // The options of a container created without options: all values zero.
    static const ServiceContainerOptions Default;

    ServiceContainerMode Mode() const { return _mode; }

    void SetMode(ServiceContainerMode mode) { _mode = mode; }

    // Transient objects are disposed with the scope that created them when this is set;
    // otherwise whoever asked for a transient object owns it.
    bool CaptureDisposableTransientServices() const { return _captureDisposableTransientServices; }

    void SetCaptureDisposableTransientServices(bool value) {
        _captureDisposableTransientServices = value;
    }

    // Constructors may be chosen although some of their parameters have no service; those
    // parameters then receive none.
    bool AllowToInjectDefaults() const { return _allowToInjectDefaults; }

    void SetAllowToInjectDefaults(bool value) { _allowToInjectDefaults = value; }

private:
    ServiceContainerMode _mode = ServiceContainerMode::RuntimeMultiThread;
    bool _captureDisposableTransientServices = false;
    bool _allowToInjectDefaults = false;
};

inline const ServiceContainerOptions ServiceContainerOptions::Default{};

}  // namespace Halden::Ioc
