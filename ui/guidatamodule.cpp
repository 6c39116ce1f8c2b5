/*
 * Holds the shared data module and the procedures that forms call for job bags, dispatches,
 * messages, look-ups, files and window settings. The central path is TaskaAllapotAllitas: it
 * updates the bag's state, TaskaAllapotModositas2 sends the messages that follow from the change,
 * and NaploBejegyzes logs it, all in one transaction. Messages are built by filling a
 * TAutoUzenetRekord from the bag and passing it through Kuldes, which picks the HTML template of
 * the event. Look-up tables, message templates and the holiday list are kept in memory after
 * loading, so later changes in the database show only after a reload.
 */
#include "guidatamodule.h"

#include "base/kxfilesystools.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/kxsimpletranstools.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixjogok.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixprojectdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/rtf.h"
#include "platform/os/processes.h"
#include "ui/cxtervixdbcombobox.h"
#include "ui/frmgetvalue.h"
#include "ui/htmlformalevel.h"
#include "ui/kephtml.h"
#include "ui/kxdevextools.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

#include <cmath>
#include <memory>

using TervixCommonTools::TAutoUzenetRekord;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

// Becomes null by itself when the module is destroyed, so test it before use during shutdown.
QPointer<TGuiAdatmodul> GuiAdatmodul;

namespace {

using TervixRovid::CR;

using TervixRovid::Tr;

// The exception text is taken as UTF-8; text thrown in another encoding would show broken accents.
QString Hiba(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// A read-only query with its parameters bound, opened.
std::unique_ptr<TTervixQuery> Lekerdezes(const QString& SQL, const QStringList& Names = {},
                                          const QVariantList& Values = {}, QObject* Owner = nullptr)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(Owner, SQL));
    // Names and Values are paired by position. A missing value is bound as an empty QVariant
    // instead of reading past the end of the list.
    for (int i = 0; i < Names.size(); ++i)
        q->ParamByName(Names[i])->SetValue(Values.value(i));
    q->Open();
    return q;
}

// The query lives only until the end of this statement. Only the first row matters, which is why
// the callers' SQL ends with "limit 1".
bool VanSor(const QString& SQL, const QStringList& Names, const QVariantList& Values)
{
    return !Lekerdezes(SQL, Names, Values)->Eof();
}

QString Idopont()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss"));
}

QString AllapotNev(int Kod)
{
    return dmKonstansok::TaskaAllapotNev(Kod);
}

// Overwrites only the event, condition, relation and text of r; the addressing fields filled from
// the bag stay. One record can therefore send several messages in a row. Feltetel carries the new
// state for state-change events and 0 for the others.
void Kuldes(TAutoUzenetRekord& r, int Esemeny, int Feltetel, const QString& Szoveg)
{
    r.Esemeny = Esemeny;
    r.Feltetel = Feltetel;
    r.Relacio = QStringLiteral("=");
    r.Uzenetszoveg = Szoveg;
    GuiDatamodule::AutoUzenetSablonbolKuldes(r);
}

QString AllapotValtozasSzoveg(const QString& Eleje, const QString& Fejlec, int Uj, int Regi)
{
    return Eleje + Fejlec + CR + CR + QStringLiteral("Új állapot: ") + AllapotNev(Uj) + CR
           + QStringLiteral("Előző állapot: ") + AllapotNev(Regi);
}

// The esemenytipus rows the message bodies come from: opened once.
QPointer<TTervixQuery> g_esemenytipus;

}  // namespace

// --- TervixCommonTools -------------------------------------------------------------------

namespace TervixCommonTools {

// An empty result means that the event has no HTML template, or that its html flag is off;
// AutoUzenetSablonbolKuldes then sends the plain text instead.
QString AutoUzenetHTML(const TAutoUzenetRekord& Record)
{
    // Kept open between messages so that the templates are not read for each one. An edited
    // template is seen only after AutoUzenetHTMLFelszabaditas or a reopening.
    if (!g_esemenytipus) {
        g_esemenytipus = CreateTervixQuery(QCoreApplication::instance(),
                                           QStringLiteral("select * from esemenytipus order by kod"));
        g_esemenytipus->Open();
    }
    TTervixQuery* q = g_esemenytipus.data();
    if (!q->Active())
        q->Open();
    if (!q->Locate(QStringLiteral("kod"), Record.Esemeny) || !q->FBN(QStringLiteral("html"))->AsBoolean())
        return QString();
    QString logo;
    const QString fejlec = GetCegFejlec(Record.Cegkod);
    if (!fejlec.isEmpty()) {
        // An existing file is embedded in the HTML, so the recipient needs no access to the local
        // path; anything else is used as the image's address as it stands.
        if (QFileInfo(fejlec).isFile())
            logo = kephtml::KepFajlHTMLbe(fejlec, false);
        else
            logo = QStringLiteral("<IMG SRC=\"") + fejlec + QStringLiteral("\">");
    }
    QString html = q->FBN(QStringLiteral("htmluzenet"))->AsString();
    // Placeholders are matched in any letter case, so "{LOGO}" works too. Without a letterhead the
    // logo placeholder simply disappears.
    html.replace(QStringLiteral("{csere}"), Record.TaskaCim, Qt::CaseInsensitive);
    html.replace(QStringLiteral("{uzenet}"), Record.Uzenetszoveg, Qt::CaseInsensitive);
    html.replace(QStringLiteral("{logo}"), logo, Qt::CaseInsensitive);
    return html;
}

void AutoUzenetHTMLFelszabaditas()
{
    // Deleting null is harmless, and the QPointer turns null after the delete, so the next message
    // opens the table again.
    delete g_esemenytipus.data();
}

}  // namespace TervixCommonTools

// --- TPgAlerter ------------------------------------------------------------------------------

TPgAlerter::TPgAlerter(QObject* AOwner) : QObject(AOwner) {}

TPgAlerter::~TPgAlerter()
{
    // An exception leaving a destructor would end the program, so a failure while stopping is
    // dropped.
    try {
        Stop();
    } catch (...) {
        // the connection may be gone already
    }
}

// Subscribes to each channel in Events and puts its own handler in front of the connection's
// existing one. Events should be complete before this call: a channel added later is not listened
// to until the next start.
void TPgAlerter::Start()
{
    if (Active())
        return;
    TPgConnection* c = GlobalPgConnection.data();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    for (const QString& e : Events)
        c->Listen(e);
    // Set only after every Listen has succeeded, so a failed start does not leave the connection
    // recorded as in use.
    FConnection = c;
    // Other listeners of the connection keep getting every notification.
    FPrevious = c->OnNotification;
    // The handler may outlive the alerter on the connection; the guarded pointer lets it skip
    // OnEvent then, while the earlier handler is still called.
    QPointer<TPgAlerter> self(this);
    c->OnNotification = [self, prev = FPrevious](TPgConnection* sender, const TPgNotification& n) {
        if (self && self->Active() && self->Events.contains(n.Channel) && self->OnEvent)
            self->OnEvent(n.Channel, n.Payload, n.ProcessId);
        if (prev)
            prev(sender, n);
    };
}

// Undoes Start in reverse: the connection is forgotten, the earlier handler is put back, and the
// channels are released last. A second call returns at once.
void TPgAlerter::Stop()
{
    if (!Active())
        return;
    TPgConnection* c = FConnection.data();
    FConnection = nullptr;
    c->OnNotification = FPrevious;
    FPrevious = nullptr;
    // On a closed connection nothing has to be released, since PostgreSQL drops a session's LISTEN
    // registrations when the session ends.
    if (c->Connected())
        for (const QString& e : Events)
            c->Unlisten(e);
}

// --- TGuiAdatmodul: set-up -------------------------------------------------------------------

TGuiAdatmodul::TGuiAdatmodul(QObject* AOwner) : QObject(AOwner)
{
    // Not opened here: KodhozNev opens it at the first look-up and leaves it open for later ones.
    Felhasznalok = CreateTervixQuery(this, QStringLiteral("select kod, nev from felhasznalo order by nev"));
    Szinek = CreateTervixQuery(this, QStringLiteral("select kod, szin from tervixszotar where false"));
    Termekdijak = new TClientDataSet(this);
    Dobozok = new TClientDataSet(this);
    Raklapok = new TClientDataSet(this);
    Cegadat = new TClientDataSet(this);
    Alerter = new TPgAlerter(this);
}

TGuiAdatmodul::~TGuiAdatmodul() = default;

// --- Job-bag procedures ------------------------------------------------------------------------

namespace GuiDatamodule {

bool JogEllenorzes(int JogKod)
{
    return TervixJogok::VanJogosultsag(JogKod);
}

void AutoUzenetKuldesHTMLlel(const TAutoUzenetRekord& Record, const QString& Html, bool IsHtml)
{
    KommunikacioSzolgaltatas::AutoUzenetKuldes(Record, Html, IsHtml, QString());
}

void AutoUzenetSablonbolKuldes(const TAutoUzenetRekord& Record)
{
    // The HTML text itself decides the format: an empty template result makes IsHtml false, and
    // the record's plain text is what counts.
    const QString html = TervixCommonTools::AutoUzenetHTML(Record);
    AutoUzenetKuldesHTMLlel(Record, html, !html.isEmpty());
}

namespace {

// Copies the addressing data of the bag into the record: child code, partner, contact, title,
// number and company. The event fields are left alone; Kuldes fills those.
void RekordTaskabol(TAutoUzenetRekord& Record, TTervixTaskaData* t)
{
    Naploz(QStringLiteral("Auto. üzenet előkészítés kezdete."));
    if (t->Letezik()) {
        Naploz(QStringLiteral("Létezik. Feltöltés."));
        Record.GyekesKod = t->daGyekesKod();
        Record.Partner = t->daPartnerKod();
        Record.NevKod = t->daNevKod();
        Record.TaskaCim = QStringLiteral("T:") + t->daTaskaszamPartnerCimFontos();
        Record.Taska = t->daSzam();
        Record.Cegkod = t->daCegKod();
    } else {
        Naploz(QStringLiteral("Nem létezik. Nullázás."));
        // A record may be reused, so the fields are zeroed; otherwise a message about an unknown
        // bag would go to the partner of the previous one.
        Record.GyekesKod = 0;
        Record.Partner = 0;
        Record.NevKod = 0;
        Record.TaskaCim.clear();
        Record.Taska = 0;
        Record.Cegkod = 0;
    }
    Naploz(QStringLiteral("Auto. üzenet előkészítés vége."));
}

}  // namespace

void AutoUzenetRekordTaskakodbol(TAutoUzenetRekord& Record, int Szam)
{
    RekordTaskabol(Record, TervixCommonTools::GetTaskaData(Szam));
}

void AutoUzenetRekordTaskaszambol(TAutoUzenetRekord& Record, const QString& Taskaszam)
{
    RekordTaskabol(Record, TervixCommonTools::GetTaskaDataTaskaszammal(Taskaszam));
}

// Sends event 21 for each new error sheet and event 1141 as well when the bag has a row in
// alvrend. Then it creates the sheet's folder and runs the notification list for ISO sheets.
void HibalapErtesites(const QString& Taskaszam, const QString& Szoveg, int LapSzam)
{
    TAutoUzenetRekord r;
    AutoUzenetRekordTaskaszambol(r, Taskaszam);
    const QString vege = r.TaskaCim + CR + CR + Szoveg + CR + CR + QStringLiteral("Lap száma: ") + QString::number(LapSzam);
    Kuldes(r, 21, 0, QStringLiteral("Új hibalap: ") + vege);
    if (VanSor(QStringLiteral("select alvrend.kod from alvrend inner join taska on taska.taskaszam=alvrend.taska"
                              " where taska.taskaszam=:tsz limit 1"),
               {QStringLiteral("tsz")}, {Taskaszam}))
        Kuldes(r, 1141, 0, QStringLiteral("Új alv. táskás hibalap: ") + vege);
    KommunikacioSzolgaltatas::AlkonyvtarLetrehozasa(QStringLiteral("ISO"), LapSzam);
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seISOlap, QString());
}

// A failure is shown to the user but not passed on, so the caller's own work continues and cannot
// tell that the correction failed.
void PartnerTartozasKorrekcio(int PartnerKod)
{
    try {
        SzamlaSzolgaltatas::PartnerTartozasFrissites(PartnerKod);
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A számla partner kintlevőség korrekciója nem sikerült.")
                                               + CR + CR + QStringLiteral("A hibaüzenet:") + CR + Hiba(e));
    }
}

}  // namespace GuiDatamodule

// Returns true only when the row really changed and everything was committed. A refusal, an
// unneeded change and a failure all give false; only the failure shows an error message.
bool TGuiAdatmodul::TaskaAllapotAllitas(int TaskaKod, int UjAllapot, bool CsakElore, bool Kerdez)
{
    Naploz(QStringLiteral("Táska állapot állítása."));
    Naploz(QStringLiteral("Táska kód: ") + QString::number(TaskaKod));
    Naploz(QStringLiteral("Állapot kód: ") + QString::number(UjAllapot));
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(TaskaKod, true);
    const int regi = t->daAllapotKod();
    Naploz(QStringLiteral("Régi állapot: ") + QString::number(regi));
    // State 0 is never set. With CsakElore the state may only grow: from 60, a request for 60 or
    // 30 is refused and one for 80 goes on. Without it, going back is allowed.
    if (UjAllapot == 0 || (CsakElore && regi >= UjAllapot)) {
        Naploz(QStringLiteral("Nincs mit állítani."));
        return false;
    }
    if (Kerdez) {
        Naploz(QStringLiteral("Kérdés."));
        const QString kerdes = Tr(QStringLiteral("Valóban átállítja a táska állapotát?")) + CR + Tr(QStringLiteral("Cím:"))
                               + u' ' + t->daTaskaszamCim() + CR + Tr(QStringLiteral("Új állapot:")) + u' ' + u'"'
                               + AllapotNev(UjAllapot) + u'"';
        if (!frmTervixMsgDialog::TervixQuestion(kerdes, -1, nullptr, false, 48)) {
            Naploz(QStringLiteral("A felhasználó nem akarja módosítani."));
            return false;
        }
    }
    bool result = false;
    try {
        // The state, its messages and the log row change together or not at all.
        TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::SavepointIfOpen);
        Naploz(QStringLiteral("Állapot módosítása a táska táblán."));
        // The "allapot<>" condition makes the count 0 when the row already has the new state, for
        // instance because another user set it meanwhile. In that case no state-change messages
        // are sent.
        result = TervixQuery::ExecSQLParams(
                     QStringLiteral("update taska set allapot=:uj where szam=:szam and allapot<>:uj2"),
                     {QStringLiteral("uj"), QStringLiteral("szam"), QStringLiteral("uj2")},
                     {UjAllapot, TaskaKod, UjAllapot})
                 > 0;
        Naploz(QStringLiteral("Sikerült: ") + (result ? QStringLiteral("igen") : QStringLiteral("nem")));
        if (result) {
            Naploz(QStringLiteral("Állapot állítása az altáblában."));
            TaskaAllapotModositas2(TaskaKod, UjAllapot, regi);
        }
        Naploz(QStringLiteral("Naplózás."));
        NaploBejegyzes(this, QStringLiteral("TSK"), TaskaKod,
                       Tr(QStringLiteral("Állapot változás")) + QStringLiteral(" - ") + AllapotNev(UjAllapot),
                       Tr(QStringLiteral("Előző állapot")) + QStringLiteral(": ") + AllapotNev(regi) + CR
                           + Tr(QStringLiteral("Időpont")) + QStringLiteral(": ") + Idopont() + CR
                           + Tr(QStringLiteral("Felhasználó")) + QStringLiteral(": ")
                           + TervixCommonTools::CurUserData.nev);
        tr.Commit();
        Naploz(QStringLiteral("Kész."));
    } catch (const std::exception& e) {
        // The update may have set result to true before a later step failed. The transaction
        // object is already destroyed when this handler runs, so the message box does not hold it
        // open.
        result = false;
        NaplozHiba(Hiba(e));
        frmTervixMsgDialog::TervixErrorMessage(Tr(QStringLiteral("Az állapot változtatás nem sikerült!")) + CR + Hiba(e));
    }
    // The bag is read again after the commit so that later GetTaskaData calls without the refresh
    // flag find the new state.
    if (result)
        TervixCommonTools::GetTaskaData(TaskaKod, true);
    Naploz(QStringLiteral("Táska állapot állítás vége."));
    return result;
}

// Sends the messages that follow from a state change. They add up and do not replace each other: a
// vip bag moved from 80 back to 60 gets events 3, 208 and 1118. Errors are logged and thrown on,
// so that the caller's transaction is given up.
void TGuiAdatmodul::TaskaAllapotModositas2(int TaskaKod, int UjAllapot, int RegiAllapot)
{
    Naploz(QStringLiteral("Táska állapot 2. módosítása."));
    Naploz(QStringLiteral("Táska kód: ") + QString::number(TaskaKod));
    Naploz(QStringLiteral("Állapot kód: ") + QString::number(UjAllapot));
    try {
        Naploz(QStringLiteral("Rekord módosítása/beszúrása."));
        TervixCommonTools::RekordValtozasJelzes(TaskaKod, UjAllapot, RegiAllapot);
        Naploz(QStringLiteral("Állapot változás esemény előállítása."));
        TTervixTaskaData* t = TervixCommonTools::GetTaskaData(TaskaKod);
        TAutoUzenetRekord r;
        GuiDatamodule::AutoUzenetRekordTaskakodbol(r, TaskaKod);
        // Copied before the first send, as r is changed by every message, and the heading is
        // needed in all the texts.
        const QString fejlec = r.TaskaCim;
        Kuldes(r, 3, UjAllapot, AllapotValtozasSzoveg(QStringLiteral("Állapot változás: "), fejlec, UjAllapot, RegiAllapot));
        Naploz(QStringLiteral("Kész."));
        if (t->Letezik() && t->FBN(QStringLiteral("vip"))->AsBoolean()) {
            Naploz(QStringLiteral("Fontos táska állapotváltozása."));
            Kuldes(r, 208, UjAllapot,
                   AllapotValtozasSzoveg(QStringLiteral("Fontos táska állapot változás: "), fejlec, UjAllapot, RegiAllapot));
            Naploz(QStringLiteral("Kész."));
        }
        // Compares the two states given as parameters, so any step to a lower number counts as a
        // step back, whatever the states are.
        if (UjAllapot < RegiAllapot) {
            Naploz(QStringLiteral("Táska állapotváltozása visszafelé."));
            Kuldes(r, 1118, UjAllapot,
                   AllapotValtozasSzoveg(QStringLiteral("Táska állapota visszaállítva: "), fejlec, UjAllapot, RegiAllapot));
            Naploz(QStringLiteral("Kész."));
        }
        if (UjAllapot == 99) {
            // Only invoices that are neither a cancellation nor cancelled count. A bag whose
            // invoices were all cancelled therefore still triggers the message about closing
            // without an invoice.
            const bool vanSzamla = VanSor(
                QStringLiteral("select szamal.id from szamal inner join szamfo on szamfo.kod=szamal.kod"
                               " where not szamfo.storno and not szamfo.stornozott and szamal.taska=:tsz limit 1"),
                {QStringLiteral("tsz")}, {t->daTaskaszam()});
            if (!vanSzamla) {
                Naploz(QStringLiteral("Számla nélküli készre állítás."));
                Kuldes(r, 1108, 0,
                       QStringLiteral("Nem számlázott táska Készre állítása: ") + fejlec + CR + CR
                           + QStringLiteral("Fizetési mód: ") + t->FBN(QStringLiteral("fizmod"))->AsString());
                Naploz(QStringLiteral("Kész."));
            }
        }
        if (UjAllapot == 80) {
            Naploz(QStringLiteral("Táska \"Számlázható\" állapotúra állt."));
            r.Esemeny = 1132;
            r.Feltetel = 0;
            r.Relacio = QStringLiteral("=");
            r.Uzenetszoveg = QStringLiteral("A táska \"Számlázható\" állapotúra változott.\r\nTáskaszám: ")
                             + t->daTaskaszam() + QStringLiteral(" - Cím: ") + fejlec;
            // With form letters switched on the customer letter replaces the template message;
            // both use event 1132.
            if (HTMLFormalevel::IsHTMLFormalevelBekapcsolva()) {
                QString body, subject;
                // Passed in and out: the letter puts the bag's contact here when it has one,
                // otherwise the contact from the record stays.
                int nevKod = r.NevKod;
                GuiDatamodule::TermekeElkeszultLevel(TaskaKod, body, subject, nevKod);
                r.NevKod = nevKod;
                // TermekeElkeszultLevel empties the body when it finds no bag, and then nothing is
                // sent.
                if (!body.isEmpty())
                    KommunikacioSzolgaltatas::AutoUzenetKuldes(r, body, true, subject);
            } else {
                GuiDatamodule::AutoUzenetSablonbolKuldes(r);
            }
            Naploz(QStringLiteral("Kész."));
        }
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("Állapot 2. módosítási hiba: ") + Hiba(e));
        // Without this the caller would commit the new state although its messages had failed.
        throw;
    }
    Naploz(QStringLiteral("Táska állapot 2. módosítás vége."));
}

void TGuiAdatmodul::UjPartnerErtesites(int Partner, const QString& Nev)
{
    TAutoUzenetRekord r;
    r.Partner = Partner;
    // There is no job bag here, so the partner's name stands in the title field, from where the
    // template's {csere} placeholder takes it.
    r.TaskaCim = Nev;
    r.Cegkod = TervixCommonTools::AktCegKod;
    Kuldes(r, 27, 0, Tr(QStringLiteral("Új partner")) + QStringLiteral(": ") + Nev);
}

// The dispatch row is not removed: it is marked with ok=true and the reason is added to its
// internal note. False means either that the user declined or that the change failed; a failure is
// also logged and shown.
bool TGuiAdatmodul::DiszpoTorles(TTervixDiszpoData* DispatchRow, bool Kerdez)
{
    try {
        QString ok;
        if (Kerdez) {
            if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban törli a diszpót?")))
                return false;
            if (!frmGetValue::GetStringValue(QStringLiteral("Diszpó törlés"), QStringLiteral("Oka:"), ok, 200, false,
                                             true))
                return false;
        }
        const int kod = DispatchRow->FBN(QStringLiteral("kod"))->AsInteger();
        TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::SavepointIfOpen);
        // In SQL, joining text to a null gives null, so without coalesce an empty note would
        // swallow the reason. The reason goes on a new line after the existing text.
        TervixQuery::ExecSQLParams(
            QStringLiteral("update szallit set ok=true, belso=coalesce(belso, '') || :sor where kod=:kod"),
            {QStringLiteral("sor"), QStringLiteral("kod")}, {CR + ok, kod});
        TAutoUzenetRekord r;
        GuiDatamodule::AutoUzenetRekordTaskakodbol(r, DispatchRow->FBN(QStringLiteral("taskaszam"))->AsInteger());
        // The row may come from queries with different columns; a missing field gives an empty
        // text here instead of an exception from the look-up.
        auto mezo = [DispatchRow](const char* n) {
            TField* f = DispatchRow->FindField(QString::fromLatin1(n));
            return f ? f->AsString() : QString();
        };
        Kuldes(r, 1103, 0,
               Tr(QStringLiteral("Diszpó sort töröltre állítottak")) + QStringLiteral(": ") + r.TaskaCim + CR + CR
                   + Tr(QStringLiteral("Cím")) + QStringLiteral(": ") + mezo("ceg") + CR + mezo("isz") + u' '
                   + mezo("varos") + QStringLiteral(", ") + mezo("utca"));
        // Stays before the commit so that the log entry and the deletion mark succeed or fail
        // together.
        DiszpoAutolog(DispatchRow, true, false);
        tr.Commit();
        return true;
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("Diszpó törlési hiba: ") + Hiba(e));
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A diszpó törlése nem sikerült!") + CR + Hiba(e));
        return false;
    }
}

// Forced takes precedence over FromCounts. With FromCounts, okdb 80 against pld 100 logs 255,
// while 100 against 100 logs 10. With neither flag the value is 30.
void TGuiAdatmodul::DiszpoAutolog(TTervixDiszpoData* DispatchRow, bool FromCounts, bool Forced)
{
    int allapot = 30;
    if (Forced)
        allapot = 20;
    else if (FromCounts)
        allapot = DispatchRow->FBN(QStringLiteral("okdb"))->AsFloat() < DispatchRow->FBN(QStringLiteral("pld"))->AsFloat()
                      ? 255
                      : 10;
    TervixCommonTools::AutologBeirasAktUser(7, DispatchRow->FBN(QStringLiteral("kod"))->AsInteger(), allapot);
}

// Opens a message for the users listed for the area in folyjog. An unknown area, one without the
// notification flag, or one without users ends the call silently.
void TGuiAdatmodul::FolyamatErtesites(QObject* Owner, int TeruletKod, int TaskaKod)
{
    auto ter = Lekerdezes(QStringLiteral("select nev, ertesites from terulet where kod=:kod"), {QStringLiteral("kod")},
                          {TeruletKod}, Owner ? Owner : this);
    if (ter->Eof() || !ter->FBN(QStringLiteral("ertesites"))->AsBoolean())
        return;
    auto jog = Lekerdezes(QStringLiteral("select userkod from folyjog where terulet=:kod order by userkod"),
                          {QStringLiteral("kod")}, {TeruletKod}, Owner ? Owner : this);
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    for (jog->First(); !jog->Eof(); jog->Next())
        p.Cimzettek.append(jog->FBN(QStringLiteral("userkod"))->AsInteger());
    if (p.Cimzettek.isEmpty())
        return;
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(TaskaKod);
    p.Szoveg = Tr(QStringLiteral("Új folyamat érkezett")) + QStringLiteral(":") + CR + Tr(QStringLiteral("Terület"))
               + QStringLiteral(": ") + ter->FBN(QStringLiteral("nev"))->AsString() + CR + Tr(QStringLiteral("Táska"))
               + QStringLiteral(": ") + t->daTaskaszamPartnerCimFontos() + CR + u'(' + Tr(QStringLiteral("Felhasználó"))
               + QStringLiteral(": ") + TervixCommonTools::CurUserData.nev + u')';
    p.CimzettUser = 0;
    p.UzenetTipus = QStringLiteral("TSK");
    p.Taskaszam = t->daTaskaszam();
    p.Surgos = true;
    p.CsoportKod = -1;
    p.Csendes = true;
    p.Elintezve = true;
    p.ElozoUzenet = -1;
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
}

// Adds one row to naplo. The user and the time are put at the end of the text on every call, so
// callers need not pass them; the date column itself holds no time of day.
void TGuiAdatmodul::NaploBejegyzes(QObject* Owner, const QString& Tipus, int Taska, const QString& Megjegyzes,
                                   const QString& Szoveg)
{
    // The condition is never true: the query loads no rows and serves only for appending, with the
    // key taken from the sequence.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(Owner ? Owner : this, QStringLiteral("select * from naplo where 1=0"),
                                                      true, QStringLiteral("kod"), QStringLiteral("naplo_kod_seq")));
    q->Open();
    q->Append();
    q->FBN(QStringLiteral("tipus"))->SetAsString(Tipus);
    q->FBN(QStringLiteral("datum"))->SetValue(QDate::currentDate());
    q->FBN(QStringLiteral("userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    q->FBN(QStringLiteral("taska"))->SetAsInteger(Taska);
    q->FBN(QStringLiteral("megjegyzes"))->SetAsString(Megjegyzes);
    // Trimming removes the blank lines at the top when Szoveg is empty.
    q->FBN(QStringLiteral("leiras"))
        ->SetAsString((Szoveg + CR + CR + Tr(QStringLiteral("Felhasználó")) + QStringLiteral(": ")
                       + TervixCommonTools::CurUserData.nev + CR + Tr(QStringLiteral("Időpont")) + QStringLiteral(": ")
                       + Idopont())
                          .trimmed());
    q->Post();
}

// Stores the file name in the database and leaves the file itself where it is. The description is
// cut to 50 characters. An error is shown and then thrown on, so the caller must expect an
// exception besides the false result.
bool TGuiAdatmodul::TaskaFajlCsatolas(QObject*, int TaskaKod, const QString& Leiras, const QString& FajlNev)
{
    try {
        return TervixQuery::ExecSQLParams(
                   QStringLiteral("insert into fajlok (tipus, kod, nev, file, usernev) values ('TSK', :kod, :nev, :file, :usernev)"),
                   {QStringLiteral("kod"), QStringLiteral("nev"), QStringLiteral("file"), QStringLiteral("usernev")},
                   {TaskaKod, Leiras.left(50), FajlNev, TervixCommonTools::CurUserData.nev})
               > 0;
    } catch (const std::exception&) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A fájl csatolása közben hiba történt!"));
        throw;
    }
}

void TGuiAdatmodul::GepindulasInfo(int TaskaKod)
{
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(TaskaKod);
    QString s;
    if (t->Letezik() && t->daGepindulas()) {
        // An internal press start names one of our users, while otherwise the contact person's
        // telephone numbers and e-mail address are shown.
        if (t->FBN(QStringLiteral("ertbelso"))->AsBoolean()) {
            s = Tr(QStringLiteral("Belső gépindulás")) + QStringLiteral(": ")
                + TervixCommonTools::GetUserData(t->FBN(QStringLiteral("ertuser"))->AsInteger())->daNev();
        } else {
            TTervixNevData* n = t->dsGepinduloKontakt();
            s = n->daNev() + CR + QStringLiteral("Tel.: ") + n->daTel() + CR + QStringLiteral("Mobil: ") + n->daMobil() + CR
                + QStringLiteral("E-mail: ") + n->daEmail();
        }
        s += CR + CR + t->FBN(QStringLiteral("gepindulmemo"))->AsString();
    } else {
        s = Tr(QStringLiteral("Nincs gépindulás."));
    }
    frmTervixMsgDialog::TervixShowMessage(s.trimmed());
}

void TGuiAdatmodul::PartnerKitettseg(QObject* Owner, int PartnerKod)
{
    // Adds two sums over the partner's bags in states up to 80: the amount still to be invoiced
    // and the invoice lines already entered. A sum over no rows is null in SQL, so each one is
    // turned into 0 on its own; otherwise one missing part would make the total null.
    auto q = Lekerdezes(
        QStringLiteral("select"
                       " coalesce((select sum(ear * szamlazni * szamlaarfolyam) from taska"
                       "   where partner=:p1 and allapot<=80), 0)"
                       " + coalesce((select sum(szamla.db * szamla.netto * szamla.arfolyam) from szamla"
                       "   inner join taska on taska.szam=szamla.taska where taska.partner=:p2 and taska.allapot<=80), 0)"
                       " as aktiv"),
        {QStringLiteral("p1"), QStringLiteral("p2")}, {PartnerKod, PartnerKod}, Owner ? Owner : this);
    const TBcd aktiv = q->FBN(QStringLiteral("aktiv"))->AsBCD();
    // Read afresh, since payments may have changed the debt since the partner was last loaded.
    const TBcd tartozas = TervixCommonTools::GetPartnerData(PartnerKod, true)->daTartozas();
    frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Aktív munkák értéke: ") + TervixUtils::EzresTagoltEgesz(aktiv)
                                          + QStringLiteral(" Ft") + CR + QStringLiteral("Aktuális kintlévőség: ")
                                          + TervixUtils::EzresTagoltEgesz(tartozas) + QStringLiteral(" Ft"));
}

// Shows the ordinary bag sheet unless three things hold: the printing house is the one with code
// Nyomda251Kod, the bag exists with its vr flag set, and the report form has both of its queries.
void TGuiAdatmodul::TaskakepMutatas(const QString& Taskaszam)
{
    Naploz(QStringLiteral("Táskakép mutatás kezdete: ") + Taskaszam);
    // Read afresh: the job bag may have just been saved as VR or not.
    TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(Taskaszam, true);
    KeszaruSzolgaltatas::TRVRtaskaForm* vr = nullptr;
    if (TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda251Kod()) && t->Letezik()
        && t->FBN(QStringLiteral("vr"))->AsBoolean())
        vr = KeszaruSzolgaltatas::RVRtaskaForm();
    if (vr && vr->Osszesen && vr->FTaskaSQL) {
        Naploz(QStringLiteral("VR táska összevonása."));
        // Osszesen must hold the merged ranges before the preview runs, and it is closed only
        // afterwards.
        VRTetelTabla(this, t->daSzam(), vr->Osszesen);
        vr->FTaskaSQL->Close();
        vr->FTaskaSQL->ParamByName(QStringLiteral("tsz"))->SetAsString(Taskaszam);
        if (vr->ReportElonezet)
            vr->ReportElonezet();
        vr->Osszesen->Close();
        Naploz(QStringLiteral(" - kész."));
    } else {
        TaskaSzolgaltatas::TaskaInfoMegnyitas(Taskaszam);
    }
    Naploz(QStringLiteral("Táskakép mutatás vége."));
}

// Merges neighbouring number ranges of the same article into one row and adds up their quantities.
// For one article, 1-100, 101-200 and 301-400 become 1-200 and 301-400. The result goes into a
// temporary table, and Query is left open on it, joined with the article data.
void TGuiAdatmodul::VRTetelTabla(QObject* Owner, int TaskaKod, TTervixQuery* Query)
{
    QObject* owner = Owner ? Owner : this;
    QString table;
    // A name of its own for each call, because temporary tables stay until the session ends and a
    // second preview would collide with the first.
    TervixQuery::UniqueTempTableName(table);
    TervixQuery::ExecSQLText(QStringLiteral("create temporary table ") + table
                             + QStringLiteral(" (like vrtetel including defaults)"));
    std::unique_ptr<TTervixQuery> cel(CreateTervixQuery(owner, QStringLiteral("select * from ") + table, true,
                                                        QStringLiteral("kod")));
    cel->Open();
    // Merging compares a row only with the last target row, so the order by article and start
    // number is essential; in another order neighbouring ranges would stay apart.
    auto forras = Lekerdezes(QStringLiteral("select * from vrtetel where taska=:taska order by cikk, sorszamtol, sorszamig"),
                             {QStringLiteral("taska")}, {TaskaKod}, owner);
    bool vanCel = false;
    for (forras->First(); !forras->Eof(); forras->Next()) {
        TField* fTol = forras->FBN(QStringLiteral("sorszamtol"));
        TField* fIg = forras->FBN(QStringLiteral("sorszamig"));
        bool uj = !vanCel;
        // A new target row starts when the article differs, when only one of the two has a start
        // number, or when the start is not exactly one above the last end. Rows of one article
        // without start numbers are therefore merged with each other.
        if (vanCel) {
            TField* cTol = cel->FBN(QStringLiteral("sorszamtol"));
            if (cel->FBN(QStringLiteral("cikk"))->AsInteger() != forras->FBN(QStringLiteral("cikk"))->AsInteger())
                uj = true;
            else if (fTol->IsNull() != cTol->IsNull())
                uj = true;
            else if (!fTol->IsNull() && fTol->AsLargeInt() != cel->FBN(QStringLiteral("sorszamig"))->AsLargeInt() + 1)
                uj = true;
        }
        if (uj) {
            cel->Append();
            // Starts from zero because the quantity of each source row is added below, including
            // the first.
            cel->FBN(QStringLiteral("db"))->SetAsFloat(0);
            vanCel = true;
        } else {
            cel->Edit();
        }
        // The start number is set once, from the first row of the range, while the end number
        // moves on with every merged row.
        if (cel->FBN(QStringLiteral("sorszamtol"))->IsNull() && !fTol->IsNull())
            cel->FBN(QStringLiteral("sorszamtol"))->SetAsLargeInt(fTol->AsLargeInt());
        if (!fIg->IsNull())
            cel->FBN(QStringLiteral("sorszamig"))->SetAsLargeInt(fIg->AsLargeInt());
        cel->FBN(QStringLiteral("taska"))->SetValue(forras->FBN(QStringLiteral("taska"))->AsVariant());
        cel->FBN(QStringLiteral("cikk"))->SetValue(forras->FBN(QStringLiteral("cikk"))->AsVariant());
        try {
            cel->FBN(QStringLiteral("ar"))->SetValue(forras->FBN(QStringLiteral("ar"))->AsVariant());
        } catch (const std::exception&) {
            // the price is not needed for the ranges
        }
        cel->FBN(QStringLiteral("db"))->SetAsFloat(cel->FBN(QStringLiteral("db"))->AsFloat()
                                                    + forras->FBN(QStringLiteral("db"))->AsFloat());
        cel->Post();
    }
    // The caller's query is turned to the temporary table, so its earlier SQL is lost.
    Query->Close();
    Query->SetSQLText(QStringLiteral("select cikk.cikkszam, cikk.nev as cikknev, cikk.sorszam_hossz, cikk.vtsz, tt1.* from ")
                      + table + QStringLiteral(" as tt1 inner join cikk on cikk.kod=tt1.cikk"));
    Query->Open();
}

namespace GuiDatamodule {

// Builds the "your product is ready" letter from the stored template and the bag's data. Errors
// are logged and not thrown, so the state change around it goes on. NevKod is overwritten only
// when the bag has a contact.
void TermekeElkeszultLevel(int TaskaKod, QString& Body, QString& Subject, int& NevKod)
{
    Naploz(QStringLiteral("Terméke elkészült, MolvTrax HTML sablon levél betöltése. Táska kód: ") + QString::number(TaskaKod));
    // Declared outside the try block so that the error entry at the end can include whatever was
    // put together before the failure.
    QString parameterek;
    try {
        // Called inside a state change's transaction: a failed statement of
        // the letter must not spoil it, so the letter gets a savepoint.
        TPgTransaction sp(GlobalPgConnection.data(), TPgTransactionMode::SavepointIfOpen);
        Naploz(QStringLiteral("Paraméterek betöltése."));
        TTermeke_Elkeszult_Parameterek lp;
        HTMLFormalevel::TermekeElkeszultParameterekBetoltese(lp);
        Subject = lp.Targy;
        Body = GlobalOpcioTabla()->ReadText(QStringLiteral("Termeke_Elkeszult_Email"), QString());
        Naploz(QStringLiteral("Lekérdezés."));
        auto q = Lekerdezes(
            QStringLiteral("select t.szam, coalesce(t.td, 0) as td, coalesce(t.tdsuly, 0) as tdsuly,"
                           " coalesce(t.ear, 0) as ear, coalesce(t.szamlazni, 0) as szamlazni, coalesce(t.afa, 0) as afa,"
                           " t.partner, t.taskaszam, t.cim, p.company, p.email,"
                           " n.kod as nevkod, n.nev as nevnev, n.email as nevemail,"
                           " coalesce((select m.suly from munka m where m.taska=t.szam order by m.kod limit 1), 0) as suly,"
                           " coalesce((select sum((coalesce(s.netto, 0) * coalesce(s.db, 0)) * ((100 + coalesce(s.afa, 0)) / 100))"
                           "   from szamla s where s.taska=t.szam), 0) as szamlazott"
                           " from taska t left join partner p on p.code=t.partner left join nev n on n.kod=t.nev"
                           " where t.szam=:szam"),
            {QStringLiteral("szam")}, {TaskaKod});
        if (q->Eof()) {
            NaplozHiba(QStringLiteral("Nem találtam a táska paramétereket!"));
            // An empty body tells the caller not to send a letter.
            Body.clear();
            return;
        }
        Naploz(QStringLiteral("Összeállítás."));
        auto s = [&q](const char* n) { return q->FBN(QString::fromLatin1(n))->AsString(); };
        auto f = [&q](const char* n) { return q->FBN(QString::fromLatin1(n))->AsFloat(); };
        const QString ceg = s("company");
        QString email = s("email");
        QString nev;
        const int kontakt = q->FBN(QStringLiteral("nevkod"))->AsInteger();
        // The contact's name and e-mail address take precedence over the company's, even when the
        // contact's address is empty.
        if (kontakt > 0) {
            NevKod = kontakt;
            TTervixNevData* n = TervixCommonTools::GetNevData(kontakt);
            nev = n->daNev();
            email = n->daEmail();
        }
        // The greeting falls back step by step: the contact's name, then the company, then a
        // general word for partner.
        QString cimzett = nev.trimmed();
        if (cimzett.isEmpty())
            cimzett = ceg;
        if (cimzett.isEmpty())
            cimzett = QStringLiteral("Partnerünk");
        // The bag's own weight for the product fee counts when it is above zero; otherwise the
        // weight of the bag's first work item is used.
        const double suly = f("tdsuly") > 0 ? f("tdsuly") : f("suly");
        // The open part is price times quantity plus weight times fee, with VAT; what is already
        // invoiced is added after that. Price 10, quantity 1000, weight 20, fee 50, VAT 27 and
        // nothing invoiced give (10000 + 1000) * 1.27 = 13970, shown as "13970 HUF".
        const double ossz = (f("ear") * f("szamlazni") + suly * f("td")) * ((f("afa") + 100) / 100) + f("szamlazott");
        const QString osszSzoveg = QString::number(static_cast<qint64>(std::llround(ossz))) + QStringLiteral(" HUF");
        // These placeholders must be written in capitals in the template, unlike those in
        // AutoUzenetHTML.
        Body.replace(QStringLiteral("{CIMZETT}"), cimzett);
        Body.replace(QStringLiteral("{TASKASZAM}"), s("taskaszam"));
        Body.replace(QStringLiteral("{TASKACIM}"), s("cim"));
        Body.replace(QStringLiteral("{OSSZ_AR}"), osszSzoveg);
        Body.replace(QStringLiteral("{QR}"), kephtml::QRKodHTMLKep(s("taskaszam"), 200, 200));
        Naploz(QStringLiteral("HTML kész."));
        parameterek = QStringList{QStringLiteral("Partner kód: ") + s("partner"), QStringLiteral("Cég: ") + ceg,
                                  QStringLiteral("Címzett név: ") + cimzett, QStringLiteral("Email cím: ") + email,
                                  QStringLiteral("Táskaszám: ") + s("taskaszam"), QStringLiteral("Táskacím: ") + s("cim"),
                                  QStringLiteral("Össz ár: ") + osszSzoveg}
                          .join(CR);
        Naploz(QStringLiteral("Regisztráció a formalevél táblába."));
        try {
            // A savepoint of its own: if registering the letter fails, only the registration is
            // undone, and the finished letter can still go out.
            TPgTransaction regSp(sp, TPgNesting::Savepoint);
            THTML_Formalevel_Parameterek p;
            p.Tipus_Kod = 501;
            p.Partner_Kod = q->FBN(QStringLiteral("partner"))->AsInteger();
            p.Cimzett_Ceg = ceg;
            p.Cimzett_Nev = cimzett;
            p.Cimzett_Email = email;
            p.Targy = Subject;
            p.Tartalom = Body;
            p.Parameterek = parameterek;
            p.Kikuldve = true;
            HTMLFormalevel::FormalevelNaplozas(p);
            regSp.Commit();
            Naploz(QStringLiteral(" - kész."));
        } catch (const std::exception& e) {
            NaplozHiba(QStringLiteral("Regisztrálási hiba: ") + Hiba(e));
        }
        Naploz(QStringLiteral("Formalevél HTML generálás vége."));
        sp.Commit();
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("MolvTrax formalevél készítési hiba: ") + Hiba(e));
        // Written after the letter's savepoint object has gone, so undoing the letter does not
        // undo this entry.
        Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(
            TervixCommonTools::AktUserKod, QStringLiteral("HTMLFormaLevel_ElkeszultTermek"), QString::number(TaskaKod),
            QStringLiteral("Hiba: ") + Hiba(e) + QStringLiteral("\r\n\r\nParaméterek: \r\n") + parameterek);
    }
}

}  // namespace GuiDatamodule

// --- TGuiAdatmodul: loading and look-ups -----------------------------------------------------

void TGuiAdatmodul::CegadatBetoltes()
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(this, QStringLiteral("select * from cegadat order by kod"), true,
                                                      QStringLiteral("kod"), QStringLiteral("cegadat_kod_seq")));
    q->Open();
    // Fills the default company's address from the e-invoice seller data only while its street
    // name is empty. Once a street name is stored, later loads leave the record alone, so changes
    // made by hand are kept.
    if (q->Locate(QStringLiteral("alapertelmezett"), true) && q->FBN(QStringLiteral("utcanev"))->AsString().isEmpty()) {
        SzamlaSzolgaltatas::TESzamlaEladoParameterek e;
        if (SzamlaSzolgaltatas::ESzamlaEladoParameterek(SzamlaSzolgaltatas::AktivSzamlaCeg, e)) {
            q->Edit();
            auto set = [&q](const char* n, const QString& v) { q->FBN(QString::fromLatin1(n))->SetAsString(v); };
            // Postcode and town are kept when already filled in, while the name, tax numbers and
            // the rest of the address are overwritten.
            if (q->FBN(QStringLiteral("isz"))->AsString().isEmpty())
                set("isz", e.Irsz);
            if (q->FBN(QStringLiteral("varos"))->AsString().isEmpty())
                set("varos", e.Varos);
            set("nev", e.CegNev);
            set("adoszam", e.Adoszam);
            set("EUAdoszam", e.EUAdoszam);
            set("utcanev", e.Kozter);
            set("utcajelleg", e.KozterJelleg);
            set("hazszam", e.HazSzam);
            set("epulet", e.Epulet);
            set("LepcsoHaz", e.LepcsoHaz);
            set("Emelet", e.Emelet);
            set("Ajto", e.Ajto);
            // This column is looked up with FindField, so a table without it does not stop the
            // loading.
            if (TField* k = q->FindField(QStringLiteral("kisadozo")))
                k->SetAsBoolean(e.KisAdozo);
            q->Post();
        }
    }
    // Copied after the completion above, so that Cegadat holds the filled-in address.
    TervixCommonTools::QueryToClientDataSet(q.get(), Cegadat, {}, true, -1);
}

void TGuiAdatmodul::DobozRaklapBetoltes()
{
    // The temporary query lives until the end of the whole statement, long enough for the copying.
    // Only active boxes are loaded, while the pallets below come without a filter.
    TervixCommonTools::QueryToClientDataSet(Lekerdezes(QStringLiteral("select * from dobozok where aktiv=true")).get(),
                                            Dobozok, {}, true, -1);
    TervixCommonTools::QueryToClientDataSet(Lekerdezes(QStringLiteral("select * from raklapok")).get(), Raklapok, {},
                                            true, -1);
    // Comes last, after the pallets have been loaded again.
    DiszpoSzolgaltatas::RaklapListaFrissites();
}

void TGuiAdatmodul::TermekdijBetoltes()
{
    TervixCommonTools::QueryToClientDataSet(Lekerdezes(QStringLiteral("select * from termekdij order by nev")).get(),
                                            Termekdijak, {}, true, -1);
}

// Returns the shared table itself, standing on the found row. The next look-up moves it, so read
// the needed fields first, and do not delete it. Null means not found or not loaded yet.
TDataSet* TGuiAdatmodul::TermekdijKereses(int Kod)
{
    return Termekdijak->Active() && Termekdijak->Locate(QStringLiteral("kod"), Kod) ? Termekdijak : nullptr;
}

// Nev is written only on success; for an unknown code the caller's text stays as it was.
bool TGuiAdatmodul::KodhozNev(int Kod, QString& Nev)
{
    if (!Felhasznalok->Active())
        Felhasznalok->Open();
    if (!Felhasznalok->Locate(QStringLiteral("kod"), Kod))
        return false;
    Nev = Felhasznalok->FBN(QStringLiteral("nev"))->AsString();
    return true;
}

QString TGuiAdatmodul::FelhasznaloNev(int Kod)
{
    QString nev;
    return KodhozNev(Kod, nev) ? nev : QStringLiteral("-");
}

int TGuiAdatmodul::KodhozSzin(int Kod)
{
    if (!Szinek->Active())
        Szinek->Open();
    return Szinek->Locate(QStringLiteral("kod"), Kod) ? Szinek->FBN(QStringLiteral("szin"))->AsInteger() : -1;
}

void TGuiAdatmodul::KodNevSzoveg(const QString& Kod, TDataSet* DataSet, QString& Text)
{
    if (DataSet && DataSet->Active() && DataSet->Locate(QStringLiteral("kod"), Kod))
        Text = Kod + QStringLiteral(": ") + DataSet->FieldByName(QStringLiteral("nev"))->AsString();
    else
        Text = Kod + QStringLiteral(": ") + QStringLiteral("???");
}

void TGuiAdatmodul::TermekdijKodokSzoveg(const QString& K1, const QString& K2, const QString& K3, const QString& K4,
                                         QString& Text)
{
    // First line: the four codes run together as the full code. Below it comes one line for each
    // part with its name, each looked up in the table of its own position.
    Text = K1 + K2 + K3 + K4;
    const QString kodok[] = {K1, K2, K3, K4};
    TDataSet* tablak[] = {TermekdijKodok1, TermekdijKodok2, TermekdijKodok3, TermekdijKodok4};
    for (int i = 0; i < 4; ++i) {
        QString sor;
        KodNevSzoveg(kodok[i], tablak[i], sor);
        Text += CR + sor;
    }
}

// False also when the table is not loaded or the code is unknown, so false alone does not prove
// that no declaration is needed.
bool TGuiAdatmodul::PenzugyiKodNyilatkozatKell(const QString& Kod)
{
    TDataSet* d = TermekdijKodok3;
    return d && d->Active() && d->Locate(QStringLiteral("kod"), Kod)
           && d->FieldByName(QStringLiteral("Nyilatkozatkell"))->AsBoolean();
}

int TGuiAdatmodul::VendorPartnerKod(const QString& VendorKod)
{
    if (!Vendorok || !Vendorok->Active() || !Vendorok->Locate(QStringLiteral("vendorkod"), VendorKod))
        return -1;
    // A vendor row without a partner counts the same as an unknown vendor, so callers have only -1
    // to test.
    const int p = Vendorok->FieldByName(QStringLiteral("partner"))->AsInteger();
    return p > 0 ? p : -1;
}

// Compares only the first eight characters of the tax number; a shorter one is never found. On
// success the table is left standing on the member.
bool TGuiAdatmodul::TvxConTagKereses(const QString& AdoSzam)
{
    if (AdoSzam.size() < 8 || !TvxConTagok)
        return false;
    const int i = TvxConTagLista.indexOf(AdoSzam.left(8));
    if (i < 0)
        return false;
    // The position in the list is used as the position in the table, so TvxConTagLista must be
    // kept in the same row order as TvxConTagok; sorting one alone would select the wrong member.
    TvxConTagok->First();
    TvxConTagok->MoveBy(i);
    return true;
}

void TGuiAdatmodul::TagTipusLeiras(TDataSet* DataSet, QString& Text)
{
    // A type name already delivered by the query wins over the dictionary and the note. The field
    // is optional, as queries without it come here too.
    TField* tn = DataSet->FindField(QStringLiteral("tipusnev"));
    if (tn && !tn->AsString().isEmpty()) {
        Text = tn->AsString();
        return;
    }
    const QString tipus = TipusSzotar.value(DataSet->FieldByName(QStringLiteral("tipus"))->AsInteger());
    const QString megj = DataSet->FieldByName(QStringLiteral("megj"))->AsString();
    // One printing house sees the type and the note together. Elsewhere the note replaces the
    // type, and a type meaning "none" is shown as empty.
    if (TervixCommonTools::IsNyomda488())
        Text = (tipus + u' ' + megj).trimmed();
    else if (!megj.isEmpty())
        Text = megj;
    else
        Text = tipus == Tr(QStringLiteral("Nincs")) ? QString() : tipus;
}

void TGuiAdatmodul::TagTipusLeirasKodbol(int TagKod, QString& Text)
{
    auto q = Lekerdezes(QStringLiteral("select tipus, megj from tag where kod=:kod"), {QStringLiteral("kod")}, {TagKod});
    if (q->Eof())
        Text = QStringLiteral("????");
    else
        TagTipusLeiras(q.get(), Text);
}

void TGuiAdatmodul::DatumSzovegRepositorybol(const QDate& Date, QString& Text)
{
    Text = FormatDateTime(DatumRepositoryFormat, QDateToDateTime(Date));
}

// --- Alerter, technologies, RTF ---------------------------------------------------------------

void TGuiAdatmodul::AlerterInditas()
{
    // Tag counts the users of the shared alerter: with two starts, the first stop leaves it
    // running and only the second one ends it. Every start therefore needs exactly one stop.
    ++Alerter->Tag;
    if (!Alerter->Active())
        Alerter->Start();
}

void TGuiAdatmodul::AlerterLeallitas()
{
    // A stop without a start is ignored, as a count below zero would make the next start
    // ineffective.
    if (Alerter->Tag < 1)
        return;
    if (--Alerter->Tag == 0)
        Alerter->Stop();
}

// Returns whether the code was registered before this call, so the first call for a code gives
// false and later ones true. A code outside 0 to 103 gives false as well and is not registered.
bool TGuiAdatmodul::TechkodRegisztralas(int Kod)
{
    if (Kod < 0 || Kod > 103)
        return false;
    const bool volt = RegisztraltTechkodok.test(Kod);
    RegisztraltTechkodok.set(Kod);
    return volt;
}

bool TGuiAdatmodul::TechkodRegisztralt(int Kod) const
{
    return Kod >= 0 && Kod <= 103 && RegisztraltTechkodok.test(Kod);
}

void TGuiAdatmodul::RTFSzovegge(const QString& Rtf, bool EgySorban, QString& Text)
{
    // Only the one-line form is a delimited list with quoted lines; the
    // multi-line form is the lines as they stand.
    if (EgySorban)
        TervixTaskaData::RTFToPlainText(Rtf, true, Text);
    else
        Text = rtf::PlainLines(Rtf).join(QStringLiteral("\r\n"));
}

void TGuiAdatmodul::RTFMezoHozzafuzes(TField* Field, QTextEdit* RichEdit)
{
    QString text = Field->AsString();
    QString plain;
    TervixTaskaData::RTFToPlainText(text, false, plain);
    // RTF that holds only formatting has no visible text, and nothing is inserted for it.
    if (plain.isEmpty())
        return;
    text.remove(QChar(0));
    if (text.startsWith(QLatin1String("{\\rtf1\\")))
        text = plain;   // the rich edit shows RTF as its plain text
    QTextCursor c = RichEdit->textCursor();
    c.insertText(text);
    // Puts the cursor behind the inserted text, so the next field continues there and does not
    // land in front of it.
    RichEdit->setTextCursor(c);
}

void TGuiAdatmodul::RTFMezokRichEditbe(TField* Field1, TField* Field2, QTextEdit* RichEdit)
{
    // Both fields are gathered in a hidden edit first, so the visible one changes in a single step
    // and its earlier content is replaced. Nothing is put between the two texts.
    QTextEdit rejtett;
    for (TField* f : {Field1, Field2})
        if (f && !f->IsNull())
            RTFMezoHozzafuzes(f, &rejtett);
    RichEdit->setPlainText(rejtett.toPlainText());
}

void TGuiAdatmodul::ProjektFelirat(QWidget* Control, int ProjektKod)
{
    QString s = QStringLiteral("---");
    if (ProjektKod > 0) {
        TTervixProjectData* p = TervixCommonTools::GetProjectData(ProjektKod);
        if (p->Letezik())
            s = p->daSzamPartnerCim();
    }
    // Set as a property, so that different kinds of control can be passed in. The project code
    // goes into Tag even when the project does not exist and the caption shows "---".
    Control->setProperty("text", s);
    Control->setToolTip(s);
    Control->setProperty("Tag", ProjektKod);
}

int TGuiAdatmodul::RekordokMasolasa(const QString& Table, const QString& ParentField, const QString& OrderField,
                                    int OldParentKod, int NewParentKod)
{
    return TervixCommonTools::RowCopy(Table, ParentField, OrderField, OldParentKod, NewParentKod);
}

// --- Plain routines ----------------------------------------------------------------------------

namespace GuiDatamodule {

bool FajlMegnyitasEllenorzessel(const QString& Path, QString& ErrorText)
{
    try {
        const QString path = Path.trimmed();
        if (path.isEmpty()) {
            ErrorText = QStringLiteral("A fájlnév üres!");
            return false;
        }
        QString local;
        // Only paths of kind 1 are checked on the disk. For a missing one the user may still try
        // to open it, as the check also fails when a drive is merely unreachable.
        if (kxfilesystools::GetPathKind(path) == 1) {
            local = path;
            bool van = false;
            try {
                van = QFileInfo::exists(path);
            } catch (...) {
                van = false;
            }
            if (!van) {
                const QString elso = QStringLiteral("Nem létező vagy nem elérhető fájl/mappa:\r\n") + path;
                if (!frmTervixMsgDialog::TervixQuestion(elso + QStringLiteral("\r\nEnnek ellenére megpróbálja megnyitni?"),
                                                        1)) {
                    ErrorText = elso;
                    return false;
                }
            }
        } else if (QUrl(path).scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0) {
            // A file: address is turned into a local path, so that the check for programs below
            // covers it too. For other addresses local stays empty and the check is skipped.
            local = QUrl(path).toLocalFile();
        }
        QString ok;
        // Folders are left out of the program check, so a folder whose name ends like a program's
        // can still be opened.
        if (!local.isEmpty() && !QFileInfo(local).isDir() && TervixUtils::IsFuttathatoFajl(local))
            ok = QStringLiteral("Program vagy parancsfájl nem nyitható meg.");
        else if (!processes::ShellOpen(path))
            ok = QStringLiteral("A megnyitó program nem indítható.");
        if (ok.isEmpty())
            return true;
        ErrorText = QStringList{QStringLiteral("Megnyitási/indítási hiba történt!"),
                                QStringLiteral("Fájlnév: \"") + path + u'"', ok}
                        .join(QStringLiteral("\r\n"));
        return false;
    } catch (const std::exception& e) {
        ErrorText = Hiba(e);
        return false;
    }
}

void FajlMegnyitasUzenettel(const QString& Path)
{
    QString hiba;
    if (!FajlMegnyitasEllenorzessel(Path, hiba))
        frmTervixMsgDialog::TervixErrorMessage(hiba);
}

// Cancelling and a failed export both give false without a message here. FileName is passed in and
// out: the message and the opening use the name as it stands after the export dialog.
bool GridExportXLS(TcxGrid* Grid, QString& FileName, bool Uzenet, bool Megnyitas)
{
    try {
        if (!kxdevextools::ExportGridToXlsAsk(Grid, FileName))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    if (Uzenet)
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Az exportálás sikeres volt a \"%1\" fájlba!").arg(FileName));
    if (Megnyitas)
        TervixUtils::FajlMegnyitas(nullptr, FileName);
    return true;
}

// --- Window-position menu -------------------------------------------------------------------

namespace {
// The menu is found again by this object name, which is how AblakPozicioMenu knows that a window
// already has one.
const QString MenuNev = QStringLiteral("POP_SAVEPOSONCLOSE_MENU");

// The ini section joins the program code and the form's object name, so forms without a name of
// their own would share one setting.
QString Szakasz(QWidget* Form)
{
    return TervixCommonTools::ExeProgramKod() + u'\\' + Form->objectName();
}
}  // namespace

TMyPopup::TMyPopup(QWidget* AOwner) : QMenu(AOwner) {}

void AblakPozicioMentesBeallitas(QWidget* Form, bool On)
{
    TervixLocalAppStore::GlobalLocalAppStore()->LocalIni()->WriteBool(Szakasz(Form), QStringLiteral("active"), On);
}

bool AblakPozicioMentesLekeres(QWidget* Form)
{
    return TervixLocalAppStore::GlobalLocalAppStore()->LocalIni()->ReadBool(Szakasz(Form), QStringLiteral("active"), false);
}

TMyPopup* AblakPozicioMenuKereses(QWidget* Form)
{
    // Only direct children are searched, so a menu belonging to a form embedded in this one is not
    // mistaken for its own.
    return Form ? Form->findChild<TMyPopup*>(MenuNev, Qt::FindDirectChildrenOnly) : nullptr;
}

void AblakPozicioMenuKattintas(QAction* MenuItem)
{
    // The form is reached through the action's parent, the menu, and the menu's parent; this works
    // only for actions created by the menu itself. The check mark already shows the new state
    // here.
    auto* menu = qobject_cast<TMyPopup*>(MenuItem->parent());
    QWidget* form = menu ? menu->parentWidget() : nullptr;
    if (!form)
        return;
    AblakPozicioMentesBeallitas(form, MenuItem->isChecked());
    frmTervixMsgDialog::TervixShowMessage(MenuItem->isChecked()
                                              ? QStringLiteral("Az ablak méretei mostantól mentésre kerülnek!")
                                              : QStringLiteral("Az ablak méretei mostantól nem kerülnek mentésre!"));
}

void AblakPozicioMenu(QAbstractButton* Button)
{
    QWidget* form = Button ? Button->window() : nullptr;
    // A window gets one menu at most; a second button in the same window is left without it.
    if (!form || AblakPozicioMenuKereses(form))
        return;
    auto* menu = new TMyPopup(form);
    menu->setObjectName(MenuNev);
    QAction* mentes = menu->addAction(QStringLiteral("Ablak pozíció mentése"));
    mentes->setCheckable(true);
    const bool be = AblakPozicioMentesLekeres(form);
    mentes->setChecked(be);
    QObject::connect(mentes, &QAction::triggered, menu, [mentes]() { AblakPozicioMenuKattintas(mentes); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Mégsem"));
    Button->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(Button, &QWidget::customContextMenuRequested, menu,
                     [menu, Button](const QPoint& p) { menu->popup(Button->mapToGlobal(p)); });
    // Size and state are taken when the menu is created, so call this before the window is resized
    // or maximised by anything that must be compared with the original.
    menu->FOriginalState = form->windowState();
    menu->FOriginalWidth = form->width();
    menu->FOriginalHeight = form->height();
    if (be)
        form->setProperty("Position", QStringLiteral("poDesigned"));
}

// --- Wheel pickers ---------------------------------------------------------------------------------

TdxWheelPicker::TdxWheelPicker(QWidget* AOwner) : QWidget(AOwner)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
}

QComboBox* TdxWheelPicker::AddWheel(const QStringList& Items, const QList<int>& Tags)
{
    auto* w = new QComboBox(this);
    // Without a tag of its own, an item gets its position as tag: with tags {5} and three items
    // the tags are 5, 1 and 2.
    for (int i = 0; i < Items.size(); ++i)
        w->addItem(Items[i], Tags.value(i, i));
    w->setCurrentIndex(Items.isEmpty() ? -1 : 0);
    layout()->addWidget(w);
    FWheels.append(w);
    return w;
}

// Digits stand at the index equal to their value. WheelPickerErtek and WheelPickerBeallitas rely
// on this, as they work with indexes and not with tags.
QComboBox* TdxWheelPicker::AddDigitWheel()
{
    QStringList items;
    QList<int> tags;
    for (int d = 0; d <= 9; ++d) {
        items << QString::number(d);
        tags << d;
    }
    return AddWheel(items, tags);
}

// Reads the wheels from left to right as decimal digits: 3, 0 and 7 give 307. A wheel with nothing
// chosen counts as 0.
int WheelPickerErtek(const TdxWheelPicker* Picker)
{
    int v = 0;
    for (int i = 0; i < Picker->WheelCount(); ++i)
        v = v * 10 + qMax(0, Picker->Wheel(i)->currentIndex());
    return v;
}

// Fills from the last wheel backwards, and digits that do not fit are dropped: 1234 on three
// wheels shows 2, 3, 4. Value must not be negative.
void WheelPickerBeallitas(TdxWheelPicker* Picker, int Value)
{
    for (int i = Picker->WheelCount() - 1; i >= 0; --i) {
        Picker->Wheel(i)->setCurrentIndex(Value % 10);
        Value /= 10;
    }
}

int WheelPickerTag(const TdxWheelPicker* Picker, int WheelIndex)
{
    QComboBox* w = Picker->Wheel(WheelIndex);
    // 0 stands both for a missing wheel and for an item whose tag is 0.
    return w ? w->currentData().toInt() : 0;
}

void WheelPickerTagBeallitas(TdxWheelPicker* Picker, int Tag, int WheelIndex)
{
    if (QComboBox* w = Picker->Wheel(WheelIndex)) {
        const int i = w->findData(Tag);
        // An unknown tag leaves the wheel where it was.
        if (i >= 0)
            w->setCurrentIndex(i);
    }
}

// --- Other helpers ----------------------------------------------------------------------------

void UserParamsMentes()
{
    TTervixLocalAppStore* store = TervixLocalAppStore::GlobalLocalAppStore();
    // Must come before LocalIni, as it decides which ini file is used. The store is shared and the
    // place is not set back here, so later users of it get the same file.
    store->SetIniFilePlace(tsifp_LocalApplication);
    TIniFile* ini = store->LocalIni();
    const QString s = QStringLiteral("userparams");
    const TervixCommonTools::TUserParams& u = TervixCommonTools::UserParams;
    // The names are the keys in the ini file; renaming one makes users lose that saved setting.
    const std::pair<const char*, bool> kapcsolok[] = {
        {"MuveletekKibontva", u.MuveletekKibontva},
        {"TaskaLapokKibontva", u.TaskaLapokKibontva},
        {"IktatasRakerdez", u.IktatasRakerdez},
        {"KilepesRakerdez", u.KilepesRakerdez},
        {"Egyklikkfelvetel", u.Egyklikkfelvetel},
        {"TodolistaAllapot", u.TodolistaAllapot},
        {"TodolistaProblema", u.TodolistaProblema},
        {"TodolistaTerv", u.TodolistaTerv},
        {"TodolistaLejartProblema", u.TodolistaLejartProblema},
        {"TodolistaLejartDiszpo", u.TodolistaLejartDiszpo},
        {"TodolistaNincsFolyamatban", u.TodolistaNincsFolyamatban},
        {"TerhelesEllenorzes", u.TerhelesEllenorzes},
        {"EmailSMTP", u.EmailSMTP},
        {"EmailBCC", u.EmailBCC},
        {"EmailPDFis", u.EmailPDFis},
        {"AutoSzamol", u.AutoSzamol},
    };
    for (const auto& [nev, ertek] : kapcsolok)
        ini->WriteBool(s, QString::fromLatin1(nev), ertek);
    ini->WriteInteger(s, QStringLiteral("TodolistaAllapotKod"), u.TodolistaAllapotKod);
    ini->WriteBool(s, QStringLiteral("Regimenu"), false);
}

void VarakozoKurzor()
{
    TervixCommonTools::ScreenCursorBeallitas(-11);
}

void NormalKurzor()
{
    TervixCommonTools::ScreenCursorBeallitas(0);
}

// The position in this list is the result, so the order must match the list it is used with: "A1"
// is 0, "B" is 8 and "K" is 11. Letter case counts, and an unknown code gives -1.
int TekercselesiModIndex(const QString& Kod)
{
    static const QStringList kodok = {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"),
                                      QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("A6"),
                                      QStringLiteral("A7"), QStringLiteral("A8"), QStringLiteral("B"),
                                      QStringLiteral("J"),  QStringLiteral("BJ"), QStringLiteral("K")};
    return kodok.indexOf(Kod);
}

void GombFeliratSzammal(const QString& Caption, int Count, QAbstractButton* Button)
{
    QFont f = Button->font();
    // A count other than zero makes the caption bold and adds the number, as in "Caption (3)";
    // zero restores the plain caption and weight.
    f.setBold(Count != 0);
    Button->setFont(f);
    Button->setText(Count != 0 ? Caption + QStringLiteral(" (") + QString::number(Count) + u')' : Caption);
}

void EuroFelirat(QWidget* LayoutItem)
{
    if (!TervixCommonTools::Nyomda.Euros || !LayoutItem)
        return;
    // Layout items carry their text in "Caption" and ordinary widgets in "text"; the first is used
    // when it exists.
    const QVariant caption = LayoutItem->property("Caption");
    const QString mezo = caption.isValid() ? QStringLiteral("Caption") : QStringLiteral("text");
    LayoutItem->setProperty(mezo.toLatin1().constData(),
                            cxTervixDBComboBox::ReplaceTerms(LayoutItem->property(mezo.toLatin1().constData()).toString()));
}

// False only when the user cancels the memo; a database error leaves as an exception. A reference
// type missing from the table below is stored with an empty type name.
bool PortalKommentFelvetel(QObject*, int HivatkozasTipus, int HivatkozasId)
{
    QString szoveg;
    if (!frmGetValue::GetMemoValue(QStringLiteral("Üzenet"), QString(), szoveg))
        return false;
    static const QMap<int, QString> nevek = {{3, QStringLiteral("taska")},
                                             {4, QStringLiteral("softproof")},
                                             {5, QStringLiteral("fajlokmegrendeles")},
                                             {6, QStringLiteral("fajloktaska")}};
    TervixQuery::ExecSQLParams(
        QStringLiteral("insert into qw_komment (hivatkozas_tipus, hivatkozas_tipus_nev, hivatkozas_tervix_id,"
                       " felhasznalo_tervix_id, felhasznalo_nev, idopont, szoveg, web, feltoltve)"
                       " values (:tipus, :tipusnev, :id, :user, :usernev, :idopont, :szoveg, false, false)"),
        {QStringLiteral("tipus"), QStringLiteral("tipusnev"), QStringLiteral("id"), QStringLiteral("user"),
         QStringLiteral("usernev"), QStringLiteral("idopont"), QStringLiteral("szoveg")},
        {HivatkozasTipus, nevek.value(HivatkozasTipus), HivatkozasId, TervixCommonTools::AktUserKod,
         TervixCommonTools::CurUserData.nev, QDateTime::currentDateTime(), szoveg});
    return true;
}

// --- Network link -------------------------------------------------------------------------

void TvxConToken(int NyomdaKod, int Muvelet, int Adat, QString& Token)
{
    // The order of the three numbers and the lower case are part of the token; the same values
    // give the same token each time.
    Token = BeszerzesSzolgaltatas::TvxConTokenDigest(QString::number(NyomdaKod) + QString::number(Muvelet)
                                                     + QString::number(Adat))
                .toLower();
}

// Stores the request first and sends it second, because TvxConKuldes refers to the stored row by
// its code. If sending fails, the row stays in tvxcon, the error is shown and the result is false.
bool TvxConFeladas(int NyomdaKod, int CegKod, int Adat, const QString& QcData, const QString& Megjegyzes,
                   int Muvelet, int UserKod)
{
    Naploz(QStringLiteral("TvxCon feladás kezdete."));
    Naploz(QStringLiteral("Token kérés."));
    QString token;
    TvxConToken(NyomdaKod, Muvelet, Adat, token);
    Naploz(QStringLiteral("Adatlekérés."));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from tvxcon where false"), true,
                                                      QStringLiteral("kod"), QStringLiteral("tvxcon_kod_seq")));
    q->Open();
    q->Append();
    q->FBN(QStringLiteral("nyomdakod"))->SetAsInteger(NyomdaKod);
    q->FBN(QStringLiteral("cegkod"))->SetAsInteger(CegKod);
    q->FBN(QStringLiteral("muvelet"))->SetAsInteger(Muvelet);
    q->FBN(QStringLiteral("irany"))->SetAsInteger(0);
    q->FBN(QStringLiteral("adat"))->SetAsInteger(Adat);
    q->FBN(QStringLiteral("token"))->SetAsString(token);
    q->FBN(QStringLiteral("x_ins_user"))->SetAsInteger(UserKod);
    q->FBN(QStringLiteral("megjegyzes"))->SetAsString(Megjegyzes);
    q->FBN(QStringLiteral("qc_data"))->SetAsString(QcData);
    q->Post();
    // Read back after Post, because a new row gets its code from the sequence and not from the
    // caller.
    const int kod = q->FBN(QStringLiteral("kod"))->AsInteger();
    bool elkuldve = false;
    if (kod > 0) {
        Naploz(QStringLiteral("Feladás ág."));
        QString hiba;
        elkuldve = BeszerzesSzolgaltatas::TvxConKuldes(TervixCommonTools::Nyomda.kod, kod, Muvelet, hiba);
        if (!elkuldve)
            frmTervixMsgDialog::TervixErrorMessage(hiba);
    }
    Naploz(QStringLiteral("TvxCon feladás vége."));
    return elkuldve;
}

void TvxConUzenetFeladas(int TvxConKod)
{
    QString hiba;
    if (!BeszerzesSzolgaltatas::TvxConUzenetKuldes(TervixCommonTools::Nyomda.kod, TvxConKod, hiba))
        frmTervixMsgDialog::TervixErrorMessage(hiba);
}

// Looks for the contact already paired with this QC code. If there is none, the user chooses one
// and the pair is stored, so the question comes only once for each code. Cancelling stores nothing
// and gives false.
bool QcSzotarNevKod(int PartnerKod, int QcKod, int& Kod, const QString& UjNev, const QString& UjBeosztas)
{
    auto q = Lekerdezes(QStringLiteral("select kod from qc_szotar where tipus='nev' and qckod=:qckod"),
                        {QStringLiteral("qckod")}, {QcKod});
    if (!q->Eof()) {
        Kod = q->FBN(QStringLiteral("kod"))->AsInteger();
        return true;
    }
    if (!PartnerSzolgaltatas::KapcsolattartoValasztas(PartnerKod, Kod, UjNev, UjBeosztas))
        return false;
    TervixQuery::ExecSQLParams(QStringLiteral("insert into qc_szotar (tipus, qckod, kod) values ('nev', :qckod, :kod)"),
                               {QStringLiteral("qckod"), QStringLiteral("kod")}, {QcKod, Kod});
    return true;
}

// --- Calendar ---------------------------------------------------------------------------------

namespace {
// yyyymmdd -> (mark, name)
std::unique_ptr<QMap<QString, QPair<int, QString>>> g_szabadnapok;
}  // namespace

void SzabadnapokFrissites()
{
    Naploz(QStringLiteral("RefreshSzabadnapok"));
    // The new list is built separately and put in place at the end, so a failed query leaves the
    // old list usable. If a day occurs twice, the row read last wins.
    auto lista = std::make_unique<QMap<QString, QPair<int, QString>>>();
    auto q = Lekerdezes(QStringLiteral("select datum, jel, megnevezes from munkaszunetinapok order by datum"));
    for (q->First(); !q->Eof(); q->Next())
        lista->insert(q->FBN(QStringLiteral("datum"))->AsVariant().toDate().toString(QStringLiteral("yyyyMMdd")),
                      {q->FBN(QStringLiteral("jel"))->AsInteger(), q->FBN(QStringLiteral("megnevezes"))->AsString()});
    g_szabadnapok = std::move(lista);
    Naploz(QStringLiteral(" ... ") + QString::number(g_szabadnapok->size()) + QStringLiteral(" bejegyzés"));
}

// Loads the list at the first question. Only listed days with a mark below 3 count as holidays; an
// unlisted day gives false, also when it falls on a weekend.
bool UnnepnapE(const QDate& Date)
{
    if (!g_szabadnapok)
        SzabadnapokFrissites();
    const auto it = g_szabadnapok->constFind(Date.toString(QStringLiteral("yyyyMMdd")));
    return it != g_szabadnapok->constEnd() && it->first < 3;
}

void SzabadnapokFelszabaditas()
{
    // Not a final step: the next UnnepnapE call loads the list again.
    g_szabadnapok.reset();
}

}  // namespace GuiDatamodule
