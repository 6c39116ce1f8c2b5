/*
 * Copies partners, job bags and invoices from the program's own tables into the nm_ transfer
 * tables. The postings nest: an invoice posts its partner and the jobs of the bags its lines name,
 * and a bag posts its own partner first. The outermost call opens the transaction and the inner
 * ones join it, so the transfer rows of one posting are committed or rolled back together. Steps
 * are logged to a text; after the transaction has started, a failure is rolled back, wrapped with
 * the record's name and thrown again. The NM...Case helpers build SQL case expressions whose
 * labels are collected in a TNMParameterek and bound later.
 */
#include "interfaces/nm/dmzupfeladas.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/output/szamlanyomtatas.h"
#include "platform/core/exceptions.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>

#include <limits>
#include <memory>
#include <optional>

namespace dmZUPFeladas {

namespace {

const QString Vonal20 = QString(20, QLatin1Char('-'));

// Throws instead of returning null, so callers can chain straight onto the result. The connection
// is the shared default one and is not owned here.
TPgConnection* Kapcsolat()
{
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    return c;
}

// A column named by code: a plain or qualified identifier, nothing else.
QString Oszlopnev(const QString& Oszlop)
{
    // The name is spliced into SQL text, where a bound parameter cannot stand for a column. At
    // most one qualifier is accepted: "f.fizmod" passes, while "a.b.c" and "1x" throw.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!re.match(Oszlop).hasMatch())
        throw Exception(QStringLiteral("Érvénytelen oszlopnév: \"%1\"").arg(Oszlop));
    return Oszlop;
}

QString KodCase(TNMParameterek& P, const QString& Kifejezes, const std::vector<std::pair<int, const char*>>& Kodok)
{
    QString s = QStringLiteral("(case");
    for (const auto& [kod, nev] : Kodok)
        s += QStringLiteral(" when %1 = %2 then %3").arg(Kifejezes).arg(kod).arg(P.Add(QString::fromUtf8(nev)));
    return s + QStringLiteral(" else null end)");
}

// The break comes before the text, so the current line stays open at its end and Kesz can still
// add to it.
void Sor(QString& Naplo, const QString& Szoveg) { Naplo += QLatin1Char('\r') + Szoveg; }
// Adds to the last line without a break. A " - kész." therefore belongs to the step logged last,
// and its absence in a log shows the step that did not finish.
void Kesz(QString& Naplo, const QString& Vege) { Naplo += Vege; }
void Elvalaszto(QString& Naplo, const QString& Cim)
{
    Sor(Naplo, Vonal20);
    Sor(Naplo, Cim);
}
void Ertek(QString& Naplo, const QString& Nev, const QVariant& V) { Sor(Naplo, Nev + QStringLiteral("= ") + V.toString()); }

// Every column of the current row: "<NULL>", "<BLOB>" or its text with
// line breaks as "|".
void RekordDump(QString& Naplo, TDataSet* Q)
{
    // The two-character break has to come first in the pattern: "a\r\nb" then gives "a|b", while
    // matching the single characters first would give "a||b".
    static const QRegularExpression sortores(QStringLiteral("\r\n|\r|\n"));
    Sor(Naplo, QStringLiteral("Rekord értékek<"));
    for (TField* f : Q->Fields()) {
        QString v;
        if (f->IsNull())
            v = QStringLiteral("<NULL>");
        else if (f->IsBlob() && !IsTextType(f->DataType()))
            v = QStringLiteral("<BLOB>");
        else {
            // The dump serves the log alone, so a column that cannot be read as text is shown
            // empty and does not stop the posting.
            try {
                v = f->AsString();
            } catch (const Exception&) {
                v.clear();
            }
            v.replace(sortores, QStringLiteral("|"));
        }
        Ertek(Naplo, f->FieldName(), v);
    }
    Sor(Naplo, QStringLiteral(">"));
}

// An editable query on a transfer table selecting no row; appended rows get
// the columns' defaults, so _kod is known before the save.
std::unique_ptr<TTervixQuery> Atadotabla(const QString& Tabla)
{
    // The query gives the columns without reading any rows. Tabla becomes part of the SQL text, so
    // pass fixed names only, as the callers here do. The query comes back closed; the caller opens
    // it before Append.
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select * from %1 where false").arg(Tabla),  // sql-from-code: a transfer table
                          true, QStringLiteral("_kod")));
    q->SetDefaultValues(true);
    return q;
}

std::unique_ptr<TTervixQuery> Lekerdezes(const QString& Sql, const QVariantList& Ertekek = {})
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    // Values are bound by position, not by name: the first value goes to the first parameter
    // whatever it is called. Surplus values are ignored, and a parameter without a value is left
    // as it was, so the order of the list must follow the SQL. The query is returned unopened.
    for (int i = 0; i < Ertekek.size() && i < q->Params().Count(); ++i)
        q->Params()[i]->SetValue(Ertekek[i]);
    return q;
}

void Mezo(TDataSet* Q, const QString& Nev, const QVariant& V) { Q->FieldByName(Nev)->SetAsVariant(V); }

// Goes into _beszuro_user_kod of each row appended to a transfer table.
int Felhasznalo() { return TervixCommonTools::AktUserKod; }

// Of a tax number only the digits and the letters A to Z (either case) stay.
QString AdoszamKarakterek(const QString& Adoszam)
{
    QString r;
    for (QChar ch : Adoszam) {
        // The upper-case form is used for the range test and the original character is kept:
        // "hu-1234" gives "hu1234" and "12345678-1-42" gives "12345678142". Accented letters fall
        // outside A to Z and are dropped.
        const QChar u = ch.toUpper();
        if ((u >= QLatin1Char('0') && u <= QLatin1Char('9')) || (u >= QLatin1Char('A') && u <= QLatin1Char('Z')))
            r += ch;
    }
    return r;
}

// Each posting level adds its own heading above the text it caught. A partner error met while
// posting a bag for an invoice reads as the invoice heading, then the bag heading, then the
// partner heading, and last the cause.
QString Becsomagolt(const QString& Mi, const QString& Nev, const QString& Hiba)
{
    return Mi + QStringLiteral(" (\"") + Nev + QStringLiteral("\") feladási hiba. A hibaüzenet:") + QLatin1Char('\r')
         + Vonal20 + QLatin1Char('\r') + Hiba;
}

// The transaction of a posting: its own (Nyit), or the caller's joined
// (Csatlakozas: commit and roll-back are the caller's, and leave no log
// line).
class TFeladasTranzakcio {
public:
    void Nyit() { FT = std::make_unique<TPgTransaction>(Kapcsolat()); }
    void Csatlakozas(TPgTransaction& Kulso)
    {
        FT = std::make_unique<TPgTransaction>(Kulso, TPgNesting::Join);
        // Set once the joined transaction exists. From here on Lezaras and Visszaforgatas write
        // nothing to the log.
        FCsatlakozott = true;
    }
    void Lezar()
    {
        // FT is kept after the commit. If Commit throws, the caller's catch block can still reach
        // the transaction through Visszaforgat and roll it back while it is active.
        if (FT)
            FT->Commit();
    }
    // The roll-back's own error text, empty when it succeeded.
    QString Visszaforgat()
    {
        // Runs inside catch blocks, so a failing roll-back is turned into text. Letting it throw
        // would replace the error that made the posting fail.
        QString hiba;
        if (FT && FT->Active()) {
            try {
                FT->Rollback();
            } catch (const std::exception& e) {
                hiba = QString::fromUtf8(e.what());
            }
        }
        // Dropping the transaction makes a second call harmless: it finds no FT and returns an
        // empty text. Tranzakcio must not be called after this.
        FT.reset();
        return hiba;
    }
    bool Van() const { return FT != nullptr; }
    // Dereferences FT without a test, so it may be called only after Nyit or Csatlakozas has
    // succeeded and before Visszaforgat.
    TPgTransaction& Tranzakcio() { return *FT; }
    // The commit with its log lines.
    void Lezaras(QString& Naplo)
    {
        if (FCsatlakozott) {
            Lezar();
            return;
        }
        // Logged before the commit is tried. If the commit fails, the line stays without " -
        // kész." and the roll-back line follows it.
        Sor(Naplo, QStringLiteral("Tranzakció lezárása."));
        Lezar();
        Kesz(Naplo, QStringLiteral(" - kész."));
    }
    // The roll-back with its log line (Cim and the roll-back's own error).
    void Visszaforgatas(QString& Naplo, const QString& Cim)
    {
        if (FCsatlakozott) {
            Visszaforgat();
            return;
        }
        // The roll-back has to run before its log line is written, because the line contains the
        // error text it returns.
        const QString rb = Visszaforgat();
        Sor(Naplo, Cim + rb);
        Kesz(Naplo, QStringLiteral(" - kész."));
    }

private:
    std::unique_ptr<TPgTransaction> FT;
    bool FCsatlakozott = false;
};

QString HibaSzoveg(const std::exception& e)
{
    // The program's own Exception holds its message as a QString, which is taken as it is. For
    // other exceptions what() is read as UTF-8.
    if (auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

}  // namespace

// --- SQL helpers ------------------------------------------------------------------------------

QString TNMParameterek::Add(const QVariant& Value)
{
    // Names run from nm_1 upwards in the order of the calls. The list stores "nm_1" for the lookup
    // in Bind, and the caller gets ":nm_1" to put into the SQL. All fragments of one query must
    // share one TNMParameterek, since a second one would start at nm_1 again and the names would
    // clash.
    const QString nev = QStringLiteral("nm_%1").arg(FNevek.size() + 1);
    FNevek << nev;
    FErtekek << Value;
    return QLatin1Char(':') + nev;
}

void TNMParameterek::Bind(TDataSet* Query) const
{
    // A dataset of another class, or a null pointer, is passed over silently and nothing is bound.
    auto* q = qobject_cast<TPgQuery*>(Query);
    if (!q)
        return;
    // Values are matched by name, and names the query does not contain are skipped. The query must
    // therefore have its final SQL text, with the parameters in it, before Bind is called.
    for (int i = 0; i < FNevek.size(); ++i)
        if (TParam* p = q->Params().FindParam(FNevek[i]))
            p->SetValue(FErtekek[i]);
}

// FejFeladas writes 1 or 3 to FIZETESIMOD, so the invoices posted here read "készpénz" or "bank".
QString NMFizetesiModCase(TNMParameterek& P, const QString& Oszlop)
{
    return KodCase(P, Oszlopnev(Oszlop), {{1, "készpénz"}, {2, "csekk"}, {3, "bank"}, {4, "utánvét"}, {5, "barter"}});
}

// These are the codes of SZAMLA_TIPUS_ID, where FejFeladas writes 1, -3 or 12. SZAMLA_TIPUS is a
// different column and is not meant here.
QString NMSzamlaTipusCase(TNMParameterek& P, const QString& Oszlop)
{
    return KodCase(P, Oszlopnev(Oszlop),
                   {{1, "normál"}, {2, "normál stornózott"}, {-3, "normál stornó"}, {11, "helyesbített számla"},
                    {12, "helyesbítő számla"}});
}

// The name is checked before coalesce is put around it, because the whole expression would not
// pass Oszlopnev. A null column counts as 0 and reads "nincs", whereas the payment and type
// expressions give null for a null column.
QString NMKiegyenlitesCase(TNMParameterek& P, const QString& Oszlop)
{
    return KodCase(P, QStringLiteral("coalesce(%1, 0)").arg(Oszlopnev(Oszlop)),
                   {{0, "nincs"}, {1, "részben kiegyenlítve"}, {2, "teljesen kiegyenlítve"}});
}

QString NMSzamlaStatuszCase(TNMParameterek& P, const QString& StatuszOszlop, const QString& IranyOszlop)
{
    // Each entry is "status; direction; label". The direction is needed because the same status
    // has another name on each side: status 1 is "Elkészített" with direction 1 and "Beérkezett"
    // with -1. A label must not contain a semicolon, since the entry is split on it.
    static const QStringList sorok = {
        QStringLiteral("1; 1; Elkészített"),         QStringLiteral("2; 1; Nyomtatott"),
        QStringLiteral("3; 1; Vevő számla másolat"), QStringLiteral("-1; 1; Rontott"),
        QStringLiteral("1; -1; Beérkezett"),         QStringLiteral("2; -1; Feladott"),
        QStringLiteral("3; -1; Szállítói számla másolat"), QStringLiteral("-1; -1; Rontott"),
    };
    const QString st = Oszlopnev(StatuszOszlop), ir = Oszlopnev(IranyOszlop);
    QString s = QStringLiteral("(case");
    for (const QString& sor : sorok) {
        // The parts are used out of order, direction first. With a fresh P the sixth entry, "2;
        // -1; Feladott", becomes "when ir = -1 and st = 2 then :nm_6", where ir and st stand for
        // the two column names.
        const QStringList r = sor.split(QLatin1Char(';'));
        s += QStringLiteral(" when %1 = %2 and %3 = %4 then %5")
                 .arg(ir)
                 .arg(r[1].trimmed().toInt())
                 .arg(st)
                 .arg(r[0].trimmed().toInt())
                 .arg(P.Add(r[2].trimmed()));
    }
    return s + QStringLiteral(" else null end)");
}

// Within each group the table of the main record comes before the tables whose rows refer to it,
// which is also the order the postings write them in. With all three flags false the list is
// empty.
QStringList NMFeladasiTablak(bool Partner, bool Taska, bool Szamla)
{
    QStringList r;
    if (Partner)
        r << QStringLiteral("nm_partner") << QStringLiteral("nm_partner_kontakt");
    if (Taska)
        r << QStringLiteral("nm_taska") << QStringLiteral("nm_altaska");
    if (Szamla)
        r << QStringLiteral("nm_szamla_fej") << QStringLiteral("nm_szamla_tetel") << QStringLiteral("nm_szamla_tetel_altaska");
    return r;
}

// Whatever the invoice's own type, the result is 1. That value goes into SZAMLA_TIPUS of the head,
// item and sub-item rows, and the duplicate check in Futtat counts it. The difference between
// normal, cancelling and correcting invoices is kept in SZAMLA_TIPUS_ID.
int NMSzamlaTipus(int) { return 1; }

int NMSzamlaTipusSzamlabol(TDataSet* SzamlaFej) { return NMSzamlaTipus(SzamlaFej->FieldByName(QStringLiteral("tipus"))->AsInteger()); }

// "Ft", "FT" and "ft" all become "HUF". Other texts, an empty one included, come back unchanged.
QString NMDeviza(const QString& Deviza)
{
    return Deviza.compare(QLatin1String("FT"), Qt::CaseInsensitive) == 0 ? QStringLiteral("HUF") : Deviza;
}

int NMSzamlaKontaktId(int PartnerKod)
{
    // Widened to 64 bits before the multiplication, so an overflow is detected and not wrapped
    // round. Partner 21474 gives 2147400000, which still fits below 2147483647; partner 21475
    // gives 2147500000 and throws.
    const qint64 id = qint64(PartnerKod) * 100000;
    if (id > std::numeric_limits<qint32>::max() || id < std::numeric_limits<qint32>::min())
        throw Exception(QStringLiteral("A partner kódjából (%1) képzett kontakt azonosító (%2) nem fér el a NEV_ID mezőben!")
                            .arg(PartnerKod)
                            .arg(id));
    return int(id);
}

// --- Partner ----------------------------------------------------------------------------------

namespace {

// The partner posting; aTranzakcio opens or joins its transaction.
void PartnerFeladas(int PartnerKod, int Kontakt, QString& Naplo,
                    const std::function<void(TFeladasTranzakcio&)>& aTranzakcio)
{
    // The caller's text is wiped here. A caller that has a log of its own must pass a separate
    // string and append it afterwards, as TaskaFeladasa and Futtat do.
    Naplo.clear();
    Sor(Naplo, QStringLiteral("ZUP partner feladás kezdete. Kód: %1").arg(PartnerKod));
    std::unique_ptr<TTervixQuery> partner, np, nk, nev;
    TFeladasTranzakcio t;
    QString nevszoveg;
    {
    // Runs on success and on failure alike. The guard is declared after t and inside the block, so
    // the queries are closed and this is logged before t is destroyed and before the closing log
    // line.
    TRestoreGuard zaras([&] {
        Sor(Naplo, QStringLiteral("Erőforrások zárása."));
        partner.reset();
        np.reset();
        nk.reset();
        nev.reset();
        Kesz(Naplo, QStringLiteral(" - kész."));
    });
    {
        partner = Lekerdezes(QStringLiteral("select * from partner where code = :code"), {PartnerKod});
        Sor(Naplo, QStringLiteral("Feladás query előkészítés."));
        np = Atadotabla(QStringLiteral("nm_partner"));
        nk = Atadotabla(QStringLiteral("nm_partner_kontakt"));
        Sor(Naplo, QStringLiteral("Partner megnyitása."));
        partner->Open();
        Sor(Naplo, QStringLiteral("Rekordszám: %1").arg(partner->RecordCount()));
        // Thrown outside the try below, so the message leaves without the partner heading and
        // without a roll-back line; no transaction has been attached to t yet. In a nested posting
        // the outer level adds its own heading.
        if (partner->RecordCount() == 0)
            throw Exception(QStringLiteral("A partner nem található!"));
        auto P = [&](const char* n) { return partner->FieldByName(QString::fromUtf8(n))->AsString(); };
        nevszoveg = P("company");
        Sor(Naplo, QStringLiteral("Név: ") + nevszoveg);
    }
    try {
        auto P = [&](const char* n) { return partner->FieldByName(QString::fromUtf8(n))->AsString(); };
        Sor(Naplo, QStringLiteral("Export táblák megnyitása."));
        np->Open();
        // np is opened before this, so an error there reaches the catch block with t still empty;
        // Visszaforgat allows for that.
        aTranzakcio(t);
        Sor(Naplo, QStringLiteral("Partner rekord beszúrása."));
        np->Append();
        Mezo(np.get(), QStringLiteral("_beszuro_user_kod"), Felhasznalo());
        Mezo(np.get(), QStringLiteral("partner_id"), PartnerKod);
        Mezo(np.get(), QStringLiteral("partner_nev"), nevszoveg);
        // The country type chooses the target column only; the number is read from partner.adoszam
        // in each case. Type 1 fills eu_adoszam, type 2 idegen_adoszam and anything else adoszam,
        // and the other two columns are not touched.
        const int orszagtipus = partner->FieldByName(QStringLiteral("orszagtipus"))->AsInteger();
        const QString adoszamOszlop = orszagtipus == 1   ? QStringLiteral("eu_adoszam")
                                    : orszagtipus == 2 ? QStringLiteral("idegen_adoszam")
                                                       : QStringLiteral("adoszam");
        Mezo(np.get(), adoszamOszlop, AdoszamKarakterek(P("adoszam")));
        Mezo(np.get(), QStringLiteral("partner_tipus"), 0);
        // Each entry names the registered-seat column, the mailing column and the ending of the
        // target columns, so the first one feeds szekhely_cim_irsz and level_cim_irsz.
        const struct {
            const char *Szekhely, *Level, *Cel;
        } cimek[] = {{"isz", "zip", "irsz"}, {"varos", "city", "varos"}, {"utca", "street", "utca"}};
        for (const auto& c : cimek) {
            const QString szh = P(c.Szekhely), lev = P(c.Level);
            const QString cel = QString::fromUtf8(c.Cel);
            // Decided separately for postcode, town and street. With varos "Pécs" and city "Győr"
            // the seat gets "Pécs" and the mailing address "Győr". With varos empty, "Győr"
            // becomes the seat's town and level_cim_varos is left alone.
            if (!szh.isEmpty()) {
                Mezo(np.get(), QStringLiteral("szekhely_cim_") + cel, szh);
                Mezo(np.get(), QStringLiteral("level_cim_") + cel, lev);
            } else {
                Mezo(np.get(), QStringLiteral("szekhely_cim_") + cel, lev);
            }
        }
        // Each line of the list is a column and the label for it. The seat address is checked
        // after the fallback above, so a partner with only a mailing address still has these
        // columns filled. The tax number is not on the list.
        kxdstools::CheckRequiredFields(np.get(), QStringLiteral("partner"),
                                       QStringLiteral("PARTNER_NEV=Név\nSzekhely_CIM_IRSZ=Székhely irányítószám\n"
                                                      "Szekhely_CIM_UTCA=Székhely utca\nSzekhely_CIM_VAROS=Székhely város"),
                                       false);
        // Read while the new row is still current, because np is closed before kontaktSor stores
        // this code as _partner_kod in the contact rows.
        const int partnerKod = np->FieldByName(QStringLiteral("_kod"))->AsInteger();
        Sor(Naplo, QStringLiteral("Rekord mentése."));
        np->Post();
        Kesz(Naplo, QStringLiteral(" - kész."));
        np->Close();
        Sor(Naplo, QStringLiteral("Export tábla kód: %1").arg(partnerKod));

        // Appends and fills a contact row but does not save it: the caller opens nk before the
        // call and posts it afterwards. Tipus is 1 for the invoice e-mail contact and 2 for a
        // contact taken from nev.
        auto kontaktSor = [&](const QVariant& PartnerId, const QString& Nev, int NevId, const QString& Tel,
                              const QString& Fax, const QString& Email, const QString& Mobil, const QString& Tel2, int Tipus) {
            nk->Append();
            Mezo(nk.get(), QStringLiteral("_beszuro_user_kod"), Felhasznalo());
            Mezo(nk.get(), QStringLiteral("_partner_kod"), partnerKod);
            Mezo(nk.get(), QStringLiteral("partner_id"), PartnerId);
            Mezo(nk.get(), QStringLiteral("nev"), Nev);
            Mezo(nk.get(), QStringLiteral("NEV_ID"), NevId);
            Mezo(nk.get(), QStringLiteral("NEV_telefon"), Tel);
            Mezo(nk.get(), QStringLiteral("NEV_FAX"), Fax);
            Mezo(nk.get(), QStringLiteral("NEV_email"), Email);
            Mezo(nk.get(), QStringLiteral("NEV_mobil"), Mobil);
            Mezo(nk.get(), QStringLiteral("NEV_TELEFON2"), Tel2);
            Mezo(nk.get(), QStringLiteral("NEV_TIPUS_ID"), Tipus);
        };
        const QString szamlaemail = P("szamlaemail");
        if (!szamlaemail.isEmpty()) {
            Sor(Naplo, QStringLiteral("Számla kontakt rekord beszúrása."));
            nk->Open();
            // This contact has no record in nev, so its NEV_ID is made from the partner code:
            // partner 12 gets 1200000. For a code too large the helper throws, and the whole
            // partner posting fails with it.
            kontaktSor(PartnerKod, QStringLiteral("Partnerünk"), NMSzamlaKontaktId(PartnerKod), QString(), QString(),
                       szamlaemail, QString(), QString(), 1);
            Sor(Naplo, QStringLiteral("Rekord mentés."));
            nk->Post();
            Kesz(Naplo, QStringLiteral(" - kész."));
            nk->Close();
        }
        Sor(Naplo, QStringLiteral("Kontakt megnyitása."));
        nev = Lekerdezes(QStringLiteral("select * from nev where kod = :kod"), {Kontakt});
        nev->Open();
        // A missing contact is no error, unlike a missing partner: the row is simply left out. The
        // invoice posting relies on this when it passes -1 as Kontakt.
        if (!nev->Eof()) {
            auto N = [&](const char* n) { return nev->FieldByName(QString::fromUtf8(n))->AsString(); };
            Sor(Naplo, QStringLiteral("Kontakt rekord beszúrása."));
            nk->Open();
            kontaktSor(nev->FieldByName(QStringLiteral("partner"))->AsVariant(), N("nev"),
                       nev->FieldByName(QStringLiteral("kod"))->AsInteger(), N("tel"), N("fax"), N("email"), N("mobil"),
                       N("tel2"), 2);
            Sor(Naplo, QStringLiteral("Rekord mentése."));
            nk->Post();
            Kesz(Naplo, QStringLiteral(" - kész."));
            nk->Close();
        }
        t.Lezaras(Naplo);
    } catch (const std::exception& e) {
        // Rolls back first, then logs and throws a new Exception, so callers get the wrapped text.
        // When the transaction is joined, the throw is what tells the outer posting to undo its
        // own part.
        t.Visszaforgatas(Naplo, QStringLiteral("Tranzakció visszaforgatás: "));
        const QString szoveg = Becsomagolt(QStringLiteral("Partner"), nevszoveg, HibaSzoveg(e));
        Sor(Naplo, QStringLiteral("### ") + szoveg);
        throw Exception(szoveg);
    }
    }
    Sor(Naplo, QStringLiteral("ZUP partner feladás vége."));
}

}  // namespace

void ZUPPartnerFeladas(int PartnerKod, int Kontakt, QString& Naplo)
{
    // The opening is logged here and not in PartnerFeladas, so a posting that joins another
    // transaction does not report one. PartnerFeladas clears the log before it calls this, so the
    // line is kept.
    PartnerFeladas(PartnerKod, Kontakt, Naplo, [&](TFeladasTranzakcio& t) {
        Sor(Naplo, QStringLiteral("Tranzakció megnyitása."));
        t.Nyit();
    });
}

void ZUPPartnerFeladas(TPgTransaction& Tr, int PartnerKod, int Kontakt, QString& Naplo)
{
    // The partner rows last only if the caller commits Tr. The caller must also let the exception
    // of a failed posting lead to its own roll-back.
    PartnerFeladas(PartnerKod, Kontakt, Naplo, [&](TFeladasTranzakcio& t) { t.Csatlakozas(Tr); });
}

// --- Job bag ----------------------------------------------------------------------------------

TZUPFeladas::TZUPFeladas(QObject* AOwner) : QObject(AOwner) {}

namespace {

// The job bag posting; aTranzakcio opens or joins its transaction.
void TaskaFeladasa(int tsz, QString& oNaplo, const std::function<void(TFeladasTranzakcio&)>& aTranzakcio)
{
    // Unlike PartnerFeladas, this adds to the log it is given and does not clear it.
    Sor(oNaplo, QStringLiteral("Táska feladás kezdete. Kód: %1").arg(tsz));
    std::unique_ptr<TTervixQuery> m, nt, na;
    TFeladasTranzakcio t;
    QString taskaszam;
    {
    TRestoreGuard felszabadit([&] {
        Sor(oNaplo, QStringLiteral("Erőforrás felszabadítás."));
        m.reset();
        nt.reset();
        na.reset();
        Kesz(oNaplo, QStringLiteral(" - kész."));
    });
    {
        // tsz is compared with munka.kod, so it is the code of a job and not of the bag. The bag
        // number is selected twice, and nm_altaska therefore gets the same number as taskaszam and
        // as altaskaszam.
        m = Lekerdezes(QStringLiteral("select t.partner, t.taskaszam, t.cim, t.ceg, t.nev, t.taskaszam as altaskaszam,"
                                      " m.gyartas_tipus, m.geptipus, m.anyagtipus"
                                      " from munka m join taska t on t.szam = m.taska where m.kod = :kod"),
                       {tsz});
        Sor(oNaplo, QStringLiteral("Export táblák."));
        nt = Atadotabla(QStringLiteral("nm_taska"));
        na = Atadotabla(QStringLiteral("nm_altaska"));
        Sor(oNaplo, QStringLiteral("Megnyitás."));
        m->Open();
        Sor(oNaplo, QStringLiteral("Rekordszám: %1").arg(m->RecordCount()));
        if (m->RecordCount() == 0)
            throw Exception(QStringLiteral("A táska nem található. Munka kód: %1!").arg(tsz));
        taskaszam = m->FieldByName(QStringLiteral("taskaszam"))->AsString();
        Sor(oNaplo, QStringLiteral("Táskaszám: ") + taskaszam);
        // Numbers made of spaces count as empty too. This is tested before the transaction starts,
        // so nothing has to be rolled back.
        if (taskaszam.trimmed().isEmpty())
            throw Exception(QStringLiteral("A táskaszám nem lehet üres! Munka kód: %1!").arg(tsz));
    }
    try {
        auto M = [&](const char* n) { return m->FieldByName(QString::fromUtf8(n)); };
        // Has to come before the partner posting, which joins the transaction that t holds from
        // here on.
        aTranzakcio(t);
        Sor(oNaplo, QStringLiteral("Partner feladás."));
        {
            QString pnaplo;
            // The partner posting clears the text it receives, so it gets one of its own; passing
            // oNaplo would lose the lines logged so far. The guard appends the text even when the
            // posting throws, so the log shows where it stopped.
            TRestoreGuard fuz([&] { oNaplo += pnaplo; });
            ZUPPartnerFeladas(t.Tranzakcio(), M("partner")->AsInteger(), M("nev")->AsInteger(), pnaplo);
        }
        Sor(oNaplo, QStringLiteral("Export táblák nyitása."));
        nt->Open();
        na->Open();
        Sor(oNaplo, QStringLiteral("Táska beszúrása."));
        nt->Append();
        Mezo(nt.get(), QStringLiteral("_beszuro_user_kod"), Felhasznalo());
        Mezo(nt.get(), QStringLiteral("partner_id"), M("partner")->AsVariant());
        if (taskaszam.isEmpty())
            throw Exception(QStringLiteral("A táskaszám nem lehet üres!"));
        Mezo(nt.get(), QStringLiteral("taskaszam"), taskaszam);
        const QString cim = M("cim")->AsString();
        if (cim.trimmed().isEmpty())
            throw Exception(QStringLiteral("A táska címe nem lehet üres!"));
        Mezo(nt.get(), QStringLiteral("taskanev"), cim);
        Mezo(nt.get(), QStringLiteral("vallalkozas"), M("ceg")->AsVariant());
        // Kept for the sub-bag row below, which refers to this row through _taska_kod.
        const int taskaKod = nt->FieldByName(QStringLiteral("_kod"))->AsInteger();
        Sor(oNaplo, QStringLiteral("Rekord mentés."));
        nt->Post();
        Kesz(oNaplo, QStringLiteral(" - mentve."));
        Sor(oNaplo, QStringLiteral("Kód: %1").arg(taskaKod));

        Sor(oNaplo, QStringLiteral("Altáska beszúrása."));
        na->Append();
        Mezo(na.get(), QStringLiteral("_beszuro_user_kod"), Felhasznalo());
        Mezo(na.get(), QStringLiteral("partner_id"), M("partner")->AsVariant());
        Mezo(na.get(), QStringLiteral("taskaszam"), taskaszam);
        const QString altaskaszam = M("altaskaszam")->AsString();
        if (altaskaszam.isEmpty())
            throw Exception(QStringLiteral("Az táskaszám nem lehet üres!"));
        Mezo(na.get(), QStringLiteral("altaskaszam"), altaskaszam);
        // By now the partner rows and the nm_taska row have been written. A missing production
        // type, material or machine type therefore undoes them through the roll-back, and the
        // separate tests let the message name the value that is missing. Type 0 and negative types
        // are refused.
        if (M("gyartas_tipus")->AsInteger() < 1)
            throw Exception(QStringLiteral("A gyártástípus nincs kitöltve!"));
        Mezo(na.get(), QStringLiteral("gyartas_tipus"), M("gyartas_tipus")->AsInteger());
        if (M("anyagtipus")->AsString().isEmpty())
            throw Exception(QStringLiteral("Az anyagtípus nincs kitöltve!"));
        Mezo(na.get(), QStringLiteral("anyagcsoport"), M("anyagtipus")->AsString());
        if (M("geptipus")->AsString().isEmpty())
            throw Exception(QStringLiteral("A géptípus nincs kitöltve!"));
        Mezo(na.get(), QStringLiteral("geptipus"), M("geptipus")->AsString());
        Mezo(na.get(), QStringLiteral("_taska_kod"), taskaKod);
        kxdstools::CheckRequiredFields(na.get(), QStringLiteral("NM altáska"),
                                       QStringLiteral("taskaszam\naltaskaszam\nanyagcsoport\ngeptipus"), false);
        Sor(oNaplo, QStringLiteral("Rekord mentése."));
        na->Post();
        Kesz(oNaplo, QStringLiteral(" - kész."));
        nt->Close();
        na->Close();
        // Both tables are closed before the commit. If the commit fails, the catch block below
        // handles it like any other error of the posting.
        t.Lezaras(oNaplo);
    } catch (const std::exception& e) {
        t.Visszaforgatas(oNaplo, QStringLiteral("Tranzakció visszaforgatása: "));
        const QString szoveg = Becsomagolt(QStringLiteral("Táska"), taskaszam, HibaSzoveg(e));
        Sor(oNaplo, QStringLiteral("### ") + szoveg);
        throw Exception(szoveg);
    }
    }
    Sor(oNaplo, QStringLiteral("Táska feladás vége."));
}

}  // namespace

void TZUPFeladas::Taskafeladas(int tsz, QString& oNaplo)
{
    TaskaFeladasa(tsz, oNaplo, [&](TFeladasTranzakcio& t) {
        Sor(oNaplo, QStringLiteral("Tranzakció nyitása."));
        t.Nyit();
    });
}

// Used by the invoice posting, so that the bags stand or fall with the invoice.
void TZUPFeladas::Taskafeladas(TPgTransaction& Tr, int tsz, QString& oNaplo)
{
    TaskaFeladasa(tsz, oNaplo, [&](TFeladasTranzakcio& t) { t.Csatlakozas(Tr); });
}


bool TZUPFeladas::NM_TaskaFeladas(TDataSet* Taska, TDataSet* Munka, QString& HibaUzenet)
{
    HibaUzenet.clear();
    try {
        // Pending edits are saved first, because TaskaFeladasa reads the job and the bag from the
        // database with its own query and would otherwise post the old values.
        if (Taska->State() != dsBrowse && Taska->State() != dsInactive)
            Taska->Post();
        if (Munka->State() != dsBrowse && Munka->State() != dsInactive)
            Munka->Post();
        // The partner posting accepts a missing contact, so the requirement is enforced here.
        // Postings started from an invoice do not pass through this method.
        if (Taska->FieldByName(QStringLiteral("nev"))->AsInteger() == 0)
            throw Exception(QStringLiteral("Nincs kontakt!"));
        const int kod = Munka->FieldByName(QStringLiteral("kod"))->AsInteger();
        if (Munka->FieldByName(QStringLiteral("anyagtipus"))->AsString().isEmpty()
            || Munka->FieldByName(QStringLiteral("gyartas_tipus"))->AsInteger() == 0
            || Munka->FieldByName(QStringLiteral("geptipus"))->AsString().isEmpty())
            throw Exception(QStringLiteral("Egy NetMaster paraméter nincs kitöltve!"));
        {
            QString naplo;
            // Writes the collected log whether or not the posting succeeds. While an exception
            // passes through, this runs before the catch block below, so the steps appear in the
            // log ahead of the error message.
            TRestoreGuard naplozas([&] { TervixNaplo::Naploz(naplo); });
            Taskafeladas(kod, naplo);
        }
        // Puts Munka back on the posted job if its current row has changed in the meantime; when
        // it has not, Locate is not called.
        if (kod > 0 && Munka->FieldByName(QStringLiteral("kod"))->AsInteger() != kod)
            Munka->Locate(QStringLiteral("kod"), kod);
        return true;
    } catch (const std::exception& e) {
        // Errors end here: the caller gets false and this text, not an exception. For a failed
        // posting the text already contains the headings of each level.
        HibaUzenet = QStringLiteral("A táska feladása az átmeneti Netmaster táblákba nem sikerült. A hibaüzenet: ")
                   + QLatin1Char('\r') + QString(20, QLatin1Char('=')) + QLatin1Char('\r') + HibaSzoveg(e);
        TervixNaplo::NaplozHiba(HibaUzenet);
        return false;
    }
}

void TZUPFeladas::UjszamlaClick()
{
    frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A táskából való direkt számlázás funkció már nem elérhető!"));
}

// --- Invoice ----------------------------------------------------------------------------------

namespace {

// One invoice posting: the queries, the log and the steps.
class TSzamlaFeladas {
public:
    // Meant for a single Futtat call. The log text and FTipus are not reset, so a second run on
    // the same object would carry them over; the callers create a new object for each invoice.
    TSzamlaFeladas(TZUPFeladas* Modul, int Kod, bool CsakElutasitas, int Helyesbitett)
        : FModul(Modul), FKod(Kod), FCsakElutasitas(CsakElutasitas), FHelyesbitett(Helyesbitett)
    {
    }

    // aTranzakcio opens the posting's transaction or joins the caller's.
    void Futtat(const std::function<void(TFeladasTranzakcio&)>& aTranzakcio);

private:
    void FejFeladas();
    void TetelekFeladasa();
    void TetelFeladas(int Szam);
    void AltetelFeladas(int Szam, const QString& Altaskaszam, const TBcd& Netto);
    void TaskakFeladasa();
    void NaploMentes();
    bool VanOszlop(const QString& Oszlop, bool Blob = false) const;

    TZUPFeladas* FModul;
    // The kod of the invoice in szamfo. It also serves as SZAMLA_FEJ_ID in the transfer tables,
    // which ties the head, items and sub-items together.
    int FKod;
    bool FCsakElutasitas;
    int FHelyesbitett;
    QString FNaplo;
    // Points to a local variable of Futtat and is valid only while that method runs.
    // TaskakFeladasa uses it to let the bag postings join.
    TFeladasTranzakcio* FTranzakcio = nullptr;
    // Set by FejFeladas and read by the item and sub-item rows, so the head must be posted first.
    int FTipus = 1;
    // FTetelek, FNmTetel and FNmAltetel stay null when only a rejected head is written, so code
    // that uses them must run under a test of FCsakElutasitas.
    std::unique_ptr<TTervixQuery> FFej, FTetelek, FNmFej, FNmTetel, FNmAltetel;
};

// Looks in the opened head table, so FNmFej must be open. A missing column gives false and is no
// error. With Blob set, a text column does not count either.
bool TSzamlaFeladas::VanOszlop(const QString& Oszlop, bool Blob) const
{
    TField* f = FNmFej->FindField(Oszlop);
    return f && (!Blob || (f->IsBlob() && !IsTextType(f->DataType())));
}

void TSzamlaFeladas::Futtat(const std::function<void(TFeladasTranzakcio&)>& aTranzakcio)
{
    TervixNaplo::Naploz(QStringLiteral("ZUP számla feladás kezdete."));
    const QString igen = FCsakElutasitas ? QStringLiteral("igen") : QStringLiteral("nem");
    TFeladasTranzakcio t;
    QString szamlaszam;
    {
    // Writes the whole collected log last, after the catch block has added its error line, so a
    // failed posting is logged in full. The guard also covers the checks made before the
    // transaction.
    TRestoreGuard felszabadit([&] {
        Sor(FNaplo, QStringLiteral("Erőforrás felszabadítás."));
        FFej.reset();
        FTetelek.reset();
        FNmFej.reset();
        FNmTetel.reset();
        FNmAltetel.reset();
        Kesz(FNaplo, QStringLiteral(" - kész."));
        TervixNaplo::Naploz(FNaplo);
    });
    {
        Sor(FNaplo, QStringLiteral("Query létrehozások."));
        Sor(FNaplo, QStringLiteral("Csak elutasítás végett szúrjuk be: ") + igen);
        if (!FCsakElutasitas)
            Sor(FNaplo, QStringLiteral("Tétel query."));
        Sor(FNaplo, QStringLiteral("Fej query beállítása."));
        FNmFej = Atadotabla(QStringLiteral("nm_szamla_fej"));
        if (!FCsakElutasitas) {
            Sor(FNaplo, QStringLiteral("Tétel query beállítása."));
            FNmTetel = Atadotabla(QStringLiteral("nm_szamla_tetel"));
            FNmAltetel = Atadotabla(QStringLiteral("nm_szamla_tetel_altaska"));
        }
        Sor(FNaplo, QStringLiteral("Számla megnyitása. Kód: %1").arg(FKod));
        FFej = Lekerdezes(QStringLiteral("select * from szamfo where kod = :kod"), {FKod});
        FFej->Open();
        Sor(FNaplo, QStringLiteral("Rekordszám: %1").arg(FFej->RecordCount()));
        if (FFej->RecordCount() == 0)
            throw Exception(QStringLiteral("A számla (kód: %1) nem található!").arg(FKod));
        Elvalaszto(FNaplo, QStringLiteral("Feladandó számla fej"));
        RekordDump(FNaplo, FFej.get());
        Sor(FNaplo, QString());
        if (!FCsakElutasitas) {
            Sor(FNaplo, QStringLiteral("Számla tételek megnyitása."));
            FTetelek = Lekerdezes(QStringLiteral("select * from szamal where kod = :kod"), {FKod});
            FTetelek->Open();
            // An invoice without lines is refused, except when only a rejected head is wanted;
            // then the lines are not even queried.
            if (FTetelek->Eof())
                throw Exception(QStringLiteral("A számlának (kód: %1) nem találhatóak a tételei!").arg(FKod));
            Elvalaszto(FNaplo, QStringLiteral("Feladandó számla tételek"));
            // This pass for the log leaves the cursor at the end, which is why TetelekFeladasa
            // starts again with First.
            for (FTetelek->First(); !FTetelek->Eof(); FTetelek->Next())
                RekordDump(FNaplo, FTetelek.get());
            Sor(FNaplo, QString());
        }
        Sor(FNaplo, QStringLiteral("Van már feladott tétel?"));
        // A quick refusal before any write; the unique index on the posted
        // invoice decides inside the transaction.
        if (Kapcsolat()->QueryValue(QStringLiteral("select count(*) from nm_szamla_fej where szamla_tipus in (1, 3)"
                                                   " and szamla_fej_id = $1"),
                                    {FKod})
                .toInt()
            > 0)
            throw Exception(QStringLiteral("Ez a számla (kód: %1) már szerepel a feladás táblában!").arg(FKod));
        // Read before the try, because the catch block puts the number into the error heading.
        szamlaszam = FFej->FieldByName(QStringLiteral("szamlaszam"))->AsString();
        Sor(FNaplo, QStringLiteral("Számlaszám: ") + szamlaszam);
    }
    try {
        // Also the rejection-only head runs in a transaction: its log row
        // and its head are written together or not at all.
        Sor(FNaplo, QStringLiteral("Tranzakció nyitása."));
        aTranzakcio(t);
        FTranzakcio = &t;
        // Two workstations posting one invoice: the second waits for the
        // first here and is refused once it has committed.
        Kapcsolat()->ExecSQL(QStringLiteral("select pg_advisory_xact_lock(hashtext('nm_szamla_fej'), $1)"), {FKod});
        // The same count as above, repeated under the lock, because another posting may have
        // committed since the first one. The lock lasts until the transaction ends, so with a
        // joined transaction it is held until the caller finishes. A head written only for
        // rejection has SZAMLA_TIPUS 1 and is counted too, so that invoice cannot be posted again
        // while the row exists.
        if (Kapcsolat()->QueryValue(QStringLiteral("select count(*) from nm_szamla_fej where szamla_tipus in (1, 3)"
                                                   " and szamla_fej_id = $1"),
                                    {FKod})
                .toInt()
            > 0)
            throw Exception(QStringLiteral("Ez a számla (kód: %1) már szerepel a feladás táblában!").arg(FKod));
        Sor(FNaplo, QStringLiteral("Fej nyitása."));
        FNmFej->Open();
        if (!FCsakElutasitas) {
            Sor(FNaplo, QStringLiteral("Tételek nyitása."));
            FNmTetel->Open();
            FNmAltetel->Open();
            QString pnaplo;
            // Keeps the partner's log when the posting throws, and puts line breaks around it to
            // set it apart.
            TRestoreGuard fuz([&] { FNaplo += QLatin1Char('\r') + pnaplo + QLatin1Char('\r'); });
            ZUPPartnerFeladas(t.Tranzakcio(), FFej->FieldByName(QStringLiteral("partner"))->AsInteger(), -1, pnaplo);
        }
        // Comes before the items because it sets FTipus, which they store.
        FejFeladas();
        if (!FCsakElutasitas) {
            TetelekFeladasa();
            TaskakFeladasa();
        }
        // Done before the commit so that the log row belongs to the same transaction. The saved
        // text therefore ends before the commit lines, which reach only the general log.
        NaploMentes();
        t.Lezaras(FNaplo);
    } catch (const std::exception& e) {
        t.Visszaforgatas(FNaplo, QStringLiteral("Tranzakció visszaforgatás: "));
        const QString szoveg = Becsomagolt(QStringLiteral("Számla"), szamlaszam, HibaSzoveg(e));
        Sor(FNaplo, QStringLiteral("### ") + szoveg);
        throw Exception(szoveg);
    }
    }
    TervixNaplo::Naploz(QStringLiteral("ZUP számla feladás vége."));
}

void TSzamlaFeladas::FejFeladas()
{
    auto F = [&](const char* n) { return FFej->FieldByName(QString::fromUtf8(n)); };
    TNMParameterek nincs;
    Elvalaszto(FNaplo, QStringLiteral("Számla fej feladása"));
    QByteArray kep;
    bool vanKep = false;
    // The PDF is made only if the transfer table has a binary column for it; a table without one
    // is accepted. It is made before the new row is appended and is stored further down, where
    // vanKep tells that there is one.
    if (VanOszlop(QStringLiteral("TVPX_SZAMLAKEP"), true)) {
        Sor(FNaplo, QStringLiteral("Számlakép előállítása."));
        kep = szamlanyomtatas::SzamlaPDF(FKod, false, 1);
        vanKep = true;
        Kesz(FNaplo, QStringLiteral(" - kész."));
    }
    Ertek(FNaplo, QStringLiteral("Számla kód"), FKod);
    Ertek(FNaplo, QStringLiteral("Számla rekord kód"), F("kod")->AsInteger());
    FNmFej->Append();
    Mezo(FNmFej.get(), QStringLiteral("_beszuro_user_kod"), Felhasznalo());
    Ertek(FNaplo, QStringLiteral("Partner"), F("partner")->AsString());
    Mezo(FNmFej.get(), QStringLiteral("partner_id"), F("partner")->AsVariant());
    Mezo(FNmFej.get(), QStringLiteral("SZAMLA_FEJ_ID"), FKod);
    FTipus = NMSzamlaTipusSzamlabol(FFej.get());
    Ertek(FNaplo, QStringLiteral("Számla típus"), FTipus);
    Mezo(FNmFej.get(), QStringLiteral("SZAMLA_TIPUS"), FTipus);
    int tipus = 1;
    // Cancellation is tested before correction, so a cancelled invoice of type 5 gets -3 and not
    // 12. An invoice that is neither keeps 1 and has no SZTORNOZOTT_SZAMLA_FEJ_ID written.
    if (F("storno")->AsBoolean()) {
        Sor(FNaplo, QStringLiteral("Stornó számla."));
        tipus = -3;
        Sor(FNaplo, QStringLiteral("Kapcsolt számlaszám keresése."));
        // Finds the cancelled invoice by its number within the same company; "is not distinct
        // from" lets an empty company match an empty one. If several share the number, the lowest
        // kod is taken. If none is found, 0 is stored and the posting goes on.
        const QVariant kapcsolt =
            Kapcsolat()->QueryValue(QStringLiteral("select coalesce((select min(kod) from szamfo where szamlaszam = $1"
                                                   " and cegkod is not distinct from $2), 0)"),
                                    {F("kapcsoltszamla")->AsString(), F("cegkod")->AsVariant()});
        Ertek(FNaplo, QStringLiteral("Cégkód"), F("cegkod")->AsString());
        Ertek(FNaplo, QStringLiteral("Kapcsolt számlaszám"), F("kapcsoltszamla")->AsString());
        Ertek(FNaplo, QStringLiteral("Találat"), kapcsolt.toInt() != 0 ? QStringLiteral("igen") : QStringLiteral("nem"));
        Ertek(FNaplo, QStringLiteral("Kód"), kapcsolt.toInt());
        Mezo(FNmFej.get(), QStringLiteral("SZTORNOZOTT_SZAMLA_FEJ_ID"), kapcsolt.toInt());
    } else if (F("tipus")->AsInteger() == 5) {
        Sor(FNaplo, QStringLiteral("Helyesbítő számla."));
        tipus = 12;
        // For a correcting invoice the related invoice is not looked up; the code the caller
        // passed in is stored as it is.
        Mezo(FNmFej.get(), QStringLiteral("SZTORNOZOTT_SZAMLA_FEJ_ID"), FHelyesbitett);
    }
    Ertek(FNaplo, QStringLiteral("Típus ID"), tipus);
    Mezo(FNmFej.get(), QStringLiteral("SZAMLA_TIPUS_ID"), tipus);

    Sor(FNaplo, QStringLiteral("Egyéb mezők."));
    Mezo(FNmFej.get(), QStringLiteral("DEVIZA"), NMDeviza(F("dev")->AsString()));
    // Only 1 is kept. Any other payment mode is posted as 3, so fizmod 2 becomes 3 as well.
    Mezo(FNmFej.get(), QStringLiteral("FIZETESIMOD"), F("fizmod")->AsInteger() == 1 ? 1 : 3);
    Mezo(FNmFej.get(), QStringLiteral("SZAMLA_DATUM"), F("kelt")->AsVariant());
    Mezo(FNmFej.get(), QStringLiteral("FIZETES_DATUM"), F("fizetes")->AsVariant());
    Mezo(FNmFej.get(), QStringLiteral("TELJESITES_DATUM"), F("teljesites")->AsVariant());
    Mezo(FNmFej.get(), QStringLiteral("ARFOLYAM"), F("arfolyam")->AsFloat());
    // The trim removes the joining space when either the note or the memo is empty.
    Mezo(FNmFej.get(), QStringLiteral("SZAMLA_MEGJEGYZES"),
         (F("megjegyzes")->AsString() + QLatin1Char(' ') + F("memo")->AsString()).trimmed());
    // Shifted down by one: cegkod 1 is stored as 0 and cegkod 2 as 1. TaskaFeladasa copies the
    // bag's ceg into the column of the same name without a shift.
    Mezo(FNmFej.get(), QStringLiteral("vallalkozas"), F("cegkod")->AsInteger() - 1);
    Mezo(FNmFej.get(), QStringLiteral("NYELV"), QStringLiteral("HU"));
    // A user that is not found gives an empty name and does not stop the posting.
    const QVariant felelos = Kapcsolat()->QueryValue(
        QStringLiteral("select coalesce((select nev from felhasznalo where kod = $1), '')"), {F("userkod")->AsVariant()});
    Mezo(FNmFej.get(), QStringLiteral("FELELOS_NEV"), felelos.toString());
    Mezo(FNmFej.get(), QStringLiteral("ISNOT_PU_TELJESITES"), 0);
    Mezo(FNmFej.get(), QStringLiteral("SZAMLA_IRANY"), 1);
    Mezo(FNmFej.get(), QStringLiteral("kiegyenlites"), 0);
    // Like the image column, this one is filled only where the table has it.
    if (VanOszlop(QStringLiteral("TVPX_SZAMLASZAM"))) {
        Sor(FNaplo, QStringLiteral("Számlaszám beírása."));
        Mezo(FNmFej.get(), QStringLiteral("TVPX_SZAMLASZAM"), F("szamlaszam")->AsString());
    }
    if (vanKep) {
        Sor(FNaplo, QStringLiteral("Számlakép betöltése."));
        FNmFej->FieldByName(QStringLiteral("TVPX_SZAMLAKEP"))->SetAsVariant(kep);
    }
    if (FCsakElutasitas) {
        Sor(FNaplo, QStringLiteral("Csak elutasításhoz szúrjuk be."));
        Mezo(FNmFej.get(), QStringLiteral("ISFELDOLGOZVA_TVPX"), 99);
        Mezo(FNmFej.get(), QStringLiteral("ISFELDOLGOZVA_NETMASTER"), 99);
        Sor(FNaplo, QStringLiteral("Mezők törlése."));
        // The columns that get a filler in a rejected head. The comparison ignores case, so the
        // spelling used here need not match that of the table.
        static const QStringList kitoltendo = {
            QStringLiteral("PARTNER_ID"),       QStringLiteral("NYELV"),         QStringLiteral("DEVIZA"),
            QStringLiteral("FIZETESIMOD"),      QStringLiteral("SZAMLA_DATUM"),  QStringLiteral("FIZETES_DATUM"),
            QStringLiteral("TELJESITES_DATUM"), QStringLiteral("ISNOT_PU_TELJESITES"), QStringLiteral("SZAMLA_IRANY"),
            QStringLiteral("VALLALKOZAS")};
        for (TField* f : FNmFej->Fields()) {
            if (!kitoltendo.contains(f->FieldName(), Qt::CaseInsensitive))
                continue;
            // A value copied from the invoice stays. Only null or empty columns get a filler by
            // type: 0 for numbers, the zero date for dates, false for booleans and "_" for text.
            // An empty NYELV, for instance, would become "_", but it already holds "HU".
            if (!f->IsNull() && !f->AsString().isEmpty())
                continue;
            if (IsNumericType(f->DataType()))
                f->SetAsInteger(0);
            else if (IsDateTimeType(f->DataType()))
                f->SetAsDateTime(0);
            else if (f->DataType() == ftBoolean)
                f->SetAsBoolean(false);
            else
                f->SetAsString(QStringLiteral("_"));
        }
        Sor(FNaplo, QStringLiteral("Feladás állapot korrekciója."));
        Mezo(FNmFej.get(), QStringLiteral("_feladas_allapot"), QStringLiteral("nemfeladni"));
    }
    // Dumped before Post, so that if the save is refused the log already holds the values that
    // were sent.
    RekordDump(FNaplo, FNmFej.get());
    FNmFej->Post();
    Kesz(FNaplo, QStringLiteral(" - mentve."));
    FNmFej->Close();
    Sor(FNaplo, QStringLiteral("Számla fej feladva."));
}

void TSzamlaFeladas::TetelekFeladasa()
{
    Elvalaszto(FNaplo, QStringLiteral("Tételek mentése."));
    // SZAMLA_TETEL_ID is this counter, not a key from szamal: the first line read gets 1, the next
    // 2. The sub-item row gets the same number, which links it to its item.
    int szam = 0;
    for (FTetelek->First(); !FTetelek->Eof(); FTetelek->Next())
        TetelFeladas(++szam);
    FNmTetel->Close();
    FNmAltetel->Close();
    Elvalaszto(FNaplo, QStringLiteral("Tételek elmentve."));
}

void TSzamlaFeladas::TetelFeladas(int Szam)
{
    auto T = [&](const char* n) { return FTetelek->FieldByName(QString::fromUtf8(n)); };
    Elvalaszto(FNaplo, QStringLiteral("Számla tétel mentése: %1").arg(Szam));
    FNmTetel->Append();
    Mezo(FNmTetel.get(), QStringLiteral("_beszuro_user_kod"), Felhasznalo());
    Mezo(FNmTetel.get(), QStringLiteral("SZAMLA_FEJ_ID"), FKod);
    Mezo(FNmTetel.get(), QStringLiteral("SZAMLA_TIPUS"), FTipus);
    Mezo(FNmTetel.get(), QStringLiteral("SZAMLA_TETEL_ID"), Szam);
    Sor(FNaplo, QStringLiteral("VTSZ."));
    const QString vtsz = T("vtsz")->AsString();
    int jogcim = 0;
    // The field must hold a whole number, so a text such as "49.11" is refused. The error is
    // caught only to add the value and the bag number, which help to find the line; it still makes
    // the whole invoice posting fail.
    try {
        jogcim = StrToInt(vtsz);
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("A VTSZ/Jogcím mező  értéke (\"%1\") érvénytelen (nem egész szám?).").arg(vtsz)
                        + QLatin1Char('\r') + QStringLiteral("A hibaüzenet: ") + e.Message() + QLatin1Char('\r')
                        + QStringLiteral("A táska száma: ") + T("taska")->AsString());
    }
    Mezo(FNmTetel.get(), QStringLiteral("JOGCIM_ID"), jogcim);
    Sor(FNaplo, QStringLiteral("Egység mezők."));
    Mezo(FNmTetel.get(), QStringLiteral("EGYSEG_TIPUS"), T("me")->AsString());
    Mezo(FNmTetel.get(), QStringLiteral("EGYSEG_DB"), T("db")->AsFloat());
    Mezo(FNmTetel.get(), QStringLiteral("EGYSEG_ARDEV"), T("netto")->AsFloat());
    Mezo(FNmTetel.get(), QStringLiteral("TERMEKDIJ_KATEGORIA"), 0);
    Sor(FNaplo, QStringLiteral("Újraszámolás."));
    // The net and gross values are worked out from quantity, unit price and afa in decimal and
    // become double only when they are stored. EGYSEG_ARDEV above holds the unit price, while
    // NETTODEV and BRUTTODEV hold these results.
    TBcd netto, brutto;
    TervixSzamlaData::TetelErtekKeplet(T("db")->AsBCD(), T("netto")->AsBCD(), TBcd(0), TBcd(0), T("afa")->AsBCD(), TBcd(1),
                                       false, netto, brutto);
    Sor(FNaplo, QStringLiteral("Nettó/bruttó."));
    Mezo(FNmTetel.get(), QStringLiteral("NETTODEV"), netto.ToDouble());
    Mezo(FNmTetel.get(), QStringLiteral("BRUTTODEV"), brutto.ToDouble());
    Mezo(FNmTetel.get(), QStringLiteral("TETEL_MEGJEGYZES"), T("nev")->AsString());
    // Trimmed so that a number made of spaces counts as none. Such a line is posted as an item
    // without a sub-item row.
    const QString altaska = T("taska")->AsString().trimmed();
    Mezo(FNmTetel.get(), QStringLiteral("ALTASKASZAM"), altaska);
    RekordDump(FNaplo, FNmTetel.get());
    FNmTetel->Post();
    Kesz(FNaplo, QStringLiteral(" - mentve."));
    if (!altaska.isEmpty())
        AltetelFeladas(Szam, altaska, netto);
}

void TSzamlaFeladas::AltetelFeladas(int Szam, const QString& Altaskaszam, const TBcd& Netto)
{
    Elvalaszto(FNaplo, QStringLiteral("Számla altétel mentése."));
    FNmAltetel->Append();
    Mezo(FNmAltetel.get(), QStringLiteral("_beszuro_user_kod"), Felhasznalo());
    Mezo(FNmAltetel.get(), QStringLiteral("SZAMLA_FEJ_ID"), FKod);
    Mezo(FNmAltetel.get(), QStringLiteral("SZAMLA_TIPUS"), FTipus);
    Mezo(FNmAltetel.get(), QStringLiteral("SZAMLA_TETEL_ID"), Szam);
    Mezo(FNmAltetel.get(), QStringLiteral("ALTASKASZAM"), Altaskaszam);
    // The whole net value of the item goes to the one bag it names; nothing is divided.
    Mezo(FNmAltetel.get(), QStringLiteral("KAPCSOLT_NETTODEV"), Netto.ToDouble());
    Ertek(FNaplo, QStringLiteral("Altáskaszám"), Altaskaszam);
    // Looks first for a bag of this number that has at least one job. The comparison is an exact
    // match, so a hit returns the same number, and its absence comes back as an empty text.
    QString fo = Kapcsolat()
                     ->QueryValue(QStringLiteral("select coalesce((select t.taskaszam from taska t where t.taskaszam = $1"
                                                 " and exists (select 1 from munka m where m.taska = t.szam)"
                                                 " order by t.szam limit 1), '')"),
                                  {Altaskaszam})
                     .toString()
                     .trimmed();
    Ertek(FNaplo, QStringLiteral("Talált fő táskaszám"), fo);
    if (fo.isEmpty()) {
        Sor(FNaplo, QStringLiteral("Üres fő táskaszám, újabb keresés."));
        // The second search also accepts a bag without jobs. TaskakFeladasa finds no job for such
        // a bag, so the invoice refers to it but no nm_taska row is written for it here.
        if (Kapcsolat()->QueryValue(QStringLiteral("select count(*) from taska where taskaszam = $1"), {Altaskaszam}).toInt() > 0)
            fo = Altaskaszam;
    }
    Ertek(FNaplo, QStringLiteral("Fő táskaszám"), fo);
    // No bag has this number. Throwing here undoes the whole invoice, its head and earlier items
    // included.
    if (fo.isEmpty())
        throw Exception(QStringLiteral("Az adott altáskaszámhoz (\"%1\") nem tartozik főtáskaszám, vagy az üres!").arg(Altaskaszam));
    Mezo(FNmAltetel.get(), QStringLiteral("TASKASZAM"), fo);
    RekordDump(FNaplo, FNmAltetel.get());
    FNmAltetel->Post();
    Kesz(FNaplo, QStringLiteral(" - mentve."));
}

void TSzamlaFeladas::TaskakFeladasa()
{
    Elvalaszto(FNaplo, QStringLiteral("Táskák mentése."));
    // Returns jobs, not bags: a bag with three jobs is posted three times, once for each munka
    // row. Because of distinct, a job is posted once even if several invoice lines name its bag.
    // Lines without a bag number are left out.
    auto q = Lekerdezes(QStringLiteral("select distinct m.kod from munka m join taska t on t.szam = m.taska"
                                       " where t.taskaszam in (select trim(a.taska) from szamal a where a.kod = :kod"
                                       " and trim(coalesce(a.taska, '')) <> '') order by m.kod"),
                        {FKod});
    q->Open();
    for (; !q->Eof(); q->Next()) {
        const int kod = q->Fields()[0]->AsInteger();
        Ertek(FNaplo, QStringLiteral("Munka kód"), kod);
        QString tnaplo;
        // Declared inside the loop, so each job's log is appended at the end of its round, and
        // also when its posting throws.
        TRestoreGuard fuz([&] { FNaplo += tnaplo; });
        // Each call also posts the bag's partner again, so one invoice can write several
        // nm_partner rows. An error in one job fails the whole invoice.
        FModul->Taskafeladas(FTranzakcio->Tranzakcio(), kod, tnaplo);
    }
    Sor(FNaplo, QStringLiteral("Táskák mentve."));
}

void TSzamlaFeladas::NaploMentes()
{
    // The log row may fail on its own without failing the posting, so it is
    // written under a savepoint of its own.
    try {
        // In PostgreSQL a failed statement blocks the rest of its transaction until a roll-back.
        // Without the savepoint, swallowing the error below would still leave the invoice
        // impossible to commit.
        TPgSavepoint sp(Kapcsolat());
        Kapcsolat()->ExecSQL(QStringLiteral("insert into nm_szamla_naplo (naplo, szamla_kod) values ($1, $2)"), {FNaplo, FKod});
        sp.Commit();
    } catch (const std::exception& e) {
        // The line cannot reach the table any more, but FNaplo goes to the general log when Futtat
        // ends, so the failure remains visible there.
        Sor(FNaplo, QStringLiteral("### A napló mentése nem sikerült! A hibaüzenet: ") + HibaSzoveg(e));
    }
}

}  // namespace

void TZUPFeladas::Szamlafeladas(TPgTransaction& Tr, int SzamlaKod, bool aCsakSzurjaBeElutasitottnak,
                                int aHelyesbitett_Szamla_Kod)
{
    // The temporary object lives until Futtat returns, which is long enough for the pointers and
    // queries it holds.
    TSzamlaFeladas(this, SzamlaKod, aCsakSzurjaBeElutasitottnak, aHelyesbitett_Szamla_Kod)
        .Futtat([&](TFeladasTranzakcio& t) { t.Csatlakozas(Tr); });
}

void TZUPFeladas::Szamlafeladas(int SzamlaKod, bool aCsakSzurjaBeElutasitottnak, int aHelyesbitett_Szamla_Kod)
{
    // The lambda logs nothing, because Futtat writes the opening line itself for both kinds of
    // transaction.
    TSzamlaFeladas(this, SzamlaKod, aCsakSzurjaBeElutasitottnak, aHelyesbitett_Szamla_Kod)
        .Futtat([](TFeladasTranzakcio& t) { t.Nyit(); });
}

TZUPFeladas* NMFeladasModul()
{
    // The application object owns the module and deletes it at shutdown. QPointer then turns null,
    // so a later call creates a new module and does not return a dangling pointer.
    static QPointer<TZUPFeladas> modul;
    if (!modul)
        modul = new TZUPFeladas(QCoreApplication::instance());
    return modul.data();
}

}  // namespace dmZUPFeladas
