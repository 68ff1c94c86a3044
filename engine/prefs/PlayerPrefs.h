/*
 * Static access to int, float and string preferences: a Set changes the store in memory, and Save
 * asks for the write to disk.
 */
#pragma once
// Game-code view of the current world's preference store.
#include <string>
#include <string_view>

namespace eng {

struct PlayerPrefs {
  // Types are not converted: reading a key stored as float 3 returns def.
  static int GetInt(std::string_view key, int def = 0);
  static float GetFloat(std::string_view key, float def = 0);
  static std::string GetString(std::string_view key, std::string_view def = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void Save();
};

}  // namespace eng
