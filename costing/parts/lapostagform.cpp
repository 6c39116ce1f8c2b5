/*
 * Runs the shared editor window of board, plotter, digital, screen and "Szita" parts on top of a
 * part editor object that holds the data and does the saving. The constructor creates every
 * control once, hides those that RejtettElemek names for the technology and the press profile, and
 * binds the rest. From then on a change of the part row reaches the form through dsTag's
 * OnDataChange, while larger changes such as another machine or a lock go through Frissites.
 * FFrissit keeps the two paths from running into each other. OKClick hands over to the editor's
 * Mentes and closes the window only after a successful save.
 */
#include "costing/parts/lapostagform.h"

#include "costing/editor/checktag.h"
#include "costing/editor/montirvazlattorzs.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/tech/tech_segedek.h"
#include "costing/parts/digittag.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/infotag.h"
#include "costing/parts/ivestag.h"
#include "costing/parts/kasirdata.h"
#include "costing/parts/plottertag.h"
#include "costing/parts/szitaszinpanel.h"
#include "costing/parts/szitatag.h"
#include "costing/parts/tagkiloves.h"
#include "costing/parts/tablatag.h"
#include "costing/parts/tagszerkesztoalap.h"

#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixszotarcds.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QTimer>

#include <cmath>
#include "platform/core/utf8.h"

namespace {

// Starts an edit only from browse state on an existing row. A row already being edited or inserted
// is left alone, so the call can stand before any write.
void Szerkesztesbe(TDataSet* d)
{
    if (d->Active() && d->State() == dsBrowse && !d->IsEmpty())
        d->Edit();
}

bool Van(TDataSet* d) { return d->Active() && !d->IsEmpty(); }

// The edit and its label of each field.
QStringList Mezok(std::initializer_list<const char*> Nevek)
{
    // "futo" gives "edFuto" and "lblFuto". The names must not be empty, since the first letter is
    // replaced directly.
    QStringList r;
    for (const char* m : Nevek) {
        QString n = QString::fromLatin1(m);
        n[0] = n[0].toUpper();
        r << QStringLiteral("ed") + n << QStringLiteral("lbl") + n;
    }
    return r;
}

// Items that go together.
const QStringList Fix{L("cbFixzu"), L("edNhozalek"), L("lblNhozalek"), L("edKhozalek"), L("lblKhozalek")};
const QStringList Jeloltek{L("lblJeloltek"), L("btnJelolt1"), L("btnJelolt2"), L("btnUjraszamol")};
const QStringList Csomagolas{L("lblKepszam"), L("edKepszam"), L("lblTablakalkmod"), L("cbTablakalkmod"),
                             L("lblAnyageur"), L("cbAnyageur")};
const QStringList Kategoriak{L("lblGepnorma"), L("cbGepnorma"), L("lblFestekkateg"), L("cbFestekkateg")};
const QStringList Lakk{L("cbLakk"), L("lblLakkszor"), L("cbLakkszor")};
const QStringList Listak{L("lblTipus"), L("cbTipus"), L("lblFelulet"), L("cbFelulet"), L("lblCszin"), L("cbCszin")};

}  // namespace

namespace LaposSzerkeszto {

// Collects the names of controls to hide. The rules only ever add names, so one matching rule is
// enough to hide a control and no later rule can bring it back; a name listed twice does no harm.
QStringList RejtettElemek(int TechKod, const TNyomdaProfil& P)
{
    QStringList r;
    const auto ha = [&r](bool Feltetel, const QStringList& Elemek) {
        if (Feltetel)
            r << Elemek;
    };
    const bool tabla = TechKod == TablaTag::TechKod, plotter = TechKod == PlotterTag::TechKod;
    const bool digit = TechKod == DigitTag::DigitTechKod, screen = TechKod == DigitTag::ScreenTechKod;
    const bool szita = TechKod == SzitaTag::TechKod;
    // the plotter's own items
    ha(!plotter, Jeloltek);
    ha(!plotter, Mezok({"papirminimum"}) << L("cbSw"));
    ha(!plotter && !szita, Mezok({"futo"}));
    ha(plotter, Mezok({"vagas", "szi", "oldal"}) << Fix << L("lblIvesar") << L("cbIvesar"));
    ha(plotter && !P.PlotterSzinek(), Mezok({"szin1", "szin2"}));
    ha(!(plotter || digit || screen) || !P.Technologia(3), {L("cbSavospapir")});
    // the board's
    ha(!tabla, Kategoriak);
    // The rule above hides all category controls outside board parts. On a board the ink category
    // stays, and only the machine norm depends on the profile.
    ha(tabla && !P.TablaNyomasKategoria(), {L("lblGepnorma"), L("cbGepnorma")});
    ha(!tabla || !P.TablaBed(), Mezok({"bed"}));
    ha(!tabla || !P.Csomagolo(), Csomagolas);
    ha(tabla, Listak);
    // digital and Screen
    ha(screen, Mezok({"papirx", "papiry", "vagas", "szi"}) << L("cbRaallaskell"));
    ha(szita, {L("lblCszin"), L("cbCszin"), L("cbRaallaskell")});
    ha(!digit || !P.DigitFeher(), {L("cbFeher")});
    ha(!digit || !P.DigitLakk(), Lakk);
    ha(tabla, {L("cbNobeig")});
    ha(!szita, {L("cbMontir"), L("btnMontir"), L("lblMontir"), L("btnMontirTorles")});
    // the screen editor's third size and, at 450, its price type instead of
    // the sheet price
    ha(!szita || !TervixCommonTools::Nyomda.MeretZ, {L("edMeretz")});
    ha(!szita || !P.SzitaArTipus(), {L("cbArtipus")});
    ha(szita && P.SzitaArTipus(), {L("lblPapirar"), L("edPapirar"), L("cbIvesar")});
    // the plausibility help of board, digital and screen parts
    ha(plotter || screen, {L("btnSugo")});
    return r;
}

QStringList TablaMegjegyzesek()
{
    return {L("Kitámasztó láb"), L("1. tétel"), L("2. tétel"), L("3. tétel"), L("4. tétel"), L("Vinyl nyomat"),
            L("Tábla"), L("Tábla nyomat")};
}

QString IvSzoveg(double Iv)
{
    // whole sheets grouped by thousands
    QString s = QString::number(qint64(std::llround(Iv)));
    // Works from the right, so an insertion doesn't shift the positions still to come. "1234567"
    // becomes "1234 567" and then "1 234 567". The test for the minus sign keeps "-123456" from
    // becoming "- 123 456".
    for (int i = s.size() - 3; i > 0 && s[i - 1] != u'-'; i -= 3)
        s.insert(i, u' ');
    return s;
}

}  // namespace LaposSzerkeszto

// P must outlive the form: it is kept by reference and used by nearly all handlers, and the
// destructor still writes to it.
TLaposTagForm::TLaposTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, const QString& Felirat,
                             const QStringList& Rejtett, QObject* AOwner)
    : TTervixDevExForm(AOwner), FP(P)
{
    SetPosition(poScreenCenter);
    const auto forras = [this](TDataSet* d, const char* Nev) {
        auto* s = new TDataSource(this);
        s->setObjectName(L(Nev));
        s->SetDataSet(d);
        return s;
    };
    qTagtip = CreateTervixQuery(this, L("select kod, nev from tagtip order by kod"));
    qGepnorma = CreateTervixQuery(this, L("select * from gepnorma where gep=:kod order by kod"));
    qFestekkateg = CreateTervixQuery(this, L("select * from festekkateg where gep=:kod order by kod"));
    dsTag = forras(P.Tag(), "dsTag");
    dsGep = forras(P.Gep(), "dsGep");
    dsTagtip = forras(qTagtip, "dsTagtip");
    dsGepnorma = forras(qGepnorma, "dsGepnorma");
    dsFestekkateg = forras(qFestekkateg, "dsFestekkateg");
    setupUi(this);
    setWindowTitle(Felirat);
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    // The technology comes from P's description, not from the derived class. Rejtett lets a
    // derived form hide further controls, and a name without a widget is skipped.
    const QStringList rejtett = LaposSzerkeszto::RejtettElemek(P.Leiras().TechKod, profil) + Rejtett;
    // Taken from the list and not from the button, because Ellenorzes shows and hides btnSugo
    // later. FSugo stays fixed and says whether this editor has the check at all.
    FSugo = !rejtett.contains(L("btnSugo"));
    for (const QString& n : rejtett)
        if (QWidget* w = findChild<QWidget*>(n))
            w->hide();

    const auto lookup = [](TcxLookupComboBox* c, TDataSource* s) {
        c->SetListSource(s);
        c->SetKeyFieldNames(L("kod"));
        c->SetListFieldNames(L("nev"));
    };
    lookup(cbGep, dsGep);
    lookup(cbTipus, dsTagtip);
    lookup(cbGepnorma, dsGepnorma);
    lookup(cbFestekkateg, dsFestekkateg);
    // Picking a machine does more than store its code; GepValasztas also takes over a machine
    // default and refreshes the form.
    cbGep->OnClick = [this](QObject*) { GepValasztas(); };
    edSzi->SetItems({L("H"), L("K"), L("-")});
    const int tech = P.Leiras().TechKod;
    edMegj->SetItems(tech == TablaTag::TechKod ? LaposSzerkeszto::TablaMegjegyzesek() : QStringList());
    cbFelulet->SetItems({L("fényes lakk"), L("matt lakk"), L("fényes fólia"), L("matt fólia")});
    // the combos of used values are refreshed when entered
    cbCszin->OnEnter = [this](QObject*) { cbCszin->SetItems(IvesTag::ErtekLista(L("cszin"))); };
    if (tech == SzitaTag::TechKod)
        cbFelulet->OnEnter = [this](QObject*) { cbFelulet->SetItems(IvesTag::ErtekLista(L("felulet"))); };

    // boolean and code columns shown as texts: item i writes its value
    Lista(cbPhoziv, L("phoziv"), {{L("%"), false}, {L("ív"), true}});
    Lista(cbFixpld, L("fixpld"), {{L("db/pld"), false}, {L("pld"), true}});
    // Both variants write the same boolean column and differ only in the texts shown.
    if (tech == TablaTag::TechKod)
        Lista(cbIvesar, L("ivesar"), {{L("kg"), false}, {L("ív"), true}});
    else
        Lista(cbIvesar, L("ivesar"), {{L("Ft/kg"), false}, {L("Ft/ív"), true}});
    Lista(cbAnyageur, L("tag_anyageur"), {{L("Ft"), 0}, {L("EUR"), 1}});
    Lista(cbArtipus, L("artipus"), {{L("/ív"), 0}, {L("/kg"), 1}, {L("/m2"), 2}, {L("/m3"), 3}});
    QList<std::pair<QString, QVariant>> modok;
    for (int k = 0; k <= 2; ++k) {
        TTervixSzotarCDS* sz = dmKonstansok::GlobalTervixSzotar();
        // The mode names come from the dictionary. Where it is absent, or gives an empty text or
        // "N/A", the number itself is shown, so mode 2 appears as "2" and can still be chosen.
        const QString n = sz ? sz->GetSzotarErtek(L("tablakalkmod"), k) : QString();
        modok.append({n.isEmpty() || n == L("N/A") ? QString::number(k) : n, k});
    }
    Lista(cbTablakalkmod, L("tag_tablakalkmod"), modok);
    QList<std::pair<QString, QVariant>> kitoltes;
    for (int k : {10, 25, 50, 75, 100})
        kitoltes.append({QString::number(k), k});
    Lista(cbLakkszor, L("lakkszor"), kitoltes);

    using EgyszeruTagok::JeloloKotes;
    // cbFeher and cbLakk are bound to the same column, gepilakk1; the profile rules in
    // RejtettElemek decide which of them is on view.
    const std::pair<QCheckBox*, const char*> jelolok[] = {
        {cbFixzu, "fixzu"},         {cbRaallaskell, "raallaskell"}, {cbNobeig, "nobeig"},
        {cbMontir, "montir"},       {cbSw, "sw"},                   {cbSavospapir, "savospapir"},
        {cbFeher, "gepilakk1"},     {cbLakk, "gepilakk1"}};
    for (const auto& [jelolo, mezo] : jelolok)
        JeloloKotes(this, jelolo, dsTag, L(mezo), Szerkesztesbe);
    // toggled also fires when the box is set by loading a record, so the enabled fields follow the
    // data. LakkClick below uses clicked, which only the user causes; otherwise moving to another
    // record could rewrite lakkszor.
    connect(cbFixzu, &QCheckBox::toggled, this, [this] { FixSzabaly(); });
    connect(cbLakk, &QCheckBox::clicked, this, [this](bool Be) { LakkClick(Be); });
    if (tech == PlotterTag::TechKod || tech == DigitTag::DigitTechKod)
        cbRaallaskell->setText(L("Minimál nyomást számol"));
    if (tech == SzitaTag::TechKod) {
        cbNobeig->setText(L("Beigazítás"));
        lblNhozalek->setText(L("Nyom.:"));
        lblKhozalek->setText(L("Köt.:"));
        lblPlushoz->setText(L("Plusz hozzálék:"));
        lblOldal->setText(profil.PlotterEgyOldal() ? L("Fajta:") : L("Oldal:"));
    }
    if (tech != TablaTag::TechKod)
        lblMaxoldal->setText(L("oldal/ív"));
    btnUjraszamol->setToolTip(L("Jobb kihasználás"));

    // the editor's material picker, where it has one
    btnNev->setEnabled(bool(P.Leiras().AnyagValasztas));
    QObject::connect(btnNev, &QPushButton::clicked, this, [this] {
        FP.AnyagValasztas(1);
        Frissites();
    });
    connect(btnSugo, &QPushButton::clicked, this, [] { Checktag::CheckTagMegjelenites(); });
    connect(btnKiloves, &QPushButton::clicked, this, [this] { KilovesClick(); });
    connect(btnSzabvany, &QPushButton::clicked, this, [this] { SzabvanyClick(); });
    connect(btnUjraszamol, &QPushButton::clicked, this, [this] { UjraszamolClick(); });
    connect(btnJelolt1, &QPushButton::clicked, this, [this] { JeloltClick(1); });
    connect(btnJelolt2, &QPushButton::clicked, this, [this] { JeloltClick(2); });
    for (QPushButton* b : {btnJelolt1, btnJelolt2})
        b->setFlat(true);
    // the candidates follow the size, the bleed and the roll; the help
    // follows every change of the part
    const auto regi = dsTag->OnDataChange;
    // An earlier handler is kept and runs first. While Frissites works, the rest is skipped,
    // because Frissites does the same steps itself once at its end.
    dsTag->OnDataChange = [this, regi](TDataSource* s, TField* f) {
        if (regi)
            regi(s, f);
        if (FFrissit)
            return;
        ListakKovetese();
        SzamitottFrissites();
        if (FSugo)
            Ellenorzes();
        // isVisibleTo asks whether the button would show with the form, so it also answers
        // correctly before the form is on screen. The candidate buttons are hidden for every
        // technology but the plotter.
        if (btnJelolt1->isVisibleTo(this))
            JeloltekFrissitese();
    };

    if (profil.Technologia(11) && (tech == TablaTag::TechKod || tech == PlotterTag::TechKod)) {
        Kasir = new TKasirData(pnlKasir);
        Kasir->FdsTag = P.Tag();
        pnlKasir->layout()->addWidget(Kasir);
        TKasirData* k = Kasir;
        // Posts a pending row of the panel along with the part's save. The entry holds a bare
        // pointer to the panel, which is why the destructor clears the list.
        P.MentesKiegeszitesek.push_back([k] {
            if (k->qKasir()->Active() && k->qKasir()->State() != dsBrowse)
                k->qKasir()->Post();
        });
    }
    TKtgListaFrame* keret = P.KtgFrameLetrehozas(pnlKtgLista);
    pnlKtgLista->layout()->addWidget(keret);
    keret->show();
    QObject::connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    QObject::connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Both notifications call back into this form; the destructor removes the lock handler.
    P.LezartValtozott = [this](bool) { Frissites(); };
    P.GepErtesitesBekotes(this, [this] { Frissites(); });
}

TLaposTagForm::~TLaposTagForm()
{
    // These handlers point into this form while P lives on, so they have to go first. dsTag is a
    // child and is destroyed only after this body, when a late data change would reach a
    // half-destroyed form.
    FP.LezartValtozott = nullptr;
    FP.MentesKiegeszitesek.clear();
    dsTag->OnDataChange = nullptr;
}

bool TLaposTagForm::Latszik(const QString& Nev) const
{
    const QWidget* w = findChild<QWidget*>(Nev);
    return w && w->isVisibleTo(this);
}

void TLaposTagForm::Lista(QComboBox* Combo, const QString& Mezo, const QList<std::pair<QString, QVariant>>& Elemek)
{
    Combo->clear();
    for (const auto& [szoveg, ertek] : Elemek)
        Combo->addItem(szoveg, ertek);
    // Remembered so that ListakKovetese can set the combo from the field; the handler below covers
    // the other direction.
    FListak.append({Combo, Mezo});
    // activated comes only from the user's choice, so setting the index from the data never writes
    // back to the part.
    connect(Combo, &QComboBox::activated, this, [this, Combo, Mezo](int i) {
        TDataSet* t = FP.Tag();
        if (!Van(t))
            return;
        Szerkesztesbe(t);
        TField* f = t->FieldByName(Mezo);
        const QVariant v = Combo->itemData(i);
        // The type of the item's value decides how it is written: false and true go to a boolean
        // column, 0, 1, 2 or 50 to a numeric one. An item must therefore carry the type that fits
        // its column.
        if (v.typeId() == QMetaType::Bool)
            f->SetAsBoolean(v.toBool());
        else
            f->SetAsFloat(v.toDouble());
    });
}

void TLaposTagForm::ListakKovetese()
{
    TDataSet* t = FP.Tag();
    for (const auto& [combo, mezo] : FListak) {
        const QSignalBlocker b(combo);
        // Without a part row, or where the table lacks the column, the combo is left with no
        // selection.
        TField* f = Van(t) ? t->FindField(mezo) : nullptr;
        int index = -1;
        for (int i = 0; f && i < combo->count(); ++i) {
            const QVariant v = combo->itemData(i);
            // A value that isn't among the items leaves the index at -1 and the combo blank:
            // lakkszor 50 selects the third item of 10, 25, 50, 75, 100, while 60 selects none.
            // The field itself isn't touched.
            if (v.typeId() == QMetaType::Bool ? f->AsBoolean() == v.toBool() : f->AsFloat() == v.toDouble())
                index = i;
        }
        combo->setCurrentIndex(index);
    }
}

void TLaposTagForm::KategoriakNyitasa()
{
    // Only board parts use the two category lists, so the queries stay closed elsewhere.
    if (FP.Leiras().TechKod != TablaTag::TechKod)
        return;
    // The lists belong to the part's machine; without a part row -1 is asked for.
    const int gep = Van(FP.Tag()) ? FP.Egesz(L("gep")) : -1;
    for (TTervixQuery* q : {qGepnorma, qFestekkateg})
        TervixQuery::ReopenByParam(q, L("kod"), gep, true);
}

void TLaposTagForm::Frissites()
{
    // Mutes the OnDataChange handler while the controls are being set; it must be reset before the
    // checks at the end.
    FFrissit = true;
    const bool szerkesztheto = !FP.Lezart();
    grpAnyag->setEnabled(szerkesztheto);
    grpNyomas->setEnabled(szerkesztheto);
    grpHozzalek->setEnabled(szerkesztheto);
    btnOK->setEnabled(szerkesztheto);
    if (Kasir)
        Kasir->setEnabled(szerkesztheto);
    // The cost list needs an owner code, so it stays untouched until the part has one.
    if (FP.KtgFrame() && FP.TagKod() > 0)
        FP.KtgFrame()->Setenabled2(FP.TagKod(), szerkesztheto);
    if (!qTagtip->Active())
        qTagtip->Open();
    KategoriakNyitasa();
    QString nev;
    // Also moves the machine list to the part's machine. If it isn't found, the name stays empty.
    if (Van(FP.Tag()) && FP.Gep()->Active() && FP.Gep()->Locate(L("kod"), FP.Egesz(L("gep"))))
        nev = FP.Gep()->FieldByName(L("nev"))->AsString();
    lblGepnev->setText(nev);
    TagSzerkeszto::GepSzinezes(FP, cbGep);
    // the screen editor names an unknown machine in the hint
    if (FP.Leiras().TechKod == SzitaTag::TechKod)
        cbGep->setToolTip(!Van(FP.Tag()) || FP.GepIsmert() ? QString()
                          : FP.Tag()->FindField(L("gepnev"))   ? FP.Szoveg(L("gepnev"))
                                                               : L("Ismeretlen gép!"));
    // the grain combo of board and digital parts is light red while empty
    const int tech = FP.Leiras().TechKod;
    if (tech == TablaTag::TechKod || tech == DigitTag::DigitTechKod)
        edSzi->setStyleSheet(Van(FP.Tag()) && FP.Szoveg(L("szi")).isEmpty()
                                      ? QStringLiteral("background-color: rgb(255, 128, 128)")
                                      : QString());
    ListakKovetese();
    SzamitottFrissites();
    // Called here as well, because toggled doesn't fire when the box keeps its state from one part
    // to the next.
    FixSzabaly();
    FFrissit = false;
    if (FSugo)
        Ellenorzes();
    if (btnJelolt1->isVisibleTo(this))
        JeloltekFrissitese();
    if (Kasir && Van(FP.Tag()))
        Kasir->TagformShow();
    // setFocus has no use on a hidden or disabled field, as on a locked part.
    if (edDb->isVisibleTo(this) && edDb->isEnabled())
        edDb->setFocus();
}

void TLaposTagForm::SzamitottFrissites()
{
    TDataSet* t = FP.Tag();
    TDataSet* m = FP.Munka();
    // The sheet count needs the part and the job together. If either row is missing both labels
    // are cleared, so no figures of an earlier part remain.
    if (!Van(t) || !m || !m->Active() || m->IsEmpty()) {
        lblIv->clear();
        lblProdukcio->clear();
        return;
    }
    lblIv->setText(LaposSzerkeszto::IvSzoveg(GetGyekData()->GetTagIv(t, m)));
    lblProdukcio->setText(QString::number(GetGyekData()->GetTagProdszam(t)));
}

// With fixed allowances the two separate amounts can be typed; otherwise the extra allowance and
// its unit can. Exactly one of the groups is enabled.
void TLaposTagForm::FixSzabaly()
{
    const bool fix = cbFixzu->isChecked();
    edNhozalek->setEnabled(fix);
    edKhozalek->setEnabled(fix);
    edPlushoz->setEnabled(!fix);
    cbPhoziv->setEnabled(!fix);
}

void TLaposTagForm::GepValasztas()
{
    TDataSet* t = FP.Tag();
    if (!Van(t))
        return;
    const QVariant gep = cbGep->EditValue();
    // An empty or unknown machine writes nothing to the part but still leads to the refresh below.
    if (!gep.isNull() && FP.Gep()->Locate(L("kod"), gep)) {
        Szerkesztesbe(t);
        // The machine's sw value becomes the part's default, provided both tables have the column.
        // It overwrites the earlier setting at each choice.
        if (TField* sw = FP.Gep()->FindField(L("sw")); sw && t->FindField(L("sw")))
            t->FieldByName(L("sw"))->SetAsBoolean(sw->AsBoolean());
    }
    Frissites();
    // Has to follow Frissites, which sets the hint of the same combo itself and would replace this
    // text.
    if (FP.Leiras().TechKod == SzitaTag::TechKod && !FP.GepIsmert())
        cbGep->setToolTip(L("Ismeretlen gép!"));
}

bool TLaposTagForm::Ellenorzes()
{
    TCheckTagForm* f = Checktag::GetCheckTagForm();
    // The check form gets this window's button before the check runs, since the one form is
    // fetched anew through GetCheckTagForm and may hold another button.
    f->SugoBtn = btnSugo;
    // the screen editor checks without a calculation
    TDataSet* munka = FP.Leiras().TechKod == SzitaTag::TechKod ? nullptr : FP.Munka();
    const bool van = f->Checktag(FP.Tag(), munka);
    // The button is there only while the check has something to say, which is how OKClick can go
    // by its visibility.
    btnSugo->setEnabled(van);
    btnSugo->setVisible(van);
    return van;
}

void TLaposTagForm::JeloltekFrissitese()
{
    TDataSet* t = FP.Tag();
    // Without a part row the default values are shown, so the buttons don't keep lengths of an
    // earlier part.
    PlotterTag::TJeloltek j;
    if (Van(t)) {
        TDataSet* g = FP.Gep()->Active() && FP.Gep()->Locate(L("kod"), FP.Egesz(L("gep"))) ? FP.Gep() : nullptr;
        j = PlotterTag::VagottHosszak(t, g);
    }
    // The caption drops the fraction while the property keeps the full value: 702.6 reads "702",
    // but JeloltClick writes 702.6. Reading the length back from the caption would lose that.
    btnJelolt1->setText(QString::number(qint64(j.Hossz)));
    btnJelolt2->setText(QString::number(qint64(j.Forditott)));
    btnJelolt1->setProperty("hossz", j.Hossz);
    btnJelolt2->setProperty("hossz", j.Forditott);
}

void TLaposTagForm::JeloltClick(int Melyik)
{
    TDataSet* t = FP.Tag();
    if (!Van(t))
        return;
    Szerkesztesbe(t);
    PlotterTag::JeloltBeiras(t, (Melyik == 1 ? btnJelolt1 : btnJelolt2)->property("hossz").toDouble());
    // The layout is worked out again with the chosen length, and the form is refreshed if that
    // reports success.
    KilovesClick();
}

void TLaposTagForm::UjraszamolClick()
{
    TDataSet* t = FP.Tag();
    if (!Van(t) || !FP.Munka())
        return;
    int darab = 0;
    double hossz = 0;
    // Calculated before the part goes into edit, so an exception here leaves the row as it was.
    // The two results are the pieces per sheet and the cut length.
    KalkMotor::PlotterPapirSzamitas(darab, hossz, FP.Munka(), FP.Gep(), t);
    Szerkesztesbe(t);
    t->FieldByName(L("maxoldal"))->SetAsInteger(darab);
    t->FieldByName(L("vagotty"))->SetAsFloat(hossz);
}

void TLaposTagForm::KilovesClick()
{
    if (TagKiloves::KilovesNezet(FP))
        Frissites();
}

void TLaposTagForm::SzabvanyClick()
{
    // the plotter goes on with the bleed, the others with the quantity
    TagKiloves::SzabvanyMeret(FP, FP.Leiras().TechKod == PlotterTag::TechKod ? static_cast<QWidget*>(edFuto)
                                                                            : static_cast<QWidget*>(edDb));
}

void TLaposTagForm::LakkClick(bool Be)
{
    TDataSet* t = FP.Tag();
    // Acts only when the part is already being edited or inserted; in browse state the fill stays
    // as it is.
    if (!Van(t) || t->State() == dsBrowse)
        return;
    TField* f = t->FieldByName(L("lakkszor"));
    // LakkKitoltes works out the new fill from the box's state and the present value.
    f->SetAsFloat(DigitTag::LakkKitoltes(Be, f->AsInteger()));
}

void TLaposTagForm::OKClick()
{
    // a blinking help is shown before the save
    if (FSugo && btnSugo->isVisibleTo(this) && Checktag::GetCheckTagForm()->Timer1->isActive())
        Checktag::CheckTagMegjelenites();
    const TagSzerkeszto::TMentesEredmeny e = FP.Mentes();
    // The outcome is shown whether or not the save succeeded. After a failure the window stays
    // open with the user's data.
    TagSzerkeszto::EredmenyMegjelenites(e);
    if (e.Mentve)
        SetModalResult(mrOk);
}

void TLaposTagForm::DoClose(TCloseAction& Action)
{
    // The counterpart of TagformShow in Frissites; it runs before the base class closes the
    // window.
    if (Kasir)
        Kasir->TagformClose();
    TTervixDevExForm::DoClose(Action);
}

// This form and the next three add only a caption. Their differing controls follow from the
// technology in P's description, so P has to be the editor of the matching kind.
TTablaTagForm::TTablaTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner)
    : TLaposTagForm(P, QStringLiteral("Táblás tag"), {}, AOwner)
{
}

TPTagForm::TPTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner)
    : TLaposTagForm(P, QStringLiteral("Plotter tag"), {}, AOwner)
{
}

TDigitTagForm::TDigitTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner)
    : TLaposTagForm(P, QStringLiteral("Digitális tag"), {}, AOwner)
{
}

TScreenTagForm::TScreenTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner)
    : TLaposTagForm(P, QStringLiteral("Screen tag"), {}, AOwner)
{
}

TSzitaTagForm::TSzitaTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner)
    : TLaposTagForm(P, QStringLiteral("Szita tag"), {}, AOwner), FSzP(P)
{
    // Created in the constructor because Frissites uses the panel without testing for null. Its
    // place in the layout comes from the form's own pnlSzita, reached through Elemek() since the
    // member here has the same name.
    pnlSzita = new TSzitaSzinPanel(TNyomdaProfil::Aktualis(), Elemek().pnlSzita);
    Elemek().pnlSzita->layout()->addWidget(pnlSzita);
    pnlSzita->SetFestekFajta(SzitaSzinPanel::TFestekFajta::Szita);
    pnlSzita->UjMindigUj = true;
    // the imposition template: pick, removal after the question, its name
    QObject::connect(Elemek().btnMontir, &QPushButton::clicked, this, [this] {
        if (IvesTag::MontirvazlatValasztas(FSzP))
            Frissites();
    });
    QObject::connect(Elemek().btnMontirTorles, &QPushButton::clicked, this, [this] {
        if (IvesTag::MontirvazlatTorles(FSzP))
            Frissites();
    });
    // a new row is sized from the part's cut sheet
    pnlSzita->qSzitatag->OnNewRecord = [this](TDataSet* Sor) { SzitaTag::UjSor(FSzP.Tag(), Sor); };
}

void TSzitaTagForm::Frissites()
{
    // The base class refreshes the common controls first, then the colour panel follows for the
    // same part.
    TLaposTagForm::Frissites();
    TDataSet* m = FSzP.Munka();
    // Colour rows belong to a part code, so the panel isn't opened for a part without one. The
    // partner is passed as -1 when there is no job row.
    if (FSzP.TagKod() > 0)
        pnlSzita->Megnyitas(FSzP.TagKod(),
                            m && m->Active() && !m->IsEmpty() ? GetGyekData()->GetPartnerCodeFormMunka(m) : -1);
    pnlSzita->setEnabled(!FSzP.Lezart());
    Elemek().lblMontir->setText(FSzP.TagKod() > 0 ? IvesTag::MontirText(FSzP.Tag()) : QString());
}

bool TSzitaTagForm::CloseQuery()
{
    // A refusal by the base class is final and spares the user the second question.
    if (!TLaposTagForm::CloseQuery())
        return false;
    TDataSet* t = FSzP.Tag();
    if (!t->Active() || t->IsEmpty())
        return true;
    QString kulonbseg;
    montirvazlattorzs::MontirvazlatEllenorzes(t, kulonbseg);
    // An empty text means that part and template agree, and the window closes without asking.
    // Otherwise the differences are shown and the user decides.
    if (kulonbseg.isEmpty())
        return true;
    return frmTervixMsgDialog::TervixQuestion(kulonbseg + L("\n\n") + L("Bezárja az ablakot?"));
}
