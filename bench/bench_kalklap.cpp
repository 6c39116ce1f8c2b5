// The costing sheet of a calculation of many parts prepared and written to
// PDF, against the same sheet drawn plainly in the same run, and against a
// calculation of a tenth of the parts (time per part).
//
// Creates the database bench_kalklap from schema/business (see benchdb.h)
// with two calculations of sheet-fed parts (N and N / 10 parts, default
// 200), each part with five stored cost rows. A turn prints both sheets to
// PDF files (the engine's cost lines prepared, every heading, the totals
// and the paper statistics) and draws the large one plainly: the job read
// with the engine's fields, its cost lines prepared by the engine, the
// quote, the parts and the paper summary read bare through libpq, every
// text of the sheet (the headings on every page, each part's two heading
// lines, the cost lines, the totals, the notes, the waste statistics, the
// paper summary, the footers) formatted and drawn with QPainter on a
// QPdfWriter, page by page at the sheet's row heights. The texts a page of
// both sides are printed, and the run fails when they differ. Both sides
// write the engine's step lines to the log in one write. Turns repeat
// until the ratios of two consecutive turns agree within 10 % (settle.h).
// Prints the time per part of the large sheet against the small one's, the
// large sheet against the plain drawing, the pages per second, the
// statements a sheet of each side and the peak memory.
//
//   bench_kalklap [parts]
#include "bench/benchkeret.h"
#include "bench/procstatus.h"
#include "bench/settle.h"
#include "costing/editor/kalklap.h"
#include "costing/editor/kalklapszovegek.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/naplokoteg.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixutils.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/forms.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"

#include <libpq-fe.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>

namespace {

// Result of one printed sheet: elapsed milliseconds and the number of pages the report made.
struct TLap {
    double Ms = 0;
    int Oldalak = 0;
};

// Prints job Munka to the file Pdf and measures it. The output name has to be on the report before
// the print call, and the timer starts after the form has been fetched, so creating the form on
// first use is not in the measured time.
TLap Kalklap(int Munka, const QString& Pdf)
{
    TRKalkLapForm* f = RKalkLap::GetKalkLapForm();
    f->Report->PrinterSettings.OutputFileName = Pdf;
    QElapsedTimer t;
    t.start();
    RKalkLap::KalkulaciosLapNyomtatas(Munka, true);
    // The members of a braced list are evaluated from left to right, so the time is taken before
    // the page count is asked for.
    return {benchdb::Ms(t), f->Report->PageCount()};
}

// The texts of each of the sheet's pages.
QList<int> LapSzovegek(const TQRPreparedPages& Lapok)
{
    QList<int> n;
    for (int i = 0; i < Lapok.Count(); ++i) {
        // The zero goes in before the operations are looked at, so last() belongs to this page and
        // a page without texts still has its entry. main compares the lists by page index and
        // depends on that.
        n.append(0);
        for (const TQRPageOp& op : Lapok.Page(i).Ops())
            n.last() += op.Kind == TQRPageOp::opText ? 1 : 0;
    }
    return n;
}

// The rows of a statement sent bare, values by column name.
class TNyers {
public:
    // Sends Sql with one parameter, $1, as text. The last argument 0 asks for the result as text
    // too, which S and F rely on when they read the values as strings.
    TNyers(PGconn* Conn, const char* Sql, const QByteArray& Param)
    {
        // The array only borrows the bytes of Param, which live until PQexecParams returns.
        const char* p[] = {Param.constData()};
        FR = PQexecParams(Conn, Sql, 1, nullptr, p, nullptr, nullptr, 0);
        if (PQresultStatus(FR) != PGRES_TUPLES_OK)
            throw Exception(QString::fromUtf8(PQerrorMessage(Conn)));
    }
    ~TNyers() { PQclear(FR); }
    // The object owns its PGresult and clears it in the destructor. A copy would clear the same
    // result twice, so copying is ruled out.
    TNyers(const TNyers&) = delete;
    TNyers& operator=(const TNyers&) = delete;
    int Sorok() const { return PQntuples(FR); }
    // Gives -1 for a name the result does not have. S and F accept that index and answer with an
    // empty string and 0.
    int Oszlop(const char* Nev) const { return PQfnumber(FR, Nev); }
    // An SQL null also arrives as an empty string, because libpq returns an empty value for it.
    // The caller cannot tell null from empty here.
    QString S(int Sor, int Oszlop) const
    {
        return Oszlop < 0 ? QString() : QString::fromUtf8(PQgetvalue(FR, Sor, Oszlop), PQgetlength(FR, Sor, Oszlop));
    }
    // Parses the text form of the value. An empty text, and so a null, becomes 0.
    double F(int Sor, int Oszlop) const { return Oszlop < 0 ? 0 : std::atof(PQgetvalue(FR, Sor, Oszlop)); }

private:
    PGresult* FR;
};

// The plain drawing: rows of texts at report pixels, laid onto A4 pages
// as the sheet's bands are (a row that does not fit starts the next page),
// with the title on the first page, the column headings on the others and
// the footer on every page.
class TRajz {
public:
    // One text in a row. X and Y count from the left edge of the print area and the top of the
    // row, and W is the width within which a right-aligned text is pushed to the edge.
    struct TSzoveg {
        double X = 0, Y = 0, W = 0;
        QString T;
        int Betu = 0;   // 0 normal, 1 bold, 2 the title
        bool Jobbra = false;
    };
    // A row moves as one unit and is not split between pages. Magas alone decides how far the next
    // row moves down, whatever the texts need, and Hatter stays an invalid colour when no
    // background is wanted.
    struct TSor {
        double Magas = 0;
        QList<TSzoveg> Sz;
        QColor Hatter;
    };

    // Cel is borrowed: it must be open for writing and stay so until Futtat has ended. The page
    // gets no margins of its own, so Terulet alone places the content.
    TRajz(QIODevice* Cel, const QRectF& Terulet) : FW(Cel), FTerulet(Terulet)
    {
        FW.setResolution(1200);
        FW.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        const QString csalad = QStringLiteral("DejaVu Sans");
        for (int i = 0; i < 3; ++i) {
            FBetuk[i] = QFont(csalad);
            // Futtat scales the painter by 12.5, which would enlarge the letters as well, so the
            // size is divided by the same factor: 8 points become 0.64, and 0.64 * 12.5 is 8 again
            // on paper.
            FBetuk[i].setPointSizeF((i == 2 ? 12 : 8) * 96.0 / 1200);
            FBetuk[i].setBold(i > 0);
        }
    }

    // A text of a row, empty ones left out as the sheet leaves them.
    static void Ir(TSor& Sor, double X, double Y, double W, const QString& T, int Betu = 0, bool Jobbra = false)
    {
        // Skipping the text leaves the row height alone, so a row with nothing to show still takes
        // its place on the page. A skipped text is not counted either.
        if (!T.isEmpty())
            Sor.Sz.append({X, Y, W, T, Betu, Jobbra});
    }

    // Lays the rows onto pages in their order. Cim opens page 1, Fejlec opens the later ones, and
    // Lablec is called with the number of the page being closed. FSzovegek gains one entry per
    // page and is not emptied at the start, so one object serves one run.
    void Futtat(const TSor& Cim, const TSor& Fejlec, const std::function<TSor(int)>& Lablec,
                const std::vector<TSor>& Sorok)
    {
        QPainter p(&FW);
        p.setRenderHint(QPainter::Antialiasing);
        // From here on coordinates are report pixels of 96 to the inch; one of them covers 12.5
        // units of the 1200 dpi page.
        p.scale(1200.0 / 96, 1200.0 / 96);
        int oldal = 0;
        double y = 0, teteje = 0;
        // Lower limit for rows, which is also where the footer starts. The footer's height is
        // asked for once, with page 1, so Lablec must return the same height for other pages.
        const double alja = FTerulet.bottom() - Lablec(1).Magas;
        // Closes the current page, if there is one, and opens the next. The writer already stands
        // on its first page when painting begins, so the first call skips the footer and newPage.
        const auto uj = [&] {
            if (oldal > 0) {
                // Drawn before oldal is raised and before a new counter is appended, so the footer
                // carries the number of the page it closes and its texts are counted there.
                Rajzol(p, Lablec(oldal), alja);
                FW.newPage();
            }
            ++oldal;
            // Rajzol counts into the last entry, so the entry has to exist before the heading of
            // the new page is drawn.
            FSzovegek.append(0);
            y = FTerulet.top();
            if (oldal > 1) {
                Rajzol(p, Fejlec, y);
                y += Fejlec.Magas;
            } else {
                Rajzol(p, Cim, y);
                y += Cim.Magas;
            }
            // Remembers where the rows begin below the heading. y still equal to it means that the
            // page has no row yet.
            teteje = y;
        };
        uj();
        for (const TSor& s : Sorok) {
            // A row that ends exactly at the footer stays: with 17 pixels left a row of 17 fits,
            // with 16 left it moves on. The second condition keeps a row taller than a page from
            // leaving an empty page behind; it is drawn on the fresh page as it is. The 0.01
            // absorbs rounding in the sums.
            if (y + s.Magas > alja + 0.01 && y > teteje + 0.01)
                uj();
            Rajzol(p, s, y);
            y += s.Magas;
        }
        // The lambda draws a footer just when another page follows, so the last page gets its own
        // here.
        Rajzol(p, Lablec(oldal), alja);
        // Ending the painter completes the PDF on the device. It has to happen before the caller
        // closes the file.
        p.end();
        FOldalak = oldal;
    }
    int Oldalak() const { return FOldalak; }
    // The texts drawn on each page.
    const QList<int>& Szovegek() const { return FSzovegek; }

private:
    // Draws one row with its top at y, the background first so that it does not cover the texts.
    // The caller moves y on; nothing here checks whether the row fits.
    void Rajzol(QPainter& p, const TSor& s, double y)
    {
        if (s.Hatter.isValid())
            p.fillRect(QRectF(FTerulet.left(), y, 718, s.Magas), s.Hatter);
        for (const TSzoveg& t : s.Sz) {
            // The font is set only when it differs from the one in use. FBetu is a member, so the
            // saving carries over from row to row and page to page while the same painter is
            // active.
            if (t.Betu != FBetu) {
                p.setFont(FBetuk[t.Betu]);
                FBetu = t.Betu;
            }
            // The box starts at the row's own offset and is 22 high for the title and 17 for other
            // texts, matching the line steps of the row builders.
            p.drawText(QRectF(FTerulet.left() + t.X, y + t.Y, t.W, t.Betu == 2 ? 22 : 17),
                       (t.Jobbra ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine, t.T);
            ++FSzovegek.last();
        }
    }

    QPdfWriter FW;
    QRectF FTerulet;
    QFont FBetuk[3];
    // -1 matches no font index, so the first text drawn sets its font.
    int FBetu = -1;
    int FOldalak = 0;
    QList<int> FSzovegek;
};

// Result of one plain drawing. Szovegek has an entry for each page, in the same form as the list
// LapSzovegek returns, so the two can be compared page by page.
struct TEgyszeru {
    double Ms = 0;
    int Oldalak = 0;
    QList<int> Szovegek;
};

// The sheet of the job drawn plainly (see the top of the file).
TEgyszeru Egyszeru(PGconn* Bare, int Munka, const QRectF& Terulet, const QString& Pdf)
{
    using TervixUtils::EzresTagoltEgesz;
    // Started before the job is read, so the time holds the queries, the engine's preparation, the
    // building of the rows and the writing of the file.
    QElapsedTimer t;
    t.start();
    // The engine's step lines go to the log in one write, as the sheet's do.
    const TervixNaplo::TNaploKoteg naploKoteg;
    // The query is created with a null argument and held by the unique_ptr, which deletes it at
    // the end of the function. The md and mf lambdas read its current record until the last row is
    // built.
    const std::unique_ptr<TTervixQuery> m(KalkLap::KalkMunkaQuery(nullptr));
    m->ParamByName(QStringLiteral("kod"))->SetAsInteger(Munka);
    m->Open();
    // Takes the opened job query, so Open comes first. The cost lines are then walked in
    // GyekData->TKtg.
    GyekData->PrepareTKtg(m.get());
    const QByteArray kod = QByteArray::number(Munka);
    const TNyers tagok(Bare, "select * from tag where tag.munka=$1 order by kod", kod);
    // Raw sheets are rounded up part by part before they are summed: 1100 sheets at vagas 3 need
    // 367, at vagas 1 they need 1100. The cast to float keeps the division from dropping the
    // fraction before ceil, and a vagas of 0 becomes null and then counts as 0 instead of failing
    // the statement.
    const TNyers anyagok(
        Bare,
        "select papirnev, cast(papirx as float) papirx, cast(papiry as float) papiry,"
        " cast(papirsuly as float) as papirsuly,"
        " cast(sum(coalesce(ceil(biv::float / nullif(vagas, 0)), 0)) as float) as nyersiv, szi,"
        " cast(sum(panyag) as float) as panyag, tag.minimumanyag, tag.techkod from tag"
        " where tag.munka = $1 group by papirnev, papirx, papiry, papirsuly, szi, minimumanyag,"
        " tag.techkod order by papirnev, papirx, papiry",
        kod);
    // The left joins keep the quote's row when its partner or contact is not found; their columns
    // are then null and read as empty texts.
    const TNyers ajanlat(Bare,
                         "select a.szam, a.cim, a.partner, a.userkod, a.kelt, a.rendszam, a.egyszerumod,"
                         " p.company, p.tel, p.belsos, p.ugyintezo, p.lfed, p.fed, p.fedanyag, p.fedalv,"
                         " n.nev as kontakt, n.tel as kontakttel from ajanlat a left join partner p on p.code=a.partner"
                         " left join nev n on n.kod=a.nev where a.szam=$1",
                         QByteArray::number(m->FieldByName(QStringLiteral("ajanlat"))->AsInteger()));
    // md gives a field as its display format shows it, mf its bare number. Texts meant for the
    // page go through md, tests and divisions through mf.
    const auto md = [&](const char* n) { return m->FieldByName(QString::fromLatin1(n))->DisplayText(); };
    const auto mf = [&](const char* n) { return m->FieldByName(QString::fromLatin1(n))->AsFloat(); };
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    // The price per piece column appears when either the profile or the stored setting asks for
    // it. It governs the fifth heading of the first page and the fifth figure of the cost lines.
    const bool dbar = profil.KalkLapNorma() || GyekDataModule::AdmParam.kalklapondarabar;
    const QString fej[] = {QStringLiteral("Művelet/tétel"), QStringLiteral("Mennyiség"), QStringLiteral("Egységár"),
                           QStringLiteral("Érték"), QStringLiteral("Db. ár")};
    // Left edges and widths of the five columns, index by index with fej. The cost lines below
    // repeat these positions as plain numbers, so a column has to be moved in both places.
    const double fejx[] = {0, 335, 475, 565, 645}, fejw[] = {330, 95, 85, 75, 73};

    // The title, the job line and the headings on the first page.
    TRajz::TSor cim;
    // The sum is 114: the column headings stand at 95 and take 19 more. The height is not derived
    // from the texts, so a line added to the title needs it raised by hand.
    cim.Magas = 4 * 17 + 6 + 19 + 21;
    const bool van = ajanlat.Sorok() > 0;
    // Without a quote row each value is empty and Ir leaves it out, while the labels stay. Reading
    // row 0 of an empty result is avoided this way.
    const auto a = [&](const char* n) { return van ? ajanlat.S(0, ajanlat.Oszlop(n)) : QString(); };
    TRajz::Ir(cim, 0, 0, 718, QStringLiteral("Kalkulációs lap"), 2);
    const QString c1[] = {QStringLiteral("Megrendelő:"), QStringLiteral("Kapcsolattartó:"), QStringLiteral("Belső:")};
    const QString e1[] = {a("company"), QString(), QString()};
    for (int i = 0; i < 3; ++i) {
        // Three blocks of 240 pixels, each an 88 wide label and a 150 wide value: the second label
        // starts at 240 and its value at 328.
        TRajz::Ir(cim, i * 240, 24, 88, c1[i]);
        TRajz::Ir(cim, i * 240 + 88, 24, 150, e1[i], 1);
    }
    TRajz::Ir(cim, 0, 41, 80, QStringLiteral("Munkacím:"));
    TRajz::Ir(cim, 80, 41, 390, van ? a("szam") + QLatin1Char(' ') + a("cim") : QString(), 1);
    TRajz::Ir(cim, 480, 41, 70, QStringLiteral("Kalkulálta:"));
    TRajz::Ir(cim, 480, 58, 70, QStringLiteral("Kelt:"));
    TRajz::Ir(cim, 550, 58, 168, a("kelt"));
    TRajz::Ir(cim, 0, 74, 75, QStringLiteral("Példányszám:"));
    TRajz::Ir(cim, 75, 74, 90, md("pld"), 1);
    TRajz::Ir(cim, 170, 74, 75, QStringLiteral("Vágott méret:"));
    TRajz::Ir(cim, 245, 74, 120, md("meretx") + QStringLiteral(" × ") + md("merety") + QStringLiteral(" mm"), 1);
    TRajz::Ir(cim, 368, 74, 64, QStringLiteral("Terjedelem:"));
    const QString o = m->FieldByName(QStringLiteral("oldal"))->AsString();
    // The suffix is added only to a stored value; otherwise an empty field would print the bare
    // word and add a text to the page.
    TRajz::Ir(cim, 434, 74, 128, o.isEmpty() ? o : o + QStringLiteral(" oldal"), 1);
    TRajz::Ir(cim, 565, 74, 60, QStringLiteral("Kötészet:"));
    TRajz::Ir(cim, 625, 74, 93, m->FieldByName(QStringLiteral("kottipus"))->AsString(), 1);
    for (int i = 0; i < 5; ++i)
        if (i < 4 || dbar)
            TRajz::Ir(cim, fejx[i], 95, fejw[i], fej[i], 1, i > 0);
    TRajz::TSor fejlec;
    fejlec.Magas = 19;
    for (int i = 0; i < 5; ++i)
        TRajz::Ir(fejlec, fejx[i], 0, fejw[i], fej[i], 1, i > 0);
    // Built once before the paging, so all footers show the same minute even when the drawing runs
    // past it.
    const QString bal = Application()->Title() + QStringLiteral(" - ") + TervixCommonTools::Nyomda.nev
                        + QStringLiteral(" - ") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd. hh:mm"));
    const QString jobb = QStringLiteral(" (%1/%2)").arg(md("ajanlat"), md("verzio"));
    // Called by Futtat for each page, and once more with 1 just to learn the height. The height
    // therefore must not depend on Oldal.
    const auto lablec = [&](int Oldal) {
        TRajz::TSor l;
        l.Magas = 19;
        TRajz::Ir(l, 0, 2, 420, bal);
        TRajz::Ir(l, 420, 2, 298, QString::number(Oldal) + QStringLiteral(". oldal") + jobb, 0, true);
        return l;
    };

    // The parts by code, for their headings and statistics.
    QHash<int, int> tagSor;
    // The column index is looked up once for the loop; tf and ts below look theirs up by name at
    // each call.
    const int tKod = tagok.Oszlop("kod");
    for (int i = 0; i < tagok.Sorok(); ++i)
        tagSor.insert(int(tagok.F(i, tKod)), i);
    const auto tf = [&](int Sor, const char* n) { return tagok.F(Sor, tagok.Oszlop(n)); };
    const auto ts = [&](int Sor, const char* n) { return tagok.S(Sor, tagok.Oszlop(n)); };

    std::vector<TRajz::TSor> sorok;
    // Twice the number of cost lines leaves room for a heading above each of them. It is an
    // estimate: the vector grows by itself if the statistics need more.
    sorok.reserve(size_t(GyekData->TKtg->RecordCount()) * 2);
    // Each part's heading lines, then its cost lines; the separately priced after the totals.
    TDataSet* k = GyekData->TKtg;
    // The fields are looked up once; each pointer then gives the value of whatever record the loop
    // stands on.
    TField *fTag = k->FieldByName(QStringLiteral("tag")), *fNev = k->FieldByName(QStringLiteral("NEV")),
           *fMenny = k->FieldByName(QStringLiteral("MENNYISEG")), *fMe = k->FieldByName(QStringLiteral("ME")),
           *fAr = k->FieldByName(QStringLiteral("AR")), *fTotal = k->FieldByName(QStringLiteral("TOTAL")),
           *fPerdb = k->FieldByName(QStringLiteral("PERDB")), *fDev = k->FieldByName(QStringLiteral("dev")),
           *fKulon = k->FieldByName(QStringLiteral("kulonar")), *fMuv = k->FieldByName(QStringLiteral("MUVELET"));
    // Separately priced lines are held back here and join the other rows after the totals block.
    std::vector<TRajz::TSor> kulon;
    int elozo = 0;
    // Needed because a first group with tag 0 would equal the starting value of elozo and get no
    // heading.
    bool elso = true;
    const double pld = mf("pld");
    // A heading is made whenever the tag differs from the previous line's, so the lines of a part
    // must follow one another in TKtg. Scattered lines would repeat the heading.
    for (k->First(); !k->Eof(); k->Next()) {
        const int tag = fTag->AsInteger();
        if (elso || tag != elozo) {
            TRajz::TSor g;
            const auto it = tagSor.constFind(tag);
            // A tag that is no stored part belongs to one of the general groups. These get one
            // heading line, 21 high, where a part gets two, 38 high.
            if (it == tagSor.cend()) {
                g.Magas = 17 + 4;
                TRajz::Ir(g, 0, 2, 718,
                          tag == KoltsegLista::TagAnyag         ? QStringLiteral("Anyag")
                          : tag == KoltsegLista::TagAlvallalkozo ? QStringLiteral("Alvállalkozók")
                                                                 : QStringLiteral("Egyéb művelet"),
                          1);
            } else {
                const int r = *it;
                g.Magas = 2 * 17 + 4;
                TRajz::Ir(g, 0, 2, 718,
                          QStringLiteral("%1 oldal %2+%3 szín").arg(ts(r, "oldal"), ts(r, "szin1"), ts(r, "szin2")), 1);
                // The addition is the difference of gross and net sheets: biv 1100 and niv 1000
                // give 1000 + 100 = 1100.
                TRajz::Ir(g, 0, 19, 718,
                          QStringLiteral("%1 nettó ív + %2 hozzálék = %3 ív %4 %5 g/m2")
                              .arg(EzresTagoltEgesz(tf(r, "niv")), EzresTagoltEgesz(tf(r, "biv") - tf(r, "niv")),
                                   EzresTagoltEgesz(tf(r, "biv")), ts(r, "papirnev"), ts(r, "papirsuly")));
            }
            // The heading goes in before the line's kind is looked at, so a group made up of
            // separately priced lines still shows its heading here, without lines under it.
            sorok.push_back(std::move(g));
            elozo = tag;
            elso = false;
        }
        TRajz::TSor d;
        d.Magas = 17;
        // A perdb above 1 is shown beside the name, and the quantity is also given divided by it:
        // perdb 4 with a quantity of 1000 adds (4) to the name and (250) to the quantity.
        const double perdb = fPerdb->AsFloat();
        const QString perdbSzoveg = perdb > 1 ? QStringLiteral(" (%1)").arg(perdb) : QString();
        // These lines get a plus sign and leave out the perdb remarks, the currency and the price
        // per piece. The continue still moves to the next record, since Next stands in the loop's
        // header.
        if (fKulon->AsBoolean()) {
            TRajz::Ir(d, 0, 0, 330, QStringLiteral("+ ") + fNev->AsString());
            TRajz::Ir(d, 335, 0, 95, fMenny->DisplayText(), 0, true);
            TRajz::Ir(d, 435, 0, 38, fMe->AsString());
            TRajz::Ir(d, 475, 0, 85, fAr->DisplayText(), 0, true);
            TRajz::Ir(d, 565, 0, 75, fTotal->DisplayText(), 1, true);
            kulon.push_back(std::move(d));
            continue;
        }
        TRajz::Ir(d, 0, 0, 330, fNev->AsString() + perdbSzoveg, fMuv->AsInteger() == 8 ? 1 : 0);
        TRajz::Ir(d, 335, 0, 95,
                  fMenny->DisplayText() + (perdb > 1 ? QStringLiteral(" (%1)").arg(fMenny->AsFloat() / perdb) : QString()),
                  0, true);
        TRajz::Ir(d, 435, 0, 38, fMe->AsString());
        const QString dev = fDev->AsString();
        TRajz::Ir(d, 475, 0, 85, fAr->DisplayText() + (dev.isEmpty() ? QString() : QLatin1Char(' ') + dev), 0, true);
        TRajz::Ir(d, 565, 0, 75, fTotal->DisplayText(), 1, true);
        // A total of 11000 at 1000 copies gives 11.00. Below one copy a dash is printed, which
        // also avoids dividing by zero.
        if (dbar)
            TRajz::Ir(d, 645, 0, 73, pld < 1 ? QStringLiteral("-") : QString::number(fTotal->AsFloat() / pld, 'f', 2),
                      0, true);
        sorok.push_back(std::move(d));
    }

    // The totals, one block of a line for each figure.
    TRajz::TSor osszesito;
    // Adds one line to the totals block: each text is placed at the block's present height, then
    // the height grows by 17, so the first line stands at 0 and the second at 17. The tuple holds
    // left edge, width, text, bold and right-aligned. The whole block is a single row and so stays
    // on one page.
    const auto osszeg = [&](std::initializer_list<std::tuple<double, double, QString, bool, bool>> Sz) {
        for (const auto& [x, w, t, b, j] : Sz)
            TRajz::Ir(osszesito, x, osszesito.Magas, w, t, b ? 1 : 0, j);
        osszesito.Magas += 17;
    };
    const double xP = 110, xV = 160, xB = 260, xE = 360, xEB = 460, xR = 560;
    osszeg({{0, 100, QStringLiteral("Előkészítés:"), false, false}, {xV, 95, md("elokeszit"), false, true},
            {xE, 95, md("eelo"), false, true}});
    osszeg({{0, 100, QStringLiteral("Nyomás:"), false, false}, {xV, 95, md("nyomas"), false, true},
            {xE, 95, md("enyom"), false, true}});
    osszeg({{0, 100, QStringLiteral("Kötészet:"), false, false}, {xV, 95, md("koteszet"), false, true},
            {xE, 95, md("ekot"), false, true}});
    // Each entry is a label followed by seven field names, used by position: 1 and 2 in the first
    // line of the group, 3 to 7 in its second. The order within an entry decides the column a
    // figure lands in.
    const char* csoportok[][8] = {{"Művelet:", "muvelet", "emuv", "fed", "muvfed", "efed", "emuvfed", "MuvPer"},
                                  {"Anyag:", "anyag", "eanyag", "anyagfed", "branyag", "eanyagfed", "ebranyag", "anyagPer"},
                                  {"Alvállalkozó:", "alvall", "ealv", "alvfed", "bralv", "ealvfed", "ebralv", "AlvPer"}};
    // Runs parallel to csoportok: the percentage at index i belongs to group i.
    const char* szazalekok[] = {"fedezet", "afedezet", "fedalv"};
    for (int i = 0; i < 3; ++i) {
        const char* const* c = csoportok[i];
        osszeg({{0, 100, QString::fromUtf8(c[0]), false, false}, {xV, 95, md(c[1]), false, true},
                {xE, 95, md(c[2]), false, true}});
        osszeg({{0, 100, QStringLiteral("Fedezet %:"), false, false}, {xP, 48, md(szazalekok[i]), true, true},
                {xV, 95, md(c[3]), false, true}, {xB, 95, md(c[4]), true, true}, {xE, 95, md(c[5]), false, true},
                {xEB, 95, md(c[6]), true, true}, {xR, 80, md(c[7]), false, true}});
    }
    // At zero the line is left out together with its height, so what follows moves up by 17. The
    // exchange rate line below works the same way.
    if (mf("egyeb") != 0)
        osszeg({{0, 160, QStringLiteral("Eng./felár %:"), false, false}, {xP, 48, md("egyeb"), false, true},
                {xV, 95, md("EgyebAr2"), true, true}, {xE, 95, md("EEgyebAr"), true, true}});
    const QString penz = TervixCommonTools::Nyomda.dev.isEmpty() ? QStringLiteral("Ft") : TervixCommonTools::Nyomda.dev;
    // With NettoTotalLatszik off the two net figures are empty and not drawn, but the line keeps
    // its height.
    osszeg({{0, 100, QStringLiteral("Összesen:"), true, false}, {xV, 95, md("total"), true, true},
            {xB + 2, 40, penz, false, false}, {xE, 95, md("ear"), true, true},
            {xEB + 2, 50, penz + QStringLiteral("/db"), false, false},
            {xB + 40, 58, GyekDataModule::NettoTotalLatszik ? md("netto") : QString(), false, true},
            {xEB + 50, 48, GyekDataModule::NettoTotalLatszik ? md("enetto") : QString(), false, true}});
    // The label is printed even without a quote; only the figure depends on finding one.
    osszeg({{0, 100, QStringLiteral("Kiajánlott ár:"), true, false},
            {xV, 95, van ? m->FieldByName(QStringLiteral("kitotal"))->DisplayText() : QString(), true, true},
            {xR, 80, profil.KalkLapKiosszes() ? md("kiosszes") : QString(), false, true}});
    // A rate of 0 or 1 leaves the amounts as they are, so no line is made for it.
    if (mf("arfolyam") != 0 && mf("arfolyam") != 1)
        osszeg({{0, 100, QStringLiteral("Árfolyam:"), false, false}, {xV, 95, md("arfolyam"), true, true}});
    // The block is moved away here, so osszeg may not be used after this point.
    sorok.push_back(std::move(osszesito));
    for (TRajz::TSor& r : kulon)
        sorok.push_back(std::move(r));
    TRajz::TSor jegyzet;
    jegyzet.Magas = 4 + 17;
    TRajz::Ir(jegyzet, 0, 4, 300, QStringLiteral("Nettó terméksúly: ") + md("suly") + QStringLiteral(" kg"));
    const QString memo = m->FieldByName(QStringLiteral("memo"))->AsString();
    // The memo becomes one text on a second line, at 21, and raises the row from 21 to 38.
    if (!memo.isEmpty()) {
        TRajz::Ir(jegyzet, 0, jegyzet.Magas, 718, memo);
        jegyzet.Magas += 17;
    }
    sorok.push_back(std::move(jegyzet));

    // The waste statistics of every part and the paper summary, each under its headings.
    const auto fejsor = [&](const QStringList& Cimek, const QList<double>& Xs, const QList<double>& Ws) {
        TRajz::TSor h;
        h.Magas = 17 + 8;
        for (int i = 0; i < Cimek.size(); ++i)
            TRajz::Ir(h, Xs[i], 8, Ws[i], Cimek[i], 1, i > 1);
        sorok.push_back(std::move(h));
    };
    if (GyekDataModule::AdmParam.kalklapeselekstat) {
        const QList<double> ex = {0, 110, 320, 380, 420, 500, 540, 610, 650}, ew = {108, 208, 58, 38, 78, 38, 68, 38, 68};
        fejsor({QStringLiteral("Tag"), QStringLiteral("Anyag"), QStringLiteral("Nettó kg"), QStringLiteral("%"),
                QStringLiteral("Hozzálék kg"), QStringLiteral("%"), QStringLiteral("Eselék kg"), QStringLiteral("%"),
                QStringLiteral("Bruttó kg")},
               ex, ew);
        for (int r = 0; r < tagok.Sorok(); ++r) {
            TRajz::TSor e;
            e.Magas = 17;
            TRajz::Ir(e, ex[1], 0, ew[1],
                      QStringLiteral("%1 %2 g/m2 %3x%4 mm").arg(ts(r, "papirnev"), ts(r, "papirsuly"), ts(r, "papirx"),
                                                               ts(r, "papiry")));
            // The values are matched by position, so their order has to follow the members of the
            // structure Eselek takes.
            const KalkLapSzoveg::TEselek v = KalkLapSzoveg::Eselek(
                {tf(r, "niv"), tf(r, "maxoldal"), tf(r, "meretx"), tf(r, "merety"), tf(r, "biv"), tf(r, "vagas"),
                 tf(r, "papirx"), tf(r, "papiry"), tf(r, "papirsuly"), tf(r, "nhozalek"), tf(r, "khozalek")});
            const QString sz[] = {QString::number(v.Netto), v.NettoSzazalek, QString::number(v.Hozzalek),
                                  v.HozzalekSzazalek, QString::number(v.Eselek), v.EselekSzazalek,
                                  QString::number(v.Brutto)};
            // sz holds the seven figures that come after the first two columns, hence the shift:
            // sz[0] goes to ex[2].
            for (int i = 0; i < 7; ++i)
                TRajz::Ir(e, ex[i + 2], 0, ew[i + 2], sz[i], 0, true);
            sorok.push_back(std::move(e));
        }
    }
    if (GyekDataModule::AdmParam.kalklappapirosszesites) {
        const QList<double> ax = {0, 250, 300, 345, 445, 525, 585, 655}, aw = {248, 48, 43, 98, 78, 58, 68, 63};
        fejsor({QStringLiteral("Anyag"), QStringLiteral("g/m2"), QStringLiteral("Sz.i."), QStringLiteral("Nyers méret"),
                QStringLiteral("Mennyiség"), QStringLiteral("Kg"), QStringLiteral("Ft"), QStringLiteral("Minimum")},
               ax, aw);
        const auto af = [&](int Sor, const char* n) { return anyagok.F(Sor, anyagok.Oszlop(n)); };
        const auto as = [&](int Sor, const char* n) { return anyagok.S(Sor, anyagok.Oszlop(n)); };
        // whole numbers with thousands, none for nought, as the sheet's mask shows them
        const auto egesz = [](double v) { return std::llround(v) == 0 ? QString() : EzresTagoltEgesz(v); };
        for (int r = 0; r < anyagok.Sorok(); ++r) {
            TRajz::TSor e;
            e.Magas = 17;
            const double nyers = af(r, "nyersiv");
            const qint64 kg = KalkLapSzoveg::AnyagPapirKg(nyers, af(r, "papirx"), af(r, "papiry"), af(r, "papirsuly"),
                                                          TervixCommonTools::Nyomda.MeretValto);
            const QString sz[] = {as(r, "papirnev"), as(r, "papirsuly"), as(r, "szi"),
                                  as(r, "papirx") + QLatin1Char('x') + as(r, "papiry"), EzresTagoltEgesz(nyers),
                                  EzresTagoltEgesz(double(kg)), egesz(af(r, "panyag")),
                                  QString::number(af(r, "minimumanyag"))};
            for (int i = 0; i < 8; ++i)
                TRajz::Ir(e, ax[i], 0, aw[i], sz[i], 0, i > 0);
            // White is set explicitly and is a valid colour, so each row of this table gets a
            // filled rectangle, unlike the rows that leave Hatter alone.
            e.Hatter = KalkLapSzoveg::MinimumAlatt(int(af(r, "techkod")), nyers, double(kg), af(r, "minimumanyag"))
                           ? QColor(0xFF, 0xCA, 0xCD)
                           : QColor(Qt::white);
            sorok.push_back(std::move(e));
        }
    }
    TRajz::TSor vege;
    vege.Magas = 17 + 4;
    TRajz::Ir(vege, 0, 4, 300, QStringLiteral("Létrehozva: ") + md("kelt"));
    sorok.push_back(std::move(vege));

    QFile f(Pdf);
    // The file is opened once all rows are ready, so an error while reading the data leaves an
    // earlier PDF untouched.
    if (!f.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("A fájl nem írható: %1").arg(Pdf));
    // The file is declared before the drawing object and so outlives it, which the borrowed device
    // needs.
    TRajz r(&f, Terulet);
    r.Futtat(cim, fejlec, lablec, sorok);
    // Closing flushes the buffered bytes, so the time taken on the next line includes writing them
    // out.
    f.close();
    return {benchdb::Ms(t), r.Oldalak(), r.Szovegek()};
}

// Stores one job with its parts and their cost rows. Part n of job Kod gets the code Kod * 1000 +
// n, so job 1 ends at 1200 with 200 parts and job 2 starts at 2001.
void Munka(TPgConnection& Conn, int Kod, int Tagok)
{
    Conn.ExecSQL(QStringLiteral("insert into munka (kod, ajanlat, verzio, cim, pld, meretx, merety, oldal)"
                                " values ($1, 1234, 1, 'Katalógus', 1000, 210, 297, '8')"),
                 {Kod});
    // n % 5 spreads the parts over five papers, from Offset 80 to Offset 120, so the paper summary
    // has several groups to add up.
    Conn.ExecSQL(QStringLiteral("insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, szin1, szin2,"
                                " papirnev, papirsuly, papirx, papiry, meretx, merety, biv, niv, vagas, nhozalek)"
                                " select $1 * 1000 + n, $1, n % 5, 1, 1, 8, 8, 4, 4, 'Offset ' || (80 + n % 5 * 10),"
                                " 80 + n % 5 * 10, 700, 1000, 210, 297, 1100, 1000, 1, 100"
                                " from generate_series(1, $2) n"),
                 {Kod, Tagok});
    // Selects from the parts just stored, so it has to come after them. Row m costs 10 + m a unit
    // and 1000 times that in total, and row 2 has perdb 4, which brings the bracketed remarks onto
    // the sheet.
    Conn.ExecSQL(QStringLiteral("insert into tagktg (kod, nev, muvelet, mennyiseg, perdb, ar, total)"
                                " select t.kod, 'Művelet ' || m, m, 1000, case when m = 2 then 4 else 1 end,"
                                " 10 + m, 1000 * (10 + m) from tag t, generate_series(1, 5) m where t.munka = $1"),
                 {Kod});
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that. No display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The lower limit of 10 keeps kis at 1 or more, and the time per part is divided by kis. An
    // argument that is not a number reads as 0 and so becomes 10.
    const int parts = argc > 1 ? std::max(10, atoi(argv[1])) : 200;
    const int kis = parts / 10;
    return benchdb::Futtatas("bench_kalklap", [&] {
        // Declared first and so destroyed last, after the other locals of the run.
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_kalklap"));
        conn.ExecSQL(QStringLiteral("insert into gep (kod, nev, techkod) values (1, 'Heidelberg', 1)"));
        Munka(conn, 1, parts);
        Munka(conn, 2, kis);
        // Refreshes the planner's statistics after the bulk inserts, so the measured queries are
        // planned for the real row counts.
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 7;
        TervixCommonTools::Nyomda.MeretValto = 1000;
        GetGyekData();
        QTemporaryDir dir;
        const QString nagyPdf = dir.filePath(QStringLiteral("nagy.pdf")),
                      kisPdf = dir.filePath(QStringLiteral("kis.pdf")),
                      egyszeruPdf = dir.filePath(QStringLiteral("egyszeru.pdf"));
        Kalklap(1, nagyPdf);  // first use: the holder and the caches
        // A second connection for the plain drawing's own reads. What goes through it is not
        // counted by conn.
        const benchdb::TBare bare(QStringLiteral("bench_kalklap"));
        // Both sides get the same print area, without which the page breaks could not agree.
        const QRectF terulet = RKalkLap::GetKalkLapForm()->Report->PrintAreaPx();
        // the statements of one sheet on each side (the plain drawing's own three reads sent bare)
        quint64 u0 = conn.StatementsSent();
        Kalklap(1, nagyPdf);
        const quint64 lapUtasitas = conn.StatementsSent() - u0;
        u0 = conn.StatementsSent();
        Egyszeru(bare.Kapcsolat(), 1, terulet, egyszeruPdf);
        // The 3 stands for the three TNyers reads in Egyszeru, which the counter of conn does not
        // see. It has to change along with their number.
        const quint64 egyszeruUtasitas = conn.StatementsSent() - u0 + 3;
        // Taken once each side has run, so the growth reported at the end is what the repeated
        // turns add.
        const qint64 hwm0 = StatusKb("VmHWM:");
        // Filled inside the turns and read after them, so these two hold the values of the last
        // turn.
        int oldalak = 0;
        TEgyszeru egyszeru;
        const TSettled s = Settle([&] {
            const TLap kicsi = Kalklap(2, kisPdf);
            const TLap nagy = Kalklap(1, nagyPdf);
            oldalak = nagy.Oldalak;
            egyszeru = Egyszeru(bare.Kapcsolat(), 1, terulet, egyszeruPdf);
            std::vector<TRatio> r(3);
            r[0].Name = "ms per part, " + std::to_string(parts) + " against " + std::to_string(kis) + " parts";
            // Divided by the number of parts so that the two sizes compare: 400 ms for 200 parts
            // and 40 ms for 20 are both 2 ms a part. A larger figure for the big sheet means that
            // the time grows faster than the parts.
            r[0].Figure = nagy.Ms / parts;
            r[0].Reference = kicsi.Ms / kis;
            r[1].Name = "sheet against the same texts drawn plainly";
            r[1].Figure = nagy.Ms;
            r[1].Reference = egyszeru.Ms;
            r[2].Name = "pages per second, sheet against plain drawing";
            // Ms is turned into seconds first: 50 pages in 500 ms are 100 pages a second.
            r[2].Figure = nagy.Oldalak / (nagy.Ms / 1000);
            r[2].Reference = egyszeru.Oldalak / (egyszeru.Ms / 1000);
            r[2].Unit = "p/s";
            // This line is made from the same two times as the one above, so it has nothing of its
            // own to say about whether the turns agree.
            r[2].Settles = false;
            return r;
        });
        // Read before the sheet is prepared once more below, so that extra layout does not enter
        // the figure.
        const qint64 hwm = StatusKb("VmHWM:");
        // TKtg still holds the lines of job 1, the last one prepared in a turn, so the count
        // belongs to the large sheet.
        std::printf("costing sheet of %d parts (%d cost lines, %d pages) and of %d parts, written to PDF\n", parts,
                    GyekData->TKtg->RecordCount(), oldalak, kis);
        std::printf("statements a sheet: sheet %llu, plain drawing %llu\n", static_cast<unsigned long long>(lapUtasitas),
                    static_cast<unsigned long long>(egyszeruUtasitas));
        PrintSettled(s, "sheet", "plain");
        // What each side draws: the PDF writer's time goes by the texts a page.
        TRKalkLapForm* f = RKalkLap::GetKalkLapForm();
        // Lays the large sheet out again without printing it, to get at its prepared pages.
        f->Megnyitas(1);
        f->Report->Prepare();
        // The counts are copied into a list of their own, so they survive ClearPrepared on the
        // next line.
        const QList<int> lapSzovegek = LapSzovegek(f->Report->Printer()->Pages());
        f->Report->ClearPrepared();
        // The start value 0LL makes the sum a long long, as the %lld in the format below requires.
        const auto osszes = [](const QList<int>& l) { return std::accumulate(l.begin(), l.end(), 0LL); };
        std::printf("texts a page: sheet %.1f (%lld texts, %lld pages), plain drawing %.1f (%lld texts, %lld pages)\n",
                    double(osszes(lapSzovegek)) / double(lapSzovegek.size()), osszes(lapSzovegek),
                    static_cast<long long>(lapSzovegek.size()),
                    double(osszes(egyszeru.Szovegek)) / double(egyszeru.Szovegek.size()), osszes(egyszeru.Szovegek),
                    static_cast<long long>(egyszeru.Szovegek.size()));
        // Goes to the longer of the two lists. A page that one side lacks reads as -1, which no
        // real count can be, so a differing number of pages fails as well. The check comes after
        // the figures are printed, so they are visible even when it fails.
        for (qsizetype i = 0; i < std::max(lapSzovegek.size(), egyszeru.Szovegek.size()); ++i)
            if (lapSzovegek.value(i, -1) != egyszeru.Szovegek.value(i, -1))
                throw Exception(QStringLiteral("page %1: the sheet draws %2 texts, the plain drawing %3")
                                    .arg(i + 1)
                                    .arg(lapSzovegek.value(i, -1))
                                    .arg(egyszeru.Szovegek.value(i, -1)));

        std::printf("peak memory: %lld kB after the first sheet, %lld kB after all turns (growth %lld kB)\n",
                    static_cast<long long>(hwm0), static_cast<long long>(hwm), static_cast<long long>(hwm - hwm0));
        // Taken down in reverse of use: the form first, then the engine's data, and last the
        // global pointer to conn, which must not outlive the local connection it points to.
        RKalkLap::KalkLapFelszabaditas();
        delete GyekData;
        GyekData = nullptr;
        SetGlobalPgConnection(nullptr);
    });
}
