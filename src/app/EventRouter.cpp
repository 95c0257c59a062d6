#include "app/EventRouter.h"

void EventRouter::on(Screens::Id screen, Operations::Operation operation, Action action)
{
    m_routes.append({{}, screen, operation, std::move(action)});
}

void EventRouter::when(Condition condition, Screens::Id screen, Operations::Operation operation, Action action)
{
    m_routes.prepend({std::move(condition), screen, operation, std::move(action)});
}

void EventRouter::route(const CustomEvent &event) const
{
    const auto found = std::ranges::find_if(m_routes, [&event](const Route &route) {
        return route.screen == event.screen && route.operation == event.operation &&
               (!route.condition || route.condition());
    });
    if (found != m_routes.end())
        found->action(event);
}
