#pragma once

#include <QString>

/// What a seeded test takes from the environment. Without either variable, every run is the same short one.
namespace Seed {

/// ZORVIK_SEED
inline quint32 value()
{
    return qEnvironmentVariable("ZORVIK_SEED", "1").toUInt();
}

/// ZORVIK_ROUNDS, else `usual`.
inline int rounds(int usual)
{
    return qEnvironmentVariableIsSet("ZORVIK_ROUNDS") ? qEnvironmentVariableIntValue("ZORVIK_ROUNDS") : usual;
}

} // namespace Seed
