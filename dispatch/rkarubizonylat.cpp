/*
 * Builds and prints the voucher of one warehouse movement: header, note, line table, totals and
 * footer. Init opens the header first, because the movement type decides which quantity, prices
 * and texts are used; it then loads the lines and their sums, and the section methods place them
 * on the report. Header, note and totals go in as finished text, while the table cells read qTetel
 * as each line prints. So the queries have to be open before the bands are built, and the lines
 * stay open until the report is done.
 */
#include "dispatch/rkarubizonylat.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <functional>
#include <vector>
#include "platform/core/utf8.h"

namespace {

// Gives an empty text for a closed or empty data set, an unknown field or a null, so callers can
// place the result without checks.
QString Mezo(TDataSet* d, const char* Nev)
{
    TField* f = d && d->Active() && !d->IsEmpty() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

// A null stays blank instead of printing as 0, which tells a missing figure from a real zero.
QString Szam(TDataSet* d, const char* Nev, const char* Maszk)
{
    TField* f = d && d->Active() && !d->IsEmpty() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    return f && !f->IsNull() ? FormatFloat(L(Maszk), f->AsFloat()) : QString();
}

// The quantity and the two values of a line: the value divides by the
// line's price unit, none when it is 0 or empty.
QString Ertek(const char* Ar)
{
    // Only %1 is filled here; %2 stays for the caller's second arg call, which puts in the
    // quantity column. A price of 5000 for a unit of 1000 and a quantity of 250 gives 5000 / 1000
    // * 250 = 1250.
    return QStringLiteral("case when coalesce(t.listaardb, 0) = 0 then null else coalesce(t.%1, 0) / t.listaardb * %2 end")
        .arg(QLatin1String(Ar));   // sql-from-code: column names of the line
}

}  // namespace

TfrmBizonylatRiport::TfrmBizonylatRiport(QObject* AOwner) : QObject(AOwner)
{
    // The number is the key padded to 8 digits: 1234 becomes 00001234. The left joins keep the
    // voucher when its type or recorder has no row.
    qFej = CreateTervixQuery(this, L("select right('0000000' || cast(b.kod as varchar), 8) bizonylatszam, b.mozgastipus,"
                                     " m.nev biztipus, b.rogzitve, f.nev rogzitette, b.megjegyzes, b.szallito, b.taskaszam"
                                     " from karubizfej b left join karumozgastipus m on m.kod = b.mozgastipus"
                                     " left join felhasznalo f on f.kod = b.rogzitette where b.kod = :kod"));
    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Report->Page.PaperSize = qrA4;
}

TfrmBizonylatRiport::~TfrmBizonylatRiport() = default;

// A column of the lines: caption, field, format, relative width,
// right-aligned.
struct TfrmBizonylatRiport::TOszlop {
    QString Cim;
    // Mezo and Maszk are kept as bare pointers that the cells read during printing, after the
    // column vector is gone, so they have to be string literals.
    const char* Mezo;
    // Null prints the field as text; otherwise the field is read as a number in this format.
    const char* Maszk;
    double Suly;
    bool Jobb;
};

// The columns of the lines; with the cost price as its own column
// (onkOszlop) or in place of the purchase price (onkBesz).
std::vector<TfrmBizonylatRiport::TOszlop> TfrmBizonylatRiport::Oszlopok(bool onkOszlop, bool onkBesz)
{
    std::vector<TOszlop> oszlopok = {
        {L("Csomagszám"), "csomagszam", nullptr, 9, false},
        {L("Cikkszám"), "cikkszam", nullptr, 6, false},
        {L("Cikk neve"), "cikkneve", nullptr, 7, false},
        {L("Külső megrendelésszám"), "kulsomegrszam", nullptr, 12, false},
        {L("Partner"), "partner", nullptr, 6, false},
        {L("Mennyiség"), "mennyiseg", ",0.00##", 7, true},
        {L("Me.egység"), "meegyseg", nullptr, 7, false},
        {L("Raktár/Rakhely:"), "rakhelynev", nullptr, 7, false},
    };
    if (onkOszlop)
        oszlopok.push_back({L("Önköltségi ár"), "onkoltsegiar", ",0.00000", 7, true});
    // onkBesz changes the captions and drops the two list price columns; the purchase figures
    // still come from beszarhuf and beszertekhuf.
    oszlopok.push_back({onkBesz ? L("Önk./Besz. ár") : L("Beszerzési ár"), "beszarhuf", ",0", 8, true});
    if (!onkBesz)
        oszlopok.push_back({L("Lista ár"), "listaarhuf", ",0", 6, true});
    oszlopok.push_back({onkBesz ? L("Önk./Besz. érték") : L("Beszerzési érték"), "beszertekhuf", ",0", 8, true});
    if (!onkBesz)
        oszlopok.push_back({L("Lista érték"), "listaertekhuf", ",0", 5, true});
    oszlopok.push_back({L("Egys.menny."), "listaardb", ",0", 8, true});
    oszlopok.push_back({L("Beszállító"), "beszallito", nullptr, 7, false});
    return oszlopok;
}

// Each call adds bands and makes another qTetel, so an object serves one voucher, as in
// KaruBizonylatNyomtatas.
void TfrmBizonylatRiport::Init(int bFejKod)
{
    qFej->Close();
    qFej->ParamByName(L("kod"))->SetAsInteger(bFejKod);
    qFej->Open();
    const int tipus = qFej->FieldByName(L("mozgastipus"))->AsInteger();
    // The chosen column goes into the lines, their values and the sums alike, so the purchase
    // total agrees with the rows.
    const QString menny = tipus == 7 ? L("t.aktualis_mennyiseg") : L("t.mennyiseg");
    const bool onkoltseg = TNyomdaProfil::Aktualis().KaruOnkoltsegAr();
    const bool onkBesz = TNyomdaProfil::Aktualis().Csalad5012() && tipus == 1;
    // The separate cost price column gives way to the combined caption: with both profile settings
    // on, type 1 has onkBesz and no extra column, while another type gets the extra column.
    const bool onkOszlop = onkoltseg && !onkBesz;
    Tetelek(bFejKod, menny);
    const double w = Report->PrintAreaPx().width();
    const QString biztipus = Mezo(qFej, "biztipus");
    Report->ReportTitle = biztipus + L(" bizonylat");
    FejlecKeszites(w, tipus, biztipus);
    MegjegyzesKeszites(w);
    TetelekKeszites(w, Oszlopok(onkOszlop, onkBesz));
    OsszegKeszites(w, tipus, onkBesz);
    LablecKeszites(w);
    Report->ClearPrepared();
}

// The lines with their values in the quantity menny, and the values' sums.
void TfrmBizonylatRiport::Tetelek(int bFejKod, const QString& menny)
{
    // A package without its own number shows its key padded to 8 digits. For type 2 the list price
    // is taken from the delivery's first row by kod for that package, 0 when there is none. The
    // left joins keep a line whose package, item or place is missing.
    qTetel = CreateTervixQuery(
        this, QStringLiteral("select %1 mennyiseg, cast(coalesce(nullif(cs.csomagszam, ''), right('0000000' ||"
                             " cast(cs.kod as varchar), 8)) as varchar(8)) csomagszam, cs.kulsomegrszam, c.cikkszam,"
                             " c.nev cikkneve, c.meegyseg, coalesce(c.onkoltsegiar, 0) onkoltsegiar,"
                             " coalesce(t.beszarhuf, 0) beszarhuf, coalesce(case when b.mozgastipus = 2 then (select"
                             " st.egyedi_cikk_ar from karuszalltet st where st.szallfej = b.szallfej and st.csomagkod"
                             " = t.csomag order by st.kod limit 1) else t.listaarhuf end, 0) listaarhuf, %2"
                             " beszertekhuf, %3 listaertekhuf, p.company partner, bp.company beszallito,"
                             " coalesce(r.nev, '') || ' / ' || coalesce(rh.nev, '') rakhelynev, t.listaardb"
                             " from karubiztet t join karubizfej b on b.kod = t.bizfejkod left join karucsomag cs on"
                             " cs.kod = t.csomag left join karucikk c on c.kod = t.cikk left join partner p on p.code ="
                             " c.partner left join partner bp on bp.code = cs.beszallito left join karuraktar r on"
                             " r.kod = t.raktar left join karurakhely rh on rh.kod = t.rakhely where t.bizfejkod = :kod"
                             " order by t.kod")
                  .arg(menny, Ertek("beszarhuf").arg(menny), Ertek("listaarhuf").arg(menny)));   // sql-from-code: fixed fragments
    qTetel->ParamByName(L("kod"))->SetAsInteger(bFejKod);
    qTetel->Open();
    {
        // The database adds up the same value expressions as the lines, unrounded. Lines without a
        // price unit are null and drop out of the sum; the coalesce turns a voucher with no valued
        // line into 0.
        std::unique_ptr<TTervixQuery> s(CreateTervixQuery(
            nullptr, QStringLiteral("select coalesce(sum(%1), 0), coalesce(sum(%2), 0) from karubiztet t where"
                                    " t.bizfejkod = :kod")
                         .arg(Ertek("beszarhuf").arg(menny), Ertek("listaarhuf").arg(menny))));   // sql-from-code: fixed fragments
        s->ParamByName(L("kod"))->SetAsInteger(bFejKod);
        s->Open();
        sumBeszErtek = s->Fields()[0]->AsFloat();
        sumListaErtek = s->Fields()[1]->AsFloat();
    }
}

void TfrmBizonylatRiport::FejlecKeszites(double w, int tipus, const QString& biztipus)
{
    TDataSet* fej = qFej;
    auto* fejlec = Report->CreateBand(rbPageHeader, L("PageHeaderBand1"));
    // Types 1 and 2 carry one more row at 74, 14 high, so their band grows from 74 to 92; for the
    // others the last row ends at 72.
    const bool szallito = tipus == 1 || tipus == 2;
    fejlec->Height = szallito ? 92 : 74;
    QrElemek::Felirat(fejlec, biztipus + L(" bizonylat"), QRectF(0, 0, w, 24), {.Pont = 14, .Felkover = true});
    QrElemek::Felirat(fejlec, L("Készítette:"), QRectF(0, 30, 80, 14), {.Pont = 8});
    QrElemek::Felirat(fejlec, Mezo(fej, "rogzitette"), QRectF(80, 30, 260, 14), {.Pont = 8});
    QrElemek::Felirat(fejlec, L("Dátum:"), QRectF(0, 44, 80, 14), {.Pont = 8});
    QrElemek::Felirat(fejlec, FormatDateTime(L("yyyy.mm.dd. hh:nn"), fej->FieldByName(L("rogzitve"))->AsDateTime()),
                      QRectF(80, 44, 260, 14), {.Pont = 8});
    QrElemek::Felirat(fejlec, L("Száma:"), QRectF(0, 58, 80, 14), {.Pont = 8});
    QrElemek::Felirat(fejlec, Mezo(fej, "bizonylatszam"), QRectF(80, 58, 260, 14), {.Pont = 8, .Felkover = true});
    if (szallito) {
        QString s = L("Szállítólevél száma: ") + Mezo(fej, "szallito");
        if (!Mezo(fej, "taskaszam").isEmpty())
            s += L("   Táskaszám: ") + Mezo(fej, "taskaszam");
        QrElemek::Felirat(fejlec, s, QRectF(0, 74, w, 14), {.Pont = 8});
    }
}

void TfrmBizonylatRiport::MegjegyzesKeszites(double w)
{
    // The title band prints once at the start, whereas the page header comes back on each page.
    auto* cim = Report->CreateBand(rbTitle, L("TitleBand1"));
    cim->Height = 20;
    QrElemek::Felirat(cim, L("Megjegyzés:"), QRectF(0, 2, 70, 14), {.Pont = 8});
    auto* megj = QrElemek::Felirat(cim, Mezo(qFej, "megjegyzes"), QRectF(70, 2, w - 70, 14), {.Pont = 8});
    megj->WordWrap = true;
}

void TfrmBizonylatRiport::TetelekKeszites(double w, const std::vector<TOszlop>& oszlopok)
{
    TDataSet* tet = qTetel;
    double osszSuly = 0;
    for (const auto& o : oszlopok)
        osszSuly += o.Suly;

    auto* fejSor = Report->CreateBand(rbColumnHeader, L("ColumnHeaderBand1"));
    fejSor->Height = 26;
    auto* sor = Report->CreateSubDetail(L("TetelBand"));
    sor->SetDataSet(qTetel);
    sor->Height = 24;
    // A gap of 1 mm keeps a right-aligned figure off the next column's value.
    const double koz = MMToQRPixels(1) + 0.5;
    double x = 0;
    for (const auto& o : oszlopok) {
        // Suly is a share, not a size, so the widths add up to w whichever columns are present.
        // With neither cost price option the weights sum to 103, and a weight of 9 on a width of
        // 1030 gives 90.
        const double sz = w * o.Suly / osszSuly;
        auto* h = QrElemek::Felirat(fejSor, o.Cim, QRectF(x, 0, sz - 2, 24), {.Pont = 5.5, .Felkover = true});
        h->WordWrap = true;
        const char* mezo = o.Mezo;
        const char* maszk = o.Maszk;
        auto* c = QrElemek::Szamitott(
            sor, [tet, mezo, maszk] { return maszk ? Szam(tet, mezo, maszk) : Mezo(tet, mezo); },
            QRectF(x, 0, sz - koz, 22), {.Pont = 6, .Igazitas = o.Jobb ? Qt::AlignRight : Qt::AlignLeft});
        // Only the left-aligned text columns wrap; a number broken over two lines could be
        // misread.
        c->WordWrap = !o.Jobb;
        x += sz;
    }
}

// The captions take the width from 50 to 85 percent and the amounts the last 15, right-aligned.
// The list total is left out with onkBesz, matching the columns Oszlopok drops.
void TfrmBizonylatRiport::OsszegKeszites(double w, int tipus, bool onkBesz)
{
    auto* osszeg = Report->CreateBand(rbSummary, L("SummaryBand1"));
    osszeg->Height = 64;
    if (tipus == 5)
        QrElemek::Felirat(osszeg, L("Jóváhagyó aláírása"), QRectF(0, 40, 200, 14), {.Pont = 8});
    QrElemek::Felirat(osszeg, onkBesz ? L("Önk./Besz. ár (összesen HUF):") : L("Beszerzési ár (összesen HUF):"),
                      QRectF(w * 0.5, 4, w * 0.35, 14), {.Pont = 8, .Felkover = true});
    QrElemek::Felirat(osszeg, FormatFloat(L(",0"), sumBeszErtek), QRectF(w * 0.85, 4, w * 0.15, 14),
                      {.Pont = 8, .Felkover = true})
        ->Alignment = Qt::AlignRight;
    if (!onkBesz) {
        QrElemek::Felirat(osszeg, L("Lista ár (összesen HUF):"), QRectF(w * 0.5, 20, w * 0.35, 14),
                          {.Pont = 8, .Felkover = true});
        QrElemek::Felirat(osszeg, FormatFloat(L(",0"), sumListaErtek), QRectF(w * 0.85, 20, w * 0.15, 14),
                          {.Pont = 8, .Felkover = true})
            ->Alignment = Qt::AlignRight;
    }
}

void TfrmBizonylatRiport::LablecKeszites(double w)
{
    auto* lab = Report->CreateBand(rbPageFooter, L("PageFooterBand1"));
    lab->Height = 16;
    // The time is fixed when the band is built, so pages printed later from a preview carry the
    // time of Init; the page number is worked out page by page.
    QrElemek::Felirat(lab, L("Nyomtatva: ") + FormatDateTime(L("yyyy.mm.dd. hh:nn"), Now()), QRectF(0, 0, 260, 14),
                      {.Pont = 7});
    auto* oldal = lab->Add<TQRSysData>();
    oldal->Data = qrsPageNumber;
    oldal->SetBounds(w - 60, 0, 60, 14);
    oldal->Font.PointSize = 7;
    oldal->Alignment = Qt::AlignRight;
}

namespace RKaruBizonylat {

void KaruBizonylatNyomtatas(int aBizFej, bool aElonezet, QWidget*)
{
    // The report lives on the stack with its queries, so the preview has to be modal: returning
    // earlier would destroy what it shows.
    TfrmBizonylatRiport f;
    f.Init(aBizFej);
    if (aElonezet)
        kxquickreptools::PreviewReportModal(f.Report);
    else
        f.Report->Print();
}

}  // namespace RKaruBizonylat
