#pragma once

#include <QString>

/// The counter under a text area, in the guest's language: how much of `maximumLength` the text takes.
QString characterCountText(const QString &text, int maximumLength);
