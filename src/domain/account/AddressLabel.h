#pragma once

#include <QString>

struct MAddress;

/// A saved address in one line, in the guest's language: "Main Street, h. 5, apt. 12". Empty details are left
/// out; a listed street without a translation leaves its part empty.
QString addressLabel(const MAddress &address);
