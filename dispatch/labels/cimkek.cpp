/*
 * Records, numbers and prints the box labels of a job bag. The free functions in the Cimkek
 * namespace format label values and write the taskacimke rows in one transaction, and the form
 * drives them from its buttons. A new label is recorded first, then both queries are reopened, the
 * new row is located, and PrintCimke prints whatever row qCimkek stands on. Printing therefore
 * depends on the query's cursor, and a refresh must come between recording and printing. Box
 * counts and the normal or overproduction status come from the same rounding function in the
 * transaction and in the form.
 */
#include "dispatch/labels/cimkek.h"

#include "dispatch/labels/cimkeprn.h"
#include "dispatch/labels/rcimkek.h"
#include "dispatch/labels/sznyom.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/utf8.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/gridcolumns.h"
#include "platform/report/quickrep.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;
using TervixNaplo::Naploz;

namespace {

// A setting of the program's all-users local settings file, section Tervix.
QString HelyiBeallitas(const QString& Kulcs, const QString& Alap)
{
    // A failure to find the settings folder is not reported: the caller gets the default, as it
    // does for a missing key.
    QString hely, mappa;
    try {
        TervixLocalAppStore::GetLocalAppPaths(tsifp_AllUsersApplication, hely, mappa);
    } catch (const std::exception&) {
        return Alap;
    }
    TIniFile ini(mappa + L("/locals.ini"));
    return ini.ReadString(L("Tervix"), Kulcs, Alap);
}

// The default is "1", so the size warning appears unless the local settings hold some other value.
bool Figyelmeztetes() { return HelyiBeallitas(L("Warningkell"), L("1")).trimmed() == L("1"); }

// Small and normal labels have separate printer settings, and each falls back to the same default
// name when it is not set.
int Nyomtato(bool Kicsi)
{
    return CimkePrn::NyomtatoIndexNevbol(
        HelyiBeallitas(Kicsi ? L("KisCimkeNyomtato") : L("CimkeNyomtato"), L("Alapértelmezett")));
}

// Loads the texts of one label type keyed by nev. Should a name occur twice, the row read last
// wins, and a type without rows gives an empty map.
QMap<QString, QString> Szovegek(int Tipus)
{
    QMap<QString, QString> m;
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select nev, ertek from vevoicimke_szoveg where tipus = :tipus")));
    q->ParamByName(L("tipus"))->SetAsInteger(Tipus);
    q->Open();
    for (; !q->Eof(); q->Next())
        m.insert(q->FieldByName(L("nev"))->AsString(), q->FieldByName(L("ertek"))->AsString());
    return m;
}

// The row's columns by lower-case name as text.
QMap<QString, QString> Sor(TTervixQuery* q)
{
    // Keys are lowered so that lookups do not depend on the case the server reports. Where two
    // columns share a name, the later one replaces the earlier, which is why joined columns need
    // aliases of their own.
    QMap<QString, QString> m;
    const TFields& f = q->Fields();
    for (int i = 0; i < f.Count(); ++i)
        m.insert(f[i]->FieldName().toLower(), f[i]->AsString());
    return m;
}

}  // namespace

namespace Cimkek {

QString AngolDatum(const QDate& Datum)
{
    // The fixed table keeps the month English whatever the system locale is. Each name carries its
    // own blanks, so together with the blank added after the day there are two before the month.
    static const char* const Honapok[] = {" Jan ", " Feb ", " Mar ", " Apr ", " May ", " Jun ",
                                          " Jul ", " Aug ", " Sep ", " Oct ", " Nov ", " Dec "};
    if (!Datum.isValid())
        return QString();
    return QStringLiteral("%1").arg(Datum.day(), 2, 10, QLatin1Char('0')) + L(" ")
           + QString::fromLatin1(Honapok[Datum.month() - 1]) + QString::number(Datum.year());
}

QString SorszamVonalkod(const QString& Elotag, int Szam)
{
    // Serial 42 with prefix "AB" gives "AB0000042"; the prefix does not count towards the 7
    // digits.
    return Elotag + QString::number(Szam).rightJustified(7, u'0').left(7);
}

QString RovidCikkszam(const QString& Kod)
{
    const qsizetype p = Kod.indexOf(u'.');
    if (p < 0)
        return QString();
    // "1234567.89" is cut to "1234567" and then to "34567", while "12345.6" gives "12345"
    // unchanged.
    const QString r = Kod.left(p);
    return r.size() >= 6 ? r.right(5) : r;
}

QString HosszuCikkszam(const QString& Kod)
{
    // "ABC123" becomes "0000ABC123".
    return Kod.rightJustified(10, u'0').left(10);
}

int DobozSzam(double Pld, int Dobozban)
{
    // Besides giving the documented 0, this keeps the division below from having a zero divisor.
    if (Dobozban < 1)
        return 0;
    // The small deduction stops a floating-point excess just above a whole number from adding a
    // box: 100 pieces at 25 a box give 4, and 101 give 4.04 and so 5.
    return int(std::ceil(Pld / Dobozban - 1e-9));
}

QPair<QString, QString> RendelesPozicio(const QString& CustPo)
{
    // Only the first hyphen splits, so "4500-10-2" gives "4500" and "10-2".
    const qsizetype p = CustPo.indexOf(u'-');
    if (p < 0)
        return {QString(), CustPo};
    return {CustPo.left(p), CustPo.mid(p + 1)};
}

QString DataMatrixSzoveg(const QString& Kod, const QString& Charge, const QString& Verzio, int Db)
{
    // Code "A1", charge "C7", version "02" and 50 pieces give "!MA1;!CC7;!I02;!Q50;". The values
    // are inserted as they are, without escaping a semicolon inside them.
    return L("!M") + Kod + L(";!C") + Charge + L(";!I") + Verzio + L(";!Q") + QString::number(Db) + L(";");
}

QString AdatKod(const QDate& Datum)
{
    // 15 March 2021 lies in week 11 and gives "9D2111".
    return L("9D") + QStringLiteral("%1").arg(Datum.year() % 100, 2, 10, QLatin1Char('0'))
           + QStringLiteral("%1").arg(Datum.weekNumber(), 2, 10, QLatin1Char('0'));
}

void CimkekMegnyitas(int Taska, const QString& Felhasznalo)
{
    // The unique_ptr frees the form on every way out, including when Megnyitas throws for an
    // unknown job bag before the dialog is shown.
    std::unique_ptr<TCimkekForm> f(CreateForm<TCimkekForm>(QCoreApplication::instance()));
    f->Megnyitas(Taska, Felhasznalo);
    f->ShowModal();
}

// Locks the job bag's row, works out numbers and types in memory, inserts all rows with one
// statement and commits last. The lock must come before the maximum and count queries; otherwise
// two stations could read the same values and hand out the same box numbers.
QList<TUjCimke> CimkekRogzitese(int Taska, int Db, bool Teszt, const QString& Felhasznalo)
{
    TPgTransaction tr(GlobalPgConnection.data());
    TPgConnection* c = tr.Connection();
    // The job bag's row orders the numbering of all its labels.
    if (c->QueryValue(L("select count(*) from (select 1 from taska where szam = $1 for update) t"), {Taska}).toInt()
        == 0)
        throw Exception(L("Nincs ilyen táska: ") + QString::number(Taska));
    // Four values travel in one string: pieces per box, pieces of the job's first munka row, the
    // own-serial flag as 1 or 0, and the partner. Each is coalesced because concat_ws skips nulls,
    // which would shift the later positions after the split.
    const QStringList t =
        c->QueryValue(L("select concat_ws('|', coalesce(t.dobozban, 0), coalesce((select pld from munka where"
                        " taska = t.szam order by kod limit 1), 0), coalesce(p.sajatsorszam, false)::integer, coalesce(t.partner,"
                        " 0)) from taska t left join partner p on p.code = t.partner where t.szam = $1"),
                      {Taska})
            .toString()
            .split(u'|');
    // A negative count is treated as zero. The arrays start with the values of a test label, type
    // "T" with serial and box 0, so the test branch only has to set the type in the result.
    QList<TUjCimke> uj(std::max(Db, 0));
    std::vector<int> doboz(uj.size(), 0), szam(uj.size(), 0);
    std::vector<QByteArray> tipus(uj.size(), QByteArrayLiteral("T"));
    if (!Teszt && !uj.isEmpty()) {
        // The labels take the next boxes and serials one after the other:
        // the partner's own serials advanced by all of them at once.
        const int elsoDoboz =
            c->QueryValue(L("select coalesce(max(taskasorszam), 0) + 1 from taskacimke where taska = $1"), {Taska})
                .toInt();
        // A partner's own serials run across job bags, so the job bag's lock does not cover them
        // and the partner row is locked as well. The update returns the value before the increase:
        // with sorszamkov at 120 and 5 labels, 120 comes back, 125 is stored and the labels get
        // 120 to 124. An empty sorszamkov counts as 0.
        int elsoSzam = 0;
        if (t.at(2) == L("1"))
            elsoSzam = c->QueryValue(L("update partner p set sorszamkov = (o.v + $2)::text from (select code,"
                                       " coalesce(nullif(trim(sorszamkov), ''), '0')::integer as v from partner"
                                       " where code = $1 for update) o where p.code = o.code returning o.v"),
                                     {t.at(3).toInt(), int(uj.size())})
                           .toInt();
        else
            elsoSzam =
                c->QueryValue(L("select coalesce(max(szam), 0) + 1 from taskacimke where taska = $1"), {Taska}).toInt();
        int keszek =
            c->QueryValue(L("select count(*) from taskacimke where taska = $1 and tipus = 'N'"), {Taska}).toInt();
        // With 10 boxes, 8 "N" rows already there and 4 new labels, the types become N, N, OP, OP.
        // When pieces per box is below 1 the box count is 0 and every new label is "OP".
        const int dobozok = DobozSzam(t.at(1).toDouble(), t.at(0).toInt());
        for (qsizetype i = 0; i < uj.size(); ++i) {
            doboz[size_t(i)] = elsoDoboz + int(i);
            szam[size_t(i)] = elsoSzam + int(i);
            uj[i].Szam = szam[size_t(i)];
            uj[i].Tipus = keszek >= dobozok ? L("OP") : L("N");
            if (uj[i].Tipus == L("N"))
                ++keszek;
            tipus[size_t(i)] = uj[i].Tipus.toUtf8();
        }
    } else {
        for (TUjCimke& u : uj)
            u.Tipus = L("T");
    }
    // With no labels requested, no row was inserted and no partner serial advanced, so there is
    // nothing to commit.
    if (uj.isEmpty())
        return uj;
    // The rows go in by ordinality and the keys come back sorted, so key i belongs to label i.
    // This relies on kod rising in insertion order. As localtimestamp is fixed for a transaction,
    // all labels of a batch carry the same ido.
    const QStringList kodok =
        c->QueryValue(L("with n as (insert into taskacimke (taska, tipus, szam, taskasorszam, ok, rogzitette, db, ido)"
                        " select $1, u.tipus, u.szam, u.doboz, '', $2, $3, localtimestamp from unnest($4, $5, $6) with"
                        " ordinality u(tipus, szam, doboz, i) order by u.i returning kod) select string_agg(kod::text,"
                        " ',' order by kod) from n"),
                      {Taska, Felhasznalo, t.at(0).toInt(), PgTextArray(tipus), PgIntArray(szam), PgIntArray(doboz)})
            .toString()
            .split(u',', Qt::SkipEmptyParts);
    // Throwing here, ahead of the commit, also protects the loop below from indexing past the
    // returned keys.
    if (kodok.size() != uj.size())
        throw Exception(L("A címkék rögzítése nem sikerült."));
    for (qsizetype i = 0; i < uj.size(); ++i)
        uj[i].Kod = kodok.at(i).toInt();
    tr.Commit();
    return uj;
}

TUjCimke CimkeRogzites(int Taska, bool Teszt, const QString& Felhasznalo)
{
    return CimkekRogzitese(Taska, 1, Teszt, Felhasznalo).value(0);
}

void KotegCimkeNyomtatas(const QString& Szoveg, int Peldany)
{
    if (Peldany < 1)
        return;
    // Bundle labels leave no row in taskacimke, and their printer is not taken from the local
    // settings.
    const std::unique_ptr<TQuickRep> r = TRCimkekForm::KotegCimke(Szoveg, Peldany);
    TRCimkekForm::Nyomtatas(r.get(), -1);
}

}  // namespace Cimkek

TCimkeOkForm::TCimkeOkForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    for (TcxSpinEdit* e : {eTol, eIg}) {
        e->SetMinValue(0);
        e->SetMaxValue(99999999);
    }
    // OK goes through btnOkClick so that the reason can be checked, while cancel closes by its
    // modal result alone.
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

TCimkeOkForm::~TCimkeOkForm()
{
    BeforeDestruction();
}

void TCimkeOkForm::btnOkClick()
{
    // A reason of blanks only counts as missing. No modal result is set in that case, so the user
    // can go on editing.
    if (eOk->Text().trimmed().isEmpty()) {
        TervixShowMessage(L("Az ok megadása kötelező!"));
        return;
    }
    SetModalResult(mrOk);
}

// Wires the buttons and creates the queries without opening them; their parameters are known only
// in Megnyitas.
TCimkekForm::TCimkekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    for (TcxTextEdit* e : {eMunkaszam, eCim, eKovetkezo, eAllapot})
        e->SetReadOnly(true);
    // The value later serves as a divisor when the content of a bag is worked out, hence the
    // minimum of 1.
    eZacsko->SetMinValue(1);
    eZacsko->SetMaxValue(100000);
    eZacsko->SetValue(1);
    const auto kapcs = [this](QPushButton* b, void (TCimkekForm::*m)()) {
        connect(b, &QPushButton::clicked, this, [this, m] { (this->*m)(); });
    };
    kapcs(btnEgyUj, &TCimkekForm::btnEgyUjClick);
    kapcs(btnTeszt, &TCimkekForm::btnTesztClick);
    kapcs(btnTobbUj, &TCimkekForm::btnTobbUjClick);
    kapcs(btnOsszes, &TCimkekForm::btnOsszesClick);
    kapcs(btnUjranyomtatas, &TCimkekForm::btnUjranyomtatasClick);
    kapcs(btnTobbUjranyomtatas, &TCimkekForm::btnTobbUjranyomtatasClick);
    kapcs(btnSuly, &TCimkekForm::btnSulyClick);
    kapcs(btnZacsko, &TCimkekForm::btnZacskoClick);
    kapcs(btnFrissites, &TCimkekForm::Frissites);
    btnBezaras->SetModalResult(mrCancel);

    // The ascending kod order matters beyond the display: printsokcimke builds its newest-first
    // order by reversing it.
    qCimkek = CreateTervixQuery(this, L("select kod, taska, tipus, szam, taskasorszam, ok, ido, rogzitette, db"
                                        " from taskacimke where taska = :taska order by kod"));
    qCimkek->setObjectName(L("qCimkek"));
    // The lateral join takes the munka row with the lowest kod, the same one CimkekRogzitese uses,
    // so the form and the transaction work with the same number of boxes. The left joins keep the
    // job bag's row when it has no munka row or partner; the label type is then 0.
    qTaska = CreateTervixQuery(
        this, L("select t.*, m.pld, m.meretx as munka_meretx, m.merety as munka_merety, coalesce(p.cimke, 0) as partnercimke,"
                " coalesce(p.sajatsorszam, false) as sajatsorszam, p.sorszamelo, p.sorszamkov,"
                " p.memo as partnermemo from taska t"
                " left join lateral (select pld, meretx, merety from munka where taska = t.szam order by kod limit 1) m"
                " on true left join partner p on p.code = t.partner where t.szam = :szam"));
    qTaska->setObjectName(L("qTaska"));
    FCimkekSource = new TDataSource(this);
    FCimkekSource->SetDataSet(qCimkek);
    const TGridColumns oszlopok = {
        {L("szam"), L("Sorszám")},       {L("tipus"), L("Típus")},      {L("ido"), L("Időpont")},
        {L("rogzitette"), L("Felhasználó")}, {L("taskasorszam"), L("#")},
    };
    tvCimkek = CreateGridView(cxGrid1, L("tvCimkek"), FCimkekSource, oszlopok, {.ReadOnly = true});
}

TCimkekForm::~TCimkekForm()
{
    BeforeDestruction();
}

void TCimkekForm::Megnyitas(int Taska, const QString& Felhasznalo)
{
    FTaska = Taska;
    FFelhasznalo = Felhasznalo;
    FLayouts = std::make_unique<TRCimkekForm>();
    // Both parameters must be set before the queries open, and Frissites, called at the end,
    // reopens them with the same values.
    qCimkek->ParamByName(L("taska"))->SetAsInteger(Taska);
    qTaska->ParamByName(L("szam"))->SetAsInteger(Taska);
    qCimkek->Open();
    qTaska->Open();
    if (qTaska->Eof())
        throw Exception(L("Nincs ilyen táska: ") + QString::number(Taska));
    eMunkaszam->SetText(qTaska->FieldByName(L("taskaszam"))->AsString());
    eCim->SetText(qTaska->FieldByName(L("cim"))->AsString());
    Cimketipus = qTaska->FieldByName(L("partnercimke"))->AsInteger();
    // These two label types need a quantity typed by the user; the flag later makes an empty field
    // block new labels.
    FVomba = Cimketipus == 25 || Cimketipus == 29;
    const bool vomba = FVomba;
    lVomba->setVisible(vomba);
    eVomba->setVisible(vomba);
    if (Cimketipus == 29)
        lVomba->setText(L("WUX láda címke, Original Quantity értéke:"));
    if (vomba)
        eVomba->SetText(qTaska->FieldByName(L("qtyperbundle"))->AsString().trimmed());
    const bool jog = TervixCommonTools::JogTablaEllenorzes(TervixCommonTools::AktUserKod, 1857);
    btnUjranyomtatas->setEnabled(jog);
    btnTobbUjranyomtatas->setEnabled(jog);
    // This has to follow the permission check, which would otherwise enable the reprint buttons
    // again. Test, weight and bag labels stay available for these partners.
    if (Cimketipus == -2 || Cimketipus == -3) {
        TervixShowMessage(L("A partnerhez nincs címke!"));
        for (QPushButton* b : {btnUjranyomtatas, btnTobbUjranyomtatas, btnEgyUj, btnTobbUj, btnOsszes})
            b->setEnabled(false);
    }
    Frissites();
}

void TCimkekForm::Frissites()
{
    // The current row's key is saved because closing the query loses the position. On an empty
    // list the variant stays invalid and no row is searched for.
    const QVariant kod = qCimkek->Active() && !qCimkek->IsEmpty() ? qCimkek->FieldByName(L("kod"))->AsVariant()
                                                                   : QVariant();
    qCimkek->Close();
    qCimkek->Open();
    qTaska->Close();
    qTaska->Open();
    if (kod.isValid())
        qCimkek->Locate(L("kod"), kod);
    eKovetkezo->SetText(QString::number(Nextszam()));
    // The same comparison decides between "N" and "OP" when a label is recorded, so the field
    // shows the type the next label would get.
    eAllapot->SetText(KeszCimkek() < Dobozok() ? L("Normal") : L("Overproduction"));
}

int TCimkekForm::Dobozok() const
{
    // Reads the current row of qTaska, so that query has to be open. The figures are as fresh as
    // the last refresh.
    return Cimkek::DobozSzam(qTaska->FieldByName(L("pld"))->AsFloat(),
                             qTaska->FieldByName(L("dobozban"))->AsInteger());
}

int TCimkekForm::Nextszam() const
{
    // Asks the database rather than the open list, so labels recorded elsewhere since the last
    // refresh count too.
    return GlobalPgConnection
               ->QueryValue(L("select coalesce(max(szam), 0) + 1 from taskacimke where taska = $1"), {FTaska})
        .toInt();
}

int TCimkekForm::NextTaskasorszam() const
{
    return GlobalPgConnection
        ->QueryValue(L("select coalesce(max(taskasorszam), 0) + 1 from taskacimke where taska = $1"), {FTaska})
        .toInt();
}

int TCimkekForm::KeszCimkek() const
{
    // Overproduction, reprint and test rows are left out; only "N" rows use up the job's planned
    // boxes.
    return GlobalPgConnection
        ->QueryValue(L("select count(*) from taskacimke where taska = $1 and tipus = 'N'"), {FTaska})
        .toInt();
}

int TCimkekForm::UjCimkek(bool Nyomtat, bool Teszt)
{
    Naploz(L("Új címkék nyomtatásának kezdete."));
    // Checked before anything is recorded, so a missing quantity leaves no unprinted row behind.
    if (FVomba && eVomba->Text().trimmed().isEmpty())
        throw Exception(L("A Vomba QTY mező értéke nem lehet üres!"));
    Naploz(L("Címke rekord hozzáadása."));
    const Cimkek::TUjCimke uj = Cimkek::CimkeRogzites(FTaska, Teszt, FFelhasznalo);
    Naploz(L("- mentve."));
    const int kod = uj.Kod;
    if (Nyomtat) {
        // The open query does not contain the new row yet. Without this refresh Locate would not
        // find it and PrintCimke would print another label.
        Frissites();
        qCimkek->Locate(L("kod"), kod);
        PrintCimke();
    }
    Naploz(L("Új címkék nyomtatásának vége."));
    return uj.Szam;
}

QList<int> TCimkekForm::UjCimkeSorozat(int Db)
{
    if (FVomba && eVomba->Text().trimmed().isEmpty())
        throw Exception(L("A Vomba QTY mező értéke nem lehet üres!"));
    // An empty result is possible when Db is below 1, so callers must check before taking a
    // minimum or maximum of the serials.
    const QList<Cimkek::TUjCimke> uj = Cimkek::CimkekRogzitese(FTaska, Db, false, FFelhasznalo);
    // Each label's lines, written after the one statement.
    QList<int> szamok;
    for (const Cimkek::TUjCimke& c : uj) {
        Naploz(L("Új címkék nyomtatásának kezdete."));
        Naploz(L("Címke rekord hozzáadása."));
        Naploz(L("- mentve."));
        Naploz(L("Új címkék nyomtatásának vége."));
        szamok << c.Szam;
    }
    return szamok;
}

void TCimkekForm::PrintCimke()
{
    // The label printed is the row the cursor stands on; callers locate it first.
    if (!qCimkek->Active() || qCimkek->IsEmpty())
        return;
    Naploz(L("Nyomtatás eljárás kezdete."));
    Naploz(L("Inicializálás."));
    TVevoiCimkeAdatok a;
    a.Taska = Sor(qTaska);
    a.Szam = qCimkek->FieldByName(L("szam"))->AsInteger();
    a.Taskasorszam = qCimkek->FieldByName(L("taskasorszam"))->AsInteger();
    a.Tipus = qCimkek->FieldByName(L("tipus"))->AsString();
    a.Ido = DateTimeToQDateTime(qCimkek->FieldByName(L("ido"))->AsDateTime());
    a.Dobozok = Dobozok();
    a.Mennyiseg = eVomba->Text().trimmed();
    a.Szovegek = Szovegek(Cimketipus);
    a.Ma = QDate::currentDate();
    Naploz(L("Címke kód: ") + QString::number(Cimketipus));
    // Type 0 stands both for a job bag without a partner and for a partner whose label type is
    // empty or 0. The label's row stays recorded although nothing is printed.
    if (Cimketipus == 0) {
        TervixShowMessage(L("A vevőhöz nincs partner rendelve."));
        return;
    }
    // A null layout is skipped without a message, and only the closing log line is written.
    const std::unique_ptr<TQuickRep> r = TRCimkekForm::Elrendezes(Cimketipus, a);
    if (r) {
        const bool wux = Cimketipus == 28, lada = Cimketipus == 29;
        if (wux || lada)
            Naploz(wux ? L("WUX előkészítés.") : L("WUX láda előkészítés."));
        if (wux || lada)
            Naploz(wux ? L("WUX nyomtatás.") : L("WUX láda nyomtatás."));
        TRCimkekForm::Nyomtatas(r.get(), Nyomtato(TRCimkekForm::KisCimke(Cimketipus)));
        if (wux || lada)
            Naploz(wux ? L("WUX nyomtatás kész.") : L("WUX láda nyomtatás kész."));
    }
    Naploz(L("Nyomtatás eljárás vége."));
}

bool TCimkekForm::MeretFigyelmeztetes()
{
    // The message only informs: the result is true either way, and the callers print regardless of
    // it.
    if (Figyelmeztetes())
        TervixShowMessage(L("Ellenőrizze a címke méretét!"));
    return true;
}

void TCimkekForm::printsokcimke(int Tol, int Ig, bool Ujra)
{
    MeretFigyelmeztetes();
    // The keys are collected before printing because Locate moves the same cursor the loop runs
    // on. Prepending reverses the order: keys 11, 12, 13 are printed as 13, 12, 11.
    QList<int> kodok;
    for (qCimkek->First(); !qCimkek->Eof(); qCimkek->Next()) {
        const int sz = qCimkek->FieldByName(L("szam"))->AsInteger();
        // With Ujra false this takes every type except "RP", so "N", "OP" and also "T" rows in the
        // range qualify. Test rows have serial 0 and stay out as long as Tol is at least 1.
        if (sz >= Tol && sz <= Ig && (qCimkek->FieldByName(L("tipus"))->AsString() == L("RP")) == Ujra)
            kodok.prepend(qCimkek->FieldByName(L("kod"))->AsInteger());
    }
    for (int k : kodok) {
        qCimkek->Locate(L("kod"), k);
        PrintCimke();
    }
}

void TCimkekForm::btnEgyUjClick()
{
    UjCimkek(true, false);
    Frissites();
}

void TCimkekForm::btnTesztClick()
{
    // The test label is recorded too, but as type "T" with serial 0 it changes neither the next
    // serial nor the count of finished boxes.
    UjCimkek(true, true);
    Frissites();
}

void TCimkekForm::btnTobbUjClick()
{
    // Proposes the serials still open up to the box count: 10 boxes and next serial 4 give 7. Once
    // the boxes are used up it proposes 1.
    int n = std::max(1, Dobozok() - Nextszam() + 1);
    if (SzNyom::PeldanyszamKerdes(n) != mrOk)
        return;
    const QList<int> szamok = UjCimkeSorozat(n);
    // printsokcimke walks the open query, so the new rows must be loaded first.
    Frissites();
    if (!szamok.isEmpty())
        printsokcimke(*std::min_element(szamok.begin(), szamok.end()),
                      *std::max_element(szamok.begin(), szamok.end()), false);
}

void TCimkekForm::btnOsszesClick()
{
    // Counts "N" rows, not serials: 10 boxes with 8 "N" rows leave 2. Since n is at least 1 past
    // the check below, the serial list is not empty and its minimum and maximum can be
    // dereferenced.
    const int n = Dobozok() - KeszCimkek();
    if (n <= 0 || !TervixQuestion(L("Valóban kinyomtat ") + QString::number(n) + L(" db címkét?")))
        return;
    const QList<int> szamok = UjCimkeSorozat(n);
    Frissites();
    printsokcimke(*std::min_element(szamok.begin(), szamok.end()), *std::max_element(szamok.begin(), szamok.end()),
                  false);
}

void TCimkekForm::Ujranyomtatas(bool Egy)
{
    if (Egy && (!qCimkek->Active() || qCimkek->IsEmpty()))
        return;
    std::unique_ptr<TCimkeOkForm> f(CreateForm<TCimkeOkForm>(this));
    if (Egy) {
        // For a single label the range only shows its serial and is locked; the row itself is
        // chosen by key further down.
        const int sz = qCimkek->FieldByName(L("szam"))->AsInteger();
        f->eTol->SetValue(sz);
        f->eIg->SetValue(sz);
        f->eTol->SetReadOnly(true);
        f->eIg->SetReadOnly(true);
    } else {
        f->eTol->SetValue(1);
        f->eIg->SetValue(Nextszam() - 1);
    }
    if (f->ShowModal() != mrOk)
        return;
    // The reason is cut to 100 characters before it is stored.
    const QString ok = f->eOk->Text().trimmed().left(100);
    QList<int> kodok;
    if (Egy)
        kodok << qCimkek->FieldByName(L("kod"))->AsInteger();
    else {
        MeretFigyelmeztetes();
        // A range reprint takes only "N" rows, newest first, whereas a single reprint accepts the
        // current row whatever its type.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, L("select kod from taskacimke where taska = :taska and tipus = 'N' and szam between :tol and :ig"
                       " order by kod desc")));
        q->ParamByName(L("taska"))->SetAsInteger(FTaska);
        q->ParamByName(L("tol"))->SetAsInteger(f->eTol->Value());
        q->ParamByName(L("ig"))->SetAsInteger(f->eIg->Value());
        q->Open();
        for (; !q->Eof(); q->Next())
            kodok << q->FieldByName(L("kod"))->AsInteger();
    }
    for (int k : kodok) {
        // The copy keeps the serial and box number, so the reprint carries the original numbers,
        // and its type "RP" leaves the count of finished boxes as it was. The db value comes from
        // the job bag's present dobozban, not from the copied row.
        const int uj = GlobalPgConnection
                           ->QueryValue(L("insert into taskacimke (taska, tipus, szam, taskasorszam, ok, ido,"
                                          " rogzitette, db) select c.taska, 'RP', c.szam, c.taskasorszam, $2,"
                                          " localtimestamp, $3, t.dobozban from taskacimke c join taska t on"
                                          " t.szam = c.taska where c.kod = $1 returning kod"),
                                        {k, ok, FFelhasznalo})
                           .toInt();
        // Needed on every pass, since each new "RP" row must be in the open query before it can be
        // located and printed.
        Frissites();
        qCimkek->Locate(L("kod"), uj);
        PrintCimke();
    }
}

void TCimkekForm::btnUjranyomtatasClick()
{
    Ujranyomtatas(true);
}

void TCimkekForm::btnTobbUjranyomtatasClick()
{
    Ujranyomtatas(false);
}

void TCimkekForm::btnSulyClick()
{
    // One weight label per box is proposed. These labels are not recorded in taskacimke.
    int n = Dobozok();
    if (SzNyom::PeldanyszamKerdes(n) != mrOk)
        return;
    MeretFigyelmeztetes();
    TVevoiCimkeAdatok a;
    // Only the box weight is filled in; the other label data keep their initial values.
    a.Taska.insert(L("dobozsuly"), qTaska->FieldByName(L("dobozsuly"))->AsString());
    const std::unique_ptr<TQuickRep> r = TRCimkekForm::SulyCimke(a, n);
    TRCimkekForm::Nyomtatas(r.get(), Nyomtato(true));
}

void TCimkekForm::btnZacskoClick()
{
    const int zacsko = eZacsko->Value();
    if (zacsko < 1)
        return;
    TVevoiCimkeAdatok a;
    a.Taska = Sor(qTaska);
    a.Ma = QDate::currentDate();
    // One label per bag in every box: 4 boxes with 3 bags each propose 12.
    int n = Dobozok() * zacsko;
    if (SzNyom::PeldanyszamKerdes(n) != mrOk)
        return;
    const int dobozban = qTaska->FieldByName(L("dobozban"))->AsInteger();
    // Integer division rounded up: 100 pieces in 3 bags give (100 + 2) / 3 = 34 on each label. The
    // check above ensures that zacsko is at least 1 here.
    const int zacskoban = (dobozban + zacsko - 1) / zacsko;
    const std::unique_ptr<TQuickRep> r = TRCimkekForm::ZacskoCimke(a, n, zacskoban);
    TRCimkekForm::Nyomtatas(r.get(), Nyomtato(false));
}
