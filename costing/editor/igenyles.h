#pragma once
// The material requisition of a calculation: the list of every material its
// parts, cost lines, boxes and registered technologies need, built fresh for
// the charges window and the material voucher.

#include "framework/tervixformdevexunit.h"
#include "platform/core/exceptions.h"
#include "ui_igenyles.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class TDataSet;
class TDataSource;
class TElemzoGrid;
class TIgenylesLista;
class TNyomdaProfil;
class TcxGrid;
class TcxGridDBTableView;
class EIgenylesKodElteres : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EIgenylesKodElteres"); }
};

namespace Igenyles {

// Raw sheets of a part: biv itself without a cut count, otherwise biv per
// cut piece rounded up.
double NyersIv(double Biv, double Vagas);
// The grain direction of the cut piece from the raw sheet's: kept where the
// piece lies as the sheet (installation 1, or szipara), else turned.
QString VagottSzalirany(const QString& Szi, bool Szipara, bool Nyomda1);

// Builds the list for the current row of Munka. A non-empty check code that
// is not the calculation's code is logged, mailed to the developers and
// raises EIgenylesKodElteres with the list left empty.
void Anyagok(TDataSet* Munka, const QString& EllenorzoKod, TIgenylesLista& Lista);


// The date of a new charge: the job bag's material date in installation
// 431, elsewhere the latest of today, the material date and the print date
// (either may be empty; a 431 job bag without a material date takes today).
QDateTime TerhelesDatum(const TNyomdaProfil& Profil, const QDate& Ma, const QDateTime& Anyagle,
                        const QDateTime& Nyomasd);


}  // namespace Igenyles

// "Anyagigénylés": the requisition list of a job bag's calculation, from
// which the user makes material charges one by one or all at once.
class TIgenylesForm : public TTervixDevExForm, public Ui::TIgenylesForm {
    Q_OBJECT
public:
    explicit TIgenylesForm(QObject* AOwner = nullptr);
    ~TIgenylesForm() override;

    std::unique_ptr<TIgenylesLista> tterhel;
    TDataSource *dsTterhel, *dsTerhel;
    TcxGridDBTableView *TableView1, *TableView2;
    // The job bag (szam, anyagle, nyomasd) and its charges, set by the opener
    // with its modify and delete actions for the charges.
    TDataSet* Taska = nullptr;
    std::function<void()> ModositasProc, TorlesProc;

    // Builds the list of the calculation (see Igenyles::Anyagok).
    void Anyagok(TDataSet* Munka, const QString& EllenorzoKod);
    // One charge from the current row; Tag 1 and 2 are the batches'
    // ("Mindet felvesz", "Nyomathordozók"), 0 the button's own.
    void UjIgenyles(int Tag);
    void MindClick(int Tag);

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void Init();
    void TerhelesekFrissites();
};
