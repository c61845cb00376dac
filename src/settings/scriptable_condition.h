#pragma once

// Conditions and actions that settings assets hold by reference, for example the conditions
// under which a flag emblem is listed. The live events define the concrete conditions and
// actions; settings name them as built-in assets (scriptable_logic_assets.h) and only ask and
// run them.

#include "platform/engine/scriptable_object.h"

namespace Game {

class ScriptableCondition : public Engine::ScriptableObject {
public:
    // Whether the condition holds now.
    virtual bool IsMet() const = 0;
};

class ScriptableAction : public Engine::ScriptableObject {
public:
    virtual void Execute() = 0;
};

}  // namespace Game
