/*
 * Brings partners, product categories and job bags over to NAV as create-or-update: the record is
 * looked up by its identifier, the program's values are laid over what was found, Create or Update
 * is called and the posting is recorded. Sending a job bag first sends its partner, then its main
 * job bag through a recursive call, then its category, and gives up when one of these fails. A
 * process-wide list of waiting job bags ties the recursive calls together and ends chains that
 * loop. The sends run inside NavKozos::Muvelet, which turns an Exception into a false result.
 * Initialization at the end puts these functions behind the program's hooks and menu entries.
 */
#include "interfaces/navision/navpartnerek.h"

#include "base/kxsystools.h"
#include "base/kxtextfiles.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "hooks/interfaceshooks.h"
#include "invoicing/szamlamentes.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "interfaces/navision/nav_itemform.h"
#include "interfaces/navision/navablak.h"
#include "interfaces/navision/navfeladasok.h"
#include "interfaces/navision/navgyartaskoziform.h"
#include "interfaces/navision/navkozos.h"
#include "interfaces/navision/navregisztraciok.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace NavPartnerek {

namespace {

// The job bags taken up and not yet sent during one top-level sending.
QStringList& FeladandoTaskak()
{
    // Shared by the nested ifTervixNav_SendJob calls, which is why it outlives a single call; the
    // outermost call empties it when it ends. It has no locking, so sendings must not run in
    // parallel.
    static QStringList l;
    return l;
}

// Ignores case just as the removal in ifTervixNav_SendJob does; if the two compared differently, a
// job bag could stay listed after it was sent.
bool Listazva(const QString& Taskaszam) { return FeladandoTaskak().contains(Taskaszam, Qt::CaseInsensitive); }

QString Szoveg(TTervixQuery* q, const char* Mezo) { return q->FieldByName(QString::fromLatin1(Mezo))->AsString(); }

// A NULL date becomes an empty string, so it never reaches the date conversion.
QString Datum(TTervixQuery* q, const char* Mezo)
{
    TField* f = q->FieldByName(QString::fromLatin1(Mezo));
    return f->IsNull() ? QString() : NavKozos::XmlDate(DateTimeToQDate(f->AsDateTime()));
}

// Create and Update take the record nested under the page's name, for example a member WS_Job
// holding the fields, whereas Read takes the bare No. This adds that outer level.
TSoapRecord Egy(const QString& Member, const TSoapRecord& R)
{
    TSoapRecord x;
    x.SetRecord(Member, R);
    return x;
}

// The job bag's data as NAV takes it. usertabla is felhasznalo here.
const char* const SendJobQuery =
    "select t.taskaszam as \"No\", t.szam, "
    "case when coalesce(t.utan, 0) = 4 then cast(t.utannyomas as varchar(10)) else t.taskaszam end as \"MainJobNo\", "
    "coalesce(t.szamlazni,0) * coalesce(t.ear,0) * coalesce(t.szamlaarfolyam,1) "
    "  + coalesce((select sum(db*netto*(100+afa)/100) from szamla where taska=t.szam) * coalesce(t.szamlaarfolyam,1), 0) "
    "  as \"Amount_Of_Order\", "
    "t.cim as \"Description\", u1.nev as \"PersonResponsible\", t.anyagle as \"StartingDate\", "
    "t.szallitas as \"EndingDate\", t.dev as \"InvoiceCurrencyCode\", '' as \"BilltoCustomerNo\", "
    "t.partner as \"TervixID\", u1.kod as \"ResponsiblePersonID1\", u1.nev as \"ResponsiblePersonName1\", "
    "u2.kod as \"ResponsiblePersonID2\", u2.nev as \"ResponsiblePersonName2\", "
    "substr(coalesce(t.memo, ''), 1, 250) as \"Notification1\", '' as \"Notification2\", '' as \"Notification3\", "
    "t.rendszam as \"PONumber\", t.ceg as \"SectorCode\", t.kateg, tk.cikkszam as \"ProductCategoryCode\", "
    "t.utan, t.utannyomas "
    "from taska t left join felhasznalo u1 on u1.kod = t.userkod left join felhasznalo u2 on u2.kod = t.kereskedo "
    "left join taskateg tk on tk.kod = t.kateg where t.taskaszam = :taskaszam";

}  // namespace

// An empty result also comes back for an unknown partner, so it does not prove that the partner
// exists. Only a truly empty text counts as missing; a single space passes as filled.
QString PartnerFigyelmeztetesek(int PartnerKod)
{
    auto q = TervixRovid::Nyit(QStringLiteral("select * from partner where code = :code"), QStringLiteral("code"),
                               PartnerKod);
    if (q->Eof())
        return {};
    // The table's order is the order of the warnings: a partner lacking zip and email gets the
    // Irsz line first, then the Email cím line. A new row here is enough to have one more column
    // checked.
    const struct {
        const char* Mezo;
        const char* Szoveg;
    } mezok[] = {{"company", "Név"},          {"adoszam", "Adószám"},   {"zip", "Irsz"},
                 {"city", "Város"},           {"street", "Cím"},        {"fizmod", "Fizetési mód"},
                 {"orszagtipus", "Országtípus"}, {"email", "Email cím"}};
    QString w;
    for (const auto& m : mezok)
        if (Szoveg(q.get(), m.Mezo).isEmpty())
            w += QStringLiteral("\r  ") + L(m.Szoveg) + QStringLiteral(" nincs kitöltve");
    return w;
}

// The partner is looked up before the operation frame starts, which is what keeps an unknown code
// free of window and error line. ifTervixNav_SendJob relies on the false result to stop its own
// sending.
bool ifTervixNav_GetPartnerSync(int PartnerKod, QWidget* Owner, bool Silent)
{
    auto q = TervixRovid::Nyit(QStringLiteral("select * from partner where code = :code"), QStringLiteral("code"),
                               PartnerKod);
    if (q->Eof())
        return false;
    const QString figyelmeztetes = PartnerFigyelmeztetesek(PartnerKod);
    return NavKozos::Muvelet(
        QStringLiteral("ifTervixNav_GetPartnerSync"), QString(), Owner, Silent, NavKozos::TMuveletFajta::Feladas,
        NavKozos::TZaras::Letrehozo, [&] {
            // The warnings only inform: the posting goes on with the empty fields. They are
            // written only if a window exists at that moment, hence the null check.
            if (!figyelmeztetes.isEmpty())
                if (TfrmTervixNavisionInterface* w = NavAblak::Aktualis())
                    w->LogLine(L(" * Navision Partner feladási figyelmeztetés! * \r") + figyelmeztetes);
            const QString P = QStringLiteral("WS_Customer");
            const QString kod = QString::number(PartnerKod);
            const QList<TSoapRecord> talalat =
                NavKozos::ReadMultiple(P, {navregisztraciok::Filter(P, QStringLiteral("Tervix_ID"), kod)});
            // No match on Tervix_ID means Create; otherwise the first match is updated. Starting
            // from the record that was read sends its other members back too, among them those
            // that are not set below.
            const bool uj = talalat.isEmpty();
            TSoapRecord v = uj ? TSoapRecord() : talalat.first();
            if (uj)
                v.Set(QStringLiteral("Tervix_ID"), NavKozos::Cut(kod, 20));
            // A long street is split over two fields: with 70 characters, the first 50 go to
            // Address and the remaining 20 to Address_2. Anything beyond 100 characters is
            // dropped.
            const QString utca = Szoveg(q.get(), "street");
            v.Set(QStringLiteral("Name_"), NavKozos::Cut(Szoveg(q.get(), "company"), 50));
            v.Set(QStringLiteral("Post_Code"), NavKozos::Cut(Szoveg(q.get(), "zip"), 20));
            v.Set(QStringLiteral("City"), NavKozos::Cut(Szoveg(q.get(), "city"), 30));
            v.Set(QStringLiteral("Address"), NavKozos::Cut(utca, 50));
            if (utca.size() > 50)
                v.Set(QStringLiteral("Address_2"), utca.mid(50, 50));
            v.Set(QStringLiteral("Phone_No"), NavKozos::Cut(Szoveg(q.get(), "tel"), 30));
            v.Set(QStringLiteral("Payment_Method_Code"), NavKozos::Cut(Szoveg(q.get(), "fizmod"), 10));
            v.Set(QStringLiteral("VAT_Registration_No"), NavKozos::Cut(Szoveg(q.get(), "adoszam"), 20));
            v.Set(QStringLiteral("E_Mail"), NavKozos::Cut(Szoveg(q.get(), "email"), 80));
            v.Set(QStringLiteral("Customer_Posting_Group"), Szoveg(q.get(), "orszagtipus"));
            NavKozos::Hivas(navregisztraciok::Page(P), uj ? QStringLiteral("Create") : QStringLiteral("Update"),
                            Egy(P, v));
            // Must directly follow the Create or Update, because it takes the record and its Key
            // from the link's last answer; another call in between would replace that answer.
            NavKozos::NavisionFeladasRogzitese(QStringLiteral("partner"), PartnerKod, TervixCommonTools::AktUserKod);
        });
}

// The return value separates two cases that both give zeros: true means NAV answered, even if it
// has no such customer, while false means the query failed and UtolsoHiba holds the message. It
// runs without the operation frame, so it catches its exceptions itself.
bool ifTervixNav_GetPartnerBalances(int PartnerKod, double& Hitelkeret, double& Egyenleg, double& Nyitott)
{
    Hitelkeret = Egyenleg = Nyitott = 0;
    try {
        const QString P = QStringLiteral("WS_Customer");
        const QList<TSoapRecord> talalat = NavKozos::ReadMultiple(
            P, {navregisztraciok::Filter(P, QStringLiteral("Tervix_ID"), QString::number(PartnerKod))});
        if (!talalat.isEmpty()) {
            Hitelkeret = NavKozos::FloatOf(talalat.first(), QStringLiteral("Credit_Limit_LCY"));
            Egyenleg = NavKozos::FloatOf(talalat.first(), QStringLiteral("Balance_LCY"));
            Nyitott = NavKozos::FloatOf(talalat.first(), QStringLiteral("Outstanding_Orders_LCY"));
        }
        return true;
    } catch (const std::exception& e) {
        // Clears the figures again in case the error came after some were already filled in, so a
        // caller never sees a mix of real values and zeros.
        Hitelkeret = Egyenleg = Nyitott = 0;
        NavKozos::UtolsoHiba() = ExceptionMessage(e);
        NaplozHiba(QStringLiteral("    ERROR: (ifTervixNav_GetPartnerBalances) %1").arg(ExceptionMessage(e)));
        return false;
    }
}

bool ifJobExists(const QString& Taskaszam)
{
    Naploz(L("ifJobExists.Begin (Táska meglétének ellenőrzése, táskaszám: \"%1\" )").arg(Taskaszam));
    bool van = false;
    try {
        // Raised inside the try on purpose of the flow below: an empty number takes the same path
        // as a failed call, with an error line, the closing log line and false.
        if (Taskaszam.isEmpty())
            throw Exception(L("Táskaszám nincs kitöltve!"));
        TSoapRecord r;
        // Read is asked by job number, and the job counts as existing only if the answer contains
        // a WS_Job record; an answer without one is a plain "no", not an error.
        r.Set(QStringLiteral("No"), Taskaszam);
        van = NavKozos::Hivas(navregisztraciok::Page(QStringLiteral("WS_Job")), QStringLiteral("Read"), r)
                  .Has(QStringLiteral("WS_Job"));
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("    ERROR: (ifJobExists) %1").arg(ExceptionMessage(e)));
        van = false;
    }
    Naploz(QStringLiteral("ifJobExists.End - Success:") + (van ? QStringLiteral("True") : QStringLiteral("False")));
    return van;
}

bool ifTervixNav_SendProductCategories(int KategKod, QWidget* Owner, bool Silent)
{
    return NavKozos::Muvelet(
        QStringLiteral("ifTervixNav_SendProductCategories"), QString(), Owner, Silent, NavKozos::TMuveletFajta::Feladas,
        NavKozos::TZaras::Letrehozo, [&] {
            // The query runs inside the frame, so an unknown category is reported as a failed
            // operation with a message, unlike an unknown partner in ifTervixNav_GetPartnerSync.
            auto q = TervixRovid::Nyit(QStringLiteral("select cikkszam, nev from taskateg where kod = :kod"),
                                       QStringLiteral("kod"), KategKod);
            if (q->Eof())
                throw Exception(L("A megadott kategóriakód (%1) nem található!!").arg(KategKod));
            const QString P = QStringLiteral("WS_ProductCategories");
            // Cut before the search, so that the filter and the stored Code use the same value.
            // ifTervixNav_SendJob cuts Product_Category_Code to the same 30 characters; changing
            // one length alone would break the match between job and category.
            const QString kod = NavKozos::Cut(Szoveg(q.get(), "cikkszam"), 30);
            const QList<TSoapRecord> talalat =
                NavKozos::ReadMultiple(P, {navregisztraciok::Filter(P, QStringLiteral("Code"), kod)});
            const bool uj = talalat.isEmpty();
            TSoapRecord k = uj ? TSoapRecord() : talalat.first();
            k.Set(QStringLiteral("Code"), kod);
            k.Set(QStringLiteral("Description"), NavKozos::Cut(Szoveg(q.get(), "nev"), 250));
            NavKozos::Hivas(navregisztraciok::Page(P), uj ? QStringLiteral("Create") : QStringLiteral("Update"),
                            Egy(P, k));
            NavKozos::NavisionFeladasRogzitese(QStringLiteral("taskateg"), KategKod, TervixCommonTools::AktUserKod);
        });
}

// Order matters: partner, main job bag and category go before the job that refers to them. If A
// names B as its main job bag and B names A, sending A lists A, calls itself for B and lists B; B
// finds A listed and does not call again, so B is sent first and then A.
bool ifTervixNav_SendJob(const QString& Taskaszam, QWidget* Owner, bool Nested, bool Silent)
{
    const QString nev = QStringLiteral("ifTervixNav_SendJob");
    const bool ok = NavKozos::Muvelet(
        nev, QStringLiteral("ifTervixNav_SendJob.Begin (%1)").arg(Taskaszam), Owner, Silent,
        NavKozos::TMuveletFajta::Feladas, NavKozos::TZaras::Letrehozo, [&] {
            auto log = [](const QString& s) { NavAblak::Naplo(s); };
            if (Taskaszam.trimmed().isEmpty())
                throw Exception(L("Táskaszám nincs kitöltve!"));
            // A nested call adds its number only if it is not yet waiting; the outermost call
            // always adds it.
            if (!Nested || !Listazva(Taskaszam))
                FeladandoTaskak() << Taskaszam;
            FeladandoTaskak().sort(Qt::CaseInsensitive);
            log(L("Táska adatok betöltése."));
            // Amount_Of_Order adds the part still to be invoiced to the invoices already made,
            // both times the rate, with a NULL rate counting as 1. With szamlazni 100, ear 5,
            // szamlaarfolyam 400 and one invoice row of db 10, netto 20, afa 27, it is 200000 +
            // 254 * 400 = 301600.
            auto q = TervixRovid::Nyit(QString::fromLatin1(SendJobQuery), QStringLiteral("taskaszam"), Taskaszam);
            log(L("Táska partner feladása."));
            // The nested operations report failure by returning false, as their frames keep the
            // exception, so each result has to be turned into an exception again to stop this job
            // bag.
            if (!ifTervixNav_GetPartnerSync(q->FieldByName(QStringLiteral("TervixID"))->AsInteger(), Owner, Silent))
                throw Exception(L("Sikertelen partner feladás miatt a táskaadatok NEM KERÜLTEK ÁTADÁSRA!"));
            log(L("Fő táska feladása - ha volt."));
            const QString fo = Szoveg(q.get(), "utannyomas");
            // Only utan = 4 with a filled utannyomas has a main job bag to send. The Listazva test
            // is what stops endless recursion when job bags refer to each other in a circle.
            if (q->FieldByName(QStringLiteral("utan"))->AsInteger() == 4 && !fo.isEmpty() && !Listazva(fo)) {
                log(L("    (!) Főtáska találat, előbb azt kell feladni: %1").arg(fo));
                if (!ifTervixNav_SendJob(fo, Owner, true, Silent))
                    throw Exception(L("Sikertelen főtáska feladás miatt a táskaadatok NEM KERÜLTEK ÁTADÁSRA!"));
            }
            log(L("Táska kateg. feladása, ha szükséges."));
            if (!Szoveg(q.get(), "kateg").isEmpty()
                && !ifTervixNav_SendProductCategories(q->FieldByName(QStringLiteral("kateg"))->AsInteger(), Owner, Silent))
                throw Exception(L("Sikertelen kategória feladás miatt a táskaadatok NEM KERÜLTEK ÁTADÁSRA!"));
            if (!Listazva(Taskaszam))
                return;   // a nested call has sent it already
            log(L("A táska feladásra szorul. Táskaszám: ") + Taskaszam);
            // Removes every entry of this number, whatever its case. Going from the end keeps the
            // indexes still to be visited valid after a removal.
            for (qsizetype i = FeladandoTaskak().size() - 1; i >= 0; --i)
                if (FeladandoTaskak()[i].compare(Taskaszam, Qt::CaseInsensitive) == 0)
                    FeladandoTaskak().removeAt(i);
            log(L("Interfész inicializálás."));
            const TSoapInterfaceReg& I = navregisztraciok::Page(QStringLiteral("WS_Job"));
            log(L("Job lekérés."));
            TSoapRecord r;
            r.Set(QStringLiteral("No"), Taskaszam);
            // The answer decides between Create and Update. An existing job is taken over whole
            // and then overwritten field by field, so members not set below return to NAV as they
            // were read.
            const TSoapRecord olvasott = NavKozos::Hivas(I, QStringLiteral("Read"), r);
            const bool uj = !olvasott.Has(QStringLiteral("WS_Job"));
            TSoapRecord j = uj ? TSoapRecord() : olvasott.Record(QStringLiteral("WS_Job"));
            if (uj)
                log(L("Új, létrehozzuk."));
            // Sets a member and logs its value; Description passes false and stays out of this
            // log.
            auto set = [&](const char* Mezo, const QString& Ertek, bool Naplozza = true) {
                j.Set(QString::fromLatin1(Mezo), Ertek);
                if (Naplozza)
                    log(QString::fromLatin1(Mezo) + QStringLiteral(": ") + Ertek);
            };
            set("No", NavKozos::Cut(Szoveg(q.get(), "No"), 20));
            set("Description",
                NavKozos::Cut(kxtextfiles::ReplaceControlChars(Szoveg(q.get(), "Description"), QStringLiteral(" "), true), 50),
                false);
            set("Starting_Date", Datum(q.get(), "StartingDate"));
            set("Ending_Date", Datum(q.get(), "EndingDate"));
            // Forint, written as HUF or Ft in any case, is sent as an empty currency code; another
            // currency such as EUR goes as it is, cut to 10 characters.
            const QString dev = Szoveg(q.get(), "InvoiceCurrencyCode");
            set("Invoice_Currency_Code",
                dev.toUpper() == QLatin1String("HUF") || dev.toUpper() == QLatin1String("FT") ? QString()
                                                                                              : NavKozos::Cut(dev, 10));
            set("Tervix_ID", NavKozos::Cut(Szoveg(q.get(), "TervixID"), 20));
            set("Product_Category_Code", NavKozos::Cut(Szoveg(q.get(), "ProductCategoryCode"), 30));
            set("Responsible_Person_1_ID", NavKozos::Cut(Szoveg(q.get(), "ResponsiblePersonID1"), 10));
            set("Responsible_Person_1_Name", NavKozos::Cut(Szoveg(q.get(), "ResponsiblePersonName1"), 50));
            set("Responsible_Person_2_ID", NavKozos::Cut(Szoveg(q.get(), "ResponsiblePersonID2"), 10));
            set("Responsible_Person_2_Name", NavKozos::Cut(Szoveg(q.get(), "ResponsiblePersonName2"), 50));
            set("Notification_1", NavKozos::Cut(Szoveg(q.get(), "Notification1"), 250));
            set("Notification_2", NavKozos::Cut(Szoveg(q.get(), "Notification2"), 250));
            set("Notification_3", NavKozos::Cut(Szoveg(q.get(), "Notification3"), 250));
            set("PON_Number", NavKozos::Cut(Szoveg(q.get(), "PONumber"), 30));
            set("Amount_Of_Order", NavKozos::XmlDecimal(q->FieldByName(QStringLiteral("Amount_Of_Order"))->AsFloat()));
            set("Main_Job_No", NavKozos::Cut(Szoveg(q.get(), "MainJobNo"), 20));
            // SectorCode is a zero-based index into the company names. With three names, 2 gives
            // the third one, while 3 or a negative value gives an empty sector instead of reading
            // outside the list.
            const int ceg = q->FieldByName(QStringLiteral("SectorCode"))->AsInteger();
            const QStringList& cegek = TervixCommonTools::Nyomda.CegNevekLista;
            set("Sector_Code", ceg >= 0 && ceg < cegek.size() ? NavKozos::Cut(cegek[ceg], 20) : QString());
            log(L("Újként: ") + kxsystools::BoolToYesNo(uj));
            if (uj) {
                log(L("Létrehozás."));
                NavKozos::Hivas(I, QStringLiteral("Create"), Egy(QStringLiteral("WS_Job"), j));
                log(L("Megsemmisítés."));
            } else {
                log(L("Felülírás."));
                NavKozos::Hivas(I, QStringLiteral("Update"), Egy(QStringLiteral("WS_Job"), j));
            }
            log(L("Kész."));
            // The posting is recorded under the job bag's internal szam, not under the taskaszam
            // that NAV knows as No.
            NavKozos::NavisionFeladasRogzitese(QStringLiteral("taska"), q->FieldByName(QStringLiteral("szam"))->AsInteger(),
                                               TervixCommonTools::AktUserKod);
        });
    // Runs after failures as well, since the frame has already caught the exception. Entries left
    // by an interrupted sending would otherwise make the next one skip a main job bag as already
    // waiting. A nested call must not clear, because the outer job bags are still waiting.
    if (!Nested)
        FeladandoTaskak().clear();
    return ok;
}

}  // namespace NavPartnerek

namespace NavisionInit {

// Needs to run before the hooks and menu items are used. The hooks without a return value drop the
// success flag, so a failure shows only through the operation's own window and log.
void Initialization()
{
    InterfacesHooks.NavisionPartnerSyncProc = [](int PartnerKod, QWidget* Ablak, int) {
        NavPartnerek::ifTervixNav_GetPartnerSync(PartnerKod, Ablak, false);
    };
    InterfacesHooks.NavisionEgyenlegProc = [](int PartnerKod, double& Hitelkeret, double& Egyenleg, double& Nyitott) {
        return NavPartnerek::ifTervixNav_GetPartnerBalances(PartnerKod, Hitelkeret, Egyenleg, Nyitott);
    };
    InterfacesHooks.NavisionTaskaFeladasProc = [](const QString& Taskaszam) {
        NavPartnerek::ifTervixNav_SendJob(Taskaszam, nullptr, false, false);
    };
    InterfacesHooks.NAVCikktorzsProc = [] { NAV_ItemForm::NavisionCikkMegjelenites(); };
    TervixSzamlaMentes::Regisztral(QStringLiteral("NAVISION"), [](int Kod) { NavFeladasok::SzamlaUtomunka(Kod); });
    InterfacesHooks.NavisionAnyagigenyFeladasProc = [](const QString& Taskaszam) {
        NavFeladasok::ifTervixNav_SendMaterialRequest(Taskaszam, nullptr);
    };
    InterfacesHooks.NavisionAnyagigenyTorlesProc = [](int TerhelKod) { NavFeladasok::ifTervixNav_DropMaterialRequest(TerhelKod); };
    // The job-bag pop-up's items, while the link is on at the click; what
    // fails there is the link's own report, the menu goes on.
    const auto nav = [](std::function<void(const QString& Taskaszam)> Munka) {
        // Munka is captured by value because the returned handler is called long after
        // Initialization has ended. The link's option is asked at each click, so switching it
        // takes effect without registering again.
        return [Munka](int, const QString& Taskaszam) {
            if (!TervixCommonTools::IsNavisionFeladasAktiv())
                return;
            try {
                Munka(Taskaszam);
            } catch (const Exception& e) {
                NaplozHiba(QStringLiteral("NAV Interface: ") + e.Message());
            }
        };
    };
    // A reference to the menu's own table; entries put into a copy would never reach the pop-up.
    auto& menu = dmTaskaPopupmenu::MenuProcok();
    // The user's code and name are read when the item is clicked, not at registration, so they
    // belong to whoever is logged in then.
    menu[QStringLiteral("btnNAVGyartaskozi")] = nav([](const QString& Taskaszam) {
        NAV_JobMovementForm::UjGyartaskoziFelhasznalas(Taskaszam, TervixCommonTools::AktUserKod,
                                                       TervixCommonTools::CurUserData.nev);
    });
    menu[QStringLiteral("btnNAVAnyagigeny")] =
        nav([](const QString& Taskaszam) { NavFeladasok::ifTervixNav_SendMaterialRequest(Taskaszam, nullptr); });
    menu[QStringLiteral("btnNAVTaska")] =
        nav([](const QString& Taskaszam) { NavPartnerek::ifTervixNav_SendJob(Taskaszam, nullptr, false, false); });
    menu[QStringLiteral("btnNAVEloUto")] =
        nav([](const QString& Taskaszam) { NavFeladasok::ifTervixNav_ShowJobEntries(Taskaszam, nullptr); });
}

}  // namespace NavisionInit
