/*
 * Builds and runs the delivery-note reports. The constructors create queries and bands once; most
 * texts are functions that read the note's data, the copy counter and the mode flags when their
 * band prints. A run goes through the report's events: BeforePrint refreshes the data and resets
 * the state, OnNeedData grants one copy at a time while Kell is above 0, and AfterPrint closes the
 * form's own queries. Copy number, column and finished flags pass from band to band as form
 * members, so the order of the bands matters. UjElrendezes picks the layout.
 */
#include "dispatch/notes/rszallitoalap.h"

#include "dispatch/labels/sznyom.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/report/quickrep.h"
#include "platform/report/qrelemek.h"

#include <QRegularExpression>

#include <functional>
#include <memory>
#include "platform/core/utf8.h"

namespace {

// The report every delivery-note layout starts from.
TQuickRep* UjSzallitoRiport(QObject* Owner)
{
    auto* r = new TQuickRep(Owner);
    r->SetName(L("QuickRep1"));
    r->ReportTitle = L("Szállítólevél");
    // Lets a note without lines still come out with its head and closing bands.
    r->PrintIfEmpty = true;
    r->ChildBandsAlways = true;
    return r;
}

QString AlapFord(const char* s) { return TervixCommonTools::CrossTrans(L(s)); }

TField* AlapMezoje(TDataSet* d, const char* Nev)
{
    // Null stands for a missing data set, a closed one or a column the query does not return.
    // Callers use this to find out whether an installation's table has a column at all, as with
    // ekaer_suly and rendelesiegyseg.
    return d != nullptr && d->Active() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
}

double AlapSzam(TDataSet* d, const char* Nev)
{
    TField* f = AlapMezoje(d, Nev);
    // A missing column, a null and a stored 0 come back alike as 0.0. Where the difference
    // matters, as with ekaer_suly in Csomagok, the caller asks AlapMezoje as well.
    return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat();
}

// The width a copy's items take: its column, and beside another copy 4 mm
// less, so that the two copies never meet.
double PeldanySzelesseg(const TQuickRep* R)
{
    const double teljes = R->PrintAreaPx().width();
    if (R->Page.Columns <= 1)
        return teljes;
    // A print area of 281 mm without column space gives 281 / 2 - 4 = 136.5 mm for a copy. The
    // copy's contents are laid out in this width, while the right half of the footer is placed by
    // the full column width that Tervezes computes.
    return (teljes - MMToQRPixels(R->Page.ColumnSpace)) / 2 - MMToQRPixels(4);
}

// A text whose value is computed when it prints; a value wider than its box
// prints smaller (as every text of these helpers).
TQRLabel* AlapSzoveg(TQRBand* B, double X, double Y, double W, std::function<QString()> Ertek, double Pont = 8,
                 bool Felkover = false)
{
    // The label keeps the function and calls it when it prints, so whatever the function captures
    // must live as long as the report. The functions in this code capture the form, string
    // literals or copied values. The box is 15 pixels high; callers with larger type raise Height
    // afterwards.
    TQRLabel* l = QrElemek::Szamitott(B, std::move(Ertek), QRectF(X, Y, W, 15), {.Pont = Pont, .Felkover = Felkover});
    QrElemek::Illeszkedo(l);
    return l;
}

// A data-bound text: tag 1 a head column, tag 2 a line column.
// A long name of one line wraps onto a second line (its box two rows high).
TQRLabel* Ketsoros(TQRLabel* l)
{
    l->WordWrap = true;
    l->Height = 28;
    return l;
}

// No data set is attached here. Texts created with tag 0 get theirs from the caller at once, as
// the pallet columns do with dsRaklapok.
TQRDBText* AlapAdat(TQRBand* B, int Tag, const char* Mezo, double X, double Y, double W, double Pont = 8)
{
    auto* t = B->Add<TQRDBText>();
    t->Tag = Tag;
    t->DataField = QString::fromLatin1(Mezo);
    t->SetBounds(X, Y, W, 15);
    t->Font.PointSize = Pont;
    QrElemek::Illeszkedo(t);
    return t;
}

// A band without a data set of its own, printed once per pass. With FSorok as Master it belongs to
// a line, as the memo and barcode bands do; without a master it belongs to the copy. The building
// methods create these bands in the order in which they stand on the note.
TQRSubDetail* AlapHurok(TQuickRep* R, const char* Nev, double Magassag, TQRSubDetail* Master = nullptr)
{
    auto* s = R->CreateSubDetail(QString::fromLatin1(Nev));
    s->PrintCount = 1;
    s->Height = Magassag;
    s->Master = Master;
    return s;
}

}  // namespace

// The page is set first, SzallitoBeallitasa may then change paper, orientation and column count,
// and Tervezes comes last because it turns the resulting print area into pixel positions. A page
// change after Tervezes would leave the texts laid out for the old width. Ruketta is set in the
// initialiser list since SzallitoBeallitasa already reads it.
TRSzallitoAlapForm::TRSzallitoAlapForm(QObject* AOwner, bool Szarmaztatott, double JobbMargo, double OszlopKoz,
                                       bool aRuketta)
    : TRSzallitoBaseForm(AOwner), Ruketta(aRuketta), FSzarmaztatott(Szarmaztatott)
{
    SQL = CreateTervixQuery(this, L("select * from szallito where szam=:szam"));
    SQLAl = CreateTervixQuery(this, L("select * from szallital where szam=:szam order by kod"));
    // A pallet row with a null tipus counts as 'SZL'. The left join keeps rows whose raklap_kod
    // has no match in raklapok; their tomeg_g is null and adds 0 to the pallets' weight.
    dsRaklapok = CreateTervixQuery(
        this, L("select szallitraklap.*, raklapok.tomeg_g from szallitraklap left join raklapok on"
                " raklapok.kod=szallitraklap.raklap_kod where szallitraklap.szallito_kod=:szam and"
                " coalesce(szallitraklap.tipus, 'SZL')=:tipus order by szallitraklap.kod"));
    Report = UjSzallitoRiport(this);
    Report->Page.PaperSize = qrA4;
    Report->Page.Orientation = poLandscape;
    Report->Page.Columns = 2;
    Report->Page.TopMargin = Report->Page.BottomMargin = 8;
    // The profile can override the layout's right margin with 0. This has to be settled before
    // Tervezes, since the margin is part of the print area that gives the copies their width.
    Report->Page.RightMargin = TNyomdaProfil::Aktualis().SzallitoJobbMargoNelkul() ? 0 : JobbMargo;
    Report->Page.ColumnSpace = OszlopKoz;
    SzallitoBeallitasa();
    Tervezes(Szarmaztatott, JobbMargo, OszlopKoz);
}

TRSzallitoAlapForm::~TRSzallitoAlapForm() = default;

void TRSzallitoAlapForm::SzallitoBeallitasa()
{
    PeldanyBeallitasok(2);
    // The number of receipt copies. It has to equal the 3 that FuttatasKezdete adds to Kell,
    // because Igenyles switches to receipts when exactly this many copies remain.
    AtveteliPld = 3;
    // Kept in a member because FuttatasKezdete writes it into the page again at the start of a
    // run.
    BMargo = GlobalOpcioTabla()->ReadInt(L("Szallito.BMargo"), 8);
    Report->Page.LeftMargin = BMargo;
    // Ruketta fixes one portrait A4 column and returns, so the SzallitoA5Meret choice below does
    // not apply to it. Otherwise 1 gives A5, 2 gives A4 portrait at zoom 140, and another value
    // keeps the two-column landscape page set in the constructor.
    if (Ruketta) {
        Report->Page.PaperSize = qrA4;
        Report->Page.Orientation = poPortrait;
        Report->Page.Columns = 1;
        return;
    }
    switch (TervixCommonTools::Nyomda.SzallitoA5Meret) {
    case 1:
        Report->Page.PaperSize = qrA5;
        Report->Page.Orientation = poPortrait;
        Report->Page.Columns = 1;
        break;
    case 2:
        Report->Page.PaperSize = qrA4;
        Report->Page.Orientation = poPortrait;
        Report->Page.Columns = 1;
        Report->Zoom = 140;
        break;
    default:
        break;
    }
}

QString TRSzallitoAlapForm::Mezo(TDataSet* d, const char* Nev) const
{
    TField* f = AlapMezoje(d, Nev);
    return f == nullptr || f->IsNull() ? QString() : f->AsString();
}

QString TRSzallitoAlapForm::Szotar(const QString& Szo) const
{
    // SL holds one "word=translation" entry per line. The first "=" splits, so "a=b=c" gives "b=c"
    // for "a"; the first matching entry wins, case is ignored and lines without "=" are passed
    // over. An entry with nothing after the "=" looks the same to the caller as a missing one:
    // both give an empty string.
    for (const QString& s : SL) {
        const int i = s.indexOf(QLatin1Char('='));
        if (i >= 0 && s.left(i).compare(Szo, Qt::CaseInsensitive) == 0)
            return s.mid(i + 1);
    }
    return QString();
}

// The Hungarian text, after CrossTrans, is the key into the note's own dictionary, and the English
// literal stands in where there is no entry. If CrossTrans leaves "Dátum" as it is, the date
// caption reads "Dátum/Date of issue:", and with an entry "Dátum=Datum" it reads "Dátum/Datum:".
// An entry of blanks alone drops the second language and leaves "Dátum:". Without Ketnyelvu the
// result is the translation or the English text alone.
QString TRSzallitoAlapForm::Felirat(const char* Magyar, const char* Angol, bool Ketnyelvu, bool Kettospont) const
{
    const QString t = AlapFord(Magyar);
    const QString v = Szotar(t);
    QString c = v.isEmpty() ? L(Angol) : v;
    if (Ketnyelvu)
        c = c.trimmed().isEmpty() ? t : t + L("/") + c;
    if (Kettospont)
        c += L(":");
    return c;
}

bool TRSzallitoAlapForm::Atvetelis() const { return FAtveteliMod; }

double TRSzallitoAlapForm::SorSuly() const
{
    // For the Csalad5012 profile ekaer_suly already is the weight of the whole line. Otherwise it
    // is a weight per piece: 2500 pieces at 12 give 2500 * 12 / 1000 = 30, which the note shows as
    // kg. Where the column is missing the product is 0.
    if (TNyomdaProfil::Aktualis().Csalad5012() && AlapMezoje(Al, "ekaer_suly") != nullptr)
        return TervixUtils::KerekitTizFelettEgeszre(AlapSzam(Al, "ekaer_suly"));
    return TervixUtils::KerekitTizFelettEgeszre(AlapSzam(Al, "db") * AlapSzam(Al, "ekaer_suly") / 1000);
}

// Fills the package column. The first case that applies wins, so the order counts: the gross price
// of a type 6 note, then Ruketta and KelmDrax, whose branches return in every case, then bundles,
// line weight and order unit for the remaining layouts. If nothing applies the column stays empty.
QString TRSzallitoAlapForm::Csomagok() const
{
    const double db = AlapSzam(Al, "db");
    // 1100 pieces in bundles of 250 give "4x250 + 1x100 (250/csom.)", and 1000 pieces give "4x250
    // (250/csom.)". The cast cuts off fractions of db. k must not be 0, which is why the calls
    // below test the bundle size first.
    auto kotegek = [db](int k) {
        const qint64 n = qint64(db) / k;
        const qint64 m = qint64(db) % k;
        QString s = QString::number(n) + L("x") + QString::number(k);
        if (m != 0)
            s += L(" + 1x") + QString::number(m);
        return s + L(" (") + QString::number(k) + L("/") + AlapFord("csom.") + L(")");
    };
    // 100 pieces at 12.5 net with an afa of 27 give 100 * 12.5 * 127 / 100 = 1587.5 before
    // BiztonsagosTrunc. The column head switches to "Bruttó ár" under the same two conditions, so
    // both places must change together.
    if (TNyomdaProfil::Aktualis().PartnerBelyegzo() && Mezo(Fo, "tipus").toInt() == 6)
        return TervixUtils::EzresTagoltEgesz(double(TervixUtils::BiztonsagosTrunc(db * AlapSzam(Al, "netto") * (AlapSzam(Al, "afa") + 100) / 100)));
    // Cut to a whole number, so a koteg below 1 counts as no bundle.
    const int koteg = int(AlapSzam(Al, "koteg"));
    // The replacements close up the remainder, "4x250+1x100" instead of "4x250 + 1x100", and put
    // the Hungarian "csom." back in place of its translation.
    if (Ruketta)
        return koteg == 0 ? QString()
                          : kotegek(koteg).replace(L(" + 1x"), L("+1x")).replace(AlapFord("csom."), L("csom."));
    if (KelmDrax) {
        // 415, 374: "+1x" without blanks; without bundles the line's weight.
        if (koteg != 0)
            return kotegek(koteg).replace(L(" + 1x"), L("+1x"));
        return AlapMezoje(Al, "ekaer_suly") == nullptr
                   ? QString()
                   : L("(") + FormatFloat(L(",0.#"), SorSuly()) + L(" kg) ");
    }
    if (koteg != 0)
        return kotegek(koteg);
    if (TNyomdaProfil::Aktualis().Csalad5012() && AlapMezoje(Al, "ekaer_suly") != nullptr)
        return L("(") + FormatFloat(L(",0.#"), TervixUtils::KerekitTizFelettEgeszre(AlapSzam(Al, "ekaer_suly"))) + L(" kg) ");
    // The unit is cut to an int before the test, just as it is passed on. A value such as 0.5 is
    // therefore skipped here and cannot reach kotegek as a zero divisor.
    if (TNyomdaProfil::Aktualis().SzallitoRendelesiEgyseg() && AlapMezoje(Al, "rendelesiegyseg") != nullptr &&
        int(AlapSzam(Al, "rendelesiegyseg")) != 0)
        return kotegek(int(AlapSzam(Al, "rendelesiegyseg")));
    return QString();
}

// Adds up db by unit, in the order in which the units first appear. Lines of 100 db, 50 db and 3
// kg give 150 for db and 3 for kg, joined by " | ". Units are trimmed but compared with their
// case, and lines without a unit are summed under a single blank. A closed or missing line set
// gives an empty text, which later suppresses the summary band.
QString TRSzallitoAlapForm::MennyisegOsszesites()
{
    FMenny_Ossz_KVA.clear();
    if (Al == nullptr || !Al->Active())
        return QString();
    for (Al->First(); !Al->Eof(); Al->Next()) {
        QString k = Mezo(Al, "me").trimmed();
        if (k.isEmpty())
            k = L(" ");
        const double db = AlapSzam(Al, "db");
        bool van = false;
        for (auto& p : FMenny_Ossz_KVA)
            if (p.first == k) {
                p.second += db;
                van = true;
            }
        if (!van)
            FMenny_Ossz_KVA.append({k, db});
    }
    // The loop has left the set at its end, and the same set feeds the line band, so it goes back
    // to the first line.
    Al->First();
    QStringList r;
    for (const auto& p : FMenny_Ossz_KVA)
        r << FormatFloat(L(",##0.00##"), p.second) + L(" ") + p.first;
    const QString s = r.join(L(" | "));
    return s.isEmpty() ? s : L("Mennyiségek összesen: ") + s;
}

void TRSzallitoAlapForm::Tervezes(bool Szarmaztatott, double, double OszlopKoz)
{
    // oszlop is the full column and w the narrower width that a copy's contents use. The footer
    // needs both, because it prints its two halves in one band and has to find the left edge of
    // the right half itself.
    const int oszlopok = Report->Page.Columns;
    const double oszlop = oszlopok > 1 ? (Report->PrintAreaPx().width() - MMToQRPixels(OszlopKoz)) / 2
                                       : Report->PrintAreaPx().width();
    const double w = PeldanySzelesseg(Report);
    FejlecTervezes(Szarmaztatott, w, oszlopok);
    TetelekTervezes(w);
    ZarasTervezes(w);
    LablecTervezes(w, oszlop, oszlopok, OszlopKoz);
}

std::function<QString()> TRSzallitoAlapForm::FeliratFv(const char* H, const char* E, bool Kp)
{
    // H and E are captured as bare pointers and read when the label prints, so they must be string
    // literals. The delay is needed because the dictionary in SL is filled in FuttatasKezdete,
    // after the bands have been built.
    return [this, H, E, Kp] { return Felirat(H, E, true, Kp); };
}

void TRSzallitoAlapForm::FejlecTervezes(bool Szarmaztatott, double w, int oszlopok)
{
    TQuickRep* R = Report;
    const auto f = [this](const char* H, const char* E, bool Kp = true) { return FeliratFv(H, E, Kp); };
    // The head of a copy: title, number, copy, date and the three boxes.
    Fejlec = R->CreateBand(rbDetail, L("QRBand1"));
    Fejlec->Height = 190;
    // A trial print outranks the other titles. KelmDrax has to be read inside the function and not
    // while the band is built, since the derived class sets it after this constructor has
    // finished.
    labelSzallitoCim = AlapSzoveg(Fejlec, 0, 0, w * 0.55, [this] {
        if (Proba)
            return AlapFord("Próba");
        if (KelmDrax || Ruketta)
            return L("Szállítólevél / Delivery note");
        return FAtveteliMod ? L("Átvételi elismervény") : L("Szállítólevél/Delivery note");
    }, 12, true);
    labelSzallitoCim->SetName(L("labelSzallitoCim"));
    labelSzallitoCim->Height = 22;
    // A receipt's title stands in a frame 4 pixels off its letters.
    FCimKeret = Fejlec->Add<TQRShape>();
    FCimKeret->SetBounds(0, 0, w * 0.55, 22);
    labelSzallitoCim->Left = 4;
    labelSzallitoCim->Width = w * 0.55 - 8;
    // The type's name, followed by the dictionary's translation if there is one and it differs
    // from the name. A null or missing tipus leaves the text empty.
    AlapSzoveg(Fejlec, w * 0.55, 0, w * 0.45, [this] {
        if (Mezo(Fo, "tipus").isEmpty())
            return QString();
        const QString n = TervixDiszpoData::DiszpoTipusNev(Mezo(Fo, "tipus").toInt());
        const QString v = Szotar(n);
        return v.isEmpty() || v == n ? n : n + L("/") + v;
    })->Alignment = Qt::AlignRight;
    // With SzallitoTobbCeg the note shows szallitoszam, unless it has a karuszallfejkod; a null
    // one reads as 0 and counts as none. Note 1234 prints on its second copy as "1234 / 2.", or as
    // "1234" where the profile leaves out copy numbers.
    AlapSzoveg(Fejlec, 0, 26, w * 0.5, [this] {
        QString n = Mezo(Fo, TervixCommonTools::Nyomda.SzallitoTobbCeg && AlapSzam(Fo, "karuszallfejkod") == 0
                                  ? "szallitoszam"
                                  : "szam");
        if (!TNyomdaProfil::Aktualis().SzallitoPeldanySzamNelkul())
            n += L(" / ") + QString::number(FPld) + L(".");
        return Felirat("Száma", "No.", true, true) + L(" ") + n;
    }, 9, true);
    AlapSzoveg(Fejlec, w * 0.5, 26, w * 0.5, [this] {
        const QString n = TNyomdaProfil::Aktualis().SzallitoPeldanySzamNelkul() || FAtveteliMod ? QString() : PeldanyNev(FPld);
        return Felirat("Példány", "Copy", true, true) + L(" ") + n;
    });
    AlapSzoveg(Fejlec, 0, 42, w, [this] {
        TField* k = AlapMezoje(Fo, "kelt");
        return Felirat("Dátum", "Date of issue", true, true) + L(" ") +
               (k == nullptr || k->IsNull() ? QString() : FormatDateTime(L("yyyy.mm.dd."), k->AsDateTime()));
    });
    const double d = w / 3;
    lSzallito = AlapSzoveg(Fejlec, 0, 62, d - 4, f("Szállító", "Supplier"), 8, true);
    // On a receipt the roles turn round: Igenyles hides the issuer's boxes, the partner's box is
    // captioned as the supplier and the address box as the receiver.
    lMegrendelo = AlapSzoveg(Fejlec, d, 62, d - 4, [this] {
        return FAtveteliMod ? Felirat("Szállító", "Supplier", true, true) : L("Megrendelő/Customer:");
    }, 8, true);
    lSzallitasiCim = AlapSzoveg(Fejlec, 2 * d, 62, d - 4,
                            [this] {
        return FAtveteliMod ? L("Átvevő") : Ruketta ? L("Szállítási cím/Delivery Address:") : L("Szállítási cím/Consignee:");
    }, 8, true);
    TQRLabel* kiallitoNev = AlapSzoveg(Fejlec, 0, 78, d - 4, [this] {
        return Ruketta ? FKiallitoNev : KelmDrax ? QString() : FKiallito.Nev;
    });
    // Collected in a list so that Igenyles can switch the issuer's boxes off together for the
    // receipt copies and FuttatasKezdete can switch them on again.
    Kiallito << lSzallito << kiallitoNev
             << AlapSzoveg(Fejlec, 0, 94, d - 4, [this] { return FKiallito.Cim1; })
             << AlapSzoveg(Fejlec, 0, 110, d - 4, [this] { return FKiallito.Cim2; })
             << AlapSzoveg(Fejlec, 0, 126, d - 4, [this] { return L("Tel.: ") + FKiallito.Tel; });
    TQRLabel* megrendeloNev = AlapSzoveg(Fejlec, d, 78, d - 4, [this] { return FPartner.value(L("company")); });
    MegrendeloDoboz << lMegrendelo << megrendeloNev
                    << AlapSzoveg(Fejlec, d, 94, d - 4, [this] { return FPartner.value(L("orszag")); })
                    << AlapSzoveg(Fejlec, d, 110, d - 4, [this] {
                           const QString z = FPartner.value(L("zip"));
                           return z.isEmpty() ? FPartner.value(L("city")) : z + L(", ") + FPartner.value(L("city"));
                       })
                    << AlapSzoveg(Fejlec, d, 126, d - 4, [this] { return FPartner.value(L("street")); });
    TQRDBText* cimNev = AlapAdat(Fejlec, 1, "ceg", 2 * d, 78, d - 4);
    TQRLabel* szOrszag = AlapSzoveg(Fejlec, 2 * d, 94, d - 4, [this] { return KelmDrax ? QString() : Mezo(Fo, "szallf_orszag"); });
    // Layouts built with Szarmaztatott close the gap of the missing country row: town and street
    // move from 110 and 126 up to 94 and 110. KelmDrax is built without Szarmaztatott, so it keeps
    // the row and prints it blank.
    szOrszag->Enabled = !Szarmaztatott && !Ruketta;
    AlapSzoveg(Fejlec, 2 * d, Szarmaztatott ? 94 : 110, d - 4, [this] {
        const QString z = Mezo(Fo, "isz");
        return z.isEmpty() ? Mezo(Fo, "varos") : z + L(", ") + Mezo(Fo, "varos");
    });
    AlapAdat(Fejlec, 1, "utca", 2 * d, Szarmaztatott ? 110 : 126, d - 4);
    AlapSzoveg(Fejlec, 2 * d, 142, d - 4, [this] {
        const QString n = Mezo(Fo, "adoszam");
        if (n.isEmpty())
            return QString();
        const QString a = AlapFord("Adószám");
        const QString v = Szotar(a);
        return (v.isEmpty() ? a : a + L("/") + v) + L(": ") + n;
    });
    AlapSzoveg(Fejlec, 0, 164, w, [this] {
        return AlapMezoje(Fo, "indulasi_hely") != nullptr ? L("Indulási hely: ") + Mezo(Fo, "indulasi_hely") : QString();
    });
    // From copy 2 on a copy starts a new column (a new page when the page
    // has one); the column is known once the band is placed.
    Fejlec->BeforePrint = [this, oszlopok](TQRBand* B, bool&) {
        B->ForceNewColumn = oszlopok > 1 && FPld > 1;
        B->ForceNewPage = oszlopok == 1 && FPld > 1;
        FUjOszlop = oszlopok > 1 && FPld > 1;
        nsuly = 0;
        raklapoksuly = 0;
    };
    // FOszlop becomes 1 once the head has landed in the right column. If the break has opened a
    // new page instead, OnStartPage has already cleared FUjOszlop, so FOszlop stays 0 and the copy
    // is booked to the left half of the footer.
    Fejlec->AfterPrint = [this](TQRBand*, bool) {
        if (FUjOszlop)
            FOszlop = 1;
        FUjOszlop = false;
    };
    // a long name takes more lines and moves its column and the rest of the head down
    QrElemek::NevOszlopok(Fejlec, {kiallitoNev, megrendeloNev, cimNev}, 157);
}

// The remark, the column heads and the lines with their memo, barcode and
// PDF417 bands.
void TRSzallitoAlapForm::TetelekTervezes(double w)
{
    TQuickRep* R = Report;
    const auto f = [this](const char* H, const char* E, bool Kp = true) { return FeliratFv(H, E, Kp); };
    TQRSubDetail* megj = AlapHurok(R, "ChildBand4", 18);
    // Clears the finished flags for the column in which the copy starts. A copy on the left clears
    // both, as nothing stands on the right yet. A copy on the right must leave FKesz[0] alone,
    // since it tells the footer that the left copy is complete. FOldal restarts the numbering of
    // continued pages.
    megj->BeforePrint = [this](TQRBand*, bool&) {
        if (FOszlop == 0)
            FKesz[0] = FKesz[1] = false;
        else
            FKesz[1] = false;
        FOldal = 1;
    };
    // Room for the caption in both languages.
    AlapSzoveg(megj, 0, 0, 132, f("Megjegyzés", "Remark"), 8, true);
    auto* m = AlapAdat(megj, 1, "megjegyzes", 136, 0, w - 136);
    m->WordWrap = true;
    m->AutoStretch = true;

    TQRSubDetail* fejek = AlapHurok(R, "ChildBand5", 18);
    const bool ar = TNyomdaProfil::Aktualis().PartnerBelyegzo();
    // The quantity column holds "Mennyiség/Quantity".
    const double wNev = w * (ar ? 0.38 : 0.46), wDb = w * 0.24, wAr = ar ? w * 0.13 : 0, wCs = w - wNev - wDb - wAr;
    AlapSzoveg(fejek, 0, 0, wNev, f("Megnevezés", "Designation", false), 8, true);
    AlapSzoveg(fejek, wNev, 0, wDb, f("Mennyiség", "Quantity", false), 8, true)->Alignment = Qt::AlignRight;
    if (ar)
        AlapSzoveg(fejek, wNev + wDb, 0, wAr, [this] {
            return Mezo(Fo, "tipus").toInt() == 6 ? AlapFord("Nettó egységár") : QString();
        }, 8, true)->Alignment = Qt::AlignRight;
    TQRLabel* csFej = AlapSzoveg(fejek, wNev + wDb + wAr + 6, 0, wCs - 6, [this, ar] {
        if (ar && Mezo(Fo, "tipus").toInt() == 6)
            return AlapFord("Bruttó ár");
        return Felirat("Csomagok", "Packages", true, false);
    }, 8, true);
    csFej->Enabled = !TervixCommonTools::IsKliseProgram();
    fejek->Frame.DrawBottom = true;

    // The lines.
    FSorok = R->CreateSubDetail(L("QRSubDetail1"));
    FSorok->Height = 16;
    auto* nev = AlapAdat(FSorok, 2, "nev", 0, 0, wNev);
    nev->WordWrap = true;
    nev->AutoStretch = true;
    AlapSzoveg(FSorok, wNev, 0, wDb, [this] {
        return FormatFloat(L("#,###,###,##0.##"), AlapSzam(Al, "db")) + L(" ") + Mezo(Al, "me");
    })->Alignment = Qt::AlignRight;
    if (ar)
        AlapSzoveg(FSorok, wNev + wDb, 0, wAr, [this] {
            // The added 0.01 keeps a price held as 11.9999 from being cut to 11: it becomes
            // 12.0099 and gives 12.
            return Mezo(Fo, "tipus").toInt() == 6 ? TervixUtils::EzresTagoltEgesz(double(TervixUtils::BiztonsagosTrunc(AlapSzam(Al, "netto") + 0.01)))
                                                  : QString();
        })->Alignment = Qt::AlignRight;
    AlapSzoveg(FSorok, wNev + wDb + wAr + 6, 0, wCs - 6, [this] { return Csomagok(); });
    // Adds the line's weight to the copy's total, which the head has cleared. The weight band
    // further down reads the total after the lines have passed.
    FSorok->BeforePrint = [this](TQRBand*, bool&) { nsuly += SorSuly(); };

    TQRSubDetail* memo = AlapHurok(R, "ChildBand1", 15, FSorok);
    auto* mt = AlapAdat(memo, 2, "memo", 10, 0, w - 10, 7);
    mt->WordWrap = true;
    mt->AutoStretch = true;
    memo->BeforePrint = [this](TQRBand*, bool& P) {
        TField* f = AlapMezoje(Al, "memo");
        P = (f != nullptr && !f->IsNull()) || AlapMezoje(Al, "ekaer_suly") != nullptr;
    };

    TQRSubDetail* vk = AlapHurok(R, "qcb_vonalkod", 40, FSorok);
    vk->Enabled = TervixCommonTools::IsTekercsesNyomda();
    auto* kod = vk->Add<TQRBarcode>();
    kod->Symbology = 20;
    kod->SetBounds(10, 2, 220, 36);
    // The text is set here because it changes from line to line. A line without a barcode drops
    // the whole band, so no empty symbol or gap is left.
    vk->BeforePrint = [this, kod](TQRBand*, bool& P) {
        kod->Text = Mezo(Al, "vonalkod");
        P = !KelmDrax && !kod->Text.isEmpty();
    };

    // The end customer's article number from the job bag's extension row,
    // a table of the installations that have it.
    FTaska = CreateTervixQuery(
        this, TervixQuery::TableExists(L("taskawambrel"))
                  ? L("select taska.rendszam, taska.cikkszam, taska.taskaszam, taskawambrel.wbcikkszam from taska"
                      " left join taskawambrel on taskawambrel.taska = taska.szam where taska.taskaszam=:taska")
                  : L("select rendszam, cikkszam, taskaszam, null::text as wbcikkszam from taska where taskaszam=:taska"));
    TQRSubDetail* pdf417 = AlapHurok(R, "VirelKodBand", 70, FSorok);
    pdf417->Enabled = TNyomdaProfil::Aktualis().Csalad251();
    auto* pk = pdf417->Add<TQRBarcode>();
    pk->Symbology = 55;
    pk->ShowText = false;
    pk->SetBounds(10, 2, 260, 64);
    // Runs one query per line. The text has ten places parted by semicolons, seven values and
    // three empty ones at the end, for example "12;1234;A7;;500;db;T9;;;". Empty values keep their
    // place, so a job that is not found changes no position.
    pdf417->BeforePrint = [this, pk](TQRBand*, bool&) {
        FTaska->Close();
        FTaska->ParamByName(L("taska"))->SetAsString(Mezo(Al, "taska"));
        FTaska->Open();
        pk->Text = QStringList{Mezo(FTaska, "rendszam"), Mezo(Fo, "szam"), Mezo(FTaska, "cikkszam"), Mezo(FTaska, "wbcikkszam"),
                               Mezo(Al, "db"), Mezo(Al, "me"), Mezo(FTaska, "taskaszam")}
                       .join(L(";")) +
                   L(";;;");
    };
}

// The end of a copy's lines, the postage, the quantity summary, the pallets
// and weights, and the report's summary.
void TRSzallitoAlapForm::ZarasTervezes(double w)
{
    TQuickRep* R = Report;
    const bool ar = TNyomdaProfil::Aktualis().PartnerBelyegzo();
    TQRSubDetail* vege = AlapHurok(R, "EgyPldVegeBand", 20);
    auto* vt = AlapAdat(vege, 1, "vege", 0, 3, w);
    vt->WordWrap = true;
    vt->AutoStretch = true;
    // The rule above the closing text is drawn only when the note has such a text.
    vege->BeforePrint = [this](TQRBand* B, bool&) { B->Frame.DrawTop = !Mezo(Fo, "vege").isEmpty(); };
    // Ends the copy's lines. The finished flag of its column lets the footer show the signature
    // texts, and FPld moves on. Bands after this one already see the number of the next copy, so a
    // text that needs the current one has to stand before it.
    vege->AfterPrint = [this](TQRBand*, bool) {
        FKesz[FOszlop] = true;
        ++FPld;
    };

    TQRSubDetail* posta = AlapHurok(R, "DrestovaBand", 16);
    posta->Enabled = ar;
    // Prints the postage and then 1.27 times the postage: 1000 gives 1000 and 1270. The 0.01
    // protects a product that comes out a hair below the whole number from losing a unit in the
    // truncation.
    AlapSzoveg(posta, 0, 0, w, [this] {
        const double p = AlapSzam(Fo, "postaktg");
        return L("Szállítási költség ") + TervixUtils::EzresTagoltEgesz(p) + L(" ") +
               TervixUtils::EzresTagoltEgesz(double(TervixUtils::BiztonsagosTrunc(p * 1.27 + 0.01)));
    });
    posta->BeforePrint = [this](TQRBand*, bool& P) { P = AlapSzam(Fo, "postaktg") != 0; };

    AlapHurok(R, "ChildBand2", 6);
    TQRSubDetail* ossz = AlapHurok(R, "chb_mennyisegi_osszegzes", 16);
    AlapSzoveg(ossz, 0, 0, w, [this] { return FOsszesites; }, 8, true);
    ossz->BeforePrint = [this](TQRBand*, bool& P) { P = !FOsszesites.isEmpty(); };

    // Pallets and weights.
    TQRSubDetail* rfej = AlapHurok(R, "GroupHeaderBand1", 16);
    AlapSzoveg(rfej, 0, 0, w * 0.5, [] { return L("Megnevezés/Name"); }, 8, true);
    AlapSzoveg(rfej, w * 0.5, 0, w * 0.25, [] { return L("Kiszállítva/Delivered"); }, 8, true);
    AlapSzoveg(rfej, w * 0.78, 0, w * 0.22, [] { return L("Csere/Change:"); }, 8, true);
    // FuttatasKezdete closes dsRaklapok for KelmDrax and Ruketta, which is what removes this
    // caption from their notes.
    rfej->BeforePrint = [this](TQRBand*, bool& P) { P = dsRaklapok->Active() && !dsRaklapok->IsEmpty(); };
    TQRSubDetail* rsor = R->CreateSubDetail(L("QRSubDetail2"));
    rsor->Height = 15;
    rsor->SetDataSet(dsRaklapok);
    AlapAdat(rsor, 0, "nev", 0, 0, w * 0.5)->SetDataSet(dsRaklapok);
    AlapAdat(rsor, 0, "oda", w * 0.5, 0, w * 0.25)->SetDataSet(dsRaklapok);
    AlapAdat(rsor, 0, "vissza", w * 0.78, 0, w * 0.22)->SetDataSet(dsRaklapok);
    // Pieces times grams, divided by 1000 for kg: 10 pallets of 22000 add 220. The sum has to be
    // complete before the weight band that follows.
    rsor->BeforePrint = [this](TQRBand*, bool&) {
        raklapoksuly += AlapSzam(dsRaklapok, "oda") * AlapSzam(dsRaklapok, "tomeg_g") / 1000;
    };
    TQRSubDetail* suly = AlapHurok(R, "GroupFooterBand2", 16);
    AlapSzoveg(suly, 0, 0, w * 0.5, [this] {
        return Felirat("Nettó tömeg", "Net weight", true, true) + L(" ") + FormatFloat(L(",0.00"), nsuly) + L(" kg");
    });
    AlapSzoveg(suly, w * 0.5, 0, w * 0.5, [this] {
        // A pallet in raklap2 counts 10 kg, and one in raklap 20, 30 or 25 kg depending on layout
        // and profile. Goods of 500 kg on two pallets of the first kind at 25 and one of the
        // second come to 500 + 2 * 25 + 10 = 560 kg, plus what the pallet rows have added.
        const double eur = Ruketta ? 20 : TNyomdaProfil::Aktualis().Csalad431() ? 30 : 25;
        const double b = raklapoksuly + AlapSzam(Fo, "raklap2") * 10 + nsuly + AlapSzam(Fo, "raklap") * eur;
        return Felirat("Bruttó tömeg", "Gross weight", true, true) + L(" ") + FormatFloat(L(",0.00"), b) + L(" kg");
    });
    // By now the lines have been printed and nsuly is complete. If no line carries a weight it is
    // still 0 and the band is left out.
    suly->BeforePrint = [this](TQRBand*, bool& P) { P = TervixCommonTools::Nyomda.SzallitoNettoBrutto && nsuly > 0; };

    // One pixel high and without content, this band exists for its event. FRiportKesz tells the
    // last footer that an unfinished right column is merely empty, as with three copies on
    // two-column pages, and so gets no "continued" line.
    TQRBand* osszegzo = R->CreateBand(rbSummary, L("QRBand4"));
    osszegzo->Height = 1;
    osszegzo->AfterPrint = [this](TQRBand*, bool) { FRiportKesz = true; };
}

// The page footer, one half per column, and the report's own events.
void TRSzallitoAlapForm::LablecTervezes(double w, double oszlop, int oszlopok, double OszlopKoz)
{
    TQuickRep* R = Report;
    const auto f = [this](const char* H, const char* E, bool Kp = true) { return FeliratFv(H, E, Kp); };
    TQRBand* lab = R->CreateBand(rbPageFooter, L("GroupFooterBand1"));
    lab->Height = 170;
    // The texts of both halves are created even for a one-column page, where BeforePrint keeps
    // those of the right half switched off.
    for (int i = 0; i < 2; ++i) {
        const double x = i == 0 ? 0 : oszlop + MMToQRPixels(OszlopKoz);
        // The QR code stands at the right edge of the half and is 80 pixels wide; the texts stop 4
        // pixels before it.
        const double hw = w - 84;
        QList<TQRPrintable*>& h = Felek[i];
        h << AlapSzoveg(lab, x, 0, hw, [this] {
            return Mezo(Fo, "szallito").isEmpty() ? QString()
                                                  : Felirat("Szállítás módja", "Means of Delivery", true, true) +
                                                        L(" ") + Mezo(Fo, "szallito");
        });
        h << AlapSzoveg(lab, x, 16, hw, [this] {
            return Felirat("Kiállító", "Issued by", true, true) + L(" ") + FFelhasznalo;
        });
        h << AlapSzoveg(lab, x, 32, hw / 2, f("Fuvarozó", "Carrier"))
          << AlapSzoveg(lab, x + hw / 2, 32, hw / 2, f("Kelt", "Date"));
        TQRLabel* atvette = AlapSzoveg(lab, x + hw / 2, 48, hw / 2, [this] {
            return Felirat("Név", "Name", true, true) + L(" ") + Mezo(Fo, "atvette");
        });
        // a name too long for the line even at 5 pt takes the row's two lines at that size
        atvette->WordWrap = true;
        atvette->Height = 16;
        h << AlapSzoveg(lab, x, 48, hw / 2, f("Átvevő", "Consignee")) << atvette;
        h << AlapSzoveg(lab, x, 64, hw / 2, f("Kelt", "Date")) << AlapSzoveg(lab, x + hw / 2, 64, hw / 2, [] { return L("P.H."); });
        h << AlapSzoveg(lab, x, 82, hw, [this] {
            return Felirat("Kiadott raklap", "Pallets (EUR)", true, true) + L(" ") + Mezo(Fo, "raklap");
        });
        h << AlapSzoveg(lab, x, 98, hw, [this] {
            return Felirat("Egyutas raklap", "One-way pallets", true, true) + L(" ") + Mezo(Fo, "raklap2");
        });
        h << AlapSzoveg(lab, x, 114, hw, [this] {
            return Felirat("Csere raklapok", "Exchange Pallet (EUR)", true, true) + L(" ") + Mezo(Fo, "visszaraklap");
        });
        h << AlapSzoveg(lab, x, 130, hw, f("Átvételi megjegyzések", "Acceptance Notes"));
        if (i == 0)
            h << AlapSzoveg(lab, x, 146, hw, [this] {
                return AlapSzam(Fo, "fuvar") > 0 ? L("Fuvardíj / Carriage (HUF): ") + FormatFloat(L(",0"), AlapSzam(Fo, "fuvar"))
                                             : QString();
            });
        QR[i] = lab->Add<TQRBarcode>(QStringLiteral("QRKod%1").arg(i + 1));
        QR[i]->Symbology = 58;
        QR[i]->ShowText = false;
        QR[i]->SetBounds(x + w - 80, 0, 80, 80);
        Folytatas[i] = AlapSzoveg(lab, x, 154, hw, [] { return QString(); });
    }
    // A finished copy shows its signature texts and an unfinished one the "continued" line. If
    // both halves are unfinished, the right one takes the number after the left, for example 1 and
    // then 2. If the left copy is complete, the right one is a copy on its first page and gets 1.
    // The numbers thus count within a copy and not within the report.
    lab->BeforePrint = [this, oszlopok](TQRBand*, bool&) {
        for (int i = 0; i < 2; ++i)
            for (TQRPrintable* c : Felek[i])
                c->Enabled = FKesz[i] && (i == 0 || oszlopok > 1);
        const bool bal = !FKesz[0];
        const bool jobb = oszlopok > 1 && !FKesz[1] && !FRiportKesz;
        Folytatas[0]->Enabled = bal;
        Folytatas[1]->Enabled = jobb;
        auto szoveg = [](int Oldal) {
            return L(">>> ") + QString::number(Oldal) + L(". ") + AlapFord("oldal") + L(". ") +
                   AlapFord("Folytatás következő lapon") + L(" >>>");
        };
        if (bal)
            Folytatas[0]->Caption = szoveg(FOldal++);
        if (jobb)
            Folytatas[1]->Caption = szoveg(bal ? FOldal++ : 1);
    };
    // The labels were created with a function that returns an empty text. This handler takes its
    // place and prints the Caption that BeforePrint has just set.
    for (TQRLabel* c : Folytatas)
        c->OnPrint = [c](TQRPrintable*, QString& v) { v = c->Caption; };
    // The finished flags hold for one page's footer. A copy that runs on to the next page starts
    // there as unfinished until its closing band prints.
    lab->AfterPrint = [this](TQRBand*, bool) { FKesz[0] = FKesz[1] = false; };
    // A new page starts in the left column.
    R->OnStartPage = [this](TQuickRep*) {
        FOszlop = 0;
        FUjOszlop = false;
    };

    R->BeforePrint = [this](TQuickRep*, bool&) { FuttatasKezdete(); };
    R->OnNeedData = [this](QObject*, bool& Tobb) { Igenyles(Tobb); };
    R->AfterPrint = [this](TQuickRep*) {
        // Mirrors the refresh in FuttatasKezdete under the same condition.
        if (SajatAdat())
            for (TTervixQuery* q : {SQL, SQLAl, dsRaklapok})
                q->Close();
    };
}

// Prepares a run and resets what an earlier one left behind, so the same form can preview and then
// print. The order counts: the data are refreshed before the head is read, and Kell gets its
// number of note copies before the receipts are added to it.
void TRSzallitoAlapForm::FuttatasKezdete()
{
    TervixNaplo::Naploz(L("Nyomtatás előkészítés kezdete."));
    FMenny_Ossz_KVA.clear();
    FRiportKesz = FKesz[0] = FKesz[1] = false;
    FOldal = 1;
    FOszlop = 0;
    FAtveteliMod = false;
    Report->Page.LeftMargin = BMargo;
    // A failure while reopening stops the print: it would print another
    // note's data under this number.
    if (SajatAdat()) {
        TervixUtils::DataSetFrissites(SQL);
        TervixUtils::DataSetFrissites(SQLAl);
        dsRaklapok->Close();
        dsRaklapok->ParamByName(L("tipus"))->SetAsString(L("SZL"));
        // The pallet query takes its number from the head query's own parameter, so both follow
        // the same note.
        dsRaklapok->ParamByName(L("szam"))->SetAsInteger(SQL->ParamByName(L("szam"))->AsInteger());
        dsRaklapok->Open();
    }
    if (KelmDrax || Ruketta)
        dsRaklapok->Close();
    const int tipus = Mezo(Fo, "tipus").toInt();
    // Types 3 and 5 hide the customer's box. Enabled is written for both outcomes because an
    // earlier run may have left it off.
    for (TQRPrintable* c : MegrendeloDoboz)
        c->Enabled = tipus != 3 && tipus != 5;
    Kotes();
    FSorok->SetDataSet(Al);
    Kell = DefaPld;
    const QString kf = Mezo(Fo, "karuszallfejkod");
    // A note with a karuszallfejkod is identified by kind 3 and that key, another one by kind 1
    // and its own number. Both halves of the footer carry the same code.
    const QString id =
        !kf.isEmpty() ? RSzallito::Azonosito(3, kf.toInt()) : RSzallito::Azonosito(1, Mezo(Fo, "szam").toInt());
    QR[0]->Text = QR[1]->Text = id;
    QR[0]->Enabled = QR[1]->Enabled = !id.isEmpty() && !Ruketta;
    // DefaPld is offered as the starting value and the answer replaces it. A preview skips the
    // question and shows DefaPld copies, except for Ruketta, which asks there too.
    if (TervixCommonTools::Nyomda.SzallitoPldreRakerdez && (!Elonezet || Ruketta)) {
        int pld = DefaPld;
        SzNyom::PeldanyszamKerdes(pld);
        Kell = pld;
    }
    // Cleared first, since a note without a dictionary would otherwise inherit the words of the
    // note before. Ruketta loads none, so Felirat falls back to the English literals.
    SL.clear();
    if (AlapMezoje(Fo, "szotar") != nullptr && !Ruketta)
        SL = TervixCommonTools::CrossTrans(Mezo(Fo, "szotar")).split(QRegularExpression(L("\r\n|\n|\r")));
    // The partner's box and the issuing user.
    FPartner.clear();
    auto p = std::unique_ptr<TTervixQuery>(CreateTervixQuery(nullptr, L("select * from partner where code=:p")));
    p->ParamByName(L("p"))->SetAsInteger(Mezo(Fo, "partner").toInt());
    p->Open();
    if (!p->Eof())
        for (const char* n : {"company", "zip", "city", "street", "orszag"})
            FPartner[L(n)] = Mezo(p.get(), n);
    if (Ruketta || KelmDrax)
        FPartner.remove(L("orszag"));
    FKiallito = RSzallito::Kiallito(Mezo(Fo, "cegkod").toInt());
    FKiallitoNev = GlobalOpcioTabla()->ReadOption(Mezo(Fo, "cegkod").toInt() == 1 ? L("Szallito.Cegnev1")
                                                                                   : L("Szallito.Cegnev2"),
                                                  TervixCommonTools::Nyomda.nev);
    auto u = std::unique_ptr<TTervixQuery>(CreateTervixQuery(nullptr, L("select nev from felhasznalo where kod=:k")));
    u->ParamByName(L("k"))->SetAsInteger(Mezo(Fo, "userkod").toInt());
    u->Open();
    FFelhasznalo = u->Eof() ? L("-") : Mezo(u.get(), "nev");
    FPld = 1;
    TervixNaplo::Naploz(L("Nyomtatás előkészítés vége."));
    TField* atv = AlapMezoje(Fo, "atveteli");
    // A missing or null atveteli counts as no. Otherwise three receipt copies follow the note's
    // own copies; KelmDrax and Ruketta have none.
    FEzAzAtveteli = !KelmDrax && !Ruketta && atv != nullptr && !atv->IsNull() && atv->AsBoolean();
    if (FEzAzAtveteli)
        Kell += 3;
    // Undoes what Igenyles switched during an earlier run that ended with receipts.
    FCimKeret->Enabled = false;
    for (TQRPrintable* c : Kiallito)
        c->Enabled = true;
    FOsszesites = KelmDrax || Ruketta ? QString() : MennyisegOsszesites();
}

// Kell counts the copies still to print. Two note copies with receipts start it at 5: the calls at
// 5 and 4 give notes, the call at 3 meets AtveteliPld and switches to receipt mode, and 3, 2 and 1
// print as receipts. At 0 Tobb is false and no further copy follows. The test must come before the
// decrement, and FAtveteliMod keeps the switch from being repeated.
void TRSzallitoAlapForm::Igenyles(bool& Tobb)
{
    Tobb = Kell > 0;
    if (!Tobb)
        return;
    if (FEzAzAtveteli && Kell == AtveteliPld && !FAtveteliMod) {
        FAtveteliMod = true;
        FCimKeret->Enabled = true;
        for (TQRPrintable* c : Kiallito)
            c->Enabled = false;
    }
    --Kell;
}

namespace RSzallito {

TKiallito Kiallito(int Cegkod)
{
    const auto& ny = TervixCommonTools::Nyomda;
    TKiallito k{ny.nev, ny.Cim1, ny.Cim2, ny.tel};
    // If the company has no row in cegadat, the data from Nyomda stay in place. The fields are
    // read by position, so the select list must keep the order name, two address lines, telephone.
    if (TNyomdaProfil::Aktualis().SzallitoKiallitoCegadatbol()) {
        auto q = std::unique_ptr<TTervixQuery>(
            CreateTervixQuery(nullptr, L("select nev, cimsor1, cimsor2, tel from cegadat where kod = :k")));
        q->ParamByName(L("k"))->SetAsInteger(Cegkod);
        q->Open();
        if (!q->Eof())
            k = {q->Fields()[0]->AsString(), q->Fields()[1]->AsString(), q->Fields()[2]->AsString(),
                 q->Fields()[3]->AsString()};
        return k;
    }
    const int nyomda = TNyomdaProfil::Aktualis().SzallitoKiallitoBeallitas();
    if (nyomda == 0)
        return k;
    const QString elotag = L("Szallito.Kiallito.") + QString::number(nyomda) + L(".");
    // With setting 2 and Cegkod 3 the name is looked up as "Szallito.Kiallito.2.3.Nev", then as
    // "Szallito.Kiallito.2.*.Nev", and finally the value already in k is kept. One star entry can
    // therefore serve the companies that have none of their own.
    auto szoveg = [&](const char* Mezo, const QString& Alap) {
        const QString m = L(".") + L(Mezo);
        return GlobalOpcioTabla()->ReadOption(elotag + QString::number(Cegkod) + m,
                                              GlobalOpcioTabla()->ReadOption(elotag + L("*") + m, Alap));
    };
    k.Nev = szoveg("Nev", k.Nev);
    k.Cim1 = szoveg("Cim1", k.Cim1);
    k.Cim2 = szoveg("Cim2", k.Cim2);
    k.Tel = szoveg("Tel", k.Tel);
    return k;
}

}  // namespace RSzallito

namespace {

// A customer layout on the standard one: its logo and its own additions to
// the supplier box come from the installation's configuration. 415/374 keep
// the standard geometry and show the logo in place of the issuer's name.
class TRSzallitoSzarmaztatott : public TRSzallitoAlapForm {
public:
    TRSzallitoSzarmaztatott(QObject* AOwner, RSzallito::TSzallitoElrendezes E)
        : TRSzallitoAlapForm(AOwner, E != RSzallito::seKelmDraxQVR, E == RSzallito::seKelmDraxQVR ? 6 : 8,
                             E == RSzallito::seKelmDraxQVR ? 5 : 0)
    {
        // Set after the base constructor has built its bands. This works because the base reads
        // KelmDrax in functions that run at print time; a test made while the bands are being
        // built would not see this value.
        KelmDrax = E == RSzallito::seKelmDraxQVR;
        const double d = PeldanySzelesseg(Report) / 3;
        // The options are read once, while the form is built, and the functions below keep copies.
        // A changed setting shows when the next form is created.
        auto opcio = [](const char* Nev) { return GlobalOpcioTabla()->ReadOption(L(Nev), QString()); };
        // The head grows from 190 to 246 pixels, which holds the logo from 186 to 236 and the
        // company rows beside it, the last of which ends at 233.
        Fejlec->Height += 56;
        auto* logo = Fejlec->Add<TQRImage>();
        logo->SetBounds(0, 186, d - 4, 50);
        logo->Stretch = logo->KeepAspect = true;
        logo->Picture.load(opcio("Szallito.Logo"));
        // Row 142 is the free one under the supplier's telephone at 126.
        if (E == RSzallito::seFendrok)
            AlapSzoveg(Fejlec, 0, 142, d - 4, [] { return L("Fax: ") + TervixCommonTools::Nyomda.Fax; });
        if (E == RSzallito::seMolvTrax) {
            AlapSzoveg(Fejlec, d, 186, 2 * d - 4, [c = opcio("Szallito.Cegnev")] { return c; }, 8, true);
            AlapSzoveg(Fejlec, d, 202, 2 * d - 4, [c = opcio("Szallito.Szekhely")] { return L("Székhely: ") + c; });
            AlapSzoveg(Fejlec, d, 218, 2 * d - 4, [c = opcio("Szallito.Telephely")] { return L("Telephely: ") + c; });
        }
    }
};

}  // namespace

TRSzallitoQuendraForm::TRSzallitoQuendraForm(QObject* AOwner, bool Morvak) : TRSzallitoBaseForm(AOwner), FMorvak(Morvak)
{
    SQL = CreateTervixQuery(this, L("select * from szallito where szam=:szam"));
    SQLAl = CreateTervixQuery(this, L("select * from szallital where szam=:szam order by kod"));
    Report = UjSzallitoRiport(this);
    Report->Page.PaperSize = qrA4;
    Report->Page.Orientation = poPortrait;
    Report->Page.Columns = 1;
    Report->Page.TopMargin = Report->Page.BottomMargin = Report->Page.LeftMargin = Report->Page.RightMargin = 10;
    // FMorvak is set in the initialiser list because this call and the band builders after it
    // branch on it. The width is taken only after paper and margins are in place, since the
    // builders turn it into fixed positions.
    SzallitoBeallitasa();
    const double w = Report->PrintAreaPx().width();
    // One band per copy holds the whole head; every copy starts a page.
    FejEpites(w);
    SorokEpites(w);
    // The signature boxes on every page; at 114 the identifier QR code.
    LablecEpites(w);

    Report->BeforePrint = std::bind_front(&TRSzallitoQuendraForm::on_Report_BeforePrint, this);
    Report->OnNeedData = std::bind_front(&TRSzallitoQuendraForm::on_Report_NeedData, this);
    Report->AfterPrint = std::bind_front(&TRSzallitoQuendraForm::on_Report_AfterPrint, this);
}

// A field of the note's data sets as text, empty where it has none.
QString TRSzallitoQuendraForm::QuendraMezo(TDataSet* d, const char* n)
{
    TField* f = AlapMezoje(d, n);
    return f == nullptr || f->IsNull() ? QString() : f->AsString();
}

// The head: title, number, date, issuer, customer and delivery address, the lines' captions.
void TRSzallitoQuendraForm::FejEpites(double w)
{
    TQRBand* fej = Report->CreateBand(rbDetail, L("QRBand1"));
    fej->Height = 200;
    AlapSzoveg(fej, 0, 0, w * 0.5, [this] { return Proba ? AlapFord("Próba") : L("Szállítólevél"); }, 14, true)
        ->Height = 24;   // as tall as a 14-point line
    AlapSzoveg(fej, w * 0.5, 0, w * 0.5, [this] {
        const QString t = QuendraMezo(Fo, "tipus");
        return t.isEmpty() ? QString() : TervixDiszpoData::DiszpoTipusNev(t.toInt());
    })->Alignment = Qt::AlignRight;
    AlapSzoveg(fej, 0, 26, w * 0.6, [this] {
        QString n = QuendraMezo(Fo, TervixCommonTools::Nyomda.SzallitoTobbCeg && AlapSzam(Fo, "karuszallfejkod") == 0
                                 ? "szallitoszam"
                                 : "szam") +
                    L(" / ") + QString::number(FPld) + L(". ") + PeldanyNev(FPld);
        if (FMorvak)
            n = n.trimmed() + L(" pld");
        // FPld advances while the label's text is computed, so the text may be asked for only once
        // per copy. Copy 1 prints "1234 / 1." and leaves 2, which makes the head's BeforePrint
        // force a page for the next copy. Whatever runs after this label sees the number of the
        // copy to come.
        ++FPld;
        return L("Száma: ") + n;
    }, 10, true)->Height = 17;
    AlapSzoveg(fej, w * 0.6, 26, w * 0.4, [this] {
        TField* k = AlapMezoje(Fo, "kelt");
        return L("Kelt: ") + (k == nullptr || k->IsNull() ? QString() : FormatDateTime(L("yyyy.mm.dd."), k->AsDateTime()));
    })->Alignment = Qt::AlignRight;
    const double d = w / 3;
    // The issuer block: fixed texts of the installation, at 114 its letterhead picture.
    QList<TQRCustomLabel*> nevek;
    if (FMorvak) {
        auto* kep = fej->Add<TQRImage>();
        kep->SetBounds(0, 48, d - 4, 100);
        kep->Picture.load(GlobalOpcioTabla()->ReadOption(L("Szallito.Fejleckep"), QString()));
    } else {
        nevek << AlapSzoveg(fej, 0, 48, d - 4, [] { return TervixCommonTools::Nyomda.nev; }, 9, true);
        AlapSzoveg(fej, 0, 64, d - 4, [] {
            return TervixCommonTools::Nyomda.Irsz + L(" ") + TervixCommonTools::Nyomda.Varos;
        });
        AlapSzoveg(fej, 0, 80, d - 4, [] { return TervixCommonTools::Nyomda.Cim1; });
        AlapSzoveg(fej, 0, 96, d - 4, [] { return L("Telefon: ") + TervixCommonTools::Nyomda.tel; });
        AlapSzoveg(fej, 0, 112, d - 4, [] {
            return L("Web: ") + TervixCommonTools::Nyomda.Web;
        });
    }
    // The same label goes into nevek for its height and, through last(), into Megrendelo for
    // hiding, so nothing may be appended to nevek between the two.
    nevek << AlapSzoveg(fej, d, 64, d - 4, [this] { return FPartner.value(L("company")); });
    Megrendelo << AlapSzoveg(fej, d, 48, d - 4, [] { return L("Megrendelő:"); }, 8, true) << nevek.last()
               << AlapSzoveg(fej, d, 80, d - 4, [this] {
                      const QString z = FPartner.value(L("zip"));
                      return z.isEmpty() ? FPartner.value(L("city")) : z + L(", ") + FPartner.value(L("city"));
                  })
               << AlapSzoveg(fej, d, 96, d - 4, [this] { return FPartner.value(L("street")); });
    AlapSzoveg(fej, 2 * d, 48, d - 4, [] { return L("Szállítási cím:"); }, 8, true);
    nevek << AlapAdat(fej, 1, "ceg", 2 * d, 64, d - 4);
    AlapSzoveg(fej, 2 * d, 80, d - 4, [this] {
        const QString z = QuendraMezo(Fo, "isz");
        return z.isEmpty() ? QuendraMezo(Fo, "varos") : z + L(", ") + QuendraMezo(Fo, "varos");
    });
    AlapAdat(fej, 1, "utca", 2 * d, 96, d - 4);
    // 114 prints no tax number.
    AlapSzoveg(fej, 2 * d, 112, d - 4, [this] {
        return FMorvak || QuendraMezo(Fo, "adoszam").isEmpty() ? QString() : L("Adószám: ") + QuendraMezo(Fo, "adoszam");
    });
    AlapSzoveg(fej, 0, 140, 80, [] { return L("Megjegyzés:"); }, 8, true);
    AlapAdat(fej, 1, "megjegyzes", 82, 140, w - 82);
    const double wNev = w * 0.55, wDb = w * 0.2;
    // The captions belong to the head band and so stand once per copy, not again at the top of a
    // continued page.
    AlapSzoveg(fej, 0, 180, wNev, [] { return L("Megnevezés"); }, 8, true);
    AlapSzoveg(fej, wNev, 180, wDb, [] { return L("Mennyiség"); }, 8, true)->Alignment = Qt::AlignRight;
    AlapSzoveg(fej, wNev + wDb + 8, 180, w - wNev - wDb - 8, [] { return L("Csomagok"); }, 8, true);
    fej->BeforePrint = [this](TQRBand* B, bool&) { B->ForceNewPage = FPld > 1; };
    // a long name takes more lines and moves its column and the rest of the head down
    QrElemek::NevOszlopok(fej, nevek, 127);
}

// The lines and the text under each.
void TRSzallitoQuendraForm::SorokEpites(double w)
{
    // The same shares as in FejEpites. The two places must change together, or the values no
    // longer stand under their captions.
    const double wNev = w * 0.55, wDb = w * 0.2;
    FSorok = Report->CreateSubDetail(L("QRSubDetail1"));
    FSorok->Height = 16;
    auto* nev = AlapAdat(FSorok, 2, "nev", 0, 0, wNev);
    nev->WordWrap = true;
    nev->AutoStretch = true;
    AlapSzoveg(FSorok, wNev, 0, wDb, [this] { return QuendraMezo(Al, "db") + L(" ") + QuendraMezo(Al, "me"); })->Alignment =
        Qt::AlignRight;
    AlapSzoveg(FSorok, wNev + wDb + 8, 0, w - wNev - wDb - 8, [this] {
        const double db = AlapSzam(Al, "db");
        // 1100 pieces in bundles of 250 print as "4x250+1x100" and 1000 as "4x250". Without a
        // koteg the column stays empty; the test also keeps the divisions below from dividing by
        // 0.
        const int k = int(AlapSzam(Al, "koteg"));
        if (k == 0)
            return QString();
        QString c = QString::number(qint64(db) / k) + L("x") + QString::number(k);
        if (qint64(db) % k != 0)
            c += L("+1x") + QString::number(qint64(db) % k);
        return c;
    });
    TQRSubDetail* memo = AlapHurok(Report, "ChildBand1", 15, FSorok);
    auto* mt = AlapAdat(memo, 2, "memo", 10, 0, w - 10, 7);
    mt->WordWrap = true;
    mt->AutoStretch = true;
    // Suppressed on null, so a line without a memo takes no extra height.
    memo->BeforePrint = [this](TQRBand*, bool& P) {
        TField* f = AlapMezoje(Al, "memo");
        P = f != nullptr && !f->IsNull();
    };
}

void TRSzallitoQuendraForm::LablecEpites(double w)
{
    TQRBand* lab = Report->CreateBand(rbPageFooter, L("PageFooterBand1"));
    lab->Height = 120;
    const double h = w / 2;
    AlapSzoveg(lab, 0, 0, h, [this] { return L("Kiállító: ") + FFelhasznalo; });
    AlapSzoveg(lab, 0, 16, h, [] { return L("Fuvarozó:"); });
    AlapSzoveg(lab, 0, 32, h, [] { return L("Kelt:"); });
    AlapSzoveg(lab, 0, 56, h, [] { return L("P.H."); });
    AlapSzoveg(lab, h, 0, h, [] { return L("Átvevő:"); });
    // beside the QR code at 114; a name too long for the line even at 5 pt
    // takes the row's two lines at that size
    TQRLabel* atvette = AlapSzoveg(lab, h, 16, FMorvak ? h - 74 : h, [this] { return L("Név: ") + QuendraMezo(Fo, "atvette"); });
    atvette->WordWrap = true;
    atvette->Height = 16;
    AlapSzoveg(lab, h, 32, h, [] { return L("Kelt:"); });
    AlapSzoveg(lab, h, 56, h, [] { return L("P.H."); });
    AlapSzoveg(lab, 0, 76, w, [] { return L("Átvételi megjegyzések:"); });
    AlapSzoveg(lab, 0, 96, w / 3, [this] { return L("Kiadott raklap (EUR): ") + QuendraMezo(Fo, "raklap"); });
    AlapSzoveg(lab, w / 3, 96, w / 3, [this] { return L("Kiadott raklap (Egyutas):") + L(" ") + QuendraMezo(Fo, "raklap2"); });
    AlapSzoveg(lab, 2 * w / 3, 96, w / 3, [] { return L("Csere raklapok (EUR):"); });
    // The code is created for this layout alone; on_Report_BeforePrint tests the pointer before it
    // fills in the text.
    if (FMorvak) {
        FQR = lab->Add<TQRBarcode>();
        FQR->Symbology = 58;
        FQR->ShowText = false;
        FQR->SetBounds(w - 70, 4, 66, 66);
    }
}

void TRSzallitoQuendraForm::on_Report_BeforePrint(TQuickRep*, bool&)
{
    if (SajatAdat()) {
        TervixUtils::DataSetFrissites(SQL);
        TervixUtils::DataSetFrissites(SQLAl);
    }
    const int tipus = QuendraMezo(Fo, "tipus").toInt();
    // Type 3 hides the customer's box in both variants of this layout, type 5 only without
    // FMorvak.
    for (TQRPrintable* c : Megrendelo)
        c->Enabled = FMorvak ? tipus != 3 : tipus != 3 && tipus != 5;
    Kotes();
    FSorok->SetDataSet(Al);
    Kell = DefaPld;
    // Elonezet is not looked at here, so the question also comes before a preview. With FMorvak
    // the run takes DefaPld copies without asking.
    if (!FMorvak && TervixCommonTools::Nyomda.SzallitoPldreRakerdez) {
        int pld = DefaPld;
        SzNyom::PeldanyszamKerdes(pld);
        Kell = pld;
    }
    if (FQR) {
        FQR->Text = RSzallito::Azonosito(1, QuendraMezo(Fo, "szam").toInt());
        FQR->Enabled = !FQR->Text.isEmpty();
    }
    FPartner.clear();
    std::unique_ptr<TTervixQuery> p(CreateTervixQuery(nullptr, L("select * from partner where code=:p")));
    p->ParamByName(L("p"))->SetAsInteger(QuendraMezo(Fo, "partner").toInt());
    p->Open();
    if (!p->Eof())
        for (const char* n : {"company", "zip", "city", "street"})
            FPartner[L(n)] = QuendraMezo(p.get(), n);
    std::unique_ptr<TTervixQuery> u(CreateTervixQuery(nullptr, L("select nev from felhasznalo where kod=:k")));
    u->ParamByName(L("k"))->SetAsInteger(QuendraMezo(Fo, "userkod").toInt());
    u->Open();
    FFelhasznalo = u->Eof() ? L("-") : QuendraMezo(u.get(), "nev");
    // The number label leaves FPld one past the last copy, so it has to go back to 1 before the
    // first head prints. Otherwise the next run would start with a forced page and a wrong number.
    FPld = 1;
}

void TRSzallitoQuendraForm::on_Report_NeedData(QObject*, bool& Tobb)
{
    // This layout has no receipt copies, so a plain countdown is enough.
    Tobb = Kell > 0;
    if (Tobb)
        --Kell;
}

void TRSzallitoQuendraForm::on_Report_AfterPrint(TQuickRep*)
{
    if (SajatAdat())
        for (TTervixQuery* q : {SQL, SQLAl})
            q->Close();
}

TRSzallitoQuendraForm::~TRSzallitoQuendraForm() = default;

void TRSzallitoQuendraForm::SzallitoBeallitasa()
{
    PeldanyBeallitasok(FMorvak ? 4 : 2);
}

// One portrait A5 column, where page header and footer carry the state of the copy. The shared
// widths are computed once and passed to the builders, so that captions, lines and pallet rows
// keep the same column edges.
TRSzallitoTolvenkForm::TRSzallitoTolvenkForm(QObject* AOwner) : TRSzallitoBaseForm(AOwner)
{
    SQL = CreateTervixQuery(this, L("select * from szallito where szam=:szam"));
    SQLAl = CreateTervixQuery(this, L("select * from szallital where szam=:szam order by kod"));
    dsRaklapok = CreateTervixQuery(
        this, L("select szallitraklap.* from szallitraklap where szallitraklap.szallito_kod=:szam and"
                " coalesce(szallitraklap.tipus, 'SZL')=:tipus order by szallitraklap.kod"));
    Report = UjSzallitoRiport(this);
    Report->Page.PaperSize = qrA5;
    Report->Page.Orientation = poPortrait;
    Report->Page.Columns = 1;
    Report->Page.TopMargin = Report->Page.BottomMargin = Report->Page.LeftMargin = Report->Page.RightMargin = 8;
    SzallitoBeallitasa();
    const double w = Report->PrintAreaPx().width(), h = w / 2;
    const double wNev = w * 0.5, wDb = w * 0.22;
    FejlecTervezes(w, h, wNev, wDb);
    TetelekTervezes(w, wNev, wDb);
    LablecTervezes(w, h);
    Report->BeforePrint = [this](TQuickRep*, bool&) { on_Report_BeforePrint(); };
    Report->OnStartPage = [this](TQuickRep*) { on_Report_StartPage(); };
    Report->OnNeedData = [this](QObject*, bool& Tobb) { on_Report_NeedData(Tobb); };
    Report->AfterPrint = [this](TQuickRep*) { on_Report_AfterPrint(); };
}

// The page header of every page and the band that starts each copy.
void TRSzallitoTolvenkForm::FejlecTervezes(double w, double h, double wNev, double wDb)
{
    TQuickRep* R = Report;
    TQRBand* ph = R->CreateBand(rbPageHeader, L("PageHeaderBand1"));
    ph->Height = 56;
    // The title comes from a member because AtveteliKezdete replaces it in the middle of a run. A
    // note marked torolt gets "TÖRÖLT " in front, on a trial print too.
    FCimke = AlapSzoveg(ph, 0, 0, w * 0.6, [this] {
        const QString c = Proba ? AlapFord("Próba") : FCim;
        return Igaz(Fo, "torolt") ? L("TÖRÖLT ") + c : c;
    }, 12, true);
    FCimke->Height = 20;
    // A receipt's title stands in a frame 4 pixels off its letters.
    FCimKeret = ph->Add<TQRShape>();
    FCimKeret->SetBounds(0, 0, w * 0.6, 20);
    FCimKeret->Enabled = false;
    FCimke->Left = 4;
    FCimke->Width = w * 0.6 - 8;
    AlapSzoveg(ph, w * 0.6, 0, w * 0.4, [this] {
        const int t = Mezo(Fo, "tipus").toInt();
        return t == 4 ? L("Műszaki") : t == 5 ? L("Egyéb") : QString();
    })->Alignment = Qt::AlignRight;
    // FNevSzamlalo counts from 1, so 1 takes the first entry of peldanynevek. At 0 or past the end
    // of the list the text falls back to "Megrendelő pld".
    AlapSzoveg(ph, 0, 22, w, [this] {
        return FNevSzamlalo >= 1 && FNevSzamlalo <= peldanynevek.size() ? peldanynevek.at(FNevSzamlalo - 1)
                                                                        : L("Megrendelő pld");
    });
    AlapSzoveg(ph, 0, 38, h, [this] { return L("Száma/No.: ") + Mezo(Fo, "szam"); }, 8, true);
    // The page number counts within the copy: if the copy began on page 3, page 4 prints 4 - 3 + 1
    // = 2. FElsoOldal comes from on_Report_StartPage, which has to run before this text is
    // computed.
    AlapSzoveg(ph, h, 38, h, [this] {
        TField* k = AlapMezoje(Fo, "kelt");
        return L("Kelt/Date: ") +
               (k == nullptr || k->IsNull() ? QString() : FormatDateTime(L("yyyy.mm.dd."), k->AsDateTime())) + L(" (") +
               QString::number(Report->PageNumber() - FElsoOldal + 1) + L(". old)");
    })->Alignment = Qt::AlignRight;

    // One band per copy, always on a new page.
    TQRBand* fej = R->CreateBand(rbDetail, L("DetailBand1"));
    fej->Height = 140;
    const double d = w / 3;
    auto opcio = [](const char* Nev) { return GlobalOpcioTabla()->ReadOption(L(Nev), QString()); };
    QList<TQRCustomLabel*> nevek;
    nevek << AlapSzoveg(fej, 0, 14, d - 4, [] { return TervixCommonTools::Nyomda.nev; }, 7, true);
    // Kiallito gathers what a receipt leaves out; the logo below and one footer text in
    // LablecTervezes join it.
    Kiallito << AlapSzoveg(fej, 0, 0, d - 4, [] { return L("Szállító/Sender:"); }, 7, true) << nevek.last()
             << AlapSzoveg(fej, 0, 28, d - 4, [] {
                    return TervixCommonTools::Nyomda.Irsz + L(" ") + TervixCommonTools::Nyomda.Varos;
                }, 7)
             << AlapSzoveg(fej, 0, 42, d - 4, [] { return TervixCommonTools::Nyomda.Cim1; }, 7)
             << AlapSzoveg(fej, 0, 56, d - 4, [] { return L("Telefon: ") + TervixCommonTools::Nyomda.tel; }, 7)
             << AlapSzoveg(fej, 0, 70, d - 4, [] { return TervixCommonTools::Nyomda.Web; }, 7);
    auto* logo = fej->Add<TQRImage>();
    logo->SetBounds(0, 84, d - 4, 28);
    logo->Picture.load(opcio("Szallito.Logo"));
    Kiallito << logo;
    nevek << AlapSzoveg(fej, d, 14, d - 4, [this] { return FPartner.value(L("company")); }, 7);
    Megrendelo << AlapSzoveg(fej, d, 0, d - 4, [this] { return FMegrendeloFelirat; }, 7, true) << nevek.last()
               << AlapSzoveg(fej, d, 28, d - 4, [this] {
                      return FPartner.value(L("zip")) + L(", ") + FPartner.value(L("city"));
                  }, 7)
               << AlapSzoveg(fej, d, 42, d - 4, [this] { return FPartner.value(L("street")); }, 7);
    AlapSzoveg(fej, 2 * d, 0, d, [this] { return FSzallitasiFelirat; }, 7, true);
    nevek << AlapAdat(fej, 1, "ceg", 2 * d, 14, d, 7);
    AlapSzoveg(fej, 2 * d, 28, d, [this] { return Mezo(Fo, "isz") + L(", ") + Mezo(Fo, "varos"); }, 7);
    AlapAdat(fej, 1, "utca", 2 * d, 42, d, 7);
    AlapSzoveg(fej, 2 * d, 56, d, [this] { return L("Adószám: ") + Mezo(Fo, "adoszam"); }, 7);
    AlapSzoveg(fej, 0, 114, 106, [] { return L("Megjegyzés/Notice:"); }, 7, true);
    AlapAdat(fej, 1, "megjegyzes", 108, 114, w - 108, 7);
    AlapSzoveg(fej, 0, 126, wNev, [] { return L("Megnevezés/Name"); }, 7, true);
    AlapSzoveg(fej, wNev, 126, wDb, [] { return L("Mennyiség/Quantity"); }, 7, true)->Alignment = Qt::AlignRight;
    AlapSzoveg(fej, wNev + wDb + 6, 126, w - wNev - wDb - 6, [] { return L("Csomagok/Packages"); }, 7, true);
    fej->ForceNewPage = true;
    // a long name takes more lines and moves its column and the rest of the head down
    QrElemek::NevOszlopok(fej, nevek, 112);
}

// The lines with their memo, and the pallets handed over and taken back.
void TRSzallitoTolvenkForm::TetelekTervezes(double w, double wNev, double wDb)
{
    TQuickRep* R = Report;
    FSorok = R->CreateSubDetail(L("QRSubDetail1"));
    FSorok->Height = 14;
    auto* nev = AlapAdat(FSorok, 2, "nev", 0, 0, wNev, 7);
    nev->WordWrap = true;
    nev->AutoStretch = true;
    AlapSzoveg(FSorok, wNev, 0, wDb, [this] {
        return TervixUtils::EzresTagoltEgesz(AlapSzam(Al, "db")) + L(" ") + Mezo(Al, "me");
    }, 7)->Alignment = Qt::AlignRight;
    AlapSzoveg(FSorok, wNev + wDb + 6, 0, w - wNev - wDb - 6, [this] {
        const double db = AlapSzam(Al, "db");
        const int k = int(AlapSzam(Al, "koteg"));
        if (k == 0)
            return QString();
        QString c = QString::number(qint64(db) / k) + L("x") + QString::number(k);
        if (qint64(db) % k != 0)
            c += L("+1x") + QString::number(qint64(db) % k);
        return c;
    }, 7);
    // Counts the copy's packages for the footer. 1100 pieces in bundles of 250 give 4.4 before
    // FelfeleKerekit, where the column beside shows four bundles and a remainder. Lines without a
    // koteg add nothing. on_Report_StartPage clears the sum when a new copy begins.
    FSorok->BeforePrint = [this](TQRBand*, bool&) {
        const double k = AlapSzam(Al, "koteg");
        if (k != 0)
            FCsomag += TervixUtils::FelfeleKerekit(AlapSzam(Al, "db") / k);
    };
    TQRSubDetail* memo = AlapHurok(R, "ChildBand1", 13, FSorok);
    auto* mt = AlapAdat(memo, 2, "memo", 10, 0, w - 10, 6);
    mt->WordWrap = true;
    mt->AutoStretch = true;
    memo->BeforePrint = [this](TQRBand*, bool& P) {
        TField* f = AlapMezoje(Al, "memo");
        P = f != nullptr && !f->IsNull();
    };
    TQRSubDetail* vege = AlapHurok(R, "GroupFooterBand1", 6);
    // From here on the footer may show the signature boxes. On the earlier pages of a long copy
    // the flag is still false and they stay hidden.
    vege->AfterPrint = [this](TQRBand*, bool) { FKesz = true; };

    // The pallets handed over and taken back.
    TQRSubDetail* rfej = AlapHurok(R, "GroupHeaderBand1", 14);
    AlapSzoveg(rfej, 0, 0, wNev, [] { return L("Megnevezés/Name"); }, 7, true);
    AlapSzoveg(rfej, wNev, 0, w * 0.25, [] { return L("Kiszállítva/Delivered"); }, 7, true);
    AlapSzoveg(rfej, w * 0.75, 0, w * 0.25, [] { return L("Csere/Change:"); }, 7, true);
    rfej->BeforePrint = [this](TQRBand*, bool& P) { P = dsRaklapok->Active() && !dsRaklapok->IsEmpty(); };
    TQRSubDetail* rsor = R->CreateSubDetail(L("QRSubDetail2"));
    rsor->Height = 13;
    rsor->SetDataSet(dsRaklapok);
    AlapAdat(rsor, 0, "nev", 0, 0, wNev, 7)->SetDataSet(dsRaklapok);
    AlapAdat(rsor, 0, "oda", wNev, 0, w * 0.25, 7)->SetDataSet(dsRaklapok);
    AlapAdat(rsor, 0, "vissza", w * 0.75, 0, w * 0.25, 7)->SetDataSet(dsRaklapok);
}

// The page footer; its boxes show on a copy's last page.
void TRSzallitoTolvenkForm::LablecTervezes(double w, double h)
{
    TQRBand* lab = Report->CreateBand(rbPageFooter, L("PageFooterBand1"));
    lab->Height = 150;
    // This text stands in both lists: Dobozok limits it to the copy's last page and Kiallito takes
    // it off the receipts. The Kiallito.last() below means this very label, so nothing may be
    // added to Kiallito in between.
    Kiallito << AlapSzoveg(lab, 0, 0, w, [this] {
        return L("A szállítás feladója: ") +
               (Igaz(Fo, "sajat") ? TervixCommonTools::Nyomda.nev : FPartner.value(L("company")));
    }, 7);
    Dobozok << Kiallito.last()
            << AlapSzoveg(lab, 0, 14, h, [this] { return L("Kiállító/Sender's Signature: ") + FFelhasznalo; }, 7)
            << Ketsoros(AlapSzoveg(lab, 0, 28, h, [this] {
                   return L("Fuvarozó/Carrier: ") + Mezo(Fo, "fuvarozonev") + L(" ") + Mezo(Fo, "szallito") + L(" ") +
                          Mezo(Fo, "rendszam");
               }, 7))
            << AlapSzoveg(lab, 0, 56, h, [] { return L("Kelt/Date:"); }, 7)
            << AlapSzoveg(lab, h, 14, h, [] { return L("Átvevő/Name of Consignee :"); }, 7)
            << Ketsoros(AlapSzoveg(lab, h, 28, h, [this] { return L("Név: ") + Mezo(Fo, "atvette"); }, 7))
            << AlapSzoveg(lab, h, 56, h, [] { return L("(nyomtatott betűvel)"); }, 6)
            << AlapSzoveg(lab, h, 70, h, [] { return L("Kelt/Date:"); }, 7)
            << AlapSzoveg(lab, 0, 70, h, [] { return L("Kelt/Date:"); }, 7)
            // the pallets' row ends before the QR code
            << AlapSzoveg(lab, 0, 84, w / 4, [this] { return L("EUR palett: ") + Mezo(Fo, "raklap"); }, 7)
            << AlapSzoveg(lab, w / 4, 84, w / 4, [this] { return L("Csere/Change: ") + Mezo(Fo, "visszaraklap"); }, 7)
            << AlapSzoveg(lab, w / 2, 84, w / 2 - 70, [this] {
                   return L("Egyutas/One way palett: ") + Mezo(Fo, "raklap2");
               }, 7)
            << AlapSzoveg(lab, 0, 98, h, [this] { return L("Csomag/Packages: ") + QString::number(FCsomag); }, 7)
            << AlapSzoveg(lab, 0, 112, w - 70, [] { return L("Átvételi megjegyzések/Consignee's observations:"); }, 7);
    FQR = lab->Add<TQRBarcode>();
    FQR->Symbology = 58;
    FQR->ShowText = false;
    FQR->SetBounds(w - 66, 84, 64, 64);
    lab->BeforePrint = [this](TQRBand*, bool&) { on_PageFooterBand1_BeforePrint(); };
    lab->AfterPrint = [this](TQRBand*, bool) { on_PageFooterBand1_AfterPrint(); };
}

void TRSzallitoTolvenkForm::on_PageFooterBand1_BeforePrint()
{
    const QString kf = Mezo(Fo, "karuszallfejkod");
    // The same rule as in the standard layout: kind 3 with the karuszallfejkod if there is one,
    // otherwise kind 1 with the note's number.
    FQR->Text = !kf.isEmpty() ? RSzallito::Azonosito(3, kf.toInt()) : RSzallito::Azonosito(1, Mezo(Fo, "szam").toInt());
    FQR->Enabled = FKesz && !FQR->Text.isEmpty();
    // FLapAtveteli decides here and not FAtveteliMod. The footer of the last note copy prints
    // after OnNeedData has already switched to receipts, and it must still show the issuer's
    // texts. Writing Enabled for both outcomes also brings back, for that footer, the text that
    // AtveteliKezdete has just switched off.
    for (TQRPrintable* c : Dobozok)
        c->Enabled = FKesz && (!FLapAtveteli || !Kiallito.contains(c));
}

void TRSzallitoTolvenkForm::on_PageFooterBand1_AfterPrint()
{
    // The flag holds for one footer, and the next page starts as unfinished. The name counter
    // moves on here so that the next page's header already reads the following name.
    FKesz = false;
    ++FNevSzamlalo;
}

void TRSzallitoTolvenkForm::on_Report_BeforePrint()
{
    // The pallet query is reopened at each run, whether or not the form uses its own data, because
    // its parameters come from the head row. The head is refreshed first so that kf belongs to the
    // current note.
    dsRaklapok->Close();
    if (SajatAdat()) {
        TervixUtils::DataSetFrissites(SQL);
        TervixUtils::DataSetFrissites(SQLAl);
    }
    // A finished-goods note's pallets are booked under its finished-goods head.
    const QString kf = Mezo(Fo, "karuszallfejkod");
    dsRaklapok->ParamByName(L("tipus"))->SetAsString(kf.isEmpty() ? L("SZL") : L("KÁKI"));
    dsRaklapok->ParamByName(L("szam"))->SetAsInteger(kf.isEmpty() ? Mezo(Fo, "szam").toInt() : kf.toInt());
    dsRaklapok->Open();
    const int tipus = Mezo(Fo, "tipus").toInt();
    for (TQRPrintable* c : Megrendelo)
        c->Enabled = tipus != 3 && tipus != 5;
    Kotes();
    FSorok->SetDataSet(Al);
    Kell = DefaPld;
    FKesz = false;
    FNevSzamlalo = 1;
    FAtveteli = Igaz(Fo, "atveteli");
    if (FAtveteli)
        Kell += 3;
    FAtveteliMod = FLapAtveteli = false;
    // FUjPld starts as true so that on_Report_StartPage takes the first page as the beginning of a
    // copy; FElsoPld tells the first call of on_Report_NeedData that this has been dealt with.
    FElsoPld = FUjPld = true;
    // Captions, frame and issuer's boxes go back to those of a note, since an earlier run may have
    // ended with receipts.
    FCim = L("Szállítólevél/Delivery note");
    FMegrendeloFelirat = L("Megrendelő/Customer:");
    FSzallitasiFelirat = L("Szállítási cím/Consignee:");
    FCimKeret->Enabled = false;
    for (TQRPrintable* c : Kiallito)
        c->Enabled = true;
    FPartner.clear();
    std::unique_ptr<TTervixQuery> p(CreateTervixQuery(nullptr, L("select * from partner where code=:p")));
    p->ParamByName(L("p"))->SetAsInteger(Mezo(Fo, "partner").toInt());
    p->Open();
    if (!p->Eof())
        for (const char* n : {"company", "zip", "city", "street"})
            FPartner[L(n)] = Mezo(p.get(), n);
    std::unique_ptr<TTervixQuery> u(CreateTervixQuery(nullptr, L("select nev from felhasznalo where kod=:k")));
    u->ParamByName(L("k"))->SetAsInteger(Mezo(Fo, "userkod").toInt());
    u->Open();
    FFelhasznalo = u->Eof() ? L("-") : Mezo(u.get(), "nev");
}

// From the receipt copies on: the receipt's title and captions, no issuer,
// and the copy names from the first again (the footer of the copy before,
// still to print, counts the names on by one).
void TRSzallitoTolvenkForm::AtveteliKezdete()
{
    FAtveteliMod = true;
    FNevSzamlalo = FElsoPld ? 1 : 0;
    FCim = L("Átvételi elismervény");
    FCimKeret->Enabled = true;
    FMegrendeloFelirat = L("Szállító/Sender:");
    FSzallitasiFelirat = L("Átvevő");
    for (TQRPrintable* c : Kiallito)
        c->Enabled = false;
}

void TRSzallitoTolvenkForm::on_Report_StartPage()
{
    // A page takes the mode in force when it starts and keeps it down to its footer. If it opens a
    // copy, its number becomes the base of the page count and the package sum restarts; on a
    // continued page both go on.
    FLapAtveteli = FAtveteliMod;
    if (FUjPld) {
        FElsoOldal = Report->PageNumber();
        FCsomag = 0;
    }
    FUjPld = false;
}

void TRSzallitoTolvenkForm::on_Report_NeedData(bool& Tobb)
{
    Tobb = Kell > 0;
    if (!Tobb)
        return;
    // With Kell at 5 and AtveteliPld at 3 the first two calls give notes and the third switches
    // over. AtveteliKezdete reads FElsoPld, so it has to run before that flag is cleared below.
    if (FAtveteli && Kell == AtveteliPld && !FAtveteliMod)
        AtveteliKezdete();
    // The first call leaves FUjPld false, as the first page is already booked as a copy's
    // beginning. From the second call on it is true, and the page that the head band forces picks
    // it up in on_Report_StartPage.
    FUjPld = !FElsoPld;
    FElsoPld = false;
    --Kell;
}

void TRSzallitoTolvenkForm::on_Report_AfterPrint()
{
    if (SajatAdat())
        for (TTervixQuery* q : {SQL, SQLAl, dsRaklapok})
            q->Close();
}

TRSzallitoTolvenkForm::~TRSzallitoTolvenkForm() = default;

QString TRSzallitoTolvenkForm::Mezo(TDataSet* d, const char* Nev) const
{
    TField* f = AlapMezoje(d, Nev);
    return f == nullptr || f->IsNull() ? QString() : f->AsString();
}

bool TRSzallitoTolvenkForm::Igaz(TDataSet* d, const char* Nev) const
{
    TField* f = AlapMezoje(d, Nev);
    // A missing column and a null both read as false, so torolt, sajat and atveteli may be absent
    // from the table.
    return f != nullptr && !f->IsNull() && f->AsBoolean();
}

void TRSzallitoTolvenkForm::SzallitoBeallitasa()
{
    PeldanyBeallitasok(2);
    // The number of remaining copies at which on_Report_NeedData turns to receipts comes from the
    // options here, with 3 as the default.
    AtveteliPld = GlobalOpcioTabla()->ReadInt(L("AtveteliPld"), 3);
}

namespace RSzallito {

TRSzallitoBaseForm* UjElrendezes(TSzallitoElrendezes E, QObject* Owner)
{
    // Creates a new form under Owner. Four layouts share the derived class, which tells them apart
    // by E; Quendra and Morvak differ by a flag, and Ruketta is the standard class with its own
    // margins and flag. A value not listed gets the standard form, so the caller receives a form
    // in every case.
    switch (E) {
    case seFendrok:
    case seMolvTrax:
    case seHurol:
    case seKelmDraxQVR:
        return new TRSzallitoSzarmaztatott(Owner, E);
    case seQuendra:
        return new TRSzallitoQuendraForm(Owner, false);
    case seMorvak:
        return new TRSzallitoQuendraForm(Owner, true);
    case seRuketta:
        return new TRSzallitoAlapForm(Owner, false, 6, 5, true);
    case seTolvenk:
        return new TRSzallitoTolvenkForm(Owner);
    default:
        return new TRSzallitoAlapForm(Owner);
    }
}

}  // namespace RSzallito
