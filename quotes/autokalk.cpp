/*
 * Runs a three-page wizard that calculates quote versions from a template job. Page one picks a
 * product and a size, page two collects the wanted parts by type, colour and paper, and page three
 * takes the quantities, calculates and saves. StartClick loads the template into memory tables,
 * and for each quantity CreateTag prices the matching template parts and Kioszt spreads the pages
 * over them into mdEredmeny. Mentes then turns each quantity and its result rows into one version,
 * so it depends on a finished StartClick. FBetoltes mutes the event handlers while code walks or
 * refills the tables.
 */
#include "quotes/autokalk.h"

#include "framework/tervixrovid.h"
#include "platform/db/disablecontrols.h"
#include "quotes/ajanlathivasok.h"
#include "quotes/autokalktagvalasztas.h"

#include "communication/messages/tervixajanlatdata.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "partners/partner.h"
#include "partners/partnerracs.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>
#include <vector>
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace AutoKalk {

// A null AAjanlat makes saving create a new quote of its own. The result comes from FVoltuj, which
// is set only after the save has been committed, so closing the window without saving returns
// false.
bool AutokalkMegnyitas(TDataSet* AAjanlat)
{
    std::unique_ptr<TAutokalkForm, TFormDeleter> f(CreateForm<TAutokalkForm>(nullptr));
    f->FAjanlat = AAjanlat;
    f->ShowModal();
    return f->FVoltuj;
}

// Ertek stands on the left of the relation: 1500, "<" and 2000 is true. Text that is none of the
// four relations counts as fulfilled and so does not restrict anything.
bool FeltetelTeljesul(int Ertek, const QString& Relacio, int Mihez)
{
    const QString r = Relacio.trimmed();
    if (r == QLatin1String("="))
        return Ertek == Mihez;
    if (r == QLatin1String("<>"))
        return Ertek != Mihez;
    if (r == QLatin1String("<"))
        return Ertek < Mihez;
    if (r == QLatin1String(">"))
        return Ertek > Mihez;
    return true;
}

}  // namespace AutoKalk

namespace {

using TervixRovid::F;

// The rows of the SQL copied into the in-memory table (its structure too).
void Betolt(TClientDataSet* Cel, const QString& SQL, const QStringList& Nevek = {}, const QVariantList& Ertekek = {})
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, SQL));
    // Names and values are paired by index, so Ertekek needs at least as many entries as Nevek.
    for (int i = 0; i < Nevek.size(); ++i)
        q->ParamByName(Nevek[i])->SetValue(Ertekek[i]);
    q->Open();
    Cel->Close();
    Cel->CopyDataSet(q.get(), true);
    Cel->First();
}

TClientDataSet* UjTabla(QObject* Owner, const QString& Nev)
{
    auto* t = new TClientDataSet(Owner);
    t->setObjectName(Nev);
    return t;
}

TDataSource* Forras(QObject* Owner, TDataSet* DataSet, const QString& Nev)
{
    auto* d = new TDataSource(Owner);
    d->setObjectName(Nev);
    d->SetDataSet(DataSet);
    return d;
}

// Has to build exactly the text that the szin column of the mdSzinek query builds, because
// ModositasClick finds the colour again by comparing texts. Colours 4 and 0 with the surface
// "matt" give "4+0, matt".
QString SzinSzoveg(int Szin1, int Szin2, const QString& Felulet)
{
    QString s = QString::number(Szin1) + QLatin1Char('+') + QString::number(Szin2);
    if (!Felulet.isEmpty())
        s += QStringLiteral(", ") + Felulet;
    return s;
}

// This text also serves as the key of a material: AnyagLista offers it, FelveszClick searches by
// it and ModositasClick rebuilds it. A changed format must stay the same for all three.
QString AnyagSzoveg(const QString& Nev, double Suly) { return Nev + QLatin1Char(' ') + FloatToStr(Suly) + L(" g/m2"); }

}  // namespace

TAutokalkForm::TAutokalkForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qTermekek = CreateTervixQuery(this, QStringLiteral("select id, cim, memo, minoldal, maxoldal from autokalk order by id"));
    qTermekek->setObjectName(QStringLiteral("qTermekek"));
    qMeretek = CreateTervixQuery(
        this, QStringLiteral("select m.id, m.munkakod, mu.cim, mu.meretx, mu.merety from autokalk_meret m"
                             " left join munka mu on mu.kod = m.munkakod where m.autokalkkod = :ak order by m.id"));
    qMeretek->setObjectName(QStringLiteral("qMeretek"));
    dsTermekek = Forras(this, qTermekek, QStringLiteral("dsTermekek"));
    dsTermekek->SetAutoEdit(false);
    dsMeretek = Forras(this, qMeretek, QStringLiteral("dsMeretek"));

    mdTipusok = UjTabla(this, QStringLiteral("mdTipusok"));
    mdSzinek = UjTabla(this, QStringLiteral("mdSzinek"));
    mdAnyagok = UjTabla(this, QStringLiteral("mdAnyagok"));
    mdMunka = UjTabla(this, QStringLiteral("mdMunka"));
    mdMunkaKtg = UjTabla(this, QStringLiteral("mdMunkaKtg"));
    mdTag = UjTabla(this, QStringLiteral("mdTag"));
    mdTagKtg = UjTabla(this, QStringLiteral("mdTagKtg"));
    mdFeltetelek = UjTabla(this, QStringLiteral("mdFeltetelek"));

    // This table, mdPeldanyszamok and mdEredmeny are filled row by row, so their fields are
    // defined here. The other memory tables take their structure from the query that Betolt copies
    // into them.
    mdTagok = UjTabla(this, QStringLiteral("mdTagok"));
    TFieldDefs& t = mdTagok->FieldDefs();
    t.Add(QStringLiteral("szin1"), ftSmallint);
    t.Add(QStringLiteral("szin2"), ftSmallint);
    t.Add(QStringLiteral("felulet"), ftString, 50);
    t.Add(QStringLiteral("tipus"), ftInteger);
    t.Add(QStringLiteral("oldal"), ftInteger);
    t.Add(QStringLiteral("papirnev"), ftString, 100);
    t.Add(QStringLiteral("papirsuly"), ftFloat);
    t.Add(QStringLiteral("papirar"), ftFloat);
    t.Add(QStringLiteral("tipusnev"), ftString, 50);
    t.Add(QStringLiteral("levelen"), ftString, 150);
    mdTagok->CreateDataSet();

    mdPeldanyszamok = UjTabla(this, QStringLiteral("mdPeldanyszamok"));
    mdPeldanyszamok->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    mdPeldanyszamok->FieldDefs().Add(QStringLiteral("pld"), ftInteger);
    mdPeldanyszamok->CreateDataSet();
    // The rows are kept in order of quantity, whatever the order of entry, so calculation and
    // saving run from the smallest quantity up. The kod field, not the position, identifies a row.
    mdPeldanyszamok->SetIndexFieldNames(QStringLiteral("pld"));

    mdEredmeny = UjTabla(this, QStringLiteral("mdEredmeny"));
    // Kioszt sets only oldal, tagkod, tipusnev and pldkod itself; the other fields are filled by
    // copying from mdTag, so their names have to agree with the columns loaded there.
    TFieldDefs& e = mdEredmeny->FieldDefs();
    e.Add(QStringLiteral("tipus"), ftInteger);
    e.Add(QStringLiteral("tipusnev"), ftString, 50);
    e.Add(QStringLiteral("szin1"), ftInteger);
    e.Add(QStringLiteral("szin2"), ftInteger);
    e.Add(QStringLiteral("felulet"), ftString, 100);
    e.Add(QStringLiteral("papirnev"), ftString, 100);
    e.Add(QStringLiteral("oldal"), ftInteger);
    e.Add(QStringLiteral("maxoldal"), ftInteger);
    e.Add(QStringLiteral("papirsuly"), ftFloat);
    e.Add(QStringLiteral("papirar"), ftFloat);
    e.Add(QStringLiteral("tagkod"), ftInteger);
    e.Add(QStringLiteral("gep"), ftInteger);
    e.Add(QStringLiteral("gepnev"), ftString, 50);
    e.Add(QStringLiteral("papirlevelen"), ftString, 150);
    e.Add(QStringLiteral("pldkod"), ftInteger);
    mdEredmeny->CreateDataSet();

    dsTagok = Forras(this, mdTagok, QStringLiteral("dsTagok"));
    dsPeldanyszamok = Forras(this, mdPeldanyszamok, QStringLiteral("dsPeldanyszamok"));
    dsEredmeny = Forras(this, mdEredmeny, QStringLiteral("dsEredmeny"));
    // Runs last because the grids set up there are bound to the data sources created above.
    Init();
}

TAutokalkForm::~TAutokalkForm() = default;

void TAutokalkForm::Init()
{
    setupUi(this);

    for (TcxComboBox* c : {cbTipus, cbSzin, cbAnyag})
        c->SetDropDownListStyle(lsFixedList);
    memoLeiras->SetReadOnly(true);
    sePeldanyszam->SetMinValue(1);
    sePeldanyszam->SetMaxValue(99999999);
    sePeldanyszam->SetValue(1000);

    tvTermekek = PartnerRacs::Nezet(cxGridTermekek, QStringLiteral("tvTermekek"), dsTermekek,
                                    {{"colTermek", "cim", "Termék"}});
    tvMeretek = PartnerRacs::Nezet(cxGridMeretek, QStringLiteral("tvMeretek"), dsMeretek,
                                   {{"colKategoriak", "cim", "Kategóriák"}, {"colX", "meretx", "X"}, {"colY", "merety", "Y"}});
    tvTagok = PartnerRacs::Nezet(cxGridTagok, QStringLiteral("tvTagok"), dsTagok,
                                 {{"colTipus", "tipusnev", "Típus"},
                                  {"colOldal", "oldal", "Oldal"},
                                  {"colSzin1", "szin1", "E."},
                                  {"colSzin2", "szin2", "H."},
                                  {"colFelulet", "felulet", "Felület"},
                                  {"colPapir", "papirnev", "Alapanyag"},
                                  {"colSuly", "papirsuly", "g/m2"}});
    tvPeldanyszamok = PartnerRacs::Nezet(cxGridPeldanyszamok, QStringLiteral("tvPeldanyszamok"), dsPeldanyszamok,
                                         {{"colPld", "pld", "Példányszám"}});
    tvEredmeny = PartnerRacs::Nezet(cxGridEredmeny, QStringLiteral("tvEredmeny"), dsEredmeny,
                                    {{"colETipus", "tipusnev", "Típus"},
                                     {"colEOldal", "oldal", "Oldal"},
                                     {"colEMaxoldal", "maxoldal", "Oldal/ív"},
                                     {"colESzin1", "szin1", "E."},
                                     {"colESzin2", "szin2", "H."},
                                     {"colEFelulet", "felulet", "Felület"},
                                     {"colEPapir", "papirnev", "Alapanyag"},
                                     {"colESuly", "papirsuly", "g/m2"},
                                     {"colEGep", "gepnev", "Gép"}});

    btnDemo->setVisible(TNyomdaProfil::Aktualis().AutokalkDemo());
    btnMentes->setEnabled(false);

    qTermekek->AfterScroll.AddListener([this](TDataSet*) { TermekValtozas(); });
    qTermekek->AfterOpen.AddListener([this](TDataSet*) { TermekValtozas(); });
    qMeretek->AfterOpen.AddListener([this](TDataSet*) { GombokAllapota(); });
    // StartClick and Mentes walk through the quantities themselves. Without the check each step
    // would filter mdEredmeny to one quantity and hide the rows they work with.
    mdPeldanyszamok->AfterScroll.AddListener([this](TDataSet*) {
        if (!FBetoltes)
            EredmenySzures();
    });

    connect(btnTovabb, &QPushButton::clicked, this, [this] { TovabbClick(); });
    connect(btnVissza, &QPushButton::clicked, this, [this] { VisszaClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { Close(); });
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { FelveszClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnPldFelvesz, &QPushButton::clicked, this, [this] { PeldanyszamFelvetel(sePeldanyszam->Value()); });
    connect(btnPldTorles, &QPushButton::clicked, this, [this] { PldTorlesClick(); });
    connect(btnDemo, &QPushButton::clicked, this, [this] { DemoClick(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { StartClick(); });
    connect(btnMentes, &QPushButton::clicked, this, [this] { MentesClick(); });
    cbTipus->OnEditValueChanged = [this](QObject*) {
        if (!FBetoltes)
            TipusValtozas();
    };
    // The quality value takes part in the conditions tested by Jelolt, so a new value makes the
    // calculated distribution out of date.
    seMinoseg->OnEditValueChanged = [this](QObject*) { MentesTiltas(); };

    pcLapok->setCurrentIndex(0);
    // Opened after the listeners are attached, so that AfterOpen already loads the sizes of the
    // first product.
    qTermekek->Open();
    GombokAllapota();
}

// ---- page 1 ---------------------------------------------------------------------------------

void TAutokalkForm::TermekValtozas()
{
    // Without a product the sizes are closed, otherwise those of the previous product would stay
    // selectable.
    if (qTermekek->IsEmpty()) {
        qMeretek->Close();
        GombokAllapota();
        return;
    }
    TervixQuery::ReopenByParam(qMeretek, QStringLiteral("ak"), F(qTermekek, "id")->AsInteger(), true);
    GombokAllapota();
}

void TAutokalkForm::GombokAllapota()
{
    const int lap = pcLapok->currentIndex();
    btnVissza->setEnabled(lap > 0);
    btnTovabb->setVisible(lap < 2);
    // The first page needs a size to go on, since the template job comes from it. The second page
    // makes its checks in TovabbClick instead, where it can tell the user what is wrong.
    btnTovabb->setEnabled(lap > 0 || (qMeretek->Active() && !qMeretek->IsEmpty()));
}

void TAutokalkForm::TovabbClick()
{
    const int lap = pcLapok->currentIndex();
    if (lap == 0) {
        if (!qMeretek->Active() || qMeretek->IsEmpty())
            return;
        lblLapLeiras->setText(F(qTermekek, "cim")->AsString() + QStringLiteral(" > ") + F(qMeretek, "cim")->AsString());
        ParameterekBetoltese();
        pcLapok->setCurrentIndex(1);
    } else if (lap == 1) {
        // The oldal field of mdTipusok is the running page total of each part type, so the sum is
        // the size of the whole product. With limits 8 and 64, parts of 4 and 32 pages give 36 and
        // pass. A limit of 0 is not checked.
        int osszes = 0;
        for (mdTipusok->First(); !mdTipusok->Eof(); mdTipusok->Next())
            osszes += F(mdTipusok, "oldal")->AsInteger();
        const int minoldal = F(qTermekek, "minoldal")->AsInteger();
        const int maxoldal = F(qTermekek, "maxoldal")->AsInteger();
        if (minoldal > 0 && osszes < minoldal) {
            TervixShowMessage(L("A terméknek minimum ") + QString::number(minoldal) + L(" oldalnak kell lennie!"));
            return;
        }
        if (maxoldal > 0 && osszes > maxoldal) {
            TervixShowMessage(L("A termék maximum ") + QString::number(maxoldal) + L(" oldal lehet!"));
            return;
        }
        pcLapok->setCurrentIndex(2);
    }
    GombokAllapota();
}

void TAutokalkForm::VisszaClick()
{
    const int lap = pcLapok->currentIndex();
    // Only the step back from the second page asks, because going forward again reloads the
    // parameters and empties mdTagok there. The question itself deletes nothing.
    if (lap == 1 && !mdTagok->IsEmpty() && !TervixQuestion(L("Eldobja az eddig rögzített paramétereket?")))
        return;
    if (lap > 0)
        pcLapok->setCurrentIndex(lap - 1);
    GombokAllapota();
}

// ---- page 2 ---------------------------------------------------------------------------------

void TAutokalkForm::ParameterekBetoltese()
{
    const int ak = F(qTermekek, "id")->AsInteger();
    const int munka = F(qMeretek, "munkakod")->AsInteger();
    // The parts collected so far belong to the previous product or size. The quantities do not
    // depend on the template and are kept.
    mdTagok->EmptyDataSet();
    MentesTiltas();
    // The constant 0 as oldal creates the page counter of each type; it starts at zero to match
    // the parts list emptied above.
    Betolt(mdTipusok,
           QStringLiteral("select t.id, t.tipuskod, coalesce(tt.nev, '') as tipusnev, t.minoldal, t.maxoldal, 0 as oldal"
                          " from autokalk_tipus t left join tagtip tt on tt.kod = t.tipuskod"
                          " where t.autokalkkod = :ak order by t.id"),
           {QStringLiteral("ak")}, {ak});
    // The colours of the template's parts (on a machine) of type 1 or the type.
    Betolt(mdSzinek,
           QStringLiteral("select distinct t.tipuskod, g.szin1, g.szin2, coalesce(g.felulet, '') as felulet, g.tipus,"
                          " g.szin1 || '+' || g.szin2 || case when coalesce(g.felulet, '') <> ''"
                          " then ', ' || g.felulet else '' end as szin"
                          " from autokalk_tipus t join tag g on g.munka = :munka and (g.tipus = 1 or g.tipus = t.tipuskod)"
                          " join gep on gep.kod = g.gep where t.autokalkkod = :ak"
                          " order by g.tipus, g.szin1 desc, g.szin2 desc, t.tipuskod, felulet"),
           {QStringLiteral("munka"), QStringLiteral("ak")}, {munka, ak});
    // The product's own paper name and price win over those of the linked paper: an empty name or
    // a price of 0 or null falls back to f.nev and f.kgar. With ar 0 and kgar 420 the price
    // becomes 420.
    Betolt(mdAnyagok,
           QStringLiteral("select distinct coalesce(nullif(p.nev, ''), f.nev, '') as nev, coalesce(p.levelen, '') as levelen,"
                          " p.tipus, case when coalesce(p.ar, 0) = 0 then coalesce(f.kgar, 0) else p.ar end as ar, p.suly"
                          " from autokalk_papir p left join tvxpapfo f on f.kod = p.papirfokod"
                          " where p.autokalkkod = :ak order by 1, 5, 2, 3, 4"),
           {QStringLiteral("ak")}, {ak});
    // Filling the combo box could start TipusValtozas on a half-filled list; it is called once
    // below, when the types are complete.
    FBetoltes = true;
    QStringList tipusok;
    for (mdTipusok->First(); !mdTipusok->Eof(); mdTipusok->Next())
        tipusok << F(mdTipusok, "tipusnev")->AsString();
    cbTipus->SetItems(tipusok);
    cbTipus->SetItemIndex(tipusok.isEmpty() ? -1 : 0);
    FBetoltes = false;
    TipusValtozas();
}

// Lists the colours for the current row of mdTipusok, so the caller must position that table
// first. The same text can occur twice, from a template part of type 1 and from one of the type
// itself, hence the duplicate check. The cursor of mdSzinek is left at the end.
QStringList TAutokalkForm::SzinLista() const
{
    QStringList l;
    if (mdTipusok->IsEmpty() || !mdSzinek->Active())
        return l;
    const int tipus = F(mdTipusok, "tipuskod")->AsInteger();
    for (mdSzinek->First(); !mdSzinek->Eof(); mdSzinek->Next())
        if (F(mdSzinek, "tipuskod")->AsInteger() == tipus && !l.contains(F(mdSzinek, "szin")->AsString()))
            l << F(mdSzinek, "szin")->AsString();
    return l;
}

QStringList TAutokalkForm::AnyagLista() const
{
    QStringList l;
    if (mdTipusok->IsEmpty() || !mdAnyagok->Active())
        return l;
    const int tipus = F(mdTipusok, "tipuskod")->AsInteger();
    const bool levelen = TNyomdaProfil::Aktualis().AutokalkLevelenNev();
    for (mdAnyagok->First(); !mdAnyagok->Eof(); mdAnyagok->Next()) {
        const int t = F(mdAnyagok, "tipus")->AsInteger();
        // A paper of type 1 is offered for all part types, the others only for their own type.
        if (t != 1 && t != tipus)
            continue;
        QString nev = F(mdAnyagok, "nev")->AsString();
        if (levelen && !F(mdAnyagok, "levelen")->AsString().isEmpty())
            nev = F(mdAnyagok, "levelen")->AsString();
        const QString s = AnyagSzoveg(nev, F(mdAnyagok, "suly")->AsFloat());
        if (!l.contains(s))
            l << s;
    }
    return l;
}

// Adapts the colour, material and page editors to the chosen part type. It also puts mdTipusok
// back on that type, which matters after loops or Locate calls have moved the cursor.
void TAutokalkForm::TipusValtozas()
{
    const int i = cbTipus->ItemIndex();
    if (i < 0 || mdTipusok->IsEmpty())
        return;
    // The combo box was filled in the row order of mdTipusok, so item 0 is record 1.
    mdTipusok->SetRecNo(i + 1);
    // The chosen texts are saved before the lists are replaced. A text that the new type does not
    // offer gives index -1, which leaves the editor without a selection.
    const QString szin = cbSzin->Text(), anyag = cbAnyag->Text();
    const QStringList szinek = SzinLista(), anyagok = AnyagLista();
    cbSzin->SetItems(szinek);
    cbSzin->SetItemIndex(int(szinek.indexOf(szin)));
    cbAnyag->SetItems(anyagok);
    cbAnyag->SetItemIndex(int(anyagok.indexOf(anyag)));

    const int minoldal = F(mdTipusok, "minoldal")->AsInteger();
    const int maxoldal = F(mdTipusok, "maxoldal")->AsInteger();
    const int lepes = minoldal < 1 ? 2 : minoldal;
    seOldalszam->SetMinValue(minoldal);
    // The upper bound is what the type still has free, but not less than its minimum. With minimum
    // 4, maximum 16 and 8 pages already taken it is 8; with all 16 taken it is 4, and FelveszClick
    // then refuses the part.
    seOldalszam->SetMaxValue(maxoldal >= 1 ? std::max(minoldal, maxoldal - F(mdTipusok, "oldal")->AsInteger()) : 0);
    seOldalszam->SetIncrement(lepes);
    seOldalszam->SetValue(lepes);
    // Equal limits leave just one possible page count, so there is nothing to edit.
    seOldalszam->setEnabled(!(minoldal >= 1 && maxoldal >= 1 && minoldal == maxoldal));
}

// Keeps the running page total of a type in step with mdTagok; a negative aOldal takes pages back
// when a part is removed. The cursor of mdTipusok stays on the located type, so callers follow it
// with TipusValtozas.
void TAutokalkForm::TipusOldalszamModositas(int aTipuskod, int aOldal)
{
    if (mdTipusok->Locate(QStringLiteral("tipuskod"), aTipuskod)) {
        mdTipusok->Edit();
        F(mdTipusok, "oldal")->SetAsInteger(F(mdTipusok, "oldal")->AsInteger() + aOldal);
        mdTipusok->Post();
    }
}

void TAutokalkForm::FelveszClick()
{
    const int ti = cbTipus->ItemIndex();
    if (ti < 0)
        return;
    mdTipusok->SetRecNo(ti + 1);
    const int oldal = seOldalszam->Value();
    const int maxoldal = F(mdTipusok, "maxoldal")->AsInteger();
    const QString tipusnev = F(mdTipusok, "tipusnev")->AsString();
    const int tipuskod = F(mdTipusok, "tipuskod")->AsInteger();
    // Tested against the running total and not just the new part: 8 pages present and 12 new ones
    // make 20, which a maximum of 16 refuses.
    if (maxoldal > 0 && F(mdTipusok, "oldal")->AsInteger() + oldal > maxoldal) {
        TervixShowMessage(tipusnev + L(" tagból maximum ") + QString::number(maxoldal) + L(" oldal lehet!"));
        return;
    }
    // A part without colour or material matches no template part.
    const QString szin = cbSzin->Text(), anyag = cbAnyag->Text();
    bool szinOk = false, anyagOk = false;
    // The break is needed for more than speed: it leaves mdSzinek on the matching row, from which
    // the new part takes its colours and surface below.
    for (mdSzinek->First(); !mdSzinek->Eof(); mdSzinek->Next())
        if (F(mdSzinek, "tipuskod")->AsInteger() == tipuskod && F(mdSzinek, "szin")->AsString() == szin) {
            szinOk = true;
            break;
        }
    const bool levelenNev = TNyomdaProfil::Aktualis().AutokalkLevelenNev();
    // Stops on the chosen material in the same way, so that weight, price and name are read from
    // that row. The name must be formed as in AnyagLista, or the texts would not match.
    for (mdAnyagok->First(); !mdAnyagok->Eof(); mdAnyagok->Next()) {
        const int t = F(mdAnyagok, "tipus")->AsInteger();
        QString nev = F(mdAnyagok, "nev")->AsString();
        if (levelenNev && !F(mdAnyagok, "levelen")->AsString().isEmpty())
            nev = F(mdAnyagok, "levelen")->AsString();
        if ((t == 1 || t == tipuskod) && AnyagSzoveg(nev, F(mdAnyagok, "suly")->AsFloat()) == anyag) {
            anyagOk = true;
            break;
        }
    }
    if (!szinOk || !anyagOk) {
        TervixErrorMessage(L("Válasszon színt és alapanyagot!"));
        return;
    }
    mdTagok->Append();
    F(mdTagok, "szin1")->SetAsInteger(F(mdSzinek, "szin1")->AsInteger());
    F(mdTagok, "szin2")->SetAsInteger(F(mdSzinek, "szin2")->AsInteger());
    F(mdTagok, "felulet")->SetAsString(F(mdSzinek, "felulet")->AsString());
    F(mdTagok, "tipusnev")->SetAsString(tipusnev);
    F(mdTagok, "tipus")->SetAsInteger(tipuskod);
    F(mdTagok, "oldal")->SetAsInteger(oldal);
    F(mdTagok, "levelen")->SetAsString(F(mdAnyagok, "levelen")->AsString());
    F(mdTagok, "papirsuly")->SetAsFloat(F(mdAnyagok, "suly")->AsFloat());
    // The displayed name is stored, not always nev, so that ModositasClick can rebuild the text of
    // the material list from the part.
    QString papirnev = F(mdAnyagok, "nev")->AsString();
    if (levelenNev && !F(mdAnyagok, "levelen")->AsString().isEmpty())
        papirnev = F(mdAnyagok, "levelen")->AsString();
    F(mdTagok, "papirnev")->SetAsString(papirnev);
    F(mdTagok, "papirar")->SetAsFloat(F(mdAnyagok, "ar")->AsFloat());
    mdTagok->Post();
    // The total is raised before TipusValtozas, which works out the remaining pages from it.
    TipusOldalszamModositas(tipuskod, oldal);
    TipusValtozas();
    cbTipus->setFocus();
    MentesTiltas();
}

// Changing a part means taking it out of the list and putting its values back into the editors. It
// is no longer in the list until FelveszClick adds it again.
void TAutokalkForm::ModositasClick()
{
    if (mdTagok->IsEmpty())
        return;
    const int tipus = F(mdTagok, "tipus")->AsInteger();
    const int oldal = F(mdTagok, "oldal")->AsInteger();
    const QString szin = SzinSzoveg(F(mdTagok, "szin1")->AsInteger(), F(mdTagok, "szin2")->AsInteger(),
                                    F(mdTagok, "felulet")->AsString());
    const QString anyag = AnyagSzoveg(F(mdTagok, "papirnev")->AsString(), F(mdTagok, "papirsuly")->AsFloat());
    mdTagok->Delete();
    TipusOldalszamModositas(tipus, -oldal);
    // The type has to be selected first, because TipusValtozas fills the colour and material lists
    // for it. That call also resets the page count to the step, so the old page count, colour and
    // material are set after it.
    if (mdTipusok->Locate(QStringLiteral("tipuskod"), tipus))
        cbTipus->SetItemIndex(mdTipusok->RecNo() - 1);
    TipusValtozas();
    seOldalszam->SetValue(oldal);
    cbSzin->SetItemIndex(int(cbSzin->Items().indexOf(szin)));
    cbAnyag->SetItemIndex(int(cbAnyag->Items().indexOf(anyag)));
    MentesTiltas();
}

void TAutokalkForm::TorlesClick()
{
    if (mdTagok->IsEmpty())
        return;
    // Read before the deletion, because afterwards the current row is another part or there is
    // none.
    const int tipus = F(mdTagok, "tipus")->AsInteger();
    const int oldal = F(mdTagok, "oldal")->AsInteger();
    if (!TervixUtils::SorTorlesKerdessel(mdTagok))
        return;
    TipusOldalszamModositas(tipus, -oldal);
    TipusValtozas();
    MentesTiltas();
}

// ---- page 3 ---------------------------------------------------------------------------------

void TAutokalkForm::MentesTiltas()
{
    // Called when parts, quantities or the quality change, so that no versions are saved from a
    // distribution made with other input. Only a StartClick that distributed all parts enables the
    // button again.
    btnMentes->setEnabled(false);
}

// Each row gets its own kod from a counter, and the result rows refer to it through pldkod. The
// same quantity entered twice therefore stays two rows, with separate results and separate
// versions.
void TAutokalkForm::PeldanyszamFelvetel(int Pld)
{
    if (Pld < 1)
        return;
    mdPeldanyszamok->Append();
    F(mdPeldanyszamok, "kod")->SetAsInteger(FKovPldKod++);
    F(mdPeldanyszamok, "pld")->SetAsInteger(Pld);
    mdPeldanyszamok->Post();
    MentesTiltas();
}

void TAutokalkForm::PldTorlesClick()
{
    if (mdPeldanyszamok->IsEmpty())
        return;
    mdPeldanyszamok->Delete();
    MentesTiltas();
}

void TAutokalkForm::DemoClick()
{
    const TDisableControls tiltas(mdPeldanyszamok);
    // Adds 101 quantities, from 1000 to 11000 in steps of 100.
    for (int pld = 1000; pld <= 11000; pld += 100)
        PeldanyszamFelvetel(pld);
}

int TAutokalkForm::AktPldKod() const
{
    return mdPeldanyszamok->IsEmpty() ? 0 : F(mdPeldanyszamok, "kod")->AsInteger();
}

int TAutokalkForm::AktPld() const
{
    return mdPeldanyszamok->IsEmpty() ? 0 : F(mdPeldanyszamok, "pld")->AsInteger();
}

void TAutokalkForm::EredmenySzures()
{
    mdEredmeny->SetFilter(QStringLiteral("pldkod=%1").arg(AktPldKod()));
    mdEredmeny->SetFiltered(true);
}

// Loads the template again at each start, because CreateTag overwrites the pages, paper and type
// of the mdTag rows. Those changes stay in memory and do not touch the stored template. Mentes
// later copies mdMunka and mdMunkaKtg as they were loaded here.
void TAutokalkForm::SablonBetoltes()
{
    const int munka = F(qMeretek, "munkakod")->AsInteger();
    const QStringList n = {QStringLiteral("kod")};
    const QVariantList v = {munka};
    Betolt(mdMunka, QStringLiteral("select * from munka where kod = :kod"), n, v);
    Betolt(mdMunkaKtg, QStringLiteral("select * from munkaktg where kod = :kod order by id"), n, v);
    // The page count of the template is kept apart as eredetioldal, since oldal gets overwritten
    // while pricing. The inner join on gep leaves out parts without a machine.
    Betolt(mdTag,
           QStringLiteral("select t.*, g.nev as gepnev, 0 as kalkulaltpld, 0::double precision as oldalar,"
                          " t.oldal as eredetioldal from tag t join gep g on g.kod = t.gep where t.munka = :kod order by t.kod"),
           n, v);
    Betolt(mdTagKtg,
           QStringLiteral("select k.* from tagktg k join tag t on t.kod = k.kod join gep g on g.kod = t.gep"
                          " where t.munka = :kod order by k.kod, k.id"),
           n, v);
    Betolt(mdFeltetelek,
           QStringLiteral("select f.* from autokalk_feltetel f join tag t on t.kod = f.tagkod where t.munka = :kod"
                          " order by f.id"),
           n, v);
}

void TAutokalkForm::StartClick()
{
    if (mdPeldanyszamok->IsEmpty() || !qMeretek->Active() || qMeretek->IsEmpty())
        return;
    MentesTiltas();
    FLeosztasHiba = false;
    FMotorHivasok = 0;
    bool sikeres = false;
    const bool kurzor = QGuiApplication::instance() != nullptr;
    if (kurzor)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        SablonBetoltes();
        FBetoltes = true;
        // A filter left from the previous display would hide newly added rows of other quantities,
        // and CreateTag reads the last row to find the machine used last.
        mdEredmeny->SetFiltered(false);
        mdEredmeny->EmptyDataSet();
        const int vissza = mdPeldanyszamok->IsEmpty() ? 0 : mdPeldanyszamok->RecNo();
        {
            const TDisableControls tiltas(mdPeldanyszamok);
            const TDisableControls tiltas2(mdTagok);
            for (mdPeldanyszamok->First(); !mdPeldanyszamok->Eof(); mdPeldanyszamok->Next()) {
                // The engine receives mdMunka with each part, so the quantity has to be in it
                // before the first part is priced.
                mdMunka->Edit();
                F(mdMunka, "pld")->SetAsFloat(AktPld());
                mdMunka->Post();
                // Each quantity gets a new engine, while the parts within one quantity share it.
                // Its totals grow from part to part, which is why CreateTag works with
                // differences.
                TKalkMotor motor;
                motor.SetTechkontroller(GyekDataModule::TechKontroller);
                motor.SetNyomasAlap(GyekDataModule::BruttoNyomas);
                motor.SetKoteszetAlap(GyekDataModule::BruttoKoteszet);
                // A part that cannot be distributed does not stop the run. The remaining parts are
                // still calculated and shown, but the flag keeps saving disabled.
                for (mdTagok->First(); !mdTagok->Eof(); mdTagok->Next())
                    if (!CreateTag(&motor))
                        FLeosztasHiba = true;
            }
        }
        FBetoltes = false;
        if (vissza > 0)
            mdPeldanyszamok->SetRecNo(vissza);
        sikeres = true;
    } catch (const Exception& e) {
        // Saving was disabled at the start and stays so on this path, while the rows distributed
        // before the error remain visible.
        FBetoltes = false;
        mdTagok->EnableControls();
        mdPeldanyszamok->EnableControls();
        if (kurzor)
            QGuiApplication::restoreOverrideCursor();
        EredmenySzures();
        TervixErrorMessage(e.Message());
        return;
    }
    if (kurzor)
        QGuiApplication::restoreOverrideCursor();
    EredmenySzures();
    // Versions are saved only from a distribution that covered every part.
    btnMentes->setEnabled(sikeres && !FLeosztasHiba && !mdPeldanyszamok->IsEmpty());
}

// Decides whether the current mdTag row may be used for this quantity, weight and quality. All its
// conditions must hold, and a part without conditions is accepted. With weight 170, a part that
// demands a quantity over 3000 and a weight under 150 is refused even at quantity 5000.
bool TAutokalkForm::Jelolt(int Pld, int Suly, int Minoseg)
{
    const int kod = F(mdTag, "kod")->AsInteger();
    for (mdFeltetelek->First(); !mdFeltetelek->Eof(); mdFeltetelek->Next()) {
        if (F(mdFeltetelek, "tagkod")->AsInteger() != kod)
            continue;
        // Stays 0 for a condition kind other than 1, 2 or 3, so such a condition compares 0 with
        // its stored value.
        int ertek = 0;
        switch (F(mdFeltetelek, "feltetel")->AsInteger()) {
        case 1: ertek = Pld; break;
        case 2: ertek = Suly; break;
        case 3: ertek = Minoseg; break;
        default: break;
        }
        // A value that is no integer ends the START with the conversion error.
        const int mihez = StrToInt(F(mdFeltetelek, "ertek")->AsString());
        if (!AutoKalk::FeltetelTeljesul(ertek, F(mdFeltetelek, "relacio")->AsString(), mihez))
            return false;
    }
    return true;
}

// Works in two stages for the current part of mdTagok and the current quantity. First each
// template part that fits gets a cost per page in oldalar, then Kioszt is called until no pages
// remain. It returns false when pages are left over; the rows already added to mdEredmeny stay.
bool TAutokalkForm::CreateTag(TKalkMotor* Motor)
{
    const int oldal = F(mdTagok, "oldal")->AsInteger();
    const int szin1 = F(mdTagok, "szin1")->AsInteger();
    const int szin2 = F(mdTagok, "szin2")->AsInteger();
    const QString felulet = F(mdTagok, "felulet")->AsString();
    const double suly = F(mdTagok, "papirsuly")->AsFloat();
    const int pld = AktPld();
    const int minoseg = seMinoseg->Value();

    // The previous call left the table sorted by oldalar. Writing that field during the loop would
    // move rows under the cursor, so the order is removed first.
    mdTag->SetIndexFieldNames(QString());
    mdTag->SetFiltered(false);
    for (mdTag->First(); !mdTag->Eof(); mdTag->Next()) {
        const int eredeti = F(mdTag, "eredetioldal")->AsInteger();
        // A template part without pages takes no pages (and would divide by zero).
        const bool jelolt = eredeti > 0 && oldal >= eredeti && F(mdTag, "szin1")->AsInteger() == szin1 &&
                            F(mdTag, "szin2")->AsInteger() == szin2 && F(mdTag, "felulet")->AsString() == felulet &&
                            Jelolt(pld, int(std::lround(suly)), minoseg);
        if (!jelolt) {
            mdTag->Edit();
            // The value -1 excludes the row in Kioszt. It has to be written each time, because the
            // row may still carry a cost from another part or quantity.
            F(mdTag, "oldalar")->SetAsFloat(-1);
            mdTag->Post();
            continue;
        }
        mdTag->Edit();
        // A part whose template pages are below maxoldal is priced at its template size. Otherwise
        // it is priced at the largest multiple that fits: 16 template pages and 40 wanted ones
        // give 40 - 8 = 32.
        F(mdTag, "oldal")->SetAsInteger(eredeti < F(mdTag, "maxoldal")->AsInteger() ? eredeti : oldal - oldal % eredeti);
        F(mdTag, "kalkulaltpld")->SetAsInteger(pld);
        // The chosen paper and type replace those of the template before pricing, so the cost
        // applies to what was ordered and not to the template's own paper.
        F(mdTag, "papirar")->SetAsFloat(F(mdTagok, "papirar")->AsFloat());
        F(mdTag, "papirsuly")->SetAsFloat(suly);
        F(mdTag, "tipus")->SetAsInteger(F(mdTagok, "tipus")->AsInteger());
        F(mdTag, "papirnev")->SetAsString(F(mdTagok, "papirnev")->AsString());
        F(mdTag, "papirlevelen")->SetAsString(F(mdTagok, "levelen")->AsString());
        F(mdTag, "ivesar")->SetAsBoolean(false);
        mdTag->Post();
        const int kod = F(mdTag, "kod")->AsInteger();
        // Restricts the cost rows handed to the engine to those of this part.
        mdTagKtg->SetFilter(QStringLiteral("kod=%1").arg(kod));
        mdTagKtg->SetFiltered(true);
        // The engine's totals include the parts priced before, so the cost of this part is the
        // difference between the sums after and before the call. The number of errors is compared
        // in the same way.
        const double s0 = Motor->MElokeszit + Motor->MNyomas + Motor->MKoteszet + Motor->MAnyag + Motor->MAlvall;
        const int hibak = int(Motor->Eredmeny().Hibak.size());
        Motor->TagEloKalkulacio(mdMunka, mdMunkaKtg, mdTag, mdTagKtg);
        ++FMotorHivasok;
        const double s1 = Motor->MElokeszit + Motor->MNyomas + Motor->MKoteszet + Motor->MAnyag + Motor->MAlvall;
        mdTagKtg->SetFiltered(false);
        // The row is looked up again by its key instead of relying on the cursor after the engine
        // has worked with the table.
        if (!mdTag->Locate(QStringLiteral("kod"), kod))
            continue;
        const double darab = double(F(mdTag, "oldal")->AsInteger()) * F(mdTag, "kalkulaltpld")->AsInteger();
        mdTag->Edit();
        // A part the engine could not price is no candidate: its cost is unknown, not 0.
        if (int(Motor->Eredmeny().Hibak.size()) > hibak || darab <= 0) {
            TervixNaplo::NaplozHiba(L("Autokalkuláció: a ") + QString::number(kod) + L(" tag nem árazható."));
            F(mdTag, "oldalar")->SetAsFloat(-1);
        } else {
            // Cost per page and copy, cut to two decimals. A cost of 50000 for 16 pages and 1000
            // copies is 3.125; times 100 and truncated that is 312, stored as 3.12.
            F(mdTag, "oldalar")->SetAsFloat(double(TervixUtils::BiztonsagosTrunc((s1 - s0) / darab * 100)) / 100);
        }
        mdTag->Post();
    }
    // From here on the cheapest part comes first, and Kioszt relies on this order.
    mdTag->SetIndexFieldNames(QStringLiteral("oldalar"));

    // The first call accepts any machine, since this part has no earlier row to follow. With 40
    // pages, a cheaper part of 16 pages and one of 8, it places 32 and returns 8; the next call
    // places those on the 8-page part and returns 0.
    int marad = Kioszt(oldal, -1);
    int utolsoGep = -1;
    while (marad > 0) {
        if (!mdEredmeny->IsEmpty()) {
            mdEredmeny->Last();
            utolsoGep = F(mdEredmeny, "gep")->AsInteger();
        }
        int kov;
        // The machine of the last result row is tried first, and only when it can take nothing are
        // the others allowed, so staying on one machine goes before a lower cost.
        if (rbUgyanazGep->isChecked()) {
            kov = Kioszt(marad, utolsoGep);
            if (kov == marad)
                kov = Kioszt(marad, -1);
        } else {
            kov = Kioszt(marad, -1);
        }
        // An unchanged remainder means that no part fits or the manual choice was cancelled.
        // Leaving here keeps the loop finite, as a successful call always places at least one
        // page.
        if (kov == marad) {
            TervixShowMessage(L("A ") + F(mdTagok, "tipusnev")->AsString() + L(" tagot nem sikerült leosztani!"));
            return false;
        }
        marad = kov;
    }
    return true;
}

// Places as many of the Oldal pages as possible on one template part, adds the result row and
// returns the pages left. Returning Oldal unchanged means that nothing was placed. A negative Gep
// allows any machine.
int TAutokalkForm::Kioszt(int Oldal, int Gep)
{
    FFilterOldal = Oldal;
    FFilterGep = Gep;
    std::vector<int> jeloltek;
    for (mdTag->First(); !mdTag->Eof(); mdTag->Next()) {
        const int eredeti = F(mdTag, "eredetioldal")->AsInteger();
        // Candidates have a known cost and a template page count not above the pages left.
        // Collecting their keys in table order keeps the cheapest in front.
        if (F(mdTag, "oldalar")->AsFloat() > -1 && eredeti > 0 && eredeti <= Oldal &&
            (Gep < 0 || F(mdTag, "gep")->AsInteger() == Gep))
            jeloltek.push_back(F(mdTag, "kod")->AsInteger());
    }
    if (jeloltek.empty())
        return Oldal;
    int kod = jeloltek.front();
    if (cbManualis->isChecked()) {
        // The candidates are copied into a table of their own for the dialog, in order of cost.
        // The row that is current when the dialog is accepted is the choice.
        TClientDataSet valaszthato;
        valaszthato.CopyStructure(mdTag);
        valaszthato.CreateDataSet();
        for (int k : jeloltek) {
            mdTag->Locate(QStringLiteral("kod"), k);
            valaszthato.Append();
            TervixUtils::MezokMasolasa(mdTag, &valaszthato, QString(), true);
            valaszthato.Post();
        }
        valaszthato.First();
        if (!AutoKalktagValasztas::TagValasztas(&valaszthato, mdTagok, Oldal))
            return Oldal;
        kod = F(&valaszthato, "kod")->AsInteger();
    }
    // The loops above have moved the cursor, so the chosen part is made current again before its
    // fields are copied.
    mdTag->Locate(QStringLiteral("kod"), kod);
    const int eredeti = F(mdTag, "eredetioldal")->AsInteger();
    mdEredmeny->Append();
    TervixUtils::MezokMasolasa(mdTag, mdEredmeny, QString(), true);
    const int kiosztott = Oldal - Oldal % eredeti;
    // Replaces the copied oldal, which is the page count used for pricing, with the count placed
    // now. For a remainder of 40 and 16 template pages that is 32.
    F(mdEredmeny, "oldal")->SetAsInteger(kiosztott);
    F(mdEredmeny, "tagkod")->SetAsInteger(kod);
    F(mdEredmeny, "tipusnev")->SetAsString(F(mdTagok, "tipusnev")->AsString());
    F(mdEredmeny, "pldkod")->SetAsInteger(AktPldKod());
    mdEredmeny->Post();
    return Oldal - kiosztott;
}

// ---- saving ---------------------------------------------------------------------------------

void TAutokalkForm::MentesClick()
{
    // Mentes relies on the tables of a complete calculation, so a call while the button is
    // disabled does nothing.
    if (!btnMentes->isEnabled())
        return;
    try {
        if (Mentes())
            SetModalResult(mrOk);
    } catch (const Exception& e) {
        TervixErrorMessage(e.Message());
    }
}

// Writes one version for each quantity into the given quote, or into a new one when FAjanlat is
// null. It returns false when no partner was chosen or the new quote was not created; other
// failures raise and are shown by MentesClick, with the window left open.
bool TAutokalkForm::Mentes()
{
    std::unique_ptr<TTervixAjanlatData> sajat;
    TDataSet* aj = FAjanlat;
    int partner = 0, nevkod = 0;
    // The partner is asked before the transaction begins, so it is not held open while the user
    // chooses.
    if (!aj && !Partner::PartnerKapcsolattartoValasztas(partner, nevkod, false))
        return false;
    QStringList uzenetek;
    int szam = 0;
    {
        // The quote, its versions, their costs and parts: all or nothing.
        TPgTransaction tr(GlobalPgConnection.data());
        if (!aj) {
            if (!AjanlatHivasok::UjAjanlatLetrehozas(partner, nevkod, szam, 0, QString(), 1, false, -1))
                return false;
            sajat.reset(TervixAjanlatData::AjanlatAdatMegnyitas(nullptr, szam));
            sajat->Open();
            if (sajat->IsEmpty())
                throw Exception(L("Az ajánlat nem található!"));
            sajat->Edit();
            aj = sajat.get();
        }
        szam = F(aj, "szam")->AsInteger();
        partner = F(aj, "partner")->AsInteger();
        const int kateg = F(aj, "kateg")->AsInteger();
        TGyekData* gyek = GetGyekData();
        // Both queries select no rows on purpose: they only serve to add rows, with keys from the
        // named sequences.
        std::unique_ptr<TTervixQuery> qm(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where false"), true,
                                                           QStringLiteral("kod"), QStringLiteral("munka_kod_seq")));
        std::unique_ptr<TTervixQuery> qk(CreateTervixQuery(nullptr, QStringLiteral("select * from munkaktg where false"),
                                                           true, QStringLiteral("id"), QStringLiteral("munkaktg_id_seq")));
        qm->Open();
        qk->Open();
        FBetoltes = true;
        // Resets the flag on each way out of the block, also when a statement raises, so that the
        // result filter keeps following the quantities afterwards.
        const TRestoreGuard vege([this] { FBetoltes = false; });
        // The filter shows one quantity only, while the loop needs the rows of all of them and
        // picks its own by pldkod.
        mdEredmeny->SetFiltered(false);
        for (mdPeldanyszamok->First(); !mdPeldanyszamok->Eof(); mdPeldanyszamok->Next()) {
            const int pld = AktPld();
            const int pldkod = AktPldKod();
            const int verzio = TervixAjanlatData::KovetkezoVerzioFoglalas(szam);
            qm->Append();
            TervixUtils::MezokMasolasa(mdMunka, qm.get(), QStringLiteral("kod"), true);
            F(qm.get(), "taska")->SetAsInteger(-1);
            F(qm.get(), "ajanlat")->SetAsInteger(szam);
            // mdMunka still holds the last quantity calculated by StartClick, so each version must
            // get its own here.
            F(qm.get(), "pld")->SetAsFloat(pld);
            F(qm.get(), "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
            F(qm.get(), "verzio")->SetAsInteger(verzio);
            gyek->SetMunkaParams(qm.get(), partner, kateg, false, TervixUtils::EzresTagoltEgesz(pld) + L(" pld"));
            // Posts the row only if SetMunkaParams has left it open; the costs and parts below
            // need the key of a stored version.
            if (qm->State() != dsBrowse)
                qm->Post();
            const int munka = F(qm.get(), "kod")->AsInteger();
            for (mdMunkaKtg->First(); !mdMunkaKtg->Eof(); mdMunkaKtg->Next()) {
                qk->Append();
                TervixUtils::MezokMasolasa(mdMunkaKtg, qk.get(), QStringLiteral("id"), true);
                F(qk.get(), "kod")->SetAsInteger(munka);
                qk->Post();
            }
            for (mdEredmeny->First(); !mdEredmeny->Eof(); mdEredmeny->Next()) {
                if (F(mdEredmeny, "pldkod")->AsInteger() != pldkod)
                    continue;
                // The template part is copied into the new version from the database, where it
                // still has its original values. The update below then puts the calculated type,
                // pages and paper on the copy.
                const int tag = gyek->TagMasolas(F(mdEredmeny, "tagkod")->AsInteger(), munka, true, -1, -1);
                if (tag < 0)
                    throw Exception(L("A sablon tagja nem található: ") + F(mdEredmeny, "tagkod")->AsString());
                GlobalPgConnection->ExecSQL(
                    QStringLiteral("update tag set tipus = $1, oldal = $2, papirlevelen = $3, papirsuly = $4,"
                                   " papirnev = $5, papirar = $6, ivesar = false where kod = $7"),
                    {F(mdEredmeny, "tipus")->AsInteger(), F(mdEredmeny, "oldal")->AsInteger(),
                     F(mdEredmeny, "papirlevelen")->AsString(), F(mdEredmeny, "papirsuly")->AsFloat(),
                     F(mdEredmeny, "papirnev")->AsString(), F(mdEredmeny, "papirar")->AsFloat(), tag});
            }
            QString uzenet;
            // Runs after all costs and parts of the version are in place. A message does not stop
            // the save; it is collected and shown after the commit.
            gyek->Kalkulal(munka, uzenet);
            if (!uzenet.isEmpty())
                uzenetek << uzenet;
        }
        tr.Commit();
    }
    // Set only after the commit, so an undone save is not reported to the caller of
    // AutokalkMegnyitas.
    FVoltuj = true;
    EredmenySzures();
    if (!uzenetek.isEmpty())
        TervixShowMessage(uzenetek.join(QLatin1Char('\n')));
    // Only a quote created here is closed and opened in the editor; one passed in stays with its
    // caller.
    if (sajat) {
        if (sajat->State() != dsBrowse)
            sajat->Post();
        sajat->Close();
        AjanlatHivasok::AjanlatSzerkesztoMegnyitas(szam, -1);
    }
    return true;
}
