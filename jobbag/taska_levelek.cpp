// The order-confirmation page of the job-bag editor: its list, starting a
// letter (new, from the last one, from a letter of another job bag), mailing
// and deleting a letter, and the confirmation to-do that follows.
#include "jobbag/taska.h"

#include "communication/followup/todolezaras.h"
#include "communication/letters/vissza.h"
#include "communication/letters/visszaigazololevel.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "partners/taskakereses.h"
#include "platform//db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QLayout>

#include <memory>
#include "hooks/invoicinghooks.h"
#include "hooks/kalkulaciohooks.h"
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using frmTervixMsgDialog::TervixShowMessage;

namespace Taska {

}  // namespace Taska

namespace {

using TervixRovid::Fd;
using TervixRovid::VanSor;
using TervixRovid::Ford;

// The job bag's own to-do rows, editable (the editor's list is a join).
std::unique_ptr<TTervixQuery> SajatTodok(int Szam)
{
    // The query belongs to the caller and comes back open, so the caller can hand it straight to
    // TaskaTodoLezarasa. A job bag without to-dos gives an open, empty dataset, not a null
    // pointer.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select * from taskatodo where taska=:taska order by tipus"), true, L("kod")));
    q->SetUpdatingTable(L("taskatodo"));
    q->ParamByName(L("taska"))->SetAsInteger(Szam);
    q->Open();
    return q;
}

}  // namespace

// The list of pageVissza (once).
static void VisszaListaLetrehozas(TTaskaForm* f)
{
    // Gets the page item by name. If it is missing, the grid is created without a parent; if it
    // has no layout, the grid is only its child and nothing positions it.
    QWidget* hely = f->Item(L("lcVisszaGrid"));
    f->cxGridVissza = new TcxGrid(hely);
    f->cxGridVissza->setObjectName(L("cxGridVissza"));
    if (hely && hely->layout())
        hely->layout()->addWidget(f->cxGridVissza);
    const TGridColumns gvVisszaOszlopok = {{"kod", "Kód"}, {"kelt", "Kelt"}, {"nev", "Címzett"}, {"targy", "Tárgy"}};
    f->gvVissza = CreateGridView(f->cxGridVissza, L("gvVissza"), f->VisszaSource, gvVisszaOszlopok,
                                 {.GroupByBox = true, .Editing = false, .KeyFieldNames = L("kod"),
                                  .ColumnPrefix = L("gcVissza_")});
}

void TTaskaForm::BitBtn7Click(int Tag)
{
    // Everything below reads fields of the current job bag, so without a row the click does
    // nothing.
    if (!VanSor(Taska))
        return;
    Naploz(L("Visszaigazolás előkészítése."));
    Naploz(L("Táska szerkesztési mód."));
    // The letter is made from saved data. If the save throws, the method ends here, before any
    // dialog has been created.
    TaskaMentesEsEllenorzes();
    Naploz(L("Táska rekord szerkesztése."));
    // The save already tries to put Taska back in edit, but it only logs a failure to do so. Here
    // the same failure would surface as an exception.
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    // Read once and kept, because the number is still needed after the modal dialog, for the
    // to-do.
    const int szam = Fd(Taska, "szam")->AsInteger();
    Naploz(L("Visszaigazolás dialógus elkészítése."));
    TVisszaForm* v = CreateForm<TVisszaForm>(nullptr);
    // The dialog works on the editor's own datasets and current records, not on copies it opens
    // itself.
    v->Taska = Taska;
    v->Munka = Munka;
    v->Szamla = Szamla;
    VisszaForm = v;
    // Frees the dialog on each way out: the early returns, an exception and the normal end.
    // VisszaForm is cleared before Free, so the member never points to a form that is already
    // gone.
    struct TFelszabadito {
        TTaskaForm* f;
        ~TFelszabadito()
        {
            Naploz(L("Visszaigazolás ablak felszabadítás."));
            TVisszaForm* v = f->VisszaForm;
            f->VisszaForm = nullptr;
            v->Free();
            Naploz(L("Felszabadítás vége."));
        }
    } felszabadito{this};

    Naploz(L("Lekérdezések elkészítése."));
    Naploz(L("Miből készül a visszaigazolás?"));
    if (!TaskaVissza->Active())
        TaskaVissza->Open();
    // Tag selects the source of the letter: 1 (cxButton33) copies from another job bag, 0
    // (BitBtn7) offers this job bag's last letter or a new one.
    if (Tag == 1) {
        Naploz(L("Előzmény táska levélből másolat."));
        int masik = 0;
        if (!Taskakereses::TaskaValasztas(masik, Fd(Taska, "partner")->AsInteger(), true) || masik <= 0)
            return;
        QVariant kod;
        TervixQuery::GetSQLValue(L("select max(kod) as kod from visszafo where taskaszam=:taska"), {L("taska")},
                                 {masik}, L("kod"), kod);
        // max() without grouping returns one row even when no letter matches, and its value is
        // then null. A missing letter therefore shows as null, not as an empty result.
        if (kod.isNull() || kod.toInt() == 0) {
            TervixShowMessage(Ford(L("A előzmény táskához nincs visszaigazolás!")));
            return;
        }
        TervixShowMessage(Ford(L("Figyelem! A levélen csak a munka címe frissült!")));
        // The copy comes first and the two fields are overwritten after it, otherwise it would
        // undo them. If job bag 40 has letters 12 and 15 and the current one is 52, letter 15 is
        // copied and its taskaszam becomes 52, which ties the new letter to this job bag.
        CopyVisszalevel(kod.toInt());
        v->Vissza->FieldByName(L("cim"))->SetAsString(v->getVisszaigazolasCim());
        v->Vissza->FieldByName(L("taskaszam"))->SetAsInteger(szam);
    } else if (!TaskaVissza->IsEmpty() && frmTervixMsgDialog::TervixQuestion(Ford(L("Az utolsó levél alapján?")))) {
        Naploz(L("Régi levélből másolat."));
        // The last letter here is the last row in the order of the TaskaVissza list, while the
        // branch above takes the highest kod.
        TaskaVissza->Last();
        CopyVisszalevel(Fd(TaskaVissza, "kod")->AsInteger());
    } else {
        Naploz(L("ÁFA ellenőrzés."));
        const QString afa = Fd(Taska, "afa")->AsString().trimmed();
        // Both an empty field and a stored 0 lead to the question. Answering yes continues, so a
        // job bag that really has 0 VAT can still get its letter.
        if ((afa.isEmpty() || Fd(Taska, "afa")->AsFloat() == 0) &&
            !frmTervixMsgDialog::TervixQuestion(
                Ford(L("A táskán megadott ÁFA érték kitöltetlen vagy 0! Biztos, hogy folytatja?"))))
            return;
        Naploz(L("Új levél."));
        // Szamla has to be open first, because both hooks below receive it.
        CheckSzamlaOpen();
        // The conditions run in order and stop at the first false one. The user is asked only if
        // the calculation has separately priced items, and SzamlazandoKtgProc fills the list only
        // after a no.
        if (InvoicingHooks.TaskaKulonArasTetelekProc && VanSor(Munka) &&
            InvoicingHooks.TaskaKulonArasTetelekProc(Taska, Szamla, Fd(Munka, "kod")->AsInteger()) &&
            !frmTervixMsgDialog::TervixQuestion(Ford(L("A kalkuláció külön áras tételeket is tartalmaz. Feltöltötte a "
                                                       "számlázandó tételek listáját?"))) &&
            InvoicingHooks.SzamlazandoKtgProc)
            InvoicingHooks.SzamlazandoKtgProc(Taska, Szamla);
        if (KalkulacioHooks.TechKontrollerForditoProc)
            KalkulacioHooks.TechKontrollerForditoProc([v](const QString& be) { return v->Szo(be); });
        if (!v->CreateLevel())
            return;
    }

    Naploz(L("A visszaigazolás ablak megmutatása."));
    const int eredmeny = v->ShowModal();
    Naploz(L("A visszaigazolás adathalmaz újranyitása."));
    // Reopened before the result is examined, so that IsEmpty below reflects what the dialog
    // actually stored, and the list is current even after a cancel.
    TaskaVissza->Close();
    TaskaVissza->Open();

    Naploz(L("Van már táska visszaigazolás?"));
    if (TaskaVissza->IsEmpty() || (eredmeny != mrOk && eredmeny != mrYes)) {
        Naploz(L("A visszaigazolás funkció vége."));
        return;
    }
    Naploz(L("Teendő és állapot vizsgálata."));
    const int allapot = TodoLezaras::TaskaTodoAllapot(szam, 5);
    bool valtozott = false;
    // A negative state means there is nothing to set, and 3 is the closed state (FormCloseQuery
    // treats lower values as not closed). Both are left alone.
    if (allapot >= 0 && allapot != 3) {
        Naploz(L("Lezárás indítása."));
        // mrOk closes the to-do of type 5, while mrYes only moves it to state 1. In the closing
        // branch only a return value of 1 counts as a change.
        if (eredmeny == mrOk) {
            std::unique_ptr<TTervixQuery> todo = SajatTodok(szam);
            valtozott = TodoLezaras::TaskaTodoLezarasa(todo.get(), szam, 5, false, QString(), true) == 1;
        } else {
            valtozott = TodoLezaras::TaskaTodoAllapotBeallitasa(szam, 5, 1);
        }
    }
    if (valtozott) {
        if (Todo->Active()) {
            Todo->Close();
            Todo->Open();
        }
        Naploz(L("Táska feladatok."));
        Taska::TaskaFeladatBeallitas(this);
        Naploz(L("Nézet frissítése."));
        UpdateTaskaNodes(false, L("visszaig"));
        KoltsegGombokBetoltes();
        Naploz(L("Kész."));
    }
    Naploz(L("A visszaigazolás funkció vége."));
}

void TTaskaForm::BitBtn35Click()
{
    if (!VanSor(Taska) || !VanSor(TaskaVissza))
        return;
    auto v = [this](const char* n) { return Fd(TaskaVissza, n)->AsString(); };
    QString targy = v("targy");
    // A letter without a subject gets one from the job bag. With number 1234 and title Naptár the
    // untranslated text is "visszaigazolás - T:1234 Naptár".
    if (targy.trimmed().isEmpty())
        targy = Ford(L("visszaigazolás")) + L(" - T:") + Fd(Taska, "taskaszam")->AsString() + L(" ") +
                Fd(Taska, "cim")->AsString();
    // The letter editor keeps the contact's address in beoszt ("E-mail:").
    VisszaigazoloLevel::VisszaigazoloLevelKuldes(Fd(TaskaVissza, "kod")->AsInteger(),
                                                 Fd(TaskaVissza, "partner")->AsInteger(), v("nev"), v("beoszt"), targy);
    const int szam = Fd(Taska, "szam")->AsInteger();
    std::unique_ptr<TTervixQuery> todo = SajatTodok(szam);
    // Any result but 1 means that no to-do was closed, so the refresh below is skipped.
    if (TodoLezaras::TaskaTodoLezarasa(todo.get(), szam, 5, false, QString(), true) != 1)
        return;
    if (Todo->Active()) {
        Todo->Close();
        Todo->Open();
    }
    Naploz(L("Táska feladatok."));
    Taska::TaskaFeladatBeallitas(this);
    Naploz(L("Nézet frissítése."));
    UpdateTaskaNodes(false, L("visszaig"));
    KoltsegGombokBetoltes();
    Naploz(L("Kész."));
}

void TTaskaForm::BitBtn55Click()
{
    if (!VanSor(Taska) || !VanSor(TaskaVissza))
        return;
    if (!frmTervixMsgDialog::TervixQuestion(Ford(L("Valóban törli a kijelölt visszaigazolást?"))))
        return;
    // Read once, so the three deletes are certain to hit the same letter.
    const int kod = Fd(TaskaVissza, "kod")->AsInteger();
    // The letter goes whole or not at all.
    TPgTransaction tr(DefaultPgConnection());
    try {
        // All three tables share the letter's kod. The visszafo row, by which BitBtn7Click finds
        // the letters of a job bag, goes last.
        for (const char* sql : {"delete from visszaal where kod=:kod", "delete from vlevelar where kod=:kod",
                                "delete from visszafo where kod=:kod"})
            TervixQuery::ExecSQLParams(L(sql), {L("kod")}, {kod});
        tr.Commit();
    } catch (const std::exception& e) {
        // An error in the rollback itself is swallowed, so that the user sees the error that
        // caused it.
        try {
            tr.Rollback();
        } catch (const std::exception&) {
        }
        const QString hiba = QString::fromUtf8(e.what());
        TervixNaplo::NaplozHiba(L("Visszaigazolás törlési hiba: ") + hiba);
        frmTervixMsgDialog::TervixErrorMessage(hiba);
    }
    // Runs after a failure too: the list then shows the letter still present.
    TaskaVissza->Close();
    TaskaVissza->Open();
}

void TTaskaForm::KoltsegGombokBeallitasa()
{
    // Meant to run once per form. A second call would build another grid and connect the buttons
    // again, so that one click would run its action twice.
    VisszaListaLetrehozas(this);
    // Connects a button by name and silently skips one the form does not have. A condition is
    // evaluated now for the initial state and also stored in FGombFeltetelek with its button;
    // without a condition the button is simply enabled.
    auto kapcs = [this](const char* Nev, std::function<void()> Tennivalo, std::function<bool()> Feltetel = {}) {
        TButton* b = Gomb(L(Nev));
        if (!b)
            return;
        connect(b, &QPushButton::clicked, this, [Tennivalo] { Tennivalo(); });
        if (Feltetel)
            FGombFeltetelek.emplace_back(b, Feltetel);
        b->setEnabled(!Feltetel || Feltetel());
    };
    // the costing buttons
    connect(btnKalkModositas, &QPushButton::clicked, this, [this] {
        // One button serves two actions. While the Mentes property is unset or false, the click
        // starts the modification; once it is true, the click saves.
        if (!btnKalkModositas->property("Mentes").toBool()) {
            btnKalkModositasClick();
            return;
        }
        // "Mentés": the embedded part editor's save.
        TTagTechFormKezelo* k = AktivTechFormKezelo();
        // Without an active handler, or with one that has no save callback, the click has no
        // effect.
        if (k && k->MentesBtnClick)
            k->MentesBtnClick(btnKalkModositas);
    });
    kapcs("btnKalkvaltas", [this] { btnKalkvaltasClick(); });
    kapcs("btnCsere", [this] { btnTaskaMunkacsereClick(); }, [] { return bool(Taska::TaskaMunkaCsereProc); });
    kapcs("BitBtn44", [this] { BitBtn44Click(); });
    kapcs("btnkalklap2", [this] { BitBtn12Click(); });
    // the confirmations page
    kapcs("BitBtn7", [this] { BitBtn7Click(0); });
    kapcs("cxButton33", [this] { BitBtn7Click(1); });
    kapcs("BitBtn24", [this] { Megnez(); });
    kapcs("BitBtn35", [this] { BitBtn35Click(); });
    kapcs("BitBtn55", [this] { BitBtn55Click(); });
    KoltsegGombokParancsai();
    KisGombokParancsai();
}
