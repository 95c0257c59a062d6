/*
 * Keeps one ordered list of routes and runs the action of the first that fits an event.
 * Conditional routes go to the front, so they are tried before the plain ones.
 */
#include "app/EventRouter.h"

void EventRouter::on(Screens::Id screen, Operations::Operation operation, Action action)
{
    m_routes.append({{}, CustomEvent::EVENT, screen, operation, std::move(action)});
}

void EventRouter::on(const QString &type, Action action)
{
    // Such a route fits only an event whose screen and operation are both NONE.
    m_routes.append({{}, type, Screens::NONE, Operations::NONE, std::move(action)});
}

void EventRouter::when(Condition condition, Screens::Id screen, Operations::Operation operation, Action action)
{
    // Of two conditional routes that both fit, the one added later wins; among plain routes it is
    // the earlier one.
    m_routes.prepend({std::move(condition), CustomEvent::EVENT, screen, operation, std::move(action)});
}

void EventRouter::route(const CustomEvent &event) const
{
    const auto found = std::ranges::find_if(m_routes, [&event](const Route &route) {
        return route.type == event.type && route.screen == event.screen && route.operation == event.operation &&
               (!route.condition || route.condition());
    });
    // An event that fits no route is dropped silently.
    if (found != m_routes.end())
        found->action(event);
}
