#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

using Placeholders = std::map<std::string, std::string>;

/// The text with every "{name}" replaced by its value. Other braces stay.
std::string filled(std::string_view text, const Placeholders &values);

/// The text with every "{now}", "{now+3d}", "{now-2h}" or "{now+15m}" replaced by that wire time.
std::string withTimes(const std::string &text);

/// "2024-03-09 18:05:00", in UTC.
std::string wireTime(std::time_t time);
std::optional<std::time_t> parseWireTime(const std::string &text);

std::string digitsOf(std::string_view text);
std::string moneyText(std::int64_t cents);

/// `length` unpredictable characters out of `alphabet`.
std::string randomText(int length, std::string_view alphabet = "0123456789abcdef");

std::optional<std::string> readFile(const std::filesystem::path &path);
