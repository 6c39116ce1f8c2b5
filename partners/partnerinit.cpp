/*
 * Connects the partner units to each other and to the layers that reach them through hooks.
 * Initialization fills procedure variables in PartnerHooks and in the partner units, partly with
 * plain functions and partly with small lambdas that fix extra arguments or reorder them. The
 * adapters before it run a dialog or query the company-information client and copy the answer into
 * plain parameters or Newpar structures, so the receiving side does not handle the client's own
 * types. The variables are in place only after Initialization has run.
 */
#include "partners/partnerinit.h"

#include "communication/mail/kimenoemailek.h"
#include "communication/messages/uzenetolvasas.h"
#include "customfields/crm/crmextprops_shared.h"
#include "framework/tervixcds.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixquery.h"
#include "partners/boritek.h"
#include "partners/crmlista.h"
#include "partners/nevsql.h"
#include "partners/nevek.h"
#include "partners/newpar.h"
#include "partners/partcimek.h"
#include "partners/partner.h"
#include "partners/partnerellenorzes.h"
#include "partners/partnerlapelemek.h"
#include "partners/partnerlapok.h"
#include "partners/partnerstat2.h"
#include "partners/taskakereses.h"
#include "partners/taskauzenetek.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "partners/tervixbisnodeiface.h"
#include "partners/tervixproject.h"
#include "partners/tipkeres.h"
#include "partners/ujcrm.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/gui/forms.h"

#include <memory>
#include "hooks/partnerhooks.h"

void Partner::PartnerCRMListaMegnyitasProc(int PartnerKod)
{
    CrmLista::PartnerCRMListaMegnyitas(PartnerKod);
}

void Partner::UjCRMBejegyzesProc(int PartnerKod, int NevKod)
{
    // The caller's contact is passed on and the remaining fields start empty. The closing argument
    // is -1 here, while the hook set in Initialization passes 0.
    UjCRM::UjCRMBejegyzes(PartnerKod, NevKod, 0, QString(), QString(), QString(), 0, QString(), QString(), -1);
}

int Partner::PartnerLekerdezesProc()
{
    return TipKeres::PartnerLekerdezes(nullptr);
}

void Partner::PartnerCimekMegnyitasProc(int PartnerKod)
{
    PartCimek::PartnerCimekMegnyitas(PartnerKod, nullptr, QString());
}

bool PartnerLapok::ExtraAdatokMenteseProc(int PartnerKod, const QString& Adoszam)
{
    // The two locals only complete the parameter list; their values are not used after the call,
    // so the caller gets just the success flag.
    int letszam = 0;
    double arbevetel = 0;
    return Newpar::BisnodeExtraAdatokMentese(PartnerKod, Adoszam, letszam, arbevetel);
}

void TipKeres::LekerdezesParameterKezeloMegnyitasProc(QWidget* Form)
{
    // Another kind of form gives a null cast, and then the whole form serves as the filter group
    // instead of pnlSzurok.
    auto* f = qobject_cast<TTipKeresForm*>(Form);
    Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(0, Form, {QString()}, QString(),
                                                                           {f ? f->pnlSzurok : Form});
}

namespace PartnerInit {

namespace {

// The contact search as the register's "Név keresés": the chosen row's
// partner and contact.
bool NevKereses(int& PartnerKod, int& NevKod)
{
    // The query belongs to the form, so the codes are read while f still holds it. Cancelling, or
    // confirming with no row, returns false and leaves both references as they were.
    std::unique_ptr<TNevSQLForm, TFormDeleter> f(CreateForm<TNevSQLForm>(nullptr));
    if (f->ShowModal() != mrOk || !f->qNevek->Active() || f->qNevek->IsEmpty())
        return false;
    PartnerKod = f->qNevek->FieldByName(QStringLiteral("partner"))->AsInteger();
    NevKod = f->qNevek->FieldByName(QStringLiteral("kod"))->AsInteger();
    return true;
}

// The company-information client's name list as the dialog's offers.
QList<Newpar::TCegAjanlat> NevListaLekeres(const QString& Nev)
{
    TTervix_BisNode_IFace_Object bni(BisnodeTelepitesiBeallitasok());
    TTervixClientDataSet ds;
    // The data set is set up before the query that fills it. The rows are then copied out, because
    // ds lives only until the end of this function.
    bni.NevLista_Adathalmaz_Krealasa(&ds, true);
    bni.NevLista_Lekerese(Nev, &ds);
    QList<Newpar::TCegAjanlat> lista;
    // Reads the current row of ds, so it gives the wanted row only inside the loop. The results go
    // into TCegAjanlat by position, which ties the order of the calls to the order of its members.
    const auto mezo = [&ds](const char* Nev) { return ds.FieldByName(QString::fromLatin1(Nev))->AsString(); };
    for (ds.First(); !ds.Eof(); ds.Next())
        lista << Newpar::TCegAjanlat{mezo("rovid_nev"), mezo("teljes_nev"), mezo("adoszam"), mezo("irsz"),
                                     mezo("varos"),     mezo("utca"),       mezo("statusz")};
    return lista;
}

QString DatumSzoveg(const QVariant& Datum)
{
    // Qt::ISODate gives texts such as 2023-05-31; a null date becomes an empty text.
    return Datum.isNull() ? QString() : Datum.toDate().toString(Qt::ISODate);
}

// The detailed summary record in the fields of the partbisnode columns.
bool CegLekeres(int Fiok, int KeresKod, const QString& Adoszam, Newpar::TCegReszletek& Adatok)
{
    TTervix_BisNode_IFace_Object bni(BisnodeTelepitesiBeallitasok());
    // The company code has to be set before the query, since bni is a new object on each call.
    bni.SetCegKod(Fiok);
    TTervix_BisNode_IFace_Partner_Reszletes_Zanza r;
    // On failure Adatok keeps what the caller had in it; it is written only from here on.
    if (!bni.Konkret_Ceg_Lekerdezes2(Adoszam, KeresKod, r))
        return false;
    // The assignment replaces the whole list. The keys are column names as text, so a renamed
    // column has to be renamed here too.
    Adatok.Mezok = {
        {QStringLiteral("Rovidnev"), r.Rovidnev},
        {QStringLiteral("BejegyzettNev"), r.BejegyzettNev},
        {QStringLiteral("Alapitas_Datuma"), r.Alapitas_Datuma},
        {QStringLiteral("Negativ_Esemeny_Statusz"), r.Negativ_Esemeny_Statusz},
        {QStringLiteral("Tarsasagi_Forma"), r.Tarsasagi_Forma},
        {QStringLiteral("Tarsasagi_Forma_Kod"), r.Tarsasagi_Forma_Kod},
        {QStringLiteral("CegStatusz"), r.CegStatusz},
        {QStringLiteral("Bejegyzes_Datuma"), r.Bejegyzes_Datuma},
        {QStringLiteral("Jegyzett_Toke_Ertek"), r.Jegyzett_Toke_Ertek},
        {QStringLiteral("Jegyzett_Toke_DevNem"), r.Jegyzett_Toke_DevNem},
        // no main activity date: null rather than day 0
        {QStringLiteral("Fotevekenyseg_Datum"),
         r.Fotevekenyseg_Datum == 0 ? QVariant() : QVariant(DateTimeToQDateTime(r.Fotevekenyseg_Datum))},
        {QStringLiteral("Fotevekenyseg_Leiras"), r.Fotevekenyseg_Leiras},
        {QStringLiteral("Fotevekenyseg_Teaor"), r.Fotevekenyseg_Teaor},
        {QStringLiteral("Fotevekenyseg_Tipus"), r.Fotevekenyseg_Tipus},
        {QStringLiteral("BejegyzettCim_Orszag"), r.BejegyzettCim_Orszag},
        {QStringLiteral("BejegyzettCim_Irsz"), r.BejegyzettCim_Irsz},
        {QStringLiteral("BejegyzettCim_Varos"), r.BejegyzettCim_Varos},
        {QStringLiteral("BejegyzettCim_Cim"), r.BejegyzettCim_Cim},
        {QStringLiteral("Email"), r.Email},
        {QStringLiteral("KSH_Szamjel"), r.KSH_Szamjel},
        {QStringLiteral("Kozossegi_Adoszam"), r.Kozossegi_Adoszam},
        {QStringLiteral("PCLink"), r.PCLink},
    };
    // Emptied first, as the loop appends: a structure used for a second company would otherwise
    // keep the first one's rows.
    Adatok.Letszamok.clear();
    for (const auto& a : r.Alkalmazottak)
        Adatok.Letszamok << Newpar::TCegReszletek::TLetszam{a.Letszam, a.Ev};
    Adatok.Penzugyek.clear();
    for (const auto& p : r.Penzugyiadatok)
        Adatok.Penzugyek << Newpar::TCegReszletek::TPenzugy{p.Osszeg, p.Sajat_Kod, p.Penzugyi_Adat_Megnevezese,
                                                           DatumSzoveg(p.Beszamolo_Kezdete),
                                                           DatumSzoveg(p.Beszamolo_Vege)};
    Adatok.Specialitasok = TTervix_BisNode_IFace_Object::QULA51SpecialitasokSzovegkent(r);
    return true;
}

// The raw answer's found count, short name and registered address.
bool CegNyersLekeres(int Fiok, int KeresKod, const QString& Adoszam, Newpar::TCegValasz& Valasz)
{
    TTervix_BisNode_IFace_Object bni(BisnodeTelepitesiBeallitasok());
    bni.SetCegKod(Fiok);
    const BisnodeResponse2 v = bni.Konkret_Ceg_Lekerdezes(Adoszam, KeresKod);
    // Reset first, so that a missing registered address leaves the four address fields at their
    // defaults. The function returns true whatever was found; ResultFound carries the outcome.
    Valasz = {};
    Valasz.ResultFound = v.ResultFound;
    Valasz.RovidNev = v.ShortName;
    if (v.RegAddress) {
        Valasz.Orszag = v.RegAddress->Country;
        Valasz.Varos = v.RegAddress->City;
        Valasz.Irsz = v.RegAddress->Zip;
        Valasz.Cim = v.RegAddress->StreetNo;
    }
    return true;
}

}  // namespace

// Each assignment targets a different variable and none of the partner functions runs here, so
// their order is free. What matters is that this comes before the first use of a hook.
void Initialization()
{
    // The partner services of the job-bag editor and the address finder.
    PartnerHooks.PartnerKapcsolattartoValasztasProc = [](int& PartnerKod, int& NevKod) {
        return Partner::PartnerKapcsolattartoValasztas(PartnerKod, NevKod, true);
    };
    PartnerHooks.UjCRMEsemenyProc = [](int PartnerKod, int Adattipus, const QString& Cim, const QString& Taskaszam) {
        // The order changes here: the hook gets Cim before Taskaszam, while UjCRMBejegyzes takes
        // them the other way round. Both are strings, so a mix-up would still compile.
        return UjCRM::UjCRMBejegyzes(PartnerKod, 0, Adattipus, Taskaszam, Cim, QString(), 0, QString(), QString(), 0);
    };
    // The contact picker of the attachments, letters, mail and job bag.
    PartnerHooks.KapcsolattartoValasztasProc = [](int PartnerKod, int& NevKod, const QString& UjNev,
                                                          const QString& UjBeosztas) {
        return Nevek::KapcsolattartoValasztas(PartnerKod, NevKod, UjNev, UjBeosztas);
    };
    // The register's seams served by the units of this library.
    Partner::NevKeresesProc = NevKereses;
    Partner::BoritekNyomtatasProc = Boritek::BoritekNyomtatas;
    PartCimek::GetCityNameProc = Partner::GetCityName;
    PartnerStat2::PartnerValasztoMegnyitasProc = Partner::PartnerTorzsMegnyitas;
    // The saved filter sets of the list forms: one empty prefix and the
    // root group of the form's filter panel.
    using Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas;
    PartnerHooks.LekerdezesParameterKezeloMegnyitasProc = [](TForm* Form, QWidget* FilterGroup) {
        LekerdezesParameterKezeloMegnyitas(0, Form, {QString()}, QString(), {FilterGroup});
    };
    Taskakereses::PartnerValasztoMegnyitasProc = [](int& PartnerKod) {
        return Partner::PartnerValasztoMegnyitas(PartnerKod, nullptr);
    };
    Partner::UjPartnerRogzitesProc = Newpar::RegiszterbolRogzites;
    Partner::LapEpitesProc = PartnerLapok::LapEpites;
    Partner::LapElemekEpitesProc = PartnerLapElemek::Epites;
    // The company-data page refreshes through the new-partner dialog's routines.
    PartnerLapok::CegadatokMenteseProc = [](int PartnerKod, const QString& Adoszam, bool VanAdat) {
        return Newpar::BisnodeCegadatokMentese(PartnerKod, Adoszam, VanAdat);
    };
    Newpar::NevListaLekeresProc = NevListaLekeres;
    Newpar::CegLekeresProc = CegLekeres;
    Newpar::CegNyersLekeresProc = CegNyersLekeres;
    // The message window opens the project of a "PRJ" message.
    PartnerHooks.ProjektMegnyitasProc = [](int ProjektKod) { TervixProject::ProjektMegnyitas(ProjektKod, false); };
    // A contact with filled CRM properties is not deleted.
    PartnerLapok::KitoltottTulajdonsagokProc = [](const QString& Tabla, int Kod) {
        // The table and the code change places between the hook and the function.
        return CRMExtProps_Shared::CRMKitoltottTulajdonsagokSzama(Kod, Tabla);
    };

    // CRM entries and lists, the messages of a record.
    PartnerHooks.UzenetNyomtatasProc = TaskaUzenetek::UzenetNyomtatas;
    PartnerHooks.FigyelmeztetesProc = [](TDataSet* Ertesites) {
        // A fresh dialog for each notification: Betoltes fills it from the record, and Mentes runs
        // only after mrOk, so cancelling returns false without calling it.
        std::unique_ptr<TFigyelForm, TFormDeleter> f(CreateForm<TFigyelForm>(nullptr));
        f->Betoltes(Ertesites);
        if (f->ShowModal() != mrOk)
            return false;
        f->Mentes(Ertesites);
        return true;
    };
}

}  // namespace PartnerInit
