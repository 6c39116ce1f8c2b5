/*
 * Maintains machines together with their price and waste rows: the current row of qGep decides
 * what qGepar and qHozgep hold, and GepValtas reopens both when it changes. The functions in
 * namespace Gep do the work that needs no form, such as choosing columns, parsing a price file and
 * copying or replacing rows in a transaction. An import goes through ImportOszlopok,
 * ArFajlBeolvasas and ArakCsereje in that order, so the whole file is parsed before a price row is
 * touched. Handlers that work on the stored machine post a pending edit first.
 */
#include "costing/editor/gep.h"

#include "base/kxdstools.h"
#include "base/kxtextdataobject.h"
#include "costing/editor/lemezarak.h"
#include "costing/editor/torzsracs.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "ui/guidatamodule.h"
#include "ui/mtetel.h"

#include <QLabel>
#include <QTabWidget>

#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using GuiDatamodule::VarakozoKurzor;
using GuiDatamodule::NormalKurzor;
using TervixUtils::ExportHTMLFajlba;

using TervixCommonTools::AktUserKod;
using TervixCommonTools::CrossTrans;

namespace Gep {

namespace {

// Index i holds the field for i + 1 colours. ImportOszlopok also walks this array, so its order is
// the order in which the colour columns of a file are checked.
const QString CArOszlopNevek[] = {QStringLiteral("ar1"), QStringLiteral("ar2"), QStringLiteral("ar3"),
                                  QStringLiteral("ar4"), QStringLiteral("ar5"), QStringLiteral("ar6"),
                                  QStringLiteral("ar7"), QStringLiteral("ar8"), QStringLiteral("ar9"),
                                  QStringLiteral("ar10")};

QString SzinFelirat(int N) { return QString::number(N) + QStringLiteral(" sz."); }

}  // namespace

// With hourly norms the table shrinks to ivtol and ar1, and ar1 then carries sheets per hour,
// whatever Werk is. Otherwise Werk sets the number of colour columns, and the profile decides on
// stancar.
QList<TArOszlop> ArTablaOszlopok(const TNyomdaProfil& Profil, int Werk)
{
    QList<TArOszlop> l{{QStringLiteral("ivtol"), QStringLiteral("Ívtől")}};
    if (Profil.GepOraNormak()) {
        l << TArOszlop{QStringLiteral("ar1"), QStringLiteral("ív/óra")};
        return l;
    }
    // Zero or less counts as unknown and gives all ten colours; more than ten is capped, since
    // CArOszlopNevek has ten entries. Werk 4 gives ar1 to ar4, Werk 12 gives ar1 to ar10.
    const int szinek = Werk > 0 ? qMin(Werk, 10) : 10;
    for (int i = 1; i <= szinek; ++i)
        l << TArOszlop{CArOszlopNevek[i - 1], SzinFelirat(i)};
    l << TArOszlop{QStringLiteral("ar"), QStringLiteral("Lakk")};
    if (Profil.Csalad251())
        l << TArOszlop{QStringLiteral("stancar"), QStringLiteral("Stanc")};
    return l;
}

// Follows the same rule for Werk as the price table, so the two grids agree on the number of
// colours. The profile is not consulted: hourly norms, which cut the price table down to ar1, do
// not shorten this list.
QStringList HozTablaSzinOszlopok(const TNyomdaProfil&, int Werk)
{
    QStringList l;
    const int szinek = Werk > 0 ? qMin(Werk, 10) : 10;
    for (int i = 1; i <= szinek; ++i)
        l << QStringLiteral("szin") + QString::number(i);
    return l;
}

// Only reorders what ArTablaOszlopok returns, so a file need not contain a column that the grid
// hides. ivtol must stay first, because ArFajlBeolvasas treats column 0 as the mandatory one.
// Without hourly norms and stancar, Werk 2 gives ivtol, ar, ar1, ar2.
QList<TArOszlop> ImportOszlopok(const TNyomdaProfil& Profil, int Werk)
{
    const QList<TArOszlop> lathato = ArTablaOszlopok(Profil, Werk);
    // Returns a pointer into lathato, which is const and outlives the loop below; null means that
    // the field is not shown and is left out.
    auto van = [&lathato](const QString& Mezo) -> const TArOszlop* {
        for (const TArOszlop& o : lathato)
            if (o.Mezo == Mezo)
                return &o;
        return nullptr;
    };
    QList<TArOszlop> l;
    QStringList sorrend{QStringLiteral("ivtol"), QStringLiteral("stancar"), QStringLiteral("ar")};
    for (const QString& n : CArOszlopNevek)
        sorrend << n;
    for (const QString& m : sorrend)
        if (const TArOszlop* o = van(m))
            l << *o;
    return l;
}

QString ImportNev(const TArOszlop& Oszlop) { return Oszlop.Mezo.toUpper(); }

QString ImportSugo(const QList<TArOszlop>& Oszlopok)
{
    QString s;
    for (const TArOszlop& o : Oszlopok)
        s += QStringLiteral("\r\n") + ImportNev(o) + QStringLiteral(" = ") + o.Felirat;
    return s;
}

// " 1 234,5 " gives 1234.5. Points are not taken as thousands separators: "1.234,5" becomes
// "1.234.5" and raises. The message quotes the trimmed original text, so the user can find the
// cell in the file.
double ImportSzam(const QString& Szoveg)
{
    QString s = Szoveg.trimmed();
    s.replace(u',', u'.');
    s.remove(u' ');
    s.remove(QChar(0x00A0));
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(Szoveg.trimmed()));
    return v;
}

// Each returned row lines up with Oszlopok by index, and ArakCsereje pairs values with fields on
// that basis. No table is written here, so an error in the last cell still leaves the old prices
// in place.
QList<QVariantList> ArFajlBeolvasas(const QString& FileName, const QList<TArOszlop>& Oszlopok)
{
    TKXTextDataObject t;
    t.SetDelimiter(QStringLiteral("\t"));
    t.SetQuote(QStringLiteral("\""));
    t.LoadFromCSVFile(FileName);
    Naploz(QStringLiteral("Betöltés: ") + FileName);
    Naploz(QStringLiteral("Mező ellenőrzés."));
    // The headers are checked before any cell is read. The first missing one raises, and the
    // message lists all the expected names so that the file can be corrected in one go.
    for (const TArOszlop& o : Oszlopok)
        if (!t.IsFieldExists(ImportNev(o)))
            throw Exception(QStringLiteral("A következő mező hiányzik: ") + ImportNev(o) + QStringLiteral("\r\n") +
                            QStringLiteral("A helyes formátum: tabulátorral szeparált CSV fájl.") +
                            QStringLiteral("\r\n") + QStringLiteral("Mezők:") + ImportSugo(Oszlopok));
    if (t.Count() < 1)
        throw Exception(QStringLiteral("Üres import adathalmaz!"));
    Naploz(QStringLiteral("Beolvasás: ") + QString::number(t.Count()) + QStringLiteral(" db tétel."));
    QList<QVariantList> sorok;
    for (int i = 0; i < t.Count(); ++i) {
        Naploz(QString::number(i + 1) + QStringLiteral(". elem"));
        QVariantList sor;
        for (int j = 0; j < Oszlopok.size(); ++j) {
            const QString nev = ImportNev(Oszlopok[j]);
            const QString szoveg = t.GetValues(i, nev).trimmed();
            if (szoveg.isEmpty()) {
                // Column 0 is ivtol in the list from ImportOszlopok. A price row without its lower
                // sheet limit belongs to no band, so the whole import stops instead of skipping
                // the row.
                if (j == 0)
                    throw Exception(QStringLiteral("Egy kötelező mező (") + nev + QStringLiteral(") nincs kitöltve!"));
                // Null is kept apart from 0: ArakCsereje leaves a null out of the insert, while a
                // 0 typed in the file is stored as 0.
                sor << QVariant();
            } else {
                sor << ImportSzam(szoveg);
            }
        }
        sorok << sor;
    }
    Naploz(QStringLiteral("Adathalmaz kész."));
    if (sorok.isEmpty())
        throw Exception(QStringLiteral("Üres adathalmaz!"));
    return sorok;
}

// The steps depend on their order: the old rows are copied to memory, deleted, written to the log
// from that copy, and then the new rows go in. Sorok must have been built with the same Oszlopok,
// since values are matched to fields by position.
void ArakCsereje(int GepKod, const QList<TArOszlop>& Oszlopok, const QList<QVariantList>& Sorok)
{
    Naploz(QStringLiteral("Importálás ehhez a géphez: ") + QString::number(GepKod));
    TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::New);
    try {
        Naploz(QStringLiteral("A régi sorok mentése + törlése."));
        std::unique_ptr<TTervixQuery> regi(
            CreateTervixQuery(nullptr, QStringLiteral("select * from gepar where gep = :kod order by ivtol, kod")));
        regi->ParamByName(QStringLiteral("kod"))->SetAsInteger(GepKod);
        regi->Open();
        Naploz(QStringLiteral("Sorok száma: ") + QString::number(regi->RecordCount()));
        TClientDataSet mentes;
        // The memory dataset needs its field definitions and CreateDataSet before it can take
        // records. The copy has to be complete before the delete below, because the archived XML
        // is made from it.
        kxdstools::CopyFieldDefs(regi.get(), &mentes, true, true);
        mentes.CreateDataSet();
        kxdstools::CopyAllRecords(regi.get(), &mentes, false);
        TervixQuery::ExecSQLParams(QStringLiteral("delete from gepar where gep = :gep"), {QStringLiteral("gep")},
                                   {GepKod});

        Naploz(QStringLiteral("Archív napló előállítása."));
        // Stands inside the try and before the commit, so an exception while archiving leads to
        // the rollback and the delete does not remain without its archive entry.
        Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(
            AktUserKod, QStringLiteral("KALK_GEP_CSV_IMPORT"), QString::number(GepKod),
            QStringLiteral("A gép importálásra került. A régi adatok XML formátumban az alábbiak:\r\n") +
                mentes.XMLData());

        Naploz(QStringLiteral("Új tételek beszúrása."));
        for (const QVariantList& sor : Sorok) {
            // Columns named by the code; empty cells take the column's default.
            QStringList mezok{QStringLiteral("gep")}, nevek{QStringLiteral(":gep")}, parameterek{QStringLiteral("gep")};
            // The four lists grow together and must keep the same order, with the machine's code
            // at the front. For the columns ivtol, ar, ar1 and the row 500, null, 12.5 the
            // statement becomes insert into gepar (gep,ivtol,ar1) values (:gep,:ivtol,:ar1).
            QVariantList ertekek{GepKod};
            for (int j = 0; j < Oszlopok.size() && j < sor.size(); ++j) {
                if (sor[j].isNull())
                    continue;
                mezok << Oszlopok[j].Mezo;
                nevek << QStringLiteral(":") + Oszlopok[j].Mezo;
                parameterek << Oszlopok[j].Mezo;
                ertekek << sor[j];
            }
            TervixQuery::ExecSQLParams(QStringLiteral("insert into gepar (") + mezok.join(u',') +
                                           QStringLiteral(") values (") + nevek.join(u',') + u')',
                                       parameterek, ertekek);
        }
        Naploz(QStringLiteral("Mentve."));
        Naploz(QStringLiteral("Tranzakció zárása."));
        tr.Commit();
    } catch (const Exception& e) {
        // The rollback can fail as well, for instance on a lost connection. Its message only goes
        // to the log, so that the rethrow below still hands the caller the error that stopped the
        // import.
        QString eredmeny = QStringLiteral("OK");
        try {
            tr.Rollback();
        } catch (const Exception& r) {
            eredmeny = r.Message();
        }
        NaplozHiba(QStringLiteral("Tr. vissza: ") + eredmeny);
        throw;
    }
}

// Parts refer to their machine through tag.gep, and one such row is enough. TorlesClick refuses to
// delete the machine when this returns true.
bool GepHasznalatban(int GepKod)
{
    return TervixQuery::SQLHasRows(QStringLiteral("select 1 from tag where gep = :kod"), {QStringLiteral("kod")},
                                   {GepKod});
}

// The lock, the new code, the machine row and its dependent rows belong to one transaction, and
// the commit comes after the last RowCopy. A code that matches no machine raises before anything
// is inserted.
int GepMasolas(int GepKod, const TNyomdaProfil& Profil)
{
    TPgConnection* c = DefaultPgConnection();
    TPgTransaction tr(c, TPgTransactionMode::New);
    // The table has no key sequence: the next free code, with the table
    // locked against a second copy at the same time.
    c->ExecSQL(QStringLiteral("lock table gep in share row exclusive mode"));
    // An empty table gives 1, a highest code of 17 gives 18. The lock taken above is held until
    // the transaction ends, so the number stays free until the new row is committed.
    const int uj = c->QueryValue(QStringLiteral("select coalesce(max(kod), 0) + 1 from gep")).toInt();
    std::unique_ptr<TTervixQuery> g(CreateTervixQuery(nullptr, QStringLiteral("select * from gep where kod=:kod"), true,
                                                      QStringLiteral("kod")));
    g->SetUpdatingTable(QStringLiteral("gep"));
    g->ParamByName(QStringLiteral("kod"))->SetAsInteger(GepKod);
    g->Open();
    if (g->IsEmpty())
        throw Exception(QStringLiteral("A gép nem található!"));
    // Read while the query still stands on the source row. After DupeRekord the code, the name and
    // the default flag are overwritten, and the other fields keep what was duplicated; "Alfa"
    // becomes "Alfa (*)".
    const QString nev = g->FBN(QStringLiteral("nev"))->AsString().trimmed() + QStringLiteral(" (*)");
    g->DupeRekord();
    g->FBN(QStringLiteral("kod"))->SetAsInteger(uj);
    g->FBN(QStringLiteral("nev"))->SetAsString(nev);
    // Without this, copying the default machine would leave two machines marked as default.
    g->FBN(QStringLiteral("alap"))->SetAsBoolean(false);
    g->Post();
    // The new machine row is posted before this point, so the code uj already exists when the
    // dependent rows are copied from GepKod to it.
    TervixCommonTools::RowCopy(QStringLiteral("gepar"), QStringLiteral("gep"), QStringLiteral("kod"), GepKod, uj);
    TervixCommonTools::RowCopy(QStringLiteral("hozgep"), QStringLiteral("gep"), QStringLiteral("kod"), GepKod, uj);
    if (Profil.SavosLemezar())
        TervixCommonTools::RowCopy(QStringLiteral("geplemez"), QStringLiteral("gep"), QStringLiteral("kod"), GepKod,
                                   uj);
    tr.Commit();
    return uj;
}

// A single update both sets and clears the flag: kod = :kod is true for the chosen machine and
// false for the others of techkod 1, so two defaults never exist in between. Machines with another
// techkod keep their flag. GepKod must itself belong to techkod 1, otherwise no machine there
// stays the default.
void AlapertelmezettGep(int GepKod)
{
    TervixQuery::ExecSQLParams(
        QStringLiteral("update gep set alap = (kod = :kod) where techkod = 1"), {QStringLiteral("kod")}, {GepKod});
}

}  // namespace Gep

// ------------------------------------------------------------------------ the form

using TorzsRacs::Forras;

namespace {

// The form's three tables share kod as their key field, so just the query, the table and the
// object name differ.
TTervixQuery* Tabla(QObject* Owner, const QString& Sql, const QString& Tablanev, const QString& Nev)
{
    return TorzsRacs::Tabla(Owner, Sql, Tablanev, QStringLiteral("kod"), Nev);
}

}  // namespace

// The order matters: queries and data sources come first because Init binds the grids to them, and
// the listeners are attached before Init because its last step opens qGep, which must already load
// the dependent tables.
TGepForm::TGepForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qGep = Tabla(this, QStringLiteral("select * from gep where techkod=1 order by kod"), QStringLiteral("gep"),
                 QStringLiteral("qGep"));
    qGepar = Tabla(this, QStringLiteral("select * from gepar where gep=:kod order by ivtol"), QStringLiteral("gepar"),
                   QStringLiteral("qGepar"));
    qHozgep = Tabla(this, QStringLiteral("select * from hozgep where gep=:kod order by dbig"), QStringLiteral("hozgep"),
                    QStringLiteral("qHozgep"));
    dsGep = Forras(this, qGep, QStringLiteral("dsGep"));
    dsGepar = Forras(this, qGepar, QStringLiteral("dsGepar"));
    dsHozgep = Forras(this, qHozgep, QStringLiteral("dsHozgep"));
    // New rows of both tables belong to the current machine.
    for (TTervixQuery* q : {qGepar, qHozgep})
        q->OnNewRecord = [this](TDataSet* ds) {
            ds->FieldByName(QStringLiteral("gep"))->SetAsInteger(qGep->FBN(QStringLiteral("kod"))->AsInteger());
        };
    qGep->AfterScroll.AddListener([this](TDataSet*) { GepValtas(); });
    // Opening counts as a change of machine too: GepFrissites closes and reopens qGep, and both
    // dependent tables have to follow.
    qGep->AfterOpen.AddListener([this](TDataSet*) { GepValtas(); });
    Init();
}

TGepForm::~TGepForm() = default;

void TGepForm::Init()
{
    setupUi(this);

    // The field is a boolean that selects the unit: true means percent, false means sheets.
    rgHozzalekSzazalek->SetItems({{QStringLiteral("%"), true}, {QStringLiteral("ív"), false}});
    for (TcxDBRadioGroup* r : {rgSw, rgSavoslemez, rgFolyamat, rgEgybeivszam})
        r->SetItems({{CrossTrans(QStringLiteral("Igen")), true}, {CrossTrans(QStringLiteral("Nem")), false}});
    for (TcxDBRadioGroup* r : {rgSw, rgSavoslemez, rgFolyamat, rgEgybeivszam, rgZup, rgHozzalekSzazalek})
        r->SetColumns(2);
    cbArkepzes->SetItems({QStringLiteral("Sávos"), QStringLiteral("Sávon belül arányos")});

    const TGridColumns tvGepOszlopok = {{QStringLiteral("nev"), QStringLiteral("Megnevezés"), {}, 0, true, true},
                                        {QStringLiteral("alap"), QStringLiteral("Alap"), {}, 0, true, true},
                                        {QStringLiteral("aktiv"), QStringLiteral("Aktív")},
                                        {QStringLiteral("alvall"), QStringLiteral("Alvállalkozó")}};
    tvGep = CreateGridView(
        cxGridGep, QStringLiteral("tvGep"), dsGep, tvGepOszlopok,
        {.GroupByBox = true, .KeyFieldNames = QStringLiteral("kod"), .ColumnPrefix = QStringLiteral("col")});

    // The colour columns: "<mezo>1" .. "<mezo>10", headed "1 sz." .. "10 sz.".
    const auto szinOszlopok = [](const QString& Elso, const QString& Mezo) {
        TGridColumns l{{Elso, QStringLiteral("Ívtől")}};
        for (int i = 1; i <= 10; ++i)
            l.push_back({Mezo + QString::number(i), QString::number(i) + QStringLiteral(" sz.")});
        return l;
    };
    // The grid is built with each column that ArTablaOszlopok can return for some profile and
    // werk. OszlopLathatosag then only shows or hides them, so the view is not rebuilt when the
    // machine changes.
    TGridColumns tvArOszlopok = szinOszlopok(QStringLiteral("ivtol"), QStringLiteral("ar"));
    tvArOszlopok.push_back({QStringLiteral("ar"), QStringLiteral("Lakk")});
    tvArOszlopok.push_back({QStringLiteral("stancar"), QStringLiteral("Stanc")});
    tvAr = CreateGridView(
        cxGridAr, QStringLiteral("tvAr"), dsGepar, tvArOszlopok,
        {.GroupByBox = true, .Appending = true, .Inserting = true, .ColumnPrefix = QStringLiteral("col")});

    TGridColumns tvHozOszlopok = szinOszlopok(QStringLiteral("dbig"), QStringLiteral("szin"));
    tvHozOszlopok.push_back({QStringLiteral("lakk"), QStringLiteral("Lakk")});
    tvHoz = CreateGridView(
        cxGridHoz, QStringLiteral("tvHoz"), dsHozgep, tvHozOszlopok,
        {.GroupByBox = true, .Appending = true, .Inserting = true, .ColumnPrefix = QStringLiteral("col")});

    connect(btnUjGep, &QPushButton::clicked, this, [this] { UjGepClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { MasolasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnAlapertelmezett, &QPushButton::clicked, this, [this] { AlapertelmezettClick(); });
    connect(btnLemezArak, &QPushButton::clicked, this, [this] { LemezArakClick(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { ExportClick(qGep); });
    connect(btnExportHoz, &QPushButton::clicked, this, [this] { ExportClick(qHozgep); });
    connect(btnArImport, &QPushButton::clicked, this, [this] { ArImportClick(); });
    // A changed werk shows its colour columns at once.
    dsGep->OnDataChange = [this](TDataSource*, TField* f) {
        // A notice without a field names no changed column and is skipped here; moving to another
        // machine is handled by GepValtas.
        if (f && f->FieldName().compare(QLatin1String("werk"), Qt::CaseInsensitive) == 0)
            OszlopLathatosag();
    };
    btnBezaras->SetModalResult(mrCancel);

    Beallitas();
    // Opened last: the AfterOpen listener runs GepValtas and through it OszlopLathatosag, which
    // walks the columns of tvAr and tvHoz, so both views must exist by now.
    qGep->Open();
}

// What the installation shows and how it names the units.
void TGepForm::Beallitas()
{
    // Runs once, from Init. Labels are changed but never set back, so where no condition applies
    // the text of the .ui design stays.
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const bool sebesseg = p.GepSebessegOradij();
    const bool ora = p.GepOraNormak();
    // The group serves both the speed and the hourly-norm profile, but only the speed profile
    // hides the price grid and relabels the lblPeriv pair.
    grpSebesseg->setVisible(sebesseg || ora);
    if (sebesseg) {
        cxGridAr->setVisible(false);
        lblPeriv->setText(CrossTrans(QStringLiteral("Sebesség:")));
        lblPerivEgyseg->setText(CrossTrans(QStringLiteral("ford./óra")));
    }
    // Both profiles give these three values in hours, so their units switch together; the price
    // grid still belongs to the hourly norms and stays visible there.
    if (sebesseg || ora) {
        lblRaallasEgyseg->setText(QStringLiteral("óra/tag"));
        lblFormavaltasEgyseg->setText(QStringLiteral("óra/forma"));
        lblBeigEgyseg->setText(QStringLiteral("óra/lemez"));
    }
    grpPeriv->setVisible(!ora);
    grpArkepzes->setVisible(!ora);
    if (p.GepFestekar())
        lblMontirEgyseg->setText(QStringLiteral("Ft/forma"));
    grpFestek->setVisible(p.GepFestekar());
    grpZup->setVisible(p.GepCegValaszto());
    // The choice is stored as a boolean: true stands for the firm under gep.zup.ceg1, false for
    // the one under gep.zup.ceg2. The items are only needed where the group is shown.
    if (p.GepCegValaszto())
        // The installation's two firm names are its settings.
        rgZup->SetItems({{GlobalOpcioTabla()->ReadText(QStringLiteral("gep.zup.ceg1"), QStringLiteral("1. cég")), true},
                              {GlobalOpcioTabla()->ReadText(QStringLiteral("gep.zup.ceg2"), QStringLiteral("2. cég")), false}});
    grpLemezar2->setVisible(p.GepAlvallalkozoiLemez());
    if (p.GepMinimumFtForma())
        lblMinimumEgyseg->setText(QStringLiteral("Ft / forma"));
    grpStancBeig->setVisible(p.Csalad251());
    grpSavosLemez->setVisible(p.SavosLemezar());
    btnLemezArak->setVisible(p.SavosLemezar());
    btnExport->setVisible(p.Nyomda237());
    btnExportHoz->setVisible(p.Nyomda237());
    grpFolyamat->setVisible(p.GepFolyamat());
    grpCikkszam->setVisible(p.GepCikkszam());
    btnArImport->setVisible(p.GepArImport());
}

void TGepForm::GepValtas()
{
    // Lets code that disables the controls walk through qGep without both dependent tables being
    // reloaded for every row it passes.
    if (qGep->ControlsDisabled())
        return;
    // With no machine, -1 is used as the code. New codes are counted from 1, so it matches no rows
    // and both grids come up empty instead of keeping the previous machine's rows.
    const int kod = qGep->IsEmpty() ? -1 : qGep->FBN(QStringLiteral("kod"))->AsInteger();
    TervixQuery::ReopenByParam(qGepar, QStringLiteral("kod"), kod, false);
    TervixQuery::ReopenByParam(qHozgep, QStringLiteral("kod"), kod, false);
    OszlopLathatosag();
}

void TGepForm::OszlopLathatosag()
{
    if (!qGep->Active() || !tvAr)
        return;
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    TField* w = qGep->FindField(QStringLiteral("werk"));
    // Scrolling from a four-colour machine to one without werk therefore keeps the four-colour
    // view. Hourly norms go on regardless, because their price columns do not depend on werk.
    if (!p.GepOraNormak() && (!w || w->IsNull() || w->AsInteger() <= 0))
        return;  // a blank werk leaves the columns as they are
    // Zero is reached only with hourly norms; the waste table then shows all ten colours.
    const int werk = w && !w->IsNull() ? w->AsInteger() : 0;
    QStringList ar;
    for (const Gep::TArOszlop& o : Gep::ArTablaOszlopok(p, werk))
        ar << o.Mezo;
    for (int i = 0; i < tvAr->ColumnCount(); ++i) {
        TcxGridDBColumn* c = tvAr->Columns(i);
        // Anything outside the list is hidden, including ar and stancar where the profile does not
        // use them.
        c->SetVisible(ar.contains(c->DataBinding.FieldName, Qt::CaseInsensitive));
        // The grid was created with "1 sz." over ar1; under hourly norms the same field holds
        // sheets per hour, so its heading is replaced.
        if (p.GepOraNormak() && c->DataBinding.FieldName == QLatin1String("ar1"))
            c->SetCaption(QStringLiteral("ív/óra"));
    }
    const QStringList hoz = Gep::HozTablaSzinOszlopok(p, werk);
    for (int i = 0; i < tvHoz->ColumnCount(); ++i) {
        TcxGridDBColumn* c = tvHoz->Columns(i);
        const QString m = c->DataBinding.FieldName;
        // Only the colour columns are switched; dbig and lakk stay visible for any werk.
        if (m.startsWith(QLatin1String("szin")))
            c->SetVisible(hoz.contains(m, Qt::CaseInsensitive));
    }
}

// Rereads the machines after a change made past qGep. Reopening loses the position, so Locate
// returns to Kod; zero or less leaves the cursor where the open put it. The dependent tables
// follow through the AfterOpen and AfterScroll listeners.
void TGepForm::GepFrissites(int Kod)
{
    qGep->Close();
    qGep->Open();
    if (Kod > 0)
        qGep->Locate(QStringLiteral("kod"), Kod);
}

void TGepForm::UjGepClick()
{
    const int uj = DefaultPgConnection()->QueryValue(QStringLiteral("select coalesce(max(kod), 0) + 1 from gep")).toInt();
    qGep->Append();
    qGep->FBN(QStringLiteral("kod"))->SetAsInteger(uj);
    // qGep selects techkod=1, so a row with any other value would disappear from the list at the
    // next open.
    qGep->FBN(QStringLiteral("techkod"))->SetAsInteger(1);
    // The name is asked while the row is still being inserted; if the entry is not accepted,
    // Cancel drops the row and nothing is stored.
    if (MTetel::MezoErtekBevitel(dsGep, QStringLiteral("nev")))
        qGep->Post();
    else
        qGep->Cancel();
}

void TGepForm::MasolasClick()
{
    if (qGep->IsEmpty())
        return;
    // GepMasolas reads the machine from the database by its code, so an edit that is still pending
    // would be missing from the copy.
    if (qGep->State() != dsBrowse)
        qGep->Post();
    const int regi = qGep->FBN(QStringLiteral("kod"))->AsInteger();
    try {
        const int uj = Gep::GepMasolas(regi, TNyomdaProfil::Aktualis());
        // Success moves to the new copy; the failure branch below reloads as well but goes back to
        // the source machine.
        GepFrissites(uj);
    } catch (const Exception& e) {
        NaplozHiba(e.Message());
        GepFrissites(regi);
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(QStringLiteral("A gép másolása nem sikerült: ")) +
                                               e.Message());
    }
}

void TGepForm::TorlesClick()
{
    if (qGep->IsEmpty())
        return;
    const int kod = qGep->FBN(QStringLiteral("kod"))->AsInteger();
    VarakozoKurzor();
    // Checked before the confirmation, so the user is not asked about a machine that cannot be
    // deleted anyway.
    const bool hasznalt = Gep::GepHasznalatban(kod);
    NormalKurzor();
    if (hasznalt) {
        frmTervixMsgDialog::TervixShowMessage(CrossTrans(QStringLiteral("A gépet használja, nem törölhető!")));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(CrossTrans(QStringLiteral("Valóban törölni kívánja a gépet?"))))
        return;
    try {
        qGep->Delete();
    } catch (const Exception& e) {
        NaplozHiba(e.Message());
        // After a failed delete the list is read again from the table, so the grid shows what is
        // really stored, with the cursor back on this machine.
        GepFrissites(kod);
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(QStringLiteral("A gép törlése nem sikerült: ")) +
                                               e.Message());
    }
}

void TGepForm::AlapertelmezettClick()
{
    if (qGep->IsEmpty())
        return;
    // The refresh at the end closes qGep, so a pending edit has to be stored before that.
    if (qGep->State() != dsBrowse)
        qGep->Post();
    const int kod = qGep->FBN(QStringLiteral("kod"))->AsInteger();
    Gep::AlapertelmezettGep(kod);
    // The update bypasses qGep and can change the flag of other rows too, so the whole list is
    // reloaded, not just the current row.
    GepFrissites(kod);
}

void TGepForm::LemezArakClick()
{
    if (qGep->IsEmpty())
        return;
    // The plate price editor receives nothing but the code, so the machine must already be stored
    // under it.
    if (qGep->State() != dsBrowse)
        qGep->Post();
    Lemezarak::LemezArakSzerkesztes(qGep->FBN(QStringLiteral("kod"))->AsInteger());
}

void TGepForm::ExportClick(TTervixQuery* Query)
{
    QString fajl;
    ExportHTMLFajlba(Query, true, fajl);
}

void TGepForm::ArImportClick()
{
    if (qGep->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(
            CrossTrans(QStringLiteral("Valóban szeretné importálni az árakat a táblázatba?"))))
        return;
    Naploz(QStringLiteral("Gép árak importálása."));
    if (qGep->State() != dsBrowse)
        qGep->Post();
    const int kod = qGep->FBN(QStringLiteral("kod"))->AsInteger();
    // Read after the post, so a werk just typed counts. It decides which colour columns the file
    // must contain: without hourly norms, werk 2 asks for ar1 and ar2, while 0 asks for all ten.
    const int werk = qGep->FBN(QStringLiteral("werk"))->AsInteger();
    try {
        TOpenDialog d;
        d.FileName = QStringLiteral("Gep_Nyomasi_Arak.csv");
        d.DefaultExt = QStringLiteral("csv");
        d.Filter = QStringLiteral("*.csv|*.csv|*.*|*.*");
        if (!d.Execute(this))
            return;
        const QList<Gep::TArOszlop> oszlopok = Gep::ImportOszlopok(TNyomdaProfil::Aktualis(), werk);
        const QList<QVariantList> sorok = Gep::ArFajlBeolvasas(d.FileName, oszlopok);
        // The second question comes after parsing, so it can state the number of rows, and a bad
        // file is reported without it being asked. Until it is confirmed, the old prices are
        // untouched.
        if (!frmTervixMsgDialog::TervixQuestion(
                CrossTrans(QStringLiteral("Valóban törli az előző árakat és beimportálja a rendszerbe az újakat (")) +
                QString::number(sorok.size()) + QStringLiteral(" db) ehhez a géphez?") + QStringLiteral("\r\n") +
                CrossTrans(QStringLiteral("A művelet nem visszavonható!"))))
            return;
        Gep::ArakCsereje(kod, oszlopok, sorok);
        Naploz(QStringLiteral("A gép árak újranyitása."));
        TervixQuery::ReopenByParam(qGepar, QStringLiteral("kod"), kod, true);
        Naploz(QStringLiteral("Kész."));
    } catch (const Exception& e) {
        NaplozHiba(e.Message());
        // The error may come from the file or from the replacement, which rolls back before it
        // rethrows. Reading the table again shows the prices as they are stored now.
        TervixQuery::ReopenByParam(qGepar, QStringLiteral("kod"), kod, true);
        frmTervixMsgDialog::TervixErrorMessage(
            CrossTrans(QStringLiteral("Hiba történt a gép ár importálása során. A hibaüzenet:\r\n")) + e.Message());
    }
    Naploz(QStringLiteral("Importálás funkció vége."));
}

void TGepForm::DoClose(TCloseAction& Action)
{
    // Closing saves unposted edits of all three tables instead of dropping them. An exception from
    // a Post leaves the method before the base class's DoClose and the notice below.
    for (TDataSet* q : {static_cast<TDataSet*>(qGepar), static_cast<TDataSet*>(qHozgep), static_cast<TDataSet*>(qGep)})
        if (q->Active() && q->State() != dsBrowse)
            q->Post();
    TTervixDevExForm::DoClose(Action);
    // Sent after the posts, so a form that rereads the machines on this notice finds the stored
    // values. It goes out on each completed close, whether or not anything was changed.
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seKalkgeptorzs, QString());
}

void GepTorzsMegnyitas()
{
    std::unique_ptr<TGepForm> f = std::make_unique<TGepForm>();
    f->ShowModal();
}
