#pragma once

#include "content/Catalogue.h"

/// The account data grown to `productCount` products with numbered copies of its plain dishes, each with texts and a
/// picture address of its own. Section 9001 gets 2,000 of them, section 9002 gets 20, and the sections after it 200.
Json withLargeMenu(const Catalogue &catalogue, int productCount);
