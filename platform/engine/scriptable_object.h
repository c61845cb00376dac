#pragma once

// The base of data assets: engine objects that hold settings or references to other assets,
// outside any scene. OnEnable runs once an asset is ready: after the built-in resources made it
// (and filled it from its data), or inside CreateInstance for an asset made in memory.
// Object::Destroy marks an asset destroyed at the end of the frame, after its OnDestroy.

#include <memory>

#include "platform/engine/object.h"

namespace Engine {

class ScriptableObject : public Object {
public:
    // A new asset in memory.
    template <class T>
    static std::shared_ptr<T> CreateInstance() {
        auto asset = std::make_shared<T>();
        static_cast<ScriptableObject*>(asset.get())->OnEnable();
        return asset;
    }

protected:
    ScriptableObject() = default;

    virtual void OnEnable() {}

    // Runs when the asset is destroyed, before it reads as destroyed.
    virtual void OnDestroy() {}

private:
    friend class Resources;

    void Teardown() override {
        OnDestroy();
        MarkDestroyed();
    }
};

}  // namespace Engine
