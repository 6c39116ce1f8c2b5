/*
 * Builds and previews a CMR consignment note in numbered copies. CMRNyomtatas asks for the copies,
 * sets the key and the count on a form it keeps between calls, and has Elokeszites open the four
 * queries and lay out a new report. Most box values are functions over those queries, not fixed
 * strings, so the rows must stay open while the report prints. During printing on_Report_NeedData
 * grants one detail band per copy, and on_DetailBand1_AfterPrint moves the copy number on.
 */
#include "dispatch/notes/frmcmrdoc.h"

#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <functional>
#include <memory>
#include "platform/core/utf8.h"

namespace {

// A null, closed or empty dataset, a missing column and a null value all give empty text, so the
// print functions need no checks of their own. Date fields get a fixed format here instead of the
// field's own text.
QString Mezo(TDataSet* d, const char* Nev)
{
    TField* f = d && d->Active() && !d->IsEmpty() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    if (f == nullptr || f->IsNull())
        return QString();
    if (dynamic_cast<TDateTimeField*>(f) != nullptr)
        return FormatDateTime(L("yyyy.mm.dd."), f->AsDateTime());
    return f->AsString();
}

// The lines of a column of a line table, one a line.
QString Oszlop(TDataSet* d, const char* Nev, int Legfeljebb = 1000)
{
    // Several boxes walk the same query, and a walk leaves it on a later row, hence the rewind
    // with First(). An empty value still adds its line, so that line n of neighbouring columns
    // belongs to the same row as long as nothing wraps.
    QStringList r;
    if (d == nullptr || !d->Active())
        return QString();
    int n = 0;
    for (d->First(); !d->Eof() && n < Legfeljebb; d->Next(), ++n)
        r << Mezo(d, Nev);
    return r.join(QLatin1Char('\n'));
}

// The filled parts, a comma between two.
QString Felsorolas(QStringList Reszek)
{
    // Trimming goes first so that parts of blanks only count as empty and are removed: {" Győr ",
    // " ", "HU"} gives "Győr, HU".
    for (QString& r : Reszek)
        r = r.trimmed();
    Reszek.removeAll(QString());
    return Reszek.join(L(", "));
}

std::unique_ptr<TQuickRep> GReport;
std::unique_ptr<TCMRDocform> GDoc;
// The count offered next time; it changes only after an accepted answer.
int GUtolsoPld = 5;

}  // namespace

// The queries are only created here; Megnyitas sets their key and opens them. In cmr_jarmu the
// document's key is kod and the line's own is cmrj_kod, while the other two line tables use
// fej_kod. The ordering decides which vehicles get printed, as only the first two are.
TCMRDocform::TCMRDocform(QObject* AOwner) : QObject(AOwner)
{
    Fej = CreateTervixQuery(this, L("select * from cmr_fej where kod = :kod"));
    Kuldemeny = CreateTervixQuery(this, L("select * from cmr_kuldemeny where fej_kod = :kod order by kod"));
    Jarmu = CreateTervixQuery(this, L("select * from cmr_jarmu where kod = :kod order by cmrj_kod"));
    Fiz = CreateTervixQuery(this, L("select * from cmr_fiz where fej_kod = :kod order by kod"));
}

TCMRDocform::~TCMRDocform() = default;

namespace {

// Every text of the document wraps within its box.
void Tordelt(TQRLabel* l) { l->WordWrap = true; }

constexpr QrElemek::TKoordinatan Felirat{.Utana = Tordelt};

// The function keeps the bare pointer n and reads it when printing, so callers must pass a string
// literal or something else that outlives the report.
QrElemek::TKoordinatan::TSzoveg MezoSzoveg(TDataSet* d, const char* n)
{
    return [d, n] { return Mezo(d, n); };
}

// The name, address line and country of a party by its fields' prefix; the
// address line and the country both print.
QrElemek::TKoordinatan::TSzoveg Cimzett(TDataSet* f, const char* Elo)
{
    return [f, Elo] {
        const QString p = QString::fromLatin1(Elo);
        // Joins prefix and suffix, "felado" and "_nev" to "felado_nev". The temporary byte array
        // lives until the Mezo call is over, which is long enough for its constData().
        auto e = [&](const char* n) { return Mezo(f, (p + QString::fromLatin1(n)).toLatin1().constData()); };
        QStringList r = {e("_nev"), frmCMRDoc::CimSor(e("_irsz"), e("_varos"), e("_cim")), e("_orszag")};
        r.removeAll(QString());
        return r.join(QLatin1Char('\n'));
    };
}

}  // namespace

// A framed box of the page: its title takes as many lines as it wraps to,
// its value starts below.
void TCMRDocform::Doboz(double X, double Y, double W, double H, const QString& Cim,
                        QrElemek::TKoordinatan::TSzoveg Szoveg)
{
    // Draws on FLap, so the detail band must exist before a box is placed.
    auto* k = FLap->Add<TQRShape>();
    k->SetBounds(X, Y, W, H);
    TQRLabel* c = Felirat(FLap, X + 3, Y + 2, W - 6, 1, Cim, 6, false);
    // The title starts 1 high, is measured with stretching on, and is then fixed at that height,
    // since the value's position below depends on it.
    c->AutoStretch = true;
    c->Height = c->NeededHeight();
    c->AutoStretch = false;
    // In a box 80 high with a title of 20, the value starts 23 below the top and is 55 high,
    // ending 2 above the frame. An empty function leaves the space blank, as in the signature
    // boxes.
    if (Szoveg)
        Felirat(FLap, X + 3, Y + 3 + c->Height, W - 6, H - 5 - c->Height, std::move(Szoveg), 8, false);
}

// Can be called again for another document. The rows are opened before the old report is deleted,
// so a missing document raises its exception while the previous report is still whole. The band
// has to be created before the box methods run, because they place their boxes on it.
void TCMRDocform::Elokeszites()
{
    Megnyitas();
    delete Report;
    Report = QrElemek::A4Riport(this, L("CMRDoc"), L("CMR dokumentum"));
    const double w = Report->PrintAreaPx().width();
    FejlecKeszites(w);
    FLap = Report->CreateBand(rbDetail, L("DetailBand1"));
    // Room for the lowest text, which ends at 858 + 50 = 908.
    FLap->Height = 910;
    FelekDobozai(w);
    KuldemenyDobozai(w);
    FizetesDobozai(w);
    ZaroDobozok(w);
    // One detail per copy, each from a new page; its end counts the copy.
    FKert = 0;
    Report->OnNeedData = std::bind_front(&TCMRDocform::on_Report_NeedData, this);
    FLap->AfterPrint = std::bind_front(&TCMRDocform::on_DetailBand1_AfterPrint, this);
}

void TCMRDocform::Megnyitas()
{
    // The form is reused, and the last print left this one above its number of copies.
    FPeldany = 1;
    // All four are closed first, so that the new key takes effect on opening and no rows of the
    // previous document remain if the head is missing.
    for (TTervixQuery* q : {Fej, Kuldemeny, Jarmu, Fiz})
        q->Close();
    Fej->ParamByName(L("kod"))->SetAsInteger(CMR_Dokumentum_Kod);
    Fej->Open();
    // Only the head is required; a document without consignment, vehicle or payment lines still
    // prints, with those boxes empty.
    if (Fej->Eof())
        throw Exception(L("Az adott CMR dokumentum nem létezik!"));
    for (TTervixQuery* q : {Kuldemeny, Jarmu, Fiz}) {
        q->ParamByName(L("kod"))->SetAsInteger(CMR_Dokumentum_Kod);
        q->Open();
    }
}

void TCMRDocform::FejlecKeszites(double w)
{
    auto* fejlec = Report->CreateBand(rbPageHeader, L("PageHeaderBand1"));
    fejlec->Height = 40;
    // Felirat wraps its texts by default; the title is switched back to a single line.
    Felirat(fejlec, 0, 0, w * 0.6, 20, L("Nemzetközi fuvarlevél (CMR dokumentum)"), 12, true)->WordWrap = false;
    Felirat(fejlec, w * 0.6, 0, w * 0.4, 16,
            [this] { return L("Sorszám/Number: ") + frmCMRDoc::Sorszam(CMR_Dokumentum_Kod); }, 9, false)
        ->Alignment = Qt::AlignRight;
    Felirat(fejlec, w * 0.6, 18, w * 0.4, 16, [this] { return on_Peldany_Print(); }, 9, false)->Alignment =
        Qt::AlignRight;
}

// 1-5: the parties, the places and the documents.
void TCMRDocform::FelekDobozai(double w)
{
    // Two columns of equal width. The left boxes add up to 80 + 80 + 50 + 50 and the right ones to
    // 80 + 80 + 100, so both end at 260, where box 5 takes the full width. A changed height has to
    // be balanced on the other side.
    const double fel = w / 2;
    TDataSet* f = Fej;
    const auto m = [f](const char* n) { return MezoSzoveg(f, n); };
    Doboz(0, 0, fel, 80, L("1. Feladó (név, cím, ország) / Sender (name, address, country) / Absender (Name, Anschrift,"
                           " Land)"),
          Cimzett(f, "felado"));
    Doboz(fel, 0, fel, 80, L("16. Fuvarozó (név, cím, ország) / Carrier (name, address, country) / Frachtführer (Name,"
                             " Anschrift, Land)"),
          Cimzett(f, "fuv"));
    Doboz(0, 80, fel, 80, L("2. Átvevő (név, cím, ország) / Consignee (name, address, country) / Empfänger (Name,"
                            " Anschrift, Land)"),
          Cimzett(f, "atvevo"));
    Doboz(fel, 80, fel, 80, L("17. További fuvarozók / Successive carriers / Nachfolgende Frachtführer"), m("tov_fuv"));
    Doboz(0, 160, fel, 50, L("3. Az áru kiszolgáltatási helye / Place of delivery of the goods / Auslieferungsort des"
                             " Gutes"),
          [f] { return Felsorolas({Mezo(f, "arukisz_helyseg"), Mezo(f, "arukisz_orszag")}); });
    Doboz(fel, 160, fel, 100, L("18. A fuvarozó fenntartásai és észrevételei / Carrier's reservations and observations /"
                                " Vorbehalte und Bemerkungen der Frachtführer"),
          m("fuv_fennt"));
    Doboz(0, 210, fel, 50, L("4. Az áru átvételének helye és kelte / Place and date of taking over the goods / Ort und"
                             " Tag der Übernahme des Gutes"),
          [this] { return on_Atvetel_Print(); });
    Doboz(0, 260, w, 45, L("5. Mellékelt okmányok / Documents attached / Beigefügte Dokumente"), m("mellokm"));
}

// 6-12: the consignment lines in columns.
void TCMRDocform::KuldemenyDobozai(double w)
{
    // The Szel values are shares of the page width and add up to 1.00; a wider column has to take
    // its share from another.
    struct {
        const char* Cim;
        const char* Mezo;
        double Szel;
    } const oszlopok[] = {{"6. Jel és szám / Marks and Nos / Kennzeichen und Nummern", "kuld_jel", 0.14},
                          {"7. Darabszám / Number of packages / Anzahl der Packstücke", "kuld_db", 0.11},
                          {"8. Csomagolás módja / Method of packing / Art der Verpackung", "kuld_csomag", 0.14},
                          {"9. Az áru megnevezése / Nature of the goods / Bezeichnung des Gutes", "kuld_nev", 0.27},
                          {"10. Statisztikai szám / Statistical number / Statistiknummer", "kuld_statszam", 0.11},
                          {"11. Bruttó súly kg / Gross weight in kg / Bruttogewicht in kg", "kuld_brsuly", 0.12},
                          {"12. Térfogat m3 / Volume in m3 / Umfang in m3", "kuld_terfogat", 0.11}};
    double x = 0;
    TDataSet* k = Kuldemeny;
    for (const auto& o : oszlopok) {
        const double sz = w * o.Szel;
        // Copies the pointer to the literal, because the array and the loop's reference are gone
        // by the time the function prints.
        const char* mezo = o.Mezo;
        Doboz(x, 305, sz, 200, L(o.Cim), [k, mezo] { return Oszlop(k, mezo); });
        x += sz;
    }
}

// 13, 19: the sender's instructions and the payment.
void TCMRDocform::FizetesDobozai(double w)
{
    const double fel = w / 2;
    Doboz(0, 505, fel, 80, L("13. A feladó rendelkezései / Sender's instructions / Anweisungen des Absenders"),
          MezoSzoveg(Fej, "felado_rend"));
    TDataSet* fiz = Fiz;
    // Box 19 is split into four, each an eighth of the page. Its shared title stands at 507 above
    // them, and they end at 520 + 65 = 585, level with box 13.
    const double negyed = fel / 4;
    const char* fizCimek[][2] = {{"Fizetendő / To be paid by / Zu zahlen vom", "fiz_fizetendo"},
                                 {"Feladó / Sender / Absender", "fiz_felado"},
                                 {"Pénznem/Currency/Wahrung", "fiz_penznem"},
                                 {"Átvevő / Consignee / Empfanger", "fiz_atvevo"}};
    Felirat(FLap, fel + 3, 507, fel - 6, 12, L("19. Fizetési információk / Payment / Zahlung"), 6, false);
    for (int i = 0; i < 4; ++i) {
        const char* mezo = fizCimek[i][1];
        Doboz(fel + i * negyed, 520, negyed, 65, L(fizCimek[i][0]), [fiz, mezo] { return Oszlop(fiz, mezo); });
    }
}

// 14-18, 20-25: the carriage's terms, the vehicle, the signatures, the
// comment and the convention's text.
void TCMRDocform::ZaroDobozok(double w)
{
    // The rows follow without gaps: 585, 640, 685, 740, 810, ending at 855, just above the
    // convention's text at 858. Changing one height means moving everything below it and checking
    // the band's height in Elokeszites.
    const double fel = w / 2;
    TDataSet* f = Fej;
    const auto m = [f](const char* n) { return MezoSzoveg(f, n); };
    Doboz(0, 585, fel, 55, L("14. Visszatérítés / Cash on delivery / Rückerstattung"), m("visszater"));
    Doboz(fel, 585, fel, 55, L("15. Fuvardíjfizetési rendelkezések / Instructions as to payment for carriage /"
                               " Frachtzahlungsanweisungen"),
          [this] { return on_Fuvardij_Print(); });
    Doboz(0, 640, w, 45, L("20. Különleges megállapodások / Special agreements / Besondere Vereinbarungen"),
          m("kul_megall"));
    Doboz(0, 685, fel, 55, L("21. Kiállítás helye és ideje / Established in / Ausgefertigt in"),
          [f] { return Felsorolas({Mezo(f, "kiall_helye"), Mezo(f, "kiall_ideje")}); });
    Doboz(fel, 685, fel, 55, L("25. Jármű / Vehicle / Fahrzeug"), [this] { return on_Jarmu_Print(); });
    const double harmad = w / 3;
    // No value function: only the frame and title print, leaving room for signature and stamp.
    Doboz(0, 740, harmad, 70, L("22. A feladó aláírása és bélyegzője / Signature and stamp of the sender / Unterschrift"
                                " und Stempel des Absenders"),
          {});
    Doboz(harmad, 740, harmad, 70, L("23. A fuvarozó aláírása és bélyegzője / Signature and stamp of the carrier /"
                                     " Unterschrift und Stempel des Frachtführers"),
          {});
    Doboz(2 * harmad, 740, harmad, 70, L("24. Az áru átvétele / Goods received / Gut empfangen"), {});
    Doboz(0, 810, w, 45, L("Megjegyzés | Comment | Kommentar"), m("megjegyzes"));
    Felirat(FLap, 0, 858, w, 50,
            L("Ez a fuvarozás minden ellenkező kikötés ellenére a Nemzetközi Közúti Árufuvarozási Szerződésről szóló"
              " Egyezmény (CMR) hatálya alá tartozik. / This carriage is subject, notwithstanding any clause to the"
              " contrary, to the Convention on the Contract for the International Carriage of Goods by Road (CMR). /"
              " Diese Beförderung unterliegt trotz einer gegenteiligen Abmachung den Bestimmungen des Übereinkommens"
              " über den Beförderungsvertrag im internationalen Straßengüterverkehr (CMR)."),
            6, false);
}

// The total comes first: the second of three copies prints "3/2.".
QString TCMRDocform::on_Peldany_Print() const
{
    return L("Példány/Copy: ") + QString::number(OsszPld) + L("/") + QString::number(FPeldany) + L(".");
}

QString TCMRDocform::on_Atvetel_Print() const
{
    // The outer trim removes the joining blank when the place or the date is missing.
    return (Felsorolas({Mezo(Fej, "aruatv_helyseg"), Mezo(Fej, "aruatv_orszag")}) + L(" ") + Mezo(Fej, "aruatv_datum"))
        .trimmed();
}

QString TCMRDocform::on_Fuvardij_Print() const
{
    return L("Bérmentve / Freight paid / Frei: ") + Mezo(Fej, "fuvdij_bermentve") +
           L("\nBérmentés nélkül / Freight to be paid / Unfrei: ") + Mezo(Fej, "fuvdij_bermentes_nelkul");
}

QString TCMRDocform::on_Jarmu_Print() const
{
    // Only the first two vehicles fit the box.
    TDataSet* j = Jarmu;
    QStringList r;
    int n = 0;
    // Every copy prints this box again, so the walk starts from the first row each time.
    if (j->Active())
        for (j->First(); !j->Eof() && n < 2; j->Next(), ++n)
            r << (Mezo(j, "jarmu_nev") + L("  ") + Mezo(j, "jarmu_rendszam") + L("  ") + Mezo(j, "jarmu_raksuly"))
                     .trimmed();
    return r.join(QLatin1Char('\n'));
}

// With OsszPld 3 the calls raise FKert to 1, 2 and 3, and the fourth ends the report. The
// increment sits inside the comparison, so the first copy gets no forced page and the later ones
// do.
void TCMRDocform::on_Report_NeedData(QObject*, bool& Tobb)
{
    Tobb = FKert < OsszPld;
    if (Tobb)
        FLap->ForceNewPage = ++FKert > 1;
}

// Counting after the band keeps the number unchanged while a copy is being printed.
void TCMRDocform::on_DetailBand1_AfterPrint(TQRBand*, bool) { ++FPeldany; }

namespace frmCMRDoc {

// "9021", "Győr" and "Fő u. 1." give "9021 Győr, Fő u. 1."; a street alone comes without the
// comma.
QString CimSor(const QString& Irsz, const QString& Varos, const QString& Cim)
{
    QString r = (Irsz + L(" ") + Varos).trimmed();
    if (!Cim.trimmed().isEmpty())
        r = r.isEmpty() ? Cim.trimmed() : r + L(", ") + Cim.trimmed();
    return r;
}

// 123 gives "TVX00000123"; a key of more than eight digits is not cut.
QString Sorszam(int Kod)
{
    return L("TVX") + QStringLiteral("%1").arg(Kod, 8, 10, QLatin1Char('0'));
}

void CMRNyomtatas(int Kod)
{
    // Created at the first print and kept, so its queries are made once per run.
    if (!GDoc)
        GDoc = std::make_unique<TCMRDocform>();
    int pld = GUtolsoPld;
    // A cancelled question or a count outside 1 to 10 ends here, with the remembered count and the
    // form untouched.
    if (!kxquickreptools::PeldanyszamBekerese(pld, 1, 10) || pld < 1 || pld > 10)
        return;
    GUtolsoPld = pld;
    // Key and count must be set before Elokeszites, which binds the key to the queries. If the
    // document does not exist, its exception leaves this function before any preview opens.
    GDoc->CMR_Dokumentum_Kod = Kod;
    GDoc->OsszPld = pld;
    GDoc->Elokeszites();
    GDoc->Report->PreviewModal();
}

}  // namespace frmCMRDoc
