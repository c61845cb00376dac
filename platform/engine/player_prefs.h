#pragma once

// The engine's key-value preferences: texts, integers and floats by key, kept in memory and
// written to "prefs.json" in the persistent data folder when Save() is called.
//
// The file is read on first access. A file that cannot be read is moved aside under an
// "unreadable" name (so nothing in it is destroyed), an error entry is written, and the
// preferences start empty. Save() writes a temporary file, syncs it and renames it over the old
// one, so a crash leaves either the old or the new file. The file is readable by its owner only.
//
// A value read as another kind than it was stored as gives the default.

#include <string>

namespace Engine {

class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);

    static void SetString(const std::string& key, std::string value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);

    // Copies the value of `key` to "<key>.unreadable" (replacing an earlier copy) and returns
    // that key: a value that could not be read is kept there before it is overwritten.
    static std::string KeepAsUnreadable(const std::string& key);

    // Writes every value to the file; failures are I/O errors.
    static void Save();

    // The file the preferences live in.
    static std::string FilePath();
};

}  // namespace Engine
