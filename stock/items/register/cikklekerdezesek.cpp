/*
 * Answers questions about one article or package and edits the warehouse and reason options used
 * for scrapping. The searches show what they found and return a key or article number only when
 * there is a place to move to; 0 or an empty text means stay. The option editors load the current
 * value and write it back only after the user accepts. The scrap warehouse codes link several
 * functions: one editor stores them, while the usable-stock calculation and the choice of the
 * inter-plant warehouse read them.
 */
#include "stock/items/register/cikklekerdezesek.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixtekercsek.h"
#include "stock/items/valuation/tekercsallapotok.h"
#include "ui/frmgetvalue.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

QString Szam4(double v) { return FormatFloat(L(",##0.0000"), v); }

// Codes of a comma-separated option as integers; anything else dropped.
QVariantList Kodok(const QStringList& Lista)
{
    QVariantList r;
    for (const QString& s : Lista) {
        bool ok = false;
        const int k = s.trimmed().toInt(&ok);
        if (ok)
            r << k;
    }
    return r;
}

// The codes pass through toInt, so the text holds only numbers and commas: 3 and 12 become 3,12.
// It serves both as the inside of an array literal and as a not in list.
QString KodLista(const QVariantList& Kodok)
{
    QStringList s;
    for (const QVariant& k : Kodok)
        s << QString::number(k.toInt());
    return s.join(L(","));
}

// Rounds to four decimals, so binary leftovers of a sum or subtraction do not count:
// 0.30000000000000004 becomes 0.3.
double R4(double v) { return std::nearbyint(v * 10000) / 10000; }

}  // namespace

namespace CikkLekerdezesek {

// When this is unassigned, NyitoErtek skips the jump and still returns the line's id.
std::function<void(int CikkKod, int BizalId)> CikkTortenetSorraProc;

// The valuation type decides the path. Type 10 shows the article's settlement price and ends with
// 0. Otherwise the last line with an accumulated quantity or value is found in two steps, first
// the latest date, then the line within that day. Its id is returned only if the user agrees to
// see it in the history.
int NyitoErtek(int CikkKod)
{
    std::unique_ptr<TTervixQuery> c(CreateTervixQuery(nullptr, L("select dodez_ertek_tipus, elszamar from cikk where kod=:kod")));
    c->ParamByName(L("kod"))->SetAsInteger(CikkKod);
    c->Open();
    if (c->IsEmpty())
        return 0;
    if (c->FieldByName(L("dodez_ertek_tipus"))->AsInteger() == 10) {
        TField* ar = c->FieldByName(L("elszamar"));
        TervixShowMessage(L("A cikk aktuális elszámoló ára: ") + (ar->IsNull() ? L("<kitöltetlen>") : Szam4(ar->AsFloat())));
        return 0;
    }
    std::unique_ptr<TTervixQuery> d(CreateTervixQuery(
        nullptr, L("select max(bizfo.datum) as datum from bizal left join bizfo on (bizal.kod = bizfo.kod)"
                   " where bizal.cikk = :cikk and ((bizal.hmennyiseg <> 0) or (bizal.hertek <> 0))")));
    d->ParamByName(L("cikk"))->SetAsInteger(CikkKod);
    d->Open();
    // max without group by gives one row even when nothing matches, so the test is for NULL and
    // not for an empty result.
    if (d->FieldByName(L("datum"))->IsNull()) {
        TervixShowMessage(L("Nem létezik megfelelő bizonylata!"));
        return 0;
    }
    const TDateTime datum = d->FieldByName(L("datum"))->AsDateTime();
    const QString datumSzoveg = FormatDateTime(L("yyyy.mm.dd"), datum);
    // The filter on hmennyiseg and hertek must stay the same as in the date query, or the chosen
    // day may have no matching line. The order settles ties within the day: of ids 40 and 41 in
    // one document, 41 wins.
    std::unique_ptr<TTervixQuery> s(CreateTervixQuery(
        nullptr, L("select bizal.id, bizfo.szam, bizal.hertek, bizal.hmennyiseg from bizal"
                   " left join bizfo on (bizal.kod = bizfo.kod)"
                   " left join mozgas on (bizfo.mozgas = mozgas.kod)"
                   " where bizal.cikk = :cikk and bizfo.datum = :datum"
                   " and ((bizal.hmennyiseg <> 0) or (bizal.hertek <> 0))"
                   " order by bizfo.datum desc, keszletmod asc, bizfo.szam desc, bizal.id desc limit 1")));
    s->ParamByName(L("cikk"))->SetAsInteger(CikkKod);
    s->ParamByName(L("datum"))->SetAsDateTime(datum);
    s->Open();
    if (s->IsEmpty()) {
        TervixShowMessage(QString(L("Nem találtam az adott napra (%s) megfelelő bizonylatot!")).replace(L("%s"), datumSzoveg));
        return 0;
    }
    // One arg call inserts all four texts, so a percent sign with a digit inside a document number
    // is not taken for a place marker.
    QString uzenet = L("A cikk utolsó halmozott bizonylatának adatai:\rDátum: %1\rBizonylatszáma: %2\r"
                       "A halmozott érték: %3\rA halmozott mennyiség: %4")
                         .arg(datumSzoveg, s->FieldByName(L("szam"))->AsString(),
                              Szam4(s->FieldByName(L("hertek"))->AsFloat()),
                              Szam4(s->FieldByName(L("hmennyiseg"))->AsFloat()));
    const int id = s->FieldByName(L("id"))->AsInteger();
    if (!TervixQuestion(uzenet + L("\r\r") + L("Kívánja megtekinteni a cikk históriában?")))
        return 0;
    if (CikkTortenetSorraProc)
        CikkTortenetSorraProc(CikkKod, id);
    return id;
}

// Subtracts the packages in usable states that lie in scrap warehouses from the article's stock:
// 1000 with 35.5 in scrap leaves 964.5. Without scrap codes, or for an article that is not
// lot-managed, it ends with a message and false; true means the figures were shown.
bool FelhasznalhatoKeszlet(int CikkKod)
{
    const QVariantList selejt = Kodok(TervixBizonylatGenerator::Selejt_Raktarkodok());
    if (selejt.isEmpty()) {
        TervixErrorMessage(L("A selejt raktárak kódjai nincsenek beállítva!"));
        return false;
    }
    TTervixCCSIRekord r;
    TervixCikkData::CCSI_Rekord_Kitoltese(CikkKod, true, true, r);
    if (r.Csomag_Tipus != 100) {
        TervixErrorMessage(L("Nem sarzs cikk!"));
        return false;
    }
    // With no state codes the array literal is {} and matches no package; the sum is then NULL and
    // counts as 0 below.
    const QVariantList allapotok = Kodok(TekercsAllapotok::HasznalhatoTekercsAllapotok().split(u','));
    // The code lists come from the option and the state table as integers,
    // bound as arrays.
    const QVariant v = GlobalPgConnection->QueryValue(
        L("select sum(mennyiseg) from cikk_csomag where cikk_kod = $1 and allapot = any($2::integer[])"
          " and mrraktar_kod = any($3::integer[])"),
        {CikkKod, L("{") + KodLista(allapotok) + L("}"), L("{") + KodLista(selejt) + L("}")});
    const double keszlet = R4(r.Mennyiseg), selejtKeszlet = R4(v.isNull() ? 0 : v.toDouble());
    // Shows at least two and at most four decimals: 12.5 appears as 12.50, 12.3456 in full.
    auto F = [](double d) { return L("    ") + FormatFloat(L(",##0.00##"), d); };
    TervixShowMessage(L("Cikkszám: ") + L("\r\n") + L("    ") + r.CikkSzam + L("\r\n") + L("Aktuális készlet:") +
                      L("\r\n") + F(keszlet) + L("\r\n") + L("Selejt készlet:") + L("\r\n") + F(selejtKeszlet) +
                      L("\r\n") + L("\r\n") + L("Felhasználható készlet:") + L("\r\n") + F(R4(keszlet - selejtKeszlet)));
    return true;
}

// Returns an article number only for exactly one match. Several matches are listed in a message
// and the result is empty, as it is on cancel.
QString KulsoCikkszamKereses()
{
    QString szam;
    if (!frmGetValue::GetStringValue(L("Ugrás cikkre külső cikkszám alapján"), L("Külső cikkszám"), szam, 12, false,
                                     true))
        return QString();
    QStringList talalat;
    if (!szam.isEmpty()) {
        // The limit is one more than the 20 that may be listed: the 21st row is enough to tell
        // that there are too many. Exactly 20 are still shown.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, L("select cikkszam from cikk where regicikkszam = :szam order by cikkszam limit 21")));
        q->ParamByName(L("szam"))->SetAsString(szam);
        for (q->Open(); !q->Eof(); q->Next())
            talalat << q->Fields()[0]->AsString();
    }
    if (talalat.isEmpty()) {
        TervixShowMessage(L("Nem találtam ilyen külső cikkszámot: ") + szam + L("!"));
        return QString();
    }
    if (talalat.size() > 20) {
        TervixShowMessage(L("Több, mint 20 találat!"));
        return QString();
    }
    if (talalat.size() == 1)
        return talalat.first();
    for (QString& t : talalat)
        t = L("\"") + t + L("\"");
    TervixShowMessage(L("Több találat is akadt:\r\n") + talalat.join(L(",")));
    return QString();
}

QString HolVanACsomag(int AktualisCikkKod)
{
    int kod = 0;
    if (!frmGetValue::GetIntegerValue(L("Csomag keresése kóddal"), L("Csomag kód"), kod, false, 1, 2147483647))
        return QString();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select cikk.kod, cikk.cikkszam, cikk.nev from cikk_egyseg ce"
                                                                 " left join cikk on (ce.cikk_kod = cikk.kod)"
                                                                 " where ce.kod = :kod")));
    q->ParamByName(L("kod"))->SetAsInteger(kod);
    q->Open();
    // The left join keeps a package whose article does not exist; its kod is then NULL, which
    // counts as not found.
    if (q->IsEmpty() || q->FieldByName(L("kod"))->IsNull()) {
        TervixShowMessage(L("A csomag nem található!"));
        return QString();
    }
    const QString szam = q->FieldByName(L("cikkszam"))->AsString();
    if (!TervixQuestion(L("A csomagot megtaláltam a következő cikk alatt:\rCikkszám: ") + szam + L("\r") +
                        L("Cikk név: ") + q->FieldByName(L("nev"))->AsString() + L("\r") +
                        L("Rá kíván állni az adott cikkre?")))
        return QString();
    // When the package belongs to the current article no jump is needed, so the result is empty
    // here too.
    return q->FieldByName(L("kod"))->AsInteger() == AktualisCikkKod ? QString() : szam;
}

bool TekercsSelejtRaktarak()
{
    const QStringList most = TervixBizonylatGenerator::Selejt_Raktarkodok();
    QList<QPair<QString, int>> elemek;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select kod, nev from mrraktar order by nev")));
    for (q->Open(); !q->Eof(); q->Next())
        elemek << qMakePair(q->FieldByName(L("nev"))->AsString(), q->FieldByName(L("kod"))->AsInteger());
    QStringList valasztott;
    for (const QString& s : most)
        valasztott << s.trimmed();
    if (!frmGetValue::GetCheckListValues(L("Selejt raktárak"), L("Legyenek az alábbiak:"), elemek, valasztott, true))
        return false;
    TervixBizonylatGenerator::Selejt_Raktarkodok_Iras(valasztott);
    return true;
}

bool TekercsSelejtezesiIndokok()
{
    QString szoveg = TervixBizonylatGenerator::Selejtezesi_Indokok();
    if (!frmGetValue::GetMemoValue(L("Tekercs selejtezési indokok listája"), L("Választható értékek (soronként)"),
                                   szoveg, true))
        return false;
    // Only the ends are trimmed: blank lines before and after the list go, an empty line between
    // two reasons stays.
    TervixBizonylatGenerator::Selejtezesi_Indokok_Iras(szoveg.trimmed());
    TervixShowMessage(L("Sikeres mentés!"));
    return true;
}

bool UzemiTeruletRaktar()
{
    // Scrap warehouses are left out of the choice. Codes 3 and 12 give where kod not in (3,12);
    // with no codes the whole clause is dropped, because an empty not in list is a syntax error.
    const QVariantList selejt = Kodok(TervixBizonylatGenerator::Selejt_Raktarkodok());
    // The scrap codes are integers of the option, so the list is SQL-safe.
    const QString sql = L("select kod, nev from mrraktar ") +
                        (selejt.isEmpty() ? QString() : L(" where kod not in (") + KodLista(selejt) + L(")")) +
                        L(" order by nev");
    QVariant v = TervixBizonylatGenerator::Uzemi_Terulet_Raktarkod();
    // Accepting the editor without a choice leaves v NULL. That is treated like a cancel, so the
    // stored warehouse is not overwritten with 0.
    if (!frmGetValue::GetLookupValueSQL(L("Üzemközi raktár"), L("Legyen az alábbi:"), v, sql, L("kod"), L("nev"),
                                        QString()) ||
        v.isNull())
        return false;
    TervixBizonylatGenerator::Uzemi_Terulet_Raktarkod_Iras(v.toInt());
    TervixShowMessage(L("Sikeres beállítás!"));
    return true;
}

// The caller supplies the line break, because the message takes a lone carriage return and the
// clipboard a carriage return with line feed. An unknown article gives an empty text.
QString CikkSzoveg(int CikkKod, const QString& Sortores)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select cikkszam, nev, x, y, suly, szalirany, raktar, me from cikk where kod=:kod")));
    q->ParamByName(L("kod"))->SetAsInteger(CikkKod);
    q->Open();
    if (q->IsEmpty())
        return QString();
    auto S = [&q](const char* f) { return q->FieldByName(L(f))->AsString(); };
    return S("cikkszam") + L(" - ") + S("nev") + Sortores + L("Méret: ") + S("x") + L("x") + S("y") + Sortores +
           L("Súly: ") + S("suly") + L(" Sz.i.: ") + S("szalirany") + Sortores + L("Aktuális készlet: ") + S("raktar") +
           L(" ") + S("me");
}

void UzenetClick(int CikkKod)
{
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    p.Szoveg = CikkSzoveg(CikkKod, L("\r"));
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
}

void VagolapraClick(int CikkKod)
{
    if (QClipboard* c = QGuiApplication::clipboard())
        c->setText(CikkSzoveg(CikkKod, L("\r\n")));
}

}  // namespace CikkLekerdezesek
