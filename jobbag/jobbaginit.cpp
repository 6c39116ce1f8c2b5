/*
 * Connects the job-bag subsystem to the rest of the program by filling tables of callbacks. Other
 * subsystems call job-bag functions through hook variables, while the editor, the info window and
 * the popup menu find their pages and windows by name in maps. Initialization has to run before
 * those callbacks are used. Pages of the editor get a load call and a closing call; most of the
 * work here is in placing a window into its page, binding it to the current job bag, and releasing
 * it again in the right order.
 */
#include "jobbag/jobbaginit.h"

#include "communication/attachments/fajlok.h"
#include "communication/followup/todolista.h"
#include "customfields/forms/frmurlapkezeles.h"
#include "jobbag/folykeres.h"
#include "jobbag/frmcmrmain.h"
#include "jobbag/frataskawyskdetail.h"
#include "communication/letters/vissza.h"
#include "framework/dmkonstansok.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixquery.h"
#include "jobbag/frmgetuser.h"
#include "jobbag/irka.h"
#include "jobbag/altaskak.h"
#include "jobbag/alvkeres.h"
#include "communication/followup/feljegyzesek.h"
#include "communication/followup/problemak.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "jobbag/frmsablonmod.h"
#include "jobbag/drestovaspec.h"
#include "jobbag/gykpaletta.h"
#include "jobbag/lezaraslog.h"
#include "jobbag/montirvazlatok.h"
#include "jobbag/rgykpaletta.h"
#include "jobbag/rtaskainzert.h"
#include "jobbag/sabuzenet.h"
#include "jobbag/taskacomment.h"
#include "jobbag/taskainzert.h"
#include "jobbag/taskakiszereles.h"
#include "jobbag/taskamunkacsere.h"
#include "jobbag/taskanaplo.h"
#include "jobbag/taskatdnyilatkozat.h"
#include "jobbag/tdnyilatkozatok.h"
#include "jobbag/utokalk.h"
#include "partners/partnerlapelemek.h"
#include "platform/core/datetime.h"
#include "ui/guidatamodule.h"
#include "jobbag/ctpmasoltlemezek.h"
#include "jobbag/proofokform.h"
#include "jobbag/tagplallapot.h"
#include "jobbag/taska.h"
#include "jobbag/taskaklise.h"
#include "jobbag/tovabbkuld.h"
#include "jobbag/ujtaska.h"
#include "jobbag/ujtaskaszamla.h"
#include "jobbag/taskainfo.h"
#include "jobbag/taskaminta.h"
#include "jobbag/taskacikk.h"
#include "jobbag/taskaklisediszpo.h"
#include "jobbag/taskatobblet.h"
#include "partners/beszallinfo.h"
#include "partners/crmlista.h"
#include "partners/mlinfo.h"
#include "partners/taskauzenetek.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QPointer>
#include "partners/tervixproject.h"
#include "quotes/ajanlattaska.h"
#include "quotes/leker.h"
#include "ui/tervixtaskabtn.h"
#include "framework/tervixcommontools.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include <functional>
#include <type_traits>
#include "hooks/finishedgoodshooks.h"
#include "hooks/jobbaghooks.h"
#include "hooks/purchasinghooks.h"

namespace {

// A page of the editor's page tree made once and kept: embedded in its place
// and bound to the editor at its load, unbound (Kotes with null) at its
// closing; it stays in place and the next job bag's load binds it again.
template <class T>
void MegosztottLap(const QString& Nev, T* (*Letrehozas)(), T* (*HaVan)(),
                   std::type_identity_t<std::function<void(T* Lap, TTaskaForm* Form)>> Kotes)
{
    // Loading asks Letrehozas for the page, while closing asks HaVan, so that closing an editor
    // does not create a page that was never shown; null then ends the call.
    Taska::LapBetoltoProcok[Nev] = [Letrehozas, HaVan, Kotes](TTaskaForm* Form, QWidget* Lap, bool Betoltes) {
        T* lap = Betoltes ? Letrehozas() : HaVan();
        if (!lap)
            return;
        // A load without a place to put the page is treated like a closing: the page is only
        // unbound.
        if (!Betoltes || !Lap) {
            Kotes(lap, nullptr);
            return;
        }
        // The page keeps its layout between job bags, so it is made at the first load alone.
        if (!Lap->layout())
            new QVBoxLayout(Lap);
        Lap->layout()->setContentsMargins(0, 0, 0, 0);
        lap->setParent(Lap, Qt::Widget);
        Lap->layout()->addWidget(lap);
        // Qt hides a widget when its parent is set, so it has to be shown again each time.
        lap->show();
        // Bound last, when the page already stands in its place.
        Kotes(lap, Form);
    };
}

int LapTaskaKod(TTaskaForm* Form)
{
    // The job bag's internal number. The Taska dataset must be open, as the field is read from its
    // current row.
    return Form->Taska->FieldByName(QStringLiteral("szam"))->AsInteger();
}
QString LapTaskaszam(TTaskaForm* Form)
{
    // The job bag's number as text, the form the user sees; some windows are opened by this and
    // others by the internal number.
    return Form->Taska->FieldByName(QStringLiteral("taskaszam"))->AsString();
}

}  // namespace

namespace JobbagInit {

// The callbacks registered here capture nothing from this function and get what they need as
// arguments, so they stay valid after it returns. Assigning by name replaces an earlier entry.
void Initialization()
{
    // The job-bag state list the constants' name routine reads; it is read
    // when a name is first asked for, once the program is connected.
    static TTervixQuery* allapotok = nullptr;
    // A repeated call drops the query of the previous one; the pointer in dmKonstansok is replaced
    // right after, so it does not keep the deleted query.
    delete allapotok;
    allapotok = CreateTervixQuery(nullptr, QStringLiteral("select kod, nev from allapot order by kod"));
    dmKonstansok::TaskaAllapotLista = allapotok;
    // The form-type master's closing: the job-bag menus read the types again.
    JobbagHooks.TaskaUrlaptipusokLekerdezesProc = dmTaskaPopupmenu::UrlapTipusokFrissitese;
    // The data dialog of a calculation saved as a template.
    JobbagHooks.SablonAdatlapProc = [](int Kod) { frmSablonMod::SablonModositas(Kod); };
    // The new job-bag number of the graphic job bag: the number dialog.
    Taska::UjTaskaSzamBekeresProc = [](QString& Taskaszam) {
        // The caller's text is changed only after OK. On any other result it stays as it was and
        // false is returned. Blanks around the typed number are cut off.
        TUjTaskaForm* d = UjTaska::UjTaska_Szam_Bekeres();
        if (d->ShowModal() != mrOk)
            return false;
        Taskaszam = d->Szam->text().trimmed();
        return true;
    };
    // Job bags from quote versions: the job bag's own routine in place of
    // the quotes' simple one.
    AjanlatTaska::TaskaAjanlatbolProc = [](int AjanlatSzam, int Verzio, int& UjSzam, bool AutoSzam, int KomponensKod,
                                           bool Megnyitas, const QString& Taskaszam) {
        return Taska::TaskaAjanlatbol(AjanlatSzam, Verzio, UjSzam, AutoSzam, KomponensKod, Megnyitas, Taskaszam);
    };
    // The quote editor's hand-over: the number dialog, the job-bag editor,
    // and the job-bag list's standard fields and popup.
    JobbagHooks.TaskaszamBekeresProc = [](QString& Taskaszam) {
        // Keeps the same contract as the editor's own number request above: true with the trimmed
        // number after OK, otherwise false and the text unchanged.
        TUjTaskaForm* d = UjTaska::UjTaska_Szam_Bekeres();
        if (d->ShowModal() != mrOk)
            return false;
        Taskaszam = d->Szam->text().trimmed();
        return true;
    };
    JobbagHooks.TaskaSzerkesztoMegnyitasProc = [](const QString& Taskaszam) { Taska::TaskaSzerkesztoMegnyitas(Taskaszam); };
    JobbagHooks.TaskaListaAlapMezokProc = dmTaskaPopupmenu::TaskaListaAlapMezok;
    JobbagHooks.TaskaPopupMenuProc = [](TcxGridDBTableView* View, const QString& KodMezo, const QString& TaskaszamMezo) {
        dmTaskaPopupmenu::TaskaPopupMenuLetrehozas(View, KodMezo, TaskaszamMezo, 0);
    };
    JobbagHooks.LekerTaskaSzerkesztoMegnyitasProc = [](const QString& Taskaszam) { Taska::TaskaSzerkesztoMegnyitas(Taskaszam); };
    // Unlike the two hooks before it, this one passes the editor's result back to the caller.
    JobbagHooks.TodoListaTaskaSzerkesztoMegnyitasProc = [](const QString& Taskaszam) {
        return Taska::TaskaSzerkesztoMegnyitas(Taskaszam);
    };
    // The project side knows the internal number, while the editor opens by the text number, so it
    // is converted first.
    JobbagHooks.TervixProjectTaskaSzerkesztoMegnyitasProc = [](int TaskaSzam) {
        Taska::TaskaSzerkesztoMegnyitas(TervixCommonTools::SzambolTaskaszam(TaskaSzam));
    };
    // The new job bag's number comes back through uj and counts only when the copy succeeded. A
    // copy numbered 512 returns 512, a failed or refused one returns -1.
    JobbagHooks.TaskaMasolasProc = [](int TaskaSzam) {
        int uj = -1;
        return Taska::TaskaMasolas(TaskaSzam, uj, false) ? uj : -1;
    };
    JobbagHooks.UresTaskaLetrehozasProc = [](int Partner, int Nev, const QString& Cim, int Projekt,
                                                const QString& Rendszam) {
        // As with copying, the caller gets the new internal number, or -1 when no job bag was
        // made.
        int szam = -1;
        return Taska::UjUresTaska(Partner, Nev, 0, QString(), QString(), -1, false, Rendszam, Projekt, Cim, true, szam)
                   ? szam
                   : -1;
    };
    // The satellites the editor's buttons open.
    Taska::KapcsolodoTaskaValasztasProc = [](const QString& Taskaszam) {
        // The dialog writes its choice into the string it is given, so it works on a copy. An
        // empty result means that nothing was chosen.
        QString t = Taskaszam;
        return altaskak::KapcsolodoTaskak(t, false) ? t : QString();
    };
    Taska::LemezreKuldesProc = [](int Szam) { ctpmasoltlemezek::TaskaMasoltLemezek(Szam); };
    Taska::ProofOraProc = [](const QString& Taskaszam) { ProofokForm::TaskaProofjai(Taskaszam); };
    // The job-bag button's drop-down: the job-bag menu of the button's job
    // bag, made at its first opening.
    JobbagHooks.InitButtonProc = [](TTervixTaskaBtn* Gomb) {
        // The property marks a button that is already set up. A second connection would run the
        // menu's opening code twice for one click.
        if (Gomb->property("tvxTaskaMenu").toBool())
            return;
        Gomb->setProperty("tvxTaskaMenu", true);
        QMenu* m = Gomb->DropDownMenu();
        // The button is the context of the connection, so the connection ends when the button is
        // destroyed.
        QObject::connect(m, &QMenu::aboutToShow, Gomb, [Gomb, m] {
            // The popup object is a child of the button: it is found again at later openings and
            // is destroyed with the button.
            auto* p = Gomb->findChild<TTaskaPopupMenu*>();
            if (!p) {
                p = new TTaskaPopupMenu(Gomb);
                // The number is asked for at the time of use, so the menu follows a button that
                // moves to another job bag; 0 stands for a button without a number source.
                p->GetTaskaszam = [Gomb] { return Gomb->onGetTaskaszam ? Gomb->onGetTaskaszam() : 0; };
                m->addActions(p->dxTaskaPopupMenu->actions());
            }
            // EAbort is the silent exception that ends an operation without a message. It is
            // caught here because an exception must not pass through Qt's signal handling.
            try {
                p->dxTaskaPopupMenuPopup();
            } catch (const EAbort&) {
            }
        });
    };
    JobbagHooks.TaskaMegnyitoProc = [](int Taskaszam, bool) {
        Taska::TaskaSzerkesztoMegnyitas(TervixCommonTools::SzambolTaskaszam(Taskaszam));
    };
    // The plate-making page in the page tree's node "klise": borrowed into
    // the page while it is shown, bound to the editor's job bag and work.
    Taska::LapBetoltoProcok[QStringLiteral("klise")] = [](TTaskaForm* Form, QWidget* Lap, bool Betoltes) {
        // One shared form serves this page, so it is only lent to the page and has to be given
        // back at closing.
        TTaskaKliseForm* p = TaskaKlise::TaskaKliseForm();
        if (Betoltes) {
            if (!Lap->layout())
                new QVBoxLayout(Lap);
            // The datasets are handed over before FormShow, so they are already in place when it
            // runs.
            p->SetTaskaAdatok(Form->Taska, Form->Munka);
            p->setParent(Lap, Qt::Widget);
            Lap->layout()->addWidget(p);
            p->show();
            p->FormShow();
        } else {
            // FormClose runs while the form still has its datasets; they are taken away as the
            // last step.
            p->FormClose();
            if (Lap->layout())
                Lap->layout()->removeWidget(p);
            p->hide();
            // Without a parent the form does not belong to the page and will not be destroyed with
            // it. The Dialog flag makes it a separate window again.
            p->setParent(nullptr, Qt::Dialog);
            p->SetTaskaAdatok(nullptr, nullptr);
        }
    };
    // The process flow: the forwarding dialog of the flow start and the search.
    Taska::TovabbKuldDialogusProc = [](const QString& Felirat, TDateTime Datum, TaskaFolyamat::TFolyamatLepes& Lepes) {
        return TovabbKuld::TovabbKuldKerdes(Felirat, Datum, Lepes);
    };
    Taska::FolyamatKeresesProc = [](const QString& Taskaszam) { FolyKeres::FolyamatKereses(Taskaszam); };
    // The web-order page: the frame made in the page at its first load.
    Taska::LapBetoltoProcok[QStringLiteral("wysk")] = [](TTaskaForm* Form, QWidget* Lap, bool Betoltes) {
        // Closing needs no work, because the frame is a child of the page and stays in it.
        if (!Betoltes || !Lap)
            return;
        auto* frame = Lap->findChild<Tfra_TaskaWyskDetail*>();
        // The frame is looked up among the page's children, so it is made, laid out and given its
        // data source once for each page.
        if (!frame) {
            frame = new Tfra_TaskaWyskDetail(Lap);
            auto* l = new QVBoxLayout(Lap);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(frame);
            frame->SetTaskaSource(Form->TaskaSource);
        }
        // Set at each load, as it holds the editor passed in that call, and before DoOnShow, so
        // that the frame can already show or hide its node from there.
        frame->NodeLathato = [Form](bool Lathato) {
            Form->SetTaskaListaNode(QStringLiteral("wysk"), QString(), Lathato ? 1 : 0, -1, -1, -1);
        };
        frame->DoOnShow();
    };

    // The job-bag satellites.
    JobbagHooks.TaskaInfoMegnyitasProc = [](const QString& Taskaszam) { TaskaInfo::TaskaInfoMegnyitas(Taskaszam); };
    // The editor's hook is read when the info window calls, not now, so a later replacement of
    // that hook works here too. Without a hook the result is empty.
    TaskaInfo::KapcsolodoTaskaValasztasProc = [](const QString& Taskaszam) {
        return Taska::KapcsolodoTaskaValasztasProc ? Taska::KapcsolodoTaskaValasztasProc(Taskaszam) : QString();
    };
    // The keys are the names of the info window's buttons. Handlers receive both the text number
    // and the internal number, and use the one their window is opened by.
    TaskaInfo::AblakProcok[QStringLiteral("BitBtn71")] = [](const QString& Taskaszam, int) {
        MLInfo::MLInfoMegnyitas(Taskaszam, -1);
    };
    TaskaInfo::AblakProcok[QStringLiteral("SpeedButton1")] = [](const QString&, int Szam) {
        BeszallInfo::BeszallitasokMegnyitas(Szam);
    };
    TaskaInfo::AblakProcok[QStringLiteral("btnCRM2")] = [](const QString& Taskaszam, int) {
        CrmLista::CRMEsemenyekMegnyitas(2, Taskaszam);
    };
    TaskaInfo::AblakProcok[QStringLiteral("SpeedButton3")] = [](const QString& Taskaszam, int) {
        TaskaUzenetek::TaskaUzenetekMegnyitas(QStringLiteral("TSK"), Taskaszam);
    };
    TaskaInfo::AblakProcok[QStringLiteral("btnFajlok")] = [](const QString&, int Szam) {
        Fajlok::TaskaFajlokMegjelenitese(Szam, QString());
    };
    Taska::IvsorrendProc = [](int Szam) { Irka::IrkaMegnyitas(Szam); };
    Taska::LapBetoltoProcok[QStringLiteral("taskaminta")] = [](TTaskaForm* Form, QWidget* Lap, bool Betoltes) {
        // closing the pages before the first job bag: no row to read the number from
        TField* szam = Form->Taska->Active() ? Form->Taska->FindField(QStringLiteral("szam")) : nullptr;
        // With no field to read, the page is called with number 0; the closing call must still
        // reach it, so there is no early return.
        TaskaMinta::LapBetoltes(Lap, szam ? szam->AsInteger() : 0, Betoltes);
    };
    // The extra invoice items of a job bag: one line editor.
    FinishedGoodsHooks.SzamlaSorDialogusProc = UjTaskaSzamla::UjTaskaSzamla_Szerkesztes;
    // Both hooks lead to the same line editor, so a change in its parameters affects the two of
    // them.
    FinishedGoodsHooks.SzamlaSorSzerkesztesProc = UjTaskaSzamla::UjTaskaSzamla_Szerkesztes;
    // The article lines page: the job bag's products.
    MegosztottLap(QStringLiteral("termekadatok"), TaskaCikk::TaskaCikkForm, TaskaCikk::TaskaCikkFormHaVan,
                  [](TTaskaCikkForm* Lap, TTaskaForm* Form) { Lap->Bind(Form); });
    // The delivery address page: the job bag's dispatch instruction; its
    // pending edit is posted when the editor closes its tables.
    MegosztottLap(QStringLiteral("vrdiszpo"), TaskaKliseDiszpo::TaskaKliseDiszpoForm,
                  TaskaKliseDiszpo::TaskaKliseDiszpoFormHaVan, [](TTaskaKliseDiszpoForm* Lap, TTaskaForm* Form) {
                      // A null editor means unbinding. Mentes has to come first, because after
                      // Megnyitas(nullptr) the page no longer has the dataset whose edit is to be
                      // saved.
                      if (Form) {
                          Lap->Megnyitas(Form->Taska);
                      } else {
                          Lap->Mentes();
                          Lap->Megnyitas(nullptr);
                      }
                  });
    Taska::LapBetoltoProcok[QStringLiteral("tobblet")] = [](TTaskaForm* Form, QWidget* Lap, bool Betoltes) {
        // The form is kept between job bags. The pointer turns null if the form is destroyed, for
        // example together with a page it stands in, and the next call then makes a new one.
        static QPointer<TTaskaTobbletForm> lap;
        if (!lap)
            lap = CreateForm<TTaskaTobbletForm>(nullptr);
        if (Betoltes) {
            if (!Lap->layout())
                new QVBoxLayout(Lap);
            lap->setParent(Lap, Qt::Widget);
            Lap->layout()->addWidget(lap);
            lap->show();
            // CheckSzamlaOpen has to come before Bind, which hands the editor's Szamla dataset to
            // the page.
            Form->CheckSzamlaOpen();
            lap->Bind(Form->Taska, Form->Munka, Form->Szamla, Form->Todo);
            // Set again at each load so that the refresh goes to the editor being loaded.
            lap->OnFrissites = [Form] { Taska::TaskaFeladatBeallitas(Form); };
        } else {
            lap->hide();
            // Taken out of the page before unbinding, so that the kept form does not depend on the
            // page's life.
            lap->setParent(nullptr);
            lap->Bind(nullptr, nullptr, nullptr, nullptr);
        }
    };
    // The pages of the job bag's messages, events, notes, problems, to-dos,
    // forms and log.
    Taska::AblakLap(
        QStringLiteral("komm"), [] { return TaskaUzenetek::TaskaUzenetekBeagyazas(QString()); },
        [](TTaskaForm* Form, QWidget* w) { static_cast<TTaskaUzenetekForm*>(w)->SetUzenet(LapTaskaszam(Form)); });
    // AblakLap gets the page's name, a function that makes the window and one that shows the job
    // bag in it. The cast in the second relies on the window type made by the first, so the two
    // must be changed together.
    Taska::AblakLap(
        QStringLiteral("kommCRM"), [] { return CrmLista::CRMListaBeagyazas(2); },
        [](TTaskaForm* Form, QWidget* w) {
            // The events are tied to the job bag's text number and to its partner, both read from
            // the current row.
            static_cast<TCRMListaForm*>(w)->SetCRMForm(
                LapTaskaszam(Form), Form->Taska->FieldByName(QStringLiteral("partner"))->AsInteger(), -1);
        });
    Taska::AblakLap(
        QStringLiteral("komment"),
        [] {
            // The routine returns the form through its reference parameter, so this wrapper hands
            // it on as a result. It starts with code 0; the real job bag is set by the next
            // function.
            TFeljegyzesekForm* f = nullptr;
            Feljegyzesek::FeljegyzesekFormLetrehozasa(f, -1, QStringLiteral("TSK"), 0, false);
            return f;
        },
        [](TTaskaForm* Form, QWidget* w) {
            static_cast<TFeljegyzesekForm*>(w)->SetUjKod(LapTaskaKod(Form), LapTaskaKod(Form));
        });
    Taska::AblakLap(
        QStringLiteral("problemak"),
        [] {
            // Made for job bag 0 at first; RefreshProblema moves the form to the real one at each
            // load.
            TProblemakForm* f = nullptr;
            Problemak::InitTaskaProblema(0, f);
            return f;
        },
        [](TTaskaForm* Form, QWidget* w) { static_cast<TProblemakForm*>(w)->RefreshProblema(LapTaskaKod(Form)); });
    Taska::AblakLap(
        QStringLiteral("feladatok"),
        [] {
            auto* f = new TTodoListaForm();
            f->CreateTaskaTodoForm(false);
            return f;
        },
        [](TTaskaForm* Form, QWidget* w) {
            // The window stays the same between job bags; only its query is reopened with the new
            // number.
            TervixQuery::ReopenByParam(static_cast<TTodoListaForm*>(w)->SQL, QStringLiteral("taska"), LapTaskaKod(Form),
                                       true);
        });
    Taska::AblakLap(
        QStringLiteral("urlapok"),
        [] {
            auto* f = new Tfrm_Urlapkezeles();
            // The entity type is set before JogokInit, so that it is already there when that call
            // runs. The same value 1 goes with job bags where the info window opens their forms.
            f->FEntitas_tipus = 1;
            f->JogokInit();
            return f;
        },
        [](TTaskaForm* Form, QWidget* w) { static_cast<Tfrm_Urlapkezeles*>(w)->LoadEntitas(LapTaskaKod(Form), true); });
    Taska::AblakLap(
        QStringLiteral("naplo"), [] { return CreateForm<TtaskanaploForm>(nullptr); },
        [](TTaskaForm* Form, QWidget* w) {
            static_cast<TtaskanaploForm*>(w)->Megnyitas(LapTaskaKod(Form), QStringLiteral("TSK"));
        });
    // The print-shop network messages of the job bag's own thread (its
    // token); without a token the page is disabled and its list closed.
    Taska::LapBetoltoProcok[QStringLiteral("tvxconuzenet")] = [](TTaskaForm* Form, QWidget* Lap, bool Betoltes) {
        // At closing, or when there is no job bag row to read a token from, the page is left as it
        // is.
        if (!Betoltes || !Lap || !Form->Taska->Active() || Form->Taska->IsEmpty())
            return;
        const QString token = Form->Taska->FieldByName(QStringLiteral("tas_token"))->AsString();
        // Enabled again here too: after a job bag without a token, one that has a token must get a
        // working page back.
        Lap->setEnabled(!token.isEmpty());
        if (!token.isEmpty()) {
            BeszerzesSzolgaltatas::TvxConUzenetSzal(Lap, token);
            return;
        }
        // The datasets are searched for in the whole tree below the page. Closing them keeps the
        // previous job bag's messages from staying on the screen.
        for (TDataSet* d : Lap->findChildren<TDataSet*>())
            d->Close();
    };
    JobbagHooks.FelhasznaloValasztasProc = [](int& UserKod) { return frmGetUser::FelhasznaloValasztas(UserKod); };

    // --- the plate and paper state pop-up of the editor's parts: one silent
    // menu pair per run; a chosen state reloads the editor's part list.
    Taska::TagPLAllapotPopupProc = [](bool Lemez, int TagKod, int Allapot, const QPoint& Hely) {
        // The application owns the menu pair, so it outlives single editors and is reused for all
        // parts.
        static QPointer<TTagPLAllapot> pl;
        if (!pl)
            pl = new TTagPLAllapot(qApp);
        // Being shared, the object still holds the values of its last use, so the part, the state
        // and the callback are set before each popup.
        pl->Csendben = true;
        pl->tagkod = TagKod;
        (Lemez ? pl->lallapot : pl->pallapot) = Allapot;
        // The part's code is copied into the callback, but the editor is asked for again when a
        // state is chosen, because it may be closed by then; nothing is reloaded in that case.
        pl->AfterSetPLAllapot = [TagKod](QAction*) {
            if (TTaskaForm* f = Taska::TaskaForm())
                f->AfterTagPLSet(TagKod);
        };
        pl->Popup(Lemez, Hely);
        // The result is false whatever the user picks; the choice is reported through
        // AfterSetPLAllapot.
        return false;
    };
    // --- end of the state pop-up block
    // The editor's satellites: work replacement and production pallets.
    Taska::TaskaMunkaCsereProc = [](TDataSet* TaskaDS, int Szam, int MunkaKod, bool VanDiszpo) {
        return TaskaMunkaCsere::TaskaMunkaCsereMegnyitas(TaskaDS, Szam, MunkaKod, VanDiszpo);
    };
    Taska::TaskaGyartaskoziPalettaiProc = [](int Szam) { GyKPaletta::TaskaGyartaskoziPalettai(Szam); };
    JobbagHooks.TDNyilatkozatokMegnyitasProc = [](int Partner) { TDNyilatkozatok::TDNyilatkozatokKezelese(Partner); };
    // Installation 107: the other items page.
    Taska::TaskaFormKiegeszitok[QStringLiteral("107")] = [](TTaskaForm* Form) { DrestovaSpec::DrestovaSpecLetrehozas(Form); };
    // The packing page of label job bags, on the editor's settings row.
    Taska::LapBetoltoProcok[QStringLiteral("kiszereles")] = [](TTaskaForm* Form, QWidget* Lap, bool Betoltes) {
        // One form is kept for all job bags, in the same way as on the "tobblet" page; the pointer
        // turns null if it is destroyed.
        static QPointer<TTaskaKiszerelesForm> lap;
        if (!lap)
            lap = CreateForm<TTaskaKiszerelesForm>(nullptr);
        // The dataset belongs to the editor, so this page only borrows it and has to let go of it
        // at closing.
        TTervixQuery* k = Form->Taskakiszereles;
        if (Betoltes) {
            if (!Form->Taska->Active() || Form->Taska->IsEmpty())
                return;
            const int szam = Form->Taska->FieldByName(QStringLiteral("szam"))->AsInteger();
            // Reopened only when it is closed or stands on another job bag. With 812 open, loading
            // 812 again keeps the rows and a pending edit, while loading 813 closes and reopens
            // it.
            if (!k->Active() || k->ParamByName(QStringLiteral("taska"))->AsInteger() != szam) {
                k->Close();
                k->ParamByName(QStringLiteral("taska"))->SetAsInteger(szam);
                k->Open();
            }
            // The page edits an existing row, so a job bag without one gets it at once. This means
            // that merely opening the page can add a row.
            if (k->IsEmpty()) {
                k->Append();
                k->Post();
            }
            if (!Lap->layout())
                new QVBoxLayout(Lap);
            lap->setParent(Lap, Qt::Widget);
            Lap->layout()->addWidget(lap);
            lap->show();
            // The dataset comes before SetTaskaAdatok, so that the page already has it when that
            // call runs.
            lap->SetKiszereles(k);
            lap->SetTaskaAdatok();
        } else {
            // A pending edit is posted before the page gives up the dataset. The first test leaves
            // out a page that is not bound, for which there is nothing to save.
            if (lap->Kiszereles() && k->Active() && (k->State() == dsEdit || k->State() == dsInsert))
                k->Post();
            lap->hide();
            lap->setParent(nullptr);
            lap->SetKiszereles(nullptr);
        }
    };

    // The info window's buttons for the windows of this subsystem.
    TaskaInfo::AblakProcok[QStringLiteral("cxButton1")] = [](const QString& Taskaszam, int Szam) {
        // The subcontracting tasks belong to purchasing; until it is there
        // the orders serve every user.
        if (GuiDatamodule::JogEllenorzes(1858) && PurchasingHooks.AlvFoTaskahozProc)
            PurchasingHooks.AlvFoTaskahozProc(Szam);
        else
            Alvkeres::TaskaAlvallalkozoiRendelesei(Taskaszam);
    };
    TaskaInfo::AblakProcok[QStringLiteral("SpeedButton4")] = [](const QString&, int Szam) {
        montirvazlatok::TaskaMontirvazlatai(Szam);
    };
    TaskaInfo::AblakProcok[QStringLiteral("BitBtn43")] = [](const QString&, int Szam) {
        ctpmasoltlemezek::TaskaMasoltLemezek(Szam);
    };
    TaskaInfo::AblakProcok[QStringLiteral("cxButton6")] = [](const QString& Taskaszam, int) {
        ProofokForm::ProofFelvitel(Taskaszam, Date(), Date());
    };
    TaskaInfo::AblakProcok[QStringLiteral("FolyamatBtn")] = [](const QString& Taskaszam, int) {
        FolyKeres::FolyamatKereses(Taskaszam);
    };
    TaskaInfo::AblakProcok[QStringLiteral("btnFeljegyzes")] = [](const QString&, int Szam) {
        Taskacomment::TaskaFeljegyzesek(Szam);
    };
    TaskaInfo::AblakProcok[QStringLiteral("Naplo")] = [](const QString&, int Szam) {
        taskanaplo::TaskaNaplo(Szam, QStringLiteral("TSK"));
    };
    TaskaInfo::AblakProcok[QStringLiteral("ProblemaBtn")] = [](const QString&, int Szam) {
        Problemak::TaskaProblemakMegjelenitese(Szam, true);
    };
    TaskaInfo::AblakProcok[QStringLiteral("btnUrlapok")] = [](const QString&, int Szam) {
        // The opener is looked up at the click, so it may be registered later than this code runs.
        // Without one the button does nothing.
        if (dmTaskaPopupmenu::UrlapkezelesMegnyitasProc)
            dmTaskaPopupmenu::UrlapkezelesMegnyitasProc(1, Szam, -1);
    };

    // The job-bag lists' popup menu: the windows of the job bag's own
    // subsystem and of the lower ones, by item (job bag's code, number).
    auto& menu = dmTaskaPopupmenu::MenuProcok();
    // The name menu is a reference to the shared table, so entries added here are seen by the
    // popup menu. The keys are names of menu items, and a handler uses the code or the text
    // number, whichever its window takes.
    menu[QStringLiteral("btnProblema")] = [](int Kod, const QString&) { Problemak::TaskaProblemakMegjelenitese(Kod, true); };
    menu[QStringLiteral("btnFajlok")] = [](int Kod, const QString&) {
        Fajlok::TaskaFajlokMegjelenitese(Kod, QString());
    };
    menu[QStringLiteral("btnFeladatok")] = [](int Kod, const QString&) {
        TodoLista::TaskaTodoListaMegjelenitese(Kod, true);
    };
    menu[QStringLiteral("btnFeljegyzesek")] = [](int Kod, const QString&) { Taskacomment::TaskaFeljegyzesek(Kod); };
    menu[QStringLiteral("btnMontirvazlat")] = [](int Kod, const QString&) { montirvazlatok::TaskaMontirvazlatai(Kod); };
    menu[QStringLiteral("btnUzenetek")] = [](int, const QString& Taskaszam) {
        TaskaUzenetek::TaskaUzenetekMegnyitas(QStringLiteral("TSK"), Taskaszam);
    };
    menu[QStringLiteral("btnEsemenyek")] = [](int, const QString& Taskaszam) {
        CrmLista::CRMEsemenyekMegnyitas(2, Taskaszam);
    };
    menu[QStringLiteral("btnBeszallitasok")] = [](int Kod, const QString&) { BeszallInfo::BeszallitasokMegnyitas(Kod); };
    menu[QStringLiteral("btnCMR")] = [](int, const QString& Taskaszam) { frmCMRMain::TaskaCMRDokumentumai(Taskaszam); };
    menu[QStringLiteral("btnMunkalapok")] = [](int, const QString& Taskaszam) { MLInfo::MLInfoMegnyitas(Taskaszam, -1); };
    menu[QStringLiteral("btnFolyamatok")] = [](int, const QString& Taskaszam) { FolyKeres::FolyamatKereses(Taskaszam); };
    menu[QStringLiteral("btnCTP")] = [](int Kod, const QString&) { ctpmasoltlemezek::TaskaMasoltLemezek(Kod); };
    menu[QStringLiteral("btnGyartaskoziPaletta")] = [](int Kod, const QString&) { GyKPaletta::TaskaGyartaskoziPalettai(Kod); };
    menu[QStringLiteral("btnNaplo")] = [](int Kod, const QString&) { taskanaplo::TaskaNaplo(Kod, QStringLiteral("TSK")); };
    menu[QStringLiteral("btnInzertek")] = [](int Kod, const QString&) {
        TaskaInzert::TaskaInzertek(Kod, true, false, nullptr, nullptr);
    };
    // This window takes a dataset with the job bag's row and not a code, so the row is queried
    // here. The query is destroyed when the handler returns, so the window may use it only during
    // the call.
    menu[QStringLiteral("btnTermekdij")] = [](int Kod, const QString&) {
        std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, QStringLiteral("select * from taska where szam = :szam")));
        t->ParamByName(QStringLiteral("szam"))->SetAsInteger(Kod);
        t->Open();
        // A job bag that no longer exists opens nothing. The second argument is true when the user
        // does not have right 1869.
        if (!t->IsEmpty())
            TaskaTDNyilatkozat::TaskaTDNyilatkozatai(t.get(), !GuiDatamodule::JogEllenorzes(1869));
    };
    menu[QStringLiteral("btnKapcsolodo")] = [](int, const QString& Taskaszam) {
        // The routine needs a string it can write to. The copy takes the chosen number, which is
        // not used here.
        QString tsz = Taskaszam;
        altaskak::KapcsolodoTaskak(tsz, false);
    };
}

}  // namespace JobbagInit
