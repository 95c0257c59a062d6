#pragma once

#include "support/Json.h"

#include <random>

/// Turns sound data into what a careless or hostile server might send. The same seed does the same damage.
class Scrambler {
public:
    explicit Scrambler(std::seed_seq &&seed) : m_random(seed) {}

    /// Replaces a few members, at any depth, by null, other types, extreme numbers, markup and very long texts.
    Json scrambled(Json data);
    /// The same, and some sections come to contain themselves or each other.
    Json scrambledAccountData(Json data);

private:
    std::size_t below(std::size_t limit) { return m_random() % limit; }
    Json replacementFor(const Json &member);

    std::mt19937 m_random;
};
