/*
 * Keeps the database side of invoice reporting: it writes the transaction, history and client log
 * rows, answers from nav_trans whether an invoice was sent or accepted, and builds the queries
 * behind the invoice lists. It also checks party data and looks up a buyer's tax number, through
 * the portal or directly depending on the schema version. The state questions and lists rest on
 * the same nested status sets and on one filter that hides test submissions outside test mode.
 * Database access goes through the global connection, and user dialogue goes through hooks that
 * may be unset.
 */
#include "invoicing/nav/tervixnav2018.h"

#include "framework/nyomdaprofil.h"
#include "invoicing/data/szdata.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "invoicing/nav/nav2018.h"
#include "invoicing/nav/navfeladas.h"
#include "invoicing/nav/navsegedek.h"
#include "invoicing/navsender/navkuldo.h"
#include "invoicing/navsender/tervixapinav3.h"
#include "invoicing/output/eszamlaelado.h"
#include "invoicing/output/szamlaelrendezes.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"

#include <QElapsedTimer>
#include <QUuid>

#include <memory>

namespace Tervix_NAV_2018 {

namespace {

// The status codes and their display names, in the table's order.
const struct {
    // The value stored in nav_trans.statusz; the empty code stands for no status.
    const char* Kod;
    const char* Nev;
} KStatuszok[] = {
    {"", "<nincs>"},
    {"nembekuldendo", "[nem beküldendő]"},
    {"bekuldendo", "Beküldendő"},
    {"bekuldve", "Beküldve"},
    {"befogadva", "Befogadva"},
    {"feldolgozva", "Feldolgozva"},
    {"feldolgozva_hibaval", "HIBÁS"},
    {"feldolgozva_figyelmeztetessel", "Figyelmeztetéssel feldolgozva"},
};

// Built on the first request and kept afterwards; callers get a borrowed pointer to this one data
// set.
std::unique_ptr<TTervixClientDataSet> g_statuszNevek;

// Quoted for pasting into an SQL "in (...)" list. Each of the next two sets contains the one
// before it, so the definitions must stay in this order: they are initialised from top to bottom.
const QString KFeldolgozott = QStringLiteral("'feldolgozva','feldolgozva_figyelmeztetessel'");
const QString KBefogadott = QStringLiteral("'befogadva',") + KFeldolgozott;
const QString KBekuldott = QStringLiteral("'bekuldve',") + KBefogadott;

// Raises instead of returning null, so callers can use the result at once. The global keeps
// ownership.
TPgConnection* Kapcsolat()
{
    if (!GlobalPgConnection)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    return GlobalPgConnection.data();
}

// An invalid time becomes SQL null, which lets coalesce($n, now()) in the inserts put in the
// server's time.
QVariant Ertek(const QDateTime& t) { return t.isValid() ? QVariant(t) : QVariant(); }

}  // namespace

bool NAVTesztMod(bool Force) { return Force || TNyomdaProfil::Aktualis().NAVTesztTelepites(); }

// The text starts with " and", so it must follow an existing condition, and Alias is pasted in as
// it is. In test mode the filter is empty and both test and live rows count; otherwise a null
// teszt_feladas counts as live.
QString NAVTesztSzures(const QString& Alias)
{
    if (NAVTesztMod())
        return QString();
    return QStringLiteral(" and coalesce(") + Alias + QStringLiteral(".teszt_feladas, False) = False ");
}

// The caller must not delete the result. All callers share its cursor, and each call moves it back
// to the first row, also for whoever still holds the pointer from an earlier call.
TDataSet* NAVStatuszNevek()
{
    if (!g_statuszNevek) {
        auto ds = std::make_unique<TTervixClientDataSet>();
        ds->FieldDefs().Add(QStringLiteral("kod"), ftString, 30);
        ds->FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
        ds->CreateDataSet();
        for (const auto& s : KStatuszok) {
            ds->Append();
            ds->FieldByName(QStringLiteral("kod"))->SetAsString(QString::fromUtf8(s.Kod));
            ds->FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromUtf8(s.Nev));
            ds->Post();
        }
        // Handed to the global only once filled: an exception in the loop leaves the global empty,
        // and the next call starts again.
        g_statuszNevek = std::move(ds);
    }
    g_statuszNevek->First();
    return g_statuszNevek.get();
}

// An unknown code comes back unchanged, so a new status still shows something in a list.
QString NAVStatuszNev(const QString& Kod)
{
    for (const auto& s : KStatuszok)
        if (Kod == QLatin1String(s.Kod))
            return QString::fromUtf8(s.Nev);
    return Kod;
}

// Does nothing when the data set or either field is missing, so it can be used on queries that
// lack these columns. The code is trimmed first, since padding would prevent a match.
void NAVStatuszNevekBeallitasa(TDataSet* DataSet)
{
    TField* nev = DataSet ? DataSet->FindField(QStringLiteral("statusz_nev")) : nullptr;
    TField* kod = DataSet ? DataSet->FindField(QStringLiteral("statusz")) : nullptr;
    if (nev && kod)
        nev->SetAsString(NAVStatuszNev(kod->AsString().trimmed()));
}

// Returns the key of the new row. Times left invalid in M are filled with the server's current
// time, and a database error is raised again with a message naming the step.
int NAVTranzRekordLetrehozas(const TNav_trans_mezok& M)
{
    TervixNaplo::Naploz(QStringLiteral("NAV Online tranz. rekord létrehozása."));
    int kod = 0;
    try {
        // The operation and the linked invoice number are stored for version 3.0 only; for other
        // versions both columns get null, whatever M holds.
        const bool v3 = M.verzio == QLatin1String("3.0");
        kod = Kapcsolat()
                  ->QueryValue(
                      QStringLiteral(
                          "insert into nav_trans (nyomda_kod, ceg_kod, user_kod, supplieradoszam, szamfo_kod, szamlaszam,"
                          " kuldottxml, statusz, x_ins_user, x_ins_date, x_mod_user, x_mod_date, utolso_lekerdezes_ideje,"
                          " feladando, feladas_indoka, teszt_feladas, kuldesideje, transaction_id, verzio, muvelet,"
                          " kapcsoltszamla) values ($1, $2, $3, $4, $5, $6, $7, $8, $9, coalesce($10, now()), $11,"
                          " coalesce($12, now()), coalesce($13, now()), $14, $15, $16, coalesce($17, now()), $18, $19,"
                          " $20, $21) returning kod"),
                      {M.nyomda_kod, M.ceg_kod, M.user_kod, M.supplieradoszam, M.szamfo_kod, M.szamlaszam, M.kuldottxml,
                       M.statusz, M.x_ins_user, Ertek(M.x_ins_date), M.x_mod_user, Ertek(M.x_mod_date),
                       Ertek(M.utolso_lekerdezes_ideje), M.feladando, M.feladas_indoka, M.teszt_feladas,
                       Ertek(M.kuldesideje), M.transaction_id, M.verzio, v3 ? QVariant(M.muvelet) : QVariant(),
                       v3 ? QVariant(M.kapcsoltszamla) : QVariant()})
                  .toInt();
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Nem sikerült a NAV tranzakció tábla rekord létrehozása! Hibaüzenet: ")
                        + e.Message());
    }
    TervixNaplo::Naploz(QStringLiteral("NAV Online tranz. rekord kész."));
    return kod;
}

void NAVTranzRekordModositas(int Kod, const QString& Statusz, const QString& TransactionId)
{
    TervixNaplo::Naploz(QStringLiteral("NAV Online tranz. rekord módosítása."));
    int db = 0;
    try {
        // An empty TransactionId keeps the stored one: nullif turns '' into null and coalesce then
        // falls back to the column. A status change can therefore be saved without knowing the
        // identifier.
        db = Kapcsolat()->ExecSQL(QStringLiteral("update nav_trans set statusz = $2,"
                                                 " transaction_id = coalesce(nullif($3, ''), transaction_id),"
                                                 " x_mod_date = now() where kod = $1"),
                                  {Kod, Statusz, TransactionId});
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Nem sikerült a NAV tranzakció tábla módosítása! Hibaüzenet: ") + e.Message());
    }
    // An update that matches no row is no database error, so the count has to be checked. It
    // stands outside the try block, which keeps this message from being wrapped in the other one.
    if (db == 0)
        throw Exception(QStringLiteral("Nem létező rekord (kód: %1)!").arg(Kod));
    TervixNaplo::Naploz(QStringLiteral("NAV Online tranz. rekord módosítás kész."));
}

// Adds a row for each call and changes none, so the steps of one transaction (trans_kod) build up
// beside its current state in nav_trans.
void NAVTranzHistRekordLetrehozas(const TNav_trans_hist_mezok& M)
{
    TervixNaplo::Naploz(QStringLiteral("NAV Online tranz. hist. rekord létrehozása."));
    try {
        Kapcsolat()->ExecSQL(
            QStringLiteral("insert into nav_trans_hist (trans_kod, x_ins_user, x_ins_date, statusz, statuszindok,"
                           " kuldesideje, valaszideje, kuldottxml, valaszxml, verzio, nav_statusz) values ($1, $2,"
                           " coalesce($3, now()), $4, $5, coalesce($6, now()), coalesce($7, now()), $8, $9, $10, $11)"),
            {M.trans_kod, M.x_ins_user, Ertek(M.x_ins_date), M.statusz, M.statuszindok, Ertek(M.kuldesideje),
             Ertek(M.valaszideje), M.kuldottxml, M.valaszxml, M.verzio, M.nav_statusz});
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Nem sikerült a NAV tranzakció história tábla rekord létrehozása! Hibaüzenet: ")
                        + e.Message());
    }
    TervixNaplo::Naploz(QStringLiteral("NAV Online tranz. hist. rekord kész."));
}

// Gives the prefix, 32 upper-case hexadecimal digits, "_" and the milliseconds since the first
// call, for example "ADOSZAM_" + digits + "_1500". The random part makes it unique; the time only
// helps to order codes within one run.
QString NAVEgyediKod(const QString& Elotag)
{
    static QElapsedTimer inditas = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return Elotag + QUuid::createUuid().toString(QUuid::Id128).toUpper() + QLatin1Char('_')
           + QString::number(inditas.elapsed());
}

// Stores the log row first and then, for a failed operation, writes a letter that refers to it.
// With Kotelezo a failed insert is raised again and no letter is written; without it the failure
// is only logged, so that logging cannot stop the operation it describes.
void NAVKliensNaploMentes(int SzamlaKod, const QString& EgyediKod, const QString& Naplo, const QString& Hibak,
                          bool Sikeres, bool Kotelezo)
{
    TervixNaplo::Naploz(QStringLiteral("NAV Online kliens napló mentése."));
    const QString kod = EgyediKod.isEmpty() ? QUuid::createUuid().toString(QUuid::Id128).toUpper() : EgyediKod;
    QString rekord;
    try {
        // The reference for the letter is the row key, a slash and the unique code, such as
        // "123/ADOSZAM_...". It stays empty when the insert fails.
        rekord = Kapcsolat()
                     ->QueryValue(QStringLiteral("insert into nav_kliens_log (x_ins_user, szamla_kod, egyedi_kod, naplo,"
                                                 " hibak, sikeres) values ($1, $2, $3, $4, $5, $6) returning kod"),
                                  {TervixCommonTools::AktUserKod, SzamlaKod, kod, Naplo, Hibak, Sikeres})
                     .toString()
                 + QLatin1Char('/') + kod;
        TervixNaplo::Naploz(QStringLiteral("- kész."));
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("NAV Online kliens DB naplózás nem sikerült. A hibaüzenet: ")
                                + e.Message());
        if (Kotelezo)
            throw;
    }
    if (Sikeres)
        return;
    // To the developers' mailbox, when the installation has one.
    try {
        TervixNaplo::Naploz(QStringLiteral("Hiba miatt email bejegyzés."));
        TervixNaplo::Naploz(QStringLiteral("Tartalom elkódolása."));
        const TNavHibaLevel l = NavHibaLevel(TervixCommonTools::Nyomda.kod, TervixCommonTools::Nyomda.nev, rekord,
                                             SzamlaKod, kod, Hibak, Naplo);
        TervixCommonTools::LevelAFejlesztoknekSzoveg(l.Targy, l.Torzs);
    } catch (const Exception& e) {
        // Swallowed even with Kotelezo: by now the log row has been dealt with, and a letter that
        // cannot be written must not turn into an error of the caller.
        TervixNaplo::NaplozHiba(QStringLiteral("Email bejegyzési hiba: ") + e.Message());
    }
}

bool NAVKulcsRendben(int Ceg, int User)
{
    // Only whether each value is there: the keys never leave the server here.
    // The user's own row decides when there is one, even an incomplete one.
    const QString teljes = QStringLiteral(
        "select coalesce(trim(techlogin), '') <> '' and coalesce(trim(techpassword), '') <> ''"
        " and coalesce(trim(techalairokulcs), '') <> '' and coalesce(trim(techcserekulcs), '') <> ''"
        " from nav_keys where ceg_kod = $1 and ");
    // A subquery without a row gives null, and one with a row gives true or false. The outer
    // coalesce thus moves on to the company's primary row only when the user has no row, and ends
    // in false when neither exists.
    return Kapcsolat()
        ->QueryValue(QStringLiteral("select coalesce((") + teljes
                         + QStringLiteral(" (coalesce(elsodleges, False) = False and user_kod = $2) limit 1), (")
                         + teljes + QStringLiteral(" (coalesce(elsodleges, False) = True) limit 1), false)"),
                     {Ceg, User})
        .toBool();
}

// One matching row is enough, so an earlier failed attempt does not hide a later good one. Without
// CsakFeldolgozott, version 3.0 already counts "bekuldve" as sent, while other versions need at
// least "befogadva".
bool NAVSzamlaBekuldve(int SzamlaKod, bool CsakFeldolgozott)
{
    const QString halmaz = CsakFeldolgozott ? KFeldolgozott
                           : NAV_2018::NAVVerzio() == QLatin1String("3.0") ? KBekuldott
                                                                          : KBefogadott;
    return Kapcsolat()
               ->QueryValue(QStringLiteral("select count(*) from nav_trans t where t.szamfo_kod = $1 and t.statusz in (")
                                + halmaz + QStringLiteral(")") + NAVTesztSzures(QStringLiteral("t")),
                            {SzamlaKod})
               .toInt()
           > 0;
}

bool NAVKapcsoltSzamlaBekuldve(const QString& Szamlaszam, bool CsakFeldolgozott)
{
    // If several invoices of the company carry the number, the one with the highest key is taken.
    // max() over no rows gives null, which is the case of an unknown invoice below.
    const QVariant kod = Kapcsolat()->QueryValue(
        QStringLiteral("select max(kod) from szamfo where szamlaszam = $1 and cegkod = $2"),
        {Szamlaszam, SzData::AktivCeg()});
    if (kod.isNull())
        throw Exception(QStringLiteral("A kapcsolt számla nem található (számlaszám: ") + Szamlaszam
                        + QStringLiteral(")!"));
    return NAVSzamlaBekuldve(kod.toInt(), CsakFeldolgozott);
}

// True only when the corrected invoice and each invoice linked to it were sent. An invoice without
// corrections needs only itself to be sent; an unknown number raises in the first call.
bool NAVHelyesbitokBekuldve(const QString& HelyesbitettSzamlaszam)
{
    if (!NAVKapcsoltSzamlaBekuldve(HelyesbitettSzamlaszam, false))
        return false;
    const QString kodok = Kapcsolat()
                              ->QueryValue(QStringLiteral("select coalesce(string_agg(kod::text, ',' order by kod), '')"
                                                          " from szamfo where kapcsoltszamla = $1 and cegkod = $2"),
                                           {HelyesbitettSzamlaszam, SzData::AktivCeg()})
                              .toString();
    // The keys arrive as one text such as "12,15". With no corrections it is empty, and
    // SkipEmptyParts then keeps the loop from running on an empty key.
    for (const QString& k : kodok.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!NAVSzamlaBekuldve(k.toInt(), false))
            return false;
    return true;
}

// Looks only at the feladando mark, not at the status: an invoice marked for sending counts even
// before anything went out.
bool NAVFeladottE(int SzamlaKod)
{
    return Kapcsolat()
               ->QueryValue(QStringLiteral("select count(*) from nav_trans t where t.szamfo_kod = $1 and t.feladando")
                                + NAVTesztSzures(QStringLiteral("t")),
                            {SzamlaKod})
               .toInt()
           > 0;
}

// Returns 0 when found. It returns -1 for an empty identifier, no match or a blank invoice number,
// and then leaves Szamlaszam as it was.
int NAVTranzakcioSzamlaszama(int Ceg, const QString& TransactionId, QString& Szamlaszam)
{
    if (TransactionId.isEmpty())
        return -1;
    const QString szam =
        Kapcsolat()
            ->QueryValue(QStringLiteral("select coalesce((select trim(szamlaszam) from nav_trans where ceg_kod = $1")
                             + NAVTesztSzures(QStringLiteral("nav_trans"))
                             + QStringLiteral(" and transaction_id = $2 order by kod limit 1), '')"),
                         {Ceg, TransactionId})
            .toString();
    if (szam.isEmpty())
        return -1;
    Szamlaszam = szam;
    return 0;
}

// Goes through every check instead of stopping at the first, so the user sees all problems of one
// party at once. The findings are added to Hibak, but the result depends on this call's own
// findings, not on text already there.
bool NAVFelAdatEllenorzes(bool Elado, const QString& Adoszam, const QString& Nev, const QString& Irsz,
                          const QString& Varos, QString& Hibak, int PartnerTipus)
{
    const QString fel = Elado ? QStringLiteral("eladó") : QStringLiteral("vevő");
    QString h;
    const auto Sor = [&](const QString& Szoveg) { h += QStringLiteral("\r\n - A(z) ") + fel + Szoveg; };
    if (Nev.trimmed().isEmpty())
        Sor(QStringLiteral(" neve kitöltetlen!"));
    // Only letters and digits count towards the length: "H-1117" has five and passes, "11 7" has
    // three and fails.
    QString isz;
    for (const QChar c : Irsz.trimmed())
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            isz += c;
    if (isz.size() < 4)
        Sor(QStringLiteral(" irányítószám túl rövid (\"") + Irsz.trimmed() + QStringLiteral("\")!"));
    const bool v3 = NAV_2018::NAVVerzio() == QLatin1String("3.0");
    const QString a = Adoszam.trimmed();
    QString tartott;
    bool hibas = false, hossz = true;
    // Here spaces and hyphens are skipped and other characters are errors: "12345678-2-41" leaves
    // the 11 digits that the length check below expects.
    if (!v3 || Elado || PartnerTipus == 0) {
        for (const QChar c : a) {
            if (c >= u'0' && c <= u'9')
                tartott += c;
            else if (c != u' ' && c != u'-')
                hibas = true;
        }
    } else if (PartnerTipus == 1) {
        // The first two places must be capital letters, and digits are accepted from the third on.
        // "DE123456789" passes; lower-case letters, spaces and hyphens are reported.
        for (int i = 0; i < a.size(); ++i) {
            const QChar c = a.at(i);
            const bool betu = c >= u'A' && c <= u'Z';
            if (betu || (i >= 2 && c >= u'0' && c <= u'9'))
                tartott += c;
            else
                hibas = true;
        }
    } else {
        // A version 3.0 buyer of any other partner type has no fixed number format, so neither
        // characters nor length are checked.
        hossz = false;
    }
    if (hibas)
        Sor(QStringLiteral(" adószámában érvénytelen karakterek szerepelnek (\"") + a + QStringLiteral("\")!"));
    if (hossz) {
        if (!v3 || PartnerTipus == 0) {
            if (tartott.size() != 11)
                Sor(QStringLiteral(" adószám kitöltetlen vagy nem megfelelelő hosszúságú!"));
        } else if (!Elado && PartnerTipus == 1 && (tartott.size() < 4 || tartott.size() > 15)) {
            // The limits of 4 and 15 are the two country letters plus 2 to 13 further characters.
            Sor(QStringLiteral(" EU adószám nem megfelelelő hosszúságú! [A-Z]{2}[0-9A-Z]{2,13}"));
        }
    }
    if (Varos.trimmed().isEmpty())
        Sor(QStringLiteral(" város kitöltetlen!"));
    Hibak += h;
    return h.isEmpty();
}

// Reports through Hibak alone: the result is true even when a date is missing, so the caller has
// to look at the text.
bool NAVDatumMezokEllenorzes(TDataSet* Fej, QString& Hibak)
{
    const struct {
        const char* Mezo;
        const char* Cimke;
    } datumok[] = {{"kelt", "kelt"}, {"teljesites", "teljesítés"}, {"fizetes", "fizetés"}};
    for (const auto& d : datumok)
        if (Fej->FieldByName(QString::fromLatin1(d.Mezo))->IsNull())
            Hibak += QStringLiteral("\r\n- A számla dátum mező (\"") + QString::fromUtf8(d.Cimke)
                     + QStringLiteral("\") kitöltetlen!");
    return true;
}

std::function<bool(const QString& Kerdes)> NAVKerdesProc;

namespace {

// Logs the text, hands it back in Uzenet and shows it if a message hook is set, so a caller
// without a user interface still gets it.
void Uzen(const QString& Szoveg, QString& Uzenet)
{
    TervixNaplo::Naploz(Szoveg);
    Uzenet = Szoveg;
    if (NAV_2018::NAVUzenetProc)
        NAV_2018::NAVUzenetProc(Szoveg);
}

// No hook counts as "no": without someone to ask, a doubtful case does not go on.
bool Kerdez(const QString& Kerdes)
{
    return NAVKerdesProc && NAVKerdesProc(Kerdes);
}

}  // namespace

// False means the check does not apply: reporting is switched off or the partner is not of type 0.
// True means it was dealt with, and then Mehet tells whether the caller may go on. All outputs
// except the result are reset first, so nothing stays from an earlier call.
bool AdoszamVizsgalat(const QString& Adoszam, bool& Mehet, QString& Reszletek, bool& Szervezet, const QString& Verzio,
                      const QString& PartnerKod, bool Csendes, QString& Uzenet)
{
    Mehet = false;
    Szervezet = false;
    Reszletek.clear();
    Uzenet.clear();
    if (!szamlaelrendezes::NAVOnlineFeladasBekapcsolva(2))
        return false;
    // Comparing the key as text keeps a non-numeric PartnerKod from causing a conversion error. An
    // unknown partner gives '', which is not "0" and so ends the check.
    const QString tipus = Kapcsolat()
                              ->QueryValue(QStringLiteral("select coalesce((select orszagtipus::text from partner"
                                                          " where code::text = $1 limit 1), '')"),
                                           {PartnerKod.trimmed()})
                              .toString();
    if (tipus != QLatin1String("0"))
        return false;
    TervixNaplo::Naploz(QStringLiteral("Adószám vizsgálata kezdete: ") + Adoszam);
    if (Adoszam.trimmed().isEmpty()) {
        Uzen(QStringLiteral("Nincs megadva adószám!"), Uzenet);
        return true;
    }
    TervixNaplo::Naploz(QStringLiteral("Cég adószám megbontás."));
    TTervixESzamlaEladoParameterObj elado;
    eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(SzData::AktivCeg(), elado);
    QString cegTorzs, a, m;
    // Only the first eight digits of the two tax numbers are used; a and m just take the other
    // parts and are overwritten by the second split.
    AdoszamMegbontas(elado.Adoszam, cegTorzs, a, m);
    TervixNaplo::Naploz(QStringLiteral("Vevő adószám megbontás."));
    QString torzs;
    AdoszamMegbontas(Adoszam, torzs, a, m);
    QStringList lista;
    QString hiba;
    // 0 means a known number, 1 a wrong one, and anything else that no answer was obtained.
    // Starting at -1 makes an exception in the lookup count as no answer.
    int eredmeny = -1;
    if (Verzio != QLatin1String("3.0")) {
        eredmeny = NAVAdoszamEllenorzesPortalon(QString::number(TervixCommonTools::Nyomda.kod), SzData::AktivCeg(),
                                                TervixCommonTools::AktUserKod, cegTorzs, torzs, hiba, lista,
                                                NAVTesztMod(), Verzio);
    } else if (torzs.size() < 8) {
        // Too short a number is judged wrong without a request. The note added to torzs then shows
        // up in the messages below, which quote it.
        eredmeny = 1;
        torzs += QStringLiteral(" - Minimum 8 karakter kell!");
        Reszletek = QStringLiteral("Az adószámnak legalább 8 karakterből kell állnia!");
        lista << Reszletek;
    } else {
        try {
            eredmeny = TervixAPI_NAV3::saGetNAVAdoszam(
                TervixNaplo::ProgramIniErtek(QStringLiteral("NAVApiHost"), QString()).trimmed(), SzData::AktivCeg(),
                TervixCommonTools::AktUserKod, cegTorzs, torzs, Reszletek, hiba, lista, Szervezet);
        } catch (const Exception& e) {
            hiba = e.Message();
        }
        // Logged as -1 like the other failed lookups; both lead to the last branch below.
        if (eredmeny == 255)
            eredmeny = -1;
    }
    TervixNaplo::Naploz(QStringLiteral("Adószám vizsgálat eredménye: ") + QString::number(eredmeny));
    bool valasz = false;
    if (eredmeny == 0) {
        lista << QStringLiteral("Helyes adószám.");
        Mehet = true;
        valasz = true;
    } else if (eredmeny == 1) {
        lista << QStringLiteral("Hibás adószám. (") + torzs + QLatin1Char(')');
        const QString uzenet = QStringLiteral("Az adószám (") + torzs + QStringLiteral(") nincs a NAV rendszerében. Hibásnak tűnik!");
        // In quiet mode nobody is asked: the message goes back in Uzenet and Mehet stays false,
        // leaving the decision to the caller.
        if (Csendes) {
            Uzen(uzenet, Uzenet);
        } else if (Kerdez(uzenet + QStringLiteral(" Mégis folytatja?"))) {
            const QString s = QStringLiteral("Az adószám (") + torzs
                              + QStringLiteral(") hiba ellenére a felhasználó folytatja a folyamatot.") + Uzenet;
            TervixNaplo::Naploz(s);
            lista << s;
            Mehet = true;
        } else {
            const QString s = (QStringLiteral("Hibás adószám (") + torzs
                               + QStringLiteral(") miatt a felhasználó megszakítja a folyamatot!.\r\n") + Uzenet)
                                  .trimmed();
            TervixNaplo::Naploz(s);
            lista << s;
        }
        // A wrong number is still an answer from the lookup, so the log is saved as successful and
        // no letter is written.
        valasz = true;
    } else {
        TervixNaplo::NaplozHiba(QStringLiteral("Hibás lekérés: ") + hiba);
        lista << QStringLiteral("Hibás lekérés: ") + hiba;
    }
    // Must come before valasz is set to true below: here it still tells whether the lookup
    // answered, and false makes the log a failed one with a letter. The -1 stands in place of an
    // invoice key, as no invoice is involved.
    NAVKliensNaploMentes(-1, NAVEgyediKod(QStringLiteral("ADOSZAM_")), lista.join(QStringLiteral("\r\n")), hiba, valasz);
    // An unavailable service does not block the user, who may choose to go on. In quiet mode the
    // question is only returned in Uzenet and Mehet stays false.
    if (!valasz) {
        const QString kerdes = QStringLiteral("A legalább 8 számból álló NAV adószám ellenőrzése nem elérhető! (")
                               + TervixNaplo::ProgramIniErtek(QStringLiteral("NAVElerhetosegOldal"), QString()).trimmed()
                               + QStringLiteral(") Mégis folytatja?");
        Uzenet = kerdes;
        if (!Csendes && Kerdez(kerdes))
            Mehet = true;
        valasz = true;
    }
    TervixNaplo::Naploz(QStringLiteral("Adószám vizsgálata vége."));
    return valasz;
}

QDate NAVKezdoDatum() { return TNyomdaProfil::Aktualis().NAVTesztTelepites() ? QDate(2018, 6, 24) : QDate(2018, 7, 1); }

namespace {

// The caller must bind :cegkod. Mezok and Feltetel are pasted into the statement, so they must
// come from code, and Feltetel has to begin with " and".
QString Szamlak(const QString& Mezok, const QString& Feltetel)
{
    return QStringLiteral("select ") + Mezok + QStringLiteral(" from szamfo  where cegkod = :cegkod ") + Feltetel;
}

// Tests for a transaction row of the current invoice. The test filter sits inside the subquery, so
// outside test mode an invoice with only test submissions counts as having none. The leading space
// lets it follow "and" or "and not" directly.
QString Van(const QString& Feltetel)
{
    return QStringLiteral(" exists (select 1 from nav_trans t where t.szamfo_kod = szamfo.kod and ") + Feltetel
           + NAVTesztSzures(QStringLiteral("t")) + QStringLiteral(")");
}

}  // namespace

// Lists invoices dated on or after the starting day that have no transaction row; the condition
// "true" accepts a row of any status.
QString NAVNemKezeltSzamlakSQL(const QString& Mezok)
{
    const QString datum = NAVKezdoDatum().toString(Qt::ISODate);   // from code, not from input
    return Szamlak(Mezok, QStringLiteral(" and szamfo.kelt >= date '") + datum + QStringLiteral("' and not")
                              + Van(QStringLiteral("true")));
}

// An invoice with both kinds of row is left out: one row marked for sending outweighs those marked
// as not to be sent.
QString NAVNemFeladandoSzamlakSQL(const QString& Mezok)
{
    return Szamlak(Mezok, QStringLiteral(" and") + Van(QStringLiteral("t.feladando = false")) + QStringLiteral(" and not")
                              + Van(QStringLiteral("t.feladando = true")));
}

// Invoices marked for sending with no accepted, processed or faulty row, for instance those still
// at "bekuldendo" or "bekuldve". Faulty ones are excluded because they did get an answer.
QString NAVBeNemFogadottSzamlakSQL(const QString& Mezok)
{
    return Szamlak(Mezok, QStringLiteral(" and") + Van(QStringLiteral("t.feladando = true")) + QStringLiteral(" and not")
                              + Van(QStringLiteral("t.statusz in (") + KBefogadott
                                    + QStringLiteral(",'feldolgozva_hibaval')")));
}

// The caller must bind :statusz as well as :cegkod, and Statusz itself only decides on the extra
// condition.
QString NAVStatuszSzamlakSQL(const QString& Statusz, const QString& Mezok)
{
    QString f = QStringLiteral(" and") + Van(QStringLiteral("t.feladando = true and t.statusz = :statusz"));
    // A faulty attempt stays in nav_trans after a later success. An invoice with one
    // "feldolgozva_hibaval" row and one "feldolgozva" row is therefore no longer listed as faulty.
    if (Statusz == QLatin1String("feldolgozva_hibaval"))
        f += QStringLiteral(" and not") + Van(QStringLiteral("t.statusz in (") + KFeldolgozott + QStringLiteral(")"));
    return Szamlak(Mezok, f);
}

// Gives one row per transaction, so an invoice sent twice appears twice with different tranz_id
// values. The conditions on t in the where part drop invoices without a transaction, despite the
// left join.
QString NAVTranzakcioSzamlakSQL()
{
    return QStringLiteral("select szamfo.*, t.transaction_id as tranz_id from szamfo  left join nav_trans t on"
                          " (t.szamfo_kod = szamfo.kod)  where szamfo.cegkod = :cegkod and t.feladando = True "
                          " and coalesce(t.transaction_id, '') <> '' ")
           + NAVTesztSzures(QStringLiteral("t"));
}

}  // namespace Tervix_NAV_2018
