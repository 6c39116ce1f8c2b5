/*
 * Turns the bank service's answer for a currency and a fulfilment date into the rate of one single
 * unit. MNBArfolyamLekeres builds a new proxy through GetMNBArfolyamService on every call, asks it
 * for a range of days, picks one day and converts its value. Each step adds a line to a list that
 * is joined and logged once, on leaving. An answer without days ends in a message box and false,
 * while days that all lack the currency raise EConvertError.
 */
#include "invoicing/registers/mnb_arfolyam_funkciok.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "interfaces/soap/tervixbaserio.h"
#include "invoicing/registers/mnb_https_arfolyamok.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"

#include <climits>
#include <cstdlib>

namespace mnb_arfolyam_funkciok {

// Copies the settings into the client, so a later change to them reaches the next proxy and not
// this one. The proxy takes over ownership of the client.
std::unique_ptr<IArfolyamok> GetMNBArfolyamService()
{
    const TMNBSzolgaltatasBeallitas& b = mnb_https_arfolyamok::Beallitas();
    TSoapSettings s;
    s.Url = b.Url;
    s.CaFile = b.CaFile;
    auto client = std::make_unique<TTervixBaseRIO>(s);
    client->SetFunctionName(QString::fromLatin1(MNBFunkcioNev));
    client->SetConnect_Timeout(b.ConnectTimeoutMs);
    client->SetReceive_Timeout(b.ReadTimeoutMs);
    return std::make_unique<IArfolyamok>(std::move(client));
}

bool MNBArfolyamLekeres(const QString& Deviza, double& Arfolyam, TDateTime& JegyzesDatum, TDateTime SzerverIdo,
                        TDateTime TeljesitesDatum, QString& LogSzoveg)
{
    LogSzoveg.clear();
    Arfolyam = 0;
    JegyzesDatum = 0;
    bool result = false;
    QStringList log;
    // The destructor writes the log on every way out, the early return and the exceptions
    // included. It is declared after log and so destroyed before it, while the lines still exist.
    struct TLogStore {
        QStringList& Log;
        QString& Text;
        ~TLogStore()
        {
            Text = Log.join(QStringLiteral("\r\n"));
            TervixNaplo::Naploz(Text);
        }
    } store{log, LogSzoveg};

    log << QStringLiteral("Árfolyam lekérés. Paraméterek: Dátum: ") + DateTimeToStr(TeljesitesDatum)
               + QStringLiteral(" Deviza: ") + Deviza;
    log << QStringLiteral("Árfolyam interfész hívása.");
    std::unique_ptr<IArfolyamok> service = GetMNBArfolyamService();

    DateTimeOffset2 kezdet, veg;
    // The two dates may come in either order. With fulfilment on 10 March and the server on 12
    // March the range is 10 March 00:00:00 to 12 March 23:59:59.999, so both end days count whole.
    kezdet.DateTime = DateOf(std::min(TeljesitesDatum, SzerverIdo));
    veg.DateTime = DateOf(std::max(TeljesitesDatum, SzerverIdo)) + EncodeTime(23, 59, 59, 999);
    log << QStringLiteral("Dátum intervallum: ") + DateTimeToStr(kezdet.DateTime) + QStringLiteral(" - ")
               + DateTimeToStr(veg.DateTime);
    log << QStringLiteral("XS dátumok: ") + mnb_https_arfolyamok::XSDateTime(kezdet.DateTime) + QStringLiteral(" - ")
               + mnb_https_arfolyamok::XSDateTime(veg.DateTime);
    log << QStringLiteral("Árfolyam lekérése.");

    const ExchangeRates2 valasz = service->GetExchangeRates(kezdet, veg, {Deviza});
    log << QStringLiteral("Eredmény napok száma: ") + QString::number(valasz.Days.size());
    if (valasz.Days.isEmpty()) {
        const QString hiba = QStringLiteral(
            "Az MNB-től kapott válaszban az eredmény napok száma 0!\r\n Esetleg az adott napon még nem volt jegyzés?");
        log << hiba;
        frmTervixMsgDialog::TervixErrorMessage(hiba);
        return result;
    }

    // Only a rate of the asked currency counts, wherever the day lists it.
    const auto sajat = [&](const Day2& Nap) -> const Rate2* {
        for (const Rate2& r : Nap.Rates)
            if (r.Currency.trimmed().compare(Deviza.trimmed(), Qt::CaseInsensitive) == 0)
                return &r;
        return nullptr;
    };
    qint64 legkisebb = INT_MAX;
    int valasztott = -1;
    for (int i = 0; i < valasz.Days.size(); ++i) {
        const Day2& nap = valasz.Days.at(i);
        const Rate2* r = sajat(nap);
        if (!r)
            continue;   // a day without the currency's rate cannot give one
        log << DateTimeToStr(nap.Date) + QStringLiteral(": ") + r->Currency + QLatin1Char(' ') + r->Value;
        const qint64 tav = std::llabs(qint64(DateOf(nap.Date)) - qint64(DateOf(TeljesitesDatum)));
        // The <= lets a later entry win a tie: with days 3 and 5 listed in that order and
        // fulfilment on 4, both are one day away and 5 is taken.
        if (tav <= legkisebb) {
            legkisebb = tav;
            valasztott = i;
        }
    }
    if (valasztott < 0)
        throw EConvertError(QStringLiteral("Az MNB válaszában egyik napon sincs árfolyam!"));

    const Day2& nap = valasz.Days.at(valasztott);
    // The pointer cannot be null here, because valasztott is set only for a day where sajat found
    // a rate.
    const Rate2& rate = *sajat(nap);
    JegyzesDatum = nap.Date;
    log << QStringLiteral("Aktuális árfolyam:");
    log << QStringLiteral("Devizanem: ") + rate.Currency;
    log << QStringLiteral("Időpont: ") + DateTimeToStr(nap.Date);
    log << QStringLiteral("Érték: ") + rate.Value;
    log << QStringLiteral("Egység: ") + QString::number(rate.Unit_);
    if (rate.Unit_ < 1)
        throw EConvertError(QStringLiteral("Érvénytelen jegyzési egység: ") + QString::number(rate.Unit_));
    // The service writes a decimal point, so the value must not be read by the user's regional
    // settings.
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DecimalSeparator = QLatin1Char('.');
    // A value of 245.00 quoted for 100 units gives 2.45. The unit was checked above, so there is
    // no division by zero.
    Arfolyam = StrToFloat(rate.Value, fs) / rate.Unit_;
    result = true;
    return result;
}

}  // namespace mnb_arfolyam_funkciok
