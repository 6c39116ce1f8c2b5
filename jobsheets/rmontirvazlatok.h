#pragma once
// The imposition sketches of a job bag: per job part its press data and,
// when it has an imposition template, the template's picture, name,
// cutting program and file. Also the print-target choice these prints use.

#include "framework/tervixformdevexunit.h"
#include "ui/egyeditalcainfo.h"

#include <QString>

#include <functional>
#include <memory>

class TDataSet;
class TQuickRep;
class TTervixQuery;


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
