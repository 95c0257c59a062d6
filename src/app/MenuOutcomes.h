#pragma once

#include <QObject>

class ReplyRouter;

/// What follows from the guest's doings in the menu: the added-to-cart banner, the gift-step hints and the end of
/// a call-back request.
class MenuOutcomes : public QObject {
public:
    explicit MenuOutcomes(ReplyRouter &replies);
};
