/*
 * Checks and splits partner tax numbers and serves small look-ups for a partner's address, bank
 * account and e-mail fields. The functions keep no state and work on the text handed in; only
 * EmailVesszoCsere writes to a data set and shows a message itself, the others returning texts or
 * flags. The group check builds on AdoszamBontas, which cuts by position, so it also takes numbers
 * that AdoszamEllenorzes has not examined.
 */
#include "partners/partnerellenorzes.h"

#include "partners/iranyitoszam.h"

#include "base/kxtextfiles.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QStringList>

namespace Partner {

namespace {

const QString CMegyeKodok = QStringLiteral(
    "02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18,19,20,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,"
    "39,40,41,42,43,44,51");

// Plain ASCII range, so accented capitals such as Á count as invalid characters.
bool Nagybetu(QChar c) { return c >= u'A' && c <= u'Z'; }
bool Szamjegy(QChar c) { return c >= u'0' && c <= u'9'; }

QString ErvenytelenKarakterek(const QString& Szam)
{
    return QStringLiteral("\r\n - Az adószámában érvénytelen karakterek szerepelnek (\"") + Szam +
           QStringLiteral("\")!");
}

}  // namespace

// True says only that there was a number to examine; whether it is valid shows in Message being
// empty. Errors add up, so one number can bring several lines.
bool AdoszamEllenorzes(const QString& Adoszam, const QString& OrszagTipus, QString& Message)
{
    Message.clear();
    const QString szam = Adoszam.trimmed();
    if (szam.isEmpty())
        return false;
    QString tiszta;
    bool hibas = false;
    if (OrszagTipus == QLatin1String("1")) {
        for (int i = 0; i < szam.size(); ++i) {
            const QChar c = szam[i];
            // The position in the trimmed input decides, not the length of tiszta: the first two
            // characters must be letters. A space is not skipped here, so "DE 123" is reported.
            if (i < 2 ? Nagybetu(c) : (Nagybetu(c) || Szamjegy(c)))
                tiszta += c;
            else
                hibas = true;
        }
        if (hibas)
            Message += ErvenytelenKarakterek(szam);
        if (tiszta.size() < 4 || tiszta.size() > 15)
            Message += QStringLiteral("\r\n - Az EU adószám nem megfelelelő hosszúságú! [A-Z]{2}[0-9A-Z]{2,13}");
    } else if (OrszagTipus == QLatin1String("0")) {
        // Spaces and hyphens are dropped without complaint: "12345678-1-42" becomes the 11 digits
        // 12345678142.
        for (QChar c : szam) {
            if (Szamjegy(c))
                tiszta += c;
            else if (c != u' ' && c != u'-')
                hibas = true;
        }
        if (hibas)
            Message += ErvenytelenKarakterek(szam);
        if (tiszta.size() != 11)
            Message += QStringLiteral("\r\n - Az adószám nem megfelelelő hosszúságú!");
        // The checks below index into tiszta, so they run only once its length of 11 is confirmed.
        // For 12345678142 index 8 gives 1 and the last two digits give 42, both accepted.
        if (Message.isEmpty()) {
            const QChar afa = tiszta[8];
            if (afa < u'1' || afa > u'5')
                Message += QStringLiteral("\r\n - Az adószámában érvénytelen az Áfakód (\"") + szam +
                           QStringLiteral("\")! \r\n- A 9. szám csak 1-5 közötti érték lehet!");
            if (!CMegyeKodok.split(QLatin1Char(',')).contains(tiszta.mid(9, 2)))
                Message += QStringLiteral("\r\n - Az adószámában érvénytelen a Megyekód (\"") + szam +
                           QStringLiteral("\")! \r\n - A 10. és a 11. szám hibás!");
        }
    }
    return true;
}

void AdoszamBontas(const QString& Adoszam, QString& Alap, QString& AfaKod, QString& MegyeKod)
{
    // The cut is purely by position after dropping non-digits. Short input gives short or empty
    // parts instead of failing: "1234567" yields a 7-digit base and two empty codes.
    const QString d = kxtextfiles::ExtractDigits(Adoszam).trimmed();
    Alap = d.left(8).trimmed();
    AfaKod = d.mid(8, 1);
    MegyeKod = d.mid(9, 2);
}

bool CsoportAdoszamEllenorzes(const QString& Adoszam, const QString& CsoportAdoszam, const QString& OrszagTipus)
{
    if (OrszagTipus != QLatin1String("0"))
        return true;
    QString alap, afa, megye;
    AdoszamBontas(Adoszam.trimmed(), alap, afa, megye);
    if (afa != QLatin1String("4"))
        return true;
    // The same variables are reused, so afa now holds the group number's code. An empty group
    // number leaves it empty and the rule fails.
    AdoszamBontas(CsoportAdoszam.trimmed(), alap, afa, megye);
    return afa == QLatin1String("5");
}

QString CsoportAdoszamHiba()
{
    return QStringLiteral(
        "Az adószám 4-es adókódú. Nincs megadva az 5-ös adókódú csoport adószám! Kitöltése kötelező!");
}

QString AdoszamKulcs(const QString& Adoszam, int OrszagTipus)
{
    if (OrszagTipus == 0)
        return kxtextfiles::ExtractDigits(Adoszam);
    return Adoszam.trimmed();
}

QString BankszamlaHint(const QString& Text)
{
    if (Text.isEmpty() || TervixUtils::BankszamlaszamEllenorzes(Text) == 0)
        return QString();
    return QStringLiteral("Nem érvényes magyar bankszámlaszám!");
}

QString GetCityName(const QString& Irsz)
{
    struct TTartomany {
        const char16_t* Tol;
        const char16_t* Ig;
        const char16_t* Varos;
    };
    static const TTartomany CVarosok[] = {
        {u"1000", u"1999", u"Budapest"}, {u"3500", u"3535", u"Miskolc"}, {u"4000", u"4034", u"Debrecen"},
        {u"6700", u"6728", u"Szeged"},   {u"7600", u"7635", u"Pécs"},    {u"9000", u"9030", u"Győr"},
    };
    QString nev;
    for (const TTartomany& t : CVarosok)
        if (QStringView(Irsz).compare(QStringView(t.Tol)) > 0 && QStringView(Irsz).compare(QStringView(t.Ig)) < 0)
            nev = QString::fromUtf16(t.Varos);
    if (!nev.isEmpty())
        return nev;
    return Iranyitoszam::Jegyzek().Varos(Irsz);
}

bool EmailVesszoCsere(TField* Field)
{
    if (!Field || !TNyomdaProfil::Aktualis().Csalad1())
        return false;
    TDataSet* ds = Field->DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty())
        return false;
    QString s = Field->AsString();
    if (!s.contains(QLatin1Char(',')))
        return false;
    s.replace(QLatin1Char(','), QLatin1Char(';'));
    frmTervixMsgDialog::TervixShowMessage(
        QStringLiteral("Az email cím vesszőt tartalmazott. Cserélni fogjuk pontosvesszőre!"));
    // A row already in edit or insert keeps its state. The change is not posted here, so saving it
    // is left to the caller.
    if (ds->State() == dsBrowse)
        ds->Edit();
    Field->SetAsString(s);
    return true;
}

}  // namespace Partner
