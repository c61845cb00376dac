/*
 * Lets a developer load an embedded save, reload a recent one, or delete or copy the current one.
 * Picking a collection refills the save list, and a load or delete first goes through
 * AskConfirmation, which swaps the main frame for a yes/no frame and keeps the action until
 * CloseConfirmation runs it. A confirmed load moves the save to the front of the recent list,
 * stores that list in the player preferences and then calls LoadSave. The list is read once, at
 * construction, and text that cannot be parsed is set aside rather than lost.
 */
#include "framework/console/saves_console_window_base.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "devconsole/console_controls.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_selections.h"
#include "devconsole/console_widget.h"
#include "host/framework/embedded_saves_repository.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/color.h"
#include "platform/engine/player_prefs.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Loomwork::DevConsole {

namespace Console = Halden::DevConsole;

namespace {

constexpr float kCollectionsWidth = 300;
constexpr float kLoadWidth = 150;
constexpr std::string_view kSeparator = " | ";

// Returns a view into the given text, so the result is valid only as long as that text is. Text
// made of blanks alone becomes empty.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

SavesConsoleWindowBase::SaveItem::SaveItem(std::string collection, std::string save)
    : _collection(std::move(collection))
    , _save(std::move(save)) {}

std::string SavesConsoleWindowBase::SaveItem::ToString() const {
    return _collection + std::string(kSeparator) + _save;
}

// Reverses ToString by splitting at the first bar and trimming both sides: "Main | a/b" gives
// "Main" and "a/b". Later bars stay in the save's name, so a collection's name must not contain
// one. Text without a bar throws.
SavesConsoleWindowBase::SaveItem SavesConsoleWindowBase::SaveItem::Parse(std::string_view text) {
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) {
        throw Runtime::FormatException("Failed to parse string '" + std::string(text) + "'");
    }
    return SaveItem(std::string(Trim(text.substr(0, bar))),
                    std::string(Trim(text.substr(bar + 1))));
}

// Keeps the list newest first and free of duplicates: pushing C onto A, B, C gives C, A, B.
void SavesConsoleWindowBase::Data::PushRecentSave(const std::string& collection,
                                                  const std::string& name) {
    if (!_recentSaves) {
        _recentSaves.emplace();
    }
    std::vector<SaveItem>& saves = *_recentSaves;
    const SaveItem item(collection, name);
    const auto found = std::find(saves.begin(), saves.end(), item);
    // In an empty list begin and end are equal, so the second test tells "nothing there" from
    // "already in front".
    if (found == saves.begin() && found != saves.end()) {
        return;
    }
    if (found != saves.end()) {
        saves.erase(found);
    }
    saves.insert(saves.begin(), item);
    // The oldest entries are at the back, so cutting the tail drops those.
    if (saves.size() > static_cast<std::size_t>(RecentSavesCapacity)) {
        saves.resize(static_cast<std::size_t>(RecentSavesCapacity));
    }
}

// The data is loaded in the initializer list because FillRecentSaves and TrySelectRecentSave read
// it while the window is being built.
SavesConsoleWindowBase::SavesConsoleWindowBase() : _data(LoadData()) {
    SetCaption("Saves");
    Console::ConsoleTextExtensions::AddText(*this, "WARNING!\nSome actions here lead to app quit.")
        ->SetTextAlignment(Engine::UI::TextAnchor::MiddleCenter)
        .SetColor(Engine::Color{212.0f / 255, 102.0f / 255, 105.0f / 255, 1});

    _mainFrame = Console::ConsoleVertictalLayoutExtensions::AddVerticalLayout(*this);
    auto collections = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*_mainFrame);
    _categoriesSelection = Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::StringSelectionExtensions::AddStringSelection(*collections), kCollectionsWidth);
    for (const std::string& collection : EmbeddedSavesRepository::GetCollections()) {
        _categoriesSelection->AddItem(collection, collection);
    }
    // Passes false because the control already shows the collection that was just picked.
    _categoriesSelection->AddValueChangedHandler([this](Console::StringSelection& selection) {
        SelectCollection(selection.Value(), false);
    });
    _savesSelection = Console::StringSelectionExtensions::AddStringSelection(*collections);
    // The handler uses _loadButton, which is assigned just below, so no selection may change in
    // between.
    _savesSelection->AddValueChangedHandler([this](Console::StringSelection& selection) {
        _loadButton->SetInteractable(selection.HasValue());
    });
    _loadButton = Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleButtonExtensions::AddButton(*collections, "Load",
                                                    [this] { OnLoadButtonClick(); }),
        kLoadWidth);
    _loadButton->SetInteractable(false);

    auto recent = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*_mainFrame);
    _recentSavesSelection = Console::StringSelectionExtensions::AddStringSelection(*recent);
    _recentSavesSelection->AddValueChangedHandler([this](Console::StringSelection& selection) {
        _recentSaveLoadButton->SetInteractable(selection.HasValue());
    });
    _recentSaveLoadButton = Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleButtonExtensions::AddButton(*recent, "Load",
                                                    [this] { OnLoadRecentSaveButtonClick(); }),
        kLoadWidth);
    _recentSaveLoadButton->SetInteractable(false);
    // Saves that are no longer embedded are left out, so the row can be empty even when recent
    // saves are stored; its button then stays disabled.
    if (FillRecentSaves() > 0) {
        _recentSavesSelection->SetSelectedItemIndex(0);
        _recentSaveLoadButton->SetInteractable(true);
    }

    auto current = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*_mainFrame);
    Console::ConsoleButtonExtensions::AddButton(*current, "Delete current save",
                                                [this] { OnDeleteButtonClick(); });
    Console::ConsoleButtonExtensions::AddButton(*current, "Copy current save",
                                                [this] { CopySaveToClipboard(); });

    // The confirmation frame sits beside the main frame, not inside it, so one can be hidden while
    // the other is shown.
    _confirmationFrame = Console::ConsoleVertictalLayoutExtensions::AddVerticalLayout(*this);
    _confirmationText = Console::ConsoleTextExtensions::AddText(*_confirmationFrame, "");
    Console::ConsoleSpaceExtensions::AddSpace(*_confirmationFrame,
                                              Console::ConsoleSpace::DefaultSpace);
    auto answers =
        Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*_confirmationFrame);
    Console::ConsoleButtonExtensions::AddButton(*answers, "Yes",
                                                [this] { CloseConfirmation(true); });
    Console::ConsoleButtonExtensions::AddButton(*answers, "No",
                                                [this] { CloseConfirmation(false); });
    _confirmationFrame->SetVisible(false);

    // Tries the newest recent save, then the collection "Main", then the first collection; each
    // step runs only if the one before found nothing.
    if (!TrySelectRecentSave() && !TrySelectCollection("Main")) {
        TrySelectAnyCollection();
    }
}

SavesConsoleWindowBase::~SavesConsoleWindowBase() = default;

// Accepts both kinds of slash: "a/b\c" gives "c". A name without a separator is returned whole.
std::string SavesConsoleWindowBase::FileName(std::string_view save) {
    const std::size_t separator = save.find_last_of("/\\");
    return std::string(separator == std::string_view::npos ? save : save.substr(separator + 1));
}

SavesConsoleWindowBase::Data SavesConsoleWindowBase::LoadData() {
    Data data;
    const std::string text = Engine::PlayerPrefs::GetString(DataKey);
    if (text.empty()) {
        return data;
    }
    try {
        Runtime::PopulateFromJsonText(text, Runtime::RecordRef(data));
    } catch (...) {
        // The unreadable text is set aside before an empty list is returned, because the next
        // SaveData writes to DataKey again.
        const std::string keptAs = Engine::PlayerPrefs::KeepAsUnreadable(DataKey);
        Runtime::Console::LogWarning(
            "[Dev Console]: the recent saves could not be read and are kept as '" + keptAs
            + "': " + Runtime::ExceptionMessage(std::current_exception()));
        // Returns a new object, since the failed parse may have filled part of data.
        return Data();
    }
    return data;
}

void SavesConsoleWindowBase::SaveData() const {
    Engine::PlayerPrefs::SetString(DataKey, Runtime::ToJsonText(Runtime::ConstRecordRef(_data)));
    // Saves at once, because some of this window's actions lead to the app quitting.
    Engine::PlayerPrefs::Save();
}

void SavesConsoleWindowBase::CloseApplication() {
    LoomGameSaveData::CloseApplication();
}

// Fills the dropdown with the recent saves that still exist and returns the number of items in it.
// Skipped entries stay in _data.
int SavesConsoleWindowBase::FillRecentSaves() {
    if (!_data.RecentSaves() || _data.RecentSaves()->empty()) {
        return 0;
    }
    for (const SaveItem& item : *_data.RecentSaves()) {
        if (EmbeddedSavesRepository::ContainsSave(item.Collection(), item.Save())) {
            // The value keeps the full save name for Parse, while the text shows only its last
            // part: "Main | x/boss" is shown as "Main | boss".
            _recentSavesSelection->AddItem(item.ToString(), item.Collection()
                                                                + std::string(kSeparator)
                                                                + FileName(item.Save()));
        }
    }
    return static_cast<int>(_recentSavesSelection->Items().size());
}

bool SavesConsoleWindowBase::TrySelectRecentSave() {
    if (!_data.RecentSaves() || _data.RecentSaves()->empty()) {
        return false;
    }
    // Only the newest entry is considered; if it no longer exists, older ones are not tried.
    const SaveItem& newest = _data.RecentSaves()->front();
    if (!EmbeddedSavesRepository::ContainsSave(newest.Collection(), newest.Save())) {
        return false;
    }
    SelectSave(newest.Collection(), newest.Save());
    return true;
}

bool SavesConsoleWindowBase::TrySelectCollection(const std::string& name) {
    if (!EmbeddedSavesRepository::ContainsCollection(name)) {
        return false;
    }
    SelectCollection(name, true);
    return true;
}

bool SavesConsoleWindowBase::TrySelectAnyCollection() {
    if (_categoriesSelection->Items().empty()) {
        return false;
    }
    SelectCollection(_categoriesSelection->Items().front().Value, true);
    return true;
}

// Shows the collection's saves with none selected. An unknown collection leaves the list empty.
void SavesConsoleWindowBase::SelectCollection(const std::string& collection,
                                              bool updateControlView) {
    if (updateControlView) {
        _categoriesSelection->SetValue(collection);
    }
    // The selection is cleared before the items are, so it never points at an item that has been
    // removed.
    _savesSelection->SetSelectedItemIndex(-1);
    _savesSelection->Items().clear();
    if (EmbeddedSavesRepository::ContainsCollection(collection)) {
        for (const std::string& save : EmbeddedSavesRepository::GetSaves(collection)) {
            _savesSelection->AddItem(save, FileName(save));
        }
    }
    _loadButton->SetInteractable(false);
}

void SavesConsoleWindowBase::SelectSave(const std::string& collection, const std::string& save) {
    // The collection comes first, because it refills the list in which the save is then looked up
    // and disables the button.
    SelectCollection(collection, true);
    _savesSelection->SetValue(save);
    _loadButton->SetInteractable(_savesSelection->HasValue());
}

void SavesConsoleWindowBase::OnLoadButtonClick() {
    if (!_savesSelection->HasValue()) {
        return;
    }
    const int index = _savesSelection->SelectedItemIndex();
    const std::string text = _savesSelection->Items()[static_cast<std::size_t>(index)].Text;
    const std::string collection = _categoriesSelection->Value();
    const std::string save = _savesSelection->Value();
    // Collection and save are captured as copies, so the action loads what was asked about even if
    // the selections change before the answer.
    AskConfirmation(
        "Load save '" + text + "'?",
        [this, collection, save] {
            // The recent list is updated and stored before the load starts, so it is kept even if
            // loading ends the app.
            _data.PushRecentSave(collection, save);
            SaveData();
            LoadSave(save);
        },
        nullptr);
}

void SavesConsoleWindowBase::OnLoadRecentSaveButtonClick() {
    if (!_recentSavesSelection->HasValue()) {
        return;
    }
    // The item's value is the text made by ToString, so Parse gets back the collection and the
    // full save name.
    const SaveItem item = SaveItem::Parse(_recentSavesSelection->Value());
    AskConfirmation(
        "Load save '" + FileName(item.Save()) + "'?",
        [this, item] {
            _data.PushRecentSave(item.Collection(), item.Save());
            SaveData();
            LoadSave(item.Save());
        },
        nullptr);
}

void SavesConsoleWindowBase::OnDeleteButtonClick() {
    AskConfirmation("Delete current game save?", &LoomGameSaveData::DeleteAndCloseApplication,
                    nullptr);
}

// Returns at once; the answer arrives later through CloseConfirmation. A null action means that
// the answer only closes the question.
void SavesConsoleWindowBase::AskConfirmation(std::string message, std::function<void()> yesAction,
                                             std::function<void()> noAction) {
    _yesAction = std::move(yesAction);
    _noAction = std::move(noAction);
    _confirmationText->SetText(std::move(message));
    _mainFrame->SetVisible(false);
    _confirmationFrame->SetVisible(true);
}

void SavesConsoleWindowBase::CloseConfirmation(bool confirmed) {
    // The action is taken out and both members are cleared before it runs, so an action may ask a
    // new question without having its handlers wiped afterwards. The frames are switched back
    // first for the same reason.
    std::function<void()> action = confirmed ? std::move(_yesAction) : std::move(_noAction);
    _yesAction = nullptr;
    _noAction = nullptr;
    _mainFrame->SetVisible(true);
    _confirmationFrame->SetVisible(false);
    if (action) {
        action();
    }
}

}  // namespace Loomwork::DevConsole
