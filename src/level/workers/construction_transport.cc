/*
 * Runs the belt in two ways over one saved element list: step by step in TransportRoutine, and in
 * one leap through LoadMoveResources followed by LoadCreateResources. Elements that reach the end
 * while the target has room leave the belt through TryFinishElement. Events of the
 * ConstructionController drive the rest: a sequence update brings the pieces and the length, and a
 * finished or broken chain starts or stops the routine. Views are kept apart, keyed by element id,
 * so an element can ride without one. The leap depends on its order, since the move leaves in
 * _distanceOffset the distance that the fill reads and then clears.
 */
#include "level/workers/construction_transport.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "extensions/core/engine_classes_extensions.h"
#include "game/clock/time_manager.h"
#include "level/workers/workers_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "production/resource_pickups.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/timers_and_offers_area.h"
#include "save/world_object_containers.h"
#include "world/entity_id.h"

namespace Game {

namespace {

// How far a belt may run at most in one catch-up, in pieces: a clock far off or a hostile save
// saturates here instead of overflowing.
constexpr float kTransportMaxDistance = 1e7f;

// One instance for the whole process: conveyors without a save or an entity id all get this same
// record, and what they put in it does not reach the save.
ConstructionTransportContainer& DetachedTransportContainer() {
    static ConstructionTransportContainer container;
    return container;
}

// The finite test has to come first, because std::clamp hands a NaN back unchanged. So NaN and
// infinity give 0, -3 gives 0 and 2e7 gives 1e7.
float SanitizedTransportDistance(float distance) {
    return std::isfinite(distance) ? std::clamp(distance, 0.0f, kTransportMaxDistance) : 0.0f;
}

// Quadratic Bezier curve: t = 0 gives p0 and t = 1 gives p2, while p1 only pulls the curve towards
// itself. At t = 0.5 the weights are 0.25, 0.5 and 0.25.
Engine::Vector3 TransportBezier(const Engine::Vector3& p0, const Engine::Vector3& p1,
                                const Engine::Vector3& p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

}  // namespace

// Call this before the component wakes: Awake already reads the record found by the entity id, and
// Listen looks up the chain by the start id.
void ConstructionTransport::SetParts(std::string startId, Engine::Ref<EntityId> entityId,
                                     Engine::Ref<ResourceStorage> source,
                                     Engine::Ref<ResourceStorage> target, ResourceType type,
                                     Engine::Ref<Engine::SceneObject> resourceTemplate) {
    _startId = std::move(startId);
    _entityId = std::move(entityId);
    _sourceStorage = std::move(source);
    _targetStorage = std::move(target);
    _resourceType = type;
    _resourceTemplate = std::move(resourceTemplate);
}

// Looked up afresh on each call, so a change of the current save or of the entity id takes effect
// at once.
ConstructionTransportContainer& ConstructionTransport::Container() const {
    std::shared_ptr<TimersAndOffersArea> save = CurrentSaveArea<TimersAndOffersArea>();
    if (!save || !_entityId) {
        return DetachedTransportContainer();
    }
    return save->GetConstructionTransportContainer(_entityId->Id());
}

std::vector<TransportResourceElement>& ConstructionTransport::Elements() const {
    return Container().Resources();
}

const std::vector<TransportResourceElement>& ConstructionTransport::Resources() const {
    return Elements();
}

// A negative _distance means not worked out yet. The fallback count is then stored and stays in
// use until OnSequenceUpdated writes the real length.
float ConstructionTransport::Distance() const {
    if (_distance < 0) {
        const Engine::Ref<ConstructionController> controller = ConstructionController::Instance();
        _distance =
            controller ? static_cast<float>(controller->Container().constructions.size()) : 0.0f;
    }
    return _distance;
}

double ConstructionTransport::DistanceOffset() const {
    return static_cast<double>(Distance()) * _speedMultiplier;
}

// The ends are tested for null before their function is read, as a sequence may hold empty
// references.
bool ConstructionTransport::IsConstructionFinished() const {
    return _sequence.size() >= 2 && _sequence.front()
           && _sequence.front()->Function() == ConstructionFunction::Start && _sequence.back()
           && _sequence.back()->Function() == ConstructionFunction::End;
}

Engine::Transform* ConstructionTransport::ElementView(int element) {
    const auto found = _resourceViews.find(element);
    return found != _resourceViews.end() && found->second ? &found->second->Transform() : nullptr;
}

// A missing target counts as full. With a unit of at least 1, TryFinishElement therefore returns
// before it would touch the null storage.
int ConstructionTransport::FreePlace() const {
    return _targetStorage ? _targetStorage->GetAvailablePlace(_resourceType) : 0;
}

int ConstructionTransport::SourceAmount() const {
    return _sourceStorage ? _sourceStorage->GetResource(_resourceType) : 0;
}

float ConstructionTransport::Spacing() const {
    return _distanceBetweenResources;
}

// The caller must have checked that the source holds a whole unit, which also proves that the
// source exists. The element starts at distance 0 and goes to the back, which keeps the list
// oldest first. The returned reference holds only until the list next grows or shrinks.
TransportResourceElement& ConstructionTransport::CreateResourceFromSource() {
    _sourceStorage->RemoveResource(_resourceType, _resourceCountPerTransportedUnit, Placement);
    std::vector<TransportResourceElement>& elements = Elements();
    elements.push_back({_resourceType, 0, ++_lastElementId});
    TransportResourceElement& element = elements.back();
    AddResourceView(element);
    MoveResoureView(element);
    ResourceSpawned.Raise(element.id);
    return element;
}

void ConstructionTransport::AddResourceView(TransportResourceElement& element) {
    // Id 0 stands for "none yet"; the counter is raised before use, so the ids it hands out start
    // at 1.
    if (element.id == 0) {
        element.id = ++_lastElementId;
    }
    // Makes a second call for the same element harmless, so OnInitialized can run again without
    // doubling the views.
    if (_resourceViews.contains(element.id)) {
        return;
    }
    Engine::Ref<Engine::SceneObject> view;
    // Views put away by RemoveResourceView are used up before a new one is made. With an empty
    // pool and no template the element simply stays without a view.
    if (!_viewPool.empty()) {
        view = _viewPool.front();
        _viewPool.erase(_viewPool.begin());
        view->SetActive(true);
    } else if (_resourceTemplate) {
        view = Tarn::Extensions::EngineClassesExtensions::Instantiate(*_resourceTemplate,
                                                                      &Transform());
        view->SetActive(true);
    }
    if (view) {
        _resourceViews[element.id] = view;
    }
}

// The whole part of the distance picks the piece and the rest is the way along it: 2.25 lies a
// quarter of the way through piece 2. At or past the last piece the view stays where it was.
void ConstructionTransport::MoveResoureView(const TransportResourceElement& element) {
    const auto found = _resourceViews.find(element.id);
    if (found == _resourceViews.end() || !found->second) {
        return;
    }
    const float whole = std::floor(element.distance);
    // Checked while still a float, because converting a negative or too large value to std::size_t
    // is undefined.
    if (whole < 0 || whole >= static_cast<float>(_sequence.size())) {
        return;
    }
    const auto index = static_cast<std::size_t>(whole);
    const Engine::Ref<Construction>& piece = _sequence[index];
    if (!piece) {
        return;
    }
    const float t = std::clamp(element.distance - whole, 0.0f, 1.0f);
    const Engine::Vector3 p0 = piece->Transform().Position();
    const Engine::Vector3 forward = piece->Transform().Forward();
    // The sine makes the turn run ahead of the movement: halfway through the piece about 0.71 of
    // the turn is done.
    const Engine::Vector3 turned = Engine::Vector3::Slerp(
        forward, piece->OutputForward(), std::sin(t * std::numbers::pi_v<float> / 2));
    Engine::Transform& view = found->second->Transform();
    view.SetPosition(TransportBezier(p0, p0 + forward, piece->OutputPosition(), t));
    view.SetForward(turned);
}

// The view is switched off and kept for reuse, not destroyed.
void ConstructionTransport::RemoveResourceView(const TransportResourceElement& element) {
    const auto found = _resourceViews.find(element.id);
    if (found == _resourceViews.end()) {
        return;
    }
    if (found->second) {
        found->second->SetActive(false);
        _viewPool.push_back(found->second);
    }
    _resourceViews.erase(found);
}

void ConstructionTransport::DestroyResourceViews() {
    for (const TransportResourceElement& element : Elements()) {
        RemoveResourceView(element);
    }
}

bool ConstructionTransport::TryFinishElement(std::size_t index) {
    std::vector<TransportResourceElement>& elements = Elements();
    if (index >= elements.size() || FreePlace() < _resourceCountPerTransportedUnit
        || elements[index].distance < Distance()) {
        return false;
    }
    // A copy, because the erase below ends the life of the list's own entry while its id is still
    // needed for the view and the event.
    const TransportResourceElement element = elements[index];
    elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(index));
    RemoveResourceView(element);
    (void)_targetStorage->AddResource(_resourceType, _resourceCountPerTransportedUnit, Placement);
    ResourceTransported.Raise(element.id);
    return true;
}

void ConstructionTransport::TryFinishAll() {
    // Runs from the back, so that an erase shifts only elements already visited.
    for (std::size_t index = Elements().size(); index-- > 0;) {
        (void)TryFinishElement(index);
    }
}

void ConstructionTransport::LoadMoveResources(float passedTime) {
    ConstructionTransportContainer& container = Container();
    double seconds = passedTime;
    if (seconds < 0) {
        // A clock set back gives a negative span here, which counts as no time in the next step.
        seconds = (TimeManager::UTCNow() - container.LastTime().ToUniversalTime()).TotalSeconds();
    }
    const double offset = std::max(seconds, 0.0) * _speedMultiplier;
    // The cap is applied in double, before the narrowing to float. At speed 1, an hour away gives
    // an offset of 3600 pieces.
    _distanceOffset = std::isfinite(offset)
                          ? static_cast<float>(std::min<double>(offset, kTransportMaxDistance))
                          : 0.0f;
    int free = FreePlace();
    std::vector<TransportResourceElement>& elements = container.Resources();
    for (std::size_t index = 0; index < elements.size(); ++index) {
        if (free <= _resourceCountPerTransportedUnit) {
            // Blocked from here: the oldest waiting element stops just short of the end.
            const float shift = std::max(Distance() - elements[index].distance - 0.1f, 0.0f);
            for (std::size_t later = index; later < elements.size(); ++later) {
                elements[later].distance += shift;
            }
            break;
        }
        elements[index].distance =
            std::min(elements[index].distance + _distanceOffset, kTransportMaxDistance);
        if (elements[index].distance >= Distance()) {
            // Only reserves the room for the elements after this one. The target itself is filled
            // by TryFinishAll once the loop is done.
            free -= _resourceCountPerTransportedUnit;
        }
    }
    TryFinishAll();
    Runtime::Console::Log(Runtime::Format("Transport offset {0}", _distanceOffset));
}

void ConstructionTransport::LoadCreateResources() {
    // The fill below steps back by the spacing, so with 0 or less it would not come to an end by
    // distance.
    if (Spacing() <= 0) {
        Runtime::Console::LogError("Transport " + SceneObject()->Name()
                                   + " has no distance between its resources: nothing is filled.");
        _distanceOffset = 0;
        return;
    }
    const int unit = _resourceCountPerTransportedUnit;
    int free = FreePlace();
    std::vector<TransportResourceElement>& elements = Elements();
    float x = 0;
    if (!elements.empty()) {
        // New elements line up behind the rearmost one: with that at 3.5 and a spacing of 1 they
        // are put at 2.5, 1.5 and 0.5.
        x = std::min_element(elements.begin(), elements.end(), [](const auto& a, const auto& b) {
                return a.distance < b.distance;
            })->distance;
    } else {
        x = free < unit ? Distance() : _distanceOffset;
    }
    // Past this every element would be delivered and the target full: the rest queue at the end.
    const float reach =
        Distance() + static_cast<float>(std::max(free, 0) / std::max(unit, 1) + 1) * Spacing();
    x = std::min(x, reach) - Spacing();
    // Works from the far end back to the start. Take length 5, spacing 1, unit 1, room for 2, an
    // empty belt and a long absence: reach is 5 + 3 = 8, so x starts at 7. The batches at 7 and 6
    // are delivered, which fills the target; x is set to 5 and steps to 4, and batches go on the
    // belt at 4, 3, 2 and 1, if the source has that many.
    while (x > 0 && SourceAmount() >= unit && _sourceStorage) {
        if (x >= Distance()) {
            // Delivered at once, without a view.
            _sourceStorage->RemoveResource(_resourceType, unit, Placement);
            const int id = ++_lastElementId;
            ResourceSpawned.Raise(id);
            (void)_targetStorage->AddResource(_resourceType, unit, Placement);
            ResourceTransported.Raise(id);
            free -= unit;
            if (free < unit) {
                // The target is full now. Going back to the end lets the step below place the next
                // batch one spacing before it.
                x = Distance();
            }
        } else {
            CreateResourceFromSource().distance = x;
        }
        x -= Spacing();
    }
    TryFinishAll();
    // Spent, so that another fill without a new move does not use the same time twice.
    _distanceOffset = 0;
}

void ConstructionTransport::ForceLoadResources(double seconds) {
    // Until the chain is known, Distance counts the pieces of the whole level, which would deliver
    // elements at the wrong place. OnSequenceUpdated replays the held times.
    if (!_sequenceKnown) {
        _heldCatchUps.push_back(seconds);
        return;
    }
    // Raised to at least 0, since LoadMoveResources takes a negative time as a request to use the
    // record's last time.
    LoadMoveResources(static_cast<float>(std::max(seconds, 0.0)));
    LoadCreateResources();
}

Engine::Routine ConstructionTransport::TransportRoutine() {
    co_yield nullptr;
    while (true) {
        // Fetched again on each pass, so no reference into the record is held across a yield.
        std::vector<TransportResourceElement>& elements = Elements();
        const int unit = _resourceCountPerTransportedUnit;
        // The last element is the newest one, so its distance alone tells whether the entry is
        // clear.
        if (SourceAmount() >= unit && Spacing() > 0
            && (elements.empty() || elements.back().distance > Spacing())) {
            (void)CreateResourceFromSource();
        }
        // The belt stands still only when it is empty, or when the oldest element waits at the end
        // and the target has no room for a unit.
        const bool moving =
            !elements.empty() && (FreePlace() >= unit || elements.front().distance < Distance());
        if (moving) {
            const float step = Engine::Time::DeltaTime() * _speedMultiplier;
            for (std::size_t index = elements.size(); index-- > 0;) {
                elements[index].distance += step;
                if (!TryFinishElement(index)) {
                    MoveResoureView(elements[index]);
                }
            }
        }
        // The pieces are told only when the state changes, not on each pass.
        if (moving != _shouldEnableTransports) {
            _shouldEnableTransports = moving;
            for (const Engine::Ref<Construction>& piece : _sequence) {
                if (piece) {
                    piece->SetFinished(moving);
                }
            }
        }
        co_yield nullptr;
    }
}

void ConstructionTransport::StartTransporting() {
    // A second routine beside the first would move the same elements twice per frame.
    if (!_transportRoutine.IsRunning()) {
        _transportRoutine = StartRoutine(TransportRoutine());
    }
}

void ConstructionTransport::StopTransporting() {
    StopRoutine(_transportRoutine);
    _transportRoutine = {};
}

// On resuming it waits for the synchronised clock, since the time away is measured against it, and
// only then makes that time up. On pausing it just records the present time, the point from which
// the next catch-up counts.
Engine::Routine ConstructionTransport::WaitTimeSyncRoutine(bool paused) {
    if (Container().IsBuilded() && !paused) {
        co_yield nullptr;
        co_yield Engine::WaitUntil{[] {
            return TimeManager::IsSynchronized();
        }};
        LoadMoveResources(-1);
        LoadCreateResources();
    }
    Container().SetLastTime(TimeManager::UTCNow());
    _waitTimeSyncRoutine = {};
}

void ConstructionTransport::OnApplicationPause(bool paused) {
    if (!_isAutoSaveLoad) {
        return;
    }
    // A pause that interrupts a resume still waiting for the clock must not write the time: the
    // old last time stays, so the earlier absence is still made up on the next resume.
    if (_waitTimeSyncRoutine.IsRunning()) {
        StopRoutine(_waitTimeSyncRoutine);
        _waitTimeSyncRoutine = {};
        if (paused) {
            return;
        }
    }
    _waitTimeSyncRoutine = StartRoutine(WaitTimeSyncRoutine(paused));
}

// The controller reports on all its chains, so the ids are compared first. Stopping leaves the
// elements in the record, where they wait for the chain to be whole again.
void ConstructionTransport::OnConstructionFinished(const std::string& startId, bool finished) {
    if (startId != _startId) {
        return;
    }
    if (finished) {
        StartTransporting();
    } else {
        StopTransporting();
    }
}

void ConstructionTransport::OnSequenceUpdated(const std::string& startId,
                                              const ConstructionSequence& sequence) {
    if (startId != _startId) {
        return;
    }
    const bool first = !_sequenceKnown;
    _sequence = sequence;
    _distance = static_cast<float>(sequence.size());
    // Has to be set before the held catch-ups are replayed below, or ForceLoadResources would only
    // put them back in the queue.
    _sequenceKnown = true;
    std::vector<TransportResourceElement>& elements = Elements();
    for (std::size_t index = elements.size(); index-- > 0;) {
        TransportResourceElement& element = elements[index];
        if (element.distance < _distance) {
            continue;
        }
        if (first) {
            // Waiting at the end for room when the game stopped: it waits on.
            element.distance = _distance;
            continue;
        }
        Engine::Vector3 where = Transform().Position();
        // The pickup appears where the player last saw the element; without a view the chain's new
        // end is used, and without a piece there the conveyor's own position.
        if (Engine::Transform* view = ElementView(element.id)) {
            where = view->Position();
        } else if (!_sequence.empty() && _sequence.back()) {
            where = _sequence.back()->OutputPosition();
        }
        ResourcePickups::Current().CreateDrop(
            _resourceType, where, _resourceCountPerTransportedUnit,
            ResourceBehaviourType::DontDestroy, std::string(Placement));
        RemoveResourceView(element);
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (first) {
        const std::vector<double> held = std::move(_heldCatchUps);
        // A moved-from vector is valid but its content is not specified, hence the explicit clear.
        _heldCatchUps.clear();
        for (const double seconds : held) {
            ForceLoadResources(seconds);
        }
    }
}

// Gives the elements loaded from the save their views. It relies on the sequence being known, as
// MoveResoureView leaves a view in place when it finds no piece for it.
void ConstructionTransport::OnInitialized() {
    for (TransportResourceElement& element : Elements()) {
        AddResourceView(element);
        MoveResoureView(element);
    }
}

void ConstructionTransport::Listen(ConstructionController& controller) {
    _finishedSubscription = controller.ConstructionFinished.Subscribe(
        this, &ConstructionTransport::OnConstructionFinished);
    _sequenceSubscription = controller.ConstructionSequenceUpdated.Subscribe(
        this, &ConstructionTransport::OnSequenceUpdated);
    _initializedSubscription =
        controller.Initialized.Subscribe(this, &ConstructionTransport::OnInitialized);
    // A controller that started first has announced its chains already.
    if (const ConstructionSequence* sequence = controller.GetConstructionSequence(_startId)) {
        // Replayed in the order the handlers need: the pieces first, then the views placed on
        // them, and last the start of the routine.
        OnSequenceUpdated(_startId, *sequence);
        OnInitialized();
        OnConstructionFinished(_startId, controller.IsConstructionFinished(_startId));
    }
}

// Cleans the saved distances before the belt uses them in sums and comparisons, where a NaN would
// spread or fail each test.
void ConstructionTransport::Awake() {
    for (TransportResourceElement& element : Elements()) {
        element.distance = SanitizedTransportDistance(element.distance);
    }
}

void ConstructionTransport::OnEnable() {
    if (const Engine::Ref<ConstructionController> controller = ConstructionController::Instance()) {
        Listen(*controller);
    }
    ConstructionTransportContainer& container = Container();
    // Only the first time this record is used: it starts the clock at the present, so no time
    // before the conveyor existed is made up. Later the stored time is left as it is.
    if (!container.IsBuilded()) {
        container.SetIsBuilded(true);
        container.SetLastTime(TimeManager::UTCNow());
    }
}

// Dropping the subscriptions keeps the controller from calling a disabled conveyor; OnEnable
// subscribes anew. The time is written last, as the starting point for a later catch-up.
void ConstructionTransport::OnDisable() {
    _finishedSubscription.Reset();
    _sequenceSubscription.Reset();
    _initializedSubscription.Reset();
    _transportRoutine = {};
    _waitTimeSyncRoutine = {};
    Container().SetLastTime(TimeManager::UTCNow());
}

// Either storage may be left unset; the loop passes over it and still limits the other.
void ConstructionTransportTest::OnEnable() {
    for (const Engine::Ref<ResourceStorage>* storage : {&_sourceStorage, &_targetStorage}) {
        if (*storage) {
            (*storage)->SetResourceLimit(_resourceLimit);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(ConstructionTransport)
RUNTIME_RECORD_CONVERSIONS(ConstructionTransportTest)

void RegisterConstructionTransportComponentTypes() {
    Engine::ComponentTypes::Register<ConstructionTransport>();
    Engine::ComponentTypes::Register<ConstructionTransportTest>();
}

}  // namespace Game
