#pragma once
// The cover sheet of installations 1 and 111: the job-bag number in very
// large type with its Code 128 symbol, the customer, the title and the
// warning banners of the full sheet.

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <memory>

class TQRBarcode;
class TQRLabel;
class TQuickRep;
class TTervixQuery;

class TRTaskaTolvenkKicsiForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TRTaskaTolvenkKicsiForm(QObject* AOwner = nullptr);
    ~TRTaskaTolvenkKicsiForm() override;

    TQuickRep* Report() const { return FReport; }
    std::unique_ptr<TTervixQuery> FTaskaSQL, StancSQL;

private:
    TQuickRep* FReport = nullptr;
    TQRLabel* FTaskaszam = nullptr;
    TQRBarcode* bcTaskaszam = nullptr;
};

// The form, created on first use and kept.
TRTaskaTolvenkKicsiForm* TaskaTolvenkKicsiForm();
// Prints (Nyomtatas) or previews the cover sheet of the job bag of internal
// number Szam; "Ismeretlen táskaszám!" when there is none. False then.
bool TaskaTolvenkKicsiNyomtatas(int Szam, bool Nyomtatas);
// The editor's custom print of the cover sheet: the print target, the
// copies and then, when a part has an imposition sketch, the sketches.
void TaskaBoritolapNyomtatas(int Szam, const QString& Taskaszam);
