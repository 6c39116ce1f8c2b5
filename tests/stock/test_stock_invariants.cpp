// The stock engine's invariants on the test server.
//
// A random-sequence property test (RapidCheck, fixed seed) runs receipts,
// issues from named packages, anonymous (oldest first) issues, returns,
// splits, moves, reservations for charges, their release and charge
// issues against PostgreSQL and against a small model in memory, and
// after every step checks:
//   I1 stock equals the usable packages of every article;
//   I2 per voucher: the article's change is the stock sign times its lines,
//      every line equals its line packages;
//   I3 0 <= quantity <= original quantity; the computed reservation is the
//      sum of the open charge packages and not above the quantity;
//   I4 every virtual line of a receipt makes one package, a split keeps the
//      sum, every package's last log row is its current state;
//   I8 anonymous issues take the oldest packages and cover the request
//      exactly, or write nothing;
// and that the database holds exactly the model's packages and stock. A
// step the model says must fail must fail and leave every table as it was.
//
// The fault-injection sweep fails the n-th statement of a voucher save for
// every n of the save: every table stays byte-identical and no voucher
// number is used. The concurrency case books vouchers from several child
// processes on shared articles.
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/engine/tervixterhelesek.h"
#include "tests/stock/keszletinvariansok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/businesssuite.h"
#include "tests/support/childtest.h"

#include <QProcessEnvironment>

#include <rapidcheck.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

namespace {

using TervixCommonTools::Kerekit4Tizedes;
using namespace keszletinvariansok;

constexpr int MozgBe = 1;       // receipt, +1
constexpr int MozgKi = 2;       // issue, -1
constexpr int MozgVissza = 3;   // return, +1
constexpr int MozgNulla = 4;    // stock sign 0

// Articles: two batch articles and two anonymous ones.
constexpr int Cikkek[] = {11, 12, 21, 22};
bool Anonim(int Cikk) { return Cikk >= 20; }

const char* AlapAdatok =
    "insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam, taska, partner) values"
    " (1, 'Bevét', 1, false, 'B', 1, false, false), (2, 'Kivét', -1, false, 'K', 1, false, false),"
    " (3, 'Visszavét', 1, false, 'V', 1, false, false), (4, 'Átvezetés', 0, false, 'A', 1, false, false);"
    " insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus, csomag_megnevezes) values"
    " (11, 'S11', 'Sarzs 11', 0, 100, 'tekercs'), (12, 'S12', 'Sarzs 12', 0, 100, 'raklap'),"
    " (21, 'N21', 'Anonim 21', 0, 50, null), (22, 'N22', 'Anonim 22', 0, 50, null);"
    " insert into mrraktar (kod, nev, raktartipus) values (1, 'Főraktár', 1), (2, 'Kézi', 1);"
    " insert into munka (kod) values (1); insert into tag (kod, munka, pallapot) values (30, 1, 0)";

const char* Torles =
    "delete from terhel_csomag; delete from terhel; delete from cikk_csomag_naplo; delete from cikk_csomag;"
    " delete from bizal_csomag; delete from bizal; delete from bizfo; delete from keszlet_utomunka;"
    " delete from cikk; delete from mozgas; delete from mrraktar; delete from tag; delete from munka";

// --- The model ------------------------------------------------------------------

struct TMCsomag {
    int Cikk = 0;
    int Allapot = 1;
    double Menny = 0, Eredeti = 0;
    int Raktar = 0;
    QString Hely;
};

struct TMTerheles {
    int Cikk = 0;
    double Db = 0, Dbok = 0;
    std::map<int, double> Foglalas;   // package -> open reservation
};

struct TModell {
    std::map<int, double> Raktar;            // article -> stock
    std::map<int, TMCsomag> Csomagok;        // code -> package (codes ascend with age)
    std::map<int, TMTerheles> Terhelesek;    // charge code -> charge
    std::map<int, int> Sorszam;              // movement -> next number

    static bool Hasznalhato(int Allapot)
    {
        for (int a : {1, 5, 60, 70, 72, 90, 92})
            if (a == Allapot)
                return true;
        return false;
    }
    double Foglalt(int Csomag) const
    {
        double s = 0;
        for (const auto& [k, t] : Terhelesek) {
            auto i = t.Foglalas.find(Csomag);
            if (i != t.Foglalas.end())
                s += Kerekit4Tizedes(i->second);
        }
        return Kerekit4Tizedes(s);
    }
    // Packages of the article that an anonymous issue may take, oldest first.
    std::vector<int> Ajanlhato(int Cikk) const
    {
        std::vector<int> r;
        for (const auto& [k, c] : Csomagok)
            if (c.Cikk == Cikk && c.Allapot == 1 && Kerekit4Tizedes(c.Menny) > 0)
                r.push_back(k);
        return r;
    }
};

// --- The steps --------------------------------------------------------------------

enum TFajta {
    Bevet,         // receipt of 1-3 new packages
    Kivet,         // issue from a named package
    AnonimKivet,   // issue of a quantity, oldest packages first
    Visszavet,     // return onto a used package
    Bontas,        // split
    Mozgatas,      // move to another store and location
    Foglalas,      // reserve part of a package for a charge
    Feloldas,      // release a charge's reservations
    NullasBiz,     // a voucher of stock sign 0
    FajtaDb
};

struct TLepes {
    int Fajta = 0;
    int Cikk = 0;                 // index into Cikkek
    int Valaszto = 0;             // picks a package
    std::vector<int> Tizezrelek;  // quantities in 1/10000
    int Ar = 0;                   // 0: 1200, 1: 1250
};

std::ostream& operator<<(std::ostream& os, const TLepes& l)
{
    os << "{fajta " << l.Fajta << ", cikk " << l.Cikk << ", valaszto " << l.Valaszto << ", menny [";
    for (int q : l.Tizezrelek)
        os << q << " ";
    return os << "], ar " << l.Ar << "}";
}

}  // namespace

namespace rc {
template <>
struct Arbitrary<TLepes> {
    static Gen<TLepes> arbitrary()
    {
        return gen::build<TLepes>(gen::set(&TLepes::Fajta, gen::inRange(0, int(FajtaDb))),
                                  gen::set(&TLepes::Cikk, gen::inRange(0, 4)),
                                  gen::set(&TLepes::Valaszto, gen::inRange(0, 1000)),
                                  gen::set(&TLepes::Tizezrelek,
                                           gen::mapcat(gen::inRange(1, 4),
                                                       [](int n) {
                                                           return gen::container<std::vector<int>>(
                                                               size_t(n), gen::inRange(1, 2000000));
                                                       })),
                                  gen::set(&TLepes::Ar, gen::inRange(0, 2)));
    }
};
}  // namespace rc

namespace {

class Invariansok : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{375};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};

    void SetUp() override { Alaphelyzet(); }

    static void Exec(const QString& Sql) { Conn()->ExecSQL(Sql); }
    static QVariant Ertek(const QString& Sql, const QVariantList& P = {}) { return Conn()->QueryValue(Sql, P); }
    static std::unique_ptr<TTervixQuery> Lekerdezes(const QString& Sql)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
        q->Open();
        return q;
    }

    void Alaphelyzet()
    {
        Exec(QString::fromUtf8(Torles));
        Exec(QString::fromUtf8(AlapAdatok));
        M = TModell();
        for (int c : Cikkek)
            M.Raktar[c] = 0;
        for (int m : {MozgBe, MozgKi, MozgVissza, MozgNulla})
            M.Sorszam[m] = 1;
    }

    // --- engine calls ---

    struct TSor {
        int Cikk;
        double Menny;
        double Ar;
        QString CsomagKod;   // empty: virtual
    };
    // Saves one voucher; its code, or an exception.
    static int Bizonylat(int Mozgas, const std::vector<TSor>& Sorok)
    {
        TTervixBizonylatGenerator g;
        g.Uj_Bizonylat_Keszitese(Mozgas);
        g.Datum_Mezo()->SetAsDateTime(TervixQuery::GetServerTime());
        for (const TSor& s : Sorok) {
            QString k = s.CsomagKod;
            g.Csomag_Hozzaadasa(s.Cikk, s.Menny, s.Ar, false, QStringLiteral("1"), QStringLiteral("H1"), QString(),
                                QString(), k);
        }
        g.Normal_Bizonylat_Teljes_Mentese(true);
        return g.Elkeszult_Bizonylat_Kod();
    }
    template <class F>
    static void Operatorral(int Csomag, F&& Muvelet)
    {
        TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::JoinOrStart);
        TTervixCsomagOperator* op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
        op->SetCsomagKod(Csomag);
        Muvelet(op);
        tr.Commit();
    }

    // The model read back from the database (after steps it does not follow).
    void ModellAdatbazisbol()
    {
        M.Csomagok.clear();
        for (auto q = Lekerdezes("select kod, cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, coalesce(mrraktar_kod, 0),"
                                 " coalesce(helykod, '') from cikk_csomag");
             !q->Eof(); q->Next())
            M.Csomagok[q->Fields()[0]->AsInteger()] = {q->Fields()[1]->AsInteger(), q->Fields()[2]->AsInteger(),
                                                     q->Fields()[3]->AsFloat(), q->Fields()[4]->AsFloat(),
                                                     q->Fields()[5]->AsInteger(), q->Fields()[6]->AsString()};
        M.Raktar = RaktarAllapot();
        for (auto& [m, n] : M.Sorszam)
            n = Ertek("select sorszam from mozgas where kod = $1", {m}).toInt();
    }

    // --- checks ---

    // I1, I3, I4 (log), and the database against the model.
    void Invariansok_Ellenorzese()
    {
        for (const QString& m : Megsertesek())
            ADD_FAILURE() << m.toStdString();
        // The model.
        std::map<int, TMCsomag> db;
        for (auto q = Lekerdezes("select kod, cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, coalesce(mrraktar_kod, 0),"
                                 " coalesce(helykod, '') from cikk_csomag");
             !q->Eof(); q->Next())
            db[q->Fields()[0]->AsInteger()] = {q->Fields()[1]->AsInteger(), q->Fields()[2]->AsInteger(),
                                             Kerekit4Tizedes(q->Fields()[3]->AsFloat()),
                                             Kerekit4Tizedes(q->Fields()[4]->AsFloat()), q->Fields()[5]->AsInteger(),
                                             q->Fields()[6]->AsString()};
        ASSERT_EQ(db.size(), M.Csomagok.size()) << "packages";
        for (const auto& [k, c] : M.Csomagok) {
            auto i = db.find(k);
            ASSERT_NE(i, db.end()) << "package " << k << " missing";
            EXPECT_EQ(i->second.Cikk, c.Cikk) << "package " << k;
            EXPECT_EQ(i->second.Allapot, c.Allapot) << "package " << k;
            EXPECT_EQ(i->second.Menny, Kerekit4Tizedes(c.Menny)) << "package " << k;
            EXPECT_EQ(i->second.Eredeti, Kerekit4Tizedes(c.Eredeti)) << "package " << k;
            EXPECT_EQ(i->second.Raktar, c.Raktar) << "package " << k;
            EXPECT_EQ(i->second.Hely, c.Hely) << "package " << k;
        }
        for (const auto& [c, r] : RaktarAllapot())
            EXPECT_EQ(Kerekit4Tizedes(r), Kerekit4Tizedes(M.Raktar[c])) << "stock of " << c;
        for (const auto& [m, s] : M.Sorszam)
            EXPECT_EQ(Ertek("select sorszam from mozgas where kod = $1", {m}).toInt(), s) << "number of movement " << m;
    }

    // I2 for one saved voucher.
    static void Bizonylat_Ellenorzese(int Bizfo, const std::map<int, double>& Elotte)
    {
        for (const QString& m : BizonylatMegsertesei(Bizfo, Elotte))
            ADD_FAILURE() << m.toStdString();
    }

    // --- one step against the engine and the model ---

    static double Q(int Tizezrelek) { return Tizezrelek / 10000.0; }
    // A package of the model picked by the selector among those that fit.
    template <class P>
    std::optional<int> Valaszt(int Valaszto, P&& Jo) const
    {
        std::vector<int> k;
        for (const auto& [kod, c] : M.Csomagok)
            if (Jo(c))
                k.push_back(kod);
        if (k.empty())
            return std::nullopt;
        return k[size_t(Valaszto) % k.size()];
    }

    // Runs the step; false when it was skipped (nothing to do).
    bool Lepes(const TLepes& l)
    {
        const int cikk = Cikkek[l.Cikk];
        const double ar = l.Ar ? 1250 : 1200;
        const auto elotte = Ujjlenyomat();
        const auto raktarElotte = RaktarAllapot();
        const int csomagokElotte = int(M.Csomagok.size());
        bool sikeresVart = true;
        std::function<void()> modell;
        int bizfo = 0;
        QList<int> uj;     // pieces of a split
        int terhel = 0;    // the charge of a reservation
        try {
            switch (l.Fajta) {
            case Bevet: {
                std::vector<TSor> sorok;
                double s = 0;
                for (int q : l.Tizezrelek) {
                    sorok.push_back({cikk, Q(q), ar, QString()});
                    s += Q(q);
                }
                modell = [this, cikk, s, l] {
                    M.Raktar[cikk] = Kerekit4Tizedes(M.Raktar[cikk] + s);
                    M.Sorszam[MozgBe]++;
                };
                bizfo = Bizonylat(MozgBe, sorok);
                // I4: one new package per virtual line, in line order.
                auto q = Lekerdezes(QStringLiteral("select kod, mennyiseg, coalesce(helykod, ''), coalesce(mrraktar_kod, 0) from cikk_csomag where kod > %1 order by kod")
                                        .arg(M.Csomagok.empty() ? 0 : M.Csomagok.rbegin()->first));
                EXPECT_EQ(q->RecordCount(), int(l.Tizezrelek.size())) << "I4 one package per virtual line";
                std::vector<double> mennyisegek;
                for (int t : l.Tizezrelek)
                    mennyisegek.push_back(Q(t));
                std::vector<double> kapott;
                for (; !q->Eof(); q->Next()) {
                    kapott.push_back(q->Fields()[1]->AsFloat());
                    TMCsomag c;
                    c.Cikk = cikk;
                    c.Menny = c.Eredeti = q->Fields()[1]->AsFloat();
                    // Store and place are the generator's to choose on a receipt; moves check them.
                    c.Raktar = q->Fields()[3]->AsInteger();
                    c.Hely = q->Fields()[2]->AsString();
                    M.Csomagok[q->Fields()[0]->AsInteger()] = c;
                }
                std::sort(mennyisegek.begin(), mennyisegek.end());
                std::sort(kapott.begin(), kapott.end());
                EXPECT_EQ(kapott, mennyisegek) << "I4 the new packages hold the lines";
                break;
            }
            case Kivet: {
                const auto k = Valaszt(l.Valaszto, [cikk](const TMCsomag& c) {
                    return c.Cikk == cikk && TModell::Hasznalhato(c.Allapot) && c.Menny > 0;
                });
                if (!k)
                    return false;
                TMCsomag& c = M.Csomagok[*k];
                // A request above the quantity must fail.
                const double q = Kerekit4Tizedes(l.Valaszto % 7 == 0 ? c.Menny + Q(l.Tizezrelek[0])
                                                                     : std::min(c.Menny, Q(l.Tizezrelek[0])));
                sikeresVart = q <= Kerekit4Tizedes(c.Menny);
                const int kod = *k;
                modell = [this, kod, q, cikk] {
                    TMCsomag& c = M.Csomagok[kod];
                    c.Menny = Kerekit4Tizedes(c.Menny - q);
                    if (c.Menny == 0)
                        c.Allapot = 5;
                    M.Raktar[cikk] = Kerekit4Tizedes(M.Raktar[cikk] - q);
                    M.Sorszam[MozgKi]++;
                };
                bizfo = Bizonylat(MozgKi, {{cikk, q, ar, QString::number(kod)}});
                break;
            }
            case AnonimKivet: {
                const std::vector<int> ajanlhato = M.Ajanlhato(cikk);
                double van = 0;
                for (int k : ajanlhato)
                    van += M.Csomagok[k].Menny;
                van = Kerekit4Tizedes(van);
                const double q = Kerekit4Tizedes(l.Valaszto % 5 == 0 ? van + Q(l.Tizezrelek[0])
                                                                     : std::min(van, Q(l.Tizezrelek[0])));
                if (q <= 0)
                    return false;
                // Packages of a batch article are named on an issue: the generator refuses a nameless line.
                sikeresVart = q <= van && Anonim(cikk);
                modell = [this, cikk, q, ajanlhato] {
                    double maradek = q;
                    for (int k : ajanlhato) {
                        if (maradek <= 0)
                            break;
                        TMCsomag& c = M.Csomagok[k];
                        const double vesz = std::min(maradek, c.Menny);
                        c.Menny = Kerekit4Tizedes(c.Menny - vesz);
                        if (c.Menny == 0)
                            c.Allapot = 5;
                        maradek = Kerekit4Tizedes(maradek - vesz);
                    }
                    M.Raktar[cikk] = Kerekit4Tizedes(M.Raktar[cikk] - q);
                    M.Sorszam[MozgKi]++;
                };
                bizfo = Bizonylat(MozgKi, {{cikk, q, ar, QString()}});
                break;
            }
            case Visszavet: {
                const auto k = Valaszt(l.Valaszto, [cikk](const TMCsomag& c) {
                    return c.Cikk == cikk && (c.Allapot == 1 || c.Allapot == 5) && c.Menny < c.Eredeti;
                });
                if (!k)
                    return false;
                const TMCsomag& c = M.Csomagok[*k];
                const double q = Kerekit4Tizedes(l.Valaszto % 6 == 0 ? c.Eredeti - c.Menny + Q(l.Tizezrelek[0])
                                                                     : std::min(c.Eredeti - c.Menny, Q(l.Tizezrelek[0])));
                // Anonymous packages are not returned onto; a return above the original fails.
                sikeresVart = !Anonim(cikk) && Kerekit4Tizedes(c.Menny + q) <= Kerekit4Tizedes(c.Eredeti);
                const int kod = *k;
                modell = [this, kod, q, cikk] {
                    TMCsomag& c = M.Csomagok[kod];
                    c.Menny = Kerekit4Tizedes(c.Menny + q);
                    c.Allapot = 1;
                    M.Raktar[cikk] = Kerekit4Tizedes(M.Raktar[cikk] + q);
                    M.Sorszam[MozgVissza]++;
                };
                bizfo = Bizonylat(MozgVissza, {{cikk, q, ar, QString::number(kod)}});
                break;
            }
            case Bontas: {
                const auto k = Valaszt(l.Valaszto, [cikk](const TMCsomag& c) {
                    return c.Cikk == cikk && TModell::Hasznalhato(c.Allapot) && c.Menny > 0.001;
                });
                if (!k)
                    return false;
                const TMCsomag c = M.Csomagok[*k];
                // n pieces that add up to the quantity, the last one the rest;
                // every third split is one that does not add up.
                const int n = std::max(2, int(l.Tizezrelek.size()));
                QList<double> darabok;
                double maradek = c.Menny;
                for (int i = 0; i < n - 1; ++i) {
                    const double d = Kerekit4Tizedes(std::max(0.0001, std::floor(maradek / n * 10000) / 10000));
                    darabok << d;
                    maradek = Kerekit4Tizedes(maradek - d);
                }
                darabok << (l.Valaszto % 3 == 0 ? Kerekit4Tizedes(maradek + 1) : maradek);
                double osszeg = 0;
                bool pozitiv = true;
                for (double d : darabok) {
                    osszeg += d;
                    pozitiv = pozitiv && d > 0;
                }
                sikeresVart = pozitiv && Kerekit4Tizedes(osszeg) == Kerekit4Tizedes(c.Menny);
                const int kod = *k;
                modell = [this, kod, darabok, &uj, c] {
                    M.Csomagok[kod].Menny = M.Csomagok[kod].Eredeti = darabok[0];
                    for (int i = 1; i < darabok.size(); ++i) {
                        TMCsomag d = c;
                        d.Allapot = 1;
                        d.Menny = d.Eredeti = darabok[i];
                        M.Csomagok[uj[i]] = d;
                    }
                };
                Operatorral(kod, [&](TTervixCsomagOperator* op) { op->Csomag_Megbontas(darabok, uj); });
                EXPECT_EQ(uj.size(), darabok.size());
                EXPECT_EQ(uj.value(0), kod);
                break;
            }
            case Mozgatas: {
                const auto k = Valaszt(l.Valaszto, [cikk](const TMCsomag& c) {
                    return c.Cikk == cikk && TModell::Hasznalhato(c.Allapot);
                });
                if (!k)
                    return false;
                const int raktar = 1 + l.Valaszto % 2;
                const QString hely = QStringLiteral("P%1").arg(l.Tizezrelek[0] % 10);
                const int kod = *k;
                modell = [this, kod, raktar, hely] {
                    M.Csomagok[kod].Raktar = raktar;
                    M.Csomagok[kod].Hely = hely;
                };
                Operatorral(kod, [&](TTervixCsomagOperator* op) { op->Csomag_Mozgatas(raktar, hely, false); });
                break;
            }
            case Foglalas: {
                const auto k = Valaszt(l.Valaszto, [cikk](const TMCsomag& c) {
                    return c.Cikk == cikk && TModell::Hasznalhato(c.Allapot) && c.Menny > 0;
                });
                if (!k)
                    return false;
                const int kod = *k;
                const double szabad = Kerekit4Tizedes(M.Csomagok[kod].Menny - M.Foglalt(kod));
                const double q = Kerekit4Tizedes(l.Valaszto % 4 == 0 ? szabad + Q(l.Tizezrelek[0])
                                                                     : std::min(szabad, Q(l.Tizezrelek[0])));
                if (q <= 0)
                    return false;
                sikeresVart = q <= szabad;
                modell = [this, &terhel, kod, q, cikk] {
                    TMTerheles& t = M.Terhelesek[terhel];
                    t.Cikk = cikk;
                    t.Db = q;
                    t.Foglalas[kod] = q;
                };
                TPgTransaction tr(Conn(), TPgTransactionMode::New);
                terhel = Ertek("insert into terhel (tag, cikk, db, dbok, allapot) values (30, $1, $2, 0, 2) returning kod",
                               {cikk, q})
                             .toInt();
                Conn()->ExecSQL("insert into terhel_csomag (terhel_kod, csomag_kod, mennyiseg, allapot) values ($1, $2, $3, 1)",
                                {terhel, kod, q});
                Operatorral(kod, [&](TTervixCsomagOperator* op) { op->A_Foglalas_Mezo_Ujraszamitasa(false); });
                TervixBizonylatGenerator::Terheles_Foglalas_Szumma_Korrekcio(terhel);
                tr.Commit();
                break;
            }
            case Feloldas: {
                if (M.Terhelesek.empty())
                    return false;
                auto it = M.Terhelesek.begin();
                std::advance(it, l.Valaszto % int(M.Terhelesek.size()));
                const int terhel = it->first;
                modell = [this, terhel] { M.Terhelesek[terhel].Foglalas.clear(); };
                TervixBizonylatGenerator::Terheles_Csomagok_Torlese(terhel, false);
                break;
            }
            case NullasBiz: {
                const auto k = Valaszt(l.Valaszto, [cikk](const TMCsomag& c) {
                    return c.Cikk == cikk && TModell::Hasznalhato(c.Allapot) && c.Menny > 0;
                });
                if (!k)
                    return false;
                const double q = std::min(M.Csomagok[*k].Menny, Q(l.Tizezrelek[0]));
                modell = [this] { M.Sorszam[MozgNulla]++; };
                bizfo = Bizonylat(MozgNulla, {{cikk, q, ar, QString::number(*k)}});
                break;
            }
            }
        } catch (const Exception& e) {
            if (sikeresVart)
                ADD_FAILURE() << "step " << l << " failed: " << e.Message().toStdString();
            EXPECT_FALSE(Conn()->InTransaction());
            const QStringList elteres = Eltero(elotte, Ujjlenyomat());
            EXPECT_TRUE(elteres.isEmpty()) << "a failed step changed " << elteres.join(", ").toStdString();
            return true;
        }
        EXPECT_TRUE(sikeresVart) << "step " << l << " should have failed";
        if (!sikeresVart)
            return true;
        if (modell)
            modell();
        if (bizfo > 0)
            Bizonylat_Ellenorzese(bizfo, raktarElotte);
        (void)csomagokElotte;
        return true;
    }

    TModell M;
};

TEST_F(Invariansok, RandomSequencesAgainstTheModel)
{
    // A fixed seed and a modest size keep the run bounded and repeatable.
    qputenv("RC_PARAMS", "seed=20261217 max_success=25 max_size=25 noshrink=0");
    const bool ok = rc::check("stock engine against its model", [this](const std::vector<TLepes>& Lepesek) {
        Alaphelyzet();
        for (const TLepes& l : Lepesek) {
            if (!Lepes(l))
                continue;
            Invariansok_Ellenorzese();
            RC_ASSERT(!::testing::Test::HasFailure());
        }
    });
    EXPECT_TRUE(ok);
}

// The cases named for the save, on the same checks.
TEST_F(Invariansok, NamedSaveCases)
{
    // Two packages at 1200 and one at 1250: two lines, three line packages.
    const auto elotte = RaktarAllapot();
    const int b = Bizonylat(MozgBe, {{21, 12, 1200, QString()}, {21, 8, 1200, QString()}, {21, 5, 1250, QString()}});
    Bizonylat_Ellenorzese(b, elotte);
    EXPECT_EQ(Ertek("select string_agg(ertek::text || ':' || mennyiseg::text, ',' order by ertek) from bizal"
                    " where kod = $1",
                    {b})
                  .toString(),
              "1200:20,1250:5");
    EXPECT_EQ(Ertek("select count(*) from bizal_csomag c join bizal b on b.id = c.bizal_id where b.kod = $1", {b}).toInt(),
              3);
    ModellAdatbazisbol();
    M.Sorszam[MozgBe] = 2;
    Invariansok_Ellenorzese();
    // A decrease of 15 from 12, 8 and 5 takes 12 + 3, oldest first.
    ASSERT_TRUE(Lepes({AnonimKivet, 2, 1, {150000}, 0}));
    Invariansok_Ellenorzese();
    const int k = Ertek("select max(kod) from bizfo").toInt();
    EXPECT_EQ(Ertek("select string_agg(c.mennyiseg::text, ',' order by c.csomag_kod) from bizal_csomag c"
                    " join bizal b on b.id = c.bizal_id where b.kod = $1",
                    {k})
                  .toString(),
              "12,3");
    // 11 against the 5 + 5 left fails and writes nothing.
    ASSERT_TRUE(Lepes({AnonimKivet, 2, 5, {10000}, 0}));
    Invariansok_Ellenorzese();
}

// --- Fault injection -----------------------------------------------------------

TEST_F(Invariansok, FailureAtEveryStatementOfASaveLeavesNothing)
{
    // Some stock to issue from, then the voucher under test: a receipt of a
    // batch and an anonymous article and an anonymous issue in turn.
    ASSERT_TRUE(Lepes({Bevet, 2, 0, {100000, 50000}, 0}));
    ASSERT_TRUE(Lepes({Bevet, 0, 0, {70000}, 0}));
    const int csomag = M.Csomagok.rbegin()->first;
    TPgConnection* c = Conn();
    struct TMenet {
        const char* Nev;
        int Mozgas;
        std::vector<TSor> Sorok;
    };
    const TMenet menetek[] = {
        {"receipt", MozgBe, {{11, 3, 1200, QString()}, {11, 4, 1250, QString()}, {21, 2, 1200, QString()}}},
        {"anonymous issue", MozgKi, {{21, 12, 1200, QString()}}},
        {"issue from a package", MozgKi, {{11, 2, 1200, QString::number(csomag)}}},
    };
    for (const TMenet& m : menetek) {
        SCOPED_TRACE(m.Nev);
        // The statements of one save, counted on a run rolled back by a failure at the very end.
        int szamlalo = 0;
        const auto elotte = Ujjlenyomat(true);
        {
            TTervixBizonylatGenerator g;
            g.Uj_Bizonylat_Keszitese(m.Mozgas);
            g.Datum_Mezo()->SetAsDateTime(TervixQuery::GetServerTime());
            for (const TSor& s : m.Sorok) {
                QString k = s.CsomagKod;
                g.Csomag_Hozzaadasa(s.Cikk, s.Menny, s.Ar, false, "1", "H1", QString(), QString(), k);
            }
            // Up to and including the commit; a rollback is never counted.
            bool lezarva = false;
            SetStatementHook(c, [&](const QString& Sql) {
                const QString u = Sql.trimmed().toLower();
                if (lezarva || u.startsWith(QLatin1String("rollback")))
                    return;
                ++szamlalo;
                if (u.startsWith(QLatin1String("commit")))
                    lezarva = true;
            });
            {
                TPgTransaction tr(c);
                g.Bizonylat_Mentese(tr);
            }
            SetStatementHook(c, nullptr);
        }
        const int osszes = szamlalo;
        ASSERT_GT(osszes, 5);
        EXPECT_TRUE(Eltero(elotte, Ujjlenyomat(true)).isEmpty());
        for (int n = 1; n <= osszes; ++n) {
            SCOPED_TRACE(n);
            int i = 0;
            bool sikerult = true;
            try {
                TTervixBizonylatGenerator g;
                g.Uj_Bizonylat_Keszitese(m.Mozgas);
                g.Datum_Mezo()->SetAsDateTime(TervixQuery::GetServerTime());
                for (const TSor& s : m.Sorok) {
                    QString k = s.CsomagKod;
                    g.Csomag_Hozzaadasa(s.Cikk, s.Menny, s.Ar, false, "1", "H1", QString(), QString(), k);
                }
                SetStatementHook(c, [&](const QString& Sql) {
                    if (Sql.trimmed().startsWith(QLatin1String("rollback"), Qt::CaseInsensitive))
                        return;
                    if (++i == n)
                        throw Exception(QStringLiteral("injektált hiba a(z) %1. utasításnál: %2").arg(n).arg(Sql.left(60)));
                });
                g.Bizonylat_Mentese();
            } catch (const Exception&) {
                sikerult = false;
            }
            SetStatementHook(c, nullptr);
            EXPECT_FALSE(sikerult) << "the failure at statement " << n << " went unnoticed";
            EXPECT_FALSE(c->InTransaction());
            if (c->InTransaction())
                c->Rollback();
            const QStringList elteres = Eltero(elotte, Ujjlenyomat(true));
            EXPECT_TRUE(elteres.isEmpty()) << "changed: " << elteres.join(", ").toStdString();
            if (::testing::Test::HasFailure())
                break;
        }
    }
}

// --- Concurrency ----------------------------------------------------------------

constexpr int Gyerekek = 4;
constexpr int GyerekBizonylatai = 8;

// One child: its own connection to the suite's database, vouchers on the
// shared articles (receipts of 10 and issues of 1 on both kinds).
TEST(InvariansGyerek, DISABLED_Konyveles)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    TPgConnection conn;
    conn.SetDatabase(env.value("TVX_INV_DB"));
    conn.SetApplicationName(QStringLiteral("tervix invariant child"));
    conn.Connect();
    tvxtest::TGlobalConnectionScope scope(&conn);
    tvxtest::TInstallationScope ny{375};
    tvxtest::TUserScope user{950 + env.value("TVX_INV_N").toInt()};
    for (int i = 0; i < GyerekBizonylatai; ++i) {
        TTervixBizonylatGenerator g;
        const bool be = i % 2 == 0;
        g.Uj_Bizonylat_Keszitese(be ? MozgBe : MozgKi);
        g.Datum_Mezo()->SetAsDateTime(TervixQuery::GetServerTime());
        for (int cikk : {21, 11}) {
            QString k;
            if (be || cikk == 21)
                g.Csomag_Hozzaadasa(cikk, be ? 10 : 1, 1200, false, "1", "H1", QString(), QString(), k);
        }
        try {
            g.Normal_Bizonylat_Teljes_Mentese(true);
        } catch (const Exception& e) {
            ADD_FAILURE() << "voucher " << i << ": " << e.Message().toStdString();
        }
    }
}

TEST_F(Invariansok, ConcurrentClientsOnSharedArticles)
{
    // A stock to start from.
    ASSERT_TRUE(Lepes({Bevet, 2, 0, {1000000}, 0}));
    std::vector<std::unique_ptr<tvxtest::TChildTest>> gyerekek;
    for (int n = 0; n < Gyerekek; ++n) {
        gyerekek.push_back(std::make_unique<tvxtest::TChildTest>(QStringLiteral("InvariansGyerek.DISABLED_Konyveles")));
        gyerekek.back()->Env("TVX_INV_DB", Db().Name()).Env("TVX_INV_N", QString::number(n));
        gyerekek.back()->Start();
    }
    for (auto& g : gyerekek) {
        const tvxtest::TChildResult r = g->Wait();
        EXPECT_TRUE(r.Ok()) << r.Output.toStdString() << r.Errors.toStdString();
    }
    const int be = Gyerekek * GyerekBizonylatai / 2, ki = Gyerekek * GyerekBizonylatai / 2;
    // Distinct, consecutive numbers per movement.
    for (auto [mozgas, db, jel] : {std::tuple{MozgBe, be + 1, "B"}, std::tuple{MozgKi, ki, "K"}}) {
        QStringList vart;
        for (int i = 1; i <= db; ++i)
            vart << QStringLiteral("%1%2").arg(jel).arg(i, 4, 10, QChar('0'));
        EXPECT_EQ(Ertek("select string_agg(szam, ',' order by szam) from bizfo where mozgas = $1", {mozgas})
                      .toString()
                      .split(','),
                  vart);
        EXPECT_EQ(Ertek("select sorszam from mozgas where kod = $1", {mozgas}).toInt(), db + 1);
    }
    // No lost update: the stock is the start plus what was booked.
    EXPECT_DOUBLE_EQ(Ertek("select raktar from cikk where kod = 21").toDouble(), 100 + 10.0 * be - ki);
    EXPECT_DOUBLE_EQ(Ertek("select raktar from cikk where kod = 11").toDouble(), 10.0 * be);
    // I1, I3 and I4 over what the children left (the model does not follow them).
    ModellAdatbazisbol();
    Invariansok_Ellenorzese();
}

}  // namespace
