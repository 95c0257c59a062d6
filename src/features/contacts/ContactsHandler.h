#pragma once

#include "core/CustomEvent.h"

/// Opens what a point's rows lead to: the map, the dialler, mail, its web pages and its gallery.
class ContactsHandler {
public:
    static void perform(const CustomEvent &event);
};
