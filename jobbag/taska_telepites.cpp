// The installation-specific actions of the job-bag editor and its
// installation extensions: the graphic job bag, the work-number check, the
// Borvinta fields, the GS1 labels, the proof check, the pickers of the
// outside links, the Heidelberg history, the customer label and the header
// sheet. The dialogs and links of other subsystems come through procedure
// variables; a button whose window is unassigned is disabled.
#include "jobbag/taska.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tvpx_ifaces.h"
#include "partners/partcimek.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/forms.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"
#include "ui/tervixtaskabtn.h"

#include "ui_taska.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <memory>
#include "hooks/dispatchhooks.h"
#include "hooks/interfaceshooks.h"
#include "hooks/jobsheetshooks.h"
#include "hooks/partnerhooks.h"
#include "hooks/productionhooks.h"
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace Taska {

// Returns false when no number was given, otherwise fills the reference. VRBtnClick treats a blank
// number like a refusal.
std::function<bool(QString&)> UjTaskaSzamBekeresProc;
// Extensions are found by name when TaskaFormLetrehozas runs, so a subsystem has to register its
// entry before that.
std::map<QString, std::function<void(TTaskaForm*)>> TaskaFormKiegeszitok;

// Accepts exactly three digits and puts the reason for a refusal into Hiba. "012" passes, "12"
// fails on length and "1a2" on its second character.
bool Taska_Minosites_Ellenorzes(const QString& Minosites, QString& Hiba)
{
    // Cleared first so that a successful check does not leave an earlier message behind.
    Hiba.clear();
    if (Minosites.isEmpty()) {
        Hiba = QStringLiteral("Üres táska minősítés!");
        return false;
    }
    if (Minosites.length() != 3) {
        Hiba = QStringLiteral("A táska minősítés 3 számjegyű!");
        return false;
    }
    // The plain range test admits ASCII digits only; QChar::isDigit would also accept digits of
    // other scripts.
    for (QChar c : Minosites)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            Hiba = QStringLiteral("A táska minősítés száma hibás!");
            return false;
        }
    return true;
}

}  // namespace Taska

namespace {

using TervixRovid::Fd;
using TervixRovid::VanSor;
using TervixRovid::Ford;

// Edit is called only from browse state, so a row already being edited or inserted keeps its
// pending changes.
void Szerkesztes(TDataSet* d)
{
    if (d->State() == dsBrowse)
        d->Edit();
}

// Runs one installation extension when its subsystem registered it.
bool Kiegeszito(TTaskaForm* Form, const char* Nev)
{
    auto it = Taska::TaskaFormKiegeszitok.find(L(Nev));
    // A name registered with an empty function is treated like one that is not registered.
    if (it == Taska::TaskaFormKiegeszitok.end() || !it->second)
        return false;
    it->second(Form);
    return true;
}

}  // namespace

void TTaskaForm::TelepitesiGombokBeallitasa()
{
    // Connects a button and, where a condition is given, enables it by that condition. The
    // function is captured by value because the click comes long after this method has returned.
    const auto kapcs = [this](QAbstractButton* b, std::function<void()> Tennivalo, std::function<bool()> Feltetel = {}) {
        connect(b, &QAbstractButton::clicked, this, [Tennivalo] { Tennivalo(); });
        if (Feltetel) {
            // The condition is stored beside its button so that it can be evaluated again later.
            // It reads the procedure variable at that moment, not a value saved here.
            FGombFeltetelek.emplace_back(b, Feltetel);
            b->setEnabled(Feltetel());
        }
    };
    kapcs(btnVR, [this] { VRBtnClick(); }, [] { return bool(Taska::UjTaskaSzamBekeresProc); });
    kapcs(VQNXMunkaszamBtn, [this] { VQNXMunkaszamBtnClick(); }, [] { return bool(InterfacesHooks.VQNXMunkaszamProc); });
    kapcs(btnGS1Mind, [this] { btnGS1MindClick(); }, [] { return bool(DispatchHooks.GS1CsomagcimkeGeneralasProc); });
    kapcs(btnProofBeolvas, [this] { btnProofBeolvasClick(); });
    kapcs(btnProofNemKell, [this] { btnProofNemKellClick(); });
    kapcs(b_qelt_igeny_valasztas, [this] { b_qelt_igeny_valasztasClick(); },
          [] { return bool(InterfacesHooks.QELTIgenyValasztasProc); });
    kapcs(b_cikkszam_valaszto, [this] { b_cikkszam_valasztoClick(); },
          [] { return bool(InterfacesHooks.DodezCikkszamValasztasProc); });
    kapcs(b_Heidi_Tortenet, [this] { b_Heidi_TortenetClick(); }, [] { return bool(ProductionHooks.HeidelbergTortenetProc); });
    kapcs(cxButton4, [this] { cxButton4Click(); }, [] { return bool(DispatchHooks.VevoiCimkeProc); });
    TButton* fejlec = cxButton6;
    kapcs(fejlec, [this, fejlec] {
        // Either a nonzero Tag on the button or the Ctrl key held during the click selects the
        // custom print.
        cxButton6Click(fejlec->property("Tag").toInt() != 0 ||
                       QApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
    });

    // the Borvinta fields: read-only until the menu makes them editable
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    for (QWidget* w : {lc_brv_cust_art_nr, lc_brv_verzio, lc_brv_doc_nr, lc_dbte_brv_plant, lc_dbte_brv_up,
                       lc_b_brv_egyeb_fn})
        w->setVisible(p.TaskaBorvinta());
    // The fields start read-only and the menu item starts unchecked, so the two agree;
    // men_brv_spec_mezok_modClick then keeps them in step.
    for (TcxDBTextEdit* e : {dbte_tas_verzio, dbte_brv_doc_nr, dbte_brv_plant, dbte_brv_up})
        e->SetReadOnly(true);
    // the customer's SAP order reference
    g_kvsap->setVisible(TVPX_IFACES::KVSAPAktiv());
    // One and a half times the normal width: 100 pixels become 150. Multiplying before dividing
    // keeps the integer result exact.
    if (TVPX_IFACES::KVSAPAktiv())
        dbe_cikkszam->setMinimumWidth(dbe_cikkszam->sizeHint().width() * 3 / 2);
    // setMenu does not take ownership, so the button is made the menu's parent to have it freed.
    auto* menu = new QMenu(b_brv_egyeb_fn);
    menu->setObjectName(L("pop_brv_egyeb_fn"));
    QAction* pup = menu->addAction(L("Plant/Unloading Point kiválasztása"));
    pup->setObjectName(L("men_brv_plant_up"));
    QAction* mod = menu->addAction(L("Borvinta specifikus mezők módosíthatóak"));
    mod->setObjectName(L("men_brv_spec_mezok_mod"));
    mod->setCheckable(true);
    connect(pup, &QAction::triggered, this, [this] { men_brv_plant_upClick(); });
    connect(mod, &QAction::triggered, this, [this](bool b) { men_brv_spec_mezok_modClick(b); });
    b_brv_egyeb_fn->setMenu(menu);

    // the outside links' fields
    const bool qelt = p.TaskaQELT() && TervixQuery::TableExists(L("qelt_taska_igeny_allapotok")) &&
                      GlobalOpcioTabla()->ReadBool(L("QELT.SOAP.AKTIV"), false);
    // The three fields appear together, and only if the profile, the table and the option all
    // allow it. The option is read last, after the table has been found.
    for (QWidget* w : {lc_e_qelt_igeny_kod, lc_dbe_qelt_indoklas, lc_b_qelt_igeny_valasztas})
        w->setVisible(qelt);
    lc_b_cikkszam_valaszto->setVisible(TervixTaskaBtn::DodezKapcsolatAktiv());
    lcVQNXMunkaszam->setVisible(p.Csalad488());
    lcProofellenorzes->setVisible(p.Csalad238());
    lcFejlec->setVisible(p.Csalad1());
}

// ------------------------------------------------------------------ graphic job bag

void TTaskaForm::VRBtnClick()
{
    // Creates a copy of the current job under a new number, together with its first munka row,
    // then loads the copy into the editor.
    if (!VanSor(Taska) || !Taska::UjTaskaSzamBekeresProc)
        return;
    QString ujszam;
    if (!Taska::UjTaskaSzamBekeresProc(ujszam) || ujszam.trimmed().isEmpty())
        return;
    ujszam = ujszam.trimmed();
    // Runs before the copy, since the values are then taken field by field from the open row.
    TaskaMentesEsEllenorzes();
    int uj = 0;
    {
        TPgTransaction tr(DefaultPgConnection());
        try {
            // The condition false returns no rows but does give the columns, which is all Append
            // needs. The key szam comes from the sequence named here.
            std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, L("select * from taska where false"), true,
                                                              L("szam"), L("taska_szam_seq")));
            t->SetUpdatingTable(L("taska"));
            t->Open();
            t->Append();
            // Calculated fields are skipped because they have no column to store, and szam because
            // the copy needs its own key. Fields the new query does not have are passed over.
            for (TField* f : Taska->Fields())
                if (f->FieldKind() == fkData && f->FieldName().compare(L("szam"), Qt::CaseInsensitive) != 0)
                    if (TField* c = t->FindField(f->FieldName()))
                        c->SetValue(f->AsVariant());
            // These values must be set after the loop, which would otherwise overwrite them with
            // those of the source. The source's number is kept in utannyomas.
            Fd(t.get(), "taskaszam")->SetAsString(ujszam);
            Fd(t.get(), "szamlazni")->SetAsFloat(0);
            Fd(t.get(), "utan")->SetAsInteger(0);
            Fd(t.get(), "tdsuly")->SetAsFloat(0);
            Fd(t.get(), "vr")->SetAsBoolean(true);
            Fd(t.get(), "utannyomas")->SetAsString(Fd(Taska, "taskaszam")->AsString());
            Fd(t.get(), "allapot")->SetAsInteger(0);
            // Called before Post, so whatever it sets in the row goes into the same insert.
            GetGyekData()->AfterUjtaska(t.get(), true);
            t->Post();
            uj = Fd(t.get(), "szam")->AsInteger();
            // Uses the key that is known after Post. Being in the same transaction, the job and
            // its munka row are stored together or not at all.
            TervixQuery::ExecSQLParams(L("insert into munka (taska, verzio) values (:taska, 0)"), {L("taska")}, {uj});
            tr.Commit();
        } catch (const std::exception& e) {
            // the transaction rolls back as it goes out of scope
            NaplozHiba(L("Grafikai táska hiba: ") + QString::fromUtf8(e.what()));
            TervixErrorMessage(QString::fromUtf8(e.what()));
            // Leaves before the load below, so the editor goes on showing the source job.
            return;
        }
    }
    Naploz(L("Grafikai táska létrehozva: ") + ujszam);
    // Listeners are told of the new job only once it has been loaded into the editor.
    if (GetTaska(ujszam))
        TervixFormDevExUnit::GlobalErtesitesList()->Execute(seTaskaSzerkesztoBetoltes, ujszam);
}

// ------------------------------------------------------------------ work number

void TTaskaForm::VQNXMunkaszamBtnClick()
{
    if (!VanSor(Taska) || !InterfacesHooks.VQNXMunkaszamProc)
        return;
    const QString munkaszam = Fd(Taska, "vqnx_munkaszam")->AsString().trimmed();
    if (munkaszam.isEmpty()) {
        TervixErrorMessage(Ford(L("Nincs munkaszám!")));
        return;
    }
    QString nev, hiba;
    // There are three outcomes: false shows the text in hiba, true with a name shows the name, and
    // true without a name means the number is unknown.
    if (!InterfacesHooks.VQNXMunkaszamProc(munkaszam, nev, hiba))
        TervixErrorMessage(hiba);
    else if (!nev.isEmpty())
        TervixShowMessage(nev);
    else
        TervixErrorMessage(Ford(L("Ismeretlen munkaszám!")));
}

// ------------------------------------------------------------------ Borvinta fields

void TTaskaForm::men_brv_plant_upClick()
{
    if (!VanSor(Taska))
        return;
    // One field stands for all four, because their read-only state is switched together.
    if (dbte_brv_plant->ReadOnly()) {
        TervixShowMessage(Ford(L("Az Borvinta specifikus mezők nem szerkeszthetőek!")));
        return;
    }
    int cim = 0;
    if (!PartCimek::PartnerCimValasztas(Fd(Taska, "partner")->AsInteger(), cim))
        return;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from partcimek where kod = :kod")));
    q->ParamByName(L("kod"))->SetAsInteger(cim);
    q->Open();
    // An address that is not found gives two empty values, just like one that was not filled in.
    const QString plant = q->IsEmpty() ? QString() : Fd(q.get(), "pacm_brv_plant")->AsString().trimmed();
    const QString up = q->IsEmpty() ? QString() : Fd(q.get(), "pacm_brv_unloading_point")->AsString().trimmed();
    // Refused only if both are empty. With plant "P1" and no unloading point the update goes
    // ahead, and the job's old unloading point is replaced by an empty one.
    if (plant.isEmpty() && up.isEmpty()) {
        TervixShowMessage(Ford(L("Hibás partner cím, Plant/Unloading Point kitöltetlen!")));
        return;
    }
    if (!TervixQuestion(Ford(L("Valóban felülírja a táska Plant/Unloading Point mezőket erre?\r\nPlant: ")) + plant +
                            L("\r\n") + L("Unloading Point: ") + up,
                        1))
        return;
    // The old values have to be read before the fields are overwritten, because the log entry
    // lists both old and new.
    const QString regiP = Fd(Taska, "tas_brv_plant")->AsString();
    const QString regiUP = Fd(Taska, "tas_brv_unloading_point")->AsString();
    Szerkesztes(Taska);
    Fd(Taska, "tas_brv_plant")->SetAsString(plant);
    Fd(Taska, "tas_brv_unloading_point")->SetAsString(up);
    // Logged as soon as the fields are set; the row itself is left in edit state and is not posted
    // here.
    Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(
        TervixCommonTools::AktUserKod, L("BRV_TASKA_PUP_VALTOZOTT"), Fd(Taska, "szam")->AsString(),
        L("TÁSKA PLANT/UNLOADING POINT CSERE:\r\nRÉGI P: ") + regiP + L("\r\n") + L("RÉGI UP: ") + regiUP + L("\r\n") +
            L("ÚJ P: ") + plant + L("\r\n") + L("ÚJ UP: ") + up,
        Fd(Taska, "taskaszam")->AsString());
}

void TTaskaForm::men_brv_spec_mezok_modClick(bool Modosithato)
{
    for (TcxDBTextEdit* e : {dbte_tas_verzio, dbte_brv_doc_nr, dbte_brv_plant, dbte_brv_up})
        e->SetReadOnly(!Modosithato);
    // Only making the fields writable is logged, and only with a job loaded; locking them again
    // leaves no entry.
    if (Modosithato && VanSor(Taska))
        Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod,
                                                        L("BRV_TASKA_SPEC_MEZO_IRHATOVA_VALT"),
                                                        Fd(Taska, "szam")->AsString(), L("A mezők írhatóvá váltak."),
                                                        Fd(Taska, "taskaszam")->AsString());
}

// ------------------------------------------------------------------ GS1 labels

void TTaskaForm::btnGS1MindClick()
{
    if (!VanSor(Taska) || !DispatchHooks.GS1CsomagcimkeGeneralasProc)
        return;
    const int szam = Fd(Taska, "szam")->AsInteger();
    // The table is not present everywhere, and querying a missing one would fail, so its existence
    // is tested first. Where it is missing, generation goes ahead without this check.
    if (TervixQuery::TableExists(L("selund_cimke")) &&
        TervixQuery::SQLHasRows(L("select kod from selund_cimke where taska=:taska limit 1"), {L("taska")}, {szam})) {
        TervixErrorMessage(Ford(L("Ehhez a táskához már készültek csomagcimkék, nem generálhat újakat!")));
        return;
    }
    // The procedure gets only the key of the job, so changes pending in the editor have to be
    // stored before it runs.
    TaskaMentesEsEllenorzes();
    DispatchHooks.GS1CsomagcimkeGeneralasProc(szam);
}

// ------------------------------------------------------------------ proof check

void TTaskaForm::SetProofEllenorzes()
{
    if (!VanSor(Taska))
        return;
    // The value indexes the list of names, 0 for waiting to be scanned up to 3 for in order.
    // Anything outside that range shows an empty text.
    const int allapot = Fd(Taska, "proofkell")->AsInteger();
    static const char* const nevek[] = {"Beolvasásra vár", "Csak max. 1+1 színes tagok", "Nem szükséges", "Rendben"};
    QString s = allapot >= 0 && allapot <= 3 ? Ford(L(nevek[allapot])) : QString();
    // States 2 and 3 are the ones the two proof buttons set along with a user and a time, so only
    // these have details to show.
    if (allapot == 2 || allapot == 3) {
        QVariant nev;
        TervixQuery::GetSQLValue(L("select nev from felhasznalo where kod=:kod"), {L("kod")},
                                 {Fd(Taska, "proofuserkod")->AsInteger()}, L("nev"), nev);
        TField* ido = Fd(Taska, "proofidopont");
        s += L(" Felhasználó: ") + nev.toString() + L(" Időpont: ") +
             (ido->IsNull() ? QString() : FormatDateTime(L("yy.mm.dd hh:nn:ss"), ido->AsDateTime()));
    }
    teProofEllenorzes->setText(s);
    // Scanning stays possible in state 2, so a proof declared unnecessary can still be scanned and
    // moved to 3.
    lcProofBeolvasBtn->setEnabled(allapot != 3);
}

void TTaskaForm::btnProofBeolvasClick()
{
    if (!VanSor(Taska))
        return;
    QString kod;
    if (!frmGetValue::GetBarCodeValue(Ford(L("Proof azonosító")), Ford(L("Vonalkód:")), kod))
        return;
    // The scanned text must equal the job's code exactly, without trimming. A mismatch leaves the
    // row untouched.
    if (kod != Fd(Taska, "code")->AsString()) {
        TervixErrorMessage(Ford(L("Hibás azonosító!")));
        return;
    }
    Szerkesztes(Taska);
    Fd(Taska, "proofkell")->SetAsInteger(3);
    Fd(Taska, "proofuserkod")->SetAsInteger(TervixCommonTools::AktUserKod);
    Fd(Taska, "proofidopont")->SetAsDateTime(Now());
    // Refreshes the text and disables the scan button, since the state is now 3.
    SetProofEllenorzes();
}

void TTaskaForm::btnProofNemKellClick()
{
    if (!VanSor(Taska) || !TervixQuestion(Ford(L("Valóban nem szükséges a proof?"))))
        return;
    Szerkesztes(Taska);
    // The user and the time are recorded here too, so the display can tell who decided that no
    // proof was needed.
    Fd(Taska, "proofkell")->SetAsInteger(2);
    Fd(Taska, "proofuserkod")->SetAsInteger(TervixCommonTools::AktUserKod);
    Fd(Taska, "proofidopont")->SetAsDateTime(Now());
    SetProofEllenorzes();
}

// ------------------------------------------------------------------ pickers, history, label, header sheet

void TTaskaForm::b_qelt_igeny_valasztasClick()
{
    if (!VanSor(Taska) || !InterfacesHooks.QELTIgenyValasztasProc)
        return;
    // The present value goes in and the chosen one comes back in the same variable. On false the
    // row is not even put into edit.
    QString kod = Fd(Taska, "qelt_igeny_azo")->AsString();
    if (!InterfacesHooks.QELTIgenyValasztasProc(kod))
        return;
    Szerkesztes(Taska);
    Fd(Taska, "qelt_igeny_azo")->SetAsString(kod);
}

void TTaskaForm::b_cikkszam_valasztoClick()
{
    if (!VanSor(Taska) || !InterfacesHooks.DodezCikkszamValasztasProc)
        return;
    // Works like the picker above: the current article number is the starting value, and false
    // leaves the row as it is.
    QString cikkszam = Fd(Taska, "cikkszam")->AsString();
    if (!InterfacesHooks.DodezCikkszamValasztasProc(cikkszam))
        return;
    Szerkesztes(Taska);
    Fd(Taska, "cikkszam")->SetAsString(cikkszam);
}

void TTaskaForm::b_Heidi_TortenetClick()
{
    if (VanSor(Taska) && ProductionHooks.HeidelbergTortenetProc)
        ProductionHooks.HeidelbergTortenetProc(Fd(Taska, "taskaszam")->AsString());
}

void TTaskaForm::cxButton4Click()
{
    // The texts are taken from the row as it stands in the editor; nothing is saved first.
    if (VanSor(Taska) && DispatchHooks.VevoiCimkeProc)
        DispatchHooks.VevoiCimkeProc(Fd(Taska, "taskaszam")->AsString(), Fd(Taska, "cim")->AsString(),
                              Fd(Taska, "cikkszam")->AsString(), Fd(Taska, "csomagolas")->AsString());
}

void TTaskaForm::cxButton6Click(bool Egyedi)
{
    if (!VanSor(Taska))
        return;
    Naploz(L("Táska nyomtatási kép funkció kezdete."));
    try {
        // Inside the try block, so a failed save is logged as well and no printing follows it.
        TaskaMentesEsEllenorzes();
        const QString taskaszam = Fd(Taska, "taskaszam")->AsString();
        if (Egyedi) {
            Naploz(L("Egyedi táska nyomtatás kezdete."));
            // With the hook unassigned, the custom branch only writes its two log lines.
            if (JobSheetsHooks.BoritolapNyomtatasProc)
                JobSheetsHooks.BoritolapNyomtatasProc(Fd(Taska, "szam")->AsInteger(), taskaszam);
            Naploz(L("Egyedi táska nyomtatás vége."));
        } else if (GuiAdatmodul) {
            GuiAdatmodul->TaskakepMutatas(taskaszam);
        }
    } catch (const std::exception& e) {
        NaplozHiba(QString::fromUtf8(e.what()));
        // Passed on after logging, so the caller still learns of the failure and the closing log
        // line is not written.
        throw;
    }
    Naploz(L("Táska nyomtatási kép funkció vége."));
}

// ------------------------------------------------------------------ installation extensions

void TTaskaForm::TaskaFormLetrehozas()
{
    // The order of the tests sets the priority. The first two extensions can run beside any other;
    // after them the first matching profile decides, and the later ones are not looked at.
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    if (p.Technologia(36))
        Kiegeszito(this, "csekk");
    // The Tolvenk installations' calculation page.
    if (p.Csalad1())
        Kiegeszito(this, "tolvenk");
    const auto mutat = [this](std::initializer_list<const char*> Nevek) {
        // Names the form does not have are skipped without an error.
        for (const char* n : Nevek)
            if (QWidget* w = Item(L(n)))
                w->setVisible(true);
    };
    if (p.TaskaSajatLezaras()) {
        Kiegeszito(this, "107");
        return;
    }
    if (p.TaskaWambrelAdatok()) {
        mutat({"lcWambrelItem"});
        Kiegeszito(this, "wambrel");
        return;
    }
    if (p.TaskaZUPFeladas()) {
        mutat({"lcFeladasbtn1", "lcVUVTermekadat"});
        Kiegeszito(this, "zup");
        return;
    }
    if (p.Csalad114()) {
        mutat({"lcFeladasBtn1"});
        Kiegeszito(this, "114");
    } else if (p.Csalad251()) {
        // This family gets two extensions, and its own runs first.
        Kiegeszito(this, "251");
        Kiegeszito(this, "wambrel");
    } else if (p.Csalad372()) {
        mutat({"lcselundTermekadat", "lcFSC1"});
        Kiegeszito(this, "372");
    } else if (p.Csalad238()) {
        // The cost centre field is added first, so it is already in place when the extension runs.
        KoltseghelyBeallitas();
        Kiegeszito(this, "238");
    }
}

// Wraps the content in a new page of pageFo and links the page to the tree, either through an
// existing node or through a new one under Szulo.
void TTaskaForm::TelepitesiLap(QWidget* Tartalom, const QString& Szulo, const QString& Nev, const QString& Felirat)
{
    Tartalom->setParent(this, Qt::Widget);
    auto* lap = new QWidget(pageFo);
    lap->setObjectName(L("lap_") + Nev);
    auto* l = new QVBoxLayout(lap);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Tartalom);
    // setParent hides a widget, so it has to be shown again explicitly.
    Tartalom->show();
    pageFo->addWidget(lap);
    auto* lb = new TLapBetolto(this);
    lb->LayoutLap = lap;
    // A node the tree has for one of the editor's own pages opens the new
    // page instead.
    if (auto it = FNodes.find(Nev); it != FNodes.end() && !it->second.tcLb) {
        // Only a node without a loader is taken over, and it keeps its caption; Felirat is used
        // only when a new node is created.
        it->second.tcLb = lb;
        it->second.tcLapnev = lap->objectName();
        return;
    }
    CreateTaskaListaNode(Szulo, Nev, lb, -1, false, 10, QString(), Felirat);
}

void TTaskaForm::KoltseghelyBeallitas()
{
    // The column exists only in some databases. Without it there is nothing to bind the field to,
    // so it is not created.
    if (!TervixQuery::FieldExists(L("taska"), L("koltseghely_nev")))
        return;
    Naploz(L("VJB költséghely beállítások."));
    auto* item = new QWidget(pageInfolap);
    item->setObjectName(L("lc_ktghely_nev"));
    auto* sor = new QHBoxLayout(item);
    sor->setContentsMargins(0, 0, 0, 0);
    auto* felirat = new QLabel(L("Subledger:"), item);
    felirat->setMinimumWidth(110);
    sor->addWidget(felirat);
    FVJB_Koltseghely_Combo = new TcxDBTextEdit(item);
    FVJB_Koltseghely_Combo->setObjectName(L("sdbcb_ktghely_nev"));
    FVJB_Koltseghely_Combo->DataBinding()->SetDataSource(TaskaSource);
    FVJB_Koltseghely_Combo->DataBinding()->SetDataField(L("koltseghely_nev"));
    sor->addWidget(FVJB_Koltseghely_Combo);
    // Places the field directly after lcKapcs. If lcKapcs were not in this layout, indexOf would
    // return -1 and the field would go to position 0, the top.
    vl_pageInfolap->insertWidget(vl_pageInfolap->indexOf(lcKapcs) + 1, item);
}
