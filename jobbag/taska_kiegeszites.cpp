// The editor's remaining set-up, loading and closing steps: the attached
// files and custom fields pages, the to-do state buttons and menus, the
// tree's row height, the web-shop pre-job bag, the graphic job bags' items,
// the weights, the invoice and security-printer checks of the close query
// and the postings to outside systems on close.
#include "jobbag/taska.h"

#include "communication/attachments/fajlok.h"
#include "communication/followup/todolezaras.h"
#include "costing/engine/gyekdata_ujtaska.h"
#include "costing/engine/gyekdatamodule.h"
#include "customfields/frmegyenimezok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "framework/tvpx_ifaces.h"
#include "jobbag/sapvisszajelzes.h"
#include "jobbag/taskadiszpo.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/gui/forms.h"
#include "ui/guidatamodule.h"

#include "ui/framerichedit.h"
#include "ui/tervixdbnevcombo.h"
#include "platform/editors/richedit.h"

#include "ui_taska.h"

#include <QAction>
#include <QCheckBox>
#include <QBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <memory>
#include "hooks/interfaceshooks.h"
#include "hooks/invoicinghooks.h"
#include "hooks/productionhooks.h"
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace Taska {

}  // namespace Taska

namespace {

using TervixRovid::Fd;
using TervixRovid::VanSor;
using TervixRovid::Ford;
QString IgenNem(bool b) { return b ? L("igen") : L("nem"); }

// The tree's rows are 3 pixels higher than the default.
class TNodeMagassag : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        return QStyledItemDelegate::sizeHint(o, i) + QSize(0, 3);
    }
};

// A satellite window's surface into a page of the editor.
void Beagyazas(TForm* Keret, QWidget* Hely)
{
    // The window flag has to go first, so that the form becomes an ordinary child widget and not a
    // separate window. Reparenting hides a widget in Qt, which is why it is shown explicitly at
    // the end.
    Keret->setWindowFlags(Qt::Widget);
    Keret->SetBorderStyle(bsNone);
    Keret->setParent(Hely);
    if (!Hely->layout())
        new QVBoxLayout(Hely);
    Hely->layout()->addWidget(Keret);
    static_cast<QWidget*>(Keret)->setVisible(true);
}

}  // namespace

// Sets up what doesn't depend on a loaded job bag: the satellite windows are created and the
// callbacks connected here, while their data arrives later through BetoltesKiegeszites,
// EgyeniMezokMutatasa and the page loaders. The callbacks capture this and the files window, so
// both must outlive them.
void TTaskaForm::KiegeszitoBeallitasok()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    DiszpoMuveletekBeallitasa();
    TagokLetrehozas();
    TelepitesiGombokBeallitasa();
    TaskaMenu->setItemDelegate(new TNodeMagassag(TaskaMenu));

    // web orders: the page of the web-order frame, which its unit fills
    if (p.TaskaWebesMegrendeles()) {
        Naploz(L("WYSK elemek."));
        CreateTaskaListaNode(QString(), L("wysk"), nullptr, -1, false, -1, L("PageWysk"), L("Webes megrendelés"));
        // The page exists even if no unit has registered under this key; then it is simply left
        // unfilled.
        auto it = Taska::TaskaFormKiegeszitok.find(L("wysk"));
        if (it != Taska::TaskaFormKiegeszitok.end() && it->second)
            it->second(this);
    }

    // custom fields
    Naploz(L("Egyéni mező alablak létrehozása."));
    auto* egyeni = new Tfrm_EgyeniMezok(this);
    egyeni->setObjectName(L("frmTaskaEgyeniMezok"));
    Beagyazas(egyeni, page_egyenimezok);
    EgyeniMezokFrame = egyeni;

    // the to-do buttons
    const std::pair<const char*, int> todoGombok[] = {{"btnVisszaAllapot", 5}, {"btnImprimalasAllitas", 7},
                                                      {"btnPrepressAllitas", 10}, {"btnDiszpoAllapot", 3},
                                                      {"btnAnyagleAllapot", 1}, {"btnKisAnyagleAllapot", 1}};
    for (const auto& [nev, tipus] : todoGombok)
        if (TButton* b = Gomb(L(nev)))
            SetTodoAllitobtn(b, tipus);

    // attached files: the window in job-bag mode, its node follows its changes
    Naploz(L("Táska fájlok alablak létrehozása."));
    TFajlokForm* fajlok = nullptr;
    Fajlok::FajlokFormLetrehozasa(L("TSK"), 0, QString(), fajlok, false, false);
    // Passing the flags along keeps it a separate window for now, since setParent without them
    // would clear the window type. As a child it is deleted together with the editor. It moves
    // into its page only when that page is first loaded.
    fajlok->setParent(this, fajlok->windowFlags());
    fajlok->setObjectName(L("frmTaskaFajlok"));
    fajlok->SetTaskahoz();
    // Set after SetTaskahoz and before any job bag code is given, so that changes of the file list
    // reach the tree's node.
    fajlok->FajlokDBValtozott = [this] { FajlokNodeFrissites(); };
    FajlokFrame = fajlok;
    if (const TTaskaNode* n = Node(L("fajlok")); n && n->tcLb) {
        n->tcLb->Lapbetoltes = [this, fajlok](TLapBetolto* s) {
            Naploz(L("Fájlok lap betöltés."));
            // An empty page means the first load, and only then is the window embedded. On later
            // loads it is already a direct child of the page and just its data is checked.
            if (s->LayoutLap && s->LayoutLap->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty()) {
                Naploz(L("A fájlok lap aktiválása."));
                Beagyazas(fajlok, s->LayoutLap);
            }
            Naploz(L("Kell-e frissíteni?"));
            const int szam = Fd(Taska, "szam")->AsInteger();
            // The list is kept if it is open for the same job bag. Closing the page closes the
            // dataset, so returning to the page reads the files again even for an unchanged code.
            if (fajlok->Fajlok->Active() && fajlok->kod == szam) {
                Naploz(L("Nem szükséges."));
                return;
            }
            Naploz(L("Fájlok adathalmaz aktív: ") + IgenNem(fajlok->Fajlok->Active()) + L("\r\n") +
                   L("Beállított táska ID: ") + QString::number(fajlok->kod));
            fajlok->SetUjKod(szam, Fd(Taska, "taskaszam")->AsString());
        };
        n->tcLb->Lapbezaras = [fajlok](TLapBetolto*) {
            Naploz(L("Táska fájlok mentése."));
            // A file row in edit mode is posted before the dataset is closed, so that typed text
            // is not lost with the edit buffer.
            if (fajlok->Fajlok->Active() && fajlok->Fajlok->State() != dsBrowse)
                fajlok->Fajlok->Post();
            Naploz(L("Táska fájlok adathalmazok bezárása."));
            fajlok->Fajlok->Close();
            Naploz(L(" - kész."));
        };
    }

    // leaving a page's fields refreshes its node while the editor is shown
    const std::pair<TcxCustomEdit*, const char*> mezok[] = {
        {elomemo->Editor, "elo"}, {nyommemo->Editor, "nyomas"}, {kotmemo->Editor, "kot"},
        {alvmemo->Editor, "alv"}, {dbeSorszamjel, "sorszam"},   {dbeSorszamtol, "sorszam"},
        {dbeSorszamig, "sorszam"}};
    // Several fields may share a node: the three numbering fields all refresh the one called
    // sorszam. The visibility test leaves out exits that occur while the editor is hidden, for
    // example during loading or closing.
    for (const auto& [e, node] : mezok) {
        const QString n = L(node);
        e->OnExit = [this, n](QObject*) {
            if (isVisible())
                UpdateTaskaNodes(false, n);
        };
    }
    connect(cbErtesites, &QCheckBox::toggled, this, [this](bool b) {
        // The row is put into edit mode only if the value really differs, so setting the box to
        // the stored value does not make the job bag look modified.
        if (VanSor(Taska) && Fd(Taska, "ertesites")->AsBoolean() != b) {
            if (Taska->State() == dsBrowse)
                Taska->Edit();
            Fd(Taska, "ertesites")->SetAsBoolean(b);
        }
        // A failed refresh of the node is dropped on purpose: the value is already in the row, and
        // the tick should not end in an error.
        try {
            UpdateTaskaNodes(false, L("gepindul"));
        } catch (const Exception&) {
        }
    });

    // the weights of the info page
    cxceInfoNettoKg->setReadOnly(true);
    ceGperPld->setReadOnly(true);
}

// ------------------------------------------------------------------ to-do state buttons and menus

void TTaskaForm::SetTodoAllitobtn(TButton* Gomb, int Tipus)
{
    if (!Gomb)
        return;
    Gomb->setToolTip(TodoLezaras::TodoTipusNev(Tipus) + L(" ") + Ford(L("feladat")));
    auto* menu = new QMenu(Gomb);
    menu->setObjectName(Gomb->objectName() + L("_menu"));
    // 4 is not offered. Each state must be a single digit for the packing of the tag below.
    for (int allapot : {0, 1, 2, 3, 5}) {
        QAction* a = menu->addAction(TodoLezaras::TodoAllapotNev(allapot));
        const int tag = allapot + 10 * Tipus;
        a->setData(tag);
        connect(a, &QAction::triggered, this, [this, tag] { TodoAllapotMenuClick(tag); });
    }
    Gomb->setMenu(menu);
}

// Writes the chosen state and, only if that succeeded, refreshes in order: the to-do dataset, the
// tree and the job bag's tasks, then the button captions. A dataset that was closed stays closed.
void TTaskaForm::TodoAllapotMenuClick(int Tag)
{
    if (!VanSor(Taska))
        return;
    const int tipus = Tag / 10, allapot = Tag % 10;
    if (!TodoLezaras::TaskaTodoAllapotBeallitasa(Fd(Taska, "szam")->AsInteger(), tipus, allapot))
        return;
    if (Todo->Active()) {
        Todo->Close();
        Todo->Open();
    }
    UpdateTodoNodes();
    KoltsegGombokBetoltes();
}

void TTaskaForm::UpdateTodoNodes()
{
    UpdateTaskaNodes(true, QString());
    Taska::TaskaFeladatBeallitas(this);
}

void TTaskaForm::FajlokNodeFrissites()
{
    if (!VanSor(Taska))
        return;
    // The node's data comes partly from this query, so it is reopened before the node is
    // refreshed; a closed query is left alone.
    if (TaskainfoSQL->Active()) {
        TaskainfoSQL->Close();
        TaskainfoSQL->Open();
    }
    UpdateTaskaNodes(false, L("fajlok"));
}

void TTaskaForm::EgyeniMezokMutatasa()
{
    Naploz(L("Egyéni mezők beállítása."));
    auto* e = static_cast<Tfrm_EgyeniMezok*>(EgyeniMezokFrame);
    // Does nothing until KiegeszitoBeallitasok has created the frame and a job bag is loaded.
    if (e && VanSor(Taska))
        e->Elem_Mutatasa(L("taska"), L("Táska: ") + Fd(Taska, "taskaszam")->AsString(), Fd(Taska, "szam")->AsInteger(),
                         QString(), true);
}

// ------------------------------------------------------------------ loading

void TTaskaForm::ElotaskaKezeles()
{
    // All the conditions must hold: the profile, both flags, state 0 and a filled cikkszam. The
    // last serves as the key of the web order in the query below.
    if (!TNyomdaProfil::Aktualis().Csalad1() || !Fd(Taska, "elotaska")->AsBoolean() ||
        !Fd(Taska, "tirvalesk")->AsBoolean() || Fd(Taska, "allapot")->AsInteger() != 0 ||
        Fd(Taska, "cikkszam")->AsString().isEmpty())
        return;
    Naploz(L("Tírvalesk előtáska kezelés"));
    TervixShowMessage(Ford(L("A webshopból új megrendelés érkezett, az adatai kitöltésre kerülnek.")));
    std::unique_ptr<TTervixQuery> r(
        CreateTervixQuery(nullptr, L("select * from tk_w2prendeles where or_autocalcid = :id")));
    r->ParamByName(L("id"))->SetAsString(Fd(Taska, "cikkszam")->AsString());
    r->Open();
    // The row stays in edit mode when this method ends; storing it is left to the caller or to the
    // next save. The job row, on the other hand, is posted here.
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    if (!r->IsEmpty()) {
        const auto o = [&r](const char* n) { return Fd(r.get(), n)->AsString(); };
        // An order marked as a sample gets no to-dos, but its other data is taken over in the same
        // way.
        if (!Fd(r.get(), "or_sample")->AsBoolean())
            TodoLezaras::TaskaTodokLetrehozasa(Taska);
        Fd(Taska, "rendszam")->SetAsString(o("or_ordernumber"));
        Fd(Taska, "fizmod")->SetAsString(o("or_paymethod"));
        // Builds an address block from columns that differ only in their prefix: or_billto with
        // lastname reads or_billtolastname, or_shipto with city reads or_shiptocity. One routine
        // thus serves both the billing and the delivery address.
        const auto cim = [&o](const char* Elotag) {
            const QString e = QString::fromLatin1(Elotag);
            const auto f = [&o, &e](const char* n) { return o((e + QString::fromLatin1(n)).toLatin1().constData()); };
            return L(" Név: ") + f("lastname") + L(" ") + f("firstname") + L("\r") + L("Cég: ") + f("compname") +
                   L("\r") + L("Adószám: ") + f("compvat") + L("\r") + L("Cím: ") + f("postal") + L(" ") + f("city") +
                   L("\r") + f("streetnum") + L("\r") + L("Telefon: ") + f("phone");
        };
        const QString memo = Fd(Taska, "memo")->AsString() + L("\r") + L("Számlázási cím: ") + L("\r") +
                             cim("or_billto") + L("\r\r") + L("Szállítási cím: ") + L("\r") + cim("or_shipto") +
                             L("\r") + L("Mód: ") + o("or_delmethod");
        // The text is added after the existing memo, not in place of it. Trimming removes the
        // leading line break that an empty memo would leave.
        Fd(Taska, "memo")->SetAsString(memo.trimmed());
        if (VanSor(Munka)) {
            if (Munka->State() == dsBrowse)
                Munka->Edit();
            Fd(Munka, "pld")->SetValue(Fd(r.get(), "or_qty")->AsVariant());
            Fd(Munka, "meretx")->SetValue(Fd(r.get(), "or_proddim_x")->AsVariant());
            Fd(Munka, "merety")->SetValue(Fd(r.get(), "or_proddim_y")->AsVariant());
            Fd(Munka, "meretz")->SetValue(Fd(r.get(), "or_proddim_z")->AsVariant());
            Munka->Post();
        }
    }
    // Clearing the flag makes the first condition fail on later loads, so the order is not taken
    // over again once the row is saved.
    Fd(Taska, "elotaska")->SetAsBoolean(false);
}

// Moves the values of the loaded job bag into the controls that are not bound to a field. It
// relies on KiegeszitoBeallitasok having created the windows, and on a current row in Taska.
void TTaskaForm::BetoltesKiegeszites()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // the project of the job bag
    if (GuiAdatmodul)
        GuiAdatmodul->ProjektFelirat(teProjectNev, Fd(Taska, "projectkod")->AsInteger());
    // graphic job bags of the 366 family
    if (p.Csalad366()) {
        const bool vr = Fd(Taska, "vr")->AsBoolean();
        // These items are shown for a graphic job bag but not hidden for another one, whereas the
        // next group is switched both ways.
        for (const char* n : {"GrafLeiras", "lcFolyamat", "lcFolyamat2"})
            if (QWidget* w = Item(L(n)); w && vr)
                w->setVisible(true);
        for (const char* n : {"lcbtnKalkModositas", "lcbtnAnyagok", "GroupBox2"})
            if (QWidget* w = Item(L(n)))
                w->setVisible(!vr);
        SetTaskaListaNode(L("taska"), QString(), vr ? 0 : 1, -1, -1, -1);
    }
    SetProofEllenorzes();
    {
        // Without the blocker, setting the box would raise toggled, whose handler refreshes a node
        // and may put the row into edit mode during loading.
        const QSignalBlocker b(cbErtesites);
        cbErtesites->setChecked(Fd(Taska, "ertesites")->AsBoolean());
    }
    {
        const QSignalBlocker b(cbMintaOk);
        cbMintaOk->setChecked(Fd(Taska, "mintaok")->AsBoolean());
    }
    // The blocked signal can't start this handler, so it is called directly to bring the dependent
    // controls in line with the box.
    cbMintaOkChange();
    Naploz(L("A táska fájlok alablak kapja meg a táska kódját: ") + Fd(Taska, "szam")->AsString());
    // Given the code now, so that the page loader finds a matching kod and doesn't have to set it
    // again while the dataset is open.
    if (auto* f = static_cast<TFajlokForm*>(FajlokFrame))
        f->SetUjKod(Fd(Taska, "szam")->AsInteger(), Fd(Taska, "taskaszam")->AsString());
    Naploz(L("Memo gombsorok és alapértelmezett fontok beállítása."));
    for (TRichEditFrame* re : RichEditFrames()) {
        QString naplo;
        re->SetDefaultFontsAndRefreshButtons(TRichEditFrame::DefaultFont(), naplo);
        Naploz(naplo);
    }
    Naploz(L(" - kész."));
    // weights: the net weight of the job bag or of its job, and grams per copy
    SulyMezokBeallitasa();
}

// ------------------------------------------------------------------ close query

bool TTaskaForm::ZarasSzamlaAranyEllenorzes()
{
    Naploz(L("Táska számlázási info ellenőrzés."));
    // The check runs only if it is switched on and a hook is set; otherwise closing may go on.
    if (!GyekDataModule::FigyelParam.tulnagyszamla || !InvoicingHooks.CheckSzamlaTaskaAranyProc)
        return true;
    // Exact up to the hook, which takes a double.
    const double ertek = TervixTaskaData::SzamlazandoErtek(Taska).ToDouble();
    if (InvoicingHooks.CheckSzamlaTaskaAranyProc(Fd(Taska, "szam")->AsInteger(), ertek))
        return true;
    // A refused amount takes the user to the invoice node, and the false result keeps the editor
    // open.
    ValasztNode(L("szamla"));
    return false;
}

// Checks in a fixed order and stops at the first failure: rating, salesman, calculator, contact,
// then the approver. Only a wrong rating may be overridden by the user. Other profiles and deleted
// job bags pass without checks.
bool TTaskaForm::ZarasBiztonsagiEllenorzes()
{
    if (!TNyomdaProfil::Aktualis().Csalad251())
        return true;
    Naploz(L("Biztonsági nyomda ellenőrzések."));
    Naploz(L("Táskaszám: ") + Fd(Taska, "taskaszam")->AsString());
    Naploz(L("Táska minősítés ellenőrzés."));
    if (TaskaToroltJelzo)
        return true;
    QString hiba;
    if (!Taska::Taska_Minosites_Ellenorzes(Fd(Taska, "dodez_minosites")->AsString(), hiba) &&
        !TervixQuestion(L("A Dodez minősítés hibás. ") + Ford(hiba) + L("\rEnnek ellenére bezárja az ablakot?")))
        return false;
    // Accepts any code above 0 without looking it up; zero or a negative one is reported with the
    // given name and stops the closing.
    const auto felhasznalo = [](int Kod, const QString& Nev) {
        if (Kod > 0)
            return true;
        TervixErrorMessage(L("A ") + Nev + L(" kitöltetlen vagy érvénytelen!"));
        return false;
    };
    Naploz(L("Kereskedő ellenőrzése."));
    if (!felhasznalo(Fd(Taska, "kereskedo")->AsInteger(), L("kereskedő")))
        return false;
    Naploz(L("Gyekes ellenőrzése."));
    if (!felhasznalo(Fd(Taska, "userkod")->AsInteger(), L("gyekes")))
        return false;
    Naploz(L("Kontakt ellenőrzés."));
    // the contact must be one of the contact selector's list
    const auto kontaktja = [this](int Kod) {
        // The list is opened on demand. Locate moves the selector's own cursor, so the check
        // leaves the list standing on the contact it found.
        TTervixQuery* lista = NevCombo->ListQuery();
        if (!lista->Active())
            lista->Open();
        return Kod >= 1 && lista->Locate(L("kod"), Kod);
    };
    if (!kontaktja(Fd(Taska, "nev")->AsInteger())) {
        TervixErrorMessage(L("A táska kontakt nincs kitöltve, vagy hibás!"));
        return false;
    }
    Naploz(L("Imprimáló ellenőrzése."));
    const bool vr = Fd(Taska, "vr")->AsBoolean();
    Naploz(L("VR táska: ") + IgenNem(vr) + L(" / ") + L("Imprimáló kódja: ") + Fd(Taska, "impnev")->AsString());
    // A graphic job bag's approver is written below, which needs edit mode. The row remains in
    // edit mode for the other job bags as well.
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    if (vr) {
        // A graphic job bag is approved by its own contact, which was found in the list just
        // before, so no further check is needed.
        Fd(Taska, "impnev")->SetAsInteger(Fd(Taska, "nev")->AsInteger());
        Fd(Taska, "imprimalas")->SetAsBoolean(true);
        return true;
    }
    const bool bejelolve = Fd(Taska, "imprimalas")->AsBoolean();
    const int impnev = Fd(Taska, "impnev")->AsInteger();
    Naploz(L("Imprimálás bejelölve: ") + IgenNem(bejelolve));
    // Remains false if approval is not ticked, if no approver is chosen, or if the approver is not
    // in the list. All three cases end in the same message.
    bool listaban = false;
    if (bejelolve && impnev > 0) {
        QVariant nev;
        // The name is read only for the log; whether the approver is acceptable is decided by
        // kontaktja alone.
        TervixQuery::GetSQLValue(L("select kod, nev from nev where kod = :kod"), {L("kod")}, {impnev}, L("nev"), nev);
        Naploz(L("Név: ") + (nev.isValid() && !nev.isNull() ? nev.toString() : L("Nincs ilyen kontakt!")));
        listaban = kontaktja(impnev);
        if (!listaban)
            Naploz(L("A kontakt nincs benne a kiválaszható listában!"));
    }
    if (!listaban) {
        Naploz(L("Nincs imprimáló!"));
        TervixShowMessage(L("Nincs külső imprimáló, vagy nincs beikszelve!"));
        // The page holding the selector is brought up first, since a control on a page not shown
        // can't take the focus.
        ValasztNode(L("elo"));
        ImprimaloCombo->setFocus();
        return false;
    }
    return true;
}

// Requires a contact, then lets the hook post the job bag, and finally asks for the customs tariff
// number in state 80. A false result holds the window open, and at that last test the posting has
// already been done.
bool TTaskaForm::ZarasZUPEllenorzes()
{
    if (!TNyomdaProfil::Aktualis().TaskaZUPFeladas() || TaskaToroltJelzo)
        return true;
    Naploz(L("Táska kontakt és feladás ellenőrzés."));
    if (Fd(Taska, "nev")->AsInteger() < 1) {
        TervixShowMessage(L("Nincs kontakt!"));
        return false;
    }
    if (InterfacesHooks.ZUPTaskaFeladasProc) {
        QString hiba;
        if (!InterfacesHooks.ZUPTaskaFeladasProc(Taska, hiba)) {
            TervixShowMessage(hiba);
            return false;
        }
    }
    if (Fd(Taska, "allapot")->AsInteger() == 80 && Fd(Taska, "vtsz")->AsString().trimmed().isEmpty()) {
        TervixShowMessage(L("A VTSz szám nincs megadva!"));
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ close

void TTaskaForm::ZarasAzonositoEllenorzes()
{
    if (!TNyomdaProfil::Aktualis().TaskaAblakAzonositoFigyeles())
        return;
    // Compares the window's present identifier with the one noted earlier in FHandle. A difference
    // is logged and shown but does not stop the closing, as the method returns nothing.
    if (QString::number(quintptr(winId())) != FHandle) {
        Naploz(L("Megváltozott azonosító!"));
        TervixShowMessage(L("Megváltozott azonosító!"));
    }
}

bool TTaskaForm::ZarasTagModositas()
{
    if (!TagModositasvan)
        return true;
    // click() runs the connected handler before it returns, so the flag read afterwards shows
    // whether an edit is still open. If it is, the false result stops the closing.
    btnKalkModositas->click();
    return !TagModositasvan;
}

void TTaskaForm::ZarasElottiLepesek()
{
    const int szam = Fd(Taska, "szam")->AsInteger();
    if (TNyomdaProfil::Aktualis().FolyamatHataridoKorrekcio()) {
        Naploz(L("Folyamat határidő korrekció."));
        TField* sz = Fd(Taska, "szallitas");
        QDateTime hatarido = sz->IsNull() ? QDateTime() : DateTimeToQDateTime(sz->AsDateTime());
        // Seconds are dropped: 14:35:27 becomes 14:35:00. An empty delivery date leaves the value
        // invalid, and the update then writes NULL into the deadlines.
        if (hatarido.isValid())
            hatarido.setTime(QTime(hatarido.time().hour(), hatarido.time().minute()));
        // The processes are tied to the job bag by its number text, not by the code in szam, and
        // all of them get the same deadline.
        TervixQuery::ExecSQLParams(L("update folyamat set hatarido=:hatarido where taska=:taska"),
                                   {L("hatarido"), L("taska")},
                                   {hatarido.isValid() ? QVariant(hatarido) : QVariant(), Fd(Taska, "taskaszam")->AsString()});
    }
    Naploz(L("Kell diszpó?"));
    // The question about a first dispatch line comes up only if the setting is on and the job bag
    // is not marked tas_keszaru.
    if (GyekDataModule::FigyelParam.taskanincsdiszpo && !Fd(Taska, "tas_keszaru")->AsBoolean()) {
        // Opens the dispatch dataset if needed; an unopened one says nothing about whether there
        // are lines, hence the Active test after it.
        CheckDiszpoOpen();
        if (FTaskaDiszpo->Active() && FTaskaDiszpo->IsEmpty() &&
            TervixQuestion(Ford(L("Felvesz egy sort a diszpóra?")))) {
            Naploz(L("Új diszpo."));
            const double munkaPld = VanSor(Munka) ? Fd(Munka, "pld")->AsFloat() : 0;
            // The new line gets the job's copy count, or 0 without a job. The to-do of type 3 is
            // offered for closing only after the line was requested.
            TaskaDiszpo::UjDiszpoTaskahoz(szam, TaskaDiszpo::ujdiszpoAutoUj, 0, munkaPld);
            Naploz(L("Todo lezárás."));
            TodoLezaras::TaskaTodoLezarasa(Todo, szam, 3, false, Ford(L("Lezárja a Szállítási lista feladatot?")),
                                           true);
        }
    }
}

// Posts the job bag to the outside systems that are set up, one after the other. Each hook is
// tested before its call, so a missing one is skipped. Exceptions are not caught here: one would
// prevent the later postings and reach the caller.
void TTaskaForm::EgyediFeladasok()
{
    Naploz(L("Táska egyedi feladások kezdete."));
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const int szam = Fd(Taska, "szam")->AsInteger();
    const QString taskaszam = Fd(Taska, "taskaszam")->AsString();
    if (FOn_Selund_Taska_Vovidev_Feladas)
        FOn_Selund_Taska_Vovidev_Feladas();
    if (p.Csalad427() && InterfacesHooks.HurolTaskaFeladasProc) {
        Naploz(L("Hurol feladás."));
        InterfacesHooks.HurolTaskaFeladasProc(taskaszam);
    }
    if (InterfacesHooks.TaskaInfoExportProc)
        InterfacesHooks.TaskaInfoExportProc(Taska);
    // The order of the tests matters: the activity hook must exist before it can be asked, and the
    // posting is made only if it answers yes.
    if (InterfacesHooks.QELTInterfeszAktivProc && InterfacesHooks.QELTInterfeszAktivProc() && InterfacesHooks.QELTTaskaIgenyAllapotFeladasProc)
        InterfacesHooks.QELTTaskaIgenyAllapotFeladasProc(szam, TervixCommonTools::AktUserKod);
    if (TVPX_IFACES::KVSAPAktiv()) {
        Naploz(L("SAP vevői rendelés készültség visszajelzés kezdete."));
        // Only a job bag with a filled tas_kvs_vr_iktatoszam is reported back; blanks alone count
        // as empty. The result is just logged and does not affect the closing.
        if (!Fd(Taska, "tas_kvs_vr_iktatoszam")->AsString().trimmed().isEmpty()) {
            const bool ok = SAPVisszajelzes::TaskaKeszultsegJelentes(Taska, szam);
            Naploz(L("Sikeres volt: ") + IgenNem(ok));
        } else {
            Naploz(L("A táskához nem kell SAP visszajelzés."));
        }
    }
    Naploz(L("Táska egyedi feladások vége."));
}

void TTaskaForm::ZaroFeladasok()
{
    const QString taskaszam = Fd(Taska, "taskaszam")->AsString();
    if (TervixCommonTools::IsNavisionFeladasAktiv() && InterfacesHooks.NavisionTaskaFeladasProc) {
        Naploz(L("Navision feladás."));
        // An error of this posting is logged and goes no further, so that the posting below is
        // still tried and the editor can close.
        try {
            InterfacesHooks.NavisionTaskaFeladasProc(taskaszam);
        } catch (const std::exception& e) {
            NaplozHiba(QString::fromUtf8(e.what()));
        }
    }
    if (GyekDataModule::AdmParam.heidiautofeladas && !TNyomdaProfil::Aktualis().HeidiAutoFeladasNelkul()) {
        Naploz(L("Heidi feladás."));
        // FindField gives null if the dataset has no such field, unlike a lookup that raises an
        // error. A missing field counts as not set, so the job bag is posted.
        TField* tirvalesk = Taska->FindField(L("tirvalesk"));
        if (tirvalesk && tirvalesk->AsBoolean()) {
            Naploz(L("Tírvalesk aktív, nem adjuk fel a táskát!"));
        } else {
            Naploz(L("Táska feladás eljárás meghívása."));
            if (ProductionHooks.HeidelbergAutoFeladasProc)
                ProductionHooks.HeidelbergAutoFeladasProc(taskaszam.trimmed());
        }
    }
}
