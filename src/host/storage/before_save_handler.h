#pragma once

namespace Halden::Storage::Events {

// Implemented by a data object that wants a last word before a provider serializes it.
class IBeforeSaveHandler {
public:
    virtual ~IBeforeSaveHandler() = default;

    virtual void OnBeforeSave() = 0;
};

}  // namespace Halden::Storage::Events
