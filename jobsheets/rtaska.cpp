/*
 * Prints the information sheet of one job bag: a head, a block per part with its operations, the
 * job's own operations, and closing memos. The constructor builds all the bands, and their lambdas
 * fetch the values while the report runs, after ReportBeforePrint has opened the form's two
 * queries for the current row of FTaska. The operations come from FKtg, a dataset of the caller
 * that two sub-details share: KtgSzures filters it to each part in turn and, after the last part,
 * to the job's other operations. The filter is taken off again after printing and, as a second
 * chance, in the destructor.
 */
#include "jobsheets/rtaska.h"

#include "costing/editor/riportelemek.h"
#include "costing/editor/rvagolap.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "jobsheets/riportsavok.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"

#include <cmath>
#include <memory>

using TervixCommonTools::CrossTrans;
using TervixUtils::EzresTagoltEgesz;

namespace {

QString RtL(const char* s) { return QString::fromUtf8(s); }

// The other readers go through this one. A missing, closed or empty dataset and an unknown field
// all give nullptr, which they turn into an empty text, 0 or false, so a value function may run
// while its query is closed or has no row.
TField* RtMezo(TDataSet* d, const char* n) { return d && d->Active() && !d->IsEmpty() ? d->FindField(RtL(n)) : nullptr; }

QString RtStr(TDataSet* d, const char* n)
{
    // DisplayText gives the value as the field formats it for display, not the raw value.
    TField* f = RtMezo(d, n);
    return f && !f->IsNull() ? f->DisplayText() : QString();
}

int RtInt(TDataSet* d, const char* n)
{
    TField* f = RtMezo(d, n);
    return f ? f->AsInteger() : 0;
}

double RtFloat(TDataSet* d, const char* n)
{
    TField* f = RtMezo(d, n);
    return f ? f->AsFloat() : 0;
}

bool RtBool(TDataSet* d, const char* n)
{
    TField* f = RtMezo(d, n);
    return f && !f->IsNull() && f->AsBoolean();
}

// A field that cannot be found counts as null too.
bool RtNull(TDataSet* d, const char* n)
{
    TField* f = RtMezo(d, n);
    return !f || f->IsNull();
}

QString RtDatum(TDataSet* d, const char* n, const char* Forma)
{
    TField* f = RtMezo(d, n);
    return f && !f->IsNull() ? FormatDateTime(RtL(Forma), f->AsDateTime()) : QString();
}

constexpr double RtSzelesseg = 718;   // A4 inside margins of 10 mm

// A framed caption box with its value beside it.
void RtMezoDoboz(TQRBand* b, double x, double y, double fw, double vw, const QString& Felirat,
                 std::function<QString()> Ertek, double Meret = 10, TQRLabel** Cimke = nullptr)
{
    // The value box starts where the caption box ends, so a pair takes fw + vw. The height of 22
    // is also the row step used in Fej. Cimke hands the caption label out to callers that alter it
    // later.
    TQRLabel* f = RiportElemek::Felirat(b, x, y, fw, Felirat, 7, true);
    f->Height = 22;
    f->VerticalAlignment = Qt::AlignVCenter;
    RiportElemek::Keretes(f);
    if (Cimke)
        *Cimke = f;
    TQRLabel* v = RiportElemek::Ertek(b, x + fw, y, vw, std::move(Ertek), Meret, true);
    v->Height = 22;
    v->VerticalAlignment = Qt::AlignVCenter;
    RiportElemek::Keretes(v);
}

// A caption over its value, the part block's cells.
void RtCella(TQRBand* b, double x, double y, double w, const char* Felirat, std::function<QString()> Ertek)
{
    TQRLabel* f = RiportElemek::Felirat(b, x, y, w, CrossTrans(RtL(Felirat)), 7, false);
    f->Height = 12;
    TQRLabel* v = RiportElemek::Ertek(b, x, y + 12, w, std::move(Ertek), 9, true);
    v->Height = 16;
}

// The header of a sub-detail: a plain band, as a group band would print
// for the master's records.
TQRBand* RtFejSav(TQuickRep* r, const char* Nev)
{
    auto* b = new TQRBand(r, rbGroupHeader);
    b->SetName(RtL(Nev));
    return b;
}

// Plain text as rich text; stored rich text as it is.
QString RtHtml(const QString& s) { return s.trimmed().startsWith(QLatin1Char('<')) ? s : s.toHtmlEscaped().replace(QLatin1Char('\n'), RtL("<br>")); }

}  // namespace

// FormCreate comes last because it changes labels and bands that Fej and TagBlokk have created.
// Both datasets stay the caller's and must outlive the form: Taska supplies only the job-bag
// number, and Ktg, which may be null, gets filtered while printing.
TRTaskaForm::TRTaskaForm(TDataSet* Taska, TDataSet* Ktg, QObject* AOwner)
    : TTervixDevExForm(AOwner), FTaska(Taska), FKtg(Ktg)
{
    TaskaSQL = CreateTervixQuery(
        this, RtL("select partner.company as partnernev, partner.tel, partner.ugyintezo, partner.tobbletinfo as"
                  " partnertobblet, partner.taskamemo, partner.city, partner.zip, partner.street, partner.ceg,"
                  " partner.varos, partner.utca, partner.isz,partner.email, taska.ceg as taskaceg, taska.*, munka.*"
                  " from taska inner join munka on munka.taska=taska.szam inner join partner on"
                  " partner.code=taska.partner where taska.taskaszam=:tsz"));
    TaskaSQL->setObjectName(RtL("TaskaSQL"));
    // The left join keeps a part that has no machine; its gepnev is then blank.
    TagSQL = CreateTervixQuery(this, RtL("select tag.*, gep.nev as gepnev from tag left join gep on gep.kod=tag.gep"
                                         " where tag.munka=:munkakod order by kod"));
    TagSQL->setObjectName(RtL("TagSQL"));
    Report = QrElemek::A4Riport(this, RtL("Report"), RtL("Táska infolap"));
    Report->Page.TopMargin = Report->Page.BottomMargin = 10;
    Report->SetDataSet(TaskaSQL);
    Report->BeforePrint = [this](TQuickRep*, bool& p) { ReportBeforePrint(p); };
    Report->AfterPrint = [this](TQuickRep*) { ReportAfterPrint(); };
    Fej();
    TagBlokk();
    Zaro();
    FormCreate();
}

// Covers a run that ended before ReportAfterPrint, which would leave the caller's cost lines
// filtered to a single part.
TRTaskaForm::~TRTaskaForm()
{
    if (FKtg && FKtg->Filtered())
        FKtg->SetFiltered(false);
}

void TRTaskaForm::FormCreate()
{
    if (TervixCommonTools::IsNyomdaIn({325, 485}))
        lblHozott->Caption = CrossTrans(RtL("GRAFIKA"));
    // Rows for signing grow from the 23 set in TagBlokk to 38. The cells have to grow with their
    // band, since each one draws its own frame.
    if (TervixCommonTools::TaskaParam.InfolapAlairas)
        for (TQRSubDetail* s : {subTag, subTermek}) {
            s->Height = 38;
            for (TQRPrintable* c : s->Controls())
                c->Height = 38;
        }
}

void TRTaskaForm::Fej()
{
    TDataSet* d = TaskaSQL;
    QRBand1 = Report->CreateBand(rbPageHeader, RtL("QRBand1"));
    // Eight rows of 22 and a gap of 10. The last row starts at y = 154 and ends at 176, so another
    // row needs another 22 here.
    QRBand1->Height = 8 * 22 + 10;
    const double fw = 110, vw = RtSzelesseg / 2 - fw;
    const double x2 = RtSzelesseg / 2;
    TQRLabel* tszCim = nullptr;
    // The number's caption box is wide enough for the reprint kind and number.
    RtMezoDoboz(QRBand1, 0, 0, 2 * fw, RtSzelesseg - 2 * fw, CrossTrans(RtL("TÁSKASZÁM")),
                [d] { return RtStr(d, "taskaszam"); }, 14, &tszCim);
    // The caption is decided at print time from utan: 0 blanks it, 1 and 2 show the kind of
    // reprint with its number, and another code leaves the caption as it was built.
    tszCim->OnPrint = [d](TQRPrintable*, QString& s) {
        switch (RtInt(d, "utan")) {
        case 0: s.clear(); break;
        case 1: s = CrossTrans(RtL("Utánnyomás:")) + RtL(" ") + RtStr(d, "utannyomas"); break;
        case 2: s = CrossTrans(RtL("Mód. utánny.:")) + RtL(" ") + RtStr(d, "utannyomas"); break;
        default: break;
        }
    };
    // The customer boxes are filled through the partner id and not from the query's own partner
    // columns. An id of 0 or null skips the lookup and leaves the box blank. The lambda captures
    // only the dataset pointer, so the value functions can keep copies of it after Fej has
    // returned; kontakt works likewise for the contact.
    const auto partner = [d]() -> TTervixPartnerData* {
        const int p = RtInt(d, "partner");
        return p ? TervixCommonTools::GetPartnerData(p) : nullptr;
    };
    const auto kontakt = [d]() -> TTervixNevData* {
        const int n = RtInt(d, "nev");
        return n ? TervixCommonTools::GetNevData(n) : nullptr;
    };
    double y = 22;
    RtMezoDoboz(QRBand1, 0, y, fw, vw, CrossTrans(RtL("MEGRENDELŐ")), [partner] {
        TTervixPartnerData* p = partner();
        return p ? p->daCegnev() : QString();
    });
    RtMezoDoboz(QRBand1, x2, y, fw, vw, CrossTrans(RtL("TELEFON")), [partner] {
        TTervixPartnerData* p = partner();
        return p ? p->daTel() : QString();
    });
    y += 22;
    RtMezoDoboz(QRBand1, 0, y, fw, vw, CrossTrans(RtL("ÜGYINTÉZŐ")), [kontakt] {
        TTervixNevData* n = kontakt();
        return n ? n->daNev() : QString();
    });
    RtMezoDoboz(QRBand1, x2, y, fw, vw, CrossTrans(RtL("TELEFON")), [kontakt] {
        TTervixNevData* n = kontakt();
        return n ? n->daTel() : QString();
    });
    y += 22;
    RtMezoDoboz(QRBand1, 0, y, fw, RtSzelesseg - fw, CrossTrans(RtL("MUNKA CÍME")), [d] { return RtStr(d, "cim"); });
    y += 22;
    RtMezoDoboz(QRBand1, 0, y, fw, vw, CrossTrans(RtL("KÉRT HATÁRIDŐ")), [d] { return RtDatum(d, "szallitas", "yy.mm.dd"); });
    RtMezoDoboz(QRBand1, x2, y, fw, vw, CrossTrans(RtL("ANYAGLEADÁS")), [d] { return RtDatum(d, "anyagle", "mm.dd"); });
    y += 22;
    // A text in peldanyszam takes precedence, and one of spaces alone counts as empty; otherwise
    // the number pld is printed with its unit. TERJEDELEM below chooses between terjedelem and
    // oldal in the same way.
    RtMezoDoboz(QRBand1, 0, y, fw, vw, CrossTrans(RtL("PÉLDÁNYSZÁM")), [d] {
        const QString p = RtStr(d, "peldanyszam");
        return !p.trimmed().isEmpty() ? p : EzresTagoltEgesz(RtFloat(d, "pld")) + RtL(" ") + RtStr(d, "me");
    });
    RtMezoDoboz(QRBand1, x2, y, fw, vw, CrossTrans(RtL("TERJEDELEM")), [d] {
        const QString t = RtStr(d, "terjedelem");
        return !t.trimmed().isEmpty() ? t : RtStr(d, "oldal") + RtL(" ") + CrossTrans(RtL("oldal"));
    });
    y += 22;
    RtMezoDoboz(QRBand1, 0, y, fw, vw, CrossTrans(RtL("KÖTÉSZET")), [d] { return RtStr(d, "kottipus"); });
    RtMezoDoboz(QRBand1, x2, y, fw, vw, CrossTrans(RtL("VÁGOTT MÉRET")),
                [d] { return RtStr(d, "meretx") + RtL(" x ") + RtStr(d, "merety"); });
    y += 22;
    RtMezoDoboz(QRBand1, 0, y, fw, RtSzelesseg - fw, CrossTrans(RtL("HOZOTT ANYAG")), [d] { return RtStr(d, "elo"); },
                10, &lblHozott);

    // This band carries no content of its own; what belongs to the job stands in the sub-details
    // created after it.
    QRBand2 = Report->CreateBand(rbDetail, RtL("QRBand2"));
    QRBand2->Height = 6;

    // The planned-job mark: on the page, at the end of every page while enabled.
    QRBand5 = Report->CreateBand(rbPageFooter, RtL("QRBand5"));
    QRBand5->Height = 40;
    cimkeTervezett = RiportElemek::Felirat(QRBand5, 0, 0, RtSzelesseg, CrossTrans(RtL("T E R V E Z E T T  T Á S K A!")),
                                           14, true);
    cimkeTervezett->SetName(RtL("cimkeTervezett"));
    cimkeTervezett->Alignment = Qt::AlignHCenter;
    cimkeTervezett->Height = 22;
    TQRLabel* oldal = RiportElemek::Ertek(QRBand5, 0, 22, 200, [this] {
        return QString::number(Report->PageNumber()) + RtL(". ") + CrossTrans(RtL("oldal"));
    }, 8, false);
    oldal->SetName(RtL("lblOldal"));
    // ReportBeforePrint switches this mark on for each run and the last closing band switches it
    // off, so a second run of the same form starts with the mark again.
    lblFolytatas = RiportElemek::Felirat(QRBand5, 418, 22, 300, CrossTrans(RtL("Folytatás a következő lapon>>>")), 8);
    lblFolytatas->SetName(RtL("lblFolytatas"));
    lblFolytatas->Alignment = Qt::AlignRight;
}

// The larger count is divided by the smaller in integers and rounded up. Oldal 4 on Maxoldal 16
// gives (16 + 4 - 1) / 4 = 4, "4 prod."; 40 on 16 gives 55 / 16 = 3, "3 f."; equal counts give "1
// f.". A count of zero or below gives an empty text and never reaches the division.
QString TRTaskaForm::FormaSzoveg(int Oldal, int Maxoldal)
{
    if (Oldal <= 0 || Maxoldal <= 0)
        return QString();
    if (Oldal < Maxoldal)
        return QString::number((Maxoldal + Oldal - 1) / Oldal) + RtL(" prod.");
    return QString::number((Oldal + Maxoldal - 1) / Maxoldal) + RtL(" f.");
}

// The sheets of one form: 40 pages on forms of 16 make 3 forms, so 3000 sheets print as 1000. A
// part smaller than its form, say 4 on 16, makes one form and keeps the full count.
QString TRTaskaForm::IvPerForma(double X, int Oldal, int Maxoldal)
{
    // A part without pages or form size counts as one form.
    const int formak = Oldal > 0 && Maxoldal > 0 ? (Oldal + Maxoldal - 1) / Maxoldal : 1;
    return EzresTagoltEgesz(std::round(X / formak));
}

// Biv 1000 with Vagas 4 gives 250 raw sheets. In the default rounding mode nearbyint takes a half
// to the even neighbour, so 1001 / 2 = 500.5 gives 500, whereas std::round in IvPerForma rounds
// halves away from zero.
QString TRTaskaForm::NyersIv(double Biv, double Vagas)
{
    // A part without a cut count is printed on its raw sheets.
    return EzresTagoltEgesz(std::nearbyint(Vagas != 0 ? Biv / Vagas : Biv));
}

void TRTaskaForm::TagBlokk()
{
    TDataSet* t = TagSQL;
    QRSubDetail1 = Report->CreateSubDetail(RtL("QRSubDetail1"));
    QRSubDetail1->SetDataSet(TagSQL);
    // Three rows of cells start at 28, 58 and 88, and each cell is 12 + 16 high, so the last one
    // ends at 116 of these 120.
    QRSubDetail1->Height = 3 * 30 + 30;
    QRSubDetail1->Frame.DrawTop = true;
    // The filter must be on this part's kod before subTag reads FKtg, or the operations of the
    // previous part would print under this one.
    QRSubDetail1->BeforePrint = [this](TQRBand*, bool&) { KtgSzures(RtInt(TagSQL, "kod")); };
    // The description comes from the GUI data module through s. Without the module, or while the
    // part query has no row, the title stays empty.
    TQRLabel* tipus = RiportElemek::Ertek(QRSubDetail1, 0, 4, 400, [t] {
        QString s;
        if (GuiAdatmodul && RtMezo(t, "tipus"))
            GuiAdatmodul->TagTipusLeiras(t, s);
        return s;
    }, 11, true);
    tipus->Height = 20;
    RiportElemek::Ertek(QRSubDetail1, 410, 4, 308, [t] { return RtStr(t, "cszin"); }, 10, false);
    const auto oldal = [t] { return RtInt(t, "oldal"); };
    const auto maxoldal = [t] { return RtInt(t, "maxoldal"); };
    double y = 28;
    RtCella(QRSubDetail1, 0, y, 90, "MÉRET", [t] { return RtStr(t, "meretx") + RtL(" x ") + RtStr(t, "merety"); });
    RtCella(QRSubDetail1, 95, y, 50, "OLDAL", [t] { return RtStr(t, "oldal"); });
    RtCella(QRSubDetail1, 150, y, 40, "SZ.I.", [t] { return RtStr(t, "szi"); });
    RtCella(QRSubDetail1, 195, y, 50, "LEMEZ", [t] { return RtStr(t, "lemez"); });
    // With 4 and 1 colours and two layers of varnish this reads "4 + 1 + 2× lakk", the last word
    // translated. The varnish part is added only when gepilakk1 is set.
    RtCella(QRSubDetail1, 250, y, 160, "SZÍNSZÁM", [t] {
        QString s = RtStr(t, "szin1") + RtL(" + ") + RtStr(t, "szin2");
        if (RtBool(t, "gepilakk1"))
            s += RtL(" + ") + RtStr(t, "lakkszor") + RtL("× ") + CrossTrans(RtL("lakk"));
        return s;
    });
    RtCella(QRSubDetail1, 415, y, 250, "NYOMÁS",
            [t] { return RtStr(t, "gepnev") + RtL(" ") + RtStr(t, "szin1") + RtL("+") + RtStr(t, "szin2"); });
    RtCella(QRSubDetail1, 670, y, 48, "", [t] { return RtBool(t, "sw") ? RtL("SW") : QString(); });
    y += 30;
    RtCella(QRSubDetail1, 0, y, 145, "KILÖVÉS", [t] { return dmKonstansok::FordulatNev(RtInt(t, "kiloves")); });
    RtCella(QRSubDetail1, 150, y, 95, "FORMA", [oldal, maxoldal] { return FormaSzoveg(oldal(), maxoldal()); });
    const struct {
        const char* Felirat;
        const char* Mezo;
        double X;
    } ivek[] = {{"ALAP ÍV.", "niv", 250}, {"GÉPT. ZU", "nhozalek", 365}, {"KÖT. ZU", "khozalek", 480},
                {"ÖSSZES.", "biv", 595}};
    for (const auto& iv : ivek) {
        // The pointer is copied because the lambda outlives both iv and the ivek array; the string
        // literal it points to lasts for the whole program.
        const char* mezo = iv.Mezo;
        RtCella(QRSubDetail1, iv.X, y, 110, iv.Felirat,
                [t, mezo, oldal, maxoldal] { return IvPerForma(RtFloat(t, mezo), oldal(), maxoldal()); });
    }
    y += 30;
    RtCella(QRSubDetail1, 0, y, 300, "PAPÍR",
            [t] { return RtStr(t, "papirsuly") + RtL(" g ") + RtStr(t, "papirnev"); });
    RtCella(QRSubDetail1, 305, y, 200, "NYERS ÍV", [t] {
        return NyersIv(RtFloat(t, "biv"), RtFloat(t, "vagas")) + RtL("  ") + RtStr(t, "papirx") + RtL("x")
            + RtStr(t, "papiry");
    });
    RtCella(QRSubDetail1, 510, y, 208, "NYOMOTT ÍV",
            [t] { return RtStr(t, "biv") + RtL("  ") + RtStr(t, "vagottx") + RtL("x") + RtStr(t, "vagotty"); });

    // The part's operations, a small gap between operation groups.
    subTag = Report->CreateSubDetail(RtL("subTag"));
    // With QRSubDetail1 as master the operations repeat under each part. FKtg may be null here,
    // and the cells then read as empty.
    subTag->Master = QRSubDetail1;
    subTag->SetDataSet(FKtg);
    GroupHeaderBand1 = RtFejSav(Report, "GroupHeaderBand1");
    Muveletek(subTag, GroupHeaderBand1, 23);
    // The gap comes where MUVELET differs from the row before, so the order of the rows in FKtg
    // decides where groups begin.
    QRGroup1 = Report->CreateGroup(RtL("QRGroup1"));
    QRGroup1->Master = subTag;
    QRGroup1->Expression = RtL("MUVELET");
    QRGroup1->Height = 4;

    // After the parts the cost lines turn to the job's own operations.
    auto* tagVege = Report->CreateBand(rbGroupFooter, RtL("TagokVege"));
    tagVege->Height = 0;
    // This band serves only as a moment in the run: its handler moves the filter and then refuses
    // to print the band. Without it subTermek would list the operations of the last part again.
    tagVege->BeforePrint = [this](TQRBand*, bool& p) {
        KtgSzures(KoltsegLista::TagEgyebMuvelet);
        p = false;
    };
    QRSubDetail1->FooterBand = tagVege;
    // A job without parts must reach the footer too, because the switch of the filter hangs on it.
    QRSubDetail1->PrintIfEmpty = true;

    subTermek = Report->CreateSubDetail(RtL("subTermek"));
    // The same dataset as in subTag; the filter alone tells the two lists apart, so this block has
    // to come after TagokVege.
    subTermek->SetDataSet(FKtg);
    GroupHeaderBand2 = RtFejSav(Report, "GroupHeaderBand2");
    Muveletek(subTermek, GroupHeaderBand2, 23);
}

// Fills a header band and a row band with the same five columns, for the parts' operations and for
// the job's own. The arrays x, w, cimek and mezok run in parallel and must keep equal length. A
// nullptr in mezok makes a framed empty cell, to be filled in on paper.
void TRTaskaForm::Muveletek(TQRSubDetail* Sav, TQRBand* Fejlec, int Magassag)
{
    const double x[] = {0, 250, 355, 460, 590};
    const double w[] = {250, 100, 100, 125, 128};
    const char* cimek[] = {"Művelet", "Mennyiség", "Tényleges", "Megjegyzés", "Dátum/Aláírás"};
    Fejlec->Height = 22;
    for (int i = 0; i < 5; ++i) {
        TQRLabel* l = RiportElemek::Felirat(Fejlec, x[i], 4, w[i], CrossTrans(RtL(cimek[i])), 8, true);
        l->Height = 18;
        l->Alignment = i == 1 ? Qt::AlignRight : Qt::AlignLeft;
    }
    Sav->HeaderBand = Fejlec;
    Sav->Height = Magassag;
    TDataSet* k = FKtg;
    const char* mezok[] = {"nev", "mennyiseg", nullptr, "taskara", nullptr};
    for (int i = 0; i < 5; ++i) {
        TQRLabel* c = nullptr;
        if (mezok[i]) {
            const char* m = mezok[i];
            c = RiportElemek::Ertek(Sav, x[i], 0, w[i], [k, m] { return RtStr(k, m); }, 9, false);
            // The handler already on the label supplies its text, so it is kept in szoveg and
            // called first; replacing it outright would lose the operation's name.
            if (i == 0)
                c->OnPrint = [k, szoveg = c->OnPrint](TQRPrintable* p, QString& v) {
                    szoveg(p, v);
                    // The same label serves all rows, so bold is assigned on each of them, both on
                    // and off; otherwise it would carry over to the rows that follow.
                    static_cast<TQRLabel*>(p)->Font.Bold = RtInt(k, "muvelet") == 8;
                };
        } else {
            c = RiportElemek::Felirat(Sav, x[i], 0, w[i], QString());
        }
        c->Height = Magassag;
        c->VerticalAlignment = Qt::AlignVCenter;
        c->Alignment = i == 1 ? Qt::AlignRight : Qt::AlignLeft;
        RiportElemek::Keretes(c);
    }
}

// The closing bands form one chain of children. The local b points at its current end, and each
// step hangs a new band under it, so the order of the calls is the order on paper.
void TRTaskaForm::Zaro()
{
    TDataSet* d = TaskaSQL;
    QRBand6 = Report->CreateBand(rbSummary, RtL("QRBand6"));
    QRBand6->Height = 24;
    RiportElemek::Felirat(QRBand6, 0, 6, 110, CrossTrans(RtL("Csomagolás:")), 9, true);
    RiportElemek::Ertek(QRBand6, 115, 6, RtSzelesseg - 115, [d] { return RtStr(d, "csomagolas"); }, 9, false);

    TQRBand* b = QRBand6;
    // This lambda works on b by reference and is used only inside Zaro. The condition it installs
    // runs later, so that one captures r, d and Mezo by value.
    const auto memo = [&](const char* Nev, const char* Felirat, const char* Mezo) {
        b = b->CreateChild();
        b->SetName(RtL(Nev));
        b->Height = 24;
        RiportElemek::Felirat(b, 0, 4, 110, CrossTrans(RtL(Felirat)), 9, true);
        auto* r = b->Add<TQRRichText>();
        r->SetName(RtL(Nev) + RtL("Szoveg"));
        r->SetBounds(115, 4, RtSzelesseg - 115, 18);
        r->AutoStretch = true;
        r->Font.PointSize = 9;
        // The text is loaded first and the result then decides whether the band prints: a null
        // field drops it, an empty but non-null one does not. RtHtml takes text that begins with
        // "<" as rich text; otherwise it escapes first and adds the line breaks afterwards, so "a
        // < b" shows its sign and the breaks stay tags.
        RiportSavok::FeltetelesSav(b, [r, d, Mezo] {
            r->Html = RtHtml(RtStr(d, Mezo));
            return !RtNull(d, Mezo);
        });
    };
    memo("ChildBand1", "Előkészítés:", "elomemo");
    memo("ChildBand2", "Gépterem:", "nyommemo");

    b = b->CreateChild();
    b->SetName(RtL("ChildBand3"));
    b->Height = 22;
    RiportElemek::Felirat(b, 0, 4, 220, CrossTrans(RtL("Gépindulásról értesítést kér:")), 9, true);
    // The contact is looked up only for a non-zero ertnev; otherwise name and phone stay blank
    // while the line still prints, because its condition is ertesites alone.
    RiportElemek::Ertek(b, 225, 4, 250, [d] {
        TTervixNevData* n = RtInt(d, "ertnev") ? TervixCommonTools::GetNevData(RtInt(d, "ertnev")) : nullptr;
        return n ? n->daNev() : QString();
    });
    RiportElemek::Felirat(b, 480, 4, 40, CrossTrans(RtL("Tel:")), 9, true);
    RiportElemek::Ertek(b, 520, 4, 198, [d] {
        TTervixNevData* n = RtInt(d, "ertnev") ? TervixCommonTools::GetNevData(RtInt(d, "ertnev")) : nullptr;
        return n ? n->daTel() : QString();
    });
    RiportSavok::FeltetelesSav(b, [d] { return RtBool(d, "ertesites"); });

    b = b->CreateChild();
    b->SetName(RtL("QRChildBand2"));
    b->Height = 22;
    RiportElemek::Felirat(b, 0, 4, 300, CrossTrans(RtL("Lemezt archiválni")), 10, true);
    RiportSavok::FeltetelesSav(b, [d] { return RtBool(d, "lemezarch"); });

    memo("ChildBand4", "Kötészet:", "kotmemo");
    // The sheet ends here: the last page carries no continuation mark.
    b->AfterPrint = [this](TQRBand*, bool) { lblFolytatas->Enabled = false; };
}

// Does nothing without an open cost dataset. Otherwise it lifts the old filter, sets the new text,
// for part 12 "Tag = 12", switches it on and goes to the first row, so that the next sub-detail
// starts at the beginning of its own lines.
void TRTaskaForm::KtgSzures(int Tag)
{
    if (!FKtg || !FKtg->Active())
        return;
    FKtg->SetFiltered(false);
    FKtg->SetFilter(RtL("Tag = ") + QString::number(Tag));
    FKtg->SetFiltered(true);
    FKtg->First();
}

// TaskaSQL has to be reopened before TagSQL, whose parameter is the kod of the row just read. If
// no row was found RtInt gives 0. Both run anew on each start of the report, so a print after a
// preview reads the data again.
void TRTaskaForm::ReportBeforePrint(bool&)
{
    lblFolytatas->Enabled = true;
    const QString tsz = FTaska && FTaska->Active() && !FTaska->IsEmpty()
        ? FTaska->FieldByName(RtL("taskaszam"))->AsString()
        : QString();
    TervixQuery::ReopenByParam(TaskaSQL, RtL("tsz"), tsz, true);
    TervixQuery::ReopenByParam(TagSQL, RtL("munkakod"), RtInt(TaskaSQL, "kod"), true);
    cimkeTervezett->Enabled = RtBool(TaskaSQL, "terv");
}

// Lifting the filter gives the caller all the cost lines back. TaskaSQL is left open here;
// ReportBeforePrint reopens it on the next run.
void TRTaskaForm::ReportAfterPrint()
{
    TagSQL->Close();
    if (FKtg && FKtg->Filtered())
        FKtg->SetFiltered(false);
}

namespace RTaska {

// The sheet is for the row Taska stands on. Without costing data the form gets a null Ktg and its
// operation lists stay empty. With it, the form works directly on TKtg, moving that dataset's
// filter and row while the report runs.
void InfolapNyomtatas(TDataSet* Taska, TDataSet* Munka)
{
    Q_UNUSED(Munka);
    TGyekData* gyek = GetGyekData();
    std::unique_ptr<TRTaskaForm, TFormDeleter> f(
        CreateForm<TRTaskaForm>(Taska, gyek ? static_cast<TDataSet*>(gyek->TKtg) : nullptr));
    RVagolap::RiportMegtekintesVagyNyomtatas(f->Report);
}

}  // namespace RTaska
