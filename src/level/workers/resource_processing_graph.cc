/*
 * Credits the time that passed before the start or during a pause to a graph of mines, workers,
 * conveyors, storages and factories. The graph takes the time from each endpoint and goes forward
 * from producers to consumers, where an element sets its output count as an offer. It then goes
 * back from consumers to producers: a consumer lowers the count of its input by what it used, and
 * what remains at a mine or worker goes into its own storage or bag. The output count is thus the
 * shared state of both passes, and a change made in the wrong order would take resources twice or
 * lose them.
 */
#include "level/workers/resource_processing_graph.h"

#include <algorithm>
#include <cmath>

#include "level/workers/worker_rates.h"
#include "level/workers/workers_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/resource_mine_container.h"
#include "save/resource_storage_area.h"
#include "save/settlement_worker_container.h"
#include "save/trade_port_area.h"
#include "settings/game_settings.h"
#include "world/location.h"

namespace Game {

namespace {

// A collector type without settings yields a rate of 0, so its worker produces nothing.
float ResourcesPerMinute(AIResourceCollectorType type) {
    const auto* settings = GameSettings::Get().GetResourceCollectorSettings(type);
    return settings != nullptr ? settings->ResourcesPerMinute() : 0;
}

// The house links are stored per level name. Without a current location the name of the
// component's scene serves as the key.
std::string LevelNameOf(const Engine::Component& component) {
    auto level = Location::Instance();
    return level ? level->LevelName() : component.SceneObject()->Scene().Name();
}

}  // namespace

// Default for elements that cannot close a branch. Used as an endpoint, such an element logs an
// error and gives 0 s, so its producers have no time to work with.
double ResourceProcessingGraphElement::GetOfflineTime() {
    CantBeEndPointError();
    return 0;
}

void ResourceProcessingGraphElement::UpdateOfflineTime() {
    CantBeEndPointError();
}

// Conveyors and storages read their first input only; further inputs have no effect on them. A
// missing one is logged and returned as null, which the callers treat as an offer of 0.
ResourceProcessingGraphElement* ResourceProcessingGraphElement::FirstInput() {
    if (_inputs.empty() || !_inputs.front()) {
        ShouldHaveInputError();
        return nullptr;
    }
    return _inputs.front().Get();
}

void ResourceProcessingGraphElement::CantBeEndPointError() const {
    Runtime::Console::LogError(std::string(KindName()) + " can't be end point");
}

void ResourceProcessingGraphElement::ShouldHaveInputError() const {
    Runtime::Console::LogError(std::string(KindName()) + " should have input");
}

// Mine: whole intervals of the time; what nobody took goes into the mine's own storage.

std::string_view MineProcessingGraphElement::KindName() const {
    return Runtime::TypeOf<MineProcessingGraphElement>()->Name();
}

void MineProcessingGraphElement::UpdateState() {
    if (_mine) {
        SetOutputType(_mine->GetResourceType());
    }
}

// The graph calls the processing methods only on active elements, so this null check is what
// allows them to use `_mine` directly.
bool MineProcessingGraphElement::IsActive() const {
    return _mine && _mine->SceneObject()->ActiveInHierarchy();
}

void MineProcessingGraphElement::DoOfflineProcessing(double time) {
    _time = time;
    ResourceMineContainer* timer = _mine->Container();
    const double interval = timer != nullptr ? timer->Interval() : 0;
    // One unit per whole interval: 630 s at an interval of 60 s gives 10. A missing timer, or an
    // interval that is zero or not finite, gives 0 and avoids a bad division.
    SetOutputCount(interval > 0 && std::isfinite(interval) ? WholeCount(time / interval) : 0);
}

void MineProcessingGraphElement::CompleteOfflineProcessing() {
    // By now the consumers have subtracted what they took, so the count holds only the units left
    // over.
    if (OutputCount() > 0) {
        (void)_mine->AddResources(OutputCount(), Placement);
    }
    // The graph credited this time: the mine's own catch-up keeps only the remainder.
    if (ResourceMineContainer* timer = _mine->Container();
        timer != nullptr && timer->Interval() > 0) {
        // In the example of 630 s the timer is set to 30 s. Leaving the full time on it would let
        // the mine produce the same ten units again.
        timer->UpdateLastIterationTime(std::fmod(_time, static_cast<double>(timer->Interval())));
    }
}

// Worker: the units its kind gathers in the time, into its bag.

std::string_view WorkerProcessingGraphElement::KindName() const {
    return Runtime::TypeOf<WorkerProcessingGraphElement>()->Name();
}

void WorkerProcessingGraphElement::UpdateState() {
    if (_collector) {
        // Despite its name, `_interval` holds units per minute here, and the processing step
        // converts it to a rate per second.
        _interval = ResourcesPerMinute(_collector->Type());
        SetOutputType(_collector->GetResourceType());
    }
}

bool WorkerProcessingGraphElement::IsActive() const {
    return _collector && _collector->SceneObject()->ActiveInHierarchy();
}

void WorkerProcessingGraphElement::DoOfflineProcessing(double time) {
    SetOutputCount(WholeCount(PerSecond(_interval) * time));
}

// The bag is the storage under the collector's id. The stored amount is ignored, because this
// element reads no input to which a rest could be handed back.
void WorkerProcessingGraphElement::CompleteOfflineProcessing() {
    auto save = CurrentSaveArea<ResourceStorageArea>();
    if (save != nullptr && OutputCount() > 0) {
        (void)save->AddResource(_collector->EntityIdText(), OutputType(), OutputCount(), Placement);
    }
}

// Worker house: the linked worker of the house, as a worker.

std::string_view WorkerHouseProcessingGraphElement::KindName() const {
    return Runtime::TypeOf<WorkerHouseProcessingGraphElement>()->Name();
}

// The link is read anew on every run, since the house's worker can change between two runs.
// Without a link both the id and the rate are cleared, so a former worker is neither computed nor
// credited.
void WorkerHouseProcessingGraphElement::UpdateState() {
    auto save = CurrentSaveArea<TradePortArea>();
    const ResourceCollectorContainer* link =
        save != nullptr && _house
            ? save->GetSettlementWorkerContainer(LevelNameOf(*this)).GetHouseLink(HouseId())
            : nullptr;
    if (link == nullptr) {
        _workerId.clear();
        _interval = 0;
        return;
    }
    _workerId = link->id;
    const ResourceType resource = AIResourceCollector::GetResourceTypeForCollector(link->type);
    SetOutputType(resource);
    if (resource != ResourceType::None) {
        _interval = ResourcesPerMinute(link->type);
    }
}

void WorkerHouseProcessingGraphElement::DoOfflineProcessing(double time) {
    SetOutputCount(WholeCount(PerSecond(_interval) * time));
}

void WorkerHouseProcessingGraphElement::CompleteOfflineProcessing() {
    auto save = CurrentSaveArea<ResourceStorageArea>();
    // The id check keeps output from being stored under an empty name when the house has no linked
    // worker.
    if (save != nullptr && OutputCount() > 0 && !_workerId.empty()) {
        (void)save->AddResource(_workerId, OutputType(), OutputCount(), Placement);
    }
}

// Conveyor: passes its input's output on and hands back what nobody took.

std::string_view ConveyorProcessingGraphElement::KindName() const {
    return Runtime::TypeOf<ConveyorProcessingGraphElement>()->Name();
}

void ConveyorProcessingGraphElement::UpdateState() {
    if (_transport) {
        SetOutputType(_transport->TransportResourceType());
    }
}

// A conveyor counts as active once it is constructed; unlike the other elements that check a
// component, it does not ask whether the object is active in the scene.
bool ConveyorProcessingGraphElement::IsActive() const {
    return _transport && _transport->IsConstructed();
}

void ConveyorProcessingGraphElement::DoOfflineProcessing(double) {
    ResourceProcessingGraphElement* input = FirstInput();
    // The offer is remembered because consumers lower the output count later; the difference
    // between the two is what they took.
    _offered = input != nullptr ? input->OutputCount() : 0;
    SetOutputCount(_offered);
}

void ConveyorProcessingGraphElement::CompleteOfflineProcessing() {
    if (ResourceProcessingGraphElement* input = FirstInput()) {
        // With 40 offered and 10 left, 30 were taken, so the input drops by 30. Subtracting,
        // instead of writing the 10 directly, keeps deductions already made by the input's other
        // consumers.
        input->SetOutputCount(input->OutputCount() - (_offered - OutputCount()));
    }
}

// Storage: passes its input's output on, keeps what it can store of the rest and hands back
// what is left.

std::string_view StorageProcessingGraphElement::KindName() const {
    return Runtime::TypeOf<StorageProcessingGraphElement>()->Name();
}

void StorageProcessingGraphElement::UpdateState() {
    if (!Inputs().empty() && Inputs().front()) {
        // This relies on the forward order: the input has already set its own type when the
        // storage copies it.
        SetOutputType(Inputs().front()->OutputType());
    }
}

bool StorageProcessingGraphElement::IsActive() const {
    return _storage && _storage->SceneObject()->ActiveInHierarchy();
}

// Only the input's new production is offered to consumers. Stock that already lies in the storage
// is not part of the count.
void StorageProcessingGraphElement::DoOfflineProcessing(double) {
    ResourceProcessingGraphElement* input = FirstInput();
    _offered = input != nullptr ? input->OutputCount() : 0;
    SetOutputCount(_offered);
}

void StorageProcessingGraphElement::CompleteOfflineProcessing() {
    ResourceProcessingGraphElement* input = FirstInput();
    // With 40 offered and 25 taken, 15 are left to store. If the storage accepts 10, the input
    // drops by 25 + 10 to 5, and those 5 travel back to the producer.
    const int stored =
        OutputCount() > 0 ? _storage->AddResource(OutputType(), OutputCount(), Placement) : 0;
    if (input != nullptr) {
        input->SetOutputCount(input->OutputCount() - (_offered - OutputCount()) - stored);
    }
}

// Factory: whole batches of its interval, as many as its inputs supply and its output holds.

std::string_view FactoryProcessingGraphElement::KindName() const {
    return Runtime::TypeOf<FactoryProcessingGraphElement>()->Name();
}

void FactoryProcessingGraphElement::UpdateState() {
    _from.clear();
    if (!_factory) {
        return;
    }
    // `_from` maps each source type to the amount one batch consumes. It is rebuilt on each run,
    // so changed recipes take effect.
    for (ResourceType type : _factory->SourceResourceTypes()) {
        _from[type] = _factory->GetFromCount(type);
    }
    const auto targets = _factory->TargetResourceTypes();
    SetOutputType(targets.empty() ? ResourceType::None : targets.front());
}

bool FactoryProcessingGraphElement::IsActive() const {
    return _factory && _factory->SceneObject()->ActiveInHierarchy();
}

// The factory's own timer decides how long the branch behind it has been working. Without a timer
// the branch gets 0 s.
double FactoryProcessingGraphElement::GetOfflineTime() {
    ResourceMineContainer* timer = _factory ? _factory->Container() : nullptr;
    return timer != nullptr ? timer->Timer() : 0;
}

void FactoryProcessingGraphElement::UpdateOfflineTime() {
    if (ResourceMineContainer* timer = _factory ? _factory->Container() : nullptr) {
        // The timer restarts at zero, whereas a mine keeps its remainder. The graph does this for
        // an inactive factory too, so that time is not credited later.
        timer->UpdateLastIterationTime(0);
    }
}

// Lowers `limit` to what the scarcest input allows. With 2 wood and 3 stone per batch, offers of
// 20 and 21 allow 10 and 7 batches, so the result is 7. Whole division drops a partial batch, and
// inputs of a type the recipe lacks are passed over.
std::int64_t FactoryProcessingGraphElement::SuppliedBatches(std::int64_t limit) const {
    for (const auto& input : Inputs()) {
        if (!input) {
            continue;
        }
        auto found = _from.find(input->OutputType());
        if (found != _from.end() && found->second >= 1) {
            limit = std::min<std::int64_t>(limit, input->OutputCount() / found->second);
        }
    }
    return limit;
}

void FactoryProcessingGraphElement::DoOfflineProcessing(double time) {
    ResourceMineContainer* timer = _factory->Container();
    const double interval = timer != nullptr ? timer->Interval() : 0;
    // Each batch amount must be at least 1 as well, since it is used as a divisor. An empty recipe
    // passes this check and is then limited by time alone.
    bool valid = interval > 0 && std::isfinite(interval);
    for (const auto& [type, count] : _from) {
        valid = valid && count >= 1;
    }
    if (!valid) {
        // The flag keeps a broken factory from logging the same error on every resume.
        if (!_errorLogged) {
            Runtime::Console::LogError(std::string(KindName()) + " of "
                                       + _factory->SceneObject()->Name()
                                       + " has no valid interval or batch count");
            _errorLogged = true;
        }
        ClearOutput();
        return;
    }
    const std::int64_t iterations = WholeCount(time / interval);
    SetOutputCount(static_cast<int>(iterations > 0 ? SuppliedBatches(iterations) : 0));
}

void FactoryProcessingGraphElement::CompleteOfflineProcessing() {
    // Every input gives the same number of batches, and no more than the output can hold, so
    // nothing is taken for batches that are not made.
    const std::int64_t batches =
        std::min<std::int64_t>(SuppliedBatches(OutputCount()), _factory->GetAvailablePlace());
    // Supply is measured again because other consumers may have drawn on the same inputs since the
    // forward pass. If 7 batches are supplied and there is room for 5, 5 are made; a negative room
    // counts as 0.
    SetOutputCount(static_cast<int>(std::max<std::int64_t>(batches, 0)));
    for (const auto& input : Inputs()) {
        if (!input) {
            continue;
        }
        auto found = _from.find(input->OutputType());
        if (found != _from.end()) {
            // At 5 batches of 2 wood an offer of 20 falls to 10, and the rest is handed back
            // upstream. The product is formed in 64 bits so that it cannot overflow.
            input->SetOutputCount(static_cast<int>(input->OutputCount()
                                                   - std::int64_t{found->second} * OutputCount()));
        }
    }
    if (OutputCount() > 0) {
        _factory->AddResourcesToOut(OutputCount(), Placement);
    }
}

// The graph.

std::unordered_set<std::string>
ResourceProcessingGraph::CoveredHouseIds(const Engine::SceneObject& root) {
    // Several elements of one house give a single entry, and elements without a house id are left
    // out, so the result never contains an empty string.
    std::unordered_set<std::string> houses;
    for (const auto& element :
         root.GetComponentsInChildren<WorkerHouseProcessingGraphElement>(true)) {
        const std::string id = element->HouseId();
        if (!id.empty()) {
            houses.insert(id);
        }
    }
    return houses;
}

// Inserting at the front puts an element before everything collected so far, hence inputs before
// their consumer. For F with inputs A and B, both fed by M, the order is M, B, M, A, F. Repeated
// entries are expected and filtered later. The inputs must not form a cycle, because the recursion
// would not end.
void ResourceProcessingGraph::CreateOrder(
    ResourceProcessingGraphElement& element,
    std::vector<Engine::Ref<ResourceProcessingGraphElement>>& order) {
    order.insert(order.begin(), Engine::Ref<ResourceProcessingGraphElement>::From(&element));
    for (const auto& input : element.Inputs()) {
        if (input) {
            CreateOrder(*input, order);
        }
    }
}

void ResourceProcessingGraph::Start() {
    _order.clear();
    for (const auto& endpoint : _endpoints) {
        std::vector<Engine::Ref<ResourceProcessingGraphElement>> order;
        if (endpoint) {
            CreateOrder(*endpoint, order);
        }
        // A null endpoint still adds an empty order, which keeps the indices of `_order` and
        // `_endpoints` in step. The orders are built only here, so inputs connected later are not
        // followed.
        _order.push_back(std::move(order));
    }
    DoOfflineProcessing();
}

void ResourceProcessingGraph::OnApplicationPause(bool paused) {
    if (!paused) {
        DoOfflineProcessing();
    }
}

void ResourceProcessingGraph::DoOfflineProcessing() {
    // Producers first, each element once: the first endpoint that reaches it gives its time.
    std::vector<ResourceProcessingGraphElement*> computed;
    auto seen = [&computed](ResourceProcessingGraphElement* element) {
        return std::find(computed.begin(), computed.end(), element) != computed.end();
    };
    for (std::size_t i = 0; i < _endpoints.size() && i < _order.size(); ++i) {
        if (!_endpoints[i]) {
            continue;
        }
        const double time = _endpoints[i]->GetOfflineTime();
        for (const auto& element : _order[i]) {
            if (!element || seen(element.Get())) {
                continue;
            }
            // An element shared by two endpoints is computed once, with the time of the first.
            // Computing it again would overwrite its offer.
            computed.push_back(element.Get());
            element->UpdateState();
            if (element->IsActive()) {
                element->DoOfflineProcessing(time);
            } else {
                // An inactive element offers nothing, so its consumers do not work with a count
                // from an earlier run.
                element->ClearOutput();
            }
        }
        // Done right after the branch has used the time, so the next resume starts counting from
        // here.
        _endpoints[i]->UpdateOfflineTime();
    }
    // Every consumer before its suppliers, consumers in endpoint order: an element completes
    // once everything that takes from it has.
    std::unordered_map<ResourceProcessingGraphElement*,
                       std::vector<ResourceProcessingGraphElement*>>
        consumers;
    for (ResourceProcessingGraphElement* element : computed) {
        for (const auto& input : element->Inputs()) {
            if (input) {
                consumers[input.Get()].push_back(element);
            }
        }
    }
    std::unordered_set<ResourceProcessingGraphElement*> completed;
    auto ready = [&](ResourceProcessingGraphElement* element) {
        // An endpoint that feeds nothing has no takers; the condition then holds at once, and the
        // backward pass can begin with it.
        const auto& takers = consumers[element];
        return std::all_of(
            takers.begin(), takers.end(),
            [&](ResourceProcessingGraphElement* taker) { return completed.contains(taker); });
    };
    // In M, B, M, A, F, read backwards, M is first met after A while B is still open, so it is
    // skipped and completes at its second entry. A pass without progress ends the loop, so
    // elements that never become ready cannot keep it running.
    for (bool progress = true; progress && completed.size() < computed.size();) {
        progress = false;
        for (const auto& order : _order) {
            for (auto each = order.rbegin(); each != order.rend(); ++each) {
                ResourceProcessingGraphElement* element = each->Get();
                if (element == nullptr || completed.contains(element) || !ready(element)) {
                    continue;
                }
                // Inactive elements are marked as well, though they do no work; otherwise their
                // suppliers would wait forever and never store their output.
                completed.insert(element);
                progress = true;
                if (element->IsActive()) {
                    element->CompleteOfflineProcessing();
                }
            }
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(MineProcessingGraphElement)
RUNTIME_RECORD_CONVERSIONS(WorkerProcessingGraphElement)
RUNTIME_RECORD_CONVERSIONS(WorkerHouseProcessingGraphElement)
RUNTIME_RECORD_CONVERSIONS(ConveyorProcessingGraphElement)
RUNTIME_RECORD_CONVERSIONS(StorageProcessingGraphElement)
RUNTIME_RECORD_CONVERSIONS(FactoryProcessingGraphElement)
RUNTIME_RECORD_CONVERSIONS(ResourceProcessingGraph)

void RegisterResourceProcessingGraphComponentTypes() {
    using Engine::ComponentTypes;
    // The six element kinds and the graph appear both here and in the conversions above, while
    // their common base appears in neither.
    ComponentTypes::Register<MineProcessingGraphElement>();
    ComponentTypes::Register<WorkerProcessingGraphElement>();
    ComponentTypes::Register<WorkerHouseProcessingGraphElement>();
    ComponentTypes::Register<ConveyorProcessingGraphElement>();
    ComponentTypes::Register<StorageProcessingGraphElement>();
    ComponentTypes::Register<FactoryProcessingGraphElement>();
    ComponentTypes::Register<ResourceProcessingGraph>();
}

}  // namespace Game
