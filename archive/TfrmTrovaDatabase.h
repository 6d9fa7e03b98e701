#pragma once

#include "platform/SearchForm.h"

// The record search: criteria in up to ten boxes, then the sorted list of the matching records.
// The caller writes the mode word "database" into lblMemory.
class TfrmTrovaDatabase : public SearchForm
{
    Q_OBJECT
public:
    explicit TfrmTrovaDatabase(QWidget* owner = nullptr);

    static constexpr int criteriaCount = 10;

protected:
    void FormShow() override;
    ResultLines searchFile(const QList<QString>& boxes) override;
    void load(const QString& mode, qint32 number) override;
};
