/*
 * Lists the SAP articles kept in kvsap_cikkek, downloads their changes and links an SAP number to
 * a Tervix article by a row in idegencikk. One dialog serves for viewing and for choosing:
 * SAPCikkValasztas sets the mode, fills the filter and runs it before showing the form.
 * SAPCikkOsszekotes checks the chosen number again in a transaction, because the list on screen
 * may be out of date. A separate check stops changes to documents already posted, and
 * Initialization offers it and the linking to other subsystems through InterfacesHooks.
 */
#include "interfaces/sap/kvexsap_cikktorzs.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "interfaces/sap/kvs_keszlet.h"
#include "interfaces/sap/kvs_kozos.h"
#include "interfaces/sap/kvs_soap_naplok.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmshowanymemo.h"
#include "ui/guidatamodule.h"

#include <QMenu>
#include <QPushButton>

namespace {

// The start of the next download is kept as two options, a date and a time; LekeresClick writes
// both and the constructor adds them up.
const char* const DatumOpcio = "KORAVEX.KESZLET.SAP.CIKKTORZS.LETOLTES.DATUM";
const char* const IdoOpcio = "KORAVEX.KESZLET.SAP.CIKKTORZS.LETOLTES.IDO";

// With ig_be false, tol is an exact number and ig is ignored; with it true they are the ends of an
// inclusive range, where a null end leaves that side open. A null tol with ig_be false lists
// everything. The casts give PostgreSQL a type for a parameter that may be null. The log comes
// only as a yes/no flag; NaploClick reads the text of one row when asked.
const char* const ListaSQL =
    "select dc.matnr, dc.mtart, dc.maktx, dc.matkl, dc.gewei, dc.bklas, dc.vprsv, dc.frissitve, dc.meins, dc.brgew, "
    "dc.ntgew, dc.volum, (dc.naplo is not null) as naplo, (select string_agg(c.cikkszam, ', ' order by c.cikkszam) "
    "from idegencikk i join cikk c on c.kod = i.cikk where i.partner = :partner and i.cikkszam = dc.matnr) as "
    "tervix_cikkszamok from kvsap_cikkek dc where True and (cast(:tol as text) is null or (case when :ig_be then "
    "dc.matnr >= cast(:tol as text) else dc.matnr = cast(:tol as text) end)) and (not :ig_be or cast(:ig as text) is "
    "null or dc.matnr <= cast(:ig as text)) order by dc.MATNR";

}  // namespace

Tfrm_KVexSAP_Cikktorzs::Tfrm_KVexSAP_Cikktorzs(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    q_lista = CreateTervixQuery(this, QString::fromLatin1(ListaSQL));
    ds_lista = new TDataSource(this);
    ds_lista->SetDataSet(q_lista);
    const TGridColumns oszlopok = {
        {"matnr", "SAP cikkszám"},       {.FieldName = "frissitve", .Caption = "Frissítve", .DisplayFormat = "yyyy.mm.dd. hh:nn"},       {"mtart", "Anyagfajta"},
        {"maktx", "Rövid név"},          {"matkl", "Anyagcsoport"},        {"gewei", "Tömeg me"},
        {"bklas", "Értékelési osztály"}, {"vprsv", "Árvezérlési kód"},     {"meins", "Bázis me"},
        {"brgew", "Bruttó tömeg"},       {"ntgew", "Nettó tömeg"},         {"volum", "Térfogat"},
        {"tervix_cikkszamok", "Tervix cikkszámok"}, {.FieldName = "naplo", .Caption = "Napló", .Kind = epkCheckBox},
    };
    tvCikkek = CreateGridView(gridCikkek, QStringLiteral("tvCikkek"), ds_lista, oszlopok, {.ReadOnly = true});
    edCikkszamtol->SetText(QString());
    edCikkszamig->SetText(QString());
    deIdoponttol->SetKind(ckDateTime);
    // A TDateTime counts days with the time of day as the fraction, so the sum below is one
    // moment: day 45000 plus 0.25 is 06:00 on that day.
    const TDateTime datum = GlobalOpcioTabla()->ReadDate(QString::fromLatin1(DatumOpcio), 0);
    const TDateTime ido = GlobalOpcioTabla()->ReadTime(QString::fromLatin1(IdoOpcio), 0);
    deIdoponttol->SetDateTime(DateTimeToQDateTime(datum + ido));
    // The download group shows only with right 31 or 2; other users can still filter and choose.
    grpFrissites->setVisible(GuiDatamodule::JogEllenorzes(31) || GuiDatamodule::JogEllenorzes(2));

    auto* menu = new QMenu(btnIdopont);
    menu->addAction(QStringLiteral("Időpont legyen"))->setEnabled(false);
    // The number is days back from today, so a month counts as 30 days; -1 stands for the zero
    // date, not for a day count.
    const QList<QPair<QString, int>> pontok{{QStringLiteral("Kezdő"), -1},           {QStringLiteral("1 hónappal ezelőtt"), 30},
                                            {QStringLiteral("2 héttel ezelőtt"), 14}, {QStringLiteral("1 héttel ezelőtt"), 7},
                                            {QStringLiteral("1 nappal ezelőtt"), 1},  {QStringLiteral("Ma"), 0}};
    for (const auto& p : pontok) {
        const int n = p.second;
        connect(menu->addAction(p.first), &QAction::triggered, this, [this, n] { IdopontBeallitas(n); });
    }
    menu->addAction(QStringLiteral("Mégsem"));
    btnIdopont->setMenu(menu);

    connect(btnSzures, &QPushButton::clicked, this, [this] { SzuresClick(); });
    connect(btnLekeres, &QPushButton::clicked, this, [this] { LekeresClick(); });
    connect(btnNaplo, &QPushButton::clicked, this, [this] { NaploClick(); });
    connect(btnSAPNaplo, &QPushButton::clicked, this, [] { KVS_SOAP_Naplok::SAPNaploMegjelenites(); });
    // OK goes through OkClick instead of a fixed modal result, because a choice can be refused
    // with the form left open.
    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

Tfrm_KVexSAP_Cikktorzs::~Tfrm_KVexSAP_Cikktorzs() = default;

// In view mode the button left to close with reads "Bezárás", and OkClick ends the form with
// mrCancel, so a view is not taken for a choice.
void Tfrm_KVexSAP_Cikktorzs::SetCsakMegtekint(bool Value)
{
    FCsakMegtekint = Value;
    btnMegsem->setVisible(!Value);
    btnOk->setText(Value ? QStringLiteral("Bezárás") : QStringLiteral("OK"));
}

// DateOf drops the time of day, so 7 gives midnight a week ago and 0 gives today's midnight.
void Tfrm_KVexSAP_Cikktorzs::IdopontBeallitas(int NappalEzelott)
{
    if (NappalEzelott < 0)
        deIdoponttol->SetDateTime(DateTimeToQDateTime(0));
    else
        deIdoponttol->SetDateTime(DateTimeToQDateTime(DateOf(Now()) - NappalEzelott));
}

// An empty edit becomes a null parameter, which the query takes as no limit; padded like the
// others it would become a number of 18 zeros.
void Tfrm_KVexSAP_Cikktorzs::SzuresClick()
{
    const QString tol = edCikkszamtol->Text().trimmed();
    const QString ig = edCikkszamig->Text().trimmed();
    q_lista->Close();
    q_lista->ParamByName(QStringLiteral("partner"))->SetAsInteger(KVS_Kozos::SAPPartnerKod());
    q_lista->ParamByName(QStringLiteral("ig_be"))->SetAsBoolean(cbCikkszamig->isChecked());
    if (tol.isEmpty())
        q_lista->ParamByName(QStringLiteral("tol"))->Clear();
    else
        q_lista->ParamByName(QStringLiteral("tol"))->SetAsString(KVexSAP_Cikktorzs::CikkszamKiegeszites(tol));
    if (ig.isEmpty())
        q_lista->ParamByName(QStringLiteral("ig"))->Clear();
    else
        q_lista->ParamByName(QStringLiteral("ig"))->SetAsString(KVexSAP_Cikktorzs::CikkszamKiegeszites(ig));
    q_lista->Open();
}

void Tfrm_KVexSAP_Cikktorzs::LekeresClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban letölti a cikktörzs módosításokat?")))
        return;
    // Taken before the download, so a change made in SAP while it runs falls into the period of
    // the next one.
    const TDateTime kezdet = TervixQuery::GetServerTime();
    const TDateTime idopont = QDateTimeToDateTime(deIdoponttol->DateTime());
    // A start more than three months back needs a second yes, which includes the zero date of
    // "Kezdő".
    if (idopont < IncMonth(Date(), -3)
        && !frmTervixMsgDialog::TervixQuestion(
            QStringLiteral("Régebbi időpont, esetleg sok tétel módosult időközben. Biztos, hogy folytatja?")))
        return;
    QStringList cikkek;
    for (const QString& c : edKonkret->Text().split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!c.trimmed().isEmpty())
            cikkek << c.trimmed();
    if (!KVS_Keszlet::SAPAktiv())
        return;
    int darab = 0;
    QString hiba;
    // 240 of a day's 1440 minutes is four hours, so a start of 10:00 is passed as 06:00 and
    // successive periods overlap. On failure the stored start is left alone, so a new try covers
    // the same period.
    if (!KVS_Keszlet::SAPCikktorzsFrissites(cikkek, darab, hiba, idopont - 240.0 / 1440.0)) {
        frmTervixMsgDialog::TervixErrorMessage(hiba);
        return;
    }
    // The next download starts from this one's start.
    GlobalOpcioTabla()->WriteDate(QString::fromLatin1(DatumOpcio), DateOf(kezdet));
    GlobalOpcioTabla()->WriteTime(QString::fromLatin1(IdoOpcio), TimeOf(kezdet));
    deIdoponttol->SetDateTime(DateTimeToQDateTime(kezdet));
    if (darab > 0) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Sikeres módosítás, frissítem a cikktörzset!"));
        SzuresClick();
    } else {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Nem volt változás!"));
    }
}

// Empty when the list is closed or has no row; the callers take that as no choice.
QString Tfrm_KVexSAP_Cikktorzs::AktualisCikkszam() const
{
    return q_lista->Active() && !q_lista->IsEmpty() ? q_lista->FieldByName(QStringLiteral("matnr"))->AsString() : QString();
}

void Tfrm_KVexSAP_Cikktorzs::NaploClick()
{
    if (AktualisCikkszam().isEmpty())
        return;
    QVariant naplo;
    TervixQuery::GetSQLValue(QStringLiteral("select naplo from kvsap_cikkek where MATNR = :m"), {QStringLiteral("m")},
                             {AktualisCikkszam()}, QStringLiteral("naplo"), naplo);
    frmShowAnyMemo::ShowAnyMemo(QStringLiteral("Cikk napló"), naplo.toString(), true);
}

void Tfrm_KVexSAP_Cikktorzs::OkClick()
{
    if (FCsakMegtekint) {
        SetModalResult(mrCancel);
        return;
    }
    if (AktualisCikkszam().isEmpty())
        return;
    // The column names the articles already linked under the SAP partner, so any text in it means
    // the number is taken.
    if (FCsak_Nem_Hozzarendeltet && !q_lista->FieldByName(QStringLiteral("tervix_cikkszamok"))->AsString().isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(
            QStringLiteral("Csak olyan SAP cikk választható, ami még nincs Tervix cikkhez rendelve!"));
        return;
    }
    SetModalResult(mrOk);
}

namespace KVexSAP_Cikktorzs {

// The query compares numbers as text, which follows their numeric order only at equal length: 4711
// becomes 000000000000004711. A text longer than 18 characters is returned uncut.
QString CikkszamKiegeszites(const QString& Cikkszam) { return Cikkszam.trimmed().rightJustified(18, QLatin1Char('0')); }

// Cikkszam goes in as the first filter and comes out as the choice; after a cancel or in view mode
// it keeps its value.
bool SAPCikkValasztas(bool CsakMegtekint, QString& Cikkszam, bool CsakNemHozzarendelt)
{
    std::unique_ptr<Tfrm_KVexSAP_Cikktorzs> f(CreateForm<Tfrm_KVexSAP_Cikktorzs>(nullptr));
    f->SetCsakMegtekint(CsakMegtekint);
    f->FCsak_Nem_Hozzarendeltet = CsakNemHozzarendelt;
    f->edCikkszamtol->SetText(Cikkszam);
    f->SzuresClick();
    if (f->ShowModal() != mrOk || CsakMegtekint)
        return false;
    Cikkszam = f->AktualisCikkszam();
    return !Cikkszam.isEmpty();
}

// SAPCikkszam is set only after the link is made; a cancelled choice never reaches
// SAPCikkOsszekotes.
bool SAPCikkszamHozzarendeles(int Cikk, QString& SAPCikkszam)
{
    QString szam;
    if (!SAPCikkValasztas(false, szam, true) || !SAPCikkOsszekotes(Cikk, szam))
        return false;
    SAPCikkszam = szam;
    return true;
}

namespace {

QString Idezett(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

bool Elutasit(const QString& Uzenet)
{
    frmTervixMsgDialog::TervixErrorMessage(Uzenet);
    return false;
}

TPgConnection* Conn()
{
    if (!GlobalPgConnection)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat."));
    return GlobalPgConnection.data();
}

}  // namespace

// Converts the Tervix unit and compares the result with one SAP unit, ignoring case. A unit set on
// the article (CikkSAPMe) replaces SAPMe, which then appears only in the message. The message
// filled tells the caller which comparison failed: Msg1 for the article's own unit, Msg2 for the
// SAP base unit; on true both are empty.
bool MertekegysegEllenorzes(const QString& Lista, const QString& Cikkszam, const QString& Me, QString& Msg1,
                            QString& Msg2, QString& Atvaltott, const QString& SAPMe, const QString& CikkSAPMe)
{
    Msg1.clear();
    Msg2.clear();
    if (!CikkSAPMe.isEmpty()) {
        KVS_Keszlet::MertekegysegValtas(Lista, Me, CikkSAPMe, Atvaltott);
        Atvaltott = Atvaltott.toUpper();
        if (Atvaltott.compare(CikkSAPMe, Qt::CaseInsensitive) == 0)
            return true;
        Msg1 = QStringLiteral("A Tervix cikkhez (") + Cikkszam
               + QStringLiteral(") tartozó, átváltott mértékegység nem egyezik az SAP rendszerben megjelölt váltóval: ")
               + QStringLiteral("\r\n") + QStringLiteral("Tervix: ") + Idezett(Me) + QStringLiteral(" => ")
               + Idezett(CikkSAPMe) + QStringLiteral(" => ") + Idezett(Atvaltott) + QStringLiteral(" - SAP alap ME: ")
               + Idezett(SAPMe);
        return false;
    }
    KVS_Keszlet::MertekegysegValtas(Lista, Me, SAPMe, Atvaltott);
    Atvaltott = Atvaltott.toUpper();
    if (Atvaltott.compare(SAPMe, Qt::CaseInsensitive) == 0)
        return true;
    Msg2 = QStringLiteral("A Tervix cikkhez (") + Cikkszam
           + QStringLiteral(") tartozó, átváltott mértékegység nem egyezik az SAP rendszerben levővel: ")
           + QStringLiteral("\r\n") + QStringLiteral("Tervix: ") + Idezett(Me) + QStringLiteral(" => ")
           + Idezett(Atvaltott) + QStringLiteral(" <> SAP: ") + Idezett(SAPMe);
    return false;
}

bool SAPCikkOsszekotes(int Cikk, const QString& SAPCikkszam)
{
    if (!KVS_Kozos::SAPInterfeszAktiv())
        return false;
    const int partner = KVS_Kozos::SAPPartnerKod();
    if (partner <= 0)
        return Elutasit(QStringLiteral("Az SAP partner kód nincs beállítva!"));
    TPgConnection* c = Conn();
    if (Cikk <= 0 || !c->QueryValue(QStringLiteral("select count(*) from cikk where kod = $1"), {Cikk}).toInt())
        return Elutasit(QStringLiteral("Érvénytelen cikk!"));

    // The advisory lock lasts until this transaction ends, so the transaction must be open before
    // it is taken. The counts must come after the lock; made earlier, two clerks could both see no
    // link.
    TPgTransaction tr(c);
    // One linking of a number at a time, so two clerks never link it twice.
    c->QueryValue(QStringLiteral("select pg_advisory_xact_lock(hashtext('kvsap_cikk:' || $1))::text"), {SAPCikkszam});
    const int masok = c->QueryValue(QStringLiteral("select count(*) from idegencikk where cikkszam = $1 and partner = $2"),
                                    {SAPCikkszam, partner})
                          .toInt();
    if (masok >= 2)
        return Elutasit(QStringLiteral("Az adott SAP cikkszám (") + SAPCikkszam
                        + QStringLiteral(") több cikkhez is hozzá van rendelve!"));
    // One link to this same article passes here and is caught by the next check, so linking the
    // same pair twice is refused as well.
    if (masok == 1
        && c->QueryValue(QStringLiteral("select cikk from idegencikk where cikkszam = $1 and partner = $2"),
                         {SAPCikkszam, partner})
                   .toInt()
               != Cikk)
        return Elutasit(QStringLiteral("Az adott SAP cikkszám (") + SAPCikkszam
                        + QStringLiteral(") egy másik cikkhez már hozzá van rendelve!"));
    if (c->QueryValue(QStringLiteral("select count(*) from idegencikk where cikk = $1 and partner = $2"), {Cikk, partner})
            .toInt())
        return Elutasit(QStringLiteral("A cikknek már van SAP cikkszáma!"));
    // The insert below selects from this table, so without this check an unknown number would add
    // no row and still reach the commit.
    if (!c->QueryValue(QStringLiteral("select count(*) from kvsap_cikkek where MATNR = $1"), {SAPCikkszam}).toInt())
        return Elutasit(QStringLiteral("Az adott SAP cikkszám (") + SAPCikkszam + QStringLiteral(") nem található!"));

    const QString cikkszam =
        c->QueryValue(QStringLiteral("select coalesce(cikkszam, '') from cikk where kod = $1"), {Cikk}).toString();
    const QString me = c->QueryValue(QStringLiteral("select coalesce(me, '') from cikk where kod = $1"), {Cikk}).toString();
    // Trimmed so that a unit of blanks counts as not set and the SAP base unit is compared
    // instead.
    const QString cikkSapMe =
        c->QueryValue(QStringLiteral("select coalesce(cikk_kvsap_sap_me, '') from cikk where kod = $1"), {Cikk})
            .toString()
            .trimmed();
    const QString sapMe =
        c->QueryValue(QStringLiteral("select coalesce(MEINS, '') from kvsap_cikkek where MATNR = $1"), {SAPCikkszam})
            .toString();
    QString msg1, msg2, atvaltott;
    if (!MertekegysegEllenorzes(KVS_Keszlet::SAPMertekegysegValto(), cikkszam, me, msg1, msg2, atvaltott, sapMe,
                                cikkSapMe)) {
        // A mismatch with the SAP base unit ends the linking; one with the article's own unit is
        // left to the user's answer.
        if (!msg2.isEmpty())
            return Elutasit(msg2);
        if (!frmTervixMsgDialog::TervixQuestion(
                msg1 + QStringLiteral("\r\n\r\n") + QStringLiteral("Ez nem feltétlenül hiba - ")
                + QStringLiteral("lehet, hogy az SAP rendszerben más menny. egységet szükséges használni.")
                + QStringLiteral("\r\n") + QStringLiteral("Folytatja a cikk összekötést?")))
            return false;
    }
    c->ExecSQL(QStringLiteral("insert into idegencikk (cikk, partner, cikkszam, megnevezes) select $1, $2, MATNR, MAKTX "
                              "from kvsap_cikkek where MATNR = $3"),
               {Cikk, partner, SAPCikkszam});
    tr.Commit();
    return true;
}

// Only rows in the state "feladva" count, so a document with rows in other states alone is still
// open to change.
bool BizonylatFeladva(int BizfoKod)
{
    return Conn()
               ->QueryValue(QStringLiteral("select count(*) from kvsapkeszlet_feladas where bizfo_kod = $1 and "
                                           "allapot = 'feladva'"),
                            {BizfoKod})
               .toInt()
           > 0;
}

// True means the caller must drop the change, and the user has already been told why. With the
// interface off the answer is false without a query, even for a posted document.
bool BizonylatFeladvaTiltas(int BizfoKod)
{
    if (!KVS_Kozos::SAPInterfeszAktiv() || !BizonylatFeladva(BizfoKod))
        return false;
    frmTervixMsgDialog::TervixErrorMessage(
        QStringLiteral("Az adott bizonylat már feladásra került, ezért nem módosítható!"));
    return true;
}

// The hooks hold plain function addresses, so a new parameter list here needs the hook's type and
// its callers changed too.
void Initialization()
{
    InterfacesHooks.BizonylatFeladvaTiltasProc = &BizonylatFeladvaTiltas;
    InterfacesHooks.SAPCikkszamHozzarendelesProc = &SAPCikkszamHozzarendeles;
}

}  // namespace KVexSAP_Cikktorzs
