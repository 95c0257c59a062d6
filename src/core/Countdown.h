#pragma once

#include <QString>

/// The time that is left, in the guest's language: "2d. 07:33:20", or only the clock in the last day.
QString countdownText(qint64 seconds);
