#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>

using Json = nlohmann::json;
using Cents = std::int64_t;

// Forgiving readers for the sandbox's own data, which tests are free to bend. Requests are read through Fields.

/// The value at a path of keys; null when there is none.
const Json &at(const Json &value, std::initializer_list<std::string> path);

double numberOf(const Json &value);
int intOf(const Json &value);
std::string textOf(const Json &value);

/// The entry of a list or record whose "id" is `id`; null when there is none.
const Json &entryWithId(const Json &entries, int id);

Cents centsOf(const Json &euros);
double eurosOf(Cents cents);

/// The JSON text, with bytes that are not UTF-8 replaced.
std::string serialised(const Json &value);
