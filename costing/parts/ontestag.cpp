/*
 * Edits a part of the casting technology and lists its costs. The window runs in two ways: as a
 * dialog over a presenter it is given, or embedded with a presenter of its own, where a host
 * drives it through KezeloKitoltes, TagBetoltes and MentesBtnClick. Both constructors end in
 * Letrehozas, which builds the controls and registers the callbacks that the destructor removes.
 * PE prices are copied from the PE table into the part row, and ListOntesTagktg works from that
 * row alone, apart from the calculation's exchange rate.
 */
#include "costing/parts/ontestag.h"

#include "costing/editor/setflxpap.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/infotag.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/layoutcontrol.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QPalette>

#include <cmath>
#include "platform/core/utf8.h"

namespace OntesTag {

using TagSzerkeszto::Regisztralas;
using TagSzerkeszto::TTagSzerkesztoAlap;
using TagSzerkeszto::TTagSzerkesztoLeiras;

namespace {

double F(TDataSet* d, const char* m) { return d->FieldByName(L(m))->AsFloat(); }
bool B(TDataSet* d, const char* m) { return d->FieldByName(L(m))->AsBoolean(); }
using TervixRovid::S;

bool Szerkesztes(const TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }

}  // namespace

void OntesUjTagAlap(TDataSet* t)
{
    // The row must already be in insert or edit state. The name and zero sizes are starting values
    // until a material is picked.
    t->FieldByName(L("papirnev"))->SetAsString(L("?"));
    for (const char* m : {"papirx", "papiry", "vagotty"})
        t->FieldByName(L(m))->SetAsFloat(0);
    t->FieldByName(L("nobeig"))->SetAsBoolean(false);
    t->FieldByName(L("oldal"))->SetAsInteger(1);
    t->FieldByName(L("maxoldal"))->SetAsInteger(1);
    // ListOntesTagktg skips rows with another techkod, so without this the part would get no cost
    // lines.
    t->FieldByName(L("techkod"))->SetAsInteger(TechKod);
}

void PEValasztas(TDataSet* t, TDataSet* pe)
{
    // With no current PE row the part is left alone and is not even put into edit.
    if (!pe->Active() || pe->IsEmpty())
        return;
    if (!Szerkesztes(t))
        t->Edit();
    // The prices are copied, and the cost list later reads pear from the part. A changed PE price
    // therefore reaches this part's list only when PEValasztas runs again.
    t->FieldByName(L("pear"))->SetAsFloat(F(pe, "ar"));
    t->FieldByName(L("pefelfutes"))->SetAsFloat(F(pe, "felfutes"));
    t->FieldByName(L("pebeallas"))->SetAsFloat(F(pe, "beallas"));
    t->FieldByName(L("peatallas"))->SetAsFloat(F(pe, "atallas"));
}

TTagSzerkesztoLeiras OntesLeiras()
{
    TTagSzerkesztoLeiras l;
    l.Nev = L("TOntesTagForm");
    l.Felirat = L("Öntés tag");
    l.TechKod = TechKod;
    l.UjTagAlap = [](TTagSzerkesztoAlap& P) { OntesUjTagAlap(P.Tag()); };
    // a new part (in insert) takes the material at once, "Név:" on OK
    l.AnyagValasztas = [](TTagSzerkesztoAlap& P, int) {
        TDataSet* t = P.Tag();
        // The second argument is true only for a row in insert. The hook's own number is ignored,
        // so the row's state alone decides.
        const bool ok = SetFlxPap::SetFlxPapValasztas(t, t->State() == dsInsert, QString(), sfmLaminalo);
        return ok ? TValasztasEredmeny::OK : TValasztasEredmeny::Megsem;
    };
    return l;
}

void ListOntesTagktg(TDataSet* t, TDataSet* Ktg)
{
    using KoltsegLista::TSor;
    if (t->FieldByName(L("techkod"))->AsInteger() != TechKod)
        return;
    const int kod = t->FieldByName(L("kod"))->AsInteger();
    // The rate is applied to the carrier's total further down; that line's unit price is stored as
    // it stands in papirar.
    const double r = GetGyekData()->GetMunkaArfolyam(t->FieldByName(L("munka"))->AsInteger());
    const double nyomasar = F(t, "nyomasar");
    // Adds one line of machine hours when its flag column is set: 0.5 hours at a nyomasar of 20000
    // gives a total of 10000.
    const auto ora = [&](const char* Feltetel, double Mennyiseg, const char* Nev) {
        if (!B(t, Feltetel))
            return;
        TSor s;
        s.Tag = kod;
        s.Muvelet = 2;
        s.Mennyiseg = Mennyiseg;
        s.Nev = L(Nev);
        s.Me = L("óra");
        s.Ar = nyomasar;
        s.Total = nyomasar * Mennyiseg;
        KoltsegLista::Hozzafuz(Ktg, s, KoltsegLista::kiPozitiv);
    };
    ora("raallaskell", F(t, "raallasar"), "Felfűtés");
    ora("formavaltaskell", F(t, "formavaltasar"), "Beállás");
    // This changeover has a fixed length of one hour, so its total equals nyomasar.
    ora("nobeig", 1, "PE Átállás");
    {
        // Metres per hour: the run is divided by it to get hours. With ford = 6000, nyomasiv =
        // 3000 and nyomasar = 20000 the total is 6000 / 3000 * 20000 = 40000.
        const double perdb = F(t, "nyomasiv");
        TSor s;
        s.Tag = kod;
        s.Muvelet = 2;
        s.PerDb = perdb;
        s.Mennyiseg = F(t, "ford");
        s.Nev = L("Gyártás - ") + S(t, "gepnev") + L(" (@") + FormatFloat(L("0.##"), perdb) + L(")");
        s.Me = L("m");
        s.Ar = nyomasar;
        // Guards the division: without a speed the total is not computed.
        if (perdb > 0)
            s.Total = s.Mennyiseg / perdb * nyomasar;
        KoltsegLista::Hozzafuz(Ktg, s, KoltsegLista::kiPozitiv);
    }
    {
        // the carrier in whole kilograms; per m2 the total is rounded up
        const double biv = std::trunc(F(t, "biv")), x = std::trunc(F(t, "papirx")), suly = std::trunc(F(t, "papirsuly"));
        const double ar = F(t, "papirar");
        // The width goes from millimetres to metres and the weight from grams to kilograms. With
        // biv = 1250, papirx = 1200 and papirsuly = 85 this is 1250 * 1.2 * 0.085 = 127.5, rounded
        // up to 128 kg.
        const double k = std::ceil(biv * (x / 1000) * (suly / 1000));
        TSor s;
        // Material lines go under TagAnyag and operation 7 instead of the part's code and
        // operation 2 used for machine time.
        s.Tag = KoltsegLista::TagAnyag;
        s.Muvelet = 7;
        s.Mennyiseg = k;
        s.Nev = S(t, "papirnev") + L(" ") + QString::number(suly) + L(" g/m2 (") +
                FormatFloat(L("#,##0"), F(t, "bmeter")) + L(" m)");
        s.Me = L("kg");
        s.Ar = ar;
        // ivesar means a price per square metre. It is charged on the exact area, not the rounded
        // kilograms: 1500 m2 at 30.5 and rate 1 gives 45750. Otherwise the 128 kg are charged, and
        // that total is not rounded.
        s.Total = B(t, "ivesar") ? std::ceil(r * biv * (x / 1000) * ar) : r * k * ar;
        KoltsegLista::Hozzafuz(Ktg, s, KoltsegLista::kiMindig);
    }
    // fanyag only decides whether there is a PE line; the quantity comes from pekg.
    if (F(t, "fanyag") > 0) {
        TSor s;
        s.Tag = KoltsegLista::TagAnyag;
        s.Muvelet = 7;
        s.Mennyiseg = F(t, "pekg");
        s.Nev = L("PE - ") + S(t, "penev");
        s.Me = L("kg");
        s.Ar = F(t, "pear");
        // Ar is dereferenced here, so it has to be assigned first.
        s.Total = *s.Ar * s.Mennyiseg;
        KoltsegLista::Hozzafuz(Ktg, s, KoltsegLista::kiMindig);
    }
}

void Regisztralas()
{
    // Registers the dialog together with ListOntesTagktg as its cost lister.
    TagSzerkeszto::LeirasosRegisztralas<TOntesTagForm>(L("Ontestag.OntesRegisztralas"), OntesLeiras,
                                                      ListOntesTagktg);
    // Embedding uses the constructor without arguments, so each embedded window has its own
    // presenter.
    TagBeagyazas::RegisterSzerkeszto(TechKod, []() -> TagBeagyazas::TBeagyazhato* { return new TOntesTagForm(); });
}

}  // namespace OntesTag

TOntesTagForm::TOntesTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner)
    : TTervixDevExForm(AOwner), FP(P)
{
    Letrehozas();
}

TOntesTagForm::TOntesTagForm()
    : TTervixDevExForm(nullptr),
      FSajatP(std::make_unique<TagSzerkeszto::TTagSzerkesztoAlap>(OntesTag::OntesLeiras(), this)),
      FP(*FSajatP)
{
    Letrehozas();
}

void TOntesTagForm::Letrehozas()
{
    TagSzerkeszto::TTagSzerkesztoAlap& P = FP;
    SetPosition(poScreenCenter);
    PEAnyagok = CreateTervixQuery(this, QStringLiteral("select * from peanyag order by id"));
    const auto forras = [this](TDataSet* d, const char* nev) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    dsTag = forras(P.Tag(), "dsTag");
    dsGep = forras(P.Gep(), "dsGep");
    dsPE = forras(PEAnyagok, "dsPE");
    // Has no dataset until SetMunkaDataSet is called, so code reading it has to test for null.
    dsMunka = forras(nullptr, "dsMunka");
    setupUi(this);
    setWindowTitle(P.Leiras().Felirat);
    LayoutControll = new TLayoutControl(this);
    // Must come before AddItem: replaceWidget has to find the panel still in root, and the panel
    // then moves into the control that took its place.
    root->replaceWidget(pnlSzerkeszto, LayoutControll);
    LayoutControll->AddItem(pnlSzerkeszto);
    // Hidden by default; a host can show it through SetElemLathato.
    lcCim->setVisible(false);
    cbGep->SetListSource(dsGep);
    cbGep->SetKeyFieldNames(QStringLiteral("kod"));
    cbGep->SetListFieldNames(QStringLiteral("nev"));
    cbPE->SetListSource(dsPE);
    // PE materials are keyed by name, unlike machines: the part stores the name in penev, and
    // PEClick looks the row up by it.
    cbPE->SetKeyFieldNames(QStringLiteral("nev"));
    cbPE->SetListFieldNames(QStringLiteral("nev"));
    // The order counts: Frissites selects "ív" by index 1, while PlushozEgysegValtozas compares
    // the text. Change all three together.
    cbPlushozEgyseg->addItems({QStringLiteral("%"), QStringLiteral("ív")});
    const auto szerkesztesbe = [](TDataSet* d) {
        if (d->State() != dsEdit && d->State() != dsInsert)
            d->Edit();
    };
    EgyszeruTagok::JeloloKotes(this, chRaallaskell, dsTag, QStringLiteral("raallaskell"), szerkesztesbe);
    EgyszeruTagok::JeloloKotes(this, chFormavaltaskell, dsTag, QStringLiteral("formavaltaskell"), szerkesztesbe);
    EgyszeruTagok::JeloloKotes(this, chNobeig, dsTag, QStringLiteral("nobeig"), szerkesztesbe);
    TKtgListaFrame* keret = P.KtgFrameLetrehozas(lcKtglista);
    lcKtglista->layout()->addWidget(keret);
    keret->show();
    cbGep->OnClick = [this](QObject*) { SetGepComboColor(); };
    cbPE->OnClick = [this](QObject*) { PEClick(); };
    // activated fires only on a choice by the user, so the setCurrentIndex in Frissites does not
    // write phoziv back or put the row into edit.
    QObject::connect(cbPlushozEgyseg, &QComboBox::activated, this, [this](int) { PlushozEgysegValtozas(); });
    QObject::connect(btnNev, &QPushButton::clicked, this, [this] {
        FP.AnyagValasztas(1);
        Frissites();
    });
    QObject::connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    QObject::connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    P.LezartValtozott = [this](bool) { Frissites(); };
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(
        this, ErtesitesMethod(this, &TOntesTagForm::TervixErtesites, QStringLiteral("TervixErtesites")));
}

TOntesTagForm::~TOntesTagForm()
{
    // The global list outlives the window, so the entry made in Letrehozas is removed, with a
    // method object built from the same parts.
    TervixFormDevExUnit::GlobalErtesitesList()->RemoveProc(
        ErtesitesMethod(this, &TOntesTagForm::TervixErtesites, QStringLiteral("TervixErtesites")));
    // FP is still valid here even when the window owns the presenter, because members are
    // destroyed after this body has run.
    FP.LezartValtozott = nullptr;
}

void TOntesTagForm::SetElemLathato(TagBeagyazas::TElem Elem, bool Lathato)
{
    using TagBeagyazas::TElem;
    switch (Elem) {
    case TElem::OkGomb:
        btnOK->setVisible(Lathato);
        break;
    case TElem::MegsemGomb:
        btnMegsem->setVisible(Lathato);
        break;
    case TElem::VerzioCim:
        lcCim->setVisible(Lathato);
        break;
    // Elements this window does not have are ignored.
    default:
        break;
    }
}

void TOntesTagForm::SetMunkaDataSet(TDataSet* Munka)
{
    // The window and the presenter both need the calculation: MentesBtnClick writes to it through
    // dsMunka, so the two must be set together.
    dsMunka->SetDataSet(Munka);
    FP.SetMunka(Munka);
}

void TOntesTagForm::CreateKtgLista(int Techkod)
{
    if (FP.KtgFrame())
        FP.KtgFrame()->CreateKtgLista(Techkod);
}

void TOntesTagForm::KezeloKitoltes(TTagTechFormKezelo& Kezelo)
{
    Kezelo.LayoutControll = LayoutControll;
    // The callbacks capture this, so the host must not call them once the window is gone.
    Kezelo.SetLezart = [this](bool Lezart) { FP.SetLezart(Lezart); };
    Kezelo.tagBetoltes = [this](int Kod) { TagBetoltes(Kod); };
    Kezelo.dTag = FP.Tag();
    Kezelo.MentesBtnClick = [this](QObject*) { MentesBtnClick(); };
}

void TOntesTagForm::TagBetoltes(int Kod)
{
    FP.TagBetoltes(Kod);
    // Frissites sets the cost list by the presenter's lock. The lines below then set it again by
    // the calculation's lezart flag, so this order lets the list stay usable while the form is
    // locked. No calculation row counts as open.
    Frissites();
    TDataSet* m = dsMunka->DataSet();
    const bool lezart = m && m->Active() && !m->IsEmpty() && m->FieldByName(QStringLiteral("lezart"))->AsBoolean();
    if (FP.KtgFrame())
        FP.KtgFrame()->Setenabled2(Kod, !lezart);
}

void TOntesTagForm::MentesBtnClick()
{
    TDataSet* t = FP.Tag();
    TDataSet* m = dsMunka->DataSet();
    {
        // The part and the calculation's figures are one save.
        TPgTransaction tr(GlobalPgConnection.data());
        // The part is written within tr, ahead of the calculation figures taken from its row.
        FP.Iras(tr);
        if (m && m->Active() && !m->IsEmpty()) {
            if (m->State() != dsEdit && m->State() != dsInsert)
                m->Edit();
            for (const char* n : {"meretx", "merety"})
                m->FieldByName(QLatin1String(n))->SetAsFloat(t->FieldByName(QLatin1String(n))->AsFloat());
            // The ordered quantity becomes the calculation's number of copies: rendelt = 5000
            // gives pld = 5000.
            m->FieldByName(QStringLiteral("pld"))->SetAsFloat(t->FieldByName(QStringLiteral("rendelt"))->AsFloat());
            m->Post();
        }
        // An exception above skips this line and also the lock and the event below, so listeners
        // hear only of completed saves.
        tr.Commit();
    }
    // The lock is set before the event, so a listener already finds the part closed.
    FP.SetLezart(true);
    if (TagElmentveEvent)
        TagElmentveEvent(this);
}

void TOntesTagForm::TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant&)
{
    // Only a change of the costing machine data matters here. The machines and PE materials are
    // then read again, and the colour is refreshed because the part's machine may have appeared or
    // gone.
    if (ATipus != seKalkgeptorzs)
        return;
    FP.GepMegnyitas(true);
    PEAnyagok->Close();
    PEAnyagok->Open();
    SetGepComboColor();
}

void TOntesTagForm::Frissites()
{
    grpGyartas->setEnabled(!FP.Lezart());
    // Read back from the widget on purpose: isEnabled() is also false when a parent is disabled,
    // so the other groups and OK then follow the parent too.
    const bool szerkesztheto = grpGyartas->isEnabled();
    grpAnyag->setEnabled(szerkesztheto);
    grpPE->setEnabled(szerkesztheto);
    btnOK->setEnabled(szerkesztheto);
    if (FP.KtgFrame() && FP.TagKod() > 0)
        FP.KtgFrame()->Setenabled2(FP.TagKod(), szerkesztheto);
    // Reopened on each refresh so that PEClick searches current PE rows.
    PEAnyagok->Close();
    PEAnyagok->Open();
    const bool van = FP.Tag()->Active() && !FP.Tag()->IsEmpty();
    cbPlushozEgyseg->setCurrentIndex(van && FP.Tag()->FieldByName(QStringLiteral("phoziv"))->AsBoolean() ? 1 : 0);
    SetGepComboColor();
}

void TOntesTagForm::SetGepComboColor()
{
    QPalette p = cbGep->palette();
    // Light red marks a machine the presenter does not know. A fresh QPalette supplies the normal
    // colour, since the combo's own palette may still hold the red.
    p.setColor(QPalette::Base, FP.GepIsmert() ? QPalette().color(QPalette::Base) : QColor(0xFF, 0x80, 0x80));
    cbGep->setPalette(p);
}

void TOntesTagForm::PEClick()
{
    TDataSet* t = FP.Tag();
    // Searches by the name held in the part row; when it is not found, the prices copied earlier
    // stay.
    if (PEAnyagok->Locate(QStringLiteral("nev"), t->FieldByName(QStringLiteral("penev"))->AsString()))
        OntesTag::PEValasztas(t, PEAnyagok);
}

void TOntesTagForm::PlushozEgysegValtozas()
{
    TDataSet* t = FP.Tag();
    // The combo is not bound to the dataset, so the row is put into edit here before phoziv is
    // written.
    if (t->State() != dsEdit && t->State() != dsInsert)
        t->Edit();
    t->FieldByName(QStringLiteral("phoziv"))->SetAsBoolean(cbPlushozEgyseg->currentText() == QStringLiteral("ív"));
}

void TOntesTagForm::OKClick()
{
    // A failed save leaves the window open with the input still in it.
    if (FP.OkMentes())
        SetModalResult(mrOk);
}
