// The job-bag editor's costing actions: the change of the calculation (in the
// calculation editor, or in simple mode in the embedded part editor) with the
// recalculation after it, the exchange of the job, a new quote from the job
// bag and the costing sheet.
#include "jobbag/taska.h"

#include "costing/editor/kalk.h"
#include "costing/editor/kalklap.h"
#include "costing/editor/munka.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "partners/partner.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/gui/layoutcontrol.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixutils.h"
#include "quotes/ajanlat.h"
#include "quotes/leker.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include "hooks/editionshooks.h"
#include "hooks/interfaceshooks.h"
#include "hooks/invoicinghooks.h"
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;

namespace Taska {

// Does the exchange of the job for btnTaskaMunkacsereClick, which does nothing while this is
// empty. The last argument tells whether the job bag has dispatch lines; a false result means that
// there is nothing to refresh.
std::function<bool(TDataSet*, int, int, bool)> TaskaMunkaCsereProc;

}  // namespace Taska

namespace {

using TervixRovid::Fd;
using TervixRovid::VanSor;
using TervixRovid::Ford;

// Reads the rows again with the parameters already set. Nothing here restores the cursor or posts
// a pending edit, so callers post first.
void Ujranyitas(TDataSet* d)
{
    d->Close();
    d->Open();
}

// The hourglass for the length of a step.
struct THomokora {
    THomokora() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~THomokora() { QApplication::restoreOverrideCursor(); }
    // Override cursors are stacked, and each set needs exactly one restore. A copied object would
    // restore a second time and take away an outer cursor.
    THomokora(const THomokora&) = delete;
    THomokora& operator=(const THomokora&) = delete;
};

}  // namespace

// Returns the embedded part editor of the current technology. The result is null outside simple
// mode, with a negative technology code, or if the technology has no editor, so callers must check
// it. The first call for a technology creates the editor and puts it on its page; later calls find
// the stored record.
TTagTechFormKezelo* TTaskaForm::AktivTechFormKezelo()
{
    if (!EgyszeruMod || EgyszerutechKod < 0)
        return nullptr;
    auto keres = [this]() -> TTagTechFormKezelo* {
        for (TTagTechFormKezelo& k : TagTechFormKezelok)
            if (k.Techkod == EgyszerutechKod)
                return &k;
        return nullptr;
    };
    TTagTechFormKezelo* k = keres();
    if (!k) {
        // The new record goes into TagTechFormKezelok, so it is reached by repeating the search.
        Leker::TagTechFormKezeloHozzaadas(EgyszerutechKod, TagTechFormKezelok, Munka, true,
                                          [this](QObject* Sender) { TagFormElmentveEvent(Sender); }, this);
        // A technology without an embedded editor keeps its empty record, so
        // that it is not asked for again.
        k = keres();
        if (k && k->LayoutControll) {
            Naploz(L("Tag form betöltése ehhez: ") + QString::number(quintptr(k->LayoutControll)));
            if (QWidget* lap = Item(L("pageTaskaForm")); lap && lap->layout())
                lap->layout()->addWidget(k->LayoutControll);
            Naploz(L("Tag form betöltve."));
        }
    }
    return k && k->LayoutControll ? k : nullptr;
}

void TTaskaForm::SetModositasGomb(bool Mentes)
{
    // The property keeps the button's mode apart from its caption, which depends on the language.
    btnKalkModositas->setProperty("Mentes", Mentes);
    btnKalkModositas->setText(Mentes ? Ford(L("Mentés")) : Ford(L("Módosítás")));
}

void TTaskaForm::btnKalkModositasClick()
{
    if (!VanSor(Taska) || !VanSor(Munka))
        return;
    // isHidden is true only for an item hidden itself; one that is merely on a page not shown at
    // the moment does not stop the action.
    if (QWidget* lc = Item(L("lcbtnKalkModositas")); lc && lc->isHidden())
        return;
    Naploz(L("Táska módosítás gomb eljárás kezdete."));
    Naploz(L("Munka mentése."));
    // The calculation editor gets only the job's key, so pending changes have to be in the
    // database before it opens.
    if (Munka->State() != dsBrowse)
        Munka->Post();
    TaskaMentesEsEllenorzes();
    const int munkakod = Fd(Munka, "kod")->AsInteger();

    if (EgyszeruMod) {
        TTagTechFormKezelo* k = AktivTechFormKezelo();
        if (!k || !k->tagBetoltes) {
            Naploz(L("Nincs beágyazott tag szerkesztő."));
            return;
        }
        // Locks the job bag and then opens only the part editor. TagFormElmentveEvent does the
        // reverse once the part is saved.
        SetLezart(true);
        if (k->SetLezart)
            k->SetLezart(false);
        // The part editor loads the current part of the list, or gets -1 if there is none.
        k->tagBetoltes(VanSor(TaskaTag) ? Fd(TaskaTag, "kod")->AsInteger() : -1);
        if (VanSor(k->dTag) && k->dTag->State() == dsBrowse)
            k->dTag->Edit();
        SetModositasGomb(true);
        if (QWidget* lap = Item(L("pageTaskaForm")))
            pageFo->setCurrentWidget(lap);
        SetLapokEsDatasettek();
        // Stays set until TagFormElmentveEvent clears it; ZarasTagModositas tests it on closing.
        TagModositasvan = true;
        return;
    }

    Naploz(L("Munka módosítása."));
    Munka::MunkaModositas(munkakod, Fd(Taska, "taskaszam")->AsString() + L(". ") + Fd(Taska, "cim")->AsString(),
                          mfmTaska, nullptr);
    Naploz(L("Egyéb beállítások."));
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // The editor worked from the key alone, so Munka still holds the earlier values. Without this
    // the category below would be compared with a stale one.
    Ujranyitas(Munka);
    if (p.Csalad325485() && VanSor(Munka) &&
        Fd(Taska, "kateg")->AsInteger() != Fd(Munka, "termekkateg")->AsInteger()) {
        if (Taska->State() == dsBrowse)
            Taska->Edit();
        Fd(Taska, "kateg")->SetValue(Fd(Munka, "termekkateg")->AsVariant());
    }
    if (p.Csalad238() && InterfacesHooks.VJBCheckTagOldalszamProc)
        InterfacesHooks.VJBCheckTagOldalszamProc(Fd(Taska, "szam")->AsInteger(), munkakod);
    Naploz(L("Frissítések."));
    // Reopened before the recalculation, which uses Munka, and once more after it, so that the
    // calculated values appear.
    Ujranyitas(Munka);
    Rekalktaska();
    Ujranyitas(Munka);
    Naploz(L("Táska módosítás gomb eljárás vége."));
}

void TTaskaForm::TagFormElmentveEvent(QObject*)
{
    SetLezart(false);
    if (!VanSor(Munka))
        return;
    if (Munka->State() != dsBrowse)
        Munka->Post();
    // The calculation also takes just the key, hence the post before it. The refresh after it
    // keeps the cursor on the same job.
    GetGyekData()->Szamol(Fd(Munka, "kod")->AsInteger());
    TervixUtils::FrissitesKulcsPozicioval(Munka, L("kod"));
    if (VanSor(Taska) && Fd(Taska, "egyszerutechmod")->AsInteger() == 100)
        if (TTagTechFormKezelo* k = AktivTechFormKezelo(); k && k->dTag)
            Ujranyitas(k->dTag);
    if (TTagTechFormKezelo* k = AktivTechFormKezelo(); k && k->SetLezart)
        k->SetLezart(true);
    SetModositasGomb(false);
    TagModositasvan = false;
}

// Posts the job, calculates it, and only then refreshes the to-dos, the parts and the weights,
// since these show results of the calculation. Without a job bag or a job it does nothing.
void TTaskaForm::Rekalktaska()
{
    if (!VanSor(Taska) || !VanSor(Munka))
        return;
    Naploz(L("Táska újrakalkuláció kezdete."));
    THomokora homokora;
    Naploz(L("Munka mentése."));
    if (Munka->State() != dsBrowse)
        Munka->Post();
    GetGyekData()->Szamol(Fd(Munka, "kod")->AsInteger());
    Taska::TaskaFeladatBeallitas(this);
    Naploz(L("Tagok megnyitása."));
    Ujranyitas(TaskaTag);
    if (InvoicingHooks.TaskaszamlaTDFtProc)
        InvoicingHooks.TaskaszamlaTDFtProc();
    SulyMezokBeallitasa();
    if (TNyomdaProfil::Aktualis().Csalad238()) {
        if (InterfacesHooks.VJBProofkellProc)
            InterfacesHooks.VJBProofkellProc(Taska);
        SetProofEllenorzes();
    }
    Naploz(L("Táska újrakalkuláció vége."));
}

double TTaskaForm::GrammPerPeldany(double NettoKg, double Pld)
{
    // 12.5 kg for 5000 copies gives 12.5 * 1000 / 5000 = 2.5 grams. A copy count of zero or less
    // gives 0 instead of a division.
    return Pld <= 0 ? 0 : NettoKg * 1000 / Pld;
}

void TTaskaForm::SulyMezokBeallitasa()
{
    if (!VanSor(Taska))
        return;
    const double tdsuly = Fd(Taska, "tdsuly")->AsFloat();
    // A positive tdsuly of the job bag takes precedence over the job's own weight. Without a job
    // the weight falls back to 0 and so does the weight per copy.
    const double kg = tdsuly > 0 ? tdsuly : (VanSor(Munka) ? Fd(Munka, "suly")->AsFloat() : 0);
    const double pld = VanSor(Munka) ? Fd(Munka, "pld")->AsFloat() : 0;
    cxceInfoNettoKg->setText(FormatFloat(L("0.###"), kg));
    ceGperPld->setText(FormatFloat(L("0.###"), GrammPerPeldany(kg, pld)));
}

void TTaskaForm::btnTaskaMunkacsereClick()
{
    if (!VanSor(Taska) || !VanSor(Munka) || !Taska::TaskaMunkaCsereProc)
        return;
    TTervixDiszpoData* d = TaskaDiszpo();
    const bool vanDiszpo = VanSor(d);
    if (!Taska::TaskaMunkaCsereProc(Taska, Fd(Taska, "szam")->AsInteger(), Fd(Munka, "kod")->AsInteger(), vanDiszpo))
        return;
    Ujranyitas(Munka);
    // The parts query is bound to the former job's key, so it is closed, given the key of the new
    // job and opened again.
    TaskaTag->Close();
    if (VanSor(Munka))
        TaskaTag->ParamByName(L("munkakod"))->SetAsInteger(Fd(Munka, "kod")->AsInteger());
    TaskaTag->Open();
    frmTervixMsgDialog::TervixShowMessage(Ford(L("Ellenőrizze a számlázási adatokat is!")));
    if (TNyomdaProfil::Aktualis().Csalad1() && EditionsHooks.TolvenkParambetoltesProc)
        EditionsHooks.TolvenkParambetoltesProc();
}

void TTaskaForm::BitBtn44Click()
{
    if (!VanSor(Taska) || !VanSor(Munka))
        return;
    if (!TervixJogok::VanJogosultsag(7)) {
        frmTervixMsgDialog::TervixShowMessage(Ford(L("Nincs jogosultsága ajánlatot módosítani!")));
        return;
    }
    // Both are starting values which the selection may change; the result goes to the new quote,
    // and the job bag keeps its own partner and contact.
    int partner = Fd(Taska, "partner")->AsInteger();
    int nev = Fd(Taska, "nev")->AsInteger();
    if (!Partner::PartnerKapcsolattartoValasztas(partner, nev, false))
        return;
    int szam = -1;
    if (!Ajanlat::UjAjanlatLetrehozas(partner, nev, szam, Fd(Taska, "kateg")->AsInteger(), Fd(Taska, "cim")->AsString(),
                                      1, false, -1))
        return;
    // The job bag's job becomes the new quote's base version.
    GetGyekData()->VerzioMasolas(Fd(Munka, "kod")->AsInteger(), szam, -1, 0, false);
    // The number of the new quote is left in these fields for the code that opened the editor, so
    // they are set before the window closes. A modal window ends with mrOk, a visible non-modal
    // one is closed.
    AjanlatNyitas = true;
    AjanlatNyitasSzam = szam;
    AjanlatNyitasVerzio = -1;
    if (IsModal())
        SetModalResult(mrOk);
    else if (isVisible())
        Close();
}

void TTaskaForm::BitBtn12Click()
{
    if (!VanSor(Munka))
        return;
    if (!Kalk::GetKalkForm()->GetKalkSzazalek(Munka, nullptr))
        return;
    // The sheet is printed by the job's key, so the row is stored first if it is still in edit
    // mode after the percentages were asked.
    if (Munka->State() != dsBrowse)
        Munka->Post();
    RKalkLap::KalkulaciosLapNyomtatas(Fd(Munka, "kod")->AsInteger(), false);
}
