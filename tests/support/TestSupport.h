#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

/// Runs the event loop until `condition` holds. False when it still does not after `limit`.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

/// Makes it `moment` now on the device clock, and starts the app's clock there.
void setClock(const QDateTime &moment);

/// The record that a JSON text describes. A text that is none fails the test.
QJsonObject jsonOf(const QByteArray &text);

/// Runs the tests of this process in a data folder of their own.
int runTests(int argc, char **argv);

void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QJsonValue &value, std::ostream *out);
void PrintTo(const QJsonObject &record, std::ostream *out);
