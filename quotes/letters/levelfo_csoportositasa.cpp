/*
 * Arranges a letter's items into a matrix by two of their fields and offers a dialog to choose
 * those fields and preview the result. Csoportositas reads the items from a given dataset or from
 * the database, and Feltoltes walks them twice: first to collect the row and column values, then
 * to drop each item into its cell. The dialog keeps the choice in FOpciok, runs the same grouping
 * object on the sample and copies its matrix into a client dataset built anew for each preview.
 * The callback for cell texts passes through the dialog to the grouping object unchanged.
 */
#include "quotes/letters/levelfo_csoportositasa.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QCollator>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLocale>

#include <algorithm>
#include "platform/core/utf8.h"

using TervixCommonTools::CrossTrans;

namespace {

// The position of the value in the list, compared without regard to case.
int Hely(const QStringList& Lista, const QString& Ertek)
{
    // Ignoring case here is what makes "Kemény" and "kemény" one group: both passes of Feltoltes
    // find rows and columns through this search.
    for (int i = 0; i < Lista.size(); ++i)
        if (Lista.at(i).compare(Ertek, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Locale-aware text order without regard to case.
void Rendezes(QStringList& Lista)
{
    QCollator c(QLocale(QLocale::Hungarian, QLocale::Hungary));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits are ordered as text, so "1000" comes before "500".
    c.setNumericMode(false);
    std::stable_sort(Lista.begin(), Lista.end(), [&c](const QString& a, const QString& b) {
        const int r = c.compare(a, b);
        // Where the collator sees no difference, a plain comparison decides, so that differing
        // names still get a definite order.
        return r != 0 ? r < 0 : a.compare(b, Qt::CaseInsensitive) < 0;
    });
}

// Trimming makes values that differ only in outer spaces one group, and a value of spaces alone
// becomes the empty name.
QString Ertek(TDataSet* d, const QString& Mezo) { return d->FieldByName(Mezo)->AsString().trimmed(); }

}  // namespace

// ----------------------------------------------------------------- the object

TLevelfo_Csoportositas_Obj::TLevelfo_Csoportositas_Obj(QObject* AOwner) : QObject(AOwner) {}

TLevelfo_Csoportositas_Obj::~TLevelfo_Csoportositas_Obj() = default;

// Drops the result only; the letter code, dataset, callback and parameters stay set for the next
// grouping.
void TLevelfo_Csoportositas_Obj::Torles()
{
    FTomb.clear();
    FSor_Nevek.clear();
    FOszlop_Nevek.clear();
    FVanUresOszlopVagySorNev = false;
    FVanDuplaCellaErtek = false;
}

TLFCSO_Cella TLevelfo_Csoportositas_Obj::Tomb(int aSor, int aOszlop) const
{
    // Indexes outside the matrix give an empty cell, so a caller may ask before anything has been
    // grouped.
    if (aSor < 0 || aSor >= FTomb.size() || aOszlop < 0 || aOszlop >= FTomb.at(aSor).size())
        return {};
    return FTomb.at(aSor).at(aOszlop);
}

void TLevelfo_Csoportositas_Obj::Csoportositas(const QString& aDim1_MezoNev, const QString& aDim2_MezoNev)
{
    Torles();
    // A given dataset wins over the letter code. The pointer is a QPointer, so once that dataset
    // has been destroyed the code is used instead.
    if (FLevelfo_DataSet) {
        Feltoltes(FLevelfo_DataSet, aDim1_MezoNev, aDim2_MezoNev);
        return;
    }
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select * from levelfo where level=:level order by kod")));
    q->ParamByName(L("level"))->SetAsInteger(FLevelfo_Kod);
    q->Open();
    Feltoltes(q.get(), aDim1_MezoNev, aDim2_MezoNev);
}

void TLevelfo_Csoportositas_Obj::Feltoltes(TDataSet* d, const QString& aDim1_MezoNev, const QString& aDim2_MezoNev)
{
    // Without items the matrix stays empty and Ures() is true. This comes before the field check,
    // so a missing field raises nothing for an empty dataset.
    if (!d->Active() || d->IsEmpty())
        return;
    for (const QString& m : {aDim1_MezoNev, aDim2_MezoNev})
        if (!d->FindField(m))
            throw Exception(L("Hiányzó mezőnév: ") + m + L("!"));
    TDisableControls tiltas(d);
    QStringList sorok, oszlopok;
    // First pass: collects the distinct values. The spelling met first becomes the heading, so
    // "A5" followed by "a5" gives one entry, "A5".
    for (d->First(); !d->Eof(); d->Next()) {
        const QString s = Ertek(d, aDim1_MezoNev), o = Ertek(d, aDim2_MezoNev);
        if (Hely(sorok, s) < 0)
            sorok << s;
        if (Hely(oszlopok, o) < 0)
            oszlopok << o;
    }
    // Sorting has to precede the second pass, because positions in these lists are the matrix
    // indexes.
    Rendezes(sorok);
    Rendezes(oszlopok);
    FSor_Nevek = sorok;
    FOszlop_Nevek = oszlopok;
    FVanUresOszlopVagySorNev = sorok.contains(QString()) || oszlopok.contains(QString());

    FTomb = TLFCSO_Tomb(sorok.size(), TLFCSO_Sor(oszlopok.size()));
    TField* kod = d->FindField(L("kod"));
    for (d->First(); !d->Eof(); d->Next()) {
        // Both lists were built from these same values, so neither search returns -1 and the
        // indexing below stays in range.
        const int s = Hely(sorok, Ertek(d, aDim1_MezoNev)), o = Hely(oszlopok, Ertek(d, aDim2_MezoNev));
        TLFCSO_Cella& c = FTomb[s][o];
        // A code is added even when there is no kod field, as an empty string, so that Kodok and
        // Nevek keep the same length and equal indexes mean the same item.
        c.Kodok << (kod ? kod->AsString() : QString());
        if (c.Kodok.size() > 1)
            FVanDuplaCellaErtek = true;
        QString szoveg;
        if (FOnGetCellText) {
            FOnGetCellText(this, d, FParams, szoveg);
        } else {
            // Default text when no callback is set. Each of the three fields is optional and
            // leaves its place empty when absent.
            TField* netto = d->FindField(L("netto"));
            TField* ft = d->FindField(L("ft"));
            TField* cim = d->FindField(L("cim"));
            szoveg = L("Ár: ") + (netto ? netto->AsString() : QString()) + L(" ") + (ft ? ft->AsString() : QString())
                     + L("\r\n") + (cim ? cim->AsString() : QString());
        }
        c.Nevek << szoveg;
    }
    // The dataset is left on its first row; the position it had before grouping is not restored.
    d->First();
}

// ----------------------------------------------------------------- the dialog

Tfrm_Levelfo_Csoportositasa::Tfrm_Levelfo_Csoportositasa(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    cdsMinta = new TClientDataSet(this);
    cdsMinta->setObjectName(L("cdsMinta"));
    dsMinta = new TDataSource(this);
    dsMinta->setObjectName(L("dsMinta"));
    dsMinta->SetDataSet(cdsMinta);
    setupUi(this);
    // Both combos are filled in the order of MezoNevek, so a combo index equals the index in that
    // list, which Beallitas relies on. The field name travels as item data.
    for (const QString& m : Levelfo_Csoportositasa::MezoNevek()) {
        cbSor->addItem(Levelfo_Csoportositasa::MezoMegnevezes(m), m);
        cbOszlop->addItem(Levelfo_Csoportositasa::MezoMegnevezes(m), m);
    }
    tvMinta = CreateGridView(grdMinta, L("tvMinta"), dsMinta, {}, {.GroupByBox = true, .Editing = false});
    tvMinta->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo& i, Qt::MouseButton,
                                     Qt::KeyboardModifiers, bool& AHandled) {
        CellaErtekMutatas(i.GridRecord.RecordIndex(), i.Item ? i.Item->Index() : -1);
        AHandled = true;
    };
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(btnMinta, &QPushButton::clicked, this, [this] { MintaClick(); });
    connect(btnCellaErtek, &QPushButton::clicked, this, [this] { CellaErtekClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

Tfrm_Levelfo_Csoportositasa::~Tfrm_Levelfo_Csoportositasa()
{
    // Detaches the view first, so that it no longer reads from dsMinta and cdsMinta while the form
    // is being taken down.
    tvMinta->DataController()->SetDataSource(nullptr);
}

void Tfrm_Levelfo_Csoportositasa::Beallitas(const TLFCS_Opciok& Opciok, int MintaKod, TDataSet* MintaDataSet,
                                            TLFCSO_OnGetCellText OnGetCellText, QObject* Params, bool OkGomb)
{
    FOpciok = Opciok;
    FMintaKod = MintaKod;
    FMintaDataSet = MintaDataSet;
    FOnGetCellText = std::move(OnGetCellText);
    FParams = Params;
    const QStringList& mezok = Levelfo_Csoportositasa::MezoNevek();
    // An unknown or empty field name gives -1 and falls back to the first entry.
    cbSor->setCurrentIndex(std::max(0, Hely(mezok, Opciok.Mezo_Sor)));
    cbOszlop->setCurrentIndex(std::max(0, Hely(mezok, Opciok.Mezo_Oszlop)));
    // The two fields must differ, so the column moves to the entry before, or to the second from
    // the first. Empty options give 0 and 0, which becomes 0 and 1; 3 and 3 becomes 3 and 2.
    if (cbSor->currentIndex() == cbOszlop->currentIndex())
        cbOszlop->setCurrentIndex(cbOszlop->currentIndex() > 0 ? cbOszlop->currentIndex() - 1 : 1);
    const bool minta = MintaDataSet || MintaKod > 0;
    grpMinta->setVisible(minta);
    btnMinta->setVisible(minta);
    btnCellaErtek->setVisible(minta);
    btnOK->setVisible(OkGomb);
    // without a sample the form shrinks to what its layout holds
    if (!minta) {
        layout()->activate();
        resize(sizeHint());
    }
}

bool Tfrm_Levelfo_Csoportositasa::MezokAtvetele()
{
    if (cbSor->currentIndex() < 0 || cbOszlop->currentIndex() < 0)
        return false;
    if (cbSor->currentIndex() == cbOszlop->currentIndex()) {
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(L("Azonos mezők!")));
        return false;
    }
    // FOpciok changes only after both checks have passed, so a refused choice keeps the earlier
    // one.
    FOpciok.Mezo_Sor = cbSor->currentData().toString();
    FOpciok.Mezo_Oszlop = cbOszlop->currentData().toString();
    return true;
}

void Tfrm_Levelfo_Csoportositasa::OKClick()
{
    if (MezokAtvetele())
        SetModalResult(mrOk);
}

void Tfrm_Levelfo_Csoportositasa::MintaClick()
{
    if (MezokAtvetele())
        MintaEpites();
}

void Tfrm_Levelfo_Csoportositasa::MintaEpites()
{
    lblInfo->clear();
    // The fields and columns depend on the values found, so the old dataset is closed and the old
    // columns removed before rebuilding. If the new matrix is empty, the preview stays closed.
    cdsMinta->Close();
    tvMinta->ClearItems();
    TLevelfo_Csoportositas_Obj cs;
    cs.SetLevelfo_Kod(FMintaKod);
    cs.SetLevelfo_DataSet(FMintaDataSet);
    cs.SetOnGetCellText(FOnGetCellText);
    cs.SetParams(FParams);
    cs.Csoportositas(FOpciok.Mezo_Sor, FOpciok.Mezo_Oszlop);
    if (cs.Ures()) {
        lblInfo->setText(CrossTrans(L("Üres!")));
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(L("Üres mátrix!")));
        return;
    }
    cdsMinta->FieldDefs().Clear();
    cdsMinta->FieldDefs().Add(L("kod"), ftAutoInc);
    cdsMinta->FieldDefs().Add(L("nev"), ftWideString, 250);
    // Value columns are named by index, m0, m1 and so on, since a value may be empty or unfit for
    // a field name; the value itself becomes the caption.
    const QStringList& oszlopok = cs.Oszlop_Nevek();
    for (int i = 0; i < oszlopok.size(); ++i)
        cdsMinta->FieldDefs().Add(L("m") + QString::number(i), ftWideMemo);
    cdsMinta->CreateDataSet();
    tvMinta->BeginUpdate();
    // One column per value of the column field.
    TGridColumns tabla = {{L("nev"), cbSor->currentText() + L(" / ") + cbOszlop->currentText(), L("colNev"), 160}};
    for (int i = 0; i < oszlopok.size(); ++i)
        tabla.push_back({L("m") + QString::number(i), oszlopok.at(i), L("colM") + QString::number(i), 192, true, false,
                         {}, epkMemo});
    AddGridColumns(tvMinta, tabla);
    tvMinta->SetColumnsCustomized(true);
    tvMinta->EndUpdate();
    const QStringList& sorok = cs.Sor_Nevek();
    for (int s = 0; s < sorok.size(); ++s) {
        cdsMinta->Append();
        cdsMinta->FieldByName(L("nev"))->SetAsString(sorok.at(s));
        // Several items in one cell are put under each other; a cell without items gives an empty
        // text.
        for (int o = 0; o < oszlopok.size(); ++o)
            cdsMinta->FieldByName(L("m") + QString::number(o))->SetAsString(cs.Tomb(s, o).Nevek.join(L("\r\n")));
        cdsMinta->Post();
    }
    cdsMinta->First();
    QString info = lblInfo->text();
    if (cs.VanUresOszlopVagySorNev())
        info += L(" ") + CrossTrans(L("Üres oszlop vagy sor cím!"));
    if (cs.VanDuplaCellaErtek())
        info += L(" ") + CrossTrans(L("Cella több értékkel!"));
    lblInfo->setText(info.trimmed());
}

void Tfrm_Levelfo_Csoportositasa::CellaErtekClick()
{
    if (!cdsMinta->Active() || cdsMinta->IsEmpty())
        return;
    TcxGridDBColumn* c = tvMinta->Controller()->FocusedColumn();
    // RecNo counts from 1 and the row parameter from 0. Without a focused column the first one,
    // holding the row names, is shown.
    CellaErtekMutatas(cdsMinta->RecNo() - 1, c ? c->Index() : 0);
}

void Tfrm_Levelfo_Csoportositasa::CellaErtekMutatas(int Sor, int Oszlop)
{
    if (!cdsMinta->Active() || cdsMinta->IsEmpty() || Oszlop < 0 || Oszlop >= tvMinta->ColumnCount())
        return;
    // A negative row keeps the current record; row 2 moves to RecNo 3.
    if (Sor >= 0 && Sor != cdsMinta->RecNo() - 1)
        cdsMinta->SetRecNo(Sor + 1);
    TField* f = tvMinta->Columns(Oszlop)->Field();
    frmTervixMsgDialog::TervixShowMessage(CrossTrans(L("Cella érték:")) + L("\r\n") + (f ? f->AsString() : QString()));
}

// ----------------------------------------------------------------- routines

namespace Levelfo_Csoportositasa {

const QStringList& MezoNevek()
{
    static const QStringList m{L("meret"), L("terjedelem"), L("pld"), L("koteszet")};
    return m;
}

QString MezoMegnevezes(const QString& MezoNev)
{
    // Runs parallel to MezoNevek: "pld" is at index 2 there and gives "Példányszám". A new field
    // needs an entry at the same place in both lists.
    static const QStringList nevek{L("Méret"), L("Terjedelem"), L("Példányszám"), L("Kötészet")};
    const int i = Hely(MezoNevek(), MezoNev);
    return i < 0 ? QString() : nevek.at(i);
}

bool CsoportositasBeallitas(TLFCS_Opciok& Opciok, int MintaKod, TDataSet* MintaDataSet,
                            TLFCSO_OnGetCellText OnGetCellText, QObject* Params, bool OkGomb)
{
    Tfrm_Levelfo_Csoportositasa f;
    f.Beallitas(Opciok, MintaKod, MintaDataSet, std::move(OnGetCellText), Params, OkGomb);
    if (f.ShowModal() != mrOk)
        return false;
    // The preview also writes into the form's options, so they are copied out only after OK.
    Opciok = f.Opciok();
    return true;
}

}  // namespace Levelfo_Csoportositasa
