// A GS1 package-label series of a job bag: 10 000 packages (default)
// generated; kept in selund_cimke by the program (the job bag locked, the
// series checked, the one multi-row statement) against the same multi-row
// statement sent bare in one transaction; and the labels rendered to PDF by
// the report against plain drawing of the same texts and symbols (zint's
// vector output, QPainter on a PDF writer, the same pages) in the same
// program. Statements per series and pages per second printed.
//
// Creates the database bench_gs1cimke from schema/business (see benchdb.h);
// needs the offscreen platform (QT_QPA_PLATFORM=offscreen) without a display.
//
//   bench_gs1cimke [packages]
#include "bench/benchkeret.h"
#include "bench/settle.h"

#include "dispatch/labels/gs1csomagcimke.h"
#include "dispatch/labels/gs1csomagcimkeform.h"
#include "dispatch/labels/rrgs1cimke.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgtransaction.h"
#include "platform/report/quickrep.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <zint.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using namespace GS1CsomagCimke;

// The range from 1 to Csomagok * 10 with 10 pieces in a package divides without a remainder: 10
// 000 packages take the numbers 1 to 100 000.
TSorozat Sorozat(int Csomagok)
{
    TSorozat s;
    // The key and the job number have to agree with the taska row main inserts, and with the
    // literal 1 that Nyers and the Mentes call pass.
    s.Taska = 1;
    s.Taskaszam = QStringLiteral("1507");
    s.CsomagEan = QStringLiteral("5990001234564");
    s.Sorszamozott = true;
    s.Tol = 1;
    s.Ig = Csomagok * 10;
    s.CsomagbanDb = 10;
    return s;
}

// The program's multi-row statement with its arrays, sent bare in one
// transaction.
void Nyers(TPgConnection& c, const QList<TCsomag>& Cs)
{
    // Parallel lists: each package adds exactly one entry to each of them, empty or not, because
    // the server pairs them again by position.
    QStringList szamok, darabok, tolok, igek, egyedik, lapok;
    for (const TCsomag& x : Cs) {
        szamok << x.csomagszam;
        darabok << QString::number(x.csomagban_db);
        // A missing number goes in as an empty text, which nullif in the statement turns back into
        // a null before the cast to integer.
        tolok << (x.sorszamtol ? QString::number(*x.sorszamtol) : QString());
        igek << (x.sorszamig ? QString::number(*x.sorszamig) : QString());
        egyedik << QString(x.egyedi_cimke);
        lapok << QString::number(x.lapszam);
    }
    // The list must not be empty. Job number, EAN and prefix are sent once, from the first
    // package, since one series shares them.
    const TCsomag& elso = Cs.first();
    TPgTransaction tr(&c);
    // Each column travels as a single text joined with character 31 and is split on the server, so
    // the statement has eleven parameters whatever the number of packages. That character must
    // therefore not occur in a value. The ordinality keeps the rows in the order of the list.
    c.ExecSQL(QStringLiteral(
                  "insert into selund_cimke (taska, taskaszam, csomagszam, csomagban_db, csomag_ean, sorszam_elotag,"
                  " sorszamtol, sorszamig, egyedi_cimke, lapszam, x_ins_user, x_printed_date)"
                  " select $1, $2, u.szam, u.db::integer, $3, nullif($4, ''), nullif(u.tol, '')::integer,"
                  " nullif(u.ig, '')::integer, u.egyedi, u.lap::integer, $5, current_timestamp"
                  " from unnest(string_to_array($6, chr(31)), string_to_array($7, chr(31)), string_to_array($8, chr(31)),"
                  " string_to_array($9, chr(31)), string_to_array($10, chr(31)), string_to_array($11, chr(31)))"
                  " with ordinality as u(szam, db, tol, ig, egyedi, lap, sor) order by u.sor"),
              {1, elso.taskaszam, elso.csomag_ean, elso.sorszam_elotag, 0, szamok.join(QChar(31)),
               darabok.join(QChar(31)), tolok.join(QChar(31)), igek.join(QChar(31)), egyedik.join(QChar(31)),
               lapok.join(QChar(31))});
    tr.Commit();
}

// A field that does not exist and a null one both give an empty text, so callers can test isEmpty
// and get 0 from toInt.
QString Mezo(TDataSet* d, const char* Nev)
{
    TField* f = d->FindField(QString::fromLatin1(Nev));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// A symbol drawn from zint's vector output into r (turned: bottom to top).
void Jel(QPainter& p, const QRectF& r, int Symbology, const QString& Szoveg, bool Olvashato, int Oszlopok, bool Fel)
{
    // The deleter frees the symbol on the early return too.
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> sym(ZBarcode_Create(), &ZBarcode_Delete);
    sym->symbology = Symbology;
    sym->input_mode = UNICODE_MODE;
    sym->show_hrt = Olvashato ? 1 : 0;
    // Zero columns leaves zint's own default in place.
    if (Oszlopok > 0)
        sym->option_2 = Oszlopok;
    // Encoded as UTF-8 to suit UNICODE_MODE; the length passed on is therefore in bytes, not
    // characters.
    const QByteArray u = Szoveg.toUtf8();
    // Warnings lie below ZINT_ERROR and are still drawn. A failed symbol leaves its place blank,
    // and as the return comes before save the painter's state stays balanced.
    if (ZBarcode_Encode_and_Buffer_Vector(sym.get(), reinterpret_cast<const unsigned char*>(u.constData()),
                                          int(u.size()), 0) >= ZINT_ERROR ||
        !sym->vector)
        return;
    p.save();
    // When turned, the origin moves to the bottom left corner and the rotation makes x run up the
    // page and y to the right. The sides are then swapped: a 22 x 40 mm rectangle takes a symbol
    // 40 mm long and 22 mm high.
    p.translate(Fel ? r.bottomLeft() : r.topLeft());
    if (Fel)
        p.rotate(-90);
    const QSizeF meret = Fel ? r.size().transposed() : r.size();
    // The two axes scale independently, so the symbol fills the rectangle exactly and its
    // proportions are not kept.
    p.scale(meret.width() / sym->vector->width, meret.height() / sym->vector->height);
    for (zint_vector_rect* b = sym->vector->rectangles; b; b = b->next)
        if (b->colour == -1)
            p.fillRect(QRectF(b->x, b->y, b->width, b->height), Qt::black);
    // The text uses the font the painter holds at the call, scaled together with the bars.
    for (zint_vector_string* t = sym->vector->strings; t; t = t->next)
        p.drawText(QPointF(t->x, t->y), QString::fromUtf8(reinterpret_cast<const char*>(t->text), t->length));
    p.restore();
}

// The labels of the rows drawn plainly: two columns, four rows, a new page
// when the row's page changes; the page count.
int SimaRajz(TDataSet* d, QByteArray& Pdf)
{
    QBuffer buf(&Pdf);
    buf.open(QIODevice::WriteOnly);
    QPdfWriter w(&buf);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    w.setResolution(300);
    QPainter p(&w);
    // Device units per millimetre, about 11.8; it has to follow the resolution set on the writer.
    const double mm = 300 / 25.4;
    const auto Betu = [&](int Pont, bool Felkover) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(Pont);
        f.setBold(Felkover);
        p.setFont(f);
    };
    // hely is the number of labels already on the current page, lap the page number of the
    // previous row.
    int lapok = 1, hely = 0, lap = 0;
    for (d->First(); !d->Eof(); d->Next()) {
        const int l = Mezo(d, "lapszam").toInt();
        // A page number of 0 never forces a break, so such rows simply fill pages of eight. The
        // hely > 0 test keeps the first row from leaving an empty page in front.
        if ((l != 0 && l != lap && hely > 0) || hely == 8) {
            w.newPage();
            ++lapok;
            hely = 0;
        }
        lap = l;
        // Places fill row by row. Place 5 is column 1, row 2: x0 = 105 + 3 = 108 mm, y0 = 2 * 73.8
        // + 18.9 = 166.5 mm.
        const double x0 = (hely % 2) * 105 * mm + 3 * mm, y0 = (hely / 2) * 73.8 * mm + 18.9 * mm;
        ++hely;
        const int hossz = Mezo(d, "sorszamhossz").toInt();
        const QString e = Mezo(d, "sorszam_elotag"), tol = Mezo(d, "sorszamtol"), ig = Mezo(d, "sorszamig");
        // Pads with zeros to the length of the row: 42 at length 6 becomes the prefix and 000042.
        // Longer numbers are not cut, and an empty text counts as 0.
        const auto S = [&](const QString& n) { return e + QStringLiteral("%1").arg(n.toInt(), std::max(0, hossz), 10, QLatin1Char('0')); };
        const bool sorszam = !tol.isEmpty() || !ig.isEmpty();
        // Rows marked B carry the piece count in the GS1 elements and go without the upright
        // symbol; for other rows the count is passed as 0.
        const bool rovid = Mezo(d, "egyedi_cimke") == QLatin1String("B");
        const QString elemek = RRGS1Cimke::GS1Elemek(RRGS1Cimke::GTIN14(Mezo(d, "csomag_ean")), Mezo(d, "taskaszam"),
                                                     sorszam ? S(tol) : QString(), sorszam ? S(ig) : QString(),
                                                     rovid ? Mezo(d, "csomagban_db").toInt() : 0);
        QString zint = elemek;
        // zint expects application identifiers in square brackets, so (91) becomes [91]; elemek
        // itself stays unchanged for the readable line below.
        zint.remove(QLatin1Char('^')).replace(QLatin1Char('('), QLatin1Char('[')).replace(QLatin1Char(')'), QLatin1Char(']'));
        // Only the first twelve digits are passed: 5990001234564 goes in as 599000123456.
        if (!rovid)
            Jel(p, QRectF(x0, y0, 22 * mm, 40 * mm), 13, Mezo(d, "csomag_ean").left(12), true, 0, true);
        Jel(p, QRectF(x0 + 25 * mm, y0, 74 * mm, 22 * mm), 81, zint, false, 6, false);
        Jel(p, QRectF(x0, y0 + 42 * mm, 22 * mm, 8 * mm), 31, QStringLiteral("[91]") + Mezo(d, "csomagszam"), false, 0,
            false);
        const double x = x0 + 25 * mm, sz = 74 * mm, h = 3.8 * mm;
        Betu(6, false);
        p.drawText(QRectF(x, y0 + 22.3 * mm, sz, 3 * mm), RRGS1Cimke::GS1OlvashatoSor(elemek));
        double y = y0 + 25.7 * mm;
        const std::pair<QString, bool> sorok[] = {
            {Mezo(d, "munkacim"), true},
            {Mezo(d, "cikkszam"), false},
            {QStringLiteral("GTIN: ") + RRGS1Cimke::GTIN14(Mezo(d, "csomag_ean")), true},
            {Mezo(d, "taskaszam"), false},
            {QString::fromUtf8("Darabszám: ") + Mezo(d, "csomagban_db"), true}};
        // Five lines of 3.8 mm take y from 25.7 to 44.7 mm below the top of the label.
        for (const auto& [szoveg, felkover] : sorok) {
            Betu(8, felkover);
            p.drawText(QRectF(x, y, sz, h), szoveg);
            y += h;
        }
        Betu(11, true);
        // Without serial numbers an empty text is drawn, and the package number below keeps its
        // place.
        p.drawText(QRectF(x, y, sz, 5 * mm),
                   sorszam ? QString::fromUtf8("Sorszám: ") + S(tol) + QStringLiteral(" - ") + S(ig) : QString());
        Betu(8, true);
        p.drawText(QRectF(x, y + 5.5 * mm, sz, h), QString::fromUtf8("Csomagszám: ") + Mezo(d, "csomagszam"));
        Betu(6, false);
        p.drawText(QRectF(x0, y0 + 50.5 * mm, 22 * mm, 3.5 * mm), QStringLiteral("(91) ") + Mezo(d, "csomagszam"));
    }
    // Ending the painter completes the document, so Pdf is whole when the function returns and the
    // cost falls within the caller's measurement.
    p.end();
    return lapok;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int db = benchdb::Meret(argc, argv, 10000, 100);
    return benchdb::Futtatas("bench_gs1cimke", [&] {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_gs1cimke"));
        // Set before the first call of program code, which is not handed a connection here, and
        // cleared at the end because conn is local to this lambda.
        SetGlobalPgConnection(&conn);
        conn.ExecSQL(QStringLiteral("insert into taska (szam, taskaszam, cim) values (1, '1507', 'Jegytömb')"));
        QElapsedTimer t;
        t.start();
        // Generated once, outside the repeated turns; both inserts and both renderings work from
        // this one list.
        const QList<TCsomag> cs = Generalas(Sorozat(db));
        const double general = benchdb::Ms(t);
        int utasitas = 0;
        // Counts every statement reported on the connection. The counter is set to zero after each
        // delete, so the clearing is not part of the figures.
        SetStatementHook(&conn, [&](const QString&) { ++utasitas; });
        int programUtasitas = 0, nyersUtasitas = 0;
        std::unique_ptr<TClientDataSet> sorok(
            GS1CsomagCimkeForm::CimkeSorok(nullptr, cs, QStringLiteral("Jegytömb"), QString(), 0, true));
        int lapok = 0, simaLapok = 0;
        const TSettled s = Settle([&] {
            // Both inserts start from an empty table, and the clearing happens before the clock
            // starts.
            conn.ExecSQL(QStringLiteral("delete from selund_cimke"));
            QElapsedTimer a;
            a.start();
            utasitas = 0;
            Mentes(1, cs);
            const double egy = benchdb::Ms(a);
            programUtasitas = utasitas;
            conn.ExecSQL(QStringLiteral("delete from selund_cimke"));
            utasitas = 0;
            a.restart();
            Nyers(conn, cs);
            const double nyers = benchdb::Ms(a);
            nyersUtasitas = utasitas;
            // Building and initialising the report stays outside the clock; only the export is
            // measured against the drawing.
            TfrmTervixCsomagCimke r;
            r.Init(sorok.get(), true);
            a.restart();
            const QByteArray pdf = r.Report->ExportToPDFBytes();
            const double render = benchdb::Ms(a);
            lapok = r.Report->PageCount();
            QByteArray sima;
            a.restart();
            simaLapok = SimaRajz(sorok.get(), sima);
            const double rajz = benchdb::Ms(a);
            return std::vector<TRatio>{{"insert: program / the same multi-row statement bare", egy, nyers},
                                       {"render to PDF: report / plain drawing", render, rajz}};
        });
        // The hook refers to the local counter, so it is removed once the measuring is over.
        SetStatementHook(&conn, nullptr);
        std::printf("%d packages generated in %.1f ms\n", int(cs.size()), general);
        PrintSettled(s, "program", "bare");
        std::printf("statements of a series: %d (bare %d)\n", programUtasitas, nyersUtasitas);
        // Index 1 is the second ratio, the rendering, in milliseconds: 1250 pages in 5000 ms print
        // as 250 pages/s. A time of zero prints 0 instead of dividing by it.
        std::printf("rendered: %d pages, %.1f pages/s (plain drawing %d pages, %.1f pages/s)\n", lapok,
                    s.Figure(1) > 0 ? lapok * 1000.0 / s.Figure(1) : 0.0, simaLapok,
                    s.Reference(1) > 0 ? simaLapok * 1000.0 / s.Reference(1) : 0.0);
        SetGlobalPgConnection(nullptr);
    });
}
