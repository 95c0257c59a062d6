/*
 * Passes `ADD` on to the menu's handler and drops every other operation.
 */
#include "features/news/NewsHandler.h"

#include "features/menu/MenuHandler.h"

void NewsHandler::perform(const CustomEvent &event)
{
    if (event.operation == Operations::ADD)
        MenuHandler::perform(event);
}
