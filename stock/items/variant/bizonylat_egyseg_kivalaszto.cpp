/*
 * Lets the user pick packages of one article and returns their codes. Two temporary tables carry
 * the state: the candidates, rebuilt by Frissites from the current filters, and the chosen
 * packages, kept until the form is destroyed. Buttons that change the choice write to the second
 * table by SQL and then call Frissites, which leaves chosen packages out of the candidates and
 * renews the totals. Beallitas has to run before the dialog is shown, because it sets the article
 * and loads the first list. The codes must be read while the form still exists.
 */
#include "stock/items/variant/bizonylat_egyseg_kivalaszto.h"

#include "base/kxmathtools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/documents/dmvirel.h"
#include "stock/items/variant/virelbizonylat.h"
#include "stock/items/variant/virelqrpcikkcsomagcimke.h"
#include "ui/frmgetvalue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

const char* const cSzekcio = "Keszlet";
// Beallitas reads the default warehouse under this key and the two default buttons write it, so a
// changed name loses the stored default.
const char* const cRaktarKulcs = "BizonylatValasztas.RaktarKod";

TIniFile* Ini()
{
    return TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
}

// The integer codes of a comma-separated list as an array literal for a
// bound parameter.
QString KodTomb(const QString& Lista)
{
    // Entries that are no integers are dropped and the rest are written anew from their value:
    // "12, x,,7" gives "{12,7}". A list without any number gives "{}", and a comparison with "<>
    // all" of an empty array holds for every row, so nothing is excluded.
    QStringList k;
    for (const QString& s : Lista.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = s.trimmed().toInt(&ok);
        if (ok)
            k << QString::number(v);
    }
    return L("{") + k.join(u',') + L("}");
}

}  // namespace

namespace Bizonylat_Egyseg_Kivalaszto {

// Empty until it is assigned; btnBontasClick then does nothing. It gets the package code, returns
// whether the split took place, and puts the new package codes into the list.
std::function<bool(int, QStringList&)> Csomag_Bontasa;

}  // namespace Bizonylat_Egyseg_Kivalaszto

// Builds the grids and connects the buttons but loads no packages; that waits for Beallitas.
Tfrm_Bizonylat_Egyseg_Szerkeszto::Tfrm_Bizonylat_Egyseg_Szerkeszto(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);

    dsLista = new TDataSource(this);
    dsLista->setObjectName(L("dsLista"));
    dsKiv = new TDataSource(this);
    dsKiv->setObjectName(L("dsKiv"));
    TGridColumns oszlopok;
    // One list of fields and captions serves both grids, so candidates and chosen packages show
    // the same columns.
    for (auto [mezo, felirat] : {std::pair{"kod", "Kód"},
                                 {"lokacio_nev", "Hely kód"},
                                 {"sorsz_tol", "Sorsz. (-tól)"},
                                 {"sorsz_ig", "Sorsz. (-ig)"},
                                 {"eredeti_mennyiseg", "Eredeti mennyiség"},
                                 {"mennyiseg", "Akt. mennyiség"},
                                 {"megjegyzes", "Megjegyzés"},
                                 {"letrehozva", "Létrehozva"},
                                 {"szulo_kod", "Szülő cs. kód"},
                                 {"partner_nev", "Partner név"},
                                 {"szallitoszam", "Szállító szám"}})
        oszlopok.push_back({L(mezo), L(felirat), {}, 0, true, true});
    // The tick column is created first and the shared columns are appended after it; the grid of
    // the chosen packages has no tick column.
    tvLista = CreateGridView(Grid, L("tvLista"), dsLista, {{"_X_", "*", "colLista__X_"}},
                             {.GroupByBox = true, .KeyFieldNames = L("kod")});
    AddGridColumns(tvLista, oszlopok, L("colLista_"));
    tvKiv = CreateGridView(GridKiv, L("tvKiv"), dsKiv, oszlopok,
                           {.GroupByBox = true, .KeyFieldNames = L("kod"), .ColumnPrefix = L("colKiv_")});
    // Filled before the change signal is connected further down, so that filling it does not start
    // cbRaktarTipusChange.
    dmVirel::Raktartipus_Combo_Feltoltese(cbRaktarTipus);

    // Wraps a handler so that an Exception ends in a message box and does not travel through the
    // signal dispatch of Qt. The handlers can therefore raise freely. The inner lambda copies h
    // because it outlives this call.
    auto gomb = [this](TButton* b, void (Tfrm_Bizonylat_Egyseg_Szerkeszto::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] {
            try {
                (this->*h)();
            } catch (const Exception& e) {
                TervixErrorMessage(e.Message());
            }
        });
    };
    gomb(btnFrissites, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnFrissitesClick);
    gomb(btnAlapRaktar, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnAlapRaktarClick);
    gomb(btnNincsAlapRaktar, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnNincsAlapRaktarClick);
    gomb(btnUgras, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnUgrasClick);
    gomb(btnSorszamKereses, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnSorszamKeresesClick);
    gomb(btnElsoHelykod, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnElsoHelykodClick);
    gomb(btnBontas, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnBontasClick);
    gomb(btnEletut, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnEletutClick);
    gomb(btnVevoiRendeles, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnVevoiRendelesClick);
    gomb(btnCimke, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnCimkeClick);
    gomb(btnVonalkod, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnVonalkodClick);
    gomb(btnHozzaadAktualis, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnHozzaadAktualisClick);
    gomb(btnHozzaadKijeloltek, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnHozzaadKijeloltekClick);
    gomb(btnCsoportos, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnCsoportosClick);
    gomb(btnTorles, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnTorlesClick);
    gomb(btnMindetTorli, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnMindetTorliClick);
    gomb(btnOK, &Tfrm_Bizonylat_Egyseg_Szerkeszto::btnOKClick);
    // Cancel and close give the same result, which Csomagok_Kivalasztasa turns into false.
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(cbRaktarTipus, &QComboBox::currentIndexChanged, this, [this] {
        try {
            cbRaktarTipusChange();
        } catch (const Exception& e) {
            TervixErrorMessage(e.Message());
        }
    });
}

// The order matters: the data sources let go of the queries, the queries are deleted, and then the
// tables they read are dropped. The names are empty if Frissites did not get as far as creating
// the tables.
Tfrm_Bizonylat_Egyseg_Szerkeszto::~Tfrm_Bizonylat_Egyseg_Szerkeszto()
{
    dsLista->SetDataSet(nullptr);
    dsKiv->SetDataSet(nullptr);
    delete qLista;
    delete qKiv;
    for (const QString& t : {FTempName, FKivTablaNev})
        if (!t.isEmpty()) {
            // A destructor must not throw, so a failed drop is swallowed; with the try inside the
            // loop the second table is still attempted.
            try {
                TervixQuery::DropTable(t, true);
            } catch (const std::exception&) {
            }
        }
}

// The position in the combo box is itself the type number, so the order of its entries has
// meaning. No selection (-1) counts as type 0.
int Tfrm_Bizonylat_Egyseg_Szerkeszto::Raktartipus() const
{
    return std::max(0, cbRaktarTipus->currentIndex());
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::Raktarak_Betoltese()
{
    // Taken before the list is cleared, to select the same warehouse again if it is still offered
    // under the new type.
    const QVariant elozo = cbRaktar->currentData();
    QString feltetel;
    // Returns its condition as SQL text; the "where 1=1" below lets that text be appended as a
    // further condition.
    dmVirel::Raktartipus_Szures_SQL(Raktartipus(), false, feltetel, true);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select kod, nev, coalesce(kulsos, False) as kulsos from raktar where 1=1") + feltetel
                     + L(" order by nev")));
    q->Open();
    cbRaktar->clear();
    for (q->First(); !q->Eof(); q->Next())
        cbRaktar->addItem(q->FieldByName(L("nev"))->AsString(), q->FieldByName(L("kod"))->AsInteger());
    const int i = cbRaktar->findData(elozo);
    if (i >= 0)
        cbRaktar->setCurrentIndex(i);
}

// Prepares the dialog in a fixed order: type, warehouses of that type, default warehouse, excluded
// codes, and last the list, which depends on all of them.
void Tfrm_Bizonylat_Egyseg_Szerkeszto::Beallitas(int aCikk_Kod, const QStringList& aTiltottKodok, int aRaktarTipus,
                                                 TKulsosBelsos_Mix_Ellenorzesi_Szint aMix,
                                                 double aSzukseges_Mennyiseg, bool aValasztas)
{
    FCikk_Kod = aCikk_Kod;
    FMix = aMix;
    // Zero or less means that no quantity is required: the label is hidden and btnOKClick skips
    // its comparison.
    FSzukseges_Mennyiseg = aSzukseges_Mennyiseg;
    lSzukseges->setVisible(FSzukseges_Mennyiseg > 0);
    if (FSzukseges_Mennyiseg > 0)
        lSzukseges->setText(L("Szükséges mennyiség: ") + FormatFloat(L(",##0.00##"), FSzukseges_Mennyiseg));
    btnOK->setVisible(aValasztas);
    btnMegsem->setVisible(aValasztas);
    btnBezaras->setVisible(!aValasztas);
    {
        // Blocks the change signal, since the warehouses are loaded below anyway. A type outside
        // the range of the combo box falls back to entry 0.
        const QSignalBlocker b(cbRaktarTipus);
        cbRaktarTipus->setCurrentIndex(aRaktarTipus >= 0 && aRaktarTipus < cbRaktarTipus->count() ? aRaktarTipus : 0);
    }
    // A caller that asks for a certain type fixes it; with 0 the user may change it.
    cbRaktarTipus->setEnabled(aRaktarTipus == 0);
    QVariant nev;
    TervixQuery::GetSQLValue(L("select nev from cikk where kod = :kod"), {L("kod")}, {aCikk_Kod}, L("nev"), nev);
    lCikk->setText(L("Cikk: ") + nev.toString());
    Raktarak_Betoltese();
    // A missing or cleared entry converts to 0, which means no default.
    const int alap = Ini()->ReadString(L(cSzekcio), L(cRaktarKulcs), QString()).toInt();
    // A default that does not belong to the current type is not found, and the warehouse filter is
    // then switched off instead of hiding packages behind a different warehouse.
    const int i = alap > 0 ? cbRaktar->findData(alap) : -1;
    if (i >= 0) {
        cbRaktar->setCurrentIndex(i);
        cbCsakRaktar->setChecked(true);
    } else {
        cbCsakRaktar->setChecked(false);
    }
    // Has to be stored before Frissites, which builds the exclusion from it.
    FKodokTiltottakStr = aTiltottKodok.join(u',');
    Frissites();
}

// Gives the codes in ascending order, as qKiv is sorted by kod, and leaves its cursor at the end.
// Before the first Frissites there is no query and the list is empty.
QStringList Tfrm_Bizonylat_Egyseg_Szerkeszto::Kivalasztott_Kodok() const
{
    QStringList k;
    if (!qKiv)
        return k;
    for (qKiv->First(); !qKiv->Eof(); qKiv->Next())
        k << qKiv->FieldByName(L("kod"))->AsString();
    return k;
}

// Returns 0 when there is no current row; the handlers take that as nothing to do.
int Tfrm_Bizonylat_Egyseg_Szerkeszto::AktualisKod() const
{
    if (!qLista || !qLista->Active() || qLista->IsEmpty())
        return 0;
    return qLista->FieldByName(L("kod"))->AsInteger();
}

// Rebuilds the candidate list in a new temporary table and refreshes the chosen list too. A
// positive aKod names the package to stand on afterwards; otherwise the place is kept near the
// current row.
void Tfrm_Bizonylat_Egyseg_Szerkeszto::Frissites(int aKod)
{
    // The current row and its neighbours, to come back to.
    QList<int> kulcsok;
    if (aKod > 0) {
        kulcsok << aKod;
    } else if (qLista && qLista->Active() && !qLista->IsEmpty()) {
        // Collects the current code and then up to ten neighbours on either side, nearest first.
        // On row 5 of 7 the order is 5, 4, 6, 3, 7, 2, 1, so if row 5 has just moved to the chosen
        // list, row 4 becomes current.
        const int rec = qLista->RecNo();
        kulcsok << qLista->FieldByName(L("kod"))->AsInteger();
        for (int d = 1; d <= 10; ++d)
            for (int r : {rec - d, rec + d})
                if (r >= 1 && r <= qLista->RecordCount()) {
                    qLista->SetRecNo(r);
                    kulcsok << qLista->FieldByName(L("kod"))->AsInteger();
                }
    }
    const QString regi = FTempName;
    // The grid must let go of the query before it is deleted, and the old table is dropped after
    // that, when no query of the form reads it any more.
    dsLista->SetDataSet(nullptr);
    delete qLista;
    qLista = nullptr;

    const QString alap = L(" select  False as _X_,  ce.*,  p.company partner_nev,  lo.nev lokacio_nev "
                           " from cikk_egyseg ce  left join egyseg_lokacio lo on (lo.kod = ce.lokacio_kod) "
                           " left join raktar on (raktar.kod = lo.raktar_kod) "
                           " left join partner p on (p.code = ce.partner_kod) ");
    QString nev;
    TervixQuery::UniqueTempTableName(nev);
    // "where false" copies just the column structure. The insert below uses the same select text,
    // which keeps the columns in the same order.
    TervixQuery::CreateTempTableAs(nev, alap + L(" where false"), false, {L("kod")});
    FTempName = nev;
    if (!regi.isEmpty())
        TervixQuery::DropTable(regi, true);
    // Every value is bound; the table names come from this form.
    QString sql = L("insert into ") + FTempName + alap + L(" where ce.cikk_kod = :cikk");
    QStringList nevek{L("cikk")};
    QVariantList ertekek{FCikk_Kod};
    // Rounding to four decimals treats a tiny remainder as nothing: 0.00003 rounds to 0 and is
    // left out, 0.0001 stays.
    if (cbCsakNemNulla->isChecked())
        sql += L(" and (") + TervixQuery::SQLRoundDouble(L("mennyiseg"), 4) + L(" > 0) ");
    // A package without a location has a null raktar_kod from the left join, so this filter leaves
    // it out too.
    if (cbCsakRaktar->isChecked() && cbRaktar->currentIndex() >= 0) {
        sql += L(" and (lo.raktar_kod = :raktar) ");
        nevek << L("raktar");
        ertekek << cbRaktar->currentData().toInt();
    }
    if (!FKodokTiltottakStr.trimmed().isEmpty()) {
        sql += L(" and ce.kod <> all(cast(:tiltott as integer[]))");
        nevek << L("tiltott");
        ertekek << KodTomb(FKodokTiltottakStr);
    }
    // Keeps chosen packages out of the candidates. On the first run the table does not exist yet
    // and the condition is omitted.
    if (!FKivTablaNev.isEmpty())
        sql += L(" and ce.kod not in (select kod from ") + FKivTablaNev + L(")");
    QString tipus;
    dmVirel::Raktartipus_Szures_SQL(Raktartipus(), true, tipus, true);
    sql += tipus;
    TervixQuery::ExecSQLParams(sql, nevek, ertekek);

    // Runs once per form, so the choice survives later filter changes. Its columns are taken from
    // the candidate table, which lets Hozzaadas copy whole rows, and the primary key rules out a
    // package chosen twice.
    if (FKivTablaNev.isEmpty()) {
        QString kiv;
        TervixQuery::UniqueTempTableName(kiv);
        TervixQuery::CreateTempTableAs(kiv, L("select * from ") + FTempName + L(" where false"), false,
                                       {L("sorsz_tol;sorsz_ig")});
        TervixQuery::ExecSQLText(L("alter table ") + kiv + L(" add primary key (kod)"));
        FKivTablaNev = kiv;
        qKiv = CreateTervixQuery(this, L("select * from ") + FKivTablaNev + L(" order by kod"));
        dsKiv->SetDataSet(qKiv);
    }

    qLista = CreateTervixQuery(this, L("select * from ") + FTempName + L(" order by kod"), true, L("kod"));
    // Edits in the grid, such as the tick, go to the temporary table and not to cikk_egyseg.
    qLista->SetUpdatingTable(FTempName);
    qLista->Open();
    // The handlers belong to the fields of this query object, so they are set again after each
    // rebuild.
    for (const char* m : {"sorsz_tol", "sorsz_ig"})
        qLista->FieldByName(L(m))->OnGetText = [](TField* f, QString& t, bool d) {
            dmVirel::dmVirel_Peldany()->OnSorszamGetText(f, t, d);
        };
    for (const char* m : {"eredeti_mennyiseg", "mennyiseg"})
        if (auto* f = qobject_cast<TNumericField*>(qLista->FieldByName(L(m))))
            f->SetDisplayFormat(L(",0.####"));
    // Attached when the formats are in place, so the grid does not show raw serial numbers first.
    dsLista->SetDataSet(qLista);

    QVariant db, osszeg;
    TervixQuery::GetSQLValue(L("select count(*) from ") + FTempName, QString(), db);
    TervixQuery::GetSQLValue(L("select ") + TervixQuery::SQLRoundDouble(L("coalesce(sum(mennyiseg), 0)"), 4)
                                 + L(" from ") + FTempName,
                             QString(), osszeg);
    lOsszesen->setText(L("Összesen ") + FormatFloat(L(",##0."), db.toDouble()) + L(" db tétel. Teljes mennyiség: ")
                       + FormatFloat(L(",##0.00##"), osszeg.toDouble()));
    // The first code that is still in the list wins; the others are not tried.
    for (int k : kulcsok)
        if (qLista->Locate(L("kod"), k, {}))
            break;
    Kivalasztottak_Frissitese();
}

// Reopens the query because the handlers change the table by SQL behind its back, then renews the
// totals and the serial number check.
void Tfrm_Bizonylat_Egyseg_Szerkeszto::Kivalasztottak_Frissitese()
{
    if (!qKiv)
        return;
    qKiv->Close();
    qKiv->Open();
    for (const char* m : {"sorsz_tol", "sorsz_ig"})
        qKiv->FieldByName(L(m))->OnGetText = [](TField* f, QString& t, bool d) {
            dmVirel::dmVirel_Peldany()->OnSorszamGetText(f, t, d);
        };
    QVariant osszeg, db;
    TervixQuery::GetSQLValue(L("select coalesce(sum(mennyiseg), 0) from ") + FKivTablaNev, QString(), osszeg);
    TervixQuery::GetSQLValue(L("select count(*) from ") + FKivTablaNev, QString(), db);
    // Kept for btnOKClick, which compares it with the required quantity.
    FKivalasztott_Mennyiseg = osszeg.toDouble();
    lKivOsszesen->setText(L("Teljes mennyiség: ") + FormatFloat(L(",##0.00##"), FKivalasztott_Mennyiseg)
                          + L(" (csomagok száma: ") + FormatFloat(L(",##0."), db.toDouble()) + L(")"));
    // Put on the first row before and after the check, so the check starts from a known place and
    // the user sees the top of the list.
    qKiv->First();
    memoInfo->setPlainText(dmVirel::dmVirel_Peldany()->SorszamFolytonossag_Ellenorzes_2(qKiv, L("cikk_kod"), FCikk_Kod));
    qKiv->First();
}

// Copies a candidate row into the chosen table. A code already there, or one that is no candidate,
// inserts nothing and raises no error. The row stays among the candidates until Frissites runs, so
// callers have to call it afterwards.
void Tfrm_Bizonylat_Egyseg_Szerkeszto::Hozzaadas(int aKod)
{
    TervixQuery::ExecSQLParams(L("insert into ") + FKivTablaNev + L(" select * from ") + FTempName
                                   + L(" where kod = :kod and kod not in (select kod from ") + FKivTablaNev + L(")"),
                               {L("kod")}, {aKod});
}

// ------------------------------------------------------------ handlers

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnFrissitesClick()
{
    Frissites();
}

// Stores the selected warehouse as the default for the next Beallitas; the current list stays as
// it is.
void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnAlapRaktarClick()
{
    if (cbRaktar->currentIndex() < 0)
        return;
    Ini()->WriteString(L(cSzekcio), L(cRaktarKulcs), QString::number(cbRaktar->currentData().toInt()));
    Ini()->UpdateFile();
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnNincsAlapRaktarClick()
{
    // The empty value is read back as 0, so the next dialog starts without a warehouse filter.
    Ini()->WriteString(L(cSzekcio), L(cRaktarKulcs), QString());
    Ini()->UpdateFile();
}

// Renews just the warehouse choices. The package list follows at the next Frissites, for example
// from btnFrissites.
void Tfrm_Bizonylat_Egyseg_Szerkeszto::cbRaktarTipusChange()
{
    Raktarak_Betoltese();
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnUgrasClick()
{
    QString s;
    if (!frmGetValue::GetStringValue(L("Ugrás kódra"), L("Csomag kód"), s, 12))
        return;
    bool ok = false;
    const int kod = s.trimmed().toInt(&ok);
    if (!ok) {
        TervixShowMessage(L("Érvénytelen kód!"));
        return;
    }
    // Searches the loaded rows, so a package hidden by a filter is not found; the message says so.
    if (!qLista->Locate(L("kod"), kod, {}))
        TervixShowMessage(L("Nem található csomag az adott kóddal. Próbálja meg a szűrőket kikapcsolni!"));
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnSorszamKeresesClick()
{
    // The range editor is a replaceable function; while it is unset the button does nothing.
    if (!VirelBizonylat::Sorszam_Szerkesztes)
        return;
    int menny = 0;
    QString tol = L("0"), ig = L("0");
    if (!VirelBizonylat::Sorszam_Szerkesztes(menny, false, tol, false, ig))
        return;
    qint64 t1 = 0, t2 = 0;
    TryStrToInt64(tol.trimmed(), t1);
    TryStrToInt64(ig.trimmed(), t2);
    // Stops at the first row that equals or overlaps the range and leaves it current. For 100 to
    // 200, a row of 100 to 200 is a match and one of 150 to 300 a conflict. Equality is tested
    // first because an equal range overlaps too. Rows lacking either bound are skipped.
    for (qLista->First(); !qLista->Eof(); qLista->Next()) {
        TField* a = qLista->FieldByName(L("sorsz_tol"));
        TField* b = qLista->FieldByName(L("sorsz_ig"));
        if (a->IsNull() || b->IsNull())
            continue;
        const qint64 s1 = a->AsLargeInt(), s2 = b->AsLargeInt();
        if (s1 == t1 && s2 == t2) {
            TervixShowMessage(L("Sikerült megtalálni a tartományt!"));
            return;
        }
        if (kxmathtools::IntervalsOverlap(s1, s2, t1, t2)) {
            TervixShowMessage(L("Ütköző tartomány!"));
            return;
        }
    }
    TervixShowMessage(L("Nem találtam ilyen tartományt! Próbálja meg kikapcsolni a szűrőket!"));
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnElsoHelykodClick()
{
    const int kod = AktualisKod();
    if (kod <= 0)
        return;
    QVariant hely;
    // Read from cikk_egyseg itself, because the list is a copy that may be older than the stored
    // location.
    TervixQuery::GetSQLValue(L("select lokacio_kod from cikk_egyseg where kod = :kod"), {L("kod")}, {kod},
                             L("lokacio_kod"), hely);
    // Null, empty and 0 mean that there is no location yet; a package that has one is moved by a
    // voucher.
    if (!hely.isNull() && !hely.toString().isEmpty() && hely.toString() != L("0")) {
        TervixShowMessage(L("Csak bizonylattal módosítható!"));
        return;
    }
    int lokacio = 0;
    if (!VirelBizonylat::Lokacio_Valasztas || !VirelBizonylat::Lokacio_Valasztas(Raktartipus(), lokacio))
        return;
    // Only a package still without location gets it.
    TervixQuery::ExecSQLParams(L("update cikk_egyseg set lokacio_kod = :lokacio, modositva = clock_timestamp()"
                                 " where kod = :kod and coalesce(lokacio_kod, 0) = 0"),
                               {L("lokacio"), L("kod")}, {lokacio, kod});
    // Passing the code brings the cursor back to this package if it still passes the filters.
    Frissites(kod);
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnBontasClick()
{
    if (VirelBizonylat::Szerkeszto_Lathato()) {
        TervixShowMessage(
            L("A csomagbontás nem végezhető el, mert Ön éppen egy másik bizonylatot készít el vagy javít!"));
        return;
    }
    const int kod = AktualisKod();
    if (kod <= 0 || qLista->FieldByName(L("mennyiseg"))->AsFloat() <= 0)
        return;
    // No result is used here; an exception from it ends the handler before the split, and the
    // button wrapper shows its text.
    dmVirel::Egyseg_Vevoi_Rendeles_Ellenorzes(kod);
    QStringList uj;
    if (!Bizonylat_Egyseg_Kivalaszto::Csomag_Bontasa || !Bizonylat_Egyseg_Kivalaszto::Csomag_Bontasa(kod, uj))
        return;
    // The chosen table holds a copy of the package from before the split, so that row is removed.
    TervixQuery::ExecSQLParams(L("delete from ") + FKivTablaNev + L(" where kod = :kod"), {L("kod")}, {kod});
    // Goes to the first new package; without one, 0 keeps the place near the old row.
    Frissites(uj.isEmpty() ? 0 : uj.first().toInt());
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnEletutClick()
{
    const int kod = AktualisKod();
    if (kod > 0)
        VirelQRPCikkCsomagCimke::Csomag_Eletut(kod);
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnVevoiRendelesClick()
{
    const int kod = AktualisKod();
    if (kod <= 0)
        return;
    QVariant taska;
    TervixQuery::GetSQLValue(L("select taska from vrtetel where csomag = :kod order by kod"), {L("kod")}, {kod},
                             L("taska"), taska);
    // Tells a package without an order line from one whose line has an empty taska, since the
    // value read above would be empty in both cases.
    if (!TervixQuery::SQLHasRows(L("select 1 from vrtetel where csomag = :kod"), {L("kod")}, {kod})) {
        TervixShowMessage(L("Az adott csomag nincs vevői rendeléshez kötve!"));
        return;
    }
    QVariant szam;
    TervixQuery::GetSQLValue(L("select taskaszam from taska where szam = :szam"), {L("szam")}, {taska},
                             L("taskaszam"), szam);
    // The same distinction again: the taska row may be gone, or exist without a number.
    if (!TervixQuery::SQLHasRows(L("select 1 from taska where szam = :szam"), {L("szam")}, {taska})) {
        TervixShowMessage(
            L("Az adott csomag vevői rendeléshez lett kötve - de az adott táska nem található (talán törölték)!"));
        return;
    }
    TervixShowMessage(L("Az adott csomag a \"") + szam.toString() + L("\" táska vevői rendeléséhez tartozik!"));
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnCimkeClick()
{
    const int kod = AktualisKod();
    if (kod > 0)
        VirelQRPCikkCsomagCimke::CsomagCimkekNyomtatasaKodokkal({QString::number(kod)}, 0);
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnVonalkodClick()
{
    int kod = 0, cikk = 0;
    QString info;
    if (!VirelQRPCikkCsomagCimke::CsomagVonalkodAlapjan(kod, cikk, info))
        return;
    const QString crlf = L("\r\n");
    if (cikk != FCikk_Kod) {
        TervixErrorMessage(L("A beolvasott vonalkódhoz tartozó csomag nem ehhez a cikkhez tartozik!") + crlf + info);
        return;
    }
    // Tested before the candidates are searched: Frissites takes chosen packages out of that list,
    // so otherwise the user would be told that the package cannot be found.
    if (TervixQuery::SQLHasRows(L("select 1 from ") + FKivTablaNev + L(" where kod = :kod"), {L("kod")}, {kod})) {
        TervixErrorMessage(L("Ez a csomag már hozzá van adva a listához!"));
        return;
    }
    // A successful Locate makes the package current, and that is the row the called handler adds.
    if (qLista->Locate(L("kod"), kod, {})) {
        btnHozzaadAktualisClick();
        return;
    }
    TervixErrorMessage(L("A csomag nem található a kiválasztható elemek között!") + crlf
                       + L("Lehet, hogy már 0 a mennyisége, vagy a szűrés miatt nem jelenik meg!") + crlf + info);
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnHozzaadAktualisClick()
{
    const int kod = AktualisKod();
    // Packages with no quantity can be listed when the non-zero filter is off, but they are not
    // added here.
    if (kod <= 0 || qLista->FieldByName(L("mennyiseg"))->AsFloat() <= 0)
        return;
    Hozzaadas(kod);
    Frissites();
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnHozzaadKijeloltekClick()
{
    // A tick just set may still be in an open edit; without the Post it would be missed.
    if (qLista->State() == dsEdit || qLista->State() == dsInsert)
        qLista->Post();
    // The codes are collected first and added after the loop. Frissites follows if there was at
    // least one, and the rebuilt list starts with no ticks.
    QList<int> kodok;
    for (qLista->First(); !qLista->Eof(); qLista->Next())
        if (qLista->FieldByName(L("_X_"))->AsBoolean())
            kodok << qLista->FieldByName(L("kod"))->AsInteger();
    for (int k : kodok)
        Hozzaadas(k);
    if (!kodok.isEmpty())
        Frissites();
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnCsoportosClick()
{
    QString s = L("0");
    if (!frmGetValue::GetStringValue(L("Igényelt mennyiség"), L("Adja meg a szükséges mennyiséget"), s, 12))
        return;
    double igeny = 0;
    if (!TryStrToFloat(s.trimmed(), igeny) || igeny <= 0) {
        TervixShowMessage(L("Érvénytelen érték!"));
        return;
    }
    QList<int> kodok;
    // Starts at the current row, not at the top, and takes whole packages until the need is
    // covered. For 100 with 40, 0, 50 and 30 it takes 40, 50 and 30, the need going 60, 10, -20.
    // If the list ends sooner, what was found is added.
    for (; !qLista->Eof() && igeny > 0; qLista->Next()) {
        const double m = qLista->FieldByName(L("mennyiseg"))->AsFloat();
        if (m <= 0)
            continue;
        kodok << qLista->FieldByName(L("kod"))->AsInteger();
        igeny -= m;
    }
    for (int k : kodok)
        Hozzaadas(k);
    Frissites();
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnTorlesClick()
{
    if (!qKiv || qKiv->IsEmpty())
        return;
    // Removes the package from the choice; after Frissites it is a candidate again if the filters
    // let it through.
    TervixQuery::ExecSQLParams(L("delete from ") + FKivTablaNev + L(" where kod = :kod"), {L("kod")},
                               {qKiv->FieldByName(L("kod"))->AsInteger()});
    Frissites();
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnMindetTorliClick()
{
    if (!TervixQuestion(L("Valóban törli mindet a listáról?")))
        return;
    // Empties the table but keeps it, since qKiv and Frissites go on using its name.
    TervixQuery::ExecSQLText(L("delete from ") + FKivTablaNev);
    Frissites();
}

void Tfrm_Bizonylat_Egyseg_Szerkeszto::btnOKClick()
{
    if (!qKiv || qKiv->IsEmpty()) {
        TervixShowMessage(L("Nincs kiválasztva tétel!"));
        return;
    }
    // Too small a quantity does not forbid closing, it needs a confirmation;
    // FKivalasztott_Mennyiseg comes from the last refresh.
    if (FSzukseges_Mennyiseg > 0 && FSzukseges_Mennyiseg > FKivalasztott_Mennyiseg
        && !TervixQuestion(L("A kiválasztott mennyiség kisebb, mint a szükséges mennyiség! Biztos, hogy folytatja?")))
        return;
    if (FMix == tkbmesz_Ellenoriz || FMix == tkbmesz_Tilt) {
        // Asks whether the chosen packages lie in external and in internal warehouses. A null
        // kulsos counts as internal, so one warehouse with True and one with null make a mix.
        // Packages without a location add nothing, and with no warehouse at all both answers are
        // False.
        const QString sql = L("select coalesce(bool_or(coalesce(kulsos, False)), False) as kulsos,"
                              " coalesce(bool_or(not coalesce(kulsos, False)), False) as belsos from raktar"
                              " where kod in ( select raktar_kod from egyseg_lokacio where kod in"
                              " ( select lokacio_kod from ")
                            + FKivTablaNev + L(") )");
        QVariant kulsos, belsos;
        TervixQuery::GetSQLValue(sql, L("kulsos"), kulsos);
        TervixQuery::GetSQLValue(sql, L("belsos"), belsos);
        if (kulsos.toBool() && belsos.toBool()) {
            const QString szoveg =
                L("Ön olyan csomagokat választott ki, amelyek belsős és külsős raktárakon egyaránt szerepelnek.");
            // tkbmesz_Tilt refuses a mix outright, while tkbmesz_Ellenoriz leaves the decision to
            // the user.
            if (FMix == tkbmesz_Tilt) {
                TervixShowMessage(szoveg + L("\r") + L("Az adott funkció ezt nem támogatja."));
                return;
            }
            if (!TervixQuestion(szoveg + L("\r") + L("Biztosan ezt szeretné?")))
                return;
        }
    }
    SetModalResult(mrOk);
}

// ------------------------------------------------------------ opening

namespace Bizonylat_Egyseg_Kivalaszto {

bool Csomagok_Kivalasztasa(int aCikk_Kod, const QStringList* aTiltottKodok, int aRaktarTipus,
                           TKulsosBelsos_Mix_Ellenorzesi_Szint aMix, double aSzukseges_Mennyiseg, bool aValasztas,
                           QStringList& vKodok)
{
    // Cleared first, so a cancelled dialog leaves no codes of an earlier call.
    vKodok.clear();
    Tfrm_Bizonylat_Egyseg_Szerkeszto f;
    // A null aTiltottKodok means that no package is excluded.
    f.Beallitas(aCikk_Kod, aTiltottKodok ? *aTiltottKodok : QStringList(), aRaktarTipus, aMix, aSzukseges_Mennyiseg,
                aValasztas);
    if (f.ShowModal() != mrOk)
        return false;
    // Has to happen before f goes out of scope, as its destructor drops the table of the chosen
    // packages.
    vKodok = f.Kivalasztott_Kodok();
    return true;
}

}  // namespace Bizonylat_Egyseg_Kivalaszto
