#pragma once

#include <QtGlobal>

#include <chrono>

// Without them a stalled or endless answer would keep the guest behind the busy popup, or fill the memory.
/// When a transfer is given up. The times are real ones, whatever the scheduler's speed; tests lower them here.
struct TransferLimits {
    /// The longest time without progress.
    std::chrono::milliseconds timeout;
    qint64 maxBytes;

    static TransferLimits reply;
    static TransferLimits download;
    static TransferLimits picture;
};

inline TransferLimits TransferLimits::reply{std::chrono::seconds(30), 16 << 20};
inline TransferLimits TransferLimits::download{std::chrono::seconds(30), 64 << 20};
inline TransferLimits TransferLimits::picture{std::chrono::seconds(10), 16 << 20};
