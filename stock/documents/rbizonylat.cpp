/*
 * Builds the report of one stock voucher in code and prints or previews it. The constructor
 * creates the queries and the bands, whose lambdas read the fields at print time. Megnyitas opens
 * the queries for one voucher and switches the optional bands, and ReportBeforePrint then resets
 * the total and decides which price items show. The line band adds to FSum as it prints and the
 * footer shows the sum, so the lines must come first. Keszlet_Bizonylat_Nyomtatas drives these
 * steps in order or hands the voucher to VirelRBizonylat.
 */
#include "stock/documents/rbizonylat.h"

#include "stock/documents/virelrbizonylat.h"
#include "stock/engine/tervixkeszletrutinok.h"

#include "framework/kxcdstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

namespace {

// A closed or empty data set, an unknown field and a null all give an empty string, so the band
// conditions can test the result without checks of their own.
QString Mezo(TDataSet* d, const char* Nev)
{
    TField* f = d && d->Active() && !d->IsEmpty() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Has the guards of Mezo but returns 0, so a line with a null quantity or price adds nothing to
// the total.
double Szam(TDataSet* d, const char* Nev)
{
    TField* f = d && d->Active() && !d->IsEmpty() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

// A number of a field through a FormatFloat mask; a text that is no number
// keeps its raw text.
QString Szamszoveg(TDataSet* d, const char* Nev, const char* Maszk)
{
    TField* f = d && d->Active() && !d->IsEmpty() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    if (!f || f->IsNull())
        return QString();
    bool ok = false;
    // The ok flag of the QVariant conversion tells numbers from other text, which lets text fields
    // pass through here too.
    const double v = f->AsVariant().toDouble(&ok);
    return ok ? FormatFloat(L(Maszk), v) : f->AsString();
}

// The line starts at the left edge of the band; callers that need it elsewhere set Left
// afterwards.
TQRShape* Vonal(TQRBand* B, double Y, double W)
{
    auto* s = B->Add<TQRShape>();
    s->Shape = qrsHorLine;
    s->SetBounds(0, Y, W, 1);
    return s;
}

// The header band of a sub-detail (a group band would print on its own).
TQRBand* SubDetailFejlec(TQuickRep* R, const QString& Nev)
{
    // Created without CreateBand; it is tied to its sub-detail later through HeaderBand.
    auto* b = new TQRBand(R, rbGroupHeader);
    b->SetName(Nev);
    return b;
}

}  // namespace

TRBizonylatForm::TRBizonylatForm(QObject* AOwner) : QObject(AOwner)
{
    // The left joins keep the head row of a voucher that has no partner, job bag, user or movement
    // record.
    q_Fej = CreateTervixQuery(
        this, L("select partner.company as partnernev, taska.taskaszam, taska.cim, felhasznalo.nev as usernev,"
                " mozgas.nev as mozgasnev, mozgas.beszerzes, bizfo.*"
                " from bizfo"
                " left join mozgas on mozgas.kod = bizfo.mozgas"
                " left join partner on partner.code = bizfo.partner"
                " left join taska on taska.szam = bizfo.taska"
                " left join felhasznalo on felhasznalo.kod = bizfo.userkod"
                " where bizfo.kod=:kod"));
    // The inner join leaves out a line whose article does not exist. Both tables are selected
    // whole, so the article's stock is selected once more as cikk_raktar to give it a name of its
    // own.
    q_Tetel = CreateTervixQuery(this, L("select bizal.*, cikk.*, cikk.raktar as cikk_raktar, tipus.nev as tipusnev"
                                        " from bizal"
                                        " inner join cikk on cikk.kod=bizal.cikk"
                                        " left join tervixszotar tipus on tipus.kod=cikk.tipus"
                                        " where bizal.kod=:kod"
                                        " order by bizal.id"));
    // The test on bc.bizal_id drops lines without packages: a line with three packages gives three
    // rows, a line with none gives no row.
    q_Csomag = CreateTervixQuery(
        this, L("select  cs.csomag_azonosito, cs.kulso_azo, bc.mennyiseg, c.me, c.cikkszam, c.nev from bizal "
                " left join bizal_csomag bc on bc.bizal_id = bizal.id "
                " left join cikk_csomag cs on bc.csomag_kod = cs.kod "
                " left join cikk c on c.kod = cs.cikk_kod "
                " where bizal.kod = :kod "
                " and (bc.bizal_id is not null) "
                " order by bizal.id, bc.kod "));

    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Report->Page.PaperSize = qrA4;
    Report->ChildBandsAlways = true;
    FSzamlalo = kxquickreptools::CreateCounterDataSet(Report, 1);
    // Read after the paper size is set; the column positions below are fractions of this width.
    const double w = Report->PrintAreaPx().width();
    // The lambdas capture these pointers and not field values, so a print shows whichever voucher
    // is open at that time.
    TDataSet* fej = q_Fej;
    TDataSet* tet = q_Tetel;

    // Title.
    TitleBand = Report->CreateBand(rbTitle, L("TitleBand1"));
    TitleBand->Height = 96;
    auto* cim =
        QrElemek::Szamitott(TitleBand, [fej] { return Mezo(fej, "mozgasnev"); }, QRectF(0, 0, w * 0.65, 17), {});
    cim->Font.PointSize = 14;
    cim->Font.Bold = true;
    cim->Height = 26;
    lblNyomdaNev = QrElemek::Felirat(TitleBand, TervixCommonTools::Nyomda.nev, QRectF(w * 0.65, 0, w * 0.35, 26),
                                     {.Felkover = true});
    lblNyomdaNev->Alignment = Qt::AlignRight;
    QrElemek::Felirat(TitleBand, L("Száma:"), QRectF(0, 34, 90, 17), {});
    QrElemek::Adat(TitleBand, fej, L("SZAM"), QRectF(90, 34, 200, 17), {})->Font.Bold = true;
    QrElemek::Felirat(TitleBand, L("Kelt:"), QRectF(0, 52, 90, 17), {});
    auto* kelt = QrElemek::Adat(TitleBand, fej, L("DATUM"), QRectF(90, 52, 200, 17), {});
    kelt->Mask = L("yyyy.mm.dd.");
    QrElemek::Felirat(TitleBand, L("Kiállította:"), QRectF(0, 70, 90, 17), {});
    QrElemek::Adat(TitleBand, fej, L("UserNev"), QRectF(90, 70, 300, 17), {});

    // Child 1: job bag, partner, cost centre.
    ChildBand1 = TitleBand->CreateChild();
    ChildBand1->SetName(L("ChildBand1"));
    ChildBand1->Height = 56;
    QrElemek::Felirat(ChildBand1, L("Táskaszám:"), QRectF(0, 0, 90, 17), {});
    QrElemek::Adat(ChildBand1, fej, L("Taskaszam"), QRectF(90, 0, 200, 17), {});
    QrElemek::Felirat(ChildBand1, L("Partner:"), QRectF(0, 18, 90, 17), {});
    QrElemek::Adat(ChildBand1, fej, L("PartnerNev"), QRectF(90, 18, w - 90, 17), {});
    QrElemek::Felirat(ChildBand1, L("Költséghely:"), QRectF(0, 36, 90, 17), {});
    lblKtgHely = QrElemek::Szamitott(ChildBand1,
                                     [fej] {
                                         // An empty or non-numeric ktghely converts to 0 and
                                         // leaves the label blank.
                                         const int kod = Mezo(fej, "ktghely").toInt();
                                         if (kod < 1)
                                             return QString();
                                         QVariant nev;
                                         // The same code is looked up in a different table
                                         // depending on the profile: mgep under Csalad427, ktghely
                                         // otherwise.
                                         const QString sql = TNyomdaProfil::Aktualis().Csalad427()
                                                                 ? L("select nev from mgep where kod = :kod")
                                                                 : L("select nev from ktghely where kod = :kod");
                                         TervixQuery::GetSQLValue(sql, {L("kod")}, {kod}, QString(), nev);
                                         // The code goes before the name, so code 12 with the name
                                         // Raktár prints as "12 Raktár".
                                         return QString::number(kod) + L(" ") + nev.toString();
                                     },
                                     QRectF(90, 36, w - 90, 17), {});
    // One filled value is enough to print the band. The cost centre test agrees with the label
    // above, which is blank for codes below 1.
    ChildBand1->BeforePrint = [fej](TQRBand*, bool& Nyomtat) {
        Nyomtat = !Mezo(fej, "taskaszam").isEmpty() || !Mezo(fej, "partnernev").isEmpty()
                  || Mezo(fej, "ktghely").toInt() > 0;
    };

    // Child 2: delivery note and invoice.
    ChildBand2 = ChildBand1->CreateChild();
    ChildBand2->SetName(L("ChildBand2"));
    ChildBand2->Height = 20;
    QrElemek::Felirat(ChildBand2, L("Szállítólevél száma:"), QRectF(0, 0, 130, 17), {});
    QrElemek::Adat(ChildBand2, fej, L("SZALLITO"), QRectF(130, 0, 180, 17), {});
    QrElemek::Felirat(ChildBand2, L("Számlaszám:"), QRectF(330, 0, 90, 17), {});
    QrElemek::Adat(ChildBand2, fej, L("SZAMLA"), QRectF(420, 0, 200, 17), {});
    // Either number prints the whole band, so the other caption may stand beside an empty value.
    ChildBand2->BeforePrint = [fej](TQRBand*, bool& Nyomtat) {
        Nyomtat = !Mezo(fej, "szallito").isEmpty() || !Mezo(fej, "szamla").isEmpty();
    };

    // Child 3: remark.
    ChildBand3 = ChildBand2->CreateChild();
    ChildBand3->SetName(L("ChildBand3"));
    ChildBand3->Height = 22;
    QrElemek::Felirat(ChildBand3, L("Megjegyzés:"), QRectF(0, 0, 90, 17), {});
    auto* megj = QrElemek::Adat(ChildBand3, fej, L("MEGJEGYZES"), QRectF(90, 0, w - 90, 17), {});
    megj->WordWrap = true;
    // Together with WordWrap this lets a long remark grow beyond the 17 units given here.
    megj->AutoStretch = true;

    EgyebBand = ChildBand3->CreateChild();
    EgyebBand->SetName(L("EgyebBand"));
    EgyebBand->Height = 56;
    QrElemek::Felirat(EgyebBand, L("Egyéb:"), QRectF(0, 0, 90, 17), {});
    // The text box is fixed at 52 units inside the 56-unit band; ReportBeforePrint collapses the
    // band when the text is blank.
    auto* egyeb = QrElemek::Adat(EgyebBand, fej, L("EGYEB_MEGJEGYZES"), QRectF(90, 0, w - 90, 52), {});
    egyeb->WordWrap = true;

    // Headings, once (the counter data set has one record).
    FejlecBand = Report->CreateBand(rbDetail, L("DetailBand1"));
    FejlecBand->Height = 24;
    // Left edges of the columns, shared by headings and lines so that they stay aligned. A width
    // is the distance to the next edge: with w = 700, xMeret is 294 and xSuly is 385, which makes
    // the size column 91 wide.
    const double xMeret = w * 0.42, xSuly = w * 0.55, xMenny = w * 0.62, xAr = w * 0.76, xErtek = w * 0.88;
    QrElemek::Felirat(FejlecBand, L("Megnevezés"), QRectF(0, 2, xMeret, 17), {.Felkover = true});
    QrElemek::Felirat(FejlecBand, L("Méret"), QRectF(xMeret, 2, xSuly - xMeret, 17), {.Felkover = true});
    QrElemek::Felirat(FejlecBand, L("Súly"), QRectF(xSuly, 2, xMenny - xSuly, 17), {.Felkover = true});
    QrElemek::Felirat(FejlecBand, L("Mennyiség"), QRectF(xMenny, 2, xAr - xMenny, 17), {.Felkover = true});
    lblEgysegarFejlec =
        QrElemek::Felirat(FejlecBand, L("Egységár"), QRectF(xAr, 2, xErtek - xAr, 17), {.Felkover = true});
    lblErtekFejlec = QrElemek::Felirat(FejlecBand, L("Érték"), QRectF(xErtek, 2, w - xErtek, 17), {.Felkover = true});
    Vonal(FejlecBand, 21, w);

    // Lines.
    TetelBand = Report->CreateSubDetail(L("TetelBand"));
    TetelBand->SetDataSet(q_Tetel);
    TetelBand->Height = 20;
    QrElemek::Szamitott(TetelBand, [tet] { return Mezo(tet, "cikkszam") + L("-") + Mezo(tet, "nev"); },
                        QRectF(0, 0, xMeret, 17), {})
        ->WordWrap = true;
    QrElemek::Szamitott(TetelBand, [tet] { return Mezo(tet, "x") + L(" x ") + Mezo(tet, "y"); },
                        QRectF(xMeret, 0, xSuly - xMeret, 17), {});
    QrElemek::Adat(TetelBand, tet, L("suly"), QRectF(xSuly, 0, xMenny - xSuly, 17), {});
    // The mask drops trailing zeros and keeps at most four decimals, so 2.5000 prints as 2.5
    // before the unit of measure.
    QrElemek::Szamitott(TetelBand, [tet] { return Szamszoveg(tet, "mennyiseg", ",0.####") + L(" ") + Mezo(tet, "me"); },
                        QRectF(xMenny, 0, xAr - xMenny - 4, 17), {});
    // The field ertek serves as the unit price here, despite its name; the line value is computed
    // from it in BeforePrint.
    txtEgysegar = QrElemek::Szamitott(TetelBand, [tet] { return Szamszoveg(tet, "ertek", ",0.####"); },
                                      QRectF(xAr, 0, xErtek - xAr - 4, 17), {.Igazitas = Qt::AlignRight});
    lblErtek = QrElemek::Felirat(TetelBand, QString(), QRectF(xErtek, 0, w - xErtek, 17), {});
    lblErtek->Alignment = Qt::AlignRight;
    // Computes the line value and adds it, unrounded, to the total: 3 at 12.5 gives 37.5, shown
    // with at least two decimals. The sum is kept even when the value labels are disabled.
    TetelBand->BeforePrint = [this, tet](TQRBand*, bool&) {
        const double ertek = Szam(tet, "mennyiseg") * Szam(tet, "ertek");
        lblErtek->Caption = FormatFloat(L(",##0.00##"), ertek);
        FSum += ertek;
    };

    VtszBand = TetelBand->CreateChild();
    VtszBand->SetName(L("VtszBand"));
    VtszBand->Height = 18;
    QrElemek::Szamitott(VtszBand, [tet] { return L("VTSZ: ") + Mezo(tet, "vtsz").trimmed(); },
                        QRectF(20, 0, w - 20, 17), {});
    // Needs a listed installation code, an incoming voucher and a non-blank VTSZ, all at once.
    // FBevetel is read through this because ReportBeforePrint sets it only when printing starts.
    VtszBand->BeforePrint = [this, tet](TQRBand*, bool& Nyomtat) {
        const TNyomdaProfil p = TNyomdaProfil::Aktualis();
        Nyomtat = (p.KodIn({5012, 15012}) || p.Kod() == 998) && FBevetel && !Mezo(tet, "vtsz").trimmed().isEmpty();
    };

    AktKeszletBand = VtszBand->CreateChild();
    AktKeszletBand->SetName(L("AktKeszletBand"));
    AktKeszletBand->Height = 18;
    QrElemek::Felirat(AktKeszletBand, L("Aktuális készlet:"), QRectF(20, 0, 120, 17), {});
    // This is the article's stock as read when q_Tetel was opened, not the stock at the date of
    // the voucher.
    QrElemek::Szamitott(AktKeszletBand, [tet] { return Szamszoveg(tet, "cikk_raktar", ",0.####"); },
                        QRectF(140, 0, 200, 17), {});

    TetelLablec = Report->CreateBand(rbGroupFooter, L("TetelLablec"));
    TetelBand->FooterBand = TetelLablec;
    TetelBand->PrintIfEmpty = true;
    TetelLablec->Height = 110;
    Vonal(TetelLablec, 2, w);
    // Two lines above and below the total form its frame; Vonal starts them at 0, so both are
    // moved to the right-hand 30 percent.
    shOsszesenKeret1 = Vonal(TetelLablec, 6, w * 0.3);
    shOsszesenKeret1->Left = w * 0.7;
    shOsszesenKeret2 = Vonal(TetelLablec, 28, w * 0.3);
    shOsszesenKeret2->Left = w * 0.7;
    lblOsszesen = QrElemek::Felirat(TetelLablec, L("Összesen:"), QRectF(w * 0.7, 8, w * 0.12, 17), {.Felkover = true});
    // Evaluated when the footer prints, after the lines have added their values; placed in an
    // earlier band it would show an unfinished sum.
    lblOsszesenErtek = QrElemek::Szamitott(TetelLablec, [this] { return FormatFloat(L(",##0.00##"), FSum); },
                                           QRectF(w * 0.82, 8, w * 0.18, 17), {.Igazitas = Qt::AlignRight});
    lblOsszesenErtek->Font.Bold = true;
    QrElemek::Felirat(TetelLablec, L("Nyomtatva:"), QRectF(0, 8, 80, 17), {});
    QrElemek::Szamitott(TetelLablec, [] { return FormatDateTime(L("yyyy.mm.dd. hh:nn"), Now()); },
                        QRectF(80, 8, 200, 17), {});
    const double szel = w / 3;
    int i = 0;
    for (const char* a : {"UTALVÁNYOZTA", "KIADTA", "ÁTVETTE"}) {
        auto* s = Vonal(TetelLablec, 70, szel - 30);
        s->Left = szel * i + 15;
        auto* l = QrElemek::Felirat(TetelLablec, L(a), QRectF(szel * i, 74, szel, 17), {});
        l->Alignment = Qt::AlignHCenter;
        ++i;
    }

    // Packages (batch-level installations).
    CsomagBand = Report->CreateSubDetail(L("CsomagBand"));
    CsomagBand->SetDataSet(q_Csomag);
    CsomagBand->Height = 18;
    CsomagFejlec = SubDetailFejlec(Report, L("CsomagFejlec"));
    CsomagFejlec->Height = 44;
    CsomagLablec = Report->CreateBand(rbGroupFooter, L("CsomagLablec"));
    CsomagLablec->Height = 6;
    CsomagBand->HeaderBand = CsomagFejlec;
    CsomagBand->FooterBand = CsomagLablec;
    // Megnyitas replaces this caption with one that includes the number of packages.
    lblCsomagFejlec = QrElemek::Felirat(CsomagFejlec, L("Csomagok:"), QRectF(0, 4, w, 17), {.Felkover = true});
    const double c1 = w * 0.2, c2 = w * 0.4, c3 = w * 0.52, c4 = w * 0.66, c5 = w * 0.92;
    QrElemek::Felirat(CsomagFejlec, L("Azonosító"), QRectF(0, 24, c1, 17), {.Felkover = true});
    QrElemek::Felirat(CsomagFejlec, L("Külső azonosító"), QRectF(c1, 24, c2 - c1, 17), {.Felkover = true});
    QrElemek::Felirat(CsomagFejlec, L("Mennyiség"), QRectF(c2, 24, c3 - c2, 17), {.Felkover = true});
    QrElemek::Felirat(CsomagFejlec, L("Cikkszám"), QRectF(c3, 24, c4 - c3, 17), {.Felkover = true});
    QrElemek::Felirat(CsomagFejlec, L("Név"), QRectF(c4, 24, c5 - c4, 17), {.Felkover = true});
    QrElemek::Felirat(CsomagFejlec, L("M.e."), QRectF(c5, 24, w - c5, 17), {.Felkover = true});
    TDataSet* cs = q_Csomag;
    QrElemek::Adat(CsomagBand, cs, L("csomag_azonosito"), QRectF(0, 0, c1, 17), {});
    QrElemek::Adat(CsomagBand, cs, L("kulso_azo"), QRectF(c1, 0, c2 - c1, 17), {});
    QrElemek::Szamitott(CsomagBand, [cs] { return Szamszoveg(cs, "mennyiseg", ",0.####"); },
                        QRectF(c2, 0, c3 - c2 - 4, 17), {.Igazitas = Qt::AlignRight});
    QrElemek::Adat(CsomagBand, cs, L("cikkszam"), QRectF(c3, 0, c4 - c3, 17), {});
    QrElemek::Adat(CsomagBand, cs, L("nev"), QRectF(c4, 0, c5 - c4, 17), {});
    QrElemek::Adat(CsomagBand, cs, L("me"), QRectF(c5, 0, w - c5, 17), {});
    Vonal(CsomagLablec, 2, w);
    // The three package bands are switched together. They stay off until Megnyitas has opened
    // q_Csomag on an installation that uses packages.
    CsomagBand->Enabled = CsomagFejlec->Enabled = CsomagLablec->Enabled = false;

    // Roll-label users without the price right never see prices.
    if (TervixCommonTools::IsTekercsesNyomda() && !TervixKeszletRutinok::Ar_Lathato()) {
        txtEgysegar->Enabled = false;
        lblOsszesenErtek->Enabled = false;
        lblOsszesen->Enabled = false;
        shOsszesenKeret1->Enabled = false;
    }
    // The visibility depends on the opened voucher, so it is settled at the start of a print and
    // not in the constructor.
    Report->BeforePrint = [this](TQuickRep*, bool&) { ReportBeforePrint(); };
}

TRBizonylatForm::~TRBizonylatForm() = default;

void TRBizonylatForm::ReportBeforePrint()
{
    // Without this reset a second run of the same report would add to the first total: 37.5 would
    // become 75.
    FSum = 0;
    // Comes from the movement kind of the voucher; when no head row is open the voucher counts as
    // not incoming.
    FBevetel = q_Fej->Active() && !q_Fej->IsEmpty() && q_Fej->FieldByName(L("beszerzes"))->AsBoolean();
    const bool arLathato = TervixKeszletRutinok::Ar_Lathato();
    // Line values and the total need the price right and, besides, an incoming voucher or a
    // roll-label installation. The unit price needs only the right, so an outgoing voucher
    // elsewhere can show unit prices without values or a total.
    const bool ertekek = (FBevetel || TervixCommonTools::IsTekercsesNyomda()) && arLathato;
    lblErtek->Enabled = lblErtekFejlec->Enabled = ertekek;
    lblOsszesenErtek->Enabled = lblOsszesen->Enabled = ertekek;
    shOsszesenKeret1->Enabled = shOsszesenKeret2->Enabled = ertekek;
    txtEgysegar->Enabled = lblEgysegarFejlec->Enabled = arLathato;
    const bool egyeb = !Mezo(q_Fej, "egyeb_megjegyzes").trimmed().isEmpty();
    EgyebBand->Enabled = egyeb;
    // The height is set both ways, so the band regains its 56 units when a later voucher has text
    // again.
    EgyebBand->Height = egyeb ? 56 : 0;
    Report->ReportTitle = Mezo(q_Fej, "mozgasnev") + L(" - ") + Mezo(q_Fej, "szam");
}

void TRBizonylatForm::Megnyitas(int aKod)
{
    // Each query is closed before its parameter changes and opened again, so the form can be used
    // for another voucher.
    for (TTervixQuery* q : {q_Fej, q_Tetel}) {
        q->Close();
        q->ParamByName(L("kod"))->SetAsInteger(aKod);
        q->Open();
    }
    // Puts the one-record counter back on its record for the headings band.
    FSzamlalo->First();
    const bool csomagok = TervixCommonTools::IsAlabontasosNyomda();
    // Elsewhere the package query stays closed and its bands are disabled below.
    if (csomagok) {
        q_Csomag->Close();
        q_Csomag->ParamByName(L("kod"))->SetAsInteger(aKod);
        q_Csomag->Open();
        // Uses the count of the query just opened, so four packages give "Csomagok (4 db):".
        lblCsomagFejlec->Caption = L("Csomagok (") + QString::number(q_Csomag->RecordCount()) + L(" db):");
    }
    CsomagBand->Enabled = CsomagFejlec->Enabled = CsomagLablec->Enabled = csomagok;
    // Either the installation number or the test switch turns the current stock row on.
    AktKeszletBand->Enabled = TervixCommonTools::IsNyomda(373)
                              || TervixCommonTools::IsTesztKapcsolo(L("/akt_keszlet_bizonylaton"));
    // Drops pages prepared earlier, which would still show the previously opened voucher.
    Report->ClearPrepared();
}

namespace RBizonylat {

void Keszlet_Bizonylat_Nyomtatas(int aKod, bool aNyomtass)
{
    // The start and end entries enclose both branches, so the customer-variant print is logged
    // too.
    TervixNaplo::Naploz(L("Készlet bizonylat nyomtatás kezdete."));
    // Decided before a TRBizonylatForm exists, so the other print does not create its queries and
    // bands.
    if (TNyomdaProfil::Aktualis().Csalad251()) {
        VirelRBizonylat::VirelRBizonylat_Nyomtatas(aKod, aNyomtass);
    } else {
        // The form lives on the stack and owns the report, so the preview has to be modal: the
        // report is destroyed at the end of this block.
        TRBizonylatForm f;
        f.Megnyitas(aKod);
        if (aNyomtass)
            f.Report->Print();
        else
            kxquickreptools::PreviewReportModal(f.Report);
    }
    TervixNaplo::Naploz(L("Készlet bizonylat nyomtatás vége."));
}

}  // namespace RBizonylat
