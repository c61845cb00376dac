#pragma once

// The console window "Saves" for the game's save (saves_console_window_base.h holds the lists,
// the recent saves and the questions).
//
// "Load" of a test save replaces the player's save file with it and quits: the save is read from
// its JSON text asset as a stored save is read, marked as changed by hand, with cloud saving not
// activated and no first sync pending; cloud saving is switched off (skipped, with a warning, while
// the service is not there or not ready), the file is written, the running game's provider leaves
// the storage service so that nothing writes the running save over it, and the application quits.
// The next start plays the loaded save. A test save that is not among the resources loads nothing.
//
// "Copy current save" puts the save's JSON text on the clipboard and writes it to
// "Export/gamesave.json" in the persistent data folder, beside the live save (which keeps its own
// name and form). "Simulate reloading cloud save" closes the console, then, under the loading
// splash, takes the game down, writes and reads back the save file, and starts the game again on
// it, as applying a cloud save does; the game is started again also when a step fails.

#include <functional>
#include <string>

#include "framework/console/saves_console_window_base.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Game {

class SavesConsoleWindow final : public Loomwork::DevConsole::SavesConsoleWindowBase {
public:
    static constexpr const char* ExportFileName = "Export/gamesave.json";

    // `closeAction`, which may be empty, closes the console.
    explicit SavesConsoleWindow(std::function<void()> closeAction);

    // Without a token the global one is used.
    static Runtime::Task<> ReloadSaveAsync(Runtime::CancellationToken token = {});

protected:
    void CopySaveToClipboard() override;
    void LoadSave(const std::string& resourcePath) override;

private:
    void OnSaveReloadClicked();

    std::function<void()> _closeAction;
};

}  // namespace Game
