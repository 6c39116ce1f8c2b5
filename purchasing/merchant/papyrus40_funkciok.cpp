/*
 * Talks to the Papyrus SOAP service for stock, prices and orders, and keeps log files of the
 * messages. Each operation of TPapyrus40_Kezelo passes a lambda to Run, which creates a
 * TPapyrus_InnerRIO for that one call, binds a transport to it, and turns exceptions into an error
 * text and a false result. The transport's callbacks hand the request and response envelopes to
 * LogEnvelope, which writes them to a folder and keeps the last ones in the client. The closing
 * routines explain errors, look after the log folder and read the delivery addresses from a
 * program option.
 */
#include "purchasing/merchant/papyrus40_funkciok.h"

#include "framework/mailsecret.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/net/credmask.h"
#include "platform/net/soaptransport.h"
#include "purchasing/merchant/papyrusinteractions40.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using Papyrus40::ArticleQueryType;
using Papyrus40::AtpLineType;
using Papyrus40::AtpQueryResultType;
using Papyrus40::CuttingInformationType;
using Papyrus40::CuttingInstructionsType;
using Papyrus40::DeleteOrderResultType;
using Papyrus40::DeleteOrderType;
using Papyrus40::DeleteStatusEnum;
using Papyrus40::FeeType;
using Papyrus40::GetOrderLineType;
using Papyrus40::GetOrderResultType;
using Papyrus40::GetOrderType;
using Papyrus40::MessageIdentificationType;
using Papyrus40::OrderLineType;
using Papyrus40::OrderStatusEnum;
using Papyrus40::OrderType;
using Papyrus40::PackagingEnum;
using Papyrus40::PalletFlagsType;
using Papyrus40::PlaceOrderLineType;
using Papyrus40::PlaceOrderType;
using Papyrus40::PriceLineType;
using Papyrus40::PriceQueryResultType;
using Papyrus40::StockLineType;
using Papyrus40::StockPriceLineType;
using Papyrus40::StockPriceQueryResultType;
using Papyrus40::StockQueryResultType;
using Papyrus40::TResponder;
using Papyrus40::WarehouseStockType;

namespace {

using TervixRovid::CRLF;
const QString HitelesitesiGond = QStringLiteral("Hitelesítési gond. Esetleg hibás jelszó?");

// A protected value is decoded, while a plain one is returned as it stands with a warning in the
// log that names file, section and key but not the value. A value that can't be decoded is logged
// and gives an empty text, so reading the settings goes on and the trouble shows up at login.
QString ReadSecret(const TIniFile& ini, const QString& iniFile, const QString& section, const QString& key)
{
    const QString stored = ini.ReadString(section, key, QString());
    if (!MailSecret::IsProtected(stored)) {
        if (!stored.isEmpty())
            TervixNaplo::Naploz(QStringLiteral("Figyelmeztetés: a(z) %1 [%2] %3 jelszava nyílt szövegként van tárolva; "
                                               "védett (ENC1:) formában tárolandó (scripts/tvx-protect-secret).")
                                    .arg(iniFile, section, key));
        return stored;
    }
    try {
        return MailSecret::UnprotectSecret(stored);
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("A(z) %1 [%2] %3 jelszava nem olvasható vissza: %4")
                                    .arg(iniFile, section, key, e.Message()));
        return {};
    }
}

// Clears the values but keeps the length, because the length set by the caller decides how many
// answer lines are taken over.
template <class T>
void Zero(QList<T>& list)
{
    for (T& v : list)
        v = T{};
}

// Lets the optional per-line lists of an order be shorter than the article list: index 2 of a
// two-element list gives 0, false or an empty text.
template <class T>
T At(const QList<T>& list, qsizetype i)
{
    return i < list.size() ? list.at(i) : T{};
}

// Without quantities each article is asked for with 1. With them, the list must be at least as
// long as articles, which GetAtpPricesForArticles checks beforehand.
ArticleQueryType Query(const QString& address, const QStringList& articles, const QList<int>* quantities)
{
    ArticleQueryType q;
    q.DeliveryAddressId = address;
    for (qsizetype i = 0; i < articles.size(); ++i)
        q.QueryLine.append({articles.at(i), quantities ? quantities->at(i) : 1});
    return q;
}

int StockSum(const QList<WarehouseStockType>& stocks)
{
    int s = 0;
    for (const WarehouseStockType& w : stocks)
        s += w.StockLevel;
    return s;
}

// Appends one element to each of the four lists per fee, so the same index belongs to the same fee
// in all of them; a missing description becomes an empty text.
void FeeRows(const QList<FeeType>& fees, QStringList& ids, QList<double>& prices, QStringList& currencies,
             QStringList& descriptions)
{
    for (const FeeType& f : fees) {
        ids.append(f.Id);
        prices.append(f.Price.Price);
        currencies.append(f.Price.Currency);
        descriptions.append(f.Description.value_or(QString()));
    }
}

}  // namespace

// --- Settings -----------------------------------------------------------------------------

TPapyrusBeallitasok TPapyrusBeallitasok::FromIni(const QString& iniFile)
{
    const TIniFile ini(iniFile);
    const QString s = QStringLiteral("papyrus");
    TPapyrusBeallitasok b;
    b.ElesCim = ini.ReadString(s, QStringLiteral("eles_cim"), QString()).trimmed();
    b.TesztCim = ini.ReadString(s, QStringLiteral("teszt_cim"), QString()).trimmed();
    // The current member value is passed as the default, so a missing timeout key keeps the one
    // the struct starts with.
    b.KapcsolodasiIdokorlatMs = ini.ReadInteger(s, QStringLiteral("kapcsolodasi_idokorlat_ms"), b.KapcsolodasiIdokorlatMs);
    b.OlvasasiIdokorlatMs = ini.ReadInteger(s, QStringLiteral("olvasasi_idokorlat_ms"), b.OlvasasiIdokorlatMs);
    b.CaFajl = ini.ReadString(s, QStringLiteral("cafajl"), QString());
    b.TesztFelhasznalo = ini.ReadString(s, QStringLiteral("teszt_felhasznalo"), QString());
    b.TesztJelszo = ReadSecret(ini, iniFile, s, QStringLiteral("teszt_jelszo"));
    return b;
}

TPapyrusBeallitasok& PapyrusTelepitesiBeallitasok()
{
    // Read once, at the first call; later edits of the ini file take effect after a restart.
    // Callers get a reference to the shared object, so a change made through it is seen by clients
    // created afterwards.
    static TPapyrusBeallitasok b = TPapyrusBeallitasok::FromIni(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tervix4.ini")));
    return b;
}

// --- Transport ----------------------------------------------------------------------------

TPapyrus_InnerRIO::TPapyrus_InnerRIO(TPapyrus40_Kezelo* aOwner) : QObject(aOwner), FOwner(aOwner) {}

TPapyrus_InnerRIO::~TPapyrus_InnerRIO() = default;

// Copies the account and limits into a new transport, so the Papyrus_ fields have to be filled
// before the call. The returned reference is valid until the next Bind or the end of this object,
// which owns the transport. The callbacks capture this object and carry the method name into the
// log file names.
TSoapTransport& TPapyrus_InnerRIO::Bind(const QString& url, const QString& methodName)
{
    TSoapSettings s;
    s.Url = url;
    s.Policy.ConnectTimeoutMs = FOwner->Kapcsolat.KapcsolodasiIdokorlatMs;
    s.Policy.ReceiveIdleTimeoutMs = FOwner->Kapcsolat.OlvasasiIdokorlatMs;
    s.CaFile = FOwner->Kapcsolat.CaFajl;
    s.UserName = Papyrus_LoginName;
    s.Password = Papyrus_Password;
    FTransport = std::make_unique<TSoapTransport>(s);
    FTransport->Secrets = {Papyrus_Password};
    FTransport->OnRequestEnvelope = [this, methodName](const QByteArray& b) { DoBeforeExecute(methodName, b); };
    FTransport->OnResponseEnvelope = [this, methodName](const QByteArray& b) { DoAfterExecute(methodName, b); };
    return *FTransport;
}

void TPapyrus_InnerRIO::DoBeforeExecute(const QString& MethodName, const QByteArray& Request)
{
    LogEnvelope(QStringLiteral("BEFORE"), MethodName, Request);
}

void TPapyrus_InnerRIO::DoAfterExecute(const QString& MethodName, const QByteArray& Response)
{
    LogEnvelope(QStringLiteral("AFTER"), MethodName, Response);
}

// An uninitialized object raises outside the try block, which makes it an error of the call
// itself. Errors of folder handling and file writing stay inside and do not disturb the exchange.
void TPapyrus_InnerRIO::LogEnvelope(const QString& kind, const QString& methodName, const QByteArray& envelope)
{
    if (!FInitialized)
        throw Exception(QStringLiteral("A Papyrus HTTPRIO objektum nincs inicializálva!"));
    const QString text = QString::fromUtf8(envelope);
    try {
        const QString dir = Papyrus40_Funkciok::BoritekNaploMappa(Papyrus_LogDir);
        Papyrus40_Funkciok::RegiBoritekNaplokTorlese(dir);
        // The envelope only: the account travels in an HTTP header, which is
        // never written; a password that turned up in the text is masked.
        QString logged = MaskCredentials(text);
        // The check matters: replacing an empty text would put the asterisks between all
        // characters of the envelope.
        if (!Papyrus_Password.isEmpty())
            logged.replace(Papyrus_Password, QStringLiteral("***"));
        const QString name = QDir(dir).filePath(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmsszzz"))
                                                + QStringLiteral("_PAPIF_") + kind + QLatin1Char('.') + methodName
                                                + QStringLiteral(".xml.log"));
        // Rights are given at opening for a new file and set again for one that already existed
        // with others. The envelope is written only when both steps succeeded.
        QFile f(name);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            && f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            f.write(logged.toUtf8());
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("A boríték napló nem írható: ") + e.Message());
    } catch (...) {
        // The message log is a debugging aid: its errors never stop the call.
    }
    // This stands after the try block, so the client has the last request and response even when
    // the log could not be written.
    if (kind == QLatin1String("BEFORE"))
        FOwner->FLastSOAPRequestXML = text;
    else
        FOwner->FLastSOAPResponseXML = text;
}

// --- Client -------------------------------------------------------------------------------

TPapyrus40_Kezelo::TPapyrus40_Kezelo(QObject* aOwner) : QObject(aOwner), Kapcsolat(PapyrusTelepitesiBeallitasok()) {}

TPapyrus40_Kezelo::~TPapyrus40_Kezelo() = default;

// The settings hold the bare host; the scheme and the path are added here, so neither belongs in
// the ini value.
QString TPapyrus40_Kezelo::GetURLEx(bool aTeszt) const
{
    const QString host = aTeszt ? Kapcsolat.TesztCim : Kapcsolat.ElesCim;
    return QStringLiteral("https://") + host + QStringLiteral("/soap/");
}

// Joins a millisecond clock reading with the local date and time, so a wall clock that is set back
// does not by itself repeat an identifier.
QString TPapyrus40_Kezelo::NewMessageId()
{
    QElapsedTimer t;
    t.start();
    return QStringLiteral("TERVIXPRO_ID_") + QString::number(t.msecsSinceReference()) + QLatin1Char('_')
           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz"));
}

// The shared frame of the service calls. The body's return value becomes the result, and a body
// may also return false after setting oErrors itself. FLastAnswered tells the two kinds of failure
// apart: it is true when the service replied, even with a refusal, and false when no usable reply
// arrived. With explainedErrors the text comes from HibaSzoveg, otherwise it is the plain
// exception message.
template <class F>
bool TPapyrus40_Kezelo::Run(const QString& method, bool explainedErrors, QString& oErrors, F body)
{
    oErrors.clear();
    FLastAnswered = false;
    // The transport lives for this operation only.
    std::unique_ptr<TPapyrus_InnerRIO> rio(new TPapyrus_InnerRIO(this));
    // Valid only while the call runs; it is reset below, before the object it points to is
    // destroyed at the end of this method.
    FInnerRIO = rio.get();
    bool result = false;
    try {
        rio->Papyrus_Test = FTest;
        rio->Papyrus_LogDir = FLogDir;
        rio->Papyrus_LoginName = FLoginName;
        rio->Papyrus_Password = FPassword;
        rio->FInitialized = true;
        // Bind copies the name and password and its callbacks demand an initialized object, so the
        // assignments above must come first.
        TResponder responder(rio->Bind(GetURLEx(rio->Papyrus_Test), method));
        MessageIdentificationType reqId;
        reqId.MessageId = NewMessageId();
        reqId.Timestamp = QDateTimeToDateTime(QDateTime::currentDateTime());
        MessageIdentificationType respId;
        result = body(responder, reqId, respId);
        FLastAnswered = true;
    } catch (const Exception& e) {
        result = false;
        // A SOAP fault is a reply from the service, so it counts as answered; a timeout or a
        // connection error does not.
        FLastAnswered = dynamic_cast<const ESoapFault*>(&e) != nullptr;
        oErrors = explainedErrors ? Papyrus40_Funkciok::HibaSzoveg(e) : e.Message();
        TervixNaplo::NaplozHiba(QStringLiteral("Papyrus %1 hiba: %2").arg(method, oErrors));
    } catch (const std::exception& e) {
        result = false;
        oErrors = QString::fromLocal8Bit(e.what()).trimmed();
        TervixNaplo::NaplozHiba(QStringLiteral("Papyrus %1 hiba: %2").arg(method, oErrors));
    }
    FInnerRIO = nullptr;
    return result;
}

// Answer lines are matched by article number, so their order is free and articles without a line
// stay at 0. Lines of the same article add up: one with warehouses of 120 and 80 and another with
// 50 give 250. After a failed call oStocks is empty.
bool TPapyrus40_Kezelo::GetStockForArticles(const QStringList& aArticle_IDS, QString& oErrors, bool,
                                            TIntegerDynArray& oStocks)
{
    oStocks.clear();
    return Run(QStringLiteral("StockQuery"), true, oErrors, [&](TResponder& r, auto& reqId, auto& respId) {
        const StockQueryResultType a = r.StockQuery(Query(FDeliveryAddressId, aArticle_IDS, nullptr), reqId, respId);
        oStocks = QList<int>(aArticle_IDS.size(), 0);
        for (const StockLineType& l : a.StockLine) {
            const qsizetype i = aArticle_IDS.indexOf(l.ArticleNumber);
            if (i >= 0)
                oStocks[i] += StockSum(l.AvailableStock);
        }
        return true;
    });
}

// Results go by the position of the answer line, not by article number, and the caller must size
// oStocks and oPrices beforehand. With both sized 2 and three lines in the answer, the third is
// ignored. A line without a price gives 0 and an empty currency; the currency returned is that of
// the last line taken over.
bool TPapyrus40_Kezelo::GetStockPricesForArticles(const QStringList& aArticle_IDS, QString& oErrors, const QList<int>&,
                                                  QList<int>& oStocks, QList<double>& oPrices, QString& oDevizaName)
{
    Zero(oStocks);
    Zero(oPrices);
    oDevizaName.clear();
    return Run(QStringLiteral("StockPriceQuery"), false, oErrors, [&](TResponder& r, auto& reqId, auto& respId) {
        const StockPriceQueryResultType a =
            r.StockPriceQuery(Query(FDeliveryAddressId, aArticle_IDS, nullptr), reqId, respId);
        for (qsizetype i = 0; i < a.StockPriceLine.size(); ++i) {
            const StockPriceLineType& l = a.StockPriceLine.at(i);
            if (i < oStocks.size())
                oStocks[i] += StockSum(l.AvailableStock);
            if (i < oPrices.size())
                oPrices[i] = l.Price ? l.Price->Price : 0;
            if (i < oStocks.size() || i < oPrices.size())
                oDevizaName = l.Price ? l.Price->Currency : QString();
        }
        return true;
    });
}

// Fills prices by position, as far as oPrices reaches. The stocks are just set to 0, since this
// query does not supply them.
bool TPapyrus40_Kezelo::GetPricesForArticles(const QStringList& aArticle_IDS, QString& oErrors, const QList<int>&,
                                             QList<int>& oStocks, QList<double>& oPrices, QString& oDevizaName)
{
    Zero(oStocks);
    Zero(oPrices);
    oDevizaName.clear();
    return Run(QStringLiteral("PriceQuery"), false, oErrors, [&](TResponder& r, auto& reqId, auto& respId) {
        const PriceQueryResultType a = r.PriceQuery(Query(FDeliveryAddressId, aArticle_IDS, nullptr), reqId, respId);
        for (qsizetype i = 0; i < a.PriceLine.size() && i < oPrices.size(); ++i) {
            const PriceLineType& l = a.PriceLine.at(i);
            oPrices[i] = l.Price ? l.Price->Price : 0;
            oDevizaName = l.Price ? l.Price->Currency : QString();
        }
        return true;
    });
}

// All or nothing: one rejected article makes the call fail and leaves the three result lists
// empty. On success they run parallel in the order of the answer lines, with 0 for a missing price
// or date.
bool TPapyrus40_Kezelo::GetAtpPricesForArticles(const TStringDynArray& aArticle_IDS, const TIntegerDynArray& aStocks,
                                                QString& oErrors, TDoubleDynArray& oPrices, TStringDynArray& oDevizaName,
                                                TArrayOfDateTime& oAvailableDeliveryDate)
{
    oPrices.clear();
    oDevizaName.clear();
    oAvailableDeliveryDate.clear();
    // Checked before any message is sent, because Query reads a quantity for each article by
    // index.
    if (aStocks.size() < aArticle_IDS.size()) {
        oErrors = QStringLiteral("Kevesebb mennyiség van megadva (%1), mint cikk (%2)!")
                      .arg(aStocks.size())
                      .arg(aArticle_IDS.size());
        return false;
    }
    return Run(QStringLiteral("AtpQuery"), true, oErrors, [&](TResponder& r, auto& reqId, auto& respId) {
        const AtpQueryResultType a = r.AtpQuery(Query(FDeliveryAddressId, aArticle_IDS, &aStocks), reqId, respId);
        QString rejected;
        // All lines are looked through first, so the error text names each rejected article with
        // its reason, one per row.
        for (const AtpLineType& l : a.AtpPriceLine)
            if (l.RejectReason && !l.RejectReason->isEmpty())
                rejected += l.ArticleNumber + QStringLiteral(" : ") + *l.RejectReason + CRLF;
        if (!rejected.isEmpty()) {
            oErrors = rejected;
            return false;
        }
        for (const AtpLineType& l : a.AtpPriceLine) {
            oPrices.append(l.Price ? l.Price->Price : 0);
            oDevizaName.append(l.Price ? l.Price->Currency : QString());
            oAvailableDeliveryDate.append(l.AvailableDeliveryDate.value_or(0));
        }
        return true;
    });
}

// The article list sets the number of lines; the other lists may be shorter and are read through
// At. A false result does not mean that nothing was ordered: with one line accepted and another
// rejected, oOrderId can be filled while oErrors holds the reason. Callers should look at both
// before sending the order again.
bool TPapyrus40_Kezelo::PlaceOrder(const TPapyrusPlaceOrderBe& a, TPapyrusPlaceOrderKi& o, QString& oErrors)
{
    o = TPapyrusPlaceOrderKi();
    return Run(QStringLiteral("PlaceOrder"), true, oErrors, [&](TResponder& r, auto& reqId, auto& respId) {
        PlaceOrderType req;
        req.DeliveryAddressId = FDeliveryAddressId;
        req.LastUpdated = a.aLastUpdated;
        req.OrderId = a.aOrderId;
        req.OrderReferenceId = a.aOrderReferenceId;
        req.ProductionPlanning = a.aProductionPlanning;
        // Longer notes are cut without notice, at 360 characters for the delivery note and 132 for
        // the invoice note.
        req.DeliveryNote = a.aDeliveryNote.left(360);
        req.InvoiceNote = a.aInvoiceNote.left(132);
        // Makes room for the lines, which are then filled by index.
        req.SetOrderLineSize(int(a.a_ArticleNumber.size()));
        for (qsizetype i = 0; i < a.a_ArticleNumber.size(); ++i) {
            PlaceOrderLineType& l = req.OrderLine[i];
            l.ArticleNumber = a.a_ArticleNumber.at(i);
            l.Quantity = At(a.a_Quantity, i);
            l.RequestedDeliveryDate = At(a.a_RequestedDeliveryDate, i);
            l.OrderLineNote = At(a.a_OrderLineNote, i);
            l.PrintStart = At(a.a_PrintStart, i);
            l.PalletFlags = PalletFlagsType{At(a.a_PFCustomer, i), At(a.a_PFMachineNumber, i), At(a.a_PFObject_, i),
                                            At(a.a_PFReference, i)};
            // Cutting instructions are sent only for lines marked for cutting; the other cutting
            // lists are ignored for the rest.
            if (At(a.a_Cut, i)) {
                CuttingInstructionsType c;
                c.Length = At(a.a_CutLength, i);
                c.Width = At(a.a_CutWidth, i);
                c.DustFree = At(a.a_CutDustFree, i);
                c.InAngle = At(a.a_CutInAngle, i);
                // At would give the enum's zero value for a missing element, so the fallback is
                // spelled out here.
                c.Packaging = i < a.a_CutPackaging.size() ? a.a_CutPackaging.at(i) : PackagingEnum::UNREAMED;
                l.CuttingInstructions = c;
            }
        }
        const OrderType ans = r.PlaceOrder(req, reqId, respId);
        o.oOrderId = ans.OrderId.value_or(QString());
        o.oOrderReferenceId = ans.OrderReferenceId.value_or(QString());
        o.oLastUpdated = ans.LastUpdated;
        if (ans.Price) {
            o.oPrice = ans.Price->Price;
            o.oCurrency = ans.Price->Currency;
        }
        o.oShippingTour = ans.ShippingTour.value_or(0);
        // A rejected line still adds one element to each list, so an index means the same line
        // everywhere. Quantities of 500 accepted and 300 rejected give 500 and 0. The status of a
        // rejected line is a mere filler; o_RejectReason is what tells it from an accepted one.
        for (const OrderLineType& l : ans.OrderLine) {
            const bool rejected = l.RejectReason && !l.RejectReason->isEmpty();
            o.o_ArticleNumber.append(rejected ? QString() : l.ArticleNumber);
            o.o_Quantity.append(rejected ? 0 : l.Quantity);
            o.o_Price.append(!rejected && l.Price ? l.Price->Price : 0);
            o.o_Currency.append(!rejected && l.Price ? l.Price->Currency : QString());
            o.o_RequestedDeliveryDate.append(rejected ? 0 : l.RequestedDeliveryDate.value_or(0));
            o.o_ConfirmedDeliveryDate.append(rejected ? 0 : l.ConfirmedDeliveryDate.value_or(0));
            o.o_OrderStatus.append(rejected ? OrderStatusEnum::Received : l.OrderStatus);
            o.o_RejectReason.append(rejected ? *l.RejectReason : QString());
            QStringList ids, currencies, descriptions;
            QList<double> prices;
            if (!rejected)
                FeeRows(l.Fee, ids, prices, currencies, descriptions);
            o.o_FeeId.append(ids);
            o.o_FeePrice.append(prices);
            o.o_FeeCurrency.append(currencies);
            o.o_FeeDescription.append(descriptions);
            o.o_CutNumberOfCuts.append(!rejected && l.Cutting ? l.Cutting->NumberOfCuts : 0);
            o.o_CutNumberOfDaughters.append(!rejected && l.Cutting ? l.Cutting->NumberOfDaughters : 0);
            // Each rejection overwrites the one before, so oErrors ends up with the last reason;
            // the full set is in o_RejectReason.
            if (rejected)
                oErrors = *l.RejectReason;
        }
        return !o.oOrderId.isEmpty() && oErrors.isEmpty();
    });
}

// True means that the order's status is Received, not merely that the query worked. For an order
// in another status the result is false with o filled and oErrors empty, so a caller that wants
// the data must not go by the result alone.
bool TPapyrus40_Kezelo::GetOrder(const QString& aOrdernumber, TPapyrusGetOrderKi& o, QString& oErrors)
{
    o = TPapyrusGetOrderKi();
    return Run(QStringLiteral("GetOrder"), false, oErrors, [&](TResponder& r, auto& reqId, auto& respId) {
        const GetOrderResultType a = r.GetOrder(GetOrderType{aOrdernumber}, reqId, respId);
        o.oOrderId = a.OrderId;
        o.oOrderReferenceId = a.OrderReferenceId.value_or(QString());
        o.oDeliveryAddressId = a.DeliveryAddressId;
        o.oLastUpdated = a.LastUpdated;
        if (a.Price) {
            o.oPriceTotal = a.Price->Price;
            o.oDevizaName = a.Price->Currency;
        }
        o.oShippingTour = a.ShippingTour.value_or(0);
        o.oProductionPlanning = a.ProductionPlanning.value_or(false);
        o.oDeliveryNote = a.DeliveryNote.value_or(QString());
        o.oInvoiceNote = a.InvoiceNote.value_or(QString());
        o.oOrderStatus = a.OrderStatus;
        for (const GetOrderLineType& l : a.OrderLine) {
            o.o_ArticleNumber.append(l.ArticleNumber);
            o.o_Quantity.append(l.Quantity);
            o.o_Price.append(l.Price ? l.Price->Price : 0);
            o.o_Currency.append(l.Price ? l.Price->Currency : QString());
            o.o_RequestedDeliveryDate.append(l.RequestedDeliveryDate.value_or(0));
            o.o_DeliveryDate.append(l.DeliveryDate.value_or(0));
            o.o_OrderLineStatus.append(l.OrderStatus);
            o.o_OrderLineNote.append(l.OrderLineNote.value_or(QString()));
            QStringList ids, currencies, descriptions;
            QList<double> prices;
            FeeRows(l.Fee, ids, prices, currencies, descriptions);
            o.o_FeeId.append(ids);
            o.o_FeePrice.append(prices);
            o.o_FeeCurrency.append(currencies);
            o.o_FeeDescription.append(descriptions);
            // Missing pallet flags or cutting data are replaced by default objects, so these lists
            // too get one element per order line. Zero cuts and empty texts can therefore also
            // mean that the block was absent.
            const PalletFlagsType pf = l.PalletFlags.value_or(PalletFlagsType{});
            o.o_Customer.append(pf.Customer);
            o.o_MachineNumber.append(pf.MachineNumber.value_or(QString()));
            o.o_Object.append(pf.Object_.value_or(QString()));
            o.o_Reference.append(pf.Reference.value_or(QString()));
            const CuttingInformationType c = l.Cutting.value_or(CuttingInformationType{});
            o.o_Length.append(c.Length);
            o.o_Width.append(c.Width);
            o.o_DustFree.append(c.DustFree);
            o.o_InAngle.append(c.InAngle);
            o.o_Packaging.append(c.Packaging.value_or(PackagingEnum::UNREAMED));
            o.o_NumberOfCuts.append(c.NumberOfCuts);
            o.o_NumberOfDaughters.append(c.NumberOfDaughters);
        }
        return a.OrderStatus == OrderStatusEnum::Received;
    });
}

// False with an empty oErrors means that the service answered but did not confirm the deletion.
bool TPapyrus40_Kezelo::DeleteOrder(const QString& aOrderId, const QString& aOrderReferenceId, QString& oErrors)
{
    return Run(QStringLiteral("DeleteOrder"), false, oErrors, [&](TResponder& r, auto& reqId, auto& respId) {
        const DeleteOrderResultType a = r.DeleteOrder(DeleteOrderType{aOrderId, aOrderReferenceId}, reqId, respId);
        return a.DeleteStatus == DeleteStatusEnum::DeleteConfirmed;
    });
}

bool TPapyrus40_Kezelo::OrderStatusNotification(const TPapyrusStatusNotificationBe&, TDateTime& o_StatusNotificationReceived,
                                                QString& oErrors)
{
    o_StatusNotificationReceived = 0;
    oErrors = QStringLiteral("Ez a funkció nem támogatott!");
    return false;
}

// --- Routines -----------------------------------------------------------------------------

namespace Papyrus40_Funkciok {

namespace {

// Trims only when the tag was found, which lets the next tag be recognized behind white space;
// other text comes back unchanged.
QString StripPrefix(const QString& s, const QString& tag)
{
    return s.startsWith(tag, Qt::CaseInsensitive) ? s.mid(tag.size()).trimmed() : s;
}

QString StripSuffix(const QString& s, const QString& tag)
{
    return s.endsWith(tag, Qt::CaseInsensitive) ? s.left(s.size() - tag.size()).trimmed() : s;
}

}  // namespace

// An HTTP 401 is explained as a login problem, and a SOAP fault gets its detail appended without
// the wrapping tags. Any other exception gives its trimmed message.
QString HibaSzoveg(const Exception& e)
{
    const QString msg = e.Message().trimmed();
    if (const auto* http = dynamic_cast<const ESoapError*>(&e); http && http->HttpStatus() == 401)
        return HitelesitesiGond + CRLF + CRLF + QStringLiteral("Üzenet: ") + msg;
    if (const auto* fault = dynamic_cast<const ESoapFault*>(&e)) {
        QString detail = fault->FaultDetail().trimmed();
        // The outer tag has to go before the inner one at both ends:
        // "<Detail><Error>x</Error></Detail>" shrinks to "<Error>x</Error></Detail>",
        // "x</Error></Detail>", "x</Error>" and finally "x".
        detail = StripPrefix(detail, QStringLiteral("<Detail>"));
        detail = StripPrefix(detail, QStringLiteral("<Error>"));
        detail = StripSuffix(detail, QStringLiteral("</Detail>"));
        detail = StripSuffix(detail, QStringLiteral("</Error>"));
        // The tags come off before the 401 text goes in front, or they would stay.
        if (fault->FaultCode().trimmed() == QLatin1String("401"))
            detail = HitelesitesiGond + detail;
        return msg + CRLF + QStringLiteral("Részletek:") + CRLF + detail.trimmed();
    }
    return msg;
}

// A configured folder is created when needed and used as it is. Without one, a folder in the
// temporary directory is used, with the user's number in its name so that users of one machine
// don't share it; it must belong to the user and is open to nobody else.
QString BoritekNaploMappa(const QString& configured)
{
    if (!configured.isEmpty()) {
        QDir().mkpath(configured);
        return configured;
    }
    const QString dir = QDir(QDir::tempPath()).filePath(QStringLiteral("tervix-papyrus-%1").arg(::getuid()));
    const QByteArray name = QFile::encodeName(dir);
    // An existing folder is normal from the second call on; whether it can be used is decided by
    // the checks below.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        throw Exception(QStringLiteral("A(z) \"%1\" mappa nem hozható létre.").arg(dir));
    struct stat st {};
    // lstat does not follow links, so a link of this name is refused, as are a plain file and
    // another user's folder.
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        throw Exception(QStringLiteral("A(z) \"%1\" nem a felhasználó saját mappája.").arg(dir));
    if ((st.st_mode & 0777) != 0700 && ::chmod(name.constData(), 0700) != 0)
        throw Exception(QStringLiteral("A(z) \"%1\" mappa jogai nem állíthatók be.").arg(dir));
    return dir;
}

// Removes envelope logs whose last change is older than the configured number of days; 0 or less
// switches this off. With 30, a file changed 31 days ago goes and one changed 29 days ago stays.
// The name filter must fit the names LogEnvelope builds, or old files pile up.
void RegiBoritekNaplokTorlese(const QString& folder)
{
    const int days = TervixNaplo::NaploBeallitasok().NaploFajlTorlesNapUtan;
    if (days <= 0)
        return;
    // Once per folder and run: the folder may be large.
    static QMutex mutex;
    static QSet<QString> done;
    {
        // The lock covers just the lookup and the entry. The folder is entered before the deletion
        // starts, so a second thread returns at once instead of deleting alongside.
        const QMutexLocker lock(&mutex);
        const QString key = QDir(folder).absolutePath();
        if (done.contains(key))
            return;
        done.insert(key);
    }
    const QDateTime limit = QDateTime::currentDateTime().addDays(-days);
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*_PAPIF_*.xml.log")}, QDir::Files);
    for (const QFileInfo& fi : files)
        if (fi.lastModified() < limit)
            QFile::remove(fi.absoluteFilePath());
}

// Rebuilds DataSet from the option text, one address per line in the form number=name. In the
// first line "12=Raktár" gives 12 and "Raktár", a bare "12" gives 12 and "1. szállítási cím", and
// "=Raktár" gives 0 and "Raktár". An empty option leaves an open table without rows.
void SzallitasiCimLista(TClientDataSet* DataSet)
{
    {
        const TDisableControls tiltas(DataSet);
        DataSet->Close();
        DataSet->FieldDefs().Clear();
        DataSet->FieldDefs().Add(QStringLiteral("azo"), ftInteger);
        DataSet->FieldDefs().Add(QStringLiteral("cim"), ftString, 200);
        DataSet->CreateDataSet();
        DataSet->Open();
        const QString opcio =
            GlobalOpcioTabla()->ReadText(QStringLiteral("Papyrus.Interface.SzallitasiID"), QString()).trimmed();
        if (!opcio.isEmpty()) {
            try {
                const QStringList lines = opcio.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    QString line = lines.at(i);
                    if (!line.contains(QLatin1Char('=')))
                        line += QLatin1Char('=');
                    // Only the first equals sign divides the line, so the name may contain more of
                    // them.
                    const qsizetype eq = line.indexOf(QLatin1Char('='));
                    QString id = line.left(eq);
                    if (id.isEmpty())
                        id = QStringLiteral("0");
                    bool ok = false;
                    // A number that can't be read becomes 0 and the row is kept;
                    // AlapSzallitasiCimID refuses such a number when it stands in the first row.
                    int azo = id.trimmed().toInt(&ok);
                    if (!ok)
                        azo = 0;
                    QString cim = line.mid(eq + 1);
                    if (cim.isEmpty())
                        cim = QString::number(i + 1) + QStringLiteral(". szállítási cím");
                    DataSet->Append();
                    DataSet->FieldByName(QStringLiteral("azo"))->SetAsInteger(azo);
                    DataSet->FieldByName(QStringLiteral("cim"))->SetAsString(cim);
                    DataSet->Post();
                }
            } catch (const Exception&) {
                // Drops the half-filled row, while the rows posted before the error stay in the
                // table.
                if (DataSet->State() != dsBrowse)
                    DataSet->Cancel();
            }
        }
        DataSet->First();
    }
}

// The first line of the option is the default address, so the order of the lines matters. Later
// rows are not tried when its number is below 1; the exception is raised even if a valid one
// follows.
int AlapSzallitasiCimID()
{
    TClientDataSet t;
    SzallitasiCimLista(&t);
    t.First();
    const int azo = t.Eof() ? 0 : t.FieldByName(QStringLiteral("azo"))->AsInteger();
    if (azo < 1)
        throw Exception(QStringLiteral("A Papyrus szállítási cím tábla üres, vagy érvénytelen!"));
    return azo;
}

// A positive id is passed on without checking it against the list: 7 stays 7, while 0 or -1 gives
// the default address and can raise its exception.
int SzallitasiCimID(int id)
{
    return id > 0 ? id : AlapSzallitasiCimID();
}

}  // namespace Papyrus40_Funkciok
