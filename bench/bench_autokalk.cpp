// The automatic costing's START on the real engine: 101 quantities (the
// "DEMO" list 1000, 1100, ... 11000) times 5 wanted parts (8, 16, 24, 32
// and 40 pages) over the template job of tests/quotes/autokalk.sql (two
// sheet-fed parts and one without pages), against the same number of bare
// engine runs of one template part over in-memory copies, in one run.
// Prints the engine calls per second of both and their ratio.
//
// Connects with the libpq environment (PGHOST, PGPORT, PGUSER) and creates
// the database bench_autokalk from schema/business and the fixtures under
// TERVIX_SOURCE_DIR (or the current folder).
//
//   bench_autokalk
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "quotes/autokalk.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<TClientDataSet> Masolat(const QString& SQL)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, SQL));
    q->Open();
    auto c = std::make_unique<TClientDataSet>();
    c->CopyDataSet(q.get(), true);
    c->First();
    return c;
}

using benchdb::Ms;

// The wizard on page 3 with the wanted parts and the quantities.
std::unique_ptr<TAutokalkForm, TFormDeleter> Varazslo()
{
    std::unique_ptr<TAutokalkForm, TFormDeleter> f(CreateForm<TAutokalkForm>(nullptr));
    f->TovabbClick();
    for (int oldal : {8, 16, 24, 32, 40}) {
        f->cbTipus->SetItemIndex(0);
        f->TipusValtozas();
        f->cbSzin->SetItemIndex(0);
        f->cbAnyag->SetItemIndex(int(f->cbAnyag->Items().indexOf(QStringLiteral("Offset 100 g/m2"))));
        f->seOldalszam->SetValue(oldal);
        f->FelveszClick();
    }
    f->TovabbClick();
    f->DemoClick();
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_autokalk", [&] {
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_autokalk"));
        benchdb::Szkript(conn, QStringLiteral("tests/costing/engine/golden/ivoffset.sql"));
        benchdb::Szkript(conn, QStringLiteral("tests/quotes/autokalk.sql"));
        // 120 wanted pages: no product limit
        conn.ExecSQL(QStringLiteral("update autokalk set maxoldal = 0"));
        conn.ExecSQL(QStringLiteral("vacuum analyze"));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 100;
        TervixCommonTools::Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData();

        std::unique_ptr<TAutokalkForm, TFormDeleter> f = Varazslo();
        const int mennyisegek = f->mdPeldanyszamok->RecordCount();
        const int tagok = f->mdTagok->RecordCount();
        int hivasok = 0;
        const auto munka = Masolat(QStringLiteral("select * from munka where kod=9600"));
        const auto mktg = Masolat(QStringLiteral("select * from munkaktg where kod=9600"));
        const auto tag = Masolat(QStringLiteral("select * from tag where kod=96002"));
        const auto tktg = Masolat(QStringLiteral("select * from tagktg where kod=96002"));
        const TSettled s = Settle([&] {
            QElapsedTimer t;
            t.start();
            f->StartClick();
            const double start = Ms(t);
            hivasok = f->MotorHivasok();
            if (!f->btnMentes->isEnabled())
                throw Exception(QStringLiteral("START did not distribute every part"));
            // The same number of engine runs on one part, an engine per quantity.
            t.restart();
            for (int i = 0; i < hivasok;) {
                TKalkMotor motor;
                motor.SetTechkontroller(GyekDataModule::TechKontroller);
                motor.SetNyomasAlap(GyekDataModule::BruttoNyomas);
                for (int j = 0; j < hivasok / mennyisegek && i < hivasok; ++j, ++i)
                    motor.TagEloKalkulacio(munka.get(), mktg.get(), tag.get(), tktg.get());
            }
            const double csupasz = Ms(t);
            return std::vector<TRatio>{{"START / the same number of bare engine runs", start, csupasz}};
        });
        std::printf("START of %d quantities x %d wanted parts: %d engine runs\n", mennyisegek, tagok, hivasok);
        PrintSettled(s, "START", "bare runs");
        std::printf("engine runs per second: START %.0f, bare %.0f\n", hivasok / (s.Figure(0) / 1000),
                    hivasok / (s.Reference(0) / 1000));
        f.reset();
        delete GyekData;
        GyekData = nullptr;
        SetGlobalPgConnection(nullptr);
    });
}
