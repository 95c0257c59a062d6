/*
 * Fills placeholders, converts wire times and handles small pieces of text. filled and withTimes
 * share one scanner and differ in the lookup they give it. Wire times are read and written with a
 * single layout, which lets the parser check its result by writing it back.
 */
#include "support/Text.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

namespace {

constexpr char kWireLayout[] = "%Y-%m-%d %H:%M:%S";
// Counts both braces, so a name has at most 22 characters. A lone brace therefore cannot pair up
// with a distant closing one.
constexpr std::size_t kLongestPlaceholder = 24;

using Lookup = std::function<std::optional<std::string>(const std::string &name)>;

std::string substituted(std::string_view text, const Lookup &valueOf)
{
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open);
        const auto close = text.substr(0, kLongestPlaceholder).find('}');
        const auto value = close == text.npos ? std::nullopt : valueOf(std::string(text.substr(1, close - 1)));
        // An unknown name gives back only its opening brace and the scan goes on right behind it,
        // so "{a{now}" still finds "now". Inserted values are not scanned again.
        result += value.value_or("{");
        text.remove_prefix(value ? close + 1 : 1);
    }
    return result.append(text);
}

} // namespace

std::string filled(std::string_view text, const Placeholders &values)
{
    return substituted(text, [&](const std::string &name) {
        return values.contains(name) ? std::optional(values.at(name)) : std::nullopt;
    });
}

std::string withTimes(const std::string &text)
{
    static const std::map<char, std::time_t> secondsPer{{'m', 60}, {'h', 3600}, {'d', 86400}};
    // Taken once, so that all times in one text count from the same moment.
    const std::time_t now = std::time(nullptr);
    return substituted(text, [now](const std::string &name) -> std::optional<std::string> {
        if (name == "now")
            return wireTime(now);
        int count = 0;
        char unit = 0;
        if (std::sscanf(name.c_str(), "now%d%c", &count, &unit) != 2 || !secondsPer.contains(unit))
            return std::nullopt;
        return wireTime(now + count * secondsPer.at(unit));
    });
}

std::string wireTime(std::time_t time)
{
    std::tm fields{};
    gmtime_r(&time, &fields);
    char text[32];
    return {text, std::strftime(text, sizeof text, kWireLayout, &fields)};
}

std::optional<std::time_t> parseWireTime(const std::string &text)
{
    std::tm fields{};
    const char *rest = strptime(text.c_str(), kWireLayout, &fields);
    if (!rest || *rest)
        return std::nullopt;
    const std::time_t time = timegm(&fields);
    // strptime lets 30 February through and timegm moves it into March; written back, the text
    // differs and is refused. A time without its leading zeros fails the same way.
    return wireTime(time) == text ? std::optional(time) : std::nullopt;
}

std::string digitsOf(std::string_view text)
{
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

std::string moneyText(std::int64_t cents)
{
    // Adding 100 and dropping the first digit keeps the leading zero: 1205 leaves 5 cents, then
    // "105", then "05", which makes "12.05 €".
    return std::to_string(cents / 100) + "." + std::to_string(100 + cents % 100).substr(1) + " €";
}

std::string randomText(int length, std::string_view alphabet)
{
    std::random_device source;
    // Both bounds are inclusive, hence the - 1; alphabet must not be empty.
    std::uniform_int_distribution<std::size_t> position(0, alphabet.size() - 1);
    std::string text;
    std::generate_n(std::back_inserter(text), length, [&] { return alphabet[position(source)]; });
    return text;
}

std::optional<std::string> readFile(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    // Inserting no characters sets the fail bit, so an empty file gives nullopt as well.
    if (!file || !(content << file.rdbuf()))
        return std::nullopt;
    return content.str();
}
