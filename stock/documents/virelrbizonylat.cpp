/*
 * Builds a voucher report in code and fills it for one voucher code at a time. The constructor
 * creates the queries, the bands and the callbacks that read the current row while the report
 * prints; it opens no data. Megnyitas then opens head and lines with the same code, rebuilds the
 * summary in a temporary table and clears the prepared report, and Mutasd_Ezt_A_Bizonylatot adds
 * the output and the closing. The callbacks hold the dataset pointers, so the datasets are closed
 * and reopened but not replaced.
 */
#include "stock/documents/virelrbizonylat.h"

#include "framework/kxcdstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <functional>
#include "platform/core/utf8.h"

namespace {

QString Mezo(TDataSet* d, const char* Nev)
{
    // A closed or empty dataset, an unknown field and a null all give an empty string; toInt on
    // that string gives 0, which the tests on codes further down rely on.
    TField* f = d && d->Active() && !d->IsEmpty() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

QString Szamszoveg(TDataSet* d, const char* Nev, const char* Maszk)
{
    TField* f = d && d->Active() && !d->IsEmpty() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    if (!f || f->IsNull())
        return QString();
    // A value that does not convert to a number is shown as its own text rather than as 0.
    bool ok = false;
    const double v = f->AsVariant().toDouble(&ok);
    return ok ? FormatFloat(L(Maszk), v) : f->AsString();
}

void Vonal(TQRBand* B, double Y, double X, double W)
{
    auto* s = B->Add<TQRShape>();
    s->Shape = qrsHorLine;
    s->SetBounds(X, Y, W, 1);
}

// The header band of a sub-detail (a group band would print on its own).
TQRBand* SubDetailFejlec(TQuickRep* R, const QString& Nev)
{
    auto* b = new TQRBand(R, rbGroupHeader);
    b->SetName(Nev);
    return b;
}

}  // namespace

TVirelRBizonylatForm::TVirelRBizonylatForm(QObject* AOwner) : QObject(AOwner)
{
    // The joins are left joins, so a head without job bag, partner, cost centre or movement still
    // returns its row, with nulls in the joined names.
    FejDS = CreateTervixQuery(this, L("select \r\n felhasznalo.nev as user_nev, \r\n taska.taskaszam as taska_szam, \r\n"
                                      " ktghely.nev as ktghely_nev, \r\n partner.company as partner_nev, \r\n"
                                      " mozgas.nev as mozgas_nev, mozgas.partner as mozgas_partner, \r\n"
                                      " bizfo.datum, bizfo.szallito, bizfo.szamla, bizfo.megjegyzes, \r\n"
                                      " bizfo.taska, bizfo.partner, bizfo.ktghely, bizfo.kod, bizfo.szam \r\n"
                                      " from bizfo \r\n"
                                      " left join felhasznalo on felhasznalo.kod = bizfo.userkod \r\n"
                                      " left join taska on taska.szam = bizfo.taska \r\n"
                                      " left join ktghely on ktghely.kod = bizfo.ktghely \r\n"
                                      " left join mozgas on mozgas.kod = bizfo.mozgas \r\n"
                                      " left join partner on partner.code = bizfo.partner \r\n"
                                      " where bizfo.kod = :kod"));
    // The article types are the dictionary rows of tervixszotar, as in the general print.
    TetelDS = CreateTervixQuery(this, L("select  cikk.cikkszam, cikk.nev as cikk_nev, \r\n bizal.mennyiseg, \r\n cikk.me, \r\n"
                                        " cikk.x, cikk.y, \r\n tipus.nev as tipusnev, \r\n"
                                        " egyseg_lokacio.nev as lokacio_nev, \r\n bizal.egyseg_kod, \r\n"
                                        " bizal.sorsz_tol, bizal.sorsz_ig, bizal.megjegyzes, \r\n bizal.kod \r\n"
                                        " from bizal \r\n left join cikk on cikk.kod = bizal.cikk \r\n"
                                        " left join tervixszotar tipus on tipus.kod = cikk.tipus \r\n"
                                        " left join egyseg_lokacio on egyseg_lokacio.kod = bizal.lokacio_kod \r\n"
                                        " where bizal.kod = :kod order by id "));
    // Created without SQL because the temporary table has no name yet; Osszesito_Letrehozasa sets
    // the text on this same object, so OsszesitoBand can be bound to it already here.
    OsszesitoDS = CreateTervixQuery(this, QString());

    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Report->ChildBandsAlways = true;
    FSzamlalo = kxquickreptools::CreateCounterDataSet(Report, 1);
    const double w = Report->PrintAreaPx().width();
    // The callbacks capture these pointers by value, since they run after the constructor has
    // returned; a reference to a local would dangle by then.
    TDataSet* fej = FejDS;
    TDataSet* tet = TetelDS;
    TDataSet* ossz = OsszesitoDS;

    TitleBand = Report->CreateBand(rbTitle, L("TitleBand1"));
    TitleBand->Height = 96;
    Cim = QrElemek::Felirat(TitleBand, QString(), QRectF(0, 0, w * 0.65, 17), {.Felkover = true});
    Cim->SetName(L("Cim"));
    Cim->Font.PointSize = 14;
    Cim->Height = 26;
    lblNyomdaNev = QrElemek::Felirat(TitleBand, TervixCommonTools::Nyomda.nev, QRectF(w * 0.65, 0, w * 0.35, 17),
                                     {.Felkover = true});
    lblNyomdaNev->Alignment = Qt::AlignRight;
    QrElemek::Felirat(TitleBand, L("Száma:"), QRectF(0, 34, 90, 17), {});
    QrElemek::Szamitott(TitleBand, [fej] { return Mezo(fej, "szam"); }, QRectF(90, 34, 200, 17), {})->Font.Bold = true;
    QrElemek::Felirat(TitleBand, L("Kelt:"), QRectF(0, 52, 90, 17), {});
    QrElemek::Szamitott(TitleBand,
                        [fej] {
                            // Read as a date here, since Mezo would return the field's own text
                            // and not this fixed format; a null date prints as nothing.
                            TField* f = fej->FindField(L("datum"));
                            return f && !f->IsNull() ? FormatDateTime(L("yyyy.mm.dd."), f->AsDateTime()) : QString();
                        },
                        QRectF(90, 52, 200, 17), {});
    QrElemek::Felirat(TitleBand, L("Kiállította:"), QRectF(0, 70, 90, 17), {});
    QrElemek::Szamitott(TitleBand, [fej] { return Mezo(fej, "user_nev"); }, QRectF(90, 70, 300, 17), {});

    ChildBand1 = TitleBand->CreateChild();
    ChildBand1->SetName(L("ChildBand1"));
    ChildBand1->Height = 56;
    QrElemek::Felirat(ChildBand1, L("Táskaszám:"), QRectF(0, 0, 90, 17), {});
    txtTaska = QrElemek::Szamitott(ChildBand1, [fej] { return Mezo(fej, "taska_szam"); }, QRectF(90, 0, 200, 17), {});
    lblPartner = QrElemek::Felirat(ChildBand1, L("Partner:"), QRectF(0, 18, 90, 17), {});
    txtPartner =
        QrElemek::Szamitott(ChildBand1, [fej] { return Mezo(fej, "partner_nev"); }, QRectF(90, 18, w - 90, 17), {});
    QrElemek::Felirat(ChildBand1, L("Költséghely:"), QRectF(0, 36, 90, 17), {});
    QrElemek::Szamitott(ChildBand1, [fej] { return Mezo(fej, "ktghely_nev"); }, QRectF(90, 36, w - 90, 17), {});
    // The band is left out when no job bag, partner or cost centre is set. Codes 0, 0 and 5 print
    // it; three zeros or nulls suppress it, as a null reaches toInt as an empty string.
    ChildBand1->BeforePrint = [fej](TQRBand*, bool& Nyomtat) {
        Nyomtat = Mezo(fej, "taska").toInt() >= 1 || Mezo(fej, "partner").toInt() >= 1
                  || Mezo(fej, "ktghely").toInt() >= 1;
    };

    ChildBand2 = ChildBand1->CreateChild();
    ChildBand2->SetName(L("ChildBand2"));
    ChildBand2->Height = 20;
    QrElemek::Felirat(ChildBand2, L("Szállítólevél száma:"), QRectF(0, 0, 130, 17), {});
    QrElemek::Szamitott(ChildBand2, [fej] { return Mezo(fej, "szallito"); }, QRectF(130, 0, 180, 17), {});
    QrElemek::Felirat(ChildBand2, L("Számlaszám:"), QRectF(330, 0, 90, 17), {});
    QrElemek::Szamitott(ChildBand2, [fej] { return Mezo(fej, "szamla"); }, QRectF(420, 0, 200, 17), {});
    ChildBand2->BeforePrint = [fej](TQRBand*, bool& Nyomtat) {
        Nyomtat = !Mezo(fej, "szallito").isEmpty() || !Mezo(fej, "szamla").isEmpty();
    };

    // The left edges of the size and quantity columns, shared by the headings here and the cells
    // of TetelBand, so both move together. With w = 700 they are at 315 and 434.
    const double xMeret = w * 0.45, xMenny = w * 0.62;
    ChildBand3 = ChildBand2->CreateChild();
    ChildBand3->SetName(L("ChildBand3"));
    ChildBand3->Height = 44;
    QrElemek::Felirat(ChildBand3, L("Megjegyzés:"), QRectF(0, 0, 90, 17), {});
    QrElemek::Szamitott(ChildBand3, [fej] { return Mezo(fej, "megjegyzes"); }, QRectF(90, 0, w - 90, 17), {});
    QrElemek::Felirat(ChildBand3, L("Megnevezés"), QRectF(0, 24, xMeret, 17), {.Felkover = true});
    QrElemek::Felirat(ChildBand3, L("Méret"), QRectF(xMeret, 24, xMenny - xMeret, 17), {.Felkover = true});
    QrElemek::Felirat(ChildBand3, L("Mennyiség"), QRectF(xMenny, 24, w - xMenny, 17), {.Felkover = true});

    Report->CreateBand(rbDetail, L("DetailBand1"))->Height = 0;

    // Lines: one per unit.
    TetelBand = Report->CreateSubDetail(L("TetelBand"));
    TetelBand->SetDataSet(TetelDS);
    TetelBand->Height = 40;
    TetelBand->PrintIfEmpty = true;
    TetelBand->PrintOnceIfEmpty = true;
    auto* fejlec = SubDetailFejlec(Report, L("TetelFejlec"));
    fejlec->Height = 4;
    Vonal(fejlec, 1, 0, w);
    TetelBand->HeaderBand = fejlec;
    // The band can print without a row because of PrintIfEmpty, so a cell that joins fixed text to
    // fields tests IsEmpty first; otherwise a lone hyphen, x or pair of brackets would appear.
    QrElemek::Szamitott(
        TetelBand,
        [tet] { return tet->IsEmpty() ? QString() : Mezo(tet, "cikkszam") + L("-") + Mezo(tet, "cikk_nev"); },
        QRectF(0, 0, xMeret * 0.7, 17), {});
    QrElemek::Szamitott(TetelBand, [tet] { return Mezo(tet, "TipusNev"); }, QRectF(xMeret * 0.7, 0, xMeret * 0.3, 17),
                        {});
    QrElemek::Szamitott(TetelBand,
                        [tet] { return tet->IsEmpty() ? QString() : Mezo(tet, "X") + L(" x ") + Mezo(tet, "y"); },
                        QRectF(xMeret, 0, xMenny - xMeret, 17), {});
    QrElemek::Szamitott(TetelBand, [tet] { return Szamszoveg(tet, "mennyiseg", ",##0.####"); },
                        QRectF(xMenny, 0, w * 0.15, 17), {.Igazitas = Qt::AlignRight});
    QrElemek::Szamitott(TetelBand, [tet] { return Mezo(tet, "ME"); }, QRectF(xMenny + w * 0.16, 0, w * 0.06, 17), {});
    QrElemek::Szamitott(TetelBand,
                        [tet] { return tet->IsEmpty() ? QString() : L("[") + Mezo(tet, "egyseg_kod") + L("]"); },
                        QRectF(xMenny + w * 0.23, 0, w * 0.15, 17), {});
    QrElemek::Szamitott(TetelBand, [tet] { return Mezo(tet, "sorsz_tol"); }, QRectF(20, 20, w * 0.2, 17), {});
    QrElemek::Szamitott(TetelBand, [tet] { return Mezo(tet, "sorsz_ig"); }, QRectF(20 + w * 0.2, 20, w * 0.2, 17), {});
    QrElemek::Szamitott(TetelBand, [tet] { return Mezo(tet, "lokacio_nev"); }, QRectF(20 + w * 0.4, 20, w * 0.2, 17),
                        {});
    QrElemek::Szamitott(TetelBand, [tet] { return Mezo(tet, "megjegyzes"); },
                        QRectF(20 + w * 0.6, 20, w * 0.4 - 20, 17), {});

    // Summary per unit of measure.
    OsszesitoBand = Report->CreateSubDetail(L("OsszesitoBand"));
    OsszesitoBand->SetDataSet(OsszesitoDS);
    OsszesitoBand->Height = 18;
    OsszesitoBand->PrintIfEmpty = true;
    auto* osszFej = SubDetailFejlec(Report, L("OsszesitoFejlec"));
    osszFej->Height = 48;
    QrElemek::Felirat(osszFej, L("Összesítés:"), QRectF(0, 6, 200, 17), {.Felkover = true});
    QrElemek::Felirat(osszFej, L("Cikk"), QRectF(0, 28, w * 0.5, 17), {.Felkover = true});
    QrElemek::Felirat(osszFej, L("Mennyiség"), QRectF(w * 0.5, 28, w * 0.25, 17), {.Felkover = true});
    QrElemek::Felirat(osszFej, L("Csomagszám"), QRectF(w * 0.75, 28, w * 0.25, 17), {.Felkover = true});
    // Rewinds the summary before its rows print, so a second run over the open dataset starts at
    // the first row again; the Active test covers a summary that is not open.
    osszFej->BeforePrint = [ossz](TQRBand*, bool&) {
        if (ossz->Active())
            ossz->First();
    };
    OsszesitoBand->HeaderBand = osszFej;
    QList<TQRLabel*> sor;
    sor << QrElemek::Szamitott(OsszesitoBand, [ossz] { return Mezo(ossz, "cikkszam") + L("  ") + Mezo(ossz, "nev"); },
                               QRectF(0, 0, w * 0.5, 17), {});
    sor << QrElemek::Szamitott(
        OsszesitoBand, [ossz] { return Szamszoveg(ossz, "mennyiseg", ",##0.####") + L(" ") + Mezo(ossz, "me"); },
        QRectF(w * 0.5, 0, w * 0.25, 17), {});
    sor << QrElemek::Szamitott(OsszesitoBand, [ossz] { return Mezo(ossz, "csdb") + L(" db"); },
                               QRectF(w * 0.75, 0, w * 0.25, 17), {});
    // The same labels serve each row, so both styles are cleared as well as set; otherwise the
    // articles of the next unit of measure would stay bold after a total.
    OsszesitoBand->BeforePrint = [ossz, sor](TQRBand*, bool&) {
        const bool osszesen = Mezo(ossz, "sor").toInt() == 1;
        for (TQRLabel* l : sor)
            l->Font.Bold = l->Font.Italic = osszesen;
    };
    auto* lablec = Report->CreateBand(rbGroupFooter, L("OsszesitoLablec"));
    lablec->Height = 100;
    OsszesitoBand->FooterBand = lablec;
    Vonal(lablec, 2, 0, w);
    QrElemek::Felirat(lablec, L("Nyomtatva:"), QRectF(0, 8, 80, 17), {});
    QrElemek::Szamitott(lablec, [] { return FormatDateTime(L("yyyy.mm.dd. hh:nn"), Now()); }, QRectF(80, 8, 200, 17),
                        {});
    // Three equal columns, each line inset by 15 on both sides. With w = 720, szel is 240, and the
    // lines start at 15, 255 and 495 and are 210 wide.
    const double szel = w / 3;
    int i = 0;
    for (const char* a : {"UTALVÁNYOZTA", "KIADTA", "ÁTVETTE"}) {
        Vonal(lablec, 62, szel * i + 15, szel - 30);
        QrElemek::Felirat(lablec, L(a), QRectF(szel * i, 66, szel, 17), {})->Alignment = Qt::AlignHCenter;
        ++i;
    }

    // What depends on the voucher but is no computed label is set here, because the constructor
    // runs before FejDS is opened and one report can serve several vouchers. FejDS has to be open
    // by now.
    Report->BeforePrint = [this](TQuickRep*, bool&) {
        FSzamlalo->First();
        txtTaska->Enabled = Mezo(FejDS, "taska").toInt() > 0;
        // A partner code alone is not enough: the movement must carry the partner flag too.
        // Caption and value are switched together, so neither stands alone.
        const bool partner = FejDS->FieldByName(L("mozgas_partner"))->AsBoolean() && Mezo(FejDS, "partner").toInt() > 0;
        lblPartner->Enabled = txtPartner->Enabled = partner;
        Cim->Caption = Mezo(FejDS, "mozgas_nev");
        Report->ReportTitle = L("Bizonylat - ") + Mezo(FejDS, "szam");
    };
}

TVirelRBizonylatForm::~TVirelRBizonylatForm() = default;

// Fills the temporary table in two passes, articles with sor 0 and then a total per unit of
// measure with sor 1, and opens OsszesitoDS on it. The second pass reads the rows of the first, so
// the two cannot be swapped.
void TVirelRBizonylatForm::Osszesito_Letrehozasa(int aFejKod)
{
    TPgConnection* c = GlobalPgConnection.data();
    // The table is created once per form object; a name in OsszesitoTabla marks that this was
    // done. A temporary table belongs to one database session, so later calls need the same
    // connection.
    if (OsszesitoTabla.isEmpty()) {
        TervixQuery::UniqueTempTableName(OsszesitoTabla);
        // The voucher's code is bound: the table is made empty, then filled.
        c->ExecSQL(L(" create temporary table ") + OsszesitoTabla + L(" as ")
                   + L(" select c.me, 0 sor, c.cikkszam, c.nev, tervix_r4(sum(b.mennyiseg)) as mennyiseg ,"
                       " count(b.*) as csdb   from bizal b  left join cikk c on (b.cikk = c.kod)  where false"
                       " group by c.me, c.cikkszam, c.nev  with no data "));
        TervixQuery::CreateIndexes(OsszesitoTabla, {L("me;sor;cikkszam;nev")});
    }
    // Later vouchers reuse the table, so the rows of the previous one have to go before the
    // insert.
    c->ExecSQL(L("delete from ") + OsszesitoTabla);
    c->ExecSQL(L("insert into ") + OsszesitoTabla
                   + L(" select c.me, 0 sor, c.cikkszam, c.nev, tervix_r4(sum(b.mennyiseg)) as mennyiseg ,"
                       " count(b.*) as csdb   from bizal b  left join cikk c on (b.cikk = c.kod)  where b.kod = $1"
                       " group by c.me, c.cikkszam, c.nev "),
               {aFejKod});
    // The select sees the table as it was before this statement, so the new totals are not summed
    // in turn. Two articles in kg, 2.5 from 3 lines and 1.25 from 1 line, give a total row of 3.75
    // and 4.
    c->ExecSQL(L("insert into ") + OsszesitoTabla
               + L(" select me, 1 sor, 'Összesen' cikkszam, '' nev, tervix_r4(sum(mennyiseg)) as mennyiseg, "
                   " sum(csdb) as csdb from ")
               + OsszesitoTabla + L(" group by me, sor  order by me, sor "));
    OsszesitoDS->Close();
    // Within a unit of measure sor puts the articles before their total.
    OsszesitoDS->SetSQLText(L("select * from ") + OsszesitoTabla + L(" order by me, sor, cikkszam, nev "));
    OsszesitoDS->Open();
}

// Closes each query before its parameter changes and reopens it for the new code. The datasets
// stay open on return, since the report's callbacks read them during the output.
void TVirelRBizonylatForm::Megnyitas(int aFejKod)
{
    for (TTervixQuery* q : {FejDS, TetelDS}) {
        q->Close();
        q->ParamByName(L("kod"))->SetAsInteger(aFejKod);
        q->Open();
    }
    Osszesito_Letrehozasa(aFejKod);
    Report->ClearPrepared();
}

void TVirelRBizonylatForm::Mutasd_Ezt_A_Bizonylatot(int aFejKod, bool aNyomtass)
{
    Megnyitas(aFejKod);
    if (aNyomtass)
        Report->Print();
    else
        kxquickreptools::PreviewReportModal(Report);
    // Closing waits until the output has returned, because the callbacks read the datasets up to
    // then. The temporary table and its name are kept for a next call.
    FejDS->Close();
    TetelDS->Close();
    OsszesitoDS->Close();
}

namespace VirelRBizonylat {

void VirelRBizonylat_Nyomtatas(int aFejKod, bool aNyomtass)
{
    // The form lives on the stack: the print or the modal preview returns before it is destroyed,
    // together with its queries and report.
    TVirelRBizonylatForm f;
    f.Mutasd_Ezt_A_Bizonylatot(aFejKod, aNyomtass);
}

}  // namespace VirelRBizonylat
