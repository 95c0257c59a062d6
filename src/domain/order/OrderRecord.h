#pragma once

#include <QJsonObject>

#include <optional>

/// The cart and the order being composed as the server takes them: the data of "CreateCheck", which "CreateOrder"
/// extends. None for a delivery type other than courier and pick-up.
std::optional<QJsonObject> composeOrderRecord(int deliveryId);
