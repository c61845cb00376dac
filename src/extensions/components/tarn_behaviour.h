#pragma once

// Bases of the extension library's components and its editor-only pieces.
//
// TarnBehaviour and TarnUIBehaviour cache their transform and UI rectangle when created, for
// components that reach them every frame (empty before creation). SphereGizmo only marks a
// point for the editor's drawing and removes itself at run time; EditorDebug takes editor
// diagnostics and stays silent in the product.

#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/type_info.h"

namespace Tarn {

class TarnBehaviour : public Engine::Behaviour {
public:
    Engine::Transform* CachedTransform() const { return _transform; }

protected:
    void Awake() override { _transform = &Transform(); }

private:
    Engine::Transform* _transform = nullptr;
};

RUNTIME_TYPE_NAME(TarnBehaviour, "Tarn.TarnBehaviour")

// Its size and colour are the editor's alone.
class SphereGizmo final : public Engine::Behaviour {
protected:
    void Awake() override { Engine::Object::Destroy(this); }
};

RUNTIME_TYPE_NAME(SphereGizmo, "Tarn.SphereGizmo")

class EditorDebug {
public:
    EditorDebug() = delete;

    static void Log(std::string_view) {}

    static void LogWarning(std::string_view) {}

    static void LogError(std::string_view) {}
};

}  // namespace Tarn

namespace Tarn::UI {

class TarnUIBehaviour : public Engine::Behaviour {
public:
    Engine::Transform* CachedTransform() const { return _transform; }

    const Engine::Ref<Engine::UI::RectTransform>& CachedRectTransform() const {
        return _rectTransform;
    }

protected:
    void Awake() override {
        _transform = &Transform();
        _rectTransform = SceneObject()->GetComponent<Engine::UI::RectTransform>();
    }

private:
    Engine::Transform* _transform = nullptr;
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
};

RUNTIME_TYPE_NAME(TarnUIBehaviour, "Tarn.UI.TarnUIBehaviour")

}  // namespace Tarn::UI
