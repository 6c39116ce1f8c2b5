/*
 * Edits a part printed from a roll: NFLeiras hands the presenter its checks and hooks, and
 * TNFTagForm is the window bound to that same presenter. Control goes from a button to the
 * presenter or to a function of NFTag, which writes the part row, and then to Frissites, which
 * reads the row back into combos and labels. The engine's plotter computation and its
 * cheapest-length check both need the part's own calculation row, and MunkaSoron finds it for
 * them. On OK the part is saved first and the closing question comes after.
 */
#include "costing/parts/nftag.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/tech/tech_nftag.h"
#include "costing/engine/tech/tech_segedek.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/infotag.h"
#include "costing/parts/plopapir.h"
#include "costing/parts/tagkiloves.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/core/sysutils.h"
#include "platform/editors/dropdownedits.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include "platform/core/utf8.h"

namespace NFTag {

using TagSzerkeszto::Regisztralas;
using TagSzerkeszto::TTagSzerkesztoAlap;
using TagSzerkeszto::TTagSzerkesztoLeiras;
using TagSzerkeszto::Tiltas;

namespace {

using TervixRovid::Tr;

// True for NULL only. A stored 0 counts as filled in, so the rule on szin2 accepts a part with 0
// there.
bool Ures(TDataSet* t, const char* Mezo) { return t->FieldByName(L(Mezo))->IsNull(); }

// The first printing and ink categories of the part's machine.
void ElsoKategoriak(TDataSet* t)
{
    // The row's gep must be set, and the row must be in edit or insert state, before this runs:
    // nothing here calls Edit.
    const int gep = t->FieldByName(L("gep"))->AsInteger();
    for (const char* tabla : {"gepnorma", "festekkateg"}) {
        // min(kod) is NULL for a machine without rows in the table, so a category of another
        // machine is not picked up in its place.
        const QVariant kod =
            // sql-from-code: the table names of the loop
            DefaultPgConnection()->QueryValue(L("select (select min(kod) from %1 where gep=$1)").arg(L(tabla)), {gep});
        t->FieldByName(L(tabla))->SetAsVariant(kod);
    }
}

// The part's calculation: the editor's when it is the part's, else read.
template <class TFv>
auto MunkaSoron(TTagSzerkesztoAlap& P, TFv Fv)
{
    // The callback's result is handed back to the caller. The dataset it receives may be the local
    // query, which is destroyed on return, so the callback must not keep the pointer. When munka
    // names no existing row, the callback gets an empty dataset.
    const int munka = P.Egesz(L("munka"));
    TDataSet* m = P.Munka();
    std::unique_ptr<TTervixQuery> sajat;
    if (!m || !m->Active() || m->IsEmpty() || m->FieldByName(L("kod"))->AsInteger() != munka) {
        sajat.reset(CreateTervixQuery(nullptr, L("select * from munka where kod=:kod")));
        sajat->ParamByName(L("kod"))->SetAsInteger(munka);
        sajat->Open();
        m = sajat.get();
    }
    return Fv(m);
}

}  // namespace

TTagSzerkesztoLeiras NFLeiras()
{
    TTagSzerkesztoLeiras l;
    l.Nev = L("TNFTagForm");
    l.Felirat = L("Tekercses tag");
    l.TechKod = TechKod;
    // A rule stops the OK when its condition returns true, and the text after it is the message
    // for the user.
    l.OkSzabalyok = {
        Tiltas(L("darabszám"), [](TTagSzerkesztoAlap& P) { return P.Egesz(L("oldal")) == 0; },
               L("Nem adott meg darabszámot!")),
        Tiltas(L("színszám"), [](TTagSzerkesztoAlap& P) { return Ures(P.Tag(), "szin2"); },
               L("Nem adott meg színszámot!")),
        Tiltas(L("kilövés"), [](TTagSzerkesztoAlap& P) { return P.Egesz(L("maxoldal")) == 0; },
               L("Nem adott meg kilövést!")),
    };
    // Runs on the inserted row. ElsoKategoriak reads gep from it, so the machine has to be in the
    // row by then.
    l.UjTagAlap = [](TTagSzerkesztoAlap& P) {
        TDataSet* t = P.Tag();
        t->FieldByName(L("oldal"))->SetAsInteger(1);
        t->FieldByName(L("szin1"))->SetAsInteger(4);
        ElsoKategoriak(t);
    };
    // a new part (in insert) copies each row the picker moves to (mode 0),
    // "Név:" only on "Választ" (mode 1); a machine changed in the picker
    // brings its first categories
    l.AnyagValasztas = [](TTagSzerkesztoAlap& P, int) {
        // gep is read before the picker opens because the picker works on this same row;
        // afterwards the old value could no longer be compared. With the machine unchanged, the
        // categories the user chose stay.
        TDataSet* t = P.Tag();
        const int gep = t->FieldByName(L("gep"))->AsInteger();
        const bool ok = SetNFPap::GetSetNFPapForm()->SetNFPapir(t, P.Gep(), t->State() == dsInsert ? 0 : 1);
        if (ok && t->FieldByName(L("gep"))->AsInteger() != gep)
            ElsoKategoriak(t);
        return ok ? TValasztasEredmeny::OK : TValasztasEredmeny::Megsem;
    };
    l.UjTagKesz = [](TTagSzerkesztoAlap& P) { SetIvmeret(P); };
    // Takes norma and ar afresh from the category tables just before the save, so the part is
    // stored with their current values. A closed part keeps the figures it has.
    l.MentesElott = [](TTagSzerkesztoAlap& P) {
        if (P.Lezart())
            return;
        TDataSet* t = P.Tag();
        t->Edit();
        KategoriaErtekek(t, true, true);
        t->Post();
    };
    return l;
}

void SetIvmeret(TTagSzerkesztoAlap& P)
{
    TDataSet* t = P.Tag();
    // Without a part row there is nowhere to write the result, so nothing is computed.
    if (!t->Active() || t->IsEmpty())
        return;
    // The machines have to be open before the computation, which is given P.Gep().
    P.GepMegnyitas();
    int db = 0;
    double hossz = 0;
    MunkaSoron(P, [&](TDataSet* m) {
        KalkMotor::PlotterPapirSzamitas(db, hossz, m, P.Gep(), t);
        return 0;
    });
    // Edit is called only when the row is not being edited yet. There is no Post here: the new
    // figures stay pending until the part is saved or cancelled.
    if (t->State() != dsEdit && t->State() != dsInsert)
        t->Edit();
    // db starts at 0, so a computation that finds no pieces writes 0, and the "kilövés" rule in
    // NFLeiras then refuses the OK.
    t->FieldByName(L("maxoldal"))->SetAsInteger(db);
    t->FieldByName(L("vagotty"))->SetAsFloat(hossz);
}

void KategoriaErtekek(TDataSet* t, bool Nyomas, bool Festek)
{
    // Copies one value through a category code: with gepnorma = 5 and norma = 120 in row 5,
    // nyomasiv becomes 120. The inner select yields NULL instead of no row for an unknown code,
    // and both a NULL code and a NULL value leave the target as it was. The row must already be in
    // edit or insert state.
    auto ertek = [t](const char* sql, const char* mezo, const char* cel) {
        if (Ures(t, mezo))
            return;
        const QVariant v = DefaultPgConnection()->QueryValue(L(sql), {t->FieldByName(L(mezo))->AsInteger()});
        if (!v.isNull())
            t->FieldByName(L(cel))->SetAsFloat(v.toDouble());
    };
    if (Nyomas)
        ertek("select (select norma from gepnorma where kod=$1)", "gepnorma", "nyomasiv");
    if (Festek)
        ertek("select (select ar from festekkateg where kod=$1)", "festekkateg", "festekar");
}

QString BezarasKerdes(TTagSzerkesztoAlap& P)
{
    TDataSet* t = P.Tag();
    if (!t->Active() || t->IsEmpty())
        return {};
    // a machine without turbo prices by the sheet: no cut length to check
    P.GepMegnyitas();
    TDataSet* g = P.Gep();
    // Locate does more than test: it moves g to the part's machine, and the check below reads g at
    // that position. turbo is read only once the machine was found.
    if (!g->Locate(L("kod"), P.Egesz(L("gep"))) || !g->FieldByName(L("turbo"))->AsBoolean())
        return {};
    QString uzenet;
    // The check fills uzenet when it returns false, and that text becomes the first half of the
    // question.
    const bool jo = MunkaSoron(P, [&](TDataSet* m) { return KalkMotor::LegolcsobbTekercsEllenorzes(m, t, g, uzenet); });
    return jo ? QString() : Tr(uzenet) + Tr(L("Bezárja az ablakot?"));
}

void Regisztralas()
{
    TagSzerkeszto::LeirasosRegisztralas<TNFTagForm>(L("dmDigit.NFRegisztralas"), NFLeiras);
}

}  // namespace NFTag

namespace {

TDataSource* Forras(QObject* Owner, TDataSet* D, const char* Nev)
{
    auto* s = new TDataSource(Owner);
    s->setObjectName(QString::fromLatin1(Nev));
    s->SetDataSet(D);
    return s;
}

// The combo works with kod as its key and shows nev, so the bound column holds the code.
void Lista(TcxDBLookupComboBox* Combo, TDataSource* Forras)
{
    Combo->SetListSource(Forras);
    Combo->SetKeyFieldNames(QStringLiteral("kod"));
    Combo->SetListFieldNames(QStringLiteral("nev"));
}

}  // namespace

TNFTagForm::TNFTagForm(TagSzerkeszto::TTagSzerkesztoAlap& P, QObject* AOwner)
    : TTervixDevExForm(AOwner), FP(P)
{
    SetPosition(poScreenCenter);
    qGepnorma = CreateTervixQuery(this, QStringLiteral("select * from gepnorma where gep=:gep order by kod"));
    qFestekkateg = CreateTervixQuery(this, QStringLiteral("select * from festekkateg where gep=:gep order by kod"));
    dsTag = Forras(this, P.Tag(), "dsTag");
    dsGep = Forras(this, P.Gep(), "dsGep");
    dsGepnorma = Forras(this, qGepnorma, "dsGepnorma");
    dsFestekkateg = Forras(this, qFestekkateg, "dsFestekkateg");
    setupUi(this);
    setWindowTitle(P.Leiras().Felirat);
    Lista(cbGep, dsGep);
    Lista(cbGepnorma, dsGepnorma);
    Lista(cbFestekkateg, dsFestekkateg);
    const QString egyseg = TervixCommonTools::MeretEgyseg;
    for (QLabel* l : {lblMeretEgyseg, lblFutoEgyseg, lblVagottEgyseg})
        l->setText(egyseg);
    cbMegj->SetItems({QStringLiteral("Kitámasztó láb"), QStringLiteral("1. tétel"), QStringLiteral("2. tétel"),
                         QStringLiteral("3. tétel"), QStringLiteral("4. tétel"), QStringLiteral("Vinyl nyomat"),
                         QStringLiteral("Tábla"), QStringLiteral("Tábla nyomat")});
    const auto szerkesztesbe = [](TDataSet* d) {
        if (d->State() != dsEdit && d->State() != dsInsert)
            d->Edit();
    };
    EgyszeruTagok::JeloloKotes(this, chFormavaltaskell, dsTag, QStringLiteral("formavaltaskell"), szerkesztesbe);
    EgyszeruTagok::JeloloKotes(this, chPhoziv, dsTag, QStringLiteral("phoziv"), szerkesztesbe);
    TKtgListaFrame* keret = P.KtgFrameLetrehozas(lcKtglista);
    lcKtglista->layout()->addWidget(keret);
    keret->show();
    cbGepnorma->OnClick = [this](QObject*) { GepnormaValasztas(); };
    QObject::connect(btnNev, &QPushButton::clicked, this, [this] { NevClick(); });
    QObject::connect(btnUjraszamol, &QPushButton::clicked, this, [this] { UjraszamolClick(); });
    // The view gets the presenter itself and may change the part, so the labels are read again
    // when it returns.
    QObject::connect(btnKiloves, &QPushButton::clicked, this, [this] {
        TagKiloves::KilovesNezet(FP);
        Frissites();
    });
    QObject::connect(btnSzabvanyMeret, &QPushButton::clicked, this,
                     [this] { TagKiloves::SzabvanyMeret(FP, edFuto); });
    QObject::connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    QObject::connect(btnMegsem, &QPushButton::clicked, this, [this] { MegsemClick(); });
    // The callback holds this window's address, so the destructor has to take it back.
    P.LezartValtozott = [this](bool) { Frissites(); };
}

TNFTagForm::~TNFTagForm()
{
    // The presenter is only referenced here and can outlive the window; a callback left in place
    // would then call a deleted object.
    FP.LezartValtozott = nullptr;
}

void TNFTagForm::Frissites()
{
    const bool szerkesztheto = !FP.Lezart();
    grpNyomas->setEnabled(szerkesztheto);
    grpAnyag->setEnabled(szerkesztheto);
    btnOK->setEnabled(szerkesztheto);
    // The cost list is addressed by the part's code, so a part that has none yet is passed over.
    if (FP.KtgFrame() && FP.TagKod() > 0)
        FP.KtgFrame()->Setenabled2(FP.TagKod(), szerkesztheto);
    const bool van = FP.Tag()->Active() && !FP.Tag()->IsEmpty();
    // -1 stands for "no part": the queries below can still be opened, with a machine code that is
    // not taken from a row.
    const int gep = van ? FP.Egesz(QStringLiteral("gep")) : -1;
    for (TTervixQuery* q : {qGepnorma, qFestekkateg}) {
        // The query is closed before gep changes so that Open runs it again for the new machine.
        q->Close();
        q->ParamByName(QStringLiteral("gep"))->SetAsInteger(gep);
        q->Open();
    }
    QString iv, prod;
    if (van) {
        // The sheet figure needs the calculation row as well; without it lblIv is left blank while
        // the production number is still shown. trimmed() drops blanks that the pattern can leave
        // before a short number such as 500.
        if (TDataSet* m = FP.Munka())
            iv = FormatFloat(QStringLiteral("# ### ###"), GetGyekData()->GetTagIv(FP.Tag(), m)).trimmed();
        prod = QString::number(GetGyekData()->GetTagProdszam(FP.Tag()));
    }
    lblIv->setText(iv);
    lblProdukcio->setText(prod);
}

bool TNFTagForm::BezarasEngedve()
{
    const QString kerdes = NFTag::BezarasKerdes(FP);
    return kerdes.isEmpty() || frmTervixMsgDialog::TervixQuestion(kerdes);
}

void TNFTagForm::OKClick()
{
    // The order matters: OkMentes runs first, so answering "Nem" keeps the window open over a part
    // that is already saved.
    if (FP.OkMentes() && BezarasEngedve())
        SetModalResult(mrOk);
}

void TNFTagForm::MegsemClick()
{
    // Cancel asks the same question as OK, and refusing it keeps the window open.
    if (BezarasEngedve())
        SetModalResult(mrCancel);
}

void TNFTagForm::NevClick()
{
    // The 1 has no effect for this part type: the hook in NFLeiras ignores its number and derives
    // the picker's mode from the row's state. The refresh is needed because a new machine brings
    // other category lists.
    FP.AnyagValasztas(1);
    Frissites();
}

void TNFTagForm::UjraszamolClick()
{
    NFTag::SetIvmeret(FP);
    Frissites();
}

void TNFTagForm::GepnormaValasztas()
{
    TDataSet* t = FP.Tag();
    // Acts only on a row already being edited, so a click in the combo does not open an edit by
    // itself. The ink price is left alone, as only the printing category changed.
    if (FP.Lezart() || (t->State() != dsEdit && t->State() != dsInsert))
        return;
    NFTag::KategoriaErtekek(t, true, false);
}
