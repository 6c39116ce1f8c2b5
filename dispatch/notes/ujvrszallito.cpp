/*
 * Opens a dialog that prepares a delivery note for the article lines of one job bag and books the
 * goods out of stock. Betoltes fills two data sets held in memory, the note's header and its
 * lines, and the buttons edit only these. SaveData then runs in a fixed order: Ellenorzes checks,
 * Iras writes note, quantities, instructions and stock voucher in one transaction, and the
 * voucher's closing work and the printing follow after the commit. FBizfo, FGenerator and
 * FSzallitoSzam carry the results of Iras over to that last part. The stock issue has two
 * branches, by package or by plain voucher, chosen by IsAlabontasosNyomda.
 */
#include "dispatch/notes/ujvrszallito.h"

#include "dispatch/notes/rszallitobase.h"

#include "dispatch/notes/szallitdata.h"
#include "dispatch/notes/szallitovissza.h"
#include "dispatch/notes/ujszallit.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "partners/nevek.h"
#include "partners/partcimek.h"
#include "partners/partner.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "stock/engine/tervixterhelesek.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <charconv>
#include <cmath>
#include <memory>
#include <vector>
#include "platform/core/utf8.h"

namespace {

using TervixNaplo::Naploz;

TField* M(TDataSet* d, const char* n) { return d->FieldByName(QString::fromLatin1(n)); }
QString S(TDataSet* d, const char* n) { return M(d, n)->AsString(); }
double F(TDataSet* d, const char* n) { return M(d, n)->AsFloat(); }
int I(TDataSet* d, const char* n) { return M(d, n)->AsInteger(); }

// Rounds to four decimals, the precision the grid shows, so that sums and differences of doubles
// can be compared: 2.34567 becomes 23456.7, then 23457, then 2.3457.
double Kerek4(double v) { return std::round(v * 10000.0) / 10000.0; }

using TervixRovid::Nyit;

const QString CR = QStringLiteral("\r\n");

// The integers as the text of an integer array parameter.
QString IntTomb(const QList<int>& Kodok)
{
    // Keys 3 and 7 give "{3,7}"; an empty list gives "{}", which PostgreSQL reads as an empty
    // array that matches no row.
    QStringList t;
    for (int k : Kodok)
        t << QString::number(k);
    return QStringLiteral("{%1}").arg(t.join(u','));
}

// A quantity as the shortest text that reads back as the same double, the
// text a single bound double is sent as; for a numeric[] parameter.
QByteArray SzamSzoveg(double v)
{
    // The shortest form of a double is far below 64 characters. to_chars writes no closing zero
    // byte, so the length is taken from the end pointer it returns; it also ignores the locale, so
    // the decimal sign is a point, as numeric expects.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QByteArray(buf, int(r.ptr - buf));
}

// The last purchase prices of the articles (0 for one not found), read once.
QHash<int, double> UtolsoArak(const QList<int>& Cikkek)
{
    // A null price is read as 0, but an article without a row is absent from the hash, so callers
    // look it up with a default of 0.
    QHash<int, double> r;
    // With no articles there is nothing to ask, so the query is spared.
    if (Cikkek.isEmpty())
        return r;
    auto q = Nyit(L("select kod, coalesce(ubear, 0) ubear from cikk where kod = any(cast(:l as integer[]))"), "l",
                  IntTomb(Cikkek));
    for (; !q->Eof(); q->Next())
        r.insert(I(q.get(), "kod"), F(q.get(), "ubear"));
    return r;
}

}  // namespace

TUjVRSzallitoForm::TUjVRSzallitoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The data sets and their sources are made before setupUi, and whatever touches a control
    // comes after it, since the controls do not exist earlier.
    Szallito = UjSzallit::SzallitoFej(this);
    mdTetelek = new TClientDataSet(this);
    mdTetelek->setObjectName(L("mdTetelek"));
    // The columns come from the same table that later copies lines in and out, so the data set and
    // TCikkSor cannot drift apart.
    MezoTabla::Mezok(mdTetelek, UjVRSzallito::CikkSorMezok());
    mdTetelek->CreateDataSet();
    Taskacikkek = CreateTervixQuery(this, L("select taskacikkek.*, cikk.raktar as aktualiskeszlet from taskacikkek"
                                            " left join cikk on cikk.kod=taskacikkek.cikk_kod"
                                            " where taskacikkek.taska=:taska order by taskacikkek.kod"));
    qSablon = CreateTervixQuery(this, L("select * from levelsablon where tipus = 5 order by id"));
    // Makes a named data source over a data set, owned by the form.
    const auto forras = [this](TDataSet* d, const char* n) {
        auto* r = new TDataSource(this);
        r->setObjectName(L(n));
        r->SetDataSet(d);
        return r;
    };
    dsSzallito = forras(Szallito, "dsSzallito");
    dsTetelek = forras(mdTetelek, "dsTetelek");
    dsSablon = forras(qSablon, "dsSablon");
    setupUi(this);
    qSablon->Open();
    cbSablon->SetListSource(dsSablon);
    cbSablon->SetKeyFieldNames(L("id"));
    cbSablon->SetListFieldNames(L("nev"));
    // The grid is read-only: a line's quantity is changed through the buttons and edResz, which go
    // through SorMennyiseg and so keep "maradek" in step.
    tvTetelek = CreateGridView(gridTetelek, L("tvTetelek"), dsTetelek,
                               {{"cikkszam", L("Cikkszám")}, {"nev", L("Megnevezés")}, {"rendelt", L("Rendelt"), {}, 0, true, false, L(",0.####")},
                                {"kiszallitott", L("Kiszállított"), {}, 0, true, false, L(",0.####")},
                                {"szallitando", L("Szállítandó"), {}, 0, true, false, L(",0.####")},
                                {"keszlet", L("Aktuális készlet"), {}, 0, true, false, L(",0.####")},
                                {"db", L("Szállítóra"), {}, 0, true, false, L(",0.####")},
                                {"maradek", L("Marad"), {}, 0, true, false, L(",0.####")}, {"ekaer_suly", L("g/db")}, {"dobozban", L("db/doboz")}},
                               {.ReadOnly = true, .KeyFieldNames = L("kod")});
    connect(btnMind, &QPushButton::clicked, this, &TUjVRSzallitoForm::on_btnMind_clicked);
    connect(btnSemmi, &QPushButton::clicked, this, [this] { SorMennyiseg(0); });
    // The typed quantity is taken over when the field is left, not at each keystroke.
    edResz->OnExit = std::bind_front(&TUjVRSzallitoForm::on_edResz_Exit, this);
    connect(btnLezaras, &QPushButton::clicked, this, [this] { SaveData(); });
    connect(btnPartner, &QPushButton::clicked, this, [this] { btnPartnerClick(); });
    connect(btnCimek, &QPushButton::clicked, this, [this] { btnCimekClick(); });
    connect(btnTorzsbe, &QPushButton::clicked, this, [this] { btnTorzsbeClick(); });
    connect(btnFuvarozo, &QPushButton::clicked, this, [this] { btnFuvarozoClick(); });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { btnMegnezClick(); });
    btnMegsem->SetModalResult(mrCancel);
    btnFuvarozo->setVisible(false);
    SetPosition(poScreenCenter);
}

// Sets the current line, not the whole list, to the quantity still to be delivered. Betoltes
// leaves "szallitando" unset on a line already delivered in full.
void TUjVRSzallitoForm::on_btnMind_clicked()
{
    if (!mdTetelek->IsEmpty())
        SorMennyiseg(F(mdTetelek, "szallitando"));
}

// Takes a typed quantity for the current line. Comma and point both count as the decimal sign, so
// "2,5" gives 2.5 and "1,000" gives 1, not a thousand. Text that is no number leaves the line as
// it was.
void TUjVRSzallitoForm::on_edResz_Exit(QObject*)
{
    bool ok = false;
    const double db = edResz->Text().replace(u',', u'.').toDouble(&ok);
    if (ok)
        SorMennyiseg(Kerek4(db));
}

TUjVRSzallitoForm::~TUjVRSzallitoForm() = default;

// Recomputes what stays undelivered on the current line; the caller must have the row in edit or
// insert state and posts it afterwards. With 10 to deliver, a quantity of 4 leaves 6, while 10 or
// 12 clears the field, so the grid shows a blank rather than 0 or a negative number.
void TUjVRSzallitoForm::Maradek()
{
    const double szallitando = F(mdTetelek, "szallitando"), db = F(mdTetelek, "db");
    if (db < szallitando)
        M(mdTetelek, "maradek")->SetAsFloat(szallitando - db);
    else
        M(mdTetelek, "maradek")->Clear();
}

// Writes a quantity to the current line and its remainder in the same edit, so the two are posted
// together. The quantity is not capped at what was ordered; Ellenorzes compares it with the stock
// only when saving.
void TUjVRSzallitoForm::SorMennyiseg(double Db)
{
    if (mdTetelek->IsEmpty())
        return;
    mdTetelek->Edit();
    M(mdTetelek, "db")->SetAsFloat(Db);
    Maradek();
    mdTetelek->Post();
}

// Copies the name, address and tax number of the chosen partner into the note's header.
// Cancelling, or a partner without a row, leaves the header untouched.
void TUjVRSzallitoForm::btnPartnerClick()
{
    int kod = I(Szallito, "partner");
    // The key goes in as the current partner and comes back as the chosen one.
    if (!Partner::PartnerValasztoMegnyitas(kod, this) || kod <= 0)
        return;
    auto p = Nyit(L("select company, zip, city, street, adoszam, par_edi_szamlaglnkod from partner where code = :kod"),
                  "kod", kod);
    if (p->IsEmpty())
        return;
    // A control bound to the header may already have put it in edit state; Edit is called only
    // when it is merely browsing.
    if (Szallito->State() == dsBrowse)
        Szallito->Edit();
    M(Szallito, "ceg")->SetAsString(S(p.get(), "company"));
    M(Szallito, "isz")->SetAsString(S(p.get(), "zip"));
    M(Szallito, "varos")->SetAsString(S(p.get(), "city"));
    M(Szallito, "utca")->SetAsString(S(p.get(), "street"));
    M(Szallito, "adoszam")->SetAsString(S(p.get(), "adoszam"));
    // The GLN code is overwritten only where EDI is in use, the same condition under which
    // Betoltes shows the field.
    if (PartCimek::EDIHasznalatban())
        M(Szallito, "szallf_EDI_GLNkod")->SetAsString(S(p.get(), "par_edi_szamlaglnkod"));
    Szallito->Post();
    FillAtvettenevek();
}

void TUjVRSzallitoForm::btnCimekClick()
{
    // The address picker is handed the header data set itself, so it has to be in edit state
    // before the call.
    if (Szallito->State() == dsBrowse)
        Szallito->Edit();
    PartCimek::PartnerCimekMegnyitas(I(Szallito, "partner"), Szallito, QString());
    // Posted only if the picker left the header in edit state.
    if (Szallito->State() != dsBrowse)
        Szallito->Post();
}

// Offers the partner's contact names as receivers. The condition nev > '' drops empty names and,
// as a comparison with null is never true, missing ones too. It reads the partner from the header,
// so the header must be filled first.
void TUjVRSzallitoForm::FillAtvettenevek()
{
    QStringList nevek;
    auto q = Nyit(L("select nev from nev where partner=:partner and nev > '' order by nev"), "partner",
                  I(Szallito, "partner"));
    for (; !q->Eof(); q->Next())
        nevek << S(q.get(), "nev");
    cbAtvette->SetItems(nevek);
}

// Passes the typed receiver name to the partner's contact dialog, then reloads the list so that a
// name stored there can be chosen at once. Without a partner there is nothing to attach a contact
// to.
void TUjVRSzallitoForm::btnTorzsbeClick()
{
    if (I(Szallito, "partner") <= 0)
        return;
    int kontakt = 0;
    Nevek::KapcsolattartoValasztas(I(Szallito, "partner"), kontakt, S(Szallito, "atvette"), QString());
    FillAtvettenevek();
}

// Takes the carrier's company name into "szallito" and, where the header has a "fuvarozonev"
// field, the contact's name into that. If no contact row is found, for instance when the key stays
// 0, the name field keeps its value.
void TUjVRSzallitoForm::btnFuvarozoClick()
{
    int kod = 0, nev = 0;
    if (!Partner::PartnerKapcsolattartoValasztas(kod, nev, false) || kod <= 0)
        return;
    auto p = Nyit(L("select company from partner where code = :kod"), "kod", kod);
    if (p->IsEmpty())
        return;
    if (Szallito->State() == dsBrowse)
        Szallito->Edit();
    M(Szallito, "szallito")->SetAsString(S(p.get(), "company"));
    if (TField* f = Szallito->FindField(L("fuvarozonev"))) {
        auto n = Nyit(L("select nev from nev where kod = :kod"), "kod", nev);
        if (!n->IsEmpty())
            f->SetAsString(S(n.get(), "nev"));
    }
    Szallito->Post();
}

// Shows the note from the state in memory, before it is saved. The report gets its own data set
// with the column names of the note's lines, filled from the lines with a positive quantity, so it
// lists the same lines that Iras would insert.
void TUjVRSzallitoForm::btnMegnezClick()
{
    TClientDataSet sorok;
    struct TOszlop {
        const char* Nev;
        TFieldType Tipus;
        int Meret;
    };
    const TOszlop oszlopok[] = {{"NEV", ftString, 250}, {"DB", ftFloat, 0},         {"ME", ftString, 10},
                                {"taska", ftString, 30}, {"vtsz", ftString, 15},    {"ekaer_suly", ftFloat, 0},
                                {"ekaer_ertek", ftFloat, 0}, {"koteg", ftInteger, 0}};
    for (const TOszlop& o : oszlopok)
        sorok.FieldDefs().Add(QString::fromLatin1(o.Nev), o.Tipus, o.Meret);
    sorok.CreateDataSet();
    // The job bag's data may be missing here, in which case the column is left empty.
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(FTaska_Kod);
    for (mdTetelek->First(); !mdTetelek->Eof(); mdTetelek->Next()) {
        const UjVRSzallito::TCikkSor c = UjVRSzallito::CikkSorAdatbol(mdTetelek);
        if (c.Db <= 0)
            continue;
        sorok.Append();
        M(&sorok, "NEV")->SetAsString(c.Nev.trimmed() + L(" ") + c.Cikkszam);
        M(&sorok, "DB")->SetAsFloat(c.Db);
        M(&sorok, "ME")->SetAsString(c.Pld);
        M(&sorok, "taska")->SetAsString(t ? t->daTaskaszam() : QString());
        M(&sorok, "vtsz")->SetAsString(c.Vtsz);
        M(&sorok, "ekaer_suly")->SetAsFloat(c.EkaerSuly);
        M(&sorok, "ekaer_ertek")->SetAsFloat(c.Ar);
        M(&sorok, "koteg")->SetAsInteger(c.Dobozban);
        sorok.Post();
    }
    // A pending edit is closed first, then the template's dictionary is written in an edit of its
    // own, so the report reads a posted header.
    if (Szallito->State() != dsBrowse)
        Szallito->Post();
    Szallito->Edit();
    M(Szallito, "szotar")->SetAsString(SzotarSL.join(L("\r\n")));
    Szallito->Post();
    RSzallito::SzallitoReportNyomtatas(&sorok, Szallito, true, false, I(Szallito, "szam"));
}

// Fills the form for one job bag. It returns false, before the header is touched, when the bag has
// no article lines or its data cannot be found; the caller then does not show the form.
bool TUjVRSzallitoForm::Betoltes(int Szam)
{
    Naploz(L("Szállító indítás funkció kezdete."));
    FTaska_Kod = Szam;
    TervixQuery::ReopenByParam(Taskacikkek, L("taska"), Szam, true);
    if (Taskacikkek->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Nincs tétel!"));
        return false;
    }
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(Szam);
    if (!t) {
        frmTervixMsgDialog::TervixShowMessage(L("Ismeretlen táska!"));
        return false;
    }
    const TervixCommonTools::TNyomda& ny = TervixCommonTools::Nyomda;
    // Emptied before the append, so the header data set holds exactly one record, the one the
    // other methods read as current.
    Szallito->EmptyDataSet();
    Szallito->Append();
    if (ny.SzallitoTobbCeg)
        M(Szallito, "cegkod")->SetAsInteger(t->daCegKod());
    M(Szallito, "taska")->SetAsString(t->daTaskaszam());
    M(Szallito, "partner")->SetAsInteger(t->daPartnerKod());
    M(Szallito, "kelt")->SetAsDateTime(Date());
    M(Szallito, "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
    for (const char* n : {"torolt", "resz", "vissza"})
        M(Szallito, n)->SetAsBoolean(false);
    M(Szallito, "fuvar")->SetAsFloat(0);
    M(Szallito, "tipus")->SetAsInteger(1);
    M(Szallito, "vege")->SetAsString(ny.SzallitoVege);
    M(Szallito, "indulasi_hely")->SetAsString(ny.Szallitoindulasi_hely);
    // The delivery address comes from the bag's first instruction by key; further instructions do
    // not affect the header.
    auto d = Nyit(L("select * from szallit where taskaszam=:taskaszam order by kod limit 1"), "taskaszam", Szam);
    if (!d->IsEmpty()) {
        for (const char* n : {"ceg", "isz", "varos", "utca", "adoszam"})
            M(Szallito, n)->SetAsString(S(d.get(), n));
        M(Szallito, "sajat")->SetAsBoolean(M(d.get(), "sajat")->AsBoolean());
        // Contact, phone and memo are joined with the trim after each step removing the separator
        // in front of a missing part. Contact "A", phone "1" and memo "x" give "Kontakt: A
        // Telefon: 1", a line break and "x"; a phone alone starts with "Telefon:".
        QString memo;
        if (!S(d.get(), "kontakt").isEmpty())
            memo = (memo + CR + L("Kontakt: ") + S(d.get(), "kontakt")).trimmed();
        if (!S(d.get(), "tel").isEmpty())
            memo = (memo + L(" Telefon: ") + S(d.get(), "tel")).trimmed();
        memo = (memo + CR + S(d.get(), "memo")).trimmed();
        M(Szallito, "memo")->SetAsString(memo);
    } else {
        // With no instruction the partner's own address is used and the delivery counts as
        // "sajat". If the partner's data is not found either, the address stays blank to be filled
        // in by hand.
        if (TTervixPartnerData* p = TervixCommonTools::GetPartnerData(t->daPartnerKod())) {
            M(Szallito, "ceg")->SetAsString(p->daCegnev());
            M(Szallito, "isz")->SetAsString(p->daIsz());
            M(Szallito, "varos")->SetAsString(p->daVaros());
            M(Szallito, "utca")->SetAsString(p->daUtca());
            M(Szallito, "adoszam")->SetAsString(p->daAdoszam());
        }
        M(Szallito, "sajat")->SetAsBoolean(true);
    }
    auto tj = Nyit(L("select rendszam from taska where szam=:szam"), "szam", Szam);
    M(Szallito, "megjegyzes")->SetAsString(L("Rendelési (PO) szám: ") + S(tj.get(), "rendszam"));
    // An EDI partner's note carries the ordering partner's GLN code.
    const bool edi = PartCimek::EDIHasznalatban();
    lblEDI->setVisible(edi);
    edEDI->setVisible(edi);
    // The subquery inside coalesce makes the statement return exactly one row even when the
    // partner has none, so its first field can be read without a check for emptiness.
    if (edi)
        M(Szallito, "szallf_EDI_GLNkod")
            ->SetAsString(Nyit(L("select coalesce((select par_edi_glnkod from partner where code = :kod), '')"
                                 " as gln"),
                               "kod", t->daPartnerKod())
                              ->Fields()[0]
                              ->AsString());
    // Posted before the receiver names are loaded, as these are looked up by the header's partner.
    Szallito->Post();
    FillAtvettenevek();
    mdTetelek->EmptyDataSet();
    for (Taskacikkek->First(); !Taskacikkek->Eof(); Taskacikkek->Next()) {
        TDataSet* c = Taskacikkek;
        // Both quantities are rounded before they are subtracted and compared, so a tiny binary
        // difference does not leave a line looking undelivered.
        const double rendelt = Kerek4(F(c, "db")), kiszallitott = Kerek4(F(c, "tcikk_szallitva"));
        UjVRSzallito::TCikkSor sor;
        sor.Kod = I(c, "kod");
        sor.Cikkszam = S(c, "cikkszam");
        sor.Nev = S(c, "nev");
        sor.Rendelt = rendelt;
        sor.Kiszallitott = kiszallitott;
        // The whole outstanding quantity is offered by default. Ordered 100 and delivered 30 gives
        // 70; ordered 100 and delivered 120 gives 0, not -20.
        sor.Db = std::max(0.0, Kerek4(rendelt - kiszallitott));
        sor.Keszlet = F(c, "aktualiskeszlet");
        sor.Cikk = I(c, "cikk_kod");
        sor.Terhelkod = I(c, "tcikk_terhelkod");
        sor.EkaerSuly = F(c, "suly");
        sor.Dobozban = I(c, "dobozban");
        sor.Pld = S(c, "pld");
        sor.Vtsz = S(c, "vtsz");
        sor.Ar = F(c, "ar");
        mdTetelek->Append();
        MezoTabla::Adatba(sor, mdTetelek, UjVRSzallito::CikkSorMezok());
        // This field has no member in TCikkSor, so it is set by name after the copy. It stays
        // unset when nothing is outstanding.
        if (kiszallitott < rendelt)
            M(mdTetelek, "szallitando")->SetAsFloat(Kerek4(rendelt - kiszallitott));
        // Must follow "szallitando" and "db", from which it is computed, and precede the Post, as
        // it writes to the row being inserted.
        Maradek();
        mdTetelek->Post();
    }
    mdTetelek->First();
    // The partner's own template, else the default one, else the first.
    auto ps = Nyit(L("select coalesce(szallitosablon, 0) as sablon from partner where code=:code"), "code",
                   t->daPartnerKod());
    const int sajat = ps->IsEmpty() ? 0 : I(ps.get(), "sablon");
    // A successful Locate leaves the cursor on the found template and short-circuits the rest. The
    // lines below read whichever row is current, so the search has to come before them.
    if (!(sajat > 0 && qSablon->Locate(L("id"), sajat, {})) && !qSablon->Locate(L("default_"), true, {}))
        qSablon->First();
    if (!qSablon->IsEmpty()) {
        cbSablon->SetEditValue(I(qSablon, "id"));
        // A template's closing text replaces the general one set earlier; an empty one keeps it.
        if (!S(qSablon, "levend").isEmpty()) {
            Szallito->Edit();
            M(Szallito, "vege")->SetAsString(S(qSablon, "levend"));
            Szallito->Post();
        }
        // Kept as a list of non-empty lines, whether they were separated by CR LF or LF alone; the
        // preview and Iras join them again with CR LF.
        SzotarSL = S(qSablon, "szotar").split(QRegularExpression(L("\r?\n")), Qt::SkipEmptyParts);
    }
    Naploz(L("Szállító indítás funkció vége."));
    return true;
}

// Everything that must hold before Iras starts. Each failure shows its message and returns false,
// and the form stays open with the entered data. It also posts pending edits, so Iras finds both
// data sets in browse state.
bool TUjVRSzallitoForm::Ellenorzes()
{
    const TervixCommonTools::TNyomda& ny = TervixCommonTools::Nyomda;
    const int mozgas = TervixCommonTools::KAdmParam.VR_Kiszallitas_Mozgasnem;
    Naploz(L("VR kivét mozgás kód: ") + QString::number(mozgas));
    auto mz = Nyit(L("select keszletmod, taska, partner from mozgas where kod=:kod"), "kod", mozgas);
    // The configured movement kind must take goods out of stock (-1) and be tied to a job bag;
    // otherwise the voucher would book the issue the wrong way or without the bag.
    if (mz->IsEmpty() || I(mz.get(), "keszletmod") != -1 || !M(mz.get(), "taska")->AsBoolean()) {
        frmTervixMsgDialog::TervixErrorMessage(
            L("A szükséges készletmozgás nincs beállítva, vagy annak iránya nem negatív, esetleg nem kapcsolódik "
              "táskához!"));
        return false;
    }
    // A row still being edited is posted first, so that the sums below and the later writing use
    // what is on the screen.
    if (mdTetelek->State() != dsBrowse)
        mdTetelek->Post();
    if (Szallito->State() != dsBrowse)
        Szallito->Post();
    Naploz(L("Cikk szummázás."));
    // Summed by article, since several lines may carry the same one. With 100 in stock, lines of
    // 60 and 50 would each pass alone, but their sum of 110 is refused.
    QMap<int, double> szumma;
    for (mdTetelek->First(); !mdTetelek->Eof(); mdTetelek->Next())
        if (F(mdTetelek, "db") > 0)
            szumma[I(mdTetelek, "cikk")] += F(mdTetelek, "db");
    // Lines with a zero or negative quantity are not summed, so this also stops a note on which
    // nothing is to be delivered.
    if (szumma.isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nincs a tételekhez rendelt egyetlen cikk sem!"));
        return false;
    }
    // Every article read by one statement, checked in key order.
    auto c = Nyit(L("select kod, cikkszam, nev, raktar, cikk_csomag_tipus from cikk where kod = any(cast(:l as"
                    " integer[])) order by kod"),
                  "l", IntTomb(szumma.keys()));
    for (auto it = szumma.cbegin(); it != szumma.cend(); ++it) {
        // Locate also makes the article's row current for the checks below. An article key with no
        // row stops the saving.
        if (!c->Locate(QStringLiteral("kod"), it.key())) {
            frmTervixMsgDialog::TervixErrorMessage(L("Ismeretlen cikk!"));
            return false;
        }
        const QString cikk = S(c.get(), "cikkszam") + L(" - ") + S(c.get(), "nev");
        // Both sides are rounded: 0.1 + 0.2 is slightly above 0.3 as a double and would otherwise
        // be refused against a stock of 0.3. Delivering exactly the whole stock is allowed.
        if (Kerek4(it.value()) > Kerek4(F(c.get(), "raktar"))) {
            frmTervixMsgDialog::TervixErrorMessage(cikk + L(": nincs elég készleten") + CR + L("Aktuális: ") +
                                                   S(c.get(), "raktar") + L(" < Szállítandó: ") +
                                                   QString::number(it.value()));
            return false;
        }
        // The package branch adds each quantity without naming a batch, so there only articles of
        // package type 50 are let through.
        if (TervixCommonTools::IsAlabontasosNyomda() && I(c.get(), "cikk_csomag_tipus") != 50) {
            frmTervixMsgDialog::TervixErrorMessage(cikk + L(": csak \"Nem sarzs\" típusú cikk használata támogatott!"));
            return false;
        }
    }
    // Where this setting is on, own delivery needs the carrier's name, and otherwise the
    // receiver's.
    if (ny.SzallitoNemUres) {
        if (M(Szallito, "sajat")->AsBoolean() && S(Szallito, "szallito").trimmed().isEmpty()) {
            frmTervixMsgDialog::TervixShowMessage(L("A szállító kitöltése kötelező!"));
            return false;
        }
        if (!M(Szallito, "sajat")->AsBoolean() && S(Szallito, "atvette").trimmed().isEmpty()) {
            frmTervixMsgDialog::TervixShowMessage(L("Az átvevő kitöltése kötelező!"));
            return false;
        }
    }
    return true;
}

// Writes the whole delivery in one transaction. The commit is the last step that can matter: an
// exception from an earlier one leaves the block before it and is reported by SaveData. Expects
// that Ellenorzes has just passed.
void TUjVRSzallitoForm::Iras()
{
    const int mozgas = TervixCommonTools::KAdmParam.VR_Kiszallitas_Mozgasnem;
    // Tells whether vouchers of this movement kind carry a partner; if not, 0 is passed on to the
    // stock branches.
    const bool mozgasPartner =
        GlobalPgConnection->QueryValue(QStringLiteral("select partner from mozgas where kod = $1"), {mozgas}).toBool();
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(FTaska_Kod);
    // The header's partner is used for the pallets and the message, whereas the stock voucher
    // takes the job bag's partner.
    const int partner = I(Szallito, "partner");
    int& bizfo = FBizfo;
    // Results of an earlier failed attempt are cleared. SaveData picks the closing work by whether
    // FGenerator is set, so a leftover one would send it down the wrong branch.
    bizfo = 0;
    FGenerator.reset();
    // The simple routines' cached queries are closed after a failure.
    auto bezaras = qScopeGuard([] { TervixKeszletRutinok::Bizonylat_Lekerdezesek_Bezarasa(); });
    {
        TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
        TPgConnection* c = tr.Connection();
        // The dictionary has to be in the header before SzallitoFejIras writes it out.
        Szallito->Edit();
        M(Szallito, "szotar")->SetAsString(SzotarSL.join(L("\r\n")));
        Szallito->Post();
        // The note's key, needed by its lines and pallet movements; the number printed on it is
        // given later by SzallitoSzamozas.
        const int szam = UjSzallit::SzallitoFejIras(tr, Szallito);
        QString uzenet = L("A szállítólevél elkészült.") + L(" ") + CR + CR + L("Szállítási cím: ") + S(Szallito, "ceg") +
                         CR + S(Szallito, "isz") + L(" ") + S(Szallito, "varos") + CR + S(Szallito, "utca") + CR +
                         CR + L("Tételek: ");
        double osszesen = 0;
        std::vector<TPgRowValues> sorok;
        std::vector<int> cikkSorok;
        std::vector<double> cikkDb;
        for (mdTetelek->First(); !mdTetelek->Eof(); mdTetelek->Next()) {
            // Inside this loop c is the line and hides the connection of the same name.
            const UjVRSzallito::TCikkSor c = UjVRSzallito::CikkSorAdatbol(mdTetelek);
            // The message text lists every line, with those of quantity 0 too; the skip below
            // concerns only what is stored and summed.
            uzenet += CR + c.Nev + L("\t\t") + QString::number(c.Db) + L(" ") + c.Pld;
            if (c.Db <= 0)
                continue;
            osszesen += c.Db;
            sorok.push_back({{L("szam"), szam}, {L("nev"), c.Nev}, {L("db"), c.Db}, {L("me"), c.Pld},
                             {L("taska"), t->daTaskaszam()}, {L("taskakod"), FTaska_Kod}, {L("vtsz"), c.Vtsz},
                             {L("ekaer_suly"), c.EkaerSuly}, {L("ekaer_ertek"), c.Ar}, {L("taskacikk"), c.Kod},
                             {L("koteg"), c.Dobozban}});
            // Two parallel arrays: the same position holds a line's key and its quantity, as
            // unnest pairs them up again below.
            cikkSorok.push_back(c.Kod);
            cikkDb.push_back(c.Db);
        }
        // The lines by one statement, their article lines' delivered
        // quantities by another, added to what each has now: another note of
        // the line is kept.
        if (!sorok.empty()) {
            PgInsertRows(c, QStringLiteral("szallital"), sorok);
            // Quantities are summed by key first, because an UPDATE with FROM applies only one
            // matching row to each target row, so a repeated key would lose a part.
            c->ExecSQL(QStringLiteral("update taskacikkek c set tcikk_szallitva = c.tcikk_szallitva + u.db from (select"
                                      " kod, sum(db) db from unnest($1, $2) u(kod, db) group by kod) u where c.kod ="
                                      " u.kod"),
                       {PgIntArray(cikkSorok), PgFloatArray(cikkDb)});
        }
        // Pallets handed over are booked as a positive number and those taken back as a negative
        // one, both under this note.
        TSzallitData::RaklapMozgasRogzites(tr, partner, I(Szallito, "raklap"), RaklapMozgasAtadva, szam);
        TSzallitData::RaklapMozgasRogzites(tr, partner, -I(Szallito, "visszaraklap"), RaklapMozgasVisszavetel,
                                           szam);
        // The job bag's instructions take what this note delivers, in their
        // order, each up to its quantity and the rest on the last one; all
        // are done once every article line is delivered in full.
        DiszpokTeljesitese(c, osszesen);
        // Numbered after the lines are in place and before the stock is booked, since the
        // voucher's remark quotes the number.
        const int szallitoszam = UjSzallit::SzallitoSzamozas(tr, szam, I(Szallito, "cegkod"));
        Naploz(L("Új szállító szám: ") + QString::number(szallitoszam));
        Naploz(L("Készlet módosítások."));
        const QString megj =
            t->daTaskaszam() + L(" ") + t->daMegrendelonev() + L(" - ") + QString::number(szallitoszam);
        if (TervixCommonTools::IsAlabontasosNyomda()) {
            CsomagosKiadas(tr, mozgas, mozgasPartner ? t->daPartnerKod() : 0, megj, szallitoszam);
        } else {
            NormalKeszletKiadas(c, mozgas, mozgasPartner ? t->daPartnerKod() : 0, megj);
        }
        Naploz(L("Készlet módosítások vége."));
        // The automatic message is sent only for note types below 3; Betoltes starts the note with
        // type 1.
        if (I(Szallito, "tipus") < 3) {
            TervixCommonTools::TAutoUzenetRekord r;
            r.Esemeny = 401;
            r.GyekesKod = -1;
            r.Partner = partner;
            r.Feltetel = 0;
            r.Relacio = QStringLiteral("=");
            r.Uzenetszoveg = uzenet;
            r.Cegkod = TervixCommonTools::AktCegKod;
            KommunikacioSzolgaltatas::AutoUzenetKuldes(r);
        }
        tr.Commit();
        // Set only after the commit, so the printing and the return never get the key of a note
        // that was not stored.
        FSzallitoSzam = szam;
    }
    // The guard is for the failure path; after a successful commit the cached queries are left
    // alone.
    bezaras.dismiss();
}

// Spreads the delivered total over the bag's instructions. It must run after the article lines'
// delivered quantities have been raised, because it asks the database whether one of them is still
// short. A bag without instructions is left as it is.
void TUjVRSzallitoForm::DiszpokTeljesitese(TPgConnection* c, double osszesen)
{
    const bool mind = !c->QueryValue(QStringLiteral("select exists (select 1 from taskacikkek where taska = $1"
                                                    " and tcikk_szallitva < db)"),
                                     {FTaska_Kod})
                           .toBool();
    // The rows are locked until the transaction ends, so another note cannot change the remainders
    // between this reading and the update. "hatra" can be negative on an instruction that was
    // overfilled earlier.
    auto diszpok = Nyit(L("select kod, coalesce(pld, 0) - coalesce(okdb, 0) as hatra from szallit"
                          " where taskaszam = :tsz order by kod for update"),
                        "tsz", FTaska_Kod);
    double marad = osszesen;
    std::vector<int> diszpoKodok;
    std::vector<QByteArray> reszek;
    for (diszpok->First(); !diszpok->Eof(); diszpok->Next()) {
        // Each takes at most its remainder, and an overfilled one takes 0. With remainders of 100
        // and 50, a delivery of 120 gives 100 and 20.
        double resz = std::min(marad, std::max(0.0, F(diszpok.get(), "hatra")));
        // The last one takes all that is left, even beyond its quantity: with the same remainders
        // a delivery of 200 gives 100 and 100, so the parts always add up to the total.
        if (diszpok->RecNo() == diszpok->RecordCount())
            resz = marad;
        marad -= resz;
        diszpoKodok.push_back(I(diszpok.get(), "kod"));
        // Sent as text and cast to numeric, so that 0.1 arrives as exactly 0.1.
        reszek.push_back(SzamSzoveg(resz));
    }
    // Instructions that got 0 are updated as well, since they may become done through the flag for
    // the whole bag. One already done stays done.
    if (!diszpoKodok.empty())
        c->ExecSQL(QStringLiteral("update szallit s set okdb = coalesce(s.okdb, 0) + u.resz, ok = s.ok or $3 or"
                                  " coalesce(s.pld, 0) <= coalesce(s.okdb, 0) + u.resz from unnest($1, cast($2 as"
                                  " numeric[])) u(kod, resz) where s.kod = u.kod"),
                   {PgIntArray(diszpoKodok), PgTextArray(reszek), mind});
}

// Books the issue through the simple voucher routines: header, then one item for each line with a
// positive quantity together with its requisition, then the closing. It runs inside the
// transaction of Iras.
void TUjVRSzallitoForm::NormalKeszletKiadas(TPgConnection* c, int mozgas, int KeszletPartner, const QString& megj)
{
    int& bizfo = FBizfo;
    Naploz(L("Normál készlet ág."));
    TervixKeszletRutinok::TBizfo_Record fej;
    TervixKeszletRutinok::Bizfo_Record_Alapertek(fej);
    fej.Mozgas = mozgas;
    fej.datum = Date();
    fej.taska = FTaska_Kod;
    fej.partner = KeszletPartner;
    fej.megj = megj;
    // The header comes first because each item refers to its key; SaveData also needs the key
    // after the commit.
    bizfo = I(TervixKeszletRutinok::Uj_Bizonylat_Fej(fej, 0), "kod");
    // The prices read once; an article booked on an earlier line is
    // read again, as its booking may have changed its price.
    const QHash<int, double> arak = UtolsoArak(Cikkek());
    QSet<int> konyvelt;
    for (mdTetelek->First(); !mdTetelek->Eof(); mdTetelek->Next()) {
        const double db = Kerek4(F(mdTetelek, "db"));
        if (db <= 0)
            continue;
        // The first line of an article uses the price read in advance, and later lines of the same
        // article ask the database again.
        const int cikk = I(mdTetelek, "cikk");
        const double ubear =
            konyvelt.contains(cikk)
                ? c->QueryValue(QStringLiteral("select coalesce((select ubear from cikk where kod = $1), 0)"),
                                {cikk})
                      .toDouble()
                : arak.value(cikk, 0);
        // Marked only after its price has been chosen; marking it earlier would make the first
        // line query again too.
        konyvelt.insert(cikk);
        Naploz(L(" + Kód: ") + S(mdTetelek, "kod") + L(" / Cikkszám: ") + S(mdTetelek, "cikkszam") +
               L(" / DB: ") + QString::number(db) + L(" / Cikk: ") + S(mdTetelek, "cikk") + L(" / Terhelés: ") +
               S(mdTetelek, "terhelkod") + L(" / Érték: ") + QString::number(ubear));
        TervixKeszletRutinok::TBizal_Record sor;
        TervixKeszletRutinok::Bizal_Record_Alapertek(sor);
        sor.Mozgas = mozgas;
        sor.Bizfo = bizfo;
        sor.Cikk = I(mdTetelek, "cikk");
        sor.Mennyiseg = db;
        sor.Ar = ubear;
        sor.Terhel_Kod = I(mdTetelek, "terhelkod");
        // The exception ends the whole saving, so no note remains without its stock movement.
        if (!TervixKeszletRutinok::Uj_Bizonylat_Tetel(sor))
            throw Exception(L("Bizonylat tétel létrehozási hiba!"));
        // A line without a requisition needs only the stock item.
        const int terhel = I(mdTetelek, "terhelkod");
        if (terhel <= 0)
            continue;
        // The paper state of the requisition's job part first (a
        // requisition of no part has none), then the issued quantity:
        // the requisition is done once it has been issued in full.
        if (c->QueryValue(QStringLiteral("select coalesce((select tag from terhel where kod = $1), 0)"),
                          {terhel})
                .toInt()
            > 0)
            TervixBizonylatGenerator::Terheles_Papir_Allapot_Modositas(terhel);
        // In an UPDATE the right-hand sides see the old row, which is why the new quantity is
        // added again in the condition. Ordered 100, issued 60 and 40 more: 100 <= 100, so the
        // state becomes 3. The returned state is used only for the log, and no row at all is
        // logged as not found.
        const QVariant kesz = c->QueryValue(
            QStringLiteral("update terhel set dbok = coalesce(dbok, 0) + $2, allapot = case when coalesce(db, 0)"
                           " <= coalesce(dbok, 0) + $2 and coalesce(db, 0) >= 0 then 3 else allapot end"
                           " where kod = $1 returning allapot"),
            {terhel, db});
        if (!kesz.isValid())
            Naploz(L("Nem található a terhelés!"));
        else if (kesz.toInt() == 3)
            Naploz(L("Terhelés kiadva: ") + QString::number(terhel));
    }
    // Closed only when all the items are in, still within the transaction.
    TervixKeszletRutinok::Bizonylat_Lezaras_Tranzakcioban(bizfo);
    Naploz(L("Bizonylat mentés: ") + QString::number(bizfo));
}

// Collects the distinct articles of the lines with a positive quantity. It leaves the cursor of
// mdTetelek at the end, so it must not be called from within a loop over the lines; both callers
// use it before their own loop.
QList<int> TUjVRSzallitoForm::Cikkek()
{
    QList<int> r;
    for (mdTetelek->First(); !mdTetelek->Eof(); mdTetelek->Next())
        if (Kerek4(F(mdTetelek, "db")) > 0 && !r.contains(I(mdTetelek, "cikk")))
            r << I(mdTetelek, "cikk");
    return r;
}

// Books the issue through the voucher generator for stock kept in packages. The order matters:
// reservations are released, the voucher is assembled in memory, then saved in the caller's
// transaction, and only then are the requisitions' states examined.
void TUjVRSzallitoForm::CsomagosKiadas(TPgTransaction& Tr, int Mozgas, int Partner, const QString& Megj,
                                       int Szallitoszam)
{
    Naploz(L("Alábontott készlet ág."));
    TPgConnection* c = Tr.Connection();
    // Each requisition once, from lines of whatever quantity, as several lines can share one.
    QList<int> terhelesek;
    for (mdTetelek->First(); !mdTetelek->Eof(); mdTetelek->Next())
        if (I(mdTetelek, "terhelkod") > 0 && !terhelesek.contains(I(mdTetelek, "terhelkod")))
            terhelesek << I(mdTetelek, "terhelkod");
    // The packages the requisitions reserved are let go: the issue takes its own.
    for (int terhel : terhelesek)
        TervixBizonylatGenerator::Terheles_Csomagok_Torlese(terhel, false);
    // Kept in a member, not a local, because SaveData still needs it after the commit for the
    // closing work.
    FGenerator = std::make_unique<TTervixBizonylatGenerator>();
    TTervixBizonylatGenerator& g = *FGenerator;
    g.Uj_Bizonylat_Keszitese(Mozgas);
    // The date is that of the database server, not of the workstation's clock.
    g.Datum_Mezo()->SetValue(c->QueryValue(QStringLiteral("select current_date")));
    // A partner of 0 means that the movement kind carries none, so the field is left alone.
    if (Partner > 0)
        g.Partner_Kod_Mezo()->SetAsInteger(Partner);
    g.Taska_Kod_Mezo()->SetAsInteger(FTaska_Kod);
    g.Megjegyzes_Mezo()->SetAsString(Megj);
    g.Egyeb_Megjegyzes_Mezo()->SetAsString(L("VR szállító: ") + QString::number(Szallitoszam));
    int csomagok = 0;
    // Nothing is booked before the voucher is saved: the prices read once.
    const QHash<int, double> arak = UtolsoArak(Cikkek());
    for (mdTetelek->First(); !mdTetelek->Eof(); mdTetelek->Next()) {
        const double db = Kerek4(F(mdTetelek, "db"));
        if (db <= 0)
            continue;
        const double ubear = arak.value(I(mdTetelek, "cikk"), 0);
        QString kod;
        g.Csomag_Hozzaadasa(I(mdTetelek, "cikk"), db, ubear, false, QString(), QString(), QString(), QString(), kod,
                            QString(), 0, QString(), I(mdTetelek, "kod"));
        ++csomagok;
    }
    Naploz(L("Tételek száma: ") + QString::number(csomagok) + L(" / ") + QString::number(mdTetelek->RecordCount()));
    // An empty voucher is not saved. The generator is dropped too, so that SaveData does not run
    // its closing work on a voucher that does not exist.
    if (csomagok == 0) {
        TervixNaplo::NaplozHiba(L("NINCS MIT MENTENI!"));
        FGenerator.reset();
        return;
    }
    g.Bizonylat_Mentese(Tr);
    // Known only once the voucher has been saved.
    FBizfo = g.Elkeszult_Bizonylat_Kod();
    // The states are examined after the save, when the issued packages are already booked.
    for (int terhel : terhelesek) {
        TTerheles_AllapotValtozas_Rekord r;
        TervixBizonylatGenerator::Terheles_Allapotvaltozas_Vizsgalat(terhel, r);
        if (r.Valtozas_Tortent)
            Naploz(L("Terhelés állapot: ") + QString::number(terhel) + L(" -> ") + QString::number(r.Uj_Allapot));
    }
}

// Checks, writes and then finishes the delivery. On a failed check or a failed write it returns
// false without setting a modal result, so the user can correct the data and try again. What comes
// after the try block is reached only with the note committed, so these steps cannot undo it.
bool TUjVRSzallitoForm::SaveData()
{
    if (!Ellenorzes())
        return false;
    try {
        Iras();
    } catch (const std::exception& e) {
        Naploz(L("Tr vissza: ") + ExceptionMessage(e));
        frmTervixMsgDialog::TervixErrorMessage(ExceptionMessage(e));
        return false;
    }
    // An existing generator means the package branch did the booking; otherwise the simple voucher
    // is finished by its key.
    if (FGenerator)
        FGenerator->Bizonylat_Elkeszulte_Utani_Muveletek(TervixCommonTools::IsCsendesBizonylatMentes());
    else
        TervixKeszletRutinok::Bizonylat_Lezaras_Utan(FBizfo, TervixCommonTools::KAdmParam.VR_Kiszallitas_Mozgasnem,
                                                     true);
    TervixCommonTools::GetTaskaData(FTaska_Kod, true);
    // The printing routine is a hook that may be unset, in which case nothing is printed.
    if (UjSzallit::SzallitoNyomtatasProc)
        UjSzallit::SzallitoNyomtatasProc(FSzallitoSzam, QString());
    // When the delivery is not "sajat", the user may have the note taken back as returned at once.
    if (!M(Szallito, "sajat")->AsBoolean() &&
        frmTervixMsgDialog::TervixQuestion(L("Vissza is érkezteti a szállítólevelet?")))
        Szallitovissza::SzallitoVisszavetel(FSzallitoSzam, true);
    KommunikacioSzolgaltatas::AlkonyvtarLetrehozasa(QStringLiteral("SZL"), FSzallitoSzam);
    // Closes the dialog and makes UjVRSzallito_Megnyitas return true.
    SetModalResult(mrOk);
    return true;
}

namespace UjVRSzallito {

// The one description of a line's fields: it creates the columns of mdTetelek, and copies a
// TCikkSor into a row and back. A new field needs its entry here to be carried in all three.
const MezoTabla::TTabla<TCikkSor>& CikkSorMezok()
{
    using MezoTabla::CsakAdat;
    using MezoTabla::TNulla;
    // Built on the first call and shared afterwards. The CsakAdat entries are columns without a
    // member in TCikkSor, so a copy does not carry them; Betoltes and Maradek set them by name.
    static const MezoTabla::TTabla<TCikkSor> t = {
        {"kod", &TCikkSor::Kod, TNulla::Ertek, false, {ftInteger}},
        {"cikkszam", &TCikkSor::Cikkszam, TNulla::Ertek, false, {ftString, 30}},
        {"nev", &TCikkSor::Nev, TNulla::Ertek, false, {ftString, 300}},
        {"rendelt", &TCikkSor::Rendelt, TNulla::Ertek, false, {ftFloat}},
        {"kiszallitott", &TCikkSor::Kiszallitott, TNulla::Ertek, false, {ftFloat}},
        {"db", &TCikkSor::Db, TNulla::Ertek, false, {ftFloat}},
        {"keszlet", &TCikkSor::Keszlet, TNulla::Ertek, false, {ftFloat}},
        {"cikk", &TCikkSor::Cikk, TNulla::Ertek, false, {ftInteger}},
        {"terhelkod", &TCikkSor::Terhelkod, TNulla::Ertek, false, {ftInteger}},
        {"ekaer_suly", &TCikkSor::EkaerSuly, TNulla::Ertek, false, {ftFloat}},
        {"dobozban", &TCikkSor::Dobozban, TNulla::Ertek, false, {ftInteger}},
        CsakAdat<TCikkSor>("szallitando", {ftFloat}),
        CsakAdat<TCikkSor>("maradek", {ftFloat}),
        {"pld", &TCikkSor::Pld, TNulla::Ertek, false, {ftString, 50}},
        {"vtsz", &TCikkSor::Vtsz, TNulla::Ertek, false, {ftString, 20}},
        {"ar", &TCikkSor::Ar, TNulla::Ertek, false, {ftFloat}},
    };
    return t;
}

// Reads the current row into a structure without moving the cursor, so it can be called while
// looping over the lines.
TCikkSor CikkSorAdatbol(TDataSet* D)
{
    TCikkSor s;
    MezoTabla::Adatbol(D, CikkSorMezok(), s);
    return s;
}

// Runs the dialog for a job bag. False means that there was nothing to load or that the user left
// without saving; true means the note has been stored.
bool UjVRSzallito_Megnyitas(int Szam)
{
    // The form is held by a smart pointer with its own deleter, so it is released on the early
    // return as well.
    std::unique_ptr<TUjVRSzallitoForm, TFormDeleter> f(CreateForm<TUjVRSzallitoForm>(nullptr));
    if (!f->Betoltes(Szam))
        return false;
    return f->ShowModal() == mrOk;
}

}  // namespace UjVRSzallito
