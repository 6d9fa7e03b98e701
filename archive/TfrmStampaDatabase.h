#pragma once

#include "archive/CardPrintWindow.h"

// Prints the record card shown on the screen, with or without its photo.
class TfrmStampaDatabase : public CardPrintWindow
{
    Q_OBJECT
public:
    explicit TfrmStampaDatabase(QWidget* owner = nullptr);
};
