/*
 * Turns an installation code into a row of the layout table from the included .inc file, and
 * builds the seller constants that the row asks for. AktualisEladoKonstansok joins the two steps
 * for the running installation and keeps the result, so the options table is read for those
 * constants only on first use. The online reporting switch does not depend on the layouts: it
 * looks at the installation, the calling mode, the options and the active company.
 */
#include "invoicing/output/szamlaelrendezes.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixalapopciotabla.h"
#include "framework/tervixopciotabla.h"
#include "invoicing/data/szdata.h"
#include "invoicing/output/eszamlaelado.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"

#include <initializer_list>
#include <map>

namespace szamlaelrendezes {

namespace {

#include "invoicing/output/szamlaelrendezes_tabla.inc"

bool KodKozott(const std::initializer_list<int>& Kodok, int Kod)
{
    for (int k : Kodok)
        if (k == Kod)
            return true;
    return false;
}

}  // namespace

// The name must match exactly, case included, and the class names do differ in case (TRSzamla,
// Trszamla). The pointer leads into the layout table, so the caller must not free it.
const TSzamlaElrendezes* ElrendezesOsztalybol(const QString& Osztaly)
{
    for (const TSzamlaElrendezes& e : ElrendezesTabla)
        if (Osztaly == QLatin1String(e.Osztaly))
            return &e;
    return nullptr;
}

std::vector<const TSzamlaElrendezes*> Elrendezesek()
{
    std::vector<const TSzamlaElrendezes*> l;
    for (const TSzamlaElrendezes& e : ElrendezesTabla)
        l.push_back(&e);
    return l;
}

const TSzamlaElrendezes& TelepitesElrendezese(int TelepitesKod)
{
    const char* osztaly = "TRSzamlaAlapForm";
    bool megvan = false;
    for (const TTelepitesElrendezes& t : Kozvetlen)
        if (KodKozott(t.Kodok, TelepitesKod)) {
            osztaly = t.Osztaly;
            megvan = true;
            break;
        }
    // The families are tried only when no direct entry matched, so a code listed in both gets its
    // direct layout. Within each table the first match wins.
    if (!megvan)
        for (const TTelepitesElrendezes& t : Csaladok)
            if (KodKozott(t.Kodok, TelepitesKod)) {
                osztaly = t.Osztaly;
                break;
            }
    const TSzamlaElrendezes* e = ElrendezesOsztalybol(QLatin1String(osztaly));
    // A release build drops the assertion; a class name without a row in the layout table then
    // gives the first layout.
    Q_ASSERT(e);
    return e ? *e : ElrendezesTabla[0];
}

TEladoKonstansok::TEladoKonstansok(const TSzamlaElrendezes& Elrendezes)
{
    // Darab() is the size of this list, so the objects must exist before the loop below can fill
    // them.
    for (int i = 0; i < Elrendezes.Konstansok; ++i)
        FLista.push_back(std::make_unique<TTervixESzamlaEladoParameterObj>());
    if (QLatin1String(Elrendezes.Osztaly) == QLatin1String("TRSzamlaAlapForm")) {
        TTervixESzamlaEladoParameterObj& d = *FLista.front();
        d.CegNev = QStringLiteral("DEMO Nyomda");
        d.Adoszam = QStringLiteral("999999-99-9");
        d.EUAdoszam = QStringLiteral("HU 999999-99-9");
        d.Irsz = QStringLiteral("9999");
        d.Varos = QStringLiteral("DEMOVÁROS");
        d.Kozter = QStringLiteral("DEMO");
        d.KozterJelleg = QStringLiteral("utca");
        d.HazSzam = QStringLiteral("9999.");
        d.Epulet = QStringLiteral("99. ép.");
        d.LepcsoHaz = QStringLiteral("99. lépcsőház");
        d.Emelet = QStringLiteral("9. em.");
        d.Ajto = QStringLiteral("9 ajtó");
        return;
    }
    // A customer layout's firms are its installation's configuration:
    // "Szamla.Kibocsato.<index>.<field>" in the options table.
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    for (int i = 1; i <= Darab(); ++i) {
        TTervixESzamlaEladoParameterObj& d = *FLista[size_t(i - 1)];
        // The keys count from 1 and the list from 0: firm 2 reads "Szamla.Kibocsato.2.CegNev" and
        // its other fields into FLista[1].
        const QString elotag = QStringLiteral("Szamla.Kibocsato.%1.").arg(i);
        const auto t = [o, &elotag](const char* Mezo) { return o->ReadText(elotag + QLatin1String(Mezo), QString()); };
        d.CegNev = t("CegNev");
        d.Adoszam = t("Adoszam");
        d.EUAdoszam = t("EUAdoszam");
        d.Irsz = t("Irsz");
        d.Varos = t("Varos");
        d.Kozter = t("Kozter");
        d.KozterJelleg = t("KozterJelleg");
        d.HazSzam = t("HazSzam");
        d.Epulet = t("Epulet");
        d.LepcsoHaz = t("LepcsoHaz");
        d.Emelet = t("Emelet");
        d.Ajto = t("Ajto");
        // The second firm of layout "TrszamlaWiqForm" is a small taxpayer.
        d.KisAdozo = o->ReadBool(elotag + QLatin1String("KisAdozo"), false) ||
                     (i == 2 && QLatin1String(Elrendezes.Osztaly) == QLatin1String("TrszamlaWiqForm"));
        // Without this option the country code stays as the object was constructed.
        if (!t("Orszag").isEmpty())
            d.SetOrszagKod(t("Orszag"));
    }
}

// Defined here because the header only forward-declares the parameter class, and unique_ptr needs
// the complete type to delete it.
TEladoKonstansok::~TEladoKonstansok() = default;

TTervixESzamlaEladoParameterObj& TEladoKonstansok::EladoKonstans(int CegIndex)
{
    if (CegIndex < 1 || CegIndex > Darab())
        throw Exception(Format(QStringLiteral("Érvénytelen alcég kód (%d)!"), {CegIndex}));
    return *FLista[size_t(CegIndex - 1)];
}

// The reference stays valid until the program ends. Options changed after the first call do not
// reach constants already made.
TEladoKonstansok& AktualisEladoKonstansok()
{
    // One layout per process, as the installation does not change while it runs.
    static std::map<int, std::unique_ptr<TEladoKonstansok>> peldanyok;
    const int kod = TNyomdaProfil::Aktualis().Kod();
    std::unique_ptr<TEladoKonstansok>& p = peldanyok[kod];
    if (!p)
        p = std::make_unique<TEladoKonstansok>(TelepitesElrendezese(kod));
    return *p;
}

bool NAVOnlineFeladasBekapcsolva(int Mod)
{
    // The order decides: a test installation answers yes before the mode and the test database
    // option are even looked at.
    if (TNyomdaProfil::Aktualis().NAVTesztTelepites())
        return true;
    if (Mod != 2)
        return false;
    if (GlobalOpcioTabla()->ReadBool(QStringLiteral("ADM.TESZTADATBAZIS"), false))
        return false;
    TTervixESzamlaEladoParameterObj p;
    eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(SzData::AktivCeg(), p);
    return p.NAV_Online_Feladas;
}

}  // namespace szamlaelrendezes
