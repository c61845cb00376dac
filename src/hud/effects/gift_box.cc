/*
 * Drives the gift box's fill shader and its animator. The value setters store what they get and
 * write it at once into the renderer's property block, while Update rewrites the two world heights
 * of the fill every frame, so the fill follows a box that moves or is scaled. PlayOpen leaves two
 * actions pending and sets a trigger; the animation's events come back through
 * ReceiveAnimationEvent and run them. Without a renderer or an animator the values are still kept,
 * and only the drawing or the trigger is skipped.
 */
#include "hud/effects/gift_box.h"

#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/material_property_block.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/shader.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

constexpr std::string_view kFillStart = "_FillStart";
constexpr std::string_view kFillEnd = "_FillEnd";
constexpr std::string_view kFillState = "_FillState";
constexpr std::string_view kFillColor = "_FillColor";
constexpr std::string_view kLerpValue = "_LerpValue";

// The world height of a point given in the box's parent space (the box's own values without a
// parent).
float WorldHeight(const Engine::Transform& box, const Engine::Vector3& inParent) {
    const Engine::Transform* parent = box.Parent();
    return parent != nullptr ? parent->TransformPoint(inParent).y : inParent.y;
}

}  // namespace

void GiftBox::Awake() {
    _isFilled = false;
    UpdateFillColor();
}

void GiftBox::Update() {
    const Engine::Transform& box = Transform();
    const Engine::Vector3 at = box.LocalPosition();
    const Engine::Vector3 scale = box.LocalScale();
    // The two corners are offset in the parent's space: with at.x = 0 and scale.x = 2 the start
    // lies at x = -500 and the end at x = 500. Both x and z are passed because a tilted parent
    // mixes them into the world height.
    SetFloat(kFillStart,
             WorldHeight(box, {at.x - kHalfSize * scale.x, at.y + _bottomBound * scale.y,
                               at.z - kHalfSize * scale.z}));
    SetFloat(kFillEnd, WorldHeight(box, {at.x + kHalfSize * scale.x, at.y + _topBound * scale.y,
                                         at.z + kHalfSize * scale.z}));
}

void GiftBox::SetProgress(float value) {
    _progress = value;
    SetFloat(kFillState, value);
}

void GiftBox::SetOverlayIntensity(float value) {
    _overlayIntensity = value;
    SetFloat(kLerpValue, value);
}

void GiftBox::SetProgressionTint(const Engine::Color& tint) {
    _progressionTint = tint;
    UpdateFillColor();
}

void GiftBox::SetFilled(bool value) {
    _isFilled = value;
    UpdateFillColor();
}

void GiftBox::PlayIdle() {
    SetFilled(true);
    if (_animator) {
        _animator->SetTrigger("Idle");
    }
}

void GiftBox::PlayOpen(bool jumpOn, std::function<void()> openVfx,
                       std::function<void()> openCallback) {
    // Stored before the trigger so that the animation's events find them; a new call replaces
    // actions still pending.
    _openVfx = std::move(openVfx);
    _openCallback = std::move(openCallback);
    SetFilled(true);
    if (_animator) {
        _animator->SetTrigger(jumpOn ? "Open_Result" : "Open");
    }
}

void GiftBox::DoOpenVfx() {
    // The member is emptied before the call, so a repeated event does nothing and an action that
    // calls PlayOpen again keeps what it stores.
    if (std::function<void()> action = std::exchange(_openVfx, nullptr)) {
        action();
    }
}

void GiftBox::DoOpenCallback() {
    if (std::function<void()> action = std::exchange(_openCallback, nullptr)) {
        action();
    }
}

bool GiftBox::ReceiveAnimationEvent(std::string_view function) {
    if (function == "DoOpenVfx") {
        DoOpenVfx();
        return true;
    }
    if (function == "DoOpenCallback") {
        DoOpenCallback();
        return true;
    }
    return false;
}

void GiftBox::SetFloat(std::string_view property, float value) {
    if (!_renderer) {
        return;
    }
    // Starts from the current block so that properties written by the other setters stay in it.
    Engine::MaterialPropertyBlock block = _renderer->GetPropertyBlock(0);
    block.SetFloat(Engine::Shader::PropertyToID(property), value);
    _renderer->SetPropertyBlock(block, 0);
}

void GiftBox::UpdateFillColor() {
    if (!_renderer) {
        return;
    }
    Engine::MaterialPropertyBlock block = _renderer->GetPropertyBlock(0);
    block.SetColor(Engine::Shader::PropertyToID(kFillColor),
                   _isFilled ? Engine::Color::White() : _progressionTint);
    _renderer->SetPropertyBlock(block, 0);
}

RUNTIME_RECORD_CONVERSIONS(GiftBox)
ENGINE_COMPONENT_TYPE(GiftBox)

}  // namespace Game
