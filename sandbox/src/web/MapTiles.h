#pragma once

#include "http/Http.h"

/// A 256-pixel Web-Mercator tile of an endless made-up town. Safe to call from any thread.
HttpReply mapTile(int zoom, int column, int row);
