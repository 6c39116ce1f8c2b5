/*
 * Runs two part editor windows on one shared base form, plus the lane dialog that the first of
 * them opens. The base constructor builds the presenter, hangs the data sources on its datasets,
 * and then shows, hides and captions the widgets according to the technology code. User actions go
 * to the presenter or to LeporelloTag functions, and changes in the part come back through dsTag,
 * whose handler refreshes the sheet count and the help button. The job dataset arrives separately
 * through SetMunkaDataSet and should be set before the window is shown, since DoShow takes the
 * lock from it. The derived forms add just their own row grid and buttons.
 */
#include "costing/parts/ltekercstag.h"

#include "costing/editor/checktag.h"
#include "costing/editor/munka.h"
#include "costing/editor/setlpap.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/infotag.h"
#include "costing/parts/ivestag.h"
#include "costing/parts/leporellotag.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPointer>
#include "platform/core/utf8.h"

using TagSzerkeszto::AblakosRegisztralas;
using TagSzerkeszto::Regisztralas;
using TagSzerkeszto::TMentesEredmeny;
using TagSzerkeszto::TTagSzerkesztoAlap;
using TagSzerkeszto::TTagSzerkesztoLeiras;

namespace {

// D may be null: dsMunka and dsPalya start without a dataset and are given one later.
TDataSource* Forras(QObject* Owner, TDataSet* D, const QString& Nev)
{
    auto* s = new TDataSource(Owner);
    s->setObjectName(Nev);
    s->SetDataSet(D);
    return s;
}

// Calls Edit from the browse state alone, so a row already being edited or inserted is left as it
// is. The tick box bindings take this function as a callback.
void Szerkesztesbe(TDataSet* d)
{
    if (d->State() == dsBrowse)
        d->Edit();
}

QStringList Szamok(std::initializer_list<const char*> Ertekek)
{
    QStringList r;
    for (const char* e : Ertekek)
        r << QString::fromLatin1(e);
    return r;
}

// Light red: an invalid or missing choice ($807FFF).
const QColor CHibasSzin(0xFF, 0x7F, 0x80);

// Hely must not have a layout yet, because Qt refuses a second one on the same widget.
TcxGrid* Racs(QWidget* Hely, TDataSource* Forras, const TGridColumns& Oszlopok)
{
    auto* sor = new QHBoxLayout(Hely);
    sor->setContentsMargins(0, 0, 0, 0);
    auto* g = new TcxGrid(Hely);
    CreateGridView(g, QStringLiteral("tvSorok"), Forras, Oszlopok);
    sor->addWidget(g);
    return g;
}

}  // namespace

TLTekercstagAlapForm::TLTekercstagAlapForm(TTagSzerkesztoLeiras Leiras, QObject* AOwner)
    : TTervixDevExForm(AOwner),
      FPresenter(std::make_unique<TTagSzerkesztoAlap>(std::move(Leiras), this))
{
    TTagSzerkesztoAlap& p = *FPresenter;
    // Leiras was moved into the presenter by the initialiser, so from here on the description is
    // read back through p.
    const bool ldb = p.Leiras().TechKod == LeporelloTag::LDBTechKod;
    dsTag = Forras(this, p.Tag(), QStringLiteral("dsTag"));
    dsMunka = Forras(this, nullptr, QStringLiteral("dsMunka"));
    dsGep = Forras(this, p.Gep(), QStringLiteral("dsGep"));
    dsLevezetes = Forras(this, p.Adat(L("levezetes")), QStringLiteral("dsLevezetes"));
    // The base decides which rows the grid will show, inks (Szitatag) or lanes (TagPapir). The
    // derived constructors rely on dsSorok being ready when they build the grid.
    dsSorok = Forras(this, p.Adat(ldb ? L("Szitatag") : L("TagPapir")), QStringLiteral("dsSorok"));
    setupUi(this);
    setWindowTitle(p.Leiras().Felirat);
    cbGep->SetListSource(dsGep);
    cbGep->SetKeyFieldNames(QStringLiteral("kod"));
    cbGep->SetListFieldNames(QStringLiteral("nev"));
    cbGep->OnEditValueChanged = [this](QObject*) { GepValtozas(); };
    cbLevezetes->SetListSource(dsLevezetes);
    cbLevezetes->SetKeyFieldNames(QStringLiteral("kod"));
    cbLevezetes->SetListFieldNames(QStringLiteral("nev"));
    cbFixpld->SetItems({QStringLiteral("pld"), QStringLiteral("db/pld")});
    cbIvpalya->SetItems(Szamok({"1", "2", "3", "4", "6", "8", "12", "16"}));
    cbHajtascoll->SetItems(ldb ? Szamok({"2", "3", "4", "4,16", "6", "6,25", "8", "8,33", "12", "12,5", "24", "25"})
                                 : Szamok({"6", "6,25", "8", "8,33", "12", "12,5", "24", "25"}));
    const QStringList fajtak = {QStringLiteral("1:1"), QStringLiteral("1:2"), QStringLiteral("1:3"),
                                QStringLiteral("micro")};
    for (TcxDBComboBox* c : {cbLep1tipus, cbLep2tipus, cbLep3tipus, cbLep4tipus, cbLep6tipus})
        c->SetItems(fajtak);
    using EgyszeruTagok::JeloloKotes;
    const std::pair<QCheckBox*, const char*> jelolok[] = {
        {cbLcs, "lcs"},           {cbNobeig, "nobeig"},   {cbMosaskell, "mosaskell"},
        {cbMontir, "montir"},     {cbRaallaskell, "raallaskell"}, {cbMasol, "masol"},
        {cbFormavaltaskell, "formavaltaskell"}, {cbFixzu, "fixzu"}, {cbLep1, "lep1"},
        {cbLep2, "lep2"},         {cbLep3, "lep3"},       {cbLep4, "lep4"},
        {cbLep5, "lep5"},         {cbLep6, "lep6"}};
    for (const auto& [jelolo, mezo] : jelolok)
        JeloloKotes(this, jelolo, dsTag, QString::fromLatin1(mezo), Szerkesztesbe);
    // toggled also fires when the box is changed by code, so the two fields follow a value coming
    // from the data as well as a click.
    connect(cbFixzu, &QCheckBox::toggled, this, [this] { FixSzabaly(); });
    // A handler already sitting on dsTag is kept and called first. Assigning over it without this
    // would cut off whatever was bound earlier.
    const auto regi = dsTag->OnDataChange;
    dsTag->OnDataChange = [this, regi](TDataSource* s, TField* f) {
        if (regi)
            regi(s, f);
        IvFrissites();
        // A change reported without a field refreshes the sheet count but skips the part check.
        // DoShow runs that check itself when the window opens.
        if (f)
            SugoFrissites();
    };
    // Each technology's finishing captions.
    const char* const feliratok12[] = {"UV szárítás", "Riccelés", "Mech. sorszám.", "Ink-jet", "Perforáció"};
    const char* const feliratok14[] = {"Keresztperforáció:", "Hosszperforáció:", "Szakaszperforáció:",
                                       "Szélperforáció:",    "Stancolás",        "Lapperforáció:"};
    // BeigSzam bounds the index into the caption arrays: five entries for technology 12, six for
    // the variant. A higher count needs a longer array and another tick box in BeigJelolo. The
    // captions hold accented letters, hence fromUtf8 here where plain ASCII names use fromLatin1.
    for (int i = 1; i <= LeporelloTag::BeigSzam(p.Leiras().TechKod); ++i)
        BeigJelolo(i)->setText(QString::fromUtf8(ldb ? feliratok14[i - 1] : feliratok12[i - 1]));
    // What each variant edits.
    for (QWidget* w : std::initializer_list<QWidget*>{cbLep1tipus, cbLep2tipus, cbLep3tipus, cbLep4tipus,
                                                      cbLep6tipus, cbLep6, grpPapir, grpFestekek})
        w->setVisible(ldb);
    // GepValtozas later toggles the widgets BeigElemek returns for the current variant, so the
    // kind combos and count fields hidden here for the other variant stay hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{edLep3db, edLep5db, grpPalyak, lblTovabbnyomas,
                                                      edTovabbnyomas, lblHozmod, edHozmod, lblFotojel,
                                                      edFotojel})
        w->setVisible(!ldb);
    if (ldb) {
        lblIvpalya->setText(QStringLiteral("Db/ív:"));
        lblPlushoz->setText(QStringLiteral("Plusz hozzálék:"));
    }
    connect(btnNev, &QPushButton::clicked, this, [this] { FPresenter->AnyagValasztas(0); });
    connect(btnSugo, &QPushButton::clicked, this, [] { Checktag::CheckTagMegjelenites(); });
    // The modal result is set after a successful save and not otherwise, so a refused save leaves
    // the window open with the entries still in it.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (OkClick())
            SetModalResult(mrOk);
    });
    btnMegsem->SetModalResult(mrCancel);
    p.KtgFrameLetrehozas(ktgHely);
    // The new lock value is ignored because Allapot asks the presenter for it.
    p.LezartValtozott = [this](bool) { Allapot(); };
    // The presenter opens the window through this callback and learns from the result whether OK
    // closed it.
    p.Megjelenites = [this](TTagSzerkesztoAlap&) { return ShowModal() == mrOk; };
}

// Both callbacks capture this. FPresenter is destroyed with the members while dsTag still exists,
// so a late data change would otherwise run IvFrissites without a presenter.
TLTekercstagAlapForm::~TLTekercstagAlapForm()
{
    FPresenter->LezartValtozott = nullptr;
    dsTag->OnDataChange = nullptr;
}

QCheckBox* TLTekercstagAlapForm::BeigJelolo(int I) const
{
    QCheckBox* const j[] = {cbLep1, cbLep2, cbLep3, cbLep4, cbLep5, cbLep6};
    return j[I - 1];
}

// Collects the widgets that appear and vanish together with option I. For technology 12, option 3
// gives cbLep3 and edLep3db; for the variant it gives cbLep3 and cbLep3tipus, while option 5 gives
// cbLep5 alone because its kind entry is null.
std::vector<QWidget*> TLTekercstagAlapForm::BeigElemek(int I) const
{
    const bool ldb = FPresenter->Leiras().TechKod == LeporelloTag::LDBTechKod;
    std::vector<QWidget*> r{BeigJelolo(I)};
    if (ldb) {
        QWidget* const fajta[] = {cbLep1tipus, cbLep2tipus, cbLep3tipus, cbLep4tipus, nullptr,
                                  cbLep6tipus};
        if (fajta[I - 1])
            r.push_back(fajta[I - 1]);
    } else if (I == 3) {
        r.push_back(edLep3db);
    } else if (I == 5) {
        r.push_back(edLep5db);
    }
    return r;
}

// Answers from the stored flags, not from the widgets. It is false for an index out of range and
// also until a press has been accepted, as FBeig is empty up to then.
bool TLTekercstagAlapForm::BeigLathato(int I) const
{
    return I >= 1 && size_t(I) <= FBeig.size() && FBeig[size_t(I - 1)];
}

// The form and the presenter each hold the job: IvFrissites and DoShow read it from dsMunka, so
// both must be given the same dataset.
void TLTekercstagAlapForm::SetMunkaDataSet(TDataSet* Munka)
{
    dsMunka->SetDataSet(Munka);
    FPresenter->SetMunka(Munka);
}

void TLTekercstagAlapForm::TagBetoltes(int Kod)
{
    FPresenter->TagBetoltes(Kod);
    Allapot();
    GepValtozas();
    FixSzabaly();
}

void TLTekercstagAlapForm::GepValtozas()
{
    TDataSet* t = FPresenter->Tag();
    // Without a part row there is no press to judge; FGepRendben and the colour keep their
    // previous state.
    if (!t->Active() || t->IsEmpty())
        return;
    std::vector<bool> l;
    FGepRendben = LeporelloTag::GepValtas(*FPresenter, l);
    cbGep->SetStyleColor(FGepRendben ? QColor() : CHibasSzin);
    // The flags in l are taken over on success alone. A rejected press colours the combo and
    // leaves the options of the last accepted press on screen.
    if (!FGepRendben)
        return;
    FBeig = l;
    for (int i = 1; i <= int(FBeig.size()); ++i)
        for (QWidget* w : BeigElemek(i))
            w->setVisible(FBeig[size_t(i - 1)]);
}

// Changes just the enabled state; the values in the two fields stay as they are when "Fix" is
// cleared.
void TLTekercstagAlapForm::FixSzabaly()
{
    const bool fix = cbFixzu->isChecked();
    edNhozalek->setEnabled(fix);
    edKhozalek->setEnabled(fix);
}

bool TLTekercstagAlapForm::OkClick()
{
    // a blinking part check opens its window first
    if (IvesTag::TagEllenorzesProc && !btnSugo->isHidden())
        IvesTag::TagEllenorzesProc(*FPresenter);
    // Errors and warnings are joined into one message, but the return value comes from Mentve. A
    // save that produced only warnings therefore shows them and still lets the window close.
    const TMentesEredmeny e = FPresenter->Mentes();
    const QStringList uzenet = e.Hibak + e.Figyelmeztetesek;
    if (!uzenet.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(uzenet.join(QLatin1Char('\n')));
    return e.Mentve;
}

// btnMegsem is not touched, so a locked part can still be opened, looked at and left.
void TLTekercstagAlapForm::Allapot()
{
    const bool szerkesztheto = !FPresenter->Lezart();
    for (QWidget* w : std::initializer_list<QWidget*>{grpTag, grpPapir, grpMuveletek, grpBeig,
                                                      grpPalyak, grpFestekek})
        w->setEnabled(szerkesztheto);
    btnOK->setVisible(szerkesztheto);
}

void TLTekercstagAlapForm::SugoFrissites()
{
    TDataSet* t = FPresenter->Tag();
    // The order of the conditions matters: the part check runs on an open part with a row and is
    // skipped otherwise, which hides the button.
    btnSugo->setVisible(t->Active() && !t->IsEmpty() && IvesTag::Ellenorzes(*FPresenter, btnSugo).Van);
}

void TLTekercstagAlapForm::IvFrissites()
{
    TDataSet* t = FPresenter->Tag();
    TDataSet* m = dsMunka->DataSet();
    // The count is 0 unless both the part and the job are open and have a row. m is tested before
    // use because dsMunka may have no dataset.
    const int iv = t->Active() && !t->IsEmpty() && m && m->Active() && !m->IsEmpty()
                       ? GetGyekData()->getTagLeporelloIv(t, m)
                       : 0;
    lblIvErtek->setText(FormatFloat(QStringLiteral("# ### ###"), iv).trimmed());
}

void TLTekercstagAlapForm::DoShow()
{
    TTervixDevExForm::DoShow();
    // The lock is worked out again at each showing, so a change in the job between two showings is
    // picked up.
    FPresenter->SetLezart(TTagSzerkesztoAlap::MunkaLezart(dsMunka->DataSet()));
    GepValtozas();
    FixSzabaly();
    IvFrissites();
    SugoFrissites();
}

void TLTekercstagAlapForm::DoClose(TCloseAction& Action)
{
    // The cost list is saved on closing whatever the modal result is, and before the base class
    // handles the close. Without a cost frame the step is skipped.
    if (TKtgListaFrame* f = FPresenter->KtgFrame())
        f->SaveKtgDS();
    TTervixDevExForm::DoClose(Action);
}

TLTekercstagForm::TLTekercstagForm(QObject* AOwner)
    : TLTekercstagAlapForm(LeporelloTag::Leiras(), AOwner), FTagAl(new TTagAlForm())
{
    // The base leaves grdSorok null, so each variant creates its own grid, on its own panel and
    // with its own columns.
    grdSorok = Racs(Elemek().pnlPalyak, dsSorok,
                    {{"szin1", "E."}, {"szin2", "H."}, {"papirnev", "Papír"}, {"papirsuly", "g/m2"},
                     {"papirx", "Szél."}, {"papirar", "EUR/t"}, {"megjegyzes", "Megjegyzés"}});
    connect(Elemek().btnUjPalya, &QPushButton::clicked, this, [this] { UjPalyaClick(); });
    connect(Elemek().btnModosit, &QPushButton::clicked, this, [this] { ModositClick(); });
    connect(Elemek().btnMasol, &QPushButton::clicked, this, [this] { MasolClick(); });
    connect(Elemek().btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
}

TLTekercstagForm::~TLTekercstagForm()
{
    // The dialog was created without an owner, so this form has to delete it.
    delete FTagAl;
}

namespace {

// One paper window serves the lane buttons and the lane dialog. It is created on first use and
// handed to the application; the QPointer turns null if the window is destroyed, and the next call
// then creates a new one.
bool LapPapirValasztas(TDataSet* Palya, TDataSet* Tag, int Mod)
{
    static QPointer<TSetLPapForm> f;
    if (!f) {
        f = CreateForm<TSetLPapForm>(nullptr);
        Application()->OwnForm(f);
    }
    return f->SetLepPapir(Palya, Tag, Mod);
}

}  // namespace

void TLTekercstagForm::UjPalyaClick()
{
    // The paper window and the lane dialog go in as callbacks, so the steps of adding a lane stay
    // in LeporelloTag and this form supplies the windows. The second callback returns true on OK.
    LeporelloTag::UjPalya(Presenter(), LapPapirValasztas,
                          [this](TDataSet* p) { return FTagAl->Szerkesztes(p, Presenter().Tag()); });
}

void TLTekercstagForm::ModositClick()
{
    LeporelloTag::PalyaModositas(Presenter(), LapPapirValasztas,
                                 [this](TDataSet* p) { return FTagAl->Szerkesztes(p, Presenter().Tag()); });
}

void TLTekercstagForm::MasolClick()
{
    LeporelloTag::PalyaMasolas(Presenter());
}

void TLTekercstagForm::TorlesClick()
{
    LeporelloTag::SorTorles(Presenter().Adat(L("TagPapir")));
}

TLDBTekercstagForm::TLDBTekercstagForm(QObject* AOwner) : TLTekercstagAlapForm(LeporelloTag::LDBLeiras(), AOwner)
{
    grdSorok = Racs(Elemek().pnlFestekek, dsSorok, {{"nev", "Festék"}, {"megjegyzes", "Megjegyzés"}});
    // Typing into the cells is switched off; the inks are changed through the buttons below.
    grdSorok->ActiveView()->OptionsData.Editing = false;
    connect(Elemek().btnFestekUj, &QPushButton::clicked, this, [this] { LeporelloTag::FestekUj(Presenter()); });
    connect(Elemek().btnFestekModosit, &QPushButton::clicked, this,
            [this] { LeporelloTag::FestekModositas(Presenter()); });
    connect(Elemek().btnFestekMasol, &QPushButton::clicked, this, [this] { LeporelloTag::FestekMasolas(Presenter()); });
    connect(Elemek().btnFestekTorol, &QPushButton::clicked, this,
            [this] { LeporelloTag::SorTorles(Presenter().Adat(L("Szitatag"))); });
}

TTagAlForm::TTagAlForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsPalya = Forras(this, nullptr, QStringLiteral("dsPalya"));
    setupUi(this);
    setWindowTitle(QStringLiteral("Tekercses pálya"));
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    btnMegsem->SetModalResult(mrCancel);
    connect(btnPapirtorzs, &QPushButton::clicked, this, [this] {
        // Both pointers are set while Szerkesztes runs and null otherwise, so outside it the
        // button does nothing.
        if (dsPalya->DataSet() && FTag)
            LapPapirValasztas(dsPalya->DataSet(), FTag, 0);
    });
}

TTagAlForm::~TTagAlForm()
{
    dsPalya->SetDataSet(nullptr);
}

// The lane is bound for the length of the modal call and released afterwards. Nothing is posted or
// cancelled here: the caller has to act on the returned value.
bool TTagAlForm::Szerkesztes(TDataSet* Palya, TDataSet* Tag)
{
    dsPalya->SetDataSet(Palya);
    FTag = Tag;
    const bool ok = ShowModal() == mrOk;
    dsPalya->SetDataSet(nullptr);
    FTag = nullptr;
    return ok;
}

// Also empty when no lane or part is bound, which lets the window close. The press comes from the
// part's row, the width from the lane's.
QString TTagAlForm::SzelessegHiba() const
{
    TDataSet* p = dsPalya->DataSet();
    if (!p || !FTag)
        return {};
    return LeporelloTag::TekercsSzelessegHiba(FTag->FieldByName(QStringLiteral("gep"))->AsInteger(),
                                              p->FieldByName(QStringLiteral("papirx"))->AsFloat());
}

// On a bad width the modal result stays unset, so the dialog remains open for correction after the
// translated message.
void TTagAlForm::OKClick()
{
    const QString hiba = SzelessegHiba();
    if (!hiba.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(kxsimpletranstools::GlobalTransTool()->CrossTransEx(hiba));
        return;
    }
    SetModalResult(mrOk);
}

// Repeats the check of OKClick without a message, so an mrOk set in some other way cannot close
// the window with a bad width.
bool TTagAlForm::CloseQuery()
{
    // The width is checked for OK only: "Mégsem" and the close box leave.
    if (ModalResult() == mrOk && !SzelessegHiba().isEmpty())
        return false;
    return TTervixDevExForm::CloseQuery();
}

namespace LTekercstag {

void Regisztralas()
{
    AblakosRegisztralas<TLTekercstagForm>(QStringLiteral("dmTekercs.LeporelloRegisztralas"));
    AblakosRegisztralas<TLDBTekercstagForm>(QStringLiteral("dmTekercs.LDBLeporelloRegisztralas"));
}

}  // namespace LTekercstag
