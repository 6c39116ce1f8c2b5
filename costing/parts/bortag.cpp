/*
 * Builds the window in which one envelope part is edited, and the function that embeds it in a
 * host editor. The window owns a presenter that holds the part's row, its companion row "bortag"
 * and the lock state; data sources tie both rows to the controls, and the buttons pass the
 * presenter on to shared envelope routines. A host first hands over the job with SetMunkaDataSet,
 * then loads a part with TagBetoltes, which reads the partner from that job. Check box edits stay
 * pending in the companion row until TagMentes posts them, so both save paths call it first.
 */
#include "costing/parts/bortag.h"

#include "costing/editor/setpapir.h"
#include "costing/engine/tagtechformkezelo.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/beagyazottablak.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/infotag.h"
#include "costing/parts/szitaszinpanel.h"
#include "costing/parts/tagkiloves.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QVBoxLayout>

#include "hooks/stockitemshooks.h"

using TagSzerkeszto::TMentesEredmeny;
using TagSzerkeszto::TTagSzerkesztoAlap;
using EgyszeruTagok::Forras;

namespace {

// The query comes back closed with its parameter set. GepekFrissitese opens it, so a combo bound
// to it has no rows until then.
TTervixQuery* GepLista(QObject* Owner, int TechKod)
{
    TTervixQuery* q =
        CreateTervixQuery(Owner, QStringLiteral("select * from gep where techkod = :techkod and aktiv order by kod"));
    q->ParamByName(QStringLiteral("techkod"))->SetAsInteger(TechKod);
    return q;
}

// The combo stores the machine's kod and shows its nev. One source can serve several combos, as
// dsAblakGep does for the two window machines.
void Lista(TcxDBLookupComboBox* Combo, TDataSource* Gepek)
{
    Combo->SetListSource(Gepek);
    Combo->SetKeyFieldNames(QStringLiteral("kod"));
    Combo->SetListFieldNames(QStringLiteral("nev"));
}

}  // namespace

TBorTagForm::TBorTagForm(QObject* AOwner)
    : TTervixDevExForm(AOwner),
      FPresenter(std::make_unique<TTagSzerkesztoAlap>(EgyszeruTagok::BoritekLeiras(), this))
{
    TTagSzerkesztoAlap& p = *FPresenter;
    dsTag = Forras(this, p.Tag(), QStringLiteral("dsTag"));
    TDataSet* bortag = p.Adat(QStringLiteral("bortag"));
    // A first edit of a part without a companion row makes one, tied to it.
    bortag->OnNewRecord = [this](TDataSet* d) {
        // TagKod is read when the row is created, not when the handler is set, so the new row
        // belongs to the part loaded at that moment.
        d->FieldByName(QStringLiteral("tag"))->SetAsInteger(FPresenter->TagKod());
    };
    dsBortag = Forras(this, bortag, QStringLiteral("dsBortag"));
    // Starts without a dataset. Code that reads the job through this source must cope with null
    // until SetMunkaDataSet has run.
    dsMunka = Forras(this, nullptr, QStringLiteral("dsMunka"));
    qOfszetGep = GepLista(this, 1);
    qStancGep = GepLista(this, 101);
    qAblakGep = GepLista(this, 102);
    qBoritekGep = GepLista(this, 100);
    dsOfszetGep = Forras(this, qOfszetGep, QStringLiteral("dsOfszetGep"));
    dsStancGep = Forras(this, qStancGep, QStringLiteral("dsStancGep"));
    dsAblakGep = Forras(this, qAblakGep, QStringLiteral("dsAblakGep"));
    dsBoritekGep = Forras(this, qBoritekGep, QStringLiteral("dsBoritekGep"));

    // The named widgets exist from here on. The combos and the check boxes that Jelolo looks up by
    // object name can't be bound any earlier.
    setupUi(this);
    // The editing area sits in the layout control a host re-parents.
    LayoutControll = new TLayoutControl(this);
    // The layout control takes the panel's slot in root while the panel still marks that slot.
    // Only then does the panel move inside it.
    root->replaceWidget(pnlSzerkeszto, LayoutControll);
    LayoutControll->AddItem(pnlSzerkeszto);
    Lista(cbGep, dsOfszetGep);
    Lista(cbStancgep, dsStancGep);
    Lista(cbAblakgep1, dsAblakGep);
    Lista(cbAblakgep2, dsAblakGep);
    Lista(cbBoritekgep, dsBoritekGep);
    cbSzi->SetItems({QStringLiteral("H"), QStringLiteral("K"), QStringLiteral("-")});
    cbAblakhonnan1->SetItems({QStringLiteral("Alulról:"), QStringLiteral("Felülről:")});
    cbAblakhonnan2->SetItems({QStringLiteral("Alulról:"), QStringLiteral("Felülről:")});
    lblVerzioCim->setVisible(false);
    edVerzioCim->setVisible(false);
    JeloloKotes("cbOfszet", dsBortag, "lofszet");
    JeloloKotes("cbStanc", dsBortag, "lstanc");
    JeloloKotes("cbAblak1", dsBortag, "lablak1");
    JeloloKotes("cbAblak2", dsBortag, "lablak2");
    JeloloKotes("cbRagaszt", dsBortag, "lragaszt");
    JeloloKotes("cbKulsozaras", dsBortag, "kulsozaras");
    JeloloKotes("cbKartonozva", dsBortag, "kartonozva");
    // This flag is bound to the part's own row, while the seven above sit on the companion row.
    // The edit handler in JeloloKotes tells the two apart by dataset.
    JeloloKotes("cbFixzu", dsTag, "fixzu");

    pnlSzinek = new TSzitaSzinPanel(TNyomdaProfil::Aktualis(), pnlSzerkeszto);
    pnlSzinek->setObjectName(QStringLiteral("pnlSzinek"));
    pnlSzinek->tvSzita->GetColumnByFieldName(QStringLiteral("szin1"))->SetCaption(QStringLiteral("K."));
    pnlSzinek->tvSzita->GetColumnByFieldName(QStringLiteral("szin2"))->SetCaption(QStringLiteral("B."));
    vlLayout->addWidget(pnlSzinek);
    p.KtgFrameLetrehozas(ktgHely);
    connect(btnOK, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(btnSzabvany, &QPushButton::clicked, this, [this] { TagKiloves::SzabvanyMeret(*FPresenter); });
    connect(btnAnyagTorles, &QPushButton::clicked, this, [this] { EgyszeruTagok::BoritekAnyagTorles(*FPresenter); });
    connect(btnDobozTorles, &QPushButton::clicked, this, [this] { EgyszeruTagok::BoritekDobozTorles(*FPresenter); });
    // The three machine buttons share one clearing routine and differ only in the field name they
    // pass.
    connect(btnStancTorles, &QPushButton::clicked, this,
            [this] { EgyszeruTagok::BoritekGepTorles(*FPresenter, QStringLiteral("stancgep")); });
    connect(btnAblak1Torles, &QPushButton::clicked, this,
            [this] { EgyszeruTagok::BoritekGepTorles(*FPresenter, QStringLiteral("ablakgep1")); });
    connect(btnAblak2Torles, &QPushButton::clicked, this,
            [this] { EgyszeruTagok::BoritekGepTorles(*FPresenter, QStringLiteral("ablakgep2")); });
    // Without an installed stock hook both buttons do nothing. With one, Doboz decides whether the
    // picked stock item fills the box or the material of the envelope.
    const auto keszlet = [this](bool Doboz) {
        if (!StockItemsHooks.KeszletCikkValasztasProc)
            return;
        SetPapir::TKeszletKereses k;
        StockItemsHooks.KeszletCikkValasztasProc(k, [this, Doboz](const TDataSet& Cikk) {
            auto* c = const_cast<TDataSet*>(&Cikk);
            if (Doboz)
                EgyszeruTagok::BoritekDobozCikkbol(*FPresenter, c);
            else
                EgyszeruTagok::BoritekAnyagCikkbol(*FPresenter, c);
        });
    };
    connect(btnAnyagKeszlet, &QPushButton::clicked, this, [keszlet] { keszlet(false); });
    connect(btnDobozKeszlet, &QPushButton::clicked, this, [keszlet] { keszlet(true); });
    // Locking disables the input groups, the colour panel and OK, but the window itself stays
    // enabled and can still be closed.
    p.LezartValtozott = [this](bool Lezart) {
        grpFo->setEnabled(!Lezart);
        grpAnyag->setEnabled(!Lezart);
        grpKonfekcio->setEnabled(!Lezart);
        btnOK->setEnabled(!Lezart);
        pnlSzinek->setEnabled(!Lezart);
    };
    // First opening of the machine lists. The subscription on the next line repeats it whenever
    // the presenter reports a change of machines.
    GepekFrissitese();
    p.GepErtesitesBekotes(this, [this] { GepekFrissitese(); });
}

TBorTagForm::~TBorTagForm() = default;

// Returns null when no check box has that object name, so the names passed in must match those in
// the form's design.
QCheckBox* TBorTagForm::Jelolo(const char* Nev) const
{
    return findChild<QCheckBox*>(QLatin1String(Nev));
}

// Before a tick is written, its dataset has to be in edit state. The companion row may not exist
// yet, so it goes through BortagSzerkesztes; the part's row gets a plain Edit, and only from
// browse state, so a row being inserted stays an insert.
void TBorTagForm::JeloloKotes(const char* Nev, TDataSource* Forras, const char* Mezo)
{
    EgyszeruTagok::JeloloKotes(this, Jelolo(Nev), Forras, QLatin1String(Mezo), [this](TDataSet* d) {
        if (d == FPresenter->Adat(QStringLiteral("bortag")))
            EgyszeruTagok::BortagSzerkesztes(*FPresenter);
        else if (d->State() == dsBrowse)
            d->Edit();
    });
}

void TBorTagForm::SetMunkaDataSet(TDataSet* Munka)
{
    dsMunka->SetDataSet(Munka);
    FPresenter->SetMunka(Munka);
}

void TBorTagForm::SetVerzioCim(bool Lathato)
{
    lblVerzioCim->setVisible(Lathato);
    edVerzioCim->setVisible(Lathato);
}

// The presenter loads first because the cost frame is then enabled by its lock state. The colour
// panel gets -1 as partner when the job is unset, closed or empty.
void TBorTagForm::TagBetoltes(int Kod)
{
    FPresenter->TagBetoltes(Kod);
    if (TKtgListaFrame* f = FPresenter->KtgFrame())
        f->Setenabled2(Kod, !FPresenter->Lezart());
    TDataSet* m = dsMunka->DataSet();
    pnlSzinek->Megnyitas(Kod, m && m->Active() && !m->IsEmpty() ? GetGyekData()->GetPartnerCodeFormMunka(m) : -1);
}

// A closed or merely browsed companion row has nothing pending and is left alone.
bool TBorTagForm::TagMentes()
{
    TDataSet* b = FPresenter->Adat(QStringLiteral("bortag"));
    if (b->Active() && b->State() != dsBrowse)
        b->Post();
    return true;
}

// Posting comes first, so that ticks still held in the edit buffer are in the companion row when
// the embedded save runs.
TMentesEredmeny TBorTagForm::MentesBtnClick()
{
    TagMentes();
    return EgyszeruTagok::BeagyazottMentes(*FPresenter, TagElmentveEvent, this);
}

void TBorTagForm::SetLezart(bool Lezart)
{
    FPresenter->SetLezart(Lezart);
}

// Closing before opening forces the rows to be read again, so new or deactivated machines show up
// in the combos.
void TBorTagForm::GepekFrissitese()
{
    for (TTervixQuery* q : {qOfszetGep, qStancGep, qAblakGep, qBoritekGep}) {
        q->Close();
        q->Open();
    }
}

// Posts the companion row and ends the window with mrOk. The embedded save with its warnings
// belongs to MentesBtnClick.
void TBorTagForm::OkClick()
{
    TagMentes();
    SetModalResult(mrOk);
}

// The lock is worked out again from the job each time the window is shown, which replaces a value
// given earlier through SetLezart.
void TBorTagForm::DoShow()
{
    TTervixDevExForm::DoShow();
    FPresenter->SetLezart(TTagSzerkesztoAlap::MunkaLezart(dsMunka->DataSet()));
}

// The cost list is saved whatever the modal result is, and before the base class handles the
// close.
void TBorTagForm::DoClose(TCloseAction& Action)
{
    if (TKtgListaFrame* f = FPresenter->KtgFrame())
        f->SaveKtgDS();
    TTervixDevExForm::DoClose(Action);
}

namespace BorTag {

// The lock callback given to the host holds a plain pointer to the new form, so it may be called
// only while that form exists.
void BorTagFormKezelo(TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool VerzioCim,
                      std::function<void(QObject* Sender)> Mentve)
{
    TBorTagForm* f = TagSzerkeszto::Beagyazas<TBorTagForm>(Kezelo, 100, Munka, std::move(Mentve), 100,
                                                           {QStringLiteral("btnOK")});
    f->SetVerzioCim(VerzioCim);
    Kezelo.SetLezart = [f](bool l) { f->SetLezart(l); };
}

}  // namespace BorTag
