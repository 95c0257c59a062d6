#pragma once

#include "control/Traffic.h"
#include "state/World.h"

#include <string>

/// Carries out one command of a test and gives its result. Throws when the command or its arguments make no sense.
Json runControlCommand(World &world, Traffic &traffic, const std::string &name, const Json &arguments);
