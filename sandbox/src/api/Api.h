#pragma once

#include "http/Http.h"
#include "state/World.h"

/// Checks a request's envelope and signature, and has its method answer it. Gives the whole reply record.
Json answerApiRequest(World &world, const HttpRequest &request);
