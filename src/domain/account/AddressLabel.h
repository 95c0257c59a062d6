#pragma once

#include <QString>

struct MAddress;

/// A saved address in one line, in the guest's language: "Main Street, h. 5, apt. 12". Empty parts are left out.
QString addressLabel(const MAddress &address);
