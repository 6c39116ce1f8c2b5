// Small command buttons of the job-bag editor: jumps inside the editor, the
// info sheet, quote information, the invoiced amount and margin, messages
// about the job bag and its dispatch lines, template messages, and the
// windows of other subsystems on the job bag.
#include "jobbag/taska.h"
#include "framework/tervixrovid.h"
#include "jobbag/lezaraslog.h"
#include "jobbag/sabuzenet.h"
#include "jobbag/taskainzert.h"
#include "jobbag/utokalk.h"

#include "communication/events/autolog.h"
#include "communication/events/esemenyek.h"
#include "communication/followup/feljegyzesek.h"
#include "communication/letters/dmsablonlevel.h"
#include "communication/mail/kimenoemailek.h"
#include "communication/messages/ujuzenet.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "partners/mlinfo.h"
#include "partners/taskakereses.h"
#include "partners/taskauzenetek.h"
#include "platform/db/fields.h"
#include "ui/frmnyomtatasinaplomegtekinto.h"
#include "ui/tervixdatasethistorylog.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

#include <memory>
#include "hooks/dispatchhooks.h"
#include "hooks/finishedgoodshooks.h"
#include "hooks/interfaceshooks.h"
#include "hooks/jobbaghooks.h"
#include "hooks/jobsheetshooks.h"
#include "hooks/partnerhooks.h"
#include "hooks/portalhooks.h"
#include "hooks/productionhooks.h"
#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

using TervixRovid::Fd;
using TervixRovid::VanSor;
using TervixRovid::Ford;

}  // namespace

// Binds the small buttons to their actions by widget name through GombKapcsolas. Three kinds of
// action occur: direct calls of the form's own click methods, actions wrapped by BetoltveFuttat,
// and dispatch-line actions built by the diszpo helper. Buttons served by another subsystem go
// through a hook and carry a condition that tests whether that hook is set. The handlers share the
// open datasets Taska, Munka and FTaskaDiszpo, and several save pending edits with
// TaskaMentesEsEllenorzes before handing the job bag on. The template combo is filled as the last
// step.
void TTaskaForm::KisGombokParancsai()
{
    // Feltetel may be left out, and an empty function is then passed on. The conditions given
    // below are lambdas, so a hook is looked up when the condition is called, not while the
    // buttons are being wired.
    auto kapcs = [this](const char* Nev, std::function<void()> Tennivalo, std::function<bool()> Feltetel = {}) {
        GombKapcsolas(Nev, std::move(Tennivalo), std::move(Feltetel));
    };
    // This and the next helper read the field when they are called, so a button works with the
    // record that is current at the click. Calling them here and capturing the result would freeze
    // the value from wiring time.
    auto taskaszam = [this] { return Fd(Taska, "taskaszam")->AsString(); };
    auto szam = [this] { return Fd(Taska, "szam")->AsInteger(); };
    auto ablak = [this](const std::function<void()>& Tennivalo) { return BetoltveFuttat(Tennivalo); };
    // A window on the current dispatch line; without one "Nincs diszpó!".
    auto diszpo = [this](const char* Kezdet, const std::function<void(int Kod)>& Tennivalo) {
        // The returned action outlives this call, so it holds its own copy of Tennivalo and the
        // pointer Kezdet, which has to point to text that stays alive; string literals do. A
        // missing job bag ends the action silently, while a missing dispatch line is reported to
        // the user.
        return [this, Kezdet, Tennivalo] {
            if (!VanSor(Taska))
                return;
            Naploz(L(Kezdet));
            if (!VanSor(FTaskaDiszpo)) {
                TervixShowMessage(Ford(L("Nincs diszpó!")));
                return;
            }
            // The save comes before the hook runs, and the dispatch line's kod is read after the
            // save, so the hook gets the key as it stands once pending edits are stored.
            TaskaMentesEsEllenorzes();
            Tennivalo(Fd(FTaskaDiszpo, "kod")->AsInteger());
        };
    };

    kapcs("btnInfolap", [this] { BitBtn5Click(); }, [] { return bool(JobSheetsHooks.InfolapNyomtatasProc); });
    kapcs("btnRMVazlat", ablak([taskaszam] { JobSheetsHooks.MontirvazlatNyomtatasProc(taskaszam()); }),
          [] { return bool(JobSheetsHooks.MontirvazlatNyomtatasProc); });
    kapcs("btnSzerszam", ablak([szam] { ProductionHooks.TaskaStancListaProc(szam(), -1); }),
          [] { return bool(ProductionHooks.TaskaStancListaProc); });
    kapcs("btnSoftproof", ablak([szam] { PortalHooks.SoftproofListaProc(szam()); }),
          [] { return bool(PortalHooks.SoftproofListaProc); });
    // No condition is given here because the call goes straight to a linked function instead of a
    // hook that may be empty.
    kapcs("btnKeszrejelentesek", ablak([taskaszam] { Lezaraslog::LezarasLogMegnyitas(taskaszam()); }));
    kapcs("BitBtn86", [this] { ValasztNode(L("feladatok")); });
    kapcs("ProblemaBtn", [this] { ProblemaBtnClick(); });
    kapcs("cxButton3", [this] { cxButton3Click(); });
    kapcs("cxButton16", [this] { cxButton16Click(); });
    kapcs("cxButton18", [this] { cxButton18Click(); });
    kapcs("btnAnyagleMessze", [this] { btnAnyagleMesszeClick(); });
    // Puts the job-bag number and the title on the clipboard with one space between them; number
    // 1234 with the title "Katalógus" gives "1234 Katalógus".
    kapcs("b_taska_masolas", ablak([this, taskaszam] {
              if (QClipboard* c = QGuiApplication::clipboard())
                  c->setText(taskaszam() + L(" ") + Fd(Taska, "cim")->AsString());
          }));
    kapcs("cxButton10", [this] { cxButton10Click(); });
    kapcs("cxButton40", ablak([szam] { KimenoEmailek::KimenoEmailekMutatasa(L("TSK"), szam()); }));
    // The e-mail list is addressed by a type code together with a key. "TSK" above goes with the
    // job bag's szam, while "VIG" goes with the kod of the current TaskaVissza row, so code and
    // key have to be changed together.
    kapcs("btnKimenoEmailLista", [this] {
        if (VanSor(TaskaVissza))
            KimenoEmailek::KimenoEmailekMutatasa(L("VIG"), Fd(TaskaVissza, "kod")->AsInteger());
    });
    kapcs("Button2", [this] { Button2Click(); });
    // The combo is reloaded after the template editor returns, so that changed templates show up
    // there. SablonListaBetoltes keeps the current choice if that template still exists.
    kapcs("sbtnUzenet", [this] {
        SabUzenet::SablonUzenetekSzerkesztese(TervixCommonTools::ProgramModulSzam());
        SablonListaBetoltes();
    });
    kapcs("BitBtn79", [this] { BitBtn79Click(); });
    // A field that is empty or holds nothing but spaces causes no jump.
    kapcs("sbLezaras2", ablak([this] {
              const QString cel = Fd(Taska, "lezartaska")->AsString();
              if (!cel.trimmed().isEmpty())
                  Ugrastaskara(cel);
          }));
    // the dispatch page
    kapcs("cxButton23", [this] { cxButton23Click(); });
    kapcs("btnFeljegyzesek", [this] {
        if (!VanSor(Taska) || !VanSor(FTaskaDiszpo))
            return;
        // The key is read once, before the window opens. Both calls therefore refer to the same
        // dispatch line, and the button is refreshed for the line whose notes were shown.
        const int kod = Fd(FTaskaDiszpo, "kod")->AsInteger();
        Feljegyzesek::FeljegyzesekMegjelenitese(Fd(Taska, "szam")->AsInteger(), L("DSP"), kod, false);
        Feljegyzesek::FeljegyzesekGombBeallitasa(L("DSP"), kod, Gomb(L("btnFeljegyzesek")));
    });
    kapcs("Autologbtn", [this] {
        if (VanSor(FTaskaDiszpo))
            Autolog::AutologMegjelenitese(7, Fd(FTaskaDiszpo, "kod")->AsInteger());
    });
    kapcs("cxButton21", [this] {
        if (VanSor(FTaskaDiszpo))
            Autolog::AutologMegjelenitese(9, Fd(FTaskaDiszpo, "kod")->AsInteger());
    });
    // The text is the log entry that diszpo writes before it checks for a dispatch line, so the
    // log shows the click even when the user just gets the "Nincs diszpó!" message.
    kapcs("cxButton28", diszpo("Kötegcímke funkció kezdete.", [](int Kod) { DispatchHooks.KotegcimkeNyomtatasProc(Kod); }),
          [] { return bool(DispatchHooks.KotegcimkeNyomtatasProc); });
    kapcs("cxButton29", diszpo("Raklapok funkció kezdete.", [](int Kod) { DispatchHooks.DiszpoRaklapokProc(Kod); }),
          [] { return bool(DispatchHooks.DiszpoRaklapokProc); });

    kapcs("BitBtn70", ablak([taskaszam] { ProductionHooks.ProgramHelyzetProc(taskaszam()); }),
          [] { return bool(ProductionHooks.ProgramHelyzetProc); });
    kapcs("BitBtn71", ablak([taskaszam] { MLInfo::MLInfoMegnyitas(taskaszam(), -1); }));
    kapcs("BitBtn73", ablak([taskaszam] { DispatchHooks.TaskaSzallitolevelekProc(taskaszam()); }),
          [] { return bool(DispatchHooks.TaskaSzallitolevelekProc); });
    kapcs("BitBtn74", ablak([taskaszam] { Utokalk::UtokalkulacioMegnyitas(taskaszam(), QString(), false); }));
    kapcs("btnAnyagok", ablak([szam] { PurchasingHooks.TaskaAnyagokProc(szam()); }), [] { return bool(PurchasingHooks.TaskaAnyagokProc); });
    kapcs("BitBtn50", ablak([this, szam] {
              Esemenyek::EsemenyekMegjelenitese(0, szam());
              // An event list that is already open is reopened so that it shows what was changed
              // in the window. A closed one stays closed, which avoids running its query for
              // nothing.
              if (EsemenySQL->Active()) {
                  EsemenySQL->Close();
                  EsemenySQL->Open();
              }
          }));
    kapcs("cxButton1", [this] { cxButton1Click(); });
    kapcs("cxButton5", [this] { cxButton5Click(); });
    kapcs("cxButton38", [this] { cxButton38Click(); });
    kapcs("cxButton39", [this] { cxButton39Click(); });
    kapcs("cxButton2", [this] {
        if (VanSor(FTaskaDiszpo))
            TervixDataSetHistoryLog::ShowRecordHistory(L("szallit"), Fd(FTaskaDiszpo, "kod")->AsInteger(), FTaskaDiszpo);
    });

    kapcs("SpeedButton10", ablak([this, szam] {
              Naploz(L("Sorszámok 2 funkció kezdete."));
              TaskaMentesEsEllenorzes();
              // Edit is requested from the browse state alone, so a record that is already being
              // edited or inserted keeps its state. The same test stands before the other field
              // changes in these handlers.
              if (Taska->State() == dsBrowse)
                  Taska->Edit();
              // The bounds of the number range are read as 64-bit values. A 32-bit integer ends at
              // 2147483647, and a ten-digit serial number such as 3000000000 would not fit.
              FinishedGoodsHooks.SorszamokProc(Fd(Taska, "sorszamtol")->AsLargeInt(), Fd(Taska, "sorszamig")->AsLargeInt(), szam(),
                                   Fd(Taska, "sorszamjel")->AsString(), Fd(Taska, "partner")->AsInteger(),
                                   Fd(Taska, "cikkszam")->AsString());
              Naploz(L("Sorszámok 2 funkció vége."));
          }),
          [] { return bool(FinishedGoodsHooks.SorszamokProc); });
    kapcs("btnCikkszamok", ablak([this] {
              // The hook takes the kod of the current job row, so a job bag without such a row
              // stops here, before anything is saved.
              if (!VanSor(Munka))
                  return;
              TaskaMentesEsEllenorzes();
              InterfacesHooks.CikkszamFeladasProc(Fd(Munka, "kod")->AsInteger(), Fd(Taska, "cim")->AsString(), Taska);
          }),
          [] { return bool(InterfacesHooks.CikkszamFeladasProc); });
    kapcs("QWBtn", ablak([this] { PortalHooks.QWMegrendelesProc(Fd(Taska, "xml")->AsString()); }),
          [] { return bool(PortalHooks.QWMegrendelesProc); });
    kapcs("cxButton20", ablak([this] {
              Naploz(L("Szig. sorszám kezdete."));
              TaskaMentesEsEllenorzes();
              // The hook receives the Taska dataset itself rather than a key. SetLCSorszam runs
              // just when the hook reports true; after false nothing on the form is touched.
              if (FinishedGoodsHooks.SzigoruSorszamProc(Taska))
                  SetLCSorszam();
              Naploz(L("Szig. sorszám vége."));
          }),
          [] { return bool(FinishedGoodsHooks.SzigoruSorszamProc); });
    kapcs("cxButton22", ablak([this] {
              // CheckSzamlaOpen has to come first, because the Szamla dataset is passed on in the
              // next call.
              CheckSzamlaOpen();
              TaskaInzert::TaskaInzertek(Fd(Taska, "szam")->AsInteger(), false, true, Szamla, Taska);
          }));
    kapcs("BitBtn68", ablak([this, szam] {
              // A result of zero or below counts as no choice and leaves the job bag as it was.
              const int cimke = DispatchHooks.CsomagkiseroValasztasProc(szam());
              if (cimke <= 0)
                  return;
              if (Taska->State() == dsBrowse)
                  Taska->Edit();
              Fd(Taska, "cimke")->SetAsInteger(cimke);
              // The chosen label is stored at once by Post, and the Edit after it puts the record
              // back into editing, so the user can go on working in the form. The caption is
              // rebuilt last, after the new value is in the field.
              Taska->Post();
              Taska->Edit();
              Cimkenev->setText(SetCimkeSzoveg());
          }),
          [] { return bool(DispatchHooks.CsomagkiseroValasztasProc); });
    kapcs("b_termekkisero_lap", ablak([this, szam] {
              // The hook gets just the job bag's number, not the dataset, so edits still pending
              // in the form have to be stored before the call to be found under that number.
              TaskaMentesEsEllenorzes();
              DispatchHooks.TermekkiseroLapProc(szam());
          }),
          [] { return bool(DispatchHooks.TermekkiseroLapProc); });
    kapcs("cxButton9", ablak([taskaszam] { TaskaUzenetek::TaskaUzenetekMegnyitas(L("TSK"), taskaszam()); }));
    kapcs("BitBtn63", ablak([szam] {
              frmNyomtatasiNaploMegtekinto::NyomtatasiNaploMegtekintes(L("Táska nyomtatás"), L("RTASKA2"), L("TASKA"), szam());
          }));

    // This runs during wiring so that the combo already has its entries when Button2 is first
    // used.
    SablonListaBetoltes();
}

// Rebuilds the template combo from the sabuzenet table and keeps the user's selection. An entry
// shows the start of the memo, cut to 100 characters by the cast, and carries the row's kod as its
// data, which Button2Click reads. Without the combo on the form it does nothing.
void TTaskaForm::SablonListaBetoltes()
{
    if (!lookupSablonF1)
        return;
    // The selection is remembered by its kod and not by its position, since clear() drops it and
    // rows may have been added or removed in the meantime.
    const QVariant volt = lookupSablonF1->currentData();
    lookupSablonF1->clear();
    // The blank entry comes first and carries 0, which Button2Click treats as no template chosen.
    lookupSablonF1->addItem(QString(), 0);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select *, cast(memo as varchar(100)) as szoveg from sabuzenet where program = :program")));
    q->ParamByName(L("program"))->SetAsInteger(1);
    q->Open();
    for (; !q->Eof(); q->Next())
        lookupSablonF1->addItem(Fd(q.get(), "szoveg")->AsString(), Fd(q.get(), "kod")->AsInteger());
    // findData gives -1 if the earlier template is gone, and the blank entry at index 0 is
    // selected instead. If templates 5, 8 and 9 are loaded in that order and 8 was selected, its
    // index is 2, because the blank entry takes index 0.
    const int i = lookupSablonF1->findData(volt);
    lookupSablonF1->setCurrentIndex(i < 0 ? 0 : i);
}

void TTaskaForm::Button2Click()
{
    if (!VanSor(Taska))
        return;
    // A form without the combo yields 0 and so ends in the same error message as the blank entry.
    const int sablon = lookupSablonF1 ? lookupSablonF1->currentData().toInt() : 0;
    if (sablon <= 0) {
        TervixErrorMessage(Ford(L("Nem választott sablont!")));
        return;
    }
    QString sor;
    // Fills sor for the job-bag number; the result is then passed to the template message as its
    // text argument.
    UjUzenet::TaskaszamPartnerCim(Fd(Taska, "taskaszam")->AsString(), sor);
    UjUzenet::SablonUzenetMegnyitas(sablon, sor, Fd(Taska, "userkod")->AsInteger(), Fd(Taska, "taskaszam")->AsString(),
                                    L("TSK"));
}

// Prints the info sheet from the shared costing data. The order matters: pending edits are saved,
// the TKtg table is prepared for the current job, it is switched to the index the printout needs,
// and then the hook runs. The hook is tested here as well as in the button's condition, so a
// direct call with an empty hook ends quietly.
void TTaskaForm::BitBtn5Click()
{
    if (!VanSor(Taska) || !VanSor(Munka) || !JobSheetsHooks.InfolapNyomtatasProc)
        return;
    Naploz(L("Infolap nyomtatás kezdete."));
    TaskaMentesEsEllenorzes();
    TGyekData* gyek = GetGyekData();
    gyek->PrepareTKtg(Munka);
    Naploz(L("Index helyreállítása."));
    gyek->TKtg->SetIndexName(L("MUVELET"));
    Naploz(L("Nyomtatvány létrehozása."));
    // A guard object puts the index back to "TM" in its destructor, so the shared table gets its
    // order back even if the hook throws. It lives until the end of the method, which is why its
    // log line comes after the "vége" entry.
    struct TVissza {
        TGyekData* g;
        ~TVissza()
        {
            Naploz(L("Nyomtatvány megsemmisítése."));
            g->TKtg->SetIndexName(L("TM"));
        }
    } vissza{gyek};
    JobSheetsHooks.InfolapNyomtatasProc(Taska, Munka);
    Naploz(L("Infolap nyomtatás vége."));
}

void TTaskaForm::ProblemaBtnClick()
{
    Naploz(L("Probléma alablak megmutatásának kezdete."));
    ValasztNode(L("problemak"));
    Naploz(L("Probléma alablak megmutatásának vége."));
}

// Shows the heading, author, date and notes of the quote version the job bag is based on. A quote
// number of zero or below means there is no quote, and nothing happens.
void TTaskaForm::cxButton3Click()
{
    if (!VanSor(Taska) || Fd(Taska, "ajanlat")->AsInteger() <= 0)
        return;
    const int ajanlat = Fd(Taska, "ajanlat")->AsInteger();
    const int verzio = Fd(Taska, "verzio")->AsInteger();
    // Both keys are needed, because a quote can have several versions. The inner joins also drop
    // the row when the quote or its user is missing, which then leads to the "not found" message.
    // With several munka rows, the one with the lowest kod is shown, as just the first row is
    // read.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select u.nev as kalkulator, ajanlat.kelt, ajanlat.cim, munka.cim as munkacim, munka.memo, "
                   "munka.memo2 from munka inner join ajanlat on ajanlat.szam=munka.ajanlat "
                   "inner join felhasznalo u on u.kod=ajanlat.userkod where munka.ajanlat=:ajanlat and "
                   "munka.verzio = :verzio order by munka.kod")));
    q->ParamByName(L("ajanlat"))->SetAsInteger(ajanlat);
    q->ParamByName(L("verzio"))->SetAsInteger(verzio);
    q->Open();
    if (q->IsEmpty()) {
        TervixShowMessage(Ford(L("A kalkuláció nem található")));
        return;
    }
    auto m = [&q](const char* n) { return Fd(q.get(), n)->AsString(); };
    // A null date becomes an empty text instead of being formatted as a date.
    const QString kelt =
        Fd(q.get(), "kelt")->IsNull() ? QString() : FormatDateTime(L("yyyy.mm.dd."), Fd(q.get(), "kelt")->AsDateTime());
    // Quote 1520 in version 2 gives a heading that starts with "1520/2. ", followed by the quote's
    // title and the job's title with a slash between them.
    TervixShowMessage(QString::number(ajanlat) + L("/") + QString::number(verzio) + L(". ") + m("cim") + L("/") +
                      m("munkacim") + L("\r\r") + L("Kalkulátor: ") + m("kalkulator") + L("\r") + L("Kelt: ") + kelt +
                      L("\r") + L("Belső: ") + m("memo") + L("\r") + L("Megrendelőnek: ") + m("memo2"));
}

// Works out the invoiced amount of the job bag and the margin left after the actual costs, writes
// both into their edit boxes and then has the commissions recalculated from the new amount.
void TTaskaForm::BitBtn79Click()
{
    if (!VanSor(Taska))
        return;
    QVariant ft;
    // Sums quantity times net price over the invoice lines of this job-bag number. Cancelled
    // invoices and cancelling invoices are both left out, as are lines of type 1.
    TervixQuery::GetSQLValue(
        L("select sum(szamal.db*szamal.netto) as ft from szamal inner join szamfo on szamal.kod=szamfo.kod and "
          "not (szamfo.storno or szamfo.stornozott) where szamal.taska=:taskaszam and szamal.tipus<>1"),
        {L("taskaszam")}, {Fd(Taska, "taskaszam")->AsString()}, L("ft"), ft);
    // A sum over no rows is null in SQL and counts as 0 here. The cast cuts off the fraction, so
    // 1000.9 becomes 1000.
    const qint64 szamlazott = ft.isNull() ? 0 : qint64(ft.toDouble());
    qint64 fedezet = szamlazott;
    // The three cost figures are cut to whole numbers one by one before they are added. With 1000
    // invoiced and costs of 100.6, 200.6 and 300.6, the margin is 1000 - 600 = 400, not 399.
    // Without a job row the margin equals the invoiced amount.
    if (VanSor(Munka))
        fedezet -= qint64(Fd(Munka, "tenymuvelet")->AsFloat()) + qint64(Fd(Munka, "tenyalvall")->AsFloat()) +
                   qint64(Fd(Munka, "tenyanyag")->AsFloat());
    if (auto* e = findChild<QLineEdit*>(L("Szamlazott")))
        e->setText(QString::number(szamlazott));
    if (auto* e = findChild<QLineEdit*>(L("fedezet")))
        e->setText(QString::number(fedezet));
    // the commissions follow the invoiced amount
    JutalekUserUjranyitas();
}

void TTaskaForm::cxButton16Click()
{
    if (!VanSor(Taska))
        return;
    QVariant memo;
    // A missing category row or an empty memo ends up as empty text, so the message then shows its
    // label alone.
    TervixQuery::GetSQLValue(L("select memo from taskateg where kod=:kod"), {L("kod")},
                             {Fd(Taska, "kateg")->AsInteger()}, L("memo"), memo);
    TervixShowMessage(Ford(L("Leírás")) + L(": ") + memo.toString());
}

// Lets the user pick another job bag, starting from the same partner, and records its number in
// utannyomas. The change stays in the edit buffer; nothing is posted here.
void TTaskaForm::cxButton18Click()
{
    if (!VanSor(Taska))
        return;
    int masik = 0;
    if (!Taskakereses::TaskaValasztas(masik, Fd(Taska, "partner")->AsInteger(), true) || masik <= 0)
        return;
    QVariant t;
    // The picker returns the numeric key szam, while the field stores the readable taskaszam, so
    // the key is translated first. If no row is found, the job bag is left unchanged.
    TervixQuery::GetSQLValue(L("select taskaszam from taska where szam=:szam"), {L("szam")}, {masik}, L("taskaszam"),
                             t);
    if (t.isNull())
        return;
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    Fd(Taska, "utannyomas")->SetAsString(t.toString());
}

// Gives the last millisecond of the year as a far-off material date. From November on, the end of
// the current year is too near, so the following year is used.
QDateTime TTaskaForm::AnyagleMessze(const QDate& Ma)
{
    // Adding 90 days to a date in November or December always lands in the next year: 1 November
    // 2024 becomes 30 January 2025, so the result is 31 December 2025. For 31 October 2024 the
    // date is kept and the result is 31 December 2024.
    const QDate nap = Ma.month() >= 11 ? Ma.addDays(90) : Ma;
    return QDateTime(QDate(nap.year(), 12, 31), QTime(23, 59, 59, 999));
}

void TTaskaForm::btnAnyagleMesszeClick()
{
    if (!VanSor(Taska))
        return;
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    // The date is put into the edit buffer only, so the user can still change or abandon it before
    // the record is posted.
    Fd(Taska, "anyagle")->SetValue(AnyagleMessze(QDate::currentDate()));
}

// Opens a new message about the job bag, filled in with its title, addressed to the user in
// userkod and tied to the job-bag number.
void TTaskaForm::cxButton10Click()
{
    if (!VanSor(Taska))
        return;
    KommunikacioSzolgaltatas::TUjUzenetParameterek u;
    u.Szoveg = Fd(Taska, "cim")->AsString();
    u.CimzettUser = Fd(Taska, "userkod")->AsInteger();
    u.UzenetTipus = L("TSK");
    u.Taskaszam = Fd(Taska, "taskaszam")->AsString();
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(u);
}

// Does the same as cxButton10Click for the current dispatch line: the recipient and the link still
// come from the job bag, while the text lists the address, quantity and notes of the line. Both a
// job bag and a dispatch line are needed.
void TTaskaForm::cxButton23Click()
{
    if (!VanSor(Taska) || !VanSor(FTaskaDiszpo))
        return;
    auto d = [this](const char* n) { return Fd(FTaskaDiszpo, n)->AsString(); };
    KommunikacioSzolgaltatas::TUjUzenetParameterek u;
    u.Szoveg = L("Diszpó: ") + Fd(Taska, "cim")->AsString() + L("\r") + L("Cím: ") + d("ceg") + L("\r") + d("isz") +
               L(", ") + d("varos") + L("\r") + d("utca") + L("\r") + L("Mennyiség: ") + d("pld") + L(" ") + d("me") +
               L("\r") + L("Leírás: ") + d("memo") + L("\r") + L("Belső: ") + d("belso");
    u.CimzettUser = Fd(Taska, "userkod")->AsInteger();
    u.UzenetTipus = L("TSK");
    u.Taskaszam = Fd(Taska, "taskaszam")->AsString();
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(u);
}

void TTaskaForm::cxButton1Click()
{
    if (!VanSor(Taska))
        return;
    Naploz(L("Sablon levél kezdete."));
    // Pending edits are saved before the letter is made, as the call is given the key of the job
    // bag and not its dataset. The record is then put into editing before the letter opens.
    TaskaMentesEsEllenorzes();
    Naploz(L("Táska rekord szerkesztése."));
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    dmSablonLevel::SablonLevelKuldes(1, Fd(Taska, "szam")->AsInteger(), -1, QString());
    Naploz(L("Sablon levél vége."));
}

void TTaskaForm::cxButton5Click()
{
    if (!VanSor(Taska))
        return;
    // The variable serves as input and output: it goes in with the present contact and comes back
    // with the chosen one. If the picker is left without a choice, the field is not touched.
    int nev = Fd(Taska, "ertnev")->AsInteger();
    if (!PartnerSzolgaltatas::KapcsolattartoValasztas(Fd(Taska, "partner")->AsInteger(), nev, QString(), QString()))
        return;
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    Fd(Taska, "ertnev")->SetAsInteger(nev);
}

// Removes the selected imprimatur row after a confirmation. With no row there is nothing to
// confirm, so the question is not asked.
void TTaskaForm::cxButton38Click()
{
    if (!VanSor(TaskaImprimalok))
        return;
    if (!frmTervixMsgDialog::TervixQuestion(Ford(L("Valóban törli a kijelölt sort?"))))
        return;
    TaskaImprimalok->Delete();
}

// Adds a contact of the job bag's partner to the imprimatur list. The search starts from -1, that
// is, with no contact preselected, unlike cxButton5Click.
void TTaskaForm::cxButton39Click()
{
    if (!VanSor(Taska))
        return;
    int nev = -1;
    if (!PartnerSzolgaltatas::KapcsolattartoValasztas(Fd(Taska, "partner")->AsInteger(), nev, QString(), QString()))
        return;
    // Rows can be appended to an open dataset only, and the query needs its taska parameter before
    // it is opened.
    if (!TaskaImprimalok->Active()) {
        TaskaImprimalok->ParamByName(L("taska"))->SetAsInteger(Fd(Taska, "szam")->AsInteger());
        TaskaImprimalok->Open();
    }
    TaskaImprimalok->Append();
    // The link to the job bag is written by hand, because filtering the query by a parameter does
    // not fill that column in a new row.
    Fd(TaskaImprimalok, "taska")->SetAsInteger(Fd(Taska, "szam")->AsInteger());
    Fd(TaskaImprimalok, "nev")->SetAsInteger(nev);
    TaskaImprimalok->Post();
    // Reading the rows again brings in columns that the query fetches for the new contact.
    // Reopening leaves the cursor at the start, so Last moves it to the end of the list.
    TaskaImprimalok->Close();
    TaskaImprimalok->Open();
    TaskaImprimalok->Last();
}
