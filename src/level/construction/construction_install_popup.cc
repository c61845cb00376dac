/*
 * Lets the player extend or take back a line of pieces from its open end. The trigger collects the
 * pieces in reach, picks one that is last in its line and has nothing in front of it, and opens a
 * popup for it; blocked ends get obstacle icons instead. The popup reads the active piece back
 * through the trigger, offers the shapes that fit, shows a preview of the chosen one and pays for
 * and lays it through the controller. After a change the trigger chooses again first, then the
 * popup refreshes its buttons, and last the preview, which depends on them.
 */
#include "level/construction/construction_install_popup.h"

#include <array>
#include <cmath>
#include <exception>
#include <span>
#include <utility>

#include "host/framework/aa_notation_number_formatter.h"
#include "level/construction/construction_install_component_types.h"
#include "mechanics/construction/construction_controller.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_services.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "world/object_layer.h"

namespace Game {

namespace {

// The obstacle probe's reach in front of an open end: short of a piece two cells on.
constexpr float kInstallObstacleReach = 1.9f;
// A shape's cell must be free or hold a piece it joins this far along its probe.
constexpr float kInstallCellProbe = 0.7f;
// An install joins the piece its probe meets this close.
constexpr float kInstallJoinProbe = 0.2f;
// Shapes are offered 1 to 3 cells above the ground.
constexpr int kInstallMaxHeight = 4;

// One offered shape. Type and angle identify it together, since a set may hold the same type at
// several angles.
struct InstallButtonSetEntry {
    ConstructionType type;
    float angle;
};

constexpr std::array<InstallButtonSetEntry, 5> kInstallPipeButtonSet{{
    {ConstructionType::IPipe, 0},
    {ConstructionType::LPipe, 0},
    {ConstructionType::LPipe, 90},
    {ConstructionType::LPipe, 180},
    {ConstructionType::LPipe, 270},
}};

// Conveyors turn by type rather than by angle, so every angle here is 0.
constexpr std::array<InstallButtonSetEntry, 5> kInstallConveyorButtonSet{{
    {ConstructionType::ConveyorForward, 0},
    {ConstructionType::ConveyorRight, 0},
    {ConstructionType::ConveyorLeft, 0},
    {ConstructionType::ConveyorUp, 0},
    {ConstructionType::ConveyorDown, 0},
}};

// Any type other than the two pipes gets the conveyor set, so a new kind of piece needs its own
// case here.
const std::array<InstallButtonSetEntry, 5>& InstallButtonSet(ConstructionType type) {
    return type == ConstructionType::IPipe || type == ConstructionType::LPipe
               ? kInstallPipeButtonSet
               : kInstallConveyorButtonSet;
}

// Halves to even, as the grid's rounding everywhere.
float RoundInstallAxis(float value) {
    // In the default rounding mode 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. UpdateButtons relies
    // on this for heights that fall between two cells.
    return std::nearbyint(value);
}

// Turns a slightly inexact axis such as (0.0001, 0, 0.9999) into (0, 0, 1), which GetDirectionName
// needs for its exact comparison.
Engine::Vector3 RoundInstallDirection(const Engine::Vector3& direction) {
    return {RoundInstallAxis(direction.x), RoundInstallAxis(direction.y),
            RoundInstallAxis(direction.z)};
}

// Changes ASCII letters alone and ignores the locale, so sprite names come out the same on every
// device.
std::string LowerInstallName(std::string name) {
    for (char& each : name) {
        if (each >= 'A' && each <= 'Z') {
            each = static_cast<char>(each - 'A' + 'a');
        }
    }
    return name;
}

// May be null; the callers check it before use.
std::shared_ptr<ResourceStorageArea> InstallStorages() {
    return CurrentSaveArea<ResourceStorageArea>();
}

const std::string& InstallPlayerStorage() {
    static const std::string id(PlayerStorage::kPlayerStorageId);
    return id;
}

}  // namespace

// --- ConstructionInstallButton ---

void ConstructionInstallButton::Awake() {
    if (_button) {
        // Type and angle are read at the moment of the click, so a button set up anew reports its
        // new shape without subscribing again.
        _clicked = _button->OnClick.Subscribe([this] { Clicked.Raise(Type(), Angle()); });
    }
}

bool ConstructionInstallButton::Active() const {
    return SceneObject()->ActiveSelf();
}

void ConstructionInstallButton::SetActive(bool value) {
    SceneObject()->SetActive(value);
}

void ConstructionInstallButton::SetSprite(Engine::Ref<Engine::Sprite> sprite) {
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
}

void ConstructionInstallButton::SetSelected(ConstructionType type, float angle) {
    if (_selected) {
        // Exact comparison of the angle works because the selected angle is itself taken from a
        // button, not computed.
        const bool mine = type == _descriptor.type && angle == _descriptor.angle;
        _selected->SetColor(mine ? _selectedColor : _unselectedColor);
    }
}

bool ConstructionInstallButton::ShowsSelected() const {
    // Judged by colour alone, so the selected and unselected colours have to differ.
    return _selected && _selected->Color() == _selectedColor;
}

// Just stores the parts. The click subscription is made in Awake, so a button passed in after that
// is not listened to.
void ConstructionInstallButton::SetParts(Engine::Ref<Engine::UI::Button> button,
                                         Engine::Ref<Engine::UI::Image> icon,
                                         Engine::Ref<Engine::UI::Graphic> selected) {
    _button = std::move(button);
    _icon = std::move(icon);
    _selected = std::move(selected);
}

// --- ConstructionInstallAtlas ---

std::string ConstructionInstallAtlas::GetDirectionName(const Engine::Vector3& direction) {
    static constexpr std::array<std::pair<Engine::Vector3, const char*>, 6> names{{
        {{0, 1, 0}, "up"},
        {{0, -1, 0}, "down"},
        {{-1, 0, 0}, "left"},
        {{1, 0, 0}, "right"},
        {{0, 0, 1}, "forward"},
        {{0, 0, -1}, "back"},
    }};
    for (const auto& [axis, name] : names) {
        // Matches the six unit axes exactly. A diagonal or zero direction gives an empty name, so
        // callers round first.
        if (axis.x == direction.x && axis.y == direction.y && axis.z == direction.z) {
            return name;
        }
    }
    return {};
}

std::string ConstructionInstallAtlas::ButtonSpriteName(ConstructionType type,
                                                       ConstructionColor color,
                                                       const Engine::Vector3& from,
                                                       const Engine::Vector3& to) {
    const Engine::Vector3 roundedFrom = RoundInstallDirection(from);
    const Engine::Vector3 roundedTo = RoundInstallDirection(to);
    const std::string typeName = LowerInstallName(Runtime::EnumName(type));
    const std::string colorName = LowerInstallName(Runtime::EnumName(color));
    // Rounded directions are either equal or at least 1 apart, so the tiny limit simply means
    // equal. A straight IPipe facing forward gives "ipipe_forward_" and the colour; an LPipe from
    // forward to right gives "lpipe_forward_right_" and the colour.
    if ((roundedFrom - roundedTo).SqrMagnitude() < 1e-10f) {
        return typeName + "_" + GetDirectionName(roundedFrom) + "_" + colorName;
    }
    return typeName + "_" + GetDirectionName(roundedFrom) + "_" + GetDirectionName(roundedTo) + "_"
           + colorName;
}

Engine::Ref<Engine::Sprite>
ConstructionInstallAtlas::GetButtonSprite(ConstructionType type, ConstructionColor color,
                                          const Engine::Vector3& from,
                                          const Engine::Vector3& to) const {
    // Without an atlas path there is no sprite, and UpdateButtons then hides the shape.
    if (iconAtlas.empty()) {
        return {};
    }
    return Engine::Resources::Load<Engine::Sprite>(iconAtlas + "/"
                                                   + ButtonSpriteName(type, color, from, to));
}

// --- PlayerConstructionTrigger ---

void PlayerConstructionTrigger::OnEnable() {
    BehaviourTrigger<Construction>::OnEnable();
    Follow();
}

void PlayerConstructionTrigger::OnDisable() {
    BehaviourTrigger<Construction>::OnDisable();
    _modeChanged.Reset();
    // Cleared so that the next OnEnable reads the controller's state afresh rather than keeping a
    // mode that may have changed meanwhile.
    _following = false;
    ClearObstacles();
    HidePopup();
    // Forgetting the piece lets the popup open again for the same one after enabling; otherwise
    // SetActiveConstruction would see no change.
    _activeConstruction = nullptr;
}

// Copies the controller's state and listens to its mode, once the level has a controller.
void PlayerConstructionTrigger::Follow() {
    if (_following) {
        return;
    }
    const Engine::Ref<ConstructionController> controller = ConstructionController::Instance();
    if (!controller) {
        return;
    }
    // Set once a controller is found; until then each call tries again. Availability is copied
    // just this once, while the mode is kept up to date through the subscription.
    _following = true;
    _constructionAvailable = controller->ConstructionAvailable();
    _destructionMode = controller->DeconstructionMode();
    _modeChanged = controller->ModeChanged.Subscribe(this, &PlayerConstructionTrigger::ModeChanged);
}

void PlayerConstructionTrigger::ModeChanged(bool deconstructionMode) {
    _destructionMode = deconstructionMode;
    // Entering deconstruction mode leaves no candidate, which closes the popup; leaving it picks a
    // piece again.
    UpdateActiveConstruction();
}

bool PlayerConstructionTrigger::IsValid(Construction& piece) {
    // The trigger may be enabled before the level has its controller, so following is tried again
    // here.
    Follow();
    // Refusing previews keeps the popup's own preview from counting as a piece the player can
    // build on.
    return _constructionAvailable && !piece.IsPreview()
           && piece.Function() != ConstructionFunction::End;
}

void PlayerConstructionTrigger::OnBeginInteraction(Construction& piece) {
    (void)piece;
    UpdateActiveConstruction();
}

void PlayerConstructionTrigger::OnEndInteraction(Construction& piece) {
    (void)piece;
    UpdateActiveConstruction();
}

// Chooses afresh from the current targets instead of tracking single changes, so it can be called
// after any event. The first target that is last in its line wins; with several in reach, their
// order in Targets() decides.
void PlayerConstructionTrigger::UpdateActiveConstruction() {
    ClearObstacles();
    Engine::Ref<Construction> candidate;
    if (!_destructionMode) {
        for (const Engine::Ref<Construction>& piece : Targets()) {
            if (piece && piece->IsLast()) {
                candidate = piece;
                break;
            }
        }
    }
    // A blocked end opens no popup, but the icons made by the probe stay until the next update or
    // until the trigger is disabled.
    if (HasObstacles(candidate.Get())) {
        candidate = nullptr;
    }
    SetActiveConstruction(std::move(candidate));
}

void PlayerConstructionTrigger::ClearObstacles() {
    // The list is emptied before the icons are destroyed, so it never holds an icon that is
    // already gone.
    for (const Engine::Ref<ConstructionObstacleIcon>& icon : std::exchange(_icons, {})) {
        if (icon) {
            icon->Destroy();
        }
    }
}

// Besides answering, this creates an icon at each hit, up to MaxObstacleHits, so the old icons
// must be cleared before the call.
bool PlayerConstructionTrigger::HasObstacles(const Construction* piece) {
    if (piece == nullptr) {
        return false;
    }
    Engine::Vector3 direction = piece->OutputForward();
    // A direction too short to normalize becomes zero instead of being divided by almost nothing.
    direction = direction.Magnitude() > 1e-5f ? direction.Normalized() : Engine::Vector3::Zero();
    std::array<Engine::RaycastHit, MaxObstacleHits> hits{};
    const int count = Engine::Physics::RaycastNonAlloc(
        piece->OutputPosition(), direction, std::span(hits), kInstallObstacleReach,
        ObjectLayerMask::Construction() | ObjectLayerMask::Default());
    for (int index = 0; index < count; ++index) {
        if (Engine::Ref<ConstructionObstacleIcon> icon =
                ConstructionObstacleIcon::Create(hits[static_cast<std::size_t>(index)].point)) {
            _icons.push_back(std::move(icon));
        }
    }
    // The hits decide, not the icons: without an icon factory the end still counts as blocked.
    return count > 0;
}

void PlayerConstructionTrigger::SetActiveConstruction(Engine::Ref<Construction> piece) {
    // The same piece keeps its popup and the player's chosen shape. It also means that a popup
    // that closed by itself stays closed here.
    if (piece == _activeConstruction) {
        return;
    }
    HidePopup();
    // The piece is stored between hiding and showing, because the new popup reads it back through
    // ActiveConstruction() while it is being initialized.
    _activeConstruction = std::move(piece);
    if (_activeConstruction) {
        ShowPopup();
    }
}

void PlayerConstructionTrigger::ShowPopup() {
    if (_popup) {
        return;
    }
    _popup = ConstructionInstallPopup::Create(*this);
    if (_popup) {
        // A popup that hid by itself is forgotten, so it goes back to its pool once; the active
        // piece stays, so no new popup opens before the active piece changes.
        _popupClosed = _popup->PopupClosed.Subscribe([this](ConstructionInstallPopup& closed) {
            if (_popup.Get() == &closed) {
                _popupClosed.Reset();
                _popup = nullptr;
            }
        });
    }
}

void PlayerConstructionTrigger::HidePopup() {
    // Dropped before Hide, so the close event of this hide does not come back to the handler in
    // ShowPopup.
    _popupClosed.Reset();
    if (const Engine::Ref<ConstructionInstallPopup> popup = std::exchange(_popup, nullptr)) {
        popup->Hide(true);
    }
}

// --- ConstructionInstallPopup ---

Engine::Ref<ConstructionInstallPopup>
ConstructionInstallPopup::Create(PlayerConstructionTrigger& trigger) {
    const Engine::Ref<ConstructionInstallPopupFactory>& factory =
        ConstructionInstallPopupFactory::Instance();
    // Without a factory in the scene there is no popup, and the trigger goes on with a null one.
    Engine::Ref<ConstructionInstallPopup> popup = factory ? factory->Create() : nullptr;
    if (popup) {
        popup->Initialize(trigger);
    }
    return popup;
}

void ConstructionInstallPopup::Awake() {
    for (const Engine::Ref<ConstructionInstallButton>& button : _selectTypeButtons) {
        if (button) {
            _buttonClicks.push_back(
                button->Clicked.Subscribe(this, &ConstructionInstallPopup::SelectTypeAndUpdate));
        }
    }
    if (_installButton) {
        _buttonClicks.push_back(
            _installButton->OnClick.Subscribe(this, &ConstructionInstallPopup::Install));
    }
    if (_uninstallButton) {
        _buttonClicks.push_back(
            _uninstallButton->OnClick.Subscribe(this, &ConstructionInstallPopup::Uninstall));
    }
}

void ConstructionInstallPopup::OnEnable() {
    BasePopup::OnEnable();
    if (const auto storages = InstallStorages()) {
        // Held while the popup is enabled, so a hidden popup does not follow the player's storage.
        _resourceUpdates = storages->SubscribeResourceUpdates(
            InstallPlayerStorage(), this, &ConstructionInstallPopup::ResourceUpdated);
    }
}

void ConstructionInstallPopup::OnDisable() {
    BasePopup::OnDisable();
    _resourceUpdates.clear();
    // The preview is an object of its own and would stay in the world after the popup is hidden.
    DestroyPreview();
}

void ConstructionInstallPopup::Initialize(PlayerConstructionTrigger& trigger) {
    // A weak reference: the popup does not keep the trigger alive, and Active() gives null once it
    // is gone.
    _trigger = Engine::Ref<PlayerConstructionTrigger>::From(&trigger).Shared();
    const Engine::Ref<Construction> active = Active();
    WorldPopup::Initialize(active ? active->SceneObject() : Engine::Ref<Engine::SceneObject>());
    // The type comes before the count, which is looked up by it.
    SetConstructionResourceType(active ? ConstructionController::ConstructionToResourceType(*active)
                                       : ResourceType::None);
    const auto storages = InstallStorages();
    SetConstructionCount(
        storages ? storages->GetResource(InstallPlayerStorage(), _constructionResourceType) : 0);
    SetupButtons();
    if (!_selectTypeButtons.empty() && _selectTypeButtons.front()) {
        // A starting choice only: UpdateButtons replaces it with the first shape that fits, if
        // there is one.
        SelectType(_selectTypeButtons.front()->Type(), _selectTypeButtons.front()->Angle());
    }
    // Must run before UpdatePreview, which shows nothing unless the install button is visible.
    UpdateButtons();
    UpdatePreview();
}

Engine::Ref<Construction> ConstructionInstallPopup::Active() const {
    const std::shared_ptr<PlayerConstructionTrigger> trigger = _trigger.lock();
    return trigger ? trigger->ActiveConstruction() : Engine::Ref<Construction>();
}

void ConstructionInstallPopup::SetupButtons() {
    const Engine::Ref<Construction> active = Active();
    if (!active) {
        return;
    }
    const auto& set = InstallButtonSet(active->Type());
    // Stops at the shorter of the two lists: a popup with fewer than five buttons offers the first
    // shapes, and surplus buttons are not set up here.
    for (std::size_t index = 0; index < set.size() && index < _selectTypeButtons.size(); ++index) {
        if (_selectTypeButtons[index]) {
            _selectTypeButtons[index]->Setup(
                ConstructionInstallDescriptor::Create(set[index].type, set[index].angle));
        }
    }
}

// Changes the choice and the marks but not the preview, so UpdateButtons can call it within its
// loop; clicks go through SelectTypeAndUpdate.
void ConstructionInstallPopup::SelectType(ConstructionType type, float angle) {
    _installType = type;
    _installAngle = angle;
    for (const Engine::Ref<ConstructionInstallButton>& button : _selectTypeButtons) {
        if (button) {
            button->SetSelected(type, angle);
        }
    }
}

void ConstructionInstallPopup::SelectTypeAndUpdate(ConstructionType type, float angle) {
    SelectType(type, angle);
    UpdatePreview();
}

std::shared_ptr<ConstructionContainer>
ConstructionInstallPopup::CanConnect(const ConstructionRay& ray, const Engine::RaycastHit& hit) {
    const Engine::Ref<ConstructionController> controller = ConstructionController::Instance();
    const Engine::Ref<Construction> active = Active();
    if (!controller || !active) {
        return {};
    }
    // Asks on behalf of the active piece, with its type and colour. A null answer means that the
    // piece hit cannot be joined.
    return controller->CanConnect(active->Type(), active->Color(), ray, hit);
}

void ConstructionInstallPopup::UpdateButtons() {
    const Engine::Ref<Construction> active = Active();
    if (!active) {
        return;
    }
    float ground = 0;
    // The ray starts 0.1 above the open end, so ground level with the end is still met. Ground
    // below zero counts as 0, as does finding none within 10.
    if (const auto hit =
            Engine::Physics::Raycast(active->OutputPosition() + Engine::Vector3::Up() * 0.1f,
                                     Engine::Vector3::Down(), 10, ObjectLayerMask::Default())) {
        ground = std::max(hit->point.y, 0.0f);
    }
    bool anyShown = false;
    for (const Engine::Ref<ConstructionInstallButton>& button : _selectTypeButtons) {
        if (!button) {
            continue;
        }
        const ConstructionRay ray = active->GetOutputRay(button->Type(), button->Angle());
        bool free = true;
        if (const auto hit = Engine::Physics::Raycast(ray.origin, ray.direction, kInstallCellProbe,
                                                      ObjectLayerMask::Construction()
                                                          | ObjectLayerMask::Default())) {
            // A hit does not rule the shape out by itself: it stays on offer if what was hit is a
            // piece it can connect to.
            free = CanConnect(ray, *hit) != nullptr;
        }
        // Height in cells of the shape's far end above the ground. With the ground at 0, an origin
        // at 2.5 gives 2 and is offered, while 0.5 gives 0 and 3.5 gives 4, both refused.
        const int height = static_cast<int>(RoundInstallAxis(ray.origin.y - ground));
        Engine::Ref<Engine::Sprite> sprite = _constructionInstallAtlas.GetButtonSprite(
            button->Type(), active->Color(), active->OutputForward(), ray.direction);
        // A missing sprite hides the shape as well, so no button appears without a picture.
        const bool shown = height > 0 && height < kInstallMaxHeight && free && sprite;
        button->SetActive(shown);
        if (shown) {
            button->SetSprite(std::move(sprite));
            // The first shape that fits becomes the choice, whatever was chosen before. If none
            // fits, the old choice remains but the install button is hidden.
            if (!anyShown) {
                SelectType(button->Type(), button->Angle());
            }
            anyShown = true;
        }
    }
    if (_installButton) {
        _installButton->SceneObject()->SetActive(anyShown);
    }
    // The same condition as in Uninstall, so the button is offered just where a press would have
    // an effect.
    if (_uninstallButton) {
        _uninstallButton->SceneObject()->SetActive(active->Function()
                                                   == ConstructionFunction::Default);
    }
}

std::string ConstructionInstallPopup::CounterText() const {
    return _counterText ? _counterText->Text() : std::string();
}

bool ConstructionInstallPopup::InstallShown() const {
    return _installButton && _installButton->SceneObject()->ActiveSelf();
}

bool ConstructionInstallPopup::UninstallShown() const {
    return _uninstallButton && _uninstallButton->SceneObject()->ActiveSelf();
}

void ConstructionInstallPopup::UpdatePreview() {
    // Removed first, so there is at most one preview, and none remains when no shape fits.
    DestroyPreview();
    const Engine::Ref<Construction> active = Active();
    if (!active || !InstallShown()) {
        return;
    }
    const ConstructionPose pose = active->GetOutputPose(_installAngle);
    _preview = Construction::CreatePreview(_installType, pose.position, pose.rotation);
    if (_preview) {
        // Moves the popup from the active piece to the preview, so it sits where the new piece
        // would go.
        SetAnchor(_preview->SceneObject());
    }
}

void ConstructionInstallPopup::DestroyPreview() {
    if (const Engine::Ref<Construction> preview = std::exchange(_preview, nullptr)) {
        preview->Destroy();
    }
}

void ConstructionInstallPopup::Install() {
    const Engine::Ref<Construction> active = Active();
    const Engine::Ref<ConstructionController> controller = ConstructionController::Instance();
    const auto storages = InstallStorages();
    if (!active || !controller || !storages) {
        return;
    }
    // The count is read again: the shown one may be older than the last change.
    SetConstructionCount(storages->GetResource(InstallPlayerStorage(), _constructionResourceType));
    if (_constructionCount < 1) {
        NotEnough::Resources();
        return;
    }
    // Paid before the piece is laid, and given back below if laying fails. The count check above
    // ensures there is a unit to take.
    storages->RemoveResource(InstallPlayerStorage(), _constructionResourceType, 1, Placement);
    const ConstructionPose pose = active->GetOutputPose(_installAngle);
    const ConstructionRay ray = active->GetOutputRay(_installType, _installAngle);
    std::shared_ptr<ConstructionContainer> next;
    // Looks for a piece just past the new one's far end, on the construction layer alone. With
    // none there, or one that cannot connect, next stays null and the piece is laid as an open
    // end.
    if (const auto hit = Engine::Physics::Raycast(ray.origin, ray.direction, kInstallJoinProbe,
                                                  ObjectLayerMask::Construction())) {
        next = CanConnect(ray, *hit);
    }
    Engine::Ref<Construction> laid;
    try {
        laid = controller->Install(_installType, active->Color(), pose.position, pose.rotation,
                                   active->Id(), next);
    } catch (const std::exception& error) {
        Runtime::Console::LogError(std::string("Construction install failed: ") + error.what());
    }
    if (!laid) {
        // The unit paid for a piece that was not laid goes back.
        (void)storages->AddResource(InstallPlayerStorage(), _constructionResourceType, 1, Placement,
                                    true);
        return;
    }
    if (const std::shared_ptr<PlayerConstructionTrigger> trigger = _trigger.lock()) {
        // The line's end has moved, so the trigger chooses anew first. The two updates below read
        // Active() again and work from its new choice.
        trigger->UpdateActiveConstruction();
    }
    UpdateButtons();
    UpdatePreview();
}

void ConstructionInstallPopup::Uninstall() {
    const Engine::Ref<Construction> active = Active();
    const Engine::Ref<ConstructionController> controller = ConstructionController::Instance();
    // Done before the checks, so the preview is gone even when nothing is uninstalled; it extends
    // the very piece about to be removed.
    DestroyPreview();
    if (!active || !controller || active->Function() != ConstructionFunction::Default) {
        return;
    }
    // The piece is passed by id, and the trigger then looks for the end that the line has now.
    controller->Uninstall(active->Id());
    if (const std::shared_ptr<PlayerConstructionTrigger> trigger = _trigger.lock()) {
        trigger->UpdateActiveConstruction();
    }
    UpdateButtons();
    UpdatePreview();
}

void ConstructionInstallPopup::ResourceUpdated(ResourceType type, int amount, int previous,
                                               const std::string& placement) {
    (void)previous;
    (void)placement;
    // The subscription covers the whole player storage, so changes of other resources are filtered
    // out here.
    if (type == _constructionResourceType) {
        SetConstructionCount(amount);
    }
}

void ConstructionInstallPopup::SetConstructionCount(int value) {
    // An unchanged count leaves the text alone, which spares formatting it again on each update.
    if (value == _constructionCount) {
        return;
    }
    _constructionCount = value;
    if (_counterText) {
        _counterText->SetText(Loomwork::AANotationNumberFormatter::Default().FormatNumber(value));
    }
}

void ConstructionInstallPopup::SetConstructionResourceType(ResourceType value) {
    if (value == _constructionResourceType) {
        return;
    }
    _constructionResourceType = value;
    if (_resourceIcon && GameSettings::IsReady()) {
        const SpriteReference* icon = GameSettings::Get().GetResourceIcon(value);
        // A resource without an icon clears the image, so a reused popup does not show the
        // previous piece's resource.
        _resourceIcon->SetSprite(icon != nullptr && icon->Asset()
                                     ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                     : Engine::Ref<Engine::Sprite>());
    }
}

// Like the buttons' SetParts this only stores the parts: Awake makes the click subscriptions, so
// the parts have to be in place before it runs.
void ConstructionInstallPopup::SetParts(std::vector<Engine::Ref<ConstructionInstallButton>> buttons,
                                        Engine::Ref<Engine::UI::Image> resourceIcon,
                                        Engine::Ref<Engine::UI::UIText> counterText,
                                        Engine::Ref<Engine::UI::Button> installButton,
                                        Engine::Ref<Engine::UI::Button> uninstallButton,
                                        ConstructionInstallAtlas atlas) {
    _selectTypeButtons = std::move(buttons);
    _resourceIcon = std::move(resourceIcon);
    _counterText = std::move(counterText);
    _installButton = std::move(installButton);
    _uninstallButton = std::move(uninstallButton);
    _constructionInstallAtlas = std::move(atlas);
}

// --- ConstructionObstacleIcon ---

Engine::Ref<ConstructionObstacleIcon>
ConstructionObstacleIcon::Create(const Engine::Vector3& position) {
    const Engine::Ref<ConstructionObstacleIconFactory>& factory =
        ConstructionObstacleIconFactory::Instance();
    Engine::Ref<ConstructionObstacleIcon> icon = factory ? factory->Create() : nullptr;
    if (icon) {
        icon->Initialize(position);
    }
    return icon;
}

// Placed again every frame from the stored world position, so the icon stays over the obstacle
// while the view moves.
void ConstructionObstacleIcon::LateUpdate() {
    if (auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        PlayerServices::Current().PlaceWorldToRectPoint(*rect, _position);
    }
}

RUNTIME_RECORD_CONVERSIONS(ConstructionInstallDescriptor)
RUNTIME_RECORD_CONVERSIONS(ConstructionInstallButton)
RUNTIME_RECORD_CONVERSIONS(ConstructionInstallAtlas)
RUNTIME_RECORD_CONVERSIONS(PlayerConstructionTrigger)
RUNTIME_RECORD_CONVERSIONS(ConstructionInstallPopup)
RUNTIME_RECORD_CONVERSIONS(ConstructionInstallPopupFactory)
RUNTIME_RECORD_CONVERSIONS(ConstructionObstacleIcon)
RUNTIME_RECORD_CONVERSIONS(ConstructionObstacleIconFactory)

void RegisterConstructionInstallComponentTypes() {
    Engine::ComponentTypes::Register<ConstructionInstallButton>();
    Engine::ComponentTypes::Register<PlayerConstructionTrigger>();
    Engine::ComponentTypes::Register<ConstructionInstallPopup>();
    Engine::ComponentTypes::Register<ConstructionInstallPopupFactory>();
    Engine::ComponentTypes::Register<ConstructionObstacleIcon>();
    Engine::ComponentTypes::Register<ConstructionObstacleIconFactory>();
}

}  // namespace Game
