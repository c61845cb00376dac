/*
 * Computes world poses by recursion through the parents, edits the hierarchy and keeps the change
 * stamps. World setters turn their value into the parent's space and store it through the local
 * setters, which stamp the change. The moves, turns and LookAt are built on those setters.
 * SetParent is the one place that changes a parent: it takes the owning pointer out of one sibling
 * list, puts it in another, then repairs the pose, the activation and the listeners, in that
 * order.
 */
#include "platform/engine/transform.h"

#include <algorithm>

#include "platform/engine/component_messages.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform_messages.h"
#include "platform/runtime/exception.h"

namespace Engine {

namespace {

// Component-wise division that gives 0 on an axis whose divisor is 0.
Vector3 DivideOrZero(const Vector3& value, const Vector3& divisor) {
    auto divide = [](float a, float b) {
        // Without the test a flattened axis would give infinity (4 / 0) or NaN (0 / 0), which
        // would then be stored in local poses.
        return b == 0.0f ? 0.0f : a / b;
    };
    return {divide(value.x, divisor.x), divide(value.y, divisor.y), divide(value.z, divisor.z)};
}

}  // namespace

Ref<Engine::SceneObject> Transform::SceneObject() const {
    return Ref<Engine::SceneObject>::From(&_owner);
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw Runtime::ArgumentOutOfRangeException("index");
    }
    return _children[static_cast<std::size_t>(index)]->_transform;
}

// Goes down one level per name: "Arm/Hand" looks for "Arm" among the children, then for "Hand"
// under it. The first match on a level is final, so a second "Arm" is not tried when the first has
// no "Hand". An empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        auto it = std::find_if(current->_children.begin(), current->_children.end(),
                               [name](const auto& child) { return child->Name() == name; });
        if (it == current->_children.end()) {
            return nullptr;
        }
        current = &(*it)->_transform;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// The walk starts at the transform itself, so SetParent refuses an object as its own parent with
// the same call that refuses its descendants. A cycle would make this and the other walks up the
// parents endless.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* transform = this; transform != nullptr; transform = transform->_parent) {
        if (transform == &ancestor) {
            return true;
        }
    }
    return false;
}

// Gives the list itself, not a copy: SetSiblingIndex reorders the hierarchy through it.
std::vector<std::shared_ptr<Engine::SceneObject>>& Transform::Siblings() const {
    return _parent != nullptr ? _parent->_children : SceneManager::Roots(_owner._sceneHandle);
}

int Transform::GetSiblingIndex() const {
    if (_owner.IsDestroyed()) {
        return 0;
    }
    const auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& sibling) { return sibling.get() == &_owner; });
    return static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (_owner.IsDestroyed()) {
        return;
    }
    auto& siblings = Siblings();
    const int current = GetSiblingIndex();
    // The list holds at least this object, so the upper bound is never below 0, as std::clamp
    // requires.
    const int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto from = siblings.begin() + current;
    auto to = siblings.begin() + target;
    // Rotating only the range between the two places keeps the order of the others. With A, B, C,
    // D, moving D to 1 gives A, D, B, C; moving A to 2 gives B, C, A, D.
    if (target < current) {
        std::rotate(to, from, from + 1);
    } else {
        std::rotate(from, from + 1, to + 1);
    }
}

void Transform::SetAsLastSibling() {
    if (!_owner.IsDestroyed()) {
        SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the present parent again does nothing at all: the sibling place stays and no message
    // is sent.
    if (parent == _parent || _owner.IsDestroyed()) {
        return;
    }
    if (parent != nullptr) {
        if (parent->_owner.IsDestroyed()) {
            throw Runtime::ArgumentException("The parent scene object is destroyed.", "parent");
        }
        if (parent->IsChildOf(*this)) {
            throw Runtime::InvalidOperationException(
                "A scene object cannot become a child of itself or of one of its descendants.");
        }
    }
    // The world values and the active state are composed through _parent, so they have to be read
    // before it changes.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    bool wasActive = _owner.ActiveInHierarchy();
    Transform* const oldParent = _parent;
    std::shared_ptr<Engine::SceneObject> self;
    if (_parent != nullptr) {
        // Unparented, the object stays in the scene it is in now.
        _owner._sceneHandle = _owner.Scene().Handle();
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& child) { return child.get() == &_owner; });
        // The owning pointer is moved out before its slot is erased. It keeps the object, and this
        // transform with it, alive while it is in no list.
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = SceneManager::RemoveRoot(_owner._sceneHandle, &_owner);
    }
    _parent = parent;
    // Needed even when the local pose is kept, since the world pose then changes with the parent.
    // The new stamp is the highest so far, so WorldChangeStamp cannot fall when a recently changed
    // parent is left for an older one.
    Touch();
    ++s_hierarchyStamp;
    if (parent != nullptr) {
        parent->_children.push_back(std::move(self));
    } else {
        SceneManager::AddRoot(_owner._sceneHandle, std::move(self));
    }
    // Runs after _parent is set, as the setters convert into the new parent's space. A world scale
    // of 1 under a parent scaled by 2 becomes a local 0.5; an axis the parent scales by 0 gets 0.
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        SetLocalScale(parent != nullptr ? DivideOrZero(worldScale, parent->LossyScale())
                                        : worldScale);
    }
    if (wasActive != _owner.ActiveInHierarchy()) {
        _owner.RefreshActivationInHierarchy();
    }
    // The messages go out last, so handlers see the finished hierarchy, pose and activation.
    if (oldParent != nullptr) {
        NotifyChildrenChanged(*oldParent);
    }
    if (parent != nullptr) {
        NotifyChildrenChanged(*parent);
    }
}

void NotifyChildrenChanged(const Transform& parent) {
    SendToComponents<ITransformChildrenChangedHandler>(
        *parent.SceneObject(),
        [](ITransformChildrenChangedHandler& handler) { handler.OnTransformChildrenChanged(); });
}

// A parent's change stamps only the parent. With 4 here and 9 on the parent the result is 9, so
// children need no visit when a parent moves.
std::uint64_t Transform::WorldChangeStamp() const {
    std::uint64_t stamp = _changeStamp;
    for (const Transform* parent = _parent; parent != nullptr; parent = parent->_parent) {
        stamp = std::max(stamp, parent->_changeStamp);
    }
    return stamp;
}

Vector3 Transform::Position() const {
    return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
}

// Under a parent with a scale of 0 on an axis the local value there becomes 0, so the position
// read back may differ from the one set.
void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    return _parent != nullptr ? _parent->Rotation() * _localRotation : _localRotation;
}

// Solves parent * local = rotation for the local part; normalizing brings the product back to unit
// length.
void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(_parent != nullptr ? Quaternion::Normalize(
                         Quaternion::Inverse(_parent->Rotation()) * rotation)
                                        : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    // The diagonal of the world rotation-and-scale matrix with the world rotation taken out.
    const Quaternion unrotate = Quaternion::Inverse(Rotation());
    // Each axis is sent to the world, turned back, and read on its own component. Under a parent
    // turned 90 degrees about y and scaled by 2, right becomes (0, 0, -2), turns back to (2, 0, 0)
    // and gives 2.
    return {(unrotate * TransformVector(Vector3::Right())).x,
            (unrotate * TransformVector(Vector3::Up())).y,
            (unrotate * TransformVector(Vector3::Forward())).z};
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    return _parent != nullptr ? _parent->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    const Vector3 inParent = _localRotation * Vector3::Scale(_localScale, point) + _localPosition;
    return _parent != nullptr ? _parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order: the outermost parent first, then here the position, the
// rotation and the scale.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Vector3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(point) : point;
    return DivideOrZero(Quaternion::Inverse(_localRotation) * (inParent - _localPosition),
                        _localScale);
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    const Vector3 inParent = _localRotation * Vector3::Scale(_localScale, vector);
    return _parent != nullptr ? _parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    const Vector3 inParent = _parent != nullptr ? _parent->InverseTransformVector(vector) : vector;
    return DivideOrZero(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

// Self uses the rotation alone, so the distance is in world units whatever the scale.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(Position()
                + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        // A turn multiplied on the right acts in the object's own axes, one on the left in the
        // world's.
        SetLocalRotation(_localRotation * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * Rotation());
    }
}

void Transform::Rotate(const Vector3& eulerAngles, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerAngles);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Both arguments are worked out from the old pose before either is written. The offset from
    // the point and the orientation get the same turn.
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - Position();
    // A target at the object's own position gives no direction, so the rotation is left as it was.
    if (direction.SqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

}  // namespace Engine
