// Values of the job bag computed from other data: the actual costs of the
// job, the consequences of a product category and the calculated totals of
// the job-bag row.
#include "jobbag/taska.h"

#include "communication/followup/todolezaras.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "ui/guidatamodule.h"

#include <QPushButton>

#include <memory>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;

namespace {

using TervixRovid::Fd;
using TervixRovid::Ford;
// Frames text for the log line. Apostrophes inside are not doubled, so values for SQL go through
// parameters instead.
QString Idezett(const QString& s) { return L("'") + s + L("'"); }

// One-row sum of a bound statement; 0 for none or null.
int Osszeg(const QString& Sql, const QString& Nev, const QVariant& Ertek)
{
    // The statement has to name its sum ft. A sum without grouping returns one row even when
    // nothing matches, with null in it, so IsEmpty alone would not cover that case.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->ParamByName(Nev)->SetValue(Ertek);
    q->Open();
    return q->IsEmpty() ? 0 : Fd(q.get(), "ft")->AsInteger();
}

}  // namespace

// Adds up the actual costs from three sources and writes them into the current Munka row: work
// entries, stock movements and subcontractor invoices. It then posts the row and calls the
// registered handlers. With no open row in either dataset nothing happens.
void TTaskaForm::SetTenyErtekek()
{
    if (!Munka->Active() || Munka->IsEmpty() || !Taska->Active() || Taska->IsEmpty())
        return;
    if (Munka->State() == dsBrowse)
        Munka->Edit();
    // Two keys are needed: the work entries and the subcontractor invoices refer to the job by
    // taskaszam, the stock documents by szam.
    const QString taskaszam = Fd(Taska, "taskaszam")->AsString();
    const int szam = Fd(Taska, "szam")->AsInteger();

    int elo = 0, nyom = 0, kot = 0, anyag = 0;
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, L("select mmuvelet.muvelet, sum((tetel.ora*mmuvelet.oradij) / 60) as ft, "
                       "sum((tetel.netto*mmuvelet.anyag)) as anyagft\n"
                       "from tetel inner join mmuvelet on mmuvelet.kod=tetel.muvelet where tetel.taska=:taskaszam\n"
                       "group by mmuvelet.muvelet")));
        q->ParamByName(L("taskaszam"))->SetAsString(taskaszam);
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            const int ft = Fd(q.get(), "ft")->AsInteger();
            // Kinds 1 and 2 have their own totals and everything else falls into kot, so the three
            // together cover all the work. An entry of 90 at an hourly rate of 4000 counts as 90 *
            // 4000 / 60 = 6000.
            switch (Fd(q.get(), "muvelet")->AsInteger()) {
            case 1: elo += ft; break;
            case 2: nyom += ft; break;
            default: kot += ft; break;
            }
            // Material is added for all kinds of operation alike. The stock sum is then
            // subtracted: 10 pieces issued at 500 give -5000 and so raise the cost by 5000.
            anyag += Fd(q.get(), "anyagft")->AsInteger();
        }
    }
    // Issues carry direction -1: issued material raises the cost, returns lower it.
    anyag -= Osszeg(L("select sum(bizal.ertek * bizal.mennyiseg * mozgas.keszletmod) as ft  from bizal "
                      "inner join bizfo on bizal.kod=bizfo.kod and bizfo.taska=:szam "
                      "inner join mozgas on mozgas.kod=bizfo.mozgas"),
                    L("szam"), szam);
    const int alv = Osszeg(L("select Sum(db*netto) as ft from bszamal where bszamal.taska=:taskaszam"),
                           L("taskaszam"), taskaszam);

    Fd(Munka, "tenyelo")->SetAsInteger(elo);
    Fd(Munka, "tenynyom")->SetAsInteger(nyom);
    Fd(Munka, "tenykot")->SetAsInteger(kot);
    Fd(Munka, "tenymuvelet")->SetAsInteger(elo + nyom + kot);
    Fd(Munka, "tenyanyag")->SetAsInteger(anyag);
    Fd(Munka, "tenyalvall")->SetAsInteger(alv);
    // Posted before the handlers run, so they find the new figures in the row. Changes that were
    // already pending in Munka are posted with them.
    Munka->Post();
    for (const auto& k : TenyErtekKezelok)
        if (k)
            k();
}

// Carries a product category's settings over to the job: the vtsz code with its VAT, then the
// product fee category. Given an editor, it uses the value typed there; with null it reads the
// kateg field.
void TTaskaForm::SetTermekKateg(TcxDBTextEdit* Sender)
{
    if (!Taska->Active() || Taska->IsEmpty())
        return;
    int kod = 0;
    if (Sender) {
        const QVariant v = Sender->EditValue();
        // A null or blank editor value counts as category 0, and text that is not a number also
        // converts to 0.
        kod = v.isNull() || v.toString().trimmed().isEmpty() ? 0 : v.toInt();
    } else {
        kod = Fd(Taska, "kateg")->AsInteger();
    }
    TTervixQuery* k = TervixCommonTools::GetTaskategQuery(kod);
    const bool van = k && k->Active() && !k->IsEmpty();
    const QString kvtsz = van ? Fd(k, "vtsz")->AsString() : QString();
    TervixNaplo::NaplozFmt(L("SetTermekKateg: (%d) %s, vtsz: %s"),
                           {kod, Idezett(van ? Fd(k, "nev")->AsString() : QString()), Idezett(kvtsz)});
    // An unknown or cleared category has nothing to give.
    if (!van)
        return;
    if (Taska->State() == dsBrowse)
        Taska->Edit();

    const QString tvtsz = Fd(Taska, "vtsz")->AsString();
    if (kvtsz != tvtsz && !kvtsz.trimmed().isEmpty()) {
        // An empty code on the job is filled without asking; only replacing an existing one needs
        // a yes. A category with a blank code changes nothing here.
        const bool kerdes = !tvtsz.trimmed().isEmpty();
        if (!kerdes || frmTervixMsgDialog::TervixQuestion(Ford(L("Módosítja a táska VTSz számát is?")) + L(" (") +
                                                          kvtsz + L(")"))) {
            Fd(Taska, "vtsz")->SetAsString(kvtsz);
            TTervixQuery* v = TervixCommonTools::GetVtszQuery(kvtsz);
            // VAT follows the code only if the code is found; otherwise the job keeps the afa it
            // had.
            if (v && v->Active() && !v->IsEmpty())
                Fd(Taska, "afa")->SetValue(Fd(v, "afa")->AsVariant());
            Naploz(L(" Beállítva"));
        }
    }

    if (!TNyomdaProfil::Aktualis().Csalad1()) {
        const int kdij = Fd(k, "termekdij")->AsInteger();
        const int tdij = Fd(Taska, "termekdij")->AsInteger();
        // Here 0 on the job means not set and is filled silently. Unlike the blank code above, a
        // category value of 0 can replace a nonzero one, if the user agrees.
        if (kdij != tdij && (tdij == 0 || frmTervixMsgDialog::TervixQuestion(
                                              Ford(L("Módosítja a termékdíj kategóriát is?"))))) {
            Fd(Taska, "termekdij")->SetAsInteger(kdij);
            if (GuiAdatmodul) {
                // The fee table is loaded on first use, because the search below needs its rows.
                if (!GuiAdatmodul->Termekdijak->Active())
                    GuiAdatmodul->TermekdijBetoltes();
                if (TDataSet* d = GuiAdatmodul->TermekdijKereses(kdij)) {
                    Fd(Taska, "td")->SetValue(Fd(d, "ar")->AsVariant());
                    const bool kell = Fd(d, "nyilatkozatkell")->AsBoolean();
                    // The declaration flag of the fee category is passed to the to-do handling,
                    // and the tree is refreshed only when that call returns true.
                    if (TodoLezaras::TaskaTodoFelvetelLevetel(Fd(Taska, "szam")->AsInteger(), kell, Todo, 2))
                        UpdateTaskaNodes(false, L("termekdij"));
                }
            }
            Naploz(L(" Termékdíj kategória beállítva"));
        }
    }
}

// Computes two totals that differ only in the material part: total uses the stored amount, ujtotal
// the amount converted to the job's invoice rate.
void TTaskaForm::TaskaCalcFields(TDataSet* d)
{
    const double muv = Fd(d, "kimuv")->AsFloat();
    const double anyag = Fd(d, "kianyag")->AsFloat();
    const double alv = Fd(d, "kialv")->AsFloat();
    const double egyeb = Fd(d, "kiegyeb")->AsFloat();
    double arfolyam = 0;
    // The open Munka row is used only if it belongs to the row being calculated. Otherwise the
    // rate is queried from the job's munka row with the lowest kod.
    if (Munka->Active() && !Munka->IsEmpty() && Fd(Munka, "taska")->AsInteger() == Fd(d, "szam")->AsInteger()) {
        arfolyam = Fd(Munka, "arfolyam")->AsFloat();
    } else {
        QVariant v;
        TervixQuery::GetSQLValue(L("select arfolyam from munka where kod=(select min(kod) from munka where taska=:szam)"), {L("szam")},
                                 {Fd(d, "szam")->AsInteger()}, L("arfolyam"), v);
        // No row or a null rate gives 0, which skips the conversion below and its division.
        arfolyam = v.toDouble();
    }
    double ujanyag = anyag;
    // Scaling by 10000 around the rounding keeps four decimals. Material of 1000 at rate 400 with
    // an invoice rate of 420 gives 1000 / 400 * 420 = 1050.
    if (arfolyam != 0)
        ujanyag = double(TervixUtils::FelfeleKerekit(anyag / arfolyam * Fd(d, "szamlaarfolyam")->AsFloat() * 10000)) /
                  10000;
    Fd(d, "total")->SetAsFloat(muv + anyag + alv + egyeb);
    Fd(d, "ujanyag")->SetAsFloat(ujanyag);
    Fd(d, "ujtotal")->SetAsFloat(muv + ujanyag + alv + egyeb);
}

void TTaskaForm::SetProblemaBtn()
{
    // The button is looked up by name and may be absent; the tree node is refreshed either way.
    if (auto* b = findChild<QPushButton*>(L("ProblemaBtn"))) {
        const bool van = Taska->Active() && !Taska->IsEmpty() && Fd(Taska, "problema")->AsBoolean();
        // An empty style sheet gives the button its normal look back.
        b->setStyleSheet(van ? L("background-color: rgb(255, 0, 0); font-weight: bold;") : QString());
    }
    UpdateTaskaNodes(false, L("problemak"));
}
