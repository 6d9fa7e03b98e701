#pragma once

#include "archive/CardPrintWindow.h"

// Shows the print preview of the record card on the screen, with or without its photo.
class TfrmAnteprimaPrev : public CardPrintWindow
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaPrev(QWidget* owner = nullptr);
};
