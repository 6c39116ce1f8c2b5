/*
 * Connects the KZW functions to the InterfacesHooks table, through which other parts of the
 * program can call them without including their headers. Initialization fills the table and has to
 * run before the first call through these hooks. Some functions fit a hook directly; the rest are
 * wrapped in lambdas that convert records, copy partner rows into the caller's data set or reduce
 * an answer to the value asked for.
 */
#include "interfaces/kzw/kzwinit.h"

#include "interfaces/kzw/kzw_cikk_lista.h"
#include "interfaces/kzw/tervixapi.kzw.h"
#include "interfaces/kzw/vqnxcikkszamfeladasform.h"

#include "costing/editor/setpapir.h"
#include "costing/parts/ktglistaadatok.h"
#include "framework/tervixnaplo.h"
#include "hooks/interfaceshooks.h"
#include "installer/cloud/tervixapi.ms.fileservice.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"

namespace KZWInit {

namespace {

// the link's stamp
const char* const Revizio = "$Id: tervixapi.kzw.cpp $";

using TervixAPI::KZW::GetKZWPartnerFieldMap;
using TervixAPI::KZW::SetKZWUserName;
using TervixAPI::KZW::getKZW_Ugyfel_Adoszam;
using TervixAPI::KZW::getKZW_Ugyfel_Kod;
using TervixAPI::KZW::getKZW_Ugyfel_Nev;
using TervixAPI::KZW::getKZW_Munkaszamok;
using TervixAPI::KZW::getKZW_Ugyfelek;

// The partner rows into the caller's data set.
bool Atad(bool Ok, std::unique_ptr<TClientDataSet>& Ugyfelek, TClientDataSet* Adatok)
{
    // Ugyfelek comes by reference, so the callers may fetch into it within the same argument list,
    // in whatever order the arguments are evaluated. A null Adatok skips the copy and still
    // reports the result of the fetch.
    if (Ok && Adatok)
        Adatok->CopyDataSet(Ugyfelek.get(), true);
    return Ok;
}

}  // namespace

void Initialization()
{
    TervixNaplo::NaplozDebug(QStringLiteral("TervixAPI revision: ")
                             + TervixAPI::MS::FileService::CleanIdStamp(QString::fromLatin1(Revizio)).trimmed());
    InterfacesHooks.KZWArLekerdezesProc = &KZW_Cikk_Lista::KZW_ArLekerdezes;
    InterfacesHooks.KZWFelhasznaloProc = &SetKZWUserName;
    InterfacesHooks.KtgListaAdatokKZWCikkValasztasProc = &KZW_Cikk_Lista::KZWCikkValasztas;
    // The picker's record and SetPapir::TKZWCikk are separate types, so the fields are copied one
    // by one; a new field has to be added here too. On cancel Cikk stays as it was.
    InterfacesHooks.SetPapirKZWCikkValasztasProc = [](const QString& Cikkszam, SetPapir::TKZWCikk& Cikk) {
        TKZWCikkRecord r;
        r.Cikkszam = Cikkszam;
        if (!KZW_Cikk_Lista::KZWCikkValasztas(r, nullptr))
            return false;
        Cikk.Cikkszam = r.Cikkszam;
        Cikk.Nev = r.Nev;
        Cikk.MaxAr = r.MaxAr;
        Cikk.MaxDeviza = r.MaxDeviza;
        Cikk.X = r.X;
        Cikk.Y = r.Y;
        Cikk.Suly = r.Suly;
        Cikk.Artipus = r.Artipus;
        return true;
    };
    // The filter text becomes the starting article code of the picker, and only code and name go
    // back.
    InterfacesHooks.KZWCikkKeresesProc = [](const QString& Szuro, QString& Cikkszam, QString& Nev) {
        TKZWCikkRecord r;
        r.Cikkszam = Szuro;
        if (!KZW_Cikk_Lista::KZWCikkValasztas(r, nullptr))
            return false;
        Cikkszam = r.Cikkszam;
        Nev = r.Nev;
        return true;
    };
    InterfacesHooks.KZWPartnerMezokProc = &GetKZWPartnerFieldMap;
    InterfacesHooks.getKZWUgyfelekProc = [](int Darab, int Kezdet, TClientDataSet* Adatok, QString& Hiba) {
        std::unique_ptr<TClientDataSet> u;
        // The hook takes the count first and the start second, while the function called takes
        // them the other way round.
        return Atad(getKZW_Ugyfelek(Kezdet, Darab, u, Hiba), u, Adatok);
    };
    InterfacesHooks.getKZWUgyfelNevProc = [](const QString& Nev, TClientDataSet* Adatok, QString& Hiba) {
        std::unique_ptr<TClientDataSet> u;
        return Atad(getKZW_Ugyfel_Nev(Nev, u, Hiba), u, Adatok);
    };
    InterfacesHooks.getKZWUgyfelAdoszamProc = [](const QString& Adoszam, TClientDataSet* Adatok, QString& Hiba) {
        std::unique_ptr<TClientDataSet> u;
        return Atad(getKZW_Ugyfel_Adoszam(Adoszam, u, Hiba), u, Adatok);
    };
    InterfacesHooks.KZWUgyfelLekeresProc = [](int UgyfelKod, QMap<QString, QString>& Ugyfel, QString& Hiba) {
        std::unique_ptr<TClientDataSet> u;
        if (!getKZW_Ugyfel_Kod(UgyfelKod, u, Hiba))
            return false;
        // A successful query without rows is reported as a failure with its own message. Ugyfel is
        // emptied only after this, so it keeps its content on both failures.
        if (u->IsEmpty()) {
            Hiba = QStringLiteral("A(z) %1 kódú partner nincs a KZW rendszerben.").arg(UgyfelKod);
            return false;
        }
        u->First();
        Ugyfel.clear();
        for (int i = 0; i < u->FieldCount(); ++i) {
            TField* f = u->Fields()[i];
            // This field is left out of the map; all others go in as text under their field names.
            if (f->FieldName() != u"tvximport_id")
                Ugyfel.insert(f->FieldName(), f->AsString());
        }
        return true;
    };
    InterfacesHooks.CikkszamFeladasProc = &VQNXCikkszamFeladasForm::VQNXCikkszamFeladasMegnyitas;
    // The work number's name from the engine (at most 10 rows asked); empty
    // when the engine has none.
    InterfacesHooks.VQNXMunkaszamProc = [](const QString& Munkaszam, QString& Nev, QString& Hiba) {
        std::unique_ptr<TClientDataSet> m;
        // Cleared before the query, so no earlier name survives a failure. True with an empty Nev
        // means the query worked but found nothing; with several rows the first one gives the
        // name.
        Nev.clear();
        if (!getKZW_Munkaszamok(m, Hiba, Munkaszam, QString(), 0, 0, 10))
            return false;
        if (m && !m->IsEmpty()) {
            m->First();
            Nev = m->FieldByName(QStringLiteral("wn_name"))->AsString();
        }
        return true;
    };
}

}  // namespace KZWInit
