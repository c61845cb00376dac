#pragma once

// What the framework's buttons, toggles and tab widgets share for the code that fades and places
// them: an alpha and the element's transform.

namespace Engine {
class Transform;
}

namespace Loomwork::UI {

class ILoomUi {
public:
    virtual ~ILoomUi() = default;

    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual Engine::Transform& Transform() const = 0;
};

}  // namespace Loomwork::UI
