/*
 * Runs the steps that start a job bag's process flow, cancel it or reactivate it.
 * FolyamatInditasEllenorzes is the gate and changes nothing; FolyamatInditas does not call it, so
 * the caller has to run it first and stop on false. The flow row is inserted at once, while the
 * changes to state, title and storno stay in the Taska dataset, which must therefore be in edit
 * mode. Visszamondas works in both directions and picks one from the storno field.
 */
#include "jobbag/taskafolyamat.h"

#include "communication/followup/todolezaras.h"
#include "communication/messages/ujuzenet.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "ui/guidatamodule.h"

#include <QList>

#include <memory>

using TervixNaplo::Naploz;

namespace TaskaFolyamat {

namespace {

using TervixRovid::CR;

using TervixRovid::Tr;

using TervixRovid::F;

// One-value lookup. v starts out invalid, and the callers rely on that: toString makes an empty
// text of it and isNull reports it as missing.
QVariant Ertek(const QString& Sql, const QStringList& Nevek, const QVariantList& Ertekek)
{
    QVariant v;
    TervixQuery::GetSQLValue(Sql, Nevek, Ertekek, QString(), v);
    return v;
}

QString PartnerNev(int Partner)
{
    return Ertek(QStringLiteral("select company from partner where code=:p"), {QStringLiteral("p")}, {Partner})
        .toString();
}

}  // namespace

void AddNaplo(int Szam, const QString& Megjegyzes, const QString& Leiras)
{
    // The shared data module may not exist. A temporary one is made then, and sajat owns it until
    // the function ends, so m stays valid through the call.
    std::unique_ptr<TGuiAdatmodul> sajat;
    TGuiAdatmodul* m = GuiAdatmodul.data();
    if (!m) {
        sajat = std::make_unique<TGuiAdatmodul>();
        m = sajat.get();
    }
    m->NaploBejegyzes(nullptr, QStringLiteral("TSK"), Szam, Megjegyzes, Leiras);
}

bool FolyamatInditasEllenorzes(TDataSet* Taska)
{
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    const int szam = F(Taska, "szam")->AsInteger();
    if (profil.FolyamatInditasSzigoru()) {
        // Each address part falls back to the second column when the first is null or blank: city
        // "  " with varos "Pécs" gives "Pécs".
        std::unique_ptr<TTervixQuery> p(CreateTervixQuery(
            nullptr, QStringLiteral("select coalesce(nullif(trim(city), ''), trim(varos)) as varos,"
                                    " coalesce(nullif(trim(street), ''), trim(utca)) as utca from partner where code=:p")));
        p->ParamByName(QStringLiteral("p"))->SetAsInteger(F(Taska, "partner")->AsInteger());
        p->Open();
        // A partner without a row counts as incomplete too. Eof is tested first, so the fields are
        // read only when there is a row.
        if (p->Eof() || p->FBN(QStringLiteral("varos"))->AsString().isEmpty()
            || p->FBN(QStringLiteral("utca"))->AsString().isEmpty()) {
            frmTervixMsgDialog::TervixErrorMessage(
                QStringLiteral("A partner számlázási adatai hiányosak! A táska nem indítható!"));
            return false;
        }
    }
    // folyamat.taska is matched with the job-bag number text, not with szam. The question appears
    // only when an unsent row exists, and a no ends the checks.
    if (TervixQuery::SQLHasRows(QStringLiteral("select id from folyamat where elkuldve=false and taska=:t"),
                                {QStringLiteral("t")}, {F(Taska, "taskaszam")->AsString()})
        && !frmTervixMsgDialog::TervixQuestion(QStringLiteral("A táska szerepel a folyamatokban. Újra elindítja?")))
        return false;
    // An open to-do here means that the permission has not been given. Strict installations stop
    // at that, the others leave the decision to the user.
    if (TodoLezaras::TodoNyitott(TodoLezaras::TaskaTodoAllapot(szam, 8))) {
        if (profil.FolyamatInditasSzigoru()) {
            frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A táska indítási engedély hiányzik!"));
            return false;
        }
        if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("A táska indítási engedély hiányzik. Folytatja?")))
            return false;
    }
    return true;
}

QString TovabbKuldFelirat(TDataSet* Taska)
{
    return F(Taska, "taskaszam")->AsString() + QStringLiteral(". ") + PartnerNev(F(Taska, "partner")->AsInteger())
           + QStringLiteral(" - ") + F(Taska, "cim")->AsString();
}

TDateTime TovabbKuldDatum(TDataSet* Taska)
{
    return F(Taska, "resz")->AsInteger() != 0 ? F(Taska, "reszdatum")->AsDateTime() : F(Taska, "szallitas")->AsDateTime();
}

int FolyamatInditas(TDataSet* Taska, const TFolyamatLepes& Lepes)
{
    Naploz(QStringLiteral("Folyamat indítása. Terület: ") + QString::number(Lepes.Terulet));
    const int szam = F(Taska, "szam")->AsInteger();
    // The id comes from the sequence: two users starting at once never share one.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr,
        QStringLiteral("insert into folyamat (taska, elozo, kuld, kuldo, terulet, hatarido, megjegyzes, sos)"
                       " values (:taska, -1, :kuld, :kuldo, :terulet, :hatarido, :megjegyzes, :sos) returning id")));
    q->ParamByName(QStringLiteral("taska"))->SetAsString(F(Taska, "taskaszam")->AsString());
    q->ParamByName(QStringLiteral("kuld"))->SetAsDateTime(Now());
    q->ParamByName(QStringLiteral("kuldo"))->SetAsInteger(TervixCommonTools::AktUserKod);
    q->ParamByName(QStringLiteral("terulet"))->SetAsInteger(Lepes.Terulet);
    q->ParamByName(QStringLiteral("hatarido"))->SetAsDateTime(Lepes.Hatarido);
    // A deadline of 0, the default of TFolyamatLepes, means none was given. The parameter is
    // cleared after being set, so that NULL is stored and not day zero.
    if (Lepes.Hatarido <= 0)
        q->ParamByName(QStringLiteral("hatarido"))->Clear();
    q->ParamByName(QStringLiteral("megjegyzes"))->SetAsString(Lepes.Megjegyzes);
    q->ParamByName(QStringLiteral("sos"))->SetAsBoolean(Lepes.Sos);
    // The insert is opened like a select because its returning clause gives back a row; the id has
    // to be read before Close.
    q->Open();
    const int id = q->Fields()[0]->AsInteger();
    q->Close();
    if (GuiAdatmodul)
        GuiAdatmodul->FolyamatErtesites(nullptr, Lepes.Terulet, szam);
    const QVariant allapot = Ertek(QStringLiteral("select erkezikallapot from terulet where kod=:kod"),
                                   {QStringLiteral("kod")}, {Lepes.Terulet});
    // A missing area, an empty state or one of 0 and below leaves the job bag's allapot as it was.
    if (!allapot.isNull() && allapot.toInt() > 0)
        F(Taska, "allapot")->SetAsInteger(allapot.toInt());
    return id;
}

QString VisszamondGombFelirat(bool Storno)
{
    return Tr(Storno ? QStringLiteral("Éles") : QStringLiteral("Visszamond"));
}

QString ToroltUtotag() { return QStringLiteral(" - ") + Tr(QStringLiteral("TÖRÖLVE!")); }

bool Visszamondas(TDataSet* Taska, TTervixDiszpoData* Diszpo)
{
    const int szam = F(Taska, "szam")->AsInteger();
    const QString leiras = Tr(QStringLiteral("Felhasználó")) + QStringLiteral(": ") + TervixCommonTools::CurUserData.nev;
    if (F(Taska, "storno")->AsBoolean()) {
        if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Újra aktívra állítja a táskát?")))
            return false;
        F(Taska, "storno")->SetAsBoolean(false);
        QString cim = F(Taska, "cim")->AsString();
        // A title without the suffix gives -1 and stays unchanged. Otherwise only the first
        // occurrence is cut out, wherever it stands: "Katalógus - TÖRÖLVE! B" becomes "Katalógus
        // B".
        const int hol = cim.indexOf(ToroltUtotag());
        if (hol >= 0)
            cim.remove(hol, ToroltUtotag().size());
        F(Taska, "cim")->SetAsString(cim);
        AddNaplo(szam, QStringLiteral("Megrendelés újra aktív"), leiras);
        return true;
    }
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban visszamondottra állítja a táskát?")))
        return false;
    if (Diszpo && Diszpo->Active()) {
        // The keys of the open lines are collected in a first pass and each line is then found
        // again by its key, so the second loop does not depend on the cursor while lines are being
        // closed.
        QList<int> nyitott;
        for (Diszpo->First(); !Diszpo->Eof(); Diszpo->Next())
            if (!Diszpo->FBN(QStringLiteral("ok"))->AsBoolean())
                nyitott << Diszpo->FBN(QStringLiteral("kod"))->AsInteger();
        if (!nyitott.isEmpty() && frmTervixMsgDialog::TervixQuestion(QStringLiteral("Lezárja a nyitott diszpó sorokat?"))) {
            for (int kod : nyitott)
                if (Diszpo->Locate(QStringLiteral("kod"), kod) && GuiAdatmodul)
                    GuiAdatmodul->DiszpoTorles(Diszpo, false);
            // Reopening reads the list again, so that the page shows the lines as they are after
            // the closing.
            Diszpo->Close();
            Diszpo->Open();
        }
    }
    // Only a reminder: the material requests themselves are not touched here.
    if (TervixQuery::SQLHasRows(QStringLiteral("select terhel.taska from terhel where terhel.taska=:szam"),
                                {QStringLiteral("szam")}, {szam}))
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Ellenőrizze az igényléseket is!"));
    // The old state has to be read before 99 overwrites it, because the state-change call below
    // takes both values.
    const int regi = F(Taska, "allapot")->AsInteger();
    F(Taska, "storno")->SetAsBoolean(true);
    F(Taska, "cim")->SetAsString(F(Taska, "cim")->AsString() + ToroltUtotag());
    F(Taska, "allapot")->SetAsInteger(99);
    if (GuiAdatmodul)
        GuiAdatmodul->TaskaAllapotModositas2(szam, 99, regi);
    AddNaplo(szam, QStringLiteral("Megrendelés visszamondás"), leiras);
    TervixCommonTools::TAutoUzenetRekord r;
    r.Esemeny = 1102;
    r.GyekesKod = F(Taska, "userkod")->AsInteger();
    r.Partner = F(Taska, "partner")->AsInteger();
    r.NevKod = F(Taska, "nev")->AsInteger();
    r.Feltetel = 0;
    r.Relacio = QStringLiteral("=");
    // Fills r.TaskaCim, so it must run before the message text is put together from that member.
    UjUzenet::TaskaszamPartnerCim(F(Taska, "taskaszam")->AsString(), r.TaskaCim);
    r.Cegkod = F(Taska, "ceg")->AsInteger();
    r.Taska = szam;
    r.Uzenetszoveg = QStringLiteral("Táskát visszamondottra állítottak: ") + r.TaskaCim;
    GuiDatamodule::AutoUzenetSablonbolKuldes(r);
    return true;
}

}  // namespace TaskaFolyamat
