#pragma once

// The developer console's "Saves" window, without the game: it lists the collections and saves
// of the build's embedded saves repository, keeps the ten saves loaded last in the developer's
// preferences ("bw_saves_console_window", newest first), and asks inside the window before
// anything destructive. Copying and loading the game's save are left to the game's window.
//
// Rows: a red warning that some actions quit the application; the collections, the chosen
// collection's saves and "Load"; the recent saves and their "Load"; "Delete current save" and
// "Copy current save". A question replaces the three rows until "Yes" or "No" is pressed. At the
// start the newest recent save the repository still holds is chosen, else the collection "Main",
// else the first collection; a recent save the repository lost is not listed but stays stored.
// "Load" stores the recent entry before the load; "Delete current save" removes the player's save
// and quits.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "devconsole/custom_console_window.h"
#include "platform/runtime/data_record.h"

namespace Halden::DevConsole {
class ConsoleButton;
class ConsoleText;
class ConsoleVertictalLayout;
class StringSelection;
}  // namespace Halden::DevConsole

namespace Loomwork::DevConsole {

class SavesConsoleWindowBase : public Halden::DevConsole::CustomConsoleWindow {
public:
    static constexpr int RecentSavesCapacity = 10;
    static constexpr const char* DataKey = "bw_saves_console_window";

    // A save of a collection; its text form is "<collection> | <save>".
    class SaveItem {
    public:
        SaveItem() = default;
        SaveItem(std::string collection, std::string save);

        const std::string& Collection() const { return _collection; }

        // The save's resource path in the repository.
        const std::string& Save() const { return _save; }

        [[nodiscard]] std::string ToString() const;

        // Splits at the first "|" and trims both parts; a text without one is a format error
        // "Failed to parse string '<text>'".
        [[nodiscard]] static SaveItem Parse(std::string_view text);

        bool operator==(const SaveItem&) const = default;

        template <class Self = SaveItem>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("Collection", &Self::_collection),
                              Runtime::Field("Save", &Self::_save)};
        }

    private:
        std::string _collection;
        std::string _save;
    };

    // What the window keeps between runs.
    class Data {
    public:
        // Newest first; none until a save was loaded.
        const std::optional<std::vector<SaveItem>>& RecentSaves() const { return _recentSaves; }

        // Puts the save at the front (moving it there when listed further down) and drops the
        // oldest entries beyond RecentSavesCapacity.
        void PushRecentSave(const std::string& collection, const std::string& name);

        template <class Self = Data>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("recentSaves", &Self::_recentSaves)};
        }

    private:
        std::optional<std::vector<SaveItem>> _recentSaves;
    };

    ~SavesConsoleWindowBase() override;

    // The part of a save's resource path after its last separator.
    [[nodiscard]] static std::string FileName(std::string_view save);

protected:
    SavesConsoleWindowBase();

    // The stored data; none stored gives empty data. A stored text that cannot be read is set
    // aside under another key, with a warning, and read as empty data.
    [[nodiscard]] static Data LoadData();
    // Writes the data to the preferences at once.
    void SaveData() const;
    static void CloseApplication();

    virtual void CopySaveToClipboard() = 0;
    virtual void LoadSave(const std::string& resourcePath) = 0;

private:
    int FillRecentSaves();
    bool TrySelectRecentSave();
    bool TrySelectCollection(const std::string& name);
    bool TrySelectAnyCollection();
    void SelectCollection(const std::string& collection, bool updateControlView);
    void SelectSave(const std::string& collection, const std::string& save);

    void OnLoadButtonClick();
    void OnLoadRecentSaveButtonClick();
    void OnDeleteButtonClick();

    void AskConfirmation(std::string message, std::function<void()> yesAction,
                         std::function<void()> noAction);
    void CloseConfirmation(bool confirmed);

    std::shared_ptr<Halden::DevConsole::ConsoleVertictalLayout> _mainFrame;
    std::shared_ptr<Halden::DevConsole::StringSelection> _categoriesSelection;
    std::shared_ptr<Halden::DevConsole::StringSelection> _savesSelection;
    std::shared_ptr<Halden::DevConsole::StringSelection> _recentSavesSelection;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _loadButton;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _recentSaveLoadButton;
    std::shared_ptr<Halden::DevConsole::ConsoleVertictalLayout> _confirmationFrame;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _confirmationText;
    std::function<void()> _yesAction;
    std::function<void()> _noAction;
    Data _data;
};

}  // namespace Loomwork::DevConsole
