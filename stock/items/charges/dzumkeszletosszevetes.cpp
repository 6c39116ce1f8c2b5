/*
 * Compares the stock quantities of Tervix articles with those of a spreadsheet, pairing them by
 * the old article number, and shows the result in a coloured grid. Loading copies the sheet into
 * the in-memory set FXls and raises FAdatokRendben, without which the comparison refuses to start.
 * The comparison then fills FOsszevetes in two passes: one row per queried article, then the
 * spreadsheet codes that no article claimed. Each row carries a code in HIBAKOD, from which the
 * grid takes its colour. The range editor and the export of the article list work independently of
 * the loaded data.
 */
#include "stock/items/charges/dzumkeszletosszevetes.h"

#include "base/kxrangeparser.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/archive/spreadsheetreader.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "stock/engine/tervixtekercsek.h"
#include "stock/items/charges/frmcikktartszerkeszto.h"
#include "stock/items/valuation/halmozo.h"
#include "ui/frmelemzogrid.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

// Section and key under which the path of the last load is kept: the constructor reads it and
// btnBetoltesClick writes it, so both must use the same pair.
const char* const cSzekcio = "DZUM_KESZLET_OSSZEVETES";
const char* const cKulcs = "CIKK_XLS";

// One expected column of the sheet: the header to look for, the field of FXls it fills, and that
// field's type and size (0 for numbers).
struct TXlsMezo {
    const char* Fejlec;   // as the spreadsheet driver reports it ("#" for ".")
    const char* Mezo;
    TFieldType Tipus;
    int Meret;
};
// XlsBetoltes looks up a sheet column for each entry in this order and later pairs the two lists
// by index. Every header listed here is required; one that is not found stops the load.
const TXlsMezo cXlsMezok[] = {
    {"Raktár", "RAKTAR", ftString, 10},
    {"Anyagkód", "ANYAGKOD", ftString, 20},
    {"Anyag neve", "ANYAGNEV", ftString, 30},
    {"Mennyiség", "MENNYISEG", ftFloat, 0},
    {"M#e#", "ME", ftString, 10},
    {"Nyilv#tart#ár (Ft/me)", "NYILVTARTAR", ftFloat, 0},
    {"Érték (Ft)", "ERTEKFT", ftFloat, 0},
    {"Tervix-kód", "TERVIXKOD", ftString, 20},
};

// One field of the comparison: its name, type, size and the label given to it. The name also
// yields the grid column's name, "col_" plus Mezo.
struct TOsszevetesMezo {
    const char* Mezo;
    TFieldType Tipus;
    int Meret;
    const char* Felirat;
};
// The data set, the labels and the column names are all built from this table. HIBAKOD and
// TERVIX_ERTEK are also referred to by literal name in the colouring and column code, so renaming
// them means changing those places too.
const TOsszevetesMezo cOsszevetesMezok[] = {
    {"TERVIX_CIKKSZAM", ftString, 30, "Tervix cikkszám"},
    {"TERVIX_IDEGEN_CIKKSZAM", ftString, 30, "Tervix idegen cikkszám"},
    {"TERVIX_NEV", ftString, 250, "Név"},
    {"TERVIX_X", ftFloat, 0, "X"},
    {"TERVIX_Y", ftFloat, 0, "Y"},
    {"TERVIX_SULY", ftFloat, 0, "Súly"},
    {"TERVIX_MENNY", ftFloat, 0, "Tervix mennyiség"},
    {"TERVIX_ERTEK", ftFloat, 0, "Tervix össz. érték (u. besz. ár)"},
    {"TERVIX_HERTEK", ftFloat, 0, "Tervix nyilv. érték"},
    {"DZUM_CIKKSZAM", ftString, 30, "Dzúm cikkszám"},
    {"DZUM_NEV", ftString, 2048, "Dzúm név"},
    {"DZUM_MENNY", ftFloat, 0, "Dzúm mennyiség"},
    {"DZUM_ERTEK", ftFloat, 0, "Dzúm össz. érték"},
    {"HIBA", ftString, 2048, "Hibaüzenet"},
    {"HIBAKOD", ftString, 10, "Hibakód"},
    {"ELTERES", ftFloat, 0, "Eltérés"},
};

// A number of the sheet: a numeric cell, or a text in either decimal form.
QVariant Szam(const QVariant& v)
{
    if (v.isNull())
        return QVariant();
    if (v.typeId() == QMetaType::Double)   // a workbook's cell may hold NaN or infinity bits
        return std::isfinite(v.toDouble()) ? v : QVariant();
    // Spaces and non-breaking spaces are dropped as thousands separators and the comma becomes a
    // point: "1 234,5" turns into "1234.5" and gives 1234.5. Text that still is no finite number
    // yields a null value, which the caller leaves out of the record instead of storing 0.
    QString s = v.toString().trimmed();
    s.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok && std::isfinite(d) ? QVariant(d) : QVariant();
}

QString Idezve(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

}  // namespace

// The data sets and their source come first because the grid is created on dsOsszevetes. They are
// children of the form, as are the styles the colouring lambda holds, so they live as long as the
// form does.
Tfrm_DzumKeszletOsszevetes::Tfrm_DzumKeszletOsszevetes(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    FXls = new TClientDataSet(this);
    FXls->setObjectName(L("FXls"));
    FOsszevetes = new TClientDataSet(this);
    FOsszevetes->setObjectName(L("FOsszevetes"));
    dsOsszevetes = new TDataSource(this);
    dsOsszevetes->setObjectName(L("dsOsszevetes"));
    dsOsszevetes->SetDataSet(FOsszevetes);

    setupUi(this);
    // The columns follow the comparison's fields once it is made.
    TableView1 = CreateGridView(cxGrid1, L("TableView1"), dsOsszevetes, {}, {.GroupByBox = true});
    ElemzoGrid1 = new TElemzoGrid(this);
    ElemzoGrid1->SetGridNev(L("DZUM_KESZLET_OSSZEVETES_GRID"));
    ElemzoGrid1->InitFrame(cxGrid1, this, false);

    auto* zold = new TcxStyle(this);
    zold->Color = QColor(0xC8, 0xF0, 0xC8);
    auto* figyelem = new TcxStyle(this);
    figyelem->Color = QColor(0xFF, 0xE0, 0x99);
    TableView1->OnGetContentStyle = [zold, figyelem](TcxGridDBTableView* v, const TcxCustomGridRecord& r,
                                                     TcxGridDBColumn*, TcxStyle*& st) {
        // The column gets this name only at the end of the first successful comparison; until then
        // it isn't found and the rows keep their default look.
        TcxGridDBColumn* c = v->FindItemByName(L("col_HIBAKOD"));
        if (!r.IsData() || !c)
            return;
        const int szin = SorSzin(r.Values(c->Index()).toString());
        if (szin == 1)
            st = zold;
        else if (szin == 2)
            st = figyelem;
    };

    mNaplo->clear();
    mFigyelmeztetesek->clear();
    edFajl->clear();
    edTartomany->setText(TervixBizonylatGenerator::Nem_Tekercses_Cikktartomany());
    // The path of the last load is offered again, but nothing is loaded until the button is
    // pressed.
    edFajl->setText(TervixLocalAppStore::GlobalLocalAppStore()->LocalIni()->ReadString(L(cSzekcio), L(cKulcs),
                                                                                      QString()));

    connect(btnTallozas, &QPushButton::clicked, this, [this] { btnTallozasClick(); });
    connect(btnBetoltes, &QPushButton::clicked, this, [this] { btnBetoltesClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { btnModositasClick(); });
    connect(btnOsszevetes, &QPushButton::clicked, this, [this] { btnOsszevetesClick(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_DzumKeszletOsszevetes::~Tfrm_DzumKeszletOsszevetes() = default;

// Maps an error code to a colour class: 1 (green) for no code or H-0, 2 (amber) for the quantity
// difference H-2, and 0 (no colour of its own) for the rest, such as H-1, H-3 and H-7.
int Tfrm_DzumKeszletOsszevetes::SorSzin(const QString& Hibakod)
{
    if (Hibakod.isEmpty() || Hibakod == L("H-0"))
        return 1;
    return Hibakod == L("H-2") ? 2 : 0;
}

// Writes to both the application log and the window's log pane; warnings from Figyelmeztetes go
// only to their own pane.
void Tfrm_DzumKeszletOsszevetes::Naplo(const QString& Sor)
{
    TervixNaplo::Naploz(Sor);
    mNaplo->appendPlainText(Sor);
}

void Tfrm_DzumKeszletOsszevetes::Figyelmeztetes(const QString& Sor) { mFigyelmeztetesek->appendPlainText(Sor); }

void Tfrm_DzumKeszletOsszevetes::btnTallozasClick()
{
    TOpenDialog d;
    d.FileName = edFajl->text().isEmpty() ? L("import.xls") : edFajl->text();
    d.Filter = L("*.xls|*.xls");
    if (d.Execute(this))
        edFajl->setText(d.FileName);
}

void Tfrm_DzumKeszletOsszevetes::btnBetoltesClick()
{
    mNaplo->clear();
    lblCikkSzam->clear();
    mFigyelmeztetesek->clear();
    // Lowered before the load and raised only at its end, so after a failed load the comparison
    // can't run on older or half-copied records.
    FAdatokRendben = false;
    TIniFile* ini = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
    // Saved before reading, so the path is remembered even when the load fails.
    ini->WriteString(L(cSzekcio), L(cKulcs), edFajl->text());
    ini->UpdateFile();
    Naplo(L("Az XLS importálások kezdete."));
    try {
        XlsBetoltes();
    } catch (const Exception& e) {
        Naplo(e.Message());
        TervixErrorMessage(L("Az XLS fájlt nem sikerült memóriába tölteni!"));
        return;
    }
    lblCikkSzam->setText(L("Cikk: ") + QString::number(FXls->RecordCount()));
    Naplo(L("Minden XLS adat a memóriába töltve."));
    FAdatokRendben = true;
}

// Reads the sheet "Munka1" into FXls. Errors leave as exceptions, and btnBetoltesClick logs them
// and shows a message.
void Tfrm_DzumKeszletOsszevetes::XlsBetoltes()
{
    Naplo(L("Inicializálás."));
    const QString fajl = edFajl->text();
    Naplo(L("XLS betöltése: ") + fajl);
    const spreadsheetreader::TSheet lap = spreadsheetreader::ReadSheet(fajl, L("Munka1"));
    // The headers as the spreadsheet driver names its fields: a full stop
    // comes through as "#".
    // The log names the first hundred fields (a sheet may declare thousands).
    constexpr int naplozott = 100;
    // Position in this list equals the column index in the sheet, which is why every header is
    // added even though only the first hundred are logged. "M.e." becomes "M#e#" here and so
    // matches the table.
    QStringList fejlecek;
    for (int i = 0; i < lap.Headers.size(); ++i) {
        QString f = lap.Headers[i];
        f.replace(QLatin1Char('.'), QLatin1Char('#'));
        fejlecek << f;
        if (i < naplozott)
            Naplo(L("Mező ") + QString::number(i) + L(".) ") + Idezve(f) + L(" / ") + Idezve(f));
    }
    if (lap.Headers.size() > naplozott)
        Naplo(L("... és további ") + QString::number(lap.Headers.size() - naplozott) + L(" mező."));
    Naplo(L(" - memóriába töltve."));
    Naplo(L("Mezők ellenőrzése."));
    // All headers are resolved before FXls is touched. The match is exact, including case, and the
    // first column wins if a header occurs twice. Order and extra columns in the sheet don't
    // matter.
    QList<int> oszlop;
    for (const TXlsMezo& m : cXlsMezok) {
        const int i = fejlecek.indexOf(L(m.Fejlec));
        if (i < 0)
            throw Exception(L("A(z) ") + Idezve(L(m.Fejlec)) + L(" mező nem található az xls(x) fájlban!"));
        oszlop << i;
    }
    Naplo(L("Struktúra rendben, adatok átmásolása."));
    FXls->Close();
    FXls->FieldDefs().Clear();
    for (const TXlsMezo& m : cXlsMezok)
        FXls->FieldDefs().Add(L(m.Mezo), m.Tipus, m.Meret);
    FXls->CreateDataSet();
    for (const QVariantList& sor : lap.Rows) {
        FXls->Append();
        for (int i = 0; i < int(std::size(cXlsMezok)); ++i) {
            // A row shorter than the header gives an invalid value here instead of an out-of-range
            // access, and the field is then left unset.
            const QVariant v = sor.value(oszlop[i]);
            TField* f = FXls->FieldByName(L(cXlsMezok[i].Mezo));
            if (cXlsMezok[i].Tipus == ftFloat) {
                const QVariant d = Szam(v);
                if (!d.isNull())
                    f->SetAsFloat(d.toDouble());
            } else if (!v.isNull()) {
                // A code typed as a number arrives as a double, so it is turned into text with
                // FloatToStr before it is stored in a text field.
                QString t = v.typeId() == QMetaType::Double ? FloatToStr(v.toDouble()) : v.toString();
                f->SetAsString(t.trimmed());
            }
        }
        FXls->Post();
    }
    Naplo(L("Beolvasva."));
}

void Tfrm_DzumKeszletOsszevetes::btnOsszevetesClick()
{
    setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    TableView1->BeginUpdate();
    {
        // The guard undoes the three steps when the block is left, also when Osszevetes throws
        // because there is no loaded sheet or the range is wrong. Without it the window would stay
        // disabled under a wait cursor.
        TRestoreGuard vissza([&] {
            TableView1->EndUpdate();
            QGuiApplication::restoreOverrideCursor();
            setEnabled(true);
        });
        Osszevetes();
    }
}

// Builds FOsszevetes from FXls and the article table. The conditions are tested first, so an
// exception from them leaves the previous comparison in the grid.
void Tfrm_DzumKeszletOsszevetes::Osszevetes()
{
    mFigyelmeztetesek->clear();
    Naplo(L("Ellenőrzés."));
    if (!FAdatokRendben)
        throw Exception(L("Nincs betöltött XLS!"));
    if (FXls->IsEmpty())
        throw Exception(L("Üres adathalmaz!"));
    Naplo(L("Kivétel tartomány beállítása."));
    TKXRange tartomany;
    // The range is read only when exclusion is ticked; otherwise whatever stands in the edit box
    // is ignored, even text that doesn't parse.
    const bool kizaras = cbKizaras->isChecked();
    if (kizaras) {
        if (edTartomany->text().trimmed().isEmpty())
            throw Exception(L("Nem adott meg kivétel tartományt!"));
        QString hiba;
        Halmozo::CikkTartomanyFeldolgozas(edTartomany->text().trimmed(), tartomany, hiba);
        if (!hiba.isEmpty())
            throw Exception(hiba);
    }

    Naplo(L("Inicializálás."));
    // The set is made anew on each run, so no rows of an earlier comparison remain. Labels are set
    // after CreateDataSet, once the fields exist.
    FOsszevetes->Close();
    FOsszevetes->FieldDefs().Clear();
    for (const TOsszevetesMezo& m : cOsszevetesMezok)
        FOsszevetes->FieldDefs().Add(L(m.Mezo), m.Tipus, m.Meret);
    FOsszevetes->CreateDataSet();
    for (const TOsszevetesMezo& m : cOsszevetesMezok)
        FOsszevetes->FieldByName(L(m.Mezo))->SetDisplayLabel(L(m.Felirat));

    Naplo(L("Dzúm cikkek regisztrálása."));
    // Codes of the spreadsheet not yet claimed by an article, one entry per row, so a code
    // standing in two rows is listed twice. What is left after the article pass feeds the second
    // pass.
    QStringList nemParositott;
    for (FXls->First(); !FXls->Eof(); FXls->Next()) {
        const QString kod = FXls->FieldByName(L("ANYAGKOD"))->AsString().trimmed().toUpper();
        FXls->Edit();
        // The trimmed, upper-case code is written back, since the old article number is normalised
        // the same way below and the two are then compared.
        FXls->FieldByName(L("ANYAGKOD"))->SetAsString(kod);
        FXls->Post();
        nemParositott << kod;
    }
    // The spreadsheet's row of a code (the first of that code).
    auto dzumSor = [this](const QString& Kod) {
        for (FXls->First(); !FXls->Eof(); FXls->Next())
            if (FXls->FieldByName(L("ANYAGKOD"))->AsString().compare(Kod, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // Removes one entry of the code, not all of them. It returns false when the code was already
    // used up, for instance by an earlier article with the same old number.
    auto kivesz = [&nemParositott](const QString& Kod) {
        for (int i = 0; i < nemParositott.size(); ++i)
            if (nemParositott[i].compare(Kod, Qt::CaseInsensitive) == 0) {
                nemParositott.removeAt(i);
                return true;
            }
        return false;
    };

    Naplo(L("Tervix cikktörzs nyitása."));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
    TSQLStrings* s = q->SQL();
    s->Add(L("select cikk.kod, cikk.cikkszam, cikk.nev, cikk.x, cikk.y, cikk.suly, cikk.raktar, cikk.regicikkszam,"
             " cikk.ubear,"));
    // One hertek per article: the first in the order given by Halmozasi_Sorrend_Order_By among its
    // document lines with bfo_tipus 0. It is multiplied by the stock further down to give
    // TERVIX_HERTEK.
    s->Add(L(" (select bizal.hertek from bizal inner join bizfo on (bizfo.kod = bizal.kod)"
             " inner join mozgas on (bizfo.mozgas = mozgas.kod)"
             " where bizal.cikk = cikk.kod and bizfo.bfo_tipus = 0 ") +
           Halmozo::Halmozasi_Sorrend_Order_By(true, true) + L(" limit 1) as hertek"));
    s->Add(L("from cikk where true"));
    if (kizaras) {
        // The range condition is added inside the negated bracket, after a neutral True. Excluded
        // articles produce no row, so their spreadsheet codes stay unclaimed and reach the second
        // pass.
        s->Add(L(" and not (True"));
        TervixQuery::AddRangeCondition(q.get(), tartomany, L("cikk.cikkszam"), L("kizart"));
        s->Add(L(")"));
    }
    s->Add(L("order by cikk.cikkszam"));
    q->Open();

    Naplo(L("Tervix cikkek elemzése."));
    // Details are gathered here and put in the log pane in one piece at the end; they don't pass
    // through Naplo and so don't reach the application log.
    QStringList feldolgozas;
    // Shorthand for a field of the current comparison row; writing through it is valid only
    // between Append and Post.
    auto F = [this](const char* n) { return FOsszevetes->FieldByName(L(n)); };
    for (q->First(); !q->Eof(); q->Next()) {
        const QString cikkszam = q->FieldByName(L("cikkszam"))->AsString();
        const QString regi = q->FieldByName(L("regicikkszam"))->AsString().trimmed().toUpper();
        const double raktar = q->FieldByName(L("raktar"))->AsFloat();
        FOsszevetes->Append();
        F("TERVIX_CIKKSZAM")->SetAsString(cikkszam);
        F("TERVIX_NEV")->SetAsString(q->FieldByName(L("nev"))->AsString());
        F("TERVIX_IDEGEN_CIKKSZAM")->SetAsString(regi);
        F("TERVIX_X")->SetAsFloat(q->FieldByName(L("x"))->AsFloat());
        F("TERVIX_Y")->SetAsFloat(q->FieldByName(L("y"))->AsFloat());
        F("TERVIX_SULY")->SetAsFloat(q->FieldByName(L("suly"))->AsFloat());
        F("TERVIX_ERTEK")->SetAsFloat(raktar * q->FieldByName(L("ubear"))->AsFloat());
        F("TERVIX_HERTEK")->SetAsFloat(raktar * q->FieldByName(L("hertek"))->AsFloat());
        F("TERVIX_MENNY")->SetAsFloat(raktar);
        // Every article starts as matching; the branches below overwrite the code when they find a
        // problem.
        F("HIBAKOD")->SetAsString(L("H-0"));
        feldolgozas << L("Cikk feldolgozása: ") + cikkszam
                    << L("Régi cikkszám: ") + regi + L(" / Mennyiség: ") + FloatToStr(raktar);
        // Marks the current row with a code and text, and repeats the text in the details and the
        // warnings pane. The quantity difference H-2 doesn't use it, so such rows show in the grid
        // without adding a warning.
        auto hiba = [&](const char* Kod, const QString& Szoveg) {
            F("HIBAKOD")->SetAsString(L(Kod));
            F("HIBA")->SetAsString(Szoveg);
            feldolgozas << L("***") + Szoveg;
            Figyelmeztetes(cikkszam + L(": ") + Szoveg);
        };
        if (regi.isEmpty()) {
            hiba("H-1", L("Nincs megadva a régi (Dzúm) cikkszám!"));
        } else if (dzumSor(regi)) {
            feldolgozas << L("Létező Dzúm anyagkód.");
            // When two articles share an old number, the first takes the code off the list and the
            // second gets this warning. Both are still compared with the same spreadsheet row.
            if (!kivesz(regi))
                Figyelmeztetes(L("A régi cikkszám ") + Idezve(regi) + L(" nem található a belső tárolóban!"));
            const double dzum = FXls->FieldByName(L("MENNYISEG"))->AsFloat();
            // Stock quantities keep four decimals.
            const double elteres = TervixCommonTools::Kerekit4Tizedes(raktar - dzum);
            F("DZUM_ERTEK")->SetAsFloat(FXls->FieldByName(L("ERTEKFT"))->AsFloat());
            F("DZUM_CIKKSZAM")->SetAsString(FXls->FieldByName(L("ANYAGKOD"))->AsString());
            F("DZUM_NEV")->SetAsString(FXls->FieldByName(L("ANYAGNEV"))->AsString().trimmed());
            F("DZUM_MENNY")->SetAsFloat(dzum);
            F("ELTERES")->SetAsFloat(elteres);
            feldolgozas << L("Dzúm név: ") + FXls->FieldByName(L("ANYAGNEV"))->AsString().trimmed()
                        << L("Dzúm mennyiség: ") + FloatToStr(dzum) << L("Eltérés: ") + FloatToStr(elteres);
            if (elteres != 0) {
                F("HIBAKOD")->SetAsString(L("H-2"));
                F("HIBA")->SetAsString(L("Mennyiségi eltérés"));
            }
        } else {
            hiba("H-3", L("A régi cikkszám nem található a Dzúm oldalon!"));
        }
        FOsszevetes->Post();
    }

    feldolgozas << QString() << QString(20, QLatin1Char('='))
                << L("Maradék (Tervixban nem létező) Dzúm cikkek száma: ") + QString::number(nemParositott.size());
    // Second pass, over the codes no article claimed. Each becomes a row with only the Dzúm fields
    // filled and the code H-7, unless the code is already in the comparison.
    for (const QString& kod : std::as_const(nemParositott)) {
        feldolgozas << L("Anyagkód: ") + kod;
        bool mar = false;
        // Catches repeated codes. If "A1" stands in two spreadsheet rows and an article claimed
        // it, one entry is left over, but DZUM_CIKKSZAM already holds "A1" and it is skipped. An
        // unclaimed repeated code likewise gets a single H-7 row, because rows added by this loop
        // are searched too.
        for (FOsszevetes->First(); !FOsszevetes->Eof() && !mar; FOsszevetes->Next())
            mar = FOsszevetes->FieldByName(L("DZUM_CIKKSZAM"))->AsString().compare(kod, Qt::CaseInsensitive) == 0;
        if (mar)
            continue;
        if (dzumSor(kod)) {
            feldolgozas << L("Megtaláltuk a Dzúm anyagtörzsben.");
            FOsszevetes->Append();
            F("DZUM_CIKKSZAM")->SetAsString(kod);
            F("DZUM_NEV")->SetAsString(FXls->FieldByName(L("ANYAGNEV"))->AsString().trimmed());
            F("DZUM_MENNY")->SetAsFloat(FXls->FieldByName(L("MENNYISEG"))->AsFloat());
            F("DZUM_ERTEK")->SetAsFloat(FXls->FieldByName(L("ERTEKFT"))->AsFloat());
            F("HIBAKOD")->SetAsString(L("H-7"));
            F("HIBA")->SetAsString(L("Tervix cikk hiányzik!"));
            FOsszevetes->Post();
        } else {
            Figyelmeztetes(L("A régi cikkszám ") + Idezve(kod) + L(" már nem található a Dzúm import állományban!"));
        }
    }
    // The searches and appends above moved the cursor, so the grid is put back on the first row.
    FOsszevetes->First();

    Naplo(L("Kész."));
    mNaplo->appendPlainText(L("Feldolgozás napló:") + L("\n") + feldolgozas.join(QLatin1Char('\n')));
    // Columns are made once, after the first comparison, because the set has no fields before
    // that. Later runs create the same fields, so the existing columns are kept along with their
    // widths and visibility.
    if (!FOszlopokKeszek) {
        kxdevextools::RecreateGridColumns(TableView1);
        kxdevextools::LimitStringColumnWidths(TableView1, 192);
        for (const char* n : {"TERVIX_CIKKSZAM", "TERVIX_IDEGEN_CIKKSZAM", "DZUM_CIKKSZAM"})
            if (TcxGridDBColumn* c = kxdevextools::FindGridColumnByFieldName(L(n), TableView1))
                c->SetWidth(112);
        for (const TOsszevetesMezo& m : cOsszevetesMezok)
            if (TcxGridDBColumn* c = kxdevextools::FindGridColumnByFieldName(L(m.Mezo), TableView1)) {
                // The colouring looks for "col_HIBAKOD" by name, so without this step no row would
                // be coloured.
                c->SetName(L("col_") + L(m.Mezo));
                if (QByteArray(m.Mezo) == "TERVIX_ERTEK")
                    c->SetVisible(false);
            }
        FOszlopokKeszek = true;
    }
}

// Edits the stored range, not the text in the edit box: whatever was typed there is replaced once
// the editor is accepted. The user needs right 1864, and cancelling changes nothing.
void Tfrm_DzumKeszletOsszevetes::btnModositasClick()
{
    if (!GuiDatamodule::JogEllenorzes(1864)) {
        TervixErrorMessage(L("Nincs joga ehhez a funkcióhoz!"));
        return;
    }
    QString t = TervixBizonylatGenerator::Nem_Tekercses_Cikktartomany();
    if (!CikkTartSzerkeszto::CikkTartomany_Szerkesztes(L("Nem tekercses cikktartomány"), false, t))
        return;
    TervixBizonylatGenerator::Nem_Tekercses_Cikktartomany_Iras(t);
    edTartomany->setText(t);
}

// Exports the whole article list straight from the database; neither the loaded sheet nor the
// excluded range affects it.
void Tfrm_DzumKeszletOsszevetes::btnExportClick()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select cikkszam, nev, x, y, suly, regicikkszam, raktar from cikk order by cikkszam")));
    {
        // The wait cursor covers only the query and is restored before the export asks the user
        // anything, also if opening fails.
        TRestoreGuard vissza([&] { QGuiApplication::restoreOverrideCursor(); });
        q->Open();
    }
    // These labels are set on the open query before it is exported; x and y get none here.
    for (auto [mezo, felirat] : {std::pair{"cikkszam", "Tervix cikkszám"}, std::pair{"regicikkszam", "Dzúm cikkszám"},
                                 std::pair{"nev", "Név"}, std::pair{"suly", "Súly"},
                                 std::pair{"raktar", "Készlet (raktáron)"}})
        q->FieldByName(L(mezo))->SetDisplayLabel(L(felirat));
    QString fajl = L("export.xls");
    if (!kxdevextools::ExportQueryToXlsAsk(q.get(), fajl))
        return;
    TervixShowMessage(L("Sikeres export ebbe a fájlba: ") + L("\n") + fajl);
}

namespace DzumKeszletOsszevetes {

// Shows the window modally and deletes it on return, so the loaded sheet and the comparison are
// gone at the next opening; only the saved path and range carry over.
void Osszevetes_Megnyitas()
{
    std::unique_ptr<Tfrm_DzumKeszletOsszevetes> f(CreateForm<Tfrm_DzumKeszletOsszevetes>(qApp));
    f->ShowModal();
}

}  // namespace DzumKeszletOsszevetes
