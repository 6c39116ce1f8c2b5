/*
 * Runs two part editor windows, one for sheeting and one for air-cushion film, as views over a
 * TTagSzerkesztoAlap presenter that supplies the part and machine datasets. The constructors wire
 * widgets, data sources and callbacks; the presenter then calls back to show the window, lock it
 * or colour the machine list. The host hands over the calculation with SetMunkaDataSet and picks
 * the part with TagBetoltes. The sheeting window also derives trim and weight figures from the
 * part row whenever its data changes. The two functions at the end embed the same windows in a
 * host.
 */
#include "costing/parts/ivesitestagform.h"

#include "costing/parts/beagyazottablak.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/infotag.h"
#include "costing/parts/ivesitestag.h"
#include "costing/parts/receptek.h"
#include "costing/parts/tagkiloves.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using TagSzerkeszto::EredmenyMegjelenites;
using TagSzerkeszto::GepSzinezes;
using TagSzerkeszto::TMentesEredmeny;
using TagSzerkeszto::TTagSzerkesztoAlap;
using EgyszeruTagok::Forras;
using EgyszeruTagok::Szerkesztesbe;
using TervixRovid::MezoSzam;

TIvesitestagTagForm::TIvesitestagTagForm(QObject* AOwner)
    : TTervixDevExForm(AOwner),
      FPresenter(std::make_unique<TTagSzerkesztoAlap>(EgyszeruTagok::IvesitesLeiras(), this))
{
    TTagSzerkesztoAlap& p = *FPresenter;
    dsTag = Forras(this, p.Tag(), QStringLiteral("dsTag"));
    dsMunka = Forras(this, nullptr, QStringLiteral("dsMunka"));
    dsGep = Forras(this, p.Gep(), QStringLiteral("dsGep"));
    setupUi(this);
    setWindowTitle(p.Leiras().Felirat);
    // The swap comes first, while pnlSzerkeszto still sits in root, because replaceWidget finds
    // the place by that widget. Only then does the panel move into LayoutControll, so a host can
    // take the whole editing area by that one control.
    LayoutControll = new TLayoutControl(this);
    root->replaceWidget(pnlSzerkeszto, LayoutControll);
    LayoutControll->AddItem(pnlSzerkeszto);
    cbGep->SetListSource(dsGep);
    cbGep->SetKeyFieldNames(QStringLiteral("kod"));
    cbGep->SetListFieldNames(QStringLiteral("nev"));
    cbSzi->SetItems({QStringLiteral("H"), QStringLiteral("K")});
    EgyszeruTagok::JeloloKotes(this, cbDupla, dsTag, QStringLiteral("dupla"), Szerkesztesbe);
    EgyszeruTagok::JeloloKotes(this, cbRaallas, dsTag, QStringLiteral("raallaskell"), Szerkesztesbe);
    // The item order is the stored value: rendelesme 0 is "nettó ív" and 1 is "bruttó kg". The
    // activated signal comes only from a user's choice, so filling the combo from the row doesn't
    // write back.
    cbRendelesme->addItems({QStringLiteral("nettó ív"), QStringLiteral("bruttó kg")});
    connect(cbRendelesme, &QComboBox::activated, this, [this](int i) {
        Szerkesztesbe(FPresenter->Tag());
        FPresenter->Tag()->FieldByName(QStringLiteral("rendelesme"))->SetAsInteger(i);
    });
    // The handler found on dsTag is copied and called first, so replacing OnDataChange doesn't
    // drop it. SzamitottFrissites only reads the row and therefore starts no further change from
    // here.
    const auto regi = dsTag->OnDataChange;
    dsTag->OnDataChange = [this, regi](TDataSource* s, TField* f) {
        if (regi)
            regi(s, f);
        SzamitottFrissites();
    };
    connect(btnSzamol, &QPushButton::clicked, this, [this] { EredmenyMegjelenites(SzamolClick()); });
    connect(btnSzabvany, &QPushButton::clicked, this, [this] { TagKiloves::SzabvanyMeret(*FPresenter); });
    // Without a material chooser in the descriptor the button stays disabled.
    btnAnyag->setEnabled(static_cast<bool>(p.Leiras().AnyagValasztas));
    connect(btnAnyag, &QPushButton::clicked, this, [this] { FPresenter->AnyagValasztas(0); });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    btnMegsem->SetModalResult(mrCancel);
    p.KtgFrameLetrehozas(ktgHely);
    // Called by the presenter when the lock changes. Cancel isn't among the disabled controls.
    p.LezartValtozott = [this](bool Lezart) {
        grpGyartas->setEnabled(!Lezart);
        grpAnyag->setEnabled(!Lezart);
        btnOK->setEnabled(!Lezart);
        btnSzamol->setEnabled(!Lezart);
    };
    // Blocks until the window closes; a result other than mrOk counts as cancelled.
    p.Megjelenites = [this](TTagSzerkesztoAlap&) { return ShowModal() == mrOk; };
    p.GepErtesitesBekotes(this, [this] { GepSzinezes(*FPresenter, cbGep); });
}

TIvesitestagTagForm::~TIvesitestagTagForm() = default;

// The data source and the presenter must get the same dataset: DoShow works out the lock from
// dsMunka, while the presenter uses its own reference.
void TIvesitestagTagForm::SetMunkaDataSet(TDataSet* Munka)
{
    dsMunka->SetDataSet(Munka);
    FPresenter->SetMunka(Munka);
}

void TIvesitestagTagForm::TagBetoltes(int Kod)
{
    FPresenter->TagBetoltes(Kod);
    SzamitottFrissites();
}

// The refresh runs whatever the outcome, so the figures match the row as the save left it.
TMentesEredmeny TIvesitestagTagForm::MentesBtnClick()
{
    const TMentesEredmeny e = EgyszeruTagok::BeagyazottMentes(*FPresenter, TagElmentveEvent, this);
    SzamitottFrissites();
    return e;
}

void TIvesitestagTagForm::SetCimLathato(bool Lathato)
{
    lblCim->setVisible(Lathato);
    edCim->setVisible(Lathato);
}

TMentesEredmeny TIvesitestagTagForm::SzamolClick()
{
    const TMentesEredmeny e = FPresenter->Szamolas();
    SzamitottFrissites();
    return e;
}

// Copies the part row into a plain input struct, lets Ivesites::Szamitott compute from it and
// shows the result. It writes nothing to the dataset, so it may be called at any time, also with
// no part loaded.
void TIvesitestagTagForm::SzamitottFrissites()
{
    TDataSet* t = FPresenter->Tag();
    const bool van = t->Active() && !t->IsEmpty();
    {
        // Keeps handlers on the combo quiet while the stored index is put back. Index -1 shows no
        // choice when there is no row.
        const QSignalBlocker b(cbRendelesme);
        cbRendelesme->setCurrentIndex(van ? t->FieldByName(QStringLiteral("rendelesme"))->AsInteger() : -1);
    }
    // Stays empty without a row, which later blanks the four figures instead of showing zeros.
    std::optional<Ivesites::TSzamitott> sz;
    if (van) {
        Ivesites::TBemenet be;
        be.meretx = MezoSzam(t, "meretx");
        be.merety = MezoSzam(t, "merety");
        be.vagottx = MezoSzam(t, "vagottx");
        be.szi = t->FieldByName(QStringLiteral("szi"))->AsString();
        be.papirx = MezoSzam(t, "papirx");
        be.papirx2 = MezoSzam(t, "papirx2");
        be.papirsuly = MezoSzam(t, "papirsuly");
        // Looked up with FindField because the column may be absent; the part then counts as not
        // double.
        TField* dupla = t->FindField(QStringLiteral("dupla"));
        be.dupla = dupla && dupla->AsBoolean();
        be.PapirM = MezoSzam(t, "papirm");
        be.selejt = MezoSzam(t, "selejt");
        be.befuzes = MezoSzam(t, "befuzes");
        be.tekercsdb = MezoSzam(t, "tekercsdb");
        be.beforgar = MezoSzam(t, "beforgar");
        be.thozmod = MezoSzam(t, "thozmod");
        sz = Ivesites::Szamitott(be);
    }
    // The arguments are evaluated before the call, so the callers below test sz themselves and
    // pass 0 when it is empty; the text is then blank whatever number came in.
    const auto ir = [&sz](QLineEdit* e, double Ertek, int Tizedes) {
        e->setText(sz ? QString::number(Ertek, 'f', Tizedes) : QString());
    };
    ir(edEselekmm, sz ? sz->eselekmm : 0, 0);
    ir(edEselekp, sz ? sz->eselekp : 0, 2);
    ir(edBruttokg, sz ? sz->bruttokg : 0, 2);
    ir(edNettom, sz ? sz->nettom : 0, 1);
    // A negative value means no background. The lowest byte is red, so 0x8080FF gives 255, 128 and
    // 128, a light red.
    const int szin = Ivesites::EselekSzin(sz ? sz->eselekp : 0);
    // The colour value is BGR.
    edEselekp->setStyleSheet(szin < 0 ? QString()
                                           : QStringLiteral("background-color: rgb(%1, %2, %3)")
                                                 .arg(szin & 0xff)
                                                 .arg((szin >> 8) & 0xff)
                                                 .arg((szin >> 16) & 0xff));
}

// The lock is worked out on each show from the calculation held at that moment, then the figures
// and the machine colour follow.
void TIvesitestagTagForm::DoShow()
{
    TTervixDevExForm::DoShow();
    FPresenter->SetLezart(TTagSzerkesztoAlap::MunkaLezart(dsMunka->DataSet()));
    SzamitottFrissites();
    GepSzinezes(*FPresenter, cbGep);
}

// The cost list is saved before the base class closes the window. The frame pointer is tested
// because there may be none.
void TIvesitestagTagForm::DoClose(TCloseAction& Action)
{
    if (TKtgListaFrame* f = FPresenter->KtgFrame())
        f->SaveKtgDS();
    TTervixDevExForm::DoClose(Action);
}

// Built like the sheeting window, but with a recipe list instead of calculated fields, so no
// OnDataChange handler is chained here.
TPufiTagForm::TPufiTagForm(QObject* AOwner)
    : TTervixDevExForm(AOwner),
      FPresenter(std::make_unique<TTagSzerkesztoAlap>(EgyszeruTagok::PufiLeiras(), this))
{
    TTagSzerkesztoAlap& p = *FPresenter;
    qReceptek = CreateTervixQuery(this, QStringLiteral("select * from receptek where rec_x_aktiv = true order by rec_nev"));
    dsTag = Forras(this, p.Tag(), QStringLiteral("dsTag"));
    dsMunka = Forras(this, nullptr, QStringLiteral("dsMunka"));
    dsGep = Forras(this, p.Gep(), QStringLiteral("dsGep"));
    dsReceptek = Forras(this, qReceptek, QStringLiteral("dsReceptek"));
    setupUi(this);
    setWindowTitle(p.Leiras().Felirat);
    LayoutControll = new TLayoutControl(this);
    root->replaceWidget(pnlSzerkeszto, LayoutControll);
    LayoutControll->AddItem(pnlSzerkeszto);
    cbGep->SetListSource(dsGep);
    cbGep->SetKeyFieldNames(QStringLiteral("kod"));
    cbGep->SetListFieldNames(QStringLiteral("nev"));
    cbTermek->SetListSource(dsReceptek);
    cbTermek->SetKeyFieldNames(QStringLiteral("rec_kod"));
    cbTermek->SetListFieldNames(QStringLiteral("rec_nev"));
    EgyszeruTagok::JeloloKotes(this, cbBeallas, dsTag, QStringLiteral("raallaskell"), Szerkesztesbe);
    EgyszeruTagok::JeloloKotes(this, cbAtallas, dsTag, QStringLiteral("formavaltaskell"), Szerkesztesbe);
    connect(btnReceptek, &QPushButton::clicked, this, [this] { ReceptekClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    btnMegsem->SetModalResult(mrCancel);
    p.KtgFrameLetrehozas(ktgHely);
    p.LezartValtozott = [this](bool Lezart) {
        grpGyartas->setEnabled(!Lezart);
        btnOK->setEnabled(!Lezart);
    };
    p.Megjelenites = [this](TTagSzerkesztoAlap&) { return ShowModal() == mrOk; };
    p.GepErtesitesBekotes(this, [this] { GepSzinezes(*FPresenter, cbGep); });
    // Opened last, when cbTermek already has its source, key and list fields.
    qReceptek->Open();
}

TPufiTagForm::~TPufiTagForm() = default;

void TPufiTagForm::SetMunkaDataSet(TDataSet* Munka)
{
    dsMunka->SetDataSet(Munka);
    FPresenter->SetMunka(Munka);
}

// Needs no refresh of its own, unlike the sheeting editor, as this window shows no derived
// figures.
void TPufiTagForm::TagBetoltes(int Kod)
{
    FPresenter->TagBetoltes(Kod);
}

TMentesEredmeny TPufiTagForm::MentesBtnClick()
{
    return EgyszeruTagok::BeagyazottMentes(*FPresenter, TagElmentveEvent, this);
}

void TPufiTagForm::SetCimLathato(bool Lathato)
{
    lblCim->setVisible(Lathato);
    edCim->setVisible(Lathato);
}

// Closing first makes Open run the select again, so new, renamed or deactivated recipes show up in
// cbTermek.
void TPufiTagForm::ReceptekClick()
{
    Receptek::ReceptekMegnyitas();
    qReceptek->Close();
    qReceptek->Open();
}

void TPufiTagForm::DoShow()
{
    TTervixDevExForm::DoShow();
    FPresenter->SetLezart(TTagSzerkesztoAlap::MunkaLezart(dsMunka->DataSet()));
    // Asked again on each show, so a changed right takes effect the next time the window opens.
    btnReceptek->setEnabled(GuiDatamodule::JogEllenorzes(2));
    GepSzinezes(*FPresenter, cbGep);
}

void TPufiTagForm::DoClose(TCloseAction& Action)
{
    if (TKtgListaFrame* f = FPresenter->KtgFrame())
        f->SaveKtgDS();
    TTervixDevExForm::DoClose(Action);
}

namespace Ivesitestag {

// Beagyazas creates the editor and returns it, which lets the title row be set at once. CimRejtve
// is negated because SetCimLathato expects visibility: true hides the label and the edit.
void IvesitesTagFormKezelo(TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool CimRejtve,
                           std::function<void(QObject* Sender)> Mentve)
{
    TagSzerkeszto::Beagyazas<TIvesitestagTagForm>(Kezelo, 103, Munka, std::move(Mentve), -1)->SetCimLathato(!CimRejtve);
}

}  // namespace Ivesitestag

namespace PufiTag {

// Same path as the sheeting editor, with its own window class and code 104.
void PufiTagFormKezelo(TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool CimRejtve,
                       std::function<void(QObject* Sender)> Mentve)
{
    TagSzerkeszto::Beagyazas<TPufiTagForm>(Kezelo, 104, Munka, std::move(Mentve), -1)->SetCimLathato(!CimRejtve);
}

}  // namespace PufiTag
