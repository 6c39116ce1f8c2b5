// The job-bag editor: saving with its change messages, and closing.
#include "jobbag/taska.h"

#include "communication/followup/todolezaras.h"
#include "communication/messages/ujuzenet.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/variants.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/guidatamodule.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <vector>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

using TervixRovid::Fd;
using TervixRovid::Ford;
QString Q(const QString& s) { return L("\"") + s + L("\""); }

// The values of a dataset's current record in edit, to be put back when the
// transaction that posted them rolls back (the next save then writes them
// again).
struct TFuggoRekord {
    // Not owned. The field pointers in Ertekek belong to this dataset as well, so a record is
    // usable only as long as the dataset keeps its fields.
    TDataSet* Adat = nullptr;
    std::vector<std::pair<TField*, QVariant>> Ertekek;
    // Becomes true only after Post has succeeded. A record that was never posted still holds its
    // edits in the dataset and needs no restoring.
    bool Postolva = false;
};

TFuggoRekord Felvesz(TDataSet* d)
{
    TFuggoRekord r;
    r.Adat = d;
    // Only a record in edit is captured. For a null, closed, browsing or inserting dataset Ertekek
    // stays empty, and Visszair then does nothing. It must therefore be called before Postol,
    // which ends the edit state.
    if (!d || !d->Active() || d->State() != dsEdit)
        return r;
    // Only stored, writable fields are kept, since calculated and read-only ones could not be
    // written back.
    for (TField* f : d->Fields())
        if (f->FieldKind() == fkData && !f->ReadOnly())
            r.Ertekek.emplace_back(f, f->AsVariant());
    return r;
}

void Visszair(TFuggoRekord& r)
{
    // Postolva is tested first for a reason: it is set only when Adat is not null, so a record
    // made from a null dataset returns before Adat is dereferenced.
    if (!r.Postolva || r.Ertekek.empty() || !r.Adat->Active())
        return;
    try {
        r.Adat->Edit();
        for (auto& [f, v] : r.Ertekek)
            f->SetValue(v);
    } catch (const Exception& e) {
        // Logged and not passed on, because this runs while another error is already on its way
        // out and the remaining records still have to be restored.
        NaplozHiba(L("Visszaállítási hiba: ") + e.Message());
    }
}

void Postol(TFuggoRekord& r)
{
    // A state other than browse covers inserted records as well as edited ones. If Post throws,
    // Postolva stays false.
    if (r.Adat && r.Adat->Active() && r.Adat->State() != dsBrowse) {
        r.Adat->Post();
        r.Postolva = true;
    }
}

// One automatic message; a failure is logged and never stops the save.
// The record is copied only here, after the arguments are made: a text that
// names the job bag fills its title line first.
void Kuld(const TervixCommonTools::TAutoUzenetRekord& Rekord, int Esemeny, const QString& Szoveg, int Feltetel = 0,
          const QString& Relacio = L("="))
{
    // The event fields are set on a copy, so the record shared by the messages of one save does
    // not carry the condition of one event into the next.
    TervixCommonTools::TAutoUzenetRekord r = Rekord;
    r.Esemeny = Esemeny;
    r.Uzenetszoveg = Szoveg;
    r.Feltetel = Feltetel;
    r.Relacio = Relacio;
    Naploz(L("  SendAutoUzenet (") + QString::number(Esemeny) + L(", ") + Szoveg + L(")"));
    try {
        // Each message has its own transaction. One that fails takes neither the job bag,
        // committed earlier, nor the messages before it with it.
        TPgTransaction tr(DefaultPgConnection());
        GuiDatamodule::AutoUzenetSablonbolKuldes(r);
        tr.Commit();
    } catch (const std::exception& e) {
        NaplozHiba(L("Üzenet küldési hiba (") + QString::number(Esemeny) + L("): ") + QString::fromUtf8(e.what()));
    } catch (...) {
        // Catches what does not derive from std::exception, so that no kind of failure can escape
        // to the caller.
        NaplozHiba(L("Üzenet küldési hiba (") + QString::number(Esemeny) + L(")."));
    }
}

QString Datum(TField* f) { return f->IsNull() ? QString() : FormatDateTime(L("yyyy.mm.dd"), f->AsDateTime()); }

bool Valtozott(TDataSet* Uj, TDataSet* Regi, const char* Mezo)
{
    // A column that the old copy lacks counts as unchanged, so it triggers no message.
    TField* r = Regi->FindField(L(Mezo));
    if (!r)
        return false;
    return Fd(Uj, Mezo)->AsVariant() != r->AsVariant();
}

}  // namespace

void TTaskaForm::TaskaMentesEsEllenorzes()
{
    // The save has three stages: the tables are posted in one transaction, the messages are sent
    // by comparing Taska with the old copy in MemTaska, and MemTaska is then reloaded. An error in
    // the first stage goes on to the caller; the second stage logs its std::exception errors,
    // because the data is already stored.
    if (!Taska->Active() || Taska->IsEmpty())
        return;
    Naploz(L("Táska mentés/ellenőrzés eljárás kezdete."));
    QElapsedTimer stopper;
    stopper.start();
    const TDateTime kezdet = Now();
    Naploz(L("TaskaMentesEsEllenorzes.Begin (") + Fd(Taska, "taskaszam")->AsString() + L(")"));
    // Common ending of the successful and the failed save. It puts Taska back in edit, as the
    // editor expects, and logs the times. A failing Edit is only logged, since on the failure path
    // this runs while another exception is in flight.
    const auto zaro = [&] {
        Naploz(L("  Taska.Edit"));
        try {
            if (Taska->Active() && !Taska->IsEmpty() && Taska->State() == dsBrowse)
                Taska->Edit();
        } catch (const Exception& e) {
            NaplozHiba(e.Message());
        }
        Naploz(L("TaskaMentesEsEllenorzes.Finish"));
        Naploz(L("  Kezdő időpont: ") + FormatDateTime(L("hh:nn:ss.zzz"), kezdet));
        Naploz(L("  Záró időpont: ") + FormatDateTime(L("hh:nn:ss.zzz"), Now()));
        Naploz(L("  Eltelt idő: ") + QString::number(stopper.elapsed()) + L(" ms"));
    };

    // State names from the editor's state list ("????" for a code without one).
    const auto AllapotNev = [this](int Kod) {
        // If the list is closed, or the code has no row or no name in it, the name comes from
        // TaskaAllapotNev.
        const QVariant v = Allapot->Active() ? Allapot->Lookup(L("kod"), Kod, L("nev")) : QVariant();
        return v.isValid() && !v.isNull() ? v.toString() : dmKonstansok::TaskaAllapotNev(Kod);
    };
    bool ujTaska = false;
    // -1 stands for no change of state. It cannot be 0, because 0 is a real state code
    // (FormCloseQuery tests for it).
    int ujAllapot = -1, regiAllapot = -1;
    // Declared outside the block, so the records still exist when the restore guard fires at its
    // end. The guard in turn is declared after the transaction and is destroyed before it, so it
    // can still call Rollback.
    std::vector<TFuggoRekord> fuggok;
    {
        // Every table of the job bag in one transaction: a failure anywhere
        // leaves them all, and the edits stay in the editor for the next try.
        TPgTransaction tr(DefaultPgConnection());
        // A failure rolls back first, then puts the editor's rows back.
        TRestoreGuard visszaallitas([&] {
            tr.Rollback();
            for (TFuggoRekord& r : fuggok)
                Visszair(r);
            if (Taska->Active() && Taska->State() == dsBrowse)
                Taska->Edit();
            zaro();
        });
        Naploz(L("Állapot összevetés."));
        // Has to precede Felvesz, which captures nothing from a record in browse state.
        if (Taska->State() == dsBrowse)
            Taska->Edit();
        // Captured before the corrections below, so a failed save gives back the values as they
        // were. In particular szerkesztes returns to true, and the next attempt is again treated
        // as the first save of a new job bag. Taska must stay the first element, since it is
        // posted through front().
        fuggok.push_back(Felvesz(Taska));
        if (Fd(Taska, "tas_szamlaegyseg")->AsFloat() == 0)
            Fd(Taska, "tas_szamlaegyseg")->SetAsInteger(1);
        const int sorAllapot = Fd(Taska, "allapot")->AsInteger();
        // A combo without a selection has index -1 and falls back to the row's own state, so it
        // never counts as a change.
        const int valaszto =
            AllapotCombo->currentIndex() >= 0 ? AllapotCombo->currentData().toInt() : sorAllapot;
        if (valaszto != sorAllapot) {
            Naploz(L("Melyiket használja?"));
            // Three states are compared: the one remembered from loading or the last save, the
            // row's and the combo's. With 2 remembered, 2 in the row and 3 in the combo, 3 is
            // written without a question. If the row has meanwhile become 4, the user is asked:
            // yes keeps 4, no writes 3.
            bool valasztoNyer = true;
            if (sorAllapot != FEredetiAllapot)
                valasztoNyer = !TervixQuestion(
                    L("A táska állapota megváltozott a szerkesztés kezdete óta.\rEredeti állapot: ") +
                    Q(AllapotNev(FEredetiAllapot)) + L("\r") + L("Új állapot: ") + Q(AllapotNev(sorAllapot)) +
                    L("\r") + L("Ezt az új állapotot használja (IGEN), vagy pedig a táskán megjelöltet (") +
                    Q(AllapotNev(valaszto)) + L(") (NEM)?"));
            Naploz(L("Módosítás."));
            if (valasztoNyer) {
                Naploz(L("Táska állapot változtatása."));
                // The description is built while the old state is still at hand; the field is
                // overwritten only after the log entry.
                const QString leiras = Ford(L("Előző állapot")) + L(": ") + AllapotNev(sorAllapot) + L("\r") +
                                       Ford(L("Időpont")) + L(": ") +
                                       FormatDateTime(L("yyyy.mm.dd hh:nn:ss"), Now()) + L("\r") +
                                       Ford(L("Felhasználó")) + L(": ") + TervixCommonTools::CurUserData.nev;
                const QString megj = Ford(L("Állapot változás")) + L(" - ") + AllapotNev(valaszto);
                if (GuiAdatmodul)
                    GuiAdatmodul->NaploBejegyzes(this, L("TSK"), Fd(Taska, "szam")->AsInteger(), megj, leiras);
                Fd(Taska, "allapot")->SetAsInteger(valaszto);
                ujAllapot = valaszto;
                regiAllapot = sorAllapot;
            }
        }
        Naploz(L("Utánnyomás helyes?"));
        // With utan at 0 the job is no reprint, so a reference left in utannyomas is removed.
        if (Fd(Taska, "utan")->AsInteger() == 0 && !Fd(Taska, "utannyomas")->AsString().isEmpty()) {
            Naploz(L("Utánnyomás törlése."));
            Fd(Taska, "utannyomas")->Clear();
        }
        // The first save of a new job bag: cleared in the same transaction.
        ujTaska = Fd(Taska, "szerkesztes")->AsBoolean();
        // The flag is read into ujTaska before it is cleared, because the choice of messages after
        // the commit depends on it.
        if (ujTaska)
            Fd(Taska, "szerkesztes")->SetAsBoolean(false);
        Naploz(L("  Taska.CheckBrowseMode"));
        Postol(fuggok.front());
        // Runs after Taska is posted and only if the combo's state was taken over above; otherwise
        // ujAllapot is still -1.
        if (ujAllapot >= 0 && GuiAdatmodul)
            GuiAdatmodul->TaskaAllapotModositas2(Fd(Taska, "szam")->AsInteger(), ujAllapot, regiAllapot);
        Naploz(L("  Munka.CheckBrowseMode"));
        // Each record is captured, then posted. If the Szamla post fails, Taska and Munka are
        // marked as posted and get their values back, Szamla still holds its own edits, and
        // Taskakiszereles has not been touched.
        for (TDataSet* d : {static_cast<TDataSet*>(Munka), static_cast<TDataSet*>(Szamla),
                            static_cast<TDataSet*>(Taskakiszereles)}) {
            fuggok.push_back(Felvesz(d));
            Postol(fuggok.back());
        }
        tr.Commit();
        // Dismissed only after Commit has returned, so an error in the commit itself still
        // restores the edits.
        visszaallitas.Dismiss();
    }
    // The saved state becomes the base of comparison for the next save. Without this, the user's
    // own change would look like one made by somebody else.
    FEredetiAllapot = Fd(Taska, "allapot")->AsInteger();
    {
        // Needed when the user kept the row's state and not the one in the combo. A state missing
        // from the combo gives -1, which clears the selection; the next save then takes the row's
        // state.
        const int i = AllapotCombo->findData(FEredetiAllapot);
        AllapotCombo->setCurrentIndex(i);
    }
    Naploz(L(" ResetTaskaData"));
    TervixCommonTools::TaskaDataReset();

    // Messages, after the save is safe: each failure is logged.
    try {
        TervixCommonTools::TAutoUzenetRekord r;
        r.GyekesKod = Fd(Taska, "userkod")->AsInteger();
        r.Partner = Fd(Taska, "partner")->AsInteger();
        r.NevKod = Fd(Taska, "nev")->AsInteger();
        r.Taska = Fd(Taska, "szam")->AsInteger();
        const QString taskaszam = Fd(Taska, "taskaszam")->AsString();
        // The job bag's title line is read for a message that names it, once.
        bool cimKesz = false;
        // Besides returning the title, this fills r.TaskaCim. The calls sit in the argument list
        // of Kuld, so the title is in the record by the time Kuld copies it.
        const auto cim = [&]() -> QString {
            if (!cimKesz) {
                UjUzenet::TaskaszamPartnerCim(taskaszam, r.TaskaCim);
                cimKesz = true;
            }
            return r.TaskaCim;
        };
        if (ujTaska) {
            Naploz(L("Új üzenet előkészítése."));
            // Called for its side effect: the text of event 2 does not use the title, but the
            // record sent with it should carry it.
            cim();
            int engedely = 0;
            QString partnerNev;
            {
                std::unique_ptr<TTervixQuery> p(
                    CreateTervixQuery(nullptr, L("select company, engedely from partner where code=:p")));
                p->ParamByName(L("p"))->SetAsInteger(r.Partner);
                p->Open();
                // If the partner is not found, the message still goes out, with permission 0 and
                // an empty name.
                if (!p->IsEmpty()) {
                    engedely = Fd(p.get(), "engedely")->AsInteger();
                    partnerNev = Fd(p.get(), "company")->AsString();
                }
            }
            r.Cegkod = Fd(Taska, "ceg")->AsInteger();
            Naploz(L("Üzenet elküldése."));
            // The partner's permission is passed as the condition, with the relation <= in place
            // of the default equality.
            Kuld(r, 2,
                 L("Új táska - ") + taskaszam + L(". ") + partnerNev + L(" - ") + Fd(Taska, "cim")->AsString() +
                     L("\r\r") + L("Partner engedély beállítás: ") + dmKonstansok::EngedelyNev(engedely),
                 engedely, L("<="));
            if (Fd(Taska, "utan")->AsInteger() == 3)
                Kuld(r, 1109, L("Új Javítás típusú táska!\r\rTáska: ") + cim());
            Naploz(L(" - kész."));
        } else if (MemTaska->Active() && !MemTaska->IsEmpty()) {
            // From here on MemTaska holds the values of the last load or save, and Valtozott
            // compares the saved row with them. If MemTaska is closed or empty there is nothing to
            // compare, and the whole branch is skipped.
            if (TNyomdaProfil::Aktualis().TaskaUserValtozasFigyeles())
                if (Valtozott(Taska, MemTaska, "userkod"))
                    UjUzenet::UjUzenetMegnyitas(L("Gyekes változás: ") + cim(), Fd(Taska, "userkod")->AsInteger(),
                                                L("TSK"), taskaszam, false, 0, true, {}, false, 0);
            // Each direction of the change has its own event, 9 for on and 10 for off. The storno
            // flag below uses 1140 for both and differs only in the text.
            if (Valtozott(Taska, MemTaska, "terv"))
                Fd(Taska, "terv")->AsBoolean() ? Kuld(r, 9, L("A táska tervezett állapotú lett!\r\r") + cim())
                                               : Kuld(r, 10, L("A táska már nem tervezett állapotú.\r\r") + cim());
            if (Valtozott(Taska, MemTaska, "storno"))
                Kuld(r, 1140,
                     (Fd(Taska, "storno")->AsBoolean() ? L("A táska visszamondott állapotú lett!\r\r")
                                                       : L("A táska már nem visszamondott állapotú.\r\r")) +
                         cim());
            // A deadline that was empty, or has been cleared, appears as a blank date in the text.
            if (Valtozott(Taska, MemTaska, "szallitas"))
                Kuld(r, 6,
                     L("Szállítási határidő változás!\r\rTáska: ") + cim() + L("\r") + L("Régi határidő: ") +
                         Datum(Fd(MemTaska, "szallitas")) + L("\r") + L("Új határidő: ") + Datum(Fd(Taska, "szallitas")));
            // The changes the production schedule is told of; its items
            // are looked for only when there is one. They name their job
            // bag only where the schedule keeps the column.
            QString lista;
            if (Valtozott(Taska, MemTaska, "szallitas"))
                lista += L("\r") + L("Új szállítási határidő: ") + Fd(Taska, "szallitas")->DisplayText() +
                         L(" (Előző: ") + Fd(MemTaska, "szallitas")->DisplayText() + L(")");
            if (Valtozott(Taska, MemTaska, "anyagle"))
                lista += L("\r") + L("Új anyagleadás határidő: ") + Fd(Taska, "anyagle")->DisplayText() +
                         L(" (Előző: ") + Fd(MemTaska, "anyagle")->DisplayText() + L(")");
            if (Valtozott(Taska, MemTaska, "ertesites"))
                lista += L("\r") + (Fd(Taska, "ertesites")->AsBoolean() ? L("Gépindulás!") : L("Nincs gépindulás"));
            // The memo matters only while ertesites is on; a change to it is otherwise not
            // reported.
            if (Fd(Taska, "ertesites")->AsBoolean() && Valtozott(Taska, MemTaska, "gepindulmemo"))
                lista += L("\r") + L("Gépindulás info: ") + Fd(Taska, "gepindulmemo")->AsString();
            // Each entry starts with a line break, so this removes the leading one; the texts
            // below add their own separator.
            lista = lista.trimmed();
            // The cheap tests come first, so a save without such a change runs no query.
            // FieldExists has to precede SQLHasRows, whose statement would fail on a termel table
            // without the taska column.
            if (!lista.isEmpty() && GyekDataModule::FigyelParam.taskavaltozik
                && TervixQuery::FieldExists(L("termel"), L("taska"))
                && TervixQuery::SQLHasRows(
                    L("select kod from termel where termel.x_aktiv=true and taska=:szam and ok=false limit 1"),
                    {L("szam")}, {r.Taska})) {
                const QString szoveg = L("Termelési programban aktív táska adatai változtak: \r\r") + cim() +
                                       L("\r\r") + lista;
                // "Nem" sends the event too; "Igen" without an event rule
                // opens a message to the responsible user instead.
                const bool igen = TervixQuestion(L("Termelési programban aktív táska adatai változtak: \r") +
                                                 lista + L("\r") + L("Küld üzenetet?"));
                if (igen && !TervixQuery::SQLHasRows(L("select kod from esemenyek where esemeny=205 limit 1")))
                    UjUzenet::UjUzenetMegnyitas(szoveg, r.GyekesKod, L("TSK"), taskaszam, false, 0, false, {}, false,
                                                0);
                else
                    Kuld(r, 205, szoveg);
            }
            // Sent on the change to 3 only: going from 1 to 3 sends it, saving again with 3 does
            // not.
            if (Valtozott(Taska, MemTaska, "utan") && Fd(Taska, "utan")->AsInteger() == 3)
                Kuld(r, 1109, L("Új Javítás típusú táska!\r\rTáska: ") + cim());
            // Each of the three columns holds a code of the nev table, so one loop can look them
            // up and only the label differs.
            const std::pair<const char*, const char*> kontaktok[] = {
                {"nev", "Új kontakt: "}, {"anyaglenev", "Új anyagleadó: "}, {"impnev", "Új imprimáló: "}};
            QString kszoveg;
            for (const auto& [mezo, cimke] : kontaktok) {
                if (!Valtozott(Taska, MemTaska, mezo))
                    continue;
                std::unique_ptr<TTervixQuery> n(CreateTervixQuery(nullptr, L("select nev, email from nev where kod=:k")));
                n->ParamByName(L("k"))->SetAsInteger(Fd(Taska, mezo)->AsInteger());
                n->Open();
                // A code without a row in nev still adds its label with an empty name and address,
                // so removing a contact is reported too.
                kszoveg += L("\r") + L(cimke) + (n->IsEmpty() ? QString() : Fd(n.get(), "nev")->AsString()) +
                           L("\r\t") + L("E-mail: ") + (n->IsEmpty() ? QString() : Fd(n.get(), "email")->AsString());
            }
            // All changed contacts of one save go into a single message, with the job bag's state
            // as its condition.
            if (!kszoveg.isEmpty()) {
                QString s = L("A táskán Prinect kontakt változott!\r\rTáska: ") + cim() + kszoveg;
                if (TNyomdaProfil::Aktualis().Csalad1())
                    s += L("\r") + L("Feltöltés link: ") + GetPrinectLink();
                Kuld(r, 1119, s, Fd(Taska, "allapot")->AsInteger());
            }
        }
        // Stands outside the branches above, so it can also apply to a first save if MemTaska has
        // a row. Only switching fsc on is reported, not switching it off.
        if (Fd(Taska, "fsc")->AsBoolean() && MemTaska->Active() && !MemTaska->IsEmpty() &&
            Valtozott(Taska, MemTaska, "fsc"))
            Kuld(r, 26, L("Új FSC táska!\r\r") + cim());
    } catch (const std::exception& e) {
        NaplozHiba(L("Táska üzenetek hibája: ") + QString::fromUtf8(e.what()));
    }
    Naploz(L("  MemTaska.Betoltes"));
    // Must come after the messages. Reloading MemTaska earlier would make the old and new values
    // equal, and Valtozott would find no change.
    MemTaskaBetoltes();
    zaro();
    Naploz(L("Táska mentés/ellenőrzés eljárás vége."));
}

QString TTaskaForm::GetPrinectLink()
{
    QVariant v;
    // Sorted with the highest kod first, so that the latest link leads the result. A value left
    // null gives an empty string.
    TervixQuery::GetSQLValue(L("select link_url from taska_upload_link where taska_kod=:szam order by kod desc"),
                             {L("szam")}, {Fd(Taska, "szam")->AsInteger()}, L("link_url"), v);
    return v.toString();
}

// ------------------------------------------------------------------ closing

bool TTaskaForm::FormCloseQuery()
{
    // A custom check, if set, replaces the checks below. The flag lets that check call
    // FormCloseQuery itself to run the standard ones without entering itself again, and the scope
    // guard resets it even when the check throws.
    if (SajatZarasEllenorzes && !FSajatZarasFut) {
        FSajatZarasFut = true;
        const auto vege = qScopeGuard([this] { FSajatZarasFut = false; });
        return SajatZarasEllenorzes();
    }
    Naploz(L("Táska dialógus bezárás vizsgálat funkció kezdete."));
    // When the application is already shutting down, no question may hold it up.
    if (QApplication::closingDown())
        return true;
    if (TaskaToroltJelzo) {
        Naploz(L("Táska törlés volt, ki lehet lépni."));
        return true;
    }
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // The checks below all work on the job bag's row, so without one the window may simply close.
    if (!Taska->Active() || Taska->IsEmpty()) {
        NaplozHiba(L("Hiányzó táska rekord!"));
        return true;
    }
    const int szam = Fd(Taska, "szam")->AsInteger();
    if (p.TaskaAnyagigenylesKerdes() && TodoLezaras::TaskaTodoAllapot(szam, 4) < 3 &&
        !TervixQuestion(L("Az anyagigénylés táska feladat nincs lezárva! Bezárja az ablakot?")))
        return false;
    Naploz(L("Táska partner ellenőrzés."));
    // Unlike most checks here this one cannot be overridden: without a partner the window stays
    // open.
    if (Fd(Taska, "partner")->AsInteger() <= 0) {
        TervixErrorMessage(L("A partner nincs megadva, vagy hibás!"));
        return false;
    }
    Naploz(L("Táska folyamat ellenőrzés."));
    // The settings are tested before the database, and TableExists before the query that names the
    // table. Job bags with utan 6 are exempt.
    if (p.Technologia(2) && GyekDataModule::FigyelParam.nincsfolyamatban && Fd(Taska, "utan")->AsInteger() != 6 &&
        TervixQuery::TableExists(L("folyamat")) &&
        !TervixQuery::SQLHasRows(L("select folyamat.taska from folyamat where taska=:tsz limit 1"), {L("tsz")},
                                 {Fd(Taska, "taskaszam")->AsString()}) &&
        !TervixQuestion(L("A táska nincs a folyamatban! Bezárja az ablakot?")))
        return false;
    Naploz(L("Kintlévőség ellenőrzés."));
    const TBcd keret = TervixCommonTools::PartnerHitelkeret(Fd(Taska, "partner")->AsInteger());
    const TBcd ertek = TervixTaskaData::SzamlazandoErtek(Taska);
    // A limit of 0 means no check.
    if (keret > TBcd()) {
        QVariant tartozas;
        TervixQuery::GetSQLValue(L("select coalesce(tartozas, 0) as t from partner where code=:p"), {L("p")},
                                 {Fd(Taska, "partner")->AsInteger()}, L("t"), tartozas);
        // The debt and the value of this job are added together. With a limit of 1000000, a debt
        // of 800000 and a job worth 300000 the sum is 1100000, so the user is asked; a sum equal
        // to the limit passes. Job bags in state 99 or above and cancelled ones are not
        // questioned.
        if (keret < ertek + VarToBcd(tartozas) && Fd(Taska, "allapot")->AsInteger() < 99
            && !Fd(Taska, "storno")->AsBoolean()
            && !TervixQuestion(
                L("FIGYELEM! A táskával a megrendelő túllépi az engedélyezett hitelkeretet! Bezárja a táskát?")))
            return false;
    }
    Naploz(L("Táska utalvány ellenőrzés."));
    // Looked at only if type 4 is among the affected to-do types. A negative result keeps the
    // window open; any other lets closing go on. Type 3 below works the same way.
    if (TodoLezaras::TaskaTodoTipusBenne(ErintettTodoTipusok, 4) &&
        TodoLezaras::TaskaTodoLezarasa(Todo, szam, 4, false, Ford(L("Minden anyagot utalványozott?")), true) < 0)
        return false;
    Naploz(L("Táska szállítás lista ellenőrzés."));
    if (TodoLezaras::TaskaTodoTipusBenne(ErintettTodoTipusok, 3) &&
        TodoLezaras::TaskaTodoLezarasa(Todo, szam, 3, false, Ford(L("Lezárja a Szállítási lista feladatot?")), true) < 0)
        return false;
    if (!ZarasSzamlaAranyEllenorzes())
        return false;
    Naploz(L("Táska példányszám ellenőrzés."));
    if (GyekDataModule::FigyelParam.szamlapld) {
        // Both quantities are cut to whole numbers before the comparison, so 1000.7 counts as
        // 1000. A job bag without parts has 0 copies, and a quantity of 0 to be invoiced is not
        // checked.
        const int szamlazni = int(Fd(Taska, "szamlazni")->AsFloat());
        const int pld = Munka->IsEmpty() ? 0 : int(Fd(Munka, "pld")->AsFloat());
        if (szamlazni != 0 && szamlazni != pld &&
            !TervixQuestion(Ford(L("A számlázandó és a táskán szereplő példányszám különbözik. Bezárja a táskát?")))) {
            // Takes the user to the invoicing page, where the difference can be corrected.
            ValasztNode(L("szamla"));
            return false;
        }
    }
    if (p.TaskaKategoriaEllenorzes()) {
        Naploz(L("Táska kategória ellenőrzés."));
        // A category of 0 or below refuses closing outright, with a message and no question.
        if (!TaskaToroltJelzo && Fd(Taska, "kateg")->AsInteger() < 1) {
            TervixShowMessage(L("A kategória kitöltése kötelező!"));
            return false;
        }
    }
    if (p.Csalad238()) {
        Naploz(L("Táska subledger ellenőrzés."));
        if (Fd(Taska, "koltseghely_nev")->AsString().isEmpty() &&
            !TervixQuestion(L("A Subledger információ nincs kitöltve! ") + L("\rEnnek ellenére bezárja az ablakot?")))
            return false;
    }
    if (p.Csalad5012() && Fd(Taska, "allapot")->AsInteger() == 0 &&
        TervixQuestion(L("Ütemezhető a táska?"))) {
        if (Taska->State() == dsBrowse)
            Taska->Edit();
        Fd(Taska, "allapot")->SetAsInteger(5);
        // The combo has to follow the field. If it stayed at 0, the save in FormClose would find 5
        // in the row against the remembered 0 and ask the user which state to use.
        AllapotCombo->setCurrentIndex(AllapotCombo->findData(5));
    }
    if (!ZarasBiztonsagiEllenorzes())
        return false;
    Naploz(L("Egyéb ellenőrzések."));
    if (!ZarasZUPEllenorzes())
        return false;
    if (!TervixCommonTools::IsKliseProgram()) {
        TTervixDiszpoData* d = TaskaDiszpo();
        if (d->Active() && !d->IsEmpty()) {
            Naploz(L("Táska diszpo ellenőrzés."));
            bool tovabb = true;
            {
                // Keeps the bound controls from following the scan. It lives in its own block, so
                // they are active again before ValasztNode shows the page.
                const TDisableControls tiltas(d);
                for (d->First(); !d->Eof(); d->Next()) {
                    // Rows that are done or have a quantity are passed over. With quantities 500,
                    // 0 and 0, all not done, the loop stops at the second row.
                    if (Fd(d, "ok")->AsBoolean() || Fd(d, "pld")->AsFloat() != 0)
                        continue;
                    if (!p.Csalad431() &&
                        !TervixQuestion(L("A szállítási listán 0 példányos sor is szerepel. Bezárja az ablakot?"))) {
                        tovabb = false;
                    }
                    // Ends the scan at the first such row whatever the answer, so the question
                    // appears once at most. The cursor stays on that row, which is then the
                    // current one when the page opens after a no.
                    break;
                }
            }
            if (!tovabb) {
                ValasztNode(L("diszpo"));
                return false;
            }
        }
    }
    Naploz(L("Táska dialógus bezárás vizsgálat funkció vége."));
    return true;
}

bool TTaskaForm::FormClose()
{
    // This step and the identifier check run before any test, so they also happen when there is no
    // job bag row.
    if (BezarasElottiLepes)
        BezarasElottiLepes();
    ZarasAzonositoEllenorzes();
    if (!Taska->Active() || Taska->IsEmpty())
        return true;
    Naploz(L("Táska bezárás esemény kezdete."));
    if (QApplication::closingDown())
        return true;
    // Can still cancel the closing, which is why it comes before the window is disabled and
    // anything is saved.
    if (!ZarasTagModositas())
        return false;
    Naploz(L("Bezárás vége, letiltjuk az ablakot."));
    // Blocks input while the record is saved and the datasets are shut down. The window is enabled
    // again both at the normal end and in the handler below.
    setEnabled(false);
    try {
        Naploz(L("Lezárások."));
        // A deleted job bag must not be saved again, so only the shutdown and the notifications
        // below apply to it.
        if (!TaskaToroltJelzo) {
            ZarasElottiLepesek();
            Naploz(L("Táska editálás."));
            Naploz(L("Táska mentés és ellenőrzés."));
            TaskaMentesEsEllenorzes();
            EgyediFeladasok();
            Naploz(L("Táska rekord alapállapot."));
            // TaskaMentesEsEllenorzes deliberately leaves Taska in edit for further work. When
            // closing, that edit has to be ended here, together with whatever EgyediFeladasok
            // changed in the row.
            if (Taska->State() != dsBrowse)
                Taska->Post();
            Naploz(L("Táska mentése nyomtatás naplóba."));
            QString hiba;
            Taska::TaskaNyomtatasNaplozas(Fd(Taska, "szam")->AsInteger(), Fd(Taska, "taskaszam")->AsString(), hiba);
            ZaroFeladasok();
        }
        Naploz(L("Adatforrások lekapcsolása."));
        // The sources are switched off before TablakBezarasa, so the controls bound to them no
        // longer react to their datasets.
        TagSource->SetEnabled(false);
        SzamlaSource->SetEnabled(false);
        Naploz(L("Fájlok bezárása."));
        TablakBezarasa();
        Naploz(L("Értesítés listák."));
        // The other windows are notified only after the save, so those that read the job bag again
        // find its new data. The events are sent after a deletion as well.
        for (TTervixEsemenyTipus t : {seTaskafeladat, seTerheles, seTaskaTervProblema, seTaskaSzerkesztoBezaras})
            TervixFormDevExUnit::GlobalErtesitesList()->Execute(t, QString());
        Naploz(L("Értesítés kész."));
        Naploz(L("Ablak bezárható."));
    } catch (const Exception& e) {
        Naploz(L("Hiba történt a bezárás közben. A hibaüzenet:\r") + e.Message());
        // The window stays open after an error, so it must accept input again before the exception
        // is passed on to the caller.
        setEnabled(true);
        throw;
    }
    Naploz(L("Lapkezelő."));
    LapBetoltokBejarasa(2);
    setEnabled(true);
    Naploz(L("Bezárás vége, újra engedélyezzük az ablakot."));
    Naploz(L("Táska bezárás esemény vége."));
    return true;
}
