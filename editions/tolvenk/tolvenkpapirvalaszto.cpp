/*
 * Lets the user pick a paper from a filtered list and adjust its data by hand. Elokeszites fills
 * the form from the part, each move in the list overwrites the edits through Atvitel, and in the
 * sheet form leaving one price field recalculates the other. Nothing is written back to the part:
 * the caller gets the form through Valaszto, and it lives on after the dialog closes. One class
 * serves sheets and rolls, told apart by FTekercs.
 */
#include "editions/tolvenk/tolvenkpapirvalaszto.h"

#include "editions/tolvenk/tolvenkpapir.h"
#include "editions/tolvenk/tolvenkvalasztok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmgetvalue.h"
#include "ui/kxdevextools.h"

#include <QApplication>
#include <QPointer>
#include <QSignalBlocker>

#include <memory>

namespace {

bool Szam(const QLineEdit* e, double& v)
{
    return TryStrToFloat(e->text().trimmed(), v);
}

QString Ketto(double v)
{
    return FormatFloat(QStringLiteral(",0.00"), v);
}

// F, S and B give 0, an empty string or false for a field the dataset lacks, so the same code can
// read datasets with differing columns.
double F(const TDataSet* d, const char* n)
{
    TField* f = d->FindField(QLatin1String(n));
    return f ? f->AsFloat() : 0;
}

QString S(const TDataSet* d, const char* n)
{
    TField* f = d->FindField(QLatin1String(n));
    return f ? f->AsString() : QString();
}

bool B(const TDataSet* d, const char* n)
{
    TField* f = d->FindField(QLatin1String(n));
    return f && f->AsBoolean();
}

}  // namespace

TTetPapForm::TTetPapForm(QObject* AOwner) : TTetPapForm(AOwner, false) {}

TTetPapForm::TTetPapForm(QObject* AOwner, bool Tekercs) : TTervixDevExForm(AOwner), FTekercs(Tekercs)
{
    // All columns are selected because Atvitel and the filter read some that the grid does not
    // show, such as megjegyzes and pcsoport. The query is opened only in Elokeszites.
    TvxPapir = CreateTervixQuery(this, Tekercs ? QStringLiteral("select * from srpapir order by nev")
                                               : QStringLiteral("select * from tvxpapir order by nev"));
    TvxPapir->setObjectName(Tekercs ? QStringLiteral("tvxrpapir") : QStringLiteral("TvxPapir"));
    PapirSource = new TDataSource(this);
    PapirSource->setObjectName(QStringLiteral("PapirSource"));
    PapirSource->SetDataSet(TvxPapir);
    setupUi(this);
    Felepites();
}

TTetPapForm::~TTetPapForm() = default;

void TTetPapForm::Felepites()
{
    const QString penz = QStringLiteral(",0.00");
    if (FTekercs)
        TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), PapirSource,
                                    {{"nev", QString::fromUtf8("Megnevezés")}, {"x", "x"},
                                     {"suly", QString::fromUtf8("grsúly")}, {"kgar", "Ft/kg", {}, 0, true, true, penz}},
                                    {.ColumnPrefix = QStringLiteral("col_")});
    else
        TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), PapirSource,
                                    {{"nev", QString::fromUtf8("Megnevezés")},
                                     {"x", "X"},
                                     {"y", "Y"},
                                     {"suly", "g/m2"},
                                     {"ivar", QString::fromUtf8("Ft/ív"), {}, 0, true, true, penz},
                                     {"kgar", "Ft/kg", {}, 0, true, true, penz},
                                     {"volumen", "Vol."},
                                     {"papirlevelen", QString::fromUtf8("Levélen")}},
                                    {.ColumnPrefix = QStringLiteral("col_")});
    kxdevextools::SetGridViewReadOnly(TableView1);
    if (FTekercs) {
        for (QWidget* w : std::initializer_list<QWidget*>{lblY, PapirY, lblIvAr, IvAr, lblAtkapcsol, cbIvesar, lblVol,
                                                          Vol, cbNonsf, lblLevelen, teLevelen, btnF, btnM, btnHozott,
                                                          btnVolumen})
            w->hide();
        chkSuly->setChecked(true);
    }
    // The weight is compared as text, display text against typed text, so 080 does not find 80. A
    // sheet paper with weight 1 passes for any weight typed. The group test can only narrow the
    // result.
    TvxPapir->OnFilterRecord = [this](TDataSet* d, bool& Elfogad) {
        if (chkSuly->isChecked()) {
            const bool egy = !FTekercs && d->FieldByName(QStringLiteral("suly"))->AsFloat() == 1;
            Elfogad = egy || d->FieldByName(QStringLiteral("suly"))->DisplayText().trimmed() ==
                                 edSulySzuro->text().trimmed();
        }
        if (Elfogad && chkCsoport->isChecked())
            Elfogad = d->FieldByName(QStringLiteral("pcsoport"))->AsInteger() == cbCsoport->currentData().toInt();
    };
    TvxPapir->AfterScroll = [this](TDataSet*) { Atvitel(); };
    connect(chkSuly, &QCheckBox::toggled, this, [this] { Szures(); });
    connect(chkCsoport, &QCheckBox::toggled, this, [this] { Szures(); });
    connect(edSulySzuro, &QLineEdit::textChanged, this, [this] { Szures(); });
    // With the group filter off the group only follows the list.
    connect(cbCsoport, &QComboBox::currentIndexChanged, this, [this] {
        if (chkCsoport->isChecked())
            Szures();
    });
    connect(IvAr, &QLineEdit::editingFinished, this, [this] { IvArElhagyas(); });
    connect(KgAr, &QLineEdit::editingFinished, this, [this] { KgArElhagyas(); });
    connect(Vol, &QLineEdit::editingFinished, this, [this] { KgArElhagyas(); });
    connect(btnF, &QPushButton::clicked, this, [this] { FenyesClick(); });
    connect(btnM, &QPushButton::clicked, this, [this] { MattClick(); });
    connect(btnHozott, &QPushButton::clicked, this, [this] { HozottClick(); });
    connect(btnVolumen, &QPushButton::clicked, this, [this] { VolumenClick(); });
    btnOK->SetModalResult(mrOk);
    Csoportok();
}

void TTetPapForm::Csoportok()
{
    // Without the blocker, filling the combo could run the filter while its items are half built.
    const QSignalBlocker b(cbCsoport);
    cbCsoport->clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select kod, nev from pcsoport order by nev")));
    q->Open();
    for (; !q->Eof(); q->Next())
        cbCsoport->addItem(S(q.get(), "nev"), q->FieldByName(QStringLiteral("kod"))->AsInteger());
    cbCsoport->setCurrentIndex(cbCsoport->count() > 0 ? 0 : -1);
}

void TTetPapForm::CsoportBeallitas(const QVariant& Kod)
{
    // A null or unknown code leaves the chosen group as it was.
    const int i = Kod.isNull() ? -1 : cbCsoport->findData(Kod.toInt());
    if (i >= 0)
        cbCsoport->setCurrentIndex(i);
}

void TTetPapForm::Elokeszites(TDataSet* Tag, const QString& Taskacim)
{
    FTaskacim = Taskacim;
    // A part with a weight starts on papers of that weight in all groups. Without one the filters
    // stay as the last use left them, since the form is reused.
    if (F(Tag, "papirsuly") > 0) {
        edSulySzuro->setText(Tag->FieldByName(QStringLiteral("papirsuly"))->DisplayText().trimmed());
        chkSuly->setChecked(true);
        chkCsoport->setChecked(false);
    }
    if (!TvxPapir->Active())
        TvxPapir->Open();
    // Filtering runs Atvitel, which writes a paper from the list into the edits, so the part's own
    // values must be set after this.
    Szures();
    // The part has one price, papirar, and ivesar says which kind it is; the other price shows 0.
    // A roll is priced by kg whatever ivesar holds.
    const double ar = F(Tag, "papirar");
    IvAr->setText(Ketto(0));
    KgAr->setText(Ketto(0));
    if (!FTekercs && B(Tag, "ivesar"))
        IvAr->setText(Ketto(ar));
    else
        KgAr->setText(Ketto(ar));
    PapirNev->setText(S(Tag, "papirnev"));
    PapirX->setText(FloatToStr(F(Tag, "papirx")));
    PapirSuly->setText(FloatToStr(F(Tag, "papirsuly")));
    if (!FTekercs) {
        Vol->setText(FloatToStr(F(Tag, "volumen")));
        PapirY->setText(FloatToStr(F(Tag, "papiry")));
        cbIvesar->setChecked(B(Tag, "ivesar"));
        cbNonsf->setChecked(B(Tag, "nonsf"));
        teLevelen->setText(S(Tag, "papirlevelen"));
    }
    // The starting text for IvArElhagyas, which asks only when the sheet price differs from it.
    FRegiIvAr = IvAr->text();
    cxGrid1->setFocus();
}

void TTetPapForm::Szures()
{
    if (!TvxPapir->Active())
        return;
    // Switching the filter off and on makes the rows be tested again with the new settings.
    TvxPapir->SetFiltered(false);
    TvxPapir->SetFiltered(chkSuly->isChecked() || chkCsoport->isChecked());
    // The list stands on its first paper again.
    Atvitel();
}

void TTetPapForm::Atvitel()
{
    // An empty list leaves the edits as they are, so a filter without a match does not wipe them.
    if (!TvxPapir->Active() || TvxPapir->IsEmpty())
        return;
    PapirNev->setText(S(TvxPapir, "nev"));
    PapirX->setText(FloatToStr(F(TvxPapir, "x")));
    PapirSuly->setText(FloatToStr(F(TvxPapir, "suly")));
    KgAr->setText(Ketto(F(TvxPapir, "kgar")));
    mMegjegyzes->setPlainText(S(TvxPapir, "megjegyzes"));
    // With the group filter on, the combo is the filter's input, and changing it from here would
    // start the filter again from inside a scroll.
    if (!chkCsoport->isChecked())
        CsoportBeallitas(TvxPapir->FieldByName(QStringLiteral("pcsoport"))->AsVariant());
    if (FTekercs)
        return;
    PapirY->setText(FloatToStr(F(TvxPapir, "y")));
    IvAr->setText(Ketto(F(TvxPapir, "ivar")));
    cbIvesar->setChecked(B(TvxPapir, "ivesar"));
    cbNonsf->setChecked(B(TvxPapir, "nonsf"));
    Vol->setText(FloatToStr(F(TvxPapir, "volumen")));
    teLevelen->setText(S(TvxPapir, "papirlevelen"));
    // A price brought in by the list is not the user's change, so it becomes the new basis for
    // comparison.
    FRegiIvAr = IvAr->text();
}

// One field that is not a number stops the whole step. setText does not emit editingFinished, so
// filling KgAr here does not set off KgArElhagyas.
void TTetPapForm::IvArElhagyas()
{
    double ivar = 0, x = 0, y = 0, g = 0;
    if (!Szam(IvAr, ivar) || !Szam(PapirX, x) || !Szam(PapirY, y) || !Szam(PapirSuly, g))
        return;
    if (const auto kg = TolvenkPapir::KgAr(ivar, x, y, g))
        KgAr->setText(Ketto(*kg));
    if (IvAr->text() != FRegiIvAr && !cbIvesar->isChecked() &&
        frmTervixMsgDialog::TervixQuestion(QString::fromUtf8("Biztosan ív árban számol?")))
        cbIvesar->setChecked(true);
    // Stored after a No as well, so leaving the field again with the same price does not repeat
    // the question.
    FRegiIvAr = IvAr->text();
}

void TTetPapForm::KgArElhagyas()
{
    double kg = 0, x = 0, y = 0, g = 0;
    if (FTekercs || !Szam(KgAr, kg) || !Szam(PapirX, x) || !Szam(PapirY, y) || !Szam(PapirSuly, g))
        return;
    // 300 Ft/kg at 1000 x 700 and 100 g gives 21.00. The new text also goes into FRegiIvAr, so
    // that a later visit to the field does not take it for a typed price.
    IvAr->setText(Ketto(TolvenkPapir::IvAr(kg, g, x, y)));
    FRegiIvAr = IvAr->text();
}

void TTetPapForm::FenyesClick()
{
    double g = 0, v = 0;
    Szam(PapirSuly, g);
    Szam(Vol, v);
    PapirNev->setText(PapirNev->text() + QString::fromUtf8(" fényes"));
    // A weight outside the table writes the present volume back.
    Vol->setText(FloatToStr(TolvenkPapir::FenyesVolumen(g, v)));
}

void TTetPapForm::MattClick()
{
    double g = 0, v = 0;
    Szam(PapirSuly, g);
    Szam(Vol, v);
    PapirNev->setText(PapirNev->text() + QStringLiteral(" matt"));
    Vol->setText(FloatToStr(TolvenkPapir::MattVolumen(g, v)));
}

void TTetPapForm::HozottClick()
{
    const QString irany = TolvenkValasztok::SzalIranyValasztas();
    // An empty direction ends it before any field has changed.
    if (irany.isEmpty())
        return;
    PapirNev->setText(TolvenkPapir::HozottNev(irany, PapirNev->text()));
    IvAr->setText(Ketto(0));
    KgAr->setText(Ketto(2));
    cbIvesar->setChecked(false);
    FRegiIvAr = IvAr->text();
    // The reminder is left out when Taskacim already contains the word, in any letter case.
    if (!FTaskacim.toUpper().contains(QString::fromUtf8("BÉRGYÁRTÁS")))
        frmTervixMsgDialog::TervixShowMessage(QString::fromUtf8("Figyelem! Bérgyártás!"));
}

void TTetPapForm::VolumenClick()
{
    double g = 0, v = 0;
    Szam(PapirSuly, g);
    Szam(Vol, v);
    // The dialog starts from the thickness the present figures imply: volume 0.8 at 100 g is 80
    // micron. Volumen does the reverse with the value entered.
    double vastagsag = v * g;
    if (!frmGetValue::GetFloatValue(QString::fromUtf8("Volumen számoló"), QString::fromUtf8("Anyagvastagság (mikron):"),
                                    vastagsag, false, 0, 1000))
        return;
    // Without a weight there is no volume to work out.
    if (const auto vol = TolvenkPapir::Volumen(vastagsag, g))
        Vol->setText(FormatFloat(QStringLiteral("0.00"), *vol));
}

void TTetPapForm::Lezaras()
{
    // Blank numbers become 0 so that a caller can read them as numbers; in the roll form the
    // hidden PapirY and IvAr are left alone. CloseQuery runs this and the pick functions run it
    // again after ShowModal, so it must bear repeating.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{PapirSuly, PapirX, PapirY, IvAr})
        if (e->text().trimmed().isEmpty() && !(FTekercs && (e == PapirY || e == IvAr)))
            e->setText(QStringLiteral("0"));
    // Closing makes the next Elokeszites open the query afresh, so papers changed meanwhile show
    // up.
    TvxPapir->Close();
}

bool TTetPapForm::CloseQuery()
{
    const bool lehet = TTervixDevExForm::CloseQuery();
    if (lehet)
        Lezaras();
    return lehet;
}

TTetTPapForm::TTetTPapForm(QObject* AOwner) : TTetPapForm(AOwner, true) {}

namespace {

template <class T>
T* Peldany()
{
    // One form for each T, made on first use and kept. QPointer turns null if the form is
    // destroyed, and the next call then makes a new one.
    static QPointer<T> p;
    if (!p)
        p = CreateForm<T>(qApp);
    return p;
}

}  // namespace

namespace TetPap {

bool PapirValasztas(TDataSet* Tag, const QString& Taskacim, TTetPapForm** Valaszto)
{
    TTetPapForm* f = Peldany<TTetPapForm>();
    // Set before the dialog runs, so the caller has the form after Cancel too and must look at the
    // result. The edits hold this pick only until the next call.
    if (Valaszto)
        *Valaszto = f;
    f->Elokeszites(Tag, Taskacim);
    const bool ok = f->ShowModal() == mrOk;
    f->Lezaras();
    return ok;
}

}  // namespace TetPap

namespace TetTPap {

bool TekercsPapirValasztas(TDataSet* Tag, TTetPapForm** Valaszto)
{
    TTetPapForm* f = Peldany<TTetTPapForm>();
    if (Valaszto)
        *Valaszto = f;
    // Taskacim can be empty because its one reader is HozottClick, whose button the roll form
    // hides.
    f->Elokeszites(Tag, QString());
    const bool ok = f->ShowModal() == mrOk;
    f->Lezaras();
    return ok;
}

}  // namespace TetTPap
