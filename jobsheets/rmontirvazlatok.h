#pragma once
// The imposition sketches of a job bag: per job part its press data and,
// when it has an imposition template, the template's picture, name,
// cutting program and file. Also the print-target choice these prints use.

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <functional>
#include <memory>

class TDataSet;
class TQuickRep;
class TTervixQuery;

// A print target with its own printer settings: printer, tray, duplex.
struct TTervixEgyediTalcaInfoRec {
    QString NyomtatoNev;   // empty: the default printer
    int TalcaKod = -1;     // the tray's number in the printer's list; 0 its default tray, -1 none of its own
    int DuplexMod = 0;     // 0 none, 1 simplex, 2 vertical (long edge), 3 horizontal (short edge)
    QString TalcaNev;      // the tray's keyword (media-source or InputSlot) for TalcaKod above 0
};

namespace RMontirvazlatok {


// Prints the report through the chosen target: preview, the special tray
// (the report's printer settings restored afterwards, also after an error)
// or the current printer, Peldany times. False when the choice was
// cancelled.
bool NyomtatasCelra(TQuickRep* Report, const QString& TalcaFelirat, const QString& BeallitasKulcs);

}  // namespace RMontirvazlatok

class TRMontirvazlatokForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TRMontirvazlatokForm(QObject* AOwner = nullptr);
    ~TRMontirvazlatokForm() override;

    TQuickRep* Report() const { return FReport; }
    std::unique_ptr<TTervixQuery> TaskaSQL, montirvazlat;

    // "Forma": the printing forms of the part row, "-" without MaxOldal.
    static QString FormaSzoveg(const TDataSet* M);
    // "Prod.": the products on one form.
    static QString ProdSzoveg(const TDataSet* M);

private:
    TQuickRep* FReport = nullptr;
};

// Prints (or with Elonezet previews) the imposition sketches of the job bag;
// nothing for a number that does not exist.
void MontirvazlatNyomtatas(const QString& Taskaszam, bool Elonezet);
