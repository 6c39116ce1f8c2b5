/*
 * Builds the dispatch sheet as a QuickReport laid out once in code and filled from three queries.
 * The constructor creates the queries and ReportInit lays out the bands; most values are lambdas
 * over the datasets, so the layout needs no open data. Elokeszites then opens the job and dispatch
 * queries, and has to run before Print or PreviewModal. While printing, each dispatch line reopens
 * the insert query for itself, and the insert rows, the article band and the closing description
 * of that line read this shared result.
 */
#include "jobbag/rtaskainzert.h"

#include "costing/editor/riportelemek.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"

using RiportElemek::Ertek;
using RiportElemek::Felirat;
using TervixCommonTools::CrossTrans;

namespace {

QString RtiL(const char* s) { return QString::fromUtf8(s); }

// Gives an empty string for a null or closed dataset and for a column that is not there, so a
// label can be evaluated whatever state its query is in.
QString RtiS(const TDataSet* d, const char* n)
{
    const TField* f = d && d->Active() ? d->FindField(RtiL(n)) : nullptr;
    return f ? f->AsString() : QString();
}

// "isz varos, utca": each step trimmed, the comma only after something.
QString RtiCim(const TDataSet* d)
{
    // With isz "1234", varos "Budapest" and utca "Fő u. 1" the result is "1234 Budapest, Fő u. 1".
    // With isz and varos both empty, the first trim leaves nothing, no comma is added and only the
    // street remains.
    QString s = (RtiS(d, "isz") + u' ' + RtiS(d, "varos")).trimmed();
    if (!s.isEmpty())
        s += u',';
    return (s + u' ' + RtiS(d, "utca")).trimmed();
}

}  // namespace

namespace RTaskaInzert {

void TaskaDiszpoNyomtatas(int Taska, bool Azonnal)
{
    // The form lives on the stack and owns the queries, so printing has to finish before this
    // function returns; that is why the preview is the modal one.
    TRTaskaInzertForm f;
    TervixNaplo::Naploz(RtiL("Táska diszpó nyomtatvány előkészítése."));
    f.Elokeszites(Taska);
    TervixNaplo::Naploz(RtiL("Táska diszpó nyomtatvány kinyomtatása."));
    if (Azonnal)
        f.Report->Print();
    else
        f.Report->PreviewModal();
    TervixNaplo::Naploz(RtiL("Táska diszpó nyomtatvány felszabadítása."));
    TervixNaplo::Naploz(RtiL("Táska diszpó nyomtatvány elkészült."));
}

}  // namespace RTaskaInzert

TRTaskaInzertForm::TRTaskaInzertForm(QObject* AOwner) : QObject(AOwner)
{
    // The header comes from the munka row with the lowest kod. The inner join to taska means a job
    // without any munka row gives no record, and the header values then print empty; a missing
    // partner only empties its name.
    getPld.reset(CreateTervixQuery(
        nullptr, RtiL("select taska.taskaszam, taska.szam, taska.partner, taska.cim, taska.diszpoverzio,"
                      " taska.lezartdiszpo, partner.company as partnernev, cast(munka.pld as integer) pld from munka"
                      " inner join taska on taska.szam=munka.taska left join partner on partner.code=taska.partner"
                      " where munka.taska=:szam order by munka.kod limit 1")));
    // Only outgoing lines are read, with ki compared without regard to case. The order by sor,
    // then datum, is the order of the pages.
    Diszpo.reset(CreateTervixQuery(
        nullptr, RtiL("select szallit.*, (select nev from tervixszotar where tervixszotar.kod=szallit.autokod) as fuvarnev"
                      " from szallit where taskaszam=:tsz and Upper(ki) = 'KI' order by sor, datum")));
    // The article is joined only for inserts that are not operations, so an operation has null
    // article columns and its article band is skipped. Both the assignment and the insert itself
    // must be active to appear.
    Inzertek.reset(CreateTervixQuery(
        nullptr, RtiL("select diszpoinzert.fix, diszpoinzert.fixmennyiseg, inzertek.nev, inzertek.leiras,"
                      " cikk.kod as cikkkod, cikk.cikkszam, cikk.nev as cikknev, cikk.raktar, cikk.suly,"
                      " m.nev as muveletnev, m.leiras as muveletleiras"
                      " from diszpoinzert inner join inzertek on inzertek.kod=diszpoinzert.inzertkod"
                      " left join cikk on cikk.kod=inzertek.cikk and not inzertek.inz_muvelet"
                      " left join tervixszotar m on m.kod=inzertek.tin_muveletkod"
                      " where diszpoinzert.diszpokod=:kod and diszpoinzert.x_aktiv and inzertek.x_aktiv"
                      " order by diszpoinzert.kod, inzertek.inz_muvelet")));
    Report = new TQuickRep(this);
    Report->SetName(RtiL("Report"));
    ReportInit();
}

TRTaskaInzertForm::~TRTaskaInzertForm() = default;

void TRTaskaInzertForm::ReportInit()
{
    TQuickRep* r = Report;
    r->SetDataSet(Diszpo.get());
    // A job without dispatch lines still produces a sheet instead of no output.
    r->PrintIfEmpty = true;
    // The lambdas below capture these raw pointers. They stay valid because the queries are
    // created once in the constructor and later only reopened, never replaced.
    TDataSet* t = getPld.get();
    TDataSet* d = Diszpo.get();
    TDataSet* i = Inzertek.get();

    TQRBand* fej = r->CreateBand(rbPageHeader, RtiL("Fejlec"));
    fej->Height = 92;
    fej->Frame.DrawBottom = true;
    Felirat(fej, 0, 0, 120, CrossTrans(RtiL("Megrendelő")));
    Ertek(fej, 120, 0, 598, [t] { return RtiS(t, "partnernev"); }, 11);
    Felirat(fej, 0, 22, 120, CrossTrans(RtiL("Táskaszám")));
    Ertek(fej, 120, 22, 300, [t] { return RtiS(t, "taskaszam"); }, 14);
    Felirat(fej, 0, 46, 120, CrossTrans(RtiL("Termék neve")));
    Ertek(fej, 120, 46, 598, [t] { return RtiS(t, "cim"); }, 11);
    Felirat(fej, 0, 68, 120, CrossTrans(RtiL("Verzió")));
    Ertek(fej, 120, 68, 300, [t] {
        // A closed query or a missing lezartdiszpo column counts as open, so version 3 then prints
        // as "3 - Nyitott".
        const TField* l = t->Active() ? t->FindField(RtiL("lezartdiszpo")) : nullptr;
        return RtiS(t, "diszpoverzio") + RtiL(" - ") +
               CrossTrans(l && l->AsBoolean() ? RtiL("Lezárt") : RtiL("Nyitott"));
    });

    // One page per dispatch line.
    TQRBand* sor = r->CreateBand(rbDetail, RtiL("Diszposor"));
    sor->Height = 110;
    sor->ForceNewPage = true;
    // Runs before the line is printed, so the inserts already belong to this line when the
    // subdetail starts. Without inserts the key is -1, but the query is opened all the same,
    // because the insert bands read its fields by name.
    sor->BeforePrint = [this, d](TQRBand*, bool&) {
        TervixQuery::ReopenByParam(Inzertek.get(), RtiL("kod"),
                                   FInzertekkel ? d->FieldByName(RtiL("kod"))->AsInteger() : -1, true);
    };
    Felirat(sor, 0, 4, 120, CrossTrans(RtiL("Szállítási cím:")));
    Ertek(sor, 120, 4, 420, [d] { return RtiCim(d); }, 11);
    Ertek(sor, 560, 4, 158, [d] { return RtiS(d, "sor"); }, 14);
    Felirat(sor, 0, 26, 120, CrossTrans(RtiL("Dátum:")));
    Ertek(sor, 120, 26, 160, [d] {
        // A null date has to print as nothing; formatting it would show the zero date.
        const TField* f = d->FindField(RtiL("datum"));
        return f && !f->IsNull() ? FormatDateTime(RtiL("yyyy.mm.dd."), f->AsDateTime()) : QString();
    });
    Ertek(sor, 290, 26, 100, [d] { return RtiS(d, "ido"); });
    Felirat(sor, 400, 26, 90, CrossTrans(RtiL("Mennyiség:")));
    Ertek(sor, 490, 26, 228, [d] {
        const TField* f = d->FindField(RtiL("pld"));
        // Prints whole numbers with digit grouping; a null quantity stays empty rather than
        // becoming 0.
        return f && !f->IsNull() ? FormatFloat(RtiL(",0"), f->AsFloat()) : QString();
    });
    Ertek(sor, 120, 48, 598, [d] { return RtiS(d, "ceg"); }, 11);
    Felirat(sor, 0, 70, 120, CrossTrans(RtiL("Megjegyzés:")));
    Ertek(sor, 120, 70, 330, [d] { return RtiS(d, "megjegyzes"); }, 9, false)->WordWrap = true;
    Ertek(sor, 460, 70, 110, [d] { return TervixDiszpoData::DiszpoTipusNev(RtiS(d, "tipus").toInt()); });
    Ertek(sor, 580, 70, 70, [d] { return CrossTrans(RtiL("Cs:")) + u' ' + RtiS(d, "koteg"); }, 9, false);
    Ertek(sor, 650, 70, 68, [d] { return CrossTrans(RtiL("F:")) + u' ' + RtiS(d, "forgatas"); }, 9, false);

    // The line's inserts (empty on other installations).
    TQRSubDetail* inz = r->CreateSubDetail(RtiL("Inzertsor"));
    // The subdetail walks the inserts inside the current dispatch line, so its labels can combine
    // fields of both datasets.
    inz->SetDataSet(i);
    inz->PrintIfEmpty = true;
    inz->Height = 20;
    Ertek(inz, 0, 2, 200, [i] { return RtiS(i, "nev"); });
    Ertek(inz, 200, 2, 150, [i] { return RtiS(i, "muveletnev"); }, 9, false);
    Ertek(inz, 350, 2, 250, [i] { return RtiS(i, "leiras"); }, 9, false);
    Ertek(inz, 600, 2, 118, [i, d] {
        const bool fix = i->FieldByName(RtiL("fix"))->AsBoolean();
        const double db = fix ? i->FieldByName(RtiL("fixmennyiseg"))->AsFloat() : d->FieldByName(RtiL("pld"))->AsFloat();
        return FormatFloat(RtiL(",0"), db) + RtiL(" pld");
    })->Alignment = Qt::AlignRight;
    TQRBand* cikk = inz->CreateChild();
    cikk->SetName(RtiL("Inzertcikk"));
    cikk->Height = 18;
    // Setting p to false suppresses the band for this insert. That happens for operations and for
    // inserts with no article, whose cikkkod is null or not positive.
    cikk->BeforePrint = [i](TQRBand*, bool& p) {
        const TField* f = i->FindField(RtiL("cikkkod"));
        p = f && !f->IsNull() && f->AsInteger() > 0;
    };
    Ertek(cikk, 20, 0, 150, [i] { return RtiS(i, "cikkszam"); }, 8, false);
    Ertek(cikk, 170, 0, 330, [i] { return RtiS(i, "cikknev"); }, 8, false);
    Ertek(cikk, 500, 0, 218, [i] { return RtiS(i, "suly") + RtiL(" g/pld"); }, 8, false);

    // Description, internal info and the signature rows close the line.
    TQRBand* lab = r->CreateBand(rbGroupFooter, RtiL("Sorvege"));
    // Tying the band to the subdetail makes it print after the last insert of each dispatch line,
    // not once at the end of the report.
    inz->FooterBand = lab;
    // A provisional height; the real one is set below, once the tables have been placed.
    lab->Height = 60 + 16 * 22 + 22;
    Felirat(lab, 0, 4, 120, CrossTrans(RtiL("Leírás:")));
    TQRLabel* leiras = Ertek(lab, 120, 4, 598, [this, d] {
        QString s = RtiS(d, "memo");
        if (FInzertekkel) {
            QStringList nevek;
            // Walks the whole insert query again and leaves it at its end. This is possible here
            // because the band prints after the insert rows, and the next line reopens the query
            // anyway.
            for (Inzertek->First(); !Inzertek->Eof(); Inzertek->Next())
                nevek << RtiS(Inzertek.get(), "nev");
            s += u'\r' + nevek.join(RtiL(", "));
        }
        return s;
    }, 9, false);
    leiras->WordWrap = true;
    leiras->AutoStretch = true;
    Felirat(lab, 0, 30, 120, CrossTrans(RtiL("Belső info:")));
    TQRLabel* belso = Ertek(lab, 120, 30, 598, [d] { return RtiS(d, "belso"); }, 9, false);
    belso->WordWrap = true;
    // Four equal columns of 179.5 fill the 718 width that the other bands also use.
    const double w = 718.0 / 4, h = 22;
    // Draws a framed heading row and below it `sorok` empty framed rows to be filled in by hand,
    // one column per heading. Returns the y of the bottom edge, so the next block can be placed
    // under it.
    auto tabla = [&](double y, std::initializer_list<const char*> fejek, int sorok) {
        int o = 0;
        for (const char* f : fejek) {
            TQRLabel* c = Felirat(lab, o * w, y, w, CrossTrans(RtiL(f)), 9, true);
            c->Height = h;
            c->VerticalAlignment = Qt::AlignVCenter;
            RiportElemek::Keretes(c);
            for (int k = 1; k <= sorok; ++k) {
                TQRLabel* u = Felirat(lab, o * w, y + k * h, w, QString());
                u->Height = h;
                u->Frame.SetAll(true);
            }
            ++o;
        }
        return y + (sorok + 1) * h;
    };
    // The first table takes 11 rows of 22 from y 60 and ends at 302. The second starts at 306,
    // takes 6 rows and ends at 438, where the total row follows.
    double y = tabla(60, {"NÉV:", "DÁTUM:", "DARABSZÁM:", "ALÁÍRÁS:"}, 10);
    y = tabla(y + 4, {"INZERTÁLTA", "FÓLIÁZTA", "ELLENŐRIZTE", "MŰSZAKI PÉLDÁNYOK:"}, 5);
    TQRLabel* ossz = Felirat(lab, 0, y, 718, CrossTrans(RtiL("ÖSSZESEN:")), 9, true);
    ossz->Height = h;
    ossz->VerticalAlignment = Qt::AlignVCenter;
    RiportElemek::Keretes(ossz);
    // 438 + 22 + 4 gives 464, so the band encloses the total row. Changing a row count above moves
    // this height along with it.
    lab->Height = y + h + 4;

    TQRBand* lab2 = r->CreateBand(rbPageFooter, RtiL("Lablec"));
    lab2->Height = 24;
    auto* ido = lab2->Add<TQRSysData>(RtiL("Nyomtatva"));
    ido->SetBounds(0, 4, 300, 16);
    ido->Data = qrsDateTime;
    ido->Text = CrossTrans(RtiL("Nyomtatva: "));
    auto* oldal = lab2->Add<TQRSysData>(RtiL("Oldal"));
    oldal->SetBounds(518, 4, 200, 16);
    oldal->Data = qrsPageNumber;
    oldal->Alignment = Qt::AlignRight;
    // Adds the suffix to the page number when it is printed, so page 3 reads "3. oldal".
    oldal->OnPrint = [](TQRPrintable*, QString& v) { v += RtiL(". oldal"); };
}

void TRTaskaInzertForm::Elokeszites(int Taska)
{
    // The band handlers read this flag while printing, so it has to be set before the report
    // starts.
    FInzertekkel = TNyomdaProfil::Aktualis().Csalad431();
    TervixQuery::ReopenByParam(getPld.get(), RtiL("szam"), Taska, true);
    TervixQuery::ReopenByParam(Diszpo.get(), RtiL("tsz"), Taska, true);
    // Needs getPld to be open already; if the job was not found, the title is empty.
    Report->ReportTitle = RtiS(getPld.get(), "taskaszam");
}
