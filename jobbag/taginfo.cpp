/*
 * Shows one job part in a modal window: a text with its data, its planned cost lines and its
 * worksheet items. TagInfoMegnyitas sets the key, and DoShow opens the three queries with it and
 * then builds the text from the first one. The queries share the one parameter :kod and stay open
 * until DoClose. The rate reached is not in the SQL: a calculated field fills it row by row
 * through ElertNorma.
 */
#include "jobbag/taginfo.h"

#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxdevextools.h"

#include <QLabel>
#include "platform/core/utf8.h"

namespace {
}  // namespace

namespace TagInfo {

// A code outside 0 to 3 gives an empty string, which leaves a gap between the commas of TagSzoveg
// and no error.
QString KilovesNev(int Kiloves)
{
    switch (Kiloves) {
    case 0: return L("Átford.");
    case 1: return L("SF. Beforg.");
    case 2: return L("- - - -");
    case 3: return L("Buktatva");
    default: return QString();
    }
}

// Scales minutes up to an hour: 500 in 30 minutes gives 500 / 30 * 60 = 1000. Zero or negative
// time gives a null value instead of a division by zero.
QVariant ElertNorma(double Netto, double Ora)
{
    return Ora > 0 ? QVariant(Netto / Ora * 60) : QVariant();
}

void TagInfoMegnyitas(int Kod)
{
    if (Kod == 0)
        return;
    std::unique_ptr<TtagInfoForm> f(CreateForm<TtagInfoForm>(nullptr));
    // Must be set before ShowModal, because DoShow reads it to open the queries.
    f->Kod = Kod;
    f->ShowModal();
}

}  // namespace TagInfo

TtagInfoForm::TtagInfoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // Both joins are inner, so a part whose type or machine is not found yields no row and the
    // window's text stays empty.
    TagSQL = CreateTervixQuery(this, L("select tagtip.nev as tipusnev, gep.nev as gepnev, gep.beigido, gep.nyomasido,"
                                       " tag.* from tag inner  join tagtip on tagtip.kod=tag.tipus inner join gep on"
                                       " gep.kod=tag.gep where tag.kod=:kod"));
    TervSQL = CreateTervixQuery(this, L("select tagktg.*, ktg.teny from tagktg left outer join ktg on tagktg.ktg=ktg.kod"
                                        " where tagktg.kod=:kod order by muvelet"));
    // The left joins keep a worksheet item in the list even when its worker, machine or operation
    // is not found.
    TenySQL = CreateTervixQuery(
        this, L("select tetel.*, dolgozo.nev as dolgozonev, munkalap.datum, munkalap.dolgozo as dolgozokod,"
                " mgep.nev as gepnev, mmuvelet.norma, mmuvelet.nev as muveletnev from tetel"
                " inner join munkalap on munkalap.szam=tetel.szam left join dolgozo on dolgozo.kod=munkalap.dolgozo"
                " left join mgep on mgep.kod=tetel.gep left join mmuvelet on mmuvelet.kod=tetel.muvelet"
                " where tetel.tag=:kod order by mgep.nev, munkalap.datum, tetel.kezd"));
    TenySQL->AddAllFields();
    TenySQL->AddCalcField(L("tnorma"), DefaultFieldClass(ftFloat), 0);
    TenySQL->OnCalcFields = [](TDataSet* d) {
        const QVariant n = TagInfo::ElertNorma(d->FieldByName(L("netto"))->AsFloat(), d->FieldByName(L("ora"))->AsFloat());
        // Without a valid rate the field is not written, so a row without time does not show a
        // reached rate of 0.
        if (n.isValid())
            d->FieldByName(L("tnorma"))->SetAsFloat(n.toDouble());
    };
    TervSource = new TDataSource(this);
    TervSource->SetDataSet(TervSQL);
    TenySource = new TDataSource(this);
    TenySource->SetDataSet(TenySQL);
    // The grids gTerv and gTeny exist only after setupUi, so the views are built below it.
    setupUi(this);
    const TGridColumns tvTervOszlopok = {
        {"nev", "Megnevezés"},
        {"mennyiseg", "Mennyiség"},
        {"me", "M.e."},
    };
    tvTerv = CreateGridView(gTerv, L("tvTerv"), TervSource, tvTervOszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("id"), .ColumnPrefix = QStringLiteral("col_")});
    const TGridColumns tvTenyOszlopok = {
        {"gepnev", "Gép"},
        {"datum", "Dátum"},
        {"dolgozonev", "Dolgozó"},
        {"muveletnev", "Művelet"},
        {"netto", "Mennyiség"},
        {"ora", "Idő"},
        {"norma", "Norma"},
        {"tnorma", "Elért norma"},
    };
    tvTeny = CreateGridView(gTeny, L("tvTeny"), TenySource, tvTenyOszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("kod"), .ColumnPrefix = QStringLiteral("col_")});
    kxdevextools::SetGridViewReadOnly(tvTerv);
    kxdevextools::SetGridViewReadOnly(tvTeny);
    btnBezaras->SetModalResult(mrCancel);
}

TtagInfoForm::~TtagInfoForm() = default;

// Needs TagSQL open on a row, else the text is empty. The planned setup time is plates times the
// machine's value. The planned run time is cut to a whole number, e.g. 10000 / 3000 gives 3, and
// stays blank when nyomasido is below 1, which also rules out a zero divisor. The last allowance
// is what remains of nhozalek without beighoz: 250 - 100 = 150.
QString TtagInfoForm::TagSzoveg() const
{
    if (!TagSQL->Active() || TagSQL->IsEmpty())
        return QString();
    auto s = [this](const char* n) { return TagSQL->FBN(L(n))->AsString(); };
    auto f = [this](const char* n) { return TagSQL->FBN(L(n))->AsFloat(); };
    const double lemez = f("lemez"), ford = f("ford"), nyomasido = f("nyomasido");
    const QString bido = FloatToStr(lemez * f("beigido"));
    const QString nido = nyomasido >= 1 ? QString::number(TervixUtils::BiztonsagosTrunc(ford / nyomasido)) : QString();
    const QString nyomaszu = FloatToStr(f("nhozalek") - f("beighoz"));
    return s("tipusnev") + L(" ") + s("sorszam") + L(", ") + s("meretx") + L("x") + s("merety") + L("mm, ")
           + s("oldal") + L(" oldal, ") + s("szin1") + L("+") + s("szin2") + L(" szín, ")
           + TagInfo::KilovesNev(TagSQL->FBN(L("kiloves"))->AsInteger()) + L(", ") + s("maxoldal")
           + L(" oldal/forma, ") + s("gepnev") + L("\nLemezszám: ") + s("lemez") + L("  Terv.beig. idő: ") + bido
           + L("  Hozzálék: ") + s("beighoz") + L("  Fordulat: ") + s("ford") + L("  Terv.nyom. idő: ") + nido
           + L("  Hozzálék: ") + nyomaszu;
}

// The text comes last, as TagSzoveg reads the row that the loop has just fetched for Kod.
void TtagInfoForm::DoShow()
{
    TTervixDevExForm::DoShow();
    for (TTervixQuery* q : {TagSQL, TervSQL, TenySQL})
        TervixQuery::ReopenByParam(q, L("kod"), Kod, true);
    lTag->setText(TagSzoveg());
}

void TtagInfoForm::DoClose(TCloseAction& action)
{
    for (TTervixQuery* q : {TagSQL, TervSQL, TenySQL})
        q->Close();
    TTervixDevExForm::DoClose(action);
}
