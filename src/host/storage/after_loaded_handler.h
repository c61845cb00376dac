#pragma once

namespace Halden::Storage::Events {

// Implemented by a data object that wants to know when a provider has loaded it (not when a
// provider created it new).
class IAfterLoadedHandler {
public:
    virtual ~IAfterLoadedHandler() = default;

    virtual void OnAfterLoad() = 0;
};

}  // namespace Halden::Storage::Events
