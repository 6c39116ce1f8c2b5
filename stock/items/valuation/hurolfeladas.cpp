/*
 * Writes articles, partners, taska records, vouchers and invoices as TAB-separated text files into
 * the folder named by a program option. The master-data writers are called from the voucher and
 * invoice writers, so the partner, taska and article files a document refers to are refreshed
 * along with it. Records are joined by Sor, named by FeladasFajlNev and written by
 * FeladasFajlIras, with a heading line first. The folder is the one piece of state shared between
 * calls: it is read once and kept until FeladasKonyvtarUjraolvasas drops it. Failures travel as
 * exceptions, except that a taska posting and the outer invoice call turn them into false.
 */
#include "stock/items/valuation/hurolfeladas.h"

#include "base/kxfilesystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "invoicing/data/tervixszamladata.h"
#include "platform/core/currency.h"
#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgtransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>
#include <optional>

namespace HurolFeladas {

namespace {

const QString TAB = QStringLiteral("\t");
using TervixRovid::CRLF;

// The remembered posting folder. No value means the option has not been read yet, while an empty
// string means it was read and found empty, so an unset option is not queried again on each call.
std::optional<QString>& Konyvtar()
{
    static std::optional<QString> k;
    return k;
}

// Numbers of the posting files: a point as decimal separator, no
// thousands separator, independent of the program's settings.
const TFormatSettings& PontosBeallitas()
{
    // Built once, on first use, from the Hungarian settings with both separators replaced: 1234.5
    // is written as 1234.5, without a decimal comma or a grouping blank that a reader of the file
    // could misread.
    static const TFormatSettings fs = [] {
        TFormatSettings f = TFormatSettings::Hungarian();
        f.DecimalSeparator = QLatin1Char('.');
        f.ThousandSeparator = QChar();
        return f;
    }();
    return fs;
}

using TervixRovid::Nyit;

// The field of the current row as text; the query must already stand on a row, so callers test
// IsEmpty first or are inside a loop over the rows.
QString Mezo(TTervixQuery* q, const char* Nev) { return q->FBN(QString::fromLatin1(Nev))->AsString(); }

// A number of the invoice files: the shortest general form with a point.
QString Szam(double X) { return FloatToStr(X, PontosBeallitas()); }

// A text of the posting files on one line: a TAB or line break inside a
// name or a remark would split its field or its record, so they become
// blanks; the other control characters are left out.
QString Sima(const QString& S)
{
    QString r;
    r.reserve(S.size());
    // Each character is judged alone, so a CR LF pair becomes two blanks: "a", TAB, "b", CR, LF,
    // "c" gives "a b" followed by two blanks and "c". Letters above 0x7F pass unchanged here; the
    // code page is dealt with when the file is written.
    for (QChar c : S) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            r += QLatin1Char(' ');
        else if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            r += c;
    }
    return r;
}

// One record: every field on one line, joined by TAB.
QString Sor(const QStringList& Mezok)
{
    // Empty fields are kept, so a value's column depends only on its place in the list. Heading
    // lines must not go through here: they are literals that already contain their TABs, which
    // Sima would turn into blanks.
    QStringList l;
    l.reserve(Mezok.size());
    for (const QString& m : Mezok)
        l << Sima(m);
    return l.join(TAB);
}

// The characters of a line that the code page lacks (written as "?").
QString KodlaponKivul(const QString& S)
{
    QString r;
    for (qsizetype i = 0; i < S.size(); ++i) {
        // ASCII is skipped for speed and also for correctness: a real question mark encodes to "?"
        // as well and would otherwise be reported as lost.
        if (S.at(i).unicode() < 0x80)
            continue;
        // A character outside the basic plane takes two QChars. Both are encoded together and the
        // index steps over the second, so the pair is tested and logged as one character and not
        // as two broken halves.
        const bool par = S.at(i).isHighSurrogate() && i + 1 < S.size() && S.at(i + 1).isLowSurrogate();
        const QString c = S.mid(i, par ? 2 : 1);
        if (par)
            ++i;
        if (codepage::EncodeAnsi(c) == "?" && !r.contains(c))
            r += c;
    }
    return r;
}

// A null date gives an empty field instead of the zero date. The invoice files use hyphens,
// 2024-03-05, whereas the voucher head is formatted with points, 2024.03.05.
QString SzamlaDatum(TField* f)
{
    return f->IsNull() ? QString() : FormatDateTime(QStringLiteral("yyyy-mm-dd"), f->AsDateTime());
}

// An unknown VTSZ gives an empty code and does not stop the invoice.
QString Jogcim(const QString& Vtsz)
{
    TTervixQuery* v = TervixCommonTools::GetVtszQuery(Vtsz, true);
    return v->IsEmpty() ? QString() : v->FBN(QStringLiteral("jogcim"))->AsString();
}

}  // namespace

// The option is read on the first call only. A changed folder takes effect after
// FeladasKonyvtarUjraolvasas, which makes the next call read it again.
QString FeladasKonyvtar()
{
    if (!Konyvtar())
        Konyvtar() = GlobalOpcioTabla()->ReadText(QStringLiteral("feladasdir"), QString());
    return *Konyvtar();
}

void FeladasKonyvtarUjraolvasas() { Konyvtar().reset(); }

// A warning for the moment an invoice is being entered: it logs and shows the trouble but neither
// throws nor returns a result, so the caller carries on and the user decides. A missing folder and
// an unwritable one get separate messages; installations of another printer kind are left alone.
void FeladasKonyvtarEllenorzes()
{
    if (!TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda427Kod()))
        return;
    const QString k = FeladasKonyvtar();
    const QString vege = QStringLiteral("Ha ennek ellenére folytatja a számla rögzítését, a feladás nem sikerül!");
    if (!k.isEmpty() && QFileInfo(k).isDir()) {
        if (!kxfilesystools::IsDirectoryWritable(k)) {
            TervixNaplo::NaplozHiba(QStringLiteral("Nem írható feladási könyvtár: ") + k);
            frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A feladás könyvtár nem írható!") + CRLF + k + CRLF
                                                   + vege);
        }
    } else {
        TervixNaplo::NaplozHiba(QStringLiteral("Nem elérhető feladási könyvtár: ") + k);
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A feladás könyvtár hibás v. nem elérhető!") + CRLF + k
                                               + CRLF + vege);
    }
}

// Empty, or blank before trimming, means that Szamla_Feladas sends no mail about a failed posting.
QString FeladasHibaEmailCim()
{
    return GlobalOpcioTabla()->ReadText(QStringLiteral("HUROL.SZAMLA.FELADAS.HIBAEMAIL"), QString()).trimmed();
}

QString FeladasFajlNev(const QString& Kulcs, const QString& Kiterjesztes)
{
    // A key never leaves the posting folder: separators and a leading dot
    // of article or voucher numbers become underscores.
    QString k = Kulcs;
    // An empty key would name the hidden file of the extension alone, shared by every such record.
    if (k.trimmed().isEmpty())
        throw Exception(QStringLiteral("A feladási fájl neve üres kulcsból nem képezhető (%1).").arg(Kiterjesztes));
    // Separators go first, then the leading dot: "../A" becomes ".._A" and then "_._A". The dot
    // that remains is harmless, since no separator is left to make it a step upwards. The
    // extension is appended afterwards and is not altered, so callers pass it with its own dot.
    k.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (k.startsWith(QLatin1Char('.')))
        k[0] = QLatin1Char('_');
    return QDir(FeladasKonyvtar()).filePath(k + Kiterjesztes);
}

void FeladasFajlIras(const QString& FajlNev, const QStringList& Sorok)
{
    QByteArray adat;
    for (qsizetype i = 0; i < Sorok.size(); ++i) {
        const QString kivul = KodlaponKivul(Sorok.at(i));
        if (!kivul.isEmpty())
            TervixNaplo::NaplozHiba(QStringLiteral("A(z) \"%1\" feladási fájl %2. sorában a kódlapon nem szereplő "
                                                   "karakter \"?\" lett: \"%3\". A sor: %4")
                                        .arg(QFileInfo(FajlNev).fileName())
                                        .arg(i + 1)
                                        .arg(kivul, Sorok.at(i)));
        adat += codepage::EncodeAnsi(Sorok.at(i) + CRLF);
    }
    // QSaveFile collects the data in a temporary file and puts it in place at commit, so a reader
    // of the folder does not meet a half-written file. The conditions run in order: after a failed
    // open or a short write commit is not reached, and the earlier file of that name stays as it
    // was.
    QSaveFile f(FajlNev);
    if (!f.open(QIODevice::WriteOnly) || f.write(adat) != adat.size() || !f.commit())
        throw Exception(QStringLiteral("Cannot create file \"") + QDir::toNativeSeparators(FajlNev)
                        + QStringLiteral("\". ") + f.errorString());
}

void Cikk_Feladas_Fajlba(int CikkKod)
{
    auto q = Nyit(QStringLiteral("select cikkszam, csoportkod, nev, afakod, me from cikk where kod = :kod"), CikkKod);
    if (q->IsEmpty())
        throw Exception(QStringLiteral("A cikk nem található. Kód: ") + QString::number(CikkKod));
    // Tested here although FeladasFajlNev refuses an empty key too: this message names the
    // article's code, which the general one cannot.
    if (Mezo(q.get(), "cikkszam").trimmed().isEmpty())
        throw Exception(QStringLiteral("A(z) %1 kódú cikknek nincs cikkszáma; a feladási fájlja nem készíthető el.")
                            .arg(CikkKod));
    const QStringList sorok{
        QStringLiteral("Cikkszám kód\tCikkcsoport kód\tMegnevezés\tÁfa kód\tMennyiségi egység\tMegjegyzés"),
        Sor({Mezo(q.get(), "cikkszam"), Mezo(q.get(), "csoportkod"), Mezo(q.get(), "nev"), Mezo(q.get(), "afakod"),
             QStringLiteral("DB"), Mezo(q.get(), "me")})};
    FeladasFajlIras(FeladasFajlNev(Mezo(q.get(), "cikkszam"), QStringLiteral(".cik")), sorok);
}

// Posts one partner under its code. The result is true whenever the call returns; failures leave
// as exceptions, so callers have no need to test it.
bool Partner_Feladas_Fajlba(int PartnerKod)
{
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(PartnerKod, true);
    const QString fajl = FeladasFajlNev(QString::number(PartnerKod), QStringLiteral(".par"));
    // The earlier file is removed before the new record is put together, so if a later step fails
    // no outdated partner data is left in the folder.
    if (QFile::exists(fajl))
        QFile::remove(fajl);
    // Fifteen fields, matching the fifteen headings, with empty strings holding the place of
    // columns that are not filled. The closing TAB is added after Sor because Sima would make a
    // blank of it.
    QString sor = Sor({QString::number(PartnerKod), p->daCegnev(), p->daIsz(), p->daVaros(), p->daUtca(), QString(),
                       QString(), QString(), p->daAdoszam(), p->daTel(), QString(),
                       p->FBN(QStringLiteral("fax"))->AsString(), QString(), QString(), QString()})
                  + TAB;
    // Apostrophes become blanks in the whole record, so "O'Neil" is written as "O Neil".
    sor.replace(QLatin1Char('\''), QLatin1Char(' '));
    FeladasFajlIras(fajl, {QStringLiteral("Partner kód\tMegnevezés\tIrányítószám\tHelyiségnév\tCím\t"
                                          "Partner bankszámla száma1\tPartner bankszámla száma2\t"
                                          "Partner bankszámla száma3\tAdóazonosító jel\tPartner telefon 1\t"
                                          "Partner telefon 2\tPartner fax\tLevelezési irányítószám\t"
                                          "Levelezési helyiségnév\tLevelezési cím"),
                           sor});
    return true;
}

// Posts a taska together with its partner. False means that it does not exist or that posting
// failed; the failure is only logged, so a voucher or invoice that refers to it is still posted.
bool Taska_Feladas_Fajlba(const QString& Taskaszam)
{
    try {
        TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(Taskaszam, true);
        if (!t || !t->Letezik())
            return false;
        const int partner = t->daPartnerKod();
        const QString sor =
            Sor({t->daTaskaszam(), t->daCim(), QString::number(t->daGyekesKod()), QString::number(partner)});
        const QString kulcs = QString::number(t->daSzam());
        // The partner comes first: if its file cannot be written, the exception skips the .tas
        // file, which would refer to a partner that was not posted.
        Partner_Feladas_Fajlba(partner);
        FeladasFajlIras(FeladasFajlNev(kulcs, QStringLiteral(".tas")),
                        {QStringLiteral("Ügylet kód\tMegnevezés\tTermék gazda\tMegrendelő"), sor});
        return true;
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(e.Message());
        return false;
    }
}

void Bizonylat_Feladas_Fajlba(int BizfoKod)
{
    try {
        // The inner join means that a voucher whose movement type has no row is also reported
        // below as nonexistent.
        auto fej = Nyit(QStringLiteral("select bizfo.*, mozgas.mozgaskod from bizfo inner join mozgas on "
                                       "mozgas.kod=bizfo.mozgas where bizfo.kod=:kod"),
                        BizfoKod);
        // A left join, so that a line stays in the list even when its article row is missing; the
        // feladando flag then decides which lines are posted.
        auto tetelek = Nyit(QStringLiteral("select bizal.id, bizal.cikk, bizal.mennyiseg, cikk.feladando "
                                           "from bizal left join cikk on cikk.kod = bizal.cikk "
                                           "where bizal.kod=:kod order by bizal.id"),
                            BizfoKod);
        if (fej->IsEmpty())
            throw Exception(QStringLiteral("Nem létező bizonylat! Kód: ") + QString::number(BizfoKod));
        const int taska = fej->FBN(QStringLiteral("taska"))->AsInteger();
        if (taska > 0)
            Taska_Feladas_Fajlba(TervixCommonTools::SzambolTaskaszam(taska));
        const int partner = fej->FBN(QStringLiteral("partner"))->AsInteger();
        const int ktghely = fej->FBN(QStringLiteral("ktghely"))->AsInteger();
        const QString szam = Mezo(fej.get(), "szam");
        const QStringList fejSorok{
            QStringLiteral("Bizonylatszám\tRögzítő kódja\tBizonylat dátuma\tKülső bizonylatszám\tMozgásnem\t"
                           "Partner kód\tTasak száma"),
            Sor({szam, Mezo(fej.get(), "userkod"),
                 FormatDateTime(QStringLiteral("yyyy.mm.dd"), fej->FBN(QStringLiteral("datum"))->AsDateTime()),
                 Mezo(fej.get(), "szallito"), Mezo(fej.get(), "mozgaskod"),
                 partner > 0 ? QString::number(partner) : QString(),
                 taska > 0 ? TervixCommonTools::SzambolTaskaszam(taska) : QString()})};
        QStringList tetelSorok{QStringLiteral("Sorszám\tCikkszám\tElszámolási egység\tMennyiség\tÉrték\tRaktár\tID")};
        int n = 0;
        for (tetelek->First(); !tetelek->Eof(); tetelek->Next()) {
            if (!tetelek->FBN(QStringLiteral("feladando"))->AsBoolean())
                continue;
            const int cikk = tetelek->FBN(QStringLiteral("cikk"))->AsInteger();
            // An article that cannot be posted, for example one without an article number, throws
            // and ends the voucher here, before its .kes and .kef files are written. An article
            // standing on two lines is simply written twice.
            Cikk_Feladas_Fajlba(cikk);
            auto c = Nyit(QStringLiteral("select cikkszam from cikk where kod = :kod"), cikk);
            // Only posted lines are counted: if the second of three lines is not marked feladando,
            // the other two are numbered 1 and 2. The last field carries the line's own id, which
            // still leads back to the row in bizal.
            tetelSorok << Sor({QString::number(++n), Mezo(c.get(), "cikkszam"),
                               ktghely != 0 ? QString::number(ktghely) : QString(),
                               FormatFloat(QStringLiteral("####.####"),
                                           tetelek->FBN(QStringLiteral("mennyiseg"))->AsFloat(), PontosBeallitas()),
                               QStringLiteral("0"), QString(), Mezo(tetelek.get(), "id")});
        }
        // A voucher without a line to post gets neither voucher files nor a row in
        // hurol_feladasok; its taska files may have been written by then.
        if (n == 0)
            return;
        FeladasFajlIras(FeladasFajlNev(szam, QStringLiteral(".kes")), tetelSorok);
        // The head goes out after the items, so on a first posting the .kef file does not appear
        // before the .kes file it belongs to.
        FeladasFajlIras(FeladasFajlNev(szam, QStringLiteral(".kef")), fejSorok);
        if (partner > 0)
            Partner_Feladas_Fajlba(partner);
        try {
            // The files are already in the folder, so failing to record the posting is logged and
            // does not fail it. Inside a caller's transaction this is a savepoint: PostgreSQL
            // refuses further statements after an error until a rollback, and the savepoint
            // confines that to these two statements.
            TPgTransaction sp(DefaultPgConnection(), TPgTransactionMode::SavepointIfOpen);
            const QVariantList p{QString::number(BizfoKod), TervixCommonTools::CurUserData.kod};
            // Update first, insert when no row was hit: the first posting of a voucher updates 0
            // rows and inserts one, a repeated posting only renews the time and the user. The
            // values are swapped for the update because its parameter names are listed in the
            // other order.
            if (TervixQuery::ExecSQLParams(QStringLiteral("update hurol_feladasok set feladva = clock_timestamp(), "
                                                          "user_kod = :u where tipus = 'biz' and azo = :azo"),
                                           {QStringLiteral("u"), QStringLiteral("azo")}, {p[1], p[0]})
                == 0)
                TervixQuery::ExecSQLParams(QStringLiteral("insert into hurol_feladasok (tipus, azo, feladva, user_kod) "
                                                          "values ('biz', :azo, clock_timestamp(), :u)"),
                                           {QStringLiteral("azo"), QStringLiteral("u")}, p);
            sp.Commit();
        } catch (const Exception& e) {
            TervixNaplo::NaplozHiba(QStringLiteral("Hiba a HUROL bizonylat feladás adatbázisba mentésénél: ")
                                    + e.Message());
        }
    } catch (const EAbort&) {
        // A cancelled operation passes on without a message; the handler below is for real errors.
        throw;
    } catch (const Exception&) {
        // This text announces the error that follows, so the exception is rethrown for the caller
        // to show.
        frmTervixMsgDialog::TervixErrorMessage(
            QStringLiteral("A feladás nem sikerült! Jegyezze fel a következő hibát, s jelezze a rendszergazdának!"));
        throw;
    }
}

QString Szamla_Feladas_Devizakod(const TTervixKimenoSzamlaData* Szamla)
{
    // The exchange rate decides, not the currency field: at exactly 1 the invoice counts as a
    // forint one, written as FT when the partner's orszagtipus is 0 and as HUF otherwise. At
    // another rate the invoice's own currency code is used in capitals.
    if (Szamla->daArfolyam() == 1) {
        TTervixPartnerData* p = TervixCommonTools::GetPartnerData(Szamla->daPartner(), true);
        return p->FBN(QStringLiteral("orszagtipus"))->AsInteger() != 0 ? QStringLiteral("HUF") : QStringLiteral("FT");
    }
    return Szamla->daDev().toUpper();
}

void Szamla_Feladas_Fajlba(int SzamlaKod)
{
    TTervixKimenoSzamlaData sz;
    if (!sz.Megnyitas(SzamlaKod))
        throw Exception(QStringLiteral("A számla (azo: ") + QString::number(SzamlaKod)
                        + QStringLiteral(") megnyitása nem sikerült!"));
    // The files are named after the invoice's internal code; the printed invoice number is only a
    // field of the .szf record.
    const QString kulcs = QString::number(sz.daKod());
    const QString partner = QString::number(sz.daPartner());
    Partner_Feladas_Fajlba(sz.daPartner());
    const QString kelt = SzamlaDatum(sz.FBN(QStringLiteral("kelt")));
    FeladasFajlIras(
        FeladasFajlNev(kulcs, QStringLiteral(".szf")),
        {QStringLiteral("Bizonylatszám\tSzámlahivatkozás\tRögzítő kódja\tKiszállítás partner kódja\t"
                        "Számlavevő partner kódja\tRögzítés dátuma\tFizetési mód\tTeljesítés dátuma\t"
                        "Bizonylat dátuma\tPénzügyi esedékesség\tDeviza kód\tSaját bank 1\tSaját bank 2\t"
                        "Saját bank 3\tPartner bankja 1\tPartner bankja 2\tPartner bankja 3\tKözlemény\t"
                        "Lábjegyzet\tHelyesbítő"),
         Sor({sz.daSzamlaszam(), sz.FBN(QStringLiteral("kapcsoltszamla"))->AsString(),
              sz.FBN(QStringLiteral("userkod"))->AsString(), partner, partner, kelt,
              sz.daFizmod() == 1 ? QStringLiteral("Kp") : QStringLiteral("U"),
              SzamlaDatum(sz.FBN(QStringLiteral("teljesites"))), kelt, SzamlaDatum(sz.FBN(QStringLiteral("fizetes"))),
              Szamla_Feladas_Devizakod(&sz), QString(), QString(), QString(), QString(), QString(), QString(),
              sz.FBN(QStringLiteral("megjegyzes"))->AsString(), QString(), QString()})});

    const double arfolyam = sz.daArfolyam();
    QStringList sorok{QStringLiteral("Sorszám\tJogcím\tTétel szöveg\tÁfa kód\tVTSZ/SZJ\tMennyiség\t"
                                     "Mennyiségi egység\tNettó összeg Devizában\tÁfa összeg Devizában\t"
                                     "Nettó Forintban\tÁfa Forintban\tÁrfolyam\tTasak szám\tSZHV")};
    // The item amounts are whole cents: their sums are taken exactly, so
    // that no rounding line comes from the noise of a floating-point sum.
    Currency nettoOsszeg, afaOsszeg;
    QString elsoVtsz, elsoAfa, elsoTaska;
    int n = 0;
    TTervixSzamlaTetel* t = sz.dsTetelek(true);
    for (t->First(); !t->Eof(); t->Next()) {
        const QString vtsz = t->FBN(QStringLiteral("vtsz"))->AsString();
        const QString afaKod = Szam(t->FBN(QStringLiteral("afa"))->AsFloat());
        const QString taska = t->FBN(QStringLiteral("taska"))->AsString();
        // Remembered from the first item for the rounding line after the loop; the test works
        // because n is raised only when the item's record is built.
        if (n == 0) {
            elsoVtsz = vtsz;
            elsoAfa = afaKod;
            elsoTaska = taska;
        }
        if (!taska.trimmed().isEmpty())
            Taska_Feladas_Fajlba(taska);
        const Currency netto(t->daNTotal()), afa(t->daAFATotal());
        nettoOsszeg += netto;
        afaOsszeg += afa;
        // Amounts stand in the invoice currency first and then multiplied by the rate: a net of
        // 12.5 at a rate of 400 gives 12.5 and 5000. On a forint invoice both pairs are equal.
        sorok << Sor({QString::number(++n), Jogcim(vtsz), t->FBN(QStringLiteral("nev"))->AsString(), afaKod, vtsz,
                      Szam(t->FBN(QStringLiteral("db"))->AsFloat()), QString(), Szam(netto.ToDouble()),
                      Szam(afa.ToDouble()), Szam(arfolyam * netto.ToDouble()), Szam(arfolyam * afa.ToDouble()),
                      Szam(arfolyam), taska, QString()});
    }
    // Head minus items, so the extra line brings the sum of the records to the head and may be
    // negative: items of 600.40 and 400.10 under a head of 1000 give -0.50.
    const Currency nettoElteres = sz.daNetto().ToCurrency() - nettoOsszeg;
    const Currency afaElteres = sz.daAFA().ToCurrency() - afaOsszeg;
    // A forint invoice whose head differs from its items; the line takes
    // its codes from the first item, so an invoice without items has none.
    if (arfolyam == 1 && n > 0 && (nettoElteres != Currency() || afaElteres != Currency()))
        sorok << Sor({QString::number(n + 1), Jogcim(elsoVtsz), QStringLiteral("Kerekítés"), elsoAfa, elsoVtsz,
                      QStringLiteral("1"), QString(), Szam(nettoElteres.ToDouble()), Szam(afaElteres.ToDouble()),
                      Szam(nettoElteres.ToDouble()), Szam(afaElteres.ToDouble()), Szam(arfolyam), elsoTaska,
                      QString()});
    FeladasFajlIras(FeladasFajlNev(kulcs, QStringLiteral(".szt")), sorok);
}

// The outer entry for invoices. True also covers installations outside the 427 family, where
// nothing has to be posted; false means cancelled or failed. A cancellation stays silent, while a
// failure is logged, mailed if an address is set, and shown.
bool Szamla_Feladas(int SzamlaKod)
{
    if (!TNyomdaProfil::Aktualis().Csalad427())
        return true;
    TervixNaplo::Naploz(QStringLiteral("Hurol számla feladás kezdete."));
    try {
        Szamla_Feladas_Fajlba(SzamlaKod);
        TervixNaplo::Naploz(QStringLiteral("Hurol számla feladás vége."));
        return true;
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        QString m = QStringLiteral("A számla feladása (kód: ") + QString::number(SzamlaKod)
                    + QStringLiteral(") nem sikerült! A hibaüzenet: ") + CRLF + ExceptionMessage(e);
        // Logged before anything else is tried, so the cause is on record even if the lookup or
        // the mail below fails too.
        TervixNaplo::NaplozHiba(m);
        QString szam;
        try {
            TervixNaplo::Naploz(QStringLiteral("Számlaszám lekérdezése."));
            QVariant v;
            // Queried anew, as the invoice object lived inside Szamla_Feladas_Fajlba and may not
            // even have been opened. If this fails as well, it is only logged and the message goes
            // out without the invoice number.
            TervixQuery::GetSQLValue(QStringLiteral("select szamlaszam from szamfo where kod = :kod"),
                                     {QStringLiteral("kod")}, {SzamlaKod}, QStringLiteral("szamlaszam"), v);
            szam = v.toString();
            TervixNaplo::Naploz(QStringLiteral("Számlaszám: ") + szam);
            const int i = m.indexOf(QLatin1Char(')'));
            if (i >= 0)
                m.replace(i, 1, QStringLiteral("Szám: ") + szam + QStringLiteral(")"));
        } catch (const std::exception& e2) {
            TervixNaplo::NaplozHiba(QStringLiteral("Számlaszám lekérési hiba: ") + ExceptionMessage(e2));
        }
        const QString cimzett = FeladasHibaEmailCim();
        TervixNaplo::Naploz(QStringLiteral("Címzett: ") + cimzett);
        if (!cimzett.isEmpty()) {
            TervixNaplo::Naploz(QStringLiteral("Küldés."));
            TervixCommonTools::AddMailToSend(cimzett, QStringLiteral("Számla feladási hiba: ") + szam, m);
            TervixNaplo::Naploz(QStringLiteral(" - kész."));
        }
        frmTervixMsgDialog::TervixErrorMessage(m);
    }
    return false;
}

}  // namespace HurolFeladas
