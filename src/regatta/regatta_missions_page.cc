/*
 * Runs the missions page: it loads the list, tracks the selected mission and carries out taking,
 * completing, cancelling and skipping through RegattaManager. Events from the grid and the header
 * are hooked up in OnEnable; most start a coroutine, whose result is then applied to the grid and,
 * through SetSelection, to the header. _totalSlots marks where the taken missions begin, and
 * _skipButtonPrice holds the price on offer, or -1 for none. The refresh, take, complete and
 * cancel paths check a liveness flag after waiting on the manager, because the page may be
 * destroyed meanwhile.
 */
#include "regatta/regatta_missions_page.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "clans/message_screen.h"
#include "extensions/core/engine_classes_extensions.h"
#include "host/app_host/task_extensions.h"
#include "island_screens/resource_purchase_helper.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_mission.h"
#include "regatta/regatta_mission_buttons.h"
#include "regatta/regatta_mission_header.h"
#include "regatta/regatta_missions_grid.h"
#include "regatta/regatta_screen.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/regatta_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game::Regatta {

namespace {

using ActionState = RegattaMissionsActionButton::State;
using Sunmeadow::Nakama::RequestInitiator;
using Sunmeadow::Nakama::RequestOptions;
using Tarn::Extensions::EngineClassesExtensions;

// Where the clanmate bubble stands from the tapped cell.
constexpr Engine::Vector2 kInfoBubbleOffset{0, 200};

std::string Localized(const std::string& key) {
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
}

// False when either side has no id, so a page that shows no mission matches nothing in a fresh
// list.
bool IsSame(const std::shared_ptr<RegattaMission>& a, const std::optional<std::string>& id) {
    return a && a->Record() && id && a->Record()->Id == id;
}

}  // namespace

RegattaMissionsPage::RegattaMissionsPage() = default;

RegattaMissionsPage::~RegattaMissionsPage() = default;

// Gives the tail's place as a fraction of the bubble's width. The double remainder keeps negative
// slots in range: slot 4 is column 1 and gives 0.5, while -1 becomes (-1 + 3) % 3 = 2 and gives
// 0.75.
float RegattaMissionsPage::BubbleTailOf(int slotIdx) {
    switch (((slotIdx % 3) + 3) % 3) {
    case 0:
        return 0.25f;
    case 2:
        return 0.75f;
    default:
        return 0.5f;
    }
}

std::string RegattaMissionsPage::BubbleText() const {
    return _textInfoBubble && _textInfoBubble->ActiveSelf() && _textInfoBubbleText
               ? _textInfoBubbleText->Text()
               : std::string();
}

std::string
RegattaMissionsPage::GetClanmateInProgressMessage(const std::string& clanmateName) const {
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
        ClanmateInProgressMessageKey, clanmateName);
}

// The subscriptions are collected in one list that OnDisable clears, so switching the page off and
// on does not stack handlers. The base call comes last, when the handlers are already in place.
void RegattaMissionsPage::OnEnable() {
    if (_adapter) {
        _subscriptions.push_back(
            _adapter->ItemClicked.Subscribe(this, &RegattaMissionsPage::OnItemClicked));
        _subscriptions.push_back(_adapter->ShouldUpdateScreenState.Subscribe(
            this, &RegattaMissionsPage::OnShouldUpdateScreenState));
        _subscriptions.push_back(
            _adapter->RefreshRequested.Subscribe(this, &RegattaMissionsPage::OnRefreshRequested));
    }
    if (_header) {
        _subscriptions.push_back(_header->ShouldUpdateButtons.Subscribe(
            this, &RegattaMissionsPage::UpdateHeaderButtons));
        if (_header->ActionButton()) {
            if (Runtime::Event<>* click = _header->ActionButton()->OnClick()) {
                _subscriptions.push_back(
                    click->Subscribe(this, &RegattaMissionsPage::OnActionButtonClicked));
            }
        }
        if (const Engine::Ref<RegattaMissionsSkipButton>& skip = _header->SkipButton()) {
            if (Runtime::Event<>* paid = skip->SuccessPurchase()) {
                _subscriptions.push_back(paid->Subscribe(
                    [this] { Halden::Threading::TaskExtensions::Forget(BuyMissingResources()); }));
            }
            if (Runtime::Event<ResourceType, int>* lacking = skip->NotEnough()) {
                _subscriptions.push_back(lacking->Subscribe([](ResourceType type, int amount) {
                    NotEnough::Something(type, amount, "unknown", false);
                }));
            }
        }
    }
    RegattaTabPageWithEmptyStates::OnEnable();
}

void RegattaMissionsPage::OnDisable() {
    _subscriptions.clear();
    RegattaTabPageWithEmptyStates::OnDisable();
}

// The mission is shared and may outlive the page, so its selected mark is taken off here.
void RegattaMissionsPage::OnDestroy() {
    if (_selectedMission) {
        _selectedMission->SetSelected(false);
    }
    RegattaTabPageWithEmptyStates::OnDestroy();
}

void RegattaMissionsPage::LoadData() {
    Halden::Threading::TaskExtensions::Forget(RefreshMissions(ShowingLoadOptions()));
}

void RegattaMissionsPage::OnRefreshRequested() {
    Halden::Threading::TaskExtensions::Forget(RefreshOnPull());
}

// The missions task is created before the status update and awaited after it. A missing manager
// skips just the status part.
Runtime::Task<> RegattaMissionsPage::RefreshOnPull() {
    Runtime::Task<> missions = RefreshMissions(PullRefreshOptions());
    if (const Engine::Ref<RegattaManager> manager = RegattaManager::Instance()) {
        (void)co_await manager->UpdateMissionsStatus(true);
    }
    co_await missions;
}

Runtime::Task<> RegattaMissionsPage::RefreshMissions(RequestOptions options) {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    if (!manager) {
        co_return;
    }
    const std::weak_ptr<bool> alive = Liveness();
    std::optional<RegattaMissions> missions;
    {
        // The scope ends with this block, so the loading state covers the request but not the work
        // on its answer.
        const LoadingScope loading(*this);
        _totalSlots = -1;
        missions = co_await manager->GetMissions(options, Token());
        if (!Exists(alive)) {
            co_return;
        }
        UpdateHeaderButtons();
    }
    // An empty answer keeps what the grid shows.
    if (!missions || missions->empty()) {
        co_return;
    }
    // Selecting the active mission first puts it in the header, so the id read next is normally
    // its own: the player's running mission wins over whatever was shown before.
    if (const std::shared_ptr<RegattaMission> active = manager->ActiveMission()) {
        SetSelection(active);
    }
    // The answer's objects are new: the shown mission is found again by its id.
    const std::optional<std::string> shownId =
        _header ? _header->MissionID() : std::optional<std::string>();
    std::shared_ptr<RegattaMission> shown;
    for (std::size_t index = 0; index < missions->size(); ++index) {
        const std::shared_ptr<RegattaMission>& mission = (*missions)[index];
        if (!mission) {
            continue;
        }
        // The first entry that is not a slot marks the start of the taken missions. Six slots
        // followed by two taken missions give 6; a list of slots alone falls through to its full
        // size below.
        if (_totalSlots < 0 && !mission->IsSlot()) {
            _totalSlots = static_cast<int>(index);
        }
        if (IsSame(mission, shownId)) {
            shown = mission;
        }
    }
    if (_totalSlots < 0) {
        _totalSlots = static_cast<int>(missions->size());
    }
    // If the shown mission is not in the answer, this clears the selection. It runs before
    // ConnectData, so the cells are drawn with the selected mark already set.
    SetSelection(shown);
    if (_adapter) {
        _adapter->ConnectData(*missions);
    }
}

// A null mission clears the selection. The order matters: the header takes the mission before it
// is moved away, and _selectedMission is stored before UpdateHeaderButtons, which reads it. The
// header is filled only when the grid exists too, since the fallback icon comes from there.
void RegattaMissionsPage::SetSelection(std::shared_ptr<RegattaMission> mission) {
    if (!Exists(Liveness())) {
        return;
    }
    if (_selectedMission && _selectedMission != mission) {
        _selectedMission->SetSelected(false);
    }
    if (_header && _adapter) {
        _header->SetData(mission, &_adapter->FallbackIcon());
    }
    _selectedMission = std::move(mission);
    UpdateHeaderButtons();
    if (_selectedMission) {
        _selectedMission->SetSelected(true);
    }
}

// A completed mission stays selected and its button changes to the completing one. Otherwise the
// grid has just dropped the selected mission, so the selection goes as well.
void RegattaMissionsPage::OnShouldUpdateScreenState() {
    if (!_selectedMission) {
        return;
    }
    if (_selectedMission->IsCompleted()) {
        UpdateHeaderButtons();
    } else {
        SetSelection(nullptr);
    }
}

// Any tap first hides the bubble left by an earlier one. A clanmate's mission then brings up its
// owner's name and a cooling one starts the skip; neither changes the selection.
void RegattaMissionsPage::OnItemClicked(RegattaMissionView& view) {
    EngineClassesExtensions::SetActiveIfPresent(_textInfoBubble, false);
    const std::shared_ptr<RegattaMission> mission = view.Mission();
    if (!mission || mission->IsEmpty()) {
        return;
    }
    if (mission->IsTaken() && !mission->IsMine()) {
        ShowClanmateBubble(view);
        return;
    }
    if (mission->IsOnCooldown()) {
        Halden::Threading::TaskExtensions::Forget(SkipCooldown(mission));
        return;
    }
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    const std::shared_ptr<RegattaMission> active = manager ? manager->ActiveMission() : nullptr;
    // While the player has an unexpired mission, a tap on another cell does not take the header
    // away from it.
    if (!active || active->IsExpired()) {
        SetSelection(mission);
    }
}

void RegattaMissionsPage::ShowClanmateBubble(const RegattaMissionView& view) {
    if (!_textInfoBubble) {
        return;
    }
    _textInfoBubble->SetActive(true);
    // The tail points at the tapped cell's column: the bubble moves the other way.
    if (const auto bubble = _textInfoBubble->GetComponent<Engine::UI::RectTransform>()) {
        // With a width of 400, column 0 has its tail at 0.25 and moves the bubble 200 - 100 = 100
        // to the right; column 2 moves it 100 to the left and the middle column not at all.
        const float width = bubble->SizeDelta().x;
        const float tail = BubbleTailOf(view.Mission()->SlotIdx());
        bubble->Transform().SetPosition(
            view.Transform().Position()
            + Engine::Vector3{width / 2 - tail * width + kInfoBubbleOffset.x, kInfoBubbleOffset.y,
                              0});
    }
    if (_textInfoBubbleText) {
        _textInfoBubbleText->SetText(
            GetClanmateInProgressMessage(ClanmateOwnerName(*view.Mission())));
    }
}

void RegattaMissionsPage::UpdateHeaderButtons() {
    // Price and skip button are reset before any early return, so no earlier mission's price
    // remains for BuyMissingResources to charge.
    _skipButtonPrice = -1;
    if (!_header) {
        return;
    }
    const Engine::Ref<RegattaMissionsSkipButton>& skip = _header->SkipButton();
    if (skip) {
        skip->SetActive(false);
    }
    if (!_header->ActionButton()) {
        return;
    }
    RegattaMissionsActionButton& button = *_header->ActionButton();
    const std::shared_ptr<RegattaMission>& selected = _selectedMission;
    if (!selected || selected->IsEmpty()) {
        button.SetActive(false);
        return;
    }
    const bool mine = selected->IsMine();
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    const std::shared_ptr<RegattaMission> active = manager ? manager->ActiveMission() : nullptr;
    ActionState state = ActionState::Start;
    // The player's own unexpired mission can be completed or cancelled. Any other gets Start,
    // unless it is taken, out of reach at this progression, or the player already has an unexpired
    // one; then the button is hidden.
    if (mine && !selected->IsExpired()) {
        state = selected->IsCompleted() ? ActionState::Complete : ActionState::Cancel;
    } else if (selected->IsTaken() || !selected->CanBeGottenOnThisProgression()
               || (active && !active->IsExpired())) {
        button.SetActive(false);
        return;
    }
    button.SetState(state, selected->Type());
    button.SetActive(true);
    if (mine && skip && !selected->IsCompleted()) {
        _skipButtonPrice = MissingResourcesPrice(*selected);
        if (_skipButtonPrice > 0) {
            skip->SetPrice(_skipButtonPrice);
            skip->SetActive(true);
        }
    }
}

// Returns -1 when there is nothing to offer. Only the mission's first resource is priced: with a
// target of 50 and 20 in storage, the price is that of the missing 30, and with 50 or more stored
// there is no offer. A mission without a task has a target of 0 and so ends there too.
int RegattaMissionsPage::MissingResourcesPrice(const RegattaMission& mission) const {
    if (!GameSettings::IsReady() || !GameSettings::Get().Regatta().IsFastResourcePurchaseAllowed()
        || mission.Resources().empty()) {
        return -1;
    }
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    if (!storage) {
        return -1;
    }
    const ResourceType resource = mission.Resources().front();
    // Subtracted in 64 bits so that a large stored amount cannot overflow; the result is capped to
    // the int range before the price is asked for.
    const std::int64_t missing =
        static_cast<std::int64_t>(MissionTarget(mission)) - storage->GetResourceForPlayer(resource);
    if (missing <= 0) {
        return -1;
    }
    return ResourcePurchaseHelper::GetConvertionPriceInGems(
        resource, static_cast<int>(std::min<std::int64_t>(missing, INT32_MAX)),
        RegattaScreen::Placement);
}

Runtime::Task<> RegattaMissionsPage::BuyMissingResources() {
    if (_skipButtonPrice == -1) {
        co_return;
    }
    // Copied before the wait, because a successful completion clears the selection, and
    // UpdateHeaderButtons then resets the member to -1. The price is deducted only once the
    // mission has been completed.
    const int price = _skipButtonPrice;
    const bool completed = co_await TryCompleteMission();
    if (completed) {
        if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
            storage->RemoveResourceFromPlayer(ResourceType::Gold, price,
                                              RegattaMissionsSkipButton::Placement);
        }
    }
    _skipButtonPrice = -1;
}

void RegattaMissionsPage::OnActionButtonClicked() {
    if (!_header || !_header->ActionButton()) {
        return;
    }
    switch (_header->ActionButton()->CurrentState()) {
    case ActionState::Start:
        Halden::Threading::TaskExtensions::Forget(TryTakeMission());
        break;
    case ActionState::Complete:
        // The wrapper awaits the bool task and drops its result. The task is handed over as a
        // parameter, so it lives in the wrapper's own coroutine frame rather than in a capture.
        Halden::Threading::TaskExtensions::Forget(
            [](Runtime::Task<bool> completion) -> Runtime::Task<> {
                static_cast<void>(co_await completion);
            }(TryCompleteMission()));
        break;
    case ActionState::Cancel:
        Halden::Threading::TaskExtensions::Forget(TryCancelMission());
        break;
    case ActionState::Expired:
        TryRemoveMission(nullptr);
        break;
    }
}

Runtime::Task<> RegattaMissionsPage::SkipCooldown(std::shared_ptr<RegattaMission> mission) {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    if (!manager) {
        co_return;
    }
    const LoadingScope loading(*this);
    // Whether it skipped shows on the cell: the mission's state changes with its timer.
    static_cast<void>(
        co_await manager->SkipTimer(std::move(mission), RequestInitiator::User, Token()));
}

Runtime::Task<> RegattaMissionsPage::TryTakeMission() {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    if (!manager || !_selectedMission) {
        co_return;
    }
    // Start is offered when no unexpired mission is active, so this clears away the expired one.
    // Passing it by name, not as null, keeps the selection, which is the mission about to be
    // taken.
    if (const std::shared_ptr<RegattaMission> active = manager->ActiveMission()) {
        TryRemoveMission(active);
    }
    const std::weak_ptr<bool> alive = Liveness();
    const std::shared_ptr<RegattaMission> mission = _selectedMission;
    const std::optional<std::string> missionId = mission->Record()->Id;
    std::shared_ptr<RegattaMission> answer;
    {
        const LoadingScope loading(*this);
        answer = co_await manager->ReserveMission(mission, RequestInitiator::User, Token());
        if (!Exists(alive)) {
            co_return;
        }
    }
    if (answer) {
        // The manager put the new mission into the freed slot and the taken one at the start of
        // the taken missions: the grid does the same.
        const int index = mission->SlotIdx();
        if (_adapter) {
            // Neither edit renumbers; one pass at the end does it for both. With six slots and the
            // mission taken from slot 2, the answer goes to 2, the mission is inserted at 6, and
            // the numbers from 2 up are written again.
            _adapter->SetMission(index, answer, false);
            _adapter->AddMission(_totalSlots, mission, false);
            _adapter->SyncIndicesAbove(index);
        }
        // The taken mission stays selected, so the buttons have to be worked out again for its new
        // state.
        UpdateHeaderButtons();
        co_return;
    }
    if (manager->ActiveMission() == mission) {
        // Taken, with nothing dealt into the freed slot: the race's list dropped the slot's
        // entry, so the grid reloads it and keeps the held mission selected; this is no refusal.
        co_await RefreshMissions(ShowingLoadOptions());
        co_return;
    }
    SetSelection(nullptr);
    // The server's own list tells why: the cached one still shows the mission free.
    co_await RefreshMissions(RequestOptions(true, 0, RequestInitiator::Game));
    if (!Exists(alive)) {
        co_return;
    }
    co_await ExplainRefusedTake(missionId.value_or(std::string()));
}

// Tries the reasons in turn: a clanmate holds the mission, the cached status has no missions left,
// or a fresh status says so. When none of them is confirmed, no message is shown.
Runtime::Task<> RegattaMissionsPage::ExplainRefusedTake(std::string missionId) {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    RegattaCache* cache = manager ? manager->Cache() : nullptr;
    if (!cache) {
        co_return;
    }
    std::shared_ptr<RegattaMission> cached;
    int index = -1;
    if (cache->TryGetMission(missionId, cached, index) && cached && cached->IsTaken()
        && !cached->IsMine()) {
        if (const std::string name = ClanmateOwnerName(*cached); !name.empty()) {
            ShowError(GetClanmateInProgressMessage(name));
            co_return;
        }
    }
    if (!cache->MissionsStatus) {
        co_return;
    }
    if (cache->MissionsStatus->Value.MissionsLeft <= 0) {
        ShowNoMissionsLeft();
        co_return;
    }
    const std::weak_ptr<bool> alive = Liveness();
    SetLoadingState(true);
    const bool updated = co_await manager->UpdateMissionsStatus(true, Token());
    if (!Exists(alive)) {
        co_return;
    }
    SetLoadingState(false);
    // Fetched again, since the manager may have replaced its cache during the wait.
    cache = manager->Cache();
    if (updated && cache && cache->MissionsStatus
        && cache->MissionsStatus->Value.MissionsLeft <= 0) {
        ShowNoMissionsLeft();
    }
}

void RegattaMissionsPage::ShowNoMissionsLeft() {
    ShowError(Localized(NoMissionsLeftKey));
    SetSelection(nullptr);
}

void RegattaMissionsPage::ShowError(const std::string& text) {
    Clans::MessageScreen::Show(Clans::MessageScreenInput(Localized(ErrorMessageTitleKey), text,
                                                         Clans::MessageScreenButtons::Ok, true,
                                                         Clans::MessageScreenPopupWidth::Small));
}

// The result is returned even when the page is gone, because BuyMissingResources decides by it
// whether to charge.
Runtime::Task<bool> RegattaMissionsPage::TryCompleteMission() {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    if (!manager || !_selectedMission) {
        co_return false;
    }
    const std::weak_ptr<bool> alive = Liveness();
    const std::shared_ptr<RegattaMission> mission = _selectedMission;
    const LoadingScope loading(*this);
    const bool ok = co_await manager->CompleteMission(mission, RequestInitiator::User, Token());
    if (Exists(alive)) {
        if (ok) {
            // Raised before the removal, so listeners are told while the mission is still in the
            // grid and selected.
            MissionCompleted.Raise(mission);
            if (_adapter) {
                _adapter->RemoveMission(mission, true);
            }
            SetSelection(nullptr);
        } else if (!manager->ActiveMission()) {
            // After a failure the selection is kept as long as the manager still has an active
            // mission, so the player can try again.
            SetSelection(nullptr);
        }
    }
    co_return ok;
}

Runtime::Task<> RegattaMissionsPage::TryCancelMission() {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    if (!manager || !_selectedMission) {
        co_return;
    }
    const std::weak_ptr<bool> alive = Liveness();
    const std::shared_ptr<RegattaMission> mission = _selectedMission;
    const LoadingScope loading(*this);
    const bool ok = co_await manager->CancelMission(mission, RequestInitiator::User, Token());
    // A refused cancel leaves the grid and the selection as they were.
    if (Exists(alive) && ok) {
        if (_adapter) {
            _adapter->RemoveMission(mission, true);
        }
        SetSelection(nullptr);
    }
}

// Null stands for the selected mission and also clears the selection afterwards; a mission passed
// explicitly leaves the selection alone, which TryTakeMission depends on.
void RegattaMissionsPage::TryRemoveMission(std::shared_ptr<RegattaMission> mission) {
    const bool selected = !mission;
    if (selected) {
        mission = _selectedMission;
    }
    if (!mission) {
        return;
    }
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    // Another mission that is active in the manager stays so.
    if (manager && manager->ActiveMission() == mission) {
        manager->SetActiveMission(nullptr);
    }
    if (_adapter) {
        _adapter->RemoveMission(mission, true);
    }
    if (selected) {
        SetSelection(nullptr);
    }
}

RUNTIME_RECORD_CONVERSIONS(RegattaMissionsPage)
ENGINE_COMPONENT_TYPE(RegattaMissionsPage)

}  // namespace Game::Regatta
