#pragma once
// The paper merchant's client (ordering and stock service, version 4): one
// method per operation, each building its request, sending it on a fresh
// transport with the merchant's Basic authorization and a message id, and
// turning the answer into plain values. Failure is a false result and an
// error text, never an exception. Every request and response envelope goes
// to a log file of its own (the envelope only, no HTTP header); old files
// are removed after the application log's retention. Calls have connect
// and read time-outs.
//
// Also the merchant's delivery-address list of the option table.

#include "platform/core/datetime.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class Exception;
class QByteArray;
class TClientDataSet;
class TPapyrus40_Kezelo;
class TSoapTransport;
namespace Papyrus40 {
enum class OrderStatusEnum;
enum class PackagingEnum;
}

using TArrayOfDate = QList<TDateTime>;
using TArrayOfDateTime = QList<TDateTime>;
using TArrayOfString = QStringList;
using TArrayArrayOfString = QList<QStringList>;
using TArrayOfDouble = QList<double>;
using TArrayArrayOfDouble = QList<QList<double>>;
using TArrayOfInteger = QList<int>;
using TArrayOfBoolean = QList<bool>;
using TArrayOfPOrderStatusEnum = QList<Papyrus40::OrderStatusEnum>;
using TArrayOfGetOrderStatusEnum = QList<Papyrus40::OrderStatusEnum>;
using TArrayOfGetOrderPackagingEnum = QList<Papyrus40::PackagingEnum>;
using TIntegerDynArray = QList<int>;
using TStringDynArray = QStringList;
using TDoubleDynArray = QList<double>;

// The installation's connection to the merchant: tervix4.ini [papyrus]
// "eles_cim" / "teszt_cim" (host and optional port of the live and test
// services; the path is /soap/), "kapcsolodasi_idokorlat_ms",
// "olvasasi_idokorlat_ms", "cafajl", and the test account "teszt_felhasznalo"
// / "teszt_jelszo" (the password protected, "ENC1:"; a plaintext one is read).
struct TPapyrusBeallitasok {
    QString ElesCim, TesztCim;
    int KapcsolodasiIdokorlatMs = 15000;
    int OlvasasiIdokorlatMs = 60000;
    QString CaFajl;
    QString TesztFelhasznalo, TesztJelszo;

    static TPapyrusBeallitasok FromIni(const QString& iniFile);
};

// tervix4.ini beside the program, read once per run; tests replace it.
TPapyrusBeallitasok& PapyrusTelepitesiBeallitasok();

// The transport of one operation: the SOAP transport with the account, and
// the two envelope log hooks.
class TPapyrus_InnerRIO : public QObject {
    Q_OBJECT
public:
    explicit TPapyrus_InnerRIO(TPapyrus40_Kezelo* aOwner);
    ~TPapyrus_InnerRIO() override;

    bool FInitialized = false;
    QString Papyrus_LoginName, Papyrus_Password;
    bool Papyrus_Test = true;
    QString Papyrus_LogDir;

    // A transport on url for the account; envelopes logged under methodName.
    TSoapTransport& Bind(const QString& url, const QString& methodName);

    void DoBeforeExecute(const QString& MethodName, const QByteArray& Request);
    void DoAfterExecute(const QString& MethodName, const QByteArray& Response);

private:
    void LogEnvelope(const QString& kind, const QString& methodName, const QByteArray& envelope);

    TPapyrus40_Kezelo* FOwner;
    std::unique_ptr<TSoapTransport> FTransport;
};

// PlaceOrder's order lines, one item per line in each list (the number of
// lines is that of a_ArticleNumber; shorter lists count as empty or zero).
struct TPapyrusPlaceOrderBe {
    TDateTime aLastUpdated = 0;
    QString aOrderId, aOrderReferenceId;
    bool aProductionPlanning = false;
    QString aDeliveryNote, aInvoiceNote;
    TArrayOfString a_ArticleNumber;
    TArrayOfInteger a_Quantity;
    TArrayOfDateTime a_RequestedDeliveryDate;
    TArrayOfString a_OrderLineNote;
    TArrayOfDateTime a_PrintStart;
    TArrayOfString a_PFCustomer, a_PFMachineNumber, a_PFObject_, a_PFReference;
    TArrayOfBoolean a_Cut;
    TArrayOfInteger a_CutLength, a_CutWidth;
    TArrayOfBoolean a_CutDustFree, a_CutInAngle;
    QList<Papyrus40::PackagingEnum> a_CutPackaging;
};

struct TPapyrusPlaceOrderKi {
    QString oOrderId, oOrderReferenceId;
    TDateTime oLastUpdated = 0;
    double oPrice = 0;
    QString oCurrency;
    int oShippingTour = 0;
    TArrayOfString o_ArticleNumber;
    TArrayOfInteger o_Quantity;
    TArrayOfDouble o_Price;
    TArrayOfString o_Currency;
    TArrayOfDateTime o_RequestedDeliveryDate;
    TArrayOfDate o_ConfirmedDeliveryDate;
    TArrayOfPOrderStatusEnum o_OrderStatus;
    TArrayOfString o_RejectReason;
    TArrayArrayOfString o_FeeId;
    TArrayArrayOfDouble o_FeePrice;
    TArrayArrayOfString o_FeeCurrency, o_FeeDescription;
    TArrayOfInteger o_CutNumberOfCuts, o_CutNumberOfDaughters;
};

struct TPapyrusGetOrderKi {
    QString oOrderId, oOrderReferenceId, oDeliveryAddressId;
    TDateTime oLastUpdated = 0;
    double oPriceTotal = 0;
    QString oDevizaName;
    int oShippingTour = 0;
    bool oProductionPlanning = false;
    QString oDeliveryNote, oInvoiceNote;
    Papyrus40::OrderStatusEnum oOrderStatus{};
    TArrayOfString o_ArticleNumber;
    TArrayOfInteger o_Quantity;
    TArrayOfDouble o_Price;
    TArrayOfString o_Currency;
    TArrayOfDateTime o_RequestedDeliveryDate;
    TArrayOfDate o_DeliveryDate;
    TArrayOfGetOrderStatusEnum o_OrderLineStatus;
    TArrayOfString o_OrderLineNote;
    TArrayArrayOfString o_FeeId;
    TArrayArrayOfDouble o_FeePrice;
    TArrayArrayOfString o_FeeCurrency, o_FeeDescription;
    TArrayOfString o_Customer, o_MachineNumber, o_Object, o_Reference;
    TArrayOfDouble o_Length, o_Width;
    TArrayOfBoolean o_DustFree, o_InAngle;
    TArrayOfGetOrderPackagingEnum o_Packaging;
    TArrayOfInteger o_NumberOfCuts, o_NumberOfDaughters;
};

struct TPapyrusStatusNotificationBe {
    QString aOrderId, aOrderReferenceId;
    TDateTime aLastUpdated = 0;
    double aPriceTotal = 0;
    QString aDevizaName;
    int aShippingTour = 0;
    TArrayOfString a_ArticleNumber;
    TArrayOfInteger a_Quantity;
    TArrayOfDouble a_Price;
    TArrayOfString a_Currency;
    TArrayOfDateTime a_RequestedDeliveryDate, a_DeliveryDate;
    TArrayOfPOrderStatusEnum a_OrderStatus;
    TArrayOfString a_RejectReason;
    TArrayArrayOfString a_FeeId;
    TArrayArrayOfDouble a_FeePrice;
    TArrayArrayOfString a_FeeCurrency, a_FeeDescription;
    TArrayOfInteger a_NumberOfCuts, a_NumberOfDaughters;
};

class TPapyrus40_Kezelo : public QObject {
    Q_OBJECT
public:
    explicit TPapyrus40_Kezelo(QObject* aOwner = nullptr);
    ~TPapyrus40_Kezelo() override;

    const QString& DeliveryAddressId() const { return FDeliveryAddressId; }
    void SetDeliveryAddressId(const QString& v) { FDeliveryAddressId = v; }
    const QString& LoginName() const { return FLoginName; }
    void SetLoginName(const QString& v) { FLoginName = v; }
    const QString& Password() const { return FPassword; }
    void SetPassword(const QString& v) { FPassword = v; }
    const QString& LogDir() const { return FLogDir; }
    void SetLogDir(const QString& v) { FLogDir = v; }
    bool Test() const { return FTest; }
    void SetTest(bool v) { FTest = v; }

    // Endpoints, time-outs and CA file; the installation's on creation.
    TPapyrusBeallitasok Kapcsolat;

    QString GetURLEx(bool aTeszt) const;

    bool GetStockForArticles(const QStringList& aArticle_IDS, QString& oErrors, bool aDummy, TIntegerDynArray& oStocks);
    // oStocks and oPrices keep the caller's length (one item per article).
    bool GetStockPricesForArticles(const QStringList& aArticle_IDS, QString& oErrors, const QList<int>& aStocks,
                                   QList<int>& oStocks, QList<double>& oPrices, QString& oDevizaName);
    bool GetPricesForArticles(const QStringList& aArticle_IDS, QString& oErrors, const QList<int>& aStocks,
                              QList<int>& oStocks, QList<double>& oPrices, QString& oDevizaName);
    bool GetAtpPricesForArticles(const TStringDynArray& aArticle_IDS, const TIntegerDynArray& aStocks, QString& oErrors,
                                 TDoubleDynArray& oPrices, TStringDynArray& oDevizaName,
                                 TArrayOfDateTime& oAvailableDeliveryDate);
    bool PlaceOrder(const TPapyrusPlaceOrderBe& a, TPapyrusPlaceOrderKi& o, QString& oErrors);
    bool GetOrder(const QString& aOrdernumber, TPapyrusGetOrderKi& o, QString& oErrors);
    bool DeleteOrder(const QString& aOrderId, const QString& aOrderReferenceId, QString& oErrors);
    // Not supported: nothing is sent.
    bool OrderStatusNotification(const TPapyrusStatusNotificationBe& a, TDateTime& o_StatusNotificationReceived,
                                 QString& oErrors);

    // Whether the service answered the last call (with a result or a fault);
    // false when no answer came (connection, time-out), so the call's
    // outcome at the service is not known.
    bool LastAnswered() const { return FLastAnswered; }
    const QString& LastSOAPRequestXML() const { return FLastSOAPRequestXML; }
    const QString& LastSOAPResponseXML() const { return FLastSOAPResponseXML; }

    // "TERVIXPRO_ID_" + milliseconds since start-up + "_" + local time "YYYYMMDD_HHNNSS_ZZZ".
    static QString NewMessageId();

private:
    friend class TPapyrus_InnerRIO;
    template <class F>
    bool Run(const QString& method, bool explainedErrors, QString& oErrors, F body);

    TPapyrus_InnerRIO* FInnerRIO = nullptr;
    QString FDeliveryAddressId, FLoginName, FPassword;
    bool FTest = true;
    bool FLastAnswered = false;
    QString FLogDir;
    QString FLastSOAPRequestXML, FLastSOAPResponseXML;
};

namespace Papyrus40_Funkciok {

// The error text of a failed operation: the message; an HTTP 401 or a fault
// of code "401" behind "Hitelesítési gond. Esetleg hibás jelszó?"; a fault
// with "Részletek:" and its detail without the Detail and Error tags.
QString HibaSzoveg(const Exception& e);

// Removes the envelope log files (*_PAPIF_*.xml.log) of the folder older than
// the application log's retention; nothing when the retention is off.
void RegiBoritekNaplokTorlese(const QString& folder);

// The folder of the envelope logs, which hold order and price data: the
// configured one (created when missing), or with none a sub-folder of the
// temporary folder that only the user can enter ("tervix-papyrus-<uid>",
// mode 0700). Raises when that sub-folder is not the user's own folder.
// The files themselves are made owner-only (0600).
QString BoritekNaploMappa(const QString& configured);

// The delivery-address list of "Papyrus.Interface.SzallitasiID" (fields azo, cim).
void SzallitasiCimLista(TClientDataSet* DataSet);
int AlapSzallitasiCimID();
int SzallitasiCimID(int id);

}  // namespace Papyrus40_Funkciok
