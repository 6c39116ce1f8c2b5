#pragma once
// Grouping of a letter's items (levelfo rows) into a matrix: one row per
// value of one item field, one column per value of another, and in each
// cell the items having both values. The settings dialog picks the two
// fields and previews the matrix on a sample letter.

#include "framework/tervixformdevexunit.h"
#include "ui_levelfo_csoportositasa.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;
class TLevelfo_Csoportositas_Obj;
// the column dimension.
struct TLFCS_Opciok {
    QString Mezo_Sor;
    QString Mezo_Oszlop;
};

// One cell: the kod of each item in it and its text, in the order met.
struct TLFCSO_Cella {
    QStringList Kodok;
    QStringList Nevek;
};
using TLFCSO_Sor = QList<TLFCSO_Cella>;
using TLFCSO_Tomb = QList<TLFCSO_Sor>;

// Supplies the cell text of the item the dataset stands on.
using TLFCSO_OnGetCellText =
    std::function<void(TLevelfo_Csoportositas_Obj* Sender, TDataSet* aDataSet, QObject* aParams, QString& vText)>;

class TLevelfo_Csoportositas_Obj : public QObject {
    Q_OBJECT
public:
    explicit TLevelfo_Csoportositas_Obj(QObject* AOwner = nullptr);
    ~TLevelfo_Csoportositas_Obj() override;

    // The letter whose items are read when no dataset is given.
    int Levelfo_Kod() const { return FLevelfo_Kod; }
    void SetLevelfo_Kod(int Value) { FLevelfo_Kod = Value; }
    // The items dataset (not owned); used where it stands.
    TDataSet* Levelfo_DataSet() const { return FLevelfo_DataSet; }
    void SetLevelfo_DataSet(TDataSet* Value) { FLevelfo_DataSet = Value; }
    const TLFCSO_OnGetCellText& OnGetCellText() const { return FOnGetCellText; }
    void SetOnGetCellText(TLFCSO_OnGetCellText Value) { FOnGetCellText = std::move(Value); }
    // Passed to the cell-text method (not owned).
    QObject* Params() const { return FParams; }
    void SetParams(QObject* Value) { FParams = Value; }

    // Builds the matrix: aDim1_MezoNev gives the rows, aDim2_MezoNev the
    // columns. A missing field raises "Hiányzó mezőnév: <name>!" before the
    // dataset is touched.
    void Csoportositas(const QString& aDim1_MezoNev, const QString& aDim2_MezoNev);
    const QStringList& Sor_Nevek() const { return FSor_Nevek; }
    const QStringList& Oszlop_Nevek() const { return FOszlop_Nevek; }
    // A copy of the cell (0-based).
    TLFCSO_Cella Tomb(int aSor, int aOszlop) const;
    bool Ures() const { return FTomb.isEmpty(); }
    bool VanUresOszlopVagySorNev() const { return FVanUresOszlopVagySorNev; }
    bool VanDuplaCellaErtek() const { return FVanDuplaCellaErtek; }
    void Torles();

private:
    void Feltoltes(TDataSet* DataSet, const QString& aDim1_MezoNev, const QString& aDim2_MezoNev);

    int FLevelfo_Kod = 0;
    bool FVanUresOszlopVagySorNev = false;
    bool FVanDuplaCellaErtek = false;
    TLFCSO_Tomb FTomb;
    QStringList FOszlop_Nevek;
    QStringList FSor_Nevek;
    QPointer<TDataSet> FLevelfo_DataSet;
    TLFCSO_OnGetCellText FOnGetCellText;
    QPointer<QObject> FParams;
};

// "Levél csoportosítás beállítások".
class Tfrm_Levelfo_Csoportositasa : public TTervixDevExForm, public Ui::Tfrm_Levelfo_Csoportositasa {
    Q_OBJECT
public:
    explicit Tfrm_Levelfo_Csoportositasa(QObject* AOwner = nullptr);
    ~Tfrm_Levelfo_Csoportositasa() override;

    TcxGridDBTableView* tvMinta;
    TClientDataSet* cdsMinta;
    TDataSource* dsMinta;

    // Sets the combos from the options and the sample (a code above 0 or a
    // dataset); without a sample the sample group is hidden.
    void Beallitas(const TLFCS_Opciok& Opciok, int MintaKod, TDataSet* MintaDataSet,
                   TLFCSO_OnGetCellText OnGetCellText, QObject* Params, bool OkGomb);
    const TLFCS_Opciok& Opciok() const { return FOpciok; }

    void OKClick();
    void MintaClick();
    void CellaErtekClick();
    // The value of a cell of the sample grid (row, column index of the view).
    void CellaErtekMutatas(int Sor, int Oszlop);

private:
    // Takes the selections into the options; false (with the error shown
    // when they are equal) when they cannot be taken.
    bool MezokAtvetele();
    void MintaEpites();
    TLFCS_Opciok FOpciok;
    int FMintaKod = 0;
    QPointer<TDataSet> FMintaDataSet;
    TLFCSO_OnGetCellText FOnGetCellText;
    QPointer<QObject> FParams;
};

namespace Levelfo_Csoportositasa {

// The grouping fields in the dialog's order.
const QStringList& MezoNevek();
// The display name of a grouping field (any case); empty for other names.
QString MezoMegnevezes(const QString& MezoNev);
// The settings dialog. On OK Opciok takes the chosen fields and the result
// is true; otherwise Opciok stays as it was.
bool CsoportositasBeallitas(TLFCS_Opciok& Opciok, int MintaKod, TDataSet* MintaDataSet,
                            TLFCSO_OnGetCellText OnGetCellText, QObject* Params, bool OkGomb);

}  // namespace Levelfo_Csoportositasa
