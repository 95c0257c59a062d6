#pragma once

#include "core/Operations.h"

#include <QtQml/qqml.h>

/// The operations as the views name them, such as `Operations.NEWS`.
namespace OperationsType {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Operations)
QML_NAMED_ELEMENT(Operations)
} // namespace OperationsType
