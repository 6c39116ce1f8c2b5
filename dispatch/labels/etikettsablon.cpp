/*
 * Prints, previews or exports one label for a reel, a box of reels or a pallet by filling a
 * template stored in the database. A print call loads the record into one dataset and the template
 * head and its ordered rows into others, then SablonLap asks a value function for the text of each
 * cell by its data code. Reel and box labels share part of their codes and can also leave through
 * a PRN template; pallet labels have their own codes and take the template from the pallet record.
 * The datasets belong to a local QObject in the calling function, so all drawing has to finish
 * before that function returns.
 */
#include "dispatch/labels/etikettsablon.h"

#include "dispatch/labels/cimkeprn.h"
#include "dispatch/labels/etikettreport.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrpages.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include "platform/core/utf8.h"

namespace {

// Null covers a missing, closed or empty dataset and an absent column alike. The readers below
// turn all of these into a blank or zero, so value functions can ask for a column without checking
// whether its query was opened.
TField* Mezo(TDataSet* d, const char* n)
{
    if (!d || !d->Active() || d->IsEmpty())
        return nullptr;
    return d->FindField(QString::fromLatin1(n));
}
QString S(TDataSet* d, const char* n)
{
    TField* f = Mezo(d, n);
    return f && !f->IsNull() ? f->AsString() : QString();
}
// A null amount counts as 0, so products and sums built on it stay defined.
double D(TDataSet* d, const char* n)
{
    TField* f = Mezo(d, n);
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
QString Datum(TDataSet* d, const char* n, const QString& Formatum)
{
    TField* f = Mezo(d, n);
    return f && !f->IsNull() ? FormatDateTime(Formatum, f->AsDateTime()) : QString();
}
QString Ezres(double v) { return FormatFloat(L("#,##0"), v); }
// Takes grams: 1250 becomes 1.25 with the unit after it.
QString Kg(double Gramm) { return FormatFloat(L("0.00"), Gramm / 1000) + L(" kg"); }
QString Szam(double v) { return FloatToStr(v); }

// The values a reel and a reel box share.
QString KozosAdat(TDataSet* d, int Kod, const QString& Df, const QString& Fix, bool& Van)
{
    // Van tells a known code whose value happens to be blank from a code that is not shared. Codes
    // 0 and 18 are known and deliberately blank, so the caller must test Van and not the text.
    Van = true;
    const QString cim = S(d, "cim");
    switch (Kod) {
    case 0: case 18: return QString();
    case 1: return S(d, "partnernev");
    case 2: return cim;
    case 3: return S(d, "taskaszam") + L(" ") + cim;
    case 4: case 61: return S(d, "rendszam");
    case 5: case 63: return Ezres(D(d, "pld"));
    case 16: case 62: return S(d, "taskaszam");
    case 19: case 20: return Fix;
    case 21: case 27: return S(d, "cikkszam");
    case 26: return S(d, "meretx") + L("x") + S(d, "merety");
    case 31: return TervixCommonTools::CurUserData.nev;
    // The trim drops the trailing space when the certificate type is empty, leaving just "FSC".
    case 37: {
        TField* f = Mezo(d, "fsc");
        return f && f->AsBoolean() ? (L("FSC ") + S(d, "fsctipus")).trimmed() : QString();
    }
    // Codes 50 and 51 cut the title into two lines of 20 characters, 52 and 53 into two of 38. A
    // 45-character title therefore loses its last 5 characters on the first pair and fits whole on
    // the second; a title too short for the second line leaves it blank.
    case 50: return cim.mid(0, 20);
    case 51: return cim.mid(20, 20);
    case 52: return cim.mid(0, 38);
    case 53: return cim.mid(38, 38);
    case 54: return S(d, "dudanev");
    case 55: return S(d, "papirnev");
    case 56: return S(d, "tas_grafikaszam");
    case 57: return S(d, "tekmod2");
    // The letter says which code follows: "D" with the worker code when one of at least 1 is set,
    // otherwise "U" with the user code.
    case 58:
        return TervixCommonTools::AktDolgozoKod >= 1 ? L("D") + QString::number(TervixCommonTools::AktDolgozoKod)
                                                      : L("U") + QString::number(TervixCommonTools::AktUserKod);
    case 59: return S(d, "taskisz_kiszereles");
    default: break;
    }
    Q_UNUSED(Df);
    // The callers try their own codes next and fall back on this text, so a code nobody handles
    // prints "N/A" on reel and box labels.
    Van = false;
    return L("N/A");
}

// Expiry date: the stored date moved on by taskisz_lejarat months. With 6 months, 15 March gives
// 15 September; a null month count adds nothing, and a null start date gives a blank.
QString Lejarat(TDataSet* d, const char* Mezonev, const QString& Df)
{
    TField* f = Mezo(d, Mezonev);
    if (!f || f->IsNull())
        return QString();
    return FormatDateTime(Df, IncMonth(f->AsDateTime(), int(D(d, "taskisz_lejarat"))));
}

// A job may join to several munka and tag rows, which would repeat the reel; the ordering and the
// limit keep the one with the lowest munka and tag codes. Partner and the other details are left
// joined, so a reel lacking them still gets its label, but a reel without its taska row returns
// nothing.
const char* const cTekercsSQL =
    "select tekercsek.*, taskakiszereles.*, taska.taskaszam, taska.cim, taska.fsc, taska.fsctipus,"
    " taska.tas_grafikaszam, taska.rendszam, taska.cikkszam, partner.company as partnernev, munka.pld,"
    " munka.meretx, munka.merety, munka.suly, tag.papirnev, tag.tekmod2, dudak.nev as dudanev"
    " from tekercsek join taska on taska.szam = tekercsek.tek_taska"
    " left join partner on partner.code = taska.partner left join munka on munka.taska = taska.szam"
    " left join tag on tag.munka = munka.kod left join dudak on dudak.kod = tag.dudakod"
    " left join taskakiszereles on taskakiszereles.taskisz_taska = taska.szam"
    " where tekercsek.tek_kod = :kod order by munka.kod, tag.kod limit 1";

// The reels are totalled in a lateral subquery, apart from the munka and tag joins, so several
// joined rows cannot multiply the count or the quantity. An aggregate without grouping yields one
// row even for a box with no reels: count and quantity are then 0, and the lowest and highest reel
// numbers are null and print blank.
const char* const cDobozSQL =
    "select tasdobozok.*, taskakiszereles.*, taska.taskaszam, taska.cim, taska.fsc, taska.fsctipus,"
    " taska.tas_grafikaszam, taska.rendszam, taska.cikkszam, partner.company as partnernev, munka.pld,"
    " munka.meretx, munka.merety, munka.suly, tag.papirnev, tag.tekmod2, dudak.nev as dudanev,"
    " t.minszam, t.maxszam, coalesce(t.tekdb, 0) as tekdb, coalesce(t.mennyiseg, 0) as mennyiseg"
    " from tasdobozok join taska on taska.szam = tasdobozok.tdob_taska"
    " left join partner on partner.code = taska.partner left join munka on munka.taska = taska.szam"
    " left join tag on tag.munka = munka.kod left join dudak on dudak.kod = tag.dudakod"
    " left join taskakiszereles on taskakiszereles.taskisz_taska = taska.szam"
    " left join lateral (select min(tek_szam) as minszam, max(tek_szam) as maxszam, count(*) as tekdb,"
    "  sum(tek_pld) as mennyiseg from tekercsek where tek_dobozkod = tasdobozok.tdob_kod) t on true"
    " where tasdobozok.tdob_kod = :kod order by munka.kod, tag.kod limit 1";

// The SQL must contain a :kod parameter. The dataset comes back open and is created under Owner,
// so use it only while Owner lives.
TDataSet* Megnyitas(QObject* Owner, const char* Sql, int Kod)
{
    TTervixQuery* q = CreateTervixQuery(Owner, QString::fromUtf8(Sql));
    q->ParamByName(L("kod"))->SetAsInteger(Kod);
    q->Open();
    return q;
}

// The one-label sheet of a template head and its rows, each cell's text the
// value of its code; printed, previewed or exported.
// With Gyujto the sheet's pages are appended there instead.
void SablonLap(TDataSet* Fej, TDataSet* Sorok, const std::function<QString(int, const QString&, const QString&)>& Ertek,
               bool Raklap, int Koteg, bool Nyomtatas, const QString& PdfFajl, int Nyomtato,
               TQRPreparedPages* Gyujto = nullptr)
{
    // The order matters: head settings first, then the rows into FrameList, then the cell texts,
    // and only then the band, which is built from FrameList.
    TEtikettReportForm f;
    f.SorszamKampok = false;
    f.SetCimkeParameterek(Fej);
    f.DB = 0;
    f.Osszes = 1;
    f.OsszesCimke = 1;
    f.kotegszam = std::max(1, Koteg);
    f.raklap = Raklap;
    f.Report->PrintIfEmpty = true;
    f.SorokBetoltese(Sorok);
    // The head's own date format is passed to the value function for each cell; "yy.mm.dd" is
    // handed over as the fallback.
    const QString df = TervixUtils::DatumFormatumMagyar(S(Fej, "datumformatum"), L("yy.mm.dd"));
    int sor = 0;
    // Template rows and FrameList entries are paired by position, so both must keep the same
    // order. The size check stops the walk if the list is shorter than the dataset.
    for (Sorok->First(); !Sorok->Eof() && sor < f.FrameList.size(); Sorok->Next(), ++sor) {
        TEtikettFrameRekord& r = f.FrameList[sor].Data;
        for (int n = 0; n < r.cellaszam && n < 3; ++n) {
            TEtikettCella& c = r.cellak[size_t(n)];
            // A row can hold a fixed text per cell, etal_fixszoveg1 to etal_fixszoveg3. When that
            // column does not exist, the cells of the row share the single fixszoveg column; an
            // existing but empty column does not trigger the fallback.
            TField* fix = Sorok->FindField(L("etal_fixszoveg") + QString::number(n + 1));
            if (!fix)
                fix = Sorok->FindField(L("fixszoveg"));
            c.text = Ertek(c.adattipus, df, fix ? fix->AsString() : QString());
        }
    }
    f.CreateEtikett();
    f.Report->PrinterSettings.PrinterIndex = Nyomtato;
    f.Report->ClearPrepared();
    // The first matching target wins: the collector, then a PDF file, then the printer, and the
    // preview if none applies. Nyomtatas is therefore ignored when a collector or a file name is
    // given.
    if (Gyujto != nullptr) {
        f.Report->Prepare();
        // Prepared pages are numbered from 1, so the last one is PageCount itself.
        for (int i = 1; i <= f.Report->Printer()->PageCount(); ++i)
            Gyujto->Append(f.Report->Printer()->GetPage(i));
    } else if (!PdfFajl.isEmpty()) {
        if (!f.Report->ExportToPDF(PdfFajl))
            throw Exception(L("A címke mentése nem sikerült: ") + PdfFajl);
    } else if (Nyomtatas) {
        f.Report->Print();
    } else {
        kxquickreptools::PreviewReportModal(f.Report);
    }
}

// Common road of reel and box labels; Ertek supplies the values of the record in Adat. A template
// code of 0 or less only shows a message and returns, while a positive code with no template row
// throws.
void SablonCimkeNyomtatas(TDataSet* Adat, CimkePrn::TCimkeFajta Fajta,
                          QString (*Ertek)(TDataSet*, int, const QString&, const QString&), bool Nyomtatas, int Sablon)
{
    if (Sablon <= 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nincs címke sablon!"));
        return;
    }
    QObject o;
    TTervixQuery* fej = CreateTervixQuery(&o, L("select * from etikettfo where kod = :kod"));
    fej->ParamByName(L("kod"))->SetAsInteger(Sablon);
    fej->Open();
    if (fej->IsEmpty())
        throw Exception(L("A címke sablon nem létezik (kód: ") + QString::number(Sablon) + L(")!"));
    const auto ertek = [Adat, Ertek](int Kod, const QString& Df, const QString& Fix) { return Ertek(Adat, Kod, Df, Fix); };
    // A PRN template goes out as printer text with the same value function, and no sheet is built.
    // Nyomtatas plays no part here, so this road has no preview.
    if (fej->FieldByName(L("etfo_prnbol"))->AsBoolean()) {
        CimkePrn::SablonPRNNyomtatas(CimkePrn::PrnSablonBetoltes(Sablon), Fajta, ertek);
        return;
    }
    TTervixQuery* sorok = CreateTervixQuery(&o, L("select * from etikettal where kod = :kod order by sor"));
    sorok->ParamByName(L("kod"))->SetAsInteger(Sablon);
    sorok->Open();
    SablonLap(fej, sorok, ertek, false, 1, Nyomtatas, QString(), CimkePrn::NyomtatoIndexNevbol(S(fej, "nyomtato")));
}

}  // namespace

namespace EtikettReport {

// Shared codes are answered first, so a case added below for a code that KozosAdat already handles
// would never be reached.
QString TekercsCimkeAdat(TDataSet* d, int Kod, const QString& Df, const QString& Fix)
{
    bool van = false;
    const QString k = KozosAdat(d, Kod, Df, Fix, van);
    if (van)
        return k;
    switch (Kod) {
    case 6: case 34: return Ezres(D(d, "tek_pld"));
    case 15: case 33: return Datum(d, "tek_x_ins_date", Df);
    case 38: case 39: return S(d, "tek_szam");
    case 40: case 41: return S(d, "tek_kod");
    // Net weight is the label count times taskisz_tomeg in grams, and code 46 adds
    // taskisz_dudatomeg once. With 2000 labels of 1.5 g and 80 g extra, code 45 gives 3.00 kg and
    // code 46 gives 3.08 kg.
    case 45: case 60: return Kg(D(d, "tek_pld") * D(d, "taskisz_tomeg"));
    case 46: return Kg(D(d, "tek_pld") * D(d, "taskisz_tomeg") + D(d, "taskisz_dudatomeg"));
    case 47: return Datum(d, "tek_x_ins_date", L("hh:nn"));
    case 49: return Lejarat(d, "tek_x_ins_date", Df);
    default: return k;
    }
}

// Answers the same codes as the reel version, but from the box and the totals of its reels: code 6
// is the sum over the reels, and 42, 43 and 48 describe the reels inside.
QString TekercsDobozCimkeAdat(TDataSet* d, int Kod, const QString& Df, const QString& Fix)
{
    bool van = false;
    const QString k = KozosAdat(d, Kod, Df, Fix, van);
    if (van)
        return k;
    switch (Kod) {
    case 6: case 34: return Ezres(D(d, "mennyiseg"));
    case 15: case 33: return Datum(d, "tdob_x_ins_date", Df);
    case 38: case 39: return S(d, "tdob_szam");
    // The star sets a box code apart from a reel code: box 123 gives "*123", while reel 123 gives
    // "123".
    case 40: case 41: return L("*") + S(d, "tdob_kod");
    case 42: return S(d, "minszam");
    case 43: return S(d, "maxszam");
    case 45: case 60: return Kg(D(d, "mennyiseg") * D(d, "taskisz_tomeg"));
    // The extra weight counts once per reel here. Five reels with 10000 labels in total at 1.5 g
    // and 80 g extra each give 15000 + 400 g, printed as 15.40 kg.
    case 46: return Kg(D(d, "mennyiseg") * D(d, "taskisz_tomeg") + D(d, "tekdb") * D(d, "taskisz_dudatomeg"));
    case 47: return Datum(d, "tdob_x_ins_date", L("hh:nn"));
    case 48: return Ezres(D(d, "tekdb"));
    case 49: return Lejarat(d, "tdob_x_ins_date", Df);
    default: return k;
    }
}

// d is the pallet record, t its job and c its article. Unlike the reel and box functions, an
// unknown code gives a blank here, not "N/A".
QString RaklapCimkeAdat(TDataSet* d, TDataSet* t, TDataSet* c, int Kod, const QString& Df, const QString& Fix,
                        bool Keszaru)
{
    // Finished goods have a smaller code set answered from d alone, so t and c may stay closed.
    if (Keszaru) {
        switch (Kod) {
        case 101: return S(d, "megrendelo");
        case 102: case 103: return S(d, "cikkszam") + L(" ") + S(d, "cikknev");
        case 106: return Szam(D(d, "koteg"));
        case 111: return FormatDateTime(Df, Date());
        case 119: return S(d, "raklapjel");
        case 124: return Szam(D(d, "raklapondb"));
        case 125: return Szam(D(d, "raklaponcsomag"));
        case 126: return Szam(D(d, "darab"));
        case 128: case 129: return S(d, "csomagszam");
        default: return QString();
        }
    }
    const bool cikk = c && c->Active() && !c->IsEmpty();
    // The article's value wins if it is not blank, otherwise the job's is used. The EAN codes 133,
    // 136 and 137 do not follow this: once there is an article, its value prints even if blank.
    const auto CikkVagy = [&](const char* m) { return cikk && !S(c, m).isEmpty() ? S(c, m) : S(t, m); };
    const double alap = D(d, "alap"), sor = D(d, "sor"), koteg = D(d, "koteg"), csomag = D(d, "csomag"),
                 darab = D(d, "darab");
    switch (Kod) {
    // The sheet is made with SorszamKampok off, so these serial codes print the given text as it
    // stands and no running number.
    case 7: case 8: case 9: case 10: return L("0");
    case 19: case 119: case 142: return S(d, "raklapjel");
    case 24: return cikk ? S(c, "ean2") : QString();
    case 101: return S(t, "partnernev");
    case 102: return cikk && !S(c, "nev").isEmpty() ? S(c, "nev") : S(t, "cim");
    case 103: return S(t, "taskaszam") + L(". ") + S(t, "cim");
    case 104: return CikkVagy("rendszam");
    case 105: return Szam(D(d, "pld"));
    case 106: return Szam(koteg);
    case 107: return S(d, "sorszam");
    case 108: return S(d, "osszpaletta");
    case 109: return S(d, "sorszam") + L("/") + S(d, "osszpaletta");
    case 110: return L("000");
    case 111: return FormatDateTime(Df, Date());
    case 112: return S(t, "taskaszam");
    case 115: case 123: return Fix;
    case 116: case 138: return CikkVagy("cikkszam");
    case 117: return S(d, "ceg");
    case 118: return S(d, "isz") + L(" ") + S(d, "varos") + L(", ") + S(d, "utca");
    case 120: return S(d, "forgatas");
    case 121: return Szam(alap);
    case 122: return Szam(sor);
    // Full layers, then loose bundles, then loose pieces. With alap 6, sor 5, koteg 100, csomag 2
    // and darab 30 this is 3000 + 200 + 30 = 3230 pieces; code 125 then gives 32 bundles and code
    // 141 gives 30.
    case 124: return Szam(alap * sor * koteg + koteg * csomag + darab);
    case 125: return Szam(alap * sor + csomag);
    case 126: return Szam(darab);
    case 127: return Szam(csomag);
    case 128: case 129: return S(d, "kod");
    case 130: return S(d, "csomagkategnev");
    case 131: return Ezres(D(d, "suly")) + L(" kg");
    case 132: {
        TField* f = Mezo(d, "datum");
        return f && !f->IsNull() ? FormatDateTime(Df + L(" hh:nn"), f->AsDateTime()) : QString();
    }
    case 133: return cikk ? S(c, "ean3") : S(t, "ean3");
    case 134: return S(d, "diszposor");
    case 135: {
        QString s = S(d, "leiras");
        if (TNyomdaProfil::Aktualis().Csalad431()) {
            // For this profile the names of the inserts, joined by commas in the order of their
            // codes, follow the description on a new line. The query has no owner, so the
            // unique_ptr frees it. The trim at the end removes the line break when either part is
            // empty.
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
                nullptr, L("select string_agg(i.nev, ',' order by d.kod) from diszpoinzert d join inzertek i on i.kod = d.inzertkod"
                               " where d.diszpokod = :kod")));
            q->ParamByName(L("kod"))->SetAsInteger(int(D(d, "diszpokod")));
            q->Open();
            s += L("\r\n") + q->Fields()[0]->AsString();
        }
        return s.trimmed();
    }
    case 136: return cikk ? S(c, "ean2") : S(t, "ean2");
    case 137: return cikk ? S(c, "ean") : S(t, "ean");
    case 139: return Szam(koteg) + L("/") + S(d, "forgatas");
    case 140: return S(d, "megjegyzes");
    case 141: return Szam(alap * sor);
    case 143: return S(d, "azonosito1");
    case 144: return S(d, "azonosito2");
    case 145: return S(d, "ido");
    case 146: return Datum(d, "datum", Df);
    case 147: return Datum(d, "letrehozva", L("hh:nn"));
    case 148: return cikk ? S(c, "info") : QString();
    default: return QString();
    }
}

TDataSet* TekercsAdatsor(QObject* Owner, int Tekercs) { return Megnyitas(Owner, cTekercsSQL, Tekercs); }

TDataSet* TekercsDobozAdatsor(QObject* Owner, int Doboz) { return Megnyitas(Owner, cDobozSQL, Doboz); }

// Both queries name their columns to suit RaklapCimkeAdat and both supply raklapkod or palettak's
// own columns, so Keszaru must have the same value here and in the value function.
TDataSet* RaklapAdatsor(QObject* Owner, int Kod, bool Keszaru)
{
    // Splits the quantity into full bundles and a remainder: 1050 pieces in bundles of 100 give 10
    // and 50. A null or zero bundle size would divide by zero, so it gives 0 bundles and leaves
    // the whole quantity as pieces. A blank csomagszam is replaced by the code padded to 8 digits,
    // 123 becoming "00000123"; a longer code keeps all its digits.
    if (Keszaru)
        return Megnyitas(
            Owner,
            "select cs.kod as csomagkod, p.company as megrendelo, c.cikkszam, c.nev as cikknev,"
            " c.rendelesiegyseg as koteg, cs.mennyiseg as raklapondb,"
            " case when coalesce(c.rendelesiegyseg, 0) = 0 then 0"
            "  else trunc(cs.mennyiseg / c.rendelesiegyseg) end as raklaponcsomag,"
            " case when coalesce(c.rendelesiegyseg, 0) = 0 then cs.mennyiseg"
            "  else cs.mennyiseg - trunc(cs.mennyiseg / c.rendelesiegyseg) * c.rendelesiegyseg end as darab,"
            " coalesce(nullif(cs.csomagszam, ''), right('0000000' || cast(cs.kod as varchar),"
            "  greatest(8, length(cast(cs.kod as varchar))))) as csomagszam,"
            " c.raklaptipus as raklapkod, cast('' as varchar) as raklapjel,"
            " cast('-' as varchar) as azonosito1, cast('-' as varchar) as azonosito2"
            " from karucsomag cs join karucikk c on c.kod = cs.cikk left join partner p on p.code = c.partner"
            " where cs.kod = :kod",
            Kod);
    // The left joins keep a pallet whose delivery row is absent; its delivery values then read as
    // blank or 0.
    return Megnyitas(Owner,
                     "select palettak.*, sz.pld, sz.taskaszam, sz.datum, sz.ceg, sz.isz, sz.varos, sz.utca,"
                     " sz.azonosito1, sz.azonosito2, sz.ido, sz.taskacikk, sz.sor as diszposor, sz.memo as leiras,"
                     " tsz.nev as csomagkategnev from palettak left join szallit sz on sz.kod = palettak.diszpokod"
                     " left join tervixszotar tsz on tsz.kod = sz.csomagkateg where palettak.kod = :kod",
                     Kod);
}

void TekercsCimkeNyomtatas(int Tekercs, int Sablon, bool Nyomtatas)
{
    // Declared here so that the record outlives the whole print or preview call.
    QObject o;
    SablonCimkeNyomtatas(TekercsAdatsor(&o, Tekercs), CimkePrn::cfTekercs, &TekercsCimkeAdat, Nyomtatas, Sablon);
}

void TekercsDobozCimkeNyomtatas(int Doboz, int Sablon, bool Nyomtatas)
{
    QObject o;
    SablonCimkeNyomtatas(TekercsDobozAdatsor(&o, Doboz), CimkePrn::cfTekercsDoboz, &TekercsDobozCimkeAdat, Nyomtatas,
                         Sablon);
}

namespace {

void RaklapLap(int Kod, bool Nyomtatas, const QString& PdfFajl, bool Keszaru, TQRPreparedPages* Gyujto)
{
    QObject o;
    TDataSet* d = RaklapAdatsor(&o, Kod, Keszaru);
    TTervixQuery* taska = CreateTervixQuery(
        &o, L("select taska.*, partner.company as partnernev from taska left join partner on partner.code = taska.partner"
              " where taska.szam = :szam"));
    TTervixQuery* cikk = CreateTervixQuery(&o, L("select * from taskacikkek where kod = :kod"));
    // For finished goods both queries stay closed, which the value function allows. The article is
    // opened only when the delivery names one; otherwise the labels use the job's values.
    if (!Keszaru) {
        taska->ParamByName(L("szam"))->SetAsInteger(int(D(d, "taskaszam")));
        taska->Open();
        if (D(d, "taskacikk") >= 1) {
            cikk->ParamByName(L("kod"))->SetAsInteger(int(D(d, "taskacikk")));
            cikk->Open();
        }
    }
    // The template is not a parameter: the pallet record chooses it through raklapkod.
    TTervixQuery* fej = CreateTervixQuery(&o, L("select * from etikettraklapfo where kod = :kod"));
    fej->ParamByName(L("kod"))->SetAsInteger(int(D(d, "raklapkod")));
    fej->Open();
    TTervixQuery* sorok = CreateTervixQuery(&o, L("select * from etikettraklapal where kod = :kod order by sor"));
    // Without a template head there is no code to read, so the rows are asked for with 0.
    sorok->ParamByName(L("kod"))->SetAsInteger(fej->IsEmpty() ? 0 : fej->FieldByName(L("kod"))->AsInteger());
    sorok->Open();
    bool ok = false;
    // A bundle size that is blank, not a number or not above zero becomes 100. A fraction such as
    // 0.5 passes the test and is cut to 0, which SablonLap raises to 1.
    const int koteg = S(d, "koteg").toDouble(&ok) > 0 && ok ? int(S(d, "koteg").toDouble()) : 100;
    // Inside the lambda Kod is the data code of a cell and hides the pallet's Kod. The captured
    // pointers stay valid because the sheet is finished before this function returns.
    SablonLap(
        fej, sorok,
        [d, taska, cikk, Keszaru](int Kod, const QString& Df, const QString& Fix) {
            return RaklapCimkeAdat(d, taska, cikk, Kod, Df, Fix, Keszaru);
        },
        true, koteg, Nyomtatas, PdfFajl, -1, Gyujto);
}

}  // namespace

void RaklapCimkeNyomtatas(int Kod, bool Nyomtatas, const QString& PdfFajl, bool Keszaru)
{
    RaklapLap(Kod, Nyomtatas, PdfFajl, Keszaru, nullptr);
}

// Gathers the sheets of all listed pallets in one page set and writes the file once, at the end,
// so an exception on one pallet leaves the export undone. Pages follow the order of Kodok, and a
// repeated code is added again.
void RaklapCimkekPDF(const QList<int>& Kodok, const QString& PdfFajl)
{
    TQRPreparedPages lapok;
    // The collector takes precedence, so the print flag sends nothing to a printer. Only delivery
    // pallets are handled, as Keszaru is fixed to false.
    for (int kod : Kodok)
        RaklapLap(kod, true, QString(), false, &lapok);
    if (!qrexport::ExportToPDF(lapok, PdfFajl))
        throw Exception(L("A címke mentése nem sikerült: ") + PdfFajl);
}

}  // namespace EtikettReport
