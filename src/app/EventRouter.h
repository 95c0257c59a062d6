#pragma once

#include "core/CustomEvent.h"

#include <QList>

#include <functional>

/// Routes the intents that cross features, by sender and operation. Each of the root's duties adds its own routes.
/// An intent without a route does nothing.
class EventRouter {
public:
    using Action = std::function<void(const CustomEvent &)>;
    using Condition = std::function<bool()>;

    void on(Screens::Id screen, Operations::Operation operation, Action action);
    /// For the events of another type than `CustomEvent::EVENT`.
    void on(const QString &type, Action action);
    /// While `condition` holds, this route is taken instead of the plain one.
    void when(Condition condition, Screens::Id screen, Operations::Operation operation, Action action);

    void route(const CustomEvent &event) const;

private:
    struct Route {
        Condition condition;
        QString type;
        Screens::Id screen;
        Operations::Operation operation;
        Action action;
    };

    QList<Route> m_routes;
};
