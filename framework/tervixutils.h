#pragma once
// Small shared helpers of every subsystem: text and HTML, rounding, numbers
// as grouped text and as Hungarian words, Hungarian dates, data-set refresh,
// copy and export, text filters, Variant defaults, integer arrays, files and
// the bank-account and label check codes.

#include "base/kxmapimailtools.h"
#include "platform/core/currency.h"
#include "platform/core/fmtbcd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QDate;
class QLineEdit;
class QWidget;
class TDataSet;
class TField;
class TcxGridDBTableView;

// The system's mail hand-off: a failed send becomes one error with the
// result code and, with ShowDebugLog, the object's log.
class TTervixKXMAPIMail : public TKXMAPIObject {
    Q_OBJECT
public:
    explicit TTervixKXMAPIMail(QObject* aOwner = nullptr) : TKXMAPIObject(aOwner) {}
    bool ShowDebugLog() const { return FShowDebugLog; }
    void SetShowDebugLog(bool Value) { FShowDebugLog = Value; }
    // Raises "Levél küldési hiba. A hibaüzenet:" and the cause on failure.
    void SendEx(QWidget* aParentForm);

private:
    bool FShowDebugLog = false;
};

namespace TervixUtils {

// --- Text and HTML --------------------------------------------------------------
QString GetTempKonyvtar();
bool IsHTMLSzoveg(const QString& Text);
void SzovegHTMLbe(const QString& Text, bool Encode, const QString& Class, QString& Html);
QString MezoSzovegHTMLbe(const TField* Field, bool Encode, const QString& Class);
QString HTMLbolSzoveg(const QString& Html);
QString HTMLTorzsTisztitas(const QString& Html);

// --- Strings ----------------------------------------------------------------------
QString BalraIgazitFix(const QString& Text, QChar Fill, int Width);
QString BalraTolt(const QString& Text, QChar Fill, int Width);
QString EmailCimFormazas(const QString& Name, const QString& Address, const QString& Prefix);
QString CsakSzamjegyek(const QString& Text, const QString& Default, int MaxLength);
QString CsakMegengedettKarakterek(const QString& Text, const QString& Allowed);
QString CsakBetukEsSzamok(const QString& Text);
QString FajlnevTisztitas(const QString& Text);
int BitmaszkSzovegbol(const QString& Text);

// --- Numbers ----------------------------------------------------------------------
// A NaN argument raises EInvalidOp; an infinity or a result beyond the 64-bit
// range EOverflow. The Currency and TBcd forms compute exactly: sums of
// stored money are taken in them and rounded once.
qint64 FelfeleKerekit(double X);
// The same, but a value within Tolerance of a whole number counts as that
// whole number, so that products such as 0.1 * 30 (3.0000000000000004) stay 3.
qint64 FelfeleKerekit(double X, double Tolerance);
qint64 FelfeleKerekit(Currency X);
qint64 FelfeleKerekit(const TBcd& X);
double KerekitTizFelettEgeszre(double X);
double KerekitTizFelettEgeszre(double X, double Tolerance);
Currency KerekitTizFelettEgeszre(Currency X);
TBcd KerekitTizFelettEgeszre(const TBcd& X);
// The nearest integer to X + 0.01 (X - 0.01 below zero), ties to even.
qint64 BiztonsagosTrunc(double X);
qint64 BiztonsagosTrunc(Currency X);
qint64 BiztonsagosTrunc(const TBcd& X);
// BiztonsagosTrunc (Szamlalo / Nevezo) without rounding the quotient first;
// a zero Nevezo raises EZeroDivide (0 / 0 EInvalidOp).
qint64 BiztonsagosTruncHanyados(const TBcd& Szamlalo, const TBcd& Nevezo);
double MaxFloat(double A, double B);
double MinFloat(double A, double B);
double SzazalekKetTizedes(double Resz, double Egesz);
Currency SzazalekKetTizedes(Currency Resz, Currency Egesz);
TBcd SzazalekKetTizedes(const TBcd& Resz, const TBcd& Egesz);
QString KerekitettSzamSzoveg(double X);
QString FloatToStrPont(double X);
QString EzresTagoltEgesz(double X);
QString EzresTagoltEgesz(const TBcd& X);
// "HIBA!!" when X scaled by 10^Decimals does not fit; ErrorText (when
// given) then receives X and 10^Decimals for the caller to show.
QString SzamFormazas(int Decimals, double X, QString* ErrorText = nullptr);
QString SzamjegyBetuvel(int Digit, int Tens = 0);
QString TizesBetuvel(int Tens, int Ones);
QString SzamBetuvel(qint64 N);

// --- Dates ------------------------------------------------------------------------
QString DatumSzovegesen(const QDate& Date);
QString DatumFormatumMagyar(const QString& Format, const QString& Default);

// --- Data sets ----------------------------------------------------------------------
void DataSetFrissites(TDataSet* DataSet);
void DataSetFrissitesPozicioval(TDataSet* Query, const QString& KeyField, const QVariant& KeyValue);
void FrissitesKulcsPozicioval(TDataSet* DataSet, const QString& KeyField);
// Refreshes the query and returns the grid view to its place. The place
// keeping belongs to the grid helpers (UiHooks); unassigned, the query is
// only refreshed.
void FrissitesGridPozicioval(TDataSet* Query, TcxGridDBTableView* GridView);
bool MezokMasolasa(const TDataSet* Source, TDataSet* Target, const QString& ExceptFields, bool Quiet);
// The names of the fields whose value could not be set; they are logged.
QStringList RekordDuplikalas(TDataSet* DataSet, bool SkipAutoInc);
// A failed delete is logged and its message goes to ErrorText when given.
bool SorTorlesKerdessel(TDataSet* DataSet, QString* ErrorText = nullptr);
void SetEditReadOnly(QLineEdit* Edit, bool ReadOnly);
void DataSetSzovegExport(TDataSet* DataSet, const QString& FileName, const QString& Separator);
void DataSetTabulatorosExport(TDataSet* DataSet, const QString& FileName);
void HTMLTablaExport(TDataSet* DataSet, const QString& FileName, bool MemoAsText);
bool ExportHTMLFajlba(TDataSet* DataSet, bool MemoAsText, QString& FileName);

// --- Variant defaults (Default when the value is Null) --------------------------------
int VarToIntDef(const QVariant& V, int Default);
QString VarToStrDef(const QVariant& V, const QString& Default);
bool VarToBoolDef(const QVariant& V, bool Default);
double VarToFloatDef(const QVariant& V, double Default);
double VarToRealDef(const QVariant& V, double Default);

// --- Integer arrays and controls ------------------------------------------------------
QString IntArrayToStr(const QList<int>& Array);
bool IntArrayTartalmaz(int Value, const QList<int>& Array);
bool IntArrayHozzaad(int Value, QList<int>& Array, bool Unique);
bool KontrollListabanE(const QWidget* Control, const QList<QWidget*>& Combos, bool ParentToo);

// --- Files ------------------------------------------------------------------------
// Documents and web addresses open with the desktop's application for their
// kind; programs, scripts and launchers are refused. Errors are shown as
// "Fájl megnyitási hiba: " + message.
void FajlMegnyitas(QWidget* Window, const QString& Path);
// A program, script, launcher or shortcut that opening would start.
bool IsFuttathatoFajl(const QString& LocalPath);
QString EgyediFajlnev(const QString& FileName);
// Through the copy window of the installer (InstallerHooks); unassigned: false.
bool FajlMasolas(const QString& Source, const QString& Target);

// --- Mail hand-off ------------------------------------------------------------------
// 0 when handed over; -1 after an error, which is logged and shown.
int MAPILevelKuldes(const QString& Sender, const QString& Subject, const QString& Body,
                    const QStringList* Recipients, const QString& AttachmentFile, const QStringList* Attachments,
                    QWidget* ParentForm, const QString& = QString(), int = 0);
// The same with the robot copy and the steps logged.
int MAPILevelKuldesNaplozva(const QString& Subject, const QString& Body, const QString& FileName,
                            const QString& Sender, const QString& RecipientName, const QString& RecipientEmail,
                            bool CopyToRobot, const QStringList* ExtraRecipients, QWidget* ParentForm,
                            const QString& = QString());

// --- Checks ---------------------------------------------------------------------
int BankszamlaszamEllenorzes(const QString& Text);
bool BankfiokKodEllenorzes(const QString& Text);
QString CimkeKodKarakterek(const QString& Text);
QString CimkeKodBetukkel(const QString& Hex);
QString CimkeEllenorzoKod(const QString& Text);

}  // namespace TervixUtils
