// Command buttons of the job-bag editor with logic of their own: replacing
// the job bag's data from another job bag, the graphic job bag, the GS1
// package labels, renumbering and closing dispatch lines, and the to-do
// state buttons.
#include "jobbag/taska.h"

#include "base/kxdstools.h"
#include "communication/followup/todolezaras.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixformunit.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "jobbag/ujtaska.h"
#include "partners/taskakereses.h"
#include "platform//db/fields.h"
#include "platform/db/dataset.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "ui/guidatamodule.h"

#include <QLineEdit>
#include <QMenu>

#include <memory>
#include "hooks/interfaceshooks.h"
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;

namespace Taska {

}  // namespace Taska

namespace {

using TervixRovid::Fd;
using TervixRovid::VanSor;
using TervixRovid::Ford;
QString Hiba(const std::exception& e) { return QString::fromUtf8(e.what()); }

// Rolls back from inside an error path. A failure of the rollback itself is swallowed, so that the
// caller can still report the first error.
void Visszagorgetes(TPgTransaction& tr)
{
    try {
        tr.Rollback();
    } catch (const std::exception&) {
    }
}

}  // namespace

// Connects the commands to buttons found by name; a button missing from the form is skipped
// without an error. A condition is evaluated at once for the enabled state and also kept in
// FGombFeltetelek together with its button.
void TTaskaForm::KoltsegGombokParancsai()
{
    auto kapcs = [this](const char* Nev, std::function<void()> Tennivalo, std::function<bool()> Feltetel = {}) {
        TButton* b = Gomb(L(Nev));
        if (!b)
            return;
        connect(b, &QPushButton::clicked, this, [Tennivalo] { Tennivalo(); });
        if (Feltetel)
            FGombFeltetelek.emplace_back(b, Feltetel);
        b->setEnabled(!Feltetel || Feltetel());
    };
    kapcs("cxButton37", [this] { cxButton37Click(); });
    kapcs("szamlafeladBtn", [this] {
        if (VanSor(Taska))
            InterfacesHooks.SzamlaFeladasProc(Taska);
    }, [] { return bool(InterfacesHooks.SzamlaFeladasProc); });
    kapcs("cxButton35", [this] { cxButton35Click(); });
    kapcs("cxButton27", [this] { cxButton27Click(); });
    if (QWidget* w = Item(L("lcbtnkalklap2")))
        w->setVisible(!TNyomdaProfil::Aktualis().Csalad1());
}

void TTaskaForm::KoltsegGombokBetoltes(bool TodoBetoltve)
{
    if (!VanSor(Taska))
        return;
    const int szam = Fd(Taska, "szam")->AsInteger();
    const bool todobol = TodoBetoltve && Todo->Active() && Todo->ParamByName(L("taska"))->AsInteger() == szam;
    // The state of the job bag's first to-do of a type, -1 with none.
    const auto allapot = [&](int tipus) {
        if (!todobol)
            return TodoLezaras::TaskaTodoAllapot(szam, tipus);
        for (int i = 1; i <= Todo->RecordCount(); ++i) {
            // The peek makes Fd read record i, so it has to stay alive until the type and the
            // state are taken.
            const TRecordPeek sor(Todo, i);
            if (sor.Valid() && Fd(Todo, "tipus")->AsInteger() == tipus)
                return Fd(Todo, "allapot")->AsInteger();
        }
        return -1;
    };
    for (const auto& [nev, tipus] : {std::pair<const char*, int>{"btnPrepressAllitas", 10}, {"btnVisszaAllapot", 5}})
        if (TButton* b = Gomb(L(nev)))
            b->setText(TodoLezaras::TodoAllapotNev(allapot(tipus)));
    SulyMezokBeallitasa();
}

// ------------------------------------------------------------------ replacing the job bag's data

void TTaskaForm::cxButton37Click()
{
    if (!VanSor(Taska))
        return;
    const int szam = Fd(Taska, "szam")->AsInteger();
    const QString taskaszam = Fd(Taska, "taskaszam")->AsString();
    int masik = 0;
    // The choice gets this job bag's partner. Cancelling it, or a code that is not above 0, ends
    // the action before any data is changed.
    if (!Taskakereses::TaskaValasztas(masik, Fd(Taska, "partner")->AsInteger(), true) || masik <= 0)
        return;
    if (masik == szam) {
        TervixErrorMessage(Ford(L("Ez ugyanaz a táska.")));
        return;
    }
    // The window is not deleted here, so its hidden-number mode has to be switched off on both
    // ways out: after a cancel and after the copy.
    TUjTaskaForm* d = UjTaska::UjTaska_Masolas_Sajat_Szammal(taskaszam);
    const bool ok = d->ShowModal() == mrOk;
    if (!ok) {
        d->SetRejtettSzam(false);
        return;
    }
    Naploz(L("Táska csere kezdete: ") + QString::number(masik));
    bool sikeres = false;
    {
        TPgTransaction tr(DefaultPgConnection());
        try {
            QStringList naplo;
            // The row and its sub-tables; the job stays the job bag's own.
            Taska::TaskaRekordMasolas(tr, Taska, masik, naplo, false);
            // The copy may leave the row in edit mode. Posting it before the commit keeps the row
            // and its sub-tables in one transaction.
            if (Taska->State() != dsBrowse)
                Taska->Post();
            tr.Commit();
            sikeres = true;
        } catch (const std::exception& e) {
            Visszagorgetes(tr);
            // The rollback undoes the database changes but not the dataset's edit buffer, so a
            // pending edit is cancelled separately.
            if (Taska->State() != dsBrowse)
                Taska->Cancel();
            NaplozHiba(L("Táska csere hiba: ") + Hiba(e));
            TervixErrorMessage(Hiba(e));
        }
    }
    d->SetRejtettSzam(false);
    // Runs after a failure too, so that the editor shows what the database really holds. The other
    // forms are notified only if the exchange was committed.
    GetTaska(taskaszam);
    if (sikeres)
        TervixFormUnit::GlobalFormManager()->ExecuteAll(NotifyEventSet(sneBeforeShow), this);
    Naploz(L("Táska csere vége."));
}

// ------------------------------------------------------------------ graphic job bag

// ------------------------------------------------------------------ GS1 package labels

// ------------------------------------------------------------------ dispatch lines

void TTaskaForm::cxButton35Click()
{
    if (!VanSor(Taska) || !VanSor(FTaskaDiszpo))
        return;
    if (!TervixQuestion(Ford(L("Valóban átsorszámozza a listát?"))))
        return;
    // A line still being edited is stored before the list is rewritten and reloaded.
    if (FTaskaDiszpo->State() != dsBrowse)
        FTaskaDiszpo->Post();
    // The grid's display order, data rows only.
    QList<int> kodok;
    const TcxGridViewData* v = gvDiszpo->ViewData();
    for (int i = 0; i < v->RowCount(); ++i) {
        // With a sorted grid the first displayed row may be record 7 of the data, so the key is
        // fetched through RecordIndex and not by the row number.
        const TcxCustomGridRecord r = v->Rows(i);
        if (r.IsData() && r.RecordIndex() >= 0)
            kodok << gvDiszpo->DataController()->Values(r.RecordIndex(), L("kod")).toInt();
    }
    {
        TPgTransaction tr(DefaultPgConnection());
        try {
            // The position becomes a text of three digits: the first row gets 001, the twelfth
            // 012. The leading zeros make the text order agree with the numeric order up to 999.
            for (int i = 0; i < kodok.size(); ++i)
                TervixQuery::ExecSQLParams(L("update szallit set sor=:sor where kod=:kod"), {L("sor"), L("kod")},
                                           {QString::number(i + 1).rightJustified(3, u'0'), kodok[i]});
            tr.Commit();
        } catch (const std::exception& e) {
            Visszagorgetes(tr);
            NaplozHiba(L("Diszpó sorszámozási hiba: ") + Hiba(e));
            TervixErrorMessage(Hiba(e));
        }
    }
    DiszpoFrissites();
}

void TTaskaForm::cxButton27Click()
{
    if (!VanSor(Taska) || !VanSor(FTaskaDiszpo) || !GuiAdatmodul)
        return;
    if (!TervixQuestion(Ford(L("Valóban töröltre állítja a kijelölt tételt?"))))
        return;
    // The current line and the selection are taken before the loop, because each Locate in it
    // moves the dataset's cursor.
    const QVariant hely = Fd(FTaskaDiszpo, "kod")->AsVariant();
    const QList<int> kodok = KijeloltDiszpoKodok();
    {
        // Every selected line or none: the close of one line reports its own error.
        TPgTransaction tr(DefaultPgConnection());
        bool mind = true;
        for (int kod : kodok) {
            // A selected line that is not found in the dataset is passed over and does not count
            // as a failure.
            if (!FTaskaDiszpo->Locate(L("kod"), kod))
                continue;
            if (!GuiAdatmodul->DiszpoTorles(FTaskaDiszpo, false)) {
                mind = false;
                break;
            }
        }
        if (mind)
            tr.Commit();
        else
            Visszagorgetes(tr);
    }
    // The list is read again after a commit and after a rollback alike; then the cursor goes back
    // to the line it stood on, if that is still listed.
    FTaskaDiszpo->ListaMegnyitas(Fd(Taska, "szam")->AsInteger());
    if (hely.isValid() && !hely.isNull())
        FTaskaDiszpo->Locate(L("kod"), hely);
}
