/*
 * Applies the save rules of a partner row and carries out its deletion, restoring and copying.
 * BeforePost gathers the row's fields into a TMentes, lets MentesEllenorzes judge and adjust it,
 * and writes the adjusted values back. Deletion and restoring both go through TorlesJeloles, which
 * only sets a mark, so the row and everything that refers to it remain. Masolas inserts a new row
 * under the same save rules and then copies the dependent tables within one transaction.
 */
#include "partners/partnerrekord.h"

#include "partners/partnerellenorzes.h"

#include "base/kxhtmltools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "framework/tervixquery.h"

#include "platform/core/datetime.h"
#include <QStringList>

#include <memory>
#include <vector>

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace PartnerRekord {

namespace {

bool VanSzelenUres(const QString& s) { return !s.isEmpty() && (s.front().isSpace() || s.back().isSpace()); }

// Leaves the field alone when the text is the same, so the write-back marks no change where there
// was none; a column the dataset lacks is skipped.
void Ir(TDataSet* ds, const char* Mezo, const QString& Ertek)
{
    TField* f = ds->FindField(QString::fromLatin1(Mezo));
    if (f && f->AsString() != Ertek)
        f->SetAsString(Ertek);
}

}  // namespace

QString PartnerSzoveg(TDataSet* Partner, const char* Mezo)
{
    TField* f = Partner->FindField(QString::fromLatin1(Mezo));
    return f ? f->AsString() : QString();
}

// Only two things stop a save: a declined modification question and a malformed email address.
// Megszakitva tells them apart, being true only for the declined question. The tax number and
// completeness messages inform the user and the save goes on.
bool MentesEllenorzes(TMentes& M, bool& Megszakitva)
{
    Megszakitva = false;
    if (!M.Uj && !TervixQuestion(QStringLiteral("Valóban módosítja a partner adatait?"))) {
        Megszakitva = true;
        return false;
    }
    const QString email = M.Email.trimmed();
    if (!email.isEmpty() && !kxhtmltools::IsValidEMail(email)) {
        TervixErrorMessage(QStringLiteral("A partner email címe hibás: \"") + email + QStringLiteral("\"!"));
        return false;
    }
    // Trimmed before the tax number checks, so these see the value that will be stored. A new
    // partner's number goes on as typed.
    if (!M.Uj)
        M.Adoszam = M.Adoszam.trimmed();
    const QString tipus = QString::number(M.OrszagTipus);
    if (!Partner::CsoportAdoszamEllenorzes(M.Adoszam, M.CsoportAdoszam, tipus))
        TervixErrorMessage(Partner::CsoportAdoszamHiba());
    QString uzenet;
    if (Partner::AdoszamEllenorzes(M.Adoszam, tipus, uzenet) && !uzenet.isEmpty())
        TervixShowMessage(uzenet);
    if (TNyomdaProfil::Aktualis().PartnerTeljessegLista()) {
        QString lista;
        // Each missing item adds a line break before its text; the trimming before display removes
        // the leading one.
        auto sor = [&lista](bool Hianyzik, const char16_t* Szoveg) {
            if (Hianyzik)
                lista += QStringLiteral("\r\n") + QString::fromUtf16(Szoveg);
        };
        sor(M.Zip.isEmpty(), u"Nincs irányítószám");
        sor(M.City.isEmpty(), u"Nincs város");
        sor(M.Street.isEmpty(), u"Nincs utca");
        sor(M.Adoszam.isEmpty(), u"Nincs adószám");
        sor(M.Ugyintezo < 1, u"Nincs kapcsolattartó");
        sor(M.Ceg.isEmpty(), u"Nincs számlázási név");
        sor(M.Isz.isEmpty(), u"Nincs számlázási irányítószám");
        sor(M.Varos.isEmpty(), u"Nincs számlázási város");
        sor(M.Utca.isEmpty(), u"Nincs számlázási utca");
        if (!lista.isEmpty())
            TervixShowMessage(lista.trimmed());
    }
    // Asked only for a new partner whose name has white space at either end; answering no keeps
    // the name exactly as typed.
    if (M.Uj && VanSzelenUres(M.Company) &&
        TervixQuestion(QStringLiteral("A partner név elején vagy végén üres karakterek szerepelnek (pl. space, "
                                      "tabulátor)!\r\nKiemelhetjük ezeket?\r\nHa így akarja használni, nyomjon a "
                                      "NEM-re!")))
        M.Company = M.Company.trimmed();
    return true;
}

// Returns at once outside edit and insert, since there is nothing to save. Fields are looked up
// leniently, so a dataset without some of the columns can use the same rules; a missing text
// counts as empty.
void BeforePost(TDataSet* Partner)
{
    const TDataSetState st = Partner->State();
    if (st != dsEdit && st != dsInsert)
        return;
    TMentes m;
    m.Uj = st == dsInsert;
    m.Company = PartnerSzoveg(Partner, "company");
    m.Email = PartnerSzoveg(Partner, "email");
    m.Adoszam = PartnerSzoveg(Partner, "adoszam");
    m.CsoportAdoszam = PartnerSzoveg(Partner, "csoportadoszam");
    m.Zip = PartnerSzoveg(Partner, "zip");
    m.City = PartnerSzoveg(Partner, "city");
    m.Street = PartnerSzoveg(Partner, "street");
    m.Ceg = PartnerSzoveg(Partner, "ceg");
    m.Isz = PartnerSzoveg(Partner, "isz");
    m.Varos = PartnerSzoveg(Partner, "varos");
    m.Utca = PartnerSzoveg(Partner, "utca");
    if (TField* f = Partner->FindField(QStringLiteral("orszagtipus")))
        m.OrszagTipus = f->IsNull() ? 0 : f->AsInteger();
    if (TField* f = Partner->FindField(QStringLiteral("ugyintezo")))
        m.Ugyintezo = f->IsNull() ? 0 : f->AsInteger();
    TField* karu = Partner->FindField(QStringLiteral("karuarlista"));
    bool megszakitva = false;
    // A declined modification drops the user's changes, while a wrong email address leaves the row
    // in edit so it can be corrected. Abort stops the post in both cases, and the write-back below
    // is not reached.
    if (!MentesEllenorzes(m, megszakitva)) {
        if (megszakitva)
            Partner->Cancel();
        Abort();
    }
    Ir(Partner, "adoszam", m.Adoszam);
    Ir(Partner, "company", m.Company);
    // An unset value is stored as 1; one already chosen, 0 included, is kept.
    if (karu && karu->IsNull())
        karu->SetAsInteger(1);
}

// The query returns four numbers in one text, 0 where the partner has no such record, and their
// order must match CSzavak. For example "0,512,0,33" names "táskája, bejövő számlája" in the
// question.
QString TorlesKerdes(int Code)
{
    const QVariant v = GlobalPgConnection->QueryValue(
        QStringLiteral("select concat_ws(',', coalesce((select min(szam) from ajanlat where partner = $1), 0),"
                       " coalesce((select min(szam) from taska where partner = $1), 0),"
                       " coalesce((select min(kod) from szamfo where partner = $1), 0),"
                       " coalesce((select min(kod) from bszamfo where partner = $1), 0))"),
        {Code});
    const QStringList elsok = v.toString().split(QLatin1Char(','));
    static const char16_t* const CSzavak[] = {u"ajánlata", u"táskája", u"kimenő számlája", u"bejövő számlája"};
    QStringList szavak;
    for (int i = 0; i < 4 && i < elsok.size(); ++i)
        if (elsok[i].toLongLong() > 0)
            szavak << QString::fromUtf16(CSzavak[i]);
    if (szavak.isEmpty())
        return QStringLiteral("Valóban töröltnek állítja a partnert?");
    return QStringLiteral("A partnernek ") + szavak.join(QStringLiteral(", ")) +
           QStringLiteral(" van. Valóban töröltnek állítja?");
}

// The partner's own row is left out by its code, and an empty key never matches. For country type
// 0 the stored number is reduced to digits, so "12345678-2-42" is compared as "12345678242"; for
// other types only surrounding spaces are ignored. Partners marked deleted count as well.
bool VanIlyenAdoszam(int Code, const QString& Adoszam, int OrszagTipus)
{
    const QString kulcs = Partner::AdoszamKulcs(Adoszam, OrszagTipus);
    if (kulcs.isEmpty())
        return false;
    const QString sql = OrszagTipus == 0
                            ? QStringLiteral("select exists (select 1 from partner where code <> $1 and"
                                             " regexp_replace(adoszam, '[^0-9]', '', 'g') = $2)")
                            : QStringLiteral("select exists (select 1 from partner where code <> $1 and"
                                             " btrim(adoszam) = $2)");
    return GlobalPgConnection->QueryValue(sql, {Code, kulcs}).toBool();
}

namespace {

// Despite its name, x_aktiv set to true means deleted. The user and time are written on restoring
// too, so they tell who last switched the mark. On a list made by PartnerLista::Letrehozas the
// Post also runs BeforePost with its modification question, and declining that ends the marking
// with an exception.
void TorlesJeloles(TDataSet* Lista, bool Torolt)
{
    // A row already in edit is not put into edit again; its pending changes are posted together
    // with the mark.
    if (Lista->State() == dsBrowse)
        Lista->Edit();
    Lista->FieldByName(QStringLiteral("x_aktiv"))->SetAsBoolean(Torolt);
    Lista->FieldByName(QStringLiteral("x_del_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    Lista->FieldByName(QStringLiteral("x_del_date"))->SetAsDateTime(Now());
    Lista->Post();
}

}  // namespace

bool Torles(TDataSet* Lista)
{
    if (!Lista->Active() || Lista->IsEmpty())
        return false;
    const int code = Lista->FieldByName(QStringLiteral("code"))->AsInteger();
    if (!TervixQuestion(TorlesKerdes(code)))
        return false;
    TorlesJeloles(Lista, true);
    return true;
}

bool Visszaallitas(TDataSet* Lista)
{
    if (!Lista->Active() || Lista->IsEmpty())
        return false;
    const int code = Lista->FieldByName(QStringLiteral("code"))->AsInteger();
    const QString adoszam = PartnerSzoveg(Lista, "adoszam").trimmed();
    TField* tipusMezo = Lista->FindField(QStringLiteral("orszagtipus"));
    // A missing or null country type counts as 0, so the duplicate search then compares digits
    // only.
    const int tipus = tipusMezo && !tipusMezo->IsNull() ? tipusMezo->AsInteger() : 0;
    // Where Csalad114 holds, a missing tax number rules out restoring; elsewhere it only skips the
    // duplicate search. A duplicate number does not forbid restoring but needs an extra yes.
    if (adoszam.isEmpty() && TNyomdaProfil::Aktualis().Csalad114()) {
        TervixShowMessage(QStringLiteral("A partnernek nincs adószáma, nem állítható aktívra!"));
        return false;
    }
    if (!adoszam.isEmpty() && VanIlyenAdoszam(code, adoszam, tipus) &&
        !TervixQuestion(QStringLiteral("Már van ilyen adószámú partner! Folytatja?")))
        return false;
    if (!TervixQuestion(QStringLiteral("Újra aktívra állítja a partnert?")))
        return false;
    TorlesJeloles(Lista, false);
    return true;
}

int Masolas(int Code, const QString& UserNev)
{
    TPgConnection* conn = GlobalPgConnection;
    TPgTransaction tr(conn);
    // The copy is an inserted row of its own, so the save rules run for it;
    // the key and the registration time come from the column defaults.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from partner where code = :code"),
                                                      true, QStringLiteral("code")));
    q->SetUpdatingTable(QStringLiteral("partner"));
    q->ParamByName(QStringLiteral("code"))->SetAsInteger(Code);
    q->Open();
    if (q->IsEmpty())
        throw Exception(QStringLiteral("A partner nem található: ") + QString::number(Code));
    // The row is in insert state when posted, so the modification question is not asked, but a
    // malformed email address in the source partner still stops the copy.
    q->BeforePost.AddListener([](TDataSet* ds) { BeforePost(ds); });
    // The values are taken before Append, because afterwards the same field objects belong to the
    // new, empty row. Only real data columns are collected, not computed ones.
    std::vector<std::pair<TField*, QVariant>> ertekek;
    for (TField* f : q->Fields()) {
        const QString nev = f->FieldName().toLower();
        if (f->FieldKind() == fkData && nev != QLatin1String("code") && nev != QLatin1String("rogzitve"))
            ertekek.emplace_back(f, f->AsVariant());
    }
    q->Append();
    for (const auto& [f, ertek] : ertekek)
        f->SetAsVariant(ertek);
    TField* company = q->FieldByName(QStringLiteral("company"));
    // The star tells the copy from its source: "Minta Kft." becomes "Minta Kft.*".
    company->SetAsString(company->AsString() + QLatin1Char('*'));
    q->FieldByName(QStringLiteral("rogzitette"))->SetAsString(UserNev);
    q->Post();
    // The new key exists only after Post, and the dependent rows need it; without a positive key
    // the copy stops here, before anything is attached to it.
    const int uj = q->FieldByName(QStringLiteral("code"))->AsInteger();
    if (uj <= 0)
        throw Exception(QStringLiteral("A partner nem található: ") + QString::number(Code));
    for (const char* tabla : {"nev", "partcimek", "parktg"})
        TervixCommonTools::RowCopy(QString::fromLatin1(tabla), QStringLiteral("partner"), QStringLiteral("kod"), Code,
                                   uj);
    // The commit comes last, so the new partner is not committed without its dependent rows.
    tr.Commit();
    return uj;
}

}  // namespace PartnerRekord
