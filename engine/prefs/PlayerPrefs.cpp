/*
 * Forwards each static call to the preference store of the world that World::Get() returns at that
 * moment, so switching worlds switches the preferences too.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/World.h"

namespace eng {
namespace {
PreferenceStore& store() { return World::Get().prefs(); }
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int def) { return store().GetInt(key, def); }
float PlayerPrefs::GetFloat(std::string_view key, float def) { return store().GetFloat(key, def); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) { return store().GetString(key, def); }
void PlayerPrefs::SetInt(std::string_view key, int value) { store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { store().DeleteKey(key); }
// Writes at once when something has changed, without the one-second wait that EndOfFrame applies,
// so frequent calls can mean frequent disk syncs.
void PlayerPrefs::Save() { store().Flush(); }

}  // namespace eng
