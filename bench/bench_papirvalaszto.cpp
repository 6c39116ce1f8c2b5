// The sheet-paper picker over a large paper master and the material master
// import of a large file, each against a plain reference in the same run.
//
// Creates the database bench_papirvalaszto from schema/business (see
// benchdb.h). Picker: N paper items (default 50,000) in 20 groups; a turn
// shows the shared picker on a part (the list opened), filters it on one
// group and makes 1,000 cursor moves, each copying the paper into the
// part; the reference opens the same rows by one plain query, opens the
// group's rows and copies the same fields of the same 1,000 rows into the
// part by hand (name, kind, description, flags, sizes, volume, grammage,
// price kind and price, and the cut size); a turn keeps the best of three
// rounds of each side. Import: a ";"-separated file of M rows (default
// 20,000) loaded and imported in one transaction over the seeded items,
// which it first keeps in its log entry; the reference reads and splits the
// same file by hand, reads the same former rows into one text stored in the
// log, then inserts the same rows, one bound statement each, in one
// transaction; a turn keeps the best of two rounds of each side. Turns
// repeat until the ratios of two consecutive turns agree within 10 %
// (settle.h). Prints the statements of each side.
//
//   bench_papirvalaszto [items] [import rows]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "costing/editor/anyagtorzsimport.h"
#include "costing/editor/setpapir.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/guitools.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Mozgasok = 1000;

using benchdb::Ms;

double Valaszto(TDataSet* Tag)
{
    QElapsedTimer t;
    t.start();
    TSetPapirForm* f = SetPapir::GetSetPapirForm();
    f->dsTagDataSet = Tag;
    f->PapirModos = pmSemmi;
    f->show();
    guitools::ProcessMessages();
    f->cbCsoport->setChecked(true);
    f->lcCsoport->setCurrentIndex(f->lcCsoport->findData(7));
    f->Szures();
    for (int i = 0; i < Mozgasok && !f->qPapir()->Eof(); ++i)
        f->qPapir()->Next();
    const double ms = Ms(t);
    f->hide();
    f->cbCsoport->setChecked(false);
    f->qPapir()->Close();
    return ms;
}

// The part's value of a list value, as the picker writes it: a missing
// value into a number or flag column as 0 or false.
void Iras(TField* f, const QVariant& v)
{
    if (!v.isNull() && v.isValid())
        f->SetAsVariant(v);
    else if (f->DataType() == ftBoolean)
        f->SetAsBoolean(false);
    else if (f->DataType() == ftString || f->DataType() == ftMemo || f->DataType() == ftWideString)
        f->Clear();
    else
        f->SetAsFloat(0);
}

// The same rows by plain queries, and at every move the picker's copies by
// hand: the paper's name, kind, description, flags, sizes, volume, grammage
// and price kind, the price of that kind, and the cut size.
double Lekerdezes(TDataSet* Tag)
{
    QElapsedTimer t;
    t.start();
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select * from tvxpapir where 1=1 order by suly, x")));
    q->Open();
    q.reset(CreateTervixQuery(nullptr,
                              QStringLiteral("select * from tvxpapir where 1=1 and pcsoport = :p order by suly, x")));
    q->ParamByName(QStringLiteral("p"))->SetAsInteger(7);
    q->Open();
    const char* mezok[][2] = {{"papirnev", "nev"},         {"anyagtipus", "anyagtipus"},
                              {"papirlevelen", "papirlevelen"}, {"nonsf", "nonsf"},
                              {"minimumanyag", "minimumanyag"}, {"prepresskat", "prepresskat"},
                              {"papirx", "x"},             {"volumen", "volumen"},
                              {"papiry", "y"},             {"papirsuly", "suly"},
                              {"ivesar", "ivesar"}};
    std::vector<std::pair<TField*, TField*>> parok;
    for (const auto& m : mezok)
        if (TField* c = Tag->FindField(QString::fromLatin1(m[0])))
            parok.emplace_back(c, q->FindField(QString::fromLatin1(m[1])));
    TField* ivesar = Tag->FieldByName(QStringLiteral("ivesar"));
    TField* ar = Tag->FieldByName(QStringLiteral("papirar"));
    TField* ivar = q->FieldByName(QStringLiteral("ivar"));
    TField* kgar = q->FieldByName(QStringLiteral("kgar"));
    TField* x = Tag->FieldByName(QStringLiteral("papirx"));
    TField* y = Tag->FieldByName(QStringLiteral("papiry"));
    TField* vagas = Tag->FieldByName(QStringLiteral("vagas"));
    TField* vx = Tag->FieldByName(QStringLiteral("vagottx"));
    TField* vy = Tag->FieldByName(QStringLiteral("vagotty"));
    for (int i = 0; i < Mozgasok && !q->Eof(); ++i) {
        q->Next();
        for (const auto& [c, f] : parok)
            Iras(c, f ? f->AsVariant() : QVariant());
        Iras(ar, (ivesar->AsBoolean() ? ivar : kgar)->AsVariant());
        double cx = 0, cy = 0;
        if (SetPapir::VagottMeretSzamitas(cx, cy, vagas->AsInteger(), x->AsFloat(), y->AsFloat(), false)) {
            vx->SetAsFloat(cx);
            vy->SetAsFloat(cy);
        }
    }
    return Ms(t);
}

QString ImportFajl(const QTemporaryDir& Dir, int Sorok)
{
    QByteArray b = "ITEMNUMBER;DESCRIPTION1;DESCRIPTION2;GRAMAMGE;X_SIZE;Y_SIZE\r\n";
    for (int i = 1; i <= Sorok; ++i)
        b += "A" + QByteArray::number(i) + ";Műnyomó " + QByteArray::number(i) + ";matt;"
             + QByteArray::number(80 + i % 20 * 10) + ";700,5;1000\r\n";
    const QString nev = Dir.filePath(QStringLiteral("jde_import.csv"));
    QFile f(nev);
    f.open(QIODevice::WriteOnly);
    f.write(b);
    return nev;
}

double Import(const QString& Fajl)
{
    QElapsedTimer t;
    t.start();
    TClientDataSet tabla;
    AnyagTorzs_Import::FajlBeolvasas(Fajl, &tabla);
    AnyagTorzs_Import::Importalas(&tabla, Fajl);
    return Ms(t);
}

// The former rows as the import keeps them in its log entry: every value of
// both tables read and written into one text, stored in the transaction.
void SimaMentes(TPgConnection& Conn, const benchdb::TBare& Bare)
{
    QString szoveg;
    for (const char* sql : {"select * from tvxpapfo", "select * from tvxpapir"}) {
        PGresult* r = PQexec(Bare.Kapcsolat(), sql);
        const int oszlopok = PQnfields(r);
        std::vector<QString> nevek;
        for (int j = 0; j < oszlopok; ++j)
            nevek.push_back(QString::fromUtf8(PQfname(r, j)));
        for (int i = 0; i < PQntuples(r); ++i) {
            szoveg += QLatin1String("<ROW");
            for (int j = 0; j < oszlopok; ++j)
                if (!PQgetisnull(r, i, j)) {
                    szoveg += QLatin1Char(' ') + nevek[size_t(j)] + QLatin1String("=\"");
                    szoveg += QString::fromUtf8(PQgetvalue(r, i, j), PQgetlength(r, i, j)).toHtmlEscaped();
                    szoveg += QLatin1Char('"');
                }
            szoveg += QLatin1String("/>\r\n");
        }
        PQclear(r);
    }
    Conn.ExecSQL(QStringLiteral("insert into altalanos_db_naplo (user_kod, kategoria, azonosito, naplo, egyeb_azo)"
                                " values (1, 'VJB_JDE_PAPIR_IMPORT', '-1', $1, 'jde_import.csv')"),
                 {szoveg});
}

// The file read and split by hand, then the same rows inserted, one bound
// statement each, in one transaction after the former rows are kept.
double SimaBeszuras(TPgConnection& Conn, const benchdb::TBare& Bare, const QString& Fajl)
{
    QElapsedTimer t;
    t.start();
    QFile f(Fajl);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(Fajl + QStringLiteral(" not found"));
    const QStringList sorok = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    TPgTransaction tr(&Conn);
    SimaMentes(Conn, Bare);
    Conn.ExecSQL(QStringLiteral("delete from tvxpapfo"));
    Conn.ExecSQL(QStringLiteral("insert into tvxpapfo (kod, nev) values (nextval('tvxpapfo_kod_seq'), 'Importált "
                                "alapanyagok')"));
    Conn.ExecSQL(QStringLiteral("delete from tvxpapir"));
    for (qsizetype i = 1; i < sorok.size(); ++i) {
        const QStringList m = sorok[i].split(QLatin1Char(';'));
        const QString megj = (m[1].trimmed() + m[2].trimmed()).trimmed();
        Conn.ExecSQL(QStringLiteral("insert into tvxpapir (cikkszam, nev, papirlevelen, megjegyzes, suly, x, y, kod, "
                                    "pcsoport) values ($1, $2, $3, $3, $4, $5, $6, 1, 1)"),
                     {m[0].trimmed(), m[1].trimmed(), megj, m[3].trimmed().toInt(),
                      QString(m[4]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                      QString(m[5]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble()});
    }
    tr.Commit();
    return Ms(t);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int tetelek = argc > 1 ? std::max(1000, atoi(argv[1])) : 50000;
    const int sorok = argc > 2 ? std::max(10, atoi(argv[2])) : 20000;
    return benchdb::Futtatas("bench_papirvalaszto", [&] {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_papirvalaszto"));
        conn.ExecSQL(
            QStringLiteral("insert into pcsoport (kod, nev) select n, 'Csoport ' || n from generate_series(1, 20) n;"
                           "insert into munka (kod) values (1);"
                           "insert into tag (kod, munka, techkod, papirnev, vagas) values (1, 1, 1, '?', 4)"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 7;
        TervixCommonTools::Nyomda.MeretValto = 1000;
        std::unique_ptr<TTervixQuery> tag(
            CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod = 1"), true, QStringLiteral("kod")));
        QTemporaryDir dir;
        const QString fajl = ImportFajl(dir, sorok);

        const benchdb::TBare bare(QStringLiteral("bench_papirvalaszto"));
        // A fresh table each time, so that no turn reads the dead rows of another.
        const auto papirok = [&conn, tetelek] {
            conn.ExecSQL(QStringLiteral("truncate tvxpapir"));
            conn.ExecSQL(QStringLiteral("insert into tvxpapir (kod, nev, x, y, suly, volumen, kgar, ivar, pcsoport)"
                                        " select n % 500, 'Papír ' || n, 600 + n % 7 * 50, 800 + n % 5 * 100,"
                                        " 60 + n % 30 * 10, 1.1, 250 + n % 50, 10 + n % 40, n % 20 + 1"
                                        " from generate_series(1, $1) n"),
                         {tetelek});
            conn.ExecSQL(QStringLiteral("analyze tvxpapir"));
        };
        const TSettled s = Settle([&] {
            papirok();
            const std::vector<TRatio> valaszto = BestOf(3, [&] {
                tag->Open();
                tag->Edit();
                const double v = Valaszto(tag.get());
                const double l = Lekerdezes(tag.get());
                tag->Cancel();
                tag->Close();
                return std::vector<TRatio>{{"picker: open, filter, 1,000 copying moves", v, l}};
            });
            // Both sides replace the same seeded rows; the best of two rounds.
            const std::vector<TRatio> import = BestOf(2, [&] {
                papirok();
                const double i = Import(fajl);
                papirok();
                const double b = SimaBeszuras(conn, bare, fajl);
                return std::vector<TRatio>{{"material import in one transaction", i, b}};
            });
            std::printf("turn: picker %.1f / %.1f ms, import %.1f / %.1f ms\n", valaszto[0].Figure,
                        valaszto[0].Reference, import[0].Figure, import[0].Reference);
            std::fflush(stdout);
            return std::vector<TRatio>{valaszto[0], import[0]};
        });
        // The statements of one round of each side.
        papirok();
        tag->Open();
        tag->Edit();
        quint64 k0 = conn.RoundTrips();
        Valaszto(tag.get());
        const quint64 valasztoKorok = conn.RoundTrips() - k0;
        k0 = conn.RoundTrips();
        Lekerdezes(tag.get());
        const quint64 lekerdezesKorok = conn.RoundTrips() - k0;
        tag->Cancel();
        tag->Close();
        k0 = conn.RoundTrips();
        Import(fajl);
        const quint64 importKorok = conn.RoundTrips() - k0;
        papirok();
        k0 = conn.RoundTrips();
        SimaBeszuras(conn, bare, fajl);
        // and the two reads of the former rows on the bare connection
        const quint64 simaKorok = conn.RoundTrips() - k0 + 2;
        std::printf("statements: picker %llu, plain %llu; import %llu, plain %llu\n",
                    static_cast<unsigned long long>(valasztoKorok), static_cast<unsigned long long>(lekerdezesKorok),
                    static_cast<unsigned long long>(importKorok), static_cast<unsigned long long>(simaKorok));
        std::printf("picker over %d items, 1,000 moves copying into a part: %8.2f ms\n", tetelek, s.Figure(0));
        std::printf("plain queries of the same rows and the same copies:     %8.2f ms\n", s.Reference(0));
        std::printf("ratio picker / plain: %.2f\n", s.Ratio(0));
        std::printf("material import of %d rows: %8.2f ms, %.0f rows/s\n", sorok, s.Figure(1),
                    sorok / (s.Figure(1) / 1000));
        std::printf("the file split by hand, plain bound inserts of the same rows: %8.2f ms, %.0f rows/s\n", s.Reference(1),
                    sorok / (s.Reference(1) / 1000));
        std::printf("ratio import / plain inserts: %.2f\n", s.Ratio(1));
        std::printf("(after %d turns, two within 10 %%: %s)\n", s.Turns, s.Settled ? "yes" : "no");
        SetPapir::SetPapirFormFelszabaditas();
        tag.reset();
        SetGlobalPgConnection(nullptr);
    });
}
