/*
 * Prints one deviation record as an A4 report, in a standard or an extended layout chosen by
 * FTolvenk. The constructor creates the queries first, then Felepites builds the bands over them,
 * and last the rights switch bands off. Values are functions or data fields read when the report
 * runs, after Megnyitas has bound the record's key. The record's rows hang in one chain of child
 * bands, so a row that must stay out is printed empty and not disabled. IsoTetelNyomtatas picks
 * the form, fills it and shows a modal preview.
 */
#include "jobsheets/risotetel.h"

#include "costing/editor/riportelemek.h"
#include "framework/dmkonstansok.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixszotarcds.h"
#include "framework/tervixutils.h"
#include "jobsheets/riportsavok.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"
#include "ui/kxquickreptools.h"

#include <memory>

using TervixCommonTools::CrossTrans;
using TervixUtils::DataSetFrissites;
using TervixUtils::EzresTagoltEgesz;

namespace {

// Literals here are UTF-8 and hold letters such as ő that Latin-1 lacks, so text and names alike
// go through this conversion.
QString IsoL(const char* s) { return QString::fromUtf8(s); }

// Looks the field up without insisting on it: a null or closed dataset and an unknown name all
// give nullptr, which the readers below turn into a blank, 0 or false.
TField* IsoMezo(TDataSet* d, const char* n) { return d && d->Active() ? d->FindField(IsoL(n)) : nullptr; }

QString IsoStr(TDataSet* d, const char* n)
{
    TField* f = IsoMezo(d, n);
    return f && !f->IsNull() && !d->IsEmpty() ? f->DisplayText() : QString();
}

int IsoInt(TDataSet* d, const char* n)
{
    TField* f = IsoMezo(d, n);
    return f && !d->IsEmpty() ? f->AsInteger() : 0;
}

// False covers a missing field, a null and an empty dataset as well, so conditions built on this
// leave their bands empty when there is no record.
bool IsoBool(TDataSet* d, const char* n)
{
    TField* f = IsoMezo(d, n);
    return f && !f->IsNull() && !d->IsEmpty() && f->AsBoolean();
}

// 190 mm of paper width at 96 units an inch gives 190 / 25.4 * 96 = 718. The columns below are
// laid out to this edge, for instance 620 + 98 in the loss list.
constexpr double IsoSzelesseg = 718;   // A4 inside margins of 10 mm
constexpr double IsoSor = 18;

// The caption is translated here, so callers pass the untranslated literal; functions handed to
// IsoErtek have to call CrossTrans themselves.
TQRLabel* IsoFelirat(TQRBand* b, double x, double y, double w, const char* Szoveg, bool Felkover = false)
{
    return RiportElemek::Felirat(b, x, y, w, CrossTrans(IsoL(Szoveg)), 9, Felkover);
}

// Takes a function because the queries hold no record yet while the bands are built; the text can
// only be worked out at print time.
TQRLabel* IsoErtek(TQRBand* b, double x, double y, double w, std::function<QString()> f)
{
    return RiportElemek::Ertek(b, x, y, w, std::move(f), 9, false);
}

// A data text of the record; a long one wraps and stretches its band.
TQRDBText* IsoAdat(TQRBand* b, TDataSet* d, double x, double y, double w, const char* Mezo, bool Hosszu = false)
{
    auto* t = b->Add<TQRDBText>();
    t->SetDataSet(d);
    t->DataField = IsoL(Mezo);
    t->SetBounds(x, y, w, 16);
    t->Font.PointSize = 9;
    if (Hosszu) {
        t->WordWrap = true;
        t->AutoStretch = true;
    }
    return t;
}

// A caption with a long text of the record under its right part.
TQRBand* IsoSzovegSor(TQRBand* b, TDataSet* d, const char* Felirat, const char* Mezo, double Behuzas = 150)
{
    // Replaces any height the caller gave the band, which is why the chain passes 0 for these
    // rows. With Behuzas 150 the caption is 146 wide and the text gets 718 - 150 = 568.
    b->Height = IsoSor + 2;
    IsoFelirat(b, 0, 2, Behuzas - 4, Felirat, true);
    IsoAdat(b, d, Behuzas, 2, IsoSzelesseg - Behuzas, Mezo, true);
    return b;
}

// The header of a sub-detail: a plain band, as a group band would print
// for the master's records.
TQRBand* IsoFejSav(TQuickRep* r, const QString& Nev)
{
    auto* b = new TQRBand(r, rbGroupHeader);
    b->SetName(Nev);
    return b;
}

QString IsoIgen(TDataSet* d, const char* n) { return IsoBool(d, n) ? IsoL("igen") : QString(); }

}  // namespace

TRIsoTetelForm::TRIsoTetelForm(QObject* AOwner) : TRIsoTetelForm(AOwner, false) {}

// Queries have to exist before Felepites, since bands keep the pointers they are given there, and
// the switching at the end needs the bands Felepites stores in members.
TRIsoTetelForm::TRIsoTetelForm(QObject* AOwner, bool Tolvenk) : TTervixDevExForm(AOwner), FTolvenk(Tolvenk)
{
    // Each use fills %1 with the code column and %2 with the alias: gepkezelokod and gepkezelonev
    // give a subselect that returns that worker's name as gepkezelonev. A code without a dolgozo
    // row gives null and keeps the record, where an inner join would drop it.
    const QString dolgozo = IsoL("(select dolgozo.nev from dolgozo where dolgozo.kod = isotetel.%1) as %2, ");
    QString sql = IsoL("select taska.cim as munkacim, taska.partner, taska.userkod as gyekeskod,"
                       " partner.company as partnernev, isotipus.nev as tipusnev, isohely.nev as helynev, ")
        + dolgozo.arg(IsoL("gepkezelokod"), IsoL("gepkezelonev")) + dolgozo.arg(IsoL("vezetokod"), IsoL("vezetonev"))
        + dolgozo.arg(IsoL("javitfelelkod"), IsoL("javitfelelnev"))
        + dolgozo.arg(IsoL("megelfelelkod"), IsoL("megelfelelnev")) + dolgozo.arg(IsoL("gep"), IsoL("felelosnev"));
    if (FTolvenk)
        sql += IsoL("(select felhasznalo.nev from felhasznalo where felhasznalo.kod = isotetel.iso_int_felelos)"
                    " as iso_int_felelos_nev, ");
    // The inner join means a record whose job bag is gone returns no row, while a missing partner
    // or dictionary entry only leaves its name null.
    sql += IsoL("isotetel.* from isotetel inner join taska on taska.taskaszam = isotetel.taska"
                " left outer join tervixszotar isotipus on isotipus.kod = isotetel.tipus"
                " left outer join tervixszotar isohely on isohely.kod = isotetel.stathely"
                " left join partner on partner.code=taska.partner where isotetel.kod = :kod");
    IsoTetelSQL = CreateTervixQuery(this, sql);
    IsoTetelSQL->setObjectName(IsoL("IsoTetelSQL"));

    AlTetelSQL = CreateTervixQuery(this, IsoL("select * from altetel where kod = :kod order by id"));
    AlTetelSQL->setObjectName(IsoL("AlTetelSQL"));
    // The stored columns are added before Total, which is not in the SQL but worked out for each
    // row: mennyiseg 250 at an ear of 12 gives 3000.
    AlTetelSQL->AddAllFields();
    AlTetelSQL->AddCalcField(IsoL("Total"), TFloatField::Create, 0);
    if (auto* t = qobject_cast<TFloatField*>(AlTetelSQL->FBN(IsoL("Total"))))
        t->SetDisplayFormat(IsoL("# ### ###"));
    AlTetelSQL->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(IsoL("Total"))
            ->SetAsFloat(d->FieldByName(IsoL("mennyiseg"))->AsFloat() * d->FieldByName(IsoL("ear"))->AsFloat());
    };

    FelelosSQL = CreateTervixQuery(this, IsoL("select dolgozo.nev as nev, felelos.* from felelos inner join dolgozo"
                                              " on dolgozo.kod = felelos.dolgozo where felelos. kod=:kod order by id"));
    FelelosSQL->setObjectName(IsoL("FelelosSQL"));

    if (FTolvenk) {
        q_Felelos = CreateTervixQuery(this, IsoL("select felelos.*, dolgozo.nev from felelos left join dolgozo on"
                                                 " dolgozo.kod=felelos.dolgozo where felelos.kod=:kod order by id"));
        q_Felelos->setObjectName(IsoL("q_Felelos"));
        q_isoint = CreateTervixQuery(this, IsoL("select int.*, f1.nev as rogzito, f2.nev as felelos  from isointezkedes int "
                                                " left join felhasznalo f1 on f1.kod=isoint_x_ins_user "
                                                " left join felhasznalo f2 on f2.kod= isoint_felelos "
                                                " where isoint_isotetel = :kod order by isoint_kod"));
        q_isoint->setObjectName(IsoL("q_isoint"));
        q_szotar = CreateTervixQuery(this, IsoL("select kod, nev from tervixszotar where kod = :k"));
        q_szotar->setObjectName(IsoL("q_szotar"));
    }

    QuickRep1 = QrElemek::A4Riport(this, IsoL("QuickRep1"), IsoL("Eltérésleíró Lap"));
    QuickRep1->Page.TopMargin = QuickRep1->Page.BottomMargin = 10;
    // Lets the sheet print even when the key finds no record; the readers above then return
    // blanks.
    QuickRep1->PrintIfEmpty = true;
    QuickRep1->SetDataSet(IsoTetelSQL);
    Felepites();

    // Rights and installation.
    VirelBand->Enabled = TNyomdaProfil::Aktualis().Csalad251();
    const bool veszteseg = GuiDatamodule::JogEllenorzes(37) || GuiDatamodule::JogEllenorzes(39);
    // The casts give the list one element type, which a braced list in a range loop needs. Both
    // lists go with their headers and footers; either right is enough to keep them.
    for (TQRBand* b : {static_cast<TQRBand*>(QRSubDetail1), GroupHeaderBand2, QRBand4,
                       static_cast<TQRBand*>(QRSubDetail2), GroupHeaderBand1, GroupFooterBand1})
        b->Enabled = veszteseg;
    // QRChildBand6 has further rows chained under it, so disabling it would cut them off too; an
    // always false condition prints it empty instead. VirelBand ends its chain and can simply be
    // disabled.
    if (!veszteseg)
        RiportSavok::FeltetelesSav(QRChildBand6, [] { return false; });
}

TRIsoTetelForm::~TRIsoTetelForm() = default;

// Builds the bands from the page header to the page footer and keeps in members those the
// constructor switches afterwards. FTolvenk changes some band names and puts extra sections
// between the descriptions and the standard rows.
void TRIsoTetelForm::Felepites()
{
    // Copied into the print-time functions by value: they run long after this method has returned,
    // so a reference to the local would dangle.
    TDataSet* d = IsoTetelSQL;

    // 1. Page header.
    TQRBand* fej = QuickRep1->CreateBand(rbPageHeader, IsoL("QRBand1"));
    fej->Height = 50;
    fej->Frame.DrawBottom = true;
    TQRLabel* cim = IsoErtek(fej, 0, 0, IsoSzelesseg, [d] {
        // The internal flag names an internal deviation; otherwise the customer reported it.
        return CrossTrans(IsoL("Eltérésleíró Lap - "))
            + (IsoBool(d, "belso") ? CrossTrans(IsoL("BELSŐ")) : CrossTrans(IsoL("Vevői észrevétel")));
    });
    cim->Font.PointSize = 14;
    cim->Font.Bold = true;
    cim->Height = 24;
    IsoFelirat(fej, 0, 28, 50, "Száma:", true);
    IsoAdat(fej, d, 54, 28, 90, "kod")->Font.Bold = true;
    IsoFelirat(fej, 160, 28, 60, "Állapot:");
    IsoErtek(fej, 224, 28, 200, [d] { return dmKonstansok::IsoAllapotNev(IsoInt(d, "allapot")); });
    IsoFelirat(fej, 440, 28, 80, "Bejelentve:");
    IsoAdat(fej, d, 524, 28, 194, "datum");

    // 2. Detail: the job bag and the description.
    TQRBand* det = QuickRep1->CreateBand(rbDetail, IsoL(FTolvenk ? "qrb_detail" : "QRBand3"));
    det->Height = 62;
    IsoFelirat(det, 0, 4, 80, "Táskaszám:", true);
    IsoAdat(det, d, 85, 4, 100, "taska")->Font.Bold = true;
    // The partner comes from a left join, so without one the line starts with the dash.
    IsoErtek(det, 190, 4, 528, [d] { return IsoStr(d, "partnernev") + IsoL(" - ") + IsoStr(d, "munkacim"); });
    IsoFelirat(det, 0, 22, 80, "Gyekes:");
    IsoErtek(det, 85, 22, 300, [d] { return RiportElemek::FelhasznaloNev(IsoInt(d, "gyekeskod")); });
    IsoFelirat(det, 0, 42, 146, "Az eltérés leírása:", true);
    IsoAdat(det, d, 150, 42, IsoSzelesseg - 150, "leiras", true);

    // 3. The second description.
    TQRBand* leiras2 = det->CreateChild();
    leiras2->SetName(IsoL(FTolvenk ? "qrb_leiras2" : "ChildBand6"));
    leiras2->Height = IsoSor + 2;
    IsoAdat(leiras2, d, 150, 2, IsoSzelesseg - 150, "leiras2", true);

    // The standard rows hang under the second description, or in the extended layout under the
    // footer that closes its own sections.
    StandardSorok(FTolvenk ? TolvenkSzakaszok() : leiras2);

    // 23-25. The loss list.
    QRSubDetail1 = QuickRep1->CreateSubDetail(IsoL("QRSubDetail1"));
    QRSubDetail1->SetDataSet(AlTetelSQL);
    QRSubDetail1->Height = IsoSor;
    GroupHeaderBand2 = IsoFejSav(QuickRep1, IsoL("GroupHeaderBand2"));
    GroupHeaderBand2->Height = 40;
    IsoFelirat(GroupHeaderBand2, 0, 4, 300, "Veszteség lista", true);
    // Left edges and widths shared by captions and row fields, so a column is moved in one place.
    // The quantity column also holds the unit: the amount takes 420 to 480 and the unit 484 to
    // 516, the column's right edge.
    const double x[] = {0, 100, 420, 520, 620};
    const double w[] = {96, 316, 96, 96, 98};
    const char* fejek[] = {"Cikkszám", "Megnevezés", "Mennyiség", "Egységár", "Összesen"};
    for (int i = 0; i < 5; ++i) {
        TQRLabel* l = IsoFelirat(GroupHeaderBand2, x[i], 22, w[i], fejek[i], true);
        if (i >= 2)
            l->Alignment = Qt::AlignRight;
    }
    GroupHeaderBand2->Frame.DrawBottom = true;
    QRSubDetail1->HeaderBand = GroupHeaderBand2;
    IsoAdat(QRSubDetail1, AlTetelSQL, x[0], 1, w[0], "cikkszam");
    IsoAdat(QRSubDetail1, AlTetelSQL, x[1], 1, w[1], "nev");
    IsoAdat(QRSubDetail1, AlTetelSQL, x[2], 1, w[2] - 36, "mennyiseg")->Alignment = Qt::AlignRight;
    IsoAdat(QRSubDetail1, AlTetelSQL, x[2] + w[2] - 32, 1, 32, "me");
    IsoAdat(QRSubDetail1, AlTetelSQL, x[3], 1, w[3], "ear")->Alignment = Qt::AlignRight;
    IsoAdat(QRSubDetail1, AlTetelSQL, x[4], 1, w[4], "Total")->Alignment = Qt::AlignRight;
    QRBand4 = QuickRep1->CreateBand(rbGroupFooter, IsoL("QRBand4"));
    QRBand4->Height = 22;
    QRBand4->Frame.DrawTop = true;
    IsoFelirat(QRBand4, 520, 3, 96, "Összesen:", true)->Alignment = Qt::AlignRight;
    // Taken from the record's karterites, not added up from the rows above; an empty dataset
    // leaves it blank.
    TQRLabel* ossz = IsoErtek(QRBand4, x[4], 3, w[4], [d] {
        // Rounded once, 0.01 towards the sign first, then grouped by thousands.
        TField* f = IsoMezo(d, "karterites");
        return f && !d->IsEmpty() ? EzresTagoltEgesz(f->AsFloat()) : QString();
    });
    ossz->Alignment = Qt::AlignRight;
    ossz->Font.Bold = true;
    QRSubDetail1->FooterBand = QRBand4;

    // 26-29. The responsible list.
    QRSubDetail2 = QuickRep1->CreateSubDetail(IsoL("QRSubDetail2"));
    QRSubDetail2->SetDataSet(FelelosSQL);
    QRSubDetail2->Height = 24;
    QRSubDetail2->PrintIfEmpty = true;
    QRSubDetail2->PrintOnceIfEmpty = true;
    GroupHeaderBand1 = IsoFejSav(QuickRep1, IsoL("GroupHeaderBand1"));
    GroupHeaderBand1->Height = IsoSor + 6;
    auto* szoveg = GroupHeaderBand1->Add<TQRMemo>(IsoL("memoFelelosseg"));
    szoveg->SetBounds(0, 6, IsoSzelesseg, IsoSor);
    szoveg->Font.PointSize = 9;
    szoveg->WordWrap = true;
    szoveg->AutoStretch = true;
    // The condition also loads the text, so an option changed after the form was built still
    // counts. With a blank text the memo vanishes but ChildBand1, which holds the column captions,
    // still follows. The call comes after Height is set because that value is recorded.
    RiportSavok::FeltetelesSav(GroupHeaderBand1, [szoveg] {
        const QString t = GlobalOpcioTabla()->ReadText(IsoL("isofelelosegszoveg"), QString());
        szoveg->Lines = t.split(QLatin1Char('\n'));
        return !t.trimmed().isEmpty();
    });
    TQRBand* felelosFej = GroupHeaderBand1->CreateChild();
    felelosFej->SetName(IsoL("ChildBand1"));
    felelosFej->Height = 24;
    felelosFej->Frame.DrawBottom = true;
    IsoFelirat(felelosFej, 0, 6, 250, "Felelős lista", true);
    IsoFelirat(felelosFej, 260, 6, 130, "Kártérítés összege", true)->Alignment = Qt::AlignRight;
    IsoFelirat(felelosFej, 400, 6, 150, "Oktatás", true);
    IsoFelirat(felelosFej, 560, 6, 158, "Aláírás", true);
    QRSubDetail2->HeaderBand = GroupHeaderBand1;
    IsoAdat(QRSubDetail2, FelelosSQL, 0, 6, 250, "nev");
    IsoAdat(QRSubDetail2, FelelosSQL, 260, 6, 130, "ft")->Alignment = Qt::AlignRight;
    IsoAdat(QRSubDetail2, FelelosSQL, 400, 6, 150, "oktatas");
    auto* alairas = QRSubDetail2->Add<TQRShape>();
    alairas->Shape = qrsHorLine;
    alairas->PenStyle = Qt::DotLine;
    alairas->SetBounds(560, 20, 158, 1);
    GroupFooterBand1 = QuickRep1->CreateBand(rbGroupFooter, IsoL("GroupFooterBand1"));
    GroupFooterBand1->Height = 34;
    IsoFelirat(GroupFooterBand1, 400, 14, 150, "Munkáltató:", true);
    auto* munkaltato = GroupFooterBand1->Add<TQRShape>();
    munkaltato->Shape = qrsHorLine;
    munkaltato->PenStyle = Qt::DotLine;
    munkaltato->SetBounds(560, 28, 158, 1);
    QRSubDetail2->FooterBand = GroupFooterBand1;

    // 30-31. Summary and the production manager's signature.
    TQRBand* osszegzes = QuickRep1->CreateBand(rbSummary, IsoL("QRBand5"));
    osszegzes->Height = 30;
    IsoFelirat(osszegzes, 0, 10, 80, "Rögzítette:", true);
    IsoErtek(osszegzes, 85, 10, 300, [d] { return RiportElemek::FelhasznaloNev(IsoInt(d, "userkod")); });
    IsoAdat(osszegzes, d, 400, 10, 200, "kelt");
    VirelBand = osszegzes->CreateChild();
    VirelBand->SetName(IsoL("VirelBand"));
    VirelBand->Height = 50;
    IsoFelirat(VirelBand, 0, 10, 400, "A jegyzőkönyv tartalmát megismertem.");
    IsoFelirat(VirelBand, 400, 30, 150, "Termelésvezető:", true);
    auto* virel = VirelBand->Add<TQRShape>();
    virel->Shape = qrsHorLine;
    virel->PenStyle = Qt::DotLine;
    virel->SetBounds(560, 44, 158, 1);

    // 32. Page footer.
    TQRBand* lab = QuickRep1->CreateBand(rbPageFooter, IsoL("QRBand2"));
    lab->Height = 20;
    lab->Frame.DrawTop = true;
    auto* ido = lab->Add<TQRSysData>(IsoL("QRSysData1"));
    ido->Data = qrsDateTime;
    ido->SetBounds(0, 3, 250, 16);
    ido->Font.PointSize = 8;
}

// Adds the extended sections as two sub-details with headers and footers. The short-term measures
// hang as children under the first footer; the second footer is returned so that StandardSorok can
// chain on below it. q_Felelos and q_isoint must exist already, so this runs only with FTolvenk.
TQRBand* TRIsoTetelForm::TolvenkSzakaszok()
{
    TDataSet* d = IsoTetelSQL;

    // a-c. The responsible persons.
    qrs_felelos = QuickRep1->CreateSubDetail(IsoL("qrs_felelos"));
    qrs_felelos->SetDataSet(q_Felelos);
    qrs_felelos->Height = IsoSor;
    // The footer of this list carries record data and further sections, so the list has to print
    // with no persons in it too.
    qrs_felelos->PrintIfEmpty = true;
    qrs_felelos->PrintOnceIfEmpty = true;
    TQRBand* a = IsoFejSav(QuickRep1, IsoL("cb_statisztika"));
    a->Height = 40;
    a->Frame.DrawTop = true;
    IsoFelirat(a, 0, 4, 300, "Felelősök", true);
    IsoFelirat(a, 0, 22, 60, "Név:");
    IsoFelirat(a, 300, 22, 100, "Ft")->Alignment = Qt::AlignRight;
    IsoFelirat(a, 420, 22, 100, "Oktatás:");
    qrs_felelos->HeaderBand = a;
    IsoAdat(qrs_felelos, q_Felelos, 0, 1, 290, "nev");
    IsoAdat(qrs_felelos, q_Felelos, 300, 1, 100, "ft")->Alignment = Qt::AlignRight;
    IsoAdat(qrs_felelos, q_Felelos, 420, 1, 298, "oktatas");
    TQRBand* c = QuickRep1->CreateBand(rbGroupFooter, IsoL("cb_meo_felelos"));
    c->Height = 40;
    IsoFelirat(c, 0, 4, 146, "Áthárított összeg:", true);
    IsoAdat(c, d, 150, 4, 150, "karharitas");
    IsoFelirat(c, 0, 22, 300, "Határozat a felelősség elbírálásáról:", true);
    IsoAdat(c, d, 300, 22, IsoSzelesseg - 300, "hatarozat", true);
    qrs_felelos->FooterBand = c;
    TQRBand* dd = IsoSzovegSor(c->CreateChild(), d, "Vizsgálat erredménye:", "iso_vizsgalat", 160);
    dd->SetName(IsoL("cb_meo_felelos_2"));

    // e. Short-term measures.
    TQRBand* e = dd->CreateChild();
    e->SetName(IsoL("cb_rovid_tavu_int"));
    e->Height = 134;
    e->Frame.DrawTop = true;
    IsoFelirat(e, 0, 4, 300, "Rövid távú intézkedések", true);
    // Places two caption and value pairs on one line, at 0 and 180 and at 360 and 540; a null f2
    // leaves the right half empty. The helper may capture by reference since it is used only
    // inside this method, but the functions passed to it run at print time and capture by value.
    const auto ketOszlop = [&](double y, const char* f1, std::function<QString()> v1, const char* f2,
                               std::function<QString()> v2) {
        IsoFelirat(e, 0, y, 176, f1);
        IsoErtek(e, 180, y, 170, std::move(v1));
        if (f2) {
            IsoFelirat(e, 360, y, 176, f2);
            IsoErtek(e, 540, y, 178, std::move(v2));
        }
    };
    ketOszlop(22, "Javító intézkedés szükséges:", [d] { return IsoIgen(d, "javitkell"); }, "Felelős:",
              [d] { return IsoStr(d, "javitfelelnev"); });
    ketOszlop(40, "Határidő:", [d] { return IsoStr(d, "javitd"); }, "Tervezett költsége:",
              [d] { return IsoStr(d, "egyebktg"); });
    ketOszlop(58, "Rendben:", [d] { return IsoIgen(d, "javitok"); }, "Döntés:",
              [this, d] { return SzotarNev(IsoInt(d, "iso_dontes")); });
    ketOszlop(76, "Válogatás:", [this, d] { return SzotarNev(IsoInt(d, "iso_valogatas")); }, "Újragyártás:",
              [this, d] { return SzotarNev(IsoInt(d, "iso_ujragyartas")); });
    IsoFelirat(e, 0, 94, 176, "Egyéb utasítások:");
    IsoAdat(e, d, 180, 94, IsoSzelesseg - 180, "iso_egyebdontes", true);
    IsoAdat(e, d, 0, 114, IsoSzelesseg, "javitomemo", true);

    // f-h. Long-term measures.
    qrs_intezkedes = QuickRep1->CreateSubDetail(IsoL("qrs_intezkedes"));
    qrs_intezkedes->SetDataSet(q_isoint);
    qrs_intezkedes->Height = 40;
    // With no measures the header and footer still have to print, since the footer starts the
    // chain of standard rows.
    qrs_intezkedes->PrintIfEmpty = true;
    qrs_intezkedes->PrintOnceIfEmpty = true;
    TQRBand* f = IsoFejSav(QuickRep1, IsoL("cb_intezkedesek_fej"));
    f->Height = 98;
    f->Frame.DrawTop = true;
    IsoFelirat(f, 0, 4, 300, "Hosszú távú intézkedések", true);
    IsoFelirat(f, 0, 22, 176, "Helyesbítő intézkedés kell:");
    IsoErtek(f, 180, 22, 170, [d] { return IsoIgen(d, "megelkell"); });
    IsoFelirat(f, 360, 22, 176, "Felelős:");
    IsoErtek(f, 540, 22, 178, [d] { return IsoStr(d, "megelfelelnev"); });
    IsoFelirat(f, 0, 40, 176, "Határidő:");
    IsoErtek(f, 180, 40, 170, [d] { return IsoStr(d, "megeld"); });
    IsoFelirat(f, 360, 40, 176, "Rendben:");
    IsoErtek(f, 540, 40, 178, [d] { return IsoIgen(d, "megelok"); });
    IsoFelirat(f, 0, 58, 176, "Felelős területi vezető:");
    IsoErtek(f, 180, 58, 538, [d] { return IsoStr(d, "iso_int_felelos_nev"); });
    IsoFelirat(f, 0, 78, 176, "Helyesbítő int.:");
    IsoAdat(f, d, 180, 78, IsoSzelesseg - 180, "megelmemo", true);
    qrs_intezkedes->HeaderBand = f;
    TTervixQuery* m = q_isoint;
    IsoFelirat(qrs_intezkedes, 0, 2, 60, "Állapot:");
    IsoErtek(qrs_intezkedes, 64, 2, 200, [m] {
        // An empty list still prints a row, where IsoInt would give 0 and the dictionary might
        // name a state for it; the test keeps the label blank.
        if (m->IsEmpty())
            return QString();
        TTervixSzotarCDS* sz = dmKonstansok::GlobalTervixSzotar();
        return sz ? sz->GetSzotarErtek(IsoL("isointallapot"), IsoInt(m, "isoint_allapot")) : QString();
    });
    IsoFelirat(qrs_intezkedes, 270, 2, 60, "Felelős:");
    IsoAdat(qrs_intezkedes, m, 334, 2, 140, "felelos");
    IsoFelirat(qrs_intezkedes, 478, 2, 75, "Rögzítve:");
    IsoAdat(qrs_intezkedes, m, 554, 2, 164, "isoint_x_ins_date");
    IsoFelirat(qrs_intezkedes, 478, 20, 75, "Felhasználó:");
    IsoAdat(qrs_intezkedes, m, 554, 20, 164, "rogzito");
    TQRLabel* szoveg = IsoErtek(qrs_intezkedes, 0, 20, 474, [m] {
        return IntezkedesSzoveg(IsoStr(m, "isoint_memo"), IsoStr(m, "isoint_ktg"));
    });
    szoveg->WordWrap = true;
    szoveg->AutoStretch = true;
    TQRBand* h = QuickRep1->CreateBand(rbGroupFooter, IsoL("cb_intezkedes_lab"));
    h->Height = 4;
    qrs_intezkedes->FooterBand = h;
    return h;
}

// Appends the rows common to both layouts as one chain under Utan. The order of the calls is the
// order on paper, and a disabled band in the middle would take the ones after it along.
void TRIsoTetelForm::StandardSorok(TQRBand* Utan)
{
    TDataSet* d = IsoTetelSQL;
    TQRBand* b = Utan;
    // Moves b on to a new child of the previous band, so the first call hangs under Utan and the
    // second under the first one's band. The lines after a call can then go on using b.
    const auto kovetkezo = [&](const char* Nev, double Magassag) {
        b = b->CreateChild();
        b->SetName(IsoL(Nev));
        b->Height = Magassag;
        return b;
    };

    // 4. Delivered and complained copies.
    kovetkezo(FTolvenk ? "cb_kiszallit_kifogasol" : "QRChildBand1", 58);
    b->Frame.DrawTop = true;
    IsoFelirat(b, 0, 4, 120, "Kiszállított pld:");
    IsoAdat(b, d, 124, 4, 100, "kipld")->Alignment = Qt::AlignRight;
    IsoFelirat(b, 228, 4, 30, "pld");
    IsoFelirat(b, 360, 4, 130, "Kiszállított érték:");
    IsoAdat(b, d, 494, 4, 100, "kiertek")->Alignment = Qt::AlignRight;
    IsoFelirat(b, 598, 4, 30, "Ft");
    IsoFelirat(b, 0, 22, 120, "Kifogásolt pld:");
    IsoAdat(b, d, 124, 22, 100, "reklpld")->Alignment = Qt::AlignRight;
    IsoFelirat(b, 228, 22, 30, "pld");
    IsoFelirat(b, 360, 22, 130, "Kifogásolt érték:");
    IsoAdat(b, d, 494, 22, 100, "reklertek")->Alignment = Qt::AlignRight;
    IsoFelirat(b, 598, 22, 30, "Ft");
    IsoFelirat(b, 0, 40, 120, "Fellelési hely:");
    IsoAdat(b, d, 124, 40, IsoSzelesseg - 124, "hely");

    // 5. Inspection and proposal.
    kovetkezo("QRChildBand2", 42);
    // A null flag reads as no inspection needed; the date and its caption appear only when the
    // flag is set.
    IsoErtek(b, 0, 4, 300, [d] {
        return CrossTrans(IsoL(IsoBool(d, "szemle") ? "Helyszíni szemle szükséges" : "Helyszíni szemle nem szükséges"));
    });
    IsoErtek(b, 360, 4, 130, [d] { return IsoBool(d, "szemle") ? CrossTrans(IsoL("Jegyzőkönyv dátuma:")) : QString(); });
    IsoErtek(b, 494, 4, 224, [d] { return IsoBool(d, "szemle") ? IsoStr(d, "szemled") : QString(); });
    IsoFelirat(b, 0, 22, 146, "Rendezési javaslat:", true);
    IsoAdat(b, d, 150, 22, IsoSzelesseg - 150, "javaslat", true);

    // 6-8.
    IsoSzovegSor(kovetkezo("QRChildBand3", 0), d, "A rendezés módja:", "rendmod");
    IsoSzovegSor(kovetkezo("QRChildBand4", 0), d, "Indoklás:", "rendindok");
    IsoSzovegSor(kovetkezo("QRChildBand5", 0), d, "Megjegyzés:", "memo");

    // 9. The loss (rights permitting).
    QRChildBand6 = kovetkezo("QRChildBand6", 22);
    // Kept in a member because the constructor empties this band when the user lacks the rights;
    // the note that the complaint is settled goes with it.
    IsoFelirat(b, 0, 4, 146, "Veszteség:", true);
    IsoAdat(b, d, 150, 4, 100, "karterites")->Alignment = Qt::AlignRight;
    IsoFelirat(b, 254, 4, 30, "Ft");
    IsoErtek(b, 360, 4, 358, [d] { return IsoBool(d, "rendok") ? CrossTrans(IsoL("A reklamáció rendezve")) : QString(); });

    // 10-12. Where it arose and the views.
    kovetkezo("QRChildBand7", 62);
    b->Frame.DrawTop = true;
    IsoFelirat(b, 0, 4, 90, "Keletkezett:");
    IsoAdat(b, d, 94, 4, 120, "hdatum");
    IsoFelirat(b, 230, 4, 60, "Műszak:");
    IsoAdat(b, d, 294, 4, 60, "hmuszak");
    IsoFelirat(b, 360, 4, 60, "Jelezte:");
    IsoAdat(b, d, 424, 4, 294, "gepkezelonev");
    IsoFelirat(b, 0, 22, 90, "Terület:");
    IsoAdat(b, d, 94, 22, 624, "terulet");
    IsoFelirat(b, 0, 42, 146, "Véleménye:", true);
    IsoAdat(b, d, 150, 42, IsoSzelesseg - 150, "gepkezmemo", true);
    kovetkezo("QRChildBand8", 40);
    IsoFelirat(b, 0, 2, 146, "Véleménye:", true);
    IsoAdat(b, d, 150, 2, IsoSzelesseg - 150, "dontes", true);
    IsoFelirat(b, 0, 22, 146, "Érintett személyek:");
    IsoAdat(b, d, 150, 22, IsoSzelesseg - 150, "felelosnev");
    kovetkezo("QRChildBand14", 40);
    IsoFelirat(b, 0, 2, 146, "Területi vezető:");
    IsoAdat(b, d, 150, 2, IsoSzelesseg - 150, "vezetonev");
    IsoFelirat(b, 0, 22, 146, "Véleménye:", true);
    IsoAdat(b, d, 150, 22, IsoSzelesseg - 150, "vezetomemo", true);

    // 13-14.
    IsoSzovegSor(kovetkezo("bandHatarozat", 0), d, "Vizsgálat eredmény:", "iso_vizsgalat");
    IsoSzovegSor(kovetkezo("ChildBand7", 0), d, "Határozat:", "hatarozat");

    // 15-17. A subcontractor's or supplier's fault.
    const auto alv = [d] { return IsoBool(d, "alv"); };
    kovetkezo("ChildBand3", 58);
    b->Frame.DrawTop = true;
    IsoFelirat(b, 0, 4, 300, "Alvállalkozói/Beszállítói hiba", true);
    IsoFelirat(b, 0, 22, 146, "Partner:");
    // Code 0, also the answer for a missing field, skips the lookup; a null result prints blank.
    IsoErtek(b, 150, 22, IsoSzelesseg - 150, [d] {
        const int p = IsoInt(d, "alvpartner");
        TTervixPartnerData* pd = p ? TervixCommonTools::GetPartnerData(p) : nullptr;
        return pd ? pd->daCegnev() : QString();
    });
    IsoFelirat(b, 0, 40, 146, "Rendezési javaslat:", true);
    IsoAdat(b, d, 150, 40, IsoSzelesseg - 150, "alvjavaslat", true);
    // Called once the band is finished, since its height and top frame are recorded at this
    // moment. The next two bands carry the same condition, as each call empties only its own band.
    RiportSavok::FeltetelesSav(b, alv);
    RiportSavok::FeltetelesSav(IsoSzovegSor(kovetkezo("ChildBand4", 0), d, "A rendezés módja:", "alvrendmod"), alv);
    RiportSavok::FeltetelesSav(IsoSzovegSor(kovetkezo("ChildBand5", 0), d, "Indoklás:", "alvrendindok"), alv);

    // 18-21. Corrective and preventive measures.
    const auto javit = [d] { return IsoBool(d, "javitkell"); };
    // IsoSzovegSor runs first, as the argument, and sets the height, so the recorded value is 20
    // and not 0.
    RiportSavok::FeltetelesSav(IsoSzovegSor(kovetkezo("QRChildBand10", 0), d, "Javító intézkedés:", "javitomemo"), javit);
    kovetkezo("QRChildBand11", 20);
    IsoFelirat(b, 0, 2, 146, "Felelős:");
    IsoAdat(b, d, 150, 2, 200, "javitfelelnev");
    IsoFelirat(b, 360, 2, 70, "Határidő:");
    IsoAdat(b, d, 434, 2, 100, "javitd");
    IsoFelirat(b, 540, 2, 60, "Költsége:");
    IsoAdat(b, d, 600, 2, 90, "egyebktg")->Alignment = Qt::AlignRight;
    IsoFelirat(b, 694, 2, 24, "Ft");
    RiportSavok::FeltetelesSav(b, javit);
    IsoSzovegSor(kovetkezo("QRChildBand12", 0), d, "Helyesbítő int.:", "megelmemo");
    kovetkezo("QRChildBand13", 20);
    IsoFelirat(b, 0, 2, 146, "Felelős:");
    IsoAdat(b, d, 150, 2, 200, "megelfelelnev");
    IsoFelirat(b, 360, 2, 70, "Határidő:");
    IsoAdat(b, d, 434, 2, 100, "megeld");
    RiportSavok::FeltetelesSav(b, [d] { return IsoBool(d, "megelkell"); });

    // 22. Statistics.
    kovetkezo("ChildBand2", 42);
    // Last row of the chain. Both names come from outer joins and stay blank without a dictionary
    // entry.
    b->Frame.DrawTop = true;
    IsoFelirat(b, 0, 4, 146, "Statisztika:", true);
    IsoFelirat(b, 0, 22, 146, "Az eltérés típusa:");
    IsoAdat(b, d, 150, 22, 200, "tipusnev");
    IsoFelirat(b, 360, 22, 120, "Keletkezési hely:");
    IsoAdat(b, d, 484, 22, 234, "helynev");
}

// Binds the same key to each query of the layout and refreshes it; must run before the preview, as
// the constructor leaves kod unset. q_szotar is left out because SzotarNev opens it by its own
// parameter.
void TRIsoTetelForm::Megnyitas(int Kod)
{
    QList<TTervixQuery*> q{IsoTetelSQL, AlTetelSQL, FelelosSQL};
    if (FTolvenk)
        q << q_isoint << q_Felelos;
    for (TTervixQuery* x : q) {
        x->ParamByName(IsoL("kod"))->SetAsInteger(Kod);
        DataSetFrissites(x);
    }
}

void TRIsoTetelForm::Bezaras()
{
    for (TTervixQuery* x : {IsoTetelSQL, AlTetelSQL, FelelosSQL})
        x->Close();
}

// Gives the name of a dictionary code, or an empty string when the code is unknown or the layout
// has no q_szotar. One query is reopened for every call, so the result is taken out as text at
// once.
QString TRIsoTetelForm::SzotarNev(int Kod)
{
    if (!q_szotar)
        return QString();
    TervixQuery::ReopenByParam(q_szotar, IsoL("k"), Kod, false);
    return q_szotar->IsEmpty() ? QString() : q_szotar->FBN(IsoL("nev"))->AsString();
}

// Joins measure and costs into one wrapping label. Memo "Csere" with Ktg "5000" gives Csere, an
// empty line, Költségek: and 5000 on the next line; a blank Ktg leaves Memo alone, and with a
// blank Memo the final trim removes the empty line in front of the costs.
QString TRIsoTetelForm::IntezkedesSzoveg(const QString& Memo, const QString& Ktg)
{
    QString s = Memo;
    if (!Ktg.trimmed().isEmpty())
        s += IsoL("\n\n") + CrossTrans(IsoL("Költségek:")) + IsoL("\n") + Ktg;
    return s.trimmed();
}

// Differs from the base only in the flag it passes; sections and queries are chosen there.
TRIsoTetelForm_Tolvenk::TRIsoTetelForm_Tolvenk(QObject* AOwner) : TRIsoTetelForm(AOwner, true) {}

TRIsoTetelForm_Tolvenk::~TRIsoTetelForm_Tolvenk() = default;

namespace RIsoTetel {

namespace {

// Creates the form, binds the key and previews it; the preview is modal, so the data stays open
// until the user closes it.
template <class TUrlap>
void IsoTetelElonezet(int Kod, bool Arakkal)
{
    // Freed on every way out, a failing preview included.
    std::unique_ptr<TUrlap, TFormDeleter> f(CreateForm<TUrlap>(nullptr));
    f->FArakkal = Arakkal;
    f->Megnyitas(Kod);
    // Declared after f and so destroyed before it: Bezaras still finds a living form, also when
    // the preview throws. If Megnyitas throws, the guard does not exist yet and only the form is
    // freed.
    struct TZaras {
        TUrlap* F;
        ~TZaras() { F->Bezaras(); }
    } zaras{f.get()};
    kxquickreptools::PreviewReportModal(f->QuickRep1);
}

}  // namespace

// The Csalad1 profile gets the extended layout, other profiles the standard one.
void IsoTetelNyomtatas(int Kod, bool Arakkal)
{
    if (TNyomdaProfil::Aktualis().Csalad1()) {
        IsoTetelNyomtatasTolvenk(Kod, Arakkal);
        return;
    }
    IsoTetelElonezet<TRIsoTetelForm>(Kod, Arakkal);
}

void IsoTetelNyomtatasTolvenk(int Kod, bool Arakkal) { IsoTetelElonezet<TRIsoTetelForm_Tolvenk>(Kod, Arakkal); }

}  // namespace RIsoTetel
