/*
 * Lets the user pick a flexo roll material and copies it into a part's carrier, laminate or
 * laminate layer row. Kotes turns the mode and suffix into column names, which Leiras uses for the
 * copy rules and the form for its edits and buttons. Valasztas stores the mode and rebuilds the
 * engine before the base class shows the window; Megjelenites then sets the two keep flags, binds
 * the edits and ends in CsoportValtozas. That method filters the list by category and copies the
 * current row, so it links the category grid to the part.
 */
#include "costing/editor/setflxpap.h"

#include "costing/editor/flxpaptorzs.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using TervixCommonTools::CrossTrans;

namespace SetFlxPap {

// Gives the part columns for a mode and suffix. Laminate with "2" yields papirNev2, papirx2 and
// tag_csk2; the carrier with no suffix yields papirNev, vagottx and tag_csk.
TKotes Kotes(TSetFlxMod Mod, const QString& Mezo)
{
    const bool kasir = Mod == sfmKasir;
    TKotes k;
    k.Nev = QStringLiteral("papirNev") + Mezo;
    // The carrier's width lives in vagottx, without the suffix, while the other modes use papirx
    // plus the suffix.
    k.Szel = Mod == sfmAnyag ? QStringLiteral("vagottx") : QStringLiteral("papirx") + Mezo;
    k.Ar = QStringLiteral("papirar") + Mezo;
    k.Suly = QStringLiteral("papirsuly") + Mezo;
    // These three columns have fixed flxkas_ names in layer mode, so the suffix does not reach
    // them there.
    k.Csk = kasir ? QStringLiteral("flxkas_csk") : QStringLiteral("tag_csk") + Mezo;
    k.Deviza = kasir ? QStringLiteral("flxkas_anyageur") : QStringLiteral("tag_anyageur") + Mezo;
    k.Suruseg = kasir ? QStringLiteral("flxkas_suruseg") : QStringLiteral("tag_suruseg") + Mezo;
    k.Ivesar = QStringLiteral("ivesar") + Mezo;
    k.Tekercs = QStringLiteral("tekercs") + Mezo;
    k.Volumen = QStringLiteral("volumen") + Mezo;
    return k;
}

TAnyagValasztoLeiras Leiras(TSetFlxMod Mod, const QString& Mezo, bool FaceLathato)
{
    using F = TSetFlxPapForm;
    const TKotes k = Kotes(Mod, Mezo);
    TAnyagValasztoLeiras l;
    l.Tabla = QStringLiteral("flxanyag");
    l.Rendezes = QStringLiteral("kod");
    l.CsoportMezo = QStringLiteral("csoport");
    l.Vedelmek = {QStringLiteral("P"), QStringLiteral("X")};
    // the flags are the window's papirmod and xmod; no mode sets them
    l.ModVedelem = [](TAnyagValaszto&, Tpapirmodositvedett) {};
    // All copies except the width hang on vPapir, so they are held back or let through together.
    const QList<int> p{F::vPapir};
    l.Masolasok = {{k.Nev, QStringLiteral("nev"), p, {}, {}},
                   {k.Ar, QStringLiteral("ar"), p, {}, {}},
                   {k.Suly, QStringLiteral("suly"), p, {}, {}},
                   {k.Ivesar, QStringLiteral("ivesar"), p, {}, {}},
                   {k.Tekercs, QStringLiteral("tekercs"), p, {}, {}},
                   {k.Volumen, QStringLiteral("vastagsag"), p, {}, {}},
                   {k.Suruseg, QStringLiteral("suruseg"), p, {}, {}},
                   {k.Deviza, QStringLiteral("flxany_anyageur"), p, {}, {}},
                   {k.Csk, QStringLiteral("flxany_csk"), p, {}, {}}};
    // The face columns have no suffix, so they are copied just when the caller says the face
    // fields apply.
    if (FaceLathato)
        l.Masolasok += {{QStringLiteral("tag_face"), QStringLiteral("face"), p, {}, {}},
                        {QStringLiteral("tag_facecsk"), QStringLiteral("flxany_facecsk"), p, {}, {}}};
    // Print, finishing and minimum columns are filled for the carrier alone; the matching edits
    // are hidden in the other modes.
    if (Mod == sfmAnyag)
        l.Masolasok += {{QStringLiteral("minimumanyag"), QStringLiteral("flxany_minimumanyag"), p, {}, {}},
                        {QStringLiteral("pnyomasmod"), QStringLiteral("nyomasmod"), p, {}, {}},
                        {QStringLiteral("phozmod"), QStringLiteral("hozmod"), p, {}, {}},
                        {QStringLiteral("pfestekmod"), QStringLiteral("festekmod"), p, {}, {}},
                        {QStringLiteral("papirlevelen") + Mezo, QStringLiteral("papirlevelen"), p, {}, {}}};
    // the width independently of papirmod, only a positive one
    l.Masolasok += {{k.Szel, QStringLiteral("szel"), {F::vSzel},
                     [](const TAnyagValaszto& v) { return v.ListaErtek(QStringLiteral("szel")).toDouble() > 0; }, {}}};
    return l;
}

bool SetFlxPapValasztas(TDataSet* Tag, bool AzonnalAtvesz, const QString& Mezo, TSetFlxMod Mod)
{
    // kept for the program run; not freed by the exit handlers, which run
    // after the application object is gone
    static QPointer<TSetFlxPapForm> f;
    // The QPointer becomes null if the form is destroyed, so a later call builds a new one instead
    // of using a dead pointer.
    if (!f)
        f = CreateForm<TSetFlxPapForm>(nullptr);
    return f->Valasztas(Tag, AzonnalAtvesz, Mezo, Mod);
}

}  // namespace SetFlxPap

TSetFlxPapForm::TSetFlxPapForm(QObject* AOwner) : TValasztoAblakAlap(AOwner)
{
    // A starting description for the carrier; Valasztas replaces it with the one for the caller's
    // mode. The category query and its data source must exist before Init, which hands them to the
    // category grid.
    ValasztoBeallitas(SetFlxPap::Leiras(sfmAnyag, QString(), false));
    qCsoportok = CreateTervixQuery(this, QString::fromUtf8(FlxPapTorzs::CsoportokSql));
    dsCsoportok = new TDataSource(this);
    dsCsoportok->SetDataSet(qCsoportok);
    Init();
}

TSetFlxPapForm::~TSetFlxPapForm()
{
    // The grid lets go of dsCsoportok before the form's objects are torn down, so it cannot reach
    // for a data source that is already gone.
    tvCsoport->DataController()->SetDataSource(nullptr);
}

void TSetFlxPapForm::Init()
{
    setupUi(this);
    RacsBeallitas(cxGrid1, {{QStringLiteral("nev"), QStringLiteral("Megnevezés")},
                               {QStringLiteral("papirlevelen"), QStringLiteral("Levélen")},
                               {QStringLiteral("szel"), QStringLiteral("mm")},
                               {QStringLiteral("suly"), QStringLiteral("g/m2")},
                               {QStringLiteral("vastagsag"), QStringLiteral("µm")}});
    TableView1->FindPanel().SetDisplayMode(fpdmAlways);
    tvCsoport = FlxPapTorzs::CsoportRacs(cxGridCsoport, dsCsoportok);
    if (TNyomdaProfil::Aktualis().FlxKategoriaKeresoMindig())
        tvCsoport->FindPanel().SetDisplayMode(fpdmAlways);
    // A move in the category grid refilters the materials. The query is opened at the end of Init,
    // when the grid and the edits are ready; with no part set, CsoportValtozas just stores the
    // filter.
    qCsoportok->AfterScroll.AddListener([this](TDataSet*) { CsoportValtozas(); });

    edSzel->SetIncrement(10);
    edTekercsszel->SetReadOnly(true);
    edTekercsszel->setToolTip(CrossTrans(QStringLiteral("Kalkulált minimum")));
    rgIvesar->SetItems({{QStringLiteral("m2"), true}, {QStringLiteral("kg"), false}});
    rgIvesar->SetColumns(2);
    rgDeviza->SetItems({{QStringLiteral("EUR"), true}, {QStringLiteral("Ft"), false}});
    rgDeviza->SetColumns(2);
    rgTomlo->SetItems({{QStringLiteral("Sík"), 1}, {QStringLiteral("Tömlő"), 2}});
    rgTomlo->SetColumns(2);
    // In a euro installation there is no currency to choose, so a fixed label takes the place of
    // the EUR/Ft buttons.
    const bool euros = TervixCommonTools::Nyomda.Euros;
    rgDeviza->setVisible(!euros);
    lblEur->setVisible(euros);

    connect(btnValaszt, &QPushButton::clicked, this, [this] { ValasztClick(); });
    connect(btnHozott, &QPushButton::clicked, this, [this] { HozottAnyagClick(); });
    connect(btnTomeg, &QPushButton::clicked, this, [this] { TomegClick(); });
    connect(btnMinimum, &QPushButton::clicked, this, [this] { MinimumClick(); });
    connect(btnTorzs, &QPushButton::clicked, this, [this] { TorzsClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // The inner line edit is watched because it is the widget eventFilter compares with when the
    // thickness gets or loses focus.
    edVolumen->LineEdit()->installEventFilter(this);
    qCsoportok->Open();
}

// Face data belongs to the carrier with no suffix, and not in the flexo program. The same answer
// steers the copy rules in Valasztas and the visibility in Megjelenites, so the two agree.
bool TSetFlxPapForm::FaceLathato() const
{
    return FMezo.isEmpty() && FMod == sfmAnyag && !TervixCommonTools::IsFlexoProgram();
}

bool TSetFlxPapForm::Valasztas(TDataSet* Tag, bool AzonnalAtvesz, const QString& Mezo, TSetFlxMod Mod)
{
    // The members are set before the base call because FaceLathato reads the first two and
    // Megjelenites needs them all.
    FMezo = Mezo;
    FMod = Mod;
    FAzonnal = AzonnalAtvesz;
    FKotes = SetFlxPap::Kotes(Mod, Mezo);
    ValasztoBeallitas(SetFlxPap::Leiras(Mod, Mezo, FaceLathato()));
    // Keeps the remark label on the current material. It is attached after ValasztoBeallitas so
    // that it watches the list in use after the setup.
    Valaszto()->Lista()->AfterScroll.AddListener(
        [this](TDataSet*) { lblMegjegyzes->setText(Valaszto()->ListaErtek(QStringLiteral("megjegyzes")).toString()); });
    return TValasztoAblakAlap::Valasztas(Tag) == mrOk;
}

void TSetFlxPapForm::Megjelenites()
{
    TAnyagValaszto* v = Valaszto();
    const TField* szel = v->TagMezo(FKotes.Szel);
    // The flags must be set before CsoportValtozas at the end, which copies at once. With
    // AzonnalAtvesz true, opening the window already writes the current material into the part.
    v->SetVedett(vPapir, !FAzonnal);
    // A part width of 0 is open to the copy; a width of 820 is kept. A row without the width
    // column counts as kept too.
    v->SetVedett(vSzel, !(szel && szel->AsFloat() == 0));

    const std::pair<TcxCustomEdit*, QString> kotesek[] = {
        {edNev, FKotes.Nev},         {edSzel, FKotes.Szel},       {edAr, FKotes.Ar},
        {edSuly, FKotes.Suly},       {edCsk, FKotes.Csk},         {rgDeviza, FKotes.Deviza},
        {edSuruseg, FKotes.Suruseg}, {rgIvesar, FKotes.Ivesar},      {edTekercs, FKotes.Tekercs},
        {edVolumen, FKotes.Volumen}};
    for (const auto& [ed, mezo] : kotesek) {
        ed->DataBinding()->SetDataSource(dsTag);
        ed->DataBinding()->SetDataField(mezo);
    }

    const bool hordozo = FMod == sfmAnyag;
    auto lathato = [](std::initializer_list<QWidget*> w, bool be) {
        for (QWidget* x : w)
            x->setVisible(be);
    };
    lathato({rgTomlo, lblTomlo}, hordozo && TNyomdaProfil::Aktualis().Technologia(38));
    lathato({edMinimum, lblMinimum}, FMezo.isEmpty() && hordozo);
    lathato({edFace, lblFace, edFaceCsk, lblFaceCsk}, FaceLathato());
    lathato({edMeretY, lblMeretY}, FMod == sfmKasir);
    lathato({edNyomasmod, lblNyomasmod, edHozmod, lblHozmod, edFestekmod, lblFestekmod, edLevelen,
             lblLevelen},
            hordozo);
    lathato({edRagasztosuly, lblRagasztosuly, edRagasztoar, lblRagasztoar}, FMod == sfmKasir);
    setWindowTitle(CrossTrans(FMezo.isEmpty() ? QStringLiteral("Hordozó anyag")
                                              : FMod == sfmKasir ? QStringLiteral("Társított anyag")
                                                                 : QStringLiteral("Lamináló anyag")));
    CsoportValtozas();
}

// Applies the current category to the material list. Code 7 filters on 7; code 0, or -1 for a
// closed or empty query, turns the filter off.
void TSetFlxPapForm::CsoportValtozas()
{
    TAnyagValaszto* v = Valaszto();
    const int kod = qCsoportok->Active() && !qCsoportok->IsEmpty()
                        ? qCsoportok->FieldByName(QStringLiteral("kod"))->AsInteger()
                        : -1;
    v->SetCsoportSzures(kod > 0, kod);
    // The filter is stored even without a part, but filtering and copying wait until there is a
    // row to write into.
    if (!v->Tag())
        return;
    // Filtering comes first so that the copy takes the row the new list stands on, not one from
    // the former category.
    v->Szures();
    v->Masolas();
}

void TSetFlxPapForm::ValasztClick()
{
    Valaszto()->Valaszt();
}

void TSetFlxPapForm::HozottAnyagClick()
{
    // The sheet name column is passed for the carrier alone, the one mode in which Leiras copies
    // papirlevelen.
    Valaszto()->HozottAnyag(FKotes.Nev, FMod == sfmAnyag ? QStringLiteral("papirlevelen") + FMezo : QString(), FKotes.Ar);
}

// Computes the weight from thickness and density: 30 µm at 0.92 gives 27.6 g/m2. If either is
// zero, empty or negative, the weight stays as it was.
void TSetFlxPapForm::TomegClick()
{
    TAnyagValaszto* v = Valaszto();
    const double volumen = v->TagErtek(FKotes.Volumen).toDouble();
    const double suruseg = v->TagErtek(FKotes.Suruseg).toDouble();
    if (volumen > 0 && suruseg > 0)
        v->TagIras(FKotes.Suly, suruseg * volumen);
}

// Takes the part's calculated tekercsszel as the width and releases the width flag, so a later
// copy may replace it with a material's positive width.
void TSetFlxPapForm::MinimumClick()
{
    TAnyagValaszto* v = Valaszto();
    const QVariant min = v->TagErtek(QStringLiteral("tekercsszel"));
    v->TagIras(FKotes.Szel, min);
    if (FMod == sfmAnyag)
        v->TagIras(QStringLiteral("vagottx"), min);
    v->SetVedett(vSzel, false);
}

void TSetFlxPapForm::TorzsClick()
{
    const bool lathato = isVisible();
    if (lathato)
        hide();
    FlxPapTorzs::FlxPapTorzsMutatas();
    if (lathato)
        show();
    // Reopening the query brings in categories changed in the master window. The explicit call
    // after it also refreshes the material list when the category itself stayed the same.
    qCsoportok->Close();
    qCsoportok->Open();
    CsoportValtozas();
}

// Remembers the thickness on entering the field and recalculates the weight on leaving it if the
// value differs. Passing through without a change therefore leaves a weight typed by hand alone.
// The event still goes on to the base class.
bool TSetFlxPapForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == edVolumen->LineEdit() && Tag()) {
        const double most = Valaszto()->TagErtek(FKotes.Volumen).toDouble();
        if (Event->type() == QEvent::FocusIn)
            FElozovastagsag = most;
        else if (Event->type() == QEvent::FocusOut && most != FElozovastagsag)
            TomegClick();
    }
    return TValasztoAblakAlap::eventFilter(Watched, Event);
}

void TSetFlxPapForm::Bezaras()
{
    // Back to the member's default; Valasztas sets it from its argument at each call.
    FAzonnal = true;
}
