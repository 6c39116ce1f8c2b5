/*
 * Searches for ways to cut raw sheets into printed sheets and lists them by waste. The window
 * turns its edits into a TBeallitas, Adatok makes the search values from it, and Kereses appends
 * rows for each ticked raw sheet to one shared list, which Rendezes sorts and Kiiras writes to the
 * table. Table rows and FSorok share their index, and so do the machine combo and FGepek; both
 * pairs have to be filled together. Betoltes only fills the inputs, so a search has to be started
 * after it.
 */
#include "costing/editor/findbest.h"

#include "costing/editor/nezetform.h"
#include "framework/tervixcommontools.h"
#include "platform/db/dataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

using TervixCommonTools::CrossTrans;

namespace FindBest {

namespace {

// Under the default rounding mode a half goes to the even neighbour: 12.5 gives 12, 13.5 gives 14.
qint64 Kerekit(double x)
{
    return qint64(std::nearbyint(x));
}

// Appends a row; false when the list is full.
bool Felvesz(QList<TSor>& Sorok, const TSor& Sor)
{
    if (Sorok.size() >= MaxSorok)
        return false;
    Sorok.append(Sor);
    return true;
}

}  // namespace

// Tries each division of the raw sheet into a by e equal pieces and counts the product on the
// piece in both directions. Example: 210x100 on an uncut 700x1000 without margins gives 3 x 10 =
// 30 pieces and 10 % waste one way, 7 x 4 = 28 pieces and 16 % the other way.
void Kereses(const TKeresesAdatok& A, double PapirX, double PapirY, QList<TSor>& Sorok)
{
    const double maxX = A.MaxX == 0 ? PapirX : A.MaxX;
    const double maxY = A.MaxY == 0 ? PapirY : A.MaxY;
    const double rovid = std::min(A.MeretX, A.MeretY), hosszu = std::max(A.MeretX, A.MeretY);
    // Lower bound for both sides of a piece, which also ends the loops. With a 210x100 product and
    // minimums 210 and 297 it is 210, so 700 is cut into at most 3 and 1000 into at most 4.
    const double also = std::max(rovid, std::min(A.MinX, A.MinY));
    // A product under a millimetre (a zero size above all) fits nowhere;
    // the divisions below would not end and the counts divide by it.
    if (!(rovid >= 1) || !(also >= 1) || !(PapirX > 0) || !(PapirY > 0))
        return;
    Sorok.reserve(MaxSorok);
    for (int a = 1; also <= PapirX / a; ++a) {
        for (int e = 1; also <= PapirY / e; ++e) {
            const double px = PapirX / a, py = PapirY / e;
            // Whole millimetres, cut off and not rounded: 1000 / 3 gives 333. The long side is
            // always m and the short one o, whichever way the raw sheet was cut.
            const int m = int(std::trunc(std::max(py, px)));
            const int o = int(std::trunc(std::min(py, px)));
            const double mm = m - A.MargoY, oo = o - A.MargoX;
            // The printed sheets only shrink with more pieces: once the
            // product does not fit, no further division of this row (or, at
            // the first piece, of any further row) does.
            if (rovid > std::min(mm, oo) || hosszu > std::max(mm, oo)) {
                if (e == 1)
                    return;
                break;
            }
            // Too big for the machine. The search goes on here, because more cuts make the piece
            // smaller and it may fit then. Long side is compared with long side, so the order of
            // the two maximums does not matter.
            if (std::max(maxX, maxY) < std::max(py, px) || std::min(maxX, maxY) < std::min(py, px))
                continue;
            // Waste is measured against the whole printed sheet, margins included, although the
            // counts use the area without them.
            const double terulet = double(m) * o;
            const int darab1 = int(std::trunc(oo / A.MeretX) * std::trunc(mm / A.MeretY));
            if (darab1 > 0 &&
                !Felvesz(Sorok, {PapirX, PapirY, o, m, a, e, darab1,
                                 Kerekit(100 - darab1 * A.MeretX * A.MeretY / terulet * 100)}))
                return;
            // The product turned by a right angle. It gets a row only if its count differs from
            // that of the list's last row, so a square product appears once per cutting.
            const int darab2 = int(std::trunc(oo / A.MeretY) * std::trunc(mm / A.MeretX));
            if (darab2 > 0 && (Sorok.isEmpty() || Sorok.last().Darab != darab2) &&
                !Felvesz(Sorok, {PapirX, PapirY, o, m, a, e, darab2,
                                 Kerekit(100 - darab2 * A.MeretX * A.MeretY / terulet * 100)}))
                return;
        }
    }
}

void Rendezes(QList<TSor>& Sorok)
{
    std::stable_sort(Sorok.begin(), Sorok.end(), [](const TSor& x, const TSor& y) {
        if (x.Eselek != y.Eselek)
            return x.Eselek < y.Eselek;
        return x.Darab > y.Darab;
    });
}

TKeresesAdatok Adatok(const TBeallitas& B)
{
    // The bleed goes around the whole product, not around each page: two facing pages of 210 with
    // a bleed of 3 give 2 x 210 + 6 = 426.
    TKeresesAdatok a;
    a.MeretX = B.LapX * (B.Oldalparok ? 2 : 1) + 2 * B.Kifuto;
    a.MeretY = B.LapY + 2 * B.Kifuto;
    a.MargoX = B.MargoX;
    a.MargoY = B.MargoY;
    a.MinX = B.MinX;
    a.MinY = B.MinY;
    a.MaxX = B.MaxX;
    a.MaxY = B.MaxY;
    return a;
}

}  // namespace FindBest

namespace {

// An empty edit counts as 0. For a maximum this means the raw sheet's own size; for a raw sheet of
// one's own it means that no row is found.
int Egesz(QLineEdit* e)
{
    return e->text().toInt();
}

void Beir(QLineEdit* e, double v)
{
    e->setText(QString::number(qint64(std::nearbyint(v))));
}

// The default stands in for a null dataset, a missing field and a NULL value alike, so callers
// need not test for these.
double Mezo(TDataSet* d, const char* n, double Alap)
{
    TField* f = d ? d->FindField(QString::fromLatin1(n)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : Alap;
}

}  // namespace

TFindBestForm::TFindBestForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Init();
}

TFindBestForm::~TFindBestForm() = default;

// The design is findbest.ui; the result table is filled by Kiiras.
void TFindBestForm::Init()
{
    setupUi(this);

    // Whole millimetres only: digits, at most four of them.
    for (QLineEdit* e : {edLapX, edLapY, edKifuto, edMaxX, edMaxY, edMinX, edMinY, edMargoX, edMargoY, edEgyebX,
                         edEgyebY})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), e));
    Tabla->setColumnCount(5);
    Tabla->setHorizontalHeaderLabels({CrossTrans(QStringLiteral("Papír méret")), CrossTrans(QStringLiteral("Vágott méret")),
                                      CrossTrans(QStringLiteral("Vágás")), CrossTrans(QStringLiteral("Garn./ív")),
                                      CrossTrans(QStringLiteral("Eselék %"))});
    Tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabla->horizontalHeader()->setStretchLastSection(true);
    connect(btnStart, &QPushButton::clicked, this, [this] { StartClick(); });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { MegnezClick(); });
    connect(Tabla, &QTableWidget::cellDoubleClicked, this, [this] { MegnezClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(cbGep, &QComboBox::currentIndexChanged, this, [this] { GepValtozas(); });
    SetBeallitas(FindBest::TBeallitas());
}

FindBest::TBeallitas TFindBestForm::Beallitas() const
{
    FindBest::TBeallitas b;
    b.LapX = Egesz(edLapX);
    b.LapY = Egesz(edLapY);
    b.Kifuto = Egesz(edKifuto);
    b.Oldalparok = cbOldalparok->isChecked();
    b.MaxX = Egesz(edMaxX);
    b.MaxY = Egesz(edMaxY);
    b.MinX = Egesz(edMinX);
    b.MinY = Egesz(edMinY);
    b.MargoX = Egesz(edMargoX);
    b.MargoY = Egesz(edMargoY);
    return b;
}

void TFindBestForm::SetBeallitas(const FindBest::TBeallitas& b)
{
    Beir(edLapX, b.LapX);
    Beir(edLapY, b.LapY);
    Beir(edKifuto, b.Kifuto);
    cbOldalparok->setChecked(b.Oldalparok);
    Beir(edMaxX, b.MaxX);
    Beir(edMaxY, b.MaxY);
    Beir(edMinX, b.MinX);
    Beir(edMinY, b.MinY);
    Beir(edMargoX, b.MargoX);
    Beir(edMargoY, b.MargoY);
}

void TFindBestForm::Betoltes(TDataSet* Tag, TDataSet* Gep)
{
    // Only the pointer is kept, and MegnezClick hands it on later, so the dataset has to outlive
    // its use by this window.
    dsTag = Tag;
    FindBest::TBeallitas b;
    b.LapX = int(std::nearbyint(Mezo(Tag, "meretx", b.LapX)));
    b.LapY = int(std::nearbyint(Mezo(Tag, "merety", b.LapY)));
    b.Kifuto = int(std::nearbyint(Mezo(Tag, "futo", 0)));
    // The machine list of the caller, on the part's machine (else on the
    // list's current row).
    auto adat = [&b](TDataSet* g) {
        // Opposite margins are added before rounding, as the search needs only their sum per
        // direction. The first sum comes off the short side of the sheet, the second off the long
        // side.
        return TGepAdat{int(std::nearbyint(Mezo(g, "maxx", b.MaxX))), int(std::nearbyint(Mezo(g, "maxy", b.MaxY))),
                        int(std::nearbyint(Mezo(g, "mfent", 0) + Mezo(g, "mlent", 0))),
                        int(std::nearbyint(Mezo(g, "mjobb", 0) + Mezo(g, "mbal", 0)))};
    };
    // Without this, setCurrentIndex below would run GepValtozas, and with it a search, before
    // SetBeallitas has written the part's sizes into the edits.
    QSignalBlocker tiltas(cbGep);
    cbGep->clear();
    FGepek.clear();
    int valasztott = -1;
    if (Gep && Gep->Active() && Gep->FindField(QStringLiteral("kod"))) {
        // Remembered because the loop moves the caller's cursor; Locate puts it back afterwards.
        const QVariant aktualis = Gep->IsEmpty() ? QVariant() : Gep->FieldByName(QStringLiteral("kod"))->AsVariant();
        const QVariant sajat = Tag && Tag->FindField(QStringLiteral("gep")) ? Tag->FieldByName(QStringLiteral("gep"))->AsVariant()
                                                                              : QVariant();
        TField* nev = Gep->FindField(QStringLiteral("nev"));
        TDisableControls tiltott(Gep);
        for (Gep->First(); !Gep->Eof(); Gep->Next()) {
            const QVariant kod = Gep->FieldByName(QStringLiteral("kod"))->AsVariant();
            cbGep->addItem(nev ? nev->AsString() : QString(), kod);
            // One entry for each combo item in the same order, since both are addressed by the
            // combo's index.
            FGepek.append(adat(Gep));
            // The part's own machine decides. The list's current row counts here only when the
            // part names no machine.
            if (kod == sajat || (valasztott < 0 && kod == aktualis && sajat.isNull()))
                valasztott = cbGep->count() - 1;
        }
        if (!aktualis.isNull())
            Gep->Locate(QStringLiteral("kod"), aktualis);
    }
    // Reached when the part's machine is not in the list. The cursor is back on the caller's row
    // by now, so that machine is chosen.
    if (valasztott < 0 && cbGep->count() > 0 && Gep && !Gep->IsEmpty())
        valasztott = cbGep->findData(Gep->FieldByName(QStringLiteral("kod"))->AsVariant());
    cbGep->setCurrentIndex(valasztott);
    // A machine replaces the default maximums and margins; the minimums keep their defaults. With
    // no machine, all the defaults stay.
    if (valasztott >= 0) {
        const TGepAdat& g = FGepek[valasztott];
        b.MaxX = g.MaxX;
        b.MaxY = g.MaxY;
        b.MargoX = g.MargoX;
        b.MargoY = g.MargoY;
    }
    SetBeallitas(b);
}

void TFindBestForm::GepValtozas()
{
    const int i = cbGep->currentIndex();
    // The index is -1 when the combo has no current item.
    if (i < 0 || i >= FGepek.size())
        return;
    const TGepAdat& g = FGepek[i];
    Beir(edMaxX, g.MaxX);
    Beir(edMaxY, g.MaxY);
    Beir(edMargoX, g.MargoX);
    Beir(edMargoY, g.MargoY);
    StartClick();
}

void TFindBestForm::StartClick()
{
    FSorok.clear();
    const FindBest::TKeresesAdatok a = FindBest::Adatok(Beallitas());
    const struct {
        QCheckBox* Jel;
        double X, Y;
    } papirok[] = {{cb610x860, 610, 860},
                   {cb640x900, 640, 900},
                   {cb700x1000, 700, 1000},
                   {cbEgyeb, double(Egesz(edEgyebX)), double(Egesz(edEgyebY))}};
    // The sheets share one list, so MaxSorok limits them together: rows from an earlier sheet
    // leave less room for the later ones.
    for (const auto& p : papirok)
        if (p.Jel->isChecked())
            FindBest::Kereses(a, p.X, p.Y, FSorok);
    if (FSorok.size() > 1)
        FindBest::Rendezes(FSorok);
    Kiiras();
}

void TFindBestForm::Kiiras()
{
    const bool parok = cbOldalparok->isChecked();
    // At least one row stays, blank when nothing was found. MegnezClick therefore checks the row
    // against FSorok and not against the table.
    Tabla->setRowCount(std::max<int>(int(FSorok.size()), 1));
    auto cella = [this](int r, int c, const QString& s) { Tabla->setItem(r, c, new QTableWidgetItem(s)); };
    if (FSorok.isEmpty())
        for (int c = 0; c < 5; ++c)
            cella(0, c, QString());
    auto n = [](double v) { return QString::number(qint64(std::nearbyint(v))); };
    for (int r = 0; r < FSorok.size(); ++r) {
        const FindBest::TSor& s = FSorok[r];
        cella(r, 0, n(s.PapirX) + QStringLiteral("x") + n(s.PapirY));
        cella(r, 1, n(s.o) + QStringLiteral("x") + n(s.m));
        cella(r, 2, n(s.a) + QStringLiteral("x") + n(s.e));
        // With facing pages one counted product holds two pages, so 12 products are shown as 24.
        cella(r, 3, n(parok ? 2 * s.Darab : s.Darab));
        cella(r, 4, n(double(s.Eselek)) + QStringLiteral(" %"));
    }
    Tabla->setCurrentCell(0, 0);
}

void TFindBestForm::MegnezClick()
{
    const int r = Tabla->currentRow();
    if (r < 0 || r >= FSorok.size())
        return;
    const FindBest::TSor& s = FSorok[r];
    // Margins, bleed and page size come from the edits as they stand now; the sheet size comes
    // from the listed row.
    const FindBest::TBeallitas b = Beallitas();
    TNezetForm1* v = nezetform::GetNezetForm();
    if (dsTag)
        v->dsTag = dsTag;
    // The view gets the long side as papirx, so MargoY is shared between edJobb and edBal.
    // Subtracting keeps an odd sum whole: 15 becomes 7 and 8.
    const int jobb = b.MargoY / 2, also = b.MargoX / 2;
    v->edJobb->setText(QString::number(jobb));
    v->edBal->setText(QString::number(b.MargoY - jobb));
    v->edLent->setText(QString::number(also));
    v->edFent->setText(QString::number(b.MargoX - also));
    v->edKifutoX->setText(QString::number(b.Kifuto));
    v->edKifutoY->setText(QString::number(b.Kifuto));
    v->papirx = s.m;
    v->papiry = s.o;
    v->alakx = b.LapX;
    v->alaky = b.LapY;
    v->ValasztasokLathatok(false);
    v->ShowModal();
    // Undone after the modal run, because the view comes from GetNezetForm and is not created for
    // this call alone.
    v->ValasztasokLathatok(true);
}

namespace FindBest {

bool OptimalisPapirmeret(TDataSet* Tag, TDataSet* Gep)
{
    std::unique_ptr<TFindBestForm, TFormDeleter> f(CreateForm<TFindBestForm>(nullptr));
    f->Betoltes(Tag, Gep);
    // Betoltes holds back the combo's signal, so the first search has to be started here or the
    // window would open without results.
    f->StartClick();
    return f->ShowModal() == mrOk;
}

}  // namespace FindBest
