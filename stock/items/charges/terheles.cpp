/*
 * Handles the material charges of job bags: a list window with filters and timed refresh, and the
 * routines that approve, issue, copy, reserve, hand over and delete a charge. The window shows a
 * wide joined query that is read only for display; an action first reloads the chosen row into the
 * one-row query udTerhel and works on that. Issuing runs through Terheles_Kiadas, which picks one
 * of several voucher routes by installation type and article, and each route books its vouchers
 * and the charge's issued quantity in one transaction. Logs, prints and other follow-up steps come
 * after the commit. Refreshing is suspended by guard objects while an action runs, so the timer
 * does not replace the list underneath it.
 */
#include "stock/items/charges/terheles.h"

#include "base/kxdstools.h"
#include "communication/events/autolog.h"
#include "communication/followup/problemak.h"
#include "framework/dmkonstansok.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "jobbag/tagplallapot.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "platform/gui/imagelist.h"
#include "stock/documents/dmvirel.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "stock/engine/tervixtekercsek.h"
#include "stock/engine/tervixkeszlethibak.h"
#include "stock/engine/tervixterhelesek.h"
#include "stock/items/charges/cikkcsomagkiadasmotor.h"
#include "stock/items/charges/cikkker.h"
#include "stock/items/charges/frmcikkcsomagterheleskiadas.h"
#include "stock/items/charges/kiad.h"
#include "stock/items/charges/kiadlista.h"
#include "stock/items/charges/rterhel.h"
#include "stock/items/charges/terhelesalabontas.h"
#include "stock/items/charges/ujterhel.h"
#include "stock/items/variant/bizonylat_egyseg_kivalaszto.h"
#include "stock/items/variant/virelbizonylatdm.h"
#include "stock/items/valuation/tekercsallapotok.h"
#include "stock/packages/cikkvalasztas.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "ui/gridszinezopopup.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"
#include "ui/kxtimerproctools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>

#include <cmath>
#include <vector>
#include "hooks/dispatchhooks.h"
#include "hooks/purchasinghooks.h"
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

void Log(const QString& s) { TervixNaplo::Naploz(s); }
void Log(const char* s) { TervixNaplo::Naploz(L(s)); }
using TervixRovid::R4;
TPgConnection* Kapcsolat() { return GlobalPgConnection.data(); }

// The one row of a statement with $n parameters; empty when there is none.
QVariantList Sor(const QString& aSQL, const QVariantList& aParams)
{
    // The query class takes named parameters, so each $n is rewritten to :pn and then bound by
    // position: "$2" becomes ":p2" and receives aParams[1]. This lets the same numbered SQL style
    // be used here as with the connection's own ExecSQL and QueryValue.
    QString sql = aSQL;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
    for (int i = aParams.size(); i >= 1; --i)
        sql.replace(QLatin1Char('$') + QString::number(i), L(":p") + QString::number(i));
    q->SetSQLText(sql);
    for (int i = 0; i < aParams.size(); ++i)
        q->ParamByName(L("p") + QString::number(i + 1))->SetValue(aParams[i]);
    q->Open();
    QVariantList r;
    // Later rows are ignored. Callers either test the list for emptiness or read it with value(i),
    // which yields an invalid variant, and so 0 or an empty text, when there was no row.
    if (!q->IsEmpty())
        for (int i = 0; i < q->FieldCount(); ++i)
            r << q->Fields()[i]->AsVariant();
    return r;
}

// Display labels given as "field=Label" texts; fields missing are skipped.
void Feliratok(TDataSet* aDS, std::initializer_list<const char*> aFeliratok)
{
    for (const char* f : aFeliratok) {
        const QString s = L(f);
        // Everything after the first "=" is the label, so a label may itself contain that sign.
        // For "taskaszam=Táskaszám" the field taskaszam gets the label "Táskaszám".
        if (TField* m = aDS->FindField(s.section(QLatin1Char('='), 0, 0)))
            m->SetDisplayLabel(s.section(QLatin1Char('='), 1));
    }
}

// The scrap-store codes as integers joined by ",", or "-1" when there are none.
QString Selejt_Raktarkod_Lista()
{
    // The result is pasted into an SQL "in (...)" list, which must not be empty; "-1" keeps the
    // statement valid when there is no scrap store. Codes "05" and "12" give "5,12".
    QStringList szamok;
    for (const QString& k : TervixBizonylatGenerator::Selejt_Raktarkodok())
        szamok << QString::number(k.toInt());
    return szamok.isEmpty() ? L("-1") : szamok.join(QLatin1Char(','));
}

// The list's refresh stays suspended while the object lives (no list: nothing).
class TFrissitesSzunet {
public:
    // Pausing in the constructor and resuming in the destructor keeps the two calls paired on
    // early returns and exceptions too. The null case matters because routines here can be called
    // by an owner that is not the charge list.
    explicit TFrissitesSzunet(TTerhelesForm* aLista, bool aNaplo = false) : FLista(aLista), FNaplo(aNaplo)
    {
        if (FNaplo)
            Log("Frissítés ki.");
        if (FLista)
            FLista->FrissitesKi();
    }
    ~TFrissitesSzunet()
    {
        if (FNaplo)
            Log("Frissítés be.");
        if (FLista)
            FLista->FrissitesBe();
    }
    // A copy would resume the refresh a second time for a single pause.
    TFrissitesSzunet(const TFrissitesSzunet&) = delete;
    TFrissitesSzunet& operator=(const TFrissitesSzunet&) = delete;

private:
    TTerhelesForm* FLista;
    bool FNaplo;
};

TKXDevexStyleList& PapirStilusok()
{
    // Built on first use and shared afterwards by the colour handlers of both grids, so a style
    // asked for by colour can be reused between cells.
    static TKXDevexStyleList l;
    return l;
}

using TervixRovid::F;
double Fl(const TDataSet* d, const char* n) { return F(d, n)->AsFloat(); }
int In(const TDataSet* d, const char* n) { return F(d, n)->AsInteger(); }
QString St(const TDataSet* d, const char* n) { return F(d, n)->AsString(); }

// Texts of the type filter, in combo order; lot-level installations add
// "Kiadásra vár".
const char* const cTipusok[] = {"Igényelve", "Jóváhagyva", "Utalványozni"};

// A result window over an SQL text (closed with "Bezárás").
void Eredmeny_Ablak(const QString& aGridNev, const QString& aCim, const QString& aSQL,
                    std::initializer_list<const char*> aFeliratok)
{
    // The query is owned here and handed to the window as a plain pointer, so it has to live until
    // the window call returns.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, aSQL));
    q->Open();
    Feliratok(q.get(), aFeliratok);
    frmTervixSQLFuttatas::AdathalmazMutatasa(aGridNev, aCim, q.get(), nullptr, 0, 0, false, QString(), QString(), {},
                                             {}, {}, {}, {}, {}, false, QString(), {});
}

// The movement of the issue, checked: not found → message and false.
bool Kiadasi_Mozgas_Ellenorzes()
{
    // A missing movement is reported to the user and ends the issue quietly, while a movement of
    // the wrong kind raises an exception. Both happen before anything is booked: the single issue
    // and the multi-row issue each run this check first.
    Log("Mozgás ellenőrzés.");
    TTervixQuery* m = TervixKeszletRutinok::Mozgas_Lekerdezes_Koddal(TervixCommonTools::KAdmParam.felhasznal, true);
    if (m->IsEmpty()) {
        TervixShowMessage(L("Érvénytelen mozgás típus!"));
        return false;
    }
    if (F(m, "beszerzes")->AsBoolean())
        throw Exception(L("Az automatikus kiadás nem lehet beszerzés jellegű!"));
    // The issue movement must take stock away, which is keszletmod -1. The quantities passed along
    // the issue routes are positive and rely on this sign.
    if (In(m, "keszletmod") != -1)
        throw Exception(L("Az automatikus kiadás csak csak készlet csökkentő lehet!"));
    return true;
}

// The article a charge asks for, picked in the register (or the search).
bool Cikk_Valasztas_Keresessel(const TDataSet* t, int& vCikk)
{
    // The search is prefilled with what the charge asks for: size, grammage, quantity, name and
    // grain. A result of 0 or below counts as no choice.
    TCikkkeresesRekord r;
    r.aktiv = true;
    r.x = Fl(t, "x");
    r.y = Fl(t, "y");
    r.suly = Fl(t, "suly");
    r.mennyiseg = Fl(t, "db");
    r.nev = St(t, "nev");
    r.szi = St(t, "szalirany");
    const int k = UjTerhel::CikkValasztas(r, vCikk);
    if (k <= 0)
        return false;
    vCikk = k;
    return true;
}

bool Cikk_Valasztas_Egyszeru(int& vCikk)
{
    // The picker works on a copy, so vCikk keeps its old value unless an article was really
    // chosen. An installation without the picker hook behaves as if the user had cancelled.
    int k = vCikk;
    if (!StockItemsHooks.Cikk_Valasztas || !StockItemsHooks.Cikk_Valasztas(k, false) || k <= 0)
        return false;
    vCikk = k;
    return true;
}

bool Felhasznalasi_Csendes() { return !TervixCommonTools::KAdmParam.kellbizonylat; }

QString Keszlet_Szoveg(double v) { return FormatFloat(L(",0.##"), v); }

// The stock question of an issue above the article's stock.
bool Keszlet_Kerdes(double aMennyiseg, int aCikk)
{
    // Compares with the article's whole stock figure. With 500 in stock an issue of 500 passes
    // without a question and 501 asks; a yes lets the issue go on despite the shortage. An article
    // that is not found raises no question here.
    TTervixQuery* c = TervixKeszletRutinok::Cikk_Lekerdezes_Koddal(aCikk, true);
    if (c->IsEmpty() || aMennyiseg <= Fl(c, "raktar"))
        return true;
    return TervixQuestion(L("Az aktuális készlet csak ") + Keszlet_Szoveg(Fl(c, "raktar")) + L(" ") + St(c, "me")
                          + L(". Folytatja?"));
}

// One voucher of an issue booked in a shared transaction.
struct TUtalvany {
    // The caller fills in the request; Bizfo and Szam are results, written while the voucher is
    // booked and needed after the commit for closing and for the voucher number. Terhel stays 0 on
    // a voucher that does not belong to a charge, such as a consignment transfer.
    int Mozgas = 0, Taska = 0, Cikk = 0, Partner = 0, Terhel = 0;
    double Mennyiseg = 0, Ar = 0;
    QString TaskaUtan, Megjegyzes;
    bool Csendes = true;
    int Bizfo = 0;
    QString Szam;
};

// In one transaction: aBizonylatok books the vouchers, then the charge's
// row is locked and its issued quantity raised by aKiadott (state 3 when it
// is complete). The charge comes after the vouchers' articles and packages,
// the order of every stock save. True when the charge became complete; its
// state log follows the commit.
bool Kiadas_Tranzakcioban(int aTerhel, double aKiadott, const std::function<void(TPgTransaction&)>& aBizonylatok)
{
    bool kesz = false;
    {
        TPgTransaction tr(Kapcsolat(), TPgTransactionMode::New);
        // A first look without a lock, so that no voucher is built for a charge that no longer
        // exists. The row is locked only further down.
        if (!Kapcsolat()->QueryValue(L("select exists (select 1 from terhel where kod = $1)"), {aTerhel}).toBool())
            throw Exception(L("A terhelés nem található!"));
        aBizonylatok(tr);
        // Read again under the lock, because another session may have issued on the same charge
        // since the caller loaded it. The new total is built on this value and not on the caller's
        // dataset.
        const QVariantList r = Sor(L("select db, coalesce(dbok, 0) from terhel where kod = $1 for update"), {aTerhel});
        if (r.isEmpty())
            throw Exception(L("A terhelés nem található!"));
        const double db = r.value(0).toDouble();
        const double dbok = R4(R4(r.value(1).toDouble()) + R4(aKiadott));
        // With db = 1000 and 600 already issued, issuing 400 gives 1000 and completes the charge,
        // while 300 gives 900 and leaves the state as it was. Issuing above the need also
        // completes it. A charge with quantity 0 does not become complete this way.
        kesz = db > 0 && db <= dbok;
        Kapcsolat()->ExecSQL(L("update terhel set dbok = $2, allapot = case when $3 then 3 else allapot end"
                               " where kod = $1"),
                             {aTerhel, dbok, kesz});
        tr.Commit();
    }
    // Reached only when the commit went through, since an exception leaves the block above first.
    // The log therefore holds no state change that was rolled back.
    if (kesz)
        TervixCommonTools::TerhelesAllapotNaplo(aTerhel, TervixBizonylatGenerator::TerhelesAllapotKiadott);
    return kesz;
}

// The vouchers and the issued quantity of the charge in one transaction;
// the closings' prints follow the commit. True when the charge became
// complete.
bool Kiadas_Egy_Tranzakcioban(int aTerhel, double aKiadott, QList<TUtalvany>& vUtalvanyok)
{
    bool kesz = false;
    {
        // The shared voucher queries may stand on rows rolled back.
        TRestoreGuard bezaras([] { TervixKeszletRutinok::Bizonylat_Lekerdezesek_Bezarasa(); });
        kesz = Kiadas_Tranzakcioban(aTerhel, aKiadott, [&vUtalvanyok](TPgTransaction&) {
            // The list is walked by reference so that the voucher code and number land in the
            // caller's records. They are read by the closing loop below and by callers that return
            // the voucher number.
            for (TUtalvany& u : vUtalvanyok)
                u.Bizfo = TervixKeszletRutinok::Egy_Tetelu_Bizonylat_Tranzakcioban(u.Mozgas, u.Taska, u.Cikk,
                                                                                   u.Partner, u.Mennyiseg, u.TaskaUtan,
                                                                                   u.Ar, u.Terhel, u.Megjegyzes, u.Szam);
        });
        // After a successful commit the rows of the shared queries are real, so the closing that
        // the guard would do is called off.
        bezaras.Dismiss();
    }
    // A separate loop after the commit: printing a voucher inside the transaction could put out
    // paper for a booking that is then rolled back.
    for (const TUtalvany& u : vUtalvanyok)
        TervixKeszletRutinok::Bizonylat_Lezaras_Utan(u.Bizfo, u.Mozgas, u.Csendes);
    return kesz;
}

// The issue voucher of a charge off lot level, booked with the charge's
// issued quantity; the dataset is refreshed. The voucher's number.
QString Normal_Kiadas(TDataSet* aTerhel, int aCikk, int aPartner, double aMennyiseg, const QString& aTaskaUtan,
                      const QString& aMegjegyzes)
{
    // Builds a one-element voucher list for the shared transaction routine. The completion result
    // is not needed here, because the refresh afterwards brings the new issued quantity and state
    // into the dataset.
    TUtalvany u;
    u.Mozgas = TervixCommonTools::KAdmParam.felhasznal, u.Taska = In(aTerhel, "taska"), u.Cikk = aCikk;
    u.Partner = aPartner, u.Terhel = In(aTerhel, "kod"), u.Mennyiseg = aMennyiseg;
    u.TaskaUtan = aTaskaUtan, u.Megjegyzes = aMegjegyzes, u.Csendes = Felhasznalasi_Csendes();
    QList<TUtalvany> v{u};
    Kiadas_Egy_Tranzakcioban(u.Terhel, aMennyiseg, v);
    aTerhel->Refresh();
    return v.first().Szam;
}

// The customer-variant issue (installation family 251): the user chooses
// the article's units for the quantity, they become the lines of a voucher
// of the issue movement, saved with the charge's issued quantity in one
// transaction. vMennyiseg comes back as what the lines booked; false when
// the choice was cancelled or no line was made.
bool Egyseg_Kiadas(TDataSet* aTerhel, int aCikk, double& vMennyiseg, QString& oBizSzam)
{
    QStringList egysegek;
    // The choice is made before any voucher or transaction exists, so cancelling leaves nothing
    // behind. The chosen units arrive as texts in egysegek.
    if (!Bizonylat_Egyseg_Kivalaszto::Csomagok_Kivalasztasa(aCikk, nullptr, 0, tkbmesz_Nincs, vMennyiseg, true,
                                                             egysegek))
        return false;
    const int mozgas = TervixCommonTools::KAdmParam.felhasznal;
    TBizonylatGenerator g;
    g.Bizonylat_Alapallapot_Beallitasa(mozgas, false);
    // This route needs the customer variant of the voucher module, since the copying of units into
    // lines is one of its methods. Another module stops the issue here, before anything is
    // written.
    auto* dm = dynamic_cast<Tdm_VirelBizonylat*>(g.CBDM());
    if (!dm)
        throw Exception(L("Nincs vevői bizonylat modul!"));
    std::unique_ptr<TTervixQuery> cikk(CreateTervixQuery(nullptr, L("select * from cikk where kod = :kod")));
    cikk->ParamByName(L("kod"))->SetAsInteger(aCikk);
    cikk->Open();
    double ar = 0;
    // Checks the article against the movement and delivers the price that the lines are created
    // with, so it has to come before the copying of the units.
    dmVirel::Tetel_Cikk_Ellenorzes_Es_Ar(mozgas, cikk.get(), g.TetelDS(), ar);
    double bemasolt = 0;
    if (!dm->Kivalasztottak_Masolasa_a_TBizalba_2(dm->Irany(), vMennyiseg, aCikk, St(cikk.get(), "nev"), 0, QString(),
                                                  ar, egysegek, bemasolt))
        return false;
    Log("Bizonylat fej paraméterezése.");
    TDataSet* fej = g.FejDS();
    // Field values can be set only while the dataset is in edit or insert state, and Edit is
    // called only when neither holds, to keep a head that is just being inserted.
    if (fej->State() != dsEdit && fej->State() != dsInsert)
        fej->Edit();
    g.Kelt_Mezo()->SetAsDateTime(Date());
    const int taska = In(aTerhel, "taska");
    g.Taska_Kod_Mezo()->SetAsInteger(taska);
    TTervixQuery* m = TervixKeszletRutinok::Mozgas_Lekerdezes_Koddal(mozgas, true);
    if (!m->IsEmpty() && F(m, "partner")->AsBoolean()) {
        // The inner select is wrapped in an outer one so that there is one result row even when
        // the job bag is missing. The partner is then null and the field is left unset.
        const QVariant partner = Kapcsolat()->QueryValue(L("select (select partner from taska where szam = $1)"), {taska});
        if (!partner.isNull())
            g.Partner_Kod_Mezo()->SetAsInteger(partner.toInt());
    }
    g.Bizonylat_Megjegyzes_Legyen(dmKonstansok::IgenylesAllapotNev(In(aTerhel, "allapot")), false);
    // Tested again after the remark call, because the next field write needs the head to be in
    // edit or insert state.
    if (fej->State() != dsEdit && fej->State() != dsInsert)
        fej->Edit();
    // The charge's code goes into the head as text, which ties the voucher to the charge on this
    // route.
    g.SzallitoSzam_Mezo()->SetAsString(QString::number(In(aTerhel, "kod")));
    g.Bizonylat_Elokeszitese_Menteshez();
    // From here on the quantity is what the lines really contain, not what was asked for. If 1000
    // was asked and the chosen units add up to 950, the charge is raised by 950 and the caller
    // gets 950 back.
    vMennyiseg = R4(bemasolt);
    Kiadas_Tranzakcioban(In(aTerhel, "kod"), vMennyiseg, [&](TPgTransaction& tr) {
        g.Bizonylat_Mentese_Tranzakcioban(tr);
        // The number is read inside the transaction, after saving, because the voucher's code and
        // row exist only from then on.
        oBizSzam = Kapcsolat()->QueryValue(L("select szam from bizfo where kod = $1"), {dm->Bizonylat_Kod()}).toString();
    });
    aTerhel->Refresh();
    // Comes after the commit, so these steps work on a voucher that is really stored.
    g.Bizonylat_Mentes_Utani_Muveletek();
    return true;
}

// A charge without an article gets one from the picker, written and posted.
bool Cikk_Biztositasa(TDataSet* aTerhel, int& vCikk)
{
    vCikk = In(aTerhel, "cikk");
    if (vCikk >= 1)
        return true;
    if (!Cikk_Valasztas_Egyszeru(vCikk))
        return false;
    // Posted at once and outside the issue's own transaction. The article therefore stays on the
    // charge even when the user cancels the issue in a later step.
    aTerhel->Edit();
    F(aTerhel, "cikk")->SetAsInteger(vCikk);
    aTerhel->Post();
    return true;
}

// In one transaction: aElotte, the charge (dataset on it) set to state 4
// and on lot-level installations its packages released, then aUtana. A
// failure rolls back and raises aHiba + its message; the state change is
// logged after the commit.
void Torles_Tranzakcioban(TDataSet* aTerhel, const QString& aHiba, const std::function<void()>& aElotte = {},
                          const std::function<void()>& aUtana = {})
{
    // Kept in a variable because the code is needed again for the log after the transaction.
    const int kod = In(aTerhel, "kod");
    try {
        TPgTransaction tr(Kapcsolat(), TPgTransactionMode::New);
        // The packages before the charge, as every charge routine locks them.
        if (TervixCommonTools::IsAlabontasosNyomda())
            TervixBizonylatGenerator::Terheles_Csomagjainak_Zarolasa(kod);
        // Runs while the charge still has its old state. The hand-over to another company relies
        // on this: it copies the charge here, and the copy has to carry the state from before the
        // deletion.
        if (aElotte)
            aElotte();
        aTerhel->Edit();
        F(aTerhel, "allapot")->SetAsInteger(4);
        aTerhel->Post();
        if (TervixCommonTools::IsAlabontasosNyomda())
            TervixBizonylatGenerator::Terheles_Csomagok_Torlese(kod, false);
        if (aUtana)
            aUtana();
        tr.Commit();
    } catch (const std::exception& e) {
        // Rolling back affects the database only; the open edit in the dataset has to be dropped
        // separately, or it would stay pending for the next action.
        aTerhel->Cancel();
        throw Exception(aHiba + TervixKeszletHibak::Uzenet(e));
    }
    TervixCommonTools::TerhelesAllapotNaplo(kod, 4);
}

void Papir_Allapot_Es_Nyomtatas(TDataSet* aTerhel, bool aAllapotValtozas, bool aNyomtatas, const QString& aBizSzam,
                                const QStringList& aVagolap, double aMennyiseg)
{
    // Runs after the issue has been booked, so errors here are written to the log and not passed
    // on. Raising them would make a finished issue look failed and invite a second one.
    if (aAllapotValtozas) {
        Log("Termelési elem állapotmódosítás.");
        try {
            if (In(aTerhel, "tag") > 0)
                TervixBizonylatGenerator::Terheles_Alapjan_Tag_Papirvaltozas_Kezeles(aTerhel);
            Log(" - kész.");
        } catch (const std::exception& e) {
            Log(L("Állapot állítási hiba: ") + ExceptionMessage(e));
        }
    }
    if (!aNyomtatas)
        return;
    // A value of 0 or below turns the pallet print off. Above it, 1 and the other values differ in
    // the last flag handed to the print hooks.
    const int r = TervixCommonTools::KAdmParam.raklapnyomtatas;
    TervixNaplo::NaplozFmt(L("Kell vágólap: %s"), {r > 0 ? L("igen") : L("nem")});
    if (r <= 0)
        return;
    try {
        // A route that reported clipboard codes prints from the first of them. The other routes
        // leave the list empty and print a pallet page from the charge, the voucher number and the
        // quantity. An installation without the hook prints nothing.
        if (!aVagolap.isEmpty()) {
            if (DispatchHooks.VagolapNyomtatas)
                DispatchHooks.VagolapNyomtatas(aVagolap.first().toInt(), 1, r == 1);
        } else if (DispatchHooks.RaklapLapNyomtatas) {
            DispatchHooks.RaklapLapNyomtatas(In(aTerhel, "kod"), aBizSzam, r == 1, aMennyiseg);
        }
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(L("Raklap nyomtatási hiba: ") + ExceptionMessage(e));
    }
}

}  // namespace

// ====================================================================================
// Class-less routines
// ====================================================================================

namespace Terheles {

// Serves two callers' needs at once: with a view it finds or adds the column, with a query it
// finds or adds the field, and either may be null. Repeated calls do not duplicate them. The
// result is null when no view was given.
TcxGridDBColumn* Biz_Menny_Oszlop(const QString& aMezoNev, TcxGridDBTableView* aView, TDataSet* aQuery)
{
    const QString felirat = L("Össz. táskára felhasznált");
    TcxGridDBColumn* c = aView ? aView->GetColumnByFieldName(aMezoNev) : nullptr;
    if (aView && !c)
        c = AddGridColumns(aView, {{aMezoNev, felirat, L("col_") + aMezoNev, 0, true, true}});
    if (aQuery && !aQuery->FindField(aMezoNev)) {
        // Created with the query as its owner, so it is freed together with it; SetDataSet is what
        // makes it one of the query's fields.
        auto* f = new TFloatField(aQuery);
        f->SetFieldName(aMezoNev);
        f->SetDisplayLabel(felirat);
        f->SetDataSet(aQuery);
    }
    return c;
}

// Here b is the difference and a the required quantity. With a = 1000, a difference of 950 is 95
// percent and stays plain, 300 is 30 percent and turns yellow, and -600 turns red and bold.
// Exactly 90 and 110 percent are still plain.
TKulonbozetSzin Kulonbozet_Szin(const QVariant& b, const QVariant& a)
{
    if (b.isNull() || !b.isValid())
        return TKulonbozetSzin::Nincs;
    const double k = b.toDouble();
    if (k == 0)
        return TKulonbozetSzin::Nincs;
    // Tested before the required quantity is looked at, so a difference of -500 or lower is red
    // even on a row without a required quantity.
    if (k <= -500)
        return TKulonbozetSzin::PirosBold;
    // A missing or zero required quantity would lead to a division by zero below, so such a row
    // gets no percentage colour.
    const double ig = a.isNull() ? 0 : a.toDouble();
    if (ig == 0)
        return TKulonbozetSzin::Nincs;
    const double arany = R4(std::fabs(std::fabs(k) / ig) * 100);
    return arany < 90 || arany > 110 ? TKulonbozetSzin::Sarga : TKulonbozetSzin::Nincs;
}

namespace {

TcxStyle* KulonbozetStilus(TKulonbozetSzin sz)
{
    // Both styles are created in the same step, which is why testing one pointer is enough. They
    // belong to the application object and are shared by the views. A null result means that the
    // cell keeps the style it has.
    static TcxStyle* piros = nullptr;
    static TcxStyle* sarga = nullptr;
    if (!piros) {
        piros = new TcxStyle(qApp);
        piros->Color = QColor(0xFF, 0xB4, 0xB4);
        piros->HasFont = true;
        piros->Font.setBold(true);
        sarga = new TcxStyle(qApp);
        sarga->Color = QColor(0xFF, 0xFF, 0xB4);
    }
    return sz == TKulonbozetSzin::PirosBold ? piros : sz == TKulonbozetSzin::Sarga ? sarga : nullptr;
}

// The one colouring object of the difference columns.
class TKulonbozet_Szinezo_Objektum : public QObject {
public:
    QString FMezoNev;
    void OnGetColumnContentStyle(TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxStyle*& st)
    {
        Kulonbozet_Szinezes(FMezoNev, v, r, st);
    }
};
// Shared by the views that show the difference column. It remembers a single field name, which
// works because Kulonbozet_Mezo_SQL uses the same name on each call.
std::unique_ptr<TKulonbozet_Szinezo_Objektum> GSzinezo;

}  // namespace

void Kulonbozet_Szinezes(const QString& aMezoNev, TcxGridDBTableView* aView, const TcxCustomGridRecord& aRecord,
                         TcxStyle*& vStyle)
{
    try {
        if (!aView || !aRecord.IsData())
            return;
        // The difference column must exist in the view; a missing db column only means that the
        // required quantity counts as 0, so red remains possible and yellow does not.
        TcxGridDBColumn* k = aView->GetColumnByFieldName(aMezoNev);
        if (!k)
            return;
        TcxGridDBColumn* d = aView->GetColumnByFieldName(L("db"));
        const TKulonbozetSzin sz = Kulonbozet_Szin(aRecord.Values(k->Index()), d ? aRecord.Values(d->Index()) : 0);
        if (TcxStyle* s = KulonbozetStilus(sz))
            vStyle = s;
    } catch (...) {
        // A row that cannot be read keeps the grid's style.
    }
}

void Kulonbozet_Mezo_SQL(const QString& aAlias, TcxGridDBTableView* aView, QString& oSQL, QString& oMezoNev)
{
    // Does two jobs. The text is produced in both cases: for the alias terhel it is db minus dbok,
    // so 1000 required and 400 issued give 600, and a negative value means that more was issued
    // than required. The column and its colouring are added only when a view is given, so the
    // constructor can fetch the text first and Oszlopok can attach the column later.
    oMezoNev = L("terh_kulonbozet");
    oSQL = L("(coalesce(") + aAlias + L(".db, 0.0) - ") + L("coalesce(") + aAlias + L(".dbok, 0.0)) as ") + oMezoNev;
    if (!aView)
        return;
    if (!GSzinezo)
        GSzinezo = std::make_unique<TKulonbozet_Szinezo_Objektum>();
    GSzinezo->FMezoNev = oMezoNev;
    TcxGridDBColumn* c = aView->GetColumnByFieldName(oMezoNev);
    if (!c)
        c = AddGridColumns(aView, {{oMezoNev, L("Különbözet"), L("col_") + oMezoNev, 0, true, true}});
    // The column's cells through the view's content-style event.
    auto elozo = aView->OnGetContentStyle;
    // The earlier handler runs first, so the difference colour wins on its own column and other
    // cells keep what that handler set. Each call with a view wraps the handler once more, so a
    // second call on the same view lengthens the chain.
    aView->OnGetContentStyle = [elozo, c](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn* oszlop,
                                          TcxStyle*& st) {
        if (elozo)
            elozo(v, r, oszlop, st);
        if (oszlop == c && GSzinezo)
            GSzinezo->OnGetColumnContentStyle(v, r, st);
    };
}

void Terheles_Mennyiseg_Bizonylatokon_SQL(const QString& aAlias, QString& oMezoNev, QString& oSQL)
{
    oMezoNev = L("biz_menny");
    // A subselect tied to the outer row by job bag and article. The sign is turned round so that
    // use counts as positive: an issue of 300 with keszletmod -1 adds 300, a return of 50 with +1
    // takes off 50, and the column shows 250. Charges on the same job bag and article show the
    // same total, since the charge itself is not part of the condition.
    oSQL = L("( select\n"
             "sum(-mozgas2.keszletmod * bizal_csomag2.mennyiseg) as bizal_menny\n"
             "from bizal_csomag bizal_csomag2\n"
             "left join bizal bizal2 on bizal_csomag2.bizal_id = bizal2.id\n"
             "left join bizfo bizfo2 on bizfo2.kod = bizal2.kod\n"
             "left join mozgas mozgas2 on mozgas2.kod = bizfo2.mozgas\n"
             "where bizfo2.taska = ")
           + aAlias + L(".taska and coalesce(bizfo2.taska, 0) > 0 \n and bizal2.cikk = ") + aAlias
           + L(".cikk\n ) as ") + oMezoNev;
}

QString TervSzoveg(bool aStorno, bool aProblema, bool aTerv)
{
    // The order is a ranking: a cancelled job bag shows as cancelled even if it is also marked as
    // problematic or planned.
    if (aStorno)
        return L("Visszamondott");
    if (aProblema)
        return L("Problémás");
    if (aTerv)
        return L("Terv");
    return QString();
}

bool Meret_Egyezik(double aCikkX, double aCikkY, double aTerhX, double aTerhY)
{
    // A charge without a Y size is compared by X alone, whatever the article's Y is. Otherwise
    // orientation does not matter: an article of 700 x 1000 matches a charge of 1000 x 700. The
    // comparison is exact, without a tolerance.
    if (aTerhY == 0)
        return aCikkX == aTerhX;
    return qMax(aCikkX, aCikkY) == qMax(aTerhX, aTerhY) && qMin(aCikkX, aCikkY) == qMin(aTerhX, aTerhY);
}

double Konszignacios_Atszallitando(double aIgeny, double aSajatKeszlet, double aEgyseg)
{
    // Whole units are moved, rounded up. For a need of 2500 with 400 of the own article in stock
    // and a unit of 1000, 2100 is missing, which is 2.1 units, so 3 units or 3000 are transferred.
    // Nothing is moved when the own stock is enough or the unit is not positive.
    if (aIgeny <= aSajatKeszlet || aEgyseg <= 0)
        return 0;
    return R4(aEgyseg * std::ceil(R4((aIgeny - aSajatKeszlet) / aEgyseg)));
}

// ====================================================================================
// Issue
// ====================================================================================

namespace {

// A lot-level voucher of one article ready for saving: the user chooses
// the packages of the need (cancel: silent abort), the head carries the
// date, the job bag, the remark and, when the movement asks for one, the
// partner.
std::unique_ptr<TTervixBizonylatGenerator> Generator_Kitoltese(int aMozgas, int aTaska, const QString& aMegjegyzes,
                                                               double aEgysegAr, double aMennyiseg, int aPartner,
                                                               int aCikk)
{
    // Fills a voucher but does not save it; Generator_Mentese does that with a transaction of the
    // caller. The package codes and the quantities are two parallel lists, matched by index.
    bool beszerzes = false;
    int irany = 0;
    TervixBizonylatGenerator::Mozgas_Irany_Es_Beszerzes(aMozgas, beszerzes, irany);
    QStringList kodok;
    QList<double> mennyisegek;
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    if (!TervixBizonylatGenerator::Csomagkodok_Valasztasa(irany, beszerzes, aCikk, aMennyiseg, kodok, mennyisegek,
                                                          false, igeny, false))
        throw EAbort(QString());
    auto g = std::make_unique<TTervixBizonylatGenerator>();
    g->Uj_Bizonylat_Keszitese(aMozgas);
    g->Datum_Mezo()->SetAsDateTime(Date());
    g->Taska_Kod_Mezo()->SetAsInteger(aTaska);
    g->Megjegyzes_Mezo()->SetAsString(aMegjegyzes);
    TTervixQuery* m = TervixKeszletRutinok::Mozgas_Lekerdezes_Koddal(aMozgas, true);
    // The partner is passed in for every movement but written only when the movement is set up to
    // have one.
    if (!m->IsEmpty() && F(m, "partner")->AsBoolean())
        g->Partner_Kod_Mezo()->SetAsInteger(aPartner);
    if (irany == 1) {
        // Incoming stock makes one new package under the first chosen code, or with an empty code
        // when the list is empty. The other direction takes the quantity out of the chosen
        // existing packages.
        QString k = kodok.value(0);
        g->Csomag_Hozzaadasa(aCikk, aMennyiseg, aEgysegAr, false, QString(), QString(), QString(), QString(), k);
    } else {
        g->Csomagok_Hozzaadasa_Egyben_Nem_Pozitivnal(aCikk, aMennyiseg, aEgysegAr, kodok,
                                                     QVector<double>(mennyisegek.begin(), mennyisegek.end()));
    }
    return g;
}

// Saves the voucher inside the caller's transaction and, with a charge
// above 0, books it against the charge with it.
void Generator_Mentese(TPgTransaction& aTranzakcio, TTervixBizonylatGenerator& g, int aTerhelKod)
{
    // The charge step is handed over as a callback so that it runs within the voucher's own save
    // and shares its fate. A charge code of 0 skips it, which the consignment route uses because
    // it books the charge itself.
    g.Bizonylat_Mentese(aTranzakcio, [&] {
        if (aTerhelKod > 0)
            g.Terheles_Es_Vagolap_Kezeles(aTerhelKod, 0);
    });
}

// The remark of an issue voucher: the job bag's number, partner and title,
// the text after it, and a given remark before them.
QString Kiadas_Megjegyzes(int aTaska, const QString& aMegjegyzes, const QString& aTaskaUtan)
{
    QString megj;
    // For a given remark A, a job bag text B and a text after it C, the result is "A - B C". A job
    // bag that does not exist contributes nothing and is no error.
    if (TTervixTaskaData* t = TervixCommonTools::GetTaskaData(aTaska, true); t && t->Letezik())
        megj = t->daTaskaszamPartnerCim();
    megj += L(" ") + aTaskaUtan;
    if (!aMegjegyzes.trimmed().isEmpty())
        megj = aMegjegyzes.trimmed() + L(" - ") + megj;
    return megj;
}

}  // namespace

void Terheles_Bizonylat_Generatorral(const QVariant& aTerhelKod, int aMozgas, int aTaska, const QString& aMegjegyzes,
                                     double aEgysegAr, const QString& aTaskaUtan, bool aCsendes, double aMennyiseg,
                                     int aPartner, int aCikk, QString& oBizSzam, QStringList& oVagolapKodok)
{
    // The packages are chosen before the transaction starts, so no locks are held while the user
    // is in front of a window. Cancelling the choice raises EAbort and leaves here with nothing
    // written.
    auto g = Generator_Kitoltese(aMozgas, aTaska, Kiadas_Megjegyzes(aTaska, aMegjegyzes, aTaskaUtan), aEgysegAr,
                                 aMennyiseg, aPartner, aCikk);
    {
        TPgTransaction tr(Kapcsolat());
        // A null charge code converts to 0, which saves the voucher without touching a charge.
        Generator_Mentese(tr, *g, aTerhelKod.toInt());
        tr.Commit();
    }
    // The results are read from the generator after the commit; the after-save steps come last
    // because they may show or print the voucher, depending on aCsendes.
    oBizSzam = g->Elkeszult_Bizonylat_Szam();
    oVagolapKodok = g->Elkeszult_VagoLap_Naplo_Kodok();
    g->Bizonylat_Elkeszulte_Utani_Muveletek(aCsendes);
}

void Terheles_Bizonylat_Keszitese(const QVariant& aTerhelKod, int aMozgas, int aTaska, const QString& aMegjegyzes,
                                  double aEgysegAr, const QString& aTaskaUtan, bool aCsendes, double aMennyiseg,
                                  int aPartner, int aCikk, QString& oBizSzam, QStringList& oVagolapKodok)
{
    // The route without packages does not fill this list, so it is emptied first. The printing
    // step later takes an empty list as the sign to print from the charge.
    oVagolapKodok.clear();
    if (TervixCommonTools::IsAlabontasosNyomda()) {
        Terheles_Bizonylat_Generatorral(aTerhelKod, aMozgas, aTaska, aMegjegyzes, aEgysegAr, aTaskaUtan, aCsendes,
                                        aMennyiseg, aPartner, aCikk, oBizSzam, oVagolapKodok);
        return;
    }
    TervixKeszletRutinok::Egy_Tetelu_Bizonylat_Keszitese(aMozgas, aTaska, aCikk, aPartner, 0, aMennyiseg, aCsendes,
                                                         aTaskaUtan, aEgysegAr, aTerhelKod.toInt(), aMegjegyzes, 0,
                                                         oBizSzam);
}

namespace {

// The consignment issue on lot-level stock (automatic articles only, the
// packages taken by the generator): the transfer vouchers, the issue voucher
// on the own article, its lines linked to the charge, the charge's issued
// quantity and its state by the engine's rule in one transaction; the
// vouchers' after-save steps follow the commit. The engine's own charge
// step is not used: it takes only a one-line voucher on the charge's
// article, and here the charge names the supplier's article.
void Konszignacios_Kiadas_Csomagokkal(TDataSet* aTerhel, const QList<TUtalvany>& aUtalvanyok, QString& oBizSzam)
{
    const int kod = In(aTerhel, "kod");
    // The caller's order is part of the contract: transfers first, the issue itself last. The last
    // voucher supplies the quantity for the charge and the number that is returned.
    const TUtalvany& kiadas = aUtalvanyok.last();
    // Kept in the same order as aUtalvanyok, because after the commit the generators are matched
    // with the vouchers' silent flags by index.
    std::vector<std::unique_ptr<TTervixBizonylatGenerator>> g;
    TTerheles_AllapotValtozas_Rekord valtozas;
    {
        TPgTransaction tr(Kapcsolat(), TPgTransactionMode::New);
        if (!Kapcsolat()->QueryValue(L("select exists (select 1 from terhel where kod = $1)"), {kod}).toBool())
            throw Exception(L("A terhelés nem található!"));
        for (const TUtalvany& u : aUtalvanyok) {
            // A voucher with a charge code gets the remark composed from the job bag; the
            // transfers have none and keep their plain remark.
            const QString megj =
                u.Terhel > 0 ? Kiadas_Megjegyzes(u.Taska, u.Megjegyzes, u.TaskaUtan) : u.Megjegyzes;
            // Each voucher is filled and saved before the next one is filled. The issue takes
            // packages of the own article, and those may have been received only by the transfer
            // voucher just before it, so the vouchers cannot be prepared together in advance.
            g.push_back(Generator_Kitoltese(u.Mozgas, u.Taska, megj, u.Ar, u.Mennyiseg, u.Partner, u.Cikk));
            Generator_Mentese(tr, *g.back(), 0);
        }
        // The charge after the vouchers' articles and packages.
        if (Sor(L("select kod from terhel where kod = $1 for update"), {kod}).isEmpty())
            throw Exception(L("A terhelés nem található!"));
        const int bizfo = g.back()->Elkeszult_Bizonylat_Kod();
        // Links the issue's lines to the charge. This and the two steps below stand in for the
        // charge step that was skipped by passing 0 to Generator_Mentese.
        Kapcsolat()->ExecSQL(L("update bizal set terhel_kod = $1 where kod = $2"), {kod, bizfo});
        Kapcsolat()->ExecSQL(L("update terhel set dbok = tervix_r4(coalesce(dbok, 0) + $2) where kod = $1"),
                             {kod, R4(kiadas.Mennyiseg)});
        // Works on the issued quantity written just before, so it must follow that update. What it
        // finds is kept in valtozas and logged after the commit.
        TervixBizonylatGenerator::Terheles_Allapotvaltozas_Vizsgalat(kod, valtozas);
        tr.Commit();
    }
    if (valtozas.Valtozas_Tortent)
        TervixCommonTools::TerhelesAllapotNaplo(valtozas.Terheles_Kod, valtozas.Uj_Allapot);
    oBizSzam = g.back()->Elkeszult_Bizonylat_Szam();
    // Runs for the transfers as well as for the issue, each with its own silent flag.
    for (int i = 0; i < int(g.size()); ++i)
        g[i]->Bizonylat_Elkeszulte_Utani_Muveletek(aUtalvanyok[i].Csendes);
    aTerhel->Refresh();
}

}  // namespace

bool Konszignacios_Kiadas(TDataSet* aTerhel, int aKonszigCikk, int aNyomdaCikk, double aMennyiseg, int aPartner,
                          QString& oBizSzam)
{
    // The charge names the supplier's article, while the issue is booked on the printer's own one.
    // The missing quantity is therefore first moved over in whole units, out of the supplier's
    // article and into the own one, and then issued. The checks up to the message about the
    // transfer write nothing, so a false result leaves stock and charge unchanged.
    TTervixCikkData konszig, sajat;
    konszig.Megnyitas_Koddal(aKonszigCikk, true, true);
    sajat.Megnyitas_Koddal(aNyomdaCikk, true, true);
    // The supplier article's settlement price becomes the unit price of the incoming transfer, so
    // it is checked here against the own article's rule on zero and negative values.
    const double p = konszig.daElszamolo_Ar();
    const bool alabontasos = TervixCommonTools::IsAlabontasosNyomda();
    if (alabontasos) {
        TTervixCCSIRekord rs, rk;
        TervixCikkData::CCSI_Rekord_Kitoltese(aNyomdaCikk, true, true, rs);
        TervixCikkData::CCSI_Rekord_Kitoltese(aKonszigCikk, true, true, rk);
        if (!rs.Ertek0EsNegativIsLehet && p <= 0) {
            TervixShowMessage(L("A cikken szereplő elszámoló ár 0 vagy negatív!"));
            return false;
        }
        // On lot-level installations both articles must be handled the same way, either both
        // automatic or both by chosen packages, since stock passes from one to the other.
        if (rs.Auto != rk.Auto) {
            TervixShowMessage(L("A konszignációs nyomdai és beszerzési cikkek típusa nem egyezik meg!"));
            return false;
        }
    }
    const double u = Kapcsolat()->QueryValue(L("select coalesce(csomag, 0) from cikk where kod = $1"), {aKonszigCikk})
                         .toDouble();
    // The unit divides the quantities below, and a unit of 0 would also make the transfer come out
    // as 0. An article without a stored unit arrives here as 0 too.
    if (u == 0) {
        TervixShowMessage(L("A beszállítói cikknél nincs egység!"));
        return false;
    }
    const double s = sajat.daRaktar();
    const double t = Konszignacios_Atszallitando(aMennyiseg, s, u);
    if (konszig.daRaktar() < t) {
        // Tells the user what could be issued at once: with a unit of 1000, 2600 at the supplier's
        // article and 400 of the own, two whole units fit and the message names 2400.
        const double egeszek = std::floor(R4(konszig.daRaktar() / u));
        TervixShowMessage(L("A szükséges mennyiség (") + FormatFloat(L("# ### ##0.##"), t)
                          + L(") nem áll rendelkezésre a beszállítói cikken! ") + L("\r\n")
                          + L("A jelenleg kiadható mennyiség: ") + FormatFloat(L("# ### ##0.##"), s + u * egeszek));
        return false;
    }
    // Information only, without a way to refuse. For 3000 to be moved with a unit of 1000 it
    // speaks of 3 pallets.
    if (t > 0)
        TervixShowMessage(L("A kiadáshoz átszállítandó mennyiség: ") + FormatFloat(L("# ### ##0.##"), t) + L(" ")
                          + konszig.daMennyisegi_Egyseg() + L(" = ") + FormatFloat(L(",0"), t / u) + L(" raklap"));
    const int kod = In(aTerhel, "kod");
    const int taska = In(aTerhel, "taska");
    const bool csendes = Felhasznalasi_Csendes();
    const TervixCommonTools::TKAdmParam& par = TervixCommonTools::KAdmParam;
    QList<TUtalvany> v;
    // The order of the list matters: out of the supplier's article, into the own article, then the
    // issue. Both booking routes work through it in this order and treat the last entry as the
    // issue. The transfers carry no charge code, so they do not count as an issue on the charge.
    if (t > 0) {
        TUtalvany ki;
        // The outgoing transfer is marked as not silent whatever the voucher setting says; the
        // other two vouchers follow the setting.
        ki.Mozgas = par.konszigKivet, ki.Cikk = aKonszigCikk, ki.Mennyiseg = t, ki.Csendes = false;
        TUtalvany be;
        be.Mozgas = par.konszigBevet, be.Cikk = aNyomdaCikk, be.Mennyiseg = t, be.Ar = p, be.Csendes = csendes;
        v << ki << be;
    }
    TUtalvany kiadas;
    kiadas.Mozgas = par.felhasznal, kiadas.Taska = taska, kiadas.Cikk = aNyomdaCikk, kiadas.Partner = aPartner;
    kiadas.Terhel = kod, kiadas.Mennyiseg = aMennyiseg, kiadas.TaskaUtan = St(aTerhel, "tipus");
    kiadas.Csendes = csendes;
    v << kiadas;
    if (alabontasos) {
        Konszignacios_Kiadas_Csomagokkal(aTerhel, v, oBizSzam);
        return true;
    }
    // Off lot level the whole list is booked by the common transaction, and the charge is raised
    // by the issued quantity, not by the quantity transferred.
    Kiadas_Egy_Tranzakcioban(kod, aMennyiseg, v);
    oBizSzam = v.last().Szam;
    aTerhel->Refresh();
    return true;
}

bool Terheles_Kiadas(TDataSet* aTerhel, int aPartner, bool aKiadasAzonnal, const QString& aMegjegyzes,
                     double aMennyiseg)
{
    // The central issue routine. After the checks it takes one of these routes: customer units for
    // family 251, a voucher for automatic articles or installations without lots, the consignment
    // transfer with issue, or the package window for lot articles. It returns false when a check
    // or the user stopped it. A quantity above 0 comes from the multi-row issue and suppresses the
    // quantity dialog.
    if (!Kiadasi_Mozgas_Ellenorzes())
        return false;
    Log("Előkészítés, cikk bekérés.");
    TKiadForm* k = Kiad::KiadForm();
    const int allapot = In(aTerhel, "allapot");
    // Apart from the approved state 2, state 10 is accepted, which the list filter offers as
    // "Kiadásra vár".
    if (allapot != 2 && allapot != 10) {
        TervixShowMessage(L("Csak \"utalványozott\", vagy \"kiadásra vár\" állapotú tétel adható ki!"));
        return false;
    }
    int cikk = 0;
    if (!Cikk_Biztositasa(aTerhel, cikk))
        return false;
    Log("Védett cikk?");
    TTervixQuery* cq = TervixKeszletRutinok::Cikk_Lekerdezes_Koddal(cikk, true);
    if (cq->IsEmpty() || !TervixKeszletRutinok::Vedett_Cikk_Figyelmeztetes(cq))
        return false;
    const bool csalad251 = TNyomdaProfil::Aktualis().Csalad251();
    if (csalad251) {
        QString hiba;
        if (!dmVirel::Cikkcsoport_Mozgas_Ellenorzes(St(cq, "cikkszam"), TervixCommonTools::KAdmParam.felhasznal, true,
                                                    hiba))
            return false;
    }
    Log("Megfelelő ág keresése.");
    const bool alabontasos = TervixCommonTools::IsAlabontasosNyomda();
    // The quantity is asked for where a number alone is enough to issue. On lot-level
    // installations that holds for automatic articles; for the others the quantity follows from
    // the packages chosen in their own window.
    bool kellDialog = true;
    if (alabontasos) {
        TTervixCCSIRekord r;
        TervixCikkData::CCSI_Rekord_Kitoltese(cikk, true, true, r);
        kellDialog = r.Auto;
    }
    k->te_megjegyzes->SetText(aMegjegyzes);
    // The form also carries the values when it is not shown: quantity and remark are read back
    // from it further down on every route.
    k->db->SetValue(aMennyiseg > 0 ? aMennyiseg : 0.0);
    TervixNaplo::NaplozFmt(L("Kell mennyiség bekérés: %s"), {kellDialog ? L("igen") : L("nem")});
    if (kellDialog) {
        Log("Kiadás dialógus.");
        k->terhelSource->SetDataSet(aTerhel);
        // The proposal is the part still open: 1000 required and 400 issued offer 600.
        if (aMennyiseg <= 0)
            k->db->SetValue(R4(Fl(aTerhel, "db") - Fl(aTerhel, "dbok")));
        k->cikkSource->SetDataSet(cq);
        // With a preset quantity the dialog is skipped by the order of the two tests, and the
        // preset value stays in the form.
        if (aMennyiseg <= 0 && k->ShowModal() != mrOk)
            return false;
    } else if (Fl(aTerhel, "szamitott_foglalas") <= 0) {
        // A lot article is issued from its reserved packages, so without a reservation there is
        // nothing that the package window could issue.
        throw Exception(L("A terhelésen nincsenek altételek felvéve!"));
    }
    double menny = R4(k->db->Value());
    const QString megj = k->Megjegyzes().trimmed();
    bool allapotValtozas = true;
    QStringList vagolap;
    QString bizSzam;
    if (csalad251) {
        // menny is replaced by what the chosen units added up to, and the pallet print below uses
        // that value.
        if (!Egyseg_Kiadas(aTerhel, cikk, menny, bizSzam))
            return false;
    } else if (kellDialog) {
        int nyomdaCikk = 0;
        // When the charge's article belongs to a supplier, this finds the printer's own
        // counterpart, and the consignment route takes over.
        const bool konszig = TervixKeszletRutinok::Konszignacios_Nyomdacikk(cikk, nyomdaCikk);
        TervixNaplo::NaplozFmt(L("Konszignációs ág: %s"), {konszig ? L("igen") : L("nem")});
        if (!konszig) {
            if (!Keszlet_Kerdes(menny, cikk))
                return false;
            Log("Normál bizonylat ág.");
            if (alabontasos) {
                // The generator books the charge within the voucher's save, so the separate
                // paper-state step is switched off. The clipboard codes it returns decide what the
                // pallet print uses.
                Terheles_Bizonylat_Keszitese(In(aTerhel, "kod"), TervixCommonTools::KAdmParam.felhasznal,
                                             In(aTerhel, "taska"), megj, 0, St(aTerhel, "tipus"),
                                             Felhasznalasi_Csendes(), menny, aPartner, cikk, bizSzam, vagolap);
                allapotValtozas = false;
            } else {
                // The voucher and the charge's issued quantity together.
                bizSzam = Normal_Kiadas(aTerhel, cikk, aPartner, menny, St(aTerhel, "tipus"), megj);
            }
        } else if (!Konszignacios_Kiadas(aTerhel, cikk, nyomdaCikk, menny, aPartner, bizSzam)) {
            return false;
        }
    } else {
        Log("Alábontás bizonylat ág.");
        allapotValtozas = false;
        // The package window does its own booking. The paper-state step and the pallet print are
        // left out for this route, the latter because kellDialog is false.
        CikkCsomagTerhelesKiadas::CikkCsomagTerhelesKiadas_Megnyitas(10, In(aTerhel, "kod"), aKiadasAzonnal, megj);
    }
    Log("Bizonylat ág vége.");
    Papir_Allapot_Es_Nyomtatas(aTerhel, allapotValtozas, kellDialog, bizSzam, vagolap, menny);
    if (kellDialog && !alabontasos) {
        // Saved with the voucher in its transaction.
        Log("A terhelésen szereplő mennyiség módosítása.");
        Log("Mennyiség módosítás ok.");
    }
    Log("Kiadás eljárás vége.");
    return true;
}

// ====================================================================================
// Approval, edit, copy
// ====================================================================================

int Terheles_Utalvanyozas(TDataSet* aTerhel)
{
    // Returns 0 when nothing was approved, 1 when the charge was approved, and 2 when the paper
    // state of its production element changed as well, so that the caller knows to refresh the
    // production grid too.
    Log("Van már cikk?");
    if (In(aTerhel, "cikk") <= 0) {
        Log("Cikk törzs nyitása.");
        int cikk = 0;
        if (!Cikk_Valasztas_Keresessel(aTerhel, cikk))
            return 0;
        Log("Ellenőrzések.");
        TTervixQuery* c = TervixKeszletRutinok::Cikk_Lekerdezes_Koddal(cikk, true);
        if (c->IsEmpty() || !TervixKeszletRutinok::Vedett_Cikk_Figyelmeztetes(c))
            return 0;
        // Each difference from the request is asked about separately. A single no ends the
        // approval before the article is written.
        if (!Meret_Egyezik(Fl(c, "x"), Fl(c, "y"), Fl(aTerhel, "x"), Fl(aTerhel, "y"))
            && !TervixQuestion(L("Az igényelt és az utalványozott anyag mérete különbözik. Folytatja?")))
            return 0;
        if (Fl(c, "suly") != Fl(aTerhel, "suly")
            && !TervixQuestion(L("Az igényelt és az utalványozott anyag grammsúlya különbözik. Folytatja?")))
            return 0;
        // Compared without surrounding blanks and without regard to case. A charge that asks for
        // no particular grain skips the question.
        const QString szi = St(aTerhel, "szalirany").trimmed().toUpper();
        if (!szi.isEmpty() && szi != St(c, "szalirany").trimmed().toUpper()
            && !TervixQuestion(L("Az igényelt és az utalványozott anyag száliránya különbözik. Folytatja?")))
            return 0;
        Log("Terhelés cikk módosítás.");
        // Posted before the edit window opens, because that window loads the charge by its code
        // and has to find the article there. If the window is then cancelled, the article stays on
        // the charge but the state does not change.
        aTerhel->Edit();
        F(aTerhel, "cikk")->SetAsInteger(cikk);
        aTerhel->Post();
        Log(" - kész.");
    }
    Log("Terhelés szerkesztése.");
    const int kod = In(aTerhel, "kod");
    if (!UjTerhel::TerhelesSzerkesztes(kod, !TNyomdaProfil::Aktualis().KodIn({237}), 2, nullptr))
        return 0;
    // The edit window saved the row by its code and not through this dataset, so the dataset is
    // reloaded first. Otherwise the state would be written on top of old values.
    aTerhel->Refresh();
    aTerhel->Edit();
    F(aTerhel, "allapot")->SetAsInteger(2);
    aTerhel->Post();
    TervixCommonTools::TerhelesAllapotNaplo(kod, 2);
    Log("Mentve.");
    Log("Értesítések.");
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seTerheles, QString());
    Log("Papír állapotok.");
    // A charge without a production element has no paper state to move, so it yields 1.
    const bool valtozott = In(aTerhel, "tag") > 0
                           && TagPLAllapot::TagPapirAllapotModositas(In(aTerhel, "tag"), 1, L("?"));
    return valtozott ? 2 : 1;
}

bool Terheles_Modositas(QObject* aOwner, TDataSet* aTerhel)
{
    // The test lets states 0 to 3 through and so shuts out deleted charges (4) and those waiting
    // for issue (10).
    if (aTerhel->IsEmpty() || In(aTerhel, "allapot") > 3)
        return false;
    if (TervixBizonylatGenerator::Lezart_Taska_Megszakitas(In(aTerhel, "taska")))
        return false;
    // The owner may be some other window. The cast then gives null, the pause does nothing and the
    // refresh below is skipped, while the edit itself works the same.
    auto* lista = qobject_cast<TTerhelesForm*>(aOwner);
    TFrissitesSzunet szunet(lista);
    const bool mentve = UjTerhel::TerhelesSzerkesztes(In(aTerhel, "kod"), !TNyomdaProfil::Aktualis().KodIn({237}), 2,
                                                      qobject_cast<QWidget*>(aOwner));
    if (mentve && lista) {
        lista->Frissites();
        kxdevextools::FrissitesGridPozicioval(lista->Termel, lista->tvTermel);
    }
    return mentve;
}

void Potutalvany(QObject* aOwner, bool aPot, TDataSet* aTerhel, bool& oKesz, bool aCikkModosithato,
                 bool aUjradefinialas, TDataSet* aLista, int* oUjKod)
{
    // Stays false on each early return below, so the caller can tell a finished copy from a
    // cancelled one.
    oKesz = false;
    Log("Pótutalvány funkció kezdete.");
    Log("Pótutalvány kérdés.");
    if (!TervixQuestion(L("Valóban lemásolja az igénylést?")))
        return;
    Log("Inicializálás.");
    const bool alabontasos = TervixCommonTools::IsAlabontasosNyomda();
    // The type is asked for only for a supplementary charge on a lot-level installation. The combo
    // index is stored as it is: 0 for normal use, 1 for a supplementary voucher, and 1 is the
    // preselected answer.
    int tipus = 1;
    if (aPot && alabontasos) {
        Log("Alábontás. A típusa mi legyen?");
        if (!frmGetValue::GetComboItemIndex(L("Pótutalvány"), L("Típusa legyen:"), tipus,
                                            {L("Normál felhasználás"), L("Pótutalvány")}))
            return;
        // A supplementary voucher needs a movement of its own in the settings; without one the
        // copy is refused before anything is created.
        if (tipus == 1 && TervixCommonTools::KAdmParam.Potutalvany <= 0) {
            TervixErrorMessage(
                L("A pótutalvány típusa addig nem választható, ameddig megfelelő mozgásnem nincs hozzárendelve!"));
            return;
        }
    }
    auto* lista = qobject_cast<TTerhelesForm*>(aOwner);
    TFrissitesSzunet szunet(lista, true);
    Log("Adatok?");
    int cikk = In(aTerhel, "cikk");
    double db = Fl(aTerhel, "db");
    Log(L("Cikk / DB: ") + QString::number(cikk) + L(" / ") + FloatToStr(db));
    Log(L("Újradefiniálás / Cikk is módosítható: ") + (aUjradefinialas ? L("igen") : L("nem")) + L(" / ")
        + (aCikkModosithato ? L("igen") : L("nem")));
    if (aUjradefinialas) {
        if (aCikkModosithato) {
            // A charge without a known article goes straight to the picker. Where there is one,
            // the user is shown its data and may keep it.
            bool valaszt = true;
            TTervixQuery* c = cikk > 0 ? TervixKeszletRutinok::Cikk_Lekerdezes_Koddal(cikk, true) : nullptr;
            if (c && !c->IsEmpty()) {
                Log("Cikk info kérése.");
                valaszt = TervixQuestion(L("Módosítja a terhelésen levő cikket?") + L("\r\n") + St(c, "cikkszam")
                                             + L("\r\n") + St(c, "nev") + L("\r\n") + St(c, "x") + L("x")
                                             + St(c, "y") + L("\r\n") + St(c, "suly"),
                                         1);
                Log(L("Választható: ") + (valaszt ? L("igen") : L("nem")));
            }
            if (valaszt) {
                Log("Cikk választás.");
                if (!Cikk_Valasztas_Egyszeru(cikk))
                    return;
                Log(L("Új kód: ") + QString::number(cikk));
            }
        }
        if (!frmGetValue::GetFloatValue(L("Új terhelés"), L("A mennyiség legyen"), db, false))
            return;
        Log(L("Új mennyiség: ") + FloatToStr(db));
    }
    Log("Rekord duplikálás.");
    int ujKod = 0;
    {
        // Copies the row through an updatable query of its own, so the caller's dataset keeps its
        // position and state. The new key comes from the sequence named here.
        std::unique_ptr<TTervixQuery> u(CreateTervixQuery(nullptr, L("select * from terhel where kod = :kod"), true,
                                                          L("kod"), L("terhel_kod_seq")));
        u->SetUpdatingTable(L("terhel"));
        u->ParamByName(L("kod"))->SetAsInteger(In(aTerhel, "kod"));
        u->Open();
        u->DupeRekord();
        Log("Mezők beállítása.");
        // The link to a charge of another company belongs to the original and must not be
        // inherited.
        F(u.get(), "kapcsolt_terheles_kod")->Clear();
        if (aPot) {
            // A supplementary charge starts approved (state 2) with nothing issued, so it can be
            // issued right away. The plain copy in the other branch keeps the remaining fields as
            // they were and only has its description extended.
            F(u.get(), "leiras")->SetAsString(St(u.get(), "leiras").trimmed() + L(" pótutalvány"));
            F(u.get(), "alap")->SetAsBoolean(false);
            F(u.get(), "dbok")->SetAsFloat(0);
            if (aUjradefinialas) {
                F(u.get(), "db")->SetAsFloat(db);
                if (aCikkModosithato)
                    F(u.get(), "cikk")->SetAsInteger(cikk);
            }
            F(u.get(), "allapot")->SetAsInteger(2);
            if (alabontasos)
                F(u.get(), "potutalvany_tipus")->SetAsInteger(tipus);
            if (TField* f = u->FindField(L("szamitott_foglalas")))
                f->SetAsFloat(0);
        } else {
            F(u.get(), "leiras")->SetAsString(St(u.get(), "leiras").trimmed() + L(" megbontva"));
        }
        // The computed reservation sums up packages tied to the original charge. The copy has none
        // of its own yet, so the figure must not come along.
        if (alabontasos)
            F(u.get(), "szamitott_foglalas")->Clear();
        Log("Mentés.");
        u->Post();
        ujKod = In(u.get(), "kod");
        Log(" - kész.");
    }
    TervixCommonTools::TerhelesAllapotNaplo(ujKod, 0);
    if (alabontasos && TervixCommonTools::IsTekercsesNyomda())
        TervixBizonylatGenerator::Lezart_Taska_Auto_Uzenet(In(aTerhel, "taska"), 0, ujKod);
    Log("Nézet frissítés.");
    if (lista)
        lista->Frissites();
    Log("Rekord keresése.");
    // Moves the list to the new row. If the current filters do not include it, the search finds
    // nothing and the copy is still complete.
    if (aLista && aLista->Active())
        aLista->Locate(L("kod"), ujKod);
    if (oUjKod)
        *oUjKod = ujKod;
    oKesz = true;
}

TTerhelesForm* Terheles_Lista_Megnyitas()
{
    // The window deletes itself when closed, so the returned pointer is valid only until then and
    // must not be kept beyond it.
    auto* f = CreateForm<TTerhelesForm>(nullptr);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Show();
    return f;
}

}  // namespace Terheles

// ====================================================================================
// The form
// ====================================================================================

TTerhelesForm::TTerhelesForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // Starts with a statement that returns no rows; the real text comes from ListaSQL at each
    // query. This query is joined from many tables and serves display, while changes go through
    // udTerhel below, which holds a single row of the charge table.
    q = CreateTervixQuery(this, L("select * from terhel where false"));
    q->setObjectName(L("q"));
    udTerhel = CreateTervixQuery(this, L("select * from terhel where kod=:kod"), true, L("kod"), L("terhel_kod_seq"));
    udTerhel->setObjectName(L("udTerhel"));
    udTerhel->SetUpdatingTable(L("terhel"));
    Termel = CreateTervixQuery(this, L("select 1 where false"));
    Termel->setObjectName(L("Termel"));
    q_terh_csom = CreateTervixQuery(this, L("select 1 where false"));
    mdKiadni = new TClientDataSet(this);
    mdKiadni->setObjectName(L("mdKiadni"));
    dsQ = new TDataSource(this);
    dsQ->SetDataSet(q);
    dsTermel = new TDataSource(this);
    dsTermel->SetDataSet(Termel);
    tim_automatical = new TTimer(this);
    // One minute. The timer stays off until the window is shown, because there is no list to
    // refresh before that.
    tim_automatical->SetInterval(60000);
    tim_automatical->SetEnabled(false);
    tim_automatical->OnTimer = [this](QObject*) { tim_automaticalTimer(); };
    // Kept as a replaceable function so that the timer's test for the active window can be
    // supplied from elsewhere.
    AktivAblak = [this] { return Screen()->ActiveForm() == this; };

    setupUi(this);

    // The columns follow the installation (Oszlopok).
    tvTerhel = CreateGridView(cxGrid1, L("tvTerhel"), dsQ, {},
                              {.GroupByBox = true, .Editing = false, .MultiSelect = true, .KeyFieldNames = L("kod")});
    tvTermel = CreateGridView(cxGrid2, L("tvTermel"), dsTermel, {},
                              {.GroupByBox = true, .Editing = false, .KeyFieldNames = L("kod")});

    // Menus.
    pmFrissites = new QMenu(this);
    miCsakManualis = pmFrissites->addAction(L("Frissítés (csak manuálisan)"));
    miPeriodikus = pmFrissites->addAction(L("Frissítés (periodikusan és manuálisan)"));
    for (QAction* a : {miCsakManualis, miPeriodikus})
        a->setCheckable(true);
    miPeriodikus->setChecked(true);
    btnFrissites->setToolTip(miPeriodikus->text());
    pmEgyebSzures = new QMenu(this);
    men_ut_prg_be = pmEgyebSzures->addAction(L("Utoljára a programban szűrés"));
    men_ut_prg_be->setCheckable(true);
    men_ut_prog_idoszak = pmEgyebSzures->addAction(QString());
    btnEgyebSzures->setMenu(pmEgyebSzures);
    pmEgyebFunkciok = new QMenu(this);
    miSzinKorrekcio = pmEgyebFunkciok->addAction(L("Program szín korrekciós mennyiség módosítása"));
    miUresProgram = pmEgyebFunkciok->addAction(L("Miért üres az \"Utoljára a programban\" mező?"));
    miAlcegAtadas = pmEgyebFunkciok->addAction(L("Igénylés átadása másik alcégnek (kapcsolt táskára)"));
    miKeszletRaktarankent = pmEgyebFunkciok->addAction(L("Készlet raktárak szerint"));
    miK0VM = pmEgyebFunkciok->addAction(L("K0VM"));
    btnEgyebFunkciok->setMenu(pmEgyebFunkciok);

    // Creation, in the list's order.
    lInfo->clear();
    btnEgyebFunkciok->setVisible(false);
    FKiadasra_Var_Index = -1;
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    const bool tekercs = TervixCommonTools::IsTekercsesNyomda();
    const bool alabontasos = TervixCommonTools::IsAlabontasosNyomda();
    FMaxProg_D2 = QDateTime(QDate::currentDate(), QTime());
    // The default period for the last production time is the 720 hours, or 30 days, before today's
    // midnight. It takes effect only once the filter is switched on.
    FMaxProg_D1 = FMaxProg_D2.addSecs(-720 * 3600);
    // The position in the combo is the state number: TipusSzuro writes indexes 0 to 2 straight
    // into the SQL. The order of the texts must therefore not change.
    for (const char* t : cTipusok)
        cmbTipus->addItem(L(t));
    if (tekercs) {
        FMaxProg_Szures_Be = false;
        MaxProgFeliratok();
    }
    btnEgyebSzures->setVisible(tekercs);
    btnKeszletInfo->setVisible(tekercs);
    if (alabontasos) {
        // These SQL pieces and field names have to be ready before Oszlopok runs further down,
        // because the names decide which extra columns the grid gets.
        Terheles::Terheles_Mennyiseg_Bizonylatokon_SQL(L("terhel"), FTerheles_Mennyiseg_Bizonylatokon_MezoNev,
                                                       FTerheles_Mennyiseg_Bizonylatokon_SQL);
        cmbTipus->addItem(L("Kiadásra vár"));
        // The added entry stands after the three fixed ones, at index 3. Its state is 10, not 3,
        // so the index is remembered for TipusSzuro.
        FKiadasra_Var_Index = cmbTipus->count() - 1;
        btnEgyebFunkciok->setVisible(true);
        if (tekercs) {
            TervixBizonylatGenerator::Terheles_Gep_Osszesito_SQL(L("hlgt"), L("terhel.kod"), FOsszegzo_MezoA, tvTerhel,
                                                                 FOsszegzo_SubSQL, FOsszegzo_MezoSQL);
            // Without a view this gives only the SQL text and the field name. The column itself is
            // attached in Oszlopok, after the ordinary columns exist.
            Terheles::Kulonbozet_Mezo_SQL(L("terhel"), nullptr, FKulonbozet_Mezo_SQL, FKulonbozet_MezoNev);
        }
    }
    miAlcegAtadas->setVisible(alabontasos && tekercs);
    miAlcegAtadas->setEnabled(TervixJogok::VanJogosultsag(31));
    grpFoglalas->setVisible(alabontasos);
    if (tekercs)
        memoFoglalas->setMinimumWidth(160);
    cmbTipus->setCurrentIndex(profil.Csalad1() ? 1 : 0);
    deTol->setDate(QDate::currentDate().addMonths(-1));
    deIg->setDate(QDate::currentDate());
    btnUtalvany->setVisible(profil.Csalad372());
    cmbCeg->setVisible(false);
    if (TervixCommonTools::IsTobbCegesKeszlet()) {
        cmbCeg->setVisible(true);
        // "Mind" takes index 0, which shifts the companies by one: ListaSQL turns index 1 into
        // company code 0.
        TervixCommonTools::CegComboFeltoltes(cmbCeg, L("Mind"), nullptr);
        cmbCeg->setCurrentIndex(0);
    }
    // The entry belongs to a part of the program that may not be installed. If the hook is there
    // it sets the entry up, otherwise the entry is hidden.
    if (PurchasingHooks.Minimum_Alatti_MenupontProc)
        PurchasingHooks.Minimum_Alatti_MenupontProc(miK0VM);
    else
        miK0VM->setVisible(false);
    btnCsomagEgyeb->setVisible(tekercs);
    cbPapirSzuro->addItems({L("Nincs utalványozva"), L("Nincs kiadva")});

    // Row colours stored per user.
    FSzinHelperO = GridSzinezoPopup::GridSzinezesLetrehozas(this, nullptr, nullptr, true, L("kod"),
                                                            TervixCommonTools::AktUserKod, cxGrid1, nullptr,
                                                            L("Application.Terheles.cxGrid1"));
    TGridSzinezes_Popup_Helper::InitSwitchCheckBox(FSzinHelperO, cbSzinezok, {grpSzinezes});
    grpSzinezes->setVisible(cbSzinezok->isChecked());

    // Any value other than 0 keeps the timer from refreshing the list. FormShow sets 0 and
    // FormClose goes back to -1.
    FRefCount = -1;
    // Has to come before the popup menu and the analysis frame are attached, since these work on
    // the finished view.
    Oszlopok();
    TermelLetrehozas();
    dmTaskaPopupmenu::TaskaPopupMenuNezethez(tvTerhel, dsQ, L("taska"), L("taskaszam"));
    ElemzoGrid1->InitFrame(cxGrid1, this, false);
    GuiDatamodule::AblakPozicioMenu(btnBezaras);
    TagPL = new TTagPLAllapot(this);
    TermelPL = new TTagPLAllapot(this);
    TagPL->Csendben = TermelPL->Csendben = true;
    for (TTagPLAllapot* pl : {TagPL, TermelPL})
        pl->AfterSetPLAllapot = [this](QAction*) {
            kxdevextools::FrissitesGridPozicioval(Termel, tvTermel);
            Frissites();
        };

    auto gomb = [this](TButton* b, void (TTerhelesForm::*m)()) {
        // Naming the form as the context object ends the connection when the form is destroyed, so
        // a late click cannot reach a deleted form.
        connect(b, &QPushButton::clicked, this, [this, m] { (this->*m)(); });
    };
    gomb(btnStart, &TTerhelesForm::btnStartClick);
    gomb(btnFrissites, &TTerhelesForm::btnFrissitesClick);
    gomb(btnDatumMasolas, &TTerhelesForm::btnDatumMasolasClick);
    gomb(btnSzuresTermel, &TTerhelesForm::btnSzuresTermelClick);
    gomb(btnKiadas, &TTerhelesForm::btnKiadasClick);
    gomb(btnUtalvanyozva, &TTerhelesForm::btnUtalvanyozvaClick);
    gomb(btnFogadva, &TTerhelesForm::btnFogadvaClick);
    gomb(btnIgenyelve, &TTerhelesForm::btnIgenyelveClick);
    gomb(btnTorles, &TTerhelesForm::btnTorlesClick);
    gomb(btnModositas, &TTerhelesForm::btnModositasClick);
    gomb(btnMasolas, &TTerhelesForm::btnMasolasClick);
    gomb(btnPotUtalvany, &TTerhelesForm::btnPotUtalvanyClick);
    gomb(btnRendeles, &TTerhelesForm::btnRendelesClick);
    gomb(btnCsomagHozzaadas, &TTerhelesForm::btnCsomagHozzaadasClick);
    gomb(btnCsomagTorles, &TTerhelesForm::btnCsomagTorlesClick);
    gomb(btnCsomagEgyeb, &TTerhelesForm::btnCsomagEgyebClick);
    gomb(btnKeszletInfo, &TTerhelesForm::btnKeszletInfoClick);
    gomb(btnCikkTerheles, &TTerhelesForm::btnCikkTerhelesClick);
    gomb(btnBizonylatok, &TTerhelesForm::btnBizonylatokClick);
    gomb(btnTortenet, &TTerhelesForm::btnTortenetClick);
    gomb(btnUtalvany, &TTerhelesForm::btnUtalvanyClick);
    gomb(btnUtalvanyok, &TTerhelesForm::btnUtalvanyokClick);
    gomb(btnProblema, &TTerhelesForm::btnProblemaClick);
    gomb(btnEllenorzes, &TTerhelesForm::btnEllenorzesClick);
    connect(btnBezaras, &QPushButton::clicked, this, [this] { Close(); });
    connect(btnProgAllapot, &QPushButton::clicked, this, [this] {
        // The menu is loaded with the element and its current paper state at the moment of the
        // click, as the focused row may have changed since the last time.
        if (q->Active() && !q->IsEmpty()) {
            TagPL->tagkod = In(q, "tag");
            TagPL->pallapot = In(q, "pallapot");
            TagPL->Popup(false, btnProgAllapot->mapToGlobal(QPoint(0, btnProgAllapot->height())));
        }
    });
    connect(btnAllapot, &QPushButton::clicked, this, [this] {
        if (Termel->Active() && !Termel->IsEmpty()) {
            TermelPL->tagkod = In(Termel, "tag");
            TermelPL->pallapot = In(Termel, "pallapot");
            TermelPL->Popup(false, btnAllapot->mapToGlobal(QPoint(0, btnAllapot->height())));
        }
    });
    connect(cbPapirSzuro, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { cbPapirSzuroChange(); });
    connect(miCsakManualis, &QAction::triggered, this, [this] { miFrissitesMod(false); });
    connect(miPeriodikus, &QAction::triggered, this, [this] { miFrissitesMod(true); });
    connect(men_ut_prg_be, &QAction::triggered, this, [this] { men_ut_prg_beClick(); });
    connect(men_ut_prog_idoszak, &QAction::triggered, this, [this] { men_ut_prog_idoszakClick(); });
    connect(miSzinKorrekcio, &QAction::triggered, this, [this] { miSzinKorrekcioClick(); });
    connect(miAlcegAtadas, &QAction::triggered, this, [this] { miAlcegAtadasClick(); });
    connect(miUresProgram, &QAction::triggered, this, [this] { miUresProgramClick(); });
    connect(miKeszletRaktarankent, &QAction::triggered, this, [this] {
        if (q->Active() && !q->IsEmpty() && In(q, "cikk") > 0)
            TervixBizonylatGenerator::Cikk_Keszlet_Raktarankent({QString::number(In(q, "cikk"))}, false, QVariant(),
                                                                false);
    });
    btnFrissites->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(btnFrissites, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmFrissites->popup(btnFrissites->mapToGlobal(p)); });
    // The labels, the reservation box and the issue button follow the focused row.
    tvTerhel->OnFocusedRecordChanged = [this](TcxGridDBTableView*, int, int) { SorMegjelenites(); };
    OnShow = [this](QObject*) { FormShow(); };
    OnClose = [this](QObject*, TCloseAction&) { FormClose(); };
}

TTerhelesForm::~TTerhelesForm()
{
    // The start button delays its query by a named timer; a run still waiting is dropped when the
    // form goes away.
    kxtimerproctools::GlobalTimerList()->StopTimer(L("TERHEL_FILTER"));
}

void TTerhelesForm::Oszlopok()
{
    // One table lists the columns of all installations. The loop below leaves out those that the
    // current one has no field for, and turns on some that are hidden by default.
    struct TOszlop {
        const char* Felirat;
        const char* Mezo;
        bool Rejtett;
    };
    static const TOszlop oszlopok[] = {
        {"Dátum", "DATUM", false}, {"Programban", "programban", false}, {"Utolsó prog.", "maxprogramban", true},
        {"Táskaszám", "taskaszam", false}, {"Súly", "SULY", false}, {"Megnevezés", "NEV", false},
        {"Sz.i.", "SZALIRANY", false}, {"X", "X", false}, {"Y", "Y", false}, {"Z", "Z", true},
        {"Igényelt", "DB", false}, {"Vágott X", "VagottX", false}, {"Vágott Y", "VAGOTTY", false},
        {"V.sz.i.", "SZi2", false}, {"Utalványozott cikk", "CikkNev", false}, {"Utalv.X", "cikkX", false},
        {"Utalv.Y", "cikky", false}, {"Utalv.Z", "cikkz", true}, {"Utalv.g/m2", "cikksuly", false},
        {"Foglalt", "szamitott_foglalas", true}, {"Kiadva", "DBOK", false}, {"Állapot", "AllapotNev", false},
        {"Aktuális készlet", "Keszlet", false}, {"Raktáron", "Kiadhato", false}, {"Terv", "c_terv", false},
        {"Leírás", "leiras", false}, {"Prog. állapot", "pallapotnev", false}, {"Anyagleadás", "anyagle", true},
        {"Határidő", "szallitas", true}, {"Nyomás kezdete", "nyomasd", true}, {"Alcsoport név", "alcsoport_nev", true},
        {"Színezés menny. korr. ", "menny_korr_szinezeshez", true}, {"Táska címe", "TaskaNev", true},
        {"Kapcsolt táska", "kapcs_taskaszam", true}, {"Szabadítás", "trhl_szabaditas", true},
        {"Határidő", "trhl_szabaddatum", true}, {"Táska cégkód", "taska_cegkod", true},
        {"Cikk cég", "Cikk_cegkod", true}, {"Szabad készlet (nem selejt)", "szabad_keszlet", false},
        {"Elegendő a szabad készlet?", "c_tek_raktaron_e", false}};
    const bool tekercs = TervixCommonTools::IsTekercsesNyomda();
    const bool tobbCeg = TervixCommonTools::IsTobbCegesKeszlet();
    const bool csomagolo = TervixCommonTools::IsCsomagoloNyomda();
    const bool n431 = TervixCommonTools::IsNyomda431();
    TGridColumns tabla;
    for (const TOszlop& o : oszlopok) {
        // Lower-cased once so that the comparisons below do not depend on the mixed spelling in
        // the table.
        const QString m = QString::fromLatin1(o.Mezo).toLower();
        // Columns of other installations stay out.
        if (!tekercs && (m == L("kapcs_taskaszam") || m == L("szabad_keszlet") || m == L("c_tek_raktaron_e")))
            continue;
        if (!tobbCeg && (m == L("taska_cegkod") || m == L("cikk_cegkod")))
            continue;
        if (!tekercs && m == L("menny_korr_szinezeshez"))
            continue;
        bool lathato = !o.Rejtett;
        if ((m == L("taska_cegkod") || m == L("cikk_cegkod")) && tobbCeg)
            lathato = true;
        if ((m == L("z") || m == L("cikkz")) && csomagolo)
            lathato = true;
        if ((m == L("trhl_szabaditas") || m == L("trhl_szabaddatum")) && n431)
            lathato = true;
        // named by the column's place in the view
        const int hely = tvTerhel->ColumnCount() + int(tabla.size()) + 1;
        // quantities and production times in the program's formats
        QString forma;
        if (m == L("datum") || m == L("programban") || m == L("maxprogramban"))
            forma = L("yyyy.mm.dd. hh:nn");
        else if (m == L("db") || m == L("dbok") || m == L("keszlet") || m == L("szamitott_foglalas")
                 || m == L("szabad_keszlet"))
            forma = L(",0.####");
        tabla.push_back({m, L(o.Felirat), L("col_") + m + QString::number(hely), 0, lathato, true, forma});
    }
    AddGridColumns(tvTerhel, tabla);
    if (TcxGridDBColumn* c = tvTerhel->GetColumnByFieldName(L("szamitott_foglalas")))
        c->SetVisibleForCustomization(TervixCommonTools::IsAlabontasosNyomda());
    if (tekercs)
        TervixBizonylatGenerator::Kiadva_Oszlop_Atnevezese(tvTerhel->GetColumnByFieldName(L("dbok")));
    if (!FTerheles_Mennyiseg_Bizonylatokon_MezoNev.isEmpty())
        Terheles::Biz_Menny_Oszlop(FTerheles_Mennyiseg_Bizonylatokon_MezoNev, tvTerhel, nullptr);
    if (!FKulonbozet_MezoNev.isEmpty()) {
        // The SQL text and name were already stored by the constructor. This call is made for its
        // side effect, the column and its colouring, and the two texts are thrown away.
        QString s, n;
        Terheles::Kulonbozet_Mezo_SQL(L("terhel"), tvTerhel, s, n);
    }
    // Paper-state colours of the list and of the production grid.
    auto papirSzin = [](TcxGridDBColumn* oszlop, const char* allapotMezo) {
        // Builds a handler that colours one column by the paper state in another. The field name
        // is captured as a bare pointer, so it has to be a string literal or something else that
        // outlives the grid. A missing state column or a colour of 0 leaves the style alone.
        return [oszlop, allapotMezo](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn* c,
                                     TcxStyle*& st) {
            try {
                if (c != oszlop || !r.IsData())
                    return;
                TcxGridDBColumn* a = v->GetColumnByFieldName(L(allapotMezo));
                const int szin = a ? dmKonstansok::PapirAllapotSzin(r.Values(a->Index()).toInt()) : 0;
                if (szin > 0)
                    st = PapirStilusok().ForceGetStyleByColor(TColor(szin), nullptr);
            } catch (...) {
                // A row that cannot be read keeps the grid's style.
            }
        };
    };
    TcxGridDBColumn* pallapotnev = tvTerhel->GetColumnByFieldName(L("pallapotnev"));
    // The job bag's state icon in the "Terv" column, from hidden columns of its flags.
    TcxGridDBColumn* pallapot = AddGridColumns(
        tvTerhel, {{"pallapot", {}, {}, 0, false}, {"terv", {}, {}, 0, false}, {"problema", {}, {}, 0, false},
                   {"storno", {}, {}, 0, false}});
    // The four hidden columns are added in one call and found by their offset from the first.
    // Reordering them in the list above would mix up the flags.
    TcxGridDBColumn* terv = tvTerhel->Columns(pallapot->Index() + 1);
    TcxGridDBColumn* problema = tvTerhel->Columns(pallapot->Index() + 2);
    TcxGridDBColumn* storno = tvTerhel->Columns(pallapot->Index() + 3);
    for (TcxGridDBColumn* c : {terv, problema, storno})
        c->SetVisibleForCustomization(false);
    TcxGridDBColumn* cTerv = tvTerhel->GetColumnByFieldName(L("c_terv"));
    TcxGridDBColumn* cRaktaron = tvTerhel->GetColumnByFieldName(L("Kiadhato"));
    tvTerhel->OnCustomDrawCell = [cTerv, cRaktaron, terv, problema, storno](TcxGridDBTableView*, TcxCanvas& C,
                                                                           const TcxGridTableDataCellViewInfo& Info,
                                                                           bool& Done) {
        if (Done || !C.Painter)
            return;
        if (cRaktaron && Info.Item == cRaktaron) {
            // Stock or shortage icon with its text; nothing once issued.
            const QVariant v = Info.GridRecord.Values(cRaktaron->Index());
            // qCalcFields sets this value only for states below 3; on other rows it is null and
            // the cell is left to the grid.
            if (v.isNull())
                return;
            TSkinData* skin = dmSkin::GlobalSkinData();
            const bool van = v.toBool();
            // The cell's background is painted first, because setting Done keeps the grid from
            // drawing anything itself.
            C.Painter->fillRect(Info.Bounds, C.Brush.isValid() ? C.Brush : QColor(Qt::white));
            skin->BtnImageList->Draw(*C.Painter, Info.Bounds.left() + 2, Info.Bounds.top() + 1,
                                     van ? TSkinData::imgOK : TSkinData::imgMegsem);
            const int ikon = skin->BtnImageList->Width() + 4;
            C.Painter->setPen(C.FontColor.isValid() ? C.FontColor : QColor(Qt::black));
            C.Painter->drawText(Info.Bounds.adjusted(ikon, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                van ? L("Készleten") : L("Hiány"));
            Done = true;
            return;
        }
        if (Info.Item != cTerv)
            return;
        try {
            const auto jelzo = [&Info](TcxGridDBColumn* c) { return Info.GridRecord.Values(c->Index()).toBool(); };
            const bool t = jelzo(terv), p = jelzo(problema), s = jelzo(storno);
            // A job bag with none of the flags has no icon, so the grid draws the cell as usual.
            if (!t && !p && !s)
                return;
            TSkinData* skin = dmSkin::GlobalSkinData();
            C.Painter->fillRect(Info.Bounds, C.Brush.isValid() ? C.Brush : QColor(Qt::white));
            skin->DrawTaskaStatuszIkon(*C.Painter, Info.Bounds.left() + 1, Info.Bounds.top(), t, p, s);
            const int ikon = skin->BtnImageList->Width() + 3;
            C.Painter->setPen(C.FontColor.isValid() ? C.FontColor : QColor(Qt::black));
            C.Painter->drawText(Info.Bounds.adjusted(ikon, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, Info.Text);
            Done = true;
        } catch (...) {
            // The cell falls back to the grid's own drawing (Done stays false).
        }
    };
    auto elozo = tvTerhel->OnGetContentStyle;
    auto papir = papirSzin(pallapotnev, "pallapot");
    tvTerhel->OnGetContentStyle = [this, elozo, papir](TcxGridDBTableView* v, const TcxCustomGridRecord& r,
                                                       TcxGridDBColumn* c, TcxStyle*& st) {
        // Three layers, the later ones winning: the user's row colour, which is asked for only
        // when the call concerns the whole row and no column, then the handler that was there
        // before, and last the paper-state colour on its own column.
        if (FSzinHelperO && !c)
            FSzinHelperO->GetRowContentStyle(v, r, c, st);
        if (elozo)
            elozo(v, r, c, st);
        papir(v, r, c, st);
    };
    const TGridColumns termel = {{"idopont", "Időpont", {}, 0, true, true, "yyyy.mm.dd. hh:nn"},
                                 {"gepnev", "Gép", {}, 0, true, true},
                                 {"taska_info", "Táska info", {}, 0, true, true},
                                 {"hints", "Megjegyzés", {}, 0, true, true},
                                 {"pallapotnev", "Állapot", {}, 0, true, true},
                                 {"tagpapirnev", "Papír", {}, 0, true, true},
                                 {"tagpapirsuly", "Súly", {}, 0, true, true},
                                 {"tagpapirx", "X", {}, 0, true, true},
                                 {"tagpapiry", "Y", {}, 0, true, true},
                                 {"tagszi", "Sz.i.", {}, 0, true, true},
                                 {"tagiv", "Ív", {}, 0, true, true},
                                 {"vanigenyles", "Igénylés", {}, 0, true, true},
                                 {"pallapot", "pallapot", {}, 0, false, true}};
    // The call hands back the first of the added columns, so it is the time column that gets the
    // ascending order.
    AddGridColumns(tvTermel, termel)->SetSortOrder(soAscending);
    tvTermel->OnGetContentStyle = papirSzin(tvTermel->GetColumnByFieldName(L("pallapotnev")), "pallapot");
}

void TTerhelesForm::TermelLetrehozas()
{
    // The production grid covers yesterday to 21 days ahead. The dates are written into the SQL
    // text when the form is built; changing the paper filter later binds only :pkod anew.
    const QString tegnap = TervixQuery::SQLDateLiteral(false, IncDay(Date(), -1));
    const QString harom = TervixQuery::SQLDateLiteral(false, IncDay(Date(), 21));
    Termel->Close();
    // Two sources under one column list. The first part gives open production items on printing
    // machines with the number of their charges; the second adds unfinished deliveries of type 3
    // for job bags that have charges below state 3. The second part uses the negated job bag
    // number as its key so that it cannot clash with a production key, and 0 as its element, so
    // the actions that need an element skip it.
    Termel->SetSQLText(
        L("select termel.kod, tag.pallapot, tag.lallapot, termel.idopont, termel.HINTS, termel.taska, termel.tag, \n"
          "termel.taska_info,\n"
          "program.nev as gepnev, tag.papirnev as tagpapirnev, tag.papirsuly as tagpapirsuly,\n"
          "tag.papirx tagpapirx, tag.papiry tagpapiry, tag.szi tagszi, \n"
          "cast(coalesce(count(terhel.kod), 0) as integer) as terheldb,\n"
          "cast((tag.biv/tag.vagas) as integer) as tagiv \n"
          "from termel\n"
          "inner join program on program.kod=termel.gep  and program.nyomdagep\n"
          "left join tag on tag.kod=termel.tag\n"
          "left join terhel on terhel.tag=tag.kod\n"
          "where termel.x_aktiv=true and idopont BETWEEN ")
        + tegnap + L(" AND ") + harom
        + L("\nand termel.tag > 0 and coalesce(tag.pallapot, 0) < :pkod and termel.ok=false\n"
            "group by termel.idopont, termel.kod, program.nev, tag.papirnev, tag.papirsuly, tag.papirx, tag.papiry, \n"
            "tag.szi, tag.biv, tag.vagas, tag.pallapot, tag.lallapot\n"
            "union\n"
            "select -1*taska.szam, 0, 0, szallit.datum, szallit.ceg, szallit.taskaszam, 0, \n"
            "taska.taskaszam || '.' || taska.cim,\n"
            "'Alv.kiszállítás', '', 0,\n"
            "0 tagpapirx, 0 tagpapiry, '-', \n"
            "1 as terheldb,\n"
            "0 as tagiv \n"
            "from szallit\n"
            "inner join taska on taska.szam=szallit.taskaszam\n"
            "inner join terhel on terhel.taska=taska.szam\n"
            "where szallit.ok=false and szallit.tipus=3 and terhel.allapot < 3 and taska.allapot<99"));
    // The filter's index plus 1 is the upper limit of the paper state, not included itself: the
    // first entry shows items below 1, the second those below 2.
    Termel->ParamByName(L("pkod"))->SetAsInteger(cbPapirSzuro->currentIndex() + 1);
    Termel->AddAllFields();
    Termel->AddCalcField(L("pallapotnev"), DefaultFieldClass(ftString), 20);
    Termel->AddCalcField(L("vanigenyles"), TBooleanField::Create, 0);
    Termel->OnCalcFields = [](TDataSet* d) {
        F(d, "pallapotnev")->SetAsString(dmKonstansok::PapirAllapotNev(In(d, "pallapot")));
        // Derived from the count in the SQL. For the delivery rows the count is a fixed 1, as they
        // come from a join that needs a charge.
        F(d, "vanigenyles")->SetAsBoolean(In(d, "terheldb") > 0);
    };
}

void TTerhelesForm::cbPapirSzuroChange()
{
    // The parameter takes effect only on opening, hence the close and open around it.
    Termel->Close();
    Termel->ParamByName(L("pkod"))->SetAsInteger(cbPapirSzuro->currentIndex() + 1);
    Termel->Open();
    btnAllapot->setText(Termel->IsEmpty() ? L("Állapot") : St(Termel, "pallapotnev"));
}

QString TTerhelesForm::TipusSzuro() const
{
    if (!cbTipus->isChecked())
        return QString();
    // Index 0 to 2 is the state itself, while the added entry means state 10. Where that entry
    // does not exist its index is -1, and the test for i >= 0 keeps an empty combo from matching
    // it.
    const int i = cmbTipus->currentIndex();
    if (i >= 0 && i <= 2)
        return L("and terhel.allapot=") + QString::number(i) + L("\n");
    if (i >= 0 && i == FKiadasra_Var_Index)
        return L("and terhel.allapot=10\n");
    return QString();
}

QString TTerhelesForm::ListaSQL() const
{
    const bool tekercs = TervixCommonTools::IsTekercsesNyomda();
    const bool tobbCeg = TervixCommonTools::IsTobbCegesKeszlet();
    const bool alabontasos = TervixCommonTools::IsAlabontasosNyomda();
    // The joined list is put into a named subquery so that the outer select can filter by
    // maxprogramban, which is a computed column and cannot be used in the where clause of the
    // select that creates it.
    QString s = L(" with __elo as ( \nselect terhel.*, \n (coalesce(kateg.elo, '') || ' - ' || coalesce(kateg.nev, '')) as"
                  " alcsoport_nev, \n"
                  " taska.taskaszam, taska.cim taskanev, taska.terv, taska.anyagle, \n"
                  "taska.szallitas, taska.nyomasd, taska.problema, \n"
                  "taska.storno, taska.partner, taska.fsc,");
    s += TGridSzinezes_Popup_Helper::QueryJoinMezok() + L(", \n");
    s += L(" cikk.cikkszam, cikk.nev cikknev, cikk.raktar keszlet, cikk.x as cikkx, cikk.y as cikky, \n"
           "cikk.cikk_z as cikkz, cikk.suly as cikksuly,\n"
           "partner.company partnernev,  0, tag.pallapot,  \n");
    if (tekercs)
        s += L("ktaska.taskaszam as kapcs_taskaszam, \n");
    if (tobbCeg)
        s += L("taska.ceg as taska_cegkod, \ncikk.cegkod as cikk_cegkod, \n");
    if (alabontasos)
        s += FTerheles_Mennyiseg_Bizonylatokon_SQL + L(",\n");
    if (tekercs && !FOsszegzo_MezoSQL.isEmpty())
        s += FOsszegzo_MezoSQL + L(",\n");
    if (tekercs && !FKulonbozet_Mezo_SQL.isEmpty())
        s += FKulonbozet_Mezo_SQL + L(",\n");
    s += L(" (select min(idopont) from termel where termel.x_aktiv=true and not termel.ok and taska=terhel.taska) as"
           " programban, \n");
    // The meaning depends on the installation. With reels it is the latest end of any active item,
    // finished ones included: a start at 08:00 with 90 minutes counts as 09:30. Elsewhere it is
    // the latest start among unfinished items. Only printing machines count in both cases.
    s += L(" (select ")
         + (tekercs ? L("max(idopont + ((interval '1 minute') * coalesce(hossza_perc, 0)))") : L(" max(idopont) "))
         + L(" from termel inner join program on program.kod=termel.gep where termel.x_aktiv=true and ")
         + (tekercs ? QString() : L(" not termel.ok and ")) + L(" tag=terhel.tag and program.nyomdagep) as maxprogramban");
    if (tekercs) {
        // Free stock is the sum of the article's packages in a usable state outside the scrap
        // stores. A package without a store counts as store 0 and so stays in, unless 0 is itself
        // listed.
        s += L(", \n(select sum(cs.mennyiseg) from cikk_csomag cs where\n cs.cikk_kod = terhel.cikk\n and cs.allapot in (")
             + TekercsAllapotok::HasznalhatoTekercsAllapotok() + L(")\n and not (coalesce(cs.mrraktar_kod, 0) in (")
             + Selejt_Raktarkod_Lista() + L("))\n) as szabad_keszlet");
    }
    s += L("\n from terhel  left join taska on (taska.szam = terhel.taska)  left join cikk on (cikk.kod = terhel.cikk)"
           "  left join partner on (partner.code = taska.partner)  left join tag on tag.kod=terhel.tag");
    s += FSzinHelperO ? FSzinHelperO->QueryJoinTabla(L("terhel"), true) : QString();
    s += L("\n");
    if (tekercs)
        s += L("left join terhel kterh on (kterh.kod = terhel.kapcsolt_terheles_kod)\n"
               "left join taska ktaska on (ktaska.szam = kterh.taska)\n");
    // The subgroup is found by the first four characters of the article number. Charges without an
    // article simply get no match.
    s += L("left join kateg on (kateg.elo = substring(cikk.cikkszam, 1, 4))\n");
    if (tekercs && !FOsszegzo_SubSQL.isEmpty())
        s += FOsszegzo_SubSQL + L("\n");
    // The job bag is joined from the left, but for a charge without one this condition is null and
    // not true, so such a charge does not appear in the list.
    s += L("where not taska.tas_keszaru \n");
    s += TipusSzuro();
    // Asks whether the combo would be visible inside this form, not whether it is on the screen
    // now, so the filter also works before the form is shown. Index 0 means all companies and
    // index 1 is company code 0.
    if (cmbCeg->isVisibleTo(const_cast<TTerhelesForm*>(this)) && cmbCeg->currentIndex() > 0)
        s += L("and taska.ceg=") + QString::number(cmbCeg->currentIndex() - 1) + L("\n");
    // The parameters :tsz, :d1 and :d2 exist only when their box is ticked. Lekerdezes binds them
    // under the same conditions, so the two places have to be changed together.
    if (cbTaska->isChecked())
        s += L("and (terhel.taska=:tsz)\n");
    if (cbIdoszak->isChecked())
        s += L("and (terhel.datum between :d1 and :d2)\n");
    // The two constant columns hold no data of the charge. They give the multi-row issue places
    // for the quantity to issue and a new remark when it copies this structure.
    s += L(")\nselect __elo.*, 0.0 as kiadni, cast(' ' as varchar(50)) as ujmegjegyzes from __elo where 1=1\n");
    if (FMaxProg_Szures_Be)
        s += L("and maxprogramban between ") + TervixQuery::SQLDateLiteral(true, QDateTimeToDateTime(FMaxProg_D1))
             + L(" and ") + TervixQuery::SQLDateLiteral(true, QDateTimeToDateTime(FMaxProg_D2)) + L("\n");
    s += L("order by taska, kod");
    return s;
}

void TTerhelesForm::Lekerdezes()
{
    lInfo->setText(L("Aktuális: ")
                   + (cbTipus->isChecked() && cmbTipus->currentIndex() >= 0 ? cmbTipus->currentText() : QString()));
    FrissitesKi();
    // Remembered before the query is closed. An empty or closed list gives an invalid variant, and
    // the guard below then skips the search.
    const QVariant kod = q->Active() && !q->IsEmpty() ? F(q, "kod")->AsVariant() : QVariant();
    // On every way out: refreshing on, the controls on, back to the row.
    TRestoreGuard vege([this, kod] {
        if (kod.isValid() && q->Active())
            q->Locate(L("kod"), kod);
        SorMegjelenites();
    });
    const TDisableControls tiltas(q);
    // Guards are released in reverse order of creation: this one first, then the controls, and
    // last the return to the row. The row is thus found again after the grid has been reattached
    // to the new data.
    TRestoreGuard frissites([this] { FrissitesBe(); });
    q->Close();
    q->SetSQLText(ListaSQL());
    if (FSzinHelperO)
        FSzinHelperO->SetQueryJoinParams(q);
    // The user types the job bag's number as printed; the query needs the internal one.
    if (cbTaska->isChecked())
        q->ParamByName(L("tsz"))->SetAsInteger(TervixCommonTools::TaskaszambolSzam(edTaska->text().trimmed()));
    if (cbIdoszak->isChecked()) {
        q->ParamByName(L("d1"))->SetAsDateTime(QDateToDateTime(deTol->date()));
        // Extends the end date to its last millisecond: one day more, less 1/86400000 of a day. An
        // end date of 10 May includes charges up to 23:59:59.999 on that day.
        q->ParamByName(L("d2"))->SetAsDateTime(QDateToDateTime(deIg->date()) + 1 - 1.0 / 86400000);
    }
    // The fields are set up on the first run and kept, although the SQL text is replaced each
    // time. This works because the set of selected columns depends on the installation and not on
    // the filters.
    if (!FMezokOk) {
        q->AddAllFields();
        q->AddCalcField(L("AllapotNev"), DefaultFieldClass(ftString), 20);
        q->AddCalcField(L("Kiadhato"), TBooleanField::Create, 0);
        q->AddCalcField(L("pallapotnev"), DefaultFieldClass(ftString), 20);
        q->AddCalcField(L("c_terv"), DefaultFieldClass(ftString), 20);
        if (TervixCommonTools::IsTekercsesNyomda())
            q->AddCalcField(L("c_tek_raktaron_e"), TBooleanField::Create, 0);
        if (auto* b = qobject_cast<TBooleanField*>(q->FindField(L("fsc"))))
            b->SetDisplayValues(L("FSC;"));
        if (TField* f = q->FindField(L("szamitott_foglalas")))
            f->SetDisplayLabel(L("Foglalt"));
        q->OnCalcFields = [this](TDataSet* d) { qCalcFields(d); };
        FMezokOk = true;
    }
    q->Open();
    SetCaption(L("Terhelések - ") + QTime::currentTime().toString(L("hh:mm:ss")));
}

void TTerhelesForm::qCalcFields(TDataSet* d)
{
    // The open part is compared with the stock: 1000 required, 400 issued and 500 in stock leave
    // 600 open, so the row shows a shortage. From state 3 on, which includes 4 and 10, Kiadhato is
    // not set and the cell stays without an icon.
    const int a = In(d, "allapot");
    F(d, "AllapotNev")->SetAsString(dmKonstansok::IgenylesAllapotNev(a));
    const double hatra = Fl(d, "db") - Fl(d, "dbok");
    if (a < 3)
        F(d, "Kiadhato")->SetAsBoolean(Fl(d, "keszlet") >= hatra);
    F(d, "pallapotnev")->SetAsString(dmKonstansok::PapirAllapotNev(In(d, "pallapot")));
    F(d, "c_terv")->SetAsString(
        Terheles::TervSzoveg(F(d, "storno")->AsBoolean(), F(d, "problema")->AsBoolean(), F(d, "terv")->AsBoolean()));
    // Looked up by name because the field is created only on installations with reels. It compares
    // the same open quantity with the free stock outside the scrap stores.
    if (TField* t = d->FindField(L("c_tek_raktaron_e")))
        t->SetAsBoolean(Fl(d, "szabad_keszlet") >= hatra);
}

void TTerhelesForm::Frissites()
{
    Lekerdezes();
    // Puts the timer back in line with the menu setting after each refresh.
    tim_automatical->SetEnabled(miPeriodikus->isChecked());
}

bool TTerhelesForm::AktualisTerhelesNyitas(int& oKod)
{
    if (!q->Active() || q->IsEmpty())
        return false;
    // Takes only the key from the list and reloads the charge from the database, so actions decide
    // on its present state even if the list is a minute old. False means that no row is focused or
    // that the charge is gone.
    oKod = In(q, "kod");
    return TerhelNyitas(oKod);
}

bool TTerhelesForm::TerhelNyitas(int aKod)
{
    udTerhel->Close();
    udTerhel->ParamByName(L("kod"))->SetAsInteger(aKod);
    udTerhel->Open();
    return !udTerhel->IsEmpty();
}

void TTerhelesForm::SetTerhelAllapot(TDataSet* aDataSet, int aAllapot)
{
    // The dataset must already be in edit state, and the caller posts afterwards; AllapotGomb
    // shows the full sequence.
    F(aDataSet, "allapot")->SetAsInteger(aAllapot);
    TervixCommonTools::TerhelesAllapotNaplo(In(aDataSet, "kod"), aAllapot);
}

void TTerhelesForm::SetTermelPapirAllapot(int aTag, int aAllapot)
{
    // The grid is refreshed only when the state really changed.
    if (TagPLAllapot::TagPapirAllapotModositas(aTag, aAllapot, L("?")))
        kxdevextools::FrissitesGridPozicioval(Termel, tvTermel);
}

void TTerhelesForm::SetMaxProgSzures(bool aBe, const QDateTime& aD1, const QDateTime& aD2)
{
    // Changes the stored filter and its labels without running the query. The list follows at the
    // next start or refresh.
    FMaxProg_Szures_Be = aBe;
    FMaxProg_D1 = aD1;
    FMaxProg_D2 = aD2;
    MaxProgFeliratok();
}

void TTerhelesForm::MaxProgFeliratok()
{
    const QString d1 = FormatDateTime(L("yyyy.mm.dd."), QDateTimeToDateTime(FMaxProg_D1));
    const QString d2 = FormatDateTime(L("yyyy.mm.dd."), QDateTimeToDateTime(FMaxProg_D2));
    men_ut_prg_be->setChecked(FMaxProg_Szures_Be);
    btnEgyebSzures->setToolTip(FMaxProg_Szures_Be ? L("Szűrés: Utoljára a programban: ") + d1 + L("-") + d2
                                                  : L("Egyéb szűrési lehetőségek."));
    men_ut_prog_idoszak->setText(L("Időszak: ") + d1 + L("-") + d2);
}

void TTerhelesForm::men_ut_prg_beClick()
{
    FMaxProg_Szures_Be = !FMaxProg_Szures_Be;
    MaxProgFeliratok();
}

void TTerhelesForm::men_ut_prog_idoszakClick()
{
    TDateTime d1 = QDateTimeToDateTime(FMaxProg_D1), d2 = QDateTimeToDateTime(FMaxProg_D2);
    // Cancelling leaves the filter as it was. Accepting a period also switches the filter on, even
    // if it was off before.
    if (!frmGetValue::GetDateInterval(L("Szűrés"), L("Utoljára programban (tól-ig):"), d1, d2, EncodeDate(1990, 1, 1)))
        return;
    SetMaxProgSzures(true, DateTimeToQDateTime(d1), DateTimeToQDateTime(d2));
}

void TTerhelesForm::btnStartClick()
{
    // With no filter set the whole charge table would be loaded, so the user has to confirm that
    // first.
    if (!cbTipus->isChecked() && !cbTaska->isChecked() && !cbIdoszak->isChecked() && !FMaxProg_Szures_Be
        && !TervixQuestion(L("Ön minden szűrést kivett. Ez lehet, hogy sok tételt töltene le. Biztos ezt akarja?"), 1))
        return;
    QString nev;
    // The query starts 300 ms later, by which time the window may have been closed. The guarded
    // pointer turns null in that case, and the callback then does nothing.
    QPointer<TTerhelesForm> ez(this);
    kxtimerproctools::StartTimer(L("TERHEL_FILTER"), 300, this, nev, [ez](QObject*, const QString&) {
        if (ez)
            ez->Lekerdezes();
    });
}

void TTerhelesForm::btnDatumMasolasClick() { deIg->setDate(deTol->date()); }

void TTerhelesForm::btnSzuresTermelClick()
{
    if (!Termel->Active() || Termel->IsEmpty())
        return;
    // Goes through the printed number because the edit field holds that form; Lekerdezes converts
    // it back to the internal number.
    edTaska->setText(TervixCommonTools::SzambolTaskaszam(In(Termel, "taska")));
    cbTaska->setChecked(true);
    btnStartClick();
}

void TTerhelesForm::miFrissitesMod(bool aPeriodikus)
{
    // Both entries are checkable but not grouped, so they are set against each other here,
    // including when the user clicks the one that is already on.
    miPeriodikus->setChecked(aPeriodikus);
    miCsakManualis->setChecked(!aPeriodikus);
    tim_automatical->SetEnabled(aPeriodikus);
    btnFrissites->setToolTip(aPeriodikus ? miPeriodikus->text() : miCsakManualis->text());
}

void TTerhelesForm::btnFrissitesClick()
{
    // Also the first load: FormShow calls this while the production query is still closed, and
    // then it is opened instead of refreshed.
    if (Termel->Active())
        kxdevextools::FrissitesGridPozicioval(Termel, tvTermel);
    else
        Termel->Open();
    btnAllapot->setText(Termel->IsEmpty() ? L("Állapot") : St(Termel, "pallapotnev"));
    Frissites();
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seTerheles, QString());
}

void TTerhelesForm::FormShow()
{
    // The data is loaded before the rights are applied and before the counter is set to 0, so the
    // timer cannot step in during the first load.
    btnFrissitesClick();
    Termel->Last();
    const bool allapot = TervixJogok::VanJogosultsag(29);
    for (TButton* b : {btnIgenyelve, btnFogadva, btnUtalvanyozva, btnTorles, btnMasolas, btnModositas})
        b->setEnabled(allapot);
    // Ordering is allowed by either of two rights, unlike the state buttons, which depend on one.
    btnRendeles->setEnabled(allapot || TervixJogok::VanJogosultsag(86));
    btnPotUtalvany->setEnabled(TervixJogok::VanJogosultsag(1846));
    tim_automatical->SetEnabled(false);
    // From here on the timer may refresh the list, provided no action has it suspended.
    FRefCount = 0;
    miFrissitesMod(miPeriodikus->isChecked());
}

void TTerhelesForm::FormClose()
{
    // The window may live on for a while after closing, so both the counter and the timer are set
    // to keep it from querying again.
    FRefCount = -1;
    tim_automatical->SetEnabled(false);
}

void TTerhelesForm::tim_automaticalTimer()
{
    try {
        // Switching off and on again starts a full new interval before the work begins.
        tim_automatical->SetEnabled(false);
        tim_automatical->SetEnabled(true);
        // The list is reloaded only when no action has suspended it, the periodic mode is on and
        // the window is the active one. The production grid below is refreshed regardless of these
        // conditions.
        if (FRefCount == 0 && miPeriodikus->isChecked() && AktivAblak && AktivAblak())
            Frissites();
        if (Termel->Active())
            kxdevextools::FrissitesGridPozicioval(Termel, tvTermel);
        btnAllapot->setText(!Termel->Active() || Termel->IsEmpty() ? L("Állapot") : St(Termel, "pallapotnev"));
    } catch (const std::exception& e) {
        // Nobody asked for this refresh, so a failure goes to the log without a message, and the
        // timer tries again at the next interval.
        TervixNaplo::NaplozHiba(ExceptionMessage(e));
    }
}

void TTerhelesForm::SorMegjelenites()
{
    // Without a current row the labels are cleared, so that nothing of the previous charge stays
    // visible.
    const bool van = q->Active() && !q->IsEmpty();
    const bool fscTaska = van && F(q, "fsc")->AsBoolean();
    fsc->setText(fscTaska ? L("FSC") : QString());
    fsc->setStyleSheet(fscTaska ? L("background-color: #BBFFBB;") : QString());
    lLeiras->setText(van ? St(q, "leiras") : QString());
    lPartner->setText(van ? St(q, "partnernev") : QString());
    lRendelesre->setText(van ? St(q, "rendelesre") : QString());
    lTaskaNev->setText(van ? St(q, "taskanev") : QString());
    lTipus->setText(van ? St(q, "tipus") : QString());
    btnProgAllapot->setText(van ? St(q, "pallapotnev") : L("Prog. állapot"));
    FoglalasMegjelenites();
}

void TTerhelesForm::FoglalasMegjelenites()
{
    if (!TervixCommonTools::IsAlabontasosNyomda())
        return;
    // Everything starts out disabled and empty, and the code below enables only what applies. Each
    // early return therefore leaves the issue button off. On installations without lots the
    // function ends earlier and the button is left alone.
    grpFoglalas->setEnabled(false);
    grpFoglalas->setTitle(L("Foglalás - nincs"));
    btnKiadas->setEnabled(false);
    memoFoglalas->clear();
    if (!q->Active() || q->IsEmpty() || In(q, "cikk") <= 0)
        return;
    TTervixCCSIRekord r;
    TervixCikkData::CCSI_Rekord_Kitoltese(In(q, "cikk"), false, true, r);
    bool ismert = false;
    TClientDataSet* tipusok = TervixBizonylatGenerator::Csomag_Tipusok_Adathalmaz();
    if (tipusok)
        ismert = tipusok->Locate(L("kod"), r.Csomag_Tipus);
    // Without a known package type it cannot be told how the article is issued, so the issue stays
    // disabled.
    if (!ismert)
        return;
    const int a = In(q, "allapot");
    if (r.Auto) {
        // Automatic articles have no reserved packages to show, so the state alone decides.
        btnKiadas->setEnabled(a == 2);
        return;
    }
    grpFoglalas->setEnabled(a == 2 || a == 10 || a == 3);
    QString sel, from, where;
    // Delivers the statement in three pieces so that columns and joins can be added to them. The
    // pieces added here depend on the aliases terhel_csomag and cikk_csomag used in the generated
    // text.
    TervixBizonylatGenerator::Terhel_Csomag_SQL(sel, from, where, In(q, "kod"), 1, true);
    sel += L(", cikk_csomag.mennyiseg as csomag_menny, cikk_csomag.kulso_azo,  cikk_csomag.csomag_azonosito,"
             " cikk_csomag.mgep_kod, mrraktar.raktartipus ");
    from += L(" left join cikk_csomag on cikk_csomag.kod = terhel_csomag.csomag_kod "
              " left join mrraktar on mrraktar.kod = cikk_csomag.mrraktar_kod ");
    q_terh_csom->Close();
    q_terh_csom->SetSQLText(sel + L(" ") + from + L(" ") + where);
    q_terh_csom->Open();
    double osszeg = 0;
    bool kiadhato = false;
    QStringList sorok;
    for (q_terh_csom->First(); !q_terh_csom->Eof(); q_terh_csom->Next()) {
        QString s = St(q_terh_csom, "csomag_azonosito");
        // A package in a store of type 2 is marked and does not count as ready for issue; one
        // package elsewhere is enough to enable the button. The machine mark is put in front last,
        // so a package with both reads "[G] [M!] " and then its identifier.
        if (In(q_terh_csom, "raktartipus") == 2)
            s = L("[M!] ") + s;
        else
            kiadhato = true;
        if (!St(q_terh_csom, "kulso_azo").isEmpty())
            s += L(" (K: ") + St(q_terh_csom, "kulso_azo") + L(")");
        if (In(q_terh_csom, "mgep_kod") > 0)
            s = L("[G] ") + s;
        sorok << s;
        osszeg += Fl(q_terh_csom, "csomag_menny");
    }
    memoFoglalas->setPlainText(sorok.join(QLatin1Char('\n')));
    // With reels the title shows the sum of the full package quantities, otherwise the reservation
    // computed on the charge itself.
    grpFoglalas->setTitle(TervixCommonTools::IsTekercsesNyomda()
                              ? L("Foglalt tekercs: ") + FormatFloat(L(",##0.##"), osszeg)
                              : L("Foglalva: ") + FormatFloat(L(",##0.##"), Fl(q, "szamitott_foglalas")));
    btnKiadas->setEnabled(kiadhato);
}

// ---------------------------------------------------------------------------- issue

namespace {

// An issue with the refresh suspended and "Kiadás" disabled; afterwards,
// also after a failure, the list is refreshed and the button enabled.
class TKiadasSzunet {
public:
    explicit TKiadasSzunet(TTerhelesForm* aLista) : FLista(aLista)
    {
        FLista->FrissitesKi();
        FLista->btnKiadas->setEnabled(false);
    }
    ~TKiadasSzunet()
    {
        // An exception must not leave a destructor, since during unwinding it would end the
        // program. It is logged, and the two lines after the block still run, so the button and
        // the refresh come back.
        try {
            FLista->Frissites();
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(ExceptionMessage(e));
        }
        FLista->btnKiadas->setEnabled(true);
        FLista->FrissitesBe();
    }
    TKiadasSzunet(const TKiadasSzunet&) = delete;
    TKiadasSzunet& operator=(const TKiadasSzunet&) = delete;

private:
    TTerhelesForm* FLista;
};

}  // namespace

void TTerhelesForm::btnKiadasClick()
{
    // A single selected row, or none, is treated as an issue of the focused row.
    if (tvTerhel->Controller()->SelectedRecordCount() < 2) {
        EgySorKiadas(false);
        return;
    }
    TKiadasSzunet szunet(this);
    TobbSorKiadas();
}

void TTerhelesForm::EgySorKiadas(bool aKiadasAzonnal)
{
    int kod = 0;
    if (!AktualisTerhelesNyitas(kod))
        return;
    // Planned job bags and closed ones are dealt with before the pause begins, so refusing does
    // not cause a reload of the list.
    if (F(q, "terv")->AsBoolean() && !TervixQuestion(L("Tervezett táska! Folytatja?")))
        return;
    if (TervixBizonylatGenerator::Lezart_Taska_Megszakitas(In(udTerhel, "taska")))
        return;
    TKiadasSzunet szunet(this);
    // Quantity 0 means that the amount is asked for in the dialog or taken from the packages.
    Terheles::Terheles_Kiadas(udTerhel, In(q, "partner"), aKiadasAzonnal, QString(), 0);
}

void TTerhelesForm::TobbSorKiadas()
{
    if (!Kiadasi_Mozgas_Ellenorzes())
        return;
    // The working table is built anew each time from the list's structure. Kiadhato is calculated
    // in the list, so here it is added as a stored column to hold the value found when the row was
    // copied.
    mdKiadni->Close();
    mdKiadni->FieldDefs().Clear();
    mdKiadni->CopyStructure(q);
    mdKiadni->FieldDefs().Add(L("Kiadhato"), ftBoolean);
    mdKiadni->CreateDataSet();
    QString kerdezett;
    const bool alabontasos = TervixCommonTools::IsAlabontasosNyomda();
    // The selection is copied before the loop, because finding each row moves the list's cursor.
    const QList<int> rekordok = tvTerhel->Controller()->SelectedRecordIndexes();
    for (int r : rekordok) {
        const QVariant kod = tvTerhel->DataController()->Values(r, L("kod"));
        if (!q->Locate(L("kod"), kod))
            continue;
        const QString szam = St(q, "taskaszam");
        // A planned job bag is asked about once, however many of its charges are selected. The
        // brackets keep numbers apart: "[12]" is not found inside "[123]", while a bare 12 would
        // be.
        if (F(q, "terv")->AsBoolean() && !kerdezett.contains(L("[") + szam + L("]"))) {
            kerdezett += L("[") + szam + L("]");
            if (!TervixQuestion(szam + L(". ") + St(q, "taskanev") + L(" tervezett táska! Folytatja?")))
                return;
        }
        if (TervixBizonylatGenerator::Lezart_Taska_Megszakitas(In(q, "taska")))
            return;
        // During this loop a return gives up the whole issue, not just one row. Nothing has been
        // booked yet, so no selected charge is left half done.
        const int a = In(q, "allapot");
        if (a != 2 && a != 10) {
            TervixShowMessage(L("Csak \"utalványozott\", vagy \"kiadásra vár\" állapotú tétel adható ki!"));
            return;
        }
        if (In(q, "cikk") <= 0) {
            TervixShowMessage(L("Nincs utalványozott cikk!"));
            return;
        }
        TTervixQuery* c = TervixKeszletRutinok::Cikk_Lekerdezes_Koddal(In(q, "cikk"), true);
        if (!TervixKeszletRutinok::Vedett_Cikk_Figyelmeztetes(c))
            return;
        if (alabontasos) {
            TTervixCCSIRekord cr;
            TervixCikkData::CCSI_Rekord_Kitoltese(In(q, "cikk"), true, true, cr);
            // Such articles need packages chosen one charge at a time, which the common quantity
            // list cannot offer.
            if (!cr.Auto) {
                TervixShowMessage(L("Sarzsos/csomagalábontásos cikk!"));
                return;
            }
        }
        mdKiadni->Append();
        kxdstools::CopyRecordFields(q, mdKiadni, QString(), true);
        // The proposal for the list window is the open part, which the user can change there
        // before confirming.
        F(mdKiadni, "kiadni")->SetAsFloat(R4(Fl(q, "db") - Fl(q, "dbok")));
        F(mdKiadni, "Kiadhato")->SetAsBoolean(Fl(q, "keszlet") >= Fl(q, "db") - Fl(q, "dbok"));
        mdKiadni->Post();
    }
    if (!KiadLista::KiadLista_Megnyitas(mdKiadni))
        return;
    const QVariant aktualis = q->Active() && !q->IsEmpty() ? F(q, "kod")->AsVariant() : QVariant();
    for (mdKiadni->First(); !mdKiadni->Eof(); mdKiadni->Next()) {
        // Setting the quantity to 0 in the list window is the way to leave a row out.
        if (Fl(mdKiadni, "kiadni") <= 0)
            continue;
        // The charge is read again for each row, so the booking works on its current data. Each
        // row has a transaction of its own: if one fails with an exception, the rows before it
        // stay issued.
        if (TerhelNyitas(In(mdKiadni, "kod")))
            SorKiadasa(mdKiadni);
    }
    Lekerdezes();
    if (aktualis.isValid())
        q->Locate(L("kod"), aktualis);
}

void TTerhelesForm::SorKiadasa(TDataSet* aSor)
{
    const double kiadni = R4(Fl(aSor, "kiadni"));
    const int cikk = In(udTerhel, "cikk");
    // Answering no skips this charge only; the loop goes on with the next one.
    if (!Keszlet_Kerdes(kiadni, cikk))
        return;
    if (TNyomdaProfil::Aktualis().Csalad251() || TervixCommonTools::IsAlabontasosNyomda()) {
        // These installations go through the full issue routine with its route selection. The
        // quantity given keeps its dialog closed.
        Terheles::Terheles_Kiadas(udTerhel, In(aSor, "partner"), false, St(aSor, "ujmegjegyzes"), kiadni);
        return;
    }
    Log("Normál bizonylat ág.");
    const QString szam =
        Normal_Kiadas(udTerhel, cikk, In(aSor, "partner"), kiadni, St(aSor, "ujmegjegyzes").trimmed(), QString());
    Log("Bizonylat ág vége.");
    Papir_Allapot_Es_Nyomtatas(udTerhel, true, true, szam, {}, kiadni);
    Log("Kiadás eljárás vége.");
}

// ---------------------------------------------------------------------------- other actions

void TTerhelesForm::btnUtalvanyozvaClick()
{
    Log("Utalványozás funkció kezdete.");
    // Family 1 does not approve charges of planned job bags at all, while issuing asks a question
    // about them.
    if (TNyomdaProfil::Aktualis().Csalad1() && q->Active() && !q->IsEmpty() && F(q, "terv")->AsBoolean()) {
        TervixShowMessage(L("Tervezett munka, nem utalványozható!"));
        return;
    }
    int kod = 0;
    if (!AktualisTerhelesNyitas(kod))
        return;
    Log(L("Állapot: ") + QString::number(In(udTerhel, "allapot")));
    // An approved charge may be approved again, for example to change its data; later states are
    // left alone without a message.
    if (In(udTerhel, "allapot") > 2)
        return;
    Log("Lezárt?");
    if (TervixBizonylatGenerator::Lezart_Taska_Megszakitas(In(udTerhel, "taska")))
        return;
    TFrissitesSzunet szunet(this);
    const int r = Terheles::Terheles_Utalvanyozas(udTerhel);
    if (r == 0)
        return;
    if (r == 2)
        kxdevextools::FrissitesGridPozicioval(Termel, tvTermel);
    const int cikk = In(udTerhel, "cikk");
    const bool alabontasos = TervixCommonTools::IsAlabontasosNyomda();
    if (alabontasos && TervixCommonTools::IsTekercsesNyomda()) {
        Log("Egyéb alábontásos módosítások.");
        // Only for lot-level installations with reels: a message is sent about a closed job bag,
        // and for one package type the stock by store is shown straight after the approval.
        TervixBizonylatGenerator::Lezart_Taska_Auto_Uzenet(In(udTerhel, "taska"), 0, kod);
        TTervixCCSIRekord cr;
        TervixCikkData::CCSI_Rekord_Kitoltese(cikk, false, true, cr);
        if (cr.Csomag_Tipus == 100)
            TervixBizonylatGenerator::Cikk_Keszlet_Raktarankent({QString::number(cikk)}, false, QVariant(), true);
    }
    if (TervixCommonTools::UserParams.TerhelesEllenorzes) {
        Log("Terhelés ellenőrzések.");
        double extra = 0;
        int besz = 0;
        // For an article with a supplier counterpart, what is free there counts as extra cover:
        // packages of 1000 with 200 reserved and of 500 with none give 800 + 500 = 1300.
        if (alabontasos && TervixKeszletRutinok::Konszignacios_Beszcikk(cikk, besz))
            extra = Kapcsolat()
                        ->QueryValue(L("select  sum(coalesce(mennyiseg, 0) - coalesce(szamitott_foglalas, 0))  from"
                                       " cikk_csomag where cikk_kod = $1 and (mennyiseg > 0) and (allapot in (")
                                         + TekercsAllapotok::HasznalhatoTekercsAllapotok() + L("))"),
                                     {besz})
                        .toDouble();
        // Without the purchasing hook there is no check and so no questions. Both questions are
        // asked when cover is lacking: a look at the article's charges and a new order do not
        // exclude each other.
        if (PurchasingHooks.Anyagszukseglet_BiztositottProc && !PurchasingHooks.Anyagszukseglet_BiztositottProc(cikk, extra)) {
            if (TervixQuestion(L("Az anyagszükséglet biztosítása nem megoldott. Ellenőrzi a terheléseket?"))
                && PurchasingHooks.Cikk_Jovo_MegmutatasProc)
                PurchasingHooks.Cikk_Jovo_MegmutatasProc(cikk, In(udTerhel, "taska"));
            if (TervixQuestion(L("Készít rendelést a terhelés alapján?")))
                btnRendelesClick();
        }
    }
    Log("Nézet frissítése.");
    Frissites();
    Log("Utalványozás funkció vége.");
}

void TTerhelesForm::AllapotGomb(const std::function<int(TDataSet* aTerhel)>& aUjAllapot)
{
    int kod = 0;
    if (!AktualisTerhelesNyitas(kod))
        return;
    TFrissitesSzunet szunet(this);
    // The callback looks at the freshly loaded charge and answers with the new state, or -1 to
    // leave it. The list is refreshed in both cases, since the charge may have turned out to be
    // different from the row on screen.
    const int uj = aUjAllapot(udTerhel);
    if (uj >= 0) {
        udTerhel->Edit();
        SetTerhelAllapot(udTerhel, uj);
        udTerhel->Post();
    }
    Frissites();
}

void TTerhelesForm::btnFogadvaClick()
{
    // Only a charge in state 0 is accepted; for others the button does nothing.
    AllapotGomb([](TDataSet* t) { return In(t, "allapot") < 1 ? 1 : -1; });
}

void TTerhelesForm::btnIgenyelveClick()
{
    AllapotGomb([](TDataSet* t) {
        // Only a received charge goes back to requested: an approved or
        // issued one keeps its article and issued quantity.
        const int a = In(t, "allapot");
        if (a == 1 && Fl(t, "dbok") <= 0)
            return 0;
        // A charge already requested or deleted is passed over in silence; the message is for the
        // states in between and above, and for a received charge with something issued.
        if (a != 0 && a != 4)
            TervixShowMessage(L("Ez az igénylés már nem megfelelő állapotú, vagy már történt kiadás rá!"));
        return -1;
    });
}

void TTerhelesForm::btnTorlesClick()
{
    int kod = 0;
    if (!AktualisTerhelesNyitas(kod))
        return;
    if (!TervixQuestion(L("Valóban törli az igénylést?")))
        return;
    TFrissitesSzunet szunet(this);
    Log("Terhelés törlés (terhelés ablak) funkció kezdete.");
    // A failure arrives here as an exception with the text completed, so the refresh is skipped
    // while the guard still resumes the timer's work.
    Torles_Tranzakcioban(udTerhel, L("A törlés nem sikerült! A hibaüzenet: "));
    Log("Terhelés törlés (terhelés ablak) funkció vége.");
    Frissites();
}

void TTerhelesForm::btnModositasClick()
{
    int kod = 0;
    if (!AktualisTerhelesNyitas(kod))
        return;
    Log(L("Terhelés módosítás: ") + QString::number(kod));
    Terheles::Terheles_Modositas(this, udTerhel);
}

void TTerhelesForm::Masolas(bool aPot)
{
    // A copy of states 0 and 1, a supplementary charge from state 2 on.
    int kod = 0;
    // The two buttons divide the states between them: in state 1 the copy works and the
    // supplementary charge does not, from state 2 on it is the other way round. The unsuitable
    // button does nothing.
    if (!AktualisTerhelesNyitas(kod) || (In(udTerhel, "allapot") >= 2) != aPot)
        return;
    if (TervixBizonylatGenerator::Lezart_Taska_Megszakitas(In(udTerhel, "taska")))
        return;
    bool kesz = false;
    // Quantity and article are taken over unchanged, and the list is passed along so that it ends
    // up on the new row.
    Terheles::Potutalvany(this, aPot, udTerhel, kesz, false, false, q);
}

void TTerhelesForm::btnMasolasClick() { Masolas(false); }
void TTerhelesForm::btnPotUtalvanyClick() { Masolas(true); }

void TTerhelesForm::btnRendelesClick()
{
    int kod = 0;
    if (!AktualisTerhelesNyitas(kod))
        return;
    TFrissitesSzunet szunet(this);
    int cikk = 0;
    // An order needs an article. If the user picks one here it is stored on the charge, even when
    // no order follows.
    if (!Cikk_Biztositasa(udTerhel, cikk))
        return;
    if (PurchasingHooks.Rendeles_TerhelesbolProc)
        PurchasingHooks.Rendeles_TerhelesbolProc(cikk, St(udTerhel, "rendelesre"), In(udTerhel, "taska"),
                                           qMax(0.0, R4(Fl(udTerhel, "db") - Fl(udTerhel, "dbok"))));
}

void TTerhelesForm::miSzinKorrekcioClick()
{
    int kod = 0;
    if (!AktualisTerhelesNyitas(kod) || In(udTerhel, "allapot") > 3)
        return;
    Log("Szín korr. mennyiség módosítás kezdete.");
    Log(L("Eredeti érték: ") + St(udTerhel, "menny_korr_szinezeshez"));
    double v = Fl(udTerhel, "menny_korr_szinezeshez");
    if (!frmGetValue::GetFloatValue(L("Program tétel szín korrekciós mennyiség módosítása"), L("Új érték"), v, true, 0,
                                    TervixBizonylatGenerator::Szinezesi_Korrekcio_Maximum()))
        return;
    Log("Tr. indítás.");
    try {
        // The new value and the recalculated reservation belong together, so they share one
        // transaction. The post comes first because the recalculation works on the stored charge.
        TPgTransaction tr(Kapcsolat(), TPgTransactionMode::New);
        Log("Érték módosítás.");
        udTerhel->Edit();
        F(udTerhel, "menny_korr_szinezeshez")->SetAsFloat(R4(v));
        udTerhel->Post();
        Log(" - kész.");
        TervixBizonylatGenerator::Terheles_Foglalas_Szumma_Korrekcio(kod);
        Log("Tr. lezárás.");
        tr.Commit();
        TervixShowMessage(L("Sikeresen módosítva!"));
    } catch (const std::exception& e) {
        const QString m = L("Módosítási hiba:") + L("\r\n") + ExceptionMessage(e);
        TervixNaplo::NaplozHiba(m);
        // Rolling back does not reset the dataset, so an edit that was not posted is dropped here.
        // The list is not reloaded, as nothing has changed.
        udTerhel->Cancel();
        TervixErrorMessage(m);
        return;
    }
    Frissites();
    kxdevextools::FrissitesGridPozicioval(Termel, tvTermel);
}

void TTerhelesForm::miAlcegAtadasClick()
{
    int kod = 0;
    if (!AktualisTerhelesNyitas(kod))
        return;
    const int a = In(udTerhel, "allapot");
    // Requested and received charges can be handed over as they are. An approved one can be only
    // while it has neither reserved packages nor voucher lines, because those would stay behind
    // with the old charge.
    bool lehet = a == 0 || a == 1;
    if (a == 2) {
        const QVariantList r = Sor(L(" select  (select count(*) from terhel_csomag where terhel_kod = $1) as sz1,"
                                     " (select count(*) from bizal where terhel_kod = $1) as sz2"),
                                   {kod});
        lehet = r.value(0).toInt() == 0 && r.value(1).toInt() == 0;
    }
    if (!lehet) {
        TervixErrorMessage(L("Ez az igénylés már nem megfelelő állapotú, vagy már történt kiadás rá!"));
        return;
    }
    const int taska = In(udTerhel, "taska");
    if (taska <= 0) {
        TervixErrorMessage(L("A terhelés nem kapcsolódik táskához!"));
        return;
    }
    const QVariantList t = Sor(L("select ceg, taskaszam, cim, utan, utannyomas from taska where szam = $1"), {taska});
    const int ceg = t.value(0).toInt();
    const QString szam = t.value(1).toString(), cim = t.value(2).toString();
    // The value 5 in utan marks a job bag that hangs on a main one, whose number is in utannyomas.
    // The hand-over goes from main to linked, so a linked job bag cannot be its source.
    if (t.value(3).toInt() == 5) {
        TervixErrorMessage(L("Ez a táska kapcsolt, fő táska kapcsolódik hozzá, száma: ") + t.value(4).toString()
                           + L("\r\n") + L("Terhelés csak fő táskáról emelhető kapcsolt altáskára!"));
        return;
    }
    if (ceg != 0 && ceg != 1) {
        TervixErrorMessage(L("Érvénytelen alcég kód a terhelésen!"));
        return;
    }
    // The two companies are 0 and 1, which the check above guarantees, so the other one is the
    // difference from 1.
    const int cel = 1 - ceg;
    std::unique_ptr<TTervixQuery> jel(CreateTervixQuery(
        nullptr, L("select taska.szam, partner.company,  taska.taskaszam, taska.cim, taska.kelt  from taska  left join"
                   " partner on partner.code = taska.partner  where taska.utan = 5 and taska.utannyomas = :szam and"
                   " taska.ceg = :cel order by taskaszam ")));
    jel->ParamByName(L("szam"))->SetAsString(szam);
    jel->ParamByName(L("cel"))->SetAsInteger(cel);
    jel->Open();
    if (jel->IsEmpty()) {
        TervixErrorMessage(L("Nem találtam a ") + szam + L(" táskaszámhoz kapcsolt, más alcéghez tartozó táskát!"));
        return;
    }
    // A single match is taken without asking. With more, the window lets the user choose, and the
    // query is then read at the row it stands on, so it must remain open until the target's data
    // has been fetched.
    if (jel->RecordCount() > 1) {
        Feliratok(jel.get(), {"szam=Azo", "taskaszam=Táskaszám", "cim=Cím", "company=Partner", "kelt=Kelt"});
        if (frmTervixSQLFuttatas::AdathalmazMutatasa(L("TERHELES_ATADAS_TASKA_VALASZTO"), L("Kapcsolt táska választás"),
                                                     jel.get(), this, 0, 0, true, QString(), QString(), {}, {}, {}, {},
                                                     {}, {}, false, QString(), {})
            != mrOk)
            return;
    }
    const int celTaska = In(jel.get(), "szam");
    const QString celSzam = St(jel.get(), "taskaszam"), celCim = St(jel.get(), "cim");
    // Used twice, in the question to the user and in the general log, so that both hold the same
    // facts.
    const QString osszegzes = L("Igénylés táskaszám/cím: ") + szam + L(" - ") + cim + L("\r\n")
                              + L("Igényelt / Felhasznált: ") + St(udTerhel, "db") + L(" / ") + St(udTerhel, "dbok")
                              + L("\r\n") + L("Cél táskaszám/cím: ") + celSzam + L(" - ") + celCim + L("\r\n");
    if (!TervixQuestion(L("Valóban áthelyezi az adott igénylést az ellenoldali cég ") + celSzam
                            + L(" számú táskája alá?") + L("\r\n") + osszegzes,
                        1))
        return;
    Log("Terhelés alcégnek átadás funkció kezdete.");
    int ujKod = 0;
    // The hand-over is a copy under the other company's job bag plus the deletion of the original,
    // in one transaction. The first function inserts the copy while the original still has its old
    // state; the second writes the log entry once the new code is known. If one step fails,
    // neither charge is changed.
    Torles_Tranzakcioban(udTerhel, L("Az átmásolás és törlés nem sikerült! A hibaüzenet: "), [&] {
        // No charge is meant to match the key -1, so this opens an empty, updatable dataset to
        // append to.
        std::unique_ptr<TTervixQuery> uj(CreateTervixQuery(nullptr, L("select * from terhel where kod = -1"), true,
                                                           L("kod"), L("terhel_kod_seq")));
        uj->SetUpdatingTable(L("terhel"));
        uj->Open();
        uj->Append();
        // The key must be a new one, and element and job bag belong to the source company, so
        // these three are left out of the copy.
        kxdstools::CopyRecordFields(udTerhel, uj.get(), L("KOD;TAG;TASKA"), false);
        F(uj.get(), "potutalvany_tipus")->SetAsInteger(0);
        // Points back to the original charge. On installations with reels the list follows this
        // link to show the linked job bag's number.
        F(uj.get(), "kapcsolt_terheles_kod")->SetAsInteger(kod);
        F(uj.get(), "taska")->SetAsInteger(celTaska);
        uj->Post();
        // Captured by reference and set here, before the second function reads it for the log.
        ujKod = In(uj.get(), "kod");
    }, [&] {
        Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod, L("TERH_ALCEG_VALTAS"),
                                                        QString::number(kod),
                                                        L("Forrás terhelés kód: ") + QString::number(kod) + L("\r\n")
                                                            + osszegzes + L("\r\n") + L("Új terhelés kód: ")
                                                            + QString::number(ujKod));
    });
    TervixShowMessage(L("Az igénylés átkerült a(z) ") + celSzam + L(" számú kapcsolt táskába!"));
    Log("Terhelés alcégnek átadás funkció funkció vége.");
    Frissites();
}

namespace {

// The reservation buttons: 0 add, 1 delete, 2 other.
void Foglalas_Szerkesztes(TTerhelesForm* f, int aMod)
{
    int kod = 0;
    if (!f->AktualisTerhelesNyitas(kod))
        return;
    TFrissitesSzunet szunet(f);
    TDataSet* t = f->udTerhel;
    const int a = In(t, "allapot");
    if (a == 4) {
        TervixErrorMessage(L("A terhelés már törölt állapotú!"));
        return;
    }
    const int cikk = In(t, "cikk");
    if (cikk <= 0)
        return;
    // Comes before the state check and the window, as reservations rely on the article's
    // additional store data.
    TervixBizonylatGenerator::Kiegeszito_Raktari_Adatok_Ellenorzes(cikk);
    if (Fl(t, "db") == 0)
        return;
    // Reservations can be edited on charges in states 2, 3 and 10, the same ones for which the
    // reservation box is enabled; anything else raises an exception instead of a message.
    if (a != 2 && a != 10 && a != 3)
        throw Exception(L("A terhelés foglalás nem szerkeszthető, csak \"utalványozott\" és magasabb állapotban!"));
    TTervixCCSIRekord r;
    TervixCikkData::CCSI_Rekord_Kitoltese(cikk, true, true, r);
    const int db = Kapcsolat()->QueryValue(L("select count(*) from terhel_csomag where terhel_kod = $1 and allapot = 1"),
                                           {kod})
                       .toInt();
    // Adding is refused for automatic articles, deleting needs at least one reserved package, and
    // the other functions need both a non-automatic article and a package. Unsuitable requests end
    // without a message.
    if ((aMod == 0 && r.Auto) || (aMod == 1 && db == 0) || (aMod == 2 && (r.Auto || db == 0)))
        return;
    bool azonnal = false;
    TerhelesAlabontas::TerhelesAlabontas_Megnyitas(kod, aMod, azonnal);
    f->Frissites();
}

}  // namespace

void TTerhelesForm::btnCsomagHozzaadasClick() { Foglalas_Szerkesztes(this, 0); }
void TTerhelesForm::btnCsomagTorlesClick() { Foglalas_Szerkesztes(this, 1); }
void TTerhelesForm::btnCsomagEgyebClick() { Foglalas_Szerkesztes(this, 2); }

void TTerhelesForm::miUresProgramClick()
{
    int kod = 0;
    if (!AktualisTerhelesNyitas(kod))
        return;
    // Looks for the reason step by step: no element, an element that no longer exists, no active
    // production item, and last the properties of the item itself. The first finding ends the
    // search with its message.
    const int tag = In(udTerhel, "tag");
    if (tag <= 0) {
        TervixShowMessage(L("Nincs taghoz rendelve!"));
        return;
    }
    if (!TervixQuery::RecordExists(L("tag"), L("kod"), {tag})) {
        TervixShowMessage(L("A hozzárendelt tag nem létezik, hibás!"));
        return;
    }
    // The machine is joined from the left so that an item with a missing machine still appears,
    // marked as faulty. An inner join, as in the list's own query, would hide just the case to be
    // explained.
    std::unique_ptr<TTervixQuery> p(CreateTervixQuery(
        nullptr, L("select t.idopont, t.hossza_perc, t.taska_info, t.hints, t.ok,  case when p.kod is null then"
                   " '<HIBÁS GÉP>' else '' end as gepok,  p.nev, p.nyomdagep  from termel t  left join program p on"
                   " p.kod = t.gep  where t.x_aktiv = True and t.tag = :tag")));
    p->ParamByName(L("tag"))->SetAsInteger(tag);
    p->Open();
    if (p->IsEmpty()) {
        TervixShowMessage(L("A tag nem szerepel a termelésben!"));
        return;
    }
    // The reasons are spelled out only for a single item. With several the table below has to
    // speak for itself, and it is shown in both cases.
    if (p->RecordCount() == 1) {
        QStringList hibak;
        if (!St(p.get(), "gepok").isEmpty())
            hibak << L("Hibás gép!");
        if (F(p.get(), "ok")->AsBoolean())
            hibak << L("A tétel már készre jelentett!");
        if (!F(p.get(), "nyomdagep")->AsBoolean())
            hibak << L("Nem nyomdagép!");
        if (!hibak.isEmpty())
            TervixShowMessage(L("A következő hibákat találtam:") + L("\r\n") + hibak.join(L("\r\n")));
    }
    Feliratok(p.get(), {"idopont=Időpont", "gepok=Gép ok?", "hossza_perc=Hossz", "nev=Gép név", "nyomdagep=Nyomdagép?",
                        "taska_info=Táska info", "hints=Megjegyzés", "ok=Kész"});
    frmTervixSQLFuttatas::AdathalmazMutatasa(L("Igényléshez rendelt program"), L("Igényléshez rendelt program"),
                                             p.get(), this, 0, 0, false, QString(), QString(), {}, {}, {}, {}, {}, {},
                                             false, QString(), {});
}

void TTerhelesForm::btnKeszletInfoClick()
{
    int kod = 0;
    if (!AktualisTerhelesNyitas(kod) || In(udTerhel, "cikk") <= 0)
        return;
    // Uses the same package states and scrap-store rule as the list's free stock, but split by
    // store label. The parts therefore add up to that column, and packages without a label form a
    // group of their own.
    const QString sql =
        L("select cikk.cikkszam, cikk.nev, cikk.x, cikk.suly, cikk.raktar, coalesce(mrraktar.cimke, '') as"
          " mrraktar_cimke, sum(cs.mennyiseg) as menny from cikk_csomag cs inner join cikk on cikk.kod = cs.cikk_kod"
          " left join mrraktar on mrraktar.kod = cs.mrraktar_kod where cs.cikk_kod = ")
        + QString::number(In(udTerhel, "cikk")) + L(" and cs.allapot in (") + TekercsAllapotok::HasznalhatoTekercsAllapotok()
        + L(") and not (coalesce(cs.mrraktar_kod, 0) in (") + Selejt_Raktarkod_Lista()
        + L(")) group by cikk.cikkszam, cikk.nev, cikk.x, cikk.suly, cikk.raktar, coalesce(mrraktar.cimke, '')");
    // The title carries the open quantity, so the stock can be judged against it without going
    // back to the list.
    Eredmeny_Ablak(L("TEKERCS_TERH_KESZLET_INFO"),
                   L("Készlet info - raktár címkénként. Igény: ") + FloatToStr(R4(Fl(udTerhel, "db") - Fl(udTerhel, "dbok"))),
                   sql,
                   {"cikkszam=Cikkszám", "nev=Név", "x=X", "suly=Súly", "raktar=Készlet", "mrraktar_cimke=Raktár címke",
                    "menny=Szabad mennyiség"});
}

void TTerhelesForm::btnCikkTerhelesClick()
{
    // This and the next actions only display something, so they work from the list's row without
    // reloading the charge. Where the purchasing part is not installed, the button does nothing.
    if (q->Active() && !q->IsEmpty() && In(q, "cikk") > 0 && PurchasingHooks.Cikk_Jovo_MegmutatasProc)
        PurchasingHooks.Cikk_Jovo_MegmutatasProc(In(q, "cikk"), 0);
}

void TTerhelesForm::btnBizonylatokClick()
{
    if (q->Active() && !q->IsEmpty() && In(q, "cikk") > 0)
        CikkKer::CikkTortenet(In(q, "cikk"));
}

void TTerhelesForm::btnTortenetClick()
{
    if (q->Active() && !q->IsEmpty())
        Autolog::AutologMegjelenitese(1, In(q, "kod"));
}

void TTerhelesForm::btnUtalvanyClick()
{
    // Opens the preview of the printed list, which covers the charges of the whole job bag and not
    // just the focused one.
    if (q->Active() && !q->IsEmpty())
        Rterhel::Terheles_Nyomtatas(In(q, "taska"), false);
}

void TTerhelesForm::btnUtalvanyokClick()
{
    // Follows the production grid's row, not the charge list's, as the problem button below does
    // too.
    if (Termel->Active() && !Termel->IsEmpty() && PurchasingHooks.AnyagInfo_MegnyitasProc)
        PurchasingHooks.AnyagInfo_MegnyitasProc(In(Termel, "taska"));
}

void TTerhelesForm::btnProblemaClick()
{
    if (Termel->Active() && !Termel->IsEmpty())
        Problemak::TaskaProblemakMegjelenitese(In(Termel, "taska"), true);
}

void TTerhelesForm::btnEllenorzesClick()
{
    if (PurchasingHooks.Problemas_Cikkek_MegnyitasProc)
        PurchasingHooks.Problemas_Cikkek_MegnyitasProc();
}
