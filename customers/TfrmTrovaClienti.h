#pragma once

#include "platform/SearchForm.h"

// The customer search: criteria in up to ten boxes, then the sorted list of the matching
// customers. The mode word in lblMemory says where a double-clicked customer goes: "clienti" to
// the customer card, "database" to the contact boxes of the record card.
class TfrmTrovaClienti : public SearchForm
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget* owner = nullptr);

    static constexpr int criteriaCount = 10;

protected:
    ResultLines searchFile(const QList<QString>& boxes) override;
    void load(const QString& mode, qint32 number) override;
};
