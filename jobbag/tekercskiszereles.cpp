/*
 * Packs the finished rolls of a job bag into boxes: a box is opened, rolls are opened for it,
 * closed with their quantity, and the box is closed when full. The sign of tek_dobozkod carries
 * the state of a roll: minus the box key while it is open, the plain key once closed. FAktivDoboz
 * holds the current box, 0 for none, and AktivTekercs mirrors its open rolls in memory. Boxes and
 * rolls can change on other machines, so GetAKtivDobozTekercs recounts before the main steps, and
 * SetGombok follows each change to match the buttons.
 */
#include "jobbag/tekercskiszereles.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "partners/partnerracs.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"

#include <QLabel>
#include <QProgressBar>

#include <cmath>
#include "hooks/dispatchhooks.h"
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

// The caller's connection wins and the global one is the fallback; with neither an exception is
// thrown, so the result is never null.
TPgConnection* Kapcsolat(TPgConnection* C)
{
    TPgConnection* c = C ? C : GlobalPgConnection.data();
    if (!c)
        throw Exception(QStringLiteral("No database connection"));
    return c;
}

// Numbers of one job bag are taken one machine at a time: a transaction
// lock on the job bag (not its row, which the editor may hold).
void TaskaZarolas(TPgConnection* c, int Taska)
{
    // The lock ends with the transaction, so it must be taken inside one, and before the highest
    // number is read. A second machine waits here until the first has committed its new rows, and
    // so can't read the same maximum.
    c->ExecSQL(QStringLiteral("select pg_advisory_xact_lock(164, $1)"), {Taska});
}

}  // namespace

namespace Tekercskiszereles {

// -1 means not read from the options yet and 0 that no label is chosen. The value is shared by all
// packing windows of the program.
int ToldoCimkeKod = -1;

// Returns the database key and the number within the job bag. Numbering starts at 1, and the
// maximum covers inactive boxes too, so the number of a deleted box isn't given out again.
TSzamozott DobozNyitas(int Taska, const QString& Rogzito, TPgConnection* C)
{
    TPgConnection* c = Kapcsolat(C);
    TPgTransaction tr(c);
    TaskaZarolas(c, Taska);
    TSzamozott r;
    r.Szam = c->QueryValue(QStringLiteral("select coalesce(max(tdob_szam), 0) + 1 from tasdobozok where tdob_taska=$1"),
                           {Taska})
                 .toInt();
    r.Kod = c->QueryValue(QStringLiteral("insert into tasdobozok (tdob_taska, tdob_rogzito, tdob_szam) values ($1, $2, $3)"
                                         " returning tdob_kod"),
                          {Taska, Rogzito, r.Szam})
                .toInt();
    tr.Commit();
    return r;
}

// The rolls are numbered in one transaction, so a batch gets consecutive numbers: with 7 as the
// highest and Db 3 they are 8, 9 and 10. With Db 0 the list comes back empty.
QList<TSzamozott> TekercsNyitas(int Taska, int DobozKod, int Db, const QString& Rogzito, TPgConnection* C)
{
    TPgConnection* c = Kapcsolat(C);
    TPgTransaction tr(c);
    TaskaZarolas(c, Taska);
    int szam = c->QueryValue(QStringLiteral("select coalesce(max(tek_szam), 0) from tekercsek where tek_taska=$1"), {Taska})
                   .toInt();
    QList<TSzamozott> r;
    for (int i = 0; i < Db; ++i) {
        // The box key is stored negated, which marks the roll as open in that box and keeps it out
        // of the count of DobozTekercsDb.
        TSzamozott t;
        t.Szam = ++szam;
        t.Kod = c->QueryValue(QStringLiteral("insert into tekercsek (tek_taska, tek_szam, tek_rogzito, tek_dobozkod)"
                                             " values ($1, $2, $3, $4) returning tek_kod"),
                              {Taska, t.Szam, Rogzito, -DobozKod})
                    .toInt();
        r << t;
    }
    tr.Commit();
    return r;
}

// Counts the closed, active rolls of a box. -1 says that the box itself is missing or inactive,
// which callers must tell apart from 0, an existing box with nothing closed in it yet.
int DobozTekercsDb(int DobozKod, TPgConnection* C)
{
    TPgConnection* c = Kapcsolat(C);
    const QVariant v = c->QueryValue(
        QStringLiteral("select case when exists (select 1 from tasdobozok where tdob_kod=$1 and tdob_x_aktiv)"
                       " then (select count(*) from tekercsek where tek_dobozkod=$1 and tek_x_aktiv) else -1 end"),
        {DobozKod});
    return v.toInt();
}

// Hasznalt receives the label key that printing should use, which need not be the given one. A
// given key whose name is found wins; a null or unknown key falls back to the default label of the
// type, the lowest key if there are several; without a default it is -1. Tipus matters only for
// the fallback.
QString CimkeNev(const QVariant& Kod, int Tipus, int& Hasznalt)
{
    QVariant nev;
    if (!Kod.isNull()) {
        TervixQuery::GetSQLValue(QStringLiteral("select nev from etikettfo where kod=:kod"), {QStringLiteral("kod")},
                                 {Kod.toInt()}, QString(), nev);
        if (nev.isValid() && !nev.isNull()) {
            Hasznalt = Kod.toInt();
            return nev.toString();
        }
    }
    QVariant kod;
    TervixQuery::GetSQLValue(
        QStringLiteral("select kod from etikettfo where etfo_tipus=:tipus and alap order by kod"),
        {QStringLiteral("tipus")}, {Tipus}, QString(), kod);
    if (kod.isValid() && !kod.isNull()) {
        Hasznalt = kod.toInt();
        TervixQuery::GetSQLValue(QStringLiteral("select nev from etikettfo where kod=:kod"), {QStringLiteral("kod")},
                                 {Hasznalt}, QString(), nev);
        return L("Alapértelmezett: ") + nev.toString();
    }
    Hasznalt = -1;
    return L("Nincs címke megadva!");
}

// 2000 of 3000 copies give 20000000 / 3000 = 6666 hundredths, shown as 66.66%, where rounding
// would show 66.67%. Multiplying before the integer division keeps the two decimals. An order of
// zero or less gives 0 percent instead of a division by zero.
QString StatSzoveg(qint64 Pld, qint64 Rendelt)
{
    // Cut, not rounded, to two decimals, in whole hundredths.
    const qint64 szazad = Rendelt > 0 ? (Pld * 10000) / Rendelt : 0;
    const QString szazalek = FormatFloat(QStringLiteral("0.00"), double(szazad) / 100.0);
    return FormatFloat(QStringLiteral(",0"), double(Pld)) + QStringLiteral(" / ") +
           FormatFloat(QStringLiteral(",0"), double(Rendelt)) + QStringLiteral(" (") + szazalek + QStringLiteral("%)");
}

// Pld is both the starting value and the result; a cancel leaves it as it was.
bool KeszMennyisegBekeres(int& Pld)
{
    std::unique_ptr<TKiszerelesPldForm, TFormDeleter> f(CreateForm<TKiszerelesPldForm>(nullptr));
    f->SetPld(Pld);
    if (f->ShowModal() != mrOk)
        return false;
    Pld = f->Pld;
    return true;
}

// The choice comes back through the cursor of the given dataset: after OK its current row is the
// chosen box. The dataset stays with the caller and must outlive the dialog.
bool AktivDobozValasztas(TDataSet* Dobozok)
{
    std::unique_ptr<TKiszerelesAktivDobozForm, TFormDeleter> f(CreateForm<TKiszerelesAktivDobozForm>(nullptr));
    f->SetDobozok(Dobozok);
    return f->ShowModal() == mrOk;
}

void TekercsKiszerelesMegnyitas(int Taska)
{
    // Lists the boxes still in state 0. The two counts use the sign of tek_dobozkod: db the closed
    // rolls, nyitottdb those still open in the box.
    std::unique_ptr<TTervixQuery> dobozok(CreateTervixQuery(
        nullptr,
        QStringLiteral("select tdob_kod, tdob_szam, tdob_rogzito, tdob_x_ins_date,"
                       " (select count(tek_kod) from tekercsek where tek_dobozkod=tdob_kod and tek_x_aktiv) as db,"
                       " (select count(tek_kod) from tekercsek where tek_dobozkod=-tdob_kod and tek_x_aktiv) as nyitottdb"
                       " from tasdobozok where tdob_taska=:taska and tdob_allapot=0 and tdob_x_aktiv order by tdob_kod")));
    dobozok->ParamByName(QStringLiteral("taska"))->SetAsInteger(Taska);
    dobozok->Open();
    int aktiv = 0;
    // With no open box the window starts without one. With open boxes one has to be picked, and a
    // cancel gives up opening the window altogether.
    if (!dobozok->IsEmpty()) {
        if (!AktivDobozValasztas(dobozok.get()))
            return;
        aktiv = dobozok->FieldByName(QStringLiteral("tdob_kod"))->AsInteger();
    }
    std::unique_ptr<TTekercskiszerelesForm, TFormDeleter> f(CreateForm<TTekercskiszerelesForm>(nullptr));
    f->Megnyitas(Taska, aktiv);
    f->ShowModal();
}

}  // namespace Tekercskiszereles

using namespace Tekercskiszereles;

// --- The packing window ---------------------------------------------------------

TTekercskiszerelesForm::TTekercskiszerelesForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // Read from the options by the first window only; later windows reuse the value.
    if (ToldoCimkeKod == -1)
        ToldoCimkeKod = GlobalOpcioTabla()->ReadInt(QStringLiteral("ToldoCimkekod"), 0);
    // The settings row is joined with data to display. The lateral part takes a single row of tag,
    // the one with the highest key among the job bag's jobs, so several such rows can't multiply
    // the settings row; the left joins keep it when there is none.
    Taskaadatok = CreateTervixQuery(
        this,
        QStringLiteral(
            "select taskakiszereles.*, v.taskaszam, v.partnernev, v.cim, t.meretx, t.merety, t.prody, t.techkod,"
            " t.futo, dudak.nev as dudanev from taskakiszereles"
            " left join v_taskak v on v.szam=taskakiszereles.taskisz_taska"
            " left join lateral (select tag.* from munka inner join tag on tag.munka=munka.kod"
            " where munka.taska=taskakiszereles.taskisz_taska order by tag.kod desc limit 1) t on true"
            " left join dudak on dudak.kod=t.dudakod where taskisz_taska=:taska"),
        true, QStringLiteral("taskisz_kod"), QStringLiteral("taskakiszereles_taskisz_kod_seq"));
    Taskaadatok->setObjectName(QStringLiteral("Taskaadatok"));
    // The condition on tek_dobozkod leaves out closed rolls, which carry a positive box key.
    // Tekercszaras uses this to notice a roll that is no longer open.
    Tekercsek = CreateTervixQuery(
        this, QStringLiteral("select * from tekercsek where tek_taska=:taska and tek_dobozkod <1 order by tek_szam"), true,
        QStringLiteral("tek_kod"), QStringLiteral("tekercsek_tek_kod_seq"));
    Tekercsek->setObjectName(QStringLiteral("Tekercsek"));
    // An in-memory list without a table behind it, so changes in it reach the database only
    // through separate statements.
    AktivTekercs = new TClientDataSet(this);
    AktivTekercs->setObjectName(QStringLiteral("AktivTekercs"));
    AktivTekercs->FieldDefs().Add(QStringLiteral("szam"), ftInteger);
    AktivTekercs->FieldDefs().Add(QStringLiteral("sorszam"), ftInteger);
    AktivTekercs->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    AktivTekercs->FieldDefs().Add(QStringLiteral("dobozba"), ftBoolean);
    AktivTekercs->FieldDefs().Add(QStringLiteral("dobozkod"), ftInteger);
    AktivTekercs->FieldDefs().Add(QStringLiteral("dobozszam"), ftInteger);
    AktivTekercs->CreateDataSet();
    dsTaskaadatok = new TDataSource(this);
    dsTaskaadatok->setObjectName(QStringLiteral("dsTaskaadatok"));
    dsTaskaadatok->SetDataSet(Taskaadatok);
    dsAktivTekercs = new TDataSource(this);
    dsAktivTekercs->setObjectName(QStringLiteral("dsAktivTekercs"));
    dsAktivTekercs->SetDataSet(AktivTekercs);
    // Comes last because Init gives dsAktivTekercs to the grid, so the source has to exist by
    // then.
    Init();
}

TTekercskiszerelesForm::~TTekercskiszerelesForm() = default;

void TTekercskiszerelesForm::Init()
{
    setupUi(this);
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsAktivTekercs,
                                    {{"", "szam", "#"}, {"", "dobozba", "Gyűjtőbe"}});
    connect(btnDobozNyito, &QPushButton::clicked, this, [this] { btnDobozNyitoClick(); });
    connect(btnDobozZaro, &QPushButton::clicked, this, [this] { btnDobozZaroClick(); });
    connect(btnNyito, &QPushButton::clicked, this, [this] { btnNyitoClick(); });
    connect(btnZaro, &QPushButton::clicked, this, [this] { btnZaroClick(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { btnTorolClick(); });
    connect(btnUjranyomtat, &QPushButton::clicked, this, [this] { btnUjranyomtatClick(); });
    connect(btnToldas, &QPushButton::clicked, this, [this] { btnToldasClick(); });
    connect(btnBeallitas, &QPushButton::clicked, this, [this] { btnBeallitasClick(); });
    connect(btnLista, &QPushButton::clicked, this, [this] { btnListaClick(); });
    btnKilepes->SetModalResult(mrCancel);
    connect(btnKiszPlusz, &QPushButton::clicked, this, [this] { Szamlalo(QStringLiteral("taskisz_kiszereles"), 1); });
    connect(btnKiszMinusz, &QPushButton::clicked, this, [this] { Szamlalo(QStringLiteral("taskisz_kiszereles"), -1); });
    connect(btnDobozPlusz, &QPushButton::clicked, this, [this] { Szamlalo(QStringLiteral("taskisz_dobozban"), 1); });
    connect(btnDobozMinusz, &QPushButton::clicked, this, [this] { Szamlalo(QStringLiteral("taskisz_dobozban"), -1); });
    // Another box capacity changes which open rolls still fit, so their flags are worked out again
    // before the buttons are set.
    edDobozban->OnExit = [this](QObject*) {
        SetDobozba();
        SetGombok();
    };
    edTekdb->OnExit = [this](QObject*) { SetGombok(); };
    // Pairs each button with the settings field that stores its label and with the type of label
    // offered. SetCimkeNevek has a matching table for the captions, and the types of the two must
    // agree.
    const struct {
        TButton* Gomb;
        const char* Mezo;
        int Tipus;
    } cimkek[] = {{btnCimkeNyito, "taskisz_nyito", 1},       {btnCimkeZaro, "taskisz_zaro", 1},
                  {btnCimkeDuda, "taskisz_duda", 1},         {btnCimkeDobozNyito, "taskisz_doboznyito", 2},
                  {btnCimkeDoboz1, "taskisz_doboz1", 2},     {btnCimkeDoboz2, "taskisz_doboz2", 2}};
    for (const auto& c : cimkek) {
        // The handler runs long after the loop and its table are gone, so it captures copies of
        // the name and the type, not the loop variable.
        const QString mezo = QString::fromLatin1(c.Mezo);
        const int tipus = c.Tipus;
        connect(c.Gomb, &QPushButton::clicked, this, [this, mezo, tipus] { CimkeValasztas(mezo, tipus); });
    }
}

// Gives 0 when there is no settings row, so callers that need at least one have to raise the value
// themselves, as btnNyitoClick does.
int TTekercskiszerelesForm::Beallitas(const QString& Mezo) const
{
    return Taskaadatok->Active() && !Taskaadatok->IsEmpty() ? Taskaadatok->FieldByName(Mezo)->AsInteger() : 0;
}

bool TTekercskiszerelesForm::Kell(const QString& Mezo) const
{
    return Taskaadatok->Active() && !Taskaadatok->IsEmpty() && Taskaadatok->FieldByName(Mezo)->AsBoolean();
}

// Gives the label in effect as worked out by SetCimkeNevek, defaults included, and not the raw
// field, which may be null. -1 stands for no label.
int TTekercskiszerelesForm::CimkeKod(const QString& Mezo) const
{
    const auto it = FCimkek.find(Mezo);
    return it == FCimkek.end() ? -1 : it->second;
}

// Order matters: FTaska is needed by RefreshStat, the settings row by SetCimkeNevek, and the list
// of open rolls by SetDobozba and SetGombok. AktivDoboz is the key of a box to continue, or 0 to
// start without one.
void TTekercskiszerelesForm::Megnyitas(int Taska, int AktivDoboz)
{
    FTaska = Taska;
    Tekercsek->ParamByName(QStringLiteral("taska"))->SetAsInteger(Taska);
    Tekercsek->Open();
    TervixQuery::ReopenByParam(Taskaadatok, QStringLiteral("taska"), Taska, true);
    // The first visit of a job bag creates its settings row. The query is then reopened instead of
    // filled in memory, so that the joined columns and the values set by the database are there as
    // well.
    if (Taskaadatok->IsEmpty()) {
        TervixQuery::ExecSQLParams(QStringLiteral("insert into taskakiszereles (taskisz_taska) values (:taska)"),
                                   {QStringLiteral("taska")}, {Taska});
        TervixQuery::ReopenByParam(Taskaadatok, QStringLiteral("taska"), Taska, true);
    }
    lblTaska->setText(Taskaadatok->FieldByName(QStringLiteral("taskaszam"))->AsString() + QStringLiteral(" ") +
                      Taskaadatok->FieldByName(QStringLiteral("partnernev"))->AsString() + QStringLiteral(" ") +
                      Taskaadatok->FieldByName(QStringLiteral("cim"))->AsString());
    RefreshStat();
    SetCimkeNevek();
    FAktivDoboz = AktivDoboz;
    if (FAktivDoboz > 0) {
        QVariant szam;
        TervixQuery::GetSQLValue(QStringLiteral("select tdob_szam from tasdobozok where tdob_kod=:kod"),
                                 {QStringLiteral("kod")}, {FAktivDoboz}, QString(), szam);
        lblAktivDoboz->setText(szam.toString());
        int i = 0;
        for (Tekercsek->First(); !Tekercsek->Eof(); Tekercsek->Next()) {
            // Rolls left open in this box carry its key negated: for box 57 those with -57 are
            // loaded. Rolls open in other boxes of the job bag are passed over.
            if (Tekercsek->FieldByName(QStringLiteral("tek_dobozkod"))->AsInteger() != -FAktivDoboz)
                continue;
            AktivTekercs->Append();
            AktivTekercs->FieldByName(QStringLiteral("szam"))->SetAsInteger(
                Tekercsek->FieldByName(QStringLiteral("tek_szam"))->AsInteger());
            AktivTekercs->FieldByName(QStringLiteral("sorszam"))->SetAsInteger(++i);
            AktivTekercs->FieldByName(QStringLiteral("kod"))->SetAsInteger(
                Tekercsek->FieldByName(QStringLiteral("tek_kod"))->AsInteger());
            AktivTekercs->FieldByName(QStringLiteral("dobozkod"))->SetAsInteger(FAktivDoboz);
            AktivTekercs->Post();
        }
        // A box that has vanished counts as -1, which is shown as 0.
        lblGyujtoben->setText(QString::number(std::max(0, DobozTekercsDb(FAktivDoboz))));
        SetDobozba();
    }
    SetGombok();
}

// The number of closed rolls is taken from the text of lblGyujtoben, so that label has to be up to
// date before the call; an empty label counts as 0. New rolls can be opened only when none are
// open and the box has room.
void TTekercskiszerelesForm::SetGombok()
{
    const bool doboz = FAktivDoboz > 0;
    const bool nyitott = AktivTekercs->RecordCount() > 0;
    btnDobozNyito->setEnabled(!doboz);
    btnDobozZaro->setEnabled(doboz);
    btnNyito->setEnabled(doboz && !nyitott &&
                         Beallitas(QStringLiteral("taskisz_dobozban")) > lblGyujtoben->text().toInt());
    btnZaro->setEnabled(doboz && nyitott);
}

// Flags the open rolls that still fit, in list order. With a capacity of 10 and 8 closed rolls,
// the first three open ones compare 10 with 9, 10 and 11, so two go into this box and the third
// waits for the next. The positions are renumbered too, which closes the gap after a deletion.
void TTekercskiszerelesForm::SetDobozba()
{
    if (AktivTekercs->IsEmpty() || FAktivDoboz <= 0)
        return;
    const int n = DobozTekercsDb(FAktivDoboz);
    if (n < 0)
        return;
    const int dobozban = Beallitas(QStringLiteral("taskisz_dobozban"));
    int i = 0;
    for (AktivTekercs->First(); !AktivTekercs->Eof(); AktivTekercs->Next()) {
        ++i;
        AktivTekercs->Edit();
        AktivTekercs->FieldByName(QStringLiteral("sorszam"))->SetAsInteger(i);
        AktivTekercs->FieldByName(QStringLiteral("dobozba"))->SetAsBoolean(dobozban >= n + i);
        AktivTekercs->Post();
    }
    AktivTekercs->First();
}

// Counts again in the database and refreshes the label that SetGombok reads. If the box is gone,
// the user is told, the window falls back to having no box, and -1 is returned; callers must then
// stop, as FAktivDoboz is already 0.
int TTekercskiszerelesForm::GetAKtivDobozTekercs()
{
    const int n = FAktivDoboz > 0 ? DobozTekercsDb(FAktivDoboz) : -1;
    if (n < 0) {
        TervixShowMessage(L("A gyűjtő már nem található!"));
        FAktivDoboz = 0;
        lblAktivDoboz->clear();
        lblGyujtoben->clear();
        SetGombok();
        return -1;
    }
    lblGyujtoben->setText(QString::number(n));
    return n;
}

void TTekercskiszerelesForm::SetCimkeNevek()
{
    const struct {
        QLabel* Felirat;
        const char* Mezo;
        int Tipus;
    } cimkek[] = {{lblNyito, "taskisz_nyito", 1},         {lblZaro, "taskisz_zaro", 1},
                  {lblDuda, "taskisz_duda", 1},           {lblDobozNyito, "taskisz_doboznyito", 2},
                  {lblDoboz1, "taskisz_doboz1", 2},       {lblDoboz2, "taskisz_doboz2", 2}};
    for (const auto& c : cimkek) {
        const QString mezo = QString::fromLatin1(c.Mezo);
        int kod = -1;
        // The field is passed as a variant so that null stays null and selects the default label.
        c.Felirat->setText(CimkeNev(Taskaadatok->FieldByName(mezo)->AsVariant(), c.Tipus, kod));
        FCimkek[mezo] = kod;
    }
}

// Counts closed boxes, and closed rolls with their copies, and compares the copies with the
// quantity of the first job of the job bag.
void TTekercskiszerelesForm::RefreshStat()
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr,
        QStringLiteral("select (select count(*) from tasdobozok where tdob_taska=:taska and tdob_allapot>0 and tdob_x_aktiv)"
                       " as dobozok,"
                       " (select count(*) from tekercsek where tek_taska=:taska and tek_allapot=10 and tek_x_aktiv)"
                       " as tekercsdb,"
                       " (select coalesce(sum(tek_pld), 0) from tekercsek where tek_taska=:taska and tek_allapot=10"
                       " and tek_x_aktiv) as tekercspld,"
                       " (select coalesce(cast(pld as bigint), 0) from munka where taska=:taska order by kod limit 1)"
                       " as pld")));
    q->ParamByName(QStringLiteral("taska"))->SetAsInteger(FTaska);
    q->Open();
    StatDobozok = q->FieldByName(QStringLiteral("dobozok"))->AsLargeInt();
    StatTekercsek = q->FieldByName(QStringLiteral("tekercsdb"))->AsLargeInt();
    StatPld = q->FieldByName(QStringLiteral("tekercspld"))->AsLargeInt();
    StatRendelt = q->FieldByName(QStringLiteral("pld"))->AsLargeInt();
    lblDobozok->setText(QString::number(StatDobozok));
    lblTekercsdb->setText(QString::number(StatTekercsek));
    // The bar can't show more than full, so the position is capped at the order. With 5200 copies
    // packed of 5000 it stands at 5000 and turns red, while the text shows 104.00%. A negative
    // order is treated as 0 for the range.
    pbStat->SetMin(0);
    pbStat->SetMax(double(std::max<qint64>(StatRendelt, 0)));
    pbStat->SetPosition(double(std::min(StatPld, std::max<qint64>(StatRendelt, 0))));
    lblStat->setText(StatSzoveg(StatPld, StatRendelt));
    const bool piros = StatPld > StatRendelt;
    pbStat->Bar()->setStyleSheet(piros ? QStringLiteral("QProgressBar::chunk { background: red; }")
                                       : QStringLiteral("QProgressBar::chunk { background: green; }"));
    lblStat->setProperty("piros", piros);
}

// The key goes into FAktivDoboz and to printing, the number within the job bag onto the screen.
// The box is already committed when its label is printed, so the hook can find it. Tekercszaras
// calls this as well to go on with a new box.
void TTekercskiszerelesForm::btnDobozNyitoClick()
{
    const TSzamozott d = DobozNyitas(FTaska, TervixCommonTools::CurUserData.nev);
    FAktivDoboz = d.Kod;
    lblAktivDoboz->setText(QString::number(d.Szam));
    lblGyujtoben->setText(QStringLiteral("0"));
    if (Kell(QStringLiteral("taskisz_doboznyitokell")) && DispatchHooks.TekercsDobozCimkeNyomtatasProc)
        DispatchHooks.TekercsDobozCimkeNyomtatasProc(CimkeKod(QStringLiteral("taskisz_doboznyito")), FAktivDoboz);
    SetGombok();
    btnNyito->setFocus();
}

// The recount comes first so that nothing is opened for a box that has gone meanwhile. At least
// one roll is opened, even if the setting is 0.
void TTekercskiszerelesForm::btnNyitoClick()
{
    const int n = GetAKtivDobozTekercs();
    if (n < 0)
        return;
    const int dobozban = Beallitas(QStringLiteral("taskisz_dobozban"));
    const QList<TSzamozott> uj = TekercsNyitas(FTaska, FAktivDoboz, std::max(1, Beallitas(QStringLiteral("taskisz_kiszereles"))),
                                               TervixCommonTools::CurUserData.nev);
    // Sorszamok collects the keys of this batch only, and both label prints below get the same
    // list.
    Sorszamok.clear();
    int i = AktivTekercs->RecordCount();
    for (const TSzamozott& t : uj) {
        ++i;
        AktivTekercs->Append();
        AktivTekercs->FieldByName(QStringLiteral("szam"))->SetAsInteger(t.Szam);
        AktivTekercs->FieldByName(QStringLiteral("sorszam"))->SetAsInteger(i);
        AktivTekercs->FieldByName(QStringLiteral("kod"))->SetAsInteger(t.Kod);
        // The same rule as in SetDobozba, applied while the rows are being added: n closed rolls
        // plus the position must not exceed the capacity.
        AktivTekercs->FieldByName(QStringLiteral("dobozba"))->SetAsBoolean(dobozban >= n + i);
        AktivTekercs->FieldByName(QStringLiteral("dobozkod"))->SetAsInteger(FAktivDoboz);
        AktivTekercs->Post();
        Sorszamok << t.Kod;
    }
    SetGombok();
    if (Kell(QStringLiteral("taskisz_nyitokell")) && DispatchHooks.TekercsCimkeNyomtatasProc)
        DispatchHooks.TekercsCimkeNyomtatasProc(CimkeKod(QStringLiteral("taskisz_nyito")), Sorszamok);
    if (Kell(QStringLiteral("taskisz_dudakell")) && DispatchHooks.TekercsCimkeNyomtatasProc)
        DispatchHooks.TekercsCimkeNyomtatasProc(CimkeKod(QStringLiteral("taskisz_duda")), Sorszamok);
    btnZaro->setFocus();
}

void TTekercskiszerelesForm::btnZaroClick() { Tekercszaras(-1); }

// Takes the roll out of the list in memory; its database row is not touched. A key that isn't in
// the list is ignored.
void TTekercskiszerelesForm::AktivTorles(int Kod)
{
    if (AktivTekercs->Locate(QStringLiteral("kod"), Kod))
        AktivTekercs->Delete();
}

// Closes the open rolls box by box until none are left. With a capacity of 10, 8 closed and 3
// open, the first round closes two rolls and the box, opens a new box and moves the third roll
// there; the second round closes that one. A Pld of -1 asks for the quantity.
void TTekercskiszerelesForm::Tekercszaras(int Pld)
{
    for (;;) {
        if (AktivTekercs->IsEmpty()) {
            SetGombok();
            break;
        }
        if (GetAKtivDobozTekercs() < 0)
            return;
        // Asked in the first round only: the answer overwrites the -1, so rolls moved on to the
        // next box get the same quantity without a new question. A cancel leaves before anything
        // is written in this round.
        if (Pld == -1) {
            int p = Beallitas(QStringLiteral("taskisz_tekdb"));
            if (!KeszMennyisegBekeres(p))
                return;
            Pld = p;
        }
        SetDobozba();
        // Reopened to see the present state, as rolls may have been closed elsewhere since the
        // last load. All flagged rolls are looked up before the first update, so a missing one
        // stops the round with nothing changed in the database.
        Tekercsek->Close();
        Tekercsek->Open();
        QList<int> kodok;
        QList<int> hianyzik;
        for (AktivTekercs->First(); !AktivTekercs->Eof(); AktivTekercs->Next()) {
            if (!AktivTekercs->FieldByName(QStringLiteral("dobozba"))->AsBoolean())
                continue;
            const int kod = AktivTekercs->FieldByName(QStringLiteral("kod"))->AsInteger();
            if (!Tekercsek->Locate(QStringLiteral("tek_kod"), kod)) {
                TervixShowMessage(L("A(z) ") + AktivTekercs->FieldByName(QStringLiteral("szam"))->AsString() +
                                  L(" tekercs nem található!"));
                AktivTorles(kod);
                SetGombok();
                return;
            }
            kodok << kod;
        }
        // One statement closes the whole group: it sets the state and the quantity and replaces
        // the negative box key by the positive one. The keys travel as an array literal, such as
        // {12,13}. The list can be empty when the box is already full, and then only the box is
        // dealt with.
        if (!kodok.isEmpty()) {
            QStringList lista;
            QVariantList ertekek{FAktivDoboz, Pld};
            for (int k : kodok)
                lista << QString::number(k);
            // The keys are integers of our own list; the values are bound.
            TervixQuery::ExecSQLParams(QStringLiteral("update tekercsek set tek_allapot=10, tek_dobozkod=:doboz,"
                                                      " tek_pld=:pld where tek_kod = any(cast(:kodok as integer[]))"),
                                       {QStringLiteral("doboz"), QStringLiteral("pld"), QStringLiteral("kodok")},
                                       {FAktivDoboz, Pld, QStringLiteral("{") + lista.join(QLatin1Char(',')) +
                                                              QStringLiteral("}")});
            if (Kell(QStringLiteral("taskisz_zarokell")) && DispatchHooks.TekercsCimkeNyomtatasProc)
                DispatchHooks.TekercsCimkeNyomtatasProc(CimkeKod(QStringLiteral("taskisz_zaro")), kodok);
            // The keys come from the separate list because deleting from AktivTekercs while
            // walking it would disturb its cursor.
            for (int k : kodok)
                AktivTorles(k);
        }
        // Counted after the update, so the rolls just closed are included in deciding whether the
        // box is full.
        const int n = GetAKtivDobozTekercs();
        if (n < 0)
            return;
        if (n >= Beallitas(QStringLiteral("taskisz_dobozban"))) {
            TervixShowMessage(L("Doboz zárása."));
            DobozZaras();
        }
        if (AktivTekercs->IsEmpty())
            break;
        // Reached only with rolls that did not fit. btnDobozNyitoClick sets FAktivDoboz to the new
        // box, which the loop below depends on.
        TervixShowMessage(L("Új gyűjtő nyitása."));
        btnDobozNyitoClick();
        // The rolls left over go into the new box.
        for (AktivTekercs->First(); !AktivTekercs->Eof(); AktivTekercs->Next()) {
            AktivTekercs->Edit();
            AktivTekercs->FieldByName(QStringLiteral("dobozkod"))->SetAsInteger(FAktivDoboz);
            AktivTekercs->Post();
            // The key stays negative because these rolls only change box and are still open; the
            // next round closes them.
            TervixQuery::ExecSQLParams(QStringLiteral("update tekercsek set tek_dobozkod=:doboz where tek_kod=:kod"),
                                       {QStringLiteral("doboz"), QStringLiteral("kod")},
                                       {-FAktivDoboz, AktivTekercs->FieldByName(QStringLiteral("kod"))->AsInteger()});
        }
    }
    RefreshStat();
    SetGombok();
    // The focus goes to the likely next step, which depends on the buttons having been set just
    // before.
    if (btnDobozNyito->isEnabled())
        btnDobozNyito->setFocus();
    else if (btnNyito->isEnabled())
        btnNyito->setFocus();
}

// Open rolls refer to this box by its negated key, so they have to be closed or deleted first. An
// empty or partly filled box needs a confirmation, a full one doesn't.
void TTekercskiszerelesForm::btnDobozZaroClick()
{
    if (!AktivTekercs->IsEmpty()) {
        TervixShowMessage(L("Nyitott tekercsek!"));
        return;
    }
    const int n = GetAKtivDobozTekercs();
    if (n < 0)
        return;
    if (n == 0 && !TervixQuestion(L("Üres gyűjtő! Így is lezárja?")))
        return;
    if (n > 0 && n < Beallitas(QStringLiteral("taskisz_dobozban")) && !TervixQuestion(L("Nem teli gyűjtő! Így is lezárja?")))
        return;
    DobozZaras();
    RefreshStat();
}

// Closes the box without questions; the checks are up to the callers, and so is refreshing the
// statistics. The labels are printed before FAktivDoboz is cleared, since they need its key. The
// state 10 takes the box off the list offered when the window is opened.
void TTekercskiszerelesForm::DobozZaras()
{
    TervixQuery::ExecSQLParams(QStringLiteral("update tasdobozok set tdob_allapot = 10 where tdob_kod=:kod"),
                               {QStringLiteral("kod")}, {FAktivDoboz});
    if (Kell(QStringLiteral("taskisz_doboz1kell")) && DispatchHooks.TekercsDobozCimkeNyomtatasProc)
        DispatchHooks.TekercsDobozCimkeNyomtatasProc(CimkeKod(QStringLiteral("taskisz_doboz1")), FAktivDoboz);
    if (Kell(QStringLiteral("taskisz_doboz2kell")) && DispatchHooks.TekercsDobozCimkeNyomtatasProc)
        DispatchHooks.TekercsDobozCimkeNyomtatasProc(CimkeKod(QStringLiteral("taskisz_doboz2")), FAktivDoboz);
    FAktivDoboz = 0;
    lblAktivDoboz->clear();
    lblGyujtoben->clear();
    SetGombok();
}

void TTekercskiszerelesForm::btnTorolClick()
{
    if (AktivTekercs->IsEmpty())
        return;
    const int kod = AktivTekercs->FieldByName(QStringLiteral("kod"))->AsInteger();
    Tekercsek->Close();
    Tekercsek->Open();
    if (!Tekercsek->Locate(QStringLiteral("tek_kod"), kod)) {
        TervixShowMessage(L("A(z) ") + AktivTekercs->FieldByName(QStringLiteral("szam"))->AsString() +
                          L(" tekercs nem található!"));
        return;
    }
    if (!TervixQuestion(L("Valóban törli a tekercset?")))
        return;
    // The row is kept and marked inactive with the time and the user. TekercsNyitas also counts
    // inactive rows in its maximum, so the number of a deleted roll isn't used again.
    Tekercsek->Edit();
    Tekercsek->FieldByName(QStringLiteral("tek_x_aktiv"))->SetAsBoolean(false);
    Tekercsek->FieldByName(QStringLiteral("tek_x_del_date"))->SetAsDateTime(Now());
    Tekercsek->FieldByName(QStringLiteral("tek_torolte"))->SetAsString(TervixCommonTools::CurUserData.nev);
    Tekercsek->Post();
    AktivTorles(kod);
    // One roll fewer may let a later one fit into the box, so the flags are recalculated.
    SetDobozba();
    SetGombok();
}

// Prints the opening label of the selected roll, whether or not printing at opening is switched on
// in the settings.
void TTekercskiszerelesForm::btnUjranyomtatClick()
{
    if (AktivTekercs->IsEmpty() || !DispatchHooks.TekercsCimkeNyomtatasProc)
        return;
    DispatchHooks.TekercsCimkeNyomtatasProc(CimkeKod(QStringLiteral("taskisz_nyito")),
                              {AktivTekercs->FieldByName(QStringLiteral("kod"))->AsInteger()});
}

void TTekercskiszerelesForm::btnToldasClick()
{
    if (AktivTekercs->IsEmpty())
        return;
    // Without a chosen label the user is asked for one first; if none is chosen then either,
    // nothing is printed.
    if (ToldoCimkeKod <= 0)
        btnBeallitasClick();
    if (ToldoCimkeKod > 0 && DispatchHooks.TekercsCimkeNyomtatasProc)
        DispatchHooks.TekercsCimkeNyomtatasProc(ToldoCimkeKod, {AktivTekercs->FieldByName(QStringLiteral("kod"))->AsInteger()});
}

void TTekercskiszerelesForm::btnBeallitasClick()
{
    // The chooser works on a copy, so a cancel leaves the shared label key as it was.
    int kod = ToldoCimkeKod;
    if (DispatchHooks.TekercskiszerelesEtikettValasztasProc && DispatchHooks.TekercskiszerelesEtikettValasztasProc(1, kod))
        TervixOpcioTabla::UpdateIntOption(ToldoCimkeKod, kod, QStringLiteral("Toldocimkekod"));
}

void TTekercskiszerelesForm::btnListaClick()
{
    if (DispatchHooks.TaskaTekercsekMegnyitasProc)
        DispatchHooks.TaskaTekercsekMegnyitasProc(FTaska, FAktivDoboz);
    // Recounted after the list has been shown; a box that is no longer there is dropped at this
    // point.
    if (FAktivDoboz > 0)
        GetAKtivDobozTekercs();
    RefreshStat();
    SetGombok();
}

// Steps a setting and saves it at once. The minus button stops at 1: 2 becomes 1, while 1 and 0
// stay. A new box capacity also changes which open rolls fit.
void TTekercskiszerelesForm::Szamlalo(const QString& Mezo, int Lepes)
{
    const int v = Beallitas(Mezo);
    if (Lepes < 0 && v < 2)
        return;
    Taskaadatok->Edit();
    Taskaadatok->FieldByName(Mezo)->SetAsInteger(v + Lepes);
    Taskaadatok->Post();
    if (Mezo == QLatin1String("taskisz_dobozban"))
        SetDobozba();
    SetGombok();
}

void TTekercskiszerelesForm::CimkeValasztas(const QString& Mezo, int Tipus)
{
    // The choice starts from the label in effect, which may be a default. Once accepted it is
    // stored in the field, and SetCimkeNevek then renews both the captions and the keys used for
    // printing.
    int kod = CimkeKod(Mezo);
    if (!DispatchHooks.TekercskiszerelesEtikettValasztasProc || !DispatchHooks.TekercskiszerelesEtikettValasztasProc(Tipus, kod))
        return;
    Taskaadatok->Edit();
    Taskaadatok->FieldByName(Mezo)->SetAsInteger(kod);
    Taskaadatok->Post();
    SetCimkeNevek();
}

// Saves settings typed in but not posted yet before the base class goes on with the closing.
void TTekercskiszerelesForm::DoClose(TCloseAction& Action)
{
    if (Taskaadatok->State() == dsEdit || Taskaadatok->State() == dsInsert)
        Taskaadatok->Post();
    TTervixDevExForm::DoClose(Action);
}

// --- Finished quantity --------------------------------------------------------

TKiszerelesPldForm::TKiszerelesPldForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    btnPlusz->setAutoRepeat(true);
    btnMinusz->setAutoRepeat(true);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnPlusz, &QPushButton::clicked, this, [this] { SetPld(Pld + 1); });
    // The lower limit of 1 is kept by this button alone; SetPld takes any value as it is.
    connect(btnMinusz, &QPushButton::clicked, this, [this] {
        if (Pld > 1)
            SetPld(Pld - 1);
    });
}

TKiszerelesPldForm::~TKiszerelesPldForm() = default;

// Keeps the field and the label together, so changes to Pld should go through here.
void TKiszerelesPldForm::SetPld(int Value)
{
    Pld = Value;
    lblPld->setText(QString::number(Pld));
}

// --- Open-box chooser ---------------------------------------------------------

TKiszerelesAktivDobozForm::TKiszerelesAktivDobozForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The source exists before the grid view is bound to it and gets its dataset later from
    // SetDobozok. The column names below must match the query in TekercsKiszerelesMegnyitas.
    dsDobozok = new TDataSource(this);
    dsDobozok->setObjectName(QStringLiteral("dsDobozok"));
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsDobozok,
                                    {{"", "tdob_kod", "#"},
                                     {"", "tdob_szam", "Sorszám"},
                                     {"", "db", "Kész tekercs"},
                                     {"", "nyitottdb", "Nyitott tekercs"},
                                     {"", "tdob_rogzito", "Rögzítette"},
                                     {"", "tdob_x_ins_date", "Időpont"}});
}

TKiszerelesAktivDobozForm::~TKiszerelesAktivDobozForm() = default;

void TKiszerelesAktivDobozForm::SetDobozok(TDataSet* Dobozok) { dsDobozok->SetDataSet(Dobozok); }
