#pragma once

// The message of a change among an object's children: a child made under it, moved under or
// away by a change of parent, or destroyed.

namespace Engine {

class Transform;

class ITransformChildrenChangedHandler {
public:
    virtual void OnTransformChildrenChanged() = 0;

protected:
    ~ITransformChildrenChangedHandler() = default;
};

// Tells the components of the transform's object (the engine calls it).
void NotifyChildrenChanged(const Transform& parent);

}  // namespace Engine
